// The Eitz notation: Pythagorean nominals with counts of syntonic, Pythagorean and septimal
// commas, for exact ratios and for real pitches.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_ji.hpp"

using namespace Pitch_Notations;
using enum Pitch_Notations::Notation_Code;
using Pitches::Pitch;

namespace {

Pitch Ratio(int N, int D) { return Pitches::From_Fraction(N, D); }
Pitch Octaves(double X) { return Pitches::From_Octaves(X); }
Pitch Cents(double C) { return Octaves(C / 1200.0); }

struct Eitz_Case {
    int N;
    int D;
    const char* Eitz;
    const char* Eitz7;
};

const Eitz_Case Exact_Cases[] = {
    {1, 1, "C", "C"},
    {3, 2, "G", "G"},
    {5, 4, "E-1", "E-1"},
    {81, 80, "C+1", "C+1"},
    {6, 5, "Eb+1", "Eb+1"},
    {16, 15, "Db+1", "Db+1"},
    {45, 32, "F#-1", "F#-1"},
    {25, 16, "G#-2", "G#-2"},
    {125, 64, "B#-3", "B#-3"},
    {128, 125, "Dbb+3", "Dbb+3"},
    {625, 512, "Dx-4", "Dx-4"},
    {5, 3, "A-1", "A-1"},
    {7, 4, "", "BbL"},
    {7, 6, "", "EbL"},
    {35, 32, "", "DL-1"},
    {11, 8, "", ""},
};

TEST(Eitz_Notation, ExactRatios) {
    for (const Eitz_Case& C : Exact_Cases) {
        SCOPED_TRACE(std::to_string(C.N) + "/" + std::to_string(C.D));
        EXPECT_EQ(Eitz_Notation(Ratio(C.N, C.D), false), C.Eitz);
        EXPECT_EQ(Eitz_Notation(Ratio(C.N, C.D), true), C.Eitz7);
    }
}

TEST(Eitz_Notation, RealPitches) {
    EXPECT_EQ(Eitz_Notation(Cents(386.3137), false), "E-1");
    EXPECT_EQ(Eitz_Notation(Cents(701.955), false), "G+0");
    EXPECT_EQ(Eitz_Notation(Cents(1088.27), false), "B-1");
    EXPECT_EQ(Eitz_Notation(Cents(21.506), false), "C+1");
    EXPECT_EQ(Eitz_Notation(Cents(-21.506), false), "C-1");
    EXPECT_EQ(Eitz_Notation(Cents(968.826), false), "");
    EXPECT_EQ(Eitz_Notation(Cents(968.826), true), "Bb-1a");
    // A Pythagorean comma above B: no count of syntonic commas fits, one of Pythagorean commas.
    EXPECT_EQ(Eitz_Notation(Octaves(std::log2(243.0 / 128.0) + Pythagorean_Comma_Size), false), "B+1p");
    // A real 7/4 finds no count either.
    EXPECT_EQ(Eitz_Notation(Pitches::From_Float(1.75), false), "");
    // Three syntonic commas above Eb lie nearer to E, from which no count fits: the second
    // nearest note gives the name.
    EXPECT_EQ(Eitz_Notation(Octaves(std::log2(32.0 / 27.0) + 3 * Syntonic_Comma_Size), false), "Eb+3");
}

TEST(Eitz_Notation, CommaCounts) {
    const double S = Syntonic_Comma_Size;
    EXPECT_EQ(Comma_Count_Image(S, false), "+1");
    EXPECT_EQ(Comma_Count_Image(-2 * S, false), "-2");
    EXPECT_EQ(Comma_Count_Image(S / 2, false), "+1/2");
    EXPECT_EQ(Comma_Count_Image(0.0, false), "+0");
    EXPECT_EQ(Comma_Count_Image(-Pythagorean_Comma_Size, false), "-1p");
    EXPECT_EQ(Comma_Count_Image(0.75 * Septimal_Comma_Size, true), "+3/4a");
    // Denominators beyond the first tries: thirteenths of a syntonic comma within 0.0002.
    EXPECT_EQ(Comma_Count_Image(S * 14 / 13, false), "+14/13");
    EXPECT_EQ(Comma_Count_Image(0.0123, false), "");
    EXPECT_EQ(Comma_Count_Or_Cents_Image(S), "+1");
    EXPECT_EQ(Comma_Count_Or_Cents_Image(0.0123), " 14.7600");
}

TEST(Eitz_Notation, NoteNamesOfTheTwoSystems) {
    Initialize();
    EXPECT_EQ(Note_Name(Ratio(5, 4), EITZ, Pitches::Unison, 0.3333), "E-1");
    EXPECT_EQ(Note_Name(Ratio(7, 4), EITZ7, Pitches::Unison, 0.3333), "BbL");
    EXPECT_EQ(Note_Name(Ratio(7, 4), EITZ, Pitches::Unison, 0.3333), "");
    EXPECT_EQ(Note_Name_Image(Ratio(6, 5), EITZ, Pitches::Unison, 0.3333), " Eb+1");
    EXPECT_EQ(Note_Name_Image(Ratio(11, 8), EITZ, Pitches::Unison, 0.3333), " ");
    EXPECT_TRUE(Has_Note_Name(Ratio(6, 5), EITZ, Pitches::Unison, 0.3333));
    EXPECT_FALSE(Has_Note_Name(Ratio(7, 4), EITZ, Pitches::Unison, 0.3333));
    EXPECT_TRUE(Has_Note_Name(Ratio(7, 4), EITZ7, Pitches::Unison, 0.3333));
}

}  // namespace
