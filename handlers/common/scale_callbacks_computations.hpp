// The computing pieces of the listing and comparison commands: running sums of attribute values
// over the ranges of degrees that the listings average, the deviation figures of a comparison of
// a scale with reference sizes, the arithmetic and geometric means of a range of degrees, the
// test whether a prime-exponent vector uses its highest prime once, and the two sorts of the beat
// and presentation tables. They work on the caller's data and print nothing.
//
// The sorts are the program's quick sort (median-of-three pivot, straight insertion for ranges of
// at most 10 entries): ascending, entries with equal keys in no fixed order.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/quick_sort.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Callbacks {

// The sums of the attribute values of a listing of the degrees 0 .. Last_Degree (n): over
// 0 .. n, 0 .. n - 1, 1 .. n and 1 .. n - 1.
struct Attribute_Sums {
    int32_t Last_Degree = 0;
    double All = 0.0;            // 0 .. n
    double Without_Last = 0.0;   // 0 .. n - 1
    double Without_First = 0.0;  // 1 .. n
    double Inner = 0.0;          // 1 .. n - 1

    explicit Attribute_Sums(int32_t last_degree) : Last_Degree(last_degree) {}
};
// Adds Value, the attribute of degree K, to every sum whose range holds K. In line: a listing
// adds the value of every line.
inline void Add_To_Attribute_Sums(Attribute_Sums& sums, double value, int32_t k) {
    const int32_t n = sums.Last_Degree;
    if (k < 0 || k > n) return;
    sums.All += value;
    if (k < n) sums.Without_Last += value;
    if (k > 0) {
        sums.Without_First += value;
        if (k < n) sums.Inner += value;
    }
}

// The absolute deviations of a comparison, in octaves.
struct Deviations {
    double Largest = 0.0;
    double Mean = 0.0;
    double Root_Mean_Square = 0.0;
};
// Reference[i - 1] against the size of degree i of S, i = 1 .. m (m the number of reference
// sizes); all three 0 when there are none.
Deviations Compare_Deviations(std::span<const double> reference, const Scale_Bounded::Scale& s);

// The means of the pitches of a range of degrees: A the arithmetic mean of the ratios, G the
// geometric mean, and Ratio = G x G / A, where G x G equal to Reference takes Reference's exact
// value. Exact while the pitch arithmetic can stay exact.
struct Means {
    Pitches::Pitch Arithmetic = Pitches::Unison;
    Pitches::Pitch Geometric = Pitches::Unison;
    Pitches::Pitch Ratio = Pitches::Unison;
};
// Over the degrees First .. Last of S (CONSTRAINT_ERROR unless First <= Last). When the exact
// products or powers overflow, the means are computed again from the sizes in octaves.
Means Mean_Values(const Scale_Bounded::Scale& s, int32_t first, int32_t last, const Pitches::Pitch& reference);

// True when the highest prime with a non-zero exponent has the exponent 1 or -1 and a lower prime
// has one as well: 3/2 (-1, 1) and 4/5 (2, 0, -1), not 3/1 (0, 1) nor 50/1 (1, 0, 2). The
// vector holds the exponents of the first 1 .. 15 primes (CONSTRAINT_ERROR otherwise).
bool Top_Prime_Once(std::span<const int32_t> exponents);

// An entry of the beat test: three numbers of the caller and a beat rate.
struct Beat_Entry {
    int32_t First = 0, Second = 0, Third = 0;
    double Rate = 0.0;
};
// Ascending by the absolute beat rate.
void Sort_By_Absolute_Rate(std::span<Beat_Entry> entries);

// Ascending by the real member Key of the caller's entries (the presentation tables).
template <class Entry>
void Sort_By_Key(std::span<Entry> entries) {
    Quick_Sort(
        entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key < b.Key; },
        [](const Entry& a, const Entry& b) { return a.Key <= b.Key; });
}

}  // namespace Scale_Callbacks
