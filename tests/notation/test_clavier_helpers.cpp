// What the clavier takes from the notation systems.
#include <gtest/gtest.h>

#include "notation/pitch_notations_utilities.hpp"

using namespace Pitch_Notations;
using namespace Pitch_Notations::Utilities;
using enum Pitch_Notations::Notation_Code;

namespace {

// Initialize runs on both sides of a test because NativeScaleFile assigns the global
// Current_Notation; without the second call its last value would still be set when a later test
// starts.
class Clavier_Helpers : public ::testing::Test {
protected:
    void SetUp() override { Initialize(); }
    void TearDown() override { Initialize(); }
};

TEST_F(Clavier_Helpers, KeyOfLetter) {
    // Key is a zero-based position, with -1 for a letter that has no key. The number of keys
    // changes the answer: A in E12 is 10 of 12 keys but 5 of 7. Case counts too: B has key 11
    // where b has none.
    const struct {
        char Letter;
        Notation_Code Code;
        int Keys;
        int Key;
    } Cases[] = {
        {'A', E12, 12, 10}, {'B', E12, 12, 11}, {'A', E12, 7, 5},  {'B', E12, 7, 6},
        {'C', E12, 12, 0},  {'G', E12, 12, 4},  {'F', E10, 5, 2},  {'E', E10, 5, 2},
        {'A', E10, 5, 4},   {'H', E10, 10, 1},  {'G', E10, 10, 6}, {'I', E10, 10, 6},
        {'A', E10, 10, 7},  {'J', E10, 10, 5},  {'J', E22, 11, 7}, {'J', E22, 12, 6},
        {'A', E22, 6, 5},   {'K', BP, 13, 8},   {'P', BP, 13, 0},  {'Y', BP, 13, 9},
        {'7', SA72, 12, 7}, {'Z', E12, 12, -1}, {'b', E12, 12, -1},
        {'J', S10, 10, 9},  {'A', S10, 10, 0},
        {'K', P12, 12, 0},  {'O', P12, 12, 4},  {'Z', P12, 12, -1},
        {'K', R13, 10, 7},  {'A', R13, 10, 8},  {'I', R13, 10, -1},
        {'B', W13, 8, 1},   {'A', W13, 8, 7},
        {'R', I16, 10, 9},
        {'E', W16, 8, 2},   {'F', W16, 8, 4},   {'B', W16, 8, 7},
        {'H', N19, 11, 7},  {'I', N19, 11, 7},  {'K', N48, 11, 9},
        {'V', Y19, 12, 1},  {'B', Y19, 12, 11},
        {'H', O53, 9, 2},   {'J', R20, 9, 6},
        {'X', S36, 6, 3},   {'A', S36U, 6, 4},
        {'1', A16, 10, 0},  {'9', A62A, 10, 8}, {'G', A41, 10, 4}, {'A', A66, 10, 5}, {'B', A16, 10, -1},
        {'A', Q9, 9, 0},    {'E', Q9, 9, 4},    {'F', Q18, 9, 4},  {'I', Q9, 9, 7},   {'J', Q9, 9, 7},
        {'I', Q11, 9, 8},   {'J', Q20, 9, 8},   {'K', Q22, 9, 9},
        {'1', T19, 9, 0},   {'9', T72, 9, 8},   {'0', T41, 9, 8},
        {'i', KD, 9, 0},    {'o', KG, 9, 4},    {'p', KD, 9, 3},   {'t', KG, 9, 7},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Key_Index_Of_Letter(C.Letter, C.Code, C.Keys), C.Key)
            << C.Letter << " " << Code_Text(C.Code) << " " << C.Keys;
    // LT raises an error where other systems answer -1, so a caller has to sort out LT before
    // asking.
    EXPECT_THROW(Key_Index_Of_Letter('C', LT, 7), Math_Exceptions::ARGUMENT_ERROR);
}

TEST_F(Clavier_Helpers, LtNominalOfStep) {
    // The index goes up at steps 2, 4, 5, 7, 9 and 11, the pattern of the major scale; a step in
    // between keeps the index of the nominal below it, so step 6 gives 3 like step 5.
    const int Expected[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    for (int Step = 0; Step < 12; ++Step) EXPECT_EQ(Lt_Nominal_Index(Step, 7), Expected[Step]) << Step;
    EXPECT_THROW(Lt_Nominal_Index(0, 1 << 30), CONSTRAINT_ERROR);
}

TEST_F(Clavier_Helpers, LtKeyOfStep) {
    // 7 * 5 / 12 = 2.92, which rounds to 3.
    EXPECT_EQ(Lt_Key_Of_Step(7, 5), 3);
    EXPECT_EQ(Lt_Key_Of_Step(7, 19), 7);
    EXPECT_EQ(Lt_Key_Of_Step(11, 24), 11);
    EXPECT_EQ(Lt_Key_Of_Step(6, 1), 1);   // one half, away from zero
    EXPECT_EQ(Lt_Key_Of_Step(-6, 1), -1);
    EXPECT_EQ(Lt_Key_Of_Step(30, 24), 12); // never beyond the division
}

TEST_F(Clavier_Helpers, NativeScaleFile) {
    // An empty File stands for a system without a scale file of its own. Two systems may share one
    // file, as A17 and A34N do.
    const struct {
        Notation_Code Code;
        const char* File;
    } Cases[] = {
        {P5, "kacapi2.orv"},        {S5, "slendro_av.orv"},  {P7, "pelog_a.orv"},
        {A17, "safi_arabic.orv"},   {A34N, "safi_arabic.orv"}, {P17, "persian.orv"},
        {T17, "turkish_17.orv"},    {IN22, "indian.orv"},    {T48N, "turkish_24.orv"},
        {V31, "vicentino1.orv"},    {YA31, "yarman31b.orv"}, {YA36, "yarman36*.orv"},
        {M72, "miracle2.orv"},      {PBP, "bohlen-p.orv"},   {KD, "bohlen-p.orv"},
        {E12, ""},                  {E72, ""},               {SA72, ""},
    };
    for (const auto& C : Cases) {
        // Native_Scale_File takes no argument and reads this global, so it must be set before the
        // call.
        Current_Notation = C.Code;
        EXPECT_EQ(Native_Scale_File(), C.File) << Code_Text(C.Code);
    }
}

}  // namespace
