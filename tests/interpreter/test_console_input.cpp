// Questions and answers: the answer queue, typed answers, command-file lines and the expansion
// of "?", seen through the capture back end.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "support/capture_back_end.hpp"

namespace swi = Scale_Win_Interface;

namespace {

// A command file held in memory.
class Fake_Command_File final : public swi::Command_File_Input {
public:
    // Shared by every open file: nesting changes the depth but not the lines, which are handed out
    // front first. An empty deque means end of file.
    std::deque<std::string> lines;
    // Kept apart from the depth so that input can be suspended while a file stays open.
    bool from_file = false;
    int depth = 0;
    // Each prompt is recorded before the check for end of file, so a read that throws is listed
    // too.
    std::vector<std::string> prompts;
    bool refuse_open = false;

    bool Reading_From_File() override { return from_file; }
    std::string Get_Line(std::string_view prompt) override {
        prompts.emplace_back(prompt);
        if (lines.empty()) throw swi::End_Of_File();
        std::string line = lines.front();
        lines.pop_front();
        return line;
    }
    // The name is ignored. The refusal comes before any change, so a failed open leaves the depth
    // and the input source as they were.
    void Open(const std::string&) override {
        if (refuse_open) throw swi::Open_Error();
        ++depth;
        from_file = true;
    }
    // A surplus close does nothing. Closing an inner file (depth 2 to 1) leaves from_file alone;
    // only the last close turns it off.
    void Close() override {
        if (depth > 0 && --depth == 0) from_file = false;
    }
    void Suspend_File_Input() override { from_file = false; }
    // Goes back to the file only if one is still open; after the last close it leaves the keyboard
    // as the source.
    void Resume_File_Input() override { from_file = depth > 0; }
};

// The installed command file input and the break enable count outlive a single test, so the
// fixture sets up the first and its destructor resets both.
struct ConsoleInputTest : ::testing::Test {
    swi::Capture_Back_End capture;
    Fake_Command_File file;

    ConsoleInputTest() { swi::Install_Command_File_Input(&file); }
    // The body runs before the members are destroyed, so the pointer to file is withdrawn while
    // file still exists. The loop undoes any Enable left behind when a test stops before its own
    // Disable.
    ~ConsoleInputTest() override {
        swi::Install_Command_File_Input(nullptr);
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
    }

    // Replaces any lines left from an earlier run, then opens through the interface rather than
    // the fake, so that the command indent goes up as well as the fake's depth.
    void Run_File(std::vector<std::string> lines) {
        file.lines.assign(lines.begin(), lines.end());
        swi::Open_Command_File("test.cmd");
    }
};

}  // namespace

TEST_F(ConsoleInputTest, QueuedAnswersComeFirstInOrderThenTheUserIsAsked) {
    swi::Add_Deferred_Line("one");
    swi::Add_Deferred_Line("two");
    swi::Add_Deferred_Line("three");
    capture.Answer("typed");
    EXPECT_EQ(swi::Get_Answer("Enter size: "), "one");
    EXPECT_EQ(swi::Get_Line("Enter size: ", false), "two");
    EXPECT_EQ(swi::Get_Answer("Enter size: "), "three");
    // Three answers were read through both functions without asking, although "typed" was ready:
    // the two share one queue.
    EXPECT_TRUE(capture.Questions().empty());
    EXPECT_EQ(swi::Get_Answer("Enter size: "), "typed");  // the fourth question waits for the user
    EXPECT_EQ(capture.Questions(), std::vector<std::string>{"Enter size: "});
}

TEST_F(ConsoleInputTest, QueuedAnswersComeBeforeTheCommandFile) {
    Run_File({"from file"});
    swi::Add_Deferred_Line("queued");
    EXPECT_EQ(swi::Get_Answer("? "), "queued");
    EXPECT_EQ(swi::Get_Line("| ", true), "from file");
}

// The limit is 1024 characters unless the caller passes one. What is cut off a typed answer is
// dropped: the second question returns only b's, not the rest of the a's. Queued answers are cut
// the same way, 13 characters to 6.
TEST_F(ConsoleInputTest, AnswersAreCutToTheCallersBuffer) {
    capture.Answer(std::string(2000, 'a'));
    EXPECT_EQ(swi::Get_Line("Give filename: ", false).size(), 1024u);
    capture.Answer(std::string(2000, 'b'));
    EXPECT_EQ(swi::Get_Line("Give filename: ", false, 10), std::string(10, 'b'));
    swi::Add_Deferred_Line("queued answer");
    EXPECT_EQ(swi::Get_Answer("Give filename: ", 6), "queued");
}

TEST_F(ConsoleInputTest, CommentLinesAreSkippedFromTheUserAndFromTheFile) {
    capture.Answer("! a comment");
    capture.Answer("answer");
    EXPECT_EQ(swi::Get_Line("Enter size: ", false), "answer");
    // One call asked twice: the comment used up the first answer and the question was put again.
    EXPECT_EQ(capture.Questions().size(), 2u);
    Run_File({"!comment", "show scale"});
    EXPECT_EQ(swi::Get_Line("| ", true), "show scale");
}

TEST_F(ConsoleInputTest, OnlyPromptsOtherThanColonBlankAreShown) {
    capture.Answer("1");
    capture.Answer("2");
    swi::Get_Answer(": ");
    EXPECT_TRUE(capture.Status_History().empty());
    swi::Get_Answer("Enter size: ");
    EXPECT_EQ(capture.Status_History(), std::vector<std::string>{"Enter size: "});
}

TEST_F(ConsoleInputTest, AnswerClearsTheCommandEntryAndEndsTheWait) {
    capture.Answer("x");
    EXPECT_FALSE(capture.Waiting());
    swi::Get_Answer("Enter size: ");
    EXPECT_FALSE(capture.Waiting());
    EXPECT_GE(capture.Command_Line_Clears(), 1);
}

// A queued answer leaves the command entry as the user typed it (the window tests type there
// while a command reads its queued answers), and says where it came from.
TEST_F(ConsoleInputTest, AQueuedAnswerLeavesTheCommandEntryAndIsKnownAsQueued) {
    swi::Add_Deferred_Line("x");
    // Compared with a count taken here, not with 0, so clears made earlier do not matter.
    const auto clears = capture.Command_Line_Clears();
    EXPECT_EQ(swi::Get_Answer("Enter size: "), "x");
    EXPECT_EQ(capture.Command_Line_Clears(), clears);
    // Tells of the latest answer only, so it has to be read before the next question.
    EXPECT_TRUE(swi::Last_Answer_Queued());
    capture.Answer("y");
    EXPECT_EQ(swi::Get_Answer("Enter size: "), "y");
    EXPECT_FALSE(swi::Last_Answer_Queued());
}

TEST_F(ConsoleInputTest, CancelledQuestionRaisesCancelledAndResetsTheIndent) {
    Run_File({});
    // Makes the next read go to the user while the file stays open, so there is still an indent of
    // 2 for the cancel to reset.
    file.from_file = false;  // as after "??"
    ASSERT_EQ(swi::Command_Indent(), 2);
    capture.Cancel_Next_Question();
    EXPECT_THROW(swi::Get_Line("Enter size: ", true), swi::Cancelled);
    EXPECT_EQ(swi::Command_Indent(), 0);
    EXPECT_FALSE(capture.Waiting());
}

// The scroll count traces the unit: 0 while it is open, 1 when the question closes it, 2 when the
// reopened unit ends. The caller still owes its own End_Output after an answered question.
TEST_F(ConsoleInputTest, QuestionInsideAnOpenUnitClosesItWhileTheUserIsAsked) {
    capture.Answer("x");
    swi::Begin_Output(true);
    swi::Put_Line("before");
    EXPECT_EQ(capture.Scroll_Count(), 0);
    swi::Get_Answer("Enter size: ");
    EXPECT_EQ(capture.Scroll_Count(), 1);   // the view was up to date during the wait
    EXPECT_TRUE(capture.Busy_Timer_Running());  // the unit is open again
    swi::End_Output();
    EXPECT_EQ(capture.Scroll_Count(), 2);
    EXPECT_FALSE(capture.Busy_Timer_Running());
}

// Unlike an answered question, a cancelled one does not reopen the unit, so no End_Output follows
// the throw here.
TEST_F(ConsoleInputTest, CancelledQuestionInsideAUnitLeavesItClosed) {
    capture.Cancel_Next_Question();
    swi::Begin_Output(false);
    EXPECT_THROW(swi::Get_Answer("Enter size: "), swi::Cancelled);
    EXPECT_FALSE(capture.Busy_Timer_Running());
}

TEST_F(ConsoleInputTest, The257thQueuedAnswerIsRefusedAndEmptiesTheQueue) {
    for (std::size_t i = 0; i < swi::Max_Deferred_Lines; ++i) swi::Add_Deferred_Line(std::to_string(i));
    EXPECT_EQ(swi::Deferred_Line_Count(), 256u);
    // The overflow discards the 256 answers already held as well as the new one, so the next
    // question goes to the user instead of taking "0".
    EXPECT_THROW(swi::Add_Deferred_Line("257"), swi::Too_Many_Answers);
    EXPECT_EQ(swi::Deferred_Line_Count(), 0u);
    capture.Answer("typed");
    EXPECT_EQ(swi::Get_Answer("Enter size: "), "typed");
}

TEST_F(ConsoleInputTest, FlushAndErrorsDropTheQueuedAnswers) {
    swi::Add_Deferred_Line("a");
    swi::Flush_Deferred_Lines();
    EXPECT_EQ(swi::Deferred_Line_Count(), 0u);
    swi::Add_Deferred_Line("b");
    swi::Put_Error("Scale does not exist", "");
    EXPECT_EQ(swi::Deferred_Line_Count(), 0u);
}

TEST_F(ConsoleInputTest, AnswersLeftOverWhenTheOutermostCommandEndsAreDropped) {
    swi::Add_Deferred_Line("for the command");
    swi::Add_Deferred_Line("left over");
    {
        swi::Command_Scope command;
        EXPECT_EQ(swi::Get_Answer("Enter size: "), "for the command");
        {
            swi::Command_Scope nested;  // a command file line inside the command
        }
        // The end of the nested scope kept the remaining answer; only the outermost scope drops
        // what is left.
        EXPECT_EQ(swi::Deferred_Line_Count(), 1u);
    }
    EXPECT_EQ(swi::Deferred_Line_Count(), 0u);
    // A later, unrelated question waits for the user.
    capture.Answer("typed");
    EXPECT_EQ(swi::Get_Answer("Give filename: "), "typed");
}

TEST_F(ConsoleInputTest, QuestionMarksInCommandFileLinesAreReplacedByAnswers) {
    struct Case {
        const char* line;
        std::vector<const char*> answers;
        const char* expanded;
    };
    const Case cases[] = {
        {"size ?", {"12"}, "size 12"},
        {"?word?", {"A", "B"}, "AwordB"},
        {"a??b", {"X"}, "aXb"},
        {"a ? b ? c", {"1", "2"}, "a 1 b 2 c"},
        {"???", {"all"}, "all"},  // begins with "??": the whole line is asked for
        {"no question", {}, "no question"},
        {"?", {"only"}, "only"},
    };
    for (const Case& c : cases) {
        // A new back end for each case takes the questions in place of the fixture's, so the
        // counts below start from zero.
        swi::Capture_Back_End fresh;
        Run_File({c.line});
        for (const char* answer : c.answers) fresh.Answer(answer);
        EXPECT_EQ(swi::Get_Line("Enter size: ", true), c.expanded) << c.line;
        EXPECT_EQ(fresh.Questions().size(), c.answers.size()) << c.line;
        EXPECT_EQ(fresh.Unanswered_Questions(), 0) << c.line;
        // Without this the depth and the indent would grow with each case.
        swi::Close_Command_File();
    }
}

TEST_F(ConsoleInputTest, DoubleQuestionMarkAsksForTheLineAndSwitchesToTheKeyboard) {
    Run_File({"?? ask me", "next file line"});
    capture.Answer("show scale");
    capture.Answer("typed line");
    EXPECT_EQ(swi::Get_Line("| ", true), "show scale");
    EXPECT_FALSE(file.Reading_From_File());
    EXPECT_EQ(swi::Get_Line("| ", true), "typed line");
    // The switch to the keyboard lasts until this call. The unread file line has stayed in place
    // meanwhile.
    swi::Resume_Command_File();
    EXPECT_EQ(swi::Get_Line("| ", true), "next file line");
}

TEST_F(ConsoleInputTest, LinesAreNotExpandedWithoutExpandOrWhenTyped) {
    Run_File({"size ? and ?", "?? x"});
    EXPECT_EQ(swi::Get_Line("Enter size: ", false), "size ? and ?");
    EXPECT_EQ(swi::Get_Line("Enter size: ", false), "?? x");
    EXPECT_TRUE(capture.Questions().empty());
    swi::Close_Command_File();
    capture.Answer("typed ? line");
    EXPECT_EQ(swi::Get_Line("| ", true), "typed ? line");
    // The one question is the request for the line itself; the "?" typed in it asked nothing, even
    // with expansion on.
    EXPECT_EQ(capture.Questions().size(), 1u);
}

TEST_F(ConsoleInputTest, TheInterpretersPromptAsksInLineWithUnderscoreQuestionMark) {
    Run_File({"equaltemp ?"});
    capture.Answer("12");
    EXPECT_EQ(swi::Get_Line("| ", true), "equaltemp 12");
    EXPECT_EQ(capture.Questions(), std::vector<std::string>{"_?"});
    // The file is read with the caller's prompt, while the user is shown "_?" for the missing
    // part.
    EXPECT_EQ(file.prompts, std::vector<std::string>{"| "});
}

TEST_F(ConsoleInputTest, ExpandedLineIsCutToTheCallersBuffer) {
    Run_File({"abc?def"});
    capture.Answer("12345");
    // The cut comes after the expansion: "abc12345def" becomes "abc123". Cutting "abc?def" to 6
    // first would give "abc12345de", longer than the caller allows.
    EXPECT_EQ(swi::Get_Line("| ", true, 6), "abc123");
}

TEST_F(ConsoleInputTest, EndOfTheCommandFileIsEndOfFile) {
    Run_File({"one"});
    EXPECT_EQ(swi::Get_Line("| ", true), "one");
    EXPECT_THROW(swi::Get_Line("| ", true), swi::End_Of_File);
}

TEST_F(ConsoleInputTest, EmptyLineReadsAsEmpty) {
    Run_File({""});
    // An empty line is still a line; it must not be taken for the end of the file.
    EXPECT_EQ(swi::Get_Line("| ", true), "");
}

TEST_F(ConsoleInputTest, BreakRequestedWhileALineIsReadCancelsAfterTheLine) {
    Run_File({"first", "second"});
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(swi::Get_Line("| ", true), Control_C::Control_C);
    // "first" has been consumed although the caller never received it, so reading would go on with
    // "second".
    EXPECT_EQ(file.lines.size(), 1u);  // the line was read first
    Control_C::Disable();
}

// Each open file adds two blanks to the logged lines: 0, 2, then 4. The third close has no
// matching open and must not take the indent below zero.
TEST_F(ConsoleInputTest, CommandFilesIndentTheCommandHistory) {
    swi::Log_Command_Line("outer");
    swi::Open_Command_File("a.cmd");
    swi::Log_Command_Line("in a");
    swi::Open_Command_File("b.cmd");
    swi::Log_Command_Line("in b");
    swi::Close_Command_File();
    swi::Close_Command_File();
    swi::Close_Command_File();  // never below 0
    swi::Log_Command_Line("after");
    EXPECT_EQ(capture.Command_Lines(), (std::vector<std::string>{"outer", "  in a", "    in b", "after"}));
}

// Covers two causes with the same exception: the input refuses the file, or no input is installed
// at all. An indent still at 0 shows that a failed open needs no matching close.
TEST_F(ConsoleInputTest, CommandFileThatCannotBeOpenedLeavesTheIndent) {
    file.refuse_open = true;
    EXPECT_THROW(swi::Open_Command_File("missing.cmd"), swi::Open_Error);
    EXPECT_EQ(swi::Command_Indent(), 0);
    swi::Install_Command_File_Input(nullptr);
    EXPECT_THROW(swi::Open_Command_File("x.cmd"), swi::Open_Error);
}

// A typed answer stays in the front end's UTF-8, as a typed command line does, whether or not
// its characters have a Latin-1 form: an answer and the line it completes are in one form.
TEST_F(ConsoleInputTest, TypedAnswersKeepTheirUtf8) {
    capture.Answer("caf\xC3\xA9");
    EXPECT_EQ(swi::Get_Answer("Give filename: "), "caf\xC3\xA9");
    capture.Answer("x \xE2\x86\x92 y");
    EXPECT_EQ(swi::Get_Answer("Give filename: "), "x \xE2\x86\x92 y");
    // A lone E9 byte is not valid UTF-8, so this holds only if queued text comes back byte for
    // byte.
    swi::Add_Deferred_Line("r\xE9");     // queued answers are internal text already
    EXPECT_EQ(swi::Get_Answer("Give filename: "), "r\xE9");
}
