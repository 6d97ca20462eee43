// Names of ratios in the Sagittal JI systems with the symbol files that ship with the program,
// in the four symbol forms, and the reading of their accidentals back into pitches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"
#include "settings/scale_home.hpp"
#include "support/notation_home.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

Pitch Ratio(int N, int D) { return Pitches::From_Fraction(N, D); }

class Saj_Names : public ::testing::Test {
protected:
    Notation_Home Home{Notation_Home::Shipped()};
    static std::string Name(int N, int D, Notation_Code Code) {
        return Note_Name(Ratio(N, D), Code, Pitches::Unison, 0.3333);
    }
};

struct Saj_Case {
    int N;
    int D;
    const char* Name;
};

struct Form {
    bool Long;
    bool Mixed;
};
constexpr Form Pure_Short{false, false};
constexpr Form Pure_Long{true, false};
constexpr Form Mixed_Short{false, true};
constexpr Form Mixed_Long{true, true};

void Expect_Names(Notation_Code Code, Form F, std::initializer_list<Saj_Case> Cases) {
    Set_Sagittal_Form(F.Long, F.Mixed);
    for (const Saj_Case& C : Cases)
        EXPECT_EQ(Note_Name(Ratio(C.N, C.D), Code, Pitches::Unison, 0.3333), C.Name)
            << Code_Text(Code) << " " << Sagittal_Form_Image() << " " << C.N << "/" << C.D;
}

TEST_F(Saj_Names, Athenian) {
    Expect_Names(SAJI1, Mixed_Long,
                 {{3, 2, "G"}, {5, 4, "E\\!    Fb"}, {7, 4, "Bb!)   A(|\\"}, {11, 8, "F/|\\   Gb(!"},
                  {13, 8, "A(!/   G#|)"}, {45, 32, "F#\\!   Gb"}, {25, 16, "Ab\\!   G#\\\\!"},
                  {125, 64, "C\\\\!   B/|)"}, {10, 9, "D\\!"}, {9, 7, "E|)    F(!/"}, {16, 9, "Bb     A#\\!"}});
    Expect_Names(SAJI1, Pure_Long,
                 {{3, 2, "G"}, {5, 4, "E\\!    F\\!!/"}, {7, 4, "B!!!)  A(|\\"}, {45, 32, "F||\\   G\\!!/"},
                  {25, 16, "A\\!!!  G)||("}, {16, 9, "B\\!!/  A||\\"}, {10, 9, "D\\!"}});
    Expect_Names(SAJI1, Pure_Short,
                 {{5, 4, "E\\!    F\\U/   "}, {7, 4, "BW)    A(|\\"}, {45, 32, "FN\\    G\\U/   "}, {16, 9, "B\\U/   AN\\    "}});
    // The mixed short form writes the short texts and puts the second name one column earlier.
    Expect_Names(SAJI1, Mixed_Short,
                 {{5, 4, "E\\    Fb"}, {7, 4, "Bbt   Am"}, {11, 8, "F^    Gbj"}, {25, 16, "Ab\\   G#_"}});
}

TEST_F(Saj_Names, Promethean) {
    Expect_Names(SAJI2, Mixed_Long,
                 {{5, 4, "E\\!    Fb)|"}, {7, 4, "Bb!)   A(|\\"}, {11, 8, "F/|\\   Gb(!("}, {17, 16, "Db~|(  C#~!"},
                  {19, 16, "Eb)|   D#\\!"}, {23, 16, "Gb(|(  F#~~|"}, {125, 64, "C\\\\!   B/|)"}});
    Expect_Names(SAJI2, Pure_Long, {{17, 16, "D(!!(  C)//||"}, {19, 16, "E(!!~  D||\\"}});
}

TEST_F(Saj_Names, Herculean) {
    Expect_Names(SAJI3, Mixed_Long,
                 {{5, 4, "E\\!    Fb'|"}, {7, 4, "Bb!)   A.(|\\"}, {13, 8, "A(!/   G#.|)"}, {29, 16, "Bb'|\\  A#~|"},
                  {128, 125, "Db\\!)  C.//|"}});
}

TEST_F(Saj_Names, OlympianPutsTheSecondNameAtColumn10) {
    Expect_Names(SAJI4, Mixed_Long,
                 {{5, 4, "E\\!      Fb'|"}, {11, 8, "F/|\\     Gb'(!("}, {23, 16, "Gb'(|(   F#~~|"},
                  {29, 16, "Bb'|\\    A#'~|"}});
    Expect_Names(SAJI4, Mixed_Short, {{5, 4, "E\\      Fb'"}, {23, 16, "Gb'q    F#\xB6"}});
}

TEST_F(Saj_Names, TrojanWritesOneName) {
    Expect_Names(SA12R, Mixed_Long,
                 {{3, 2, "G"}, {5, 4, "E\\!"}, {6, 5, "Eb/|"}, {7, 4, "Bb!)"}, {11, 8, "F/|\\"}, {17, 16, "Db"},
                  {45, 32, "F#\\!"}});
    Expect_Names(SA12R, Pure_Long, {{6, 5, "E!!/"}, {7, 4, "B!!!)"}, {45, 32, "F||\\"}});
}

TEST_F(Saj_Names, HighTolerance) {
    Expect_Names(SAHTT, Mixed_Long,
                 {{5, 4, "E\\!    Fb"}, {7, 4, "Bb!)   A(|)"}, {11, 8, "F/|\\   Gb!)"}, {13, 8, "A(!)   G#|)"},
                  {125, 64, "C\\!/   B/|\\"}});
}

TEST_F(Saj_Names, ImagesAndTheExactNameTest) {
    Set_Sagittal_Form(true, true);
    EXPECT_EQ(Note_Name_Image(Ratio(7, 4), SAJI1, Pitches::Unison, 0.3333), " Bb!)");
    EXPECT_EQ(Note_Name_Image(Ratio(3, 2), SAJI2, Pitches::Unison, 0.3333), " G");
    EXPECT_TRUE(Has_Note_Name(Pitches::From_Float(1.2345), SAJI3, Pitches::Unison, 0.3333));
    // The offset multiplies the pitch before it is named.
    EXPECT_EQ(Note_Name(Ratio(5, 4), SAJI1, Ratio(3, 2), 0.3333), "B\\!    Cb");
}

// ---- Reading back ---------------------------------------------------------------------------

// The size in octaves of a name read back: its letter on the chain of the file's fifth, and its
// accidentals by Saj_Value_Of.
double Read_Back(const std::string& Name, Notation_Code Code) {
    const std::string Word = Name.substr(0, Name.find(' '));
    const int Position = static_cast<int>(std::string_view("FCGDAEB").find(Word[0])) - 1;
    const Pitch Accidentals = Saj_Value_Of(std::string_view(Word).substr(1), Code);
    return Position * Pitches::Log2_Of(Saj_Parameters().Fifth) + Pitches::Log2_Of(Accidentals);
}

// The distance in cents of two sizes in octaves, octaves apart disregarded.
double Cents_Apart(double A, double B) {
    const double D = std::remainder(A - B, 1.0);
    return std::fabs(D) * 1200.0;
}

TEST_F(Saj_Names, NamesReadBackNearTheirRatios) {
    // The widest range of deviations that one symbol serves, half of it, in each system.
    const std::pair<Notation_Code, double> Systems[] = {
        {SAJI1, 7.9}, {SAJI2, 3.6}, {SAJI3, 3.6}, {SAJI4, 3.6}, {SA12R, 8.34}, {SAHTT, 13.1},
    };
    for (const Form F : {Mixed_Long, Mixed_Short}) {
        Set_Sagittal_Form(F.Long, F.Mixed);
        for (const auto& [Code, Tolerance] : Systems) {
            for (int N = 2; N <= 64; ++N) {
                for (int D = 1; D < N; ++D) {
                    const std::string Name = Note_Name(Ratio(N, D), Code, Pitches::Unison, 0.3333);
                    SCOPED_TRACE(std::string(Code_Text(Code)) + " " + std::to_string(N) + "/" +
                                 std::to_string(D) + " " + Name);
                    ASSERT_LE(Cents_Apart(Read_Back(Name, Code), std::log2(double(N) / D)), Tolerance);
                    // The second name, too.
                    const size_t Second = Name.find_first_not_of(' ', Name.find(' '));
                    if (Second != std::string::npos) {
                        ASSERT_LE(Cents_Apart(Read_Back(Name.substr(Second), Code), std::log2(double(N) / D)),
                                  Tolerance);
                    }
                }
            }
        }
    }
}

TEST_F(Saj_Names, ReadingAccidentals) {
    Set_Sagittal_Form(true, true);
    // Exact fifth and octave: exact pitches.
    const Pitch Sharp_Less_A_Comma = Saj_Value_Of("#\\!", SAJI1);
    EXPECT_TRUE(Pitches::Identical(Sharp_Less_A_Comma, Ratio(2187 * 80, 2048 * 81)));
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("bb", SAJI1), Ratio(2048 * 2048, 2187 * 2187)));
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("x", SAJI1), Ratio(2187 * 2187, 2048 * 2048)));
    // The longest symbol that the text begins with.
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("/|", SAJI1), Ratio(81, 80)));
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("/|\\", SAJI1), Ratio(33, 32)));
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("/|)", SAJI1), Ratio(1053, 1024)));
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("|//|", SAJI1), Pitches::Unison));
    // One symbol only, and only symbols of the table in the current form.
    EXPECT_THROW(Saj_Value_Of("/|/|", SAJI1), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Saj_Value_Of("~|", SAJI1), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Saj_Value_Of("/N\\", SAJI1), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_THROW(Saj_Value_Of("f", SAJI1), Math_Exceptions::LEXICAL_ERROR);
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("~|", SAJI2), Ratio(2187, 2176)));
    Set_Sagittal_Form(false, true);
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("f", SAJI1), Ratio(64, 63)));
    EXPECT_TRUE(Pitches::Identical(Saj_Value_Of("#t", SAJI1), Ratio(2187 * 63, 2048 * 64)));
    EXPECT_THROW(Saj_Value_Of("|)", SAJI1), Math_Exceptions::LEXICAL_ERROR);
    // The 12-relative notation reads its symbols as sizes in cents on its apotome of 100 cents.
    EXPECT_NEAR(Pitches::Log2_Of(Saj_Value_Of("#/", SA12R)) * 1200, 100.0 + 100.0 / 6, 1e-6);
}

}  // namespace
