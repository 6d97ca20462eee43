// Names from the lists of the systems that name their degrees by a list: full lists (one name
// per degree) and subset lists (names of some degrees of a finer division).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_private.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

class Name_Lists : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
    void TearDown() override { Initialize(); }
};

// Degree D of a system, as a real pitch.
Pitch Degree(Notation_Code Code, int D) {
    return Pitches::From_Octaves(Period_Value_Of(Code) * D / Division_Of(Code));
}
std::string Name(Notation_Code Code, int D, double Tolerance = 0.3333) {
    return Note_Name(Degree(Code, D), Code, Pitches::Unison, Tolerance);
}
std::string Image(Notation_Code Code, int D) {
    return Note_Name_Image(Degree(Code, D), Code, Pitches::Unison, 0.3333);
}
std::string Of_Octaves(Notation_Code Code, double Octaves, double Tolerance = 0.3333) {
    return Note_Name(Pitches::From_Octaves(Octaves), Code, Pitches::Unison, Tolerance);
}

// Every system with a list of names.
std::vector<Notation_Code> Listed_Systems() {
    std::vector<Notation_Code> Codes;
    for (int N = 1; N <= Number(SAHTT); ++N)
        if (Detail::Has_Name_List(Code_At(N))) Codes.push_back(Code_At(N));
    return Codes;
}

bool Blank(const std::string& S) { return S.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// Every list names each degree of its division (each subset list each of its degrees) with a
// name of the system's one length, and no two degrees of a full list share a name.
TEST_F(Name_Lists, EveryListCoversItsDivision) {
    const std::vector<Notation_Code> Codes = Listed_Systems();
    // 118 systems with full lists (P55 and T55 among them) and 12 with subset lists.
    EXPECT_EQ(Codes.size(), 130u);
    for (Notation_Code Code : Codes) {
        SCOPED_TRACE(std::string(Code_Text(Code)));
        const int N = Division_Of(Code);
        const size_t Length = Name(Code, 0).size();
        std::set<std::string> Names;
        int Named = 0;
        for (int D = 0; D < N; ++D) {
            const std::string S = Name(Code, D);
            EXPECT_EQ(S.size(), Length) << D;
            if (!Blank(S)) {
                ++Named;
                EXPECT_TRUE(Names.insert(S).second || Detail::Is_Subset_System(Code)) << D << " [" << S << "]";
            }
        }
        if (Detail::Is_Subset_System(Code)) {
            EXPECT_GE(static_cast<size_t>(Named) + 1, Detail::Subset_Degrees(Code).size());
        } else if (Code != P36) {
            EXPECT_EQ(Named, N);
        }
    }
}

TEST_F(Name_Lists, FullLists) {
    struct Case {
        Notation_Code Code;
        int Degree;
        const char* Name;
    };
    const Case Cases[] = {
        {D12, 0, "C    Deses"},  {D12, 11, "H    Ces  "},  {AB26, 25, "Z         "}, {AB22, 0, "A         "},
        {AB22, 1, "P         "}, {AB22, 21, "H         "}, {E5, 2, "F    E    "},  {E5, 4, "A         "},
        {N28, 27, "K      "},    {N28, 26, "Jx  Kb "},     {C12, 2, "R2  G1  R "},  {C12, 1, "R1      r "},
        {S36, 3, "S/||\\  T!!!)"}, {P36, 1, "C>     "},    {P36, 2, "       "},    {T55, 3, "Hx  "},
        {P55, 3, "Bx  "},        {P55, 50, "B   "},        {KD, 4, "mis  nes  "},  {P7, 3, "IV  Pelog "},
        // Names past the twelfth of the larger lists, continuing their pattern.
        {P41, 12, "Cx#  Gbbb "}, {P45, 13, "Fbbb Dx#  "},  {A41, 16, "4/   5b/"},   {A55, 5, "1#/  2( "},
        {O56, 12, "Ev   Fbv "},  {O53, 12, "H       "},    {N48, 46, "K|   Ab "},    {M50, 23, "F     E#| "},
        {M45, 21, "F    E#] "},  {S43, 15, "ge   so   "},  {S43, 42, "di   pou  "}, {P64, 5, "Ebbbbb    "},
    };
    for (const Case& C : Cases) EXPECT_EQ(Name(C.Code, C.Degree), C.Name) << Code_Text(C.Code) << " " << C.Degree;
}

TEST_F(Name_Lists, TheTurkishNamesAreLatin1) {
    EXPECT_EQ(Name(A34N, 31), "D\xDCGAH         ");
    EXPECT_EQ(Name(T48N, 0), "KABA \xC7\xC2RG\xC2H    ");
    EXPECT_EQ(Name(A34N, 35), "K\xFCrdi/Nihavend");
}

TEST_F(Name_Lists, OffTheGridTheNameIsBlankButForS5AndP7) {
    const double Between = 0.5 / 12 + 0.01;
    EXPECT_EQ(Of_Octaves(D12, Between), std::string(10, ' '));
    EXPECT_EQ(Of_Octaves(P8, 0.5 / 8), std::string(7, ' '));
    EXPECT_EQ(Of_Octaves(A17, 0.5 / 53), std::string(7, ' '));
    // S5 and P7 name every pitch by its nearest degree.
    for (double Octaves = -1.0; Octaves < 1.0; Octaves += 0.013) {
        EXPECT_FALSE(Blank(Of_Octaves(S5, Octaves))) << Octaves;
        EXPECT_FALSE(Blank(Of_Octaves(P7, Octaves))) << Octaves;
    }
}

TEST_F(Name_Lists, P7ChoosesItsDegreeByCents) {
    auto Cents = [](double C) { return Of_Octaves(P7, C / 1200.0); };
    EXPECT_EQ(Cents(235), "II  Gulu  ");
    EXPECT_EQ(Cents(236), "III Dada  ");
    EXPECT_EQ(Cents(446), "III Dada  ");
    EXPECT_EQ(Cents(447), "IV  Pelog ");
    EXPECT_EQ(Cents(758), "V   Lima  ");
    EXPECT_EQ(Cents(759), "VI  Nem   ");
    EXPECT_EQ(Cents(927), "VI  Nem   ");
    EXPECT_EQ(Cents(928), "VII Barang");
    EXPECT_EQ(Cents(1200 + 759), "VI  Nem   ");
}

TEST_F(Name_Lists, P36NamesTheNearestDegree) {
    // Every pitch counts as on the grid; every third degree has no name.
    EXPECT_EQ(Of_Octaves(P36, 1.4 / 36), "C>     ");
    EXPECT_FALSE(Has_Note_Name(Degree(P36, 2), P36, Pitches::Unison, 0.3333));
    EXPECT_TRUE(Has_Note_Name(Pitches::From_Octaves(1.4 / 36), P36, Pitches::Unison, 0.1));
}

TEST_F(Name_Lists, SubsetLists) {
    EXPECT_EQ(Name(A17, 0), "A    YH");
    EXPECT_EQ(Name(A17, 1), "       ");
    EXPECT_EQ(Name(A17, 4), "B      ");
    EXPECT_EQ(Name(P5, 7), "III Panelu ");
    EXPECT_EQ(Name(P5, 1), std::string(11, ' '));
    EXPECT_EQ(Name(T17, 27), "Solb4");
    EXPECT_EQ(Name(I22, 23), "ma2  mi   ");
    EXPECT_EQ(Name(YA36, 3), "C<   Db+  ");
}

TEST_F(Name_Lists, TwoOctaveSystems) {
    EXPECT_EQ(Name(A34, 0), "A     ");
    EXPECT_EQ(Name(A34, 106), "LE    ");
    EXPECT_EQ(Name(A34, 53), "YH    ");
    EXPECT_EQ(Of_Octaves(A34, 4.0), "A     ");
    EXPECT_EQ(Name(A34N, 106), "TIZ NEVA      ");
}

TEST_F(Name_Lists, YA31NamesAFlatFifthAsTheFifth) {
    EXPECT_EQ(Of_Octaves(YA31, 93.0 / 159), "G    Abb  ");
    EXPECT_EQ(Of_Octaves(YA31, 0.581), "G    Abb  ");
    EXPECT_EQ(Of_Octaves(YA31, 1.581), "G    Abb  ");
    EXPECT_EQ(Of_Octaves(YA31, 0.58), "F##  Gd   ");
    // Degrees 86 to 91 take the name of 92.
    EXPECT_EQ(Name(YA31, 88), "F##  Gd   ");
}

TEST_F(Name_Lists, T48NTakesTheNearestListedDegreeAboveTolerance1) {
    EXPECT_EQ(Name(T48N, 2, 0.5), std::string(15, ' '));
    EXPECT_EQ(Name(T48N, 2, 2.0), "KABA \xC7\xC2RG\xC2H    ");
    EXPECT_EQ(Name(T48N, 3, 2.0), "Kaba N\xEEm Hic\xE2z ");
}

TEST_F(Name_Lists, Images) {
    EXPECT_EQ(Image(C12, 2), " R");
    EXPECT_EQ(Image(C12, 1), " r");
    EXPECT_EQ(Image(D12, 8), " Gis");
    EXPECT_EQ(Image(D12, 1), " Cis");
    EXPECT_EQ(Image(D12, 3), " Es");
    EXPECT_EQ(Image(P7, 3), " IV  Pelog ");
    EXPECT_EQ(Image(I22, 4), " r1");
    EXPECT_EQ(Image(YA36, 6), " Db-");
    EXPECT_EQ(Image(T48N, 18), " H\xDCSEYN\xCE AS\xCER\xC2N ");
    EXPECT_EQ(Image(S36, 3), " S/||\\");
    EXPECT_EQ(Image(A17, 1), " ");
}

TEST_F(Name_Lists, ExactNameTestOfSubsets) {
    EXPECT_FALSE(Has_Note_Name(Degree(A17, 1), A17, Pitches::Unison, 0.5));
    EXPECT_TRUE(Has_Note_Name(Degree(A17, 4), A17, Pitches::Unison, 0.5));
    EXPECT_TRUE(Has_Note_Name(Degree(A17, 1), A17, Pitches::Unison, 1.5));
}
