// Scales of two step sizes. With a steps of the free size s (the L-steps) among n, the other
// steps have the size (P - a s) / (n - a), so degree i has the size y(i) + x(i) s: along the
// steps an L-step adds 1 to x, the other kind subtracts a / (n - a) from x and adds P / (n - a)
// to y. The fits choose s by least squares; the factor form fixes the ratio of the two sizes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"

namespace Scale_Manipulations {

namespace {

constexpr const char* Unit = "scale_manipulations";

// The messages of the classification's three checks.
struct Classify_Points {
    int Unison;
    int Third_Size;
    int All_L;
};

struct Two_Sizes {
    std::vector<bool> Is_L;  // Is_L [i - 1] for step i
    int32_t L_Count = 0;
    Pitch L;
    Pitch M;
};

Two_Sizes Classify(const Scale& s, const Classify_Points& points) {
    const Pitch_Array steps = Scale_Utilities::Step_Intervals(s, -1);
    const int32_t n = s.Count();
    Two_Sizes t;
    t.L = steps(1);
    t.M = Pitches::Unison;
    t.Is_L.assign(static_cast<size_t>(n), false);
    for (int32_t k = 1; k <= n; ++k) {
        const Pitch& step = steps(k);
        if (Pitches::Is_Unison(step)) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, points.Unison));
        if (Pitches::Equal(step, t.L)) {
            t.Is_L[static_cast<size_t>(k - 1)] = true;
            ++t.L_Count;
        } else if (Pitches::Is_Unison(t.M)) {
            t.M = step;
        } else if (!Pitches::Equal(step, t.M)) {
            throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, points.Third_Size));
        }
    }
    if (t.L_Count == n) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, points.All_L));
    return t;
}

// The model x (i), y (i) of degrees 1 .. n (index i - 1) for the pattern Is_L of the free steps
// among n, a of them, in a period of P octaves.
void Model(const std::vector<bool>& is_l, int32_t a, double p, std::vector<double>& x, std::vector<double>& y) {
    const size_t n = is_l.size();
    const double other = static_cast<double>(n) - a;
    x.assign(n, 0.0);
    y.assign(n, 0.0);
    double xi = 0.0, yi = 0.0;
    for (size_t i = 0; i < n; ++i) {
        if (is_l[i]) {
            xi += 1.0;
        } else {
            xi -= a / other;
            yi += p / other;
        }
        x[i] = xi;
        y[i] = yi;
    }
}

// Degree I of the fitted scale: the target pitch itself when within 1.0e-6 octave of Z.
Pitch Fitted(double z, double target_size, const Pitch& target) {
    return std::abs(target_size - z) <= 1.0e-6 ? target : Pitches::From_Octaves(z);
}

void Fit(Scale& s, const Scale& reference, bool unique) {
    const int32_t n = s.Count();
    const Two_Sizes sizes = Classify(s, {3803, 3813, 3817});
    std::vector<double> x, y;
    Model(sizes.Is_L, sizes.L_Count, Scale_Bounded::Period_Octaves(s), x, y);

    std::vector<int32_t> target(static_cast<size_t>(n) + 1, 0);
    std::vector<bool> matched(static_cast<size_t>(n) + 1, true);
    auto distance = [&](int32_t i) {
        return std::abs(Scale_Bounded::Octaves_Of(s, i) - Scale_Bounded::Octaves_Of(reference, target[static_cast<size_t>(i)]));
    };
    int32_t holder = 0;  // the matched degree of S of the current run of one reference degree
    for (int32_t i = 1; i <= n; ++i) {
        target[static_cast<size_t>(i)] = Scale_Utilities::Nearest_Degree(reference, Scale_Bounded::Pitch_Of(s, i));
        if (unique && i > 1 && target[static_cast<size_t>(i)] == target[static_cast<size_t>(i - 1)]) {
            if (distance(i) < distance(holder)) {
                matched[static_cast<size_t>(holder)] = false;
                holder = i;
            } else {
                matched[static_cast<size_t>(i)] = false;
            }
        } else {
            holder = i;
        }
    }
    double numerator = 0.0, denominator = 0.0;
    for (int32_t i = 1; i <= n - 1; ++i) {
        if (!matched[static_cast<size_t>(i)]) continue;
        const double xi = x[static_cast<size_t>(i - 1)];
        numerator += xi * (Scale_Bounded::Octaves_Of(reference, target[static_cast<size_t>(i)]) - y[static_cast<size_t>(i - 1)]);
        denominator += xi * xi;
    }
    if (denominator == 0.0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, 3850));
    const double free_size = numerator / denominator;

    Scale result = s;
    for (int32_t i = 1; i <= n - 1; ++i) {
        const int32_t t = target[static_cast<size_t>(i)];
        const double z = y[static_cast<size_t>(i - 1)] + x[static_cast<size_t>(i - 1)] * free_size;
        Scale_Bounded::Set_Pitch(result, i, Fitted(z, Scale_Bounded::Octaves_Of(reference, t), Scale_Bounded::Pitch_Of(reference, t)));
    }
    s = result;
}

}  // namespace

void Bistep_Fit(Scale& s, const Scale& reference, bool unique) {
    if (s.Count() < 2) return;
    try {
        Fit(s, reference, unique);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 3867));
    }
}

void Bistep_Factor(Scale& s, double factor) {
    const int32_t n = s.Count();
    if (n < 2) return;
    const Two_Sizes sizes = Classify(s, {3889, 3899, 3903});
    const int32_t a = sizes.L_Count;
    const int32_t b = n - a;
    const double p = Scale_Bounded::Period_Octaves(s);
    double l_size, m_size;
    if (Pitches::Greater(sizes.M, sizes.L)) {
        l_size = p / (a + b * factor);
        m_size = factor * l_size;
    } else {
        m_size = p / (b + a * factor);
        l_size = factor * m_size;
    }
    Scale result = s;
    double sum = 0.0;
    for (int32_t i = 1; i <= n - 1; ++i) {
        sum += sizes.Is_L[static_cast<size_t>(i - 1)] ? l_size : m_size;
        Scale_Bounded::Set_Pitch(result, i, Pitches::From_Octaves(sum));
    }
    s = result;
}

void Best_Two_Interval_Permutation(Scale& t, const Scale& reference, int32_t c, bool absolute) {
    const int32_t n = reference.Count();
    if (n < 3) {
        Scale_Bounded::Copy(reference, t);
        return;
    }
    if (c >= n || c < 1) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, 3941));
    const double p = Scale_Bounded::Period_Octaves(reference);
    std::vector<double> r(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) r[static_cast<size_t>(i - 1)] = Scale_Bounded::Octaves_Of(reference, i);

    // False marks a step of the fitted size: C of them first, the rest true.
    std::vector<bool> pattern(static_cast<size_t>(n), true);
    std::fill(pattern.begin(), pattern.begin() + c, false);
    auto next_pattern = [&pattern] {
        if (!std::next_permutation(pattern.begin(), pattern.end()))
            throw Best_Two_Interval_Permutation_Errors::NO_MORE_PERMUTATIONS();
    };

    std::vector<bool> free_steps(static_cast<size_t>(n));
    std::vector<double> x, y, best_z;
    std::vector<double> z(static_cast<size_t>(n - 1));
    double best = 2.5711008708143833E61;
    try {
        while (true) {
            for (size_t i = 0; i < pattern.size(); ++i) free_steps[i] = !pattern[i];
            Model(free_steps, c, p, x, y);
            double numerator = 0.0, denominator = 0.0;
            for (size_t i = 0; i + 1 < static_cast<size_t>(n); ++i) {
                numerator += x[i] * (r[i] - y[i]);
                denominator += x[i] * x[i];
            }
            const double s = numerator / denominator;
            double error = 0.0;
            for (size_t i = 0; i + 1 < static_cast<size_t>(n); ++i) {
                z[i] = y[i] + x[i] * s;
                const double d = r[i] - z[i];
                if (std::abs(d) <= 1.0e-6) continue;
                error += absolute ? std::abs(d) : d * d;
            }
            if (error < best) {
                best = error;
                best_z = z;
            }
            Control_C::Check_Break_Sometimes();
            next_pattern();
        }
    } catch (const Best_Two_Interval_Permutation_Errors::NO_MORE_PERMUTATIONS&) {
    }

    Scale result(std::max(reference.Max(), n));
    Scale_Bounded::Copy(reference, result);
    Scale_Bounded::Normalize(result);
    for (int32_t i = 1; i <= n - 1; ++i)
        Scale_Bounded::Set_Pitch(result, i,
                                 Fitted(best_z[static_cast<size_t>(i - 1)], r[static_cast<size_t>(i - 1)],
                                        Scale_Bounded::Pitch_Of(reference, i)));
    Scale_Bounded::Copy(result, t);
}

}  // namespace Scale_Manipulations
