// The permutation template over pitches: enumeration in both directions with equal elements,
// shuffling, sampling and rotation.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analysis/scale_permutation.hpp"
#include "foundation/random_numbers.hpp"
#include "support/scale_text.hpp"

using Scale_Bounded::Pitch_Array;
using Scale_Text::Show;

namespace {

// The bounds run from first to first plus the word count minus 1: three words with first 7 give
// 7..9, so the backward walk below covers an array that does not start at 1.
Pitch_Array Array_Of(const std::string& pitches, int32_t first = 1) {
    const std::vector<std::string> words = Scale_Text::Words(pitches);
    Pitch_Array a(first, first + static_cast<int32_t>(words.size()) - 1);
    for (size_t k = 0; k < words.size(); ++k) a(first + static_cast<int32_t>(k)) = Pitches::Value(words[k]);
    return a;
}

// Every arrangement visited from A on, A included, until the enumeration raises.
std::vector<std::string> Walk(Pitch_Array a, bool forward) {
    // The start counts as visited, so the size of the result is the number of arrangements. The
    // array comes by value, and the caller's copy keeps its order.
    std::vector<std::string> seen{Show(a)};
    // The exception is the only way out: an enumeration that never raised would hang the test
    // instead of failing it.
    for (;;) {
        try {
            forward ? Scale_Permutation::Next_Permutation(a) : Scale_Permutation::Previous_Permutation(a);
        } catch (const Scale_Permutation::NO_MORE_PERMUTATIONS&) {
            EXPECT_EQ(Show(a), seen.back());  // the last arrangement stays
            return seen;
        }
        seen.push_back(Show(a));
    }
}

}  // namespace

TEST(ScalePermutation, VisitsEveryDistinctArrangementInOrder) {
    // The order is that of pitch, 9/8 < 5/4 < 3/2 (1.125, 1.25, 1.5), not of text. Only a start at
    // the lowest arrangement reaches all 3! = 6.
    EXPECT_EQ(Walk(Array_Of("9/8 5/4 3/2"), true),
              (std::vector<std::string>{"9/8 5/4 3/2", "9/8 3/2 5/4", "5/4 9/8 3/2", "5/4 3/2 9/8", "3/2 9/8 5/4",
                                        "3/2 5/4 9/8"}));
    EXPECT_EQ(Walk(Array_Of("3/2 5/4 9/8", 7), false),
              (std::vector<std::string>{"3/2 5/4 9/8", "3/2 9/8 5/4", "5/4 3/2 9/8", "5/4 9/8 3/2", "9/8 3/2 5/4",
                                        "9/8 5/4 3/2"}));
    // Equal elements give no repeated arrangements.
    EXPECT_EQ(Walk(Array_Of("1/1 1/1 3/2"), true).size(), 3u);
    // Two real pitches within the pitch tolerance count as equal.
    Pitch_Array near(1, 3);
    near(1) = Pitches::From_Float(1.25);
    // The two values differ as numbers, by less than 0.00001 cents. An exact comparison would give
    // 6 arrangements here, the tolerant one gives 3!/2! = 3.
    near(2) = Pitches::From_Float(1.25 * (1.0 + 1.0e-9));
    near(3) = Pitches::From_Float(1.5);
    EXPECT_EQ(Walk(near, true).size(), 3u);
    // Fewer than two elements: nothing to enumerate.
    Pitch_Array one = Array_Of("3/2");
    EXPECT_THROW(Scale_Permutation::Next_Permutation(one), Scale_Permutation::NO_MORE_PERMUTATIONS);
    Pitch_Array none(1, 0);
    EXPECT_THROW(Scale_Permutation::Previous_Permutation(none), Scale_Permutation::NO_MORE_PERMUTATIONS);
}

TEST(ScalePermutation, RandomArrangementsKeepTheElements) {
    Random_Numbers::Reset_With_Seed(7);
    const Pitch_Array original = Array_Of("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    std::set<std::string> seen;
    for (int run = 0; run < 200; ++run) {
        Pitch_Array a = original;
        Scale_Permutation::Random_Permutation(a);
        // Sorting works on a second copy because the shuffled order is still needed for the set
        // below. The original is ascending, so a lost or doubled pitch would show as a different
        // text.
        Pitch_Array sorted = a;
        Scale_Bounded::Sort_Pitches(sorted);
        EXPECT_EQ(Show(sorted), Show(original));
        seen.insert(Show(a));
    }
    // 200 draws form 19900 pairs, each equal with chance 1/5040, so about 4 repeats are expected
    // and 150 leaves a wide margin.
    EXPECT_GT(seen.size(), 150u);  // 5040 arrangements: repeats are rare

    for (int run = 0; run < 100; ++run) {
        Pitch_Array a = original;
        const int32_t last = Scale_Permutation::Random_Selection(a, 3);
        EXPECT_EQ(last, 3);
        std::set<std::string> front;
        // The selection stands at the front of the array, positions 1 to 3.
        for (int32_t i = 1; i <= 3; ++i) {
            front.insert(Scale_Text::Image(a(i)));
            EXPECT_TRUE(Scale_Bounded::Array_Contains(a(i), original));
        }
        EXPECT_EQ(front.size(), 3u);  // distinct elements
    }
    Pitch_Array whole = original;
    // Selecting as many elements as there are is still allowed and loses none; one more, 8 of 7,
    // raises.
    Scale_Permutation::Random_Selection(whole, whole.Length());
    Scale_Bounded::Sort_Pitches(whole);
    EXPECT_EQ(Show(whole), Show(original));
    Pitch_Array a = original;
    EXPECT_THROW(Scale_Permutation::Random_Selection(a, 8), CONSTRAINT_ERROR);
}

TEST(ScalePermutation, RotatesCyclically) {
    const Pitch_Array original = Array_Of("1/1 9/8 5/4 4/3 3/2");
    // Multiples of the length 5, negative ones and those beyond the length included, change
    // nothing.
    for (int32_t amount : {0, 5, -5, 10}) {
        Pitch_Array a = original;
        Scale_Permutation::Rotate(a, amount);
        EXPECT_EQ(Show(a), Show(original)) << amount;
    }
    Pitch_Array a = original;
    // A positive amount moves elements towards higher indices: 1/1 goes from 1 to 5, and 9/8 from
    // 2 past the end to 1.
    Scale_Permutation::Rotate(a, 4);
    EXPECT_EQ(Show(a), "9/8 5/4 4/3 3/2 1/1");
    // The rotations add up on the same array: 4 + 2 = 6 acts as 1, and the -1 below makes 5, the
    // original order.
    Scale_Permutation::Rotate(a, 2);
    EXPECT_EQ(Show(a), "3/2 1/1 9/8 5/4 4/3");
    Scale_Permutation::Rotate(a, -1);
    EXPECT_EQ(Show(a), "1/1 9/8 5/4 4/3 3/2");
}
