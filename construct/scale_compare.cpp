/*
 * Measures in octaves how closely two scales agree, against a fixed tolerance and the adjustable
 * Comp_Diff. Degrees are either paired by number or matched to the nearest size. Compare tries
 * pairing first, over the rotations and then the inversion, and falls back on nearest matching;
 * the betweenness test builds sets of shared pitches and requires them to nest. Scales to be
 * rotated, inverted or filtered are copied first, so the arguments stay as given.
 */
#include "construct/scale_compare.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Compare {

using Scale_Bounded::Scale;

Match_Result Degree_Deviation(const Scale& s1, const Scale& s2) {
    const double d = Scale_Utilities::Max_Deviation(s1, s2);
    // The two flags are independent: a deviation of 0.0001 is Equal, being under 1/6000, yet not
    // Within while Comp_Diff is 0.0.
    return {d < Equal_Tolerance, d <= Comp_Diff, d};
}

Match_Result Contained_In(const Scale& s1, const Scale& s2) {
    const int32_t n2 = s2.Count();
    std::vector<double> sizes2(static_cast<size_t>(n2));
    for (int32_t j = 1; j <= n2; ++j) sizes2[static_cast<size_t>(j - 1)] = Scale_Bounded::Octaves_Of(s2, j);
    // Equal starts true and a single degree too far away clears it, so an empty s1 counts as
    // contained.
    Match_Result result{true, false, 0.0};
    for (int32_t i = 1; i <= s1.Count(); ++i) {
        const double x = Scale_Bounded::Octaves_Of(s1, i);
        double nearest = 1.0e9;
        for (const double y : sizes2) nearest = std::min(nearest, std::abs(x - y));
        if (nearest > Equal_Tolerance) result.Equal = false;
        result.Distance = std::max(result.Distance, nearest);
    }
    result.Within = result.Distance <= Comp_Diff;
    return result;
}

Match_Result Proper_Subset(const Scale& s1, const Scale& s2) {
    if (s1.Count() > 0 && s1.Count() < s2.Count()) return Contained_In(s1, s2);
    return {};
}

Comparison Compare(const Scale& s1, const Scale& s2) {
    const int32_t count = s1.Count();
    Comparison c;
    if (count == s2.Count()) {
        double d = Scale_Utilities::Max_Deviation(s1, s2);
        if (d < Equal_Tolerance) {
            c.Equal = true;
            return c;
        }
        // The closest rotation within Comp_Diff, -1 while there is none.
        c.Within = d <= Comp_Diff;
        int32_t best_rotation = c.Within ? 0 : -1;
        double best_distance = d;
        Scale t = s1;
        for (int32_t r = 1; r < count; ++r) {
            // t keeps its earlier turns, so one more step here makes r in total.
            Scale_Bounded::Rotate(t, 1);
            d = Scale_Utilities::Max_Deviation(t, s2);
            if (d < Equal_Tolerance) {
                c.Equal = true;
                c.Rotation = r;
                return c;
            }
            // The strict comparison keeps the earlier rotation on a tie. If the unrotated
            // deviation exceeded Comp_Diff, the first rotation within it always passes.
            if (d <= Comp_Diff && d < best_distance) {
                best_rotation = r;
                best_distance = d;
            }
        }
        if (best_rotation < 0)
            best_distance = 0.0;
        else
            c.Within = true;

        // The inversion, rotated the other way.
        t = s1;
        Scale_Utilities::Invert(t);
        for (int32_t r = 0; r < count; ++r) {
            if (r > 0) Scale_Bounded::Rotate(t, -1);
            // An exact inversion outranks a rotation that is merely close, but Distance still
            // reports that rotation, or 0.0 without one.
            if (Scale_Utilities::Max_Deviation(t, s2) < Equal_Tolerance) {
                c.Equal = true;
                c.Inversion = true;
                c.Rotation = r;
                c.Distance = best_distance;
                return c;
            }
        }
        c.Inversion = true;
        if (best_rotation >= 0) {
            c.Rotation = best_rotation;
            c.Distance = best_distance;
            return c;
        }
    }
    // The arguments are swapped on purpose: the question is whether s2 lies in s1.
    const Match_Result subset = Contained_In(s2, s1);
    c.Subset_Equal = subset.Equal;
    c.Subset_Within = subset.Within;
    c.Distance = subset.Equal || subset.Within ? subset.Distance : 0.0;
    return c;
}

bool Is_Between(const Scale& s, const Scale& x, const Scale& y) {
    Scale b = s;
    Scale_Manipulations::Keep_Common(b, y);
    Scale a = s;
    Scale_Manipulations::Keep_Common(a, x);
    // The smaller count makes the containment strict, so identical sets fail.
    if (!(b.Count() > 0 && b.Count() < a.Count()) || !Contained_In(b, a).Equal) return false;
    Scale c = y;
    Scale_Manipulations::Keep_Common(c, x);
    return b.Count() > 0 && b.Count() < c.Count() && Contained_In(b, c).Equal;
}

}  // namespace Scale_Compare
