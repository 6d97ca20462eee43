// The weighted and consistent approximations against the literal walk of the whole box, with the
// attributes as the desktop's reader gives them: every attribute that can weigh a candidate,
// thousands of random degrees, limits 3 to 29 (the larger ones in narrow exponent limits, so
// that the literal walk stays quick), weights from -1 up to 100 and the weights at which an
// attribute that grows with the size ties every ratio at or below a degree, consistency with
// several divisions, exponent limits with and without a largest difference. Every degree's result
// must be the walk's to the last bit: the search may skip only what cannot be chosen.
#include <gtest/gtest.h>

#include <algorithm>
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

// The weight at which an attribute that grows with the size at a fixed rate costs every ratio at
// or below a degree the same (CENTS at 1: 1/1200 of its cents, the size itself): the ties that
// the error breaks. 0 for the other attributes.
double Tie_Weight(Attribute a) {
    switch (a) {
        case Attribute::CENTS: case Attribute::TWELVE: case Attribute::STEP_DIFF: return 1.0;
        case Attribute::SEMITONE: case Attribute::MIDI_NOTE: return 100.0;
        case Attribute::OCTAVE: case Attribute::DUODECIMAL: case Attribute::LOG_FRACT: return 1200.0;
        default: return 0.0;
    }
}

// The attributes whose value takes long to work out (a sum over a table, a walk of the
// Stern-Brocot tree, an expression): compared in the smallest boxes only.
bool Slow(Attribute a) {
    return a == Attribute::ENTROPY || a == Attribute::STERN || a == Attribute::EXPRESSION ||
           a == Attribute::CONVERGENTS || a == Attribute::DEPTH;
}

TEST_F(Weighted_Walk, EveryWeighingAttributeAgainstTheLiteralWalk) {
    Draw draw(20261229);
    int32_t degrees_compared = 0;
    for (int a = 0; a < static_cast<int>(Attribute::DIFF_ET); ++a) {
        const Attribute attribute = static_cast<Attribute>(a);
        if (!Scale_Attribute::Is_Numeric(attribute)) continue;
        for (int32_t round = 0, rounds = Slow(attribute) ? 12 : 30; round < rounds; ++round) {
            Harmonicity::Initialize();
            // The boxes: all of the 3-, 5- and (for the quick attributes) 7-limit, or narrow
            // exponent limits of the primes up to 29, which now and then leave 0 out.
            int32_t limit = 5;
            bool limited = false;
            const int32_t kind = draw.Below(100);
            if (kind < 15) {
                limit = 3;
            } else if (kind < 55) {
                limit = 5;
            } else if (kind < 62 && !Slow(attribute)) {
                limit = 7;
            } else {
                const int32_t limits[] = {3, 5, 7, 11, 13, 17, 19, 23, 29};
                limit = limits[draw.Below(9)];
                limited = true;
                Narrow_Limits(draw, limit);
            }
            if ((attribute == Attribute::HARMON || attribute == Attribute::INV_HARMON) && draw.Chance(50)) {
                // Other coefficients, now and then a negative one.
                for (int32_t i = 0; i <= 10; ++i)
                    Harmonicity::Set_Harmonicity_Coefficient(i, draw.Chance(5) ? -0.5 : draw.Between(0.0, 3.0));
            }
            const double diffs[] = {0.0, 0.0, 5.0, 30.0};
            const double max_diff = diffs[draw.Below(4)] / 1200.0;
            const double weights[] = {0.0, 1.0, 1.0, 0.5, 0.1, 1.0e-3, 3.0, 10.0, 100.0, -1.0, -0.5, Tie_Weight(attribute)};
            const double weight = weights[draw.Below(12)];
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
                << (limited ? " limited" : "") << " max_diff " << max_diff * 1200.0 << " of" << given;
            degrees_compared += static_cast<int32_t>(degrees.size());
        }
    }
    EXPECT_GT(degrees_compared, 5000);
}

// 12-ET in the whole 7-limit box, weighted by attributes of either kind of bound at the start's
// weight 1 and at 0.5 (CENTS among them, where at weight 1 every ratio at or below a degree costs
// the same but for the rounding: ties, the smallest error taken): the same as the literal walk.
TEST_F(Weighted_Walk, TwelveEqualInThe7Limit) {
    Scale_Bounded::Pitch_Array list(1, 12);
    for (int32_t k = 1; k <= 11; ++k) list(k) = Pitches::From_Octaves(k / 12.0);
    list(12) = Pitches::From_Fraction(2, 1);
    for (const Attribute attribute :
         {Attribute::HARMON, Attribute::RECTANGULAR, Attribute::WILSON, Attribute::TENNEY, Attribute::HEIGHT,
          Attribute::CENTS, Attribute::GRADUS, Attribute::MAX, Attribute::WEIL}) {
        for (const bool consistent : {false, true}) {
            for (const double weight : {1.0, 0.5}) {
                if (weight != 1.0 && consistent) continue;
                Scale fast(20), walked(20);
                Scale_Bounded::Set_From_Array(list, fast);
                Scale_Bounded::Set_From_Array(list, walked);
                SA::Approximate(fast, 0.0, weight, 7, attribute, false, false, true, consistent, 12.0);
                SA::Approximate_By_Walk(walked, 0.0, weight, 7, attribute, false, false, true, consistent, 12.0);
                EXPECT_EQ(Bytes(fast), Bytes(walked)) << Scale_Attribute::Attrib_Util::Image(attribute, 0) << " " << weight;
            }
        }
    }
}

// CENTS at weight 1 in the 3-limit: every ratio at or below a degree costs the degree's size but
// for the rounding of its cents and its error, so the costs of those ratios differ by some
// 1.0e-16 only. Those are ties, and the ratio of the smallest error among them is taken, by the
// search and by the literal walk alike: each degree's nearest ratio at or below it, not the first
// of them in the walk's order (a ratio of 31 bits, far below) nor the one that the rounding makes
// cheapest. The expected ratio is worked out here from the candidates of the box (the vectors
// within the guard of 31 octaves, the exponent of 2 rounded to the degree, ratios within 32 bits)
// by the rule: the least cost, then of the costs within 1.0e-11 of it the least error.
TEST_F(Weighted_Walk, EqualCostsGoToTheSmallerError) {
    const double size_3 = std::log2(3.0);
    const int32_t bound = static_cast<int32_t>(std::floor(31.0 / size_3));
    int32_t tied[2] = {0, 0};
    for (const bool consistent : {false, true}) {
        for (int32_t k = 1; k <= 11; ++k) {
            const double t = k / 12.0;
            struct Candidate {
                int64_t n, d;
                double cost, err, size;
            };
            std::vector<Candidate> candidates;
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
                candidates.push_back({n, d, cost, err, odd + e1});
            }
            ASSERT_FALSE(candidates.empty());
            double least = 1.0e9;
            for (const Candidate& c : candidates) least = std::min(least, c.cost);
            const Candidate* chosen = nullptr;
            int32_t ties = 0;
            for (const Candidate& c : candidates) {
                if (c.cost > least + 1.0e-11 * std::max(1.0, least)) continue;
                ++ties;
                if (chosen == nullptr || c.err < chosen->err) chosen = &c;
            }
            tied[consistent ? 1 : 0] += ties > 1 ? 1 : 0;
            // The nearest ratio at or below the degree.
            for (const Candidate& c : candidates) {
                if (c.size <= t) {
                    EXPECT_GE(c.err, chosen->err) << k;
                }
            }
            EXPECT_LE(chosen->size, t) << k;
            const std::string expected = " " + std::to_string(chosen->n) + "/" + std::to_string(chosen->d);
            Scale fast(4), walked(4);
            Scale_Bounded::Append(fast, Pitches::From_Octaves(t));
            Scale_Bounded::Append(walked, Pitches::From_Octaves(t));
            SA::Approximate(fast, 0.0, 1.0, 3, Attribute::CENTS, false, false, true, consistent, 12.0);
            SA::Approximate_By_Walk(walked, 0.0, 1.0, 3, Attribute::CENTS, false, false, true, consistent, 12.0);
            EXPECT_EQ(Bytes(fast), " 1/1" + expected) << k << (consistent ? " consistent" : "");
            EXPECT_EQ(Bytes(walked), " 1/1" + expected) << k << (consistent ? " consistent" : "");
        }
    }
    // The rule decides: every degree's candidates at or below it tie, and so do most of the
    // consistent ones.
    EXPECT_EQ(tied[0], 11);
    EXPECT_GT(tied[1], 4);
}
