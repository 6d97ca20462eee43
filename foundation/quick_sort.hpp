// Quick sort in place with a median-of-three pivot and straight insertion for sections of at most
// 10 elements. The sort is not stable, and listings sorted by a key with many ties show the order
// in which it leaves equal elements, so the steps below are kept exactly (no library sort may
// stand in for it).
//
// Both functions sort the section [first, last) of a random-access sequence into ascending order
// of Less; Less_Or_Equal is "before or equivalent" of the same order. Nothing is allocated; the
// recursion follows the partition sizes, the second call being a loop.
#pragma once

#include <functional>
#include <iterator>
#include <utility>

// Straight insertion: each element moves down past the elements strictly greater than it, so
// equal elements keep their order.
template <std::random_access_iterator I, class Less>
void Straight_Insertion_Sort(I first, I last, Less less) {
    using Index = std::iter_difference_t<I>;
    const Index count = last - first;
    for (Index i = 1; i < count; ++i) {
        auto held = std::move(first[i]);
        Index j = i;
        for (; j > 0 && std::invoke(less, held, first[j - 1]); --j) first[j] = std::move(first[j - 1]);
        first[j] = std::move(held);
    }
}

template <std::random_access_iterator I, class Less, class Less_Or_Equal>
void Quick_Sort(I first, I last, Less less, Less_Or_Equal less_or_equal) {
    using Index = std::iter_difference_t<I>;
    using std::swap;
    for (;;) {
        // The section first[0] .. first[high].
        const Index high = last - first - 1;
        if (high <= 9) {
            Straight_Insertion_Sort(first, last, less);
            return;
        }
        const Index mid = high / 2;
        if (std::invoke(less, first[mid], first[0])) swap(first[0], first[mid]);
        if (std::invoke(less, first[high], first[0])) swap(first[0], first[high]);
        if (std::invoke(less, first[high], first[mid])) swap(first[mid], first[high]);
        // The pivot waits next to the end; first[0] is not after it and first[high] not before it,
        // so both scans stop inside the section.
        swap(first[mid], first[high - 1]);
        const auto& pivot = first[high - 1];
        Index i = 0, j = high - 1;
        for (;;) {
            ++i;
            if (!std::invoke(less_or_equal, pivot, first[i])) continue;
            do --j;
            while (!std::invoke(less_or_equal, first[j], pivot));
            if (i >= j) break;
            swap(first[i], first[j]);
        }
        swap(first[i], first[high - 1]);
        Quick_Sort(first, first + i, less, less_or_equal);
        first += i + 1;
    }
}
