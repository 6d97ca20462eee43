// Just-intonation structures built from a list of factors: the Euler-Fokker genus and its corner
// and triangle forms, the combination product sets with their expanded and stellated variants,
// the divisor scale of a ratio and the square of a pitch list.
#include <algorithm>
#include <cmath>
#include <vector>

#include "construct/make_scale.hpp"
#include "construct/make_scale_box.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

using Scale_Bounded::Append;

constexpr const char* Unit = "make_scale-genera";
constexpr double Duplicate_Tolerance = 1.0e-10;

[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point(Unit, point)); }

// The first N factors and exponents must exist, and no exponent may be negative.
void Check_Genus(int32_t n, const Pitch_Array& factors, std::span<const int32_t> exponents) {
    if (n < 1) return;
    if (factors.Length() < n || static_cast<int64_t>(exponents.size()) < n) Argument_Error(30);
    for (int32_t i = 0; i < n; ++i)
        if (exponents[static_cast<size_t>(i)] < 0) Argument_Error(32);
}

// K factors to combine: at least one, and no more than there are without repetition.
void Check_Combination(int32_t k, const Pitch_Array& factors, bool with_repetition) {
    if (k < 1 || factors.Is_Empty() || (!with_repetition && k > factors.Length())) Argument_Error(37);
}

// The product of Factor (first + i) ** K (i) over the positions of K, from 1/1.
Pitch Power_Product(const Pitch_Array& factors, std::span<const int32_t> k) {
    Pitch p = Pitches::Unison;
    for (size_t i = 0; i < k.size(); ++i)
        if (k[i] != 0) p = p * Pitches::Power(factors(factors.First() + static_cast<int32_t>(i)), k[i]);
    return p;
}

// The product of the factors at the indices of C, multiplied from 1/1 in the vector's order.
Pitch Index_Product(const Pitch_Array& factors, std::span<const int32_t> c) {
    Pitch p = Pitches::Unison;
    for (int32_t i : c) p = p * factors(i);
    return p;
}

// Steps an index vector over First .. Last to its successor in lexicographic order: strictly
// increasing indices, or non-decreasing ones With_Repetition. False when there is none left.
bool Next_Index_Vector(std::span<int32_t> c, int32_t last, bool with_repetition) {
    const int64_t k = static_cast<int64_t>(c.size());
    for (int64_t i = k - 1; i >= 0; --i) {
        const int64_t limit = with_repetition ? last : last - (k - 1 - i);
        if (c[static_cast<size_t>(i)] < limit) {
            ++c[static_cast<size_t>(i)];
            for (int64_t j = i + 1; j < k; ++j)
                c[static_cast<size_t>(j)] = with_repetition ? c[static_cast<size_t>(i)] : c[static_cast<size_t>(j - 1)] + 1;
            return true;
        }
    }
    return false;
}

// A numeric failure of the genus enumerations, reported as COMPUTE_ERROR; the capacity of the
// output keeps its own error.
template <class Body>
void Computed(Body body, int point) {
    try {
        body();
    } catch (const Scale_Bounded::OVERFLOW&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, point));
    }
}

// Appends every divisor above 1 of X that S does not hold yet, checking for a stop once per
// divisor. The divisors come from the exponents of X's prime factors, each divisor once.
void Append_Divisors(Scale& s, int32_t x) {
    Integer_Math::Factor_List list(12);
    Integer_Math::Factorize(x, list);
    const auto count = static_cast<size_t>(list.Count);
    std::vector<int32_t> e(count, 0), low(count, 0), high(list.Exponent.begin(), list.Exponent.begin() + list.Count);
    while (Box::Next(e, low, high)) {
        Control_C::Check_Break_Sometimes();
        int32_t c = 1;
        for (size_t i = 0; i < count; ++i)
            for (int32_t j = 0; j < e[i]; ++j) c = Checked::Mul(c, list.Prime[i]);
        const Pitch divisor = Pitches::From_Integer(c);
        if (!Scale_Bounded::Contains(divisor, s)) Append(s, divisor);
    }
}

}  // namespace

void Euler_Fokker_Genus(Scale& s, int32_t n, const Pitch_Array& factors, std::span<const int32_t> exponents) {
    Check_Genus(n, factors, exponents);
    int32_t total = 1;
    for (int32_t i = 0; i < n; ++i) total = Checked::Mul(total, Checked::Add(exponents[static_cast<size_t>(i)], 1));
    // One of the products is 1/1 and is left out.
    if (total - 1 > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 108));

    // A genus spanning more than 31 octaves is transposed down by whole factors.
    Pitch base = Pitches::Unison;
    double span = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const Pitch& f = factors(factors.First() + i);
        if (!f.Is_Rational()) continue;
        const double h = std::fabs(Pitches::Log2_Of(f));
        span += exponents[static_cast<size_t>(i)] * h;
        while (span > 31.0) {
            base = base / f;
            span -= h;
        }
    }

    Scale genus(total);
    Scale_Bounded::Set_Length(genus, total);
    Scale_Bounded::Set_Pitch(genus, 1, base);
    int32_t unison = 1;
    int32_t c = 1;
    for (int32_t k = 0; k < n; ++k) {
        const Pitch& f = factors(factors.First() + k);
        const int32_t next = c * (exponents[static_cast<size_t>(k)] + 1);
        for (int32_t j = c + 1; j <= next; ++j) {
            const Pitch p = Scale_Bounded::Pitch_Of(genus, j - c) * f;
            Scale_Bounded::Set_Pitch(genus, j, p);
            if (Pitches::Is_Unison(p)) unison = j;
        }
        c = next;
    }
    Scale_Bounded::Delete(genus, unison);
    Scale_Bounded::Sort(genus);
    Scale_Bounded::Copy(genus, s);
}

void Genus_Corner(Scale& s, double upper, const Pitch_Array& factors) {
    Computed(
        [&] {
            const double l = Scale_Math::Log2(upper);
            const auto n = static_cast<size_t>(factors.Length());
            std::vector<int32_t> k(n), low(n, 0), high(n, 0);
            for (size_t i = 0; i < n; ++i) {
                const double h = std::fabs(Pitches::Log2_Of(factors(factors.First() + static_cast<int32_t>(i))));
                high[i] = h == 0.0 ? 0 : Scale_Math::Floor(l / h);
            }
            Scale_Bounded::Clear(s);
            if (!Box::First(k, low, high)) return;
            while (Box::Next(k, low, high)) {
                const Pitch p = Power_Product(factors, k);
                if (Pitches::Log2_Of(p) <= l) Append(s, p);
            }
            Scale_Bounded::Sort(s);
        },
        162);
}

void Genus_Triangle(Scale& s, int32_t n, const Pitch_Array& factors, std::span<const int32_t> exponents) {
    Check_Genus(n, factors, exponents);
    Computed(
        [&] {
            Scale_Bounded::Clear(s);
            if (n < 1) return;
            const auto size = static_cast<size_t>(n);
            std::vector<int32_t> k(size, 0), low(size, 0), high(exponents.begin(), exponents.begin() + n);
            while (Box::Next(k, low, high)) {
                // A bound of 0 keeps its factor out, and its term counts nothing. The sum is a
                // fraction of small denominators: a rounding error must not drop a tone on the
                // boundary.
                double q = 0.0;
                for (size_t i = 0; i < size; ++i)
                    if (high[i] != 0) q += static_cast<double>(k[i]) / high[i];
                if (q <= 1.0 + 1.0e-9) Append(s, Power_Product(factors, k));
            }
            Scale_Bounded::Sort(s);
        },
        184);
}

void First_Combination(std::span<int32_t> c, int32_t first) {
    for (size_t i = 0; i < c.size(); ++i) c[i] = first + static_cast<int32_t>(i);
}

bool Next_Combination(std::span<int32_t> c, int32_t last) { return !Next_Index_Vector(c, last, false); }

void Append_Combination_Products(Scale& s, int32_t k, const Pitch_Array& factors, bool with_repetition) {
    Check_Combination(k, factors, with_repetition);
    std::vector<int32_t> c(static_cast<size_t>(k), factors.First());
    if (!with_repetition) First_Combination(c, factors.First());
    do {
        Append(s, Index_Product(factors, c));
    } while (Next_Index_Vector(c, factors.Last(), with_repetition));
}

void Combination_Product_Set(Scale& s, int32_t k, const Pitch_Array& factors, bool with_repetition) {
    Append_Combination_Products(s, k, factors, with_repetition);
    Scale_Utilities::Remove_Duplicates(s, Duplicate_Tolerance);
}

void Expanded_Combination_Product_Set(Scale& s, const Pitch_Array& factors, int32_t low, int32_t high) {
    high = std::min(high, factors.Length());
    if (low <= high) Check_Combination(low, factors, false);
    Scale_Bounded::Clear(s);
    for (int32_t k = low; k <= high; ++k) Combination_Product_Set(s, k, factors, false);
}

void Stellated_Combination_Product_Set(Scale& s, int32_t k, const Pitch_Array& factors, bool super) {
    const int32_t n = factors.Length();
    Check_Combination(k, factors, super);
    Scale_Bounded::Clear(s);
    Append_Combination_Products(s, k, factors, super);

    // The (K - 1)-products with one of their factors squared.
    if (k - 1 >= 1 && !super) {
        std::vector<int32_t> c(static_cast<size_t>(k - 1));
        First_Combination(c, factors.First());
        do {
            const Pitch b = Index_Product(factors, c);
            for (int32_t m : c) Append(s, b * factors(m));
        } while (!Next_Combination(c, factors.Last()));
    }

    if (n >= k + 2) {
        if (super) {
            // The whole product divided by every multiset of n - K factors.
            std::vector<int32_t> all(static_cast<size_t>(n));
            First_Combination(all, factors.First());
            const Pitch t = Index_Product(factors, all);
            std::vector<int32_t> c(static_cast<size_t>(n - k), factors.First());
            do {
                Append(s, t / Index_Product(factors, c));
            } while (Next_Index_Vector(c, factors.Last(), true));
        } else {
            // The (K + 1)-products with one factor outside them divided out.
            std::vector<int32_t> c(static_cast<size_t>(k + 1));
            First_Combination(c, factors.First());
            do {
                const Pitch b = Index_Product(factors, c);
                for (int32_t j = factors.First(); j <= factors.Last(); ++j)
                    if (std::find(c.begin(), c.end(), j) == c.end()) Append(s, b / factors(j));
            } while (!Next_Combination(c, factors.Last()));
        }
    }

    if (!Scale_Bounded::Contains(Pitches::Unison, s)) Scale_Bounded::Delete(s, 0);
    Scale_Utilities::Remove_Duplicates(s, Duplicate_Tolerance);
}

void Divisor_Scale(Scale& s, const Pitch& ratio) {
    if (!ratio.Is_Rational()) Argument_Error(257);
    Append_Divisors(s, ratio.Exact().Numerator);
    Append_Divisors(s, ratio.Exact().Denominator);
    Scale_Bounded::Sort(s);
}

void Square(Scale& s, const Pitch_Array& pitches, bool lower) {
    Scale_Bounded::Clear(s);
    for (int32_t j = pitches.First(); j <= pitches.Last(); ++j)
        for (int32_t i = pitches.First(); i <= pitches.Last(); ++i)
            if (i < j || (lower && i > j)) Append(s, pitches(j) / pitches(i));
    Scale_Utilities::Remove_Duplicates(s, Duplicate_Tolerance);
}

}  // namespace Make_Scale
