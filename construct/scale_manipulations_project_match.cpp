// Re-tuning one prime of a scale towards a target scale: each exact degree that contains the prime
// is compared with the nearest degree of the target, and the prime gets the size that fits those
// degrees best by least squares or by minimax.
#include <cstdint>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "foundation/linear_programming.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

// The prime p of the pitch p/1; 0 when the pitch is not a single prime to the power 1.
// Math_Exceptions::ARGUMENT_ERROR for a real pitch.
int32_t Single_Prime(const Pitch& prime) {
    const Rational_Math_Lib::Rational r = Pitches::Rational_Value(prime);
    int32_t p[16], e[16];
    const int32_t count = Scale_Math::Factorize_Ratio(r.Numerator, r.Denominator, p, e);
    return count == 1 && e[0] == 1 ? p[0] : 0;
}

// A degree of S that contains the prime: its pitch, the exponent m /= 0 of the prime and the
// nearest degree of the target.
struct Examined_Degree {
    Pitch pitch;
    int32_t m;
    int32_t nearest;
};

std::vector<Examined_Degree> Examined_Degrees(const Scale& s, const Scale& target, int32_t p) {
    std::vector<Examined_Degree> degrees;
    const int32_t primes[1] = {p};
    for (int32_t d = 1; d <= s.Count(); ++d) {
        const Pitch pitch = Scale_Bounded::Pitch_Of(s, d);
        if (!pitch.Is_Rational() || pitch.Exact().Numerator == 0) continue;
        int32_t m[1] = {0};
        Scale_Math::Factorize_Over(pitch.Exact().Numerator, pitch.Exact().Denominator, primes, m);
        if (m[0] == 0) continue;
        degrees.push_back({pitch, m[0], Scale_Utilities::Nearest_Degree(target, pitch)});
    }
    return degrees;
}

void Match(Scale& s, const Scale& target, const Pitch& prime) {
    const int32_t p = Single_Prime(prime);
    if (p == 0) throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 621));
    double sxy = 0.0;
    double sxx = 0.0;
    const Pitch base = Pitches::From_Integer(p);
    for (const Examined_Degree& d : Examined_Degrees(s, target, p)) {
        const Pitch g = Scale_Bounded::Pitch_Of(target, d.nearest);
        const double y = Pitches::Log2_Of(Pitches::Multiply(Pitches::Divide(g, d.pitch), Pitches::Power(base, d.m)));
        sxy += y * d.m;
        sxx += static_cast<double>(d.m) * d.m;
    }
    if (sxx == 0.0) return;
    Scale_Utilities::Substitute_Ratio(s, prime, Pitches::From_Octaves(sxy / sxx), false);
}

}  // namespace

void Project_Match(Scale& s, const Scale& target, const Pitch& prime) {
    try {
        Match(s, target, prime);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 619));
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 621));
    }
}

void Project_Minimax(Scale& s, const Scale& target, const Pitch& prime) {
    const int32_t p = Single_Prime(prime);
    if (p == 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 644));
    const double l = Scale_Math::Log2(p);
    const std::vector<Examined_Degree> degrees = Examined_Degrees(s, target, p);
    if (degrees.empty()) return;

    // Columns x (the new size) and t (the largest deviation): t >= |m x - h| for every degree,
    // h being the size m x must have to match its target degree exactly.
    const int32_t rows = 2 * static_cast<int32_t>(degrees.size());
    LP::Matrix a(1, rows, 1, 2, 0.0);
    LP::Relation_Vector relation(1, rows, LP::Relation::Greater);
    LP::Vector b(1, rows, 0.0);
    int32_t row = 0;
    for (const Examined_Degree& d : degrees) {
        const double h = l * d.m + (Scale_Bounded::Octaves_Of(target, d.nearest) - Pitches::Log2_Of(d.pitch));
        ++row;
        a(row, 1) = d.m;
        a(row, 2) = 1.0;
        b(row) = h;
        ++row;
        a(row, 1) = d.m;
        a(row, 2) = -1.0;
        relation(row) = LP::Relation::Less;
        b(row) = h;
    }
    LP::Vector c(1, 2, 0.0);
    c(2) = -1.0;
    LP::Vector x(1, 2, 0.0);
    try {
        LP::Solve_Once(c, a, relation, b, x);
    } catch (const LP::NO_SOLUTION&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 693));
    } catch (const LP::UNBOUNDED_SIMPLEX&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 693));
    }
    if (x(1) == l) return;
    Scale_Utilities::Substitute_Ratio(s, prime, Pitches::From_Octaves(x(1)), false);
}

}  // namespace Scale_Manipulations
