// The linear-temperament notation LT and the constants of the notation module.
#include <gtest/gtest.h>

#include <cmath>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_utilities.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

// The linear notation is module state shared by all tests, and so is its saved copy. Initializing
// before and after each test keeps one test's settings from reaching the next.
class Linear_Notation : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
    void TearDown() override { Initialize(); }
};

Pitch Ratio(int N, int D) { return Pitches::From_Fraction(N, D); }

// Holds the values that Lt_Parameters hands back through its arguments, so that a test can check
// them one by one.
struct Lt_State {
    int G, N, B;
    Pitch Period;
};

Lt_State State() {
    Lt_State S{};
    Lt_Parameters(S.G, S.N, S.B, S.Period);
    return S;
}

TEST_F(Linear_Notation, StartState) {
    EXPECT_EQ(Lt_Generator(), 7);
    EXPECT_EQ(Division_Of(LT), 12);
    EXPECT_EQ(Lt_Count(), 7);
    EXPECT_TRUE(Pitches::Identical(Period_Of(LT), Pitches::Octave));
    EXPECT_EQ(Lt_Parameters_Image(), "g = 7, N = 12, b = 0, oct = 2/1");
    EXPECT_EQ(Title_Of(LT), "Adjustable notation for linear temperament, g = 7, N = 12, b = 0, oct = 2/1");
    EXPECT_EQ(Lt_Sequence_Image(), " 7 12  0 2/1");
    // The generator size follows from the steps: 7 * 1200 / 12 = 700 cents.
    EXPECT_EQ(Lt_Sizes_Image(), " 700.00000 2/1");
}

TEST_F(Linear_Notation, ValidParameters) {
    Set_Linear_Notation(5, 12, 0, Pitches::Octave);
    EXPECT_EQ(Lt_Generator(), 5);
    EXPECT_EQ(Lt_Sizes_Image(), " 500.00000 2/1");

    Set_Linear_Notation(-5, 12, 0, Pitches::Octave);
    EXPECT_EQ(Lt_Generator(), -5);
    // The sign takes the place of the leading space, so the width of the text stays the same.
    EXPECT_EQ(Lt_Sizes_Image(), "-500.00000 2/1");

    Set_Linear_Notation(1, 5, 0, Pitches::From_Integer(3));
    EXPECT_EQ(Division_Of(LT), 5);
    EXPECT_TRUE(Pitches::Identical(Period_Of(LT), Pitches::From_Integer(3)));
    // The period value is measured in octaves, so a period of 3/1 gives log2(3), about 1.585.
    EXPECT_DOUBLE_EQ(Period_Value_Of(LT), std::log2(3.0));
    EXPECT_EQ(Lt_Parameters_Image(), "g = 1, N = 5, b = 0, oct = 3/1");
    EXPECT_TRUE(Has_Pentatonic_Nominals(LT));

    // The period is a float here, so its image is in cents, 1200 * log2(3) = 1901.955, and not a
    // ratio as for the integer 3 above.
    Set_Linear_Notation(2, 35, -4, Pitches::From_Float(3.0));
    EXPECT_EQ(Lt_Parameters_Image(), "g = 2, N = 35, b =-4, oct = 1901.955 cents");
    EXPECT_FALSE(Has_Pentatonic_Nominals(LT));
}

// The rows cover a g sharing a factor with N (4 and 0 against 12), an N of zero or below, and a
// period of size one, rational or float. Comparing the image after each throw shows that a
// rejected call leaves no partial change.
TEST_F(Linear_Notation, InvalidParametersChangeNothing) {
    const struct {
        int G, N, B;
        Pitch P;
    } Cases[] = {
        {4, 12, 0, Pitches::Octave},  {0, 12, 0, Pitches::Octave}, {7, 12, 3, Pitches::Unison},
        {7, 0, 0, Pitches::Octave},   {7, -12, 0, Pitches::Octave}, {7, 12, 0, Pitches::From_Float(1.0)},
    };
    for (const auto& C : Cases) {
        EXPECT_THROW(Set_Linear_Notation(C.G, C.N, C.B, C.P), Math_Exceptions::ARGUMENT_ERROR) << C.G << " " << C.N;
        EXPECT_EQ(Lt_Parameters_Image(), "g = 7, N = 12, b = 0, oct = 2/1");
    }
    EXPECT_THROW(Set_Linear_Sizes(Ratio(3, 2), Pitches::Unison), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_EQ(Lt_Sizes_Image(), " 700.00000 2/1");
}

// Only the generator size and the period change. The size comes from the pitch itself, 1200 *
// log2(3/2) = 701.955, and no longer from 7 steps of 12.
TEST_F(Linear_Notation, SizesFromPitchesKeepTheSteps) {
    Set_Linear_Sizes(Ratio(3, 2), Pitches::From_Integer(3));
    const Lt_State S = State();
    EXPECT_EQ(S.G, 7);
    EXPECT_EQ(S.N, 12);
    EXPECT_TRUE(Pitches::Identical(S.Period, Pitches::From_Integer(3)));
    EXPECT_EQ(Lt_Sizes_Image(), " 701.95500 3/1");
}

// The sizes are set after the steps so that the saved generator differs from a computed one: 5/19
// of the 1901.955-cent period would be 500.514 cents, while 4/3 is 498.045.
TEST_F(Linear_Notation, SaveAndRestore) {
    Set_Linear_Notation(5, 19, 2, Ratio(3, 1));
    Set_Linear_Sizes(Ratio(4, 3), Ratio(3, 1));
    Save_Linear_Notation();
    Set_Linear_Notation(2, 5, 0, Pitches::Octave);
    EXPECT_EQ(Division_Of(LT), 5);
    Restore_Linear_Notation();
    const Lt_State S = State();
    EXPECT_EQ(S.G, 5);
    EXPECT_EQ(S.N, 19);
    EXPECT_EQ(S.B, 2);
    EXPECT_TRUE(Pitches::Identical(S.Period, Ratio(3, 1)));
    // The saved generator size is restored as it was, not recomputed from g and N.
    EXPECT_EQ(Lt_Sizes_Image(), " 498.04500 3/1");
}

// The division of 5 and period 3/1 set first do not survive: N, b and the period come from the
// copy left by Initialize, and only g takes the new value 5.
TEST_F(Linear_Notation, FifthOfLtUsesTheSavedCopy) {
    Set_Linear_Notation(1, 5, 0, Pitches::From_Integer(3));
    Set_Alt_Fifth(LT, 5);
    EXPECT_EQ(Lt_Parameters_Image(), "g = 5, N = 12, b = 0, oct = 2/1");
}

TEST_F(Linear_Notation, ClavierKeysFollowTheDivision) {
    Set_Linear_Notation(11, 19, 0, Pitches::Octave);
    EXPECT_EQ(Utilities::Lt_Key_Of_Step(7, 12), 4);   // 84 / 19 = 4.42
    EXPECT_EQ(Utilities::Lt_Key_Of_Step(18, 24), 18); // 18 * 24 / 24
    // The result is the index of the nearest nominal at or below the step. Step 2 still belongs to
    // C at 0, step 3 is D itself, and step 18 lies one above B at 17.
    EXPECT_EQ(Utilities::Lt_Nominal_Index(2, 11), 0);
    EXPECT_EQ(Utilities::Lt_Nominal_Index(3, 11), 1);  // D = 2 * 11 - 19
    EXPECT_EQ(Utilities::Lt_Nominal_Index(18, 11), 6); // B = 5 * 11 - 38
    Set_Lt_Count(9);
    EXPECT_EQ(Lt_Count(), 9);
}

TEST_F(Linear_Notation, ModuleConstants) {
    EXPECT_TRUE(Pitches::Identical(Apotome_Pitch, Pitches::From_Fraction(2187, 2048)));
    // The fifth is kept as a float although 1.5 is also 3/2, so code that needs an exact ratio
    // cannot take it from this constant.
    EXPECT_FALSE(Pitches::Is_Rational(Fifth_Pitch));
    EXPECT_EQ(Fifth_Pitch.Ratio(), 1.5);
    // The comma sizes are stored in octaves, and the factor 1200 turns them into cents.
    EXPECT_NEAR(Syntonic_Comma_Size * 1200, 21.5063, 1e-4);
    EXPECT_NEAR(Septimal_Comma_Size * 1200, 27.2641, 1e-4);
    EXPECT_NEAR(Pythagorean_Comma_Size * 1200, 23.4600, 1e-4);
}

TEST_F(Linear_Notation, PeriodsOfTheCatalogue) {
    EXPECT_TRUE(Pitches::Identical(Period_Of(Q11), Ratio(3, 2)));
    EXPECT_TRUE(Pitches::Identical(Period_Of(A34N), Pitches::From_Integer(4)));
    EXPECT_TRUE(Pitches::Identical(Period_Of(KD), Pitches::From_Integer(3)));
    EXPECT_TRUE(Pitches::Identical(Period_Of(SA72), Pitches::Octave));
    // A period of 4/1 spans two octaves, hence the value 2.
    EXPECT_EQ(Period_Value_Of(A34), 2.0);
}

}  // namespace
