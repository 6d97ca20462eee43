// The scale generators: each operation fills a caller's scale with the pitches of one kind of
// construction. Generators parse nothing, write nothing and ask nothing; they keep no state.
// Degree 0 of every result is 1/1 and the last degree is the period.
//
// Capacity: a generator that checks its count up front raises SCALE_BOUNDED.OVERFLOW before it
// touches the scale; otherwise the output holds what was appended before a failure.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "model/factors.hpp"
#include "model/modes.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Make_Scale {

using Pitches::Pitch;
using Scale_Bounded::Pitch_Array;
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
// period; every member lies in 1/1 .. Period, also for a generator below 1/1. OVERFLOW for Size above the capacity; ARGUMENT_ERROR for Down >= Size or a period not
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


// ---- Genera and combination products ----------------------------------------------------------
//
// Factors are pitches with any index range; exponents (and counts of factors) are parallel to
// them, element 0 for the first factor. Products are exact while the factors are.

// The Euler-Fokker genus of the first N factors: every product f1 ** k1 ... fN ** kN with
// 0 <= ki <= Ei, sorted, the largest product the period. When the exponents of the exact
// factors span more than 31 octaves, the whole genus is transposed down by some of the factors
// (so one product is 1/1, and that one is left out; otherwise the product 1/1 is). N < 1 gives
// the empty scale. ARGUMENT_ERROR for fewer than N factors or exponents or a negative exponent;
// CONSTRAINT_ERROR when the number of products overflows; OVERFLOW beyond the capacity.
void Euler_Fokker_Genus(Scale& s, int32_t n, const Pitch_Array& factors, std::span<const int32_t> exponents);

// Every product of non-negative powers of the factors (not all zero) up to Upper, sorted.
// COMPUTE_ERROR for a numeric failure; OVERFLOW beyond the capacity.
void Genus_Corner(Scale& s, double upper, const Pitch_Array& factors);

// The products f1 ** k1 ... fN ** kN (not all ki zero) with k1 / E1 + ... + kN / EN <= 1, sorted:
// the lower corner of the genus. A factor whose bound is 0 takes no part. ARGUMENT_ERROR as
// Euler_Fokker_Genus; COMPUTE_ERROR for a numeric failure; OVERFLOW beyond the capacity.
void Genus_Triangle(Scale& s, int32_t n, const Pitch_Array& factors, std::span<const int32_t> exponents);

// Appends to S the product of every K-combination of the factors (With_Repetition: of every
// multiset of K factors), in lexicographic order of the index vectors. ARGUMENT_ERROR for K < 1,
// for no factors, and for K above their number without repetition; OVERFLOW beyond the capacity.
void Append_Combination_Products(Scale& s, int32_t k, const Pitch_Array& factors, bool with_repetition);

// Append_Combination_Products, then the duplicates removed (which sorts): CPS, and CPS/CORNER
// with repetition. The caller clears S first.
void Combination_Product_Set(Scale& s, int32_t k, const Pitch_Array& factors, bool with_repetition);

// The union of the combination product sets of Low .. min (High, number of factors) factors.
// Errors as Append_Combination_Products.
void Expanded_Combination_Product_Set(Scale& s, const Pitch_Array& factors, int32_t low, int32_t high);

// The stellated combination product set of K of the factors: the K-products, the (K - 1)-products
// with one factor squared, and the (K + 1)-products with one factor divided out. Super: the
// K-products with repetition and the whole product divided by every multiset of n - K factors.
// When 1/1 is none of the tones, the first product becomes the reference. Errors as
// Append_Combination_Products.
void Stellated_Combination_Product_Set(Scale& s, int32_t k, const Pitch_Array& factors, bool super);

// Appends every divisor above 1 of the numerator and of the denominator of Ratio that S does not
// hold yet, then sorts: 12/5 gives 2 3 4 5 6 12. ARGUMENT_ERROR for a real Ratio;
// Control_C::Control_C when cancelled; OVERFLOW beyond the capacity.
void Divisor_Scale(Scale& s, const Pitch& ratio);

// Every quotient Pj / Pi of two members with i before j (Lower: also with i after j, the
// quotients below 1/1), without duplicates, sorted. OVERFLOW beyond the capacity.
void Square(Scale& s, const Pitch_Array& pitches, bool lower);

// Combinations as index vectors: K strictly increasing indices within First .. Last.
// The first combination in lexicographic order: First, First + 1, ...
void First_Combination(std::span<int32_t> c, int32_t first);
// Steps C to the next combination; True (C unchanged) when there is none left.
bool Next_Combination(std::span<int32_t> c, int32_t last);

// ---- Harmonic divisions --------------------------------------------------------------------------

// The run of values X = Lo + Step, Lo + 2 Step, ... up to Hi (Lo, Hi the smaller and the larger
// bound), each as the ratio floor (X) / Lo: 16/1, 1/1, 8/1 gives 9/8 5/4 ... 15/8 2/1. Arithmetic:
// X / Lo itself. Logarithmic: the real ratio log2 (floor (X)) / log2 (Lo), Lo 1/1 taken as 2/1.
// With Bound_1 below Bound_2 the result is turned upside down (the subharmonic series).
// ARGUMENT_ERROR when both bounds lie below 1/1, when Step does without Arithmetic, and for
// Logarithmic with Lo below 1/1; OVERFLOW beyond the capacity.
void Harmonic_Division(Scale& s, const Pitch& bound_1, const Pitch& step, const Pitch& bound_2, bool logarithmic,
                       bool arithmetic);

// The degrees (sqrt (X) + Offset) / (sqrt (Lo) + Offset) for X = Lo + 1, Lo + 2, ... up to Hi.
// ARGUMENT_ERROR when two of the three parameters lie below 1/1; OVERFLOW beyond the capacity.
void Surd_Division(Scale& s, const Pitch& bound_1, const Pitch& bound_2, const Pitch& offset);

// The resonances of a rectangular room of the dimensions D1, D2, D3 up to Order: Kinds bit 0 the
// axial, bit 1 the tangential, bit 2 the oblique modes, each 172 i times the root of the sum of
// the squared reciprocal dimensions; sorted, without duplicates. ARGUMENT_ERROR for a dimension
// of 0; OVERFLOW beyond the capacity.
void Room_Modes(Scale& s, int32_t kinds, int32_t order, const Pitch& d1, const Pitch& d2, const Pitch& d3);

// The ratios of sqrt (n ** 2 + R m ** 2) over n = First_N .. Last_N, m = First_M .. Last_M to the
// first of them (which is left out); whole ratios exact. Sorted, without duplicates.
// ARGUMENT_ERROR for R < 0; CONSTRAINT_ERROR for a ratio beyond the 32-bit range; OVERFLOW
// beyond the capacity.
void Rms_Harmonics(Scale& s, int32_t first_n, int32_t last_n, int32_t first_m, int32_t last_m, double r);

// The best Size-step scale of harmonics Base < h1 < ... < h(Size - 1) < P Base (P the period
// taken to the nearest integer) whose neighbour differences, brought up to Base or above by
// factors P, are Base or harmonics of the scale, nearest to the equal division of the period
// (Nearest: to the degrees of Reference); without Nearest every two-step difference that is such
// a harmonic too earns a bonus. Max_Difference /= 0.0 narrows each harmonic to within that many
// octaves of its target. Returns the number of sequences with coherent neighbour differences.
// ARGUMENT_ERROR for Size < 2, Size > Base (P - 1) or a narrowed range that is empty or leaves
// Base .. P Base; NO_SOLUTION when no sequence is coherent; CONSTRAINT_ERROR when P Base
// overflows; Control_C::Control_C when cancelled. S changes only on success.
int32_t Harmonic_Differential_Search(Scale& s, int32_t size, const Pitch& period, int32_t base, bool nearest,
                                     const Scale& reference, double max_difference);

// ---- Scales of a val ------------------------------------------------------------------------------
//
// A val holds, for the prime indices First .. Last (1 for 2, 2 for 3, ...; 1 <= First, Last <=
// 192), the number of steps of an N-step division that each prime maps to. Both constructions
// fill degrees 1 .. N - 1 with just ratios that the val maps onto those degrees; degree N is the
// period. Indices outside 1 .. 192 are CONSTRAINT_ERROR; a val of one entry or N < 1 is
// ARGUMENT_ERROR; entries with a common divisor are NO_SOLUTION. S changes only on success.

// Each degree takes the first candidate that the val maps onto it, reduced into the period:
// the integers 2, 3, 4, ... that are no multiple of P (the period, a whole number) and factor
// over the val's primes; with exactly two primes mapped and a prime P, the powers of the other
// one. ARGUMENT_ERROR for a period that is no whole number; NO_SOLUTION at once when the
// candidates can never map onto some degree, and when the candidates run out first;
// COMPUTE_ERROR when a power of the two-prime form overflows; Control_C::Control_C when
// cancelled; OVERFLOW for N beyond the capacity.
void Dwarf_Scale(Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val);

// Each degree takes the lattice point of least weighted size (the exponent of prime p weighing
// (log2 p) ** 2; Full: the period's prime counted too) within a box of exponents that the val
// sizes, the period's prime supplying what brings it into the period. NO_HOBBIT when some degree
// has no point in the box; COMPUTE_ERROR for a numeric failure; Control_C::Control_C when
// cancelled; OVERFLOW for N beyond the capacity. The search runs prime by prime over the degrees
// that partial sums of the val reach, in milliseconds for any size; its points are those of the
// whole box walked in its order (the first exponent slowest, each from its lower bound up), the
// first of equal costs, to the last bit.
void Hobbit_Scale(Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val, bool full);
// The same by the walk of every point of the box: the reference that Hobbit_Scale is held to.
void Hobbit_Scale_By_Box(Scale& s, int32_t n, const Pitch& period, const Indexed_Vector<int32_t>& val, bool full);

// ---- Periodicity blocks ----------------------------------------------------------------------------

struct Periodicity_Block_Result {
    int32_t N;                    // the determinant of the unison vectors, rounded (at most 2147483647)
    bool Common_Divisor;          // the maximal minors share a divisor above 1
    std::vector<int32_t> Minors;  // the maximal minors, one per prime in ascending order (none
                                  // when no prime is ignored)
};

// The Fokker periodicity block of the unison vectors (exact ratios) over their primes, the
// prime Ignored_Prime left out (1: none): every lattice point whose coordinates in the basis of
// the vectors lie in [0, 1) (Vertices: in [0, 1], the boundary included), each moved by its
// Shift (a missing entry 0.0); with Tetra only the points whose coordinates sum below 1. When
// the determinant is even and Other_Configuration is set, the far corner of the block replaces
// 1/1 and the lowest tone becomes the reference. The pitches are the plain products of the
// primes (no reduction into a period), sorted.
// ARGUMENT_ERROR for fewer than two vectors, fewer vectors than dimensions, or an ignored prime
// that the vectors do not hold; TOO_MANY_UNITS for more vectors than dimensions; NO_SOLUTION for
// a vector that is not exact and for dependent vectors; Control_C::Control_C when cancelled;
// OVERFLOW for more tones than the capacity; COMPUTE_ERROR for another failure. S changes only
// on success.
Periodicity_Block_Result Periodicity_Block(Scale& s, const Pitch_Array& unison_vectors, std::span<const double> shifts,
                                           int32_t ignored_prime, bool tetra, bool vertices,
                                           bool other_configuration);

// ---- Moments of symmetry ----------------------------------------------------------------------
//
// The first three reduce S, an equal division of n degrees, to a selection of its degrees made by
// the chain of one generator (degrees g, 2g, ... mod n, always with 0 and n) whose steps have
// exactly two sizes in every interval class: a moment of symmetry (MOS). A chain ends at its
// first MOS whose steps are all 1 or 2, or when every degree is selected; a chain that ends
// without the selection asked for is NO_SOLUTION and S is left as it was. Nothing computes
// pitches: the kept degrees keep theirs.

// Keeps the Count-th MOS of the chain of Generator, or the first one reached whose steps are all
// 1 or 2 when that comes earlier; Count <= 0 keeps degrees 0 and n only. Returns True when the
// kept selection has a step of 3 or more. Nothing happens (False) for n < 2. ILLEGAL_GENERATOR
// for a generator outside 1 .. n - 1 or not coprime to n; NO_SOLUTION for a chain without MOS
// (two degrees).
bool Mos_Of_Equal_Division(Scale& s, int32_t generator, int32_t count);

// A random MOS of at least Size degrees, every pair of a generator 1 .. (n - 1) / 2 and a rank in
// its chain equally likely (drawn again until the size is reached); Size n - 1 deletes degree
// n - 1 only, Size 1 keeps the first draw. Nothing happens for n < 3. NO_SOLUTION when no MOS
// of the chains reaches Size; Control_C::Control_C when cancelled.
void Random_Mos(Scale& s, int32_t size);

// The Occurrence-th MOS of Size degrees (the last one found when there are fewer), the
// generators tried from n/2 + 1 up to n - 1 and then from 1 up to n/2: on 12 equal steps Size 7
// is the selection 0 2 4 6 7 9 11 12 of generator 7. Nothing happens for n <= 1. ARGUMENT_ERROR
// for Size outside 2 .. n; NO_SOLUTION when no MOS has Size degrees; CONSTRAINT_ERROR for n
// beyond a third of the 32-bit range; Control_C::Control_C when cancelled.
void Mos_Of_Size(Scale& s, int32_t size, int32_t occurrence);

// The scale of Size steps, Small_Count of them Small and the others Large, placed as the chain
// of Small_Count places: the first step is Large and the last degree is the period (7 and 2
// give L L L s L L s). ILLEGAL_GENERATOR for Small_Count outside 1 .. Size - 1 or not coprime
// to Size; OVERFLOW for Size beyond the capacity, before S changes.
void Mos_From_Pattern(Scale& s, int32_t size, int32_t small_count, const Pitch& large, const Pitch& small);

// ---- Mode scales ------------------------------------------------------------------------------
//
// Modes are step patterns of an equal division, named by a catalogue name pattern or typed as a
// step list (Modes::Find_Mode).

// Reduces S, of n degrees, to the degrees the mode of n steps reaches (degree 0 and the
// period among them), after rotating S to the mode's start; Complement keeps the degrees the
// mode leaves out instead, with the period appended after them. Returns the number of catalogue
// entries that match. MODE_NOT_FOUND when none does; ILLEGAL_PATTERN for a pattern the
// catalogue rejects; WRONG_MODE_SIZE when the steps do not add up to n, for more steps than
// degrees and for an empty S. S changes only on success.
int32_t Mark_Mode_Degrees(Scale& s, std::string_view pattern, bool complement);

// The mode of the steps within 2/1: degree k is 2/1 ** (R (k) / T), R (k) the running sum of
// steps 1 .. k and T their total, the last degree exactly 2/1. Steps is replaced by its running
// sums. MODE_NOT_FOUND for no steps; CONSTRAINT_ERROR when a sum overflows; ARGUMENT_ERROR for a
// total below 1; OVERFLOW for more steps than the capacity; COMPUTE_ERROR for a failure of the
// arithmetic.
void Mode_From_Steps(Scale& s, Modes::Step_Array& steps);

// Mode_From_Steps of the first mode that Pattern names, of any division; returns the number of
// matching entries. MODE_NOT_FOUND when none matches; ILLEGAL_PATTERN for a pattern the
// catalogue rejects; CONSTRAINT_ERROR for a mode of more steps than the capacity.
int32_t Mode_Scale(Scale& s, std::string_view pattern);

// The mode of the integer sequence V (k) = floor (k A + B), k = 1 .. Count, read as positions
// of the equal division of 2/1 into V (Count) parts: degree k is 2/1 ** (V (k) / V (Count)).
// Every failure (Count < 1, V (Count) = 0, Count beyond the capacity, values beyond 32 bits) is
// ARGUMENT_ERROR.
void Sequence_Mode(Scale& s, int32_t count, double a, double b);

// ---- Rectangles, polynomials, polychords, lattice pictures, interval modulation ---------------

// Every ratio N/D, N running from First_Num up to Last_Num by Num_Step and D from First_Den up
// to Last_Den by Den_Step (each the floor of its real running value), without 1/1: Add gives
// (N + D)/D instead (1/1 never arises), Subtract |N - D|/D, Triangle keeps only N < D. Exact,
// sorted, without duplicates. ARGUMENT_ERROR for a step that is not positive; CONSTRAINT_ERROR
// for a first value below 1; COMPUTE_ERROR for a running value beyond 32 bits; OVERFLOW beyond
// the capacity; Control_C::Control_C when cancelled. S changes only on success.
void Rectangle(Scale& s, int32_t first_num, int32_t last_num, double num_step, int32_t first_den, int32_t last_den,
               double den_step, bool add, bool subtract, bool triangle);

// Degree k (1 .. Size) is P (Offset + k) for the polynomial whose coefficient of X ** i is
// element i of Coefficients (element 0 the constant; negative indices give negative powers), in
// exact-or-real factor arithmetic: the ratio of the value, or the size in octaves when
// Logarithmic. 1 1 of Size 3 gives 2/1 3/1 4/1. CONSTRAINT_ERROR when Coefficients lack index 0
// and for a negative ratio; OVERFLOW for Size beyond the capacity; the factor errors pass.
void Polynomial(Scale& s, int32_t size, int32_t offset, const Indexed_Vector<Factors::Factor>& coefficients,
                bool logarithmic);

// The linear recurrence of order m: the m initial values, then V = sum of c (j) times the last m
// values (c in index order against the values oldest first), until the scale holds Limit + 1
// pitches. Zero values are not appended; a negative one gives 1/1 (not Logarithmic).
// ARGUMENT_ERROR for arrays of different lengths, for initial values that are all zero and when
// more than m values come out zero; OVERFLOW beyond the capacity; Control_C::Control_C when
// cancelled. S changes only on success.
void Polynomial_Series(Scale& s, int32_t limit, const Indexed_Vector<Factors::Factor>& coefficients,
                       const Indexed_Vector<Factors::Factor>& initial, bool logarithmic);

// Degree k (1 .. Size) is c (0) + sum over i >= 1 of c (i) (Offset + k) ** e (i) in real
// arithmetic (c (0) is 0 when Coefficients lack index 0): the real ratio (1/1 for a value <= 0)
// or the size in octaves when Logarithmic. ARGUMENT_ERROR for arrays of different last indices
// and for a negative base with a fractional exponent; CONSTRAINT_ERROR when Exponents lack an
// index of Coefficients above 0; COMPUTE_ERROR for another numeric failure; OVERFLOW for Size
// beyond the capacity. S changes only on success.
void Polynomial_Power(Scale& s, int32_t size, int32_t offset, const Indexed_Vector<double>& coefficients,
                      const Indexed_Vector<double>& exponents, bool logarithmic);

// Multiplicity copies of Chord (its degrees 0 .. n), each transposed by the chord's span (its
// period), Down of them below the chord itself: the product of the chord and the
// transpositions, sorted and without duplicates. Disjunct drops the last degree (of a chord of
// more than one note). Has_Octave reduces the result into Formal_Octave and restores exact
// ratios from it; without, the result is sorted. Multiplicity = Down starts the result on the
// degree of the span. An empty chord gives the empty scale. ARGUMENT_ERROR for Multiplicity
// below Down and for Down < 0; OVERFLOW beyond the capacity.
void Polychord(Scale& s, const Scale& chord, const Pitch& formal_octave, int32_t multiplicity, int32_t down,
               bool has_octave, bool disjunct);

// The scale drawn in the text file File_Name as a picture of a lattice: every "*" is a tone,
// the last "0" the origin (default: line 1, column 1); lines are rows, and every two characters
// one column (characters 1 and 2 are column 1). A tone r rows above the origin and c columns to
// its right is Vertical ** r * Horizontal ** c, exact; sorted. "* 0 *" with 3/2 gives 2/3 3/2.
// A long line keeps counting its columns (a tone at character 1001 is in column 501).
// OPEN_ERROR when the file cannot be opened; INVALID_FILE_DATA for a line that holds a control
// character other than a tab (a binary file) and for a text without any "*" (an empty file among
// them: no tone, no picture); OVERFLOW for more tones than the capacity; the
// errors of the line reader and of the pitch arithmetic pass. S changes only on success.
void Lattice_Picture(Scale& s, const std::string& file_name, const Pitch& horizontal, const Pitch& vertical);

// Multiplies each interval of Span degrees along the chain of Step degrees by Amplitude **
// sin (angle): the chain runs Down links downwards from degree n and n - Down - 1 upwards from
// degree 0, the angle starting at Phase (degrees) and changing by 360 Relative_Frequency / n a
// link. The scale is then rebuilt along the chain of Span degrees; a degree that comes out
// equal to what it was keeps its pitch (Amplitude 1/1 changes nothing). ARGUMENT_ERROR for an
// empty S, Step < 1 or not coprime to n, Down outside 0 .. n - 1, and Span outside 1 .. n or
// not coprime to n; COMPUTE_ERROR for a numeric failure.
void Modulate_Intervals(Scale& s, int32_t step, int32_t span, int32_t down, const Pitch& amplitude,
                        double relative_frequency, double phase);

}  // namespace Make_Scale
