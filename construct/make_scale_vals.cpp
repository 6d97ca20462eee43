// Just-intonation scales of a val: the dwarf scale (for each degree the first harmonic that the
// val maps onto it) and the hobbit scale (for each degree the lattice point of least weighted
// size that the val maps onto it).
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <unordered_map>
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

namespace {

// The search box of a hobbit scale: for every index of the val (position i = index - first) the
// exponent range -High (i) .. High (i) and the weight (log2 p) ** 2; the position of the period's
// prime (J), whose exponent follows from the others, when it lies within the val.
struct Hobbit_Box {
    int32_t N = 0;
    bool Full = false;
    bool J_In_Val = false;
    size_t Jp = 0;     // J's position, or Size when J lies beyond the val
    int64_t H = 0;     // the val's entry of J, when J lies within the val
    size_t Size = 0;
    std::vector<int32_t> High;
    std::vector<double> Weight;
    std::vector<int64_t> Steps;  // the val's entries
};

Hobbit_Box Make_Hobbit_Box(const Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val,
                           bool full) {
    // J, the index of the period's prime: past the primes below the period and the entries 0
    // before it.
    Check_Val_Range(val);
    int32_t j = val.First();
    for (int32_t k = val.First(); k <= val.Last(); ++k)
        if (k == j && (period.Ratio() > Harmonicity::Nth_Prime(k) + 0.5 || val(k) == 0)) ++j;
    Check_Val(s, n, val);
    Hobbit_Box box;
    box.N = n;
    box.Full = full;
    box.J_In_Val = val.Contains(j);
    box.Size = static_cast<size_t>(val.Length());
    box.Jp = box.J_In_Val ? static_cast<size_t>(j - val.First()) : box.Size;
    if (box.J_In_Val) box.H = val(j);

    int64_t v = 0;
    for (int32_t k = val.First(); k <= val.Last(); ++k)
        if (k != j) v += std::llabs(val(k));

    // The box of exponents, the period's prime (whose exponent follows from the others) kept at 0.
    box.High.assign(box.Size, 0);
    box.Weight.assign(box.Size, 0.0);
    box.Steps.assign(box.Size, 0);
    for (int32_t k = val.First(); k <= val.Last(); ++k) {
        const auto i = static_cast<size_t>(k - val.First());
        const int64_t entry = std::llabs(val(k));
        box.Steps[i] = val(k);
        box.Weight[i] = std::pow(std::log2(static_cast<double>(Harmonicity::Nth_Prime(k))), 2);
        if (k == val.First() || k == j || entry == 0 || val(k) == val(k - 1)) continue;
        box.High[i] = static_cast<int32_t>(v == entry ? n / 2 : int64_t{n} * (v - entry) / (2 * v));
    }
    return box;
}

// The degree of a point whose exponents (J's left out) map to G steps, with the exponent of J
// that brings it into the period; a degree outside 1 .. N - 1 is none. COMPUTE_ERROR when J's
// exponent does not fit 32 bits.
struct Hobbit_Degree {
    int64_t Degree;
    int32_t Period_Exponent;
};
Hobbit_Degree Degree_Of(const Hobbit_Box& box, int64_t g) {
    if (!box.J_In_Val) return {g, 0};
    const int64_t d = Floor_Mod(g, box.H);
    return {d, Checked::To_32(-Floor_Div(g, box.H))};
}

// The cost of the point E (J's exponent left out of E) as the box search sums it: the positions
// in their order, J's own term last when Full.
double Hobbit_Cost(const Hobbit_Box& box, const std::vector<int32_t>& e, int32_t period_exponent) {
    double cost = 0.0;
    for (size_t i = 0; i < box.Size; ++i)
        if (i != box.Jp) cost += static_cast<double>(e[i]) * e[i] * box.Weight[i];
    if (box.Full && box.J_In_Val) cost += static_cast<double>(period_exponent) * period_exponent * box.Weight[box.Jp];
    return cost;
}

// For each degree 1 .. N - 1 the point of least cost, the first in the box's order (the first
// position slowest, each exponent from its lower bound up) of equal ones, with J's exponent in
// its place; an empty point where the box holds none.
using Hobbit_Points = std::vector<std::vector<int32_t>>;

// Every point of the box in its order.
Hobbit_Points Hobbit_By_Box(const Hobbit_Box& box) {
    const int32_t n = box.N;
    std::vector<int32_t> low(box.Size), e(box.Size, 0);
    for (size_t i = 0; i < box.Size; ++i) low[i] = -box.High[i];
    std::vector<double> best(static_cast<size_t>(n), 1.0e40);
    Hobbit_Points kept(static_cast<size_t>(n));
    Box::First(e, low, box.High);
    do {
        Control_C::Check_Break_Sometimes();
        int64_t g = 0;
        for (size_t i = 0; i < box.Size; ++i)
            if (i != box.Jp) g += int64_t{e[i]} * box.Steps[i];
        // The period's prime brings the point into the period: its exponent follows.
        const Hobbit_Degree at = Degree_Of(box, g);
        if (at.Degree < 1 || at.Degree > n - 1) continue;
        const double cost = Hobbit_Cost(box, e, at.Period_Exponent);
        if (cost < best[static_cast<size_t>(at.Degree)]) {
            best[static_cast<size_t>(at.Degree)] = cost;
            std::vector<int32_t>& point = kept[static_cast<size_t>(at.Degree)];
            point = e;
            if (box.J_In_Val) point[box.Jp] = at.Period_Exponent;
        }
    } while (Box::Next(e, low, box.High));
    return kept;
}

// The same points, prime by prime. The cost is a sum over the positions and the degree depends
// on the sum G of exponent times step only, so a table per position of the least cost of every
// partial sum G (every G modulo J's entry, where the cost does not depend on J's exponent) gives
// each degree's least cost; the exponents are first bounded by a cost that every degree reaches
// (found with small exponents first), beyond which no term can lie. Then for each degree every
// point within a rounding margin of its least cost is read back from the tables and weighed as
// the box search weighs it: the least, the first in the box's order of equal ones, which is the
// box search's point to the last bit.
Hobbit_Points Hobbit_By_Primes(const Hobbit_Box& box) {
    const int32_t n = box.N;
    std::vector<size_t> positions;
    for (size_t i = 0; i < box.Size; ++i)
        if (i != box.Jp) positions.push_back(i);
    // J's exponent must fit 32 bits everywhere in the box (the box search fails at the first point
    // where it does not): the extremes of G decide.
    int64_t g_low = 0, g_high = 0;
    for (size_t i : positions) {
        g_low -= int64_t{box.High[i]} * std::llabs(box.Steps[i]);
        g_high += int64_t{box.High[i]} * std::llabs(box.Steps[i]);
    }
    if (box.J_In_Val) {
        Degree_Of(box, g_low);
        Degree_Of(box, g_high);
    }
    // Partial sums are kept modulo J's entry where the degree and the cost depend on nothing more.
    const bool modular = box.J_In_Val && !box.Full && box.H > 0;
    const auto key_of = [&](int64_t g) { return modular ? Floor_Mod(g, box.H) : g; };
    // The least cost of each key after each position (index 0: before the first).
    using Table = std::unordered_map<int64_t, double>;
    std::vector<Table> tables;
    // The degree and the whole cost of the final key K with least partial cost C.
    const auto finish = [&](int64_t k, double c, int64_t& degree) {
        const Hobbit_Degree at = Degree_Of(box, k);
        degree = at.Degree;
        if (box.Full && box.J_In_Val)
            c += static_cast<double>(at.Period_Exponent) * at.Period_Exponent * box.Weight[box.Jp];
        return c;
    };
    // The tables for exponents within Cap (and within the cost Bound).
    const auto build = [&](const std::vector<int32_t>& cap, double bound) {
        tables.assign(1, Table{{0, 0.0}});
        for (size_t p = 0; p < positions.size(); ++p) {
            const size_t i = positions[p];
            const Table& from = tables.back();
            Table to;
            to.reserve(from.size() * 2);
            for (const auto& [k, c] : from) {
                Control_C::Check_Break_Sometimes();
                for (int32_t x = -cap[i]; x <= cap[i]; ++x) {
                    const double cost = c + static_cast<double>(x) * x * box.Weight[i];
                    if (cost > bound) continue;
                    const int64_t key = key_of(k + int64_t{x} * box.Steps[i]);
                    const auto [at, fresh] = to.try_emplace(key, cost);
                    if (!fresh && cost < at->second) at->second = cost;
                }
            }
            tables.push_back(std::move(to));
        }
    };
    // The least cost of each degree from the last table.
    const auto least = [&]() {
        std::vector<double> best(static_cast<size_t>(n), 1.0e40);
        for (const auto& [k, c] : tables.back()) {
            int64_t degree;
            const double cost = finish(k, c, degree);
            if (degree >= 1 && degree <= n - 1 && cost < best[static_cast<size_t>(degree)])
                best[static_cast<size_t>(degree)] = cost;
        }
        return best;
    };

    // A cost that every degree reaches: exponents within 1, 2, 4, ... until each degree is
    // reached, or the whole box without one.
    int32_t widest = 0;
    for (size_t i : positions) widest = std::max(widest, box.High[i]);
    std::vector<int32_t> cap(box.Size, 0);
    double bound = std::numeric_limits<double>::infinity();
    for (int32_t c = 1;; c = c >= widest ? widest : std::min(widest, 2 * c)) {
        for (size_t i : positions) cap[i] = std::min(box.High[i], c);
        build(cap, std::numeric_limits<double>::infinity());
        const std::vector<double> best = least();
        double most = 0.0;
        for (int32_t d = 1; d < n; ++d) most = std::max(most, best[static_cast<size_t>(d)]);
        if (most < 1.0e39) {
            bound = most;
            break;
        }
        if (c >= widest) return Hobbit_Points(static_cast<size_t>(n));  // a degree the box never reaches
    }
    // Rounding: the sums of the tables are the box search's own for the least of each key, but a
    // point whose partial sum was not the least can round to an equal cost.
    const double margin = 1.0e-9 * (1.0 + bound);
    for (size_t i : positions) {
        const double reach = std::floor(std::sqrt((bound + margin) / box.Weight[i]));
        cap[i] = static_cast<int32_t>(std::min<double>(box.High[i], reach));
    }
    build(cap, bound + margin);
    const std::vector<double> best = least();

    // Every point of each degree within the margin of its least cost, read back from the tables.
    std::vector<double> best_cost(static_cast<size_t>(n), 1.0e40);
    Hobbit_Points first(static_cast<size_t>(n));  // the points without J's exponent, for the box's order
    std::vector<int32_t> e(box.Size, 0);
    const auto weigh = [&]() {
        int64_t g = 0;
        for (size_t i : positions) g += int64_t{e[i]} * box.Steps[i];
        const Hobbit_Degree at = Degree_Of(box, g);
        if (at.Degree < 1 || at.Degree > n - 1) return;
        const auto d = static_cast<size_t>(at.Degree);
        const double cost = Hobbit_Cost(box, e, at.Period_Exponent);
        if (cost < best_cost[d] || (cost == best_cost[d] && e < first[d])) {
            best_cost[d] = cost;
            first[d] = e;
        }
    };
    // Positions P - 1 .. 0 still to choose, ending at key K with at most Budget to spend on them.
    const auto back = [&](const auto& self, size_t p, int64_t k, double budget) -> void {
        if (p == 0) {
            if (k == 0) weigh();
            return;
        }
        const size_t i = positions[p - 1];
        const Table& before = tables[p - 1];
        for (int32_t x = -cap[i]; x <= cap[i]; ++x) {
            const double term = static_cast<double>(x) * x * box.Weight[i];
            const int64_t step = int64_t{x} * box.Steps[i];
            const auto at = before.find(key_of(k - step));
            if (at == before.end() || at->second + term > budget + margin) continue;
            e[i] = x;
            self(self, p - 1, key_of(k - step), budget - term);
        }
        e[i] = 0;
    };
    for (const auto& [k, c] : tables.back()) {
        int64_t degree;
        const double cost = finish(k, c, degree);
        if (degree < 1 || degree > n - 1 || cost > best[static_cast<size_t>(degree)] + margin) continue;
        back(back, positions.size(), k, best[static_cast<size_t>(degree)] + margin - (cost - c));
    }
    Hobbit_Points kept(static_cast<size_t>(n));
    for (int32_t d = 1; d < n; ++d) {
        std::vector<int32_t>& point = kept[static_cast<size_t>(d)] = first[static_cast<size_t>(d)];
        if (point.empty() || !box.J_In_Val) continue;
        int64_t g = 0;
        for (size_t i : positions) g += int64_t{point[i]} * box.Steps[i];
        point[box.Jp] = Degree_Of(box, g).Period_Exponent;
    }
    return kept;
}

// The hobbit scale from the points that a search found.
void Hobbit_With(bool by_box, Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val, bool full) {
    if (n == 1) {
        if (s.Max() < 1) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 148));
        Scale_Bounded::Clear(s);
        Scale_Bounded::Append(s, period);
        return;
    }
    const Hobbit_Box box = Make_Hobbit_Box(s, n, period, val, full);
    Hobbit_Points kept;
    try {
        kept = by_box ? Hobbit_By_Box(box) : Hobbit_By_Primes(box);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 212));
    }
    for (int32_t d = 1; d < n; ++d)
        if (kept[static_cast<size_t>(d)].empty()) throw NO_HOBBIT(Raise_Point(Unit, 215));

    Scale local(n);
    try {
        Scale_Bounded::Set_Length(local, n);
        for (int32_t d = 1; d < n; ++d) {
            Pitch p = Pitches::Unison;
            const std::vector<int32_t>& x = kept[static_cast<size_t>(d)];
            for (size_t i = 0; i < box.Size; ++i)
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

}  // namespace

void Hobbit_Scale(Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val, bool full) {
    Hobbit_With(false, s, n, period, val, full);
}

void Hobbit_Scale_By_Box(Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val, bool full) {
    Hobbit_With(true, s, n, period, val, full);
}

}  // namespace Make_Scale
