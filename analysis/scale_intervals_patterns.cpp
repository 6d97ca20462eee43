/*
 * Reads a scale through its steps, or through its degrees rounded to an m-tone equal division. The
 * step routines take pitches from Scale_Utilities::Step_Sizes, while Contiguous_Segments and
 * Segment_Generators round the degrees once in Division_Positions and then count on integers.
 * Find_Mode_Of_Scale turns matched degrees into a step list for the mode lookup, and
 * Find_Combination searches for counts of interval sizes that add up to a pitch. No state is kept
 * between calls.
 */
#include "analysis/scale_intervals_patterns.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "model/modes.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

using namespace Scale_Bounded;

namespace {

// The degrees 1 .. n of S as steps of the m-tone division of its period (Q (0) = 0).
std::vector<int32_t> Division_Positions(const Scale& s, int32_t m) {
    const int32_t n = s.Count();
    const double x = Period_Octaves(s) / m;
    std::vector<int32_t> q(static_cast<size_t>(n + 1), 0);
    for (int32_t d = 1; d <= n; ++d) q[static_cast<size_t>(d)] = Scale_Math::Rounded_Quotient(Octaves_Of(s, d), x);
    return q;
}

char Size_Letter(int32_t o, int32_t k) {
    // The limit of 26 sizes in Step_Pattern keeps this within Z. Below four sizes, ordinals 1, 2,
    // 3 give S, M, L; two sizes give S, L; a single size gives S.
    if (k >= 4) return static_cast<char>('A' + o - 1);
    if (o == 1) return 'S';
    if (o == 3 || k == 2) return 'L';
    return 'M';
}

}  // namespace

std::string Step_Pattern(const Scale& s, bool by_size) {
    const int32_t n = s.Count();
    const Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    Scale sizes(std::max(n, 1));
    int32_t k = 0;
    if (by_size) {
        Set_From_Array(steps, sizes);
        Scale_Utilities::Remove_Duplicates(sizes, 2.0e-7);
        k = sizes.Count();
        if (k >= 27) throw ARGUMENT_ERROR(Raise_Point("scale_intervals", 1297));
    }
    std::string pattern(static_cast<size_t>(n), '@');
    std::vector<char> letters(static_cast<size_t>(n + 1), 0);  // the upper-case letter of each step
    char next = 'A';
    for (int32_t d = 1; d <= n; ++d) {
        const Pitch& step = steps(d);
        if (Pitches::Identical(step, Pitches::Unison)) continue;
        char letter = 0;
        if (by_size) {
            // A step that only rounding keeps from 1/1 has merged with it; it counts as the smallest.
            letter = k == 0 ? 'S' : Size_Letter(Scale_Utilities::Nearest_Degree(sizes, step), k);
        } else {
            // The first earlier equal step lends its letter, so steps 9/8 9/8 256/243 9/8 become
            // AABA. Entries still 0 belong to 1/1 steps and are passed over.
            for (int32_t e = 1; e < d && letter == 0; ++e)
                if (letters[static_cast<size_t>(e)] != 0 && Pitches::Equal(steps(e), step)) letter = letters[static_cast<size_t>(e)];
            if (letter == 0) {
                if (next > 'Z') throw ARGUMENT_ERROR(Raise_Point("scale_intervals", 1297));
                letter = next++;
            }
        }
        letters[static_cast<size_t>(d)] = letter;
        pattern[static_cast<size_t>(d - 1)] = Pitches::Less(step, Pitches::Unison) ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return pattern;
}

int32_t Find_Mode_Of_Scale(const Scale& s, const Scale& e) {
    const int32_t length = e.Count();
    Indexed_Vector<bool> selected(1, length, false);
    for (int32_t i = 1; i <= s.Count(); ++i) {
        const Pitch p = Pitch_Of(s, i);
        for (int32_t j = 1; j <= length; ++j) {
            // Only the first equal degree of E is marked, and a degree of S with no equal in E is
            // ignored rather than making the search fail.
            if (Pitches::Equal(Pitch_Of(e, j), p)) {
                selected(j) = true;
                break;
            }
        }
    }
    Modes::Step_Array out(1, length);
    const int32_t count = Modes::Degrees_To_Steps(selected, out);
    Modes::Step_Array steps(1, count);
    for (int32_t i = 1; i <= count; ++i) steps(i) = out(i);
    return Modes::Find_Steps_Entry(steps);
}

Tetrachords Identical_Tetrachords(const Scale& s) {
    const int32_t n = s.Count();
    if (n < 7) return {};
    const int32_t w = Scale_Utilities::Nearest_Degree(s, Pitches::From_Float(4.0 / 3.0));
    // The steps left over between two tetrachords when the second ends at degree n. With n = 7 and
    // w = 3, c is 1: t = 0 compares steps 1 .. 3 with 5 .. 7, and t = 1 with 4 .. 6.
    const int32_t c = n - 2 * w;
    if (w > (n + 1) / 2 || c < 0) return {};
    const Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    for (int32_t t = 0; t <= c; ++t) {
        bool same = true;
        for (int32_t j = 1; j <= w && same; ++j) same = Pitches::Equal(steps(j), steps(n - w - t + j));
        if (same) return {true, t == c, w + 1};
    }
    return {};
}

int32_t Contiguous_Segments(const Scale& s, int32_t m) {
    const int32_t n = s.Count();
    if (n == 0) return 0;
    const std::vector<int32_t> q = Division_Positions(s, m);
    auto continues = [&](int32_t d) { return q[static_cast<size_t>(d)] == Checked::Add(q[static_cast<size_t>(d - 1)], 1); };
    // A run is counted at its first rise by one, so an isolated position adds nothing. Positions 0
    // 1 4 7 11 12 rise by one at degrees 1 and 5: 2 runs, joined through the period into 1. A
    // single run filling the period must stay 1, hence the test for at least 2 below.
    int32_t runs = 0;
    for (int32_t d = 1; d <= n; ++d)
        if (continues(d) && (d == 1 || !continues(d - 1))) ++runs;
    // A run that begins at degree 0 and one that reaches degree n join across the period.
    if (runs >= 2 && q[1] == 1 && continues(n)) --runs;
    return runs;
}

Segment_Generators_Result Segment_Generators(const Scale& s, int32_t m) {
    if (m < 2) throw ARGUMENT_ERROR(Raise_Point("scale_intervals", 1442));
    const double x = Period_Octaves(s) / m;
    const std::vector<int32_t> q = Division_Positions(s, m);
    std::vector<bool> occupied(static_cast<size_t>(m), false);
    occupied[0] = true;
    // The modulus folds the period onto position 0 and brings positions outside the period back
    // into it.
    for (size_t d = 1; d < q.size(); ++d) occupied[static_cast<size_t>(Checked::Mod(q[d], m))] = true;
    const auto total = static_cast<int32_t>(std::count(occupied.begin(), occupied.end(), true));
    auto position = [&](int64_t t, int32_t g) { return static_cast<size_t>((t * g) % m); };

    Segment_Generators_Result result;
    // Generators g and m - g walk the same circle in opposite directions, so the upper half is
    // enough. One that shares a factor with m would miss some positions and is skipped.
    for (int32_t g = (m + 1) / 2; g <= m - 1; ++g) {
        if (Scale_Math::Gcd(g, m) != 1) continue;
        Control_C::Check_Break();
        // The run through 0: backwards while occupied, then forwards until every position is met.
        int32_t met = 1;
        // Walking back first puts the whole run through 0 into segment 1, so its tail is not
        // counted again later. For positions 0 2 4 5 7 9 11 with m = 12 and g = 7 this meets 5,
        // then 7 2 9 4 11 follow unbroken: one segment.
        for (int64_t t = m - 1; t > 0 && occupied[position(t, g)] && met < total; --t) ++met;
        int32_t segments = 1;
        bool previous = true;
        for (int64_t t = 1; t < m && met < total; ++t) {
            const bool here = occupied[position(t, g)];
            if (here) {
                ++met;
                if (!previous) ++segments;
            }
            previous = here;
        }
        if (segments < result.Segments) {
            result.Segments = segments;
            result.Fewest_Generator = g;
        }
        // The shortest arc of the circle that holds every occupied position.
        int32_t gap = 0, longest = 0;
        // Position 0 is occupied and bounds the walk at both ends (t = m is 0 again), so no gap is
        // split. For the same positions the longest gap is 5, leaving an arc of 12 - 5 = 7.
        for (int64_t t = 1; t <= m; ++t) {
            gap = occupied[position(t, g)] ? 0 : gap + 1;
            longest = std::max(longest, gap);
        }
        if (m - longest < result.Superset_Size) {
            result.Superset_Size = m - longest;
            result.Superset_Generator = g;
        }
    }
    if (result.Fewest_Generator != INT32_MAX) result.Fewest_Size = result.Fewest_Generator * x;
    if (result.Superset_Generator != INT32_MAX) result.Superset_Size_Octaves = result.Superset_Generator * x;
    return result;
}

bool Find_Combination(const Pitch& target, const Scale& s, std::span<const Interval_Class> table,
                      std::span<int32_t> counts) {
    if (counts.size() != table.size()) throw CONSTRAINT_ERROR();
    const int32_t degree = Scale_Utilities::Degree_Of(target, s);
    if (degree >= 0) {
        std::fill(counts.begin(), counts.end(), 0);
        for (int32_t d = 1; d <= degree; ++d) {
            const Pitch step = Interval(s, d - 1, d);
            const auto size = std::find_if(table.begin(), table.end(),
                                           [&](const Interval_Class& entry) { return Pitches::Equal(entry.Size, step); });
            // A step whose size is not in the table goes uncounted, and the result is still true.
            if (size != table.end()) ++counts[static_cast<size_t>(size - table.begin())];
        }
        return true;
    }
    const double t = Pitches::Log2_Of(target);
    const size_t k = table.size();
    std::vector<double> z(k);
    std::vector<int32_t> bound(k, 0);
    double rest = t;
    for (size_t j = k; j-- > 0;) {
        z[j] = std::abs(Pitches::Log2_Of(table[j].Size));
        counts[j] = 0;
        // A size near 0 keeps count and bound 0, which avoids dividing by it and takes it out of
        // the search.
        if (z[j] < 1.0e-7) continue;
        bound[j] = Scale_Math::Floor(t / z[j] + 1.0e-7);
        counts[j] = Scale_Math::Floor(rest / z[j] + 1.0e-7);
        rest -= counts[j] * z[j];
    }
    // Sizes of 0.2 and 0.3 octave with a target of 0.4 give bounds 2 1 and start at counts 0 1
    // (0.3); 1 0 (0.2) and 1 1 (0.5) fail, then 2 0 fits.
    while (true) {
        double sum = 0.0;
        for (size_t j = 0; j < k; ++j) sum += counts[j] * z[j];
        if (std::abs(sum - t) < 1.0e-7) return true;
        // The odometer: the last digit below its bound goes up, the later ones back to 0.
        size_t digit = k;
        while (digit > 0 && counts[digit - 1] >= bound[digit - 1]) --digit;
        // No count can rise further; the caller's list is left holding the last trial.
        if (digit == 0) return false;
        ++counts[digit - 1];
        std::fill(counts.begin() + static_cast<std::ptrdiff_t>(digit), counts.end(), 0);
        Control_C::Check_Break_Sometimes();
    }
}

}  // namespace Scale_Intervals
