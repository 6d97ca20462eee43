// Rounding the pitches of a scale to the steps of an equal division, and the deviation of one
// scale from another that the KEY family minimises. Each rule works on a copy of the scale and
// hands it back only when every degree has been rounded.
#include <cmath>
#include <vector>

#include "analysis/pitch_functions_texts.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

using Scale_Bounded::Octaves_Of;
using Scale_Bounded::Pitch_Of;
using Scale_Bounded::Set_Pitch;

enum class Direction { Nearest, Toward_Unison, Away_From_Unison };

// The step of E (a size in steps) in the direction asked; a range error when it does not fit.
// A size that lies on a step but for the rounding of its computation (a grid of 100.0 cents has
// 11.999... steps to the octave) counts as that step, so truncating or raising it keeps it there.
int32_t Step_Of(double e, Direction direction) {
    const double whole = std::round(e);
    if (direction != Direction::Nearest && std::fabs(e - whole) <= 1.0e-9 * std::fmax(1.0, std::fabs(e))) e = whole;
    switch (direction) {
        case Direction::Nearest:
            return Checked::Round(e);
        case Direction::Toward_Unison:
            return e >= 0.0 ? Scale_Math::Floor(e) : Scale_Math::Ceiling(e);
        case Direction::Away_From_Unison:
            return e >= 0.0 ? Scale_Math::Ceiling(e) : Scale_Math::Floor(e);
    }
    return 0;
}

// The frame of the round, truncate and ceiling rules.
void Round_Degrees(Scale& s, const Rounding_Context& c, Direction direction) {
    Scale work = s;
    Scale_Bounded::Normalize(work);
    for (int32_t i = 1; i <= work.Count(); ++i) {
        const Pitch p = Pitch_Of(work, i);
        if (c.Keep_Octaves && Pitch_Functions::Is_Octave_Power(p)) continue;
        const int32_t k = Step_Of(Pitches::Log2_Of(p) * c.Steps, direction);
        Set_Pitch(work, i, Pitches::From_Octaves(k / c.Steps));
    }
    s = std::move(work);
}

}  // namespace

void Round_To_Division(Scale& s, const Rounding_Context& c) { Round_Degrees(s, c, Direction::Nearest); }

void Truncate_To_Division(Scale& s, const Rounding_Context& c) { Round_Degrees(s, c, Direction::Toward_Unison); }

void Ceiling_To_Division(Scale& s, const Rounding_Context& c) { Round_Degrees(s, c, Direction::Away_From_Unison); }

void Best_Fit_To_Division(Scale& s, const Rounding_Context& c) {
    const int32_t n = c.Count;
    if (n < 1) throw CONSTRAINT_ERROR();
    std::vector<double> o(static_cast<size_t>(n) + 1);
    for (int32_t j = 1; j <= n; ++j) o[static_cast<size_t>(j)] = Octaves_Of(s, j);
    const double period_steps = c.Steps * o[static_cast<size_t>(n)];
    if (!(std::fabs(period_steps - std::round(period_steps)) <= 1.0e-6))
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 2451));

    // The grid is moved by the offset R (octaves); degree 0 takes part with the residue -R. The
    // first round moves against the sign of the residues, the next ones by their mean; when the
    // third round has not improved on the first, the search starts again from the plain grid and
    // the last rounds move by the signed mean only.
    std::vector<int32_t> k(static_cast<size_t>(n) + 1, 0);
    double r = 0.0;
    double v1 = 0.0;
    for (int iteration = 1; iteration <= 6; ++iteration) {
        double u = -r;
        double w_abs = -r;
        double v = r * r;
        for (int32_t j = 1; j <= n; ++j) {
            const double d = o[static_cast<size_t>(j)] - r;
            const int32_t kj = Checked::Round(c.Steps * d);
            k[static_cast<size_t>(j)] = kj;
            const double q = d - kj / c.Steps;
            u += q;
            w_abs += std::fabs(q);
            v += q * q;
        }
        const double a = (iteration <= 3 ? w_abs : u) / n;
        if (iteration == 1) {
            r = u > 0.0 ? r - a : r + a;
            v1 = v;
        } else if (iteration == 3 && v > v1) {
            r = 0.0;
        } else {
            r += a;
        }
    }

    Scale work = s;
    for (int32_t j = 1; j <= n - 1; ++j) {
        if (c.Keep_Octaves && Pitch_Functions::Is_Octave_Power(Pitch_Of(work, j))) continue;
        Set_Pitch(work, j, Pitches::From_Octaves(k[static_cast<size_t>(j)] / c.Steps));
    }
    s = std::move(work);
}

void Map_By_Patent_Val(Scale& s, Rounding_Context& c) {
    Scale work = s;
    Scale_Bounded::Normalize(work);
    bool consistent = c.Consistent;
    for (int32_t i = 1; i <= work.Count(); ++i) {
        const Pitch p = Pitch_Of(work, i);
        if (Pitch_Functions::Is_Octave_Power(p)) continue;
        int32_t k = Checked::Round(Pitches::Log2_Of(p) * c.Steps);
        if (p.Is_Rational()) {
            const int32_t u = Scale_Math::Equal_Steps_Of_Ratio(p.Exact().Numerator, p.Exact().Denominator, c.Step_Size);
            if (u != k) {
                consistent = false;
                k = u;
            }
        }
        Set_Pitch(work, i, Pitches::From_Octaves(k * c.Step_Size));
    }
    s = std::move(work);
    c.Consistent = consistent;
}

double Key_Deviation(const Key_Deviation_Context& c) {
    if (c.Tested_Count == c.Reference_Count)
        return c.Squared ? Scale_Utilities::Rms_Deviation(c.Tested, c.Reference)
                         : Scale_Utilities::Mean_Deviation(c.Tested, c.Reference);
    double sum = 0.0;
    for (int32_t i = 1; i <= c.Tested_Count; ++i) {
        const double d = Scale_Utilities::Nearest_Degree_Any_Period(c.Reference, Pitch_Of(c.Tested, i)).Deviation;
        sum += c.Squared ? d * d : std::fabs(d);
    }
    return sum;
}

}  // namespace Scale_Manipulations
