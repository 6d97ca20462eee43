#include "analysis/scale_intervals_measures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/quick_sort.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

using namespace Scale_Bounded;

namespace {

constexpr const char* Unit = "scale_intervals-measures";
constexpr double Same_Size = 1.0e-7;                 // octaves
constexpr double Symmetry_Tolerance = 1.0 / 2400.0;  // half a cent
constexpr double Exact_Transposition = 1.0 / 6000.0;  // a fifth of a cent

[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point(Unit, point)); }

// Runs Work, reporting any failure but a stop request as ARGUMENT_ERROR of the given point.
template <class Work>
auto Translated(int point, Work work) {
    try {
        return work();
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        Argument_Error(point);
    }
}

bool Same(double a, double b) { return std::abs(a - b) < Same_Size; }

Scale Sorted_Copy(const Scale& s) {
    Scale sorted(s.Max());
    Copy(s, sorted);
    Sort(sorted);
    return sorted;
}

// The interval matrix of S: rows 0 .. n - 1, columns 1 .. n - 1.
Indexed_Matrix<double> Matrix_Of(const Scale& s) {
    Indexed_Matrix<double> m(0, s.Count() - 1, 1, s.Count() - 1);
    Interval_Matrix(s, m);
    return m;
}

bool Row_Holds(const Indexed_Matrix<double>& m, int32_t row, double size) {
    for (int32_t l = m.First_Column(); l <= m.Last_Column(); ++l)
        if (Same(m(row, l), size)) return true;
    return false;
}

// Writes Found into the caller's list; CONSTRAINT_ERROR when it does not fit.
int32_t Put_List(const std::vector<int32_t>& found, std::span<int32_t> list) {
    if (found.size() > list.size()) throw CONSTRAINT_ERROR();
    std::copy(found.begin(), found.end(), list.begin());
    return static_cast<int32_t>(found.size());
}

int64_t Factorial(int32_t n) {
    int64_t f = 1;
    for (int32_t k = 2; k <= n; ++k) f *= k;
    return f;
}

}  // namespace

double Scale_Diversity(const Scale& s, std::span<const Interval_Class> table, int32_t count) {
    const int32_t n = s.Count();
    const double period = Period_Octaves(s);
    if (n < 2 || period == 0.0) return 0.0;
    if (count < 0 || static_cast<size_t>(count) > table.size()) throw CONSTRAINT_ERROR();
    double g = 0.0, previous = 0.0;
    for (int32_t i = 0; i < count; ++i) {
        const double f = Pitches::Log2_Of(table[static_cast<size_t>(i)].Size) / period;
        g += (f - previous) * (f - previous);
        previous = f;
    }
    g += (1.0 - previous) * (1.0 - previous);
    const double diversity = -std::log2(g) / std::log2(static_cast<double>(n));
    return diversity == 0.0 ? 0.0 : diversity;
}

Gap_Record Class_Gap_Stability(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return {};
    return Translated(180, [&] {
        const Scale sorted = Sorted_Copy(s);
        std::vector<Interval_Class> table(static_cast<size_t>(n));
        // High (k - 1), and the largest of High (0 .. k - 2) (Max (-1) = 0).
        double high_before = 0.0, max_before_that = 0.0, running_max = 0.0;
        double gaps = 0.0, overlaps = 0.0;
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t sizes = Make_Interval_Classes(sorted, k, table);
            if (sizes < 1) Argument_Error(190);
            const double low = Pitches::Log2_Of(table[0].Size);
            const double high = Pitches::Log2_Of(table[static_cast<size_t>(sizes - 1)].Size);
            if (low > high_before)
                gaps += low - high_before;
            else
                overlaps += high_before - std::max(low, max_before_that);
            max_before_that = running_max;
            running_max = std::max(running_max, high);
            high_before = high;
        }
        // High (n) is the period, the one size of class n.
        if (!(high_before != 0.0)) Argument_Error(202);
        return Gap_Record{gaps / high_before, overlaps / high_before};
    });
}

// Every ordered sequence of distinct columns heard from a start degree m ends at the first d at
// which no other start degree could have given all d intervals, and adds W (d) = d (n - 1 - d)!:
// d intervals heard, for each of the (n - 1 - d)! full orders that share that beginning. Whether
// the candidates are exhausted depends only on the set of columns heard, so the orders are
// counted by sets: a set T that exhausts them ends (|T| - 1)! orders through each of its columns
// x whose removal leaves a candidate (every beginning of T without x leaves one too). The sum
// over the 2**(n - 1) sets equals the sum over the up to (n - 1)! orders.
double Position_Efficiency(const Scale& s, int32_t positions) {
    if (positions == 1 || positions == 2) return 1.0;
    const int32_t n = s.Count();
    if (n < 1 || n > 12) Argument_Error(226);
    if (positions < 1 || positions > n) Argument_Error(228);
    const Indexed_Matrix<double> m = Matrix_Of(s);
    const int32_t columns = n - 1;
    const uint32_t sets = uint32_t{1} << columns;
    std::vector<uint32_t> ambiguity(static_cast<size_t>(columns));
    std::vector<uint32_t> candidates(sets);
    int64_t total = 0;
    for (int32_t start = 0; start < positions; ++start) {
        for (int32_t j = 1; j <= columns; ++j) {
            uint32_t bits = 0;
            for (int32_t k = 0; k < positions; ++k)
                if (k != start && (Same(m(start, j), m(k, j)) || Row_Holds(m, k, m(start, j)))) bits |= uint32_t{1} << k;
            ambiguity[static_cast<size_t>(j - 1)] = bits;
        }
        // Candidates left by each set of columns, built from the set without its highest column;
        // the sets whose highest column is c come in one block, checked once each from c = 1 on.
        candidates[0] = ((uint32_t{1} << positions) - 1) & ~(uint32_t{1} << start);
        for (int32_t c = 0; c < columns; ++c) {
            if (c > 0) Control_C::Check_Break_Sometimes();
            const uint32_t first = uint32_t{1} << c;
            for (uint32_t t = first; t < 2 * first; ++t) {
                candidates[t] = candidates[t - first] & ambiguity[static_cast<size_t>(c)];
                if (candidates[t] != 0) continue;
                int32_t ends = 0, size = 0;
                for (uint32_t rest = t; rest != 0; rest &= rest - 1) {
                    ++size;
                    if (candidates[t & ~(rest & (~rest + 1))] != 0) ++ends;
                }
                total += ends * Factorial(size - 1) * size * Factorial(columns - size);
            }
        }
    }
    return static_cast<double>(total) / positions / static_cast<double>(Factorial(n)) + 1.0 / n;
}

double Two_Size_Efficiency(int32_t n) {
    if (n < 1) Argument_Error(262);
    return (2.0 * n + 2.0) / (3.0 * n);
}

double Gravity_Centre_Offset(const Scale& s) {
    if (s.Count() == 0) Argument_Error(268);
    return Translated(269, [&] { return Harmonicity::Gravity_Centre(To_Array(s)); });
}

Triad_Record Most_Common_Triad(const Scale& s) {
    const int32_t n = s.Count();
    if (n < 4) return {};
    const Indexed_Matrix<double> m = Matrix_Of(Sorted_Copy(s));
    struct Position {
        int32_t Row;
        int32_t Column;
        double Size;
    };
    std::vector<Position> list;
    list.reserve(static_cast<size_t>(n) * static_cast<size_t>(n - 1));
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 1; k < n; ++k) list.push_back({i, k, m(i, k)});
    auto less = [](const Position& a, const Position& b) { return b.Size - a.Size >= Same_Size; };
    Quick_Sort(list.begin(), list.end(), less, [&](const Position& a, const Position& b) { return !less(b, a); });

    // Each position's count: the size of its group of equal values (each group's values within
    // 1.0e-7 octave of its first one).
    Indexed_Matrix<int32_t> count(0, n - 1, 1, n - 1, 0);
    for (size_t first = 0; first < list.size();) {
        size_t end = first + 1;
        while (end < list.size() && Same(list[end].Size, list[first].Size)) ++end;
        for (size_t p = first; p < end; ++p) count(list[p].Row, list[p].Column) = static_cast<int32_t>(end - first);
        first = end;
    }

    struct Row_Pair {
        double A = 0.0;
        double B = 0.0;
        int32_t N = 0;
    };
    std::vector<Row_Pair> pair(static_cast<size_t>(n));
    int32_t j = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t k1 = 1;
        for (int32_t k = 2; k < n; ++k)
            if (count(i, k) > count(i, k1)) k1 = k;
        int32_t k2 = 0;
        for (int32_t k = 1; k < n; ++k)
            if (k != k1 && (k2 == 0 || count(i, k) > count(i, k2))) k2 = k;
        pair[static_cast<size_t>(i)] = {m(i, k1), m(i, k2), count(i, k2)};
        j = std::max(j, count(i, k2));
    }

    auto rows_holding = [&](const Row_Pair& p) {
        int32_t rows = 0;
        for (int32_t r = 0; r < n; ++r)
            if (Row_Holds(m, r, p.A) && Row_Holds(m, r, p.B)) ++rows;
        return rows;
    };
    std::vector<int32_t> holding(static_cast<size_t>(n), -1);
    int32_t chosen = -1;
    for (int32_t i = 0; i < n; ++i) {
        if (pair[static_cast<size_t>(i)].N != j) continue;
        holding[static_cast<size_t>(i)] = rows_holding(pair[static_cast<size_t>(i)]);
        if (chosen < 0 || holding[static_cast<size_t>(i)] > holding[static_cast<size_t>(chosen)]) chosen = i;
    }
    const Row_Pair best = pair[static_cast<size_t>(chosen)];
    const int32_t amount = holding[static_cast<size_t>(chosen)];
    for (int32_t i = 0; i < n; ++i) {
        if (i == chosen || holding[static_cast<size_t>(i)] != amount) continue;
        const Row_Pair& other = pair[static_cast<size_t>(i)];
        if (!Same(other.A, best.A) || !Same(other.B, best.B)) return {};
    }
    return {amount, std::min(best.A, best.B), std::max(best.A, best.B)};
}

int32_t Inversional_Symmetry(const Scale& s, bool between, std::span<int32_t> axes) {
    const int32_t n = s.Count();
    const std::vector<double> step = Translated(336, [&] {
        std::vector<double> sizes(static_cast<size_t>(2 * n + 1), 0.0);
        for (int32_t i = 1; i <= 2 * n; ++i) sizes[static_cast<size_t>(i)] = Octaves_Of(s, i) - Octaves_Of(s, i - 1);
        return sizes;
    });
    std::vector<int32_t> found;
    for (int32_t j = 0; j < n; ++j) {
        const int32_t mirror = between ? n + j + 1 : n + j;
        bool holds = true;
        for (int32_t c = 0; c < n && holds; ++c)
            holds = std::abs(step[static_cast<size_t>(j + 1 + c)] - step[static_cast<size_t>(mirror - c)]) <= Symmetry_Tolerance;
        if (holds) found.push_back(j);
    }
    return Put_List(found, axes);
}

Transposition_Record Limited_Transpositions(const Scale& s, bool inverse, std::span<int32_t> exact,
                                            std::span<int32_t> near) {
    const int32_t n = s.Count();
    if (n == 0) return {};
    std::vector<int32_t> exact_found, near_found;
    double largest = 0.0;
    Translated(364, [&] {
        Scale w(s.Max()), reference(s.Max());
        Copy(s, w);
        Copy(s, reference);
        if (inverse) Scale_Utilities::Invert(reference);
        const double margin = Period_Octaves(s) / (6.0 * n);
        // Max_Deviation of each rotation against the reference, whose sizes are read once.
        const int32_t m = std::min(n, reference.Count());
        std::vector<double> reference_sizes(static_cast<size_t>(m) + 1);
        for (int32_t i = 1; i <= m; ++i) reference_sizes[static_cast<size_t>(i)] = Octaves_Of(reference, i);
        for (int32_t k = 1; k < n; ++k) {
            Control_C::Check_Break_Sometimes();
            Rotate(w, 1);
            double d = 0.0;
            for (int32_t i = 1; i <= m; ++i)
                d = std::max(d, std::abs(Octaves_Of(w, i) - reference_sizes[static_cast<size_t>(i)]));
            largest = std::max(largest, d);
            if (d <= Exact_Transposition) exact_found.push_back(k);
            if (d <= margin) near_found.push_back(k);
        }
        return 0;
    });
    return {Put_List(exact_found, exact), Put_List(near_found, near), largest};
}

}  // namespace Scale_Intervals
