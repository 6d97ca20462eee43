// Shell sort in place, ascending by Less. The gaps come from 1, 4, 13, 40, 121, ... (h := 3h + 1):
// gap 1 alone when the range spans fewer than 14 elements, otherwise the largest gap h with
// 9h + 4 <= (length - 1) first. Each pass is a gapped insertion sort that moves an element only
// past elements strictly greater than it.
#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

template <std::random_access_iterator I, class Less = std::ranges::less>
void Shell_Sort(I first, I last, Less less = {}) {
    using Distance = std::iter_difference_t<I>;
    const Distance length = last - first;
    if (length < 2) return;
    const Distance span = length - 1;
    Distance gap = 1;
    if (span >= 13) {
        gap = 4;
        while (9 * gap + 4 <= span) gap = 3 * gap + 1;
    }
    for (; gap >= 1; gap = (gap - 1) / 3) {
        for (Distance c = gap; c < length; ++c) {
            auto held = std::move(first[c]);
            Distance hole = c;
            for (; hole >= gap && std::invoke(less, held, first[hole - gap]); hole -= gap)
                first[hole] = std::move(first[hole - gap]);
            first[hole] = std::move(held);
        }
    }
}

template <std::ranges::random_access_range R, class Less = std::ranges::less>
void Shell_Sort(R&& range, Less less = {}) {
    Shell_Sort(std::ranges::begin(range), std::ranges::end(range), std::move(less));
}
