// The scale generators: each operation fills a caller's scale with the pitches of one kind of
// construction. Generators parse nothing, write nothing and ask nothing; they keep no state.
// Degree 0 of every result is 1/1 and the last degree is the period.
//
// Capacity: a generator that checks its count up front raises SCALE_BOUNDED.OVERFLOW before it
// touches the scale; otherwise the output holds what was appended before a failure.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/errors.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Make_Scale {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// A parameter outside the generator's domain.
ORVEL_ERROR(ARGUMENT_ERROR, "MAKE_SCALE.ARGUMENT_ERROR");
// A generator that is not coprime to the size.
ORVEL_ERROR(ILLEGAL_GENERATOR, "MAKE_SCALE.ILLEGAL_GENERATOR");
// A mode pattern that the mode catalogue rejects.
ORVEL_ERROR(ILLEGAL_PATTERN, "MAKE_SCALE.ILLEGAL_PATTERN");
// No mode matches a pattern.
ORVEL_ERROR(MODE_NOT_FOUND, "MAKE_SCALE.MODE_NOT_FOUND");
// A mode's steps do not add up to the scale's size.
ORVEL_ERROR(WRONG_MODE_SIZE, "MAKE_SCALE.WRONG_MODE_SIZE");
// A hobbit search left a degree without a candidate.
ORVEL_ERROR(NO_HOBBIT, "MAKE_SCALE.NO_HOBBIT");
// A search found nothing.
ORVEL_ERROR(NO_SOLUTION, "MAKE_SCALE.NO_SOLUTION");
// More unison vectors than dimensions.
ORVEL_ERROR(TOO_MANY_UNITS, "MAKE_SCALE.TOO_MANY_UNITS");
// Raised by the mode creation of MODE/CREATE.
ORVEL_ERROR(TOO_FEW_INTERVALS, "MAKE_SCALE.TOO_FEW_INTERVALS");
ORVEL_ERROR(TOO_MANY_INTERVALS, "MAKE_SCALE.TOO_MANY_INTERVALS");

// ---- Equal divisions --------------------------------------------------------------------------

// Count degrees of the equal division of Interval into Divisions parts: degree k lies k times
// Log2 (Interval) / Divisions octaves above 1/1 (Count may exceed Divisions: the division goes
// on beyond the interval). When Interval is an exact ratio B ** n (n the largest such power),
// every degree that is a whole multiple of Interval ** (1 / gcd (n, Divisions)) is the exact
// ratio: 12 of 2/1 gives an exact 2/1 at degree 12. OVERFLOW when Count exceeds the capacity.
void Equal_Division(Scale& s, int32_t divisions, int32_t count, const Pitch& interval);

// Count real degrees 2 ** (k * Log2 (Interval) / Divisions), a real number of divisions; no
// exact degrees. ARGUMENT_ERROR for Divisions <= 0.0, then OVERFLOW for Count above the
// capacity; any other failure is COMPUTE_ERROR.
void Equal_Division_Real(Scale& s, double divisions, int32_t count, const Pitch& interval);

// Count steps from 1/1 up to Interval, equal in frequency (By_Frequency), in logarithmic size
// (Logarithmic: Equal_Division) or in string length, that is in 1/frequency (neither). The last
// degree is Interval itself; Count <= 1 gives that single degree. Exact while Interval is exact.
// OVERFLOW when Count exceeds the capacity.
void Measured_Division(Scale& s, int32_t count, const Pitch& interval, bool by_frequency, bool logarithmic);

// N pitches from Low to High in equal steps of frequency, logarithmic size or string length.
// From_Unison: the steps start at 1/1 and the first pitch is one step above it (Low is not
// used): Measured_Division (S, N, High, ...). Otherwise Low is the first pitch and High the
// last; N <= 1 gives High alone. OVERFLOW when N exceeds the capacity.
void Range_Division(Scale& s, int32_t n, const Pitch& low, const Pitch& high, bool from_unison, bool frequency,
                    bool logarithmic);

// The Count-step division of the exact ratio Interval = N/D whose degree k is
// (J + floor (k A)) / (J + floor (k B)), the start J being the first of J0 .. J0 + |N - D| that
// makes degree Count equal Interval. ARGUMENT_ERROR for a real or unison Interval and when no
// start fits; COMPUTE_ERROR for a numeric failure (a fraction that is no positive ratio).
void Fractional_Division(Scale& s, int32_t count, const Pitch& interval, double a, double b);

// ---- Differentially coherent divisions -------------------------------------------------------

// Solves the N - 1 equations x (G - Target_Class + Class) - x (G - Target_Class) = x (G) for the
// frequencies of degrees 1 .. N - 1 (degree 0 is 1/1, degree N the period; degrees beyond wrap
// with whole periods), leaving out the equation of position Target (Target < N) or, for
// Target >= N, changing the one at position Target mod N. S becomes the solution and the period.
// Returns the error at the target in octaves, or 1.0e20 when the result is not ascending.
// Math_Exceptions::ARGUMENT_ERROR for a singular system, COMPUTE_ERROR for another failure.
double Solve_Differential(Scale& s, int32_t n, const Pitch& period, int32_t class_k, int32_t target_class,
                          int32_t target);

// The differentially coherent N-step division of Period: the system solved for Target, or with
// Target -1 the best of the targets N - 1 .. 3N - 1. Returns the error of the scale kept.
// OVERFLOW for N above the capacity; ARGUMENT_ERROR for N < 2, Target < -1, a unison period or a
// singular system; NO_SOLUTION when nothing could be solved.
double Differential_Equal_Temperament(Scale& s, int32_t n, const Pitch& period, int32_t class_k,
                                      int32_t target_class, int32_t target);

// ---- Chains of generators ---------------------------------------------------------------------
//
// A chain multiplies 1/1 by a generator again and again, each member reduced into the period
// (its pitches are then kept in 1/1 .. Period). Down generators are taken downwards (the chain
// divides by the generator), the others upwards. Variation multiplies the generator once per
// member (1/1 for an ordinary chain): before each downward step and after each upward one.
// The chains refuse a period that is not above 1/1 (a unison or lower period never brings a
// member back into it).

// The sorted chain of Size degrees: Down members below 1/1 and Size - Down - 1 above, then the
// period. OVERFLOW for Size above the capacity; ARGUMENT_ERROR for Down >= Size or a period not
// above 1/1.
void Chain_Of_Generators(Scale& s, int32_t size, const Pitch& period, const Pitch& generator, int32_t down,
                         const Pitch& variation);

// The chain placed by a step count: chain member k is degree k * Steps (mod Size, one period
// added or removed), so the degrees follow the chain and are not sorted. ARGUMENT_ERROR for
// Down >= Size or a period not above 1/1; ILLEGAL_GENERATOR when Steps and Size have a common
// divisor; OVERFLOW for Size above the capacity.
void Linear_Temperament(Scale& s, int32_t size, const Pitch& period, int32_t steps, const Pitch& generator,
                        int32_t down, const Pitch& variation);

// Down pure generators below 1/1 and Up above it; the remaining Size - Down - Up generators of
// the circle share the comma of Generator ** Size equally, so that the circle closes. Sorted.
// OVERFLOW for Size above the capacity; ARGUMENT_ERROR for Down >= Size, Up >= Size,
// Up = -Down, Down + Up >= Size or a period not above 1/1.
void Two_Size_Temperament(Scale& s, int32_t size, const Pitch& period, const Pitch& generator, int32_t down,
                          int32_t up);

// The entry of Fractions that takes an equal share of what the given fractions leave of the
// circle's comma.
inline constexpr double Comma_Share = 100000.0;
// Generator j (j = 0 .. Size - 2) of the upward chain is tempered by Comma ** Fractions (j)
// (Comma_Share: by the equal share, 0.0: pure); the last entry closes the circle and builds no
// degree. The result is reduced into Period without duplicates. OVERFLOW for Size above the
// capacity; ARGUMENT_ERROR for Size <= 1, Fractions not of Size entries or a period not above
// 1/1.
void Comma_Fraction_Temperament(Scale& s, int32_t size, const Pitch& period, const Pitch& generator,
                                const Pitch& comma, std::span<const double> fractions);

// ---- Temperaments with beat conditions --------------------------------------------------------
//
// A beat is measured in units of the frequency of 1/1: a generator n/d from a lower pitch f to an
// upper pitch g beats d g - n f. A beat 0.0 is a pure generator.

// The chain of the exact generator n/d whose generator j (1 .. Size - 1; the first Down of them
// downwards from the period, the others upwards from 1/1) beats Beats (j - 1). Sorted.
// OVERFLOW for Size above the capacity; ARGUMENT_ERROR for Down >= Size, a generator that is
// not exact, a period not above 1/1 or Beats not of Size - 1 entries.
void Beating_Temperament(Scale& s, int32_t size, const Pitch& period, const Pitch& generator,
                         std::span<const double> beats, int32_t down);

// The circle of Size generators near n/d that closes on Closing times a number of periods and
// whose generator j beats Beats (j - 1) times one common unit: the chain and the unit solve one
// linear system. Reduced into Period and sorted. OVERFLOW for Size above the capacity;
// ARGUMENT_ERROR for Size < 2, a generator that is not exact, a period not above 1/1, Beats not
// of Size entries or a singular system; COMPUTE_ERROR for another failure of the solution.
void Equal_Beating_Temperament(Scale& s, int32_t size, const Pitch& period, const Pitch& generator,
                               std::span<const double> beats, const Pitch& closing);

}  // namespace Make_Scale
