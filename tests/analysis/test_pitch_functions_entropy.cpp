#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/pitch_functions_entropy.hpp"
#include "foundation/control_c.hpp"
#include "support/error_matchers.hpp"

using namespace Pitch_Functions;
using Pitches::Pitch;

namespace {

Pitch P(const std::string& text) { return Pitches::Value(text); }

// Every test leaves the default table behind it (built on the next use).
class Entropy_Test : public ::testing::Test {
protected:
    void TearDown() override { Set_Entropy_Order(0); }
};

constexpr double Base = 261.6255653005986;

}  // namespace

TEST_F(Entropy_Test, TableSizesByOrder) {
    const std::pair<int32_t, int32_t> cases[] = {{10, 23}, {-5, 19}, {-2, 3}, {1, 1}, {1500, 7855}, {0, 1}};
    for (const auto& [order, count] : cases) {
        EXPECT_EQ(Set_Entropy_Order(order), count) << order;
        EXPECT_EQ(Entropy_Order(), order);
    }
    EXPECT_EQ(Entropy_Count(), 0);
}

TEST_F(Entropy_Test, HarmonicEntropyOfTheDefaultTable) {
    Set_Entropy_Order(0);
    const double sigma = 0.01;
    const std::pair<const char*, double> cases[] = {{"3/2", 1.5356}, {"2/3", 1.5356}, {"5/4", 2.3751}, {"2/1", 0.4579}};
    for (const auto& [pitch, entropy] : cases) {
        const Pitch p = P(pitch);
        const double h = Harmonic_Entropy(p, sigma);
        EXPECT_NEAR(h, entropy, 0.00005) << pitch;
        // A simple ratio is a local minimum: 50 cents either side are heard as less clear.
        const Pitch quarter = Pitches::From_Octaves(50.0 / 1200.0);
        EXPECT_LT(h, Harmonic_Entropy(Pitches::Multiply(p, quarter), sigma)) << pitch;
        EXPECT_LT(h, Harmonic_Entropy(Pitches::Divide(p, quarter), sigma)) << pitch;
    }
    // The first entropy of an empty table built the default one.
    EXPECT_EQ(Entropy_Order(), 1500);
    EXPECT_EQ(Entropy_Count(), 7855);
    EXPECT_NEAR(Harmonic_Entropy(P("3/2"), sigma), Harmonic_Entropy(P("2/3"), sigma), 1e-12);
    EXPECT_ORVEL_ERROR(Harmonic_Entropy(Pitches::From_Float(0.0), sigma), Math_Exceptions::ARGUMENT_ERROR,
                       "pitch_functions:2417");
}

// Tables of 2 to 8 ratios sum from the first bound, below which lies no probability; a table of
// one ratio has no bounds to sum.
TEST_F(Entropy_Test, SmallTablesHaveAnEntropy) {
    for (int32_t order : {2, 3, 4, 5, 6, 7, 8, -2, -3}) {
        ASSERT_GE(Set_Entropy_Order(order), 2);
        const double h = Harmonic_Entropy(P("3/2"), 0.01);
        EXPECT_TRUE(std::isfinite(h) && h >= 0.0) << order;
    }
    // Order 2 holds 1/2, 1/1 and 2/1: 3/2 lies on the bound between 1/1 and 2/1, half of it
    // counted for 1/1.
    Set_Entropy_Order(2);
    EXPECT_NEAR(Harmonic_Entropy(P("3/2"), 0.01), -0.5 * std::log(0.5), 1e-9);
    Set_Entropy_Order(1);
    EXPECT_ORVEL_ERROR(Harmonic_Entropy(P("3/2"), 0.01), Math_Exceptions::ARGUMENT_ERROR, "pitch_functions:2404");
}

TEST_F(Entropy_Test, BuildingALargeTableCanBeStopped) {
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(Set_Entropy_Order(1000000), Control_C::Control_C);
    Control_C::Disable();
    EXPECT_EQ(Entropy_Count(), 0);
}

TEST(SensoryDissonance, PartialsOfTwoTones) {
    const Indexed_Vector<double> partials(1, {Base, 2.0 * Base, 3.0 * Base});
    const Indexed_Vector<double> amplitudes(1, {1.0, 1.0, 1.0});
    EXPECT_NEAR(Sensory_Dissonance(P("3/2"), partials, amplitudes), 0.133962, 5e-7);
    EXPECT_NEAR(Sensory_Dissonance(P("16/15"), partials, amplitudes), 2.542959, 5e-7);
    // One partial in unison: 5 - 5 for the one pair.
    EXPECT_EQ(Sensory_Dissonance(Pitches::Unison, Indexed_Vector<double>(1, {Base}), Indexed_Vector<double>(1, {1.0})), 0.0);
    // No partials at all.
    EXPECT_EQ(Sensory_Dissonance(P("3/2"), Indexed_Vector<double>(1, 0), Indexed_Vector<double>(1, 0)), 0.0);
    // The shorter of the two arrays sets the partials.
    EXPECT_NEAR(Sensory_Dissonance(P("3/2"), partials, Indexed_Vector<double>(1, {1.0, 1.0})),
                Sensory_Dissonance(P("3/2"), Indexed_Vector<double>(1, {Base, 2.0 * Base}), Indexed_Vector<double>(1, {1.0, 1.0})),
                1e-15);
    EXPECT_THROW(Sensory_Dissonance(P("3/2"), Indexed_Vector<double>(-3, -2), Indexed_Vector<double>(-3, -2)),
                 CONSTRAINT_ERROR);
}
