// The staged nearest-ratio search within a prime limit.
#include "analysis/nearest_ratio.hpp"

#include <cmath>
#include <limits>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"

namespace Nearest_Ratio {

namespace {

// Products are built in 64 bits and compared with this bound after each multiplication, so a
// factor too many is noticed while the value is still exact and the later casts to 32 bits lose
// nothing.
constexpr int64_t Largest = std::numeric_limits<int32_t>::max();

// What became of one candidate.
enum class Candidate { Looked_At, Skipped, Dropped };

// The best candidate, its distance and its newest exponent carry over from stage to stage, so a
// later stage has to beat what the shorter prime lists reached. One object therefore serves one
// search.
class Stages {
public:
    Stages(double target, const std::vector<Prime_Range>& primes)
        : target_(target), size_(std::log2(target)), count_(static_cast<int>(primes.size())) {
        for (const Prime_Range& range : primes) {
            const double log = std::log2(static_cast<double>(range.Prime));
            // The highest power that stays below 2^31: for 3, 31 / 1.585 rounds down to 19, and
            // 3^19 is 1162261467, while 3^20 no longer fits.
            const int32_t most = static_cast<int32_t>(std::floor(31.0 / log));
            primes_.push_back(range.Prime);
            logs_.push_back(log);
            lower_.push_back(std::max(range.Lower, -most));
            upper_.push_back(std::min(range.Upper, most));
        }
        exponents_.assign(primes.size(), 0);
    }

    std::optional<Rational_Math_Lib::Rational> Run(double max_diff) {
        std::optional<Rational_Math_Lib::Rational> result;
        for (int stage = 1; stage <= count_; ++stage) {
            Run_Stage(stage);
            // A max_diff of 0 means no limit. newest_exponent_ dates from the stage that set the
            // best, so a stage without improvement either stores the same ratio again or leaves
            // the result alone.
            if (found_ && (best_ <= max_diff || max_diff == 0.0) && (stage == 1 || newest_exponent_ != 0))
                result = best_ratio_;
            if (found_ && best_ == 0.0) break;
        }
        return result;
    }

private:
    // Index k of the vectors is the prime p(k + 1): 0 is the prime 2, whose exponent is t.
    void Run_Stage(int stage) {
        if (stage == 1) {
            Control_C::Check_Break_Sometimes();
            Evaluate(stage);
            return;
        }
        const int newest = stage - 1;
        for (int k = 1; k <= newest; ++k) {
            if (lower_[k] > upper_[k]) return;  // a range without exponents: no candidate
            exponents_[k] = lower_[k];
        }
        while (true) {
            Control_C::Check_Break_Sometimes();
            const Candidate candidate = Evaluate(stage);
            if (candidate == Candidate::Looked_At && best_ == 0.0) return;
            if (candidate == Candidate::Dropped && exponents_[newest] == upper_[newest]) return;
            // Advances the odometer: positions at their upper bound return to the lower one and
            // carry. With bounds -1 .. 1 for 3 and 5, the exponents (1, -1) are followed by (-1,
            // 0). A carry past the newest prime means that the stage is through.
            int k = 1;
            while (k <= newest && exponents_[k] == upper_[k]) {
                exponents_[k] = lower_[k];
                ++k;
            }
            if (k > newest) return;
            ++exponents_[k];
        }
    }

    Candidate Evaluate(int stage) {
        double pos = 0.0, neg = 0.0;
        for (int k = 1; k < stage; ++k) {
            if (exponents_[k] > 0) pos += exponents_[k] * logs_[k];
            if (exponents_[k] < 0) neg += exponents_[k] * logs_[k];
        }
        // These are sizes in octaves, so 31 stands for 2^31. The answer is Skipped because
        // Run_Stage may end the stage on Dropped, but goes on after Skipped.
        if (!(neg > -31.0 && pos < 31.0)) return Candidate::Skipped;
        int64_t numerator = 1, denominator = 1;
        for (int k = 1; k < stage; ++k) {
            int64_t& product = exponents_[k] > 0 ? numerator : denominator;
            for (int32_t n = std::abs(exponents_[k]); n > 0; --n) {
                product *= primes_[k];
                if (product > Largest) return Candidate::Dropped;
            }
        }
        // neg is 0 or negative, so pos + neg is the size of the odd quotient. For the target 1.5
        // and 3^1 the rest is 0.585 - 1.585 = -1, so the denominator is doubled: 3/2.
        const double rest = size_ - pos - neg;
        if (!(rest > static_cast<double>(std::numeric_limits<int32_t>::min()) - 0.5 &&
              rest < static_cast<double>(Largest) + 0.5))
            return Candidate::Dropped;
        const int64_t t = static_cast<int64_t>(std::round(rest));  // halves away from zero
        // The upper bound of 2 limits both directions of t; its lower bound is not consulted.
        if (std::abs(t) > upper_[0]) return Candidate::Skipped;
        if (std::abs(t) > 30) return Candidate::Dropped;
        int64_t& product = t >= 0 ? numerator : denominator;
        // An odd product below 2^31 shifted by at most 30 places stays below 2^61, so the check
        // that follows sees the true value.
        product <<= std::abs(t);
        if (product > Largest) return Candidate::Dropped;
        const double difference =
            std::fabs(static_cast<double>(numerator) / static_cast<double>(denominator) - target_);
        // Of two equally distant candidates the earlier one stays. As best_ starts at 1.0e9, a
        // candidate at that distance or beyond is not taken.
        if (difference < best_) {
            best_ = difference;
            found_ = true;
            best_ratio_ = {static_cast<int32_t>(numerator), static_cast<int32_t>(denominator)};
            newest_exponent_ = stage == 1 ? 0 : exponents_[stage - 1];
        }
        return Candidate::Looked_At;
    }

    double target_;
    double size_;
    int count_;
    std::vector<int32_t> primes_;
    std::vector<double> logs_;
    std::vector<int32_t> lower_, upper_, exponents_;
    double best_ = 1.0e9;
    bool found_ = false;
    Rational_Math_Lib::Rational best_ratio_{};
    int32_t newest_exponent_ = 0;
};

}  // namespace

int32_t Primes_For_Limit(int32_t limit) {
    if (limit < 2) throw ARGUMENT_ERROR("Prime limit below 2");
    if (limit == std::numeric_limits<int32_t>::max()) return Harmonicity::Prime_Count();
    try {
        // The index counts from 1 and so is also the number of primes: limit 10 leads to 11, the
        // fifth prime, and gives 5.
        return Harmonicity::Prime_Index(Harmonicity::Next_Prime(limit));
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        return Harmonicity::Prime_Count();  // beyond the prime table: all of it
    }
}

std::vector<Prime_Range> Ranges_Of_Settings(int32_t count) {
    std::vector<Prime_Range> ranges;
    for (int32_t i = 1; i <= count; ++i)
        ranges.push_back({Harmonicity::Nth_Prime(i), Harmonicity::Lower_Exponent_Limit(i),
                          Harmonicity::Upper_Exponent_Limit(i)});
    return ranges;
}

std::optional<Rational_Math_Lib::Rational> Search(double target, const std::vector<Prime_Range>& primes,
                                                  double max_diff) {
    if (!(target > 0.0 && std::isfinite(target))) throw ARGUMENT_ERROR("Target ratio not above 0");
    if (primes.empty()) throw ARGUMENT_ERROR("No primes to search");
    return Stages(target, primes).Run(max_diff);
}

std::optional<Rational_Math_Lib::Rational> Search_Within_Limit(double target, int32_t limit, double max_diff) {
    const int32_t count = Primes_For_Limit(limit);
    // Search tests this again; here it comes before the exponent settings are read, and after the
    // limit, whose error therefore wins when both arguments are bad.
    if (!(target > 0.0 && std::isfinite(target))) throw ARGUMENT_ERROR("Target ratio not above 0");
    return Search(target, Ranges_Of_Settings(count), max_diff);
}

Armed_Outcome Search_Armed(double target, int32_t limit, double max_diff) {
    struct Armed {
        Armed() { Control_C::Enable(); }
        // Runs on every way out, also when an ARGUMENT_ERROR passes through, so cancellation does
        // not stay armed after the call.
        ~Armed() { Control_C::Disable(); }
        Armed(const Armed&) = delete;
        Armed& operator=(const Armed&) = delete;
    } armed;
    Armed_Outcome outcome;
    try {
        outcome.Ratio = Search_Within_Limit(target, limit, max_diff);
    } catch (const Control_C::Control_C&) {
        outcome.Stopped = true;
    }
    return outcome;
}

}  // namespace Nearest_Ratio
