// The commands that add pitches to a scale, as typed: APPEND, INSERT and INPUT with their
// forms, and the REPLACE forms that share their handlers (GIVENBEATS, BEATSGIVEN, RATE_EQUAL).
// A success changes the scale as the command says and UNDO brings back the scale before it; a
// failure reports one line and leaves every scale as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "model/pitches.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Make;
using Scale_Text::Show;

// The tests type real commands through Command_Session and then read Scale_Desktop directly, so
// each one checks both what was said and what was stored. Scales are written without the 1/1 when
// set and are shown with it: "9/8 2/1" goes in and "1/1 9/8 2/1" comes out.
struct AdditionCommands : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        // The expected values rest on this base: 330 and 396 Hz become 330/264 = 5/4 and 396/264 =
        // 3/2, and 1 beat on the second partial moves a tone by 1/(2 x 264) = 1/528.
        Scale_Desktop::Base_Frequency = 264.0;
    }

    // Runs Line with the questions answered by Answers, in order; returns what the status line
    // showed besides the questions.
    Lines Answered(const std::string& line, std::initializer_list<const char*> answers = {}) {
        // The answers are queued before the command runs, because it asks its questions while Run
        // is still working.
        for (const char* a : answers) capture.Answer(a);
        // Questions pile up over the whole test, so the count before this run marks where its own
        // begin.
        asked_ = capture.Questions().size();
        const Lines shown = Run(std::vector<std::string>{line});
        const Lines asked = Asked();
        Lines said;
        // Questions are dropped by comparing text, so a message worded exactly like one of them
        // would be dropped too.
        for (const std::string& text : shown)
            if (std::find(asked.begin(), asked.end(), text) == asked.end()) said.push_back(text);
        return said;
    }
    // The questions that the last Answered run asked.
    Lines Asked() const { return Lines(capture.Questions().begin() + static_cast<long>(asked_), capture.Questions().end()); }

    // Show writes the 1/1 in front, which is why an empty scale reads as "1/1" in the
    // expectations.
    static std::string Current() { return Show(Scale_Desktop::Current_Scale()); }
    static void Set_Current(const std::string& degrees) {
        Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Current_Scale());
    }

private:
    // Index of the first question of the latest Answered run. Each call moves it, "undo" included,
    // so Asked must be read before the next Answered.
    size_t asked_ = 0;
};

// Answers longer than the 1024 characters that the console reads of a line.
const std::string Long_Line = [] {
    std::string line;
    while (line.size() < 1100) line += "9/8 ";
    return line + "2/1";
}();
// The same for note names: pieces of 2 characters, so that a cut at 1024 also falls between two
// whole names.
const std::string Long_Names = [] {
    std::string line;
    while (line.size() < 1100) line += "C ";
    return line + "D";
}();

// The cents image of a frequency ratio as the scale texts show it.
std::string Cents(double ratio) { return Scale_Text::Image(Pitches::From_Float(ratio)); }

// The texts that may contain a computed Cents value are std::string, so that a case can be joined
// together from pieces.
struct Change_Case {
    const char* before;  // degrees 1 .. n of the current scale
    std::string line;
    std::string after;   // degrees 0 .. n afterwards
};

// Runs each case from its scale: no message, the scale wanted, and UNDO gives back the old one.
void Expect_Changes(AdditionCommands& t, std::initializer_list<Change_Case> cases) {
    for (const Change_Case& c : cases) {
        AdditionCommands::Set_Current(c.before);
        // The old scale is read back through Show rather than taken from c.before, which lacks the
        // 1/1 and would not match after the undo.
        const std::string old = AdditionCommands::Current();
        EXPECT_EQ(t.Answered(c.line), Lines{}) << c.line;
        EXPECT_EQ(AdditionCommands::Current(), c.after) << c.line;
        // An empty scale is not kept for undo: there is nothing to give back.
        if (old == "1/1") continue;
        // Undo comes after the check of the new scale, since it takes that scale away; its own
        // status lines are not looked at, only the scale it leaves.
        t.Answered("undo");
        EXPECT_EQ(AdditionCommands::Current(), old) << c.line << ": undo";
    }
}

}  // namespace

// ---- APPEND -------------------------------------------------------------------------------------

TEST_F(AdditionCommands, AppendAddsAtTheTop) {
    // INTERVAL counts from the top degree: 4/3 x 9/8 = 3/2, then 3/2 x 9/8 = 27/16; without it a
    // pitch counts from 1/1. In a chord the first number divides the others, so 4:5:6 gives 5/4
    // and 6/4 = 3/2. Plus in an expression stacks intervals: 3/2 x 5/4 = 15/8. A bracketed list is
    // taken from its top: (5/4) / (9/8) = 10/9, then 5/4 itself.
    Expect_Changes(*this, {
        {"5/4 4/3", "append/interval 9/8", "1/1 5/4 4/3 3/2"},
        {"", "append/interval 9/8", "1/1 9/8"},
        {"2/1", "append 3/2", "1/1 2/1 3/2"},  // nothing is sorted
        {"", "append 1.5", "1/1 1.500"},       // a decimal number is cents ...
        {"", "append/factor 1.5", "1/1 3/2"},  // ... or with FACTOR an exact ratio
        {"2/1", "append/interval/factor 1.5", "1/1 2/1 3/1"},
        {"2/1", "append/expression 3/2 + 5/4", "1/1 2/1 15/8"},
        {"4/3", "append/line/interval 9/8 9/8", "1/1 4/3 3/2 27/16"},
        {"4/3", "append/line 9/8 9/8", "1/1 4/3 9/8 9/8"},
        {"", "append/line 4:5:6", "1/1 5/4 3/2"},
        {"", "append/line (9/8 5/4)", "1/1 10/9 5/4"},  // the list upside down
        {"", "append/line/factor 4:5:6", "1/1 4/1 5/1 6/1"},
        {"", "append/line/factor 1.25", "1/1 5/4"},
        {"", "append/line/frequency 264", "1/1 1/1"},  // exactly the unison
        {"", "append/line/frequency 330 396", "1/1 " + Cents(1.25) + " " + Cents(1.5)},
        {"2/1", "append/frequency 396", "1/1 2/1 " + Cents(1.5)},
        {"9/8 5/4 2/1", "append/scale 0", "1/1 9/8 5/4 2/1 9/4 5/2 4/1"},
    });
}

// The three commands build on each other in slot 4: 3/2 x 4/3 = 2/1, then scale 0 on top of that
// gives 2/1 x 9/8 = 9/4 and 2/1 x 2/1 = 4/1. The frequency counts from the base and not from the
// top, so 396 Hz ends as a fifth above 4/1 in the list.
TEST_F(AdditionCommands, AppendGoesToTheSlotGiven) {
    Set_Current("9/8 2/1");
    Scale_Bounded::Copy(Make("3/2"), Scale_Desktop::Slot(4));
    Scale_Desktop::Set_Description(4, "kept");
    EXPECT_EQ(Answered("append/interval 4/3 4"), Lines{});
    // The first number is the scale to read and the second the slot to extend; the last check
    // shows that the scale read stays as it was.
    EXPECT_EQ(Answered("append/scale 0 4"), Lines{});
    EXPECT_EQ(Answered("append/frequency 396 4"), Lines{});
    EXPECT_EQ(Show(Scale_Desktop::Slot(4)), "1/1 3/2 2/1 9/4 4/1 " + Cents(1.5));
    EXPECT_EQ(Scale_Desktop::Description_Of(4), "kept");  // pitches changed in place
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
}

TEST_F(AdditionCommands, AppendAScaleFile) {
    // The name is later given without its extension. The degrees 3/2 and 2/1 of the file are
    // stacked on the top degree 2/1, which gives 3/1 and 4/1.
    work.Write("fifth.orv", "! fifth.orv\n!\nA fifth\n 2\n!\n 3/2\n 2/1\n");
    Set_Current("9/8 2/1");
    Scale_Desktop::Set_Description(0, "kept");
    EXPECT_EQ(Answered("append/scale fifth"), Lines{});
    EXPECT_EQ(Current(), "1/1 9/8 2/1 3/1 4/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept");
    EXPECT_EQ(Output().find("A fifth"), std::string::npos) << "the file's description is not shown";
}

TEST_F(AdditionCommands, AppendNoteNames) {
    // Names are counted from C as 1/1, so G is 700 cents whatever the scale holds; on a scale
    // ending in 2/1 they are not stacked on the top. INPUT differs: there the first name given
    // becomes 1/1.
    Expect_Changes(*this, {
        {"", "append/notation G", "1/1 700.000"},
        {"", "append/notation G e12", "1/1 700.000"},
        {"", "append/line/notation E G", "1/1 400.000 700.000"},
        {"2/1", "append/line/notation \"E G\"", "1/1 2/1 400.000 700.000"},
    });
    // The slot is emptied first, so that the one pitch shown can only come from the command.
    Scale_Bounded::Clear(Scale_Desktop::Slot(3));
    EXPECT_EQ(Answered("append/notation D e12 3"), Lines{});
    EXPECT_EQ(Show(Scale_Desktop::Slot(3)), "1/1 200.000");
}

// GIVENBEATS solves 2 x 264 x = 3 x 264 + rate, so a rate of 1 gives x = 3/2 + 1/528 and a
// negative rate lowers the tone. At rate 0 no beating is worked out and the result stays exact:
// 5/4 x 6/5 = 3/2. That is also why 700.0 cents is accepted there but refused with a rate of 2.
TEST_F(AdditionCommands, AppendTonesBeatingAtAGivenRate) {
    // At 264 Hz: the third partial of 1/1 and the second of the new tone differ by the rate.
    Expect_Changes(*this, {
        {"", "append/givenbeats 0 3/2 1", "1/1 " + Cents(1.5 + 1.0 / 528.0)},
        {"", "append/givenbeats 0 3/2 -1", "1/1 " + Cents(1.5 - 1.0 / 528.0)},
        {"5/4 2/1", "append/givenbeats 1 6/5 0", "1/1 5/4 2/1 3/2"},
        {"2/1", "append/givenbeats 0 700.0 0", "1/1 2/1 700.000"},
        // Degree 4 becomes a pure fifth above the scale pitch nearest a fifth below it (1/1).
        {"9/8 5/4 4/3 700.0 2/1", "replace/givenbeats 4 3/2 0", "1/1 9/8 5/4 4/3 3/2 2/1"},
        // ... or a pure fourth below the scale pitch nearest a fourth above it (2/1).
        {"9/8 5/4 4/3 700.0 2/1", "replace/beatsgiven 4 4/3 0", "1/1 9/8 5/4 4/3 3/2 2/1"},
        // The fourth partial of the new degree 4 lies 1 Hz below the third of 2/1.
        {"9/8 5/4 4/3 700.0 2/1", "replace/beatsgiven 4 4/3 1", "1/1 9/8 5/4 4/3 " + Cents(1.5 - 1.0 / 1056.0) + " 2/1"},
    });
    // The expectations above go through the same Cents helper as the results are shown with; this
    // fixed text ties that helper to a known number.
    EXPECT_EQ(Cents(1.5 + 1.0 / 528.0), "704.140");
}

TEST_F(AdditionCommands, AppendFailuresLeaveTheScales) {
    const Lines illegal{"Illegal parameter"};
    const Lines invalid{"Invalid argument for operation"};
    // The whole list of lines is compared, so a second message fails a case as much as a wrong
    // one. A rate of -10000 would give the ratio 1.5 - 10000/528, about -17.4, which is no pitch.
    // Position 4 is refused because the scale has three degrees.
    const struct {
        const char* line;
        Lines errors;
    } cases[] = {
        {"append x", illegal},
        {"append 3/2 99", {"Scale does not exist"}},
        {"append/frequency -1", illegal},
        {"append/frequency 1e999", illegal},
        {"append/frequency x", illegal},
        {"append/line 9/8 x 5/4", illegal},  // nothing of the list is appended
        {"append/line/factor 9/8 x", illegal},
        {"append/line/frequency 440 x", illegal},
        {"append/line (9/8 5/4", illegal},
        {"append/scale 99", {"Scale does not exist"}},
        {"append/scale missing", {"Scale file not found: missing"}},
        {"append/notation X", {"Note name was not found"}},
        {"append/notation C zzz", {"Notation system does not exist"}},
        {"append/line/notation E X G", {"Note name was not found"}},  // before anything is appended
        {"append/expression 3/2 +", {"Syntax error in expression"}},
        {"append/expression 2^100000", {"Expression overflow"}},
        {"append/givenbeats 0 700.0 2", invalid},  // a beat rate needs an exact interval
        {"append/givenbeats 0 3/2 x", illegal},
        {"append/givenbeats x 3/2 0", illegal},
        {"append/givenbeats 0 3/2 -10000", illegal},  // no tone lies that far below
        {"replace/givenbeats -1 3/2 0", illegal},
        {"replace/givenbeats 4 3/2 0", {"Illegal position"}},
        {"replace/beatsgiven 2 700.0 1", invalid},
    };
    // Both scales are set anew for each case, so a case that changed one of them does not make the
    // later ones fail.
    for (const auto& c : cases) {
        Set_Current("9/8 5/4 2/1");
        Scale_Bounded::Copy(Make("3/2"), Scale_Desktop::Slot(1));
        EXPECT_EQ(Answered(c.line), c.errors) << c.line;
        EXPECT_EQ(Current(), "1/1 9/8 5/4 2/1") << c.line;
        EXPECT_EQ(Show(Scale_Desktop::Slot(1)), "1/1 3/2") << c.line;
    }
}

TEST_F(AdditionCommands, AFullScaleKeepsWhatWasAppendedBeforeIt) {
    // One place is left below the limit of 1200 degrees.
    Answered("equaltemp 1199");
    ASSERT_EQ(Scale_Desktop::Current_Scale().Count(), 1199);
    // The first 9/8 takes the last place and the second finds none. The first stays, unlike a list
    // with an unreadable pitch, of which nothing is kept: the list is read in full before anything
    // is appended, but room is found pitch by pitch.
    EXPECT_EQ(Answered("append/line 9/8 9/8"), Lines{"Overflow in scale size"});
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 1200);
    EXPECT_EQ(Answered("append 3/2"), Lines{"Overflow in scale size"});
    EXPECT_EQ(Answered("insert 1 3/2"), Lines{"Overflow in scale size"});
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 1200);
}

// ---- INSERT -------------------------------------------------------------------------------------

TEST_F(AdditionCommands, InsertAtAPosition) {
    // With INTERVAL the new pitch goes just above the degree named: 6/5 x 5/4 = 3/2 after degree
    // 3. With INV_INTERVAL it goes just below: 3/2 / (5/4) = 6/5 before degree 3. NEAREST puts the
    // pitch before the first degree that is not below the key, which is the pitch itself unless a
    // second one is given; so 5/4 with key 3/2 lands between 4/3 and 3/2, out of order.
    Expect_Changes(*this, {
        {"5/4 2/1", "insert 1 9/8", "1/1 9/8 5/4 2/1"},
        {"5/4 2/1", "insert 3 3/1", "1/1 5/4 2/1 3/1"},  // count + 1: at the end
        {"10/9 9/8 6/5 2/1", "insert/interval 3 5/4", "1/1 10/9 9/8 6/5 3/2 2/1"},
        {"9/8 5/4 3/2 2/1", "insert/inv_interval 3 5/4", "1/1 9/8 5/4 6/5 3/2 2/1"},
        {"9/8 5/4 3/2 2/1", "insert/inv_interva 3 5/4", "1/1 9/8 5/4 6/5 3/2 2/1"},
        {"5/4 2/1", "insert/interval 2 9/8", "1/1 5/4 2/1 9/4"},
        {"2/1", "insert/frequency 1 330", "1/1 " + Cents(1.25) + " 2/1"},
        {"2/1", "insert/frequency 1 264", "1/1 1/1 2/1"},
        {"9/8 4/3 2/1", "insert/nearest 5/4", "1/1 9/8 5/4 4/3 2/1"},
        {"9/8 4/3 3/2 2/1", "insert/nearest 5/4 3/2", "1/1 9/8 4/3 5/4 3/2 2/1"},
        {"9/8 5/4 2/1", "insert/nearest 5/4", "1/1 9/8 5/4 5/4 2/1"},  // before the equal degree
        {"9/8 2/1", "insert/nearest 7/4 3/1", "1/1 9/8 2/1 7/4"},       // every degree below the key
        {"", "insert/nearest 3/2", "1/1 3/2"},
    });
}

// The steps of 9/8 5/4 2/1 are 9/8, 10/9 and 8/5. SPLIT goes up from the lower degree, 5/4 x 9/8 =
// 45/32, and INV_SPLIT down from the upper one, 2/1 / (9/8) = 16/9. MEDIANT adds numerators and
// denominators: 9/8 and 5/4 give 14/12 = 7/6. Its limit includes steps of that very size, so 10/9
// still splits the 10/9 step, while SPLIT leaves an equal step whole. A step with an end in cents
// gets no mediant.
TEST_F(AdditionCommands, InsertIntoSteps) {
    const double phi = (1.0 + std::sqrt(5.0)) / 2.0;
    Expect_Changes(*this, {
        {"9/8 5/4 2/1", "insert/largest 16/15", "1/1 9/8 5/4 4/3 2/1"},
        // Two equal largest steps (5/4) get a pitch each.
        {"5/4 3/2 15/8 9/4", "insert/largest 16/15", "1/1 16/15 5/4 3/2 8/5 15/8 9/4"},
        // Only steps larger than 9/8 are split: 9/8 itself and 10/9 stay.
        {"9/8 5/4 2/1", "insert/split 9/8", "1/1 9/8 5/4 45/32 2/1"},
        {"9/8 5/4 2/1", "insert/split 8/9", "1/1 9/8 5/4 45/32 2/1"},
        {"9/8 5/4 2/1", "insert/inv_split 9/8", "1/1 9/8 5/4 16/9 2/1"},
        {"9/8 5/4 2/1", "insert/split 2/1", "1/1 9/8 5/4 2/1"},
        // Step sizes 9/8 10/9 6/5 4/3: rank 1 splits the 4/3 by 6/5.
        {"9/8 5/4 3/2 2/1", "insert/ranking 1", "1/1 9/8 5/4 3/2 9/5 2/1"},
        {"9/8 5/4 3/2 2/1", "insert/inv_ranking 1", "1/1 9/8 5/4 3/2 5/3 2/1"},
        // Rank 3: every step larger than the smallest size, 10/9, is split by it.
        {"9/8 5/4 3/2 2/1", "insert/ranking 3", "1/1 10/9 9/8 5/4 25/18 3/2 5/3 2/1"},
        {"9/8 5/4 3/2 2/1", "insert/ranking 4", "1/1 9/8 5/4 3/2 2/1"},
        {"9/8 5/4 3/2 2/1", "insert/ranking 9", "1/1 9/8 5/4 3/2 2/1"},
        {"9/8 5/4 2/1", "insert/mediant 1/1", "1/1 10/9 9/8 7/6 5/4 7/5 2/1"},
        {"9/8 5/4 2/1", "insert/mediant 10/9", "1/1 10/9 9/8 7/6 5/4 7/5 2/1"},
        {"9/8 5/4 2/1", "insert/mediant 9/8", "1/1 10/9 9/8 5/4 7/5 2/1"},
        {"100.0 250.0 1200.0", "insert/mediant 1/1", "1/1 100.000 250.000 1200.000"},
        {"9/8 700.0 2/1", "insert/mediant 1/1", "1/1 10/9 9/8 700.000 2/1"},
        // The golden mediant of 1/1 and 2/1 weighs the upper degree by phi: the golden ratio.
        {"2/1", "insert/golden 1/1", "1/1 " + Cents((2.0 * phi + 1.0) / (phi + 1.0)) + " 2/1"},
        {"9/8 700.0 2/1", "insert/golden 1/1", "1/1 " + Cents((9.0 * phi + 1.0) / (8.0 * phi + 1.0)) + " 9/8 700.000 2/1"},
    });
}

TEST_F(AdditionCommands, InsertAnEqualBeatingTone) {
    Expect_Changes(*this, {
        // Degree 2 lies exactly 3/2 above 1/1: the tone is 1/1 times b, exact, in pitch order.
        {"5/4 3/2 2/1", "insert/rate_equal 2 3/2 6/5", "1/1 6/5 5/4 3/2 2/1"},
        {"5/4 3/2 2/1", "insert/rate_equal 2 3/2 7/5", "1/1 5/4 7/5 3/2 2/1"},
        // The degree nearest the tone takes it.
        {"6/5 3/2 2/1", "replace/rate_equal 2 3/2 5/4", "1/1 5/4 3/2 2/1"},
    });

    // A tempered fifth (700 cents) over 1/1: the tone x above 1/1 beats with 1/1 (near 5/4) as
    // fast as with the fifth (near 6/5): |4x - 5| = |5T - 6x|.
    for (const char* line : {"insert/rate_equal 2 3/2 5/4", "replace/rate_equal 2 3/2 5/4"}) {
        // Both commands change the scale, so each starts from a fresh one.
        Set_Current("5/4 700.0 2/1");
        EXPECT_EQ(Answered(line), Lines{}) << line;
        const Scale_Bounded::Scale& s = Scale_Desktop::Current_Scale();
        // The first letter tells the two apart: "insert" adds a fourth degree, "replace" keeps
        // three.
        ASSERT_EQ(s.Count(), line[0] == 'i' ? 4 : 3) << line;
        // Either sign of the equation puts x a little below 5/4, at about 1.2492 or 1.2458. The
        // tone is therefore degree 1 in both cases: inserted before the 5/4 or standing in its
        // place.
        const double x = Scale_Bounded::Pitch_Of(s, 1).Ratio();
        const double t = std::pow(2.0, 7.0 / 12.0);
        EXPECT_FALSE(Scale_Bounded::Pitch_Of(s, 1).Is_Rational());
        EXPECT_NEAR(std::abs(4 * x - 5), std::abs(5 * t - 6 * x), 1e-12) << line;
        EXPECT_NEAR(x, 1.25, 0.01) << line;
        // The fifth is the degree under the octave in both results, degree 3 of four or 2 of
        // three, and must not have moved.
        EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, s.Count() - 1)), "700.000") << line;
    }
}

TEST_F(AdditionCommands, InsertFailuresLeaveTheScale) {
    const Lines position{"Illegal position"};
    const Lines illegal{"Illegal parameter"};
    const Lines invalid{"Invalid argument for operation"};
    // A plain INSERT may go one past the end, so 4 would do for these three degrees and 5 does
    // not. INTERVAL needs an existing degree to count from and already refuses 4.
    const struct {
        const char* line;
        Lines errors;
    } cases[] = {
        {"insert -1 3/2", position},
        {"insert 5 3/2", position},  // beyond count + 1
        {"insert/interval 4 3/2", position},
        {"insert/inv_interval -1 3/2", position},
        {"insert/frequency -1 330", position},
        {"insert/frequency 1 -330", illegal},
        {"insert/frequency 1 1e999", illegal},
        {"insert x 3/2", illegal},
        {"insert 1 x", illegal},
        {"insert/nearest 3/2 x", illegal},
        {"insert/ranking 0", invalid},
        {"insert/ranking -2", invalid},
        {"insert/ranking x", illegal},
        {"insert/rate_equal 2 700.0 5/4", invalid},
        {"insert/rate_equal 2 3/2 400.0", invalid},
        {"replace/rate_equal 2 3/2 400.0", invalid},
    };
    for (const auto& c : cases) {
        Set_Current("9/8 5/4 2/1");
        EXPECT_EQ(Answered(c.line), c.errors) << c.line;
        EXPECT_EQ(Current(), "1/1 9/8 5/4 2/1") << c.line;
    }
    // An empty scale has no step to split and no degree to replace, and that is reported instead
    // of an illegal position. INSERT/NEAREST is different: it accepts an empty scale and makes its
    // pitch degree 1.
    Scale_Bounded::Clear(Scale_Desktop::Current_Scale());
    EXPECT_EQ(Answered("insert/largest 9/8"), Lines{"Scale is empty"});
    EXPECT_EQ(Answered("replace/rate_equal 0 3/2 5/4"), Lines{"Scale is empty"});
    EXPECT_EQ(Answered("replace/givenbeats 0 3/2 0"), Lines{"Scale is empty"});
    EXPECT_EQ(Answered("replace/beatsgiven 0 3/2 1"), Lines{"Scale is empty"});
    EXPECT_EQ(Current(), "1/1");
}

// ---- INPUT --------------------------------------------------------------------------------------

TEST_F(AdditionCommands, InputDegreeByDegree) {
    // With FACTOR one answer more than the number of notes is needed, because factor 0 divides the
    // others: 4, 5, 6 give 5/4 and 6/4 = 3/2. With INTERVAL as well, those quotients are stacked:
    // 5/4, then 5/4 x 6/4 = 15/8. A count of 0 asks nothing more and leaves an empty scale.
    const struct {
        const char* line;
        std::initializer_list<const char*> answers;
        const char* scale;
        Lines questions;
    } cases[] = {
        {"input", {"3", "9/8", "5/4", "2/1"}, "1/1 9/8 5/4 2/1",
         {"Enter number of notes in the scale: ", "Enter pitch 1: ", "Enter pitch 2: ", "Enter pitch 3: "}},
        {"input/interval", {"3", "9/8", "10/9", "16/15"}, "1/1 9/8 5/4 4/3",
         {"Enter number of notes in the scale: ", "Enter interval 1: ", "Enter interval 2: ", "Enter interval 3: "}},
        {"input/factor", {"2", "4", "5", "6"}, "1/1 5/4 3/2",
         {"Enter number of notes in the scale: ", "Enter factor 0: ", "Enter factor 1: ", "Enter factor 2: "}},
        {"input/factor", {"1", "1.5", "2.25"}, "1/1 3/2",
         {"Enter number of notes in the scale: ", "Enter factor 0: ", "Enter factor 1: "}},
        {"input/interval/factor", {"2", "4", "5", "6"}, "1/1 5/4 15/8",
         {"Enter number of notes in the scale: ", "Enter factor 0: ", "Enter interval factor 1: ",
          "Enter interval factor 2: "}},
        {"input", {"2", "700.0", "2/1"}, "1/1 700.000 2/1",
         {"Enter number of notes in the scale: ", "Enter pitch 1: ", "Enter pitch 2: "}},
        {"input", {"0"}, "1/1", {"Enter number of notes in the scale: "}},
    };
    for (const auto& c : cases) {
        Set_Current("3/2");
        // A description is set so that the check below can see it cleared: a scale typed in anew
        // does not keep the text of the one it replaces.
        Scale_Desktop::Set_Description(0, "old");
        EXPECT_EQ(Answered(c.line, c.answers), Lines{}) << c.line;
        EXPECT_EQ(Current(), c.scale) << c.line;
        EXPECT_EQ(Asked(), c.questions) << c.line;
        EXPECT_EQ(Scale_Desktop::Description_Of(0), "") << c.line;
        // This has to follow the check of Asked, as it is itself an Answered run and moves the
        // mark.
        Answered("undo");
        EXPECT_EQ(Current(), "1/1 3/2") << c.line;
    }
}

TEST_F(AdditionCommands, InputOnOneLine) {
    const struct {
        const char* line;
        const char* answer;
        const char* scale;
    } cases[] = {
        {"input/line", "9/8 5/4 2/1", "1/1 9/8 5/4 2/1"},
        {"input/line", "4:5:6:8", "1/1 5/4 3/2 2/1"},
        {"input/interval/line", "9/8 10/9 16/15", "1/1 9/8 5/4 4/3"},
    };
    for (const auto& c : cases) {
        Set_Current("3/2");
        EXPECT_EQ(Answered(c.line, {c.answer}), Lines{}) << c.line;
        EXPECT_EQ(Current(), c.scale) << c.line;
    }
    // The last case is the INTERVAL form, so its heading is the one looked for here; the plain
    // form follows on its own.
    EXPECT_NE(Output().find("Give intervals\n"), std::string::npos) << Output();
    Answered("input/line", {"9/8"});
    EXPECT_NE(Output().find("Give pitches\n"), std::string::npos) << Output();
}

TEST_F(AdditionCommands, InputIntoAScaleMemory) {
    // The current scale is set only to show that INPUT with a slot number leaves it alone, also
    // when the slot does not exist.
    Set_Current("3/2");
    Scale_Desktop::Set_Description(5, "old");
    EXPECT_EQ(Answered("input 5", {"2", "5/4", "2/1"}), Lines{});
    EXPECT_EQ(Answered("input/line 6", {"7/4"}), Lines{});
    EXPECT_EQ(Show(Scale_Desktop::Slot(5)), "1/1 5/4 2/1");
    EXPECT_EQ(Show(Scale_Desktop::Slot(6)), "1/1 7/4");
    EXPECT_EQ(Scale_Desktop::Description_Of(5), "");
    EXPECT_EQ(Current(), "1/1 3/2");
    EXPECT_EQ(Answered("input 99"), Lines{"Scale does not exist"});
    EXPECT_EQ(Current(), "1/1 3/2");
}

TEST_F(AdditionCommands, InputAsksAgainForAPitchThatDoesNotRead) {
    Set_Current("3/2");
    // The letter and the empty line are both refused as pitch 1, and the third answer is taken. An
    // empty line means "ask again" here, but cancels in the one-line forms.
    EXPECT_EQ(Answered("input", {"2", "x", "", "9/8", "2/1"}), Lines{});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
    EXPECT_EQ(Asked(), (Lines{"Enter number of notes in the scale: ", "Enter pitch 1: ", "Enter pitch 1: ",
                              "Enter pitch 1: ", "Enter pitch 2: "}));
    // These complaints arrive apart from the status line, so Answered returned nothing although
    // two pitches were refused.
    EXPECT_EQ(Red(), (Lines{"Illegal pitch value", "Illegal pitch value"}));
}

TEST_F(AdditionCommands, InputRefusesAZeroFactor0) {
    for (const char* line : {"input/factor", "input/interval/factor"}) {
        Set_Current("5/4");
        // The 0 would be a divisor, so factor 0 is asked again and takes the 2; the 3 then gives
        // 3/2. With a single step the stacked form comes to the same scale.
        EXPECT_EQ(Answered(line, {"1", "0", "2", "3"}), Lines{}) << line;
        EXPECT_EQ(Current(), "1/1 3/2") << line;
        EXPECT_EQ(Red(), Lines{"Illegal pitch value"}) << line;
        // "input/" is six characters long, so index 6 is the first letter of the next word: 'f' in
        // "input/factor", 'i' in "input/interval/factor".
        EXPECT_EQ(Asked(), (Lines{"Enter number of notes in the scale: ", "Enter factor 0: ", "Enter factor 0: ",
                                  line[6] == 'f' ? "Enter factor 1: " : "Enter interval factor 1: "}))
            << line;
    }
}

TEST_F(AdditionCommands, InputWithTheLineOnTheCommand) {
    Set_Current("3/2");
    // The answer is queued by hand and Run is called directly, as the message is looked for among
    // everything shown. The 9/8 on the command does not count as a pitch; the scale comes wholly
    // from this answer.
    capture.Answer("5/4 2/1");
    const Lines shown = Run("input/line 9/8");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Not a scale number, enter pitches on next line"), shown.end());
    EXPECT_EQ(Current(), "1/1 5/4 2/1");
    EXPECT_EQ(capture.Unanswered_Questions(), 0);
}

TEST_F(AdditionCommands, CancelledOrFailedInputChangesNothing) {
    // The pitches answered before a "q" must not reach the scale: input is gathered first and
    // stored only when complete. An unknown notation system is refused with no answer queued.
    const struct {
        const char* line;
        std::initializer_list<const char*> answers;
        Lines said;
    } cases[] = {
        {"input", {"3", "9/8", "q"}, {"Cancelled"}},
        {"input/interval", {"2", "Quit"}, {"Cancelled"}},
        {"input/factor", {"2", "q"}, {"Cancelled"}},
        {"input/line", {""}, {"Cancelled"}},
        {"input/interval/line", {""}, {"Cancelled"}},
        {"input/notation", {""}, {"Cancelled"}},
        {"input/line", {"9/8 x"}, {"Illegal parameter"}},
        {"input/line", {"(9/8"}, {"Illegal parameter"}},
        {"input", {"x"}, {"Illegal parameter"}},
        {"input", {"-1"}, {"Illegal parameter"}},
        {"input/notation", {"C X"}, {"Note name was not found"}},
        {"input/notation zzz", {}, {"Notation system does not exist"}},
        // A line as long as the console's read buffer may have been cut: refused, not shortened.
        {"input/line", {Long_Line.c_str()}, {"Illegal parameter"}},
        {"input/notation", {Long_Names.c_str()}, {"Illegal parameter"}},
    };
    for (const auto& c : cases) {
        Set_Current("9/8 2/1");
        // A successful INPUT clears the description, so finding it again shows that nothing was
        // stored, not even the text.
        Scale_Desktop::Set_Description(0, "kept");
        EXPECT_EQ(Answered(c.line, c.answers), c.said) << c.line;
        EXPECT_EQ(Current(), "1/1 9/8 2/1") << c.line;
        EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept") << c.line;
    }
}

TEST_F(AdditionCommands, CancelledInputUndoesNothing) {
    Answered("equaltemp 12");
    // The undo history now holds the 12 tones while the current scale is empty, and an empty scale
    // is not itself kept for undo.
    Answered("clear");
    ASSERT_EQ(Current(), "1/1");
    EXPECT_EQ(Answered("input", {"3", "q"}), Lines{"Cancelled"});
    // If cancelling were done by an undo, the 12 tones would come back here instead of the empty
    // scale.
    EXPECT_EQ(Current(), "1/1");
    // One undo must still reach the scale before "clear", so the cancelled command took no step of
    // its own.
    Answered("undo");
    EXPECT_EQ(Scale_Desktop::Current_Scale().Count(), 12);
    // Degree 7 at 700 cents tells the equal scale from another one of 12 degrees.
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 7)), "700.000");
}

TEST_F(AdditionCommands, InputNoteNames) {
    Set_Current("3/2");
    // The first name becomes 1/1, so three names make two degrees. Below, D E G gives E - D = 200
    // and G - D = 500 cents.
    EXPECT_EQ(Answered("input/notation", {"C D E"}), Lines{});
    EXPECT_EQ(Current(), "1/1 200.000 400.000");
    EXPECT_NE(Output().find("Give all note names\n"), std::string::npos) << Output();
    EXPECT_EQ(Answered("input/notation e12 7", {"D E G"}), Lines{});
    EXPECT_EQ(Show(Scale_Desktop::Slot(7)), "1/1 200.000 500.000");

    // A falling list is still stored and gives no status line; the warning goes to the output and
    // repeats the names as typed.
    EXPECT_EQ(Answered("input/notation", {"E D"}), Lines{});
    EXPECT_EQ(Current(), "1/1 -200.000");  // D taken from E
    EXPECT_NE(Output().find("Scale is not monotonic ascending: E D\n"), std::string::npos) << Output();
}

TEST_F(AdditionCommands, InputKeepsAScaleThatDoesNotAscend) {
    EXPECT_EQ(Answered("input/line", {"5/4 9/8 2/1"}), Lines{});
    EXPECT_EQ(Current(), "1/1 5/4 9/8 2/1");
    EXPECT_NE(Output().find("Scale is not monotonic ascending\n"), std::string::npos) << Output();
    // The second, rising scale shows that the warning belongs to the scale just entered and is not
    // left over from the one before.
    EXPECT_EQ(Answered("input/line", {"9/8 5/4 2/1"}), Lines{});
    EXPECT_EQ(Output().find("monotonic"), std::string::npos) << Output();
}
