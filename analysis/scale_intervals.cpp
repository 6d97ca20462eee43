#include "analysis/scale_intervals.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

using namespace Scale_Bounded;

namespace {

// One interval met while filling a table: its ratio, its class and its lower degree. The order in
// which the intervals are met is the order of (class, degree).
struct Met_Interval {
    double ratio;
    int32_t k;
    int32_t d;
};

// Two neighbouring ratios (Low <= High) so far apart that no pitch of the higher one's side can
// equal one of the lower one's side: Pitches::Equal needs a distance below 1.0e-7 times the
// ratio, and the margin covers the rounding of that comparison.
bool Apart(double low, double high) { return high - low >= std::abs(high) * 1.0e-7 * (1.0 + 1.0e-6); }

// The relative distance below which two pitches of which one is real are equal (Pitches::Equal).
constexpr double Pitch_Tolerance = 1.0e-7;

// Enters the run Met[First, End) of intervals, sorted by ratio and not Apart from each other, into
// Entries by the table's rules, in the order met: each interval joins the first entry that it
// equals, or goes in before the first entry of a larger ratio. The run is sorted into the order met.
template <class Interval_Of>
void Enter_Run(std::vector<Met_Interval>& met, size_t first, size_t end, const Interval_Of& interval,
               std::vector<Interval_Class>& entries) {
    auto earlier = [](const Met_Interval& a, const Met_Interval& b) { return a.k != b.k ? a.k < b.k : a.d < b.d; };
    entries.clear();
    if (end - first > 1 && !std::is_sorted(met.begin() + static_cast<std::ptrdiff_t>(first),
                                           met.begin() + static_cast<std::ptrdiff_t>(end), earlier))
        std::sort(met.begin() + static_cast<std::ptrdiff_t>(first), met.begin() + static_cast<std::ptrdiff_t>(end), earlier);
    for (size_t i = first; i < end; ++i) {
        const Pitch v = interval(met[i]);
        auto place = entries.begin();
        for (; place != entries.end(); ++place) {
            if (Pitches::Equal(place->Size, v) || place->Size.Ratio() > v.Ratio()) break;
        }
        if (place != entries.end() && Pitches::Equal(place->Size, v)) {
            ++place->Count;
            if (place->Class != met[i].k) place->Class = 0;
        } else {
            entries.insert(place, Interval_Class{1, v, met[i].k});
        }
    }
}

bool By_Ratio_Then_Met(const Met_Interval& a, const Met_Interval& b) {
    if (a.ratio != b.ratio) return a.ratio < b.ratio;
    return a.k != b.k ? a.k < b.k : a.d < b.d;
}

// The number of sizes of class K over all degrees.
int32_t Class_Sizes(const Scale& s, int32_t k, std::vector<Interval_Class>& table) {
    table.assign(static_cast<size_t>(s.Count()), Interval_Class{});
    return Make_Interval_Classes(s, k, table);
}

}  // namespace

// The table is built as if each interval were entered into it in the order met: it joins the
// first entry (in ascending order) that it equals, or goes in before the first entry of a larger
// ratio. The intervals are sorted by ratio and cut into runs wherever two neighbours are Apart;
// an entry of one run can neither equal an interval of another run nor stop its walk before the
// run's own entries, so each run is entered on its own, in the order met, and the runs' entries
// follow each other in ascending order. This keeps the rules of the walk at the cost of a sort.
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
    auto interval = [&](const Met_Interval& m) {
        return Pitches::Divide(p[static_cast<size_t>(m.d + m.k)], p[static_cast<size_t>(m.d)]);
    };

    std::vector<Met_Interval> met;
    met.reserve(static_cast<size_t>(last_class - first_class + 1) * static_cast<size_t>(n));
    for (int32_t c = first_class; c <= last_class; ++c) {
        const int32_t last_lower = within_period ? n - c : n - 1;
        for (int32_t d = 0; d <= last_lower; ++d) {
            Met_Interval m{0.0, c, d};
            m.ratio = interval(m).Ratio();
            met.push_back(m);
        }
        if (k < 0) Control_C::Check_Break_Sometimes();
    }
    std::sort(met.begin(), met.end(), By_Ratio_Then_Met);

    int32_t used = 0;
    std::vector<Interval_Class> run_entries;
    for (size_t first = 0; first < met.size();) {
        size_t end = first + 1;
        while (end < met.size() && !Apart(met[end - 1].ratio, met[end].ratio)) ++end;
        Enter_Run(met, first, end, interval, run_entries);
        if (used + run_entries.size() > table.size()) throw CONSTRAINT_ERROR();
        for (const Interval_Class& entry : run_entries) table[static_cast<size_t>(used++)] = entry;
        first = end;
    }
    return used;
}

// The table's first entry lies in the run of the smallest ratio, its last in the run of the
// largest: the intervals sorted by ratio are cut into runs wherever two neighbours are Apart, and
// each run is entered on its own (see above). So only the intervals of the two end runs are
// sorted and entered: those within a margin of the smallest (largest) ratio, the margin widened
// until the run ends inside it. The class's intervals are first measured by the quotient of their
// pitches' ratios, which lies within a few units of the last place of the interval's own ratio;
// the interval itself (Pitches::Divide) is taken only for those near the ends, unless a quotient
// is no positive number, or a margin must grow (then for all).
Interval_Class_Ends::Interval_Class_Ends(const Scale& s, int32_t last_class) : scale_(s) {
    const int32_t n = s.Count();
    if (n < 2 || last_class < 0) return;
    const int32_t highest = Checked::Add(n, std::max(last_class, 1)) - 1;
    pitches_.resize(static_cast<size_t>(highest + 1));
    ratios_.resize(static_cast<size_t>(highest + 1));
    for (int32_t d = 0; d <= highest; ++d) {
        pitches_[static_cast<size_t>(d)] = Pitch_Of(s, d);
        ratios_[static_cast<size_t>(d)] = pitches_[static_cast<size_t>(d)].Ratio();
    }
}

bool Interval_Class_Ends::Of(int32_t k, Pitch& smallest, Pitch& largest) {
    const Scale& s = scale_;
    const int32_t n = s.Count();
    if (n < 2) return false;
    if (k < 0) throw CONSTRAINT_ERROR();
    if (k == n) {
        smallest = largest = Pitch_Of(s, n);
        return true;
    }
    const int32_t highest = Checked::Add(n, k) - 1;
    while (static_cast<int32_t>(pitches_.size()) <= highest) {
        pitches_.push_back(Pitch_Of(s, static_cast<int32_t>(pitches_.size())));
        ratios_.push_back(pitches_.back().Ratio());
    }
    const std::vector<Pitch>& p = pitches_;
    // Whether the class's interval from degree D is real: not both its pitches exact. Its ratio is
    // then the quotient of theirs (Pitches::Divide), or the exact unison's near 1.
    auto real_at = [&](int32_t d) { return !(p[static_cast<size_t>(d + k)].Is_Rational() && p[static_cast<size_t>(d)].Is_Rational()); };
    // Pitches::Divide; for a real interval its own real quotient, taken here without the call.
    auto interval = [&](const Met_Interval& m) {
        const Pitch& upper = p[static_cast<size_t>(m.d + m.k)];
        const Pitch& lower = p[static_cast<size_t>(m.d)];
        if (!(upper.Is_Rational() && lower.Is_Rational())) {
            const double q = upper.Ratio() / lower.Ratio();
            if (Pitches::Is_Ratio_Of_Pitch(q)) return Pitches::From_Float(q);
        }
        return Pitches::Divide(upper, lower);
    };
    // The quotients, and the smallest and largest of them.
    quotients_.resize(static_cast<size_t>(n));
    const double* upper = ratios_.data() + k;
    const double* lower = ratios_.data();
    double* quotient = quotients_.data();
    for (int32_t d = 0; d < n; ++d) quotient[d] = upper[d] / lower[d];
    double low = quotient[0], high = quotient[0];
    bool measured = true;
    for (int32_t d = 0; d < n; ++d) {
        const double q = quotient[d];
        measured = measured && q > 0.0 && q <= std::numeric_limits<double>::max();
        low = std::min(low, q);
        high = std::max(high, q);
    }
    // Every interval of the class, met in order (all of them once a margin had to grow).
    std::vector<Met_Interval> all;
    auto take_all = [&] {
        if (!all.empty()) return;
        all.resize(static_cast<size_t>(n));
        for (int32_t d = 0; d < n; ++d) {
            Met_Interval& m = all[static_cast<size_t>(d)];
            m = Met_Interval{0.0, k, d};
            m.ratio = interval(m).Ratio();
        }
    };
    if (!measured) take_all();
    std::vector<Met_Interval> end_run;
    std::vector<Interval_Class> entries;
    // The run at the low end (Lowest) or the high end; its entries.
    auto enter_end = [&](bool lowest) {
        for (double margin = 1.0e-6;; margin *= 16.0) {
            end_run.clear();
            bool beyond = false;  // an interval lies outside the margin
            if (all.empty()) {
                // The quotients' own margin, a little wider for their difference from the ratios.
                const double bound = lowest ? low + low * (margin + 1.0e-12) : high - high * (margin + 1.0e-12);
                // The degrees of the candidates, without a branch on each (they come scattered).
                chosen_.resize(static_cast<size_t>(n));
                int32_t* chosen = chosen_.data();
                size_t count = 0;
                if (lowest)
                    for (int32_t d = 0; d < n; ++d) {
                        chosen[count] = d;
                        count += quotient[d] <= bound ? 1 : 0;
                    }
                else
                    for (int32_t d = 0; d < n; ++d) {
                        chosen[count] = d;
                        count += quotient[d] >= bound ? 1 : 0;
                    }
                beyond = count < static_cast<size_t>(n);
                for (size_t i = 0; i < count; ++i) {
                    const int32_t d = chosen[i];
                    Met_Interval m{0.0, k, d};
                    m.ratio = real_at(d) ? Pitches::From_Float(quotient[d]).Ratio() : interval(m).Ratio();
                    end_run.push_back(m);
                }
            } else {
                double least = all.front().ratio, most = least;
                for (const Met_Interval& m : all) {
                    least = std::min(least, m.ratio);
                    most = std::max(most, m.ratio);
                }
                const double bound = lowest ? least + std::abs(least) * margin : most - std::abs(most) * margin;
                for (const Met_Interval& m : all) {
                    if (lowest ? m.ratio <= bound : m.ratio >= bound)
                        end_run.push_back(m);
                    else
                        beyond = true;
                }
            }
            // Candidates all closer together than Apart, the margin ten times wider, are one run:
            // nothing beyond the margin can join it, and they are already in the order met.
            const auto [least, most] = std::minmax_element(
                end_run.begin(), end_run.end(), [](const Met_Interval& a, const Met_Interval& b) { return a.ratio < b.ratio; });
            if (!Apart(least->ratio, most->ratio)) {
                // Real intervals closer together than the pitch tolerance all equal the first one
                // met, which is then the run's one entry (the walk would join each to it; such an
                // interval is real, or the exact unison that a real one near 1 becomes).
                const Pitch first = interval(end_run.front());
                const bool all_real =
                    std::all_of(end_run.begin(), end_run.end(), [&](const Met_Interval& m) { return real_at(m.d); });
                if (all_real && most->ratio - least->ratio < least->ratio * Pitch_Tolerance) {
                    entries.assign(1, Interval_Class{static_cast<int32_t>(end_run.size()), first, k});
                    return;
                }
                Enter_Run(end_run, 0, end_run.size(), interval, entries);
                return;
            }
            std::sort(end_run.begin(), end_run.end(), By_Ratio_Then_Met);
            size_t first = 0, end = end_run.size();
            if (lowest) {
                end = 1;
                while (end < end_run.size() && !Apart(end_run[end - 1].ratio, end_run[end].ratio)) ++end;
            } else {
                first = end_run.size() - 1;
                while (first > 0 && !Apart(end_run[first - 1].ratio, end_run[first].ratio)) --first;
            }
            // A run that reaches the margin may go on past it: a wider one, over every interval.
            if (beyond && (lowest ? end == end_run.size() : first == 0)) {
                take_all();
                continue;
            }
            Enter_Run(end_run, first, end, interval, entries);
            return;
        }
    };
    enter_end(true);
    smallest = entries.front().Size;
    enter_end(false);
    largest = entries.back().Size;
    return true;
}

bool Interval_Class_Bounds(const Scale& s, int32_t k, Pitch& smallest, Pitch& largest) {
    if (k < 0) throw CONSTRAINT_ERROR();
    return Interval_Class_Ends(s, k).Of(k, smallest, largest);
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

void Interval_Matrix(const Scale& s, Indexed_Matrix<double>& matrix) {
    if (matrix.Row_Count() == 0 || matrix.Column_Count() == 0) return;
    // The sizes of every degree the matrix reaches, computed once.
    const int64_t low = std::min<int64_t>(matrix.First_Row(), int64_t{matrix.First_Row()} + matrix.First_Column());
    const int64_t high = std::max<int64_t>(matrix.Last_Row(), int64_t{matrix.Last_Row()} + matrix.Last_Column());
    if (low < INT32_MIN || high > INT32_MAX) throw CONSTRAINT_ERROR();
    std::vector<double> o(static_cast<size_t>(high - low + 1));
    for (int64_t d = low; d <= high; ++d) o[static_cast<size_t>(d - low)] = Octaves_Of(s, static_cast<int32_t>(d));
    for (int32_t i = matrix.First_Row(); i <= matrix.Last_Row(); ++i)
        for (int32_t k = matrix.First_Column(); k <= matrix.Last_Column(); ++k)
            matrix(i, k) = o[static_cast<size_t>(int64_t{i} + k - low)] - o[static_cast<size_t>(i - low)];
}

void Interval_Differences(const Scale& s, Scale& result, int32_t limit) {
    const int32_t capacity = result.Max();
    limit = limit == 0 ? capacity : std::min(capacity, limit);
    Clear(result);
    const int32_t n = s.Count();
    std::vector<Interval_Class> table;
    for (int32_t k = 1; k <= n - 1; ++k) {
        const int32_t count = Class_Sizes(s, k, table);
        for (int32_t j = 1; j < count; ++j) {
            const Pitch d = Pitches::Divide(table[static_cast<size_t>(j)].Size, table[static_cast<size_t>(j - 1)].Size);
            const int32_t length = result.Count();
            int32_t place = length + 1;
            bool known = false;
            for (int32_t i = 1; i <= length; ++i) {
                const Pitch degree = Pitch_Of(result, i);
                if (Pitches::Equal(degree, d)) {
                    known = true;
                    break;
                }
                if (Pitches::Greater(degree, d)) {
                    place = i;
                    break;
                }
            }
            if (known) continue;
            if (length < limit) {
                Insert(result, place, d);
            } else if (place == limit) {
                Set_Pitch(result, limit, d);
            } else if (place < limit) {
                Delete(result, limit);
                Insert(result, place, d);
            }
        }
        Control_C::Check_Break_Sometimes();
    }
}

void Comma_List(const Scale& s, Scale& result) {
    if (!Is_Rational(s)) throw ARGUMENT_ERROR(Raise_Point("scale_intervals", 402));
    Clear(result);
    const int32_t n = s.Count();
    if (n < 3) return;
    const Pitch smallest = Smallest_Interval(s).Interval;
    const Pitch_Array a = To_Array(s);
    // Appends C when it is a new comma; true when Result is full.
    auto enter = [&](const Pitch& c) {
        if (result.Count() >= result.Max()) return true;
        if (Pitches::Less(c, smallest) && !Pitches::Is_Unison(c) && !Contains(c, result)) Append(result, c);
        return result.Count() >= result.Max();
    };
    for (int32_t p = 1; p <= n - 2; ++p) {
        const Pitch& x = a(p);
        for (int32_t q = p + 1; q <= n - 1; ++q) {
            const Pitch& y = a(q);
            for (int32_t r = q + 1; r <= n; ++r) {
                Control_C::Check_Break_Sometimes();
                const Pitch& z = a(r);
                if (enter(Pitches::Ascending(Pitches::Divide(Pitches::Multiply(x, y), z))) ||
                    enter(Pitches::Ascending(Pitches::Divide(Pitches::Multiply(x, x), z)))) {
                    Sort(result);
                    return;
                }
            }
        }
    }
    Sort(result);
}

Statistics Step_Statistics(const Scale& s) {
    const int32_t n = s.Count();
    if (n == 0) return {};
    try {
        const double mean = Period_Octaves(s) / n;
        const Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
        double e2 = 0.0, e3 = 0.0, e4 = 0.0;
        for (int32_t i = steps.First(); i <= steps.Last(); ++i) {
            const double ratio = steps(i).Ratio();
            if (!(ratio > 0.0)) return {};
            const double e = mean - std::log2(ratio);
            e2 += e * e;
            e3 += e * e * e;
            e4 += e * e * e * e;
        }
        const double deviation = std::sqrt(e2 / n);
        if (!std::isfinite(deviation)) return {};
        // One step, or steps of one size up to rounding: no spread to measure the shape of.
        if (n == 1 || deviation < 1.0e-12) return {0.0, 0.0, -3.0};
        const Statistics result{deviation, (e3 / n) / std::pow(deviation, 3), (e4 / n) / std::pow(deviation, 4) - 3.0};
        if (!std::isfinite(result.Skewness) || !std::isfinite(result.Kurtosis)) return {};
        return result;
    } catch (const Orvel_Error&) {
        return {};
    }
}

}  // namespace Scale_Intervals
