/*
 * Searches for the ratios that an equal division maps to a target number of steps by walking
 * vectors of prime exponents. The Box constructor fixes the size window, the steps and bound of
 * each odd prime and, for a window narrower than an octave, a table of small-prime vectors sorted
 * by fractional size. During a walk Select_Inner picks candidates from that table, and Qualifier
 * then finds the power of 2, tests the vector and has the ratio multiplied out. The walk writes
 * exponents_ while Primitive and Ratio read it, so these two describe a vector only during its
 * leaf call.
 */
#include "analysis/mapped_ratios.hpp"

#include <algorithm>

#include "analysis/harmonicity.hpp"
#include "foundation/checked.hpp"
#include "foundation/errors.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"

namespace Mapped_Ratios {

namespace {

// The window of the inner block's selection is widened a little, so that the rounding of the
// sums formed there never keeps out a vector that Two_Exponent takes.
constexpr double Inner_Margin = 1.0e-9;

}  // namespace

// The count includes 2: a limit of 6 leads to the prime 7 and gives 4. Running past the end of the
// prime table is caught here and answered with the whole table.
int32_t Prime_Count_For(int32_t limit) {
    if (limit < 2) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("mapped_ratios", 15));
    try {
        return Harmonicity::Prime_Index(Harmonicity::Next_Prime(limit));
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        return Harmonicity::Prime_Count();
    }
}

Box::Box(double step, int32_t count, int32_t steps, double width) : steps_(steps) {
    target_ = steps * step;
    lower_ = std::max(0.0, target_ - width);
    // Measured from the clamped lower end, so the window keeps its full width: target 0.1 and
    // width 0.3 give 0 to 0.6, not 0 to 0.4.
    upper_ = lower_ + 2.0 * width;
    two_steps_ = Scale_Math::Rounded_Quotient(1.0, step);
    // Starts at the second prime because 2 is handled apart, through two_steps_ and Two_Exponent;
    // primes_[0] is therefore 3.
    for (int32_t i = 2; i <= count; ++i) {
        Odd_Prime p;
        p.Prime = Harmonicity::Nth_Prime(i);
        p.Size = std::log2(static_cast<double>(p.Prime));
        p.Steps = Scale_Math::Rounded_Quotient(p.Size, step);
        // For 3 this is floor(31 / 1.585) = 19, for 5 it is floor(31 / 2.322) = 13.
        p.Bound = static_cast<int32_t>(std::floor(31.0 / p.Size));
        primes_.push_back(p);
    }
    exponents_.assign(primes_.size(), 0);
    // The inner block, in odometer order, within the bounds on its own.
    narrow_ = upper_ - lower_ + 2.0 * Inner_Margin < 1.0;
    if (!narrow_) return;
    // The minimum covers a box with fewer than two odd primes.
    inner_count_ = std::min(Inner_Most, primes_.size());
    Inner_Vector v{};
    for (size_t k = 0; k < inner_count_; ++k) v.E[k] = -primes_[k].Bound;
    for (;;) {
        double pos = 0.0, neg = 0.0;
        for (size_t k = 0; k < inner_count_; ++k) (v.E[k] > 0 ? pos : neg) += v.E[k] * primes_[k].Size;
        if (pos < 31.0 && neg > -31.0) {
            const double size = pos + neg;
            // A power of 2 shifts a size by whole octaves, so only the fraction decides whether a
            // vector can reach the window: 3/5 has size -0.737 and fraction 0.263. The index is
            // read before the push and so names the slot that v is about to take.
            keys_.push_back({size - std::floor(size), static_cast<int32_t>(inner_.size())});
            inner_.push_back(v);
        }
        size_t k = 0;
        while (k < inner_count_ && v.E[k] == primes_[k].Bound) v.E[k] = -primes_[k].Bound, ++k;
        if (k == inner_count_) break;
        ++v.E[k];
    }
    std::sort(keys_.begin(), keys_.end(), [](const Inner_Key& a, const Inner_Key& b) { return a.Fraction < b.Fraction; });
}

void Box::Select_Inner(double outer_size) {
    hits_.clear();
    const double width = upper_ - lower_ + 2.0 * Inner_Margin;
    double start = lower_ - Inner_Margin - outer_size;
    // Folds the start into one octave, matching the stored fractions. With a window of 0.5 to 0.6
    // and an outer size of 0.8, -0.3 becomes 0.7 and fractions of about 0.7 to 0.8 are taken.
    start -= std::floor(start);
    const double end = start + width;
    const auto by_fraction = [](const Inner_Key& key, double x) { return key.Fraction < x; };
    for (auto it = std::lower_bound(keys_.begin(), keys_.end(), start, by_fraction);
         it != keys_.end() && it->Fraction <= end; ++it)
        hits_.push_back(it->Index);
    // The range wraps past the octave: a start of 0.95 and an end of 1.05 also take fractions up
    // to 0.05. The width is below 1, so the two ranges cannot overlap and no index enters twice.
    if (end > 1.0) {
        for (auto it = keys_.begin(); it != keys_.end() && it->Fraction <= end - 1.0; ++it) hits_.push_back(it->Index);
    }
    // Indexes were given in odometer order, so sorting them restores the visiting order that the
    // fraction order had lost.
    std::sort(hits_.begin(), hits_.end());
}

// With a target of 0.585 and the odd part 3 (1.585 octaves) the rounded exponent is -1, giving
// 3/2.
std::optional<int32_t> Box::Two_Exponent(double odd_size) const {
    const double two = std::round(target_ - odd_size);
    // The limit keeps the shift in Ratio within a signed 32-bit integer; written as a negation,
    // the test also refuses a NaN.
    if (!(std::fabs(two) <= 30.0)) return std::nullopt;
    const double size = odd_size + two;
    // Tests the exact window, which drops the extra vectors that Inner_Margin let through.
    if (size < lower_ || size > upper_) return std::nullopt;
    return static_cast<int32_t>(two);
}

// A common divisor means that the ratio is a power of a simpler one: 9/4 has exponents -2 and 2,
// divisor 2, and is refused as the square of 3/2.
bool Box::Primitive(int32_t e1) const {
    int32_t g = std::abs(e1);
    for (int32_t e : exponents_) g = Integer_Math::Gcd(g, e);
    return g == 1;
}

// Positive exponents multiply the numerator, negative ones the denominator. The walk bounds only
// the odd parts, so the power of 2 can still overflow 32 bits; the checked product then raises,
// and the result is empty.
std::optional<Rational> Box::Ratio(int32_t e1) const {
    try {
        int32_t numerator = 1, denominator = 1;
        for (size_t k = 0; k < primes_.size(); ++k) {
            const int32_t e = exponents_[k];
            int32_t& side = e > 0 ? numerator : denominator;
            for (int32_t m = 0; m < std::abs(e); ++m) side = Checked::Mul(side, primes_[k].Prime);
        }
        int32_t& side = e1 > 0 ? numerator : denominator;
        side = Checked::Mul(side, int32_t{1} << std::abs(e1));
        return Rational{numerator, denominator};
    } catch (const CONSTRAINT_ERROR&) {
        return std::nullopt;
    }
}

namespace {

// Passes the ratio of the vector visited to Found when it qualifies.
struct Qualifier {
    Box& box;
    const std::function<void(Rational)>& found;
    // Since neg is not above 0, the sum is the signed size of the odd part. The exponent of 2
    // comes first because the later tests need it, and the multiplication comes last, for vectors
    // that passed the rest.
    void operator()(double pos, double neg, int64_t mapping, int64_t) const {
        const std::optional<int32_t> e1 = box.Two_Exponent(pos + neg);
        if (!e1 || !box.Maps_To_Target(mapping, *e1) || !box.Primitive(*e1)) return;
        if (const std::optional<Rational> ratio = box.Ratio(*e1)) found(*ratio);
    }
};

}  // namespace

void For_Each_Ratio(Box& box, const std::function<void(Rational)>& found) { box.Walk(Qualifier{box, found}); }

// Uses the same Qualifier as For_Each_Ratio, so only the way of visiting differs; the count
// returned includes vectors that never reach the leaf.
int64_t For_Each_Ratio_Literally(Box& box, const std::function<void(Rational)>& found) {
    return box.Walk_Every_Vector(Qualifier{box, found});
}

}  // namespace Mapped_Ratios
