// The ratio searches of Scale_Approximations: the prime-exponent box walked for each degree,
// the collection of every approximation of one pitch, the comma products and the superparticular
// steps.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/mapped_ratios.hpp"
#include "construct/scale_approximations.hpp"
#include "construct/scale_approximations_internal.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "model/pitch_functions_means.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Approximations {

using namespace Internal;

namespace {

constexpr const char* Unit = "scale_approximations";

[[noreturn]] void Argument_Error(int point) { throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, point)); }

Attribute_Reader& Installed_Reader() {
    static Attribute_Reader reader;
    return reader;
}
bool& Of_Listings() {
    static bool of_listings = false;
    return of_listings;
}

}  // namespace

namespace Internal {

double Attribute_Value(const Pitch& p, Attribute a) {
    const Attribute_Reader& reader = Installed_Reader();
    if (!reader) Argument_Error(50);
    return reader(p, a);
}

bool Reader_Of_Listings() { return Of_Listings(); }

Box::Box(int32_t limit, bool limited) {
    N = limit == INT32_MAX ? Harmonicity::Prime_Count() : Mapped_Ratios::Prime_Count_For(limit);
    if (N < 1) throw CONSTRAINT_ERROR();
    const size_t length = static_cast<size_t>(N) + 1;
    Prime.assign(length, 1);
    Size.assign(length, 0.0);
    Lower.assign(length, 0);
    Upper.assign(length, 0);
    for (int32_t i = 1; i <= N; ++i) {
        const size_t k = static_cast<size_t>(i);
        Prime[k] = Harmonicity::Nth_Prime(i);
        Size[k] = std::log2(static_cast<double>(Prime[k]));
        const int32_t bound = static_cast<int32_t>(std::floor(Guard / Size[k]));
        Upper[k] = bound;
        Lower[k] = -bound;
        if (limited) {
            Upper[k] = std::min(Harmonicity::Upper_Exponent_Limit(i), bound);
            Lower[k] = std::max(Harmonicity::Lower_Exponent_Limit(i), -bound);
        }
    }
}

double Box::Size_Of(const Indexed_Vector<int32_t>& e) const {
    double pos = 0.0, neg = 0.0;
    for (int32_t j = N; j >= 2; --j) {
        const int32_t x = e(j);
        const double part = x * Size[static_cast<size_t>(j)];
        if (x > 0) pos = pos + part;
        if (x < 0) neg = neg + part;
    }
    return (pos + neg) + e(1);
}

double Box::Target(const Pitch& p) const {
    if (p.Is_Rational()) {
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
        if (r.Numerator > 0 && r.Denominator > 0) {
            std::vector<int32_t> exponents(static_cast<size_t>(N), 0);
            const Scale_Math::Ratio_Rest rest =
                Scale_Math::Factorize_Over(r.Numerator, r.Denominator, std::span<const int32_t>(Prime).subspan(1),
                                           std::span<int32_t>(exponents));
            if (rest.Numerator == 1 && rest.Denominator == 1) return Size_Of(Indexed_Vector<int32_t>(1, exponents));
        }
    }
    return Pitches::Log2_Of(p);
}

bool Walks_Before(const Indexed_Vector<int32_t>& a, const Indexed_Vector<int32_t>& b) {
    for (int32_t j = a.Last(); j >= 2; --j)
        if (a(j) != b(j)) return a(j) < b(j);
    return false;
}

double Weighted_Cost(const Degree_Search& d, const Indexed_Vector<int32_t>& e, const Ratio_Parts& ratio, double err) {
    if (d.Attribute_Of == Attribute::HARMON) return d.Factor * (1.0 / Harmonicity::Vector_Harmonicity(e)) + err;
    return d.Factor * Attribute_Value(Pitch_Of(ratio), d.Attribute_Of) + err;
}

void Choice::Offer(double cost, double err, const Indexed_Vector<int32_t>& e, const Ratio_Parts& ratio) {
    if (!(cost < Nothing_Yet)) return;
    if (cost < least_) {
        least_ = cost;
        const double threshold = Threshold();
        std::erase_if(kept_, [threshold](const Entry& x) { return x.Cost > threshold; });
    } else if (cost > Threshold()) {
        return;
    }
    // Whether A is chosen before B whenever B could be: it costs no more, and it has the smaller
    // error or the same error and comes first in the walk.
    const auto beats = [](double cost_a, double err_a, const Indexed_Vector<int32_t>& e_a, const Entry& b) {
        return cost_a <= b.Cost && (err_a < b.Err || (err_a == b.Err && Walks_Before(e_a, b.E)));
    };
    for (const Entry& y : kept_)
        if (y.Cost <= cost && (y.Err < err || (y.Err == err && !Walks_Before(e, y.E)))) return;
    std::erase_if(kept_, [&](const Entry& x) { return beats(cost, err, e, x); });
    kept_.push_back(Entry{cost, err, e, ratio});
}

const Choice::Entry* Choice::Chosen() const {
    const Entry* chosen = nullptr;
    for (const Entry& x : kept_)
        if (chosen == nullptr || x.Err < chosen->Err || (x.Err == chosen->Err && Walks_Before(x.E, chosen->E)))
            chosen = &x;
    return chosen;
}

}  // namespace Internal

namespace {

// The first exponent from Lower up that the denominator's guard lets through. The x < 0 with
// neg + x * size <= -Guard are a run from Lower up (the sum only grows with x, in floating point
// too), so the run's end is found from an estimate and that same test, not by testing each x of
// it: in a large box most of each row's negative exponents lie in such a run.
int32_t First_Inside(int32_t lower, double size, double neg) {
    const auto skipped = [&](int32_t x) { return x < 0 && neg + x * size <= -Guard; };
    if (!skipped(lower)) return lower;
    const double estimate = std::floor((-Guard - neg) / size) + 1.0;
    int32_t x = estimate >= 0.0 ? 0 : estimate <= lower + 1.0 ? lower + 1 : static_cast<int32_t>(estimate);
    while (x > lower + 1 && !skipped(x - 1)) --x;
    while (skipped(x)) ++x;
    return x;
}

// A lower bound of the weighted part of a candidate's cost that grows with its exponents: the
// sum of |e(i)| * Per_Prime (i) (index 1 for the exponent of 2) plus Base, times Factor and
// Shrink (a little below 1 where the attribute's own arithmetic rounds otherwise). A sub-box
// whose outer exponents already bring it to the best cost so far holds nothing that can win:
// every exponent still to choose only adds to the sum, and the error is never negative.
struct Exponent_Bound {
    bool Active = false;
    double Base = 0.0;
    std::vector<double> Per_Prime;  // index 1 .. N, every one >= 0
    double Factor = 0.0;            // >= 0
    double Shrink = 1.0;
    const double* Threshold = nullptr;  // the most that a candidate may cost and still be chosen

    // Whether the exponents summed to Sum (without the exponent of 2) leave anything to win.
    [[gnu::always_inline]] bool Hopeless(double sum) const {
        return Active && Factor * ((Base + sum) * Shrink) > *Threshold;
    }
};

// Walks the vectors e(2 .. N) of a box in odometer order (e(2) fastest, each exponent from its
// lower bound up), skipping every vector and every sub-box whose positive exponent sum reaches
// Guard octaves or whose negative sum reaches -Guard: the exponents still to choose can only
// add to either sum; and with a bound, every sub-box that it shows to be hopeless. Leaf (pos,
// neg, mapping, sum) sees the vector in E (E(1) is the leaf's to set), the two sums, with a val
// its mapping of e(2 .. N), and the bound's sum of e(2 .. N); it returns True to end the walk.
// One cancellation check per vector handed to Leaf, counted a row of e(2) at a time (the leaves
// of a row are the walk's tight loop: a large box hands on some 10**8 of them for each degree).
template <class Leaf>
class Walker {
public:
    Walker(const Box& box, const std::vector<int64_t>* val, const Exponent_Bound* bound, Leaf& leaf)
        : box_(box), val_(val), bound_(bound), leaf_(leaf), e_(1, box.N, 0) {}

    void Walk() { Visit(box_.N, 0.0, 0.0, 0, 0.0); }

private:
    // Exponent J from the first that the denominator's guard lets through (none after it is
    // skipped: the sum only grows with x) up to the numerator's guard. The row of e(2) hands its
    // vectors to Leaf in the loop itself, and counts their cancellation checks once at its end.
    bool Visit(int32_t j, double pos, double neg, int64_t mapping, double sum) {
        if (j < 2) {  // a box of the prime 2 alone
            Control_C::Check_Break_Sometimes();
            return leaf_(e_, pos, neg, mapping, sum);
        }
        const size_t k = static_cast<size_t>(j);
        const double size = box_.Size[k];
        const int64_t steps = val_ != nullptr ? (*val_)[k] : 0;
        const int32_t upper = box_.Upper[k];
        const bool row = j == 2;
        const bool bounded = bound_ != nullptr && bound_->Active;
        const double weight = bounded ? bound_->Per_Prime[k] : 0.0;
        std::size_t leaves = 0;
        bool ended = false;
        int32_t& x = e_(j);
        for (x = First_Inside(box_.Lower[k], size, neg); x <= upper; ++x) {
            const double part = x * size;
            if (x > 0 && pos + part >= Guard) break;  // the numerator too large, and for every larger x
            const double p = x > 0 ? pos + part : pos, n = x < 0 ? neg + part : neg;
            const int64_t m = mapping + int64_t{x} * steps;
            const double s = bounded ? sum + std::abs(x) * weight : sum;
            if (bounded && !row && bound_->Hopeless(s)) {
                if (x > 0) break;  // and so is every larger x
                continue;          // a smaller |x| may not be
            }
            if (row ? (++leaves, leaf_(e_, p, n, m, s)) : Visit(j - 1, p, n, m, s)) {
                ended = true;
                break;
            }
        }
        x = 0;
        if (row) Control_C::Check_Break_Sometimes(leaves);
        return ended;
    }

    const Box& box_;
    const std::vector<int64_t>* val_;
    const Exponent_Bound* bound_;
    Leaf& leaf_;
    Indexed_Vector<int32_t> e_;
};

// Walks Box with Leaf.
template <class Leaf>
void Walk(const Box& box, const std::vector<int64_t>* val, const Exponent_Bound* bound, Leaf&& leaf) {
    Walker<std::remove_reference_t<Leaf>>(box, val, bound, leaf).Walk();
}

}  // namespace

void Set_Attribute_Reader(Attribute_Reader reader, bool of_listings) {
    Installed_Reader() = std::move(reader);
    Of_Listings() = of_listings && Installed_Reader() != nullptr;
}

Ratio_Parts Ratio_Of_Exponents(const Indexed_Vector<int32_t>& e) {
    int32_t numerator = 1, denominator = 1;
    for (int32_t i = e.First(); i <= e.Last(); ++i) {
        const int32_t x = e(i);
        if (x == 0) continue;
        const int32_t p = Harmonicity::Nth_Prime(i);
        int32_t& part = x > 0 ? numerator : denominator;
        for (int32_t k = x > 0 ? x : Checked::Neg(x); k > 0; --k) part = Checked::Mul(part, p);
    }
    if (numerator < 1 || denominator < 1) throw CONSTRAINT_ERROR();
    return {numerator, denominator};
}

namespace {

// The bound of the weighted cost that grows with the exponents, where the attribute has one:
// HARMON (the sum of the harmonicity coefficients, when none is negative) and, from the
// listings' reader, COPFR (every |e|), RECTANGULAR (|e| of the odd primes), WILSON (p |e| of
// the odd primes), TENNEY (|e| log10 p) and HEIGHT (|e| log2 p). Inactive where there is none, for a factor below 0 and for the literal walk.
Exponent_Bound Bound_Of(const Degree_Search& d, bool literal) {
    Exponent_Bound bound;
    if (literal || !d.Weighted || !(d.Factor >= 0.0) || !std::isfinite(d.Factor)) return bound;
    const Box& box = d.Box_Of;
    bound.Per_Prime.assign(static_cast<size_t>(box.N) + 1, 0.0);
    bound.Factor = d.Factor;
    switch (d.Attribute_Of) {
        case Attribute::HARMON:
            bound.Base = Harmonicity::Harmonicity_Coefficient(0);
            if (!(bound.Base >= 0.0)) return bound;
            for (int32_t i = 1; i <= box.N; ++i) {
                const double w = Harmonicity::Harmonicity_Coefficient(i);
                if (!(w >= 0.0) || !std::isfinite(w)) return bound;
                bound.Per_Prime[static_cast<size_t>(i)] = w;
            }
            // The attribute is 1 / (1 / (the sum)), summed in another order: a few units in the
            // last place either way.
            bound.Shrink = 1.0 - 1.0e-12;
            break;
        case Attribute::COPFR:
        case Attribute::RECTANGULAR:
        case Attribute::WILSON:
            if (!Reader_Of_Listings()) return bound;
            for (int32_t i = d.Attribute_Of == Attribute::COPFR ? 1 : 2; i <= box.N; ++i)
                bound.Per_Prime[static_cast<size_t>(i)] =
                    d.Attribute_Of == Attribute::WILSON ? static_cast<double>(box.Prime[static_cast<size_t>(i)]) : 1.0;
            break;  // integers: the sums are exact
        case Attribute::TENNEY:  // log10 n + log10 d
        case Attribute::HEIGHT:  // log2 n + log2 d, summed over the primes
            if (!Reader_Of_Listings()) return bound;
            for (int32_t i = 1; i <= box.N; ++i) {
                const double p = static_cast<double>(box.Prime[static_cast<size_t>(i)]);
                bound.Per_Prime[static_cast<size_t>(i)] = d.Attribute_Of == Attribute::TENNEY ? std::log10(p) : std::log2(p);
            }
            // Logarithms summed in another order: far less than this apart.
            bound.Shrink = 1.0 - 1.0e-9;
            break;
        default: return bound;
    }
    bound.Active = true;
    return bound;
}

// The ratio of E as Ratio_Of_Exponents makes it, or nothing where that raises CONSTRAINT_ERROR (a
// product beyond 32 bits): from tables of the primes' powers up to 2**31, in 64 bits, without
// an exception for each vector that does not fit.
class Quick_Ratios {
public:
    explicit Quick_Ratios(const Box& box) : n_(box.N), powers_(static_cast<size_t>(box.N) + 1) {
        for (int32_t i = 1; i <= box.N; ++i) {
            std::vector<int64_t>& row = powers_[static_cast<size_t>(i)];
            const int64_t p = box.Prime[static_cast<size_t>(i)];
            for (int64_t v = 1; v <= INT32_MAX; v *= p) row.push_back(v);
        }
    }
    std::optional<Ratio_Parts> operator()(const Indexed_Vector<int32_t>& e) const {
        int64_t part[2] = {1, 1};
        for (int32_t i = 1; i <= n_; ++i) {
            const int32_t x = e(i);
            if (x == 0) continue;
            const std::vector<int64_t>& row = powers_[static_cast<size_t>(i)];
            const size_t k = static_cast<size_t>(x > 0 ? x : -x);
            if (k >= row.size()) return std::nullopt;
            int64_t& v = part[x < 0 ? 1 : 0];
            v *= row[k];  // both at most 2**31 - 1: within 64 bits
            if (v > INT32_MAX) return std::nullopt;
        }
        return Ratio_Parts{static_cast<int32_t>(part[0]), static_cast<int32_t>(part[1])};
    }

private:
    int32_t n_;
    std::vector<std::vector<int64_t>> powers_;  // powers_[i][k] = P(i)**k up to 2**31 - 1
};

// The walk of the whole box for one unweighted degree: the ratio of least error, the first of
// equal ones in the walk's order; a vector of error 0 ends it.
std::optional<Ratio_Parts> Walk_Unweighted(const Degree_Search& d) {
    const Box& box = d.Box_Of;
    const std::vector<int64_t>* val = d.Val;
    double threshold = Nothing_Yet;  // the best's error, compared exactly as the table search compares it
    std::optional<Ratio_Parts> best;
    const auto consider = [&](Indexed_Vector<int32_t>& e, int32_t e1, double err) __attribute__((noinline)) {
        e(1) = e1;
        try {
            best = Ratio_Of_Exponents(e);
            if (err == 0.0) return true;
            threshold = err;
        } catch (const CONSTRAINT_ERROR&) {
            // the ratio does not fit: the next vector
        }
        return false;
    };
    // Every leaf of the walk: the checks that turn most vectors away, kept in the walk's loop.
    Walk(box, val, nullptr,
         [&](Indexed_Vector<int32_t>& e, double pos, double neg, int64_t mapping, double) __attribute__((always_inline)) {
             const std::optional<Fit> fit = Fit_Of(d, pos, neg);
             if (!fit) return false;
             if (val != nullptr && mapping + int64_t{fit->E1} * (*val)[1] != d.Steps) return false;
             if (!(fit->Err < threshold)) return false;  // most leaves end here, before the ratio is made
             return consider(e, fit->E1, fit->Err);
         });
    return best;
}

// The walk of the whole box for one weighted degree, every candidate offered to the choice.
// Unless Literal, the walk skips what a bound of the cost shows unable to be chosen or to move
// the choice (a vector or a sub-box whose cost cannot be below its threshold, which only falls as
// the walk goes on): such a vector changes nothing, so the result is the literal walk's.
std::optional<Ratio_Parts> Walk_Weighted(const Degree_Search& d, bool literal) {
    const Box& box = d.Box_Of;
    const std::vector<int64_t>* val = d.Val;
    Choice choice;
    double threshold = choice.Threshold();
    Exponent_Bound bound = Bound_Of(d, literal);
    bound.Threshold = &threshold;
    const double two_weight = bound.Active ? bound.Per_Prime[1] : 0.0;
    // CENTS from the listings' reader is 1200 log2 of the ratio, which the walk's position of the
    // vector gives within far less than 1.0e-9 octaves.
    const bool cents_bound = !literal && d.Attribute_Of == Attribute::CENTS && Reader_Of_Listings() &&
                             d.Factor >= 0.0 && std::isfinite(d.Factor);
    const Quick_Ratios quick_ratio(box);
    const auto consider = [&](Indexed_Vector<int32_t>& e, int32_t e1, double err) __attribute__((noinline)) {
        e(1) = e1;
        try {
            const std::optional<Ratio_Parts> ratio = literal ? Ratio_Of_Exponents(e) : quick_ratio(e);
            if (!ratio) return false;  // beyond 32 bits: the next vector
            const double cost = Weighted_Cost(d, e, *ratio, err);
            if (!choice.Open_To(cost)) return false;
            choice.Offer(cost, err, e, *ratio);
            threshold = choice.Threshold();
        } catch (const CONSTRAINT_ERROR&) {
            // the ratio or its attribute does not fit: the next vector
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        }
        return false;
    };
    Walk(box, val, &bound,
         [&](Indexed_Vector<int32_t>& e, double pos, double neg, int64_t mapping, double sum) __attribute__((always_inline)) {
             const std::optional<Fit> fit = Fit_Of(d, pos, neg);
             if (!fit) return false;
             if (val != nullptr && mapping + int64_t{fit->E1} * (*val)[1] != d.Steps) return false;
             // A cost that cannot be below the threshold: the weighted part's bound plus the
             // error, rounded as the cost is (rounding keeps the order).
             if (bound.Active) {
                 const double least = (bound.Base + (sum + std::abs(fit->E1) * two_weight)) * bound.Shrink;
                 if (d.Factor * least + fit->Err > threshold) return false;
             }
             if (cents_bound) {
                 const double least = 1200.0 * (((pos + neg) + fit->E1) - 1.0e-9) - 1.0e-6;
                 if (d.Factor * least + fit->Err > threshold) return false;
             }
             return consider(e, fit->E1, fit->Err);
         });
    const Choice::Entry* chosen = choice.Chosen();
    if (chosen == nullptr) return std::nullopt;
    return chosen->Ratio;
}

std::optional<Ratio_Parts> Walk_Degree(const Degree_Search& d, bool literal) {
    return d.Weighted ? Walk_Weighted(d, literal) : Walk_Unweighted(d);
}

// ---- The table search ----
//
// Every pair of the tables within a distance of the target is weighed by the walk's own
// arithmetic, the walk's order deciding between equal errors, and the distance widens until the
// best lies a margin inside it, beyond the rounding of either side's sums. So the ratio taken is
// the walk's, ties included.

// A table larger than this is not made (the walk then serves): some 60 MB for the widest vectors,
// against 2 MB for the 50,000 of the ten primes 2 .. 29.
constexpr size_t Table_Limit = size_t{1} << 20;

// The half table of Box for the bounds Bound (index j = 2 .. N), if it stays within Table_Limit.
std::optional<Half_Table> Make_Half_Table(const Box& box, const std::vector<int32_t>& bound) {
    struct Entry {
        double fraction, size;
        uint32_t primes, at;
    };
    const int32_t width = box.N - 1;
    std::vector<Entry> entries;
    std::vector<uint8_t> exponents;
    std::vector<uint8_t> e(static_cast<size_t>(width), 0);
    bool full = false;
    const auto visit = [&](const auto& self, int32_t j, double pos, uint32_t primes) -> void {
        if (full) return;
        if (j < 2) {
            if (entries.size() == Table_Limit) {
                full = true;
                return;
            }
            Control_C::Check_Break_Sometimes();
            entries.push_back({pos - std::floor(pos), pos, primes, static_cast<uint32_t>(entries.size())});
            exponents.insert(exponents.end(), e.begin(), e.end());
            return;
        }
        const size_t k = static_cast<size_t>(j);
        for (int32_t x = 0; x <= bound[k]; ++x) {
            double p = pos;
            if (x > 0) {
                p = pos + x * box.Size[k];  // as the walk adds it
                if (p >= Guard) break;
            }
            e[k - 2] = static_cast<uint8_t>(x);
            self(self, j - 1, p, x > 0 ? primes | (uint32_t{1} << (j - 2)) : primes);
        }
        e[k - 2] = 0;
    };
    visit(visit, box.N, 0.0, 0);
    if (full) return std::nullopt;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.fraction < b.fraction; });
    Half_Table table;
    table.Width = width;
    table.Fraction.reserve(entries.size());
    table.Size.reserve(entries.size());
    table.Primes.reserve(entries.size());
    table.Exponents.reserve(exponents.size());
    for (const Entry& entry : entries) {
        table.Fraction.push_back(entry.fraction);
        table.Size.push_back(entry.size);
        table.Primes.push_back(entry.primes);
        const auto first = exponents.begin() + static_cast<std::ptrdiff_t>(entry.at) * width;
        table.Exponents.insert(table.Exponents.end(), first, first + width);
    }
    // About one vector a bucket.
    const size_t buckets = std::max<size_t>(1, entries.size());
    table.Buckets = static_cast<double>(buckets);
    table.Bucket.assign(buckets + 1, table.Count());
    for (uint32_t at = table.Count(); at-- > 0;)
        table.Bucket[std::min(static_cast<size_t>(table.Fraction[at] * table.Buckets), buckets)] = at;
    for (size_t k = buckets; k-- > 0;) table.Bucket[k] = std::min(table.Bucket[k], table.Bucket[k + 1]);
    return table;
}

}  // namespace

const Half_Tables* Internal::Tables_For(const Box& box) {
    // The tables of the last few boxes, the last used first.
    static std::list<Half_Tables> kept;
    static uint64_t serial = 0;
    constexpr size_t Kept_Boxes = 4;
    if (box.N < 2 || box.N - 1 > 32) return nullptr;
    std::vector<int32_t> key{box.N};
    bool symmetric = true;
    for (int32_t j = 2; j <= box.N; ++j) {
        const size_t k = static_cast<size_t>(j);
        if (box.Lower[k] > 0 || box.Upper[k] < 0) return nullptr;
        key.insert(key.end(), {box.Prime[k], box.Upper[k], box.Lower[k]});
        symmetric = symmetric && box.Lower[k] == -box.Upper[k];
    }
    for (auto at = kept.begin(); at != kept.end(); ++at)
        if (at->Key == key) {
            kept.splice(kept.begin(), kept, at);
            return &kept.front();
        }
    std::optional<Half_Table> numerators = Make_Half_Table(box, box.Upper);
    if (!numerators) return nullptr;
    std::optional<Half_Table> denominators;
    if (!symmetric) {
        std::vector<int32_t> bound(box.Lower.size());
        for (size_t k = 0; k < bound.size(); ++k) bound[k] = -box.Lower[k];
        denominators = Make_Half_Table(box, bound);
        if (!denominators) return nullptr;
    }
    if (kept.size() == Kept_Boxes) kept.pop_back();
    kept.push_front(Half_Tables{std::move(key), ++serial, std::move(*numerators), std::move(denominators)});
    return &kept.front();
}

namespace {

// The distances between the pairs' errors as found from the tables and as the walk works them
// out are a few units in the last place of 32: the margin is far beyond them.
constexpr double Margin = 1.0e-9;
// A search that has looked at so many pairs without its end in sight hands the degree to the
// walk (a degree that no exponent of 2 within its bound brings near, say).
constexpr size_t Pair_Limit = size_t{1} << 21;

// The walk's result for one unweighted degree from the tables; nothing (no value at all) when
// the search hands the degree to the walk. The pairs within a distance of the target (modulo
// the octave) are looked at in passes that widen the distance fourfold, until the best that the
// walk's arithmetic finds among them lies within the distance less the margin: then every pair
// that could be as good has been looked at.
std::optional<std::optional<Ratio_Parts>> Table_Search(const Half_Tables& tables, const Degree_Search& d) {
    const Box& box = d.Box_Of;
    const double t = d.T;
    using Result = std::optional<Ratio_Parts>;
    // A ratio of 32 bits lies within 31 octaves of 1/1, and the ratio taken lies within half an
    // octave of the target (e(1) is rounded): beyond 31.5 octaves (or not a number) none is taken.
    if (box.Upper[1] < 0 || !(std::fabs(t) <= 31.5 + Margin)) return Result{};
    const Half_Table& numerators = tables.Numerators;
    const Half_Table& denominators = tables.Denominators();
    const uint32_t m = numerators.Count(), count = denominators.Count();

    std::vector<double> place(count);  // where the target falls for each denominator, modulo 1
    for (uint32_t j = 0; j < count; ++j) {
        double w = t + denominators.Size[j];
        w -= std::floor(w);
        place[j] = w < 1.0 ? w : 0.0;
    }

    Indexed_Vector<int32_t> e(1, box.N, 0), best_e(1, box.N, 0);
    double best_err = Nothing_Yet;
    Result best;
    size_t pairs = 0;
    // Pair N / J by the walk's arithmetic: its two sums (the numerator's, minus the
    // denominator's), e(1) and the error.
    const auto consider = [&](uint32_t n, uint32_t j) {
        if ((numerators.Primes[n] & denominators.Primes[j]) != 0) return;  // its ratio comes without them
        const std::optional<Fit> fit = Fit_Of(d, numerators.Size[n], -denominators.Size[j]);
        if (!fit) return;
        const int32_t e1 = fit->E1;
        const double err = fit->Err;
        if (best && err > best_err) return;
        int64_t mapping = 0;
        for (int32_t i = 2; i <= box.N; ++i) {
            e(i) = numerators.Exponent(n, i) - denominators.Exponent(j, i);
            if (d.Val != nullptr) mapping += int64_t{e(i)} * (*d.Val)[static_cast<size_t>(i)];
        }
        if (d.Val != nullptr && mapping + int64_t{e1} * (*d.Val)[1] != d.Steps) return;
        if (best && err == best_err && !Walks_Before(e, best_e)) return;
        e(1) = e1;
        try {
            best = Ratio_Of_Exponents(e);
        } catch (const CONSTRAINT_ERROR&) {
            return;  // beyond 32 bits: the walk passes it by too
        }
        best_err = err;
        best_e = e;
    };
    // The numerators from fraction Low to High (within 0 .. 1) for denominator J; False when
    // the pairs looked at reach Pair_Limit.
    const auto consider_range = [&](uint32_t j, double low, double high) {
        for (uint32_t n = numerators.First_From(low); n < m && numerators.Fraction[n] <= high; ++n) {
            Control_C::Check_Break_Sometimes();
            if (++pairs > Pair_Limit) return false;
            consider(n, j);
        }
        return true;
    };

    // A first distance at which a few pairs lie, and never less than the margin.
    double reach = std::max(2.0 * Margin, 8.0 / (static_cast<double>(m) * static_cast<double>(count)));
    for (;;) {
        for (uint32_t j = 0; j < count; ++j) {
            if ((j & 63) == 0) Control_C::Check_Break_Sometimes();
            const double w = place[j];
            const bool within =
                reach >= 0.5 ? consider_range(j, 0.0, 1.0)
                             : consider_range(j, std::max(0.0, w - reach), std::min(1.0, w + reach)) &&
                                   (w - reach >= 0.0 || consider_range(j, w - reach + 1.0, 1.0)) &&
                                   (w + reach <= 1.0 || consider_range(j, 0.0, w + reach - 1.0));
            if (!within) return std::nullopt;
        }
        // Done: the best lies well within the pairs looked at, or nothing nearer passes the
        // largest difference, or every pair has been looked at.
        if (best && best_err + Margin <= reach) return best;
        if (d.Limit_Error && d.Max_Diff + Margin <= reach) return best;
        if (reach >= 0.5) return best;
        reach *= 4.0;
    }
}

// The searches of Approximate: the table search where it serves, else the walk.
enum class Search { Fastest, Walk_Only };

void Approximate_With(Search search, Scale& s, double max_diff, double weight, int32_t limit, Attribute attribute,
                      bool floats_only, bool limited, bool weighted, bool consistent, double resolution) {
    if (!Scale_Attribute::Is_Numeric(attribute) || limit < 2) Argument_Error(140);
    const Box box(limit, limited);
    std::vector<int64_t> val;
    if (consistent) {
        val.assign(static_cast<size_t>(box.N) + 1, 0);
        for (int32_t i = 1; i <= box.N; ++i) val[static_cast<size_t>(i)] = Checked::Round(resolution * box.Size[static_cast<size_t>(i)]);
    }
    // The tables, made at the first degree that needs them.
    const Half_Tables* tables = nullptr;
    bool tables_looked_for = search == Search::Walk_Only;

    Scale_Bounded::Normalize(s);
    const int32_t count = Scale_Bounded::Length(s);
    for (int32_t k = 1; k <= count; ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, k);
        if (floats_only && p.Is_Rational()) continue;
        const double t = box.Target(p);
        const Degree_Search d{box,
                              consistent ? &val : nullptr,
                              t,
                              consistent ? Checked::Round(resolution * t) : 0,
                              max_diff,
                              limited && max_diff != 0.0,
                              weighted,
                              weight / 1200.0,
                              attribute};
        if (!tables_looked_for) {
            tables = Tables_For(box);
            tables_looked_for = true;
        }
        std::optional<std::optional<Ratio_Parts>> found;
        if (tables != nullptr) found = weighted ? Weighted_Table_Search(*tables, d) : Table_Search(*tables, d);
        const std::optional<Ratio_Parts> best = found ? *found : Walk_Degree(d, search == Search::Walk_Only);
        if (best) Scale_Bounded::Set_Pitch(s, k, Pitch_Of(*best));
    }
}

}  // namespace

void Approximate(Scale& s, double max_diff, double weight, int32_t limit, Attribute attribute, bool floats_only,
                 bool limited, bool weighted, bool consistent, double resolution) {
    Approximate_With(Search::Fastest, s, max_diff, weight, limit, attribute, floats_only, limited, weighted,
                     consistent, resolution);
}

void Approximate_By_Walk(Scale& s, double max_diff, double weight, int32_t limit, Attribute attribute,
                         bool floats_only, bool limited, bool weighted, bool consistent, double resolution) {
    Approximate_With(Search::Walk_Only, s, max_diff, weight, limit, attribute, floats_only, limited, weighted,
                     consistent, resolution);
}

void Rational_Approximations(const Pitch& p, Scale& r, double max_diff, int32_t limit) {
    if (limit < 2) Argument_Error(250);
    const Box box(limit, true);
    const double t = box.Target(p);
    const bool above = t >= 0.0;
    try {
        Walk(box, nullptr, nullptr, [&](Indexed_Vector<int32_t>& e, double pos, double neg, int64_t, double) {
            const double size = pos + neg;
            const std::optional<int32_t> e1 = Two_Exponent(t, size, box.Upper[1]);
            if (!e1) return false;
            const double v = size + *e1;
            if (!(std::fabs(v - t) <= max_diff) || (v > 0.0) != above) return false;
            e(1) = *e1;
            std::optional<Ratio_Parts> ratio;
            try {
                ratio = Ratio_Of_Exponents(e);
            } catch (const CONSTRAINT_ERROR&) {
                return false;  // beyond 32 bits: the next vector
            }
            Scale_Bounded::Append(r, Pitch_Of(*ratio));
            return false;
        });
    } catch (const Scale_Bounded::OVERFLOW&) {
        Scale_Bounded::Sort(r);
        throw;
    }
    Scale_Bounded::Sort(r);
}

namespace {

// The best product of one degree with the commas, and how it was chosen.
class Comma_Search {
public:
    Comma_Search(const Pitch& p, const std::vector<Pitch>& commas, double max_diff, double factor, Attribute attribute,
                 bool weighted)
        : commas_(commas), max_diff_(max_diff), factor_(factor), attribute_(attribute), weighted_(weighted),
          t_(Pitches::Log2_Of(p)) {
        Visit(static_cast<int32_t>(commas.size()), p);
    }

    // The product to take, if any.
    std::optional<Pitch> Result() const {
        if (!best_) return std::nullopt;
        if ((best_error_ < Nothing_Yet && max_diff_ == 0.0) || best_error_ <= max_diff_) return best_;
        return std::nullopt;
    }

private:
    // Comma J (1 .. m; comma 1 turns fastest) down, out and up, applied to Product.
    void Visit(int32_t j, const Pitch& product) {
        if (j == 0) {
            Control_C::Check_Break_Sometimes();
            Consider(product);
            return;
        }
        const Pitch& comma = commas_[static_cast<size_t>(j - 1)];
        Visit(j - 1, Pitches::Divide(product, comma));
        Visit(j - 1, product);
        Visit(j - 1, Pitches::Multiply(product, comma));
    }

    static int32_t Exponent_Of_3(const Pitch& p) {
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
        const int32_t three[1] = {3};
        int32_t exponent[1] = {0};
        Scale_Math::Factorize_Over(r.Numerator, r.Denominator, three, exponent);
        return exponent[0];
    }

    void Consider(const Pitch& c) {
        const double err = std::fabs(Pitches::Log2_Of(c) - t_);
        if (max_diff_ != 0.0 && err > max_diff_) return;
        double value = Attribute_Value(c, attribute_);
        if (attribute_ == Attribute::HARMON) value = c.Is_Rational() ? 1.0 / std::fabs(value) : 1.0e12;
        if (weighted_) value = value * factor_ + err;

        bool take;
        double h = Nothing_Yet;
        const bool tie = std::fabs(value - best_value_) < 1.0e-10;
        if (weighted_ && tie && err != best_error_) {
            // Weighted, equal costs go to the smaller error (CENTS at weight 1 costs every product
            // at or below the degree the same).
            take = err < best_error_;
        } else if (tie && c.Is_Rational()) {
            const Rational_Math_Lib::Rational r = Pitches::Rational_Value(c);
            h = Harmonicity::Expressibility(r.Numerator, r.Denominator);
            if (std::fabs(h - best_expressibility_) < 1.0e-10) {
                const int32_t best_3 = Exponent_Of_3(*best_);
                take = best_3 < 0 && best_3 < Exponent_Of_3(c);
            } else {
                take = h < best_expressibility_;
            }
        } else {
            take = value < best_value_;
        }
        if (!take) return;
        best_ = c;
        best_value_ = value;
        best_error_ = err;
        // A real best has no expressibility to compare an exact candidate's with.
        if (c.Is_Rational() && h == Nothing_Yet) {
            const Rational_Math_Lib::Rational r = Pitches::Rational_Value(c);
            h = Harmonicity::Expressibility(r.Numerator, r.Denominator);
        }
        best_expressibility_ = h;
    }

    const std::vector<Pitch>& commas_;
    double max_diff_, factor_;
    Attribute attribute_;
    bool weighted_;
    double t_;
    std::optional<Pitch> best_;
    double best_value_ = Nothing_Yet, best_error_ = Nothing_Yet, best_expressibility_ = Nothing_Yet;
};

}  // namespace

void Mould(Scale& s, const Scale& commas, double max_diff, double weight, Attribute attribute, bool weighted) {
    const int32_t m = Scale_Bounded::Length(commas);
    if (!Scale_Attribute::Is_Numeric(attribute) || m == 0) Argument_Error(290);
    std::vector<Pitch> list;
    for (int32_t j = 1; j <= m; ++j) list.push_back(Scale_Bounded::Pitch_Of(commas, j));
    Scale_Bounded::Normalize(s);
    for (int32_t k = 1; k <= Scale_Bounded::Length(s); ++k) {
        const Comma_Search search(Scale_Bounded::Pitch_Of(s, k), list, max_diff, weight / 1200.0, attribute, weighted);
        if (const std::optional<Pitch> best = search.Result()) Scale_Bounded::Set_Pitch(s, k, *best);
    }
}

void Superparticular_Steps(Scale& s) {
    Pitch previous = Pitches::Unison;
    Scale result(s.Max());
    for (int32_t k = 1; k <= Scale_Bounded::Length(s); ++k) {
        Pitch step = Pitches::Divide(Scale_Bounded::Pitch_Of(s, k), previous);
        const bool descending = Pitches::Less(step, Pitches::Unison);
        if (descending) step = Pitches::Divide(Pitches::Unison, step);
        const int32_t m0 = Pitch_Functions::First_Coprime_From(step, 1);
        int32_t m = m0;
        if (m0 > 1) {
            const double x = step.Ratio();
            const double a = (static_cast<double>(m0) + 1.0) / m0;  // (m0 + 1) / m0, below the step
            const double b = static_cast<double>(m0) / (m0 - 1.0);  // m0 / (m0 - 1), above it
            if (b / x < x / a) m = m0 - 1;
        }
        const int32_t above = Checked::Add(m, 1);
        const Pitch replaced = descending ? Pitches::From_Fraction(m, above) : Pitches::From_Fraction(above, m);
        previous = Pitches::Multiply(previous, replaced);
        Scale_Bounded::Append(result, previous);
    }
    Scale_Bounded::Copy(result, s);
}

}  // namespace Scale_Approximations
