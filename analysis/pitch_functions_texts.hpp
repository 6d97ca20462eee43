// Pitch functions, part three: the texts that describe a pitch in listings, attributes and
// dialogs. For an exact ratio: its prime factorisation (" 2^-5.3^2.5" for 45/32), its odd primes
// written out one by one ("3.3.5/7" for 45/28), its exponent list over the prime table, and the
// exponent vector of its odd primes (" 2, 1" for 45/32). For any pitch: the nearest twelve-tone
// note with octave and cents ("G0.2" for 3/2), the continued fraction, and the depth of the pitch
// in the Stern-Brocot tree.
//
// The texts are returned as new strings (index 1 first), each built in a bounded buffer whose
// overflow rule the function names; Vector_Image alone writes into the caller's buffer. The
// exponent list reads the prime table of Harmonicity. A ratio with more than 15 distinct primes
// (none fits 32 bits) is CONSTRAINT_ERROR.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/text.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Pitch_Functions {

using Pitches::Pitch;

// The prime factors in ascending order with their exponents: " 2^-5.3^2.5" for 45/32 (the
// leading blank kept), " 2^-1.3" for 3/2, " 1" for 1/1; empty for a real pitch. Built in 79
// characters; an integer that does not fit fills the rest with "*".
std::string Primes_Image(const Pitch& p);
// The odd primes of the numerator, each as often as its exponent, then "/" and those of the
// denominator: "3.3.5/7" for 45/28, "/3" for 1/3; empty for 1/1, a power of two and a real pitch.
// Built in 132 characters as Primes_Image.
std::string Separate_Primes_Image(const Pitch& p);
// Primes_Image, and for a ratio that is not a power of two " = " and Separate_Primes_Image:
// " 2^-5.3^2.5 = 3.3.5" for 45/32; empty for a real pitch. A factorisation stopped by the user
// gives " * factors interrupted *" (the stop does not pass).
std::string Factors_Text(const Pitch& p);
// The exponents of the primes of the table, up to the last one that is not 0 ("-5, 2, 1" for
// 45/32 with Comma, "-5 2 1" without), " 0" for 1/1, "..." appended when a factor beyond the
// table remains ("..." alone when no prime of the table divides the ratio). Empty for a real
// pitch and for 0. Cut at four characters per prime of the table.
std::string Exponents_Image(const Pitch& p, bool comma);

struct Vector_Result {
    int Last;      // the index in the caller's text of the last character written
    double Value;  // the sum of abs (e) + p / 10000 over the odd primes p (1.0e-5 less per negative e)
};
// The exponents of the odd primes 3, 5, 7, ... up to the largest in the ratio, at least 3 and 5,
// written from the first index of Text: " 1, 0" (value 1.0003) for 3/2, " 0, 0, 1" for 7/4,
// " 0, 0" for 1/1 and powers of two. When fewer than 21 places are left ",..." ends the text.
// ARGUMENT_ERROR for a real pitch (Pitches::Rational_Value).
Vector_Result Vector_Image(const Pitch& p, Text& text);
// The nearest twelve-tone note, C to B with sharps, its octave (from 0 at 1/1) and the cents from
// it in -50 .. 49: "G0.2" for 3/2, "C1.0" for 2/1, "B-1.-12" for 15/16. Cut at 20 characters.
std::string Twelve_Tone_Image(const Pitch& p);
// The continued fraction of an exact ratio or of the real ratio.
std::string Fraction_Image(const Pitch& p);
// The number of terms of the continued fraction of an exact ratio; 0 for a real pitch.
int32_t Continued_Fraction_Depth(const Pitch& p);
// Walks the Stern-Brocot tree from 1/1 (from floor (R)/1 for a ratio R above 16) towards the
// pitch, adding 1 to Steps before each node is compared, until a node equals it (exactly, or for
// a real pitch within the relative 1.0e-7). A mediant that no longer fits 32 bits ends the walk
// quietly. Checks for a stop now and then (Control_C passes); CONSTRAINT_ERROR when Steps passes
// 2147483647.
void Stern_Brocot_Walk(const Pitch& p, int32_t& steps);
// The depth of the pitch in the Stern-Brocot tree: 0 for 1/1, 1 for 2/1 and 1/2, 2 for 3/2, 4 for
// 5/4, 16 for 17/1.
int32_t Stern_Brocot_Depth(const Pitch& p);
// True for the exact 1/1, 2/1, 4/1, ...; False for a real pitch.
bool Is_Octave_Power(const Pitch& p);
// Scale_Math::Split_Semitones of the size of the pitch.
Scale_Math::Semitone_Split Split_Pitch_Semitones(const Pitch& p, double resolution);

}  // namespace Pitch_Functions
