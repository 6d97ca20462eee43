/*
 * Walks degree by degree from a start degree d, comparing sizes in octaves with a target: the size
 * of degree d plus the given interval. Search_Span limits the walks, though Find_Interval_From
 * needs it only when the period does not rise and otherwise stops once past the target. Results
 * are steps relative to d. Degrees_Of_Products does not walk but looks up each product with
 * Degree_Of.
 */
#include "analysis/scale_intervals_searches.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Intervals {

using namespace Scale_Bounded;

namespace {

// The number of degrees searched each way for a target of T octaves.
int32_t Search_Span(const Scale& s, double t) {
    const int32_t n = s.Count();
    const double p = std::abs(Octaves_Of(s, n));
    if (p <= 1.0e-9) return Checked::Mul(3, n);
    // The cap of 25 periods, applied before the cast, keeps the walk finite and the value in
    // range. A target of 0.585 octave with a period of 1 gives round(2.085) = 2 periods, so 24
    // degrees each way for n = 12.
    const double periods = std::round(std::min(std::abs(t) / p + 1.5, 25.0));
    return Checked::Mul(n, static_cast<int32_t>(periods));
}

double Small_As_Zero(double x) { return std::abs(x) <= 1.0e-9 ? 0.0 : x; }

}  // namespace

Search_Result Find_Interval_From(const Scale& s, const Pitch& v, int32_t d, double tol) {
    const double size = Pitches::Log2_Of(v);
    const double t = Octaves_Of(s, d) + size;
    const bool up = size >= 0.0;
    // A period that does not rise never carries the walk past the target: stop after the span.
    const bool bounded = Period_Octaves(s) <= 1.0e-9;
    const int32_t span = bounded ? Search_Span(s, t) : 0;
    for (int32_t i = 0; !bounded || i <= span; i = Checked::Add(i, 1)) {
        Control_C::Check_Break_Sometimes();
        const int32_t degree = up ? Checked::Add(d, i) : Checked::Sub(d, i);
        // How far the degree lies past the target in the direction of the walk, so the same two
        // tests serve both directions. The reported sign is thus degree minus target only when
        // going up; the other searches report target minus degree.
        const double c = up ? Octaves_Of(s, degree) - t : t - Octaves_Of(s, degree);
        if (c > tol) break;
        if (std::abs(c) <= tol) return {i, Small_As_Zero(c)};
    }
    return {};
}

int32_t Interval_Locations(const Scale& s, const Pitch& v, int32_t d, double tol, Indexed_Vector<int32_t>& steps,
                           Indexed_Vector<double>& deviations) {
    if (steps.First() != 1 || !steps.Same_Range(deviations)) throw CONSTRAINT_ERROR();
    const double t = Octaves_Of(s, d) + Pitches::Log2_Of(v);
    const int32_t span = Search_Span(s, t);
    int32_t count = 0;
    // Records step I; false once the lists are full.
    auto look = [&](int32_t i) {
        Control_C::Check_Break_Sometimes();
        const double e = t - Octaves_Of(s, Checked::Add(d, i));
        if (std::abs(e) <= tol) {
            ++count;
            steps(count) = i;
            deviations(count) = Small_As_Zero(e);
        }
        return count < steps.Length();
    };
    if (steps.Is_Empty()) return 0;
    // Upward steps come first, so when the lists fill early it is the downward ones that are left
    // out.
    for (int32_t i = 0; i <= span; ++i)
        if (!look(i)) return count;
    for (int32_t i = -1; i >= -span; --i)
        if (!look(i)) return count;
    return count;
}

Search_Result Steps_To_Nearest(const Scale& s, const Pitch& v, int32_t d, double tol) {
    const double t = Octaves_Of(s, d) + Pitches::Log2_Of(v);
    const int32_t span = Search_Span(s, t);
    double best = 1.0e20;
    Search_Result nearest;
    // True on an exact hit.
    auto look = [&](int32_t i) {
        Control_C::Check_Break_Sometimes();
        const double deviation = t - Octaves_Of(s, Checked::Add(d, i));
        if (std::abs(deviation) <= 1.0e-9) {
            nearest = {i, 0.0};
            return true;
        }
        if (std::abs(deviation) <= best) {
            best = std::abs(deviation);
            nearest = {i, deviation};
        }
        return false;
    };
    for (int32_t i = 0; i <= span; ++i)
        if (look(i)) return nearest;
    // Downward steps are tried only if nothing upward came within tol: with tol 0.02, an upward
    // miss of 0.015 is kept even where a downward one would be 0.005.
    if (best > tol) {
        for (int32_t i = -1; i >= -span; --i)
            if (look(i)) return nearest;
    }
    // The deviation of the closest degree met stays in the result.
    if (best > tol) nearest.Steps = No_Steps;
    return nearest;
}

void Degrees_Of_Products(const Scale& s, int32_t b, const Pitch_Array& products, Indexed_Vector<int32_t>& out) {
    if (products.Length() != out.Length()) throw ARGUMENT_ERROR(Raise_Point("scale_intervals", 1190));
    const Pitch base = Pitch_Of(s, b);
    for (int32_t i = 0; i < products.Length(); ++i) {
        const int32_t g = Scale_Utilities::Degree_Of(Pitches::Multiply(base, products(products.First() + i)), s);
        // Degree b - 1 gives a step of -1, so the -1 that marks no match cannot be passed on as it
        // stands.
        out(out.First() + i) = g == -1 ? No_Steps : Checked::Sub(g, b);
    }
}

}  // namespace Scale_Intervals
