// The just-intonation generator commands as typed, with their questions answered: CPS,
// EULERFOKKER, DWARF and HOBBIT, the HARMONIC family and PIPEDUM. Each builds the scale it
// names; a failure leaves that scale as it was, and UNDO brings back the scale before a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/create/scale_callbacks_just_intonation.hpp"
#include "support/command_session.hpp"
#include "support/console_process.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Scale_Text::Make;
using Scale_Text::Show;

// Fixture for typed commands that ask questions. Answered queues the replies, runs the line and
// sorts the question texts out of what was shown; Asked then gives the questions of that run,
// found through asked_. Expected values are written as scale text: Current and Set_Current convert
// between such text and the current scale.
struct JustIntonationCommands : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        // Max_Diff is static, so a value outlives the test that sets it. It is zeroed before and
        // after each test here because DifferentiallyCoherentHarmonics sets 0.0001, which makes
        // "harmonic/differential 7 8" fail where 0.0 lets it succeed.
        Scale_Desktop::Max_Diff = 0.0;
    }
    void TearDown() override {
        Scale_Desktop::Max_Diff = 0.0;
        Command_Session::TearDown();
    }

    // Runs Line with the questions answered by Answers, in order; returns what the status line
    // showed besides the questions.
    Lines Answered(const char* line, std::initializer_list<const char*> answers) {
        // The replies must be queued before Run, since the command asks its questions while it
        // runs.
        for (const char* a : answers) capture.Answer(a);
        // The list of questions keeps growing over the runs of a test. Its size before the run
        // marks where the new questions start, so this must be read before Run.
        asked_ = capture.Questions().size();
        const Lines shown = Run(line);
        const Lines asked = Asked();
        Lines said;
        // Lines are matched by text, so a message that reads exactly like one of the questions
        // would be dropped as well. An empty result therefore means that the command showed
        // nothing but its questions.
        for (const std::string& text : shown)
            if (std::find(asked.begin(), asked.end(), text) == asked.end()) said.push_back(text);
        return said;
    }
    // The questions that the last Answered run asked.
    Lines Asked() const { return Lines(capture.Questions().begin() + static_cast<long>(asked_), capture.Questions().end()); }

    // Show writes the 1/1 that Make takes as understood: after Set_Current("9/8 2/1") this returns
    // "1/1 9/8 2/1".
    static std::string Current() { return Show(Scale_Desktop::Current_Scale()); }
    static void Set_Current(const std::string& degrees) { Scale_Bounded::Copy(Make(degrees), Scale_Desktop::Current_Scale()); }

private:
    size_t asked_ = 0;
};

const std::string Long_Answer(81, '3');

}  // namespace

// ---- CPS ----------------------------------------------------------------------------------------

TEST_F(JustIntonationCommands, CombinationProductSets) {
    // The initializer_list does not own its strings' array. The arrays live as long as the local
    // cases array that is brace-initialized from them; copying a Case into a container that
    // outlives them would leave its list dangling.
    struct Case {
        const char* line;
        std::initializer_list<const char*> answers;
        const char* scale;
    };
    // The first answer is the number of factors, then come the combination count and the factors.
    // 1 3 5 7 taken two at a time give 3 5 7 15 21 35 after the leading 1/1. /CORNER also takes a
    // factor twice, which adds 9 25 49 121 to the products of 3 5 7 11. /EXPANDED joins several
    // counts: 1 to 3 gives 3 5 7, then 15 21 35, then 105. With /FACTOR 1.5 is the ratio 3/2;
    // without it, it is a pitch of 1.5 cents.
    const Case cases[] = {
        {"cps", {"4", "2", "1", "3", "5", "7"}, "1/1 3/1 5/1 7/1 15/1 21/1 35/1"},
        {"cps", {"4", "2", "3", "5", "7", "11"}, "1/1 15/1 21/1 33/1 35/1 55/1 77/1"},
        {"cps/corner", {"4", "2", "3", "5", "7", "11"}, "1/1 9/1 15/1 21/1 25/1 33/1 35/1 49/1 55/1 77/1 121/1"},
        {"cps/expanded", {"3", "", "", "3", "5", "7"}, "1/1 3/1 5/1 7/1 15/1 21/1 35/1 105/1"},
        {"cps/expanded", {"3", "2", "", "3", "5", "7"}, "1/1 15/1 21/1 35/1 105/1"},
        {"cps/expanded", {"3", "3", "2", "3", "5", "7"}, "1/1"},  // lowest above highest: empty
        {"cps/factor", {"1", "1", "1.5"}, "1/1 3/2"},
        {"cps", {"1", "1", "1.5"}, "1/1 1.500"},
        // n = k + 1: 15 21 35 and the squared (k - 1)-products 9 25 49, no divided ones; 1/1 is
        // none of the tones, so the first one, 15, becomes the reference.
        {"cps/stellated", {"3", "2", "3", "5", "7"}, "1/1 3/5 7/5 5/3 7/3 49/15"},
        // k = 1: no squared products; 3 5 7 and the (k + 1)-products divided by the other factor,
        // 15/7 21/5 35/3, over 3.
        {"cps/stellated", {"3", "1", "3", "5", "7"}, "1/1 5/7 7/5 5/3 7/3 35/9"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Answered(c.line, c.answers).empty()) << c.line;
        EXPECT_EQ(Current(), c.scale) << c.line;
    }
}

TEST_F(JustIntonationCommands, CpsAsksForCountsAndFactors) {
    // Empty answers take the default shown in brackets. The highest count defaults to the number
    // of factors, so three factors give [3].
    Answered("cps/expanded", {"3", "", "", "3", "5", "7"});
    EXPECT_EQ(Asked(), (Lines{"Enter number of factors to select from: ", "Enter lowest combination count [1]: ",
                              "Enter highest combination count [3]: ", "Enter factor 1: ", "Enter factor 2: ",
                              "Enter factor 3: "}));
    // Without /EXPANDED there is one count, and its question offers no default.
    Answered("cps", {"2", "1", "3", "5"});
    EXPECT_EQ(Asked(), (Lines{"Enter number of factors to select from: ", "Enter combination count: ",
                              "Enter factor 1: ", "Enter factor 2: "}));
}

TEST_F(JustIntonationCommands, CpsTakesItsFactorsFromAScale) {
    Scale_Bounded::Copy(Make("3 5 7"), Scale_Desktop::Slot(4));
    // The factors are the degrees 3 5 7 of memory 4. Its 1/1 is not a factor, or the result would
    // also hold the single products 3, 5 and 7.
    EXPECT_TRUE(Answered("cps/scale 4", {"2"}).empty());
    EXPECT_EQ(Current(), "1/1 15/1 21/1 35/1");
    // The scale supplies both the number of factors and the factors, so the count is all that is
    // left to ask.
    EXPECT_EQ(Asked(), Lines{"Enter combination count: "});
    EXPECT_EQ(Show(Scale_Desktop::Slot(4)), "1/1 3/1 5/1 7/1");
    EXPECT_EQ(Run("cps/scale missing"), Lines{"Scale file not found: missing"});
}

TEST_F(JustIntonationCommands, CpsFailuresLeaveTheScale) {
    Set_Current("9/8 5/4 2/1");
    // The description serves as a second marker beside the degrees: a failure must keep it, a
    // success clears it, and UNDO must bring it back together with the scale.
    Scale_Desktop::Set_Description(0, "kept");
    struct Case {
        const char* line;
        std::initializer_list<const char*> answers;
        Lines errors;
    };
    // An answer list ends at the refused answer: a count of 4 out of 3 factors, or a count of 0,
    // is turned down before any factor is asked for. In /EXPANDED each bound is checked against
    // the number of factors, first the lowest and then the highest.
    const Case cases[] = {
        {"cps", {"3", "4"}, {"Illegal parameter"}},
        {"cps/corner", {"3", "4"}, {"Illegal parameter"}},
        {"cps/expanded", {"3", "4", ""}, {"Illegal parameter"}},
        {"cps/expanded", {"3", "1", "4"}, {"Illegal parameter"}},
        {"cps", {"2", "1", "3", "x"}, {"Illegal parameter"}},
        {"cps", {"2", "0"}, {"Illegal parameter"}},
        {"cps", {"0"}, {}},  // no factors: nothing to do, nothing said
        {"cps/scale 5", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Answered(c.line, c.answers), c.errors) << c.line;
        EXPECT_EQ(Current(), "1/1 9/8 5/4 2/1") << c.line;
    }
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept");
    Answered("cps", {"2", "1", "3", "5"});
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "");
    Run("undo");
    EXPECT_EQ(Current(), "1/1 9/8 5/4 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept");
}

TEST_F(JustIntonationCommands, AnAnswerLongerThanItsBufferIsAnIllegalParameter) {
    Set_Current("9/8 2/1");
    // 81 characters whose first 80 would still read as 3. Cutting the answer to fit would build a
    // scale, so this case tells a refusal from a silent cut.
    const std::string long_factor = "3" + std::string(80, ' ');
    EXPECT_EQ(Answered("cps", {"2", "1", "5", long_factor.c_str()}), Lines{"Illegal parameter"});
    // In these two commands an unreadable factor or interval is asked again, but an answer that is
    // too long ends the command. The EULERFOKKER case gives it for the number of dimensions, the
    // PIPEDUM case for the second interval.
    EXPECT_EQ(Answered("eulerfokker", {Long_Answer.c_str()}), Lines{"Illegal parameter"});
    EXPECT_EQ(Answered("pipedum", {"", "81/80", Long_Answer.c_str()}), Lines{"Illegal parameter"});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
}

TEST(JustIntonationConsole, AnAnswerFromACommandFileLongerThanItsBufferIsAnIllegalParameter) {
    Temporary_Directory work;
    // The answer is the next line of the command file: 81 characters for the prime limit, then
    // 80 (blanks and 0) for the first N of HARMONIC/RMS.
    work.Write("long.cmd", "set onerror cont\nharmonic 4 8\ndwarf 12\n" + std::string(81, '5') +
                               "\nshow/line scale\nharmonic/rms\n" + std::string(79, ' ') + "0\n3\n0\n0\n\nshow/line scale\n");
    // With "set onerror cont" the command file goes on after the refused DWARF, so one run covers
    // both lengths.
    const Console_Process::Result r = Console_Process::Run({}, "set name off\n@long\n", std::nullopt, work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.errors.find("Illegal parameter\n"), std::string::npos) << r.errors;
    EXPECT_EQ(r.errors.find("Unexpected error"), std::string::npos) << r.errors;
    // The scale of "harmonic 4 8" is still there after DWARF has refused the 81 characters.
    EXPECT_NE(r.output.find(" 1/1 5/4 3/2 7/4 2/1\n"), std::string::npos) << r.output;
    // The 80-character answer is accepted: N up to 3 with M at 0 gives the tones 1, 2 and 3.
    EXPECT_NE(r.output.find(" 1/1 2/1 3/1\n"), std::string::npos) << r.output;
}

// ---- EULERFOKKER ------------------------------------------------------------------------------

TEST_F(JustIntonationCommands, EulerFokkerGenera) {
    struct Case {
        const char* line;
        std::initializer_list<const char*> answers;
        const char* scale;
    };
    // Each factor is followed by its multiplicity, and the formal octave comes last. 3 and 5 once
    // each give 1 3 5 15; 3 twice and 5 not at all give 1 3 9. A formal octave is added at the end
    // without reducing the tones into it, so 2/1 follows 15/1. /CORNER takes one upper bound
    // instead: below 16 lie 1 3 5 9 15, while 25 and 27 fall out. /TRIANGLE with 2 and 2 drops 45,
    // 75 and 225 from the full rectangle.
    const Case cases[] = {
        {"eulerfokker", {"2", "3", "", "5", "1", ""}, "1/1 3/1 5/1 15/1"},
        {"eulerfokker", {"2", "3", "2", "5", "0", ""}, "1/1 3/1 9/1"},
        {"eulerfokker", {"2", "3", "1", "5", "1", "2/1"}, "1/1 3/1 5/1 15/1 2/1"},
        {"eulerfokker", {"1", "700.0", "2", ""}, "1/1 700.000 1400.000"},  // a factor in cents
        {"eulerfokker/corner", {"2", "3", "5", "16", ""}, "1/1 3/1 5/1 9/1 15/1"},
        {"eulerfokker/corner", {"1", "3", "1", ""}, "1/1"},
        {"eulerfokker/triangle", {"2", "3", "2", "5", "2", ""}, "1/1 3/1 5/1 9/1 15/1 25/1"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Answered(c.line, c.answers).empty()) << c.line;
        EXPECT_EQ(Current(), c.scale) << c.line;
    }
    Answered("eulerfokker/corner", {"1", "3", "27", "3/1"});
    EXPECT_EQ(Asked(), (Lines{"Enter number of dimensions: ", "Enter factor 1: ", "Enter upper bound: ",
                              "Enter formal octave (return for none): "}));
}

TEST_F(JustIntonationCommands, EulerFokkerAsksARefusedFactorAgain) {
    EXPECT_TRUE(Answered("eulerfokker", {"2", "3", "1", "x", "", "5", "1", ""}).empty());
    EXPECT_EQ(Asked(), (Lines{"Enter number of dimensions: ", "Enter factor 1: ", "Enter multiplicity 1 [1]: ",
                              "Enter factor 2: ", "Enter factor 2: ", "Enter factor 2: ", "Enter multiplicity 2 [1]: ",
                              "Enter formal octave (return for none): "}));
    // These messages go to the output and not to the status line, which is why Answered returns
    // nothing although two answers were refused.
    EXPECT_EQ(Output(), "Illegal pitch value\nIllegal pitch value\n");
    EXPECT_EQ(Current(), "1/1 3/1 5/1 15/1");
}

TEST_F(JustIntonationCommands, EulerFokkerFailuresLeaveTheScale) {
    Set_Current("9/8 2/1");
    struct Case {
        const char* line;
        std::initializer_list<const char*> answers;
        const char* error;
    };
    // The messages separate similar cases: an upper bound of 1/2 is an illegal parameter, a bound
    // of 0 an invalid argument. /TRIANGLE refuses the multiplicity 0 that the plain form accepts.
    // Multiplicities of 40 and 40 would make 41 * 41 = 1681 tones, more than a scale can hold.
    const Case cases[] = {
        {"eulerfokker", {"0"}, "Illegal parameter"},
        {"eulerfokker", {"1", "3", "-1"}, "Illegal parameter"},
        {"eulerfokker/corner", {"1", "3", "1/2"}, "Illegal parameter"},
        {"eulerfokker/corner", {"1", "3", "0"}, "Invalid argument for operation"},
        {"eulerfokker/triangle", {"2", "3", "1", "5", "0"}, "Illegal parameter"},
        {"eulerfokker", {"1", "3", "1", "y"}, "Illegal parameter"},
        {"eulerfokker", {"2", "3", "40", "5", "40", ""}, "Overflow in scale size"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Answered(c.line, c.answers), Lines{c.error}) << c.line;
        EXPECT_EQ(Current(), "1/1 9/8 2/1") << c.line;
    }
}

// ---- DWARF and HOBBIT -------------------------------------------------------------------------

TEST_F(JustIntonationCommands, DwarfAsksForThePrimeLimitAndTheSteps) {
    EXPECT_TRUE(Answered("dwarf 12", {"5", "", "", ""}).empty());
    // The default steps are the nearest whole numbers to 12 times the base-2 logarithm of each
    // prime: 19.02 gives 19 for 3, and 27.86 gives 28 for 5.
    EXPECT_EQ(Asked(), (Lines{"Enter prime limit [29] :", "Enter number of steps for 2 [12] :",
                              "Enter number of steps for 3 [19] :", "Enter number of steps for 5 [28] :"}));
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale(), 4, 12), "5/4 675/512 45/32 3/2 25/16 27/16 225/128 15/8 2/1");

    Set_Current("9/8 2/1");
    // 12, 20 and 28 share the divisor 4. The steps 13, 20 and 30 below have no common divisor, so
    // they get past this check and end in the other message.
    EXPECT_EQ(Answered("dwarf 12", {"5", "12", "20", "28"}), Lines{"Common divisor of steps in val is greater than 1"});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
    EXPECT_EQ(Answered("dwarf 12", {"5", "13", "20", "30"}), Lines{"No solution"});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
    EXPECT_EQ(Answered("dwarf 12", {"5", "12", "-1"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
}

TEST_F(JustIntonationCommands, APrimeLimitGivenUsesThePatentValWithoutAsking) {
    // 6 is no prime: the limit counts up to 7.
    EXPECT_TRUE(Answered("dwarf 12 2/1 6", {}).empty());
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    // Both tones contain the factor 7, which a limit of 5 could not give; this shows that 6 was
    // raised to 7.
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 10)), "7/4");
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), 5)), "21/16");

    EXPECT_TRUE(Run("hobbit 12 2/1 7").empty());
    EXPECT_EQ(Current(), "1/1 16/15 8/7 6/5 5/4 4/3 7/5 3/2 8/5 5/3 7/4 15/8 2/1");
    EXPECT_TRUE(Run("hobbit/full 7 2/1 5").empty());
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7);
    // UNDO takes back the 7-tone scale and returns to the 12 tones of the HOBBIT command before
    // it. The failures below are checked against that length.
    Run("undo");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);

    for (const char* line : {"dwarf 0", "dwarf 12 x 5", "dwarf 12 2/1 0"}) EXPECT_EQ(Run(line), Lines{"Illegal parameter"}) << line;
    // 3/2 can be read as a formal octave, unlike the x above, but is refused with a different
    // message.
    EXPECT_EQ(Run("dwarf 12 3/2 5"), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
}

// ---- HARMONIC ---------------------------------------------------------------------------------

TEST_F(JustIntonationCommands, HarmonicSeries) {
    struct Case {
        const char* line;
        const char* scale;
    };
    // Rising harmonics are divided by the first one; a falling range gives the first one divided
    // by each, so 16 down to 8 starts 16/15, 8/7. The optional third number is the step, which
    // /ARITHMETIC allows to be a fraction. For /SURD it is added to each square root: 1 4 1 gives
    // (1.414 + 1) / 2 = 1.207 and (1.732 + 1) / 2 = 1.366, while 4 9 0 gives 2.236 / 2 = 1.118.
    const Case cases[] = {
        {"harmonic 8 16", "1/1 9/8 5/4 11/8 3/2 13/8 7/4 15/8 2/1"},
        {"harmonic 16 8", "1/1 16/15 8/7 16/13 4/3 16/11 8/5 16/9 2/1"},
        {"harmonic 8 16 2", "1/1 5/4 3/2 7/4 2/1"},
        {"harmonic 4 8 1.5", "1/1 5/4 7/4"},  // the floors of 5.5 and 7; 8.5 lies beyond 8
        {"harmonic/arithmetic 2 4 0.5", "1/1 5/4 3/2 7/4 2/1"},
        {"harmonic/arithmetic 2 2.5 0.25", "1/1 9/8 5/4"},
        {"harmonic/surd 4 9 0", "1/1 1.118 1.225 1.323 1.414 3/2"},
        {"harmonic/surd 1 4 1", "1/1 1.207 1.366 3/2"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Run(c.line).empty()) << c.line;
        Scale_Bounded::Scale s = Scale_Desktop::Current_Scale();
        // The real degrees of the surd series are compared as ratios.
        std::string shown;
        // The loop includes both ends: degree 0 is the 1/1, and the degree numbered Length is the
        // last one.
        for (int32_t d = 0; d <= Scale_Bounded::Length(s); ++d) {
            const Pitches::Pitch p = Scale_Bounded::Pitch_Of(s, d);
            char ratio[16];
            std::snprintf(ratio, sizeof ratio, "%.3f", p.Ratio());
            shown += (d > 0 ? " " : "") + (p.Is_Rational() ? Scale_Text::Image(p) : std::string(ratio));
        }
        EXPECT_EQ(shown, c.scale) << c.line;
    }
    // The logarithmic series starts from 2/1 when the first harmonic is 1.
    Run("harmonic/logarithmic 1 4");
    // The logarithm of 1 is 0 and cannot serve as divisor. Harmonics 2, 3 and 4 are left, giving
    // log 3 / log 2 = 1.585 and log 4 / log 2 = 2. The length is asserted first because the next
    // lines read degrees 1 and 2.
    ASSERT_EQ(Scale_Desktop::Current_Length(), 2);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(Scale_Desktop::Current_Scale(), 1), std::log2(3.0), 1e-12);
    EXPECT_NEAR(Scale_Bounded::Linear_Of(Scale_Desktop::Current_Scale(), 2), 2.0, 1e-12);
}

TEST_F(JustIntonationCommands, HarmonicFailuresLeaveTheScale) {
    Set_Current("9/8 2/1");
    struct Case {
        const char* line;
        const char* error;
    };
    // The first case uses a step of 0.5, which /ARITHMETIC accepts but the plain series does not.
    // Harmonics 1 to 2000 would need 1999 degrees, more than a scale can hold.
    const Case cases[] = {
        {"harmonic 8 16 0.5", "Invalid argument for operation"},
        {"harmonic 1/2 1/3", "Invalid argument for operation"},
        {"harmonic/logarithmic 4 8 1/2", "Invalid argument for operation"},
        {"harmonic/surd 1/2 4 1/3", "Invalid argument for operation"},
        {"harmonic 8 x", "Illegal parameter"},
        {"harmonic 1 2000", "Overflow in scale size"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), Lines{c.error}) << c.line;
        EXPECT_EQ(Current(), "1/1 9/8 2/1") << c.line;
    }
}

TEST_F(JustIntonationCommands, RoomModes) {
    EXPECT_TRUE(Answered("harmonic/room_modes 5 4 3", {"1", "Y", "N", "N"}).empty());
    // With first-order axial modes each tone is 172 divided by one dimension: 172/5 = 34.4, 172/4
    // = 43 and 172/3 = 57.33, in rising order.
    EXPECT_EQ(Current(), "1/1 172/5 43/1 172/3");
    EXPECT_EQ(Asked(), (Lines{"Enter highest order of reflections [4]: ", "Calculate axial modes Y/N? [Y] ",
                              "Calculate tangential modes Y/N? [Y] ", "Calculate oblique modes Y/N? [Y] "}));
    // An empty answer takes the default Y, and "no" and "n" count as N. The three equal dimensions
    // all give 172/4 = 43, which is kept once.
    Answered("harmonic/room_modes 4 4 4", {"1", "", "no", "n"});
    EXPECT_EQ(Current(), "1/1 43/1") << "equal dimensions give one axial mode";
    Answered("harmonic/room_modes 5 4 3", {"", "", "", ""});
    // Each of the four default orders has three axial, three tangential and one oblique mode,
    // which makes 28. One pitch occurs twice and is kept once, leaving 27.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 7 * 4 - 1) << "the third order's axial 172 * 3 / 3 is the first's 172";

    Set_Current("9/8 2/1");
    EXPECT_EQ(Answered("harmonic/room_modes 5 4 3", {"", "N", "N", "N"}), Lines{"Enter at least one room mode"});
    EXPECT_TRUE(Red().empty()) << "a warning, not an error";
    EXPECT_EQ(Answered("harmonic/room_modes 5 0 3", {"", "", "", ""}), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Answered("harmonic/room_modes 5 4 3", {"0"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
}

TEST_F(JustIntonationCommands, RootSumOfSquaresAndOverUnder) {
    EXPECT_TRUE(Answered("harmonic/rms", {"0", "3", "0", "0", ""}).empty());
    // Each tone is the root of N squared plus M squared. With N from 0 to 3 and M at 0 the values
    // are 0, 1, 2 and 3.
    EXPECT_EQ(Current(), "1/1 2/1 3/1") << "the value 0 is skipped and 1 is the reference";
    EXPECT_EQ(Asked(), (Lines{"Enter first N [1]: ", "Enter last N: ", "Enter first M [1]: ", "Enter last M: ",
                              "Enter R [1.0]: "}));
    EXPECT_EQ(Answered("harmonic/rms", {"", "3", "", "3", "-1"}), Lines{"Invalid argument for operation"});
    // The question for the last N shows no default, so an empty answer is refused there, although
    // it is accepted for the first N. The size of /OVER_UNDER below behaves the same way.
    EXPECT_EQ(Answered("harmonic/rms", {"", ""}), Lines{"Illegal parameter"});
    EXPECT_EQ(Current(), "1/1 2/1 3/1");

    EXPECT_TRUE(Answered("harmonic/over_under", {"12", "", "", ""}).empty());
    EXPECT_EQ(Asked(), (Lines{"Enter size: ", "Enter formal octave [2/1]: ", "Enter numerator step [1]: ",
                              "Enter denominator step [-1]: "}));
    // The numerator goes up by 1 and the denominator down by 1 from 36/36: 37/35, 38/34 = 19/17,
    // 39/33 = 13/11, 40/32 = 5/4. After twelve steps 48/24 gives the formal octave 2/1.
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale(), 0, 4), "1/1 37/35 19/17 13/11 5/4");
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(Scale_Desktop::Current_Scale())), "2/1");
    EXPECT_EQ(Answered("harmonic/over_under", {"0"}), Lines{"Illegal parameter"});
    EXPECT_EQ(Answered("harmonic/over_under", {""}), Lines{"Illegal parameter"});
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
}

TEST_F(JustIntonationCommands, DifferentiallyCoherentHarmonics) {
    EXPECT_TRUE(Run("harmonic/differential 7 8").empty());
    EXPECT_EQ(Output(), " 7 results found\n");
    // These are the harmonics 8 9 10 11 12 13 15 16 over 8: seven tones above the first, with 14
    // left out.
    EXPECT_EQ(Current(), "1/1 9/8 5/4 11/8 3/2 13/8 15/8 2/1");

    Set_Current("9/8 2/1");
    Scale_Desktop::Set_Description(0, "kept");
    EXPECT_EQ(Run("harmonic/differential 0 8"), Lines{"Illegal parameter"});
    EXPECT_EQ(Run("harmonic/differential 2 1"), Lines{"Size or harmonic too low"});
    EXPECT_EQ(Run("harmonic/differential 2 5 5"), Lines{"No solution"});
    EXPECT_TRUE(Red().empty()) << "a warning, not an error";
    EXPECT_EQ(Output().find("results found"), std::string::npos);
    // The command that succeeded above now fails, as this limit is too small for it. The message
    // mentions the maximum difference once such a limit is set; with 0.0 it names just the size
    // and the harmonic. TearDown resets the value.
    Scale_Desktop::Max_Diff = 0.0001;
    EXPECT_EQ(Run("harmonic/differential 7 8"), Lines{"Size or harmonic or maximum difference too low"});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "kept");
}

TEST_F(JustIntonationCommands, HarmonicsNearestToAReferenceScale) {
    // The reference is read from memory 3. Its tones 5/4, 3/2 and 2/1 are exactly the harmonics 5,
    // 6 and 8 over 4, so the nearest harmonics give the reference back.
    Scale_Bounded::Copy(Make("5/4 3/2 2/1"), Scale_Desktop::Slot(3));
    EXPECT_TRUE(Run("harmonic/nearest 3 4").empty());
    EXPECT_EQ(Current(), "1/1 5/4 3/2 2/1");
    EXPECT_NE(Output().find(" results found"), std::string::npos);

    Set_Current("9/8 2/1");
    Scale_Bounded::Copy(Make("3/2 5/4 2/1"), Scale_Desktop::Slot(3));
    EXPECT_EQ(Run("harmonic/nearest 3 4"), Lines{"Scale is not monotonic ascending"});
    // A reference with nothing but its closing 2/1 counts as empty, although it has one degree.
    Scale_Bounded::Copy(Make("2/1"), Scale_Desktop::Slot(3));
    EXPECT_EQ(Run("harmonic/nearest 3 4"), Lines{"Scale is empty"});
    EXPECT_EQ(Current(), "1/1 9/8 2/1");
}

// ---- PIPEDUM ----------------------------------------------------------------------------------

TEST_F(JustIntonationCommands, PeriodicityBlockWithItsDeterminantAndWedgie) {
    EXPECT_TRUE(Answered("pipedum", {"2", "81/80", "128/125", "", "", "", ""}).empty());
    EXPECT_EQ(Asked(), (Lines{"Enter number of unison intervals [2]: ", "Enter interval 1: ", "Enter interval 2: ",
                              "A prime number to ignore (default: 2, none: 1): ",
                              "When size is even take other configuration Y/N? [N] ",
                              "Enter shift for dimension 1 [0.0]", "Enter shift for dimension 2 [0.0]"}));
    // With 2 ignored, 81/80 has the exponents (4, -1) of 3 and 5, and 128/125 has (0, -3). The
    // determinant is 4 * -3 - (-1 * 0) = -12; it is shown without its sign and equals the number
    // of tones.
    EXPECT_EQ(Output(), "Determinant of unison interval vectors: 12\n<<28 -19 12||\n");
    // Twelve tones within the octave, and the octave.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);

    EXPECT_TRUE(Answered("pipedum", {"3", "81/80", "128/125", "73/72", "", "", "", "", ""}).empty());
    // 73/72 adds the prime 73 with exponent 1, so the determinant keeps its size of 12. The prime
    // is too high for the wedgie, which costs that line but does not fail the command.
    EXPECT_EQ(Output(), "Determinant of unison interval vectors: 12\nWedgie (too high prime)\n");
}

TEST_F(JustIntonationCommands, PeriodicityBlockForms) {
    // /TETRA and /VERTICES ask neither for shifts nor for the other configuration, and never warn
    // about the number of tones.
    EXPECT_TRUE(Answered("pipedum/tetra", {"", "81/80", "128/125", ""}).empty());
    // The four questions are the number of intervals, the two intervals and the prime to ignore.
    EXPECT_EQ(Asked().size(), 4u);
    EXPECT_EQ(Output().find("Warning"), std::string::npos);
    EXPECT_TRUE(Answered("pipedum/vertices", {"", "81/80", "128/125", ""}).empty());
    EXPECT_EQ(Asked().size(), 4u);

    // /SCALE takes the vectors from a memory and writes the current scale.
    Scale_Bounded::Copy(Make("81/80 2048/2025"), Scale_Desktop::Slot(2));
    EXPECT_TRUE(Answered("pipedum/scale 2", {"", "", "", ""}).empty());
    // With the vectors read from memory 2, the questions for the number of intervals and the
    // intervals fall away. The first one left is the prime to ignore.
    EXPECT_EQ(Asked().front(), "A prime number to ignore (default: 2, none: 1): ");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    EXPECT_EQ(Show(Scale_Desktop::Slot(2)), "1/1 81/80 2048/2025");

    // The plain form with a memory number writes that memory.
    Set_Current("9/8 2/1");
    EXPECT_TRUE(Answered("pipedum 5", {"", "81/80", "128/125", "", "", "", ""}).empty());
    EXPECT_EQ(Scale_Desktop::Length_Of(5), 12);
    EXPECT_EQ(Current(), "1/1 9/8 2/1");

    // Shifted by halves the block moves and keeps its twelve tones.
    EXPECT_TRUE(Answered("pipedum", {"", "81/80", "128/125", "", "", "0.5", "0.5"}).empty());
    EXPECT_EQ(Output().find("Warning"), std::string::npos) << Output();
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);

    // The square of 81/80 with 128/125: every minor is even, so the block has torsion.
    EXPECT_TRUE(Answered("pipedum", {"", "6561/6400", "128/125", "", "", "", ""}).empty());
    // 6561/6400 has the exponents (8, -2), so the determinant is 8 * -3 = -24 and the block has 24
    // tones. The minors 56 -38 24 are divided by their common divisor 2, which gives the same
    // wedgie as 81/80 with 128/125.
    EXPECT_EQ(Output(), "Determinant of unison interval vectors: 24\n<<28 -19 12||\n"
                        "Warning: periodicity block has torsion element(s)\n");
    EXPECT_EQ(Scale_Desktop::Current_Length(), 24);
}

// The block as orvel-console makes it, against one worked out here: the lattice points E (over
// the primes but the ignored one) whose coordinates in the basis of the two vectors lie in
// [0, 1), each 3^a 5^b (or the like) reduced into the ignored prime's period, sorted, and the
// period at the end. Without an ignored prime the lattice products stay as they are.
namespace Block_Reference {

// Both parts stay positive, which the sorting by cross products in Block relies on. The 128-bit
// type leaves room for those products.
struct Ratio {
    __int128 num, den;
};

// Euclid's algorithm; a second argument of 0 returns the first one's absolute value.
__int128 Gcd(__int128 a, __int128 b) {
    if (a < 0) a = -a;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

std::string Image(__int128 v) {
    std::string s;
    // The loop runs at least once, so 0 gives "0" and not an empty string. The value must not be
    // negative, as no sign is handled.
    do {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v > 0);
    return s;
}

// The exponent of each prime of Primes in n/d.
std::vector<int> Exponents(int64_t n, int64_t d, const std::vector<int>& primes) {
    // Neither n nor d may be 0, or the division loops below would never end. Primes missing from
    // the list are left out without notice: 81/80 over {3, 5} gives {4, -1}, and the factors of 2
    // disappear, which is how the ignored prime is dropped.
    std::vector<int> e;
    for (int p : primes) {
        int k = 0;
        while (n % p == 0) n /= p, ++k;
        while (d % p == 0) d /= p, --k;
        e.push_back(k);
    }
    return e;
}

// The block of two vectors over two primes (Primes, the ignored one left out), reduced into
// Period (0: none), as "show/line scale" lists it.
std::string Block(std::pair<int64_t, int64_t> v1, std::pair<int64_t, int64_t> v2, const std::vector<int>& primes,
                  int period) {
    const std::vector<int> a = Exponents(v1.first, v1.second, primes), b = Exponents(v2.first, v2.second, primes);
    // The sign depends on the order and direction of the vectors, so both signs must be handled
    // below. Dependent vectors give 0, and then no point passes the test and the block is empty.
    const int det = a[0] * b[1] - a[1] * b[0];
    std::vector<Ratio> tones;
    // The box around the parallelogram with corners 0, a, b and a + b; no point of the block lies
    // outside it. For a = (4, -1) and b = (0, -3), e0 runs from 0 to 4 and e1 from -4 to 0.
    const int low0 = std::min(a[0], 0) + std::min(b[0], 0), high0 = std::max(a[0], 0) + std::max(b[0], 0);
    const int low1 = std::min(a[1], 0) + std::min(b[1], 0), high1 = std::max(a[1], 0) + std::max(b[1], 0);
    for (int e0 = low0; e0 <= high0; ++e0)
        for (int e1 = low1; e1 <= high1; ++e1) {
            // E = x1 a + x2 b: x1 = (e0 b1 - e1 b0) / det, x2 = (a0 e1 - a1 e0) / det.
            const int x1 = e0 * b[1] - e1 * b[0], x2 = a[0] * e1 - a[1] * e0;
            // Tests whether x / det lies in [0, 1) without dividing, so everything stays in whole
            // numbers. With det = -12, x may go from 0 down to -11. Leaving out the far end keeps
            // points that differ by a whole vector from being counted twice.
            const auto inside = [det](int x) { return det > 0 ? (x >= 0 && x < det) : (x <= 0 && x > det); };
            if (!inside(x1) || !inside(x2)) continue;
            Ratio r{1, 1};
            for (int i = 0; i < 2; ++i)
                for (int k = 0; k < std::abs(i == 0 ? e0 : e1); ++k) ((i == 0 ? e0 : e1) > 0 ? r.num : r.den) *= primes[size_t(i)];
            // Multiplying one side by the period, and never dividing, keeps the ratio exact. The
            // tone ends up at 1 or above and below the period: 3/1 becomes 3/2 for a period of 2,
            // and 1/5 becomes 8/5.
            if (period != 0) {
                while (r.num >= r.den * period) r.den *= period;
                while (r.num < r.den) r.num *= period;
            }
            // The reduction can leave common factors, and the text compared later needs lowest
            // terms.
            const __int128 g = Gcd(r.num, r.den);
            tones.push_back({r.num / g, r.den / g});
        }
    // Comparing cross products orders the ratios exactly, with no rounding; this is valid because
    // the denominators are positive.
    std::sort(tones.begin(), tones.end(), [](const Ratio& x, const Ratio& y) { return x.num * y.den < y.num * x.den; });
    std::string line;
    // Each tone has a blank before it, the first one too, to match the listing of the console.
    for (const Ratio& r : tones) line += " " + Image(r.num) + "/" + Image(r.den);
    if (period != 0) line += " " + std::to_string(period) + "/1";
    return line;
}

}  // namespace Block_Reference

TEST(PeriodicityBlockConsole, TheBlockLiesInTheIgnoredPrimesPeriod) {
    // An empty answer for the ignored prime means 2, so the second case expects a period of 2. The
    // answer 1 ignores none: both 2 and 3 then span the lattice, and the period 0 tells Block
    // neither to reduce the tones nor to add a closing one.
    const struct {
        const char* v1;
        const char* v2;
        const char* ignored;
        std::string expected;
    } cases[] = {
        {"81/80", "128/125", "2", Block_Reference::Block({81, 80}, {128, 125}, {3, 5}, 2)},
        {"25/24", "81/80", "", Block_Reference::Block({25, 24}, {81, 80}, {3, 5}, 2)},
        {"250/243", "128/125", "3", Block_Reference::Block({250, 243}, {128, 125}, {2, 5}, 3)},
        {"81/64", "4/3", "1", Block_Reference::Block({81, 64}, {4, 3}, {2, 3}, 0)},
    };
    std::string script = "set onerror cont\n";
    // The answers follow the command on lines of their own: the number of intervals, both
    // intervals, the ignored prime, n for the other configuration and two empty lines for the
    // shifts.
    for (const auto& c : cases)
        script += std::string("pipedum\n2\n") + c.v1 + "\n" + c.v2 + "\n" + c.ignored + "\nn\n\n\nshow/line scale\n";
    const Temporary_Directory work;
    const Console_Process::Result r = Console_Process::Run({}, script, std::nullopt, work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::vector<std::string>> sections = Console_Process::Sections(r.output);
    // Each case gives two sections, PIPEDUM at 2 * i and the listing at 2 * i + 1. This has to be
    // an assertion that stops the test, since the loop indexes the sections without a check.
    ASSERT_EQ(sections.size(), 2 * std::size(cases)) << r.output;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].v1);
        // A long listing wraps at a blank.
        std::string listed;
        for (const std::string& line : sections[2 * i + 1]) listed += line;
        // Joining wrapped lines can leave two blanks where they meet. One is removed at a time
        // until no pair is left, so the text has single blanks like the reference.
        for (size_t at; (at = listed.find("  ")) != std::string::npos;) listed.erase(at, 1);
        EXPECT_EQ(listed, cases[i].expected);
        EXPECT_EQ(std::count_if(sections[2 * i].begin(), sections[2 * i].end(),
                                [](const std::string& line) { return line.find("Warning") != std::string::npos; }),
                  0);
    }
    // The reference itself, for the first case: 1/1 then eleven tones and 2/1.
    EXPECT_EQ(cases[0].expected.substr(0, 13), " 1/1 27/25 14");
    EXPECT_EQ(std::count(cases[0].expected.begin(), cases[0].expected.end(), '/'), 13);
}

TEST_F(JustIntonationCommands, PeriodicityBlockAsksARefusedIntervalAgain) {
    // 700.0 can be read as a pitch but is not a ratio, so it is refused here like x, although
    // EULERFOKKER takes it as a factor. The question is repeated without losing the first
    // interval.
    EXPECT_TRUE(Answered("pipedum", {"", "81/80", "700.0", "x", "128/125", "", "", "", ""}).empty());
    EXPECT_EQ(Asked(), (Lines{"Enter number of unison intervals [2]: ", "Enter interval 1: ", "Enter interval 2: ",
                              "Enter interval 2: ", "Enter interval 2: ",
                              "A prime number to ignore (default: 2, none: 1): ",
                              "When size is even take other configuration Y/N? [N] ",
                              "Enter shift for dimension 1 [0.0]", "Enter shift for dimension 2 [0.0]"}));
    // rfind from position 0 with the result 0 means "starts with"; the determinant and wedgie
    // lines follow the two messages.
    EXPECT_EQ(Output().rfind("Illegal pitch value\nIllegal pitch value\n", 0), 0u) << Output();
}

TEST_F(JustIntonationCommands, PeriodicityBlockFailuresLeaveTheScale) {
    Set_Current("9/8 2/1");
    Scale_Bounded::Copy(Make("81/80 700.0"), Scale_Desktop::Slot(7));
    struct Case {
        const char* line;
        std::initializer_list<const char*> answers;
        const char* error;
    };
    // Two intervals fit two remaining primes. Ignoring none leaves 2, 3 and 5, which is too many
    // for them, while three intervals over 3 and 5 are too many the other way. 6561/6400 is the
    // square of 81/80, so that pair is not independent. An x is asked again as an interval, but as
    // a shift it ends the command.
    const Case cases[] = {
        {"pipedum", {"", "81/80", "128/125", "7"}, "Prime not present"},
        {"pipedum", {"", "81/80", "128/125", "1", "", "", "", ""}, "Too few intervals for the number of primes"},
        {"pipedum", {"3", "81/80", "128/125", "25/24", "", "", "", ""}, "Too many intervals for the number of primes"},
        {"pipedum", {"", "81/80", "6561/6400", "", "", "", ""}, "Intervals are not independent"},
        {"pipedum", {"1"}, "At least two unison intervals"},
        {"pipedum/scale 6", {}, "Scale is empty"},
        {"pipedum/scale 7", {}, "Scale has not all rational pitches"},
        {"pipedum 99", {}, "Scale does not exist"},
        {"pipedum", {"", "81/80", "128/125", "", "", "x"}, "Illegal parameter"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Answered(c.line, c.answers), Lines{c.error}) << c.line;
        EXPECT_EQ(Current(), "1/1 9/8 2/1") << c.line;
    }
}

TEST_F(JustIntonationCommands, TheWedgieLine) {
    const auto vectors = [](const char* degrees) { return Scale_Bounded::To_Array(Make(degrees)); };
    // Over the primes 2 3 5 the vectors are (-4, 4, -1) and (7, 0, -3). The minors are -28, 19 and
    // -12, and the signs of all three are turned because the first is negative.
    EXPECT_EQ(Scale_Callbacks::Wedgie_Image(vectors("81/80 128/125")), "<<28 -19 12||");
    // The minors over 2 3, 2 5, 2 7, 3 5, 3 7, 5 7, the first one that is not 0 made positive.
    EXPECT_EQ(Scale_Callbacks::Wedgie_Image(vectors("81/80 126/125")), "<<12 -13 4 10 -4 1||");
    EXPECT_EQ(Scale_Callbacks::Wedgie_Image(vectors("81/80 50/49")), "<<4 7 -8 -8 8 -2||");
    // Prime 3 occurs in neither interval but keeps its place, so the three minors over it are 0.
    // The first minor that is not 0, the 2 over primes 2 and 5, is already positive and no sign is
    // turned.
    EXPECT_EQ(Scale_Callbacks::Wedgie_Image(vectors("5/4 7/4")), "<<0 2 -2 0 0 1|| (no unique TOP tuning)");
    // The function throws for a prime that is too high, where the PIPEDUM command prints "Wedgie
    // (too high prime)" and still succeeds.
    EXPECT_THROW(Scale_Callbacks::Wedgie_Image(vectors("81/80 73/72")), Harmonicity::PRIME_ERROR);
}
