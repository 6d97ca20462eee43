// The status line's colours and timing rules and the busy notice, with the capture back end's
// clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "interpreter/scale_win_interface.hpp"
#include "support/capture_back_end.hpp"

namespace swi = Scale_Win_Interface;
using namespace std::chrono_literals;

namespace {

// Drives the status line through the free functions of swi and reads back what the capture back
// end recorded. Time passes only where a test calls Advance, so limits such as 120 ms can be hit
// exactly. Each test gets its own back end from the fixture; a test that builds a second one, such
// as fresh or later, continues on that one, and its checks must read the new object instead of
// capture.
struct ConsoleStatusTest : ::testing::Test {
    swi::Capture_Back_End capture;
};

}  // namespace

TEST_F(ConsoleStatusTest, ErrorShowsInErrorColoursAndAMessageRestoresTheColoursOnly) {
    swi::Put_Error("Scale does not exist", "");
    EXPECT_EQ(capture.Status(), "Scale does not exist");
    EXPECT_TRUE(capture.Status_Is_Error());
    EXPECT_TRUE(capture.Error_Image_Shown());
    swi::Put_Message("Cancelled", "");
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_FALSE(capture.Status_Is_Error());
    EXPECT_TRUE(capture.Error_Image_Shown());  // until the next clearing
    EXPECT_EQ(capture.Output(), "");           // nothing goes to the output view
}

TEST_F(ConsoleStatusTest, MessageIsTheFirstTextFollowedByTheSecond) {
    // The two texts are joined with nothing between them, so the space before the file name has to
    // come from the first text.
    swi::Put_Error("Scale file not found: ", "pelog.orv");
    EXPECT_EQ(capture.Status(), "Scale file not found: pelog.orv");
    swi::Put_Message("Type any command below here", "");
    EXPECT_EQ(capture.Status(), "Type any command below here");
}

// The limit is exclusive: at exactly 120 ms the error is still there, at 121 ms it is gone.
TEST_F(ConsoleStatusTest, ErrorStaysForMoreThanAHundredAndTwentyMilliseconds) {
    struct Case {
        std::chrono::milliseconds after;
        bool cleared;
    };
    for (const Case c : {Case{0ms, false}, Case{100ms, false}, Case{120ms, false}, Case{121ms, true},
                         Case{200ms, true}}) {
        // A new back end for each case keeps the time advanced in one case from adding to the
        // next.
        swi::Capture_Back_End fresh;
        swi::Show_Please_Wait();
        swi::Put_Error("Illegal parameter", "");
        fresh.Advance(c.after);
        swi::Flush_If_Due();
        // Text and error image go together: a case that clears one must clear the other.
        EXPECT_EQ(fresh.Status().empty(), c.cleared) << c.after.count() << " ms";
        EXPECT_EQ(fresh.Error_Image_Shown(), !c.cleared) << c.after.count() << " ms";
    }
}

TEST_F(ConsoleStatusTest, EndOfOutputClearsAnOldErrorOnlyWhileTheBusyNoticeIsOn) {
    swi::Put_Error("Illegal parameter", "");
    swi::Begin_Output(true);
    capture.Advance(50ms);
    swi::Show_Please_Wait();
    swi::Put_Error("Computation error", "");
    // Put_Error has just ended the notice, so it is switched on again here. Without this call
    // End_Output would keep the line for lack of a notice, and the time limit would go untested.
    swi::Show_Please_Wait();  // a tick after the error
    swi::End_Output();        // within 0.12 s of the error: it stays
    EXPECT_EQ(capture.Status(), "Please wait..   ");

    swi::Capture_Back_End later;
    swi::Put_Error("Computation error", "");
    swi::Begin_Output(true);
    swi::Show_Please_Wait();
    later.Advance(200ms);
    swi::End_Output();  // 0.2 s later: cleared, but the notice flag stays set
    EXPECT_EQ(later.Status(), "");
    // Clearing at the end of output empties the line but leaves this flag set, unlike
    // Flush_Before_Input, which resets it as well.
    EXPECT_TRUE(swi::Please_Wait_Shown());

    swi::Capture_Back_End quiet;
    swi::Put_Error("Computation error", "");
    swi::Begin_Output(true);
    // The same 200 ms as in the case before, so the missing notice is the sole reason the error
    // survives.
    quiet.Advance(200ms);
    swi::End_Output();  // no busy notice: the error stays until a later clearing point
    EXPECT_EQ(quiet.Status(), "Computation error");
}

TEST_F(ConsoleStatusTest, FlushOutputAlsoEndsTheBusyNoticeWhenItClears) {
    swi::Show_Please_Wait();
    swi::Put_Error("Illegal parameter", "");
    swi::Show_Please_Wait();
    swi::Flush_Output();  // too soon: nothing changes
    EXPECT_TRUE(swi::Please_Wait_Shown());
    EXPECT_EQ(capture.Status(), "Please wait..   ");
    // 130 ms after the error is just past the 120 ms limit, so the next flush may clear.
    capture.Advance(130ms);
    swi::Flush_Before_Input();
    EXPECT_FALSE(swi::Please_Wait_Shown());
    EXPECT_EQ(capture.Status(), "");
    EXPECT_FALSE(capture.Busy_Notice_Shown());
}

TEST_F(ConsoleStatusTest, ErrorEndsTheBusyNoticeAndItsMirror) {
    swi::Show_Please_Wait();
    EXPECT_TRUE(capture.Busy_Notice_Shown());
    EXPECT_TRUE(swi::Please_Wait_Shown());
    swi::Put_Error("Illegal parameter", "");
    EXPECT_FALSE(capture.Busy_Notice_Shown());
    EXPECT_FALSE(swi::Please_Wait_Shown());
}

TEST_F(ConsoleStatusTest, StatusLineStartsFreshAtStartUp) {
    // Start-up counts as the last error time: no clearing within 0.12 s of it.
    swi::Put_Message("x", "");
    swi::Flush_If_Due();
    EXPECT_EQ(capture.Status(), "x");
    // No error was ever put here, yet the message is cleared: the time rule covers ordinary
    // messages too.
    capture.Advance(1s);
    swi::Flush_If_Due();
    EXPECT_EQ(capture.Status(), "");
}

TEST_F(ConsoleStatusTest, CommandEndingWithinASecondNeverShowsTheBusyNotice) {
    swi::Begin_Output(true);
    // Nine steps of 100 ms end at 900 ms, short of the first tick at 1000 ms.
    for (int i = 0; i < 9; ++i) {
        capture.Advance(100ms);
        swi::Put_Line("line");
        swi::Process_Pending_Events();  // a cancellation check
    }
    swi::End_Output();
    EXPECT_FALSE(capture.Busy_Timer_Running());
    capture.Advance(5s);
    swi::Process_Pending_Events();
    // The whole history is searched, because the final status alone would miss a notice that
    // appeared briefly and was then replaced.
    for (const std::string& text : capture.Status_History()) EXPECT_NE(text, "Please wait..   ");
    EXPECT_FALSE(capture.Busy_Notice_Shown());
}

TEST_F(ConsoleStatusTest, LongCommandShowsTheBusyNoticeFromTheFirstTickOn) {
    swi::Begin_Output(true);
    int first_notice_ms = -1;
    int scrolls_at_notice = 0;
    // The ticks fall at 1000, 2000 and 3000 ms; the last 500 ms bring none, which gives the three
    // scrolls expected below. Each line is put before events are processed, so a tick finds new
    // lines to follow.
    for (int ms = 100; ms <= 3500; ms += 100) {
        capture.Advance(100ms);
        swi::Put_Line("line");
        swi::Process_Pending_Events();
        if (first_notice_ms < 0 && capture.Status() == "Please wait..   ") {
            first_notice_ms = ms;
            scrolls_at_notice = capture.Scroll_Count();
        }
    }
    EXPECT_EQ(first_notice_ms, 1000);
    EXPECT_TRUE(capture.Busy_Notice_Shown());
    EXPECT_EQ(scrolls_at_notice, 1);                // the view followed the new lines at the tick
    EXPECT_EQ(capture.Scroll_Count(), 3);           // once per second, not once per line
    swi::End_Output();
    EXPECT_FALSE(capture.Busy_Timer_Running());
}

TEST_F(ConsoleStatusTest, TickWithoutNewLinesDoesNotScroll) {
    swi::Begin_Output(false);
    capture.Advance(1s);
    swi::Process_Pending_Events();
    EXPECT_EQ(capture.Status(), "Please wait..   ");
    // Checked before End_Output, since closing the outermost unit scrolls by itself, even when it
    // wrote nothing.
    EXPECT_EQ(capture.Scroll_Count(), 0);
    swi::End_Output();
}

TEST_F(ConsoleStatusTest, AnswerTakenClearsAnOldErrorAndTheNoticeFlag) {
    swi::Put_Error("Illegal parameter", "");
    capture.Advance(200ms);
    swi::Show_Please_Wait();
    // The queued line serves as the answer, so Get_Answer needs no scripted reply from the back
    // end.
    swi::Add_Deferred_Line("x");
    EXPECT_EQ(swi::Get_Answer("Enter size: "), "x");
    EXPECT_EQ(capture.Status(), "");
    EXPECT_FALSE(swi::Please_Wait_Shown());
}

TEST_F(ConsoleStatusTest, ClearStatusReturnsToNormalAndEmpty) {
    swi::Put_Error("Illegal parameter", "");
    // No time has passed since the error: this clearing does not wait for the 120 ms limit.
    swi::Clear_Status();
    EXPECT_EQ(capture.Status(), "");
    EXPECT_FALSE(capture.Status_Is_Error());
    EXPECT_FALSE(capture.Error_Image_Shown());
}

TEST_F(ConsoleStatusTest, PromptLine) {
    swi::Show_Prompt_Line();
    EXPECT_EQ(capture.Status(), "Type any command below here");
    EXPECT_FALSE(capture.Status_Is_Error());
}

namespace {
// At namespace scope because a plain function pointer cannot carry captured state; each case sets
// it back to zero.
int plain_ticks = 0;
void Count_Plain_Tick() { ++plain_ticks; }
}  // namespace

TEST(PolledTimer, PlainRoutineTicksAsTheSameRoutineInAStdFunction) {
    // Each start, polled at the same times, ticks at the same polls; a stop ends the ticks and a
    // start of the other kind replaces the first.
    struct Poll_Case {
        bool plain;
    };
    // The flag picks the kind started first, so replacement is tried in both directions.
    for (const Poll_Case c : {Poll_Case{true}, Poll_Case{false}}) {
        swi::Polled_Timer timer(10ms);
        plain_ticks = 0;
        const swi::Clock_Time start = 100ms;
        if (c.plain) {
            timer.Start(&Count_Plain_Tick, start);
        } else {
            // The explicit wrapping selects the std::function overload; the bare pointer would go
            // to the plain one.
            timer.Start(std::function<void()>(&Count_Plain_Tick), start);
        }
        EXPECT_TRUE(timer.Running());
        timer.Poll(start + 9ms);
        EXPECT_EQ(plain_ticks, 0) << c.plain;
        timer.Poll(start + 10ms);
        // The tick at 10 ms makes the next one due at 20 ms, so the poll at 15 ms adds nothing.
        timer.Poll(start + 15ms);
        EXPECT_EQ(plain_ticks, 1) << c.plain;
        timer.Poll(start + 20ms);
        EXPECT_EQ(plain_ticks, 2) << c.plain;
        if (c.plain) {
            // Adding 10 instead of 1 shows which routine ran: 2 + 10 = 12, whereas 13 would mean
            // that the replaced routine ticked too.
            timer.Start(std::function<void()>([] { plain_ticks += 10; }), start);
        } else {
            timer.Start(&Count_Plain_Tick, start);
        }
        // The restart counts from its own start time, so a tick is due at 10 ms again although the
        // timer was already polled at 20 ms.
        timer.Poll(start + 10ms);
        EXPECT_EQ(plain_ticks, c.plain ? 12 : 3);
        timer.Stop();
        EXPECT_FALSE(timer.Running());
        timer.Poll(start + 100ms);
        EXPECT_EQ(plain_ticks, c.plain ? 12 : 3);
    }
    swi::Polled_Timer timer;
    // A null routine leaves the timer stopped, instead of running with nothing to call.
    timer.Start(static_cast<void (*)()>(nullptr), 0ms);
    EXPECT_FALSE(timer.Running());
}
