#include "analysis/scale_intervals.hpp"

#include <cmath>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"

namespace Scale_Intervals {

using namespace Scale_Bounded;

namespace {

// Enters V (met in class K) into the first Used entries of Table; returns the new count.
int32_t Enter(std::span<Interval_Class> table, int32_t used, const Pitch& v, int32_t k) {
    int32_t place = used;
    for (int32_t e = 0; e < used; ++e) {
        Interval_Class& entry = table[static_cast<size_t>(e)];
        if (Pitches::Equal(entry.Size, v)) {
            ++entry.Count;
            if (entry.Class != k) entry.Class = 0;
            return used;
        }
        if (entry.Size.Ratio() > v.Ratio()) {
            place = e;
            break;
        }
    }
    if (used >= static_cast<int32_t>(table.size())) throw CONSTRAINT_ERROR();
    for (int32_t e = used; e > place; --e) table[static_cast<size_t>(e)] = table[static_cast<size_t>(e - 1)];
    table[static_cast<size_t>(place)] = Interval_Class{1, v, k};
    return used + 1;
}

// The number of sizes of class K over all degrees.
int32_t Class_Sizes(const Scale& s, int32_t k, std::vector<Interval_Class>& table) {
    table.assign(static_cast<size_t>(s.Count()), Interval_Class{});
    return Make_Interval_Classes(s, k, table);
}

}  // namespace

int32_t Make_Interval_Classes(const Scale& s, int32_t k, std::span<Interval_Class> table, bool within_period) {
    const int32_t n = s.Count();
    if (n < 2) return 0;
    if (k == n) {
        if (table.empty()) throw CONSTRAINT_ERROR();
        table[0] = Interval_Class{n, Pitch_Of(s, n), n};
        return 1;
    }
    if (k < -2) throw CONSTRAINT_ERROR();
    const int32_t first_class = k < 0 ? 1 : k;
    const int32_t last_class = k == -1 ? n - 1 : k == -2 ? n : k;
    const int32_t highest = k == -1 ? 2 * n - 2 : k == -2 ? 2 * n - 1 : Checked::Add(n, k) - 1;
    std::vector<Pitch> p(static_cast<size_t>(highest + 1));
    for (int32_t d = 0; d <= highest; ++d) p[static_cast<size_t>(d)] = Pitch_Of(s, d);

    int32_t used = 0;
    for (int32_t c = first_class; c <= last_class; ++c) {
        const int32_t last_lower = within_period ? n - c : n - 1;
        for (int32_t d = 0; d <= last_lower; ++d)
            used = Enter(table, used, Pitches::Divide(p[static_cast<size_t>(d + c)], p[static_cast<size_t>(d)]), c);
        if (k < 0) Control_C::Check_Break_Sometimes();
    }
    return used;
}

int32_t Step_Size_Count(const Scale& s, std::span<Interval_Class> table) {
    return Make_Interval_Classes(s, 1, table);
}

Smallest_Result Smallest_Interval(const Scale& s) {
    const int32_t n = s.Count();
    if (n == 0) return {0, 0, Pitches::Unison, 0};
    std::vector<double> o(static_cast<size_t>(n + 1));
    for (int32_t d = 1; d <= n; ++d) o[static_cast<size_t>(d)] = Octaves_Of(s, d);
    double best = 1.0e9;
    int32_t low = 0, high = 0;
    auto consider = [&](int32_t a, int32_t b, double size) {
        if (size < best) {
            best = size;
            low = a;
            high = b;
        }
    };
    for (int32_t j = 1; j <= n; ++j) {
        consider(0, j, std::abs(o[static_cast<size_t>(j)]));
        for (int32_t m = j + 1; m <= n; ++m)
            consider(j, m, std::abs(o[static_cast<size_t>(m)] - o[static_cast<size_t>(j)]));
    }
    return {low, high, Interval(s, low, high), high - low};
}

Pitch Smallest_Interval_Pitch(const Scale& s) { return Smallest_Interval(s).Interval; }

Pitch Largest_Step(const Scale& s) {
    Pitch largest = Pitches::Unison;
    for (int32_t d = 0; d < s.Count(); ++d) {
        const Pitch step = Interval(s, d, d + 1);
        if (Pitches::Greater(step, largest)) largest = step;
    }
    return largest;
}

Myhill_Result Has_Myhill_Property(const Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return {false, true};
    std::vector<Interval_Class> table;
    for (int32_t k = 1; k <= (n + 1) / 2; ++k) {
        const int32_t sizes = Class_Sizes(s, k, table);
        if (sizes != 2) return {false, k == 1 && sizes == 1};
    }
    return {true, false};
}

Pitch Myhill_Generator(const Scale& s) {
    const int32_t n = s.Count();
    const Myhill_Result myhill = Has_Myhill_Property(s);
    if (n <= 1 || myhill.Equal) return Pitch_Of(s, 1);
    if (!myhill.Myhill) return Pitches::Unison;
    std::vector<Interval_Class> table;
    for (int32_t k = 1; k <= n / 2; ++k) {
        Class_Sizes(s, k, table);
        for (int32_t e = 0; e < 2; ++e)
            if (table[static_cast<size_t>(e)].Count == n - 1) return table[static_cast<size_t>(e)].Size;
    }
    return Pitches::Unison;
}

Pitch Myhill_Chroma(const Scale& s) {
    if (s.Count() < 2 || !Has_Myhill_Property(s).Myhill) return Pitches::Unison;
    std::vector<Interval_Class> steps;
    Class_Sizes(s, 1, steps);
    return Pitches::Divide(steps[1].Size, steps[0].Size);
}

}  // namespace Scale_Intervals
