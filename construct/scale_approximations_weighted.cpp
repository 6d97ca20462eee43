// The weighted search of Scale_Approximations from the tables of numerators and denominators:
// the ratio that the literal walk of the box chooses, found by looking only at the candidates
// whose cost a bound of the attribute leaves able to be chosen.
//
// A candidate is a pair of a numerator and a denominator of the tables (without a common prime),
// the exponent of 2 bringing it nearest the degree; its cost is worked out by the walk's own
// arithmetic (Weighted_Cost) and offered to the same Choice, so the order of looking does not
// matter: a candidate left out is one that a bound shows unable to be chosen or to move the
// choice. Two kinds of bound serve:
// - a complexity bound: the attribute's value for a pair is bounded by a key of the numerator, a
//   key of the denominator and the exponent of 2 (GRADUS by the sums of |e| (p - 1), MAX by the
//   sizes, and so on). The numerators are kept in tiers of rising key, each sorted by the size
//   modulo 1, and the denominators in order of their key: for each denominator and tier the
//   bound leaves a largest error, and only the numerators within it of the target are looked at;
//   the denominators stop where even the first tier leaves no room. The largest cost looked at
//   grows fourfold from the least bound until the candidates found lie below it.
// - a size bound: the attribute is a function of the candidate's size alone, known segment by segment
//   (CENTS, SEMITONE, TWELVE, FACTOR, EPIDEN, ...), and so is the cost, with the error. The
//   sizes where the cost can be low enough are found by halving intervals of the half octave
//   either side of the target, and only the candidates of those sizes are looked at. Where many
//   candidates cost the same but for rounding (CENTS at weight 1 costs every ratio at or below
//   a degree the degree's size), the sizes whose cost cannot be below the tie threshold of the
//   candidate chosen and whose error is larger than its error are left out too: they cannot take
//   its place. That holds once the choice no longer changes, so the search is repeated until a
//   search leaves the choice as it found it.
// Attributes with neither (EXPRESSION, and the listings' attributes that a reader of another kind
// gives) are left to the walk.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_approximations_internal.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "model/pitches.hpp"

namespace Scale_Approximations::Internal {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double Log10_2 = 0.30102999566398119521;
// The fractions of the tables and the errors that the walk works out differ by a few units in
// the last place of 32: the windows looked at reach this much further.
constexpr double Window_Slack = 1.0e-9;

// ---- What each attribute's bound needs ----

enum class Shape { Walk, Complexity, Size };

Shape Shape_Of(Attribute a) {
    switch (a) {
        case Attribute::HARMON: return Shape::Complexity;  // the walk's own harmonicity, whatever the reader
        case Attribute::COPFR: case Attribute::GRADUS: case Attribute::RECTANGULAR: case Attribute::WILSON:
        case Attribute::VOGEL: case Attribute::PERRY: case Attribute::HEIGHT: case Attribute::TENNEY:
        case Attribute::TE_NORM: case Attribute::T3_NORM: case Attribute::LENGTH: case Attribute::TRIANGLE:
        case Attribute::TR_LOG: case Attribute::BP: case Attribute::ODD: case Attribute::LIM_ODD:
        case Attribute::PROOIJEN: case Attribute::LIMIT: case Attribute::EXPONENTS: case Attribute::DENOMINATOR:
        case Attribute::MAX: case Attribute::WEIL: case Attribute::MANN: case Attribute::MEAN: case Attribute::HMEAN:
        case Attribute::RHSM: case Attribute::MIN: case Attribute::FUSC: case Attribute::INV_HARMON:
        case Attribute::ET_STEP: case Attribute::STERN: case Attribute::DEPTH: case Attribute::DOREMI:
        case Attribute::EPIMERICITY: case Attribute::ENTROPY:
            return Reader_Of_Listings() ? Shape::Complexity : Shape::Walk;
        case Attribute::CENTS: case Attribute::OCTAVE: case Attribute::DUODECIMAL: case Attribute::LOG_FRACT:
        case Attribute::SEMITONE: case Attribute::MIDI_NOTE: case Attribute::STEP_DIFF: case Attribute::TWELVE:
        case Attribute::NONE: case Attribute::FACTOR: case Attribute::FRACTION: case Attribute::FREQUENCY:
        case Attribute::RECIPROCAL: case Attribute::REDUCED: case Attribute::EPIDEN: case Attribute::FM_CAR:
        case Attribute::FM_MOD: case Attribute::SULLIVAN: case Attribute::CONVERGENTS:
            return Reader_Of_Listings() ? Shape::Size : Shape::Walk;
        default: return Shape::Walk;  // EXPRESSION: any function of the pitch
    }
}

// The odd products of a half table's vectors and their largest primes (1 for the empty vector).
struct Entry_Data {
    std::vector<int64_t> Odd;
    std::vector<int32_t> Largest;
    std::vector<double> Radical;  // the product of the distinct primes
};

Entry_Data Data_Of(const Box& box, const Half_Table& table) {
    Entry_Data data;
    data.Odd.resize(table.Count());
    data.Largest.resize(table.Count());
    data.Radical.resize(table.Count());
    for (uint32_t at = 0; at < table.Count(); ++at) {
        int64_t m = 1;
        int32_t largest = 1;
        double radical = 1.0;
        for (int32_t j = 2; j <= box.N; ++j) {
            if (table.Exponent(at, j) > 0) radical *= box.Prime[static_cast<size_t>(j)];
            for (int32_t x = table.Exponent(at, j); x > 0; --x) {
                m *= box.Prime[static_cast<size_t>(j)];
                largest = box.Prime[static_cast<size_t>(j)];
            }
        }
        data.Odd[at] = m;
        data.Largest[at] = largest;
        data.Radical[at] = radical;
    }
    return data;
}

// A sequence of vectors sorted by their fractions, with an index of where each fraction falls.
struct Sorted_Fractions {
    std::vector<uint32_t> At;  // the vectors' places in their table (a tier), or empty: the table itself
    std::vector<double> Fraction;
    std::vector<uint32_t> Bucket;
    double Buckets = 0.0;

    uint32_t Count() const { return static_cast<uint32_t>(Fraction.size()); }
    uint32_t First_From(double f) const {
        const size_t k = static_cast<size_t>(std::min(f * Buckets, Buckets));
        uint32_t at = Bucket[k];
        while (at < Count() && Fraction[at] < f) ++at;
        while (at > 0 && Fraction[at - 1] >= f) --at;
        return at;
    }
    void Index() {
        const size_t buckets = std::max<size_t>(1, Fraction.size());
        Buckets = static_cast<double>(buckets);
        Bucket.assign(buckets + 1, Count());
        for (uint32_t at = Count(); at-- > 0;) Bucket[std::min(static_cast<size_t>(Fraction[at] * Buckets), buckets)] = at;
        for (size_t k = buckets; k-- > 0;) Bucket[k] = std::min(Bucket[k], Bucket[k + 1]);
    }
};

// Visit (position) for every position of S whose fraction lies within Radius of Center on the
// circle of fractions 0 .. 1.
template <class Visit>
void Scan(const Sorted_Fractions& s, double center, double radius, Visit&& visit) {
    const uint32_t count = s.Count();
    const auto range = [&](double low, double high) {
        for (uint32_t at = s.First_From(std::max(0.0, low)); at < count && s.Fraction[at] <= high; ++at) visit(at);
    };
    if (count == 0 || radius < 0.0) return;
    if (radius >= 0.5) {
        range(0.0, 1.0);
        return;
    }
    range(center - radius, center + radius);
    if (center - radius < 0.0) range(center - radius + 1.0, 1.0);
    if (center + radius > 1.0) range(0.0, center + radius - 1.0);
}

// The steps that the val of a consistent search maps vector At of a half table onto.
int64_t Steps_Of(const Box& box, const Half_Table& t, uint32_t at, const std::vector<int64_t>& val) {
    int64_t steps = 0;
    for (int32_t j = 2; j <= box.N; ++j) steps += int64_t{t.Exponent(at, j)} * val[static_cast<size_t>(j)];
    return steps;
}

int64_t Floor_Mod(int64_t a, int64_t m) {
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// Vectors sorted by their fractions: one sequence, or for a consistent search one for each
// residue of their steps modulo the steps of 2 (a pair maps onto the degree's step only when the
// numerator's steps and the denominator's plus the degree's agree modulo the steps of 2).
struct Grouped_Fractions {
    int64_t Modulus = 0;  // 0: one sequence
    std::vector<Sorted_Fractions> Groups;

    const Sorted_Fractions& Group(int64_t steps) const {
        return Groups[Modulus == 0 ? 0 : static_cast<size_t>(Floor_Mod(steps, Modulus))];
    }
};

// The members (places in Table, in any order) grouped and sorted.
Grouped_Fractions Group_Of(const Box& box, const Half_Table& table, std::vector<uint32_t> members,
                           const std::vector<int64_t>* val) {
    Grouped_Fractions g;
    const int64_t two = val != nullptr ? std::llabs((*val)[1]) : 0;
    g.Modulus = two > 1 && two <= 4096 ? two : 0;
    g.Groups.resize(g.Modulus == 0 ? 1 : static_cast<size_t>(g.Modulus));
    std::sort(members.begin(), members.end(), [&](uint32_t x, uint32_t y) { return table.Fraction[x] < table.Fraction[y]; });
    for (const uint32_t m : members) {
        Sorted_Fractions& s = g.Groups[g.Modulus == 0 ? 0 : static_cast<size_t>(Floor_Mod(Steps_Of(box, table, m, *val), g.Modulus))];
        s.At.push_back(m);
        s.Fraction.push_back(table.Fraction[m]);
    }
    for (Sorted_Fractions& s : g.Groups) s.Index();
    return g;
}

// The tables' own data, kept with their serial number.
struct Table_Data {
    uint64_t Serial = 0;
    Entry_Data Numerators, Denominators;
    double Pairs = 0.0;  // the number of pairs without a common prime: the candidates of the box
    // The numerators by their odd products, made when first needed.
    mutable std::unordered_map<int64_t, uint32_t> Numerator_Of;
};

const Table_Data& Data_For(const Box& box, const Half_Tables& tables) {
    static std::list<Table_Data> kept;
    for (auto at = kept.begin(); at != kept.end(); ++at)
        if (at->Serial == tables.Serial) {
            kept.splice(kept.begin(), kept, at);
            return kept.front();
        }
    Table_Data data;
    data.Serial = tables.Serial;
    data.Numerators = Data_Of(box, tables.Numerators);
    data.Denominators = tables.Own_Denominators ? Data_Of(box, *tables.Own_Denominators) : data.Numerators;
    // The pairs without a common prime, counted by the sets of primes of either side.
    std::unordered_map<uint32_t, double> numerators, denominators;
    for (uint32_t primes : tables.Numerators.Primes) numerators[primes] += 1.0;
    for (uint32_t primes : tables.Denominators().Primes) denominators[primes] += 1.0;
    if (numerators.size() * denominators.size() <= (size_t{1} << 24)) {
        for (const auto& [a, m] : numerators)
            for (const auto& [b, k] : denominators)
                if ((a & b) == 0) data.Pairs += m * k;
    } else {
        data.Pairs = static_cast<double>(tables.Numerators.Count()) * tables.Denominators().Count();
    }
    data.Pairs = std::max(data.Pairs, 1.0);
    if (kept.size() == 4) kept.pop_back();
    kept.push_front(std::move(data));
    return kept.front();
}

// ---- Looking at a candidate ----

// One degree's candidates: a pair is weighed by the walk's arithmetic and offered to the choice.
class Candidates {
public:
    Candidates(const Degree_Search& d, const Half_Tables& tables, const Table_Data& data)
        : d_(d), box_(d.Box_Of), tables_(tables), numerators_(tables.Numerators), denominators_(tables.Denominators()),
          data_(data), e_(1, d.Box_Of.N, 0) {}

    const Degree_Search& Search() const { return d_; }
    const Half_Tables& Tables() const { return tables_; }
    const Half_Table& Numerators() const { return numerators_; }
    const Half_Table& Denominators() const { return denominators_; }
    const Table_Data& Data() const { return data_; }
    Choice& Choosing() { return choice_; }

    // Numerator N over denominator K: its exponent of 2 and error, if the box holds the pair.
    [[gnu::always_inline]] std::optional<Fit> Fit_Pair(uint32_t n, uint32_t k) const {
        if ((numerators_.Primes[n] & denominators_.Primes[k]) != 0) return std::nullopt;
        return Fit_Of(d_, numerators_.Size[n], -denominators_.Size[k]);
    }
    // Its numerator and denominator, if both fit 32 bits.
    struct Ratio64 {
        int64_t Numerator, Denominator;
    };
    [[gnu::always_inline]] std::optional<Ratio64> Ratio_Of(uint32_t n, uint32_t k, int32_t e1) const {
        int64_t a = data_.Numerators.Odd[n], b = data_.Denominators.Odd[k];
        if (e1 > 0) a <<= e1;
        if (e1 < 0) b <<= -e1;
        if (a > INT32_MAX || b > INT32_MAX) return std::nullopt;
        return Ratio64{a, b};
    }
    // Weighs the pair and offers it to the choice (unless its val maps it elsewhere).
    void Offer(uint32_t n, uint32_t k, const Fit& fit, const Ratio64& r) {
        e_(1) = fit.E1;
        int64_t mapping = d_.Val != nullptr ? int64_t{fit.E1} * (*d_.Val)[1] : 0;
        for (int32_t j = 2; j <= box_.N; ++j) {
            const int32_t x = numerators_.Exponent(n, j) - denominators_.Exponent(k, j);
            e_(j) = x;
            if (d_.Val != nullptr) mapping += int64_t{x} * (*d_.Val)[static_cast<size_t>(j)];
        }
        if (d_.Val != nullptr && mapping != d_.Steps) return;
        const Ratio_Parts ratio{static_cast<int32_t>(r.Numerator), static_cast<int32_t>(r.Denominator)};
        Control_C::Check_Break_Sometimes();  // the attribute can take its time (ENTROPY)
        try {
            const double cost = Weighted_Cost(d_, e_, ratio, fit.Err);
            if (choice_.Open_To(cost)) choice_.Offer(cost, fit.Err, e_, ratio);
        } catch (const CONSTRAINT_ERROR&) {
            // the attribute does not fit: the next candidate
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        }
    }
    std::optional<Ratio_Parts> Result() const {
        const Choice::Entry* chosen = choice_.Chosen();
        if (chosen == nullptr) return std::nullopt;
        return chosen->Ratio;
    }

private:
    const Degree_Search& d_;
    const Box& box_;
    const Half_Tables& tables_;
    const Half_Table& numerators_;
    const Half_Table& denominators_;
    const Table_Data& data_;
    Choice choice_;
    Indexed_Vector<int32_t> e_;
};

// Every numerator of the tables grouped for a search with the val Val (or without one).
const Grouped_Fractions& Numerators_For(const Box& box, const Half_Tables& tables, const std::vector<int64_t>* val) {
    struct Kept {
        uint64_t Serial;
        std::vector<int64_t> Val;
        Grouped_Fractions Numerators;
    };
    static std::list<Kept> kept;
    const std::vector<int64_t> val_key = val != nullptr ? *val : std::vector<int64_t>{};
    for (auto at = kept.begin(); at != kept.end(); ++at)
        if (at->Serial == tables.Serial && at->Val == val_key) {
            kept.splice(kept.begin(), kept, at);
            return kept.front().Numerators;
        }
    std::vector<uint32_t> all(tables.Numerators.Count());
    for (uint32_t at = 0; at < tables.Numerators.Count(); ++at) all[at] = at;
    if (kept.size() == 4) kept.pop_back();
    kept.push_front(Kept{tables.Serial, val_key, Group_Of(box, tables.Numerators, std::move(all), val)});
    return kept.front().Numerators;
}

// ---- Complexity bounds ----

// A range of an attribute's values: Lo <= value <= Hi.
struct Range {
    double Lo, Hi;
};

// The settings that some keys depend on: the harmonicity coefficients of 0 .. N.
struct Key_Setup {
    std::vector<double> Coefficient;
    bool operator==(const Key_Setup&) const = default;
};

Key_Setup Setup_Of(Attribute a, const Box& box) {
    Key_Setup setup;
    if (a == Attribute::HARMON || a == Attribute::INV_HARMON)
        for (int32_t i = 0; i <= box.N; ++i) setup.Coefficient.push_back(Harmonicity::Harmonicity_Coefficient(i));
    return setup;
}

// The steps of one prime in the val of the equal division of the octave (ET_STEP with the step
// of the approximations, one octave).
int32_t Octave_Steps(int32_t p) { return static_cast<int32_t>(std::lround(std::log2(static_cast<double>(p)))); }

// The Stern-Brocot depth below which no ratio's larger term reaches M: the terms of depth k are
// at most Fibonacci (k + 2).
double Stern_Depth_Below(double m) {
    double a = 1.0, b = 1.0;  // Fibonacci (k + 1), Fibonacci (k + 2)
    double k = 0.0;
    while (b < m && k < 100.0) {
        const double c = a + b;
        a = b;
        b = c;
        k += 1.0;
    }
    return k;
}

// The key of vector At of a half table, as numerator (Numerator) or denominator.
double Key_Of(Attribute a, const Box& box, const Half_Table& t, const Entry_Data& data, uint32_t at, bool numerator,
              const Key_Setup& setup) {
    double sum = 0.0;
    const auto over_primes = [&](auto term) {
        for (int32_t j = 2; j <= box.N; ++j) {
            const int32_t x = t.Exponent(at, j);
            if (x != 0) sum += term(x, j);
        }
        return sum;
    };
    const auto p = [&](int32_t j) { return static_cast<double>(box.Prime[static_cast<size_t>(j)]); };
    switch (a) {
        case Attribute::COPFR: case Attribute::RECTANGULAR: case Attribute::TRIANGLE: case Attribute::EXPONENTS:
            return over_primes([](int32_t x, int32_t) { return static_cast<double>(x); });
        case Attribute::GRADUS: return over_primes([&](int32_t x, int32_t j) { return x * (p(j) - 1.0); });
        case Attribute::WILSON: case Attribute::VOGEL: return over_primes([&](int32_t x, int32_t j) { return x * p(j); });
        case Attribute::PERRY:
            return over_primes([&](int32_t x, int32_t j) {
                return x * static_cast<double>(Harmonicity::Perry(box.Prime[static_cast<size_t>(j)], 1));
            });
        case Attribute::LENGTH: return over_primes([](int32_t x, int32_t) { return static_cast<double>(x) * x; });
        case Attribute::TE_NORM:
            return over_primes([&](int32_t x, int32_t j) {
                const double w = box.Size[static_cast<size_t>(j)] * x;
                return w * w;
            });
        case Attribute::T3_NORM:
            return over_primes([&](int32_t x, int32_t j) {
                const double w = box.Size[static_cast<size_t>(j)] * x;
                return w * w * w;
            });
        case Attribute::HARMON: case Attribute::INV_HARMON:
            return over_primes([&](int32_t x, int32_t j) { return x * setup.Coefficient[static_cast<size_t>(j)]; });
        case Attribute::FUSC: return static_cast<double>(Harmonicity::Fusc(static_cast<int32_t>(data.Odd[at])));
        case Attribute::BP: {
            int64_t m = data.Odd[at];
            while (m % 3 == 0) m /= 3;
            return std::log2(static_cast<double>(m));
        }
        case Attribute::LIMIT: return static_cast<double>(data.Largest[at]);
        case Attribute::ET_STEP: {
            const double v = over_primes([&](int32_t x, int32_t j) {
                return static_cast<double>(x) * Octave_Steps(box.Prime[static_cast<size_t>(j)]);
            });
            return numerator ? v - t.Size[at] : t.Size[at] - v;
        }
        case Attribute::ENTROPY: case Attribute::MIN: case Attribute::DOREMI: return 0.0;  // no key bounds them
        case Attribute::DEPTH: return 0.0;
        default: return t.Size[at];  // log2 of the odd product
    }
}

// Widens a range of values worked out in floating point by far more than its rounding.
Range Loose(Range r) {
    return {r.Lo - 1.0e-9 * std::fabs(r.Lo) - 1.0e-12, r.Hi + 1.0e-9 * std::fabs(r.Hi) + 1.0e-12};
}

// What bounds a pair: the keys of its numerator (a range, for a tier) and denominator, and where
// known the exponent of 2, the numerator and denominator and the sizes of the odd parts.
struct Pair_Facts {
    double Kn_Lo, Kn_Hi, Kd;
    double L_Lo = -Infinity, L_Hi = Infinity;  // the sizes that the pairs can have
    bool Exact = false;  // the pair itself: what follows is known
    int32_t E1 = 0;
    int64_t N = 0, D = 0;
    double Sn = 0.0, Sd = 0.0;
    int32_t Largest = 1;    // of the pair's primes (1: none), 2 counted
    double Radical = 1.0;   // the product of the pair's distinct primes, 2 counted
};

// The number of terms of the continued fraction of the fractional part of N / D, reduced, as
// Scale_Math::Continued_Fraction_Length counts them (at most 40); Most + 1 where it has more than
// Most terms.
int Fraction_Terms(int64_t n, int64_t d, int most = 40) {
    int64_t a = n % d, b = d;  // the fractional part a / b
    if (a == 0) return 0;
    for (int k = 1;; ++k) {
        if (k > most) return most + 1;
        const int64_t rest = b % a;
        if (k == 40 || rest == 0) return k;
        b = a;
        a = rest;
    }
}

// log2 of the least numerator and denominator that a pair of odd sizes Sn, Sd can have: the
// ratio lies within half an octave of T.
struct Least_Sizes {
    double Num, Den;
};
Least_Sizes Least_Of(double sn, double sd, double t) {
    return {std::max(sn, sd + t - 0.5 - 1.0e-9), std::max(sd, sn - t - 0.5 - 1.0e-9)};
}

// The Stern-Brocot depth of N / D (reduced): the sum of its continued fraction's terms less 1.
double Stern_Depth(int64_t n, int64_t d) {
    int64_t sum = 0;
    while (d != 0) {
        sum += n / d;
        const int64_t r = n % d;
        n = d;
        d = r;
    }
    return static_cast<double>(sum - 1);
}

// The values that the attribute can take for the pairs that the facts describe.
Range Values(Attribute a, const Pair_Facts& f, double t, const Key_Setup& setup) {
    const double two = f.Exact ? static_cast<double>(std::abs(f.E1)) : 0.0;     // |e1|, at least
    const double two_most = f.Exact ? static_cast<double>(std::abs(f.E1)) : 31.0;  // and at most
    const double big = 2147483648.0;
    const double lo = f.Kn_Lo + f.Kd, hi = f.Kn_Hi + f.Kd;
    switch (a) {
        case Attribute::COPFR: case Attribute::VOGEL: case Attribute::PERRY: return {lo + two, hi + two_most};
        case Attribute::GRADUS: return {1.0 + lo + two, 1.0 + hi + two_most};
        case Attribute::RECTANGULAR: case Attribute::WILSON: return {lo, hi};
        case Attribute::EXPONENTS: {
            if (!f.Exact) return {lo + two, hi + two_most + 1.0};
            const double count = lo + two;
            return {(count + 1.0) - 1.0 / f.Largest, (count + 1.0) - 1.0 / f.Largest};
        }
        case Attribute::TRIANGLE: return {std::max(f.Kn_Lo, f.Kd), std::max(f.Kn_Hi, f.Kd)};
        case Attribute::LENGTH: return Loose({std::sqrt(lo), std::sqrt(hi)});
        case Attribute::TE_NORM: return Loose({std::sqrt(lo + two * two), std::sqrt(hi + two_most * two_most)});
        case Attribute::T3_NORM: return Loose({std::cbrt(lo + two * two * two), std::cbrt(hi + two_most * two_most * two_most)});
        case Attribute::HEIGHT: return Loose({lo + two, hi + two_most});
        case Attribute::TENNEY: return Loose({(lo + two) * Log10_2, (hi + two_most) * Log10_2});
        case Attribute::TR_LOG: return Loose({std::max(f.Kn_Lo, f.Kd), hi});
        case Attribute::BP: case Attribute::ODD: return Loose({std::exp2(lo), std::exp2(hi)});
        case Attribute::LIM_ODD: return Loose({std::exp2(std::max(f.Kn_Lo, f.Kd)), std::exp2(std::max(f.Kn_Hi, f.Kd))});
        case Attribute::PROOIJEN: return Loose({std::max(f.Kn_Lo, f.Kd) * Log10_2, std::max(f.Kn_Hi, f.Kd) * Log10_2});
        case Attribute::LIMIT:
            if (f.Exact) return {static_cast<double>(f.Largest), static_cast<double>(f.Largest)};
            return {std::max({f.Kn_Lo, f.Kd, 1.0}), std::max({f.Kn_Hi, f.Kd, 2.0})};
        case Attribute::FUSC: return {lo - 1.0, hi - 1.0};
        case Attribute::HARMON: case Attribute::INV_HARMON: {
            const double c0 = setup.Coefficient[0], c1 = setup.Coefficient[1];
            const double f_lo = c0 + lo + (f.Exact ? two * c1 : std::min(0.0, 31.0 * c1));
            const double f_hi = c0 + hi + (f.Exact ? two * c1 : std::max(0.0, 31.0 * c1));
            const Range r = Loose({f_lo, f_hi});
            const bool zero = r.Lo <= 0.0 && r.Hi >= 0.0;  // where the sum is 0 the value is next to 0
            if (a == Attribute::INV_HARMON) {  // |f|
                if (zero) return {0.0, std::max({-r.Lo, r.Hi, 1.0e-300})};
                return r.Lo > 0.0 ? r : Range{-r.Hi, -r.Lo};
            }
            if (zero) return {r.Lo, std::max(r.Hi, 1.0e-300)};  // 1 / (1 / f)
            return r;
        }
        case Attribute::ET_STEP:
            // e1 + (its numerator's steps - size) + (its denominator's size - steps) + the size
            // of the odd part: a whole number, the sum of the steps.
            if (f.Exact) {
                const double steps = std::round(f.E1 + lo + (f.Sn - f.Sd));
                return {steps, steps};
            }
            return Loose({t - 0.5 + lo, t + 0.5 + hi});
        case Attribute::ENTROPY: return {0.0, 1.0e6};
        default: break;
    }
    // The measures of the numerator and denominator themselves.
    if (f.Exact) {
        const double n = static_cast<double>(f.N), d = static_cast<double>(f.D);
        switch (a) {
            case Attribute::DEPTH: {
                const double terms = Fraction_Terms(f.N, f.D);
                return {terms, terms};
            }  // (the search counts only as many terms as the cost leaves room for)
            case Attribute::EPIMERICITY: {
                if (f.D == 1) return {3.4e38, 3.5e38};  // the undefined value
                const double v = std::log2(std::fabs(n - d)) / std::log2(d);
                return Loose({v, v});
            }
            case Attribute::DOREMI: {
                if (f.N == f.D) return {3.4e38, 3.5e38};
                const double below = std::log2(f.Radical * std::fabs(n - d));
                if (!(below > 0.0)) return {0.0, 3.5e38};
                const double v = std::log2(n) / below;
                return Loose({v, v});
            }
            case Attribute::DENOMINATOR: return {d, d};
            case Attribute::MAX: return {std::max(n, d), std::max(n, d)};
            case Attribute::WEIL: return Loose({std::log10(std::max(n, d)), std::log10(std::max(n, d))});
            case Attribute::MANN: return Loose({(n + d) / 2.0, (n + d) / 2.0});
            case Attribute::MEAN: return Loose({std::sqrt(n * d), std::sqrt(n * d)});
            case Attribute::HMEAN: return Loose({2.0 * n * d / (n + d), 2.0 * n * d / (n + d)});
            case Attribute::RHSM: {
                const double v = std::sqrt(2.0 * n * n * d * d / (n * n + d * d));
                return Loose({v, v});
            }
            case Attribute::MIN: return Loose({1.0 / std::min(n, d), 1.0 / std::min(n, d)});
            case Attribute::STERN: {
                const double s = std::max(Stern_Depth(f.N, f.D), 0.0);
                return {s, s};
            }
            default: return {-Infinity, Infinity};
        }
    }
    const Least_Sizes least = Least_Of(f.Kn_Lo, f.Kd, t);
    const double n = std::exp2(least.Num), d = std::exp2(least.Den);
    // The least of log2 |2 ** L - 1| over the sizes L that the pairs can have.
    const double l_lo = std::max(f.L_Lo, t - 0.5) - 1.0e-12, l_hi = std::min(f.L_Hi, t + 0.5) + 1.0e-12;
    const double nearest_unison = l_lo > 0.0 ? l_lo : l_hi < 0.0 ? l_hi : 0.0;
    const double log_difference = nearest_unison == 0.0 ? -Infinity : std::log2(std::fabs(std::exp2(nearest_unison) - 1.0));
    switch (a) {
        // Fewer than 2 terms: a whole number or b + 1 / d, which the search looks for apart.
        case Attribute::DEPTH: return {2.0, 64.0};
        case Attribute::EPIMERICITY: {
            // log2 |n - d| / log2 d = 1 + log2 |2 ** L - 1| / log2 d (d >= 2; 1 is undefined).
            const double log_d = std::max(least.Den, 1.0);
            if (log_difference >= 0.0) return Loose({1.0 + log_difference / 31.0, 3.5e38});
            return Loose({std::max(0.0, 1.0 + log_difference / log_d), 3.5e38});
        }
        case Attribute::DOREMI: return {0.0, Infinity};
        case Attribute::DENOMINATOR: return Loose({d, big});
        case Attribute::MAX: return Loose({std::max(n, d), big});
        case Attribute::WEIL: return Loose({std::max(least.Num, least.Den) * Log10_2, 31.0 * Log10_2});
        case Attribute::MANN: return Loose({(n + d) / 2.0, big});
        case Attribute::MEAN: return Loose({std::exp2((f.Kn_Lo + f.Kd) / 2.0), big});
        case Attribute::HMEAN: return Loose({2.0 * n * d / (n + d), 2.0 * big});
        case Attribute::RHSM: return Loose({std::sqrt(2.0 * n * n * d * d / (n * n + d * d)), 2.0 * big});
        case Attribute::MIN: return {0.0, 1.0};
        case Attribute::STERN: return {std::max(Stern_Depth_Below(std::max(n, d) * (1.0 - 1.0e-9)) - 1.0, 0.0), big};
        default: return {-Infinity, Infinity};
    }
}

// The tiers of numerators and the order of denominators for one attribute, one direction (keys
// rising where the weight is not negative, falling where it is) and one pair of tables.
struct Complexity_Index {
    uint64_t Serial = 0;
    Attribute Of = Attribute::NONE;
    bool Falling = false;
    Key_Setup Setup;
    std::vector<int64_t> Val;  // of a consistent search, else empty
    std::vector<double> Key_N, Key_D;
    std::vector<int64_t> Steps_D;  // the denominators' steps, for a consistent search
    std::vector<uint32_t> Den_Order;
    struct Tier {
        double Key_Lo, Key_Hi;
        Grouped_Fractions Numerators;
    };
    std::vector<Tier> Tiers;
};

const Complexity_Index& Complexity_Index_For(const Box& box, const Half_Tables& tables, const Table_Data& data,
                                             Attribute a, bool falling, const std::vector<int64_t>* val) {
    static std::list<Complexity_Index> kept;
    const Key_Setup setup = Setup_Of(a, box);
    const std::vector<int64_t> val_key = val != nullptr ? *val : std::vector<int64_t>{};
    for (auto at = kept.begin(); at != kept.end(); ++at)
        if (at->Serial == tables.Serial && at->Of == a && at->Falling == falling && at->Setup == setup &&
            at->Val == val_key) {
            kept.splice(kept.begin(), kept, at);
            return kept.front();
        }
    Complexity_Index index;
    index.Serial = tables.Serial;
    index.Of = a;
    index.Falling = falling;
    index.Setup = setup;
    index.Val = val_key;
    const Half_Table& num = tables.Numerators;
    const Half_Table& den = tables.Denominators();
    index.Key_N.resize(num.Count());
    index.Key_D.resize(den.Count());
    for (uint32_t at = 0; at < num.Count(); ++at) {
        Control_C::Check_Break_Sometimes();
        index.Key_N[at] = Key_Of(a, box, num, data.Numerators, at, true, setup);
    }
    for (uint32_t at = 0; at < den.Count(); ++at) {
        Control_C::Check_Break_Sometimes();
        index.Key_D[at] = Key_Of(a, box, den, data.Denominators, at, false, setup);
    }
    const auto before = [&](const std::vector<double>& key) {
        return [&key, falling](uint32_t x, uint32_t y) { return falling ? key[x] > key[y] : key[x] < key[y]; };
    };
    index.Den_Order.resize(den.Count());
    for (uint32_t at = 0; at < den.Count(); ++at) index.Den_Order[at] = at;
    std::sort(index.Den_Order.begin(), index.Den_Order.end(), before(index.Key_D));
    std::vector<uint32_t> order(num.Count());
    for (uint32_t at = 0; at < num.Count(); ++at) order[at] = at;
    std::sort(order.begin(), order.end(), before(index.Key_N));
    // Tiers of 256, 256, 512, 1024, ... numerators in the order of their keys, each sorted by
    // fraction; equal keys are never split.
    size_t from = 0, size = 256;
    while (from < order.size()) {
        size_t to = std::min(order.size(), from + size);
        while (to < order.size() && index.Key_N[order[to]] == index.Key_N[order[to - 1]]) ++to;
        Complexity_Index::Tier tier;
        const double first = index.Key_N[order[from]], last = index.Key_N[order[to - 1]];
        tier.Key_Lo = std::min(first, last);
        tier.Key_Hi = std::max(first, last);
        tier.Numerators = Group_Of(box, num, std::vector<uint32_t>(order.begin() + static_cast<std::ptrdiff_t>(from),
                                                                    order.begin() + static_cast<std::ptrdiff_t>(to)),
                                   val);
        index.Tiers.push_back(std::move(tier));
        if (from > 0) size *= 2;
        from = to;
    }
    if (val != nullptr) {
        index.Steps_D.resize(den.Count());
        for (uint32_t at = 0; at < den.Count(); ++at) index.Steps_D[at] = Steps_Of(box, den, at, *val);
    }
    if (kept.size() == 6) kept.pop_back();
    kept.push_front(std::move(index));
    return kept.front();
}

// The least that a candidate's cost can be at Factor for attribute values in R.
[[gnu::always_inline]] inline double Least_Weighted_Share(double factor, const Range& r) {
    if (factor == 0.0) return 0.0;
    return factor > 0.0 ? factor * r.Lo : factor * r.Hi;
}

// The candidates below a largest cost that grows fourfold from the least bound, until the
// candidates found lie below it: then every candidate that can be chosen or move the choice has
// been looked at.
using Searched = std::optional<std::optional<Ratio_Parts>>;  // nothing: the search cannot serve

Searched Complexity_Search(Candidates& c) {
    const Degree_Search& d = c.Search();
    const Box& box = d.Box_Of;
    const Half_Table& num = c.Numerators();
    const Half_Table& den = c.Denominators();
    const Table_Data& data = c.Data();
    const double factor = d.Factor, t = d.T;
    const Attribute a = d.Attribute_Of;
    const Complexity_Index& index = Complexity_Index_For(box, c.Tables(), data, a, factor < 0.0, d.Val);
    Choice& choice = c.Choosing();
    if (index.Tiers.empty() || index.Den_Order.empty()) return std::nullopt;
    const Grouped_Fractions& all = Numerators_For(box, c.Tables(), d.Val);

    // The least share of the cost that the attribute can add for tier T over denominator K, for
    // candidates of costs up to Room (and so of errors up to Room where the share is never
    // negative: the bounds of EPIMERICITY and DOREMI depend on the sizes).
    const auto tier_least = [&](const Complexity_Index::Tier& tier, uint32_t k, double room) {
        Pair_Facts f{tier.Key_Lo, tier.Key_Hi, index.Key_D[k]};
        f.Sd = den.Size[k];
        if (factor >= 0.0 && room >= 0.0) {
            f.L_Lo = t - room;
            f.L_Hi = t + room;
        }
        return Least_Weighted_Share(factor, Values(a, f, t, index.Setup));
    };
    // Whether the first tier's bound rises with the denominators' keys (in their order): every
    // bound does but that of INV_HARMON, |the sum|, where a coefficient is negative.
    const bool rising = a != Attribute::INV_HARMON ||
                        std::none_of(index.Setup.Coefficient.begin(), index.Setup.Coefficient.end(),
                                     [](double c) { return c < 0.0; });
    const double least = tier_least(index.Tiers.front(), index.Den_Order.front(), Infinity);
    if (!std::isfinite(least)) return std::nullopt;
    // DEPTH: the candidates of fewer than 2 terms, b and b + 1 / d, from the denominators d of the
    // box within Room of the target and the numerators b d + 1 that the table holds.
    const bool few_terms = a == Attribute::DEPTH;
    if (few_terms && !(factor > 0.0)) return std::nullopt;
    const auto fewest_terms = [&](double room) {
        if (data.Numerator_Of.empty())
            for (uint32_t n = 0; n < num.Count(); ++n) data.Numerator_Of.emplace(data.Numerators.Odd[n], n);
        const double r = std::min(room, 0.5) + 1.0e-9;
        const double low = std::exp2(t - r), high = std::exp2(t + r);
        // The pair (odd numerator M, denominator K) whose ratio should be Whole / 1 or (b d + 1) / d.
        const auto try_ratio = [&](int64_t numerator, uint32_t k) {
            int64_t m = numerator;
            while (m % 2 == 0) m /= 2;
            const auto at = data.Numerator_Of.find(m);
            if (at == data.Numerator_Of.end()) return;
            const std::optional<Fit> fit = c.Fit_Pair(at->second, k);
            if (!fit) return;
            const std::optional<Candidates::Ratio64> ratio = c.Ratio_Of(at->second, k, fit->E1);
            if (ratio && choice.Open_To(factor * Fraction_Terms(ratio->Numerator, ratio->Denominator) + fit->Err))
                c.Offer(at->second, k, *fit, *ratio);
        };
        // The whole numbers: over the denominator 1 (of fraction 0, the table's first).
        if (data.Denominators.Odd[0] == 1)
            for (int64_t b = std::max<int64_t>(1, static_cast<int64_t>(std::floor(low))); b <= static_cast<int64_t>(high); ++b)
                try_ratio(b, 0);
        for (int64_t b = static_cast<int64_t>(std::floor(low)); b <= static_cast<int64_t>(high); ++b) {
            // b + 1 / d within Low .. High: d from 1 / (High - b) to 1 / (Low - b).
            if (!(high - b > 0.0)) continue;
            const double d_lo = 1.0 / (high - b) * (1.0 - 1.0e-9);
            const double d_hi = low - b > 0.0 ? 1.0 / (low - b) * (1.0 + 1.0e-9) : 4294967296.0;
            for (uint32_t k = 0; k < den.Count(); ++k) {
                Control_C::Check_Break_Sometimes();
                const double odd = static_cast<double>(data.Denominators.Odd[k]);
                if (odd > d_hi) continue;
                // The powers of 2 that bring the odd part within d_lo .. d_hi.
                int32_t j = std::max(0, static_cast<int32_t>(std::floor(std::log2(d_lo / odd))));
                for (int64_t d = data.Denominators.Odd[k] << j; d < (int64_t{1} << 31) && static_cast<double>(d) <= d_hi;
                     d *= 2) {
                    if (static_cast<double>(d) < d_lo) continue;
                    const int64_t n = b * d + 1;
                    if (n < (int64_t{1} << 31)) try_ratio(n, k);
                }
            }
        }
    };
    double reach = std::max(2.0 * Window_Slack, 8.0 / data.Pairs);
    for (;;) {
        const double cap = least + reach;
        if (few_terms) fewest_terms(std::min(cap, choice.Threshold()));
        bool every_pair = true;  // whether the pass looks at every pair of the box
        for (const uint32_t k : index.Den_Order) {
            Control_C::Check_Break_Sometimes();
            const double room = std::min(cap, choice.Threshold());
            // Every later denominator leaves even less room.
            if (rising && tier_least(index.Tiers.front(), k, room) > room) {
                every_pair = false;
                break;
            }
            double place = t + den.Size[k];
            place -= std::floor(place);
            // The numerators' steps that a consistent pair needs, modulo the steps of 2.
            const int64_t needed = d.Val != nullptr ? d.Steps + index.Steps_D[k] : 0;
            // Where the tiers' bounds hardly differ, the numerators are looked at in one sequence,
            // within the first tier's error.
            const double now = std::min(cap, choice.Threshold());
            const double widest = now - tier_least(index.Tiers.front(), k, now);
            const bool at_once = index.Tiers.size() == 1 || now - tier_least(index.Tiers.back(), k, now) >= 0.5 * widest;
            for (size_t tier_at = 0; tier_at < (at_once ? 1 : index.Tiers.size()); ++tier_at) {
                const Complexity_Index::Tier& tier = index.Tiers[tier_at];
                const double share = tier_least(tier, k, std::min(cap, choice.Threshold()));
                const double radius = std::min(cap, choice.Threshold()) - share;
                if (!(radius >= 0.5 + Window_Slack)) every_pair = false;
                if (!(radius >= 0.0)) continue;
                const Sorted_Fractions& group = (at_once ? all : tier.Numerators).Group(needed);
                Scan(group, place, radius + Window_Slack, [&](uint32_t at) {
                    const uint32_t n = group.At[at];
                    const std::optional<Fit> fit = c.Fit_Pair(n, k);
                    if (!fit || fit->Err > radius) return;
                    const std::optional<Candidates::Ratio64> r = c.Ratio_Of(n, k, fit->E1);
                    if (!r) return;
                    Pair_Facts f{index.Key_N[n], index.Key_N[n], index.Key_D[k]};
                    f.Exact = true;
                    f.E1 = fit->E1;
                    f.N = r->Numerator;
                    f.D = r->Denominator;
                    f.Sn = num.Size[n];
                    f.Sd = den.Size[k];
                    f.Largest = std::max({data.Numerators.Largest[n], data.Denominators.Largest[k], fit->E1 != 0 ? 2 : 1});
                    f.Radical = data.Numerators.Radical[n] * data.Denominators.Radical[k] * (fit->E1 != 0 ? 2.0 : 1.0);
                    // DEPTH: as many terms as the cost leaves room for are counted, no more.
                    if (a == Attribute::DEPTH && factor > 0.0) {
                        const double room = (choice.Threshold() - fit->Err) / factor;
                        if (!(room >= 0.0)) return;
                        if (Fraction_Terms(r->Numerator, r->Denominator, static_cast<int>(std::min(room, 40.0))) > room) return;
                    }
                    const double lowest = Least_Weighted_Share(factor, Values(a, f, t, index.Setup)) + fit->Err;
                    if (!choice.Open_To(lowest)) return;
                    c.Offer(n, k, *fit, *r);
                });
            }
        }
        if (!choice.Empty() && choice.Threshold() < cap) return Searched{c.Result()};
        // Every candidate looked at, or none can qualify.
        if (every_pair || cap >= Nothing_Yet) return Searched{c.Result()};
        reach *= 4.0;
        if (!choice.Empty()) reach = std::max(reach, choice.Threshold() - least + 2.0 * Choice::Tolerance(choice.Threshold()));
    }
}

// ---- Size bounds ----

// The attribute's value as a function of the size L of a pitch, over one segment of sizes where it
// is monotonic: Alpha + Beta L where Linear, else one of the forms below.
enum class Form { Power_2, Reciprocal, Epiden, Fm_Car, Fm_Mod, Sullivan, Convergents };

// The largest term of a continued fraction that CONVERGENTS follows (Scale_Math's cap): a first
// term beyond it ends the list at once, and the value is 1.
constexpr double Convergents_Cap = 20000000.0;
// Within this much of a whole octave the value may be 1 for that reason.
constexpr double Convergents_Edge = 2.0 / (Convergents_Cap + 2.0);
struct Segment {
    double Lo, Hi;
    bool Linear = false;
    double Alpha = 0.0, Beta = 0.0;
    Form Of = Form::Power_2;
    double Scale = 1.0, Shift = 0.0;  // Power_2: Scale 2 ** (L - Shift)
    double Extra = 0.0;               // the value lies up to Extra above the form (SULLIVAN)
    int Pole = 0;                     // -1: the value falls without end at Hi; +1: it rises without end at Lo
};

// The size where SULLIVAN's two forms meet: the ratio 0.9375 of the smaller to the larger term.
const double Sullivan_Turn = -std::log2(0.9375);

double Form_Value(const Segment& p, double l) {
    if (p.Pole < 0 && l >= p.Hi) return -Infinity;
    if (p.Pole > 0 && l <= p.Lo) return Infinity;
    switch (p.Of) {
        case Form::Power_2: return p.Scale * std::exp2(l - p.Shift);
        case Form::Reciprocal: return std::exp2(-l);
        case Form::Epiden: return 1.0 / (std::exp2(l) - 1.0);
        case Form::Fm_Car: return (std::exp2(l) + 1.0) / (std::exp2(l) - 1.0);
        case Form::Fm_Mod: return (std::exp2(l) - 1.0) / (std::exp2(l) + 1.0);
        case Form::Sullivan: {
            const double r = std::exp2(-std::fabs(l));
            return r <= 0.9375 ? (2.0 - r) / 2.0 : (15.0 * r - 13.0) / 2.0;
        }
        case Form::Convergents: {
            // The first denominator above 1 of the convergents of the size's fractional part x:
            // with y the larger of x and 1 - x, floor (y / (1 - y)) + 1.
            const double x = std::clamp(l - p.Shift, 0.0, 1.0);
            const double y = std::max(x, 1.0 - x);
            if (y >= 1.0) return 1.0;
            const double q = y / (1.0 - y);
            return q > Convergents_Cap ? 1.0 : std::floor(q) + 1.0;
        }
    }
    return 0.0;
}

// How far the reader's value of a pitch of size about L can lie from the form's value there
// (relative): near a pole the ratio less 1 loses digits.
double Form_Slack(const Segment& p, double l) {
    if (p.Of == Form::Epiden || p.Of == Form::Fm_Car) return 1.0e-9 + 1.0e-12 / std::max(std::fabs(std::exp2(l) - 1.0), 1.0e-300);
    return 1.0e-9;
}

// A size-bounded attribute for one degree: its segments over the half octave either side of T.
struct Size_Shape {
    std::vector<Segment> Segments;
    double Factor = 0.0;
    double T = 0.0;
    double Lo = 0.0, Hi = 0.0;  // the sizes that candidates can have
};

// Probes the reader at 1/1 and 2/1 for an attribute of the form A + B L (B checked against
// Expected): A and B, or nothing.
std::optional<std::pair<double, double>> Probe_Linear(Attribute a, double expected) {
    try {
        const double at_0 = Attribute_Value(Pitches::Unison, a);
        const double at_1 = Attribute_Value(Pitches::Octave, a);
        if (!std::isfinite(at_0) || !(std::fabs((at_1 - at_0) - expected) <= 1.0e-9 * std::fabs(expected))) return std::nullopt;
        return std::make_pair(at_0, expected);
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

std::optional<Size_Shape> Shape_For(const Degree_Search& d) {
    Size_Shape shape;
    shape.Factor = d.Factor;
    shape.T = d.T;
    shape.Lo = d.T - 0.5 - 1.0e-9;
    shape.Hi = d.T + 0.5 + 1.0e-9;
    const double lo = shape.Lo, hi = shape.Hi;
    // Segments overlap by this much, so that a size rounded across a boundary is bounded by both.
    const double overlap = 1.0e-12;
    const auto linear = [&](double a, double b, double alpha, double beta) {
        Segment p{std::max(a - overlap, lo), std::min(b + overlap, hi)};
        p.Linear = true;
        p.Alpha = alpha;
        p.Beta = beta;
        if (p.Lo <= p.Hi) shape.Segments.push_back(p);
    };
    const auto form = [&](double a, double b, Form f, double scale = 1.0, double shift = 0.0, int pole = 0) {
        Segment p{std::max(a - (pole > 0 ? 0.0 : overlap), lo), std::min(b + (pole < 0 ? 0.0 : overlap), hi)};
        p.Of = f;
        p.Scale = scale;
        p.Shift = shift;
        p.Pole = pole;
        p.Extra = f == Form::Sullivan ? 1.0 : 0.0;
        if (p.Lo <= p.Hi) shape.Segments.push_back(p);
    };
    // Segments either side of 0 for the forms with a pole there.
    const auto poles = [&](Form f) {
        if (hi <= 0.0 || lo >= 0.0) {
            form(lo, hi, f);
            return;
        }
        form(lo, 0.0, f, 1.0, 0.0, -1);
        form(0.0, hi, f, 1.0, 0.0, +1);
    };
    switch (d.Attribute_Of) {
        case Attribute::CENTS: linear(lo, hi, 0.0, 1200.0); break;
        case Attribute::OCTAVE: case Attribute::DUODECIMAL: case Attribute::LOG_FRACT: linear(lo, hi, 0.0, 1.0); break;
        case Attribute::SEMITONE: linear(lo, hi, 0.0, 12.0); break;
        case Attribute::NONE: linear(lo, hi, 0.0, 0.0); break;
        case Attribute::MIDI_NOTE: {
            const std::optional<std::pair<double, double>> ab = Probe_Linear(d.Attribute_Of, 12.0);
            if (!ab) return std::nullopt;
            linear(lo, hi, ab->first, ab->second);
            break;
        }
        case Attribute::STEP_DIFF:  // 1200 (L - m) around each whole octave m
            for (double m = std::floor(lo - 0.5); m <= std::ceil(hi + 0.5); m += 1.0) linear(m - 0.5, m + 0.5, -1200.0 * m, 1200.0);
            break;
        case Attribute::TWELVE:  // 1200 L - 100 k around each semitone k
            for (double k = std::floor(12.0 * lo - 0.5); k <= std::ceil(12.0 * hi + 0.5); k += 1.0)
                linear((k - 0.5) / 12.0, (k + 0.5) / 12.0, -100.0 * k, 1200.0);
            break;
        case Attribute::FACTOR: case Attribute::FRACTION: form(lo, hi, Form::Power_2); break;
        case Attribute::FREQUENCY: {
            const std::optional<std::pair<double, double>> ab = [&]() -> std::optional<std::pair<double, double>> {
                try {
                    const double base = Attribute_Value(Pitches::Unison, d.Attribute_Of);
                    const double twice = Attribute_Value(Pitches::Octave, d.Attribute_Of);
                    if (!(base > 0.0) || !std::isfinite(base) || !(std::fabs(twice - 2.0 * base) <= 1.0e-9 * base)) return std::nullopt;
                    return std::make_pair(base, 0.0);
                } catch (const Orvel_Error&) {
                    return std::nullopt;
                }
            }();
            if (!ab) return std::nullopt;
            form(lo, hi, Form::Power_2, ab->first);
            break;
        }
        case Attribute::RECIPROCAL: form(lo, hi, Form::Reciprocal); break;
        case Attribute::REDUCED:  // 2 ** (L - m) within each octave m
            for (double m = std::floor(lo); m <= std::floor(hi); m += 1.0) form(m, m + 1.0, Form::Power_2, 1.0, m);
            break;
        case Attribute::EPIDEN: poles(Form::Epiden); break;
        case Attribute::FM_CAR: poles(Form::Fm_Car); break;
        case Attribute::FM_MOD: form(lo, hi, Form::Fm_Mod); break;
        case Attribute::CONVERGENTS:  // per octave m: 1 at its ends, falling to the middle, then rising
            for (double m = std::floor(lo); m <= std::floor(hi); m += 1.0) {
                linear(m, m + Convergents_Edge, 1.0, 0.0);
                form(m + Convergents_Edge, m + 0.5, Form::Convergents, 1.0, m);
                form(m + 0.5, m + 1.0 - Convergents_Edge, Form::Convergents, 1.0, m);
                linear(m + 1.0 - Convergents_Edge, m + 1.0, 1.0, 0.0);
            }
            break;
        case Attribute::SULLIVAN: {
            const double cuts[] = {-Infinity, -Sullivan_Turn, 0.0, Sullivan_Turn, Infinity};
            for (int i = 0; i < 4; ++i) form(std::max(cuts[i], lo), std::min(cuts[i + 1], hi), Form::Sullivan);
            break;
        }
        default: return std::nullopt;
    }
    if (shape.Segments.empty()) return std::nullopt;
    return shape;
}

// The least that Factor times the attribute can be for a pitch of a size within X .. Y on segment
// P (X .. Y within the segment), allowing for the reader's rounding.
double Weighted_Least(const Size_Shape& s, const Segment& p, double x, double y) {
    const double f = s.Factor;
    if (f == 0.0) return 0.0;
    if (p.Linear) {
        const double vx = f * (p.Alpha + p.Beta * x), vy = f * (p.Alpha + p.Beta * y);
        const double slack = 1.0e-13 * (std::fabs(f * p.Beta) * (1.0 + std::fabs(x) + std::fabs(y)) + std::fabs(f * p.Alpha) + 1.0);
        return std::min(vx, vy) - slack;
    }
    // A step function: the reader's size of a pitch near a step may fall on either side of it.
    const double step = p.Of == Form::Convergents ? 1.0e-12 : 0.0;
    const double gx = Form_Value(p, x - step), gy = Form_Value(p, y + step);
    // The end where the least of Factor times the value lies (the value is monotonic here).
    const bool at_x = f > 0.0 ? gx <= gy : gx >= gy;
    const double v = f > 0.0 ? f * (at_x ? gx : gy) : f * ((at_x ? gx : gy) + p.Extra);
    if (!std::isfinite(v)) return v;
    return v - Form_Slack(p, at_x ? x : y) * (std::fabs(v) + std::fabs(f)) - 1.0e-12;
}

// The least cost that a candidate of a size within X .. Y can have: the attribute's share and the
// error together, exactly for the linear segments (whose cost is linear either side of T), each
// apart for the others.
double Joint_Least(const Size_Shape& s, double x, double y) {
    double least = Infinity;
    const double t = s.T;
    for (const Segment& p : s.Segments) {
        if (p.Lo > y || p.Hi < x) continue;
        const double a = std::max(x, p.Lo), b = std::min(y, p.Hi);
        if (p.Linear) {
            const auto cost = [&](double l) { return Weighted_Least(s, p, l, l) + std::fabs(l - t); };
            double v = std::min(cost(a), cost(b));
            if (a < t && t < b) v = std::min(v, cost(t));
            least = std::min(least, v);
        } else {
            const double distance = t < a ? a - t : t > b ? t - b : 0.0;
            least = std::min(least, Weighted_Least(s, p, a, b) + distance);
        }
    }
    return least;
}

// The least that Factor times the attribute can be for a candidate of size L.
double Weighted_At(const Size_Shape& s, double l) {
    double least = Infinity;
    const double x = l - 1.0e-12, y = l + 1.0e-12;
    for (const Segment& p : s.Segments) {
        if (p.Lo > y || p.Hi < x) continue;
        least = std::min(least, Weighted_Least(s, p, std::max(x, p.Lo), std::min(y, p.Hi)));
    }
    return least;
}

struct Interval {
    double Lo, Hi;
};


Searched Size_Search(Candidates& c, const Size_Shape& shape) {
    const Degree_Search& d = c.Search();
    const Half_Table& num = c.Numerators();
    const Half_Table& den = c.Denominators();
    const Table_Data& data = c.Data();
    Choice& choice = c.Choosing();
    const double t = d.T;
    const double pairs = data.Pairs;
    const auto distance = [t](const Interval& i) { return t < i.Lo ? i.Lo - t : t > i.Hi ? t - i.Hi : 0.0; };

    // The sizes where the segments meet, and T, cut the candidates' sizes into the first intervals.
    std::vector<double> cuts{shape.Lo, shape.Hi, t};
    for (const Segment& p : shape.Segments) cuts.insert(cuts.end(), {p.Lo, p.Hi});
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<Interval> first;
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        if (cuts[i] >= shape.Lo && cuts[i + 1] <= shape.Hi && cuts[i] < cuts[i + 1]) first.push_back({cuts[i], cuts[i + 1]});
    if (first.empty()) return Searched{c.Result()};

    // Every candidate of a size within the intervals (merged and sorted), but those that the
    // bounds show unable to be chosen or to move the choice; with Frozen, those too that cost
    // no less than its tie threshold and lie farther from the target.
    const Grouped_Fractions& numerators = Numerators_For(d.Box_Of, c.Tables(), d.Val);
    const auto look_at = [&](const std::vector<Interval>& intervals, const Choice::Entry* frozen) {
        for (uint32_t k = 0; k < den.Count(); ++k) {
            Control_C::Check_Break_Sometimes();
            const Sorted_Fractions& group =
                numerators.Group(d.Val != nullptr ? d.Steps + Steps_Of(d.Box_Of, den, k, *d.Val) : 0);
            for (const Interval& i : intervals) {
                double center = (i.Lo + i.Hi) / 2.0 + den.Size[k];
                center -= std::floor(center);
                Scan(group, center, (i.Hi - i.Lo) / 2.0 + Window_Slack, [&](uint32_t at) {
                    const uint32_t n = group.At[at];
                    const std::optional<Fit> fit = c.Fit_Pair(n, k);
                    if (!fit) return;
                    const std::optional<Candidates::Ratio64> r = c.Ratio_Of(n, k, fit->E1);
                    if (!r) return;
                    const double l = (num.Size[n] + -den.Size[k]) + fit->E1;
                    const double lowest = Weighted_At(shape, l) + fit->Err;
                    if (!choice.Open_To(lowest)) return;
                    if (frozen != nullptr && lowest + Choice::Tolerance(lowest) >= frozen->Cost && fit->Err > frozen->Err) return;
                    c.Offer(n, k, *fit, *r);
                });
            }
        }
    };
    // The intervals in the order of their bounds, each halved until it holds a few candidates,
    // then looked at in batches that grow with what has been looked at. An interval whose bound
    // lies above the tie threshold is left out; so is one that cannot take the place of the
    // candidate chosen (its bound no less than that one's tie threshold, its sizes farther from
    // the target than that one's error): that holds for the candidate chosen at the end, so every
    // interval so left out is weighed again against it then, and looked at where it could now.
    struct Node {
        double Key;  // the bound, and of equal bounds the one nearest the target first
        double Least;
        Interval Sizes;
    };
    const auto later = [](const Node& a, const Node& b) { return a.Key > b.Key; };
    std::priority_queue<Node, std::vector<Node>, decltype(later)> queue(later);
    const auto push = [&](const Interval& i) {
        const double least = Joint_Least(shape, i.Lo, i.Hi);
        queue.push({least + 1.0e-10 * distance(i), least, i});
    };
    for (const Interval& i : first) push(i);
    const auto cannot_replace = [&](double least, const Interval& i) {
        const Choice::Entry* chosen = choice.Chosen();
        return chosen != nullptr && least + Choice::Tolerance(least) >= chosen->Cost && distance(i) > chosen->Err + 1.0e-12;
    };
    std::vector<Interval> batch;
    double batch_pairs = 0.0, looked_at = 0.0;
    const auto flush = [&]() {
        if (batch.empty()) return;
        std::sort(batch.begin(), batch.end(), [](const Interval& a, const Interval& b) { return a.Lo < b.Lo; });
        std::vector<Interval> merged;
        for (const Interval& i : batch) {
            if (!merged.empty() && i.Lo <= merged.back().Hi) merged.back().Hi = std::max(merged.back().Hi, i.Hi);
            else merged.push_back(i);
        }
        look_at(merged, nullptr);
        looked_at += batch_pairs;
        batch.clear();
        batch_pairs = 0.0;
    };
    std::vector<std::pair<double, Interval>> left_out;  // the intervals that could not replace the choice
    for (;;) {
        while (!queue.empty()) {
            const Node node = queue.top();
            if (!(node.Least <= choice.Threshold()) && !batch.empty()) {
                flush();  // the threshold may fall
                continue;
            }
            queue.pop();
            if (!(node.Least <= choice.Threshold())) continue;
            if (cannot_replace(node.Least, node.Sizes)) {
                left_out.push_back({node.Least, node.Sizes});
                continue;
            }
            const double width = node.Sizes.Hi - node.Sizes.Lo;
            if (width * pairs > 64.0 && width >= 1.0e-12) {
                const double middle = node.Sizes.Lo + width / 2.0;
                push({node.Sizes.Lo, middle});
                push({middle, node.Sizes.Hi});
                continue;
            }
            batch.push_back(node.Sizes);
            batch_pairs += std::max(1.0, width * pairs);
            if (batch_pairs >= std::max(256.0, looked_at)) flush();
        }
        flush();
        // Weighed again against the candidate chosen at the end.
        std::vector<std::pair<double, Interval>> again;
        again.swap(left_out);
        for (const auto& [least, sizes] : again) {
            if (!(least <= choice.Threshold())) continue;
            if (cannot_replace(least, sizes)) left_out.push_back({least, sizes});
            else push(sizes);
        }
        if (queue.empty()) return Searched{c.Result()};
    }
}

}  // namespace

std::optional<std::optional<Ratio_Parts>> Weighted_Table_Search(const Half_Tables& tables, const Degree_Search& d) {
    if (!std::isfinite(d.Factor)) return std::nullopt;
    const Shape shape = Shape_Of(d.Attribute_Of);
    if (shape == Shape::Walk) return std::nullopt;
    // A ratio of 32 bits lies within 31 octaves of 1/1, and the ratio taken lies within half an
    // octave of the target (e(1) is rounded): beyond 31.5 octaves (or not a number) none is taken.
    if (d.Box_Of.Upper[1] < 0 || !(std::fabs(d.T) <= 31.5 + Window_Slack)) return std::optional<Ratio_Parts>{};
    const Table_Data& data = Data_For(d.Box_Of, tables);
    Candidates c(d, tables, data);
    if (shape == Shape::Complexity) return Complexity_Search(c);
    const std::optional<Size_Shape> sizes = Shape_For(d);
    if (!sizes) return std::nullopt;
    return Size_Search(c, *sizes);
}

std::optional<Complexity_Bounds> Complexity_Bounds_Of(const Box& box, Attribute a, const Indexed_Vector<int32_t>& e,
                                                      double t, double reach) {
    if (Shape_Of(a) != Shape::Complexity) return std::nullopt;
    // A table of the candidate's numerator and denominator, their sizes summed as the walk sums them.
    Half_Table halves;
    halves.Width = box.N - 1;
    for (const int side : {1, -1}) {
        double size = 0.0;
        uint32_t primes = 0;
        for (int32_t j = box.N; j >= 2; --j) {
            const int32_t x = side * e(j);
            if (x > 0) {
                size = size + x * box.Size[static_cast<size_t>(j)];
                primes |= uint32_t{1} << (j - 2);
            }
        }
        halves.Size.push_back(size);
        halves.Fraction.push_back(size - std::floor(size));
        halves.Primes.push_back(primes);
        for (int32_t j = 2; j <= box.N; ++j) halves.Exponents.push_back(static_cast<uint8_t>(std::max(0, side * e(j))));
    }
    const Entry_Data data = Data_Of(box, halves);
    const Key_Setup setup = Setup_Of(a, box);
    const double kn = Key_Of(a, box, halves, data, 0, true, setup), kd = Key_Of(a, box, halves, data, 1, false, setup);
    int64_t n = data.Odd[0], d = data.Odd[1];
    if (e(1) > 0) n <<= e(1);
    if (e(1) < 0) d <<= -e(1);
    Pair_Facts f{kn, kn, kd};
    f.Exact = true;
    f.E1 = e(1);
    f.N = n;
    f.D = d;
    f.Sn = halves.Size[0];
    f.Sd = halves.Size[1];
    f.Largest = std::max({data.Largest[0], data.Largest[1], e(1) != 0 ? 2 : 1});
    f.Radical = data.Radical[0] * data.Radical[1] * (e(1) != 0 ? 2.0 : 1.0);
    const Range exact = Values(a, f, t, setup);
    Pair_Facts keys{kn, kn, kd};
    keys.Sd = halves.Size[1];
    keys.L_Lo = t - reach;
    keys.L_Hi = t + reach;
    const Range by_keys = Values(a, keys, t, setup);
    return Complexity_Bounds{exact.Lo, exact.Hi, by_keys.Lo, by_keys.Hi};
}

std::optional<Size_Bounds> Size_Bounds_Of(Attribute a, double factor, double t, double l, double x, double y) {
    if (Shape_Of(a) != Shape::Size) return std::nullopt;
    const Box box(2, false);
    const Degree_Search d{box, nullptr, t, 0, 0.0, false, true, factor, a};
    const std::optional<Size_Shape> shape = Shape_For(d);
    if (!shape) return std::nullopt;
    return Size_Bounds{Weighted_At(*shape, l), Joint_Least(*shape, x, y)};
}

}  // namespace Scale_Approximations::Internal
