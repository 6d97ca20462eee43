// Reordering and regularising scales: removing a step, exchanging two primes, modulation
// sidebands, sorting the steps or the degrees by an attribute, degrees read as steps or as
// frequency increments, the pull towards the equal division, the proportional rational scale,
// and the degrees picked by a step pattern. Each routine builds the new scale on a copy and
// commits it at the end.
#include <string>
#include <utility>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/next_prime.hpp"
#include "foundation/shell_sort.hpp"
#include "model/scale_math.hpp"

namespace Scale_Manipulations {

namespace R = Rational_Math_Lib;
using Scale_Attribute::Attribute;

namespace {

[[noreturn]] void Argument_Error(int line) {
    throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", line));
}

// The exponent of the prime P in N/D (positive in N) and what remains.
struct Prime_Part {
    int32_t Exponent = 0;
    R::Rational Rest;
};

Prime_Part Split_Prime(R::Rational r, int32_t p) {
    Prime_Part part;
    int32_t n = r.Numerator, d = r.Denominator;
    while (n != 0 && n % p == 0) {
        n /= p;
        ++part.Exponent;
    }
    while (d % p == 0) {
        d /= p;
        --part.Exponent;
    }
    part.Rest = R::Make(n, d);
    return part;
}

// P ** E as a ratio, E of either sign.
R::Rational Power_Of(int32_t p, int32_t e) {
    return e >= 0 ? R::Power_Of_Integer(p, e) : R::Reciprocal(R::Power_Of_Integer(p, -e));
}

// The exact form of the modulation interval: a real M read back as its decimal of 10 places.
Pitch Exact_Modulator(const Pitch& m) {
    if (m.Is_Rational()) return m;
    std::string image = Scale_Math::Float_Image(m.Ratio(), 10);
    image.erase(0, image.find_first_not_of(' '));
    const size_t point = image.find('.');
    if (point != std::string::npos) {
        while (image.size() > point + 2 && image.back() == '0') image.pop_back();
    }
    return Pitches::Value_Exact_Decimal(image);
}

bool Grows_With_Pitch(Attribute a) {
    switch (a) {
        case Attribute::CENTS:
        case Attribute::DUODECIMAL:
        case Attribute::FACTOR:
        case Attribute::FRACTION:
        case Attribute::FREQUENCY:
        case Attribute::LOG_FRACT:
        case Attribute::OCTAVE:
        case Attribute::SEMITONE:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Delete_Step(Scale& s, int32_t b) {
    const int32_t n = s.Count();
    if (b > n) throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_manipulations", 69));
    if (b < 1) throw CONSTRAINT_ERROR();
    const Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    Pitch_Array kept(1, n - 1);
    for (int32_t i = 1, k = 1; i <= n; ++i)
        if (i != b) kept(k++) = steps(i);
    Scale t(s.Max());
    Scale_Utilities::Set_From_Steps(std::move(kept), t);
    s = std::move(t);
}

void Flip_Primes(Scale& s, int32_t a, int32_t b) {
    if (Next_Prime(a) != a || Next_Prime(b) != b) Argument_Error(477);
    Scale t = s;
    Scale_Bounded::Normalize(t);
    if (a == b) return;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const Pitch p = Scale_Bounded::Pitch_Of(t, i);
        if (!p.Is_Rational()) continue;
        const Prime_Part of_a = Split_Prime(p.Exact(), a);
        const Prime_Part of_b = Split_Prime(of_a.Rest, b);
        const R::Rational flipped =
            R::Multiply(R::Multiply(of_b.Rest, Power_Of(b, of_a.Exponent)), Power_Of(a, of_b.Exponent));
        Scale_Bounded::Set_Pitch(t, i, Pitches::From_Rational(flipped));
    }
    s = std::move(t);
}

void Add_Sidebands(Scale& s, const Pitch& m, int32_t below, int32_t above) {
    const Pitch modulator = Exact_Modulator(m);
    if (below < 1 && above < 1) return;
    Scale t = s;
    Scale_Bounded::Normalize(t);
    const int32_t n = t.Count();
    for (int32_t d = 1; d <= n; ++d) {
        const Pitch c = Scale_Bounded::Pitch_Of(s, d);
        for (int64_t i = -int64_t{below}; i <= above; ++i) {
            if (i == 0) continue;
            Pitch band;
            if (c.Is_Rational() && modulator.Is_Rational()) {
                const R::Rational shifted =
                    R::Add(c.Exact(), R::Multiply_Integer(static_cast<int32_t>(i), modulator.Exact()));
                band = Pitches::From_Rational(R::Absolute(shifted));
            } else {
                const double x = static_cast<double>(i) * modulator.Ratio() + c.Ratio();
                band = Pitches::From_Float(x < 0.0 ? -x : x);
            }
            if (band.Ratio() == 0.0 || Pitches::Is_Unison(band)) continue;
            Scale_Bounded::Append(t, band);
        }
    }
    Scale_Bounded::Sort(t);
    s = std::move(t);
}

void Sort_Steps(Scale& s) {
    Pitch_Array steps = Scale_Utilities::Step_Sizes(s);
    Scale_Bounded::Sort_Pitches(steps);
    Scale t(s.Max());
    Scale_Utilities::Set_From_Steps(std::move(steps), t);
    s = std::move(t);
}

void Sort_By_Attribute(Scale& s, Attribute kind, const Attribute_Function& value) {
    if (static_cast<int>(kind) >= static_cast<int>(Attribute::DIFF_ET)) throw CONSTRAINT_ERROR();
    if (Grows_With_Pitch(kind)) {
        Scale_Bounded::Sort(s);
        return;
    }
    if (kind == Attribute::NONE || kind == Attribute::PRIMES || kind == Attribute::SEP_PRIMES ||
        kind == Attribute::VECTOR)
        Argument_Error(1509);
    const Pitch_Array degrees = Scale_Bounded::To_Array(s);
    std::vector<std::pair<double, Pitch>> keyed;
    keyed.reserve(static_cast<size_t>(degrees.Length()));
    try {
        for (int32_t i = degrees.First(); i <= degrees.Last(); ++i) keyed.emplace_back(value(degrees(i)), degrees(i));
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        Argument_Error(1509);
    }
    Shell_Sort(keyed, [](const auto& x, const auto& y) { return x.first < y.first; });
    Pitch_Array sorted(1, degrees.Length());
    for (int32_t i = 1; i <= degrees.Length(); ++i) sorted(i) = keyed[static_cast<size_t>(i - 1)].second;
    Scale t(s.Max());
    Scale_Bounded::Set_From_Array(sorted, t);
    s = std::move(t);
}

void Erect(Scale& s, bool add) {
    Pitch_Array a = Scale_Bounded::To_Array(s);
    Scale t(s.Max());
    if (!add) {
        Scale_Utilities::Set_From_Steps(std::move(a), t);
    } else {
        for (int32_t i = a.First(); i <= a.Last(); ++i)
            a(i) = Pitches::Add(a(i), i == a.First() ? Pitches::Unison : a(i - 1));
        Scale_Bounded::Set_From_Array(a, t);
    }
    s = std::move(t);
}

void Egalize(Scale& s, double f) {
    const int32_t n = s.Count();
    if (n < 2 || f == 1.0) return;
    const double period = Scale_Bounded::Period_Octaves(s);
    Scale t = s;
    Scale_Bounded::Normalize(t);
    for (int32_t i = 1; i < n; ++i) {
        const double size = i * (1.0 - f) * period / n + f * Pitches::Log2_Of(Scale_Bounded::Pitch_Of(t, i));
        Scale_Bounded::Set_Pitch(t, i, Pitches::From_Octaves(size));
    }
    s = std::move(t);
}

void Egalize_Proportional(Scale& s) {
    const int32_t n = s.Count();
    if (n < 1) return;
    Pitch_Array a(1, n);
    try {
        const Pitch_Array degrees = Scale_Bounded::To_Array(s);
        const int32_t l = Harmonicity::Denominators_Lcm(degrees);
        std::vector<int32_t> w(static_cast<size_t>(n) + 1, 0);
        int32_t total = l;
        for (int32_t i = 1; i <= n; ++i) {
            const R::Rational r = Pitches::Rational_Value(degrees(i));
            w[i] = R::To_Integer(R::Multiply_Integer(l, r));
            if (i < n) total = Checked::Add(total, w[i]);
        }
        int32_t sum = Checked::Add(total, l);
        for (int32_t j = 1; j <= n; ++j) {
            if (j > 1) sum = Checked::Add(sum, w[j - 1]);
            a(j) = Pitches::From_Rational(R::Make(sum, total));
        }
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Argument_Error(1695);
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        Argument_Error(1695);
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", 1697));
    }
    Scale t(s.Max());
    Scale_Bounded::Set_From_Array(a, t);
    s = std::move(t);
}

void Sample_Pattern(Scale& s, const std::vector<int32_t>& pattern, bool complement) {
    const int32_t n = s.Count();
    if (n < 2) return;
    // A pattern that does not advance over one cycle would walk for ever.
    int64_t cycle = 0;
    for (const int32_t p : pattern) cycle += p;
    if (cycle <= 0) Argument_Error(1712);
    Scale_Utilities::Selection keep{1, std::vector<bool>(static_cast<size_t>(n), complement)};
    int64_t c = 0;
    for (size_t k = 0;; k = (k + 1) % pattern.size()) {
        if (pattern[k] == 0) Argument_Error(1712);
        c += pattern[k];
        if (c > n) break;
        if (c >= 1) keep.Keep[static_cast<size_t>(c - 1)] = !complement;
    }
    keep.Keep[static_cast<size_t>(n - 1)] = !complement;
    Scale t = s;
    const Pitch period = Scale_Bounded::Period(t);
    Scale_Utilities::Delete_Unselected(t, keep);
    if (complement && t.Count() > 0) {
        Scale_Bounded::Delete(t, 0);
        Scale_Bounded::Append(t, period);
    }
    s = std::move(t);
}

}  // namespace Scale_Manipulations
