// Note names computed by rules of their own: the German-Latin names of 31 tones, the cents
// notations of 1200 divisions, the tripod notations, the notations of 72 divisions, V31, the
// Pythagorean 55, the Sagittal equal temperaments and the linear-temperament notation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"
#include "settings/scale_home.hpp"
#include "support/notation_home.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

// The tests change module-wide settings such as the linear notation and the Sagittal form, hence
// the Initialize on both sides. Sagittal_Names replaces SetUp but inherits this TearDown.
class Computed_Names : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
    void TearDown() override { Initialize(); }
};

// D counts equal parts of the system's own period, which need not be an octave. With a period of
// one octave, degree 10 of 31 lies at 10/31 octave.
Pitch Degree(Notation_Code Code, int D) {
    return Pitches::From_Octaves(Period_Value_Of(Code) * D / Division_Of(Code));
}
// The names come back padded with blanks to fixed columns, and the comparisons include that
// padding, so trailing blanks in the expected texts matter.
std::string Name(Notation_Code Code, int D) { return Note_Name(Degree(Code, D), Code, Pitches::Unison, 0.3333); }
std::string Ratio_Name(Notation_Code Code, int N, int D) {
    return Note_Name(Pitches::From_Fraction(N, D), Code, Pitches::Unison, 0.3333);
}

struct Case {
    Notation_Code Code;
    int Degree;
    const char* Name;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports all wrong names of a table.
void Expect_Names(std::initializer_list<Case> Cases) {
    for (const Case& C : Cases) EXPECT_EQ(Name(C.Code, C.Degree), C.Name) << Code_Text(C.Code) << " " << C.Degree;
}

}  // namespace

TEST_F(Computed_Names, GermanLatinNamesOf31Tones) {
    Expect_Names({
        {F31, 0, "C          "},  {F31, 1, "Ci    Deses"}, {F31, 3, "Cisi  Des  "}, {F31, 8, "Disi  Es   "},
        {F31, 10, "E     Feseh"}, {F31, 22, "Gisis Ah   "}, {F31, 21, "Gisi  As   "}, {F31, 30, "Bis   Ceh  "},
    });
}

TEST_F(Computed_Names, CentsNotation) {
    Expect_Names({
        {C1200, 0, "C          "},   {C1200, 1, "C+1   Db-89"},   {C1200, 92, "C#\\   Db+2 "},
        {C1200, 100, "C#-14 Db+10"}, {C1200, 114, "C#    Db+24"}, {C1200, 150, "C#+36 D-54 "},
        {C1200, 226, "D/    Eb-68"}, {C1200, 478, "E#-44 Fv   "},  {C1200, 1199, "B#-25 C-1  "},
    });
}

// Here a sharp is 100 cents, | adds 50 and ; takes off 50. Degree 199 is therefore 100 + 50 + 49
// above C, or 1 below D at 200.
TEST_F(Computed_Names, QuarterToneCentsNotation) {
    Expect_Names({
        {C1200Q, 0, "C            "},   {C1200Q, 50, "C|     Db;   "},  {C1200Q, 75, "C|+25  Db-25 "},
        {C1200Q, 100, "C#     Db    "}, {C1200Q, 150, "C#|    D;    "}, {C1200Q, 199, "C#|+49 D-1   "},
        {C1200Q, 1199, "B|+49  C-1   "},
    });
}

TEST_F(Computed_Names, AlterationTexts) {
    EXPECT_EQ(Detail::Cents_Alteration_Text(0), "    ");
    EXPECT_EQ(Detail::Cents_Alteration_Text(-64), "(\\  ");
    // The switch to a sharp comes past half of its 114 cents: 57 is still written as a plain
    // number, while 58 becomes 114 - 56.
    EXPECT_EQ(Detail::Cents_Alteration_Text(57), "+57 ");
    EXPECT_EQ(Detail::Cents_Alteration_Text(58), "#-56");
    EXPECT_EQ(Detail::Cents_Alteration_Text(-58), "b+56");
    EXPECT_EQ(Detail::Cents_Alteration_Text(-114), "b   ");
    EXPECT_EQ(Detail::Quarter_Tone_Offset_Text(-49), "-49  ");
    EXPECT_EQ(Detail::Quarter_Tone_Offset_Text(-150), "b;   ");
    // -199 splits into -100 for b, -50 for ; and a remainder of -49.
    EXPECT_EQ(Detail::Quarter_Tone_Offset_Text(-199), "b;-49");
    EXPECT_EQ(Detail::Quarter_Tone_Offset_Text(149), "#+49 ");
}

TEST_F(Computed_Names, TripodNotations) {
    // Nine nominals and a closing entry equal to the division. Nominal 9 sits at 16, so degree 17
    // is one step above it and two below the closing 19, which gives the two spellings 9/|| and
    // 1\\Y.
    const std::array<int, 10> Nominals_19 = {0, 2, 4, 6, 8, 10, 12, 14, 16, 19};
    EXPECT_EQ(Detail::Tripod_Nominals(T19), Nominals_19);
    const std::array<int, 10> Nominals_72 = {0, 7, 14, 23, 30, 37, 46, 53, 60, 72};
    EXPECT_EQ(Detail::Tripod_Nominals(T72), Nominals_72);
    Expect_Names({
        {T19, 0, "1     2\\Y  "}, {T19, 1, "1/||  2\\!! "}, {T19, 17, "9/||  1\\Y  "}, {T19, 18, "9/X   1\\!! "},
        {T72, 0, "1     2\\!!!"}, {T72, 1, "1/|   2!!!("}, {T72, 3, "1/||  2!!) "}, {T72, 64, "9||)  1!!!)"},
    });
    // Every degree of every tripod system has a name.
    for (Notation_Code Code : {T19, T29, T41, T60, T63, Notation_Code::T72})
        for (int D = 0; D < Division_Of(Code); ++D)
            EXPECT_NE(Name(Code, D), std::string(11, ' ')) << Code_Text(Code) << " " << D;
}

TEST_F(Computed_Names, DecimalAndTwelveLetterNotationsOf72) {
    Expect_Names({
        {B72, 0, "0         "}, {B72, 3, "0^/  1vv  "}, {B72, 62, "8^^^ 9\\   "}, {B72, 64, "9/        "},
        {B72, 70, "0v        "}, {M72, 3, "C#|  Hbb  "}, {M72, 7, "H         "}, {M72, 71, "B|   C;   "},
    });
}

TEST_F(Computed_Names, V31NamesThe31ToneDegreesAndTheirNeighbours) {
    Expect_Names({
        {V31, 0, "C         "},   {V31, 1, "C'        "},  {V31, 6, "C)`   Dbb`"}, {V31, 7, "C)    Dbb "},
        {V31, 8, "C)'   Dbb'"},   {V31, 216, "C`        "}, {V31, 35, "D         "},
    });
    // Names exist at multiples of 7 and one degree to either side, so 2 to 5 fall in the gap
    // between 1 and 6. The blank name and Has_Note_Name have to agree there.
    for (int D = 2; D <= 5; ++D) {
        EXPECT_EQ(Name(V31, D), std::string(10, ' '));
        EXPECT_FALSE(Has_Note_Name(Degree(V31, D), V31, Pitches::Unison, 0.3333));
    }
    EXPECT_TRUE(Has_Note_Name(Degree(V31, 6), V31, Pitches::Unison, 0.3333));
}

TEST_F(Computed_Names, PythagoreanNamesOf55) {
    Expect_Names({{T55, 0, "C   "}, {T55, 7, "Hx# "}, {P55, 7, "Bx# "}, {P55, 54, "B#  "}});
}

TEST_F(Computed_Names, LinearTemperamentNotation) {
    EXPECT_EQ(Ratio_Name(LT, 3, 2), "1");
    EXPECT_EQ(Ratio_Name(LT, 3, 1), "1.1");
    // The name is a count of generators, then a count of periods. Eleven generators of 7 steps
    // less six periods of 12 make 77 - 72 = 5 steps, the fourth.
    EXPECT_EQ(Ratio_Name(LT, 4, 3), "11.-6");
    EXPECT_EQ(Ratio_Name(LT, 1, 1), "0");
    EXPECT_EQ(Ratio_Name(LT, 1, 2), "0.-1");
    // 11/8 is about 551 cents, midway between two steps of 12, and so gets blanks.
    EXPECT_EQ(Ratio_Name(LT, 11, 8), std::string(10, ' '));
    // The offset moves the names along the chain: with offset -6 the fourth is a generator
    // down and a period up.
    Set_Linear_Notation(7, 12, -6, Pitches::Octave);
    EXPECT_EQ(Ratio_Name(LT, 4, 3), "-1.1");
    EXPECT_EQ(Ratio_Name(LT, 3, 2), "1");
    // Meantone fifths of 31-tone equal.
    Set_Linear_Notation(18, 31, -3, Pitches::Octave);
    // Four generators of 18 steps less two periods of 31 make 72 - 62 = 10.
    EXPECT_EQ(Note_Name(Degree(E31, 10), LT, Pitches::Unison, 0.3333), "4.-2");
    // Pitch_Name writes the zero period count that Note_Name leaves out.
    EXPECT_EQ(Pitch_Name(Pitches::From_Fraction(1, 1), LT, Pitches::Unison, 0.3333), " 0.0");
}

namespace {

// The Sagittal equal temperaments with the symbol file that ships with the program.
class Sagittal_Names : public Computed_Names {
protected:
    // Home is a member, so it is constructed before SetUp runs and the symbol file is read from
    // the shipped directory. It is also still there when TearDown calls Initialize.
    void SetUp() override { Load_Sag_Et_File(); }
    Notation_Home Home{Notation_Home::Shipped()};
};

}  // namespace

TEST_F(Sagittal_Names, SymbolsUpAndDownFromTheNominals) {
    Expect_Names({
        {SA12, 1, "C/N\\    D\\U/   "}, {SA12, 5, "F              "}, {SA31, 1, "C|)     D\\Y/   "},
        {SA31, 3, "CM)     D\\U/   "},  {SA53, 8, "C/X     D\\!    "}, {SA72, 4, "CN)     DW)    "},
    });
    // The long form writes out what the short form draws as one letter: N becomes || and U becomes
    // !!.
    Set_Sagittal_Long(true);
    Expect_Names({{SA12, 1, "C/||\\   D\\!!/  "}, {SA53, 6, "C/|||   D\\!!   "}});
}

// The first spelling takes 6 characters in the short form and 8 in the long one; the whole name
// stays at 15.
TEST_F(Sagittal_Names, TheSecondSpellingMovesToColumn7InTheMixedShortForm) {
    Set_Sagittal_Mixed(true);
    EXPECT_EQ(Name(SA12, 1), "C#    Db       ");
    Set_Sagittal_Long(true);
    EXPECT_EQ(Name(SA12, 1), "C#      Db     ");
}

TEST_F(Sagittal_Names, SystemsThatUseAnotherDefinition) {
    // SA2 uses the definition of 12: its degree 1 is degree 6 of 12.
    EXPECT_EQ(Sag_Definition(SA2), SA12);
    EXPECT_EQ(Name(SA2, 1), "F/N\\    G\\U/   ");
    // SA10N writes E for F and C for B.
    EXPECT_EQ(Name(SA10N, 5), "E/|     G\\!    ");
    EXPECT_EQ(Name(SA10N, 9), "A/|     C\\!    ");
}

TEST_F(Sagittal_Names, AnUndefinedSystemNamesNothing) {
    // E12 is the answer for a system without a definition, so callers must not take it for a real
    // one.
    EXPECT_EQ(Sag_Definition(SA101), E12);
    EXPECT_EQ(Name(SA101, 0), std::string(15, ' '));
    EXPECT_EQ(Name(SA101, 7), std::string(15, ' '));
    EXPECT_EQ(Name(SA31, 0) + "|", "C              |");
    EXPECT_EQ(Note_Name(Pitches::From_Octaves(0.5 / 31), SA31, Pitches::Unison, 0.3333), std::string(15, ' '));
}

TEST_F(Sagittal_Names, TheImageWeighsTheSymbols) {
    // The image keeps a single spelling behind a leading blank. Degree 3 of 31 takes the second of
    // its two spellings, degree 1 of 12 the first.
    EXPECT_EQ(Note_Name_Image(Degree(SA31, 3), SA31, Pitches::Unison, 0.3333), " D\\U/");
    EXPECT_EQ(Note_Name_Image(Degree(SA12, 1), SA12, Pitches::Unison, 0.3333), " C/N\\");
    EXPECT_EQ(Note_Name_Image(Degree(SA53, 4), SA53, Pitches::Unison, 0.3333), " D\\U/");
}

TEST_F(Sagittal_Names, SagittalNominals) {
    Nominal_Array Nominals;
    const Step_And_Fifth R = Detail::Sagittal_Nominals(SA31, Nominals);
    EXPECT_EQ(R.Fifth, 18);
    EXPECT_DOUBLE_EQ(R.Step, 1.0 / 31);
    // The nominals follow from the fifth of 18 steps: two fifths less an octave are 36 - 31 = 5,
    // and an octave less a fifth is 13. The array is filled through the argument, while step and
    // fifth are returned.
    EXPECT_EQ(Nominals, (Nominal_Array{0, 5, 10, 13, 18, 23, 28, 31}));
    EXPECT_THROW(Detail::Sagittal_Nominals(E31, Nominals), CONSTRAINT_ERROR);
}
