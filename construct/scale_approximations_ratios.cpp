// The ratio searches of Scale_Approximations: the prime-exponent box walked for each degree,
// the collection of every approximation of one pitch, the comma products and the superparticular
// steps.
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/mapped_ratios.hpp"
#include "construct/scale_approximations.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "model/pitch_functions_means.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Approximations {

namespace {

using Scale_Attribute::Attribute;

constexpr const char* Unit = "scale_approximations";
// A numerator or denominator whose odd part reaches 2**Guard is never formed.
constexpr double Guard = 31.0;
// The start of every best cost, error and value.
constexpr double Nothing_Yet = 1.0e9;

[[noreturn]] void Argument_Error(int point) { throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point(Unit, point)); }

Attribute_Reader& Installed_Reader() {
    static Attribute_Reader reader;
    return reader;
}

double Attribute_Value(const Pitch& p, Attribute a) {
    const Attribute_Reader& reader = Installed_Reader();
    if (!reader) Argument_Error(50);
    return reader(p, a);
}

// The exponent box of the primes 2 .. P(N), indexed 1 .. N.
struct Box {
    int32_t N = 0;
    std::vector<int32_t> Prime;  // P(i); index 0 unused
    std::vector<double> Size;    // log2 P(i)
    std::vector<int32_t> Lower, Upper;

    Box(int32_t limit, bool limited) {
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

    // The size in octaves of the exponents E (1 .. N), summed as the walk sums them: the odd
    // primes' positive and negative parts apart, from the largest prime down, then the sum of the
    // two, then the power of 2. So an exact pitch of the box has the very size of its vector.
    double Size_Of(const Indexed_Vector<int32_t>& e) const {
        double pos = 0.0, neg = 0.0;
        for (int32_t j = N; j >= 2; --j) {
            const int32_t x = e(j);
            const double part = x * Size[static_cast<size_t>(j)];
            if (x > 0) pos = pos + part;
            if (x < 0) neg = neg + part;
        }
        return (pos + neg) + e(1);
    }

    // The target size of P: for an exact pitch that the primes of the box factor, the size of
    // its exponent vector; otherwise log2 of its ratio.
    double Target(const Pitch& p) const {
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
};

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

// Walks the vectors e(2 .. N) of a box in odometer order (e(2) fastest, each exponent from its
// lower bound up), skipping every vector and every sub-box whose positive exponent sum reaches
// Guard octaves or whose negative sum reaches -Guard: the exponents still to choose can only
// add to either sum. Leaf (pos, neg, mapping) sees the vector in E (E(1) is the leaf's to set),
// the two sums and, with a val, its mapping of e(2 .. N); it returns True to end the walk. One
// cancellation check per vector handed to Leaf, counted a row of e(2) at a time (the leaves of
// a row are the walk's tight loop: a large box hands on some 10**8 of them for each degree).
template <class Leaf>
class Walker {
public:
    Walker(const Box& box, const std::vector<int64_t>* val, Leaf& leaf)
        : box_(box), val_(val), leaf_(leaf), e_(1, box.N, 0) {}

    void Walk() { Visit(box_.N, 0.0, 0.0, 0); }

private:
    // Exponent J from the first that the denominator's guard lets through (none after it is
    // skipped: the sum only grows with x) up to the numerator's guard. The row of e(2) hands its
    // vectors to Leaf in the loop itself, and counts their cancellation checks once at its end.
    bool Visit(int32_t j, double pos, double neg, int64_t mapping) {
        if (j < 2) {  // a box of the prime 2 alone
            Control_C::Check_Break_Sometimes();
            return leaf_(e_, pos, neg, mapping);
        }
        const size_t k = static_cast<size_t>(j);
        const double size = box_.Size[k];
        const int64_t steps = val_ != nullptr ? (*val_)[k] : 0;
        const int32_t upper = box_.Upper[k];
        const bool row = j == 2;
        std::size_t leaves = 0;
        bool ended = false;
        int32_t& x = e_(j);
        for (x = First_Inside(box_.Lower[k], size, neg); x <= upper; ++x) {
            const double part = x * size;
            if (x > 0 && pos + part >= Guard) break;  // the numerator too large, and for every larger x
            const double p = x > 0 ? pos + part : pos, n = x < 0 ? neg + part : neg;
            const int64_t m = mapping + int64_t{x} * steps;
            if (row ? (++leaves, leaf_(e_, p, n, m)) : Visit(j - 1, p, n, m)) {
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
    Leaf& leaf_;
    Indexed_Vector<int32_t> e_;
};

// Walks Box with Leaf.
template <class Leaf>
void Walk(const Box& box, const std::vector<int64_t>* val, Leaf&& leaf) {
    Walker<std::remove_reference_t<Leaf>>(box, val, leaf).Walk();
}

// The exponent of 2 that brings a vector of odd size S nearest to T (halves away from zero, as
// std::round), if it lies within Upper (at most 31). Worked out in integers for the walk's
// leaves, without a call of the library's rounding: the truncation toward zero is exact, and so
// is the fraction left, the difference of two numbers of one sign within a factor of two.
[[gnu::always_inline]] inline std::optional<int32_t> Two_Exponent(double t, double s, int32_t upper) {
    const double x = t - s;
    if (!(std::fabs(x) < 1073741824.0)) return std::nullopt;  // beyond every bound (and not a number)
    int32_t r = static_cast<int32_t>(x);
    const double fraction = x - r;
    // Without branches: which way a fraction falls is as good as random from one leaf to the next.
    r += static_cast<int32_t>(fraction >= 0.5) - static_cast<int32_t>(fraction <= -0.5);
    if (r > upper || r < -upper) return std::nullopt;
    return r;
}

Pitch Pitch_Of(const Ratio_Parts& r) { return Pitches::From_Rational({r.Numerator, r.Denominator}); }

}  // namespace

void Set_Attribute_Reader(Attribute_Reader reader) { Installed_Reader() = std::move(reader); }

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

void Approximate(Scale& s, double max_diff, double weight, int32_t limit, Attribute attribute, bool floats_only,
                 bool limited, bool weighted, bool consistent, double resolution) {
    if (!Scale_Attribute::Is_Numeric(attribute) || limit < 2) Argument_Error(140);
    const Box box(limit, limited);
    std::vector<int64_t> val;
    if (consistent) {
        val.assign(static_cast<size_t>(box.N) + 1, 0);
        for (int32_t i = 1; i <= box.N; ++i) val[static_cast<size_t>(i)] = Checked::Round(resolution * box.Size[static_cast<size_t>(i)]);
    }
    const double factor = weight / 1200.0;
    const bool limit_error = limited && max_diff != 0.0;

    Scale_Bounded::Normalize(s);
    const int32_t count = Scale_Bounded::Length(s);
    for (int32_t k = 1; k <= count; ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, k);
        if (floats_only && p.Is_Rational()) continue;
        const double t = box.Target(p);
        const int64_t steps = consistent ? Checked::Round(resolution * t) : 0;

        double best_cost = Nothing_Yet;
        std::optional<Ratio_Parts> best;
        // A vector whose error passes: its cost and, when it is the best so far, its ratio.
        const auto consider = [&](Indexed_Vector<int32_t>& e, int32_t e1, double err) __attribute__((noinline)) {
            e(1) = e1;
            try {
                std::optional<Ratio_Parts> ratio;
                double cost = err;
                if (weighted) {
                    if (attribute == Attribute::HARMON) {
                        cost = factor * (1.0 / Harmonicity::Vector_Harmonicity(e)) + err;
                    } else {
                        ratio = Ratio_Of_Exponents(e);
                        cost = factor * Attribute_Value(Pitch_Of(*ratio), attribute) + err;
                    }
                }
                if (cost < best_cost) {
                    if (!ratio) ratio = Ratio_Of_Exponents(e);
                    best = ratio;
                    if (err == 0.0) return true;
                    best_cost = cost;
                }
            } catch (const CONSTRAINT_ERROR&) {
                // the ratio or its attribute does not fit: the next vector
            } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            }
            return false;
        };
        // Every leaf of the walk: the checks that turn most vectors away, kept in the walk's loop.
        Walk(box, consistent ? &val : nullptr,
             [&](Indexed_Vector<int32_t>& e, double pos, double neg, int64_t mapping) __attribute__((always_inline)) {
                 const double size = pos + neg;
                 const std::optional<int32_t> e1 = Two_Exponent(t, size, box.Upper[1]);
                 if (!e1) return false;
                 const double err = std::fabs((size + *e1) - t);
                 if (limit_error && err > max_diff) return false;
                 if (consistent && mapping + int64_t{*e1} * val[1] != steps) return false;
                 // Unweighted, the cost is the error: most leaves end here, before the ratio is made.
                 if (!weighted && !(err < best_cost)) return false;
                 return consider(e, *e1, err);
             });
        if (best) Scale_Bounded::Set_Pitch(s, k, Pitch_Of(*best));
    }
}

void Rational_Approximations(const Pitch& p, Scale& r, double max_diff, int32_t limit) {
    if (limit < 2) Argument_Error(250);
    const Box box(limit, true);
    const double t = box.Target(p);
    const bool above = t >= 0.0;
    try {
        Walk(box, nullptr, [&](Indexed_Vector<int32_t>& e, double pos, double neg, int64_t) {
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
        if (std::fabs(value - best_value_) < 1.0e-10 && c.Is_Rational()) {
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
