#include "analysis/scale_intervals_coherence.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

namespace {

bool Pair_Passes(const Scale_Bounded::Scale& sorted, int32_t d, int32_t class_k) {
    const Pitches::Pitch x = Scale_Bounded::Pitch_Of(sorted, d);
    const Pitches::Pitch y = Scale_Bounded::Pitch_Of(sorted, d + class_k);
    const Pitches::Pitch ratio = y / x;
    if (ratio.Is_Rational() && ratio.Exact().Numerator == ratio.Exact().Denominator + 1) return true;
    const Pitches::Pitch difference = Pitches::Absolute_Difference(y, x);
    return std::fabs(Scale_Utilities::Nearest_Degree_Any_Period(sorted, difference).Deviation) < 1.0e-6;
}

}  // namespace

Coherence Differential_Coherence(const Scale_Bounded::Scale& s, int32_t class_k) {
    Scale_Bounded::Scale sorted(s.Max());
    Scale_Bounded::Copy(s, sorted);
    Scale_Bounded::Sort(sorted);
    const int32_t n = Scale_Bounded::Length(sorted);
    if (Scale_Bounded::Linear_Of(sorted, n) < 1.0) return {};
    int32_t count = 0;
    std::vector<int32_t> failing;
    for (int32_t d = 0; d <= n - 1; ++d) {
        if (Pair_Passes(sorted, d, class_k))
            ++count;
        else
            failing.push_back(d);
    }
    Coherence result{count == n, count == n - 1, false};
    if (count >= n - 1) return result;
    if (class_k >= n - 1 || class_k == std::numeric_limits<int32_t>::max()) return {};
    for (int32_t d : failing) {
        if (Pair_Passes(sorted, d, class_k + 1)) ++count;
        if (count < d - 1) break;
    }
    if (count < n - 1) return {};
    return {false, count == n - 1, true};
}

}  // namespace Scale_Intervals
