// The List of Chords window's arithmetic: the chord of the tone rows (exact, real, relative to
// the base), the rows of a chord, the lowest prime moved, the inverse, the tones of a scale, the
// inversions of catalogue entries, the texts handed to other windows, the equal division's
// approximation, range and texts, the append command, the chord as a scale and the menu's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "views/view/chord_degree_images.hpp"
#include "views/view/chord_play_tones.hpp"

namespace {

namespace Tones = Chord_Play_Dialog_Pkg::Tones;
using Tones::Tone_Rows;

// Shared by the To_Chord and Move_Lowest_Prime calls below, so the cases differ only in their rows
// and flags.
constexpr double Step = 0.001;

// Builds tone rows from two parallel columns. The row count comes from nums alone and nothing
// compares the lengths, so a case has to give dens just as many entries. The size is read before
// nums is moved from.
Tone_Rows Rows(std::vector<double> nums, std::vector<double> dens) {
    Tone_Rows rows(static_cast<int>(nums.size()));
    rows.Nums = std::move(nums);
    rows.Dens = std::move(dens);
    return rows;
}

// The chord's degrees 1 .. Count: "5/4" for an exact one, the ratio with 4 decimals for a real.
std::vector<std::string> Degrees(const Scale_Bounded::Scale& chord) {
    // The lambda decides only how a real tone looks. An exact tone comes back as its fraction, so
    // "1.2500" and "5/4" in an expected list tell a real tone from an exact one of the same size.
    return Chord_Play_Test::Degree_Images(chord, [](const Pitches::Pitch& p) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", p.Ratio());
        return std::string(text);
    });
}

// The tones are appended in the order given, without sorting and without the root 1/1, which a
// scale does not count among its degrees. A test that needs more than 16 tones has to pass a
// larger capacity.
Scale_Bounded::Scale Chord_Of(const std::vector<Pitches::Pitch>& tones, int capacity = 16) {
    Scale_Bounded::Scale chord(capacity);
    for (const Pitches::Pitch& p : tones) Scale_Bounded::Append(chord, p);
    return chord;
}

// Pitch_Array is indexed from 1 here, hence the shift by one from the vector's index. An empty
// list gives the bounds 1 .. 0.
Scale_Bounded::Pitch_Array Array_Of(const std::vector<Pitches::Pitch>& tones) {
    Scale_Bounded::Pitch_Array out(1, static_cast<int32_t>(tones.size()));
    for (size_t i = 0; i < tones.size(); ++i) out(static_cast<int32_t>(i + 1)) = tones[i];
    return out;
}

// Keeps the case tables readable: F(5, 4) is the exact pitch 5/4.
Pitches::Pitch F(int n, int d) { return Pitches::From_Fraction(n, d); }

// One set of tone rows and the chord expected from it. The degrees leave out the base tone, and
// the transposition is in octaves, so a base of 3/2 is written as log2(1.5).
struct To_Chord_Case {
    const char* what;
    std::vector<double> nums, dens;
    bool first_unison;
    std::vector<std::string> degrees;
    double transposition;
};

// Each sounding row is divided by the first one, and a numerator of 0 marks a silent row: 4, 5, 6,
// 0 gives 5/4 and 6/4 = 3/2. A real numerator makes only its own tone real (5.5/4 = 1.3750 beside
// 3/2), whereas a real denominator makes the whole chord real: 5/4 turns into 1.2500 and (6/2.5)/4
// is 0.6000. Rows are not sorted, so a tone may lie below the base or below its predecessor.
TEST(Chord_Play_Tones, The_Rows_Make_The_Chord_Exact_Real_Or_Relative_To_The_Base) {
    const std::vector<To_Chord_Case> cases = {
        {"whole numbers", {4, 5, 6, 0}, {1, 1, 1, 1}, true, {"5/4", "3/2"}, 0.0},
        {"one real numerator", {4, 5.5, 6, 0}, {1, 1, 1, 1}, true, {"1.3750", "3/2"}, 0.0},
        {"a real denominator", {4, 5, 6, 0}, {1, 1, 2.5, 1}, true, {"1.2500", "0.6000"}, 0.0},
        {"relative to the base", {3, 4, 5, 0}, {2, 2, 2, 1}, false, {"4/3", "5/3"}, std::log2(1.5)},
        {"a silent middle tone", {4, 0, 5, 6}, {1, 7, 1, 1}, true, {"5/4", "3/2"}, 0.0},
        {"column order kept", {4, 6, 5, 0}, {1, 1, 1, 1}, true, {"3/2", "5/4"}, 0.0},
    };
    for (const To_Chord_Case& c : cases) {
        Scale_Bounded::Scale chord(8);
        // A value that no case expects, so a call that left the transposition unset would fail the
        // comparison, also where 0.0 is expected.
        double transposition = -9.0;
        Tones::To_Chord(Rows(c.nums, c.dens), c.first_unison, Step, chord, transposition);
        EXPECT_EQ(Degrees(chord), c.degrees) << c.what;
        EXPECT_NEAR(transposition, c.transposition, 1e-12) << c.what;
    }
}

TEST(Chord_Play_Tones, An_Overflowing_Tone_Raises_And_Keeps_The_Chord) {
    // The chord and the transposition start with recognisable contents, because the test is about
    // both outputs surviving the exception unchanged.
    Scale_Bounded::Scale chord = Chord_Of({F(5, 4), F(3, 2)});
    double transposition = 0.25;
    // 2147483647 / (3/2) needs a numerator beyond 32 bits.
    EXPECT_THROW(Tones::To_Chord(Rows({3, 2147483647, 0}, {2, 1, 1}), false, Step, chord, transposition), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(Degrees(chord), (std::vector<std::string>{"5/4", "3/2"}));
    // Exact comparison is right here: the value must be the untouched 0.25, not a recomputed one.
    EXPECT_EQ(transposition, 0.25);
}

// An exact chord is written over one common denominator: 1, 5/4, 3/2 becomes 4:5:6. Tones past the
// last row are dropped and spare rows are filled with 0/1, the silent tone. A real tone needs
// either a Farey order or the decimals flag; with neither, only the root 1/1 is written.
TEST(Chord_Play_Tones, A_Chord_Fills_The_Rows) {
    struct Case {
        const char* what;
        std::vector<Pitches::Pitch> tones;
        int farey;
        bool decimals;
        std::vector<double> nums, dens;
    };
    // Four steps of twelve equal ones, about 1.2599. With Farey order 10 it becomes 5/4; with
    // decimals it must come back bit for bit, since the rows are compared with ==.
    const double third = std::pow(2.0, 4.0 / 12.0);
    const std::vector<Case> cases = {
        {"exact", {F(5, 4), F(3, 2)}, 0, false, {4, 5, 6, 0}, {1, 1, 1, 1}},
        {"exact beyond the rows", {F(5, 4), F(3, 2), F(7, 4), F(2, 1)}, 0, false, {4, 5, 6, 7}, {1, 1, 1, 1}},
        {"tempered by Farey order", {Pitches::From_Float(third)}, 10, false, {1, 5, 0, 0}, {1, 4, 1, 1}},
        {"tempered with decimals", {Pitches::From_Float(third)}, 0, true, {1, third, 0, 0}, {1, 1, 1, 1}},
        {"tempered, only the root", {Pitches::From_Float(third)}, 0, false, {1, 0, 0, 0}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const Tone_Rows rows = Tones::From_Chord(Chord_Of(c.tones), 4, c.farey, c.decimals);
        EXPECT_EQ(rows.Nums, c.nums) << c.what;
        EXPECT_EQ(rows.Dens, c.dens) << c.what;
    }
}

// Moving down divides all sounding tones by the smallest prime in the numerators. For 4:5:6 that
// is 2: the 4 becomes 2, while 5 and 6 stay and get the denominator 2, so 6/2 is not reduced.
// Moving up multiplies by the smallest prime of the denominators and cancels where it can. The
// ratios between the tones do not change, and silent rows keep 0/1.
TEST(Chord_Play_Tones, The_Lowest_Prime_Moves_And_The_Intervals_Stay) {
    Tone_Rows rows = Rows({4, 5, 6, 0}, {1, 1, 1, 1});
    // With all denominators 1 there is no prime to move up, so the call returns false and leaves
    // the rows alone.
    EXPECT_FALSE(Tones::Move_Lowest_Prime(rows, true, Step));
    EXPECT_EQ(rows.Nums, (std::vector<double>{4, 5, 6, 0}));
    // ASSERT rather than EXPECT, since the remaining checks work on the moved rows.
    ASSERT_TRUE(Tones::Move_Lowest_Prime(rows, false, Step));
    EXPECT_EQ(rows.Nums, (std::vector<double>{2, 5, 6, 0}));
    EXPECT_EQ(rows.Dens, (std::vector<double>{1, 2, 2, 1}));
    Scale_Bounded::Scale chord(8);
    double transposition = 0.0;
    Tones::To_Chord(rows, true, Step, chord, transposition);
    EXPECT_EQ(Degrees(chord), (std::vector<std::string>{"5/4", "3/2"}));
    // Back up: the 2 of the denominators returns.
    ASSERT_TRUE(Tones::Move_Lowest_Prime(rows, true, Step));
    // The same chord object is filled a second time. Two degrees are expected again, so To_Chord
    // has to replace the old contents and not append to them.
    Tones::To_Chord(rows, true, Step, chord, transposition);
    EXPECT_EQ(Degrees(chord), (std::vector<std::string>{"5/4", "3/2"}));
    // The smallest prime of all values is taken: 3 and 5 over 9 and 25 moves the 3.
    Tone_Rows odd = Rows({1, 1, 0}, {9, 25, 1});
    ASSERT_TRUE(Tones::Move_Lowest_Prime(odd, true, Step));
    // Both tones are multiplied by 3: 3/9 cancels to 1/3, and 1/25 becomes 3/25.
    EXPECT_EQ(odd.Dens, (std::vector<double>{3, 25, 1}));
    EXPECT_EQ(odd.Nums, (std::vector<double>{1, 3, 0}));
}

// For 4:5:6 the reciprocals in reverse order are 1/6, 1/5, 1/4, which relative to 1/6 give 6/5 and
// 3/2. Reversing keeps the tones ascending. Silent rows are taken out first and come back as 0/1
// at the end, so the number of rows stays the same.
TEST(Chord_Play_Tones, The_Inverse_Drops_Silent_Tones_And_Reverses_The_Reciprocals) {
    struct Case {
        const char* what;
        std::vector<double> nums, dens, inv_nums, inv_dens;
        std::vector<std::string> degrees;
    };
    const std::vector<Case> cases = {
        {"major to minor", {4, 5, 6, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}, {6, 5, 4, 1}, {"6/5", "3/2"}},
        {"a silent tone removed", {4, 0, 5, 6}, {1, 1, 1, 1}, {1, 1, 1, 0}, {6, 5, 4, 1}, {"6/5", "3/2"}},
        {"a dyad", {2, 3, 0, 0}, {1, 1, 1, 1}, {1, 1, 0, 0}, {3, 2, 1, 1}, {"3/2"}},
    };
    for (const Case& c : cases) {
        Tone_Rows rows = Rows(c.nums, c.dens);
        Tones::Invert(rows);
        EXPECT_EQ(rows.Nums, c.inv_nums) << c.what;
        EXPECT_EQ(rows.Dens, c.inv_dens) << c.what;
        Scale_Bounded::Scale chord(8);
        double transposition = 0.0;
        // Reading the inverted rows back as a chord checks the sounding intervals as well as the
        // raw columns.
        Tones::To_Chord(rows, true, Step, chord, transposition);
        EXPECT_EQ(Degrees(chord), c.degrees) << c.what;
    }
}

// Row 0 is the root 1/1 and row i holds degree i, so eight rows take seven of the twelve tones and
// the rest are left out. The result is true when real tones were met; these are written as a
// decimal over 1.
TEST(Chord_Play_Tones, A_Scale_Gives_Its_Ratios_And_Tells_Of_Real_Ones) {
    Scale_Bounded::Scale equal(16);
    // The divisor 12.0 matters: with integers k / 12 would be 0 for every k below 12.
    for (int k = 1; k <= 12; ++k) Scale_Bounded::Append(equal, Pitches::From_Float(std::pow(2.0, k / 12.0)));
    Tone_Rows rows(8);
    EXPECT_TRUE(Tones::From_Scale(equal, rows));
    EXPECT_EQ(rows.Nums[0], 1.0);
    EXPECT_EQ(rows.Dens[0], 1.0);
    for (int i = 1; i < 8; ++i) {
        EXPECT_NEAR(rows.Nums[static_cast<size_t>(i)], std::pow(2.0, i / 12.0), 1e-12);
        EXPECT_EQ(rows.Dens[static_cast<size_t>(i)], 1.0);
    }
    Tone_Rows just(5);
    EXPECT_FALSE(Tones::From_Scale(Chord_Of({F(9, 8), F(5, 4), F(2, 1)}), just));
    // Unlike From_Chord, no common denominator is formed: 9/8, 5/4 and 2/1 each keep their own.
    // The fifth row has no tone left and becomes 0/1.
    EXPECT_EQ(just.Nums, (std::vector<double>{1, 9, 5, 2, 0}));
    EXPECT_EQ(just.Dens, (std::vector<double>{1, 8, 4, 1, 1}));
}

// An inversion puts a higher tone in the bass and raises the tones passed by the period. From 5/4,
// 3/2 the first inversion is (3/2)/(5/4) = 6/5 and 2/(5/4) = 8/5. Without climbing the number
// wraps within the chord's tones (2 + 1 gives 0, 0 - 1 gives 2) and the transposition stays 0.
// With climbing it runs on, and the transposition is the new bass in octaves: log2(5/4) after one
// step, 1.0 after a full round.
TEST(Chord_Play_Tones, Entries_Cycle_Or_Climb_Through_Their_Inversions) {
    struct Case {
        const char* what;
        std::vector<Pitches::Pitch> tones;
        bool bohlen_pierce;
        int inversion, step;
        bool climb;
        int reached;
        std::vector<std::string> degrees;
        double transposition;
    };
    const std::vector<Pitches::Pitch> major = {F(5, 4), F(3, 2)};
    // An octave closing the chord is not counted as a tone of its own, so inversion 2 still
    // returns to 0, and 2/1 stays on top. With the Bohlen-Pierce flag the period is 3/1, giving
    // 3/(5/3) = 9/5. Without it the root of 5/3, 7/3 rises by two octaves, 4/(5/3) = 12/5, since
    // 2/1 would give 6/5, below the 7/5.
    const std::vector<Case> cases = {
        {"first inversion", major, false, 0, 1, false, 1, {"6/5", "8/5"}, 0.0},
        {"second inversion", major, false, 1, 1, false, 2, {"4/3", "5/3"}, 0.0},
        {"three steps return", major, false, 2, 1, false, 0, {"5/4", "3/2"}, 0.0},
        {"back from the root", major, false, 0, -1, false, 2, {"4/3", "5/3"}, 0.0},
        {"climbing once", major, false, 0, 1, true, 1, {"6/5", "8/5"}, std::log2(1.25)},
        {"climbing a period", major, false, 2, 1, true, 3, {"5/4", "3/2"}, 1.0},
        {"an octave on top", {F(5, 4), F(3, 2), F(2, 1)}, false, 2, 1, false, 0, {"5/4", "3/2", "2/1"}, 0.0},
        {"octave on top, once", {F(5, 4), F(3, 2), F(2, 1)}, false, 0, 1, false, 1, {"6/5", "8/5", "2/1"}, 0.0},
        {"Bohlen-Pierce", {F(5, 3), F(7, 3)}, true, 0, 1, false, 1, {"7/5", "9/5"}, 0.0},
        {"not Bohlen-Pierce", {F(5, 3), F(7, 3)}, false, 0, 1, false, 1, {"7/5", "12/5"}, 0.0},
    };
    for (const Case& c : cases) {
        Scale_Bounded::Scale chord(8);
        const Tones::Inverted result = Tones::Invert_Entry(Array_Of(c.tones), c.bohlen_pierce, c.inversion, c.step, c.climb, chord);
        EXPECT_EQ(result.Inversion, c.reached) << c.what;
        EXPECT_EQ(Degrees(chord), c.degrees) << c.what;
        EXPECT_NEAR(result.Transposition, c.transposition, 1e-12) << c.what;
    }
}

// The transposition is added to each tone, the bass included. Unmoved, 6/5 and 8/5 read 315.6 and
// 813.7; after climbing, the bass is at 386.3 and the top at 386.3 + 813.7 = 1200.0. Each figure
// has a blank in front, the first one too.
TEST(Chord_Play_Tones, An_Inverted_Chord_Reads_In_Cents_From_Its_Bass) {
    Scale_Bounded::Scale chord(8);
    const Tones::Inverted first = Tones::Invert_Entry(Array_Of({F(5, 4), F(3, 2)}), false, 0, 1, false, chord);
    EXPECT_EQ(Tones::Inverted_Cents(chord, first.Transposition), " 0.0 315.6 813.7");
    const Tones::Inverted climbed = Tones::Invert_Entry(Array_Of({F(5, 4), F(3, 2)}), false, 0, 1, true, chord);
    EXPECT_EQ(Tones::Inverted_Cents(chord, climbed.Transposition), " 386.3 702.0 1200.0");
}

// Search_Name trims trailing blanks. A name that opens with a quote loses only its quote marks,
// while a quote further on cuts the name off there.
TEST(Chord_Play_Tones, Texts_For_Other_Windows) {
    struct Case {
        const char* input;
        const char* search;
    };
    for (const Case& c : std::vector<Case>{{"Major triad  ", "Major triad"},
                                           {"\"Tristan\" chord", "Tristan chord"},
                                           {"Mystic \"Prometheus\"", "Mystic"},
                                           {"", ""}})
        EXPECT_EQ(Tones::Search_Name(c.input), c.search) << c.input;
    // The chord's ratio text wins when there is one, without its leading blank. Otherwise the
    // cents are used, without the 0.000 of the root.
    EXPECT_EQ(Tones::Chord_Text(" 4:5:6", " 0.000 386.314 701.955"), "4:5:6");
    EXPECT_EQ(Tones::Chord_Text("", " 0.000 400.000 700.000"), "400.000 700.000");
    EXPECT_EQ(Tones::Chord_Text("", ""), "");
}

// The chord's degrees 1 .. Count in cents, rounded to 0.1.
std::vector<double> Cents(const Scale_Bounded::Scale& chord) {
    std::vector<double> out;
    for (int32_t i = 1; i <= Scale_Bounded::Length(chord); ++i)
        out.push_back(std::round(Scale_Bounded::Octaves_Of(chord, i) * 12000.0) / 10.0);
    return out;
}

TEST(Chord_Play_Tones, The_Division_Gives_The_Slider_Range_And_The_Step) {
    struct Case {
        double division;
        double lower;
        const char* step;
    };
    for (const Case& c : std::vector<Case>{{12.5, 12, "96.0000 cents"},
                                           {12.0, 12, "100.0000 cents"},
                                           {19.99, 19, "60.0300 cents"},
                                           {1.0, 1, "1200.0000 cents"}}) {
        const Tones::Fraction_Range range = Tones::Fraction_Slider_Range(c.division);
        EXPECT_EQ(range.Lower, c.lower) << c.division;
        EXPECT_DOUBLE_EQ(range.Upper, c.lower + 0.99999) << c.division;
        const std::string tip = Tones::Division_Tooltip(c.division);
        EXPECT_EQ(tip.rfind("Number of tones per octave, step is", 0), 0u) << tip;
        // The blank in front makes the whole number count: without it "100.0000 cents" would also
        // match the end of "1100.0000 cents".
        EXPECT_TRUE(tip.ends_with(std::string(" ") + c.step)) << tip;
    }
}

TEST(Chord_Play_Tones, A_Chord_Is_Approximated_Nearest_Or_Consistently) {
    using A = Tones::Approximation;
    struct Case {
        const char* what;
        std::vector<Pitches::Pitch> tones;
        double division;
        bool consistent;
        A result;
        std::vector<double> cents;
    };
    const std::vector<Case> cases = {
        {"4:5:6 in 12, nearest", {F(5, 4), F(3, 2)}, 12, false, A::Done, {400, 700}},
        {"4:5:6 in 12, consistent", {F(5, 4), F(3, 2)}, 12, true, A::Done, {400, 700}},
        {"4:5:6 in 12.5: steps of 96 cents", {F(5, 4), F(3, 2)}, 12.5, false, A::Done, {384, 672}},
        {"9:11 in 12, nearest: 3 steps", {F(11, 9)}, 12, false, A::Done, {300}},
        // The patent val maps 11/9 to 4 steps, its nearest is 3: the chord stays as it was.
        {"9:11 in 12, consistent: not consistent", {F(11, 9)}, 12, true, A::Not_Consistent, {347.4}},
        {"no division", {F(5, 4)}, 0, true, A::Not_Consistent, {386.3}},
        // The largest division of the window's spin: the tones of 4:5:6 have nearest steps below
        // 2147483647, but the patent val's steps of 5 (log2 5 octaves) pass it, as do the
        // nearest steps of a twelfth.
        {"4:5:6 in 2147483647, nearest", {F(5, 4), F(3, 2)}, 2147483647.0, false, A::Done, {386.3, 702.0}},
        {"4:5:6 in 2147483647, consistent: too large", {F(5, 4), F(3, 2)}, 2147483647.0, true, A::Too_Large, {386.3, 702.0}},
        {"1:3 in 2147483647, nearest: too large", {F(3, 1)}, 2147483647.0, false, A::Too_Large, {1902.0}},
        {"1:3 in 1000000000, nearest", {F(3, 1)}, 1000000000.0, false, A::Done, {1902.0}},
    };
    for (const Case& c : cases) {
        Scale_Bounded::Scale chord = Chord_Of(c.tones);
        EXPECT_EQ(Tones::Approximate(chord, c.division, c.consistent), c.result) << c.what;
        EXPECT_EQ(Cents(chord), c.cents) << c.what;
        // At very large divisions an approximated chord shows the same cents to 0.1 as the
        // untouched one. Only the check that the tones are still exact ratios proves that a
        // refused chord was not changed.
        if (c.result != A::Done) {
            EXPECT_TRUE(Scale_Bounded::Is_Rational(chord)) << c.what;
        }
    }
    EXPECT_EQ(Tones::Too_Large_Message("2147483647.0000"),
              "The chord is not approximated: in 2147483647.0000 tones per octave its tones have more steps than "
              "2147483647");
}

// The limit for computing the figures applies to the rounded division: 100000.4 rounds to 100000
// and is computed, 100000.5 rounds up and is not. The chord's name takes the division as text and
// repeats it as given, decimals included.
TEST(Chord_Play_Tones, The_Division_Figures_And_The_Name_Of_An_Approximated_Chord) {
    EXPECT_EQ(Tones::Unique_Text(12), "unique: 6");
    EXPECT_EQ(Tones::Limit_Text(12), "limit: 10");
    EXPECT_EQ(Tones::Et_Chord_Name("12.0000"), "Chord in 12.0000-tone ET");
    // Up to the largest figured division (rounded) the figures are computed, above it not.
    EXPECT_EQ(Tones::Unique_Text(100000.4).find("not computed"), std::string::npos);
    for (double division : {100000.5, 10000000.0, 2147483647.0}) {
        EXPECT_EQ(Tones::Unique_Text(division), "unique: not computed above 100000") << division;
        EXPECT_EQ(Tones::Limit_Text(division), "limit: not computed above 100000") << division;
    }
}

// The command lists the steps between neighbours, not the distances from the root: 5/4, then
// (3/2)/(5/4) = 6/5, then 2/(3/2) = 4/3. A step that touches a real tone is given in cents, even
// if its other end is exact: 701.955001 - 300 = 401.955001. Without tones above the root the text
// is empty, so there is no command to run.
TEST(Chord_Play_Tones, The_Append_Command_Takes_The_Steps_Of_The_Chord) {
    struct Case {
        const char* what;
        std::vector<Pitches::Pitch> tones;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"4:5:6", {F(5, 4), F(3, 2)}, "append/line/interval  5/4 6/5"},
        {"4:5:6:8", {F(5, 4), F(3, 2), F(2, 1)}, "append/line/interval  5/4 6/5 4/3"},
        {"a real tone", {Pitches::From_Octaves(0.25), F(3, 2)}, "append/line/interval  300.000000 401.955001"},
        {"the root alone", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Tones::Append_Line(Chord_Of(c.tones)), c.line) << c.what;
}

// The octave is appended only when the last tone lies below 2/1. A chord ending on it gets no
// second one, and a chord reaching beyond it is copied as it is.
TEST(Chord_Play_Tones, A_Chord_As_A_Scale_Reaches_The_Octave) {
    struct Case {
        const char* what;
        std::vector<Pitches::Pitch> tones;
        std::vector<std::string> degrees;
    };
    const std::vector<Case> cases = {
        {"below 2/1: the octave appended", {F(5, 4), F(3, 2)}, {"5/4", "3/2", "2/1"}},
        {"up to 2/1", {F(5, 4), F(3, 2), F(2, 1)}, {"5/4", "3/2", "2/1"}},
        {"beyond 2/1", {F(5, 3), F(7, 3)}, {"5/3", "7/3"}},
        {"the root alone", {}, {"2/1"}},
    };
    for (const Case& c : cases) {
        Scale_Bounded::Scale scale(8);
        Tones::Chord_As_Scale(Chord_Of(c.tones), scale);
        EXPECT_EQ(Degrees(scale), c.degrees) << c.what;
    }
    // Room for the two tones but not for the appended 2/1, so it is the extra octave that
    // overflows.
    Scale_Bounded::Scale full(2);
    EXPECT_THROW(Tones::Chord_As_Scale(Chord_Of({F(5, 4), F(3, 2)}), full), Scale_Bounded::OVERFLOW);
}

TEST(Chord_Play_Tones, The_Copy_Scale_Setting_And_The_Menu_Texts) {
    struct Case {
        int setting;
        int number;
    };
    // Settings from 0 up to the highest number, here 10, are kept, both ends included. Anything
    // outside falls back to 1, not to the nearer end: 11 gives 1, not 10.
    for (const Case& c : std::vector<Case>{{1, 1}, {5, 5}, {0, 0}, {10, 10}, {11, 1}, {-1, 1}, {-7, 1}})
        EXPECT_EQ(Tones::Copy_Scale_Number_Of(c.setting, 10), c.number) << c.setting;
    EXPECT_EQ(Tones::Copy_Scale_Label(5), "Copy to scale _5");
    EXPECT_EQ(Tones::Copy_Scale_Label(12), "Copy to scale _12");
    // The second argument counts the tones above the root, so 3 is shown as 4 tones. With 0 the
    // count is left out altogether rather than shown as 1.
    EXPECT_EQ(Tones::Memory_Tooltip(2, 3), "Copy to the memory played by key 2: 4 tones");
    EXPECT_EQ(Tones::Memory_Tooltip(0, 0), "Copy to the memory played by key 0");
    EXPECT_EQ(Tones::Memory_Tooltip(9, 15), "Copy to the memory played by key 9: 16 tones");
}

}  // namespace
