// Changes of a scale through its steps: inserting pitches into chosen steps, replacing and
// exchanging steps of given sizes, unfolding the generator chain of a cyclic scale, and
// collapsing a scale into its intervals. Insertions go from the top step down, so that an
// insertion does not move the steps still to come; each inserted pitch becomes degree i.
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "model/pitch_functions_means.hpp"

namespace Scale_Manipulations {

namespace {

void Require_Degrees(const Scale& s, int line) {
    if (s.Count() == 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", line));
}

// The largest (Largest) or smallest step of S in pitch order.
Pitch Extreme_Step(const Scale& s, bool largest) {
    Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    Scale_Bounded::Sort_Pitches(steps);
    return largest ? steps(steps.Last()) : steps(steps.First());
}

// Rebuilds S from its steps with every step mapped by Change.
template <typename Change>
void Map_Steps(Scale& s, Change change) {
    Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    for (int32_t i = steps.First(); i <= steps.Last(); ++i) steps(i) = change(steps(i));
    Scale t = s;
    Scale_Utilities::Set_From_Steps(std::move(steps), t);
    s = std::move(t);
}

int32_t Floor_Div(int64_t a, int32_t n) {
    const int64_t q = a / n;
    return static_cast<int32_t>((a % n != 0 && (a < 0) != (n < 0)) ? q - 1 : q);
}

// S := the chain laid out in Chain (0 .. n - 1, the tonic 1/1 among them), every tone divided by
// the lowest (Chain (0)) so that degree 0 reads 1/1, and Period as degree n: a scale reads its
// degrees against degree 0, so the period is written as it is, never divided. In the capacity
// of S.
void Set_Chain(Scale& s, const std::vector<Pitch>& chain, const Pitch& period) {
    const int32_t n = static_cast<int32_t>(chain.size());
    Scale t(s.Max());
    Scale_Bounded::Set_Length(t, n);
    for (int32_t k = 1; k < n; ++k) Scale_Bounded::Set_Pitch(t, k, chain[k] / chain[0]);
    Scale_Bounded::Set_Pitch(t, n, period);
    s = std::move(t);
}

}  // namespace

void Insert_Largest(Scale& s, const Pitch& x) {
    Require_Degrees(s, 3280);
    const Scale old = s;
    const Pitch_Array steps = Scale_Utilities::Step_Sizes(old);
    const Pitch largest = Extreme_Step(old, true);
    for (int32_t i = old.Count(); i >= 1; --i)
        if (Pitches::Equal(steps(i), largest)) Scale_Bounded::Insert(s, i, x * Scale_Bounded::Pitch_Of(old, i - 1));
}

void Insert_Mediants(Scale& s, const Pitch& x, bool golden) {
    const Scale old = s;
    const Pitch_Array steps = Scale_Utilities::Step_Sizes(old);
    for (int32_t i = old.Count(); i >= 1; --i) {
        if (!steps(i).Is_Rational() || !Pitches::Greater_Equal(steps(i), x)) continue;
        const Pitch lo = Scale_Bounded::Pitch_Of(old, i - 1);
        const Pitch hi = Scale_Bounded::Pitch_Of(old, i);
        Scale_Bounded::Insert(s, i, golden ? Pitch_Functions::Golden_Mediant(lo, hi) : Pitches::Mediant(lo, hi));
    }
}

void Insert_Before(Scale& s, const Pitch& p, const Pitch& q) {
    int32_t i = 0;
    while (i <= s.Count() && Pitches::Greater(q, Scale_Bounded::Pitch_Of(s, i))) ++i;
    Scale_Bounded::Insert(s, i, p);
}

void Insert_Split(Scale& s, const Pitch& x, bool inverse) {
    const Scale old = s;
    const Pitch_Array steps = Scale_Utilities::Step_Sizes(old);
    for (int32_t i = old.Count(); i >= 1; --i) {
        if (!Pitches::Less(x, steps(i))) continue;
        Scale_Bounded::Insert(s, i,
                              inverse ? Scale_Bounded::Pitch_Of(old, i) / x : x * Scale_Bounded::Pitch_Of(old, i - 1));
    }
}

void Insert_Ranking(Scale& s, int32_t r, bool inverse) {
    if (r < 1) throw CONSTRAINT_ERROR();
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(s.Count()) + 2);
    const int32_t c = Scale_Intervals::Make_Interval_Classes(s, 1, table);
    if (r >= c) return;
    Insert_Split(s, table[c - r - 1].Size, inverse);
}

void Replace_Step(Scale& s, const Pitch& x, const Pitch& y) {
    Require_Degrees(s, 3364);
    Map_Steps(s, [&](const Pitch& step) { return Pitches::Equal(step, x) ? y : step; });
}

void Replace_Largest(Scale& s, const Pitch& y) {
    Require_Degrees(s, 3423);
    Replace_Step(s, Extreme_Step(s, true), y);
}

void Replace_Smallest(Scale& s, const Pitch& y) {
    Require_Degrees(s, 3435);
    Replace_Step(s, Extreme_Step(s, false), y);
}

void Exchange_Equal_Steps(Scale& s, const Pitch& x, const Pitch& y) {
    Require_Degrees(s, 3404);
    Map_Steps(s, [&](const Pitch& step) {
        if (Pitches::Equal(step, x)) return y;
        if (Pitches::Equal(step, y)) return x;
        return step;
    });
}

void Uncycle(Scale& s, int32_t a, int32_t c) {
    const int32_t n = s.Count();
    if (n == 0 || Integer_Math::Gcd(a, n) != 1 || c >= n || c < 0)
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 3453));
    const Pitch period = Scale_Bounded::Period(s);
    // The pitch of chain position J A: degree (J A mod n) raised by whole periods.
    auto position = [&](int64_t j) {
        const int64_t ja = j * a;
        const int32_t q = Floor_Div(ja, n);
        const int32_t d = static_cast<int32_t>(ja - int64_t{q} * n);
        return Scale_Bounded::Pitch_Of(s, d) * Pitches::Power(period, q);
    };
    std::vector<Pitch> t(static_cast<size_t>(n));
    for (int32_t j = 1; j <= n - 1 - c; ++j) t[c + j] = position(j);
    t[c] = Pitches::Unison;
    for (int32_t j = 1; j <= c; ++j) t[c - j] = position(-j);
    Set_Chain(s, t, period);
}

void Uncycle_Nearest(Scale& s, const Pitch& g, int32_t c) {
    const int32_t n = s.Count();
    if (n == 0) return;
    if (c >= n || c < 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 3487));
    std::vector<Pitch> t(static_cast<size_t>(n));
    int32_t e = 0;
    for (int32_t k = c + 1; k <= n - 1; ++k) {
        e = Scale_Utilities::Nearest_Degree_Any_Period(s, Scale_Bounded::Pitch_Of(s, e) * g).Degree;
        t[k] = Scale_Bounded::Pitch_Of(s, e);
    }
    t[c] = Pitches::Unison;
    e = 0;
    for (int32_t k = c - 1; k >= 0; --k) {
        e = Scale_Utilities::Nearest_Degree_Any_Period(s, Scale_Bounded::Pitch_Of(s, e) / g).Degree;
        t[k] = Scale_Bounded::Pitch_Of(s, e);
    }
    Set_Chain(s, t, Scale_Bounded::Period(s));
}

void Collapse(Scale& s, int32_t k) {
    const int32_t n = s.Count();
    Pitch_Array intervals(k < 0 ? 1 : 0, k < 0 ? n : n - 1);
    Scale_Utilities::Fill_Step_Intervals(s, k, intervals);
    Pitch_Array degrees(1, n);
    for (int32_t i = 1; i <= n; ++i) degrees(i) = intervals(intervals.First() + i - 1);
    Scale t = s;
    Scale_Bounded::Set_From_Array(degrees, t);
    s = std::move(t);
}

void Collapse_All(Scale& s, int32_t capacity) {
    const int32_t n = s.Count();
    if (n == 0) return;
    Scale t(capacity);
    for (int32_t k = 1; k <= n - 1; ++k) {
        Control_C::Check_Break_Sometimes();
        for (int32_t i = 0; i <= n - 1; ++i) Scale_Bounded::Append(t, Scale_Bounded::Interval(s, i, i + k));
        Scale_Utilities::Remove_Duplicates(t, 1.0e-10);
    }
    Scale_Bounded::Append(t, Scale_Bounded::Period(s));
    Scale_Bounded::Copy(t, s);
}

}  // namespace Scale_Manipulations
