// Pitch functions, part one: the means and mediants of two pitches that the scale manipulations,
// the approximations and the pitch calculator use, the bimodular quotient, the angle between the
// prime vectors of two ratios, the first coprime denominator below a size, and the tables of the
// superparticular ratios (n + 1)/n with 32-bit terms by their greatest prime.
//
// Every mean of P with a pitch equal to P (Pitches::Equal) is P itself, the same record. The
// exact means are built from the operations of Pitches and so stay exact while both operands are
// exact and the results fit, falling back to reals otherwise. A real result outside 0 .. the
// largest double is CONSTRAINT_ERROR; an exact operand that a function needs and does not get is
// the ARGUMENT_ERROR of Pitches::Rational_Value. Pure functions of their arguments.
#pragma once

#include <cstdint>

#include "foundation/errors.hpp"
#include "model/pitches.hpp"

namespace Pitch_Functions {

using Pitches::Pitch;

// The golden ratio used by Golden_Mediant.
inline constexpr double Phi = 1.618033988749895;

// The pitch of a real ratio X (the unison within 2**-48 of 1); CONSTRAINT_ERROR for an X outside
// 0 .. the largest double (a NaN too).
Pitch Real_Pitch(double x);

// ---- Means of two pitches ---------------------------------------------------------------------

// sqrt (2 P**2 Q**2 / (P**2 + Q**2)), exact where Pitches::Sqrt is.
Pitch Root_Harmonic_Square_Mean(const Pitch& p, const Pitch& q);
// (P**2 + Q**2) / (P + Q), the sums of linear ratios: 5/3 for 1/1 and 2/1.
Pitch Contraharmonic_Mean(const Pitch& p, const Pitch& q);
// The real pitch (sqrt (4 p**2 + (p - q)**2) - (p - q)) / 2, the positive root of
// x**2 + (p - q) x - p**2: the golden ratio for 1/1 and 2/1.
Pitch Quadratic_Mean_First(const Pitch& p, const Pitch& q);
// The real pitch (sqrt (4 q**2 + (p - q)**2) + (p - q)) / 2, the positive root of
// x**2 - (p - q) x - q**2.
Pitch Quadratic_Mean_Second(const Pitch& p, const Pitch& q);
// 2 ** ((log2 Q p + log2 P q) / (p + q)): each size weighted by the other pitch's ratio.
Pitch Cross_Weighted_Log_Mean(const Pitch& p, const Pitch& q);
// 2 ** ((log2 Q q + log2 P p) / (p + q)): each size weighted by its own ratio.
Pitch Weighted_Log_Mean(const Pitch& p, const Pitch& q);
// For P = a/b and Q = c/d, both exact: the real pitch (c Phi + a) / (d Phi + b).
Pitch Golden_Mediant(const Pitch& p, const Pitch& q);
// 1 + the harmonic mean of abs (P - 1) and abs (Q - 1), formed exactly; 1/1 when both are
// unisons, and with one unison operand U: 1 + 1 / (1 / abs (V - 1) + 1) for the other one V.
Pitch Harmonic_Distance_Mean(const Pitch& p, const Pitch& q);

// ---- Other functions of two pitches ------------------------------------------------------------

// (abs (P - 1) / (P + 1)) / (abs (Q - 1) / (Q + 1)), exact where possible; ARGUMENT_ERROR
// "pitch_functions:1355" when Q is a unison.
Pitch Bimodular_Quotient(const Pitch& p, const Pitch& q);
// The angle in radians between the prime-exponent vectors of the exact ratios P and Q, the prime
// Skip left out: pi for 3/2 and 4/3 without 2. COMPUTE_ERROR "pitch_functions:1385" when either
// vector is empty without Skip (1/1, or a power of Skip alone); CONSTRAINT_ERROR on overflow.
double Vector_Angle(const Pitch& p, const Pitch& q, int32_t skip);
// The first i, counting up from n / (p - 1) rounded, with gcd (i, n) = 1, p the ratio of P: the
// first ratio (i + n) / i coprime to n that is not above P; 1 when p >= n + 1. ARGUMENT_ERROR
// "pitch_functions:1414" when p < 2147483647 / (2147483647 - n), for which that quotient would
// not fit; CONSTRAINT_ERROR when the start is below 1 or the count passes 2147483647.
int32_t First_Coprime_From(const Pitch& p, int32_t n);

// ---- Superparticular tables ---------------------------------------------------------------------

struct Superparticular_Entry {
    int32_t N;      // the ratio (N + 1) / N
    int32_t Count;  // the size of the table of the prime
};
// Entry I (from 1) of the table of the prime G (2, 3, 5, ..., 41), with the table's size: (80, 6)
// for 5 and 6, 81/80 being the largest 5-limit superparticular ratio. The table of 2 holds 1
// alone. Any other G (a number that is no such prime, or above 41) gives (1, 0) whatever I is.
// CONSTRAINT_ERROR for G below 1 and for an I outside the table of a listed prime.
Superparticular_Entry Superparticular_Of_Prime(int32_t g, int32_t i);

}  // namespace Pitch_Functions
