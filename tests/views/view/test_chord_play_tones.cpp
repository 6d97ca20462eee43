// The List of Chords window's arithmetic: the chord of the tone rows (exact, real, relative to
// the base), the rows of a chord, the lowest prime moved, the inverse, the tones of a scale, the
// inversions of catalogue entries and the texts handed to other windows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "views/view/chord_play_tones.hpp"

namespace {

namespace Tones = Chord_Play_Dialog_Pkg::Tones;
using Tones::Tone_Rows;

constexpr double Step = 0.001;

Tone_Rows Rows(std::vector<double> nums, std::vector<double> dens) {
    Tone_Rows rows(static_cast<int>(nums.size()));
    rows.Nums = std::move(nums);
    rows.Dens = std::move(dens);
    return rows;
}

// The chord's degrees 1 .. Count: "5/4" for an exact one, the ratio with 4 decimals for a real.
std::vector<std::string> Degrees(const Scale_Bounded::Scale& chord) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= Scale_Bounded::Length(chord); ++i) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(chord, i);
        if (p.Is_Rational()) {
            out.push_back(std::to_string(p.Exact().Numerator) + "/" + std::to_string(p.Exact().Denominator));
        } else {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f", p.Ratio());
            out.push_back(text);
        }
    }
    return out;
}

Scale_Bounded::Scale Chord_Of(const std::vector<Pitches::Pitch>& tones, int capacity = 16) {
    Scale_Bounded::Scale chord(capacity);
    for (const Pitches::Pitch& p : tones) Scale_Bounded::Append(chord, p);
    return chord;
}

Scale_Bounded::Pitch_Array Array_Of(const std::vector<Pitches::Pitch>& tones) {
    Scale_Bounded::Pitch_Array out(1, static_cast<int32_t>(tones.size()));
    for (size_t i = 0; i < tones.size(); ++i) out(static_cast<int32_t>(i + 1)) = tones[i];
    return out;
}

Pitches::Pitch F(int n, int d) { return Pitches::From_Fraction(n, d); }

struct To_Chord_Case {
    const char* what;
    std::vector<double> nums, dens;
    bool first_unison;
    std::vector<std::string> degrees;
    double transposition;
};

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
        double transposition = -9.0;
        Tones::To_Chord(Rows(c.nums, c.dens), c.first_unison, Step, chord, transposition);
        EXPECT_EQ(Degrees(chord), c.degrees) << c.what;
        EXPECT_NEAR(transposition, c.transposition, 1e-12) << c.what;
    }
}

TEST(Chord_Play_Tones, An_Overflowing_Tone_Raises_And_Keeps_The_Chord) {
    Scale_Bounded::Scale chord = Chord_Of({F(5, 4), F(3, 2)});
    double transposition = 0.25;
    // 2147483647 / (3/2) needs a numerator beyond 32 bits.
    EXPECT_THROW(Tones::To_Chord(Rows({3, 2147483647, 0}, {2, 1, 1}), false, Step, chord, transposition), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(Degrees(chord), (std::vector<std::string>{"5/4", "3/2"}));
    EXPECT_EQ(transposition, 0.25);
}

TEST(Chord_Play_Tones, A_Chord_Fills_The_Rows) {
    struct Case {
        const char* what;
        std::vector<Pitches::Pitch> tones;
        int farey;
        bool decimals;
        std::vector<double> nums, dens;
    };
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

TEST(Chord_Play_Tones, The_Lowest_Prime_Moves_And_The_Intervals_Stay) {
    Tone_Rows rows = Rows({4, 5, 6, 0}, {1, 1, 1, 1});
    EXPECT_FALSE(Tones::Move_Lowest_Prime(rows, true, Step));
    EXPECT_EQ(rows.Nums, (std::vector<double>{4, 5, 6, 0}));
    ASSERT_TRUE(Tones::Move_Lowest_Prime(rows, false, Step));
    EXPECT_EQ(rows.Nums, (std::vector<double>{2, 5, 6, 0}));
    EXPECT_EQ(rows.Dens, (std::vector<double>{1, 2, 2, 1}));
    Scale_Bounded::Scale chord(8);
    double transposition = 0.0;
    Tones::To_Chord(rows, true, Step, chord, transposition);
    EXPECT_EQ(Degrees(chord), (std::vector<std::string>{"5/4", "3/2"}));
    // Back up: the 2 of the denominators returns.
    ASSERT_TRUE(Tones::Move_Lowest_Prime(rows, true, Step));
    Tones::To_Chord(rows, true, Step, chord, transposition);
    EXPECT_EQ(Degrees(chord), (std::vector<std::string>{"5/4", "3/2"}));
    // The smallest prime of all values is taken: 3 and 5 over 9 and 25 moves the 3.
    Tone_Rows odd = Rows({1, 1, 0}, {9, 25, 1});
    ASSERT_TRUE(Tones::Move_Lowest_Prime(odd, true, Step));
    EXPECT_EQ(odd.Dens, (std::vector<double>{3, 25, 1}));
    EXPECT_EQ(odd.Nums, (std::vector<double>{1, 3, 0}));
}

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
        Tones::To_Chord(rows, true, Step, chord, transposition);
        EXPECT_EQ(Degrees(chord), c.degrees) << c.what;
    }
}

TEST(Chord_Play_Tones, A_Scale_Gives_Its_Ratios_And_Tells_Of_Real_Ones) {
    Scale_Bounded::Scale equal(16);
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
    EXPECT_EQ(just.Nums, (std::vector<double>{1, 9, 5, 2, 0}));
    EXPECT_EQ(just.Dens, (std::vector<double>{1, 8, 4, 1, 1}));
}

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

TEST(Chord_Play_Tones, An_Inverted_Chord_Reads_In_Cents_From_Its_Bass) {
    Scale_Bounded::Scale chord(8);
    const Tones::Inverted first = Tones::Invert_Entry(Array_Of({F(5, 4), F(3, 2)}), false, 0, 1, false, chord);
    EXPECT_EQ(Tones::Inverted_Cents(chord, first.Transposition), " 0.0 315.6 813.7");
    const Tones::Inverted climbed = Tones::Invert_Entry(Array_Of({F(5, 4), F(3, 2)}), false, 0, 1, true, chord);
    EXPECT_EQ(Tones::Inverted_Cents(chord, climbed.Transposition), " 386.3 702.0 1200.0");
}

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
    EXPECT_EQ(Tones::Chord_Text(" 4:5:6", " 0.000 386.314 701.955"), "4:5:6");
    EXPECT_EQ(Tones::Chord_Text("", " 0.000 400.000 700.000"), "400.000 700.000");
    EXPECT_EQ(Tones::Chord_Text("", ""), "");
}

}  // namespace
