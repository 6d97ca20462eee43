// Replacing pitches by exact ratios: the exponent-box search with its limits, consistency and
// weighting, every approximation of one pitch, comma moulds and superparticular steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_approximations.hpp"
#include "foundation/control_c.hpp"
#include "model/scale_utilities.hpp"
#include "support/scale_text.hpp"

using Pitches::Pitch;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;
using Scale_Text::Make;
using Scale_Text::Show;
namespace SA = Scale_Approximations;

namespace {

constexpr int32_t No_Limit = 2147483647;
constexpr double Cent = 1.0 / 1200.0;

class Approximations : public ::testing::Test {
protected:
    void SetUp() override { Harmonicity::Initialize(); }
    void TearDown() override {
        Harmonicity::Initialize();
        SA::Set_Attribute_Reader(nullptr);
        Control_C::Set_Event_Pump(nullptr);
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
    }
};

struct Options {
    int32_t limit = No_Limit;
    double max_diff = 0.0;
    bool floats_only = false, limited = false, weighted = false, consistent = false;
    double weight = 0.0;
    double resolution = 12.0;
    Attribute attribute = Attribute::CENTS;
};

std::string Approximated(const std::string& degrees, const Options& o) {
    Scale s = Make(degrees);
    SA::Approximate(s, o.max_diff, o.weight, o.limit, o.attribute, o.floats_only, o.limited, o.weighted, o.consistent,
                    o.resolution);
    return Show(s);
}

Options Limit(int32_t limit) {
    Options o;
    o.limit = limit;
    return o;
}

// Exponent limits Low .. High for the primes of index 2 .. Last.
void Set_Limits(int32_t low, int32_t high, int32_t last) {
    for (int32_t i = 2; i <= last; ++i) Harmonicity::Set_Exponent_Limits(i, low, high);
}


// The number of full cancellation checks made by Work (one per 101 candidates).
template <class Work>
int64_t Checks_Of(Work work) {
    int64_t checks = 0;
    Control_C::Set_Event_Pump([&] { ++checks; });
    work();
    Control_C::Set_Event_Pump(nullptr);
    return checks;
}

}  // namespace

TEST_F(Approximations, RatioOfExponents) {
    const SA::Ratio_Parts r = SA::Ratio_Of_Exponents(Indexed_Vector<int32_t>(1, {-3, 2, 0, -1}));
    EXPECT_EQ(r.Numerator, 9);
    EXPECT_EQ(r.Denominator, 56);
    EXPECT_THROW(SA::Ratio_Of_Exponents(Indexed_Vector<int32_t>(1, {31})), CONSTRAINT_ERROR);
    EXPECT_THROW(SA::Ratio_Of_Exponents(Indexed_Vector<int32_t>(1, {0, -20})), CONSTRAINT_ERROR);
}

TEST_F(Approximations, WholeBoxFindsTheClosestRatioOfTheLimit) {
    EXPECT_EQ(Approximated("700.0 1200.0", Limit(5)), "1/1 16384/10935 2/1");
    const double cents = 1200.0 * std::log2(16384.0 / 10935.0);
    EXPECT_NEAR(std::fabs(cents - 700.0), 0.0013, 0.0001);
    EXPECT_EQ(Approximated("700.0 1200.0", Limit(3)), "1/1 3/2 2/1");
    // A limit between primes takes the next prime; limit 2 has the powers of 2 alone.
    EXPECT_EQ(Approximated("700.0 1200.0", Limit(4)), "1/1 16384/10935 2/1");
    EXPECT_EQ(Approximated("700.0 1900.0", Limit(2)), "1/1 2/1 4/1");
}

// Limit 2 has the powers of 2 alone: a degree just either side of halfway between two of them
// takes the nearer, below the unison too.
TEST_F(Approximations, NearHalfwayBetweenPowersOfTwoTheNearerIsTaken) {
    for (const auto& [octaves, expected] : std::vector<std::pair<double, std::string>>{
             {0.5 - 1e-9, "1/1 1/1"}, {0.5 + 1e-9, "1/1 2/1"}, {1.5 - 1e-9, "1/1 2/1"}, {1.5 + 1e-9, "1/1 4/1"},
             {-0.5 + 1e-9, "1/1 1/1"}, {-0.5 - 1e-9, "1/1 1/2"}, {-2.5 + 1e-9, "1/1 1/4"}, {-2.5 - 1e-9, "1/1 1/8"},
             // 2**30 is the largest power that a ratio of 32 bits holds; beyond it the degree stays.
             {29.5 + 1e-9, "1/1 1073741824/1"}, {30.5 + 1e-9, "1/1 36600.000"}, {-30.5 - 1e-9, "1/1 -36600.000"}}) {
        Scale s = Scale_Text::Of({Pitches::From_Octaves(octaves)});
        SA::Approximate(s, 0.0, 0.0, 2, Attribute::CENTS, false, false, false, false, 12.0);
        EXPECT_EQ(Show(s), expected) << octaves;
    }
}

// The walk against the box visited literally: every vector e(2 .. N) in odometer order, each
// exponent from its lower bound up through the guard of 31 octaves (sums taken in the walk's
// order), e(1) by std::round, the first least error kept; each degree is real, so that no
// vector ends the walk early and every one is counted.
TEST_F(Approximations, TheWalkFindsWhatEveryVectorOfTheBoxLookedAtFinds) {
    for (const int32_t limit : {5, 7}) {
        std::vector<int32_t> primes;
        for (int32_t p : {3, 5, 7})
            if (p <= limit) primes.push_back(p);
        const std::size_t n = primes.size();
        std::vector<double> size(n);
        std::vector<int32_t> bound(n);
        for (std::size_t i = 0; i < n; ++i) {
            size[i] = std::log2(static_cast<double>(primes[i]));
            bound[i] = static_cast<int32_t>(std::floor(31.0 / size[i]));
        }
        for (const double cents : {1.0, 111.7, 203.9, 315.6, 386.3, 498.0, 550.0, 701.955, 813.7, 968.8, 1088.3,
                                   1199.0, 1903.9, -316.0}) {
            SCOPED_TRACE(std::to_string(limit) + " " + std::to_string(cents));
            Scale s = Scale_Text::Of({Pitches::From_Octaves(cents / 1200.0)});
            const double t = Pitches::Log2_Of(Scale_Bounded::Pitch_Of(s, 1));
            double best = 1.0e9;
            int64_t leaves = 0;
            std::vector<int32_t> best_e;
            std::vector<int32_t> e(n);
            // The odometer, the last prime slowest; x from -bound to bound at each place.
            const auto visit = [&](const auto& self, std::size_t place, double pos, double neg) -> void {
                if (place == 0) {
                    ++leaves;
                    const double sum = pos + neg;
                    const double r = std::round(t - sum);
                    if (!(std::fabs(r) <= 31.0)) return;
                    const double err = std::fabs((sum + r) - t);
                    if (err < best) {
                        best = err;
                        best_e = e;
                        best_e.push_back(static_cast<int32_t>(r));
                    }
                    return;
                }
                const std::size_t i = place - 1;
                for (int32_t x = -bound[i]; x <= bound[i]; ++x) {
                    const double part = x * size[i];
                    if (x < 0 && neg + part <= -31.0) continue;
                    if (x > 0 && pos + part >= 31.0) break;
                    e[i] = x;
                    self(self, place - 1, x > 0 ? pos + part : pos, x < 0 ? neg + part : neg);
                }
                e[i] = 0;
            };
            visit(visit, n, 0.0, 0.0);
            ASSERT_FALSE(best_e.empty());
            long double numerator = 1.0L, denominator = 1.0L;
            for (std::size_t i = 0; i <= n; ++i) {
                const int32_t x = best_e[i];
                const long double p = i < n ? primes[i] : 2.0L;
                for (int32_t k = 0; k < std::abs(x); ++k) (x > 0 ? numerator : denominator) *= p;
            }
            const std::string expected = std::to_string(static_cast<int64_t>(numerator)) + "/" +
                                         std::to_string(static_cast<int64_t>(denominator));
            // A real degree takes the whole box: one cancellation check per vector, a full one per 101.
            Scale by_tables = s;
            Control_C::Enable();
            const int64_t checks = Checks_Of(
                [&] { SA::Approximate_By_Walk(s, 0.0, 0.0, limit, Attribute::CENTS, false, false, false, false, 12.0); });
            Control_C::Disable();
            EXPECT_EQ(Show(s), "1/1 " + expected);
            // The table search finds the same.
            SA::Approximate(by_tables, 0.0, 0.0, limit, Attribute::CENTS, false, false, false, false, 12.0);
            EXPECT_EQ(Show(by_tables), "1/1 " + expected);
            EXPECT_NEAR(static_cast<double>(checks), static_cast<double>(leaves) / 101.0, 1.0) << leaves;
        }
    }
}

TEST_F(Approximations, ExponentLimitsAndMaximumDifference) {
    Set_Limits(-1, 1, 3);
    Options o = Limit(5);
    o.limited = true;
    EXPECT_EQ(Approximated("400.0 700.0 1200.0", o), "1/1 5/4 3/2 2/1");
    // Without Limited the exponent limits do not count.
    EXPECT_EQ(Approximated("700.0 1200.0", Limit(5)), "1/1 16384/10935 2/1");

    Set_Limits(-2, 2, 3);
    o.max_diff = Cent;
    // No ratio of the box lies within a cent of 700.0: the degree keeps its pitch.
    EXPECT_EQ(Approximated("700.0 1200.0", o), "1/1 700.000 2/1");
    o.max_diff = 0.0;
    EXPECT_EQ(Approximated("700.0 1200.0", o), "1/1 3/2 2/1");
}

TEST_F(Approximations, ConsistentTakesOnlyRatiosOfTheDegreesStep) {
    Options o = Limit(5);
    o.consistent = true;
    EXPECT_EQ(Approximated("700.0", o), "1/1 16384/10935");  // 7 steps of 12
    // 360 cents is nearest step 4 of 12; the closest 5-limit ratio, 3**17 / (2**22 5**2), maps to 3.
    EXPECT_EQ(Approximated("360.0", Limit(5)), "1/1 129140163/104857600");
    EXPECT_EQ(Approximated("360.0", o), "1/1 655360/531441");
}

TEST_F(Approximations, FloatsOnlyLeavesExactDegreesAndThePeriod) {
    Options o = Limit(3);
    o.floats_only = true;
    EXPECT_EQ(Approximated("7/4 700.0 11/5", o), "1/1 7/4 3/2 11/5");
    EXPECT_NE(Approximated("7/4 700.0 11/5", Limit(3)), "1/1 7/4 3/2 11/5");
}

TEST_F(Approximations, ExactRatioInTheBoxEndsItsSearch) {
    EXPECT_EQ(Approximated("45/32 3/2 2/1", Limit(13)), "1/1 45/32 3/2 2/1");
    EXPECT_EQ(Approximated("3/2", Limit(13)), "1/1 3/2");
    // In the walk, the exact 3/2 lies halfway through the odometer; its real image needs the
    // whole box.
    Scale exact = Make("3/2");
    Scale real = Scale_Text::Of({Pitches::To_Float_Pitch(Pitches::Value("3/2"))});
    Control_C::Enable();
    const int64_t exact_checks = Checks_Of([&] {
        SA::Approximate_By_Walk(exact, 0.0, 0.0, 13, Attribute::CENTS, false, false, false, false, 12.0);
    });
    const int64_t real_checks = Checks_Of([&] {
        SA::Approximate_By_Walk(real, 0.0, 0.0, 13, Attribute::CENTS, false, false, false, false, 12.0);
    });
    EXPECT_EQ(Show(exact), "1/1 3/2");
    EXPECT_EQ(Show(real), "1/1 3/2");
    EXPECT_GT(exact_checks, 0);
    EXPECT_LT(exact_checks, real_checks * 3 / 4);
}

TEST_F(Approximations, WeightingByAttribute) {
    Options o = Limit(5);
    o.weighted = true;
    o.weight = 1.0;
    o.attribute = Attribute::HARMON;
    // The inverse harmonicity of 16384/10935 outweighs its smaller error.
    EXPECT_EQ(Approximated("700.0 1200.0", o), "1/1 3/2 2/1");
    o.weight = 0.0;
    EXPECT_EQ(Approximated("700.0 1200.0", o), "1/1 16384/10935 2/1");

    // Other attributes come from the installed reader; none installed is an argument error.
    o.weight = 1.0;
    o.attribute = Attribute::TENNEY;
    EXPECT_THROW(Approximated("700.0", o), Scale_Utilities::ARGUMENT_ERROR);
    SA::Set_Attribute_Reader([](const Pitch& p, Attribute) {
        const auto r = Pitches::Rational_Value(p);
        return std::log10(static_cast<double>(r.Numerator)) + std::log10(static_cast<double>(r.Denominator));
    });
    EXPECT_EQ(Approximated("700.0 1200.0", o), "1/1 3/2 2/1");
}

TEST_F(Approximations, ArgumentErrors) {
    Attribute text_only = Attribute::CENTS;
    for (int a = 0; a < Scale_Attribute::Attribute_Count; ++a) {
        if (!Scale_Attribute::Is_Numeric(static_cast<Attribute>(a))) {
            text_only = static_cast<Attribute>(a);
            break;
        }
    }
    ASSERT_FALSE(Scale_Attribute::Is_Numeric(text_only));
    Options o;
    o.attribute = text_only;
    EXPECT_THROW(Approximated("700.0", o), Scale_Utilities::ARGUMENT_ERROR);
    EXPECT_THROW(Approximated("700.0", Limit(1)), Scale_Utilities::ARGUMENT_ERROR);
    Scale r(10);
    EXPECT_THROW(SA::Rational_Approximations(Pitches::Value("700.0"), r, Cent, 1), Scale_Utilities::ARGUMENT_ERROR);
    Scale s = Make("700.0");
    EXPECT_THROW(SA::Mould(s, Make(""), 0.0, 0.0, Attribute::CENTS, false), Scale_Utilities::ARGUMENT_ERROR);
    EXPECT_THROW(SA::Mould(s, Make("81/80"), 0.0, 0.0, text_only, false), Scale_Utilities::ARGUMENT_ERROR);
    EXPECT_EQ(Show(s), "1/1 700.000");
}

TEST_F(Approximations, StopLeavesTheDegreesDoneReplaced) {
    // With limit 2 every degree has one candidate: the stop comes at the 101st.
    Scale_Bounded::Pitch_Array list(1, 200);
    for (int32_t k = 1; k <= 200; ++k) list(k) = Pitches::From_Octaves(k + 0.1);
    Scale s(1200);
    Scale_Bounded::Set_From_Array(list, s);
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(SA::Approximate(s, 0.0, 0.0, 2, Attribute::CENTS, false, false, false, false, 12.0),
                 Control_C::Control_C);
    int32_t exact = 0;
    for (int32_t k = 1; k <= 200; ++k) exact += Scale_Bounded::Pitch_Of(s, k).Is_Rational() ? 1 : 0;
    EXPECT_GT(exact, 0);
    EXPECT_LT(exact, 200);
    for (int32_t k = 1; k <= exact; ++k) EXPECT_TRUE(Scale_Bounded::Pitch_Of(s, k).Is_Rational()) << k;
}

TEST_F(Approximations, RationalApproximationsStayOnThePitchesSide) {
    const auto list = [](const Pitch& p, double max_diff) {
        Scale r(1200);
        SA::Rational_Approximations(p, r, max_diff, 5);
        return r;
    };
    // 10 cents below 1/1, within 20 cents: 1/1 among them, nothing above it.
    const Scale below = list(Pitches::Value("-10.0"), 20 * Cent);
    ASSERT_GT(below.Count(), 2);
    bool has_unison = false;
    for (int32_t k = 1; k <= below.Count(); ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(below, k);
        EXPECT_TRUE(p.Is_Rational());
        EXPECT_LE(p.Ratio(), 1.0);
        EXPECT_LE(std::fabs(Pitches::Log2_Of(p) + 10 * Cent), 20 * Cent + 1.0e-12);
        has_unison = has_unison || Pitches::Is_Unison(p);
        if (k > 1) {
            EXPECT_TRUE(Pitches::Less(Scale_Bounded::Pitch_Of(below, k - 1), p));
        }
    }
    EXPECT_TRUE(has_unison);
    // Of 1/1 itself only ratios above it; 81/80 (21.5 cents) among them.
    const Scale unison = list(Pitches::Unison, 22 * Cent);
    ASSERT_GT(unison.Count(), 0);
    bool has_comma = false;
    for (int32_t k = 1; k <= unison.Count(); ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(unison, k);
        EXPECT_GT(p.Ratio(), 1.0);
        has_comma = has_comma || Pitches::Equal(p, Pitches::Value("81/80"));
    }
    EXPECT_TRUE(has_comma);
    // The exponent limits bound the list: 3 and 5 within -1 .. 1 leave only 5/4 near 386 cents.
    Set_Limits(-1, 1, 3);
    EXPECT_EQ(Show(list(Pitches::Value("386.0"), 5 * Cent)), "1/1 5/4");
}

TEST_F(Approximations, RationalApproximationsFillingTheListSortsIt) {
    Scale r(3);
    EXPECT_THROW(SA::Rational_Approximations(Pitches::Unison, r, 50 * Cent, 5), Scale_Bounded::OVERFLOW);
    ASSERT_EQ(r.Count(), 3);
    EXPECT_TRUE(Pitches::Less(Scale_Bounded::Pitch_Of(r, 1), Scale_Bounded::Pitch_Of(r, 2)));
    EXPECT_TRUE(Pitches::Less(Scale_Bounded::Pitch_Of(r, 2), Scale_Bounded::Pitch_Of(r, 3)));
}

TEST_F(Approximations, MouldTriesEachCommaUpDownAndOut) {
    int32_t calls = 0;
    // The attribute: Tenney height, log10 n + log10 d.
    SA::Set_Attribute_Reader([&](const Pitch& p, Attribute) {
        ++calls;
        const auto r = Pitches::Rational_Value(p);
        return std::log10(static_cast<double>(r.Numerator)) + std::log10(static_cast<double>(r.Denominator));
    });
    Scale s = Make("81/64 2/1");
    SA::Mould(s, Make("81/80"), 0.0, 0.0, Attribute::TENNEY, false);
    EXPECT_EQ(Show(s), "1/1 5/4 2/1");
    EXPECT_EQ(calls, 6);  // 81/64 * 80/81, 81/64, 81/64 * 81/80; the same for 2/1

    // A difference limit keeps the products that move too far out.
    calls = 0;
    s = Make("81/64 2/1");
    SA::Mould(s, Make("81/80"), 10 * Cent, 0.0, Attribute::TENNEY, false);
    EXPECT_EQ(Show(s), "1/1 81/64 2/1");
    EXPECT_EQ(calls, 2);
    // Weighted: the error counts too; two commas make nine products a degree.
    calls = 0;
    s = Make("81/64");
    SA::Mould(s, Make("81/80 2048/2025"), 0.0, 100.0, Attribute::TENNEY, true);
    EXPECT_EQ(Show(s), "1/1 5/4");
    EXPECT_EQ(calls, 9);
}

TEST_F(Approximations, SuperparticularSteps) {
    Scale s = Scale_Text::Of({Pitches::From_Float(1.1), Pitches::From_Float(0.99), Pitches::From_Float(0.99 * 1.26)});
    SA::Superparticular_Steps(s);
    // 1.1 up, 0.9 down from 11/10, then 1.26 from 99/100: 5/4 rather than 4/3.
    EXPECT_EQ(Show(s), "1/1 11/10 99/100 99/80");
    Scale unison = Make("9/8 9/8 2/1");
    EXPECT_THROW(SA::Superparticular_Steps(unison), Math_Exceptions::ARGUMENT_ERROR);
    EXPECT_EQ(Show(unison), "1/1 9/8 9/8 2/1");
}
