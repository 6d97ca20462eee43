// The staff's positions without its window: the staff's top by the area's height, the heads'
// places by nominal and octave in the seven-letter, Bohlen-Pierce and S36 systems, the octave a
// spelling belongs to (C flat, B sharp), ledger lines, and the splitting of names.
#include <gtest/gtest.h>

#include "views/view/staff_geometry.hpp"

namespace {

namespace Staff = Staff_Dialog_Pkg::Callbacks;
using Pitch_Notations::Notation_Code;

TEST(Staff_Geometry, TheStaffTopIs60UpTo171PixelsAndFollowsTheMiddleAbove) {
    const struct {
        int height, top;
    } cases[] = {{0, 60}, {100, 60}, {170, 60}, {171, 60}, {172, 61}, {173, 61}, {174, 62}, {500, 225}};
    for (const auto& c : cases) EXPECT_EQ(Staff::Staff_Top(c.height), c.top) << c.height;
}

TEST(Staff_Geometry, NotesOfTheSevenLetterSystemsStepThreePixelsAndAnOctaveIs21) {
    const int top = 100;
    const struct {
        char letter;
        int octave, y;
    } cases[] = {{'C', 0, 139}, {'D', 0, 136}, {'E', 0, 133}, {'F', 0, 130}, {'G', 0, 127}, {'A', 0, 124},
                 {'B', 0, 121}, {'H', 0, 121}, {'C', 1, 118}, {'C', -1, 160}, {'B', 2, 79}};
    for (const auto& c : cases) EXPECT_EQ(Staff::Note_Y(c.letter, c.octave, Notation_Code::E12, top), c.y) << c.letter << c.octave;
    // The head of C of octave 0 is centred on the first ledger line below the staff, the only one.
    const int c0 = Staff::Note_Y('C', 0, Notation_Code::E12, top);
    EXPECT_DOUBLE_EQ(c0 + 4.5, top + 43.5);
    EXPECT_EQ(Staff::Ledgers_Below(c0, top), 1);
    EXPECT_DOUBLE_EQ(Staff::Ledger_Below_Y(1, top), top + 43.5);
    EXPECT_EQ(Staff::Ledgers_Above(c0, top), 0);
    // One octave up: 21 pixels higher, in the third space, without ledger lines.
    const int c1 = Staff::Note_Y('C', 1, Notation_Code::E12, top);
    EXPECT_EQ(c0 - c1, 21);
    EXPECT_EQ(Staff::Ledgers_Below(c1, top), 0);
    EXPECT_EQ(Staff::Ledgers_Above(c1, top), 0);
}

TEST(Staff_Geometry, LedgerLinesAboveAndBelow) {
    const int top = 60;
    const struct {
        int note_y, below, above;
    } cases[] = {{60 + 39, 1, 0}, {60 + 45, 2, 0}, {60 + 36, 0, 0}, {60 + 3, 0, 1}, {60 - 3, 0, 2}, {60 + 4, 0, 1}, {60 + 5, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Staff::Ledgers_Below(c.note_y, top), c.below) << c.note_y;
        EXPECT_EQ(Staff::Ledgers_Above(c.note_y, top), c.above) << c.note_y;
    }
    EXPECT_DOUBLE_EQ(Staff::Ledger_Above_Y(1, top), top + 7.5);
}

TEST(Staff_Geometry, BohlenPierceNominalsStepThreePixelsAndATritaveIs27) {
    const int top = 60;
    const char letters[] = {'C', 'D', 'E', 'F', 'G', 'H', 'J', 'A', 'B'};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Staff::Note_Y(letters[i], 0, Notation_Code::BP, top), top + 39 - 3 * i) << letters[i];
    EXPECT_EQ(Staff::Note_Y('C', 0, Notation_Code::BP, top) - Staff::Note_Y('C', 1, Notation_Code::BP, top), 27);
    EXPECT_EQ(Staff::Note_Y('S', 0, Notation_Code::S36, top), top + 39);
    EXPECT_EQ(Staff::Note_Y('X', 1, Notation_Code::S36, top), top + 39 - 9 - 21);
}

TEST(Staff_Geometry, SpellingsNextToAWholeOctaveBelongToTheNeighbouringOctave) {
    const struct {
        char letter;
        double x;
        int octave;
        Notation_Code sys;
        bool bp;
        int drawn;
    } cases[] = {
        {'C', 0.99, 0, Notation_Code::E12, false, 1},   // C flat: the C of the next octave
        {'C', 1.0, 1, Notation_Code::E12, false, 1},    // C itself
        {'D', -0.01, -1, Notation_Code::E12, false, 0}, // D double flat
        {'B', 1.01, 1, Notation_Code::E12, false, 0},   // B sharp: the B of the octave below
        {'B', 1.0, 1, Notation_Code::E12, false, 0},
        {'B', 0.9, 0, Notation_Code::E12, false, 0},    // a plain B
        {'A', 1.01, 1, Notation_Code::E12, false, 0},
        {'A', 1.01, 1, Notation_Code::P8, false, 1},    // not for P8
        {'H', 1.0, 1, Notation_Code::E12, false, 0},
        {'H', 1.0, 1, Notation_Code::BP, true, 1},      // nor for H of the Bohlen-Pierce systems
        {'E', 0.99, 0, Notation_Code::E12, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Staff::Octave_Of_Name(c.letter, c.x, c.octave, c.sys, c.bp), c.drawn) << c.letter << " " << c.x;
}

TEST(Staff_Geometry, NamesSplitIntoTheirNotesAndBohlenPierceAccidentals) {
    EXPECT_EQ(Staff::Bp_Accidentals("Cis"), "C#");
    EXPECT_EQ(Staff::Bp_Accidentals("Des"), "Db");
    EXPECT_EQ(Staff::Bp_Accidentals("Ges"), "Gb");
    EXPECT_EQ(Staff::Bp_Accidentals("As"), "Ab");
    EXPECT_EQ(Staff::Bp_Accidentals("Cisis Deses"), "C## Dbb");
    const struct {
        const char* name;
        const char* first;
        const char* second;
    } cases[] = {{"C#    Db    ", "C#", "Db"}, {"C         ", "C", ""}, {"E", "E", ""}, {"Bb Cbb", "Bb", "Cbb"}};
    for (const auto& c : cases) {
        const Staff::Note_Texts texts = Staff::Split_Names(c.name);
        EXPECT_EQ(texts.First, c.first) << c.name;
        EXPECT_EQ(texts.Second, c.second) << c.name;
    }
}

TEST(Staff_Geometry, DeviationNumbersOfTheCentsSystems) {
    const struct {
        const char* text;
        Notation_Code sys;
        const char* name;
        const char* deviation;
    } cases[] = {{"C+1", Notation_Code::C1200, "C", "+1"},     {"Db-89", Notation_Code::C1200, "Db", "-89"},
                 {"C#", Notation_Code::C1200, "C#", ""},        {"C|+25", Notation_Code::C1200Q, "C|", "+25"},
                 {"E-2/3p", Notation_Code::EITZ, "E", "-2/3p"}, {"C+1", Notation_Code::E12, "C+1", ""}};
    for (const auto& c : cases) {
        const Staff::Deviation_Split split = Staff::Split_Deviation(c.text, c.sys);
        EXPECT_EQ(split.Name, c.name) << c.text;
        EXPECT_EQ(split.Deviation, c.deviation) << c.text;
    }
    EXPECT_EQ(Staff::Deviation_Y(50, 60), 35);    // above a high note
    EXPECT_EQ(Staff::Deviation_Y(90, 60), 60);    // at the top of the staff block
    EXPECT_EQ(Staff::Deviation_Y(110, 60), 120);  // below a low note
}

TEST(Staff_Geometry, TheDegreeRemoveDeletes) {
    const struct {
        int d, n, k;
    } cases[] = {{-1, 7, 6}, {7, 7, 7}, {-7, 7, 7}, {3, 7, 3}, {10, 7, 3}, {-8, 7, 6}, {14, 7, 7}, {1, 1, 1}};
    for (const auto& c : cases) EXPECT_EQ(Staff::Degree_To_Remove(c.d, c.n), c.k) << c.d << " of " << c.n;
}

}  // namespace
