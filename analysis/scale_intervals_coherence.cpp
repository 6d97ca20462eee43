#include "analysis/scale_intervals_coherence.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

namespace {

constexpr double Tolerance = 1.0e-6;  // octaves
// The sizes kept differ from those that the scale's own search computes by rounding only; a
// deviation this near the tolerance is left to that search.
constexpr double Rounding_Margin = 1.0e-9;

}  // namespace

Coherence_Test::Coherence_Test(const Scale_Bounded::Scale& s) : sorted_(s.Max()) {
    Scale_Bounded::Copy(s, sorted_);
    Scale_Bounded::Sort(sorted_);
    n_ = Scale_Bounded::Length(sorted_);
    valid_ = Scale_Bounded::Linear_Of(sorted_, n_) >= 1.0;
    if (!valid_) return;
    // The degrees that the classes up to n - 1 reach; a degree that cannot be formed is left to
    // fail where the test needs it.
    try {
        for (int32_t d = 0; d <= 2 * n_ - 2; ++d) pitches_.push_back(Scale_Bounded::Pitch_Of(sorted_, d));
        for (int32_t d = 0; d <= n_; ++d) octaves_.push_back(Scale_Bounded::Octaves_Of(sorted_, d));
    } catch (const Orvel_Error&) {
        octaves_.clear();
        return;
    }
    rising_ = n_ > 0 && octaves_.back() > 0.0 && std::none_of(octaves_.begin(), octaves_.end(), [](double o) { return o < 0.0; });
}

Pitches::Pitch Coherence_Test::Degree(int32_t d) const {
    if (d >= 0 && static_cast<size_t>(d) < pitches_.size()) return pitches_[static_cast<size_t>(d)];
    return Scale_Bounded::Pitch_Of(sorted_, d);
}

bool Coherence_Test::On_A_Degree(const Pitches::Pitch& p) const {
    if (rising_) {
        // The sizes rise through every period, so the nearest degree is a neighbour of P's size
        // within its period: degree 0 of the period at or below it up to degree n.
        const double x = Pitches::Log2_Of(p);
        const double period = octaves_.back();
        const double periods = std::floor(x / period);
        if (std::isfinite(periods)) {
            const double within = x - periods * period;
            const auto above = std::lower_bound(octaves_.begin(), octaves_.end(), within);
            double nearest = std::numeric_limits<double>::infinity();
            if (above != octaves_.end()) nearest = *above - within;
            if (above != octaves_.begin()) nearest = std::min(nearest, within - *(above - 1));
            if (std::fabs(nearest - Tolerance) > Rounding_Margin) return nearest < Tolerance;
        }
    }
    return std::fabs(Scale_Utilities::Nearest_Degree_Any_Period(sorted_, p).Deviation) < Tolerance;
}

bool Coherence_Test::Pair_Passes(int32_t d, int32_t class_k) const {
    const Pitches::Pitch x = Degree(d);
    const Pitches::Pitch y = Degree(d + class_k);
    const Pitches::Pitch ratio = y / x;
    if (ratio.Is_Rational() && ratio.Exact().Numerator == ratio.Exact().Denominator + 1) return true;
    return On_A_Degree(Pitches::Absolute_Difference(y, x));
}

Coherence Coherence_Test::Of_Class(int32_t class_k) const {
    if (!valid_) return {};
    const int32_t n = n_;
    int32_t count = 0;
    std::vector<int32_t> failing;
    for (int32_t d = 0; d <= n - 1; ++d) {
        if (Pair_Passes(d, class_k))
            ++count;
        else
            failing.push_back(d);
    }
    Coherence result{count == n, count == n - 1, false};
    if (count >= n - 1) return result;
    if (class_k >= n - 1 || class_k == std::numeric_limits<int32_t>::max()) return {};
    for (int32_t d : failing) {
        if (Pair_Passes(d, class_k + 1)) ++count;
        if (count < d - 1) break;
    }
    if (count < n - 1) return {};
    return {false, count == n - 1, true};
}

Coherence Differential_Coherence(const Scale_Bounded::Scale& s, int32_t class_k) {
    return Coherence_Test(s).Of_Class(class_k);
}

}  // namespace Scale_Intervals
