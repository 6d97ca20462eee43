// The catalogue of notation systems: codes, lookup, titles, families.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "notation/pitch_notations.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;

namespace {

// The current notation and the Sagittal definitions are global, so they are reset before each test
// and again after it, lest a changed setting reach tests elsewhere in the same program.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
    void TearDown() override { Initialize(); }
};

// Lets every Sagittal equal-temperament system use its own definition.
void Define_Every_Sagittal_System() {
    // These systems close the catalogue, so the loop can run to its end. Until a system has a
    // definition, looking up its text throws No_Notation.
    for (int N = Number(First_Sagittal_Et_Code); N < Code_Count; ++N)
        Set_Sag_Definition(Code_At(N), Code_At(N));
}

TEST_F(Catalogue, HasNineHundredEightyTwoUniqueCodesInOrder) {
    // Needed before the loop, which reads every code back from its text.
    Define_Every_Sagittal_System();
    std::set<std::string> Seen;
    for (int N = 0; N < Code_Count; ++N) {
        const Notation_Code Code = Code_At(N);
        EXPECT_EQ(Number(Code), N);
        const std::string Text(Code_Text(Code));
        EXPECT_TRUE(Seen.insert(Text).second) << Text << " twice";
        EXPECT_EQ(Value_Of_Code(Text), Code) << Text;
    }
    EXPECT_EQ(Seen.size(), 982u);
    EXPECT_THROW(Code_At(982), CONSTRAINT_ERROR);
    EXPECT_THROW(Code_At(-1), CONSTRAINT_ERROR);
}

TEST_F(Catalogue, FixedPositions) {
    // The numbers are positions in the catalogue list. A row added or removed shifts all the later
    // ones, and the first failing case here shows roughly where that happened.
    const struct {
        Notation_Code Code;
        int Number;
        const char* Text;
    } Cases[] = {
        {LT, 0, "LT"},         {E5, 1, "E5"},         {E12, 12, "E12"},      {C1200, 574, "C1200"},
        {C1200Q, 575, "C1200Q"}, {A16, 576, "A16"},   {A66, 585, "A66"},     {N10, 586, "N10"},
        {N75, 606, "N75"},     {O27, 607, "O27"},     {T75, 614, "T75"},     {O16, 615, "O16"},
        {O60, 625, "O60"},     {Q9, 626, "Q9"},       {Q22, 630, "Q22"},     {T19, 631, "T19"},
        {T72, 636, "T72"},     {BP, 637, "BP"},       {KG, 640, "KG"},       {EITZ, 642, "EITZ"},
        {JI2, 645, "JI2"},     {SAJI1, 646, "SAJI1"}, {SAHTT, 651, "SAHTT"}, {SA2, 652, "SA2"},
        {SA224, 926, "SA224"}, {SA342, 981, "SA342"}, {E494, 573, "E494"},   {E273A, 443, "E273A"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(Number(C.Code), C.Number) << C.Text;
        EXPECT_EQ(Code_Text(C.Code), C.Text);
    }
}

// Every row of the catalogue list: its code's text is the row's name, and reading the text of an
// available system gives the code again; a number outside the list has no text.
TEST_F(Catalogue, EveryCodeHasTheTextOfItsRow) {
    // The list file is included with the macro turning each row into its own name as a string, so
    // the array follows the list without a second copy to maintain.
    const std::string_view Rows[] = {
#define ORVEL_NOTATION(Code) #Code,
#include "notation/notation_codes.def"
#undef ORVEL_NOTATION
    };
    // Fatal on failure, because the loop below indexes Rows up to Code_Count.
    ASSERT_EQ(std::size(Rows), static_cast<size_t>(Code_Count));
    Define_Every_Sagittal_System();
    int Read_Back = 0;
    for (int N = 0; N < Code_Count; ++N) {
        const Notation_Code Code = Code_At(N);
        ASSERT_EQ(Code_Text(Code), Rows[N]) << N;
        if (!Is_Available(Code)) continue;
        EXPECT_EQ(Value_Of_Code(Rows[N]), Code) << Rows[N];
        ++Read_Back;
    }
    // Guards against a loop that passes by skipping nearly everything as unavailable.
    EXPECT_GT(Read_Back, Code_Count / 2);
    // The cast makes a code one past the end. The text lookup answers with std::out_of_range,
    // unlike Code_At, which throws CONSTRAINT_ERROR for such a number.
    EXPECT_THROW(Code_Text(static_cast<Notation_Code>(Code_Count)), std::out_of_range);
}

// Runs written compactly in the catalogue list are complete and in place.
TEST_F(Catalogue, RunsAreExpandedWithoutGaps) {
    // Each row names the codes just before and just after a run: following L111 come E112 to E117
    // without a gap, and then E117B. Two runs may meet at such a code, as the first two do at
    // E117B.
    const struct {
        const char* Before;
        int First, Last;
        const char* Prefix;
        const char* After;
    } Runs[] = {
        {"L111", 112, 117, "E", "E117B"}, {"E117B", 118, 129, "E", "E129B"},
        {"E129B", 130, 144, "E", "R144"}, {"E237A", 238, 253, "E", "E253B"},
        {"SAHTT", 2, 4, "SA", "SA5"},       {"SA196N", 197, 270, "SA", "SA277"},
    };
    Define_Every_Sagittal_System();
    for (const auto& R : Runs) {
        int N = Number(Value_Of_Code(R.Before));
        for (int K = R.First; K <= R.Last; ++K) {
            // Advanced before the comparison, so N rests on the last code of the run when the loop
            // ends and N + 1 is the code after it.
            ++N;
            EXPECT_EQ(Code_Text(Code_At(N)), std::string(R.Prefix) + std::to_string(K));
        }
        EXPECT_EQ(Code_Text(Code_At(N + 1)), R.After);
    }
}

TEST_F(Catalogue, LookupTrimsSpacesAndIgnoresCase) {
    EXPECT_EQ(Value_Of_Code(" e12 "), E12);
    EXPECT_EQ(Value_Of_Code("sahtt"), SAHTT);
    Current_Notation = E31;
    EXPECT_EQ(Value_Of_Code(""), E31);
    // Only the empty text means the current system; a text of blanks is an error. Tabs are not
    // trimmed, and a space inside the name is not removed.
    for (const char* Bad : {"E11", "   ", "\tE12", "E12X", "E 12"}) {
        EXPECT_THROW(Value_Of_Code(Bad), No_Notation) << '"' << Bad << '"';
    }
}

TEST_F(Catalogue, SetCurrentCodeKeepsTheSystemOnFailure) {
    EXPECT_EQ(Current_Code(), "E12");
    Set_Current_Code("e31");
    EXPECT_EQ(Current_Notation, E31);
    EXPECT_EQ(Current_Code(), "E31");
    EXPECT_THROW(Set_Current_Code("E11"), No_Notation);
    EXPECT_EQ(Current_Notation, E31);
    Set_Current_Code("");
    EXPECT_EQ(Current_Notation, E31);
}

TEST_F(Catalogue, SagittalSystemsNeedADefinition) {
    // The 652 codes numbered before SA2 are available from the start. Each Sagittal equal
    // temperament adds one when it is defined, so SA72 makes 653 and leaves SA73 unavailable.
    EXPECT_EQ(Available_Count(), 652);
    EXPECT_TRUE(Is_Available(SAHTT));
    EXPECT_FALSE(Is_Available(SA72));
    EXPECT_THROW(Value_Of_Code("SA72"), No_Notation);
    EXPECT_THROW(Sag_Definition(E12), CONSTRAINT_ERROR);

    Set_Sag_Definition(SA72, SA72);
    EXPECT_EQ(Value_Of_Code("sa72"), SA72);
    EXPECT_THROW(Value_Of_Code("SA73"), No_Notation);
    EXPECT_FALSE(Is_Available(SA73));
    EXPECT_EQ(Available_Count(), 653);
    EXPECT_THROW(Set_Current_Code("SA73"), No_Notation);
    EXPECT_EQ(Current_Notation, E12);
}

TEST_F(Catalogue, Titles) {
    const struct {
        Notation_Code Code;
        const char* Title;
    } Cases[] = {
        {E12, "Notation system for 12-tone equal"},
        {E17, "Notation system for 17-tone equal with Pythagorean names"},
        {E19, "Notation system for 19-tone equal with Pythagorean names"},
        {E40, "Notation system for 40-tone equal with Pythagorean names"},
        {E59A, "Notation system for 59-tone equal with second-best fifth"},
        {V31, "Notation for a possible Archicembalo tuning"},
        {SA5N, "Sagittal notation system for 5-tone equal (native fifth)"},
        {SA72, "Sagittal notation system for 72-tone equal"},
        {P64, "Pythagorean names for 64-tone equal"},
        {P23, "Pythagorean names for 23-tone equal"},
        {E49AC, "Notation for 49-tone equal with second-best fifth and chromatic semitones"},
        {E309AB, "Notation system for 309-tone equal with second-best fifth and syntonic comma"},
        {NT48, "Neutral 48-tone equal names"},
        {L111, "Notation for 111-tone equal with limma alterations"},
        {T63, "Tripod note names for Magic temperaments"},
        {P8, "Pseudo note names for 8-tone equal"},
        {C1200, "Cents notation for 1200-tone equal (fifth = 702)"},
        {C1200Q, "Cents notation for 1200-tone equal based on quarter-tones"},
        {A17, "Arabic note names for Arabic 17-tone scale"},
        {E494, "Notation system for 494-tone equal"},
        {SAHTT, "Sagittal High-Tolerance temperament notation"},
    };
    for (const auto& C : Cases) EXPECT_EQ(Title_Of(C.Code), C.Title) << Code_Text(C.Code);
}

TEST_F(Catalogue, TwoHundredFiftyOneOwnTitles) {
    int Own = 0;
    // The loop starts at 1 and so passes over LT, which has a title of its own too, as the next
    // check shows; counted from 0 the sum would be 252.
    for (int N = 1; N < Code_Count; ++N) Own += Has_Own_Title(Code_At(N));
    EXPECT_EQ(Own, 251);
    EXPECT_TRUE(Has_Own_Title(LT));
    EXPECT_FALSE(Has_Own_Title(E12));
    EXPECT_FALSE(Has_Own_Title(E59A));
    EXPECT_FALSE(Has_Own_Title(SA12));
    EXPECT_TRUE(Has_Own_Title(E51B));
}

TEST_F(Catalogue, NotationOfTextForTheDialogs) {
    // A division without a system of its own may be given through a multiple, as 11 by E22 and 8
    // by E24, or through a variant, as 273 by E273A. Zero gives the system of 12, and 1000 ends at
    // E494. With LT the number has no effect.
    const struct {
        const char* Prefix;
        int Division;
        Notation_Code Expected;
    } Cases[] = {
        {"E", 0, E12},    {"E", 3, E12},    {"E", 6, E12},      {"E", 5, E5},   {"E", 8, E24},
        {"E", 11, E22},   {"E", 13, E26},   {"E", 17, E17},     {"E", 18, E36}, {"E", 19, E19},
        {"E", 273, E273A}, {"E", 1000, E494}, {"SA", 0, SA12},  {"SA", 1, SA12}, {"LT", 99, LT},
        {"P", 31, P31},   {"P", 54, P54A},  {"P", 1000, E494},  {"SA", 72, SA224},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Notation_Of_Text(C.Prefix, C.Division), C.Expected) << C.Prefix << C.Division;
    EXPECT_THROW(Notation_Of_Text("E", -1), CONSTRAINT_ERROR);
}

TEST_F(Catalogue, NotationOfTextPrefersThePlainSagittalSystem) {
    // The order of the definitions matters: SA5N is first tried alone, where it stands in for the
    // undefined SA5, and then beside SA5, which takes precedence.
    Set_Sag_Definition(SA5N, SA5N);
    EXPECT_EQ(Notation_Of_Text("SA", 5), SA5N);
    Set_Sag_Definition(SA5, SA5);
    EXPECT_EQ(Notation_Of_Text("SA", 5), SA5);
}

TEST_F(Catalogue, SagittalVariant) {
    Set_Sag_Definition(SA5N, SA5N);
    // The caller supplies a text of fixed length, and Last tells how many of its characters count;
    // what follows them is not compared.
    Text Result(std::string(10, ' '));
    int Last = 0;
    EXPECT_TRUE(Sagittal_Variant_Of("sa5", Result, Last));
    EXPECT_EQ(Result.chars.substr(0, static_cast<size_t>(Last)), "SA5N");
    EXPECT_EQ(Last, 4);
    EXPECT_FALSE(Sagittal_Variant_Of("SA5n", Result, Last));
    EXPECT_EQ(Result.chars.substr(0, static_cast<size_t>(Last)), "SA5");
    EXPECT_FALSE(Sagittal_Variant_Of("SA999", Result, Last));
    // A name that is not Sagittal returns false and leaves Last as it was, so the caller must not
    // read a position from it.
    int Untouched = -7;
    EXPECT_FALSE(Sagittal_Variant_Of("S", Result, Untouched));
    EXPECT_FALSE(Sagittal_Variant_Of("E12", Result, Untouched));
    EXPECT_EQ(Untouched, -7);
    // With room for three characters "SA5N" is cut to "SA5" and Last is 3, yet the result is still
    // true.
    Text Short(std::string(3, ' '));
    EXPECT_TRUE(Sagittal_Variant_Of("SA5", Short, Last));
    EXPECT_EQ(Short.chars, "SA5");
    EXPECT_EQ(Last, 3);
}

// The codes come back in catalogue order, so an expected list must be in that order too.
std::vector<Notation_Code> Codes_Where(bool (*Predicate)(Notation_Code)) {
    std::vector<Notation_Code> R;
    for (int N = 0; N < Code_Count; ++N)
        if (Predicate(Code_At(N))) R.push_back(Code_At(N));
    return R;
}

TEST_F(Catalogue, SecondBestFifthSystems) {
    const std::vector<Notation_Code> Expected = {
        E42AC, E49AC, E56AC, E59A,  E63AC, E64A,  E71A,  E95A,  E98A,  E105A, E110A, V31,  E160AB,
        E165A, E172A, E184A, E206A, E218A, E225A, E230A, E237A, E254A, E259A, E266A, E271A,
        E273A, E280A, E283A, E292A, E295A, E307A, E309AB, E312A, E324A, E326A, E331A, E336A,
        E338A, E340A, E343A, E345A, E348A, E350A, E352A, E355A, E357A, E360A, E362A, E364A,
        E365A, E367A, E369A, E372A, E376A, E377A, E379A, E381A, E388A, E391A, E410A, E412A, P54A};
    // The list above is grouped for reading, with V31 and P54A out of place, so it is sorted by
    // code number before the comparison.
    std::vector<Notation_Code> Sorted = Expected;
    std::sort(Sorted.begin(), Sorted.end());
    EXPECT_EQ(Codes_Where(Uses_Second_Best_Fifth), Sorted);
}

TEST_F(Catalogue, FamilyCounts) {
    EXPECT_EQ(Codes_Where(In_Fixed_System_Set).size(), 982u - 84u);
    for (Notation_Code C : {LT, P5, W9, SE15, A34N, T48N, EL441, A16, A66, O16, O60, Q9, Q22, T19,
                            T72, KL, KD, KG})
        EXPECT_FALSE(In_Fixed_System_Set(C)) << Code_Text(C);
    for (Notation_Code C : {E5, E12, S5, N10, T75, P36, BP, PBP, EITZ, JI, SA72})
        EXPECT_TRUE(In_Fixed_System_Set(C)) << Code_Text(C);

    EXPECT_EQ(Codes_Where(Is_Tempered_Named).size(), 982u - 9u);
    EXPECT_TRUE(Is_Tempered_Named(EITZ7));
    EXPECT_FALSE(Is_Tempered_Named(JI2));

    // The run from SAJI1 at 646 to SA342 at 981 has 336 codes: six up to SAHTT, then the 330 equal
    // temperaments.
    EXPECT_EQ(Codes_Where(Is_Ji_Sagittal).size(), 336u);
    EXPECT_FALSE(Is_Ji_Sagittal(JI2));
    EXPECT_TRUE(Is_Ji_Sagittal(SAJI1));

    EXPECT_EQ(Codes_Where(Uses_Sagittal_Symbols).size(), 1u + 6u + 336u);
    EXPECT_TRUE(Uses_Sagittal_Symbols(S36));
    EXPECT_FALSE(Uses_Sagittal_Symbols(S36U));

    EXPECT_EQ(Codes_Where(Is_Pythagorean_Based),
              (std::vector<Notation_Code>{P5, S5, P7, A34N, T48N}));
}

TEST_F(Catalogue, PentatonicNominals) {
    // Written in catalogue order, which is why P8 and C25 stand among the E systems.
    std::vector<Notation_Code> Expected = {E5, P8, E10, E15, E18U, E20, C25, E25, E30};
    std::vector<Notation_Code> Found = Codes_Where(Has_Pentatonic_Nominals);
    EXPECT_EQ(Found, Expected) << "LT divides 12 at start";
}

TEST_F(Catalogue, EqualBaseSystem) {
    // Several systems can share one base, as C12, D12 and SE12 share E12, and a base need not be
    // an E system: T48N gives T24. A system without another base is returned itself, as SA72 and
    // LT are.
    const struct {
        Notation_Code Code, Base;
    } Cases[] = {
        {S5, E5},    {C12, E12},  {D12, E12},   {SE12, E12}, {SE15, E15}, {SE17, E17},
        {T17, E53},  {A34N, E53}, {SE19, E19},  {AB22, E22}, {DL24, E24}, {NL24, E24},
        {F24, E24},  {T48N, T24}, {AB26, E26},  {F31, E31},  {S31, E31},  {S43, E43},
        {E48, E48},  {A12, A12},  {SA72, SA72}, {LT, LT},
    };
    for (const auto& C : Cases) EXPECT_EQ(Equal_Base_System(C.Code), C.Base) << Code_Text(C.Code);
}

}  // namespace
