// New orders of the steps of a scale and of the intervals of its generator chain: random and
// greedy orders, the exhaustive searches for the order nearest a reference scale or of the least
// attribute sum, the rotation and the modulation of the generator chain, and the exchange of two
// steps. Each routine builds the new scale on a copy and commits it at the end.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_permutation.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"

namespace Scale_Manipulations {

namespace {

int32_t Floor_Mod(int64_t a, int32_t n) {
    const int64_t r = a % n;
    return static_cast<int32_t>(r < 0 ? r + n : r);
}

// The next arrangement in lexicographic order, equal elements alike; the first position that
// changed, or -1 after the last arrangement (the vector is then unchanged).
int32_t Next_Arrangement(std::vector<int32_t>& a) {
    const int32_t n = static_cast<int32_t>(a.size());
    int32_t i = n - 2;
    while (i >= 0 && a[i] >= a[i + 1]) --i;
    if (i < 0) return -1;
    int32_t j = n - 1;
    while (a[j] <= a[i]) --j;
    std::swap(a[i], a[j]);
    std::reverse(a.begin() + i + 1, a.end());
    return i;
}

// The steps of S as ranks into a table of distinct step sizes (equal in Pitches::Equal), the
// ranks ascending: the first arrangement.
struct Ranked_Steps {
    std::vector<Pitch> Sizes;   // by rank, ascending
    std::vector<int32_t> Ranks; // one per step, ascending
};

Ranked_Steps Rank_Steps(const Scale& s) {
    Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    Scale_Bounded::Sort_Pitches(steps);
    Ranked_Steps r;
    for (int32_t i = steps.First(); i <= steps.Last(); ++i) {
        if (r.Sizes.empty() || !Pitches::Equal(r.Sizes.back(), steps(i))) r.Sizes.push_back(steps(i));
        r.Ranks.push_back(static_cast<int32_t>(r.Sizes.size()) - 1);
    }
    return r;
}

// Walks every distinct arrangement of the ranks in lexicographic order and returns the one of
// the least total, the first of equal totals. Extend (l, rank, state before) gives the state of
// degree l + 1 (l = 0 .. n - 2) and its contribution; an infinite contribution leaves the
// arrangement uncounted. Stop_At_Zero ends the search at a total 0. Only the degrees after the
// first changed position are computed again.
template <typename State, typename Extend>
std::optional<std::vector<int32_t>> Best_Arrangement(std::vector<int32_t> ranks, const State& start, Extend extend,
                                                     double best, bool stop_at_zero) {
    const int32_t n = static_cast<int32_t>(ranks.size());
    std::vector<State> state(n, start);
    std::vector<double> total(n, 0.0);  // total (l): contributions of degrees 1 .. l
    std::optional<std::vector<int32_t>> kept;
    int32_t from = 0;
    while (true) {
        for (int32_t l = from; l < n - 1; ++l) {
            const double c = extend(ranks[l], state[l], state[l + 1]);
            total[l + 1] = total[l] + c;
        }
        const double t = total[n - 1];
        if (std::isfinite(t) && t < best) {
            best = t;
            kept = ranks;
            if (stop_at_zero && t == 0.0) break;
        }
        Control_C::Check_Break_Sometimes();
        from = Next_Arrangement(ranks);
        if (from < 0) break;
    }
    return kept;
}

// Rebuilds S from an arrangement of the ranked steps, keeping its period.
void Rebuild_Keeping_Period(Scale& s, const Ranked_Steps& r, const std::vector<int32_t>& ranks) {
    const int32_t n = s.Count();
    Pitch_Array steps(1, n);
    for (int32_t i = 0; i < n; ++i) steps(i + 1) = r.Sizes[ranks[i]];
    Scale t = s;
    const Pitch period = Scale_Bounded::Period(s);
    Scale_Utilities::Set_From_Steps(std::move(steps), t);
    Scale_Bounded::Set_Pitch(t, n, period);
    s = std::move(t);
}

// The intervals of the chain of span A: interval k from position k A mod n to that plus A.
std::vector<Pitch> Chain_Intervals(const Scale& s, int32_t a) {
    const int32_t n = s.Count();
    std::vector<Pitch> chain(n);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t p = Floor_Mod(int64_t{k} * a, n);
        chain[k] = Scale_Bounded::Interval(s, p, p + Floor_Mod(a, n));
    }
    return chain;
}

// Lays the chain intervals I (Start), I (Start + 1), ... onto the positions A, 2 A, ... of a copy
// of S (an interval that passes the period is brought back by it), then commits.
void Rebuild_Chain(Scale& s, int32_t a, const std::vector<Pitch>& chain, int64_t start) {
    const int32_t n = s.Count();
    const Pitch period = Scale_Bounded::Period(s);
    const int32_t span = Floor_Mod(a, n);
    Scale t = s;
    Scale_Bounded::Normalize(t);
    Pitch q = Pitches::Unison;
    int32_t p = 0;
    for (int32_t h = 1; h <= n - 1; ++h) {
        q = q * chain[Floor_Mod(start, n)];
        p += span;
        if (p >= n) {
            p -= n;
            q = q / period;
        }
        Scale_Bounded::Set_Pitch(t, p, q);
        ++start;
    }
    s = std::move(t);
}

void Check_Generator(const Scale& s, int32_t a, int32_t least, int line) {
    if (s.Count() < least || Integer_Math::Gcd(a, s.Count()) != 1)
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", line));
}

}  // namespace

void Permute_Random(Scale& s) {
    Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    Scale_Permutation::Random_Permutation(steps);
    Scale t = s;
    Scale_Utilities::Set_From_Steps(std::move(steps), t);
    s = std::move(t);
}

void Permute_Egalize(Scale& s) {
    const int32_t n = s.Count();
    if (n < 3) return;
    Scale t = s;
    Scale_Bounded::Normalize(t);
    const Pitch_Array steps = Scale_Utilities::Step_Sizes(t);
    const double e = Scale_Bounded::Period_Octaves(t) / n;
    std::vector<bool> taken(n + 1, false);
    for (int32_t v = 1; v <= n - 2; ++v) {
        const Pitch x = Scale_Bounded::Pitch_Of(t, v);
        double best = 1.0e9;
        int32_t chosen = 0;
        for (int32_t j = 2; j <= n; ++j) {
            if (taken[j]) continue;
            const double d = std::fabs(Pitches::Log2_Of(x * steps(j)) - (v + 1) * e);
            if (d < best) {
                best = d;
                chosen = j;
            }
        }
        taken[chosen] = true;
        Scale_Bounded::Set_Pitch(t, v + 1, x * steps(chosen));
    }
    s = std::move(t);
}

void Permute_Match(Scale& s, const Scale& reference, bool absolute) {
    const int32_t n = s.Count();
    const int32_t m = reference.Count();
    if (n <= 1) return;
    if (m == 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 4019));
    std::vector<double> r(m);
    for (int32_t i = 1; i <= m; ++i) r[i - 1] = Scale_Bounded::Octaves_Of(reference, i);
    const Ranked_Steps ranked = Rank_Steps(s);
    std::vector<double> size(ranked.Sizes.size());
    for (size_t i = 0; i < size.size(); ++i) size[i] = Pitches::Log2_Of(ranked.Sizes[i]);
    auto extend = [&](int32_t rank, const double& before, double& after) {
        after = before + size[rank];
        double nearest = r[0];
        double distance = std::fabs(r[0] - after);
        for (int32_t i = 1; i < m; ++i) {
            const double d = std::fabs(r[i] - after);
            if (d < distance) {
                distance = d;
                nearest = r[i];
            }
        }
        const double e = nearest - after;
        return absolute ? std::fabs(e) : e * e;
    };
    const auto kept = Best_Arrangement(ranked.Ranks, 0.0, extend, 2.5711008708143833e61, true);
    if (kept) Rebuild_Keeping_Period(s, ranked, *kept);
}

void Permute_Attribute(Scale& s, const Attribute_Function& attribute) {
    const int32_t n = s.Count();
    if (n <= 1) return;
    const Ranked_Steps ranked = Rank_Steps(s);
    auto extend = [&](int32_t rank, const Pitch& before, Pitch& after) {
        after = before * ranked.Sizes[rank];
        const double v = attribute(after);
        return v >= Undefined_Attribute ? std::numeric_limits<double>::infinity() : std::fabs(v);
    };
    const auto kept = Best_Arrangement(ranked.Ranks, Pitches::Unison, extend, std::numeric_limits<double>::max(), false);
    if (kept) Rebuild_Keeping_Period(s, ranked, *kept);
}

void Permute_Generator(Scale& s, int32_t a, int32_t b) {
    Check_Generator(s, a, 2, 3119);
    Rebuild_Chain(s, a, Chain_Intervals(s, a), b);
}

void Modulate_Generator(Scale& s, int32_t a, int32_t t) {
    Check_Generator(s, a, 2, 3189);
    if (t == 0) return;
    const int32_t n = s.Count();
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(n) + 1);
    const int32_t c = Scale_Intervals::Make_Interval_Classes(s, Floor_Mod(a, n), table);
    if (c == 0) throw NO_GOOD_INTERVAL(Raise_Point("scale_manipulations", 3195));
    const Scale_Intervals::Interval_Class& smallest = table[0];
    const Scale_Intervals::Interval_Class& largest = table[c - 1];
    Pitch odd;
    if (smallest.Count == 1 && largest.Count == 1) {
        const double mean = Floor_Mod(a, n) * Scale_Bounded::Period_Octaves(s) / n;
        const double ds = std::fabs(Pitches::Log2_Of(smallest.Size) - mean);
        const double dl = std::fabs(Pitches::Log2_Of(largest.Size) - mean);
        odd = ds > dl ? smallest.Size : largest.Size;
    } else if (smallest.Count == 1) {
        odd = smallest.Size;
    } else if (largest.Count == 1) {
        odd = largest.Size;
    } else {
        throw NO_GOOD_INTERVAL(Raise_Point("scale_manipulations", 3195));
    }
    std::vector<Pitch> chain = Chain_Intervals(s, a);  // I (k) is chain [k - 1]
    int32_t w = 0;
    for (int32_t k = 1; k <= n; ++k)
        if (Pitches::Equal(chain[k - 1], odd)) w = k;
    if (w == 0) throw NO_GOOD_INTERVAL(Raise_Point("scale_manipulations", 3195));
    const int32_t v = Floor_Mod(int64_t{t} + w - 1, n);
    std::swap(chain[w - 1], chain[v]);
    Rebuild_Chain(s, a, chain, 0);
}

void Exchange_Steps(Scale& s, int32_t b, int32_t c) {
    const int32_t n = s.Count();
    if (b > n || c > n) throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_manipulations", 55));
    if (b < 1 || c < 1) throw CONSTRAINT_ERROR();
    const Scale old = s;
    Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    std::swap(steps(b), steps(c));
    Scale t = s;
    Scale_Utilities::Set_From_Steps(std::move(steps), t);
    Assume_Ratios(t, old, false);
    s = std::move(t);
}

}  // namespace Scale_Manipulations
