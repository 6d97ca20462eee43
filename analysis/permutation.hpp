// Permutations of an array in place: the next and previous arrangement in lexicographic order,
// a random arrangement, a random selection moved to the front, and a cyclic rotation.
//
// Written once over an array type with chosen index bounds: Array has First(), Last() and
// operator()(index) giving a reference to an element. Less_Equal and Greater_Equal are the
// element type's comparisons; Exhausted is the exception that the enumeration raises after its
// last arrangement (each user of the template has its own). Nothing is allocated on the heap,
// except by Random_Selection for its work list.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/random_numbers.hpp"
#include "model/exchange.hpp"

namespace Permutation {

namespace Detail {

// Steps to the neighbouring arrangement in the order that In_Order defines (less-or-equal for
// the next one, greater-or-equal for the previous one).
template <class Exhausted, class Array, class In_Order>
void Step(Array& a, In_Order in_order) {
    const int32_t first = a.First();
    const int32_t last = a.Last();
    if (first >= last) throw Exhausted();
    int32_t i = last - 1;
    while (i > first && in_order(a(i + 1), a(i))) --i;
    if (in_order(a(i + 1), a(i))) throw Exhausted();
    int32_t j = last;
    while (in_order(a(j), a(i))) --j;
    Exchange(a(i), a(j));
    for (int32_t lo = i + 1, hi = last; lo < hi; ++lo, --hi) Exchange(a(lo), a(hi));
}

}  // namespace Detail

// The next arrangement in ascending lexicographic order; Exhausted after the last one (the array
// is then unchanged) and for an array of fewer than two elements.
template <class Exhausted, class Array, class Less_Equal>
void Next_Permutation(Array& a, Less_Equal less_equal) {
    Detail::Step<Exhausted>(a, less_equal);
}

// The previous arrangement, the same in descending order.
template <class Exhausted, class Array, class Greater_Equal>
void Previous_Permutation(Array& a, Greater_Equal greater_equal) {
    Detail::Step<Exhausted>(a, greater_equal);
}

// Shuffles the array uniformly (Fisher-Yates from the top down).
template <class Array>
void Random_Permutation(Array& a) {
    for (int32_t k = a.Last(); k > a.First(); --k) {
        const int32_t j = Random_Numbers::Random_Integer(a.First(), k);
        if (j != k) Exchange(a(j), a(k));
    }
}

// Moves Count distinct elements, chosen at random (Floyd's sampling), to the front in the order
// they were drawn; the elements after them stay as they were. Returns the index of the last one
// moved. CONSTRAINT_ERROR for a Count outside 0 .. the array's length.
template <class Array>
int32_t Random_Selection(Array& a, int32_t count) {
    const int32_t n = a.Last() - a.First() + 1;
    if (n <= 0) return a.First() - 1;
    if (count < 0 || count > n) throw CONSTRAINT_ERROR();
    std::vector<int32_t> taken;
    taken.reserve(static_cast<size_t>(count));
    for (int32_t t = n - count + 1; t <= n; ++t) {
        int32_t r = Random_Numbers::Random_Integer(1, t);
        for (int32_t p : taken) {
            if (p == r) {
                r = t;
                break;
            }
        }
        taken.push_back(r);
    }
    std::vector<std::remove_reference_t<decltype(a(a.First()))>> work;
    work.reserve(taken.size());
    for (int32_t p : taken) work.push_back(a(a.First() + p - 1));
    for (size_t k = 0; k < work.size(); ++k) a(a.First() + static_cast<int32_t>(k)) = work[k];
    return a.First() + count - 1;
}

// Rotates the array cyclically by Amount places (element First goes to First + Amount), moving
// at most half of it.
template <class Array>
void Rotate(Array& a, int32_t amount) {
    const int32_t first = a.First();
    const int32_t last = a.Last();
    const int32_t n = last - first + 1;
    if (n <= 0) return;
    int32_t r = Checked::Mod(amount, n);
    if (r > n / 2) r -= n;
    for (; r > 0; --r) {
        auto saved = a(last);
        for (int32_t k = last; k > first; --k) a(k) = a(k - 1);
        a(first) = saved;
    }
    for (; r < 0; ++r) {
        auto saved = a(first);
        for (int32_t k = first; k < last; ++k) a(k) = a(k + 1);
        a(last) = saved;
    }
}

}  // namespace Permutation
