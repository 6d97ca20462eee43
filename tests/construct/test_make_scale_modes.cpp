// Mode scales: an equal division reduced to a mode or its complement, the equal-tempered mode of
// a step list or a catalogue name, and the mode of an integer sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "construct/make_scale.hpp"
#include "support/catalogue_home.hpp"
#include "support/scale_text.hpp"

using namespace Make_Scale;
using Scale_Text::Show;

namespace {

std::pair<std::string, std::string> Rules() { return {"modenam.par", Catalogue_Home::Fixture("modes/rules.par")}; }

// The degrees of the equal division of N that S holds, 0 and the period included.
std::vector<int> Degrees_Of(const Scale& s, int n) {
    std::vector<int> degrees;
    for (int32_t d = 0; d <= s.Count(); ++d)
        degrees.push_back(static_cast<int>(std::lround(n * Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, d)))));
    return degrees;
}

using Degrees = std::vector<int>;

// The degrees K / N octave of the listed K; K = N is the exact 2/1.
std::string Twelfths(const std::vector<int>& ks, int n = 12) {
    Scale s(100);
    for (const int k : ks) Scale_Bounded::Append(s, k == n ? Pitches::Octave : Pitches::From_Octaves(double(k) / n));
    return Show(s);
}

}  // namespace

TEST(MakeScaleModes, MarkKeepsTheDegreesOfTheMode) {
    Catalogue_Home home({Rules()});
    for (const char* pattern : {"major", "ION*", "2 2 1 2 2 2 1"}) {
        Scale s = Scale_Text::Equal_Division(12);
        EXPECT_EQ(Mark_Mode_Degrees(s, pattern, false), 1) << pattern;
        EXPECT_EQ(Degrees_Of(s, 12), (Degrees{0, 2, 4, 5, 7, 9, 11, 12})) << pattern;
        EXPECT_TRUE(Scale_Bounded::Period(s).Is_Rational());
    }
    // The complement: the pitches of the degrees the mode leaves out, closed by the period.
    Scale s = Scale_Text::Equal_Division(12);
    EXPECT_EQ(Mark_Mode_Degrees(s, "major", true), 1);
    EXPECT_EQ(Show(s), Twelfths({1, 3, 6, 8, 10, 12}));
}

TEST(MakeScaleModes, MarkStartsAtTheModesStartingDegree) {
    Catalogue_Home home({Rules()});
    const Scale pythagorean = Scale_Text::Pythagorean_Chromatic();
    Scale s = Scale_Text::Pythagorean_Chromatic();
    EXPECT_EQ(Mark_Mode_Degrees(s, "[5] 2 2 1 2 2 2 1", false), 1);
    std::string expected = "1/1";
    for (const int k : {2, 4, 5, 7, 9, 11, 12})
        expected += " " + Scale_Text::Image(Scale_Bounded::Interval(pythagorean, 5, 5 + k));
    EXPECT_EQ(Show(s), expected);
    // The catalogue's Mixolydian entry has the same start.
    s = Scale_Text::Pythagorean_Chromatic();
    EXPECT_EQ(Mark_Mode_Degrees(s, "mixo*", false), 1);
    EXPECT_EQ(Show(s), expected);
}

TEST(MakeScaleModes, MarkRefusesModesThatDoNotFit) {
    Catalogue_Home home({Rules()});
    const struct {
        const char* pattern;
        const char* error;
    } cases[] = {
        {"2 2 1 2 2 2 2", "MAKE_SCALE.WRONG_MODE_SIZE"},          // 13 equal steps
        {"1 1 1 1 1 1 1 1 1 1 1 1 1", "MAKE_SCALE.WRONG_MODE_SIZE"},  // more steps than degrees
        {"3 3 2", "MAKE_SCALE.WRONG_MODE_SIZE"},                  // 8 equal steps
        {"nothing like it", "MAKE_SCALE.MODE_NOT_FOUND"},
        {"*first half", "MAKE_SCALE.MODE_NOT_FOUND"},                  // an entry of another division
        {"2-2-1", "MAKE_SCALE.ILLEGAL_PATTERN"},
    };
    for (const auto& c : cases) {
        Scale s = Scale_Text::Equal_Division(12);
        const std::string before = Show(s);
        try {
            Mark_Mode_Degrees(s, c.pattern, false);
            ADD_FAILURE() << c.pattern << " raised nothing";
        } catch (const Orvel_Error& e) {
            EXPECT_EQ(e.Full_Name(), c.error) << c.pattern;
        }
        EXPECT_EQ(Show(s), before) << c.pattern;
    }
    Scale empty(10);
    EXPECT_THROW(Mark_Mode_Degrees(empty, "2 2 1", false), WRONG_MODE_SIZE);
}

TEST(MakeScaleModes, StepsGiveTheEqualTemperedModeWithinTheOctave) {
    Scale s(100);
    Modes::Step_Array steps(1, {2, 2, 1, 2, 2, 2, 1});
    Mode_From_Steps(s, steps);
    EXPECT_EQ(Show(s), Twelfths({2, 4, 5, 7, 9, 11, 12}));
    EXPECT_TRUE(Pitches::Identical(Scale_Bounded::Period(s), Pitches::Octave));
    // The caller's steps become their running sums.
    EXPECT_EQ(steps, Modes::Step_Array(1, {2, 4, 5, 7, 9, 11, 12}));

    const std::string before = Show(s);
    Modes::Step_Array none(1, 0);
    EXPECT_THROW(Mode_From_Steps(s, none), MODE_NOT_FOUND);
    Modes::Step_Array downward(1, {3, -3});
    EXPECT_THROW(Mode_From_Steps(s, downward), ARGUMENT_ERROR);
    Modes::Step_Array huge(1, {2147483647, 1});
    EXPECT_THROW(Mode_From_Steps(s, huge), CONSTRAINT_ERROR);
    Scale small(3);
    Modes::Step_Array four(1, {1, 1, 1, 1});
    EXPECT_THROW(Mode_From_Steps(small, four), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Show(s), before);
}

TEST(MakeScaleModes, ModeScaleLooksUpANameOfAnyDivision) {
    Catalogue_Home home({Rules()});
    Scale s(100);
    EXPECT_EQ(Mode_Scale(s, "major"), 1);
    EXPECT_EQ(Show(s), Twelfths({2, 4, 5, 7, 9, 11, 12}));
    EXPECT_EQ(Mode_Scale(s, "*first half"), 1);
    EXPECT_EQ(Show(s), Twelfths({3, 6, 8}, 8));
    EXPECT_EQ(Mode_Scale(s, "dorian"), 3);  // three entries match; the first one gives the mode
    EXPECT_EQ(Show(s), Twelfths({3, 5, 8, 11, 14, 16, 19}, 19));
    EXPECT_THROW(Mode_Scale(s, "nothing like it"), MODE_NOT_FOUND);
    EXPECT_THROW(Mode_Scale(s, "2-2"), ILLEGAL_PATTERN);
    Scale small(3);
    EXPECT_THROW(Mode_Scale(small, "major"), CONSTRAINT_ERROR);
}

TEST(MakeScaleModes, SequenceModeReadsFloorsAsPositions) {
    Scale s(100);
    Sequence_Mode(s, 4, 1.5, 0.0);  // 1 3 4 6
    EXPECT_EQ(Show(s), Twelfths({1, 3, 4, 6}, 6));
    Sequence_Mode(s, 3, 2.0, 1.0);  // 3 5 7
    EXPECT_EQ(Show(s), Twelfths({3, 5, 7}, 7));

    const std::string before = Show(s);
    EXPECT_THROW(Sequence_Mode(s, 0, 1.5, 0.0), ARGUMENT_ERROR);
    EXPECT_THROW(Sequence_Mode(s, 3, 0.0, 0.0), ARGUMENT_ERROR);  // a division of 0 parts
    EXPECT_THROW(Sequence_Mode(s, 3, 1.0e12, 0.0), ARGUMENT_ERROR);
    EXPECT_THROW(Sequence_Mode(s, 101, 1.0, 0.0), ARGUMENT_ERROR);
    EXPECT_EQ(Show(s), before);
}
