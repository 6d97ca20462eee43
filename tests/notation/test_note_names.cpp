// Note names of pitches, their preferred spelling, the exact-name test and the names with the
// number of their period.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

// Set_Alt_Fifth changes how a system names its degrees, and that change outlives the call.
// TearDown puts the start state back so that later tests see the default fifth.
class Note_Names : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
    void TearDown() override { Initialize(); }
};

Pitch Ratio(int N, int D) { return Pitches::From_Fraction(N, D); }
// Degree D of an equal division of N steps of the octave, as a real pitch.
Pitch Step(int D, int N) { return Pitches::From_Octaves(static_cast<double>(D) / N); }

// Name is the full text, padded with spaces to a fixed width and holding up to two spellings.
// Image is one of those spellings after a single leading space, without padding.
struct Degree_Names {
    const char* Name;
    const char* Image;
};

// The names of every degree: the full name and its preferred spelling.
const Degree_Names E12_Names[] = {
    {"C    Dbb  ", " C"},
    {"C#   Db   ", " Db"},
    {"D    Ebb  ", " D"},
    {"D#   Eb   ", " Eb"},
    {"E    Fb   ", " E"},
    {"F    Gbb  ", " F"},
    {"F#   Gb   ", " Gb"},
    {"G    Abb  ", " G"},
    {"G#   Ab   ", " Ab"},
    {"A    Bbb  ", " A"},
    {"A#   Bb   ", " Bb"},
    {"B    Cb   ", " B"},
};
// A sharp is one step here, so C# is 1 and Db, one below D at 3, is 2. The image takes the shorter
// spelling, and for E# against Fb, which are equally long, it takes the flat.
const Degree_Names E19_Names[] = {
    {"C         ", " C"},
    {"C#   Dbb  ", " C#"},
    {"Cx   Db   ", " Db"},
    {"D         ", " D"},
    {"D#   Ebb  ", " D#"},
    {"Dx   Eb   ", " Eb"},
    {"E         ", " E"},
    {"E#   Fb   ", " Fb"},
    {"F         ", " F"},
    {"F#   Gbb  ", " F#"},
    {"Fx   Gb   ", " Gb"},
    {"G         ", " G"},
    {"G#   Abb  ", " G#"},
    {"Gx   Ab   ", " Ab"},
    {"A         ", " A"},
    {"A#   Bbb  ", " A#"},
    {"Ax   Bb   ", " Bb"},
    {"B         ", " B"},
    {"B#   Cb   ", " Cb"},
};
// A sharp is two steps, and the bar and semicolon move one step up and down. Degree 3 is therefore
// C#| or Db, with D at 5. The image again takes the shorter text: Db at 3, but C# at 2, where the
// other spelling is Db;.
const Degree_Names E31_Names[] = {
    {"C         ", " C"},
    {"C|   Dbb  ", " C|"},
    {"C#   Db;  ", " C#"},
    {"C#|  Db   ", " Db"},
    {"Cx   D;   ", " D;"},
    {"D         ", " D"},
    {"D|   Ebb  ", " D|"},
    {"D#   Eb;  ", " D#"},
    {"D#|  Eb   ", " Eb"},
    {"Dx   E;   ", " E;"},
    {"E         ", " E"},
    {"E|   Fb   ", " Fb"},
    {"E#   F;   ", " E#"},
    {"F         ", " F"},
    {"F|   Gbb  ", " F|"},
    {"F#   Gb;  ", " F#"},
    {"F#|  Gb   ", " Gb"},
    {"Fx   G;   ", " G;"},
    {"G         ", " G"},
    {"G|   Abb  ", " G|"},
    {"G#   Ab;  ", " G#"},
    {"G#|  Ab   ", " Ab"},
    {"Gx   A;   ", " A;"},
    {"A         ", " A"},
    {"A|   Bbb  ", " A|"},
    {"A#   Bb;  ", " A#"},
    {"A#|  Bb   ", " Bb"},
    {"Ax   B;   ", " B;"},
    {"B         ", " B"},
    {"B|   Cb   ", " Cb"},
    {"B#   C;   ", " B#"},
};
const Degree_Names E53_Names[] = {
    {"C         ", " C"},
    {"C/    Db(\\", " C/"},
    {"C)    Db( ", " C)"},
    {"C)/   Db\\ ", " Db\\"},
    {"C#\\   Db  ", " Db"},
    {"C#    Db/ ", " C#"},
    {"C#/   D(\\ ", " D(\\"},
    {"C#)   D(  ", " D("},
    {"C#)/  D\\  ", " D\\"},
    {"D         ", " D"},
    {"D/    Eb(\\", " D/"},
    {"D)    Eb( ", " D)"},
    {"D)/   Eb\\ ", " Eb\\"},
    {"D#\\   Eb  ", " Eb"},
    {"D#    Eb/ ", " D#"},
    {"D#/   E(\\ ", " E(\\"},
    {"D#)   E(  ", " E("},
    {"D#)/  E\\  ", " E\\"},
    {"E         ", " E"},
    {"E/    F(\\ ", " E/"},
    {"E)    F(  ", " F("},
    {"E)/   F\\  ", " F\\"},
    {"F         ", " F"},
    {"F/    Gb(\\", " F/"},
    {"F)    Gb( ", " F)"},
    {"F)/   Gb\\ ", " Gb\\"},
    {"F#\\   Gb  ", " Gb"},
    {"F#    Gb/ ", " F#"},
    {"F#/   G(\\ ", " G(\\"},
    {"F#)   G(  ", " G("},
    {"F#)/  G\\  ", " G\\"},
    {"G         ", " G"},
    {"G/    Ab(\\", " G/"},
    {"G)    Ab( ", " G)"},
    {"G)/   Ab\\ ", " Ab\\"},
    {"G#\\   Ab  ", " Ab"},
    {"G#    Ab/ ", " G#"},
    {"G#/   A(\\ ", " A(\\"},
    {"G#)   A(  ", " A("},
    {"G#)/  A\\  ", " A\\"},
    {"A         ", " A"},
    {"A/    Bb(\\", " A/"},
    {"A)    Bb( ", " A)"},
    {"A)/   Bb\\ ", " Bb\\"},
    {"A#\\   Bb  ", " Bb"},
    {"A#    Bb/ ", " A#"},
    {"A#/   B(\\ ", " B(\\"},
    {"A#)   B(  ", " B("},
    {"A#)/  B\\  ", " B\\"},
    {"B         ", " B"},
    {"B/    C(\\ ", " B/"},
    {"B)    C(  ", " C("},
    {"B)/   C\\  ", " C\\"},
};
const Degree_Names E72_Names[] = {
    {"C         ", " C"},
    {"C/    Db(v", " C/"},
    {"C^    Db(\\", " C^"},
    {"C)    Db( ", " C)"},
    {"C#v   Dbv ", " Dbv"},
    {"C#\\   Db\\ ", " Db\\"},
    {"C#    Db  ", " Db"},
    {"C#/   Db/ ", " C#/"},
    {"C#^   Db^ ", " C#^"},
    {"C#)   D(  ", " D("},
    {"C#)/  Dv  ", " Dv"},
    {"C#)^  D\\  ", " D\\"},
    {"D         ", " D"},
    {"D/    Eb(v", " D/"},
    {"D^    Eb(\\", " D^"},
    {"D)    Eb( ", " D)"},
    {"D#v   Ebv ", " Ebv"},
    {"D#\\   Eb\\ ", " Eb\\"},
    {"D#    Eb  ", " Eb"},
    {"D#/   Eb/ ", " D#/"},
    {"D#^   Eb^ ", " D#^"},
    {"D#)   E(  ", " E("},
    {"D#)/  Ev  ", " Ev"},
    {"D#)^  E\\  ", " E\\"},
    {"E         ", " E"},
    {"E/    Fb/ ", " E/"},
    {"E^    Fb^ ", " E^"},
    {"E)    F(  ", " F("},
    {"E#v   Fv  ", " Fv"},
    {"E#\\   F\\  ", " F\\"},
    {"F         ", " F"},
    {"F/    Gb(v", " F/"},
    {"F^    Gb(\\", " F^"},
    {"F)    Gb( ", " F)"},
    {"F#v   Gbv ", " Gbv"},
    {"F#\\   Gb\\ ", " Gb\\"},
    {"F#    Gb  ", " Gb"},
    {"F#/   Gb/ ", " F#/"},
    {"F#^   Gb^ ", " F#^"},
    {"F#)   G(  ", " G("},
    {"F#)/  Gv  ", " Gv"},
    {"F#)^  G\\  ", " G\\"},
    {"G         ", " G"},
    {"G/    Ab(v", " G/"},
    {"G^    Ab(\\", " G^"},
    {"G)    Ab( ", " G)"},
    {"G#v   Abv ", " Abv"},
    {"G#\\   Ab\\ ", " Ab\\"},
    {"G#    Ab  ", " Ab"},
    {"G#/   Ab/ ", " G#/"},
    {"G#^   Ab^ ", " G#^"},
    {"G#)   A(  ", " A("},
    {"G#)/  Av  ", " Av"},
    {"G#)^  A\\  ", " A\\"},
    {"A         ", " A"},
    {"A/    Bb(v", " A/"},
    {"A^    Bb(\\", " A^"},
    {"A)    Bb( ", " A)"},
    {"A#v   Bbv ", " Bbv"},
    {"A#\\   Bb\\ ", " Bb\\"},
    {"A#    Bb  ", " Bb"},
    {"A#/   Bb/ ", " A#/"},
    {"A#^   Bb^ ", " A#^"},
    {"A#)   B(  ", " B("},
    {"A#)/  Bv  ", " Bv"},
    {"A#)^  B\\  ", " B\\"},
    {"B         ", " B"},
    {"B/    Cb/ ", " B/"},
    {"B^    Cb^ ", " B^"},
    {"B)    C(  ", " C("},
    {"B#v   Cv  ", " Cv"},
    {"B#\\   C\\  ", " C\\"},
};

// Walks one period of a system and compares both texts of each degree with its table. The row
// index is the degree, so the rows must start at C and follow in ascending order.
void Expect_Every_Degree(Notation_Code Code, std::span<const Degree_Names> Expected) {
    const int N = Division_Of(Code);
    // The size is checked first because the loop runs to the division of the system and not to the
    // end of the table: a shorter table would be read past its end. A failure leaves this function
    // at once.
    ASSERT_EQ(static_cast<int>(Expected.size()), N);
    for (int D = 0; D < N; ++D) {
        // The degree is built as D/N of an octave, so this helper suits only systems whose period
        // is the octave.
        const Pitch P = Step(D, N);
        EXPECT_EQ(Note_Name(P, Code, Pitches::Unison, 0.3333), Expected[static_cast<size_t>(D)].Name)
            << Code_Text(Code) << " degree " << D;
        EXPECT_EQ(Note_Name_Image(P, Code, Pitches::Unison, 0.3333), Expected[static_cast<size_t>(D)].Image)
            << Code_Text(Code) << " degree " << D;
        // A period lower the names are the same.
        EXPECT_EQ(Note_Name(Pitches::Multiply(P, Ratio(1, 2)), Code, Pitches::Unison, 0.3333),
                  Expected[static_cast<size_t>(D)].Name)
            << Code_Text(Code) << " degree " << D - N;
    }
}

TEST_F(Note_Names, EveryDegreeOf12ToneEqual) { Expect_Every_Degree(E12, E12_Names); }
TEST_F(Note_Names, EveryDegreeOf19ToneEqual) { Expect_Every_Degree(E19, E19_Names); }
TEST_F(Note_Names, EveryDegreeOf31ToneEqual) { Expect_Every_Degree(E31, E31_Names); }
TEST_F(Note_Names, EveryDegreeOf53ToneEqual) { Expect_Every_Degree(E53, E53_Names); }
TEST_F(Note_Names, EveryDegreeOf72ToneEqual) { Expect_Every_Degree(E72, E72_Names); }

// Covers what the full tables above do not reach: other name widths, degrees with one spelling,
// nine-letter systems and coinciding nominals. For the last, F at 8 in E20 means a fifth of 12
// steps. B, five fifths up, then falls at 60 = 3 * 20, on C, and E at 48 - 40 = 8, on F.
TEST_F(Note_Names, SpellingVariants) {
    const struct {
        Notation_Code Code;
        int Degree;
        const char* Name;
    } Cases[] = {
        // Two characters; a table with one entry leaves degrees far from both nominals blank.
        {E14, 1, "C\\   D/   "},   {E7, 3, "F         "},   {A12, 0, "C         "},  {A12, 11, "A#   Cb   "},
        // Three characters: the second spelling at column 7, filling all ten characters.
        {E97, 1, "C^    Db(v"},   {E97, 11, "C#    D\\\\ "}, {E97, 17, "D         "},
        // Four and five characters: 11 and 13 characters.
        {E33, 1, "C#    Dbbbb"},  {E33, 3, "Cx#   Dbb  "},  {E105, 2, "C-)-)        "},
        // Nine letters: naturals are spelled from the nominal above too, when the table reaches.
        {EL171, 0, "C     Db\\  "}, {EL171, 19, "D     Eb\\  "}, {EL72, 1, "C/   DbL  "},
        {EL72, 0, "C         "},  {EL72, 40, "H         "},  {EL72, 47, "H#7  J\\   "},
        // E20 and E25 give the coinciding nominals both letters.
        {E20, 0, "C    B    "},  {E20, 8, "F    E    "},  {E25, 10, "F    E    "},   {E20, 17, "A|   Bb;  "},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Note_Name(Step(C.Degree, Division_Of(C.Code)), C.Code, Pitches::Unison, 0.3333), C.Name)
            << Code_Text(C.Code) << " degree " << C.Degree;
}

// A blank name keeps the full width of its system, so the length has to be listed for each one,
// while the image shrinks to a single space.
TEST_F(Note_Names, PitchesOffTheGridHaveBlankNamesOfTheSystemsLength) {
    // This pitch lies between the degrees of every system listed. The closest call is EL72, where
    // it is 1.11 steps, still 0.11 of a step off the grid and well outside the tolerance of 0.01.
    const Pitch Off = Pitches::From_Octaves(0.5 / 1200.0 * 37);  // 18.5 cents
    const struct {
        Notation_Code Code;
        size_t Length;
    } Cases[] = {{E12, 10}, {E19, 10}, {E53, 10}, {E33, 11}, {E105, 13}, {EL171, 11}, {EL72, 10}};
    for (const auto& C : Cases) {
        const std::string Name = Note_Name(Off, C.Code, Pitches::Unison, 0.01);
        EXPECT_EQ(Name, std::string(C.Length, ' ')) << Code_Text(C.Code);
        EXPECT_EQ(Note_Name_Image(Off, C.Code, Pitches::Unison, 0.01), " ") << Code_Text(C.Code);
    }
}

// The third argument multiplies the pitch before it is named: the unison becomes 3/2, and 4/3 *
// 3/2 = 2 is C again, one period higher.
TEST_F(Note_Names, TheOffsetShiftsThePitch) {
    EXPECT_EQ(Note_Name(Pitches::Unison, E12, Ratio(3, 2), 0.3333), "G    Abb  ");
    EXPECT_EQ(Note_Name(Ratio(4, 3), E12, Ratio(3, 2), 0.3333), "C    Dbb  ");
}

// With the default fifth of 18 steps D lies at 36 - 31 = 5 and degree 7 reads D# or Eb;. A fifth
// of 19 moves D to 38 - 31 = 7, so the same pitch gets another name.
TEST_F(Note_Names, NamesFollowTheAlternativeFifth) {
    Set_Alt_Fifth(E31, 19);
    // With a fifth of 19 steps D lies at 7 and the table's sharp is 9 steps away.
    EXPECT_EQ(Note_Name(Step(7, 31), E31, Pitches::Unison, 0.3333), "D         ");
}

// In E33 a sharp is a single step and D lies at 5. Degree 4 is one flat below D but four sharps
// above C, so Db wins. Degree 2 is two sharps above C but three flats below D, so Cx wins.
TEST_F(Note_Names, ImagePrefersTheSimplerSpelling) {
    const struct {
        Notation_Code Code;
        int Degree;
        const char* Image;
    } Cases[] = {
        {E12, 1, " Db"}, {E12, 6, " Gb"}, {E12, 10, " Bb"}, {E12, 0, " C"},
        // 31-tone equal prefers the other spelling to a double sharp of equal length.
        {E31, 4, " D;"}, {E31, 2, " C#"},
        {E33, 4, " Db"}, {E33, 2, " Cx"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Note_Name_Image(Step(C.Degree, Division_Of(C.Code)), C.Code, Pitches::Unison, 0.3333), C.Image)
            << Code_Text(C.Code) << " degree " << C.Degree;
}

TEST_F(Note_Names, ExactNameTest) {
    // The tolerance is a fraction of the step.
    EXPECT_TRUE(Has_Note_Name(Pitches::From_Octaves(0.3 / 12), E12, Pitches::Unison, 0.3333));
    // 0.34 of a step is just over the tolerance of 0.3333, while the 0.3 above is just under it.
    EXPECT_FALSE(Has_Note_Name(Pitches::From_Octaves(0.34 / 12), E12, Pitches::Unison, 0.3333));
    // 3/2 is 7.0196 steps of 12, about 0.02 of a step from G. That passes at 0.5 and fails at
    // 0.01. In 53 steps it is 31.003, close enough for 0.05.
    EXPECT_TRUE(Has_Note_Name(Ratio(3, 2), E12, Pitches::Unison, 0.5));
    EXPECT_FALSE(Has_Note_Name(Ratio(3, 2), E12, Pitches::Unison, 0.01));
    EXPECT_TRUE(Has_Note_Name(Ratio(3, 2), E53, Pitches::Unison, 0.05));
    // Subset systems name the listed degrees of their finer division.
    EXPECT_FALSE(Has_Note_Name(Step(1, 53), A17, Pitches::Unison, 0.5));
    // Degrees 0 and 4 are listed and degree 1 is not. At a tolerance of 1.5 degree 1 still counts
    // as named, because the listed degree 0 is only one step away.
    EXPECT_TRUE(Has_Note_Name(Step(4, 53), A17, Pitches::Unison, 0.5));
    EXPECT_TRUE(Has_Note_Name(Step(1, 53), A17, Pitches::Unison, 1.5));
    // The distance is measured to a listed degree and not to the nearest step: 4.6 is 0.4 from
    // step 5, which has no name, and 0.6 from the listed step 4.
    EXPECT_FALSE(Has_Note_Name(Pitches::From_Octaves(4.6 / 53), A17, Pitches::Unison, 0.5));
    // Degree 7 of the twelve is in the list of P5 and degree 2 is not, so an exact hit on the
    // finer division is not enough for a name.
    EXPECT_TRUE(Has_Note_Name(Step(7, 12), P5, Pitches::Unison, 0.1));
    EXPECT_FALSE(Has_Note_Name(Step(2, 12), P5, Pitches::Unison, 0.1));
    EXPECT_TRUE(Has_Note_Name(Step(88, 159), YA31, Pitches::Unison, 0.5));
    EXPECT_TRUE(Has_Note_Name(Pitches::From_Octaves(2.0 * 105 / 106), A34, Pitches::Unison, 0.5));
    EXPECT_FALSE(Has_Note_Name(Pitches::From_Octaves(2.0 * 104 / 106), A34, Pitches::Unison, 0.5));
    // Just intonation names the ratios of the 31-limit.
    EXPECT_TRUE(Has_Note_Name(Ratio(7, 4), JI, Pitches::Unison, 0.5));
    // The product is 111/64, whose factor 37 has no symbol. The float 1.25 below fails for another
    // reason: it carries no ratio to factor, even though 5/4 has a name.
    EXPECT_FALSE(Has_Note_Name(Pitches::Multiply(Ratio(3, 2), Ratio(37, 32)), JI2, Pitches::Unison, 0.5));
    EXPECT_FALSE(Has_Note_Name(Pitches::From_Float(1.25), JI, Pitches::Unison, 0.5));
    // The Sagittal JI systems name everything; an undefined Sagittal ET system nothing.
    EXPECT_TRUE(Has_Note_Name(Pitches::From_Float(1.2345), SAJI2, Pitches::Unison, 0.0));
    EXPECT_FALSE(Has_Note_Name(Pitches::Unison, SA72, Pitches::Unison, 0.5));
}

// The number counts whole periods from the unison, rounding down: 3/1 lies in period 1, and 15/16,
// just under the unison, in period -1. With an offset the product decides, so 3/2 * 3/2 = 9/4 is D
// in period 1.
TEST_F(Note_Names, NamesWithPeriodNumbers) {
    const struct {
        Pitch P;
        Pitch Q;
        const char* Name;
    } Cases[] = {
        {Ratio(3, 2), Pitches::Unison, " G.0"}, {Ratio(3, 1), Pitches::Unison, " G.1"},
        {Ratio(1, 2), Pitches::Unison, " C.-1"}, {Pitches::Unison, Pitches::Unison, " C.0"},
        {Ratio(2, 1), Pitches::Unison, " C.1"}, {Ratio(1, 4), Pitches::Unison, " C.-2"},
        {Ratio(15, 16), Pitches::Unison, " B.-1"},
        // The offset carries the name into the next period: the nominal's number.
        {Ratio(3, 2), Ratio(3, 2), " D.1"},
    };
    for (const auto& C : Cases) EXPECT_EQ(Pitch_Name(C.P, E12, C.Q, 0.3333), C.Name) << C.Name;
    // C flat just under the end of a period carries the next number.
    EXPECT_EQ(Pitch_Name(Step(18, 19), E19, Pitches::Unison, 0.3333), " Cb.1");
    // One step below the unison is spelled as a flat of the C above it and takes that C's number,
    // 0. Compare 15/16 in E12, which is spelled B and so keeps the lower number -1.
    EXPECT_EQ(Pitch_Name(Step(18 - 19, 19), E19, Pitches::Unison, 0.3333), " Cb.0");
    // Step 51 is two steps below the C at 53. Its image is C( and not B), so it carries the number
    // of the next period.
    EXPECT_EQ(Pitch_Name(Step(51, 53), E53, Pitches::Unison, 0.3333), " C(.1");
}

// Pitch_Name gives an empty string when no degree is within the tolerance. Scale_Notation_Check
// then falls back to the pitch itself, as a ratio if it is rational and in cents otherwise, so its
// result can always be shown.
TEST_F(Note_Names, EveryPitchGetsSomeText) {
    EXPECT_EQ(Pitch_Name(Ratio(11, 8), E12, Pitches::Unison, 0.1), "");
    EXPECT_EQ(Scale_Notation_Check(Ratio(11, 8), E12, Pitches::Unison, 0.1), " 11/8");
    // The tolerance is tiny on purpose: 701.955 cents is about 0.02 of a step from G, which the
    // usual 0.3333 would accept.
    EXPECT_EQ(Scale_Notation_Check(Pitches::From_Octaves(701.955 / 1200), E12, Pitches::Unison, 0.001),
              " 701.955 cents");
    // When a name exists the fallback is not used, and the text is the name with its period
    // number, as Pitch_Name gives it.
    EXPECT_EQ(Scale_Notation_Check(Ratio(3, 2), E12, Pitches::Unison, 0.3333), " G.0");
    EXPECT_EQ(Scale_Notation_Check(Ratio(9, 8), E53, Pitches::Unison, 0.3333), " D.0");
}

}  // namespace
