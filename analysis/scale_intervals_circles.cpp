/*
 * Treats the degrees of a scale as points joined by triads or by repeated steps of an interval,
 * and asks whether such steps reach them all. Degree numbers found in other periods are folded
 * into 0 .. n - 1 before they index a flag vector. The triad test builds a graph and then searches
 * it, the cycle fit rotates a copy of the scale, and the two-generator search reads spans from the
 * interval matrix of a sorted copy. The scale passed in is left unchanged.
 */
#include "analysis/scale_intervals_circles.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/indexed_array.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fitting.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

using namespace Scale_Bounded;

namespace {

constexpr const char* Unit = "scale_intervals-circles";
constexpr double Same_Size = 1.0e-7;  // octaves

// D reduced to 0 .. N - 1.
int32_t Mod(int32_t d, int32_t n) {
    // The remainder takes the sign of D in C++, so a degree below 0 needs N added: Mod(-5, 12) has
    // r = -5 and gives 7.
    const int32_t r = d % n;
    return r < 0 ? r + n : r;
}

// The interval matrix of the sorted copy of S: rows 0 .. n - 1, columns 1 .. n - 1.
Indexed_Matrix<double> Sorted_Interval_Matrix(const Scale& s) {
    const int32_t n = s.Count();
    Scale sorted(s.Max());
    Copy(s, sorted);
    Sort(sorted);
    Indexed_Matrix<double> m(0, n - 1, 1, n - 1);
    Interval_Matrix(sorted, m);
    return m;
}

// The largest column of row G of M whose size is within 1.0e-7 octave of Size; 0 when none is.
int32_t Largest_Column(const Indexed_Matrix<double>& m, int32_t g, double size) {
    // Scanning down from the last column makes the first match the widest span. Columns start at
    // 1, so 0 cannot be mistaken for a match.
    for (int32_t a = m.Last_Column(); a >= m.First_Column(); --a)
        if (std::abs(m(g, a) - size) < Same_Size) return a;
    return 0;
}

bool All(const std::vector<bool>& flags) { return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; }); }

}  // namespace

bool Is_Triadically_Connected(const Scale& s, const Pitch& third, const Pitch& fifth) {
    const int32_t n = s.Count();
    if (n < 3 || !Pitches::Equal(Pitch_Of(s, n), Pitches::Octave)) return false;
    const auto size = static_cast<size_t>(n);
    // Kept symmetric, so the search below can cross an edge from either end although triads are
    // looked up from their roots only.
    std::vector<std::vector<bool>> edge(size, std::vector<bool>(size, false));
    std::vector<bool> flagged(size, false);
    // Third times this gives Fifth again, so the major and minor triads on one root share the same
    // fifth and need only one lookup of it.
    const Pitch minor_third = Pitches::Divide(fifth, third);
    const std::vector<Pitch> degrees = Scale_Utilities::Degree_Of_Pitches(s);
    for (int32_t i = 0; i < n; ++i) {
        // Each degree looks three pitches up among all of them: a stop is seen between degrees.
        Control_C::Check_Break();
        const Pitch p = Pitch_Of(s, i);
        int32_t m = Scale_Utilities::Degree_Of(Pitches::Multiply(p, fifth), degrees);
        // Without the fifth neither triad exists on this root. The test must precede Mod, which
        // would turn -1 into the valid degree n - 1.
        if (m == -1) continue;
        m = Mod(m, n);
        for (const Pitch& lower : {third, minor_third}) {
            int32_t t = Scale_Utilities::Degree_Of(Pitches::Multiply(p, lower), degrees);
            if (t == -1) continue;
            t = Mod(t, n);
            for (int32_t d : {i, m, t}) flagged[static_cast<size_t>(d)] = true;
            for (int32_t d : {m, t}) {
                edge[static_cast<size_t>(i)][static_cast<size_t>(d)] = true;
                edge[static_cast<size_t>(d)][static_cast<size_t>(i)] = true;
            }
        }
    }
    // A degree in no triad has no edge, so the search could not reach it. From here the flags are
    // reused to mean "reached".
    if (!All(flagged)) return false;

    // The degrees reached from degree 0, depth first.
    std::fill(flagged.begin(), flagged.end(), false);
    Vertex_Set::Set seen(n + 1);
    Vertex_Stack::Stack pending(n + 1);
    seen.Add(0);
    pending.Push(0);
    while (!pending.Is_Empty()) {
        const int32_t current = pending.Top();
        pending.Pop();
        flagged[static_cast<size_t>(current)] = true;
        for (int32_t g = 0; g < n; ++g) {
            // A degree enters the set when it is pushed, not when it is popped, so two neighbours
            // cannot both push it.
            if (!edge[static_cast<size_t>(current)][static_cast<size_t>(g)] || seen.Is_Member(g)) continue;
            seen.Add(g);
            pending.Push(g);
        }
    }
    return All(flagged);
}

Circle_Walk Best_Intervals_Form_Circle(const Scale& s, const Pitch& v) {
    const int32_t n = Length(s);
    if (n < 2) return {};
    Scale_Utilities::Degree_Octaves sizes(s);
    auto next = [&](const Pitch& x) {
        return Mod(Scale_Utilities::Nearest_Degree_Any_Period(sizes, Pitches::Multiply(x, v)).Degree, n);
    };
    std::vector<bool> visited(static_cast<size_t>(n), false);
    visited[0] = true;
    int32_t d = next(Pitches::Unison);
    // Each round marks a new degree or stops at a repeated one, so finishing all n - 1 rounds
    // means every degree was met, and d is then the n-th step. In twelve equal steps an interval
    // of 7 degrees closes, while one of 4 goes 4, 8, 0 and stops with {false, 0}: Degree 0 alone
    // does not mean closed.
    for (int32_t flagged = 0; flagged < n - 1; ++flagged) {
        if (visited[static_cast<size_t>(d)]) return {false, d};
        visited[static_cast<size_t>(d)] = true;
        d = next(Pitch_Of(s, d));
    }
    return {d == 0, d};
}

Cycle_Result Best_Cycle(const Scale& s, int32_t steps) {
    const int32_t n = s.Count();
    if (n == 0) throw ARGUMENT_ERROR(Raise_Point(Unit, 112));
    int32_t divisor = 0;
    try {
        divisor = Scale_Math::Gcd(steps, n);
    } catch (const Orvel_Error&) {
        throw ARGUMENT_ERROR(Raise_Point(Unit, 116));
    }
    // With no common divisor, the multiples of Steps mod n meet every degree once: for n = 12,
    // Steps 7 gives 7, 2, 9, 4 and so on, while Steps 4 would return to 0 after three.
    if (divisor != 1) throw ARGUMENT_ERROR(Raise_Point(Unit, 118));

    const double period = Period_Octaves(s);
    Scale w(s.Max());
    Copy(s, w);
    std::vector<double> values(static_cast<size_t>(n - 1));
    std::vector<int32_t> counts(static_cast<size_t>(n - 1));
    std::iota(counts.begin(), counts.end(), 1);
    const std::vector<double> weights(static_cast<size_t>(n - 1), 1.0);
    double best_error = 1.0e9, best_size = 0.0;
    int32_t best_offset = 0, offset = 0;
    for (int32_t pass = 0; pass < n; ++pass) {
        // The product is formed in 64 bits because k * Steps can exceed 32. Its remainder is never
        // 0 here, so each pass fits all degrees but the start.
        for (int32_t k = 1; k < n; ++k)
            values[static_cast<size_t>(k - 1)] = Octaves_Of(w, static_cast<int32_t>((int64_t{k} * steps) % n));
        const Scale_Math::Least_Squares_Result fit = Scale_Math::Least_Squares_Fit(period, values, counts, weights);
        if (fit.RMS_Error < best_error) {
            best_error = fit.RMS_Error;
            best_size = fit.Step;
            best_offset = offset;
        }
        // The rotation and the offset must advance together: degree 0 of w is degree offset of S,
        // which is what the result reports.
        Rotate(w, steps);
        offset = static_cast<int32_t>((int64_t{offset} + steps) % n);
    }
    // The fit keeps the generator within one period, so its closing counts the periods that
    // Steps spans within one period too.
    return {best_offset, best_error, Pitches::From_Octaves(best_size),
            Pitches::From_Octaves(n * best_size - (steps % n) * period)};
}

Generator_Found Generator_Of_Classes(int32_t n, std::span<const Interval_Class> table) {
    if (n <= 3 || static_cast<int64_t>(table.size()) != 2 * int64_t{n} - 2) return {};
    // Reading from the end lets the last matching entry win. A count of n - 1 leaves one odd
    // interval in the class, as with the six perfect fifths and one diminished fifth of a diatonic
    // scale.
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry)
        if (entry->Count == n - 1) return {true, Pitches::Log2_Of(entry->Size)};
    return {};
}

Two_Generator_Result Two_Generators(const Scale& s, std::span<const Interval_Class> table) {
    const int32_t n = s.Count();
    if (n <= 3) return {};
    const Indexed_Matrix<double> m = Sorted_Interval_Matrix(s);
    const int32_t h = n / 2;
    std::vector<bool> flagged(static_cast<size_t>(n));
    auto flag = [&](int32_t d) { flagged[static_cast<size_t>(Mod(d, n))] = true; };

    // True when F, with U, flags every degree from V (U's last span from V being A).
    auto reaches_all = [&](int32_t v, int32_t span, int32_t a, double f, double u) {
        // The flag vector is shared by all trials, so each one must clear it first.
        std::fill(flagged.begin(), flagged.end(), false);
        flag(v);
        flag(v + span);
        flag(v + a);
        int32_t g = Mod(v + a, n);
        // Starts at 1 because the first span of U, from V to V + A, is flagged above. The flags
        // set number 2 h + 1 in all: 7 for n = 7, where none may coincide, and 13 for n = 12,
        // where one may.
        for (int32_t move = 1; move < h; ++move) {
            const int32_t l = Largest_Column(m, g, f);
            const int32_t k = Largest_Column(m, g, u);
            if (l == 0 || k == 0) return false;
            flag(g + l);
            g = Mod(g + k, n);
            flag(g);
        }
        return All(flagged);
    };

    for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
        if (entry->Count < n - 2) continue;
        const double u = Pitches::Log2_Of(entry->Size);
        for (int32_t v = 0; v < n; ++v) {
            int32_t g = v, moves = 0, a = 0;
            while (moves < h) {
                const int32_t column = Largest_Column(m, g, u);
                if (column == 0) break;
                a = column;
                g = Mod(g + column, n);
                ++moves;
            }
            // Either the chain of U broke before h moves, or its last span leaves no narrower one
            // to try for the other generator.
            if (moves < h || a <= 1) continue;
            Control_C::Check_Break_Sometimes();
            // Wider spans are tried first, and the first pair that covers the scale is returned.
            for (int32_t span = a - 1; span >= 1; --span) {
                const double f = m(v, span);
                if (reaches_all(v, span, a, f, u)) return {true, f, u};
            }
        }
    }
    return {};
}

}  // namespace Scale_Intervals
