#include "analysis/scale_intervals_circles.hpp"

#include <vector>

#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

Circle_Walk Best_Intervals_Form_Circle(const Scale_Bounded::Scale& s, const Pitches::Pitch& v) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n < 2) return {};
    auto next = [&](const Pitches::Pitch& x) {
        const int32_t d = Scale_Utilities::Nearest_Degree_Any_Period(s, Pitches::Multiply(x, v)).Degree % n;
        return d < 0 ? d + n : d;
    };
    std::vector<bool> visited(static_cast<size_t>(n), false);
    visited[0] = true;
    int32_t d = next(Pitches::Unison);
    for (int32_t flagged = 0; flagged < n - 1; ++flagged) {
        if (visited[static_cast<size_t>(d)]) return {false, d};
        visited[static_cast<size_t>(d)] = true;
        d = next(Scale_Bounded::Pitch_Of(s, d));
    }
    return {d == 0, d};
}

}  // namespace Scale_Intervals
