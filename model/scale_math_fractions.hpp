// Continued fractions and rational approximation, part of Scale_Math: the expansion of an exact
// ratio or of a real, the ratio rebuilt from its terms, the text of an expansion, the walk over
// the convergents (and intermediate fractions) of a real, the best ratio within a tolerance, and
// the parents and children of a ratio in the Stern-Brocot tree.
//
// Terms are the partial quotients a1, a2, ... of the fractional part of a number, so that it is
// I + 1/(a1 + 1/(a2 + ...)) with I its floor, which travels separately. A 0 in the last place
// used marks an expansion cut off for want of room; no true term is 0. A real's expansion ends at
// a term above 20000000, the real being taken as equal to the convergent reached.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "foundation/rational_math_lib.hpp"
#include "foundation/text.hpp"

namespace Scale_Math {

using Rational_Math_Lib::Rational;

// The exact expansion of R into Terms; returns the number of terms written (0 for an integer,
// Terms untouched). When the expansion reaches the last place, that place gets the closing 0.
// ARGUMENT_ERROR for an empty Terms.
int32_t Continued_Fraction(Rational r, std::span<int32_t> terms);
// The expansion of a real: 0.75 gives 1, 3; a last term 1 merges into the one before it.
// ARGUMENT_ERROR for an empty Terms.
int32_t Real_Continued_Fraction(double x, std::span<int32_t> terms);
// I + 1/(a1 + 1/(a2 + ...)); I alone for no terms. ARGUMENT_ERROR for a term 0; COMPUTE_ERROR when
// a numerator or denominator passes 2147483647.
Rational Rational_Of_Terms(std::span<const int32_t> terms, int32_t i);
// "[1;2,2,6]" for I = 1 and the terms 2, 2, 6; "[2;]" for no terms; a closing 0 is written
// "...". CONSTRAINT_ERROR beyond 256 characters.
std::string Terms_Image(std::span<const int32_t> terms, int32_t i);
// Terms_Image of the expansion of R in 40 places, I the floor of R: "[1;2,2,6]" for 45/32.
std::string Continued_Fraction_Image(Rational r);
// Terms_Image of the expansion of X in 20 places; COMPUTE_ERROR when the floor of X does not fit.
std::string Real_Continued_Fraction_Image(double x);
// The number of terms of R's expansion in 40 places (40 when cut off).
int32_t Continued_Fraction_Length(Rational r);

// The action receives each candidate numerator and denominator and answers whether to go on.
using Convergent_Action = std::function<bool(int32_t numerator, int32_t denominator)>;
// Hands the convergents of X in 0 .. 1 to Action in order, with the intermediate fractions
// before each convergent when Intermediate is true. The walk ends when the action declines, at
// the end of the expansion, at the term cap, and before a numerator or denominator would pass
// 2147483647. ARGUMENT_ERROR for X outside 0 .. 1.
void Walk_Convergents(double x, bool intermediate, const Convergent_Action& action);
// Writes " 2 5 12 41 ..." (the convergent denominators of the fractional part of X, times
// Multiplier, the denominator 1 left out) into Text from its first index, while they fit; " 1"
// when there is none. Returns the index of the last character written (first - 1 for none).
// CONSTRAINT_ERROR for a first index below 1 or a Multiplier 0.
int Convergent_Denominators_Image(double x, int32_t multiplier, Text& text);

// One fraction of a chain walk: the partial quotient it belongs to, its numerator and
// denominator, and whether it is an intermediate fraction (one of h(i-2) + j h(i-1), j < a(i))
// rather than the convergent h(i) / k(i) itself.
struct Chain_Fraction {
    int32_t Quotient;
    int32_t Numerator;
    int32_t Denominator;
    bool Intermediate;
};
using Chain_Fraction_Action = std::function<bool(const Chain_Fraction& f)>;
// The walk under the well-formed scale sizes of a generator and the convergents of a value: X
// (taken from 1 .. 2, in extended precision) is expanded with the first partial quotient 1 and
// a(i+1) = floor (1 / (x(i) - a(i))), x(i+1) = 1 / (x(i) - a(i)); numerators start h(-2) = 0,
// h(-1) = 1, denominators k(-2) = 1, k(-1) = 0. Action receives, for each a(i) in order, the
// intermediate fractions j = 1 .. a(i) - 1 (when Intermediate) and then the convergent; the walk
// ends when Action declines, when the expansion is exact, or when the next partial quotient
// would exceed 20000000 or cannot be formed. An x(i) within 1e-10 below a whole number counts as
// that number (rounding noise, as in 12/7, never splits the last term into a term and a 1). COMPUTE_ERROR "scale_math:1011" when a numerator or
// denominator passes 2147483647; the fractions handed over before stay handed over.
void Walk_Chain_Fractions(long double x, bool intermediate, const Chain_Fraction_Action& action);

struct Convergent {
    int32_t Numerator;
    int32_t Denominator;
};
// The first candidate of X whose denominator is Limit or more, else the last convergent
// reached. ARGUMENT_ERROR for X outside 0 .. 1.
Convergent Convergent_At_Limit(double x, int32_t limit, bool intermediate);

struct Ratio_Found {
    bool Found;
    Rational Ratio;  // the nearest ratio within the limit when Found, else the default
};
// The nearest ratio to X with denominator at most Limit, when it is within Tolerance of X.
Ratio_Found Ratio_Within(double x, int32_t limit, double tolerance, Rational default_ratio);
// " ( 3/2 )" for the ratio found by Ratio_Within, or for a small X the ratio 1/n nearest to it
// when within Tolerance (n may pass the limit); empty otherwise. Never fails.
std::string Ratio_Image_Within(double x, int32_t limit, double tolerance);

struct Stern_Brocot_Pair {
    int32_t Count;  // 0, 1 or 2: how many of First and Second are meaningful
    Rational First;
    Rational Second;
};
// The two neighbours whose mediant is R: 1 and 2 for 3/2; R - 1 alone for an integer; none for 0.
Stern_Brocot_Pair Stern_Brocot_Parents(Rational r);
// The two children of R: 4/3 and 5/3 for 3/2; R - 1/2 alone for an integer; none for 0. A child
// that overflows is left out.
Stern_Brocot_Pair Stern_Brocot_Children(Rational r);

}  // namespace Scale_Math
