// Reading note names back into step numbers and pitches: what Note_Name writes reads back to the
// step or ratio it was made from, the families of names, and the errors of bad names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "notation/pitch_notations_reading.hpp"
#include "settings/scale_home.hpp"
#include "support/notation_home.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

// The notation module with the Sagittal symbol file that ships with the program.
class Reading : public ::testing::Test {
protected:
    void SetUp() override { Load_Sag_Et_File(); }
    Notation_Home Home{Notation_Home::Shipped()};
};

Pitch Degree(Notation_Code Code, int D) {
    return Pitches::From_Octaves(Period_Value_Of(Code) * D / Division_Of(Code));
}

int Step_In_Period(int M, Notation_Code Code) { return ((M % Division_Of(Code)) + Division_Of(Code)) % Division_Of(Code); }

// The size in octaves of a pitch reduced into the octave.
double Octave_Class(const Pitch& P) {
    const double S = Pitches::Log2_Of(P);
    return S - std::floor(S + 1.0e-9);
}

void Expect_Pitch(const Pitch& P, double N, double D) {
    EXPECT_NEAR(Pitches::Log2_Of(P), std::log2(N / D), 1.0e-12) << N << "/" << D;
}

}  // namespace

// Every name of every degree of every equal division of the catalogue reads back to that degree:
// the name with its period number, and the preferred spelling alone (typed with "`" for the
// down accent of the Sagittal symbols).
TEST_F(Reading, EveryNameOfEveryEqualDivisionReadsBackToItsDegree) {
    int Systems = 0;
    std::set<std::string> With_Shared_Names;
    for (int I = 1; I < Code_Count; ++I) {
        const Notation_Code Code = Code_At(I);
        if (Code >= EITZ && Code <= SAHTT) continue;
        if (Is_Sagittal_Et(Code) && Sag_Definition(Code) == E12) continue;
        ++Systems;
        std::map<std::string, int> First_Degree;
        for (int K = 0; K < Division_Of(Code); ++K) {
            const Pitch P = Degree(Code, K);
            const std::string Image = Note_Name_Image(P, Code, Pitches::Unison, 0.3333);
            if (!Has_Note_Name(P, Code, Pitches::Unison, 0.3333) || Image == " ") continue;
            // A few subset lists give two neighbouring degrees one name; it reads as the first.
            if (!First_Degree.emplace(Image, K).second) {
                With_Shared_Names.insert(std::string(Code_Text(Code)));
                continue;
            }
            SCOPED_TRACE(std::string(Code_Text(Code)) + " degree " + std::to_string(K) + " [" + Image + "]");
            const std::string Name = Pitch_Name(P, Code, Pitches::Unison, 0.3333);
            EXPECT_EQ(Step_In_Period(Parse_Note_Name(Name, Code), Code), K) << Name;
            EXPECT_NEAR(Octave_Class(Value_Of_Note(Name, Code)) * Division_Of(Code) / Period_Value_Of(Code),
                        Octave_Class(P) * Division_Of(Code) / Period_Value_Of(Code), 1.0e-6);
            std::string Typed = Image;
            if (Is_Sagittal_Et(Code))
                for (char& C : Typed)
                    if (C == '.') C = '`';
            if (Typed.find('.') == std::string::npos) {
                EXPECT_EQ(Step_In_Period(Parse_Note_Name(Typed, Code), Code), K);
            }
        }
    }
    EXPECT_GT(Systems, 750);
    EXPECT_EQ(With_Shared_Names, (std::set<std::string>{"P17", "YA31"}));
}

TEST_F(Reading, StepsOfLettersAndAccidentals) {
    struct Case {
        Notation_Code Code;
        const char* Name;
        int Step;
    };
    const Case Cases[] = {
        {E12, "C", 0},      {E12, "C#", 1},     {E12, "Db", 1},     {E12, "B#", 12},   {E12, "Cb", -1},
        {E12, "C.1", 12},   {E12, "A.-1", -3},  {E12, "C##", 2},    {E12, "Cx", 2},    {E12, "C/", 0},
        {E12, "  g#", 8},   {E53, "D/", 10},    {E53, "C#", 5},     {E53, "D\\.2", 114}, {E31, "C^", 1},
        {E31, "C|", 1},     {E31, "Db;", 2},    {P36, "Cp", -2},    {P36, "C>", 1},    {P36, "Cz", 0},
        {C1200, "E-14", 394}, {C1200, "G+2", 704}, {C1200, "C#-14", 100}, {C1200, "C#\\", 92},
        {C1200Q, "Db-25", 75}, {C1200Q, "C#|", 150}, {C1200Q, "B|+49", 1199}, {T55, "Hx", 58},
        {P55, "Bx", 58},    {E23, "C-)", 1},    {E23, "D(-", 2},    {E50U, "Cs", 1},   {L66, "C#", 3},
    };
    for (const Case& C : Cases) EXPECT_EQ(Parse_Note_Name(C.Name, C.Code), C.Step) << Code_Text(C.Code) << " " << C.Name;
}

TEST_F(Reading, NamesFoundAmongTheSystemsNames) {
    EXPECT_EQ(Parse_Note_Name("Ab", N19), -1);  // the top of the period below
    EXPECT_EQ(Parse_Note_Name("Ab.1", N19), 18);
    EXPECT_EQ(Parse_Note_Name("ces", D12), -1);
    EXPECT_EQ(Parse_Note_Name("Gis", D12), 8);
    EXPECT_EQ(Parse_Note_Name("As.2", D12), 32);
    // C12 tells capitals from small letters.
    EXPECT_EQ(Parse_Note_Name("g", C12), 3);
    EXPECT_EQ(Parse_Note_Name("G", C12), 4);
    EXPECT_EQ(Parse_Note_Name("P", C12), 7);
    // A name of several words, and a one-word name that another name holds.
    EXPECT_EQ(Parse_Note_Name("Pes Beyati", A34N), 4);
    EXPECT_EQ(Parse_Note_Name("Beyati", A34N), 57);
    EXPECT_EQ(Parse_Note_Name("IV  Pelog", P7), 3);
    EXPECT_EQ(Parse_Note_Name("C`", V31), 216);
    EXPECT_THROW(Parse_Note_Name("Dx", D12), Math_Exceptions::LEXICAL_ERROR);
}

// The sizes of the accidentals are kept per system once names were read, and follow a fifth set
// afterwards.
TEST_F(Reading, AccidentalsFollowAFifthSetAfterNamesWereRead) {
    const int Sharp = Parse_Note_Name("C#", E12);
    EXPECT_EQ(Sharp, System_Pair_Property(E12).first);
    Set_Alt_Fifth(E12, 5);
    const int Other = System_Pair_Property(E12).first;
    EXPECT_NE(Other, Sharp);
    EXPECT_EQ(Parse_Note_Name("C#", E12), Other);
    Set_Alt_Fifth(E12, 0);
    EXPECT_EQ(Parse_Note_Name("C#", E12), Sharp);
}

TEST_F(Reading, BohlenPierceAndOctatonicLetters) {
    EXPECT_EQ(Parse_Note_Name("J", BP), 9);
    EXPECT_EQ(Parse_Note_Name("Hx", BP), 9);
    EXPECT_EQ(Parse_Note_Name("C", BP), 0);
    EXPECT_EQ(Parse_Note_Name("C.1", BP), 13);
    EXPECT_EQ(Parse_Note_Name("Cis", BP), 1);  // BP's own names
    EXPECT_EQ(Octatonic_Nominals(O56), (std::array<int, 9>{0, 5, 14, 19, 28, 33, 42, 47, 56}));
    EXPECT_EQ(Parse_Note_Name("D^|", O56), 8);
    EXPECT_EQ(Parse_Note_Name("Hb", O56), 28);
    EXPECT_EQ(Parse_Note_Name("Cz", O56), 0);  // other characters are passed over
    EXPECT_THROW(Octatonic_Nominals(E12), CONSTRAINT_ERROR);
}

TEST_F(Reading, SagittalSymbols) {
    // SA31 has its own definition: its first symbol is one step, the inverse one step down.
    ASSERT_EQ(Sag_Definition(SA31), SA31);
    const std::string First(Sag_Symbols(Sag_First(SA31) + 1).substr(0, Sag_Symbols(Sag_First(SA31) + 1).find(' ')));
    EXPECT_EQ(Parse_Note_Name("C" + First, SA31), 1);
    EXPECT_EQ(Parse_Note_Name("C" + Ji_Symbol_Text(First), SA31), -1);
    EXPECT_EQ(Parse_Note_Name("d#.1", SA31), 38);
    EXPECT_EQ(Parse_Note_Name("D\\Y/", SA31), 1);
    // SA2 uses the definition of 12: counts are scaled down, truncated toward zero.
    EXPECT_EQ(Parse_Note_Name("F/N\\", SA2), 1);
    EXPECT_EQ(Parse_Note_Name("C/N\\", SA2), 0);
    // The down accent is typed as "`" (a "." begins the period number).
    EXPECT_EQ(Parse_Note_Name(Note_Name_Image(Degree(SA44, 1), SA44, Pitches::Unison, 0.3333).replace(2, 1, "`"), SA44), 1);
    EXPECT_THROW(Parse_Note_Name("C?", SA31), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Parse_Note_Name("H", SA31), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Parse_Note_Name("C", SA101), Math_Exceptions::ARGUMENT_ERROR);
}

TEST_F(Reading, LinearTemperamentGeneratorCounts) {
    EXPECT_EQ(Parse_Note_Name("1", LT), 7);
    EXPECT_EQ(Parse_Note_Name("-1.1", LT), 5);
    EXPECT_EQ(Parse_Note_Name("11.-6", LT), 5);
    Expect_Pitch(Value_Of_Note("1", LT), std::pow(2.0, 7.0 / 12), 1);
    Expect_Pitch(Value_Of_Note("-1.1", LT), 2 * std::pow(2.0, -7.0 / 12), 1);
    EXPECT_THROW(Value_Of_Note("x", LT), Math_Exceptions::LEXICAL_ERROR);
}

TEST_F(Reading, BadNames) {
    for (const char* Text : {"", "   ", "H", "C?", "C.x", "C.", "C.'", "C-", "C.99999999999", "C#.-999999999"})
        EXPECT_THROW(Parse_Note_Name(Text, E12), Math_Exceptions::LEXICAL_ERROR) << "[" << Text << "]";
    for (Notation_Code Code : {JI, JI2, EITZ, EITZ7, SAJI1, SAHTT})
        EXPECT_THROW(Parse_Note_Name("C", Code), Math_Exceptions::ARGUMENT_ERROR) << Code_Text(Code);
    EXPECT_THROW(Value_Of_Note("C", SA101), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(Up_Steps(P5), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(Up_Steps(T72), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_THROW(Letter_Value('H', "CDEFGABC", std::array{0, 2, 4, 5, 7, 9, 11, 12}), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_EQ(Letter_Value('a', "CDEFGABC", std::array{0, 2, 4, 5, 7, 9, 11, 12}), 9);
}

TEST_F(Reading, UpSteps) {
    EXPECT_EQ(Up_Steps(E12), 1);
    EXPECT_EQ(Up_Steps(E7), 0);
    EXPECT_EQ(Up_Steps(A48), 2);
    EXPECT_EQ(Up_Steps(E205B), 10);
    EXPECT_EQ(Up_Steps(C1200Q), 50);
    EXPECT_EQ(Up_Steps(O40), 1);
    EXPECT_EQ(Up_Steps(SAJI2), 1);
}

TEST_F(Reading, JustIntonationNames) {
    Expect_Pitch(Value_Of_Note("E\\", JI), 5, 4);
    EXPECT_FALSE(Pitches::Is_Rational(Value_Of_Note("E\\", JI)));
    Expect_Pitch(Value_Of_Note("e\\", JI), 5, 4);
    Expect_Pitch(Value_Of_Note("  E\\", JI), 5, 4);
    Expect_Pitch(Value_Of_Note("Bb7", JI), 1024, 567);
    Expect_Pitch(Value_Of_Note("C#'", JI), 17, 16);
    Expect_Pitch(Value_Of_Note("Ab|", JI2), 13, 8);
    Expect_Pitch(Value_Of_Note("Ab|", JI), 128.0 * 27, 81.0 * 26);
    Expect_Pitch(Value_Of_Note("C#b'", JI2), 17, 16);
    Expect_Pitch(Value_Of_Note("F#@", JI2), 23, 16);
    Expect_Pitch(Value_Of_Note("F#@", JI), 729.0 * 24, 512.0 * 23);
    Expect_Pitch(Value_Of_Note("E\\.1", JI), 5, 2);
    Expect_Pitch(Value_Of_Note("E\\.-1", JI), 5, 8);
    Expect_Pitch(Value_Of_Note("C;'", JI), 31, 32);
    for (const char* Text : {"E.x", "E.", "H", "", "  ", "Cq"})
        EXPECT_THROW(Value_Of_Note(Text, JI), Math_Exceptions::LEXICAL_ERROR) << "[" << Text << "]";
}

TEST_F(Reading, EitzNames) {
    Expect_Pitch(Value_Of_Note("E-1", EITZ), 5, 4);
    Expect_Pitch(Value_Of_Note("C+1/2", EITZ), std::sqrt(81.0 / 80), 1);
    Expect_Pitch(Value_Of_Note("G+0", EITZ), 3, 2);
    Expect_Pitch(Value_Of_Note("Eb+1", EITZ), 6, 5);
    Expect_Pitch(Value_Of_Note("Bb-1a", EITZ7), 7, 4);
    // B# is B raised by an apotome, above the octave.
    Expect_Pitch(Value_Of_Note("B#-12p", EITZ), 2 * std::pow(531441.0 / 524288, -11), 1);
    // Symbols of the higher primes mean nothing in the Eitz names.
    Expect_Pitch(Value_Of_Note("E#'%@*d-1", EITZ), 5, 4);
    Expect_Pitch(Value_Of_Note("E-1.1", EITZ), 5, 2);
    EXPECT_ANY_THROW(Value_Of_Note("E-x", EITZ));
    EXPECT_THROW(Value_Of_Note("-1", EITZ), Math_Exceptions::LEXICAL_ERROR);
}

// The names of ratios read back to the ratios they were made from, up to octaves: every JI and
// JI2 name, and the Eitz names of 5-limit (7-limit) ratios; the other Eitz names stand for
// their ratios within a hundredth of a cent.
TEST_F(Reading, NamesOfRatiosReadBackToTheirRatios) {
    for (int D = 1; D <= 48; ++D) {
        for (int N = D; N <= 2 * D; ++N) {
            const Pitch R = Pitches::From_Fraction(N, D);
            for (Notation_Code Code : {JI, JI2, EITZ, EITZ7}) {
                const std::string Name = Note_Name(R, Code, Pitches::Unison, 0.5);
                if (Name.find_first_not_of(' ') == std::string::npos) continue;
                const double Off = std::remainder(Pitches::Log2_Of(Value_Of_Note(Name, Code)) - Pitches::Log2_Of(R), 1.0);
                const bool Exact = Code == JI || Code == JI2 || Name.find('/') == std::string::npos;
                EXPECT_NEAR(Off, 0.0, Exact ? 1.0e-12 : 0.01 / 1200) << Code_Text(Code) << " " << N << "/" << D << " [" << Name << "]";
            }
        }
    }
}

// Read on the exact fifth 3/2, a name of JI, JI2 or an Eitz system is the exact ratio it spells,
// the very ratio it was named from (the reading with the real fifth gives its size alone); a
// comma count that is a fraction stays real, and the other systems read as before.
TEST_F(Reading, NamesOfRatiosReadAsTheirExactRatios) {
    const auto Exactly = [](const Pitch& P, int N, int D) {
        return Pitches::Is_Rational(P) && Pitches::Identical(P, Pitches::From_Fraction(N, D));
    };
    EXPECT_TRUE(Exactly(Ratio_Of_Note("E.0", JI2), 81, 64));
    EXPECT_FALSE(Pitches::Is_Rational(Value_Of_Note("E.0", JI2)));
    EXPECT_TRUE(Exactly(Ratio_Of_Note("E\\", JI), 5, 4));
    EXPECT_TRUE(Exactly(Ratio_Of_Note("Bb7", JI), 1024, 567));
    EXPECT_TRUE(Exactly(Ratio_Of_Note("F#@.-1", JI2), 23, 32));
    EXPECT_TRUE(Exactly(Ratio_Of_Note("Ab|", JI2), 13, 8));
    EXPECT_TRUE(Exactly(Ratio_Of_Note("Bb-1a", EITZ7), 7, 4));
    EXPECT_TRUE(Exactly(Ratio_Of_Note("E-1.1", EITZ), 5, 2));
    EXPECT_FALSE(Pitches::Is_Rational(Ratio_Of_Note("C+1/2", EITZ)));
    Expect_Pitch(Ratio_Of_Note("C+1/2", EITZ), std::sqrt(81.0 / 80), 1);
    EXPECT_TRUE(Pitches::Identical(Ratio_Of_Note("C#.1", E12), Value_Of_Note("C#.1", E12)));
    EXPECT_THROW(Ratio_Of_Note("H", JI2), Math_Exceptions::LEXICAL_ERROR);
    // Every JI and JI2 name of a ratio up to 48 reads back to that ratio exactly, up to octaves.
    for (int D = 1; D <= 48; ++D)
        for (int N = D; N < 2 * D; ++N)
            for (Notation_Code Code : {JI, JI2}) {
                const Pitch R = Pitches::From_Fraction(N, D);
                std::string Name = Note_Name(R, Code, Pitches::Unison, 0.5);
                Name.erase(0, Name.find_first_not_of(' '));
                Name = Name.substr(0, Name.find(' '));
                if (Name.empty()) continue;
                // (A name without its octave may lie below C: "C[L" is 21/22.)
                Pitch Read = Ratio_Of_Note(Name, Code);
                while (Pitches::Log2_Of(Read) < 0) Read = Pitches::Multiply(Read, Pitches::Octave);
                Read = Pitches::Reduce(Read, Pitches::Octave);
                EXPECT_TRUE(Pitches::Is_Rational(Read) && Pitches::Identical(Read, R))
                    << Code_Text(Code) << " " << N << "/" << D << " [" << Name << "]";
            }
}

TEST_F(Reading, SagittalJustIntonationNames) {
    // The nominals from the fifth of the system's symbol file, the symbols from its table.
    Expect_Pitch(Value_Of_Note("G", SAJI1), 3, 2);
    Expect_Pitch(Value_Of_Note("F.1", SAJI1), 8, 3);
    const std::string Name = Note_Name_Image(Pitches::From_Fraction(5, 4), SAJI1, Pitches::Unison, 0.5);
    Expect_Pitch(Value_Of_Note(Name, SAJI1), 5, 4);
    EXPECT_TRUE(Pitches::Is_Rational(Value_Of_Note(Name, SAJI1)));
    EXPECT_THROW(Value_Of_Note("H", SAJI1), Math_Exceptions::LEXICAL_ERROR);
}

TEST_F(Reading, EqualDivisionNamesAsPitches) {
    Expect_Pitch(Value_Of_Note("G", E12), std::pow(2.0, 7.0 / 12), 1);
    Expect_Pitch(Value_Of_Note("G.1", E12), 2 * std::pow(2.0, 7.0 / 12), 1);
    Expect_Pitch(Value_Of_Note("Cb", E12), std::pow(2.0, -1.0 / 12), 1);
    Expect_Pitch(Value_Of_Note("J", BP), std::pow(3.0, 9.0 / 13), 1);
    Expect_Pitch(Value_Of_Note("LE", A34), 4, 1);
}

// The period numbers of names take the position of the name's nominal from its reading.
TEST_F(Reading, PeriodNumbersFollowTheNominalsPosition) {
    EXPECT_EQ(Pitch_Name(Degree(T55, 3), T55, Pitches::Unison, 0.3333), " Hx.-1");
    EXPECT_EQ(Pitch_Name(Degree(C12, 9), C12, Pitches::Unison, 0.3333), " D.0");
    EXPECT_EQ(Pitch_Name(Degree(E12, 0), E12, Pitches::Unison, 0.3333), " C.0");
    EXPECT_EQ(Pitch_Name(Pitches::From_Fraction(1, 2), E12, Pitches::Unison, 0.3333), " C.-1");
    EXPECT_EQ(Pitch_Name(Degree(E19, 18), E19, Pitches::Unison, 0.3333), " Cb.1");
    EXPECT_EQ(Parse_Note_Name(" Cb.1", E19), 18);
}

// A name whose letters beyond ASCII the system's table holds in Latin-1 reads the same typed in
// UTF-8, as a line typed by hand or composed by a window gives it; a text of no Latin-1 form, or
// no name in either form, stays refused.
TEST_F(Reading, ALatin1NameReadsTheSameTypedInUtf8) {
    const int Latin1 = Parse_Note_Name("D\xDCGAH", A34N);
    EXPECT_EQ(Parse_Note_Name("D\xC3\x9CGAH", A34N), Latin1);
    EXPECT_EQ(Parse_Note_Name("S\xC3\xBCnb\xC3\xBCle", A34N), Parse_Note_Name("S\xFCnb\xFCle", A34N));
    EXPECT_TRUE(Pitches::Identical(Value_Of_Note("D\xC3\x9CGAH.1", A34N), Value_Of_Note("D\xDCGAH.1", A34N)));
    EXPECT_THROW(Parse_Note_Name("D\xE2\x82\xACGAH", A34N), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Parse_Note_Name("\xC3\xA9t\xC3\xA9", A34N), Math_Exceptions::LEXICAL_ERROR);
}
