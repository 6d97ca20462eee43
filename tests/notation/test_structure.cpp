// The structure of the notation systems: divisions, periods, tolerances, fifths, nominals,
// apotomes, whole tones and alternative fifths.
#include <gtest/gtest.h>

#include <cmath>

#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;

namespace {

// Some tests change settings and alternative fifths that outlive a single test, so each one starts
// from a fresh initialization and the settings are put back afterwards.
class Structure : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
    void TearDown() override {
        Orvel_Ini::Set_Boolean("ET_Notation_Use_Alt", false);
        Orvel_Ini::Set_Integer("ET_Alt_E31", 0);
        // This comes after the settings are restored, because initialization reads the alternative
        // fifths from them.
        Initialize();
    }
};

TEST_F(Structure, Divisions) {
    const struct {
        Notation_Code Code;
        int Division;
    } Cases[] = {
        {LT, 12},    {E5, 5},     {E12, 12},  {P15A, 15}, {E42AC, 42}, {C1200Q, 1200}, {V31, 217},
        {YA31, 159}, {SA12R, 12}, {SAJI3, 1}, {JI, 1},    {EITZ7, 12}, {P5, 12},       {A17, 53},
        {T24, 53},   {IN22, 53},  {A34, 106}, {T48N, 106}, {YA36, 48}, {SAHTT, 48},    {BP, 13},
        {PBP, 13},   {SA5N, 5},   {NT48, 48}, {SA342, 342}, {E494, 494},
    };
    for (const auto& C : Cases) EXPECT_EQ(Division_Of(C.Code), C.Division) << Code_Text(C.Code);
    // No system may answer zero, because the step size is the period divided by the division.
    for (int N = 0; N < Code_Count; ++N) EXPECT_GE(Division_Of(Code_At(N)), 1);
    Current_Notation = E53;
    EXPECT_EQ(Current_Division(), 53);
}

TEST_F(Structure, PeriodSizes) {
    EXPECT_EQ(Period_Value_Of(E12), 1.0);
    // The period is two octaves here, so the 106 divisions of A34 give steps of 2/106, or 1/53
    // octave.
    EXPECT_EQ(Period_Value_Of(A34), 2.0);
    EXPECT_EQ(Period_Value_Of(T48N), 2.0);
    EXPECT_DOUBLE_EQ(Period_Value_Of(Q11), std::log2(1.5));
    EXPECT_DOUBLE_EQ(Period_Value_Of(KL), std::log2(3.0));
    EXPECT_EQ(Period_Value_Of(LT), 1.0);
}

// The results are in octaves, and X is a fraction of a step whose sign is dropped. Not every
// system heeds X: P5 answers half a twelfth for 0.1, and T48N answers half of its 2/106 step,
// 1/106. SAJI2 and EITZ answer zero.
TEST_F(Structure, NamingTolerance) {
    const struct {
        Notation_Code Code;
        double X;
        double Octaves;
    } Cases[] = {
        {E12, 0.5, 0.5 / 12},        {E12, -0.5, 0.5 / 12},     {E53, 0.3333, 0.3333 / 53},
        {P5, 0.1, 0.5 / 12},         {A17, 3.0, 0.5 / 53},      {T48N, 0.1, 1.0 / 106},
        {S5, 7.0, 0.1},              {P7, 0.2, 1.0 / 14},       {V31, 0.5, 1.0 / 240},
        {SAJI2, 0.5, 0.0},           {EITZ, 0.5, 0.0},          {Q9, 0.5, 0.5 * std::log2(1.5) / 9},
        {LT, 0.25, 0.25 / 12},
    };
    for (const auto& C : Cases) EXPECT_DOUBLE_EQ(Step_Cents_Of(C.Code, C.X), C.Octaves) << Code_Text(C.Code);
}

// The nominals are step counts in the order C D E F G A B, followed by the whole period, so the
// last entry equals the division.
struct Nominal_Case {
    Notation_Code Code;
    int Fifth;
    Nominal_Array Nominals;
};

TEST_F(Structure, FifthsAndNominals) {
    // In the systems built on a chain of fifths the nominals follow from the fifth. For E31 with
    // fifth 18, D is 2 * 18 - 31 = 5, A is 3 * 18 - 31 = 23, B is 5 * 18 - 2 * 31 = 28, and F is
    // one fifth below the octave, 31 - 18 = 13. In E5 the five fifths of B make exactly three
    // octaves, so B falls on 0.
    const Nominal_Case Cases[] = {
        {E12, 7, {0, 2, 4, 5, 7, 9, 11, 12}},       {E31, 18, {0, 5, 10, 13, 18, 23, 28, 31}},
        {E53, 31, {0, 9, 18, 22, 31, 40, 49, 53}},  {E19, 11, {0, 3, 6, 8, 11, 14, 17, 19}},
        {E72, 42, {0, 12, 24, 30, 42, 54, 66, 72}}, {E97, 57, {0, 17, 34, 40, 57, 74, 91, 97}},
        {E7, 4, {0, 1, 2, 3, 4, 5, 6, 7}},          {E5, 3, {0, 1, 2, 2, 3, 4, 0, 5}},
        // The second-best fifth: 59 * 0.585 = 34.51, so 35 is nearest and 34 second.
        {E59A, 34, {0, 9, 18, 25, 34, 43, 52, 59}}, {E59, 35, {0, 11, 22, 24, 35, 46, 57, 59}},
        // Neutral nominals: E is half a fifth, A a half fifth below the octave.
        {N10, 6, {0, 2, 3, 4, 6, 7, 9, 10}},        {N24, 14, {0, 4, 7, 10, 14, 17, 21, 24}},
        // Tetracot nominals: six generators of 176 cents.
        {T34, 20, {0, 5, 10, 15, 20, 25, 30, 34}},  {O41, 24, {0, 6, 12, 18, 24, 30, 36, 41}},
        {P8, 5, {0, 2, 3, 3, 5, 6, 0, 8}},          {PBP, 5, {0, 3, 4, 6, 7, 10, 12, 13}},
        {M96, 56, {0, 13, 26, 39, 52, 70, 83, 96}}, {BP, 5, {0, 10, 7, 8, 5, 2, 12, 13}},
    };
    for (const auto& C : Cases) {
        Step_And_Fifth Result;
        Nominal_Array Nominals;
        Nominals_Of(C.Code, Result, Nominals);
        EXPECT_DOUBLE_EQ(Result.Step, Period_Value_Of(C.Code) / Division_Of(C.Code)) << Code_Text(C.Code);
        EXPECT_EQ(Result.Fifth, C.Fifth) << Code_Text(C.Code);
        EXPECT_EQ(Nominals, C.Nominals) << Code_Text(C.Code);
    }
}

// On a chain of fifths the apotome is seven fifths less four octaves: 7 * 18 - 4 * 31 = 2 in E31.
// It can be zero, as in E7 with 28 - 28, or negative, as in E23, where a sharp lowers the note.
TEST_F(Structure, ApotomeSteps) {
    const struct {
        Notation_Code Code;
        int Steps;
    } Cases[] = {
        {E12, 1}, {E19, 1}, {E31, 2},  {E53, 5},   {E72, 6},      {E7, 0},  {E5, 1},
        {E23, -1}, {E17, 2}, {E22, 3}, {E41, 4},   {E97, 11},     {E59A, 2}, {E206A, 16},
        {P8, 1},  {O16, 1}, {O27, 2},  {O48, 5},   {L111, 8},     {Q36, 23}, {C1200Q, 100},
        {SAHTT, 1}, {PBP, 2}, {SA72, 6}, {S5, 1},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(System_Pair_Property(C.Code), std::make_pair(C.Steps, C.Steps)) << Code_Text(C.Code);
    }
    // These systems raise an error instead of returning a count that a caller could take for a
    // real apotome.
    for (Notation_Code C : {LT, P5, P7, A16, Q9, T19, KL, EL72, T48N})
        EXPECT_THROW(System_Pair_Property(C), Math_Exceptions::ARGUMENT_ERROR) << Code_Text(C);
}

// The whole tone is two fifths less an octave where fifths form the chain: 2 * 18 - 31 = 5 in E31.
// SAJI1 answers 2, as E12 does, although its division is 1.
TEST_F(Structure, WholeToneSteps) {
    const struct {
        Notation_Code Code;
        int Steps;
    } Cases[] = {
        {E12, 2}, {E7, 1}, {E19, 3}, {E31, 5}, {E53, 9}, {E72, 12}, {E5, 1}, {E23, 3},
        {Q36, 22}, {C1200Q, 200}, {BP, 2}, {SAJI1, 2}, {SA12R, 2}, {E206A, 34},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Whole_Tone_Steps(C.Code), std::make_pair(C.Steps, C.Steps)) << Code_Text(C.Code);
    // Having an apotome does not imply having a whole tone: O16 answers 1 in the apotome test but
    // raises an error here.
    for (Notation_Code C : {LT, P5, O16, O60, A66, KG})
        EXPECT_THROW(Whole_Tone_Steps(C), Math_Exceptions::ARGUMENT_ERROR) << Code_Text(C);
}

// Returns the fifth in force, so an alternative that has been set shows up here; the nominals are
// discarded.
int Fifth_Of(Notation_Code Code) {
    Step_And_Fifth Result;
    Nominal_Array Nominals;
    Nominals_Of(Code, Result, Nominals);
    return Result.Fifth;
}

TEST_F(Structure, AlternativeFifths) {
    EXPECT_TRUE(Has_Alt_Fifth(LT));
    EXPECT_TRUE(Has_Alt_Fifth(E12));
    EXPECT_TRUE(Has_Alt_Fifth(C1200Q));
    EXPECT_FALSE(Has_Alt_Fifth(P5));
    EXPECT_FALSE(Has_Alt_Fifth(N10));
    EXPECT_FALSE(Alt_Fifth_Flag());

    // Setting one alternative also turns the general flag on.
    Set_Alt_Fifth(P31, 17);
    EXPECT_TRUE(Alt_Fifth_Flag());
    EXPECT_EQ(Fifth_Of(P31), 17);
    EXPECT_EQ(Title_Of(P31), "Pythagorean names for 31-tone equal (alt. fifth = 17)");
    // Zero removes the alternative, and the fifth returns to 18, but the flag stays on.
    Set_Alt_Fifth(P31, 0);
    EXPECT_EQ(Fifth_Of(P31), 18);
    EXPECT_TRUE(Alt_Fifth_Flag());
    EXPECT_EQ(Title_Of(P31), "Pythagorean names for 31-tone equal");

    // 8 shares the factor 4 with 12, so a chain of such fifths would reach just three of the
    // twelve steps; 31 in E31 would never leave the first.
    EXPECT_THROW(Set_Alt_Fifth(E12, 8), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(Set_Alt_Fifth(E31, 31), Math_Exceptions::ARGUMENT_ERROR);
    // A system that takes no alternative fifth raises No_Notation, a different error from that for
    // an unsuitable number.
    EXPECT_THROW(Set_Alt_Fifth(P5, 7), No_Notation);
    EXPECT_THROW(Set_Alt_Fifth(N10, 3), No_Notation);
    EXPECT_EQ(Alt_Fifth_Of(E12), 0);
    EXPECT_EQ(Alt_Fifth_Of(P5), 0);

    // A negative fifth is kept as given and not folded to -5 + 12 = 7. In the title its sign takes
    // the place of the blank before a positive number.
    Set_Alt_Fifth(E12, -5);
    EXPECT_EQ(Fifth_Of(E12), -5);
    EXPECT_EQ(Title_Of(E12), "Notation system for 12-tone equal (alt. fifth =-5)");
    // The flag is on, yet a system without an alternative of its own keeps its plain title.
    EXPECT_EQ(Title_Of(E17), "Notation system for 17-tone equal with Pythagorean names");
}

// For LT the alternative fifth is the generator itself. Zero is therefore refused here, while for
// P31 it clears the alternative, and a refused value leaves the generator at 5.
TEST_F(Structure, AlternativeFifthOfLtSetsItsGenerator) {
    Set_Alt_Fifth(LT, 5);
    EXPECT_EQ(Lt_Generator(), 5);
    EXPECT_THROW(Set_Alt_Fifth(LT, 4), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(Set_Alt_Fifth(LT, 0), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_EQ(Lt_Generator(), 5);
}

TEST_F(Structure, AlternativeFifthsFromTheSettings) {
    Orvel_Ini::Set_Integer("ET_Alt_E31", 11);
    // The fixture has already initialized, so a setting written since then needs another call to
    // be considered.
    Initialize();
    EXPECT_FALSE(Alt_Fifth_Flag()) << "the table is read only when the alternative fifths are on";
    EXPECT_EQ(Fifth_Of(E31), 18);

    Orvel_Ini::Set_Boolean("ET_Notation_Use_Alt", true);
    Initialize();
    EXPECT_TRUE(Alt_Fifth_Flag());
    EXPECT_EQ(Fifth_Of(E31), 11);
    // E12 has no alternative in the settings and keeps its usual fifth even with the flag on.
    EXPECT_EQ(Fifth_Of(E12), 7);
    EXPECT_EQ(Title_Of(E31), "Notation system for 31-tone equal (alt. fifth = 11)");
}

}  // namespace
