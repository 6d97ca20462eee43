// ITERATE in its nineteen forms: what changes between the runs, how many runs there are, what is
// restored afterwards, and how failures, cancellations and the setting ONERROR end a loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/scale_intervals_structure.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/random_numbers.hpp"
#include "handlers/general/scale_callbacks_iterate.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_file.hpp"
#include "notation/pitch_notations.hpp"
#include "support/cmdfile_fixture.hpp"
#include "support/scale_text.hpp"

using cmdfile_test::CommandFileTest;
using Scale_Text::Make;
using Scale_Text::Show;
using Strings = std::vector<std::string>;
namespace Desktop = Scale_Desktop;

namespace {

// What the iterated command saw in one run.
struct Seen_Run {
    // Usually the first argument of the echo. EachFileKeepsItsOwnDescriptionAfterLongerOnes stores
    // a description here instead.
    std::string text;
    // Taken while the command runs, because the loop puts the counter back to 0 when it ends.
    int counter;
    std::string pitch_1;  // pitch memory 1
    std::string scale;    // the current scale
};

// The fixture replaces the handler behind ECHO, so that an iterated "echo ..." leaves a record of
// the state it ran in. The echoed word also steers the handler: "fail", "fail_at_3", "cancel" and
// "grow" provoke the outcomes a loop has to deal with, and other words are just recorded.
class IterateTest : public CommandFileTest {
protected:
    // The desktop is emptied and the notation is set to a fixed value, so a test does not depend
    // on what ran before it. Tests that need other observations register their own handler over
    // this one.
    void SetUp() override {
        CommandFileTest::SetUp();
        Desktop::Initialize();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Echo_Line", [this](const Command_Registry::Handler_Arguments& a) {
            const std::string& text = a.Text(0);
            // The record is made before the steering words below act, so a run that fails or is
            // cancelled still counts in runs.
            runs.push_back({text, Desktop::Iteration_Counter, Scale_Text::Image(Desktop::Pitch_Memory(1)),
                            Show(Desktop::Current_Scale())});
            // Grows in step with runs, but runs.clear() does not empty it.
            undo_suspended.push_back(Desktop::Suppress_Undo);
            if (text == "fail") Scale_Callbacks::Report_Error("Echo failed");
            if (text == "cancel") throw Control_C::Control_C();
            if (text == "grow") {  // the current scale changes a little every time
                Scale_Bounded::Scale& s = Desktop::Current_Scale();
                // "1.0" is a size in cents, as "300.0" is elsewhere, so degree 1 rises by one cent
                // a run and the scale never equals the one before the run.
                Scale_Bounded::Set_Pitch(s, 1, Pitches::Multiply(Scale_Bounded::Pitch_Of(s, 1), Pitches::Value("1.0")));
            }
            // Failing in the middle of a loop separates the runs before the failure from those
            // that must not follow it.
            if (text == "fail_at_3" && Desktop::Iteration_Counter == 3) Scale_Callbacks::Report_Error("Echo failed");
        });
    }
    void TearDown() override {
        CommandFileTest::TearDown();
        Desktop::Initialize();
    }

    // Make takes the degrees without the leading 1/1, while Show prints it: "9/8 2/1" goes in and
    // "1/1 9/8 2/1" comes out.
    void Set_Current(const std::string& degrees) { Scale_Bounded::Copy(Make(degrees), Desktop::Current_Scale()); }
    void Set_Memory(int k, const std::string& degrees) { Scale_Bounded::Copy(Make(degrees), Desktop::Slot(k)); }

    std::vector<int> Counters() const {
        std::vector<int> c;
        for (const Seen_Run& r : runs) c.push_back(r.counter);
        return c;
    }
    Strings Scales() const {
        Strings s;
        for (const Seen_Run& r : runs) s.push_back(r.scale);
        return s;
    }

    std::vector<Seen_Run> runs;
    std::vector<bool> undo_suspended;
};

// The last degree, 2/1, is the period, which leaves six degrees free to be kept or dropped: 64
// subsets in all, 15 of them with two free degrees.
const char* Seven = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

// The binomial coefficient.
int Choose(int n, int k) {
    // Multiplying before dividing keeps each step exact, since c is itself a binomial coefficient
    // after every round. Choose(5, 2) goes 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
    int c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

}  // namespace

TEST_F(IterateTest, RepeatRunsItsCountFromItsStart) {
    // A value that no counter here would produce, so that a run which leaves the pitch memory
    // alone can be told from one that sets it.
    Desktop::Pitch_Memory(1) = Pitches::Value("7/4");
    Execute("iterate/repeat \"echo x\" 3 0");
    EXPECT_EQ(Counters(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(runs[0].pitch_1, "7/4");  // not set for the counter 0
    // The counter n is stored as the ratio n/1, which has no meaning as a pitch for 0.
    EXPECT_EQ(runs[1].pitch_1, "1/1");
    EXPECT_EQ(runs[2].pitch_1, "2/1");
    EXPECT_EQ(Desktop::Iteration_Counter, 0);

    runs.clear();
    // Without a start value the counter begins at 1.
    Execute("iterate/repeat \"echo x\" 4");
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3, 4}));
    runs.clear();
    // A count of zero or below is a loop without runs, not an error; the status of failure stays
    // unset after both commands.
    Execute("iterate/repeat \"echo x\" 0");
    Execute("iterate/repeat \"echo x\" -2");
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    Execute("iterate/repeat \"echo x\" many");
    EXPECT_EQ(capture.Status(), "Illegal parameter");
    // The second run would need the counter 2147483648, one more than a 32-bit int holds. The
    // range is refused before the first run, as the empty runs below confirm.
    Execute("iterate/repeat \"echo x\" 2 2147483647");
    EXPECT_EQ(capture.Status(), "Illegal parameter");
    EXPECT_TRUE(runs.empty());
}

TEST_F(IterateTest, AFailureEndsTheLoopOnlyWhileErrorsStopCommands) {
    Execute("iterate/repeat fail_at_3 5");
    EXPECT_TRUE(runs.empty());  // not an echo: "fail_at_3" is no command
    EXPECT_EQ(capture.Status(), "Unknown command");

    Execute("iterate/repeat \"echo fail_at_3\" 5");
    // Run 3 is in the list because the handler records before it reports the error; runs 4 and 5
    // never start.
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(capture.Status(), "Echo failed");

    runs.clear();
    Execute("set onerror cont");
    Execute("iterate/repeat \"echo fail_at_3\" 5");
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3, 4, 5}));

    // A cancelled run always ends the loop.
    runs.clear();
    // ONERROR is still set to continue from the commands above, so it is the cancellation alone
    // that ends this loop.
    Execute("iterate/repeat \"echo cancel\" 5");
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);

    // An empty command is reported once.
    Execute("iterate/repeat \"  \" 5");
    EXPECT_EQ(capture.Status(), "Wrong command syntax");
    EXPECT_TRUE(capture.Status_Is_Error());
    EXPECT_EQ(std::count(capture.Status_History().begin(), capture.Status_History().end(), "Wrong command syntax"), 1);
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
}

TEST_F(IterateTest, AStopRequestEndsTheLoopBetweenRuns) {
    // The request comes while the second run processes events; the check before the third
    // run notices it.
    int pumps = 0;
    // The pump is called while commands run, and its second call asks for the break. It holds a
    // reference to the local pumps, so it has to be removed before the test returns.
    Control_C::Set_Event_Pump([&pumps] {
        if (++pumps == 2) Control_C::Request_Break();
    });
    Execute("iterate/repeat \"echo x\" 10");
    Control_C::Set_Event_Pump(nullptr);
    // The bound is loose on purpose of the check: which run is the last depends on how often
    // events are pumped, but ten runs would mean that the request was ignored.
    EXPECT_LT(runs.size(), 10u);
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_EQ(Desktop::Iteration_Counter, 0);
}

TEST_F(IterateTest, ModeRunsEverySubsetThatKeepsThePeriod) {
    Set_Memory(3, Seven);
    // Answers are queued before the command that asks. This one gives the size of the modes,
    // counted with the period and without 1/1.
    capture.Answer("3");
    Execute("iterate/mode \"echo m\" 3");
    // Size 3 means the period and two of the six other degrees: 6 * 5 / 2 = 15.
    ASSERT_EQ(runs.size(), 15u);  // C(6, 2)
    EXPECT_EQ(Counters().back(), 15);
    for (const Seen_Run& r : runs) {
        EXPECT_EQ(Scale_Text::Words(r.scale).size(), 4u) << r.scale;  // 1/1 and three degrees
        EXPECT_EQ(Scale_Text::Words(r.scale).back(), "2/1");
    }
    EXPECT_EQ(runs.front().scale, "1/1 9/8 5/4 2/1");
    // The last free degree moves fastest: 5/4 gives way to 4/3 while 9/8 stays.
    EXPECT_EQ(runs[1].scale, "1/1 9/8 4/3 2/1");
    EXPECT_EQ(runs.back().scale, "1/1 5/3 15/8 2/1");
    // The current scale keeps the last subset; its description is emptied.
    EXPECT_EQ(Show(Desktop::Current_Scale()), "1/1 5/3 15/8 2/1");
    EXPECT_EQ(Desktop::Description_Of(0), "");

    runs.clear();
    // Size 0 gives an empty loop, while 8 exceeds the seven degrees of memory 3 and -1 is no size
    // at all; those two are errors.
    capture.Answer("0");
    Execute("iterate/mode \"echo m\" 3");
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    capture.Answer("8");
    Execute("iterate/mode \"echo m\" 3");
    EXPECT_EQ(capture.Status(), "Not enough pitches in the scale");
    capture.Answer("-1");
    Execute("iterate/mode \"echo m\" 3");
    EXPECT_EQ(capture.Status(), "Illegal parameter");
    capture.Cancel_Next_Question();
    Execute("iterate/mode \"echo m\" 3");
    EXPECT_EQ(capture.Status(), "Cancelled");
    // No answer is queued here: the expected status is about the memory number, not the size.
    Execute("iterate/mode \"echo m\" 99");
    EXPECT_EQ(capture.Status(), "Scale does not exist");
    EXPECT_TRUE(runs.empty());
}

TEST_F(IterateTest, SubsetCountsFollowTheBinomialCoefficients) {
    Set_Current("9/8 5/4 4/3 3/2 2/1");
    for (int k = 1; k <= 5; ++k) {
        runs.clear();
        capture.Answer(std::to_string(k));
        // The previous loop left its last subset in the current scale. Without setting it again
        // the next command would choose from that smaller scale and the counts would be wrong.
        Set_Current("9/8 5/4 4/3 3/2 2/1");
        Execute("iterate/combination \"echo c\"");
        // A combination may drop the period, so k degrees come from all five: 5, 10, 10, 5 and 1
        // runs.
        EXPECT_EQ(static_cast<int>(runs.size()), Choose(5, k)) << k;
        runs.clear();
        capture.Answer(std::to_string(k));
        Set_Current("9/8 5/4 4/3 3/2 2/1");
        Execute("iterate/mode \"echo m\"");
        // A mode keeps 2/1, which leaves k - 1 degrees to choose from four: 1, 4, 6, 4 and 1 runs.
        EXPECT_EQ(static_cast<int>(runs.size()), Choose(4, k - 1)) << k;
    }
}

TEST_F(IterateTest, AllModesComeBySizeThenInLexicographicOrder) {
    Set_Memory(2, "9/8 5/4 3/2 2/1");
    Execute("iterate/all_mode \"echo a\" 2");
    // Three free degrees give 8 modes, in groups of 1, 3, 3 and 1 by size. The counter runs on
    // through the groups.
    EXPECT_EQ(Scales(), (Strings{"1/1 2/1", "1/1 9/8 2/1", "1/1 5/4 2/1", "1/1 3/2 2/1", "1/1 9/8 5/4 2/1",
                                 "1/1 9/8 3/2 2/1", "1/1 5/4 3/2 2/1", "1/1 9/8 5/4 3/2 2/1"}));
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(IterateTest, ProperAndConstantStructureModesAreFilteredAndNumberedWithoutGaps) {
    Set_Current(Seven);
    Execute("iterate/all_mode \"echo a\"");
    // A copy, because runs is cleared before the filtered forms are tried.
    const std::vector<Seen_Run> all = runs;
    // Two choices for each of the six free degrees: 2^6 = 64.
    ASSERT_EQ(all.size(), 64u);

    // Works out the filtered list independently of the loop, by applying the test to the
    // unfiltered modes in their order. A shown scale is turned back into degrees by dropping its
    // first word, the 1/1 that Make does not expect.
    auto expected = [&](bool (*test)(const Scale_Bounded::Scale&)) {
        Strings kept;
        for (const Seen_Run& r : all) {
            const std::vector<std::string> words = Scale_Text::Words(r.scale);
            const std::vector<std::string> degrees(words.begin() + 1, words.end());
            std::string text;
            for (const std::string& w : degrees) text += w + " ";
            if (test(Make(text))) kept.push_back(r.scale);
        }
        return kept;
    };
    runs.clear();
    Set_Current(Seven);
    Execute("iterate/proper_mode \"echo p\"");
    EXPECT_EQ(Scales(), expected(Scale_Intervals::Is_Proper));
    // Makes sure that the filter rejects something; otherwise the comparison above would also hold
    // for a form that does not filter.
    EXPECT_LT(runs.size(), all.size());
    std::vector<int> numbers(runs.size());
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i + 1);
    // The counter numbers the modes that pass, not their places among the 64.
    EXPECT_EQ(Counters(), numbers);

    runs.clear();
    Set_Current(Seven);
    Execute("iterate/cs_mode \"echo c\"");
    EXPECT_EQ(Scales(), expected(Scale_Intervals::Is_Constant_Structure));

    // A sum-free scale takes every mode.
    runs.clear();
    Set_Current("5/4 7/4 2/1");
    ASSERT_TRUE(Scale_Intervals::Is_Sum_Free(Scale_Bounded::To_Array(Make("5/4 7/4 2/1"))));
    Execute("iterate/cs_mode \"echo c\"");
    // Two free degrees, 5/4 and 7/4, give 2^2 = 4 modes, and none is filtered out.
    EXPECT_EQ(runs.size(), 4u);
}

TEST_F(IterateTest, KeysRotateTheScaleAndRestoreItAfterwards) {
    Set_Memory(4, "9/8 5/4 2/1");
    // Three degrees give three rotations. They are made in memory 4 itself, which is why its
    // contents are checked after the loop.
    Execute("iterate/key \"echo k 4\" 4");
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Show(Desktop::Slot(4)), "1/1 9/8 5/4 2/1");

    // On the current scale every run sees the next rotation, and the inversions follow.
    runs.clear();
    Set_Current("9/8 5/4 2/1");
    Execute("iterate/inv_key \"echo k\"");
    // INV_KEY makes two passes, the keys of the scale and then those of its inversion, and the
    // counter starts again at 1 for the second.
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3, 1, 2, 3}));
    // Rotating to 9/8 divides by it: 5/4 becomes 10/9 and 2/1 becomes 16/9. The fourth entry
    // starts the inversion, where 2/1 is divided by 5/4 and 9/8 to give 8/5 and 16/9.
    EXPECT_EQ(Scales(), (Strings{"1/1 9/8 5/4 2/1", "1/1 10/9 16/9 2/1", "1/1 8/5 9/5 2/1", "1/1 8/5 16/9 2/1",
                                 "1/1 10/9 5/4 2/1", "1/1 9/8 9/5 2/1"}));
    EXPECT_EQ(Show(Desktop::Current_Scale()), "1/1 9/8 5/4 2/1");

    // A run that ends the loop leaves the memory restored too, and INV_KEY stops at once.
    runs.clear();
    Execute("iterate/inv_key \"echo cancel\"");
    // Had the cancellation ended just the first pass, the pass over the inversion would have added
    // another run.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(Show(Desktop::Current_Scale()), "1/1 9/8 5/4 2/1");
}

TEST_F(IterateTest, PermutationsStepThroughTheStepsAndRestoreTheScale) {
    Set_Current("10/9 5/4 2/1");  // steps 10/9 9/8 8/5, the first arrangement
    Execute("iterate/permute \"echo p\"");
    // Three different steps have 3! = 6 arrangements, ordered by the size of the steps. The second
    // swaps the last two, 10/9 8/5 9/8, whose running products are 10/9, 16/9 and 2/1.
    EXPECT_EQ(Scales(), (Strings{"1/1 10/9 5/4 2/1", "1/1 10/9 16/9 2/1", "1/1 9/8 5/4 2/1", "1/1 9/8 9/5 2/1",
                                 "1/1 8/5 16/9 2/1", "1/1 8/5 9/5 2/1"}));
    EXPECT_EQ(Show(Desktop::Current_Scale()), "1/1 10/9 5/4 2/1");

    runs.clear();
    Set_Memory(6, "8/5 9/5 2/1");  // the last arrangement: backwards
    // A negative count goes backwards through the arrangements, but the counter still rises from
    // 1.
    Execute("iterate/permute \"echo p 6\" -5 6");
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Show(Desktop::Slot(6)), "1/1 8/5 9/5 2/1");
    runs.clear();
    Execute("iterate/permute \"echo p 6\" 2 6");
    EXPECT_EQ(runs.size(), 1u);  // the first step forward runs out
}

TEST_F(IterateTest, WhileRunsUntilTheScaleStopsChanging) {
    Set_Current(Seven);
    Execute("iterate/while \"echo grow\"");
    // The scale changes in every run, so the loop would not end by itself; without a parameter it
    // is cut off after 1000.
    EXPECT_EQ(runs.size(), 1000u);
    EXPECT_EQ(capture.Lines().back().text, " 1000 iterations done, forced end");
    // Undo is held back during the runs and allowed again afterwards, which the next check covers.
    EXPECT_TRUE(std::all_of(undo_suspended.begin(), undo_suspended.end(), [](bool b) { return b; }));
    EXPECT_FALSE(Desktop::Suppress_Undo);

    runs.clear();
    Execute("iterate/while \"echo same\"");
    // One run is needed to find out that the command changes nothing, and it is included in the
    // count.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(capture.Lines().back().text, " 1 iterations done");

    runs.clear();
    // The parameter replaces the limit of 1000. A limit of 0 makes no runs and its closing line
    // does not speak of a forced end.
    Execute("iterate/while \"echo grow\" 12");
    EXPECT_EQ(capture.Lines().back().text, " 12 iterations done, forced end");
    Execute("iterate/while \"echo grow\" 0");
    EXPECT_EQ(capture.Lines().back().text, " 0 iterations done");
    // runs was not cleared between the two commands, so 12 also shows that the limit of 0 ran
    // nothing.
    EXPECT_EQ(runs.size(), 12u);

    // A failed run writes no closing line.
    const size_t lines = capture.Lines().size();
    Execute("iterate/while \"echo fail\"");
    EXPECT_EQ(capture.Lines().size(), lines);
    Execute("iterate/while \"echo grow\" -1");
    EXPECT_EQ(capture.Status(), "Illegal parameter");
}

TEST_F(IterateTest, MemoriesAreCopiedIntoTheCurrentScaleInTurn) {
    Set_Memory(2, "9/8 2/1");
    Desktop::Set_Description(2, "two");
    Set_Memory(5, "5/4 2/1");
    Execute("iterate/memory \"echo m\"");
    // Empty memories are passed over but still counted, so that here the counter equals the memory
    // number.
    EXPECT_EQ(Counters(), (std::vector<int>{2, 5}));
    EXPECT_EQ(Scales(), (Strings{"1/1 9/8 2/1", "1/1 5/4 2/1"}));
    // The description travels with the scale: "two" came in with memory 2 and was replaced by the
    // empty one of memory 5.
    EXPECT_EQ(Desktop::Description_Of(0), "");  // the last memory that ran: memory 5

    runs.clear();
    Execute("iterate/memory \"echo m\" 3");
    // The counter is the position from the starting memory: 5 - 3 + 1 = 3.
    EXPECT_EQ(Counters(), (std::vector<int>{3}));  // memory 5 is the third from memory 3
    runs.clear();
    Execute("iterate/memory \"echo m\" 2");
    EXPECT_EQ(Desktop::Description_Of(0), "");
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(IterateTest, DegreesOfAScaleSetTheCounterAndPitchMemoryOne) {
    // One degree in cents among ratios, so that the rational and the floating forms below select
    // different degrees.
    Set_Memory(7, "9/8 300.0 3/2 2/1");
    Execute("iterate/scale \"echo d\" 7");
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(runs[1].pitch_1, "300.000");
    runs.clear();
    Execute("iterate/rational \"echo d\" 7");
    // Degree 2 is skipped but keeps its number, so the counter is the degree and not the number of
    // the run.
    EXPECT_EQ(Counters(), (std::vector<int>{1, 3, 4}));
    runs.clear();
    // The second number is the last degree to visit, and it may lie beyond the scale. With four
    // degrees to the octave, degree 6 is degree 2 one octave up: 300 + 1200 = 1500 cents.
    Execute("iterate/floats_only \"echo d\" 7 6");
    EXPECT_EQ(Counters(), (std::vector<int>{2, 6}));  // degree 6 is 300 cents above the octave
    EXPECT_EQ(runs[1].pitch_1, "1500.000");

    // From a scale file of the working directory.
    runs.clear();
    Scale_Bounded::Save(Make("4/3 2/1"), work_.File("fourth.orv"), "fourths");
    // The name is given without its suffix and still finds fourth.orv.
    Execute("iterate/scale \"echo d\" fourth");
    EXPECT_EQ(Counters(), (std::vector<int>{1, 2}));
    Execute("iterate/scale \"echo d\" missing");
    EXPECT_EQ(capture.Status(), "Scale file not found: missing");
    Execute("iterate/scale \"echo d\" 7 lots");
    EXPECT_EQ(capture.Status(), "Illegal position");
    // Still the two runs of the file fourth: neither the missing file nor the bad position ran the
    // command.
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(IterateTest, AttributesAreSetInTurnAndRestored) {
    Desktop::Current_Attribute = Scale_Attribute::Attribute::FRACTION;
    Execute("iterate/attribute \"echo a\"");
    EXPECT_EQ(runs.size(), 67u);
    EXPECT_EQ(Desktop::Current_Attribute, Scale_Attribute::Attribute::FRACTION);
    Strings written;
    // Dropping the separator lines leaves one line for each attribute, its name, so that an index
    // in written is the place of the attribute in the order.
    for (const auto& line : capture.Lines())
        if (line.text != "|") written.push_back(line.text);
    ASSERT_EQ(written.size(), 67u);
    EXPECT_EQ(written[0], "BP");
    EXPECT_EQ(written[6], "DIFF_ET");
    EXPECT_EQ(written[38], "NONE");
    EXPECT_EQ(written[59], "T3_NORM");
    EXPECT_EQ(written[66], "WILSON");
    // TE_NORM stands just before T3_NORM, so the order is not a plain sort by character codes, in
    // which a digit comes before a letter.
    EXPECT_EQ(written[58], "TE_NORM");

    runs.clear();
    Execute("iterate/attribute \"echo cancel\"");
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(Desktop::Current_Attribute, Scale_Attribute::Attribute::FRACTION);
}

TEST_F(IterateTest, NotationsAreSetInTurnAndRestored) {
    // Differs from the notation that SetUp chose, so that a return to a default would not pass for
    // a restoration.
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E19;
    std::vector<Pitch_Notations::Notation_Code> seen;
    // Replaces the handler of the fixture, whose record does not hold the notation.
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Echo_Line", [&](const Command_Registry::Handler_Arguments&) {
        seen.push_back(Pitch_Notations::Current_Notation);
    });
    Execute("iterate/notation \"echo n\"");
    int available = 0;
    for (int n = 0; n <= Pitch_Notations::Number(Pitch_Notations::Last_Code); ++n)
        available += Pitch_Notations::Is_Available(Pitch_Notations::Code_At(n));
    EXPECT_EQ(static_cast<int>(seen.size()), available);
    EXPECT_EQ(Pitch_Notations::Number(seen.front()), 0);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(Pitch_Notations::Current_Notation, Pitch_Notations::Notation_Code::E19);

    seen.clear();
    // A notation given by its code text is where the loop starts instead of at number 0.
    Execute("iterate/notation \"echo n\" " + std::string(Pitch_Notations::Code_Text(Pitch_Notations::Last_Fixed_Code)));
    EXPECT_EQ(seen.front(), Pitch_Notations::Last_Fixed_Code);
    Execute("iterate/notation \"echo n\" nosuchsystem");
    EXPECT_EQ(capture.Status(), "Notation system does not exist");
    // Neither the loop that ran nor the name that was refused may leave another notation behind.
    EXPECT_EQ(Pitch_Notations::Current_Notation, Pitch_Notations::Notation_Code::E19);
}

TEST_F(IterateTest, RandomRunsARandomCountWithinItsBounds) {
    // A fixed seed makes the 30 draws repeatable, so the checks on the smallest and largest count
    // cannot fail by chance.
    Random_Numbers::Reset_With_Seed(11);
    std::vector<size_t> counts;
    for (int i = 0; i < 30; ++i) {
        runs.clear();
        // The high bound comes first and the low one second; both can be drawn, as the minimum of
        // 3 and the maximum of 6 show.
        Execute("iterate/random \"echo r\" 6 3");
        counts.push_back(runs.size());
        // The counter starts at 1 and so ends equal to the number of runs. The test for an empty
        // list is needed because back() on an empty vector is undefined.
        EXPECT_EQ(Counters().empty() ? 0 : Counters().back(), static_cast<int>(runs.size()));
    }
    EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), 3u);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 6u);
    Execute("iterate/random \"echo r\" -6");
    EXPECT_EQ(capture.Status(), "Illegal parameter");
    // A low bound above the high one counts from the high one.
    runs.clear();
    Execute("iterate/random \"echo r\" 2 9");
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(IterateTest, ScaleFilesAreLoadedIntoAMemoryInTurn) {
    Scale_Bounded::Save(Make("9/8 2/1"), work_.File("a.orv"), "first file");
    Scale_Bounded::Save(Make("5/4 3/2 2/1"), work_.File("b.orv"), "second file");
    // Two files that cannot be loaded, for different reasons: this one has no number of degrees
    // where one is expected, the next announces 5000.
    Write("broken.orv", "no count here\nxyz\n");
    Write("huge.orv", "too many\n 5000\n");
    Execute("iterate \"echo f 5\" *.orv 5");
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(Desktop::Iteration_Counter, 0);
    EXPECT_EQ(Show(Desktop::Slot(5)), "1/1 5/4 3/2 2/1");
    // The files come in the order of their names. broken.orv leaves no trace in the output, while
    // huge.orv gets a line of its own, and neither runs the command.
    EXPECT_EQ(capture.Output(), "|\na.orv\nfirst file\n|\nb.orv\nsecond file\n|\nhuge.orv: scale too large\n");
    EXPECT_EQ(capture.Red_Lines(), (Strings{"huge.orv: scale too large"}));

    // NOOUTPUT writes no file lines; a list file names the files; files go into memory 0 by
    // default.
    runs.clear();
    // The list shows what is accepted: text after the name, comment lines with "!", leading blanks
    // and empty lines. Its order is kept, so b runs before a.
    Write("mine.lst", "b first word\n! comment\n a\n\na\n");
    const size_t lines = capture.Lines().size();
    Execute("iterate/nooutput \"echo f\" @mine");
    EXPECT_EQ(Scales(), (Strings{"1/1 5/4 3/2 2/1", "1/1 9/8 2/1"}));
    EXPECT_EQ(capture.Lines().size(), lines);
    EXPECT_EQ(Desktop::Description_Of(0), "first file");

    Execute("iterate \"echo f\" @missing");
    EXPECT_EQ(capture.Status(), "List file not found: missing.lst");
    runs.clear();
    // A pattern that matches nothing is an empty loop and not a failure, unlike a list file that
    // does not exist.
    Execute("iterate \"echo f\" nothing*");
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    Execute("iterate \"echo f\" a 99");
    EXPECT_EQ(capture.Status(), "Scale does not exist");
}

TEST_F(IterateTest, AnInnerIterationLeavesTheCounterAtZeroForTheOuterOne) {
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Echo_Line", [this](const Command_Registry::Handler_Arguments& a) {
        runs.push_back({a.Text(0), Desktop::Iteration_Counter, "", ""});
    });
    // The inner loop runs from a command file (a quoted command cannot hold quotes itself).
    Write("inner.cmd", "iterate/repeat \"echo inner\" 2\necho after\n");
    Execute("iterate/repeat @inner 2");
    // Each of the two outer runs gives two inner echoes and one "after": 2 * (2 + 1) = 6.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].counter, 1);
    EXPECT_EQ(runs[1].counter, 2);
    EXPECT_EQ(runs[2].counter, 0);  // the inner loop has ended
    // The inner loop starts again from 1 in the second outer run.
    EXPECT_EQ(runs[3].counter, 1);
    EXPECT_EQ(Desktop::Iteration_Counter, 0);
}

TEST_F(IterateTest, AQuestionOfTheFormIsAnsweredByTheNextLineOfACommandFile) {
    Set_Current("9/8 5/4 4/3 3/2 2/1");
    // The line "2" is taken as the size of the modes and not run as a command.
    Write("modes.cmd", "iterate/mode \"echo m\"\n2\necho after\n");
    Execute("@modes");
    // Size 2 keeps 2/1 and one of four other degrees, which gives four runs; the fifth is the echo
    // after the loop.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs.back().text, "after");
}

TEST_F(IterateTest, IterateWithCounterRunsTheTextOnTheLastMemory) {
    Scale_Bounded::Save(Make("9/8 2/1"), work_.File("a.orv"), "first file");
    std::vector<std::string> texts;
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Echo_Line",
                                       [&](const Command_Registry::Handler_Arguments& a) { texts.push_back(a.Text(0)); });
    Scale_Callbacks::Iterate_With_Counter("echo shown", "*.orv");
    // The number added to the text is that of the memory the file was loaded into, 30, not the
    // count of files.
    EXPECT_EQ(texts, (Strings{"shown 30"}));
    EXPECT_EQ(Show(Desktop::Slot(30)), "1/1 9/8 2/1");
}

TEST_F(IterateTest, ThePagerCountsLinesAcrossTheRunsAndItsQuitEndsTheLoop) {
    capture.Set_Page(80, 6);
    Scale_Win_Interface::Set_Paging(true);
    Desktop::Current_Attribute = Scale_Attribute::Attribute::FRACTION;
    // Queued for the question the pager asks when a page is full.
    capture.Answer("q");
    Execute("iterate/attribute \"echo a\"");
    // Switched off before the checks, so that paging does not stay on if one of them fails.
    Scale_Win_Interface::Set_Paging(false);
    // Each run writes two lines; without the count going on across the runs no page would fill.
    EXPECT_GT(runs.size(), 0u);
    EXPECT_LT(runs.size(), 6u);
    EXPECT_EQ(capture.Status(), "Cancelled");
    EXPECT_EQ(Desktop::Current_Attribute, Scale_Attribute::Attribute::FRACTION);
    EXPECT_TRUE(Scale_Win_Interface::Restart_Line_Count());
}

// Each file of an iteration shows and keeps its own description, as a single load of the file
// reads it, whatever the files before it held: long ones cut to the 200 characters of a
// description, then shorter ones, one with blanks at its end, and an empty one.
TEST_F(IterateTest, EachFileKeepsItsOwnDescriptionAfterLongerOnes) {
    // The order matters: a long description before a short one would show leftovers if the buffer
    // or its length were carried over. The names d0 to d5 keep this order in the pattern below.
    const Strings descriptions = {std::string(250, 'x'), std::string(200, 'y') + "z", "a shorter one",
                                  "ends with blanks   ", "", "q"};
    Strings names;
    for (size_t k = 0; k < descriptions.size(); ++k) {
        names.push_back("d" + std::to_string(k) + ".orv");
        Write(names.back(), descriptions[k] + "\n 2\n 3/2\n 2/1\n");
    }
    Command_Registry::Register_Handler("Scale_Callbacks.Do_Echo_Line", [this](const Command_Registry::Handler_Arguments&) {
        // The fields are used differently here: text takes the description and scale the contents
        // of memory 5.
        runs.push_back({Desktop::Description_Of(5), 0, "", Show(Desktop::Slot(5))});
    });
    Execute("iterate \"echo f\" d*.orv 5");
    ASSERT_EQ(runs.size(), names.size());
    std::string expected_output;
    for (size_t k = 0; k < names.size(); ++k) {
        // The description as one load into a fresh buffer of 200 blanks reads it.
        Scale_Bounded::Scale scratch(Desktop::Max_Scale_Size());
        Text fresh(std::string(200, ' '));
        const int last = Scale_Bounded::Load(work_.File(names[k]), scratch, fresh);
        // Load returns how much of the buffer the description fills. Cutting there drops the
        // padding but keeps blanks that belong to the file, as in "ends with blanks   ".
        const std::string alone(fresh.View().Up_To(last).Chars());
        EXPECT_EQ(alone, descriptions[k].substr(0, 200)) << names[k];
        EXPECT_EQ(runs[k].text, alone) << names[k];
        EXPECT_EQ(runs[k].scale, "1/1 3/2 2/1") << names[k];
        // An empty description writes no line at all, not even a blank one.
        expected_output += "|\n" + names[k] + "\n" + (alone.empty() ? "" : alone + "\n");
    }
    EXPECT_EQ(capture.Output(), expected_output);
}
