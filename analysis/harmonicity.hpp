// Harmonicity: the program-wide prime tables with the per-prime settings (harmonicity weights of
// SET HARMCONST, exponent limits of SET EXPLIMIT), the small integer routines on primes, odd
// parts and limits, the complexity and harmonicity measures of one exact ratio, and (further
// below) the measures of sets of exact pitches. A set is an array of pitches; a real pitch where
// an exact one is needed is HARMONICITY.ARGUMENT_ERROR.
//
// The tables: the prime table P (0 .. N; P(0) = 1, P(1) = 2, ...) with its weights W (0 .. N;
// W(0) the constant term) and the exponent limits (1 .. N), N being the setting Prime_Count; and
// the fixed table F of the first 192 primes (2 .. 1163), whatever N is. They are built by
// Initialize at start-up, after the settings have been read; before that, the first use builds
// them from the setting as it stands.
//
// CONSTRAINT_ERROR is the range failure where a routine says so (non-positive arguments of the
// odd-part and multiplicity routines, integer overflow).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/text.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"

namespace Harmonicity {

// A number has a prime factor beyond the table in use.
ORVEL_ERROR(PRIME_ERROR, "HARMONICITY.PRIME_ERROR");
// An argument outside what a routine accepts.
ORVEL_ERROR(ARGUMENT_ERROR, "HARMONICITY.ARGUMENT_ERROR");

// The number of primes of the fixed table F.
inline constexpr int32_t Fixed_Count = 192;

// The largest 64-bit real: the harmonicity of a ratio whose weighted sum is 0.
inline constexpr double Largest_Real = 1.7976931348623157e308;
// The undefined attribute value (the largest single-precision real held in a 64-bit real).
inline constexpr double Undefined_Value = 3.4028234663852886e38;

// ---- Prime tables -------------------------------------------------------------------------------

// (Re)builds every table from Scale_Parameters::Prime_Count: primes, weights 2 (p - 1)**2 / p
// (formed in 64 bits, so every prime of a large table gets its correct weight) and the limits
// -31 .. +31. Start-up runs it once, after Scale_Parameters::Initialize; it discards the changes
// of SET HARMCONST and SET EXPLIMIT.
void Initialize();

// N, the number of primes with weights and limits.
int32_t Prime_Count();
// 1 for n = 0; F(n) for 1 <= n <= 192; P(n) for 192 < n <= N; ARGUMENT_ERROR otherwise.
int32_t Nth_Prime(int32_t n);
// The index i in 0 .. N with P(i) = p (1 gives 0, 2 gives 1); ARGUMENT_ERROR when p is not there.
int32_t Prime_Index(int32_t p);
// A copy of P(1 .. N), indexed 1 .. N.
Indexed_Vector<int32_t> Prime_Table();
// The smallest prime >= n (the library's Next_Prime).
int32_t Next_Prime(int32_t n);

// ---- Weights and limits -------------------------------------------------------------------------

// W(i), 0 <= i <= N; ARGUMENT_ERROR for another i.
double Harmonicity_Coefficient(int32_t i);
// W(i) := c; ARGUMENT_ERROR for an i outside 0 .. N.
void Set_Harmonicity_Coefficient(int32_t i, double c);
// The exponent limits of prime index i, 1 <= i <= N; ARGUMENT_ERROR for another i.
int32_t Lower_Exponent_Limit(int32_t i);
int32_t Upper_Exponent_Limit(int32_t i);
// Lower limit min (b, c), upper max (b, c) for prime index i; ARGUMENT_ERROR outside 1 .. N.
void Set_Exponent_Limits(int32_t i, int32_t b, int32_t c);
// For n/d (n, d > 0): False when the exponent of some P(i) lies outside its limits or is not 0
// for i > k; when a prime factor beyond P(N) remains, True only for k > N.
// CONSTRAINT_ERROR for n or d below 1.
bool Within_Exponent_Limits(int32_t n, int32_t d, int32_t k);

// ---- Integer routines ---------------------------------------------------------------------------

// a without its factors 2; CONSTRAINT_ERROR for a <= 0.
int32_t Odd_Part(int32_t a);
// 1 for a = 0, else Odd_Part (a); CONSTRAINT_ERROR for a < 0.
int32_t Odd_Part_Or_One(int32_t a);
// a without its factors 3; CONSTRAINT_ERROR for a <= 0.
int32_t Three_Free_Part(int32_t a);

struct Multiplicity_Result {
    int32_t Rest;   // b / p**Count
    int32_t Count;  // how often p divides b
};
// How often p (>= 2) divides b (>= 1); CONSTRAINT_ERROR otherwise.
Multiplicity_Result Multiplicity(int32_t p, int32_t b);
// 2 (p - 1)**2 / p, the product formed in 64 bits; CONSTRAINT_ERROR for p < 1.
double Indigestibility_Term(int32_t p);

// Clears Exponents (an index range within 1 .. 192) and writes the exponent of every prime F(i)
// in a >= 1 into it. PRIME_ERROR for a prime factor beyond F(192); CONSTRAINT_ERROR for a < 1,
// a range outside 1 .. 192, or a prime factor of a whose index lies beyond the range.
void Factorize_Fixed(int32_t a, Indexed_Vector<int32_t>& exponents);
// Scale_Math::Factorize_Over of n/d with the primes F(first .. last): Exponents (i) (an index
// range that holds first .. last) receives the exponent of F(i), positive in n, negative in d;
// returns what remains. ARGUMENT_ERROR for first < 1 or last > 192; CONSTRAINT_ERROR when
// Exponents lacks an index of first .. last.
Scale_Math::Ratio_Rest Factorize_Over_Table(int32_t n, int32_t d, Indexed_Vector<int32_t>& exponents, int32_t first,
                                            int32_t last);
// The largest prime factor of a (1 for a <= 1).
int32_t Largest_Prime_Factor(int32_t a);
// max (largest prime factor of n, of d); 1 for 1/1. CONSTRAINT_ERROR for a negative n or d.
int32_t Ratio_Prime_Limit(int32_t n, int32_t d);
// True when numerator and denominator are both products of primes not above Limit
// (Integer_Math::Is_Ratio_Within_Prime_Limit, which the layers below call directly).
bool Ratio_Within_Limit(int32_t Numerator, int32_t Denominator, int32_t Limit);
// The largest Ratio_Prime_Limit over the exact pitches (real pitches skipped); 1 when there is
// none. ARGUMENT_ERROR for a negative exact pitch.
int32_t Pitches_Prime_Limit(const Scale_Bounded::Pitch_Array& pitches);
// max (Odd_Part_Or_One (n), Odd_Part_Or_One (d)).
int32_t Ratio_Odd_Limit(int32_t n, int32_t d);

struct Odd_Parts_Result {
    int32_t Numerator;    // the odd part of n (1 for 0)
    int32_t Denominator;  // the odd part of d (1 for 0)
    int32_t Limit;        // the larger of the two
};
Odd_Parts_Result Odd_Parts(int32_t n, int32_t d);
// a divides b or a divides c; CONSTRAINT_ERROR for a = 0.
bool Divides_Either(int32_t a, int32_t b, int32_t c);
// With -1 as a wildcard for a or b: False for a = 0; True for a = b = -1; for a = -1, b divides n
// or d; for b = -1, a divides n or d; otherwise (a | n and b | d) or (a | d and b | n).
// CONSTRAINT_ERROR for b = 0 with a not 0.
bool Ratio_Divisible(int32_t a, int32_t b, int32_t n, int32_t d);
// Ratio_Divisible (a, b, n, d) for some exact pitch n/d of the array (real pitches skipped);
// False for a = 0 and for an empty array.
bool Pitches_Divisible(int32_t a, int32_t b, const Scale_Bounded::Pitch_Array& pitches);

// ---- Measures of one exact ratio n/d ------------------------------------------------------------
//
// n and d are the parts of a reduced ratio, n >= 0, d >= 0. Integer results overflow with
// CONSTRAINT_ERROR; a logarithm of 0 is the error of Scale_Math's logarithms.

// HARMON: 1 / (W(0) + sa + sd), sa (sd) the weighted exponent sum of n (d) over P(1 .. N),
// negated when sd > sa; Largest_Real when the sum is 0. PRIME_ERROR for a prime factor beyond
// P(N); ARGUMENT_ERROR for n or d below 1.
double Weighted_Harmonicity(int32_t n, int32_t d);
// GRADUS: 1 + sum |e| (p - 1), Euler's gradus suavitatis of n d.
int32_t Gradus(int32_t n, int32_t d);
// DOREMI: log2 (n) / log2 (r |n - d|), r the product of the distinct primes of n d;
// ARGUMENT_ERROR for n = d.
double Doremi(int32_t n, int32_t d);
// EPIMERICITY: log2 |n - d| / log2 (d); Undefined_Value for d = 1.
double Epimericity(int32_t n, int32_t d);
// FUSC: fusc (n) + fusc (d) - 1, fusc being Stern's diatomic sequence.
int32_t Fusc_Sum(int32_t n, int32_t d);
// Stern's diatomic sequence: fusc (0) = 0, fusc (1) = 1, fusc (5) = 3; CONSTRAINT_ERROR for m < 0.
int32_t Fusc(int32_t m);
// HMEAN: 2 n d / (n + d).
double Harmonic_Mean(int32_t n, int32_t d);
// MANN: (n + d) / 2.
double Mann_Distance(int32_t n, int32_t d);
// MEAN: sqrt (n d), the product formed in reals.
double Geometric_Mean(int32_t n, int32_t d);
// PERRY: c (n) + c (d), c (m) = sum e g (p) with g (2) = 1, g (3) = 2, g (p) = 1 + c (p - 1).
int32_t Perry(int32_t n, int32_t d);
// ODD: odd (n) odd (d).
double Odd_Product(int32_t n, int32_t d);
// BP: (n w/o 2, 3) (d w/o 2, 3).
double Bp_Complexity(int32_t n, int32_t d);
// PROOIJEN: log10 (max (odd (n), odd (d))).
double Expressibility(int32_t n, int32_t d);
// RHSM: sqrt (2 n**2 d**2 / (n**2 + d**2)); ARGUMENT_ERROR when it cannot be formed.
double Rhsm(int32_t n, int32_t d);
// SULLIVAN: half of s - r (r <= 0.9375) or s - 15 + 15 r, r = lo / hi, s = 1/lo + 1/hi + 2;
// ARGUMENT_ERROR for n = 0 (or d = 0).
double Sullivan(int32_t n, int32_t d);
// TENNEY: log10 (n) + log10 (d); ARGUMENT_ERROR for a zero n or d.
double Tenney_Distance(int32_t n, int32_t d);
// HEIGHT, TE_NORM, T3_NORM (order 1, 2, 3): (sum (log2 (p) |e|)**q)**(1/q).
double Tenney_Norm(int32_t n, int32_t d, int order);
// TR_LOG: the triangular logarithmic distance.
double Triangular_Log(int32_t n, int32_t d);
// LENGTH: sqrt (sum e**2) over the primes other than 2 (With_Two includes 2).
double Vector_Length(int32_t n, int32_t d, bool with_two = false);
// VOGEL: v (n) + v (d), v (m) = (exponent of 2) + sum p e over the odd primes.
int32_t Vogel(int32_t n, int32_t d);
// The Vogel value v (m) of one positive integer.
int32_t Vogel_Value(int32_t m);
// WEIL: log10 (max (n, d)).
double Weil_Height(int32_t n, int32_t d);
// WILSON: sum p |e| over the primes other than 2; ARGUMENT_ERROR on overflow.
int32_t Wilson(int32_t n, int32_t d);
// RECTANGULAR: sum |e| over the primes other than 2.
int32_t Rectangular(int32_t n, int32_t d);
// COPFR, EXPONENTS: sum |e| over all primes.
int32_t Factor_Count(int32_t n, int32_t d);
// TRIANGLE: max (sum of the positive, sum of the magnitudes of the negative exponents), primes
// other than 2.
int32_t Triangular(int32_t n, int32_t d);

// 1 / (W(0) + sum |e(i)| W(i)) for the exponents of the prime indices First .. Last of
// Exponents; Largest_Real for a zero sum. PRIME_ERROR for an index beyond N; CONSTRAINT_ERROR
// for an index below 1.
double Vector_Harmonicity(const Indexed_Vector<int32_t>& exponents);
// sum e 2 (p - 1)**2 / p over the factorisation of m.
double Indigestibility(int32_t m);

// ---- Measures of a set of exact pitches ---------------------------------------------------------
//
// The pitches of an array (First .. Last; count = its length) are taken with their exact values;
// unless a routine says otherwise a real pitch is ARGUMENT_ERROR.

// The exponent span of every prime F(i): its largest exponent in any numerator plus its largest
// exponent in any denominator, written for the indices of Spans within 1 .. 192 (others 0).
// PRIME_ERROR for a prime factor beyond F(192).
void Prime_Exponent_Spans(const Scale_Bounded::Pitch_Array& pitches, Indexed_Vector<int32_t>& spans);
// The spans of all 192 primes, indexed 1 .. 192.
Indexed_Vector<int32_t> Prime_Exponent_Spans(const Scale_Bounded::Pitch_Array& pitches);
// 1 + sum (F(i) - 1) span (i); COMPUTE_ERROR on overflow.
int32_t Genus_Gradus(const Scale_Bounded::Pitch_Array& pitches);
// The product of F(i) ** span (i), in reals.
double Exponens_Consonantiae(const Scale_Bounded::Pitch_Array& pitches);
// 1 / (W(0) + sum span (i) W(i)) over i = 1 .. N; ARGUMENT_ERROR for a zero sum.
double Scale_Harmonicity(const Scale_Bounded::Pitch_Array& pitches);
// The mean of |Weighted_Harmonicity| over the pitches that are not unisons; ARGUMENT_ERROR for an
// array without such a pitch (an empty one or one of unisons only).
double Average_Harmonicity(const Scale_Bounded::Pitch_Array& pitches);
// (count + 1)**2 / T, T the sum of |1 / Weighted_Harmonicity| over the intervals between every
// two elements of 1/1 and the pitches (unisons skipped); ARGUMENT_ERROR for T = 0 and for range
// failures.
double Specific_Harmonicity(const Scale_Bounded::Pitch_Array& pitches);
// The least common multiple of the denominators of the pitches (the fundamental of the set); 1
// for an empty array. COMPUTE_ERROR of Scale_Math::Lcm when it overflows.
int32_t Denominators_Lcm(const Scale_Bounded::Pitch_Array& pitches);
// The least common multiple of the numerators of the pitches (the guide tone of the set); 1 for
// an empty array. Errors as Denominators_Lcm.
int32_t Numerators_Lcm(const Scale_Bounded::Pitch_Array& pitches);
// The largest denominator, at least 1.
int32_t Largest_Denominator(const Scale_Bounded::Pitch_Array& pitches);
// The least common multiple of n + d over the pitches (1 for none); COMPUTE_ERROR on overflow.
int32_t Mersenne_Lcm(const Scale_Bounded::Pitch_Array& pitches);
// Sums over the pitches (0.0 for none): of (n + d) / 2, of log10 (max (odd (n), odd (d))), and
// of log10 (n) + log10 (d).
double Mann_Sum(const Scale_Bounded::Pitch_Array& pitches);
double Expressibility_Sum(const Scale_Bounded::Pitch_Array& pitches);
double Tenney_Sum(const Scale_Bounded::Pitch_Array& pitches);
// The mean of Vogel_Value (L n / d), L = Denominators_Lcm; ARGUMENT_ERROR for an empty array.
double Vogel_Average(const Scale_Bounded::Pitch_Array& pitches);
// (c - 1) / 2 in integers, c the largest odd (L / d) odd (n) over the pitches other than 1/1
// (at least 1); COMPUTE_ERROR on overflow.
int32_t Wille_K(const Scale_Bounded::Pitch_Array& pitches);
// sum F(i) span (i) over i = 2 .. 192 (the prime 2 left out).
int32_t Wilson_Sum(const Scale_Bounded::Pitch_Array& pitches);
// sum span (i) over i = 2 .. 192.
int32_t Rectangular_Diameter(const Scale_Bounded::Pitch_Array& pitches);
// The largest triangular distance between two pitches over the primes 3 .. F(192): max (sum of
// the positive, sum of the magnitudes of the negative exponent differences); 0 for fewer than
// two pitches.
int32_t Triangular_Diameter(const Scale_Bounded::Pitch_Array& pitches);
// The sum of the Euclidean lengths of the exponent vectors over P(1 .. N) (P(2 .. N) without
// With_Two) and of the distances between every two of them; factors beyond P(N) are ignored.
double Lattice_Compactness(const Scale_Bounded::Pitch_Array& pitches, bool with_two);
// How far the mean of the unit vectors at the angles 2 pi log2 (p) / log2 (period) lies from the
// centre, the last pitch being the period (0 when balanced). Real pitches are allowed;
// ARGUMENT_ERROR for an empty array or a unison period.
double Gravity_Centre(const Scale_Bounded::Pitch_Array& pitches);

struct Odd_Limit_Record {
    int32_t Highest_Odd_Part;  // the highest odd part of any numerator or denominator of the pitches
    int32_t Odd_Numerator;     // the highest odd numerator over the pitches and their intervals
    int32_t Odd_Denominator;   // the highest odd denominator over the same
    int32_t Odd_Limit;         // the larger of those two
    bool Not_Exact;            // a pitch was real: the odd numerator, denominator and limit are 0
};
// The odd limits of the pitches and of their intervals within one period (the last pitch);
// (1, 1, 1, 1, False) for an empty array. Stops at the first real pitch (or interval).
Odd_Limit_Record Scale_Odd_Limits(const Scale_Bounded::Pitch_Array& pitches);

// When the pitches form a complete Euler-Fokker genus (at least as many pitches that are not
// unisons as the genus of their spans has tones above 1/1), writes " 3^2 5^1" (one item per prime
// of span above 0) into Target from its first index and returns the last index written;
// otherwise, and when the size of the genus overflows, 0. CONSTRAINT_ERROR when Target is too
// short.
int32_t Genus_Test(const Scale_Bounded::Pitch_Array& pitches, Text& target);

struct Diamond_Result {
    int32_t Last;   // the last index written into the target; 0 when there is no diamond
    bool Contains;  // some pitch lies outside the diamond (the scale contains one)
};
// The largest tonality diamond whose identities (odd parts of numerators) all link with one
// another through the pitches: writes its identities (" 1 3 5") into Target from its first index.
// Fewer than two identities give (0, False); a full Target ends the text there.
Diamond_Result Diamond_Test(const Scale_Bounded::Pitch_Array& pitches, Text& target);

// Fills Primes (indexed from 1) with the distinct primes of the pitches in ascending order and
// returns their number. CONSTRAINT_ERROR when Primes is too short.
int32_t Collect_Primes(const Scale_Bounded::Pitch_Array& pitches, Indexed_Vector<int32_t>& primes);
// Counts (same range as Limits, cleared first) (k) := the number of exact pitches whose prime
// limit is Limits (k) (the first such entry); real pitches skipped. Checks for a stop before each
// exact pitch (Control_C::Control_C passes). True when every pitch was exact.
bool Prime_Limit_Counts(const Scale_Bounded::Pitch_Array& pitches, const Indexed_Vector<int32_t>& limits,
                        Indexed_Vector<int32_t>& counts);

// ---- Wedgies and vals ---------------------------------------------------------------------------

// The entries one after another, each with a blank before it ("1 -4 4" for 1, -4, 4, the text's
// leading blank removed).
std::string Vector_Image(const Indexed_Vector<int32_t>& entries);
std::string Vector_Image(std::span<const int32_t> entries);
// Divides every entry by the gcd of all, negated when the first entry that is not 0 is negative;
// a list of zeros is left as it is.
void Normalize_Vector(std::span<int32_t> entries);

// The number of primes (2 .. 71) over which commas are factorised, and the most entries a wedgie
// has.
inline constexpr int32_t Wedgie_Primes = 20;
inline constexpr int32_t Max_Wedgie_Entries = 192;

// The r x r minors of the prime-exponent matrix of the r commas, over the columns of every
// combination of r of the primes up to the highest one in use, in normal form; in the complement
// form each minor is negated once per odd column of its combination and the list reversed.
// Writes them into Entries (indexed 1 .. 192) and returns their number. PRIME_ERROR for a prime
// above 71; ARGUMENT_ERROR for a real comma, more commas than primes in use, more than 192
// entries or a minor beyond 32 bits.
int32_t Wedgie_Entries(const Scale_Bounded::Pitch_Array& commas, Indexed_Vector<int32_t>& entries, bool complement);

struct Wedgie_Result {
    bool No_Zero;  // no entry is 0 (true for an empty wedgie)
    int32_t Last;  // the last index written into the target
};
// The wedgie as "<<12 19 28||" (as many "<" and "|" as commas), copied into Target (cut to its
// length). Errors as Wedgie_Entries.
Wedgie_Result Wedgie(const Scale_Bounded::Pitch_Array& commas, bool complement, Text& target);
// "<<" & the normal form of v (i) w (j) - w (i) v (j) for i < j & "||". CONSTRAINT_ERROR for
// vectors of different ranges and on overflow.
std::string Wedge_Product(const Indexed_Vector<int32_t>& v, const Indexed_Vector<int32_t>& w);

struct Val_Search_Result {
    int32_t Patent_Last;
    int32_t Second_Last;
    int32_t Alternative_Last;
};
// The vals of the equal division with the step a / b (octaves) over the primes up to the first
// one at least Limit (at most 600): the patent val (nearest step counts), the val of the other
// neighbours, and the patent val with its worst prime changed to the other neighbour, each
// written as "<12 19 28|" into its target from the first index. CONSTRAINT_ERROR when a target is
// too short; COMPUTE_ERROR of the roundings.
Val_Search_Result Val_Search(double a, double b, int32_t limit, Text& patent, Text& second, Text& alternative);

}  // namespace Harmonicity
