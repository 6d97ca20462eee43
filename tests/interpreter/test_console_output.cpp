// Output units, line splitting, the pager and the output copy file, seen through the capture
// back end.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <cstdlib>

#include "interpreter/scale_win_interface.hpp"
#include "support/capture_back_end.hpp"
#include "support/temporary_directory.hpp"

namespace swi = Scale_Win_Interface;

namespace {

constexpr const char* Pager_Prompt = "Press Enter to continue ... (q = quit) ";

struct ConsoleOutputTest : ::testing::Test {
    swi::Capture_Back_End capture;
};

std::string Read_File(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST_F(ConsoleOutputTest, TextsAreSplitIntoLinesAtLineFeeds) {
    struct Case {
        const char* text;
        const char* shown;
        int lines;
    };
    const Case cases[] = {
        {"", "", 0},             // the empty text writes nothing
        {" ", " \n", 1},         // a blank line
        {"ab", "ab\n", 1},
        {"a\nb", "a\nb\n", 2},
        {"a\n", "a\n", 1},       // a final line feed adds no empty line
        {"\n", "\n", 1},         // a lone line feed is one empty line
        {"a\n\nb", "a\n\nb\n", 3},
        {"\n\n", "\n\n", 2},
    };
    for (const Case& c : cases) {
        swi::Capture_Back_End fresh;
        swi::Begin_Output(false);
        swi::Put_Line(c.text);
        EXPECT_EQ(fresh.Output(), c.shown) << "text \"" << c.text << "\"";
        EXPECT_EQ(swi::Line_Count(), c.lines) << "text \"" << c.text << "\"";
        swi::End_Output();
    }
}

TEST_F(ConsoleOutputTest, SeparatorLineComesFirstAndDoesNotCountTowardThePage) {
    swi::Begin_Output(true);
    EXPECT_EQ(swi::Line_Count(), 0);
    swi::Put_Line("result");
    swi::End_Output();
    swi::Begin_Output(false);
    swi::Put_Line("more");
    swi::End_Output();
    EXPECT_EQ(capture.Output(), "|\nresult\nmore\n");
}

TEST_F(ConsoleOutputTest, SeparatorIsCutToTwentyCharactersAndEmptySwitchesItOff) {
    swi::Set_Separator("=========|=========|=====");
    EXPECT_EQ(swi::Separator(), "=========|=========|");
    swi::Begin_Output(true);
    swi::End_Output();
    swi::Set_Separator("");
    swi::Begin_Output(true);
    swi::Put_Line("x");
    swi::End_Output();
    EXPECT_EQ(capture.Output(), "=========|=========|\nx\n");
}

TEST_F(ConsoleOutputTest, OnlyTheOutermostUnitLetsEventsRunAndScrolls) {
    swi::Begin_Output(true);
    swi::Begin_Output(false);
    swi::Put_Line("inner");
    swi::End_Output();
    EXPECT_EQ(capture.Scroll_Count(), 0);
    EXPECT_EQ(capture.Event_Pumps(), 0);
    EXPECT_TRUE(capture.Busy_Timer_Running());
    swi::End_Output();
    EXPECT_EQ(capture.Scroll_Count(), 1);
    EXPECT_EQ(capture.Event_Pumps(), 1);
    EXPECT_FALSE(capture.Busy_Timer_Running());
}

TEST_F(ConsoleOutputTest, EndOutputWithoutAnOpenUnitChangesNothingVisible) {
    swi::End_Output();
    EXPECT_EQ(capture.Scroll_Count(), 0);
    EXPECT_EQ(capture.Event_Pumps(), 0);
    EXPECT_EQ(capture.Output(), "");
    // and a unit opened afterwards works as usual
    swi::Begin_Output(false);
    swi::Put_Line("x");
    swi::End_Output();
    EXPECT_EQ(capture.Scroll_Count(), 1);
}

TEST_F(ConsoleOutputTest, NoEventsRunWhileTheRelayRuns) {
    capture.Set_Relaying(true);
    swi::Begin_Output(false);
    swi::End_Output();
    EXPECT_EQ(capture.Event_Pumps(), 0);
    EXPECT_EQ(capture.Scroll_Count(), 1);
}

TEST_F(ConsoleOutputTest, PagerAsksBeforeTheTenthLineOfATenLineView) {
    capture.Set_Page(80, 10);
    swi::Set_Paging(true);
    capture.Answer("");
    swi::Begin_Output(false);
    for (int i = 1; i <= 9; ++i) swi::Put_Line("line " + std::to_string(i));
    EXPECT_TRUE(capture.Questions().empty());
    swi::Put_Line("line 10");
    ASSERT_EQ(capture.Questions().size(), 1u);
    EXPECT_EQ(capture.Questions()[0], Pager_Prompt);
    for (int i = 11; i <= 18; ++i) swi::Put_Line("line " + std::to_string(i));
    EXPECT_EQ(capture.Questions().size(), 1u);  // nine lines again before the next pause
    EXPECT_THROW(swi::Put_Line("line 19"), swi::Cancelled);  // an unscripted question is cancelled
    EXPECT_EQ(capture.Questions().size(), 2u);
    swi::End_Output();
}

TEST_F(ConsoleOutputTest, PagerAnswerBeginningWithQCancelsAndKeepsTheOutput) {
    for (const char* answer : {"q", "Q", "quit", "Quit now"}) {
        swi::Capture_Back_End fresh;
        fresh.Set_Page(80, 10);
        swi::Set_Paging(true);
        fresh.Answer(answer);
        swi::Begin_Output(true);
        swi::Begin_Output(false);
        for (int i = 1; i <= 9; ++i) swi::Put_Line("l");
        EXPECT_THROW(swi::Put_Line("tenth"), swi::Cancelled) << answer;
        EXPECT_EQ(fresh.Lines().size(), 10u);  // separator and nine lines stay; the tenth never came
        // The units are restored: the handler's exception path closes them as usual.
        EXPECT_TRUE(fresh.Busy_Timer_Running());
        const int scrolls = fresh.Scroll_Count();
        swi::End_Output();
        EXPECT_EQ(fresh.Scroll_Count(), scrolls);
        swi::End_Output();
        EXPECT_EQ(fresh.Scroll_Count(), scrolls + 1);
        EXPECT_FALSE(fresh.Busy_Timer_Running());
    }
}

TEST_F(ConsoleOutputTest, OtherPagerAnswersContinue) {
    for (const char* answer : {"", " ", "x", "yes q"}) {
        swi::Capture_Back_End fresh;
        fresh.Set_Page(80, 3);
        swi::Set_Paging(true);
        fresh.Answer(answer);
        swi::Begin_Output(false);
        swi::Put_Line("1");
        swi::Put_Line("2");
        EXPECT_NO_THROW(swi::Put_Line("3")) << answer;
        EXPECT_EQ(fresh.Questions().size(), 1u);
        EXPECT_EQ(fresh.Output(), "1\n2\n3\n");
        swi::End_Output();
    }
}

TEST_F(ConsoleOutputTest, PagerClosesTheUnitsWhileItAsks) {
    capture.Set_Page(80, 3);
    swi::Set_Paging(true);
    capture.Answer("");
    swi::Begin_Output(false);
    swi::Begin_Output(false);
    swi::Put_Line("1");
    swi::Put_Line("2");
    const int scrolls = capture.Scroll_Count();
    swi::Put_Line("3");
    // The view was brought up to date before the question.
    EXPECT_EQ(capture.Scroll_Count(), scrolls + 1);
    swi::End_Output();
    swi::End_Output();
    EXPECT_FALSE(capture.Busy_Timer_Running());
}

TEST_F(ConsoleOutputTest, CancelledPagerQuestionLeavesTheUnitsClosed) {
    capture.Set_Page(80, 3);
    swi::Set_Paging(true);
    capture.Cancel_Next_Question();
    swi::Begin_Output(false);
    swi::Put_Line("1");
    swi::Put_Line("2");
    EXPECT_THROW(swi::Put_Line("3"), swi::Cancelled);
    EXPECT_FALSE(capture.Busy_Timer_Running());
    const int scrolls = capture.Scroll_Count();
    swi::End_Output();  // nothing left open
    EXPECT_EQ(capture.Scroll_Count(), scrolls);
}

TEST_F(ConsoleOutputTest, LongTextCountsItsWrappedLinesBeforeItIsWritten) {
    capture.Set_Page(80, 10);
    swi::Set_Paging(true);
    capture.Answer("");
    swi::Begin_Output(false);
    for (int i = 0; i < 6; ++i) swi::Put_Line("l");
    swi::Put_Line(std::string(200, 'x'));  // three view lines; 6 + 3 fit below the ninth line
    EXPECT_TRUE(capture.Questions().empty());
    swi::Put_Line("l");
    EXPECT_TRUE(capture.Questions().empty());
    swi::End_Output();

    swi::Capture_Back_End fresh;
    fresh.Set_Page(80, 10);
    swi::Set_Paging(true);
    fresh.Answer("");
    swi::Begin_Output(false);
    for (int i = 0; i < 7; ++i) swi::Put_Line("l");
    swi::Put_Line(std::string(200, 'x'));  // only two lines left: the pager comes first
    EXPECT_EQ(fresh.Questions().size(), 1u);
    EXPECT_EQ(fresh.Lines().back().text, std::string(200, 'x'));
    swi::End_Output();
}

TEST_F(ConsoleOutputTest, PagerStopsInsideAMultiLineText) {
    capture.Set_Page(80, 4);
    swi::Set_Paging(true);
    capture.Answer("");
    capture.Answer("q");
    swi::Begin_Output(false);
    swi::Put_Line("0");
    EXPECT_THROW(swi::Put_Line("1\n2\n3\n4\n5\n6\n7\n8"), swi::Cancelled);
    EXPECT_EQ(capture.Output(), "0\n1\n2\n3\n4\n5\n");
    EXPECT_EQ(capture.Questions().size(), 2u);
    swi::End_Output();
}

TEST_F(ConsoleOutputTest, PagerIsSilentWhilePagingIsOff) {
    capture.Set_Page(80, 3);
    swi::Begin_Output(false);
    for (int i = 0; i < 20; ++i) swi::Put_Line("l");
    swi::Page_Break(true);
    swi::Wait_For_Enter();
    swi::End_Output();
    EXPECT_TRUE(capture.Questions().empty());
}

TEST_F(ConsoleOutputTest, WaitForEnterAsksOnceWhenPagingIsOn) {
    swi::Set_Paging(true);
    capture.Answer("");
    swi::Wait_For_Enter();
    EXPECT_EQ(capture.Questions(), std::vector<std::string>{Pager_Prompt});
    capture.Answer("q");
    EXPECT_THROW(swi::Wait_For_Enter(), swi::Cancelled);
}

TEST_F(ConsoleOutputTest, PagerTakesAQueuedAnswer) {
    capture.Set_Page(80, 3);
    swi::Set_Paging(true);
    swi::Add_Deferred_Line("q");
    swi::Begin_Output(false);
    swi::Put_Line("1");
    swi::Put_Line("2");
    EXPECT_THROW(swi::Put_Line("3"), swi::Cancelled);
    EXPECT_TRUE(capture.Questions().empty());
    swi::End_Output();
}

TEST_F(ConsoleOutputTest, RedLinesAreShownButNotCopied) {
    Temporary_Directory dir;
    swi::Open_Output_File(dir.File("copy.txt"));
    EXPECT_TRUE(swi::Output_File_Open());
    swi::Begin_Output(true);
    swi::Put_Line("first");
    swi::Put("Illegal pitch value");
    swi::Put_Line("second\nthird");
    swi::End_Output();
    swi::Close_Output_File();
    EXPECT_FALSE(swi::Output_File_Open());
    EXPECT_EQ(capture.Red_Lines(), std::vector<std::string>{"Illegal pitch value"});
    EXPECT_EQ(capture.Output(), "|\nfirst\nIllegal pitch value\nsecond\nthird\n");
    EXPECT_EQ(Read_File(dir.File("copy.txt")), "|\nfirst\nsecond\nthird\n");
}

TEST_F(ConsoleOutputTest, RedLinesAreNeverPagedButCountTowardThePage) {
    capture.Set_Page(80, 4);
    swi::Set_Paging(true);
    capture.Answer("");
    swi::Begin_Output(false);
    swi::Put_Line("1");
    for (int i = 0; i < 5; ++i) swi::Put("red\nnot split");
    EXPECT_TRUE(capture.Questions().empty());
    swi::Reset_Line_Count();
    swi::Put_Line("1");
    swi::Put("red");
    swi::Put_Line("2");
    EXPECT_TRUE(capture.Questions().empty());
    swi::Put_Line("3");
    EXPECT_EQ(capture.Questions().size(), 1u);
    swi::End_Output();
}

TEST_F(ConsoleOutputTest, OutputFileReplacesAnExistingFileAndClosesThePreviousCopy) {
    Temporary_Directory dir;
    {
        std::ofstream old(dir.File("other.txt"));
        old << "old content\n";
    }
    swi::Open_Output_File(dir.File("copy.txt"));
    swi::Begin_Output(false);
    swi::Put_Line("to copy");
    swi::Open_Output_File(dir.File("other.txt"));
    swi::Put_Line("to other");
    swi::End_Output();
    swi::Close_Output_File();
    EXPECT_EQ(Read_File(dir.File("copy.txt")), "to copy\n");
    EXPECT_EQ(Read_File(dir.File("other.txt")), "to other\n");
}

TEST_F(ConsoleOutputTest, OutputFileInAMissingDirectoryIsAnOpenErrorAndClosesTheOldCopy) {
    Temporary_Directory dir;
    swi::Open_Output_File(dir.File("copy.txt"));
    swi::Begin_Output(false);
    swi::Put_Line("kept");
    EXPECT_THROW(swi::Open_Output_File(dir.File("missing/x.txt")), swi::Open_Error);
    EXPECT_FALSE(swi::Output_File_Open());
    swi::Put_Line("not copied");
    swi::End_Output();
    EXPECT_EQ(Read_File(dir.File("copy.txt")), "kept\n");
    EXPECT_NO_THROW(swi::Close_Output_File());
}

TEST_F(ConsoleOutputTest, PageMetricsComeFromTheViewAndStayWhileUnmeasured) {
    EXPECT_EQ(swi::Line_Width(), 80);
    EXPECT_EQ(swi::Page_Lines(), INT_MAX);
    capture.Set_Page(100, 30);
    EXPECT_EQ(swi::Line_Width(), 100);
    EXPECT_EQ(swi::Page_Lines(), 30);
    capture.Set_Page(0, 0);
    EXPECT_EQ(swi::Line_Width(), 100);
    EXPECT_EQ(swi::Page_Lines(), 30);
}

TEST_F(ConsoleOutputTest, PixelMetricsAreDividedByTheFontAndNeverBelowOne) {
    capture.Set_Metrics({800, 490, 8, 16});
    EXPECT_EQ(swi::Line_Width(), 100);
    EXPECT_EQ(swi::Page_Lines(), 30);
    // A view narrower than one character and lower than one line.
    capture.Set_Metrics({5, 7, 8, 16});
    EXPECT_EQ(swi::Line_Width(), 1);
    EXPECT_EQ(swi::Page_Lines(), 1);
}

TEST_F(ConsoleOutputTest, ClearOutputEmptiesTheView) {
    swi::Begin_Output(false);
    swi::Put_Line("x");
    swi::End_Output();
    swi::Clear_Output();
    EXPECT_EQ(capture.Output(), "");
    EXPECT_EQ(capture.Clear_Count(), 1);
}

TEST_F(ConsoleOutputTest, IterateKeepsTheLineCountAcrossUnits) {
    swi::Set_Restart_Line_Count(false);
    swi::Begin_Output(true);
    swi::Put_Line("a");
    swi::End_Output();
    swi::Begin_Output(true);
    swi::Put_Line("b");
    EXPECT_EQ(swi::Line_Count(), 4);
    swi::Reset_Line_Count();
    EXPECT_EQ(swi::Line_Count(), 0);
    swi::End_Output();
}

// The output copy holds what the view shows: UTF-8, a Latin-1 text converted as the view does.
TEST_F(ConsoleOutputTest, InternalTextIsShownAndCopiedAsUtf8) {
    Temporary_Directory dir;
    swi::Open_Output_File(dir.File("copy.txt"));
    swi::Begin_Output(false);
    swi::Put_Line("r\xE9sum\xE9");            // Latin-1
    swi::Put_Line("caf\xC3\xA9");             // already UTF-8: unchanged
    swi::Put_Line("\xC3\xA9 then \xE9");      // valid at first, Latin-1 later: converted whole
    swi::End_Output();
    swi::Close_Output_File();
    EXPECT_EQ(capture.Output(), "r\xC3\xA9sum\xC3\xA9\ncaf\xC3\xA9\n\xC3\x83\xC2\xA9 then \xC3\xA9\n");
    EXPECT_EQ(Read_File(dir.File("copy.txt")), capture.Output());
}

TEST_F(ConsoleOutputTest, DisplayTextConversions) {
    EXPECT_EQ(swi::To_Display_Text(""), "");
    EXPECT_EQ(swi::To_Display_Text("plain"), "plain");
    EXPECT_EQ(swi::To_Display_Text("\xE9"), "\xC3\xA9");
    // The sequence of a surrogate is no UTF-8 for the toolkit: the bytes are Latin-1.
    EXPECT_EQ(swi::To_Display_Text("tte\t\xED\xB0\xB0"), "tte\t\xC3\xAD\xC2\xB0\xC2\xB0");
    EXPECT_EQ(swi::To_Display_Text("\xED\x9F\xBF"), "\xED\x9F\xBF");  // U+D7FF, below them
    // A sequence cut short or malformed anywhere makes the whole text Latin-1.
    EXPECT_EQ(swi::To_Display_Text("\xC3\xA9 \xF0\x9F\x8E"), "\xC3\x83\xC2\xA9 \xC3\xB0\xC2\x9F\xC2\x8E");
    EXPECT_EQ(swi::To_Display_Text("a\xC3\x41"), "a\xC3\x83\x41");
    EXPECT_EQ(swi::To_Display_Text("\xF4\x90\x80\x80"), "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80");
    EXPECT_EQ(swi::To_Display_Text("\xF0\x9F\x8E\xB5"), "\xF0\x9F\x8E\xB5");
    EXPECT_EQ(swi::From_Display_Text("caf\xC3\xA9"), "caf\xE9");
    EXPECT_EQ(swi::From_Display_Text("\xE2\x86\x92"), "");  // beyond Latin-1
    EXPECT_EQ(swi::From_Display_Text("caf\xE9"), "");        // not UTF-8
    EXPECT_EQ(swi::From_Display_Text("caf\xC3"), "");        // cut short
}

// The one-pass test of the common line against its definition: ASCII throughout and no line
// feed. Every length that the sixteen-, eight- and one-byte steps meet, with one odd byte (a
// line feed, the first byte beyond ASCII, the highest byte, a byte of the neighbourhood) at
// every place, and none.
TEST_F(ConsoleOutputTest, PlainLineTestAgreesWithItsDefinitionAtEveryLengthAndPlace) {
    auto expected = [](const std::string& text) {
        return swi::Is_Ascii(text) && text.find('\n') == std::string::npos;
    };
    const char odd_bytes[] = {'\n', '\x80', '\xFF', '\x0B', '\x09', '\x7F', '\x8A', '\x0A' | '\x80'};
    for (size_t length = 0; length <= 50; ++length) {
        const std::string plain(length, 'x');
        EXPECT_TRUE(swi::Is_Plain_Line(plain)) << "length " << length;
        for (size_t at = 0; at < length; ++at) {
            for (char odd : odd_bytes) {
                std::string text = plain;
                text[at] = odd;
                EXPECT_EQ(swi::Is_Plain_Line(text), expected(text))
                    << "length " << length << ", byte " << static_cast<int>(static_cast<unsigned char>(odd))
                    << " at " << at;
            }
        }
    }
    // Inside a longer text, at a place that no step begins at.
    EXPECT_FALSE(swi::Is_Plain_Line(std::string(37, 'a') + "\n" + std::string(3, 'b')));
    EXPECT_FALSE(swi::Is_Plain_Line(std::string(37, 'a') + "\xE9" + std::string(3, 'b')));
    EXPECT_TRUE(swi::Is_Plain_Line("  1:         27.742 cents      27.741890"));
}

// The copying form of the test answers as the test itself, at every length that its sixteen-,
// eight- and one-byte steps meet (and several sixteen-byte steps), with one odd byte at every
// place; when it answers true the copy holds the text, and it never writes outside the text's
// length, whatever it answers.
TEST_F(ConsoleOutputTest, CopyingPlainLineTestAgreesWithThePlainLineTestAndWritesOnlyTheText) {
    const char odd_bytes[] = {'\n', '\x80', '\xFF', '\x0B', '\x09', '\x7F', '\x8A', '\x0A' | '\x80', '\0'};
    constexpr size_t Guard = 24;
    for (size_t length = 0; length <= 70; ++length) {
        std::vector<std::string> texts = {std::string(length, 'x')};
        for (size_t at = 0; at < length; ++at) {
            for (char odd : odd_bytes) {
                std::string text(length, 'y');
                for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('!' + i % 90);
                text[at] = odd;
                texts.push_back(text);
            }
        }
        for (const std::string& text : texts) {
            std::string out(Guard + length + Guard, '#');
            const bool plain = swi::Copy_Plain_Line(text, out.data() + Guard);
            EXPECT_EQ(plain, swi::Is_Plain_Line(text)) << "length " << length << ": " << text;
            EXPECT_EQ(out.substr(0, Guard), std::string(Guard, '#')) << "length " << length;
            EXPECT_EQ(out.substr(Guard + length), std::string(Guard, '#')) << "length " << length;
            if (plain) {
                EXPECT_EQ(out.substr(Guard, length), text);
            }
        }
    }
}

// The one-call way of the common line and the general way write the same view: lines written
// while paging, with an output copy, with line feeds or beyond ASCII take the general way, and
// every case shows the same text and counts the same lines as the same lines in one text.
TEST_F(ConsoleOutputTest, CommonLinesAndGeneralTextsWriteTheSameView) {
    const std::vector<std::string> lines = {"a", " ", "caf\xE9", "  0:          1/1               0.000000 unison",
                                            std::string(100, '-'), "|"};
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    for (const bool paging : {false, true}) {
        swi::Capture_Back_End one_by_one;
        swi::Set_Paging(paging);
        swi::Begin_Output(false);
        for (const std::string& line : lines) swi::Put_Line(line);
        const std::string shown = one_by_one.Output();
        const int count = swi::Line_Count();
        swi::End_Output();

        swi::Capture_Back_End together;
        swi::Set_Paging(paging);
        swi::Begin_Output(false);
        swi::Put_Line(joined);
        EXPECT_EQ(shown, together.Output()) << "paging " << paging;
        EXPECT_EQ(count, swi::Line_Count()) << "paging " << paging;
        swi::End_Output();
        EXPECT_EQ(shown, swi::To_Display_Text(joined)) << "paging " << paging;
    }
}

// The separator line of a unit, plain or not, with or without an output copy and paging: the view
// shows it in UTF-8 before the unit's lines, the copy holds its bytes, and it never counts toward
// the page; a unit without a separator, or with the empty one, begins with its own lines.
TEST_F(ConsoleOutputTest, SeparatorLineReachesTheViewAndTheCopyInEveryForm) {
    struct Case {
        std::string separator;
        bool with_separator;
        std::string view;
        std::string copy;
    };
    const Case cases[] = {
        {"|", true, "|\nx\n", "|\nx\n"},
        {"=========|=========|", true, "=========|=========|\nx\n", "=========|=========|\nx\n"},
        {"\xA7 -", true, "\xC2\xA7 -\nx\n", "\xA7 -\nx\n"},
        {"|", false, "x\n", "x\n"},
        {"", true, "x\n", "x\n"},
    };
    for (const Case& c : cases) {
        for (const bool copied : {false, true}) {
            for (const bool paging : {false, true}) {
                Temporary_Directory dir;
                swi::Capture_Back_End view;
                swi::Set_Separator(c.separator);
                swi::Set_Paging(paging);
                if (copied) swi::Open_Output_File(dir.File("copy.txt"));
                swi::Begin_Output(c.with_separator);
                EXPECT_EQ(swi::Line_Count(), 0) << c.separator << " copied " << copied << " paging " << paging;
                swi::Put_Line("x");
                swi::End_Output();
                swi::Close_Output_File();
                swi::Set_Paging(false);
                swi::Set_Separator("|");
                EXPECT_EQ(view.Output(), c.view) << c.separator << " copied " << copied << " paging " << paging;
                if (copied) {
                    EXPECT_EQ(dir.Read("copy.txt"), c.copy) << c.separator << " paging " << paging;
                }
            }
        }
    }
}
