// Just-intonation scales of a val: the dwarf scale (for each degree the first harmonic that the
// val maps onto it) and the hobbit scale (for each degree the lattice point of least weighted
// size that the val maps onto it).
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/make_scale.hpp"
#include "construct/make_scale_box.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/long_float_utilities.hpp"

namespace Make_Scale {

namespace {

constexpr const char* Unit = "make_scale-vals";

[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point(Unit, point)); }

int64_t Floor_Mod(int64_t a, int64_t b) {
    const int64_t r = a % b;
    return r != 0 && ((r < 0) != (b < 0)) ? r + b : r;
}

int64_t Floor_Div(int64_t a, int64_t b) { return (a - Floor_Mod(a, b)) / b; }

// The val's indices lie within the fixed prime table; a range failure otherwise.
void Check_Val_Range(const Indexed_Vector<int32_t>& val) {
    if (val.First() < 1 || val.Last() > Harmonicity::Fixed_Count) throw CONSTRAINT_ERROR();
}

// What both constructions ask of N, the val and the output: more than one entry and entries
// without a common divisor; N at least 1 and within the capacity.
void Check_Val(const Scale& s, int32_t n, const Indexed_Vector<int32_t>& val) {
    if (n < 1 || val.Length() <= 1) Argument_Error(40);
    if (n > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 41));
    if (Integer_Math::Gcd_Of_Array(val.Items()) != 1) throw NO_SOLUTION(Raise_Point(Unit, 42));
}

// The multiples of G in 0 .. N - 1 (G = gcd (N, the steps)): the subgroup of the degrees that
// sums of the steps reach.
int64_t Subgroup_Step(int32_t n, const std::vector<int64_t>& steps) {
    int64_t g = n;
    for (int64_t v : steps) g = std::gcd(g, std::llabs(v));
    return g;
}

// Whether the dwarf candidates of the ordinary form can map onto every degree 1 .. N - 1: the
// integers above 1 that factor over the val's primes and are no multiple of P. A candidate's
// degree is the sum of its exponents times the val's entries, mod N. When P holds a prime that
// the val lacks, no candidate is a multiple of P and every sum is open; otherwise a candidate
// keeps some prime q of P (P = q ** a ...) below the power a, and reaches j v (q) plus any sum
// of the other entries, j < a.
bool Every_Degree_Reachable(int32_t n, int32_t p, const Indexed_Vector<int32_t>& val) {
    std::vector<int64_t> all;
    for (int32_t v : val.Items()) all.push_back(v);
    Indexed_Vector<int32_t> exponents(val.First(), val.Last(), 0);
    const Scale_Math::Ratio_Rest rest = Harmonicity::Factorize_Over_Table(p, 1, exponents, val.First(), val.Last());
    std::vector<bool> reached(static_cast<size_t>(n), false);
    if (rest.Numerator != 1) {
        const int64_t g = Subgroup_Step(n, all);
        for (int64_t d = 0; d < n; d += g) reached[static_cast<size_t>(d)] = true;
    } else {
        for (int32_t q = val.First(); q <= val.Last(); ++q) {
            const int32_t a = exponents(q);
            if (a == 0) continue;
            std::vector<int64_t> others;
            for (int32_t i = val.First(); i <= val.Last(); ++i)
                if (i != q) others.push_back(val(i));
            const int64_t g = Subgroup_Step(n, others);
            for (int32_t j = 0; j < a; ++j)
                for (int64_t d = 0; d < n; d += g)
                    reached[static_cast<size_t>(Floor_Mod(d + int64_t{j} * val(q), n))] = true;
        }
    }
    for (int32_t d = 1; d < n; ++d)
        if (!reached[static_cast<size_t>(d)]) return false;
    return true;
}

}  // namespace

void Dwarf_Scale(Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val) {
    Check_Val_Range(val);
    if (!Long_Float_Utilities::Is_Integral(period.Ratio())) Argument_Error(90);
    Check_Val(s, n, val);
    const int32_t p = std::abs(Checked::Round(period.Ratio()));
    // A period of 1/1 (or 0) brings no candidate into it.
    if (p < 2) Argument_Error(94);

    Scale local(n);
    Scale_Bounded::Set_Length(local, n);
    Scale_Bounded::Set_Pitch(local, n, period);
    std::vector<bool> filled(static_cast<size_t>(n), false);
    int32_t open = n - 1;
    if (open > 0) {
        int32_t nonzero = 0, q = 0;
        for (int32_t i = val.First(); i <= val.Last(); ++i) {
            if (val(i) == 0) continue;
            ++nonzero;
            if (Harmonicity::Nth_Prime(i) != p) q = i;
        }
        const bool two_prime = nonzero == 2 && Integer_Math::Is_Prime(p);
        // Degrees that no candidate maps onto: stop at once instead of running through the
        // whole candidate range.
        const bool reachable = two_prime ? Subgroup_Step(n, {val(q)}) == 1 : Every_Degree_Reachable(n, p, val);
        if (!reachable) throw NO_SOLUTION(Raise_Point(Unit, 112));

        Indexed_Vector<int32_t> exponents(val.First(), val.Last(), 0);
        const int32_t q_prime = two_prime ? Harmonicity::Nth_Prime(q) : 0;
        int32_t power = 1;
        for (int32_t h = 1; open > 0; ++h) {
            Control_C::Check_Break_Sometimes();
            int32_t m;
            if (two_prime) {
                if (__builtin_mul_overflow(power, q_prime, &power))
                    throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 122));
                m = power;
            } else {
                if (h == INT32_MAX - 1) break;
                m = h + 1;
                if (m % p == 0) continue;
            }
            const Scale_Math::Ratio_Rest rest =
                Harmonicity::Factorize_Over_Table(m, 1, exponents, val.First(), val.Last());
            if (rest.Numerator != 1) continue;
            int64_t sum = 0;
            for (int32_t i = val.First(); i <= val.Last(); ++i) sum += int64_t{exponents(i)} * val(i);
            const auto degree = static_cast<int32_t>(Floor_Mod(sum, n));
            if (degree == 0 || filled[static_cast<size_t>(degree)]) continue;
            Scale_Bounded::Set_Pitch(local, degree, Pitches::Reduce_Either_Side(Pitches::From_Integer(m), period));
            filled[static_cast<size_t>(degree)] = true;
            --open;
        }
    }
    // The candidates ran out before every degree was filled.
    if (open > 0) throw NO_SOLUTION(Raise_Point(Unit, 142));
    Scale_Bounded::Copy(local, s);
}

void Hobbit_Scale(Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val, bool full) {
    if (n == 1) {
        if (s.Max() < 1) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 148));
        Scale_Bounded::Clear(s);
        Scale_Bounded::Append(s, period);
        return;
    }
    // J, the index of the period's prime: past the primes below the period and the entries 0
    // before it.
    Check_Val_Range(val);
    int32_t j = val.First();
    for (int32_t k = val.First(); k <= val.Last(); ++k)
        if (k == j && (period.Ratio() > Harmonicity::Nth_Prime(k) + 0.5 || val(k) == 0)) ++j;
    Check_Val(s, n, val);
    const bool j_in_val = val.Contains(j);

    int64_t v = 0;
    for (int32_t k = val.First(); k <= val.Last(); ++k)
        if (k != j) v += std::llabs(val(k));

    // The box of exponents, the period's prime (whose exponent follows from the others) kept at 0.
    const auto size = static_cast<size_t>(val.Length());
    std::vector<int32_t> low(size, 0), high(size, 0), e(size, 0);
    std::vector<double> weight(size, 0.0);
    for (int32_t k = val.First(); k <= val.Last(); ++k) {
        const auto i = static_cast<size_t>(k - val.First());
        const int64_t entry = std::llabs(val(k));
        weight[i] = std::pow(std::log2(static_cast<double>(Harmonicity::Nth_Prime(k))), 2);
        if (k == val.First() || k == j || entry == 0 || val(k) == val(k - 1)) continue;
        high[i] = static_cast<int32_t>(v == entry ? n / 2 : int64_t{n} * (v - entry) / (2 * v));
        low[i] = -high[i];
    }

    std::vector<double> best(static_cast<size_t>(n), 1.0e40);
    std::vector<std::vector<int32_t>> kept(static_cast<size_t>(n));
    const size_t jp = j_in_val ? static_cast<size_t>(j - val.First()) : size;
    try {
        Box::First(e, low, high);
        do {
            Control_C::Check_Break_Sometimes();
            int64_t g = 0;
            for (size_t i = 0; i < size; ++i)
                if (i != jp) g += int64_t{e[i]} * val(val.First() + static_cast<int32_t>(i));
            // The period's prime brings the point into the period: its exponent follows.
            int64_t d = g;
            int32_t period_exponent = 0;
            if (j_in_val) {
                const int64_t h = val(j);
                d = Floor_Mod(g, h);
                period_exponent = Checked::To_32(-Floor_Div(g, h));
            }
            if (d < 1 || d > n - 1) continue;
            double cost = 0.0;
            for (size_t i = 0; i < size; ++i)
                if (i != jp) cost += static_cast<double>(e[i]) * e[i] * weight[i];
            if (full && j_in_val) cost += static_cast<double>(period_exponent) * period_exponent * weight[jp];
            if (cost < best[static_cast<size_t>(d)]) {
                best[static_cast<size_t>(d)] = cost;
                std::vector<int32_t>& point = kept[static_cast<size_t>(d)];
                point = e;
                if (j_in_val) point[jp] = period_exponent;
            }
        } while (Box::Next(e, low, high));
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 212));
    }
    for (int32_t d = 1; d < n; ++d)
        if (best[static_cast<size_t>(d)] > 1.0e39) throw NO_HOBBIT(Raise_Point(Unit, 215));

    Scale local(n);
    try {
        Scale_Bounded::Set_Length(local, n);
        for (int32_t d = 1; d < n; ++d) {
            Pitch p = Pitches::Unison;
            const std::vector<int32_t>& x = kept[static_cast<size_t>(d)];
            for (size_t i = 0; i < size; ++i)
                if (x[i] != 0)
                    p = p * Pitches::Power(Pitches::From_Integer(Harmonicity::Nth_Prime(val.First() + static_cast<int32_t>(i))),
                                           x[i]);
            Scale_Bounded::Set_Pitch(local, d, p);
        }
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 230));
    }
    Scale_Bounded::Set_Pitch(local, n, period);
    Scale_Bounded::Copy(local, s);
}

}  // namespace Make_Scale
