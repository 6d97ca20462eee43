// The weighted and consistent approximations against the literal walk of the whole box, with the
// attributes as the desktop's reader gives them: every attribute that can weigh a candidate,
// thousands of random degrees, limits 3 to 29 (the larger ones in narrow exponent limits, so
// that the literal walk stays quick), weights of 0 up to 10, consistency with several divisions,
// exponent limits with and without a largest difference. Every degree's result must be the
// walk's to the last bit: the search may skip only what cannot improve on its best.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_approximations.hpp"
#include "desktop/scale_desktop.hpp"
#include "model/scale_bounded.hpp"

using Pitches::Pitch;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;
namespace SA = Scale_Approximations;

namespace {

// Every degree of S, exact ones as n/d and real ones as the bits of their size.
std::string Bytes(const Scale& s) {
    std::string text;
    for (int32_t k = 0; k <= Scale_Bounded::Length(s); ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, k);
        char image[64];
        if (p.Is_Rational()) {
            const auto r = Pitches::Rational_Value(p);
            std::snprintf(image, sizeof image, " %d/%d", r.Numerator, r.Denominator);
        } else {
            std::snprintf(image, sizeof image, " %a", Pitches::Log2_Of(p));
        }
        text += image;
    }
    return text;
}

class Draw {
public:
    explicit Draw(uint64_t seed) : bits_(seed) {}
    int32_t Below(int32_t n) { return static_cast<int32_t>(bits_() % static_cast<uint64_t>(n)); }
    double Unit() { return static_cast<double>(bits_() >> 11) * 0x1.0p-53; }
    double Between(double a, double b) { return a + (b - a) * Unit(); }
    bool Chance(int32_t percent) { return Below(100) < percent; }

private:
    std::mt19937_64 bits_;
};

constexpr int32_t Primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};

// A small ratio of the primes up to Limit, near the octave.
Pitch Small_Ratio(Draw& draw, int32_t limit) {
    for (;;) {
        int64_t n = 1, d = 1;
        for (int32_t i = 1; i < 10 && Primes[i] <= limit; ++i) {
            int32_t x = draw.Chance(60) ? 0 : draw.Below(5) - 2;
            for (; x > 0; --x) n *= Primes[i];
            for (; x < 0; ++x) d *= Primes[i];
        }
        while (n < d) n *= 2;
        while (n >= 2 * d) d *= 2;
        if (n < (int64_t{1} << 30)) return Pitches::From_Fraction(static_cast<int32_t>(n), static_cast<int32_t>(d));
    }
}

Pitch Random_Degree(Draw& draw, int32_t limit) {
    switch (draw.Below(5)) {
        case 0: return Pitches::From_Octaves(draw.Between(-0.2, 2.2));
        case 1: return Small_Ratio(draw, limit);  // exact: may end the walk early
        case 2: return Pitches::To_Float_Pitch(Small_Ratio(draw, limit));
        case 3: return Pitches::From_Octaves(draw.Below(12) / 12.0);  // 12-ET
        default: return Pitches::From_Octaves(draw.Below(31) / 31.0);
    }
}

// The exponent limits of every prime: the exponent of 2 wide, the odd primes up to Limit narrow
// enough that their box holds a few hundred vectors; now and then a range that leaves 0 out.
void Narrow_Limits(Draw& draw, int32_t limit) {
    Harmonicity::Set_Exponent_Limits(1, -20 - draw.Below(12), 20 + draw.Below(12));
    int32_t room = 400;
    for (int32_t i = 2; i <= 10; ++i) {
        int32_t low = 0, high = 0;
        if (Primes[i - 1] <= limit && room >= 3) {
            const int32_t width = room >= 25 && draw.Chance(40) ? 2 : 1;
            low = -draw.Below(width + 1);
            high = draw.Below(width + 1);
            if (draw.Chance(4)) low = high = 1;
            room /= high - low + 1;
        }
        Harmonicity::Set_Exponent_Limits(i, low, high);
    }
}

class Weighted_Walk : public ::testing::Test {
protected:
    void SetUp() override {
        Scale_Desktop::Initialize();
        Harmonicity::Initialize();
    }
    void TearDown() override { Harmonicity::Initialize(); }
};

}  // namespace

TEST_F(Weighted_Walk, EveryWeighingAttributeAgainstTheLiteralWalk) {
    Draw draw(20261229);
    int32_t degrees_compared = 0;
    for (int a = 0; a < static_cast<int>(Attribute::DIFF_ET); ++a) {
        const Attribute attribute = static_cast<Attribute>(a);
        if (!Scale_Attribute::Is_Numeric(attribute)) continue;
        // The attributes with a bound of their own take more rounds: they are the ones skipped.
        const bool bounded = attribute == Attribute::HARMON || attribute == Attribute::CENTS ||
                             attribute == Attribute::COPFR || attribute == Attribute::RECTANGULAR ||
                             attribute == Attribute::WILSON || attribute == Attribute::TENNEY ||
                             attribute == Attribute::HEIGHT;
        for (int32_t round = 0, rounds = bounded ? 60 : 8; round < rounds; ++round) {
            const int32_t limits[] = {3, 5, 7, 11, 13, 17, 19, 23, 29};
            int32_t limit = limits[draw.Below(9)];
            Harmonicity::Initialize();
            const bool limited = limit > 5 || draw.Chance(30);
            if (limited) Narrow_Limits(draw, limit);
            if (attribute == Attribute::HARMON && draw.Chance(50)) {
                // Other coefficients, now and then a negative one (no bound then).
                for (int32_t i = 0; i <= 10; ++i)
                    Harmonicity::Set_Harmonicity_Coefficient(i, draw.Chance(5) ? -0.5 : draw.Between(0.0, 3.0));
            }
            const double diffs[] = {0.0, 0.0, 5.0, 30.0};
            const double max_diff = diffs[draw.Below(4)] / 1200.0;
            const double weights[] = {0.0, 1.0, 1.0, 10.0, 0.3, 100.0};
            const double weight = weights[draw.Below(6)];
            const bool consistent = draw.Chance(35);
            const double divisions[] = {5.0, 12.0, 19.0, 22.0, 31.0, 53.0, 12.5};
            const double resolution = consistent ? divisions[draw.Below(7)] : 12.0;
            const bool floats_only = draw.Chance(15);
            std::vector<Pitch> degrees;
            for (int32_t k = draw.Below(5) + 1; k > 0; --k) degrees.push_back(Random_Degree(draw, limit));
            degrees.push_back(Pitches::From_Fraction(2, 1));
            Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(degrees.size()));
            for (size_t k = 0; k < degrees.size(); ++k) list(static_cast<int32_t>(k + 1)) = degrees[k];
            Scale fast(100), walked(100);
            Scale_Bounded::Set_From_Array(list, fast);
            Scale_Bounded::Set_From_Array(list, walked);
            const std::string given = Bytes(fast);
            SA::Approximate(fast, max_diff, weight, limit, attribute, floats_only, limited, true, consistent,
                            resolution);
            SA::Approximate_By_Walk(walked, max_diff, weight, limit, attribute, floats_only, limited, true, consistent,
                                    resolution);
            ASSERT_EQ(Bytes(fast), Bytes(walked))
                << Scale_Attribute::Attrib_Util::Image(attribute, 0) << " round " << round << " limit " << limit
                << " weight " << weight << (consistent ? " consistent " + std::to_string(resolution) : "")
                << (limited ? " limited" : "") << " of" << given;
            degrees_compared += static_cast<int32_t>(degrees.size());
        }
    }
    EXPECT_GT(degrees_compared, 2000);
}

// 12-ET in the 7-limit, weighted by the attributes with a bound of their own at the start's
// weight 1 (CENTS among them, where every ratio at or below a degree costs the same but for the
// rounding: ties, the first of them in the walk's order taken): the same as the literal walk.
TEST_F(Weighted_Walk, TwelveEqualInThe7Limit) {
    Scale_Bounded::Pitch_Array list(1, 12);
    for (int32_t k = 1; k <= 11; ++k) list(k) = Pitches::From_Octaves(k / 12.0);
    list(12) = Pitches::From_Fraction(2, 1);
    for (const Attribute attribute :
         {Attribute::HARMON, Attribute::RECTANGULAR, Attribute::WILSON, Attribute::TENNEY, Attribute::HEIGHT,
          Attribute::CENTS}) {
        for (const bool consistent : {false, true}) {
            Scale fast(20), walked(20);
            Scale_Bounded::Set_From_Array(list, fast);
            Scale_Bounded::Set_From_Array(list, walked);
            SA::Approximate(fast, 0.0, 1.0, 7, attribute, false, false, true, consistent, 12.0);
            SA::Approximate_By_Walk(walked, 0.0, 1.0, 7, attribute, false, false, true, consistent, 12.0);
            EXPECT_EQ(Bytes(fast), Bytes(walked)) << Scale_Attribute::Attrib_Util::Image(attribute, 0);
        }
    }
}

// CENTS at weight 1 in the 3-limit: every ratio at or below a degree costs the degree's size but
// for the rounding of its cents and its error, so the costs of those ratios differ by some
// 1.0e-16 only. Those are ties, and the first of them in the walk's order (the exponent of 3
// from its lowest up) is taken, by the search and by the literal walk alike, not the one that
// the rounding makes cheapest. The expected ratio is worked out here from the walk's rule: the
// vectors within the guard of 31 octaves, the exponent of 2 rounded to the degree, ratios
// within 32 bits, a candidate replacing the best only below it by more than 1.0e-11 of its size.
TEST_F(Weighted_Walk, CostsEqualButForRoundingGoToTheFirstInTheWalksOrder) {
    const double size_3 = std::log2(3.0);
    const int32_t bound = static_cast<int32_t>(std::floor(31.0 / size_3));
    int32_t decided_by_rounding = 0;
    for (const bool consistent : {false, true}) {
        for (int32_t k = 1; k <= 11; ++k) {
            const double t = k / 12.0;
            std::string expected;
            double best = 1.0e9, threshold = 1.0e9;
            bool cheaper_later = false;
            for (int32_t x = -bound; x <= bound; ++x) {
                const double odd = x * size_3;
                const int32_t e1 = static_cast<int32_t>(std::round(t - odd));
                if (std::abs(e1) > 31) continue;
                if (consistent && x * 19 + e1 * 12 != k) continue;
                int64_t n = 1, d = 1;
                for (int32_t i = 0; i < std::abs(x); ++i) (x > 0 ? n : d) *= 3;
                for (int32_t i = 0; i < std::abs(e1); ++i) (e1 > 0 ? n : d) *= 2;
                if (n > INT32_MAX || d > INT32_MAX) continue;
                const double err = std::fabs((odd + e1) - t);
                const double cost =
                    (1.0 / 1200.0) * (1200.0 * std::log2(static_cast<double>(n) / static_cast<double>(d))) + err;
                if (cost < threshold) {
                    expected = " " + std::to_string(n) + "/" + std::to_string(d);
                    best = cost;
                    threshold = cost - 1.0e-11 * std::max(1.0, std::fabs(cost));
                    cheaper_later = false;
                    if (err == 0.0) break;
                } else if (cost < best) {
                    cheaper_later = true;  // a tie that the rounding alone makes cheaper
                }
            }
            ASSERT_FALSE(expected.empty());
            decided_by_rounding += cheaper_later ? 1 : 0;
            Scale fast(4), walked(4);
            Scale_Bounded::Append(fast, Pitches::From_Octaves(t));
            Scale_Bounded::Append(walked, Pitches::From_Octaves(t));
            SA::Approximate(fast, 0.0, 1.0, 3, Attribute::CENTS, false, false, true, consistent, 12.0);
            SA::Approximate_By_Walk(walked, 0.0, 1.0, 3, Attribute::CENTS, false, false, true, consistent, 12.0);
            EXPECT_EQ(Bytes(fast), " 1/1" + expected) << k << (consistent ? " consistent" : "");
            EXPECT_EQ(Bytes(walked), " 1/1" + expected) << k << (consistent ? " consistent" : "");
        }
    }
    // The rule decides: for some degrees a later tie costs less by its rounding alone.
    EXPECT_GT(decided_by_rounding, 0);
}
