#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "foundation/quick_sort.hpp"

namespace {

// Sorts the entry numbers 1 .. n by their keys (Keys (e - 1) for entry e).
std::vector<int> Sorted_Entries(const std::vector<int>& keys) {
    std::vector<int> entries(keys.size());
    std::iota(entries.begin(), entries.end(), 1);
    const auto key = [&keys](int e) { return keys[static_cast<size_t>(e - 1)]; };
    Quick_Sort(
        entries.begin(), entries.end(), [&](int a, int b) { return key(a) < key(b); },
        [&](int a, int b) { return key(a) <= key(b); });
    return entries;
}

}  // namespace

// The order in which equal keys come out is part of what listings show.
TEST(QuickSort, TieOrderOfEqualKeys) {
    EXPECT_EQ(Sorted_Entries(std::vector<int>(11, 0)), (std::vector<int>{1, 9, 8, 7, 10, 6, 4, 3, 2, 5, 11}));
    EXPECT_EQ(Sorted_Entries({3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}),
              (std::vector<int>{2, 8, 5, 11, 6, 9, 12, 3, 4, 10, 7, 1}));
    // Up to 10 elements straight insertion alone keeps the input order of equal keys.
    EXPECT_EQ(Sorted_Entries({2, 1, 2, 1, 2, 1, 2, 1, 2, 1}), (std::vector<int>{2, 4, 6, 8, 10, 1, 3, 5, 7, 9}));
}

TEST(QuickSort, SortsAnyInput) {
    for (int n : {0, 1, 2, 10, 11, 12, 100, 1000}) {
        std::vector<int> v(static_cast<size_t>(n));
        unsigned seed = 12345;
        for (int& x : v) x = static_cast<int>((seed = seed * 1103515245u + 12345u) >> 20) % 37;
        std::vector<int> expected = v;
        std::sort(expected.begin(), expected.end());
        Quick_Sort(v.begin(), v.end(), std::less<int>(), std::less_equal<int>());
        EXPECT_EQ(v, expected) << n;
    }
}
