// The prime tables, the per-prime settings and the integer routines of Harmonicity.
#include "analysis/harmonicity.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "analysis/harmonicity_internal.hpp"
#include "foundation/checked.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/next_prime.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"

namespace Harmonicity {

namespace Internal {

void Argument_Error(const char* unit, int point) { throw ARGUMENT_ERROR(Raise_Point(unit, point)); }

void Prime_Error(const char* unit, int point) { throw PRIME_ERROR(Raise_Point(unit, point)); }

// The caller passes its own unit and point, so the error names the routine that needed an exact
// pitch.
Rational_Math_Lib::Rational Exact_Value(const Pitches::Pitch& p, const char* unit, int point) {
    if (!p.Is_Rational()) Argument_Error(unit, point);
    return p.Exact();
}

Ratio_Factors Factorize(int32_t n, int32_t d) {
    // Only negative parts are stopped here; a zero goes on to Factorize_Ratio.
    if (n < 0 || d < 0) throw CONSTRAINT_ERROR();
    Ratio_Factors f;
    f.Count = Scale_Math::Factorize_Ratio(n, d, f.Prime, f.Exponent);
    return f;
}

}  // namespace Internal

namespace {

using Internal::Argument_Error;

constexpr const char* Unit = "harmonicity";

// The first Fixed_Count primes, found by trial division when the program is compiled: they do
// not depend on any setting, and the start need not search for them.
constexpr std::array<int32_t, Fixed_Count> First_Primes = [] {
    std::array<int32_t, Fixed_Count> primes{};
    size_t count = 0;
    for (int32_t candidate = 2; count < primes.size(); ++candidate) {
        bool prime = true;
        // Divisors are tried up to the square root of the candidate: for 29 these are 2, 3 and 5,
        // since 7 * 7 = 49 is larger.
        for (size_t i = 0; i < count && primes[i] * primes[i] <= candidate; ++i)
            if (candidate % primes[i] == 0) {
                prime = false;
                break;
            }
        if (prime) primes[count++] = candidate;
    }
    return primes;
}();

// The tables of the module: entries 0 .. N of the primes and their weights, 1 .. N of the
// exponent limits. The entries of the fixed primes are made with the tables; the others, which a
// large Prime_Count makes many, on the first use of any of them, so that the start pays nothing
// for them.
struct Tables {
    int32_t N = 0;
    // Starts at -1 so that the first Build treats entry 0 as new too.
    int32_t Built = -1;             // entries up to Built are made
    Indexed_Vector<int32_t> P;      // 0 .. Built
    Indexed_Vector<double> W;       // 0 .. Built
    Indexed_Vector<int32_t> Lower;  // 1 .. Built
    Indexed_Vector<int32_t> Upper;  // 1 .. Built
    // Lets Initialize see that the tables differ from a fresh build even when the prime count is
    // the same.
    bool changed = false;           // a coefficient or an exponent limit was set since the build

    // Makes at most the 192 fixed primes; Through adds the rest when one of them is asked for.
    explicit Tables(int32_t n) : N(n) { Build(std::min(n, Fixed_Count)); }

    // Whether I is an index of the entries from First (0 or 1) on.
    bool Has(int32_t i, int32_t first) const { return i >= first && i <= N; }

    // The tables with entry I made (every entry, once one past the fixed primes is asked for).
    Tables& Through(int32_t i) {
        // Does no range check of its own, so callers test the index against N first. Building may
        // replace the vectors, so an element reference taken earlier must not be kept across this
        // call.
        if (i > Built) Build(N);
        return *this;
    }

private:
    // Makes the entries Built + 1 .. Last, keeping those made before.
    void Build(int32_t last) {
        // The limits start at -31 and 31 here, so the loop below writes only those carried over
        // from the old tables.
        Indexed_Vector<int32_t> p(0, last), lower(1, last, -31), upper(1, last, 31);
        Indexed_Vector<double> w(0, last);
        // The sieve runs only when the fixed primes do not suffice. Its list starts at 0, so prime
        // i is at i - 1.
        const std::vector<int32_t> sieved = last > Fixed_Count ? ::Primes_By_Sieve(last) : std::vector<int32_t>{};
        for (int32_t i = 0; i <= last; ++i) {
            // Carries over weights and limits that were set before the table grew; without this,
            // the first use of prime 193 would reset a weight set for prime 2.
            if (i <= Built) {
                p(i) = P(i);
                w(i) = W(i);
                if (i >= 1) {
                    lower(i) = Lower(i);
                    upper(i) = Upper(i);
                }
                continue;
            }
            // Entry 0 stands for the number 1. Its weight is the constant term of the harmonicity
            // sum, not a value from the formula.
            if (i == 0) {
                p(0) = 1;
                w(0) = 0.0;
                continue;
            }
            p(i) = i <= Fixed_Count ? First_Primes[static_cast<size_t>(i - 1)] : sieved[static_cast<size_t>(i - 1)];
            w(i) = Indigestibility_Term(p(i));
        }
        P = std::move(p);
        W = std::move(w);
        Lower = std::move(lower);
        Upper = std::move(upper);
        // Set last, because the loop compares each index with the old value to tell kept entries
        // from new ones.
        Built = last;
    }
};

// The tables are made on the first call with the prime count of that moment. A later change of the
// setting has no effect until Initialize runs.
Tables& State() {
    static Tables tables(Scale_Parameters::Prime_Count());
    return tables;
}

}  // namespace

void Initialize() {
    // Tables just built for this prime count are what a rebuild would give: the start-up's
    // first call, right after the first use built them, need not build them twice.
    Tables& t = State();
    const int32_t n = Scale_Parameters::Prime_Count();
    // Assigns over the one static object, so references from State stay valid while weights and
    // limits return to their defaults.
    if (t.changed || t.N != n) t = Tables(n);
}

int32_t Prime_Count() { return State().N; }

int32_t Nth_Prime(int32_t n) {
    Tables& t = State();
    if (n == 0) return 1;
    if (n >= 1 && n <= Fixed_Count) return First_Primes[static_cast<size_t>(n - 1)];
    // Through must come before P(n), since entries above 192 may not be made yet.
    if (n > Fixed_Count && n <= t.N) return t.Through(n).P(n);
    Argument_Error(Unit, 91);
}

int32_t Prime_Index(int32_t p) {
    Tables& t = State();
    // Calling Through at each step delays the full build until index 193: looking up 5 stops at i
    // = 3 without it, while a number not among the first 192 primes causes it when N is larger.
    for (int32_t i = 0; i <= t.N; ++i)
        if (t.Through(i).P(i) == p) return i;
    Argument_Error(Unit, 99);
}

Indexed_Vector<int32_t> Prime_Table() {
    // Makes the whole table first, because the copy reads P directly.
    Tables& t = State().Through(State().N);
    Indexed_Vector<int32_t> copy(1, t.N);
    for (int32_t i = 1; i <= t.N; ++i) copy(i) = t.P(i);
    return copy;
}

int32_t Next_Prime(int32_t n) { return ::Next_Prime(n); }

double Harmonicity_Coefficient(int32_t i) {
    Tables& t = State();
    if (!t.Has(i, 0)) Argument_Error(Unit, 115);
    return t.Through(i).W(i);
}

void Set_Harmonicity_Coefficient(int32_t i, double c) {
    Tables& t = State();
    if (!t.Has(i, 0)) Argument_Error(Unit, 122);
    // Through runs first, so the new weight is written to the final entry and not to one that a
    // build then fills.
    t.Through(i).W(i) = c;
    t.changed = true;
}

int32_t Lower_Exponent_Limit(int32_t i) {
    Tables& t = State();
    if (!t.Has(i, 1)) Argument_Error(Unit, 129);
    return t.Through(i).Lower(i);
}

int32_t Upper_Exponent_Limit(int32_t i) {
    Tables& t = State();
    if (!t.Has(i, 1)) Argument_Error(Unit, 136);
    return t.Through(i).Upper(i);
}

void Set_Exponent_Limits(int32_t i, int32_t b, int32_t c) {
    Tables& t = State();
    if (!t.Has(i, 1)) Argument_Error(Unit, 143);
    t.Through(i);
    // The two limits may come in either order: 5 and -2 are stored as -2 and 5.
    t.Lower(i) = std::min(b, c);
    t.Upper(i) = std::max(b, c);
    t.changed = true;
}

bool Within_Exponent_Limits(int32_t n, int32_t d, int32_t k) {
    // The loop reads entries up to N without Through, so all of them are made here.
    const Tables& t = State().Through(State().N);
    if (n < 1 || d < 1) throw CONSTRAINT_ERROR();
    for (int32_t i = 1; i <= t.N; ++i) {
        const int32_t p = t.P(i);
        // Divide_Out also strips p from n or d, so what is left after the loop has no table prime.
        // For 9/8 the exponent is -3 at p = 2 and 2 at p = 3; with k = 1 the second one gives
        // false.
        const int32_t e = Integer_Math::Divide_Out(n, p) - Integer_Math::Divide_Out(d, p);
        if (e < t.Lower(i) || e > t.Upper(i) || (e != 0 && i > k)) return false;
    }
    if (n == 1 && d == 1) return true;
    // Something other than 1 is left, so a prime beyond the table divides n or d. It counts as an
    // index above N, which only a k above N admits.
    return k > t.N;
}

int32_t Odd_Part(int32_t a) {
    // Zero must be refused: it is divisible by 2 without end, and the loop would not stop.
    if (a <= 0) throw CONSTRAINT_ERROR();
    while (a % 2 == 0) a /= 2;
    return a;
}

int32_t Odd_Part_Or_One(int32_t a) { return a == 0 ? 1 : Odd_Part(a); }

int32_t Three_Free_Part(int32_t a) {
    if (a <= 0) throw CONSTRAINT_ERROR();
    while (a % 3 == 0) a /= 3;
    return a;
}

Multiplicity_Result Multiplicity(int32_t p, int32_t b) {
    // With p = 1 or b = 0 the remainder would stay 0 and the loop below would not end.
    if (p < 2 || b < 1) throw CONSTRAINT_ERROR();
    // For p = 2 and b = 12 the rest goes 12, 6, 3 and the count ends at 2.
    Multiplicity_Result r{b, 0};
    while (r.Rest % p == 0) {
        r.Rest /= p;
        ++r.Count;
    }
    return r;
}

double Indigestibility_Term(int32_t p) {
    if (p < 1) throw CONSTRAINT_ERROR();
    // q is below 2**31, so 2 q q fits in 64 bits. For p = 5 the result is 32 / 5 = 6.4.
    const int64_t q = int64_t{p} - 1;
    return static_cast<double>(2 * q * q) / static_cast<double>(p);
}

void Factorize_Fixed(int32_t a, Indexed_Vector<int32_t>& exponents) {
    if (a < 1) throw CONSTRAINT_ERROR();
    // An empty range passes; it then serves only for a = 1, which writes nothing.
    if (!exponents.Is_Empty() && (exponents.First() < 1 || exponents.Last() > Fixed_Count)) throw CONSTRAINT_ERROR();
    std::fill(exponents.Items().begin(), exponents.Items().end(), 0);
    // Ends as soon as a is divided down to 1: 12 gives exponent 2 at index 1 and 1 at index 2. For
    // a = 1 the exponents stay all zero.
    for (int32_t i = 1; a > 1; ++i) {
        if (i > Fixed_Count) Internal::Prime_Error(Unit, 196);
        const int32_t e = Integer_Math::Divide_Out(a, First_Primes[static_cast<size_t>(i - 1)]);
        // Zero exponents are not written, so a range that lacks an index matters only if that
        // prime divides a.
        if (e != 0) exponents(i) = e;
    }
}

Scale_Math::Ratio_Rest Factorize_Over_Table(int32_t n, int32_t d, Indexed_Vector<int32_t>& exponents, int32_t first,
                                            int32_t last) {
    if (first < 1 || last > Fixed_Count) Argument_Error(Unit, 204);
    // With no primes to try, the ratio comes back whole and the exponents are not touched.
    if (last < first) return {n, d};
    if (!exponents.Contains(first) || !exponents.Contains(last)) throw CONSTRAINT_ERROR();
    std::span<const int32_t> primes = std::span(First_Primes).subspan(static_cast<size_t>(first - 1),
                                                                      static_cast<size_t>(last - first + 1));
    // Lines the target up with the primes. If exponents starts at 2 and first is 3, the primes
    // begin at offset 2 and the target at offset 1.
    std::span<int32_t> target = exponents.Items().subspan(static_cast<size_t>(first - exponents.First()),
                                                          static_cast<size_t>(last - first + 1));
    return Scale_Math::Factorize_Over(n, d, primes, target);
}

int32_t Largest_Prime_Factor(int32_t a) { return Integer_Math::Largest_Prime_Factor(a); }

int32_t Ratio_Prime_Limit(int32_t n, int32_t d) {
    if (n < 0 || d < 0) throw CONSTRAINT_ERROR();
    return std::max(Largest_Prime_Factor(n), Largest_Prime_Factor(d));
}

bool Ratio_Within_Limit(int32_t Numerator, int32_t Denominator, int32_t Limit) {
    return Integer_Math::Is_Ratio_Within_Prime_Limit(Numerator, Denominator, Limit);
}

int32_t Pitches_Prime_Limit(const Scale_Bounded::Pitch_Array& pitches) {
    int32_t limit = 1;
    try {
        for (int32_t i = pitches.First(); i <= pitches.Last(); ++i) {
            const Pitches::Pitch& p = pitches(i);
            if (!p.Is_Rational()) continue;
            const Rational_Math_Lib::Rational r = p.Exact();
            // Thrown as the Math_Exceptions error so that the handler below turns it, like one
            // raised by the calls in this loop, into this module's error with point 244.
            if (r.Numerator < 0 || r.Denominator < 0) throw Math_Exceptions::ARGUMENT_ERROR();
            limit = std::max(limit, Ratio_Prime_Limit(r.Numerator, r.Denominator));
        }
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Argument_Error(Unit, 244);
    }
    return limit;
}

// A zero part counts as 1, while a negative one raises CONSTRAINT_ERROR in Odd_Part.
int32_t Ratio_Odd_Limit(int32_t n, int32_t d) { return std::max(Odd_Part_Or_One(n), Odd_Part_Or_One(d)); }

Odd_Parts_Result Odd_Parts(int32_t n, int32_t d) {
    Odd_Parts_Result r{Odd_Part_Or_One(n), Odd_Part_Or_One(d), 0};
    r.Limit = std::max(r.Numerator, r.Denominator);
    return r;
}

bool Divides_Either(int32_t a, int32_t b, int32_t c) {
    return Integer_Math::Divides(a, b) || Integer_Math::Divides(a, c);
}

bool Ratio_Divisible(int32_t a, int32_t b, int32_t n, int32_t d) {
    // Tested before b, so a = 0 answers false even when b is 0 too.
    if (a == 0) return false;
    if (a == -1 && b == -1) return true;
    if (a == -1) return Divides_Either(b, n, d);
    if (b == -1) return Divides_Either(a, n, d);
    if (b == 0) throw CONSTRAINT_ERROR();
    // Both ways round count: a = 3, b = 2 matches 4/3, since 3 divides the denominator and 2 the
    // numerator.
    return (Integer_Math::Divides(a, n) && Integer_Math::Divides(b, d)) ||
           (Integer_Math::Divides(a, d) && Integer_Math::Divides(b, n));
}

bool Pitches_Divisible(int32_t a, int32_t b, const Scale_Bounded::Pitch_Array& pitches) {
    if (a == 0) return false;
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i) {
        const Pitches::Pitch& p = pitches(i);
        // The first match ends the scan, so later pitches are not tested and cannot raise an
        // error.
        if (p.Is_Rational() && Ratio_Divisible(a, b, p.Exact().Numerator, p.Exact().Denominator)) return true;
    }
    return false;
}

}  // namespace Harmonicity
