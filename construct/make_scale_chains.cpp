// Chains of one generator reduced into a period: the plain chain, the chain placed by a step
// count, the chain closed by equally tempered generators, and the chain tempered by fractions of
// a comma.
#include <vector>

#include "construct/make_scale.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

using Scale_Bounded::Append;

constexpr const char* Unit = "make_scale-chains";

[[noreturn]] void Argument_Error(int point) { throw ARGUMENT_ERROR(Raise_Point(Unit, point)); }

void Check_Capacity(const Scale& s, int32_t size, int point) {
    if (size > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, point));
}

// A period that never brings a chain member back into 1/1 .. Period: a unison and one below 1/1.
bool Bad_Period(const Pitch& period) { return Pitches::Is_Unison(period) || period.Ratio() < 1.0; }

// A raised into 1/1 .. Period from below.
Pitch Lifted(Pitch a, const Pitch& period) {
    while (Pitches::Less(a, Pitches::Unison)) a = a * period;
    return a;
}

// A lowered into 1/1 .. Period from above.
Pitch Lowered(Pitch a, const Pitch& period) {
    while (Pitches::Greater(a, period)) a = a / period;
    return a;
}

}  // namespace

void Chain_Of_Generators(Scale& s, int32_t size, const Pitch& period, const Pitch& generator, int32_t down,
                         const Pitch& variation) {
    Check_Capacity(s, size, 47);
    if (Bad_Period(period) || down >= size) Argument_Error(48);
    Scale_Bounded::Clear(s);
    Pitch g = generator;
    Pitch a = Pitches::Unison;
    for (int32_t k = 0; k < down; ++k) {
        g = g * variation;
        a = Lifted(a / g, period);
        Append(s, a);
    }
    g = generator;
    a = Pitches::Unison;
    for (int32_t k = 0; k < size - down - 1; ++k) {
        // A generator below 1/1 takes the member below 1/1: raise it back into the period.
        a = Lifted(Lowered(a * g, period), period);
        Append(s, a);
        g = g * variation;
    }
    Append(s, period);
    Scale_Bounded::Sort(s);
}

void Linear_Temperament(Scale& s, int32_t size, const Pitch& period, int32_t steps, const Pitch& generator,
                        int32_t down, const Pitch& variation) {
    if (down >= size || Bad_Period(period)) Argument_Error(68);
    if (Integer_Math::Gcd(steps, size) != 1) throw ILLEGAL_GENERATOR(Raise_Point(Unit, 69));
    Scale_Bounded::Set_Length(s, size);
    Pitch a = Pitches::Unison;
    Pitch g = generator;
    int32_t position = 0;
    for (int32_t k = 0; k < size - down - 1; ++k) {
        a = a * g;
        position += steps;
        if (position > size) {
            a = a / period;
            position -= size;
        }
        Scale_Bounded::Set_Pitch(s, position, a);
        g = g * variation;
    }
    a = Pitches::Unison;
    g = generator;
    position = 0;
    for (int32_t k = 0; k < down; ++k) {
        g = g * variation;
        a = a / g;
        position -= steps;
        if (position < 0) {
            a = a * period;
            position += size;
        }
        Scale_Bounded::Set_Pitch(s, position, a);
    }
    Scale_Bounded::Set_Pitch(s, size, period);
}

void Two_Size_Temperament(Scale& s, int32_t size, const Pitch& period, const Pitch& generator, int32_t down,
                          int32_t up) {
    Check_Capacity(s, size, 101);
    if (down >= size || up >= size || up == -down || down + up >= size || Bad_Period(period)) Argument_Error(102);
    Scale_Bounded::Clear(s);
    Pitch a = Pitches::Unison;
    for (int32_t k = 0; k < down; ++k) {
        a = Lifted(a / generator, period);
        Append(s, a);
    }
    a = Pitches::Unison;
    for (int32_t k = 0; k < up; ++k) {
        a = Pitches::Reduce(a * generator, period);
        Append(s, a);
    }
    // The comma of the whole circle, within half a period of 1/1, shared by the tempered ones.
    Pitch comma = Pitches::Power(generator, size);
    const Pitch half_period = Pitches::Sqrt(period);
    while (Pitches::Greater(comma, half_period)) comma = comma / period;
    const int32_t tempered = size - down - up;
    const Pitch t = generator / Pitches::Power_Float(comma, 1.0 / tempered);
    for (int32_t k = 0; k < tempered - 1; ++k) {
        a = Lowered(a * t, period);
        Append(s, a);
    }
    Append(s, period);
    Scale_Bounded::Sort(s);
}

void Comma_Fraction_Temperament(Scale& s, int32_t size, const Pitch& period, const Pitch& generator,
                                const Pitch& comma, std::span<const double> fractions) {
    Check_Capacity(s, size, 126);
    if (Bad_Period(period) || size <= 1 || static_cast<int64_t>(fractions.size()) != size) Argument_Error(127);
    double given = 0.0;
    int32_t shares = 0;
    for (double f : fractions) {
        if (f == Comma_Share) ++shares;
        else given += f;
    }
    // The share of one generator: what the given fractions leave of the circle's comma.
    Pitch share = Pitches::Unison;
    if (shares > 0) {
        share = Pitches::Reduce(Pitches::Power(generator, size), period);
        if (Pitches::Log2_Of(share) > 0.5 * Pitches::Log2_Of(period)) share = share / period;
        share = share / Pitches::Power_Float(comma, given);
        if (shares > 1) share = Pitches::Power_Float(share, 1.0 / shares);
    }
    Scale_Bounded::Clear(s);
    Pitch a = Pitches::Unison;
    for (int32_t j = 0; j <= size - 2; ++j) {
        a = a * generator;
        const double f = fractions[static_cast<size_t>(j)];
        if (f == Comma_Share) a = a / share;
        else if (f != 0.0) a = a / Pitches::Power_Float(comma, f);
        Append(s, a);
    }
    Scale_Utilities::Set_Period(s, period);
}

}  // namespace Make_Scale
