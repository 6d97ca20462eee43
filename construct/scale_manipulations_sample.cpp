// Random and sieved selection of degrees: a random subset of a given size, a choice by
// probability, regular sampling of degree numbers, residue-class sieves, and the choice by the
// continued-fraction convergents of each degree's size.
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/scale_permutation.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/random_numbers.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Scale_Manipulations {

namespace {

// A selection of no degree 1 .. N, the period kept.
Scale_Utilities::Selection Period_Only(int32_t n) {
    // Keep is indexed from 0, so degree i sits at i - 1 and the period at n - 1. N must be at
    // least 1, which Select_Convergents ensures by returning early below 2.
    Scale_Utilities::Selection keep{1, std::vector<bool>(static_cast<size_t>(n), false)};
    keep.Keep[static_cast<size_t>(n - 1)] = true;
    return keep;
}

// True when a convergent of X other than an integer has a denominator in List.
bool Has_Convergent_In(double x, const std::vector<int32_t>& list) {
    bool found = false;
    try {
        // Dropping the whole part leaves the denominators alone: the convergent 19/12 of 1.585
        // becomes 7/12 of 0.585.
        const double fraction = x - Scale_Math::Floor(x);
        Scale_Math::Walk_Convergents(fraction, false, [&](int32_t, int32_t d) {
            if (d != 1) {
                for (const int32_t l : list)
                    if (l == d) found = true;
            }
            return !found;
        });
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // A failed walk counts as no match, even after a hit, so one degree is dropped instead of
        // the whole selection failing.
        return false;
    } catch (const CONSTRAINT_ERROR&) {
        return false;
    }
    return found;
}

}  // namespace

void Random_Subset(Scale& s, int32_t k) {
    if (k < 0) throw CONSTRAINT_ERROR();
    if (k == 0) {
        Scale_Bounded::Clear(s);
        return;
    }
    Pitch_Array a = Scale_Bounded::To_Array(s);
    // A K above the array length takes everything. The chosen pitches are read from the front of
    // the array in random order, hence the sort before the commit.
    const int32_t chosen = std::min(k, a.Length());
    Scale_Permutation::Random_Selection(a, chosen);
    Pitch_Array kept(1, chosen);
    for (int32_t i = 1; i <= chosen; ++i) kept(i) = a(a.First() + i - 1);
    Scale t(s.Max());
    Scale_Bounded::Set_From_Array(kept, t);
    Scale_Bounded::Sort(t);
    s = std::move(t);
}

void Sieve_Random(Scale& s, double x) {
    const int32_t n = s.Count();
    Scale t = s;
    for (int32_t i = 0; i < n; ++i) {
        const double u = Random_Numbers::Uniform();
        // Deleting from position n down to 1 keeps the positions still to be visited valid. The
        // period is drawn for like the others.
        if (x < u) Scale_Bounded::Delete(t, n - i);
    }
    s = std::move(t);
}

void Sample_Sequence(Scale& s, double a, double b) {
    const int32_t n = s.Count();
    if (n < 1) return;
    Scale t(s.Max());
    for (int64_t k = 1;; ++k) {
        const double g = static_cast<double>(k) * a + b;
        // When the first value is already negative, T is still empty and S ends up empty.
        if (g < 0.0) break;
        Scale_Bounded::Append(t, Scale_Bounded::Pitch_Of(s, Scale_Math::Floor(g)));
        // The test follows the append, so the first value at or past n is still taken: n = 7, a =
        // 1.5, b = 0 gives degrees 1, 3, 4, 6, 7. The capacity test ends the loop when a is 0.
        if (g >= n || t.Count() >= t.Max()) break;
    }
    s = std::move(t);
}

void Sieve(Scale& s, const std::vector<int32_t>& list, bool complement) {
    const int32_t n = s.Count();
    if (n <= 1 || list.empty()) return;
    for (size_t j = 0; j < list.size(); j += 2)
        if (list[j] < 1) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 1825));
    Scale_Utilities::Selection keep{1, std::vector<bool>(static_cast<size_t>(n), complement)};
    bool any = false;
    for (size_t j = 0; j < list.size(); j += 2) {
        const int64_t modulus = list[j];
        const int64_t offset = j + 1 < list.size() ? list[j + 1] : 0;
        // List holds pairs of modulus and offset, a missing last offset being 0: {3, 1} with n =
        // 12 selects 1, 4, 7, 10. The 64-bit counter cannot overflow when a large modulus is
        // added.
        for (int64_t d = offset; d < n; d += modulus) {
            if (d < 1) continue;
            keep.Keep[static_cast<size_t>(d - 1)] = !complement;
            any = true;
        }
    }
    keep.Keep[static_cast<size_t>(n - 1)] = true;
    Scale t = s;
    // A sieve that selects no degree leaves no scale, not the period alone.
    if (!complement && !any)
        Scale_Bounded::Clear(t);
    else
        Scale_Utilities::Delete_Unselected(t, keep);
    s = std::move(t);
}

void Select_Convergents(Scale& s, double h, const std::vector<int32_t>& denominators) {
    const int32_t n = s.Count();
    if (n < 2) return;
    // Sizes are measured in units of H, with 1 and 0 standing for the octave; 1 would otherwise
    // give a division by log 1 = 0.
    const double unit = h == 1.0 || h == 0.0 ? 1.0 : Scale_Math::Log2(h);
    Scale_Utilities::Selection keep = Period_Only(n);
    for (int32_t i = 1; i < n; ++i)
        keep.Keep[static_cast<size_t>(i - 1)] = Has_Convergent_In(Scale_Bounded::Octaves_Of(s, i) / unit, denominators);
    Scale t = s;
    Scale_Utilities::Delete_Unselected(t, keep);
    s = std::move(t);
}

}  // namespace Scale_Manipulations
