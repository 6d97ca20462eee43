// The bounds by which the weighted approximation skips candidates, held against the attributes as
// the desktop's reader gives them: for thousands of random ratios of the primes up to 29 (small
// ones, ratios near 1/1 and near whole numbers, ratios of up to 31 bits) every attribute's value
// lies within the range that its complexity bound gives the candidate, from the candidate itself
// and from the keys of its numerator and denominator; and for the attributes bounded by the size,
// the bound of Factor times the value at the candidate's size, and over an interval of sizes about
// it (with the error), is never above what the candidate costs. A bound that failed here would let
// the search skip the ratio that the walk takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "analysis/harmonicity.hpp"
#include "construct/scale_approximations_internal.hpp"
#include "desktop/scale_desktop.hpp"
#include "model/scale_attribute.hpp"

using Scale_Attribute::Attribute;
namespace SI = Scale_Approximations::Internal;

namespace weighted_bounds_test {

class Bounds_Draw {
public:
    explicit Bounds_Draw(uint64_t seed) : bits_(seed) {}
    int32_t Below(int32_t n) { return static_cast<int32_t>(bits_() % static_cast<uint64_t>(n)); }
    double Unit() { return static_cast<double>(bits_() >> 11) * 0x1.0p-53; }
    double Between(double a, double b) { return a + (b - a) * Unit(); }
    bool Chance(int32_t percent) { return Below(100) < percent; }

private:
    std::mt19937_64 bits_;
};

constexpr int32_t Bounds_Primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};

// A random vector of the 29-limit box whose numerator and denominator fit 31 bits, with its ratio.
struct Candidate {
    Indexed_Vector<int32_t> E;
    int64_t N, D;
};
Candidate Random_Candidate(Bounds_Draw& draw) {
    for (;;) {
        Indexed_Vector<int32_t> e(1, 10, 0);
        const int32_t spread = draw.Chance(30) ? 1 : draw.Chance(50) ? 3 : 8;
        for (int32_t i = 2; i <= 10; ++i)
            if (draw.Chance(i <= 4 ? 70 : 30)) e(i) = draw.Below(2 * spread + 1) - spread;
        int64_t n = 1, d = 1;
        bool fits = true;
        for (int32_t i = 2; i <= 10 && fits; ++i)
            for (int32_t x = std::abs(e(i)); x > 0 && fits; --x) {
                (e(i) > 0 ? n : d) *= Bounds_Primes[i - 1];
                fits = n < (int64_t{1} << 31) && d < (int64_t{1} << 31);
            }
        if (!fits) continue;
        // The exponent of 2: near 1/1 or a whole octave, or anywhere that fits.
        int32_t two = 0;
        const double odd = std::log2(static_cast<double>(n) / static_cast<double>(d));
        two = static_cast<int32_t>(std::lround(-odd)) + (draw.Chance(50) ? 0 : draw.Below(3) - 1);
        if (draw.Chance(20)) two = draw.Below(63) - 31;
        if (two > 0) n <<= two;
        if (two < 0) d <<= -two;
        if (n >= (int64_t{1} << 31) || d >= (int64_t{1} << 31)) continue;
        e(1) = two;
        return {e, n, d};
    }
}

// The sum of the terms of the continued fraction of N / D: the levels of the Stern-Brocot tree
// down to it.
int64_t Stern_Levels(int64_t n, int64_t d) {
    int64_t sum = 0;
    while (d != 0) {
        sum += n / d;
        const int64_t r = n % d;
        n = d;
        d = r;
    }
    return sum;
}

class Weighted_Bounds : public ::testing::Test {
protected:
    void SetUp() override {
        Scale_Desktop::Initialize();
        Harmonicity::Initialize();
    }
    void TearDown() override { Harmonicity::Initialize(); }
};

// The attribute's value of the candidate as the search weighs it, if it has one.
std::optional<double> Value_Of(Attribute a, const Candidate& c) {
    try {
        if (a == Attribute::HARMON) return 1.0 / Harmonicity::Vector_Harmonicity(c.E);
        return SI::Attribute_Value(Pitches::From_Fraction(static_cast<int32_t>(c.N), static_cast<int32_t>(c.D)), a);
    } catch (const Orvel_Error&) {
        return std::nullopt;
    }
}

}  // namespace weighted_bounds_test

using namespace weighted_bounds_test;

TEST_F(Weighted_Bounds, EveryComplexityBoundHoldsTheValue) {
    Bounds_Draw draw(2026122901);
    const SI::Box box(29, false);
    int32_t checked = 0;
    for (int a = 0; a < static_cast<int>(Attribute::DIFF_ET); ++a) {
        const Attribute attribute = static_cast<Attribute>(a);
        if (!Scale_Attribute::Is_Numeric(attribute)) continue;
        for (int32_t round = 0; round < 400; ++round) {
            if ((attribute == Attribute::HARMON || attribute == Attribute::INV_HARMON) && round % 100 == 0) {
                Harmonicity::Initialize();
                if (round > 0)
                    for (int32_t i = 0; i <= 10; ++i)
                        Harmonicity::Set_Harmonicity_Coefficient(i, draw.Chance(10) ? -draw.Between(0.0, 2.0) : draw.Between(0.0, 3.0));
            }
            const Candidate c = Random_Candidate(draw);
            const double size = box.Size_Of(c.E);
            const double t = size + draw.Between(-0.5, 0.5);
            const double reach = std::fabs(size - t) + (draw.Chance(50) ? 0.0 : draw.Between(0.0, 0.3));
            const std::optional<SI::Complexity_Bounds> bounds = SI::Complexity_Bounds_Of(box, attribute, c.E, t, reach);
            if (!bounds) break;  // not a complexity bound
            // STERN walks the Stern-Brocot tree a step a level: not for ratios that lie a million
            // levels deep.
            if (attribute == Attribute::STERN && Stern_Levels(c.N, c.D) > 1000000) continue;
            const std::optional<double> value = Value_Of(attribute, c);
            if (!value) continue;
            const std::string trace = Scale_Attribute::Attrib_Util::Image(attribute, 0) + " of " + std::to_string(c.N) +
                                      "/" + std::to_string(c.D) + " near " + std::to_string(t);
            EXPECT_LE(bounds->Exact_Lo, *value) << trace;
            EXPECT_GE(bounds->Exact_Hi, *value) << trace;
            // DEPTH: the search looks for the ratios of fewer than two terms apart (whole numbers
            // and b + 1 / d); its keys bound the others.
            if (attribute == Attribute::DEPTH && *value < 2.0) continue;
            EXPECT_LE(bounds->Keys_Lo, *value) << trace;
            EXPECT_GE(bounds->Keys_Hi, *value) << trace;
            ++checked;
        }
        Harmonicity::Initialize();
    }
    EXPECT_GT(checked, 10000);
}

TEST_F(Weighted_Bounds, EverySizeBoundLiesBelowTheCost) {
    Bounds_Draw draw(2026122902);
    const SI::Box box(29, false);
    int32_t checked = 0;
    for (int a = 0; a < static_cast<int>(Attribute::DIFF_ET); ++a) {
        const Attribute attribute = static_cast<Attribute>(a);
        if (!Scale_Attribute::Is_Numeric(attribute)) continue;
        for (int32_t round = 0; round < 600; ++round) {
            const Candidate c = Random_Candidate(draw);
            const double size = box.Size_Of(c.E);
            const double t = size + draw.Between(-0.5, 0.5);
            const double factors[] = {1.0, 0.5, 0.01, 10.0, 100.0, 1200.0, -1.0, 0.0};
            const double factor = factors[draw.Below(8)] / 1200.0;
            const double x = size - (draw.Chance(30) ? 0.0 : draw.Between(0.0, 0.01));
            const double y = size + (draw.Chance(30) ? 0.0 : draw.Between(0.0, 0.01));
            const std::optional<SI::Size_Bounds> bounds = SI::Size_Bounds_Of(attribute, factor, t, size, x, y);
            if (!bounds) break;  // not a size bound
            const std::optional<double> value = Value_Of(attribute, c);
            if (!value) continue;
            const double err = std::fabs(size - t);
            const double cost = factor * *value + err;
            const std::string trace = Scale_Attribute::Attrib_Util::Image(attribute, 0) + " of " + std::to_string(c.N) +
                                      "/" + std::to_string(c.D) + " near " + std::to_string(t) + " factor " +
                                      std::to_string(factor * 1200.0);
            EXPECT_LE(bounds->At + err, cost) << trace;
            EXPECT_LE(bounds->Over, cost) << trace;
            ++checked;
        }
    }
    EXPECT_GT(checked, 10000);
}
