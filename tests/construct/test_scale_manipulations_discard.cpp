// Discarding the smallest step by tempering, and removing degrees by rule.
#include <gtest/gtest.h>

#include <string>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using Scale_Bounded::Scale;
using Scale_Text::Make;
using Scale_Text::Show;
namespace SM = Scale_Manipulations;

namespace {

// The twelve-note Pythagorean chain from E-flat to G-sharp, written from C: seven limmas
// 256/243 and five apotomes 2187/2048.
const char* const Pythagorean_12 =
    "2187/2048 9/8 32/27 81/64 4/3 729/512 3/2 6561/4096 27/16 16/9 243/128 2/1";

class Discard : public ::testing::Test {
protected:
    void SetUp() override { Harmonicity::Initialize(); }
};

std::string Tempered(const std::string& scale, const std::string& kept) {
    Scale s = Make(scale);
    SM::Discard_Temper(s, Make(kept));
    return Show(s);
}

}  // namespace

TEST_F(Discard, TemperCollapsesTheLimmasOfThePythagoreanChain) {
    // Every apotome becomes a fifth of the octave; a degree after a limma repeats the one before.
    EXPECT_EQ(Tempered(Pythagorean_12, "2/1"),
              "1/1 240.000 240.000 240.000 480.000 480.000 720.000 720.000 960.000 960.000 960.000 2/1 2/1");
    // Without kept intervals the apotomes keep their size, exact where an old degree was.
    EXPECT_EQ(Tempered(Pythagorean_12, ""),
              "1/1 2187/2048 2187/2048 2187/2048 227.370 227.370 341.055 341.055 454.740 454.740 454.740 "
              "568.425 568.425");
    // A real scale of four 200- and four 100-cent steps, its octave kept: four steps of 300 cents.
    EXPECT_EQ(Tempered("200.0 300.0 500.0 700.0 800.0 1000.0 1100.0 1200.0", "1200.0"),
              "1/1 300.000 300.000 600.000 900.000 900.000 2/1 2/1 2/1");
}

TEST_F(Discard, TemperRefusalsLeaveTheScaleAsItWas) {
    const std::string equal = "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 1200.0";
    Scale s = Make(equal);
    const std::string before = Show(s);
    // 3/2 is no sum of 100-cent steps.
    EXPECT_ORVEL_ERROR(SM::Discard_Temper(s, Make("3/2")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations-discard_temper:36");
    EXPECT_EQ(Show(s), before);
    // One step size: discarding it would set every degree to 1/1.
    EXPECT_ORVEL_ERROR(SM::Discard_Temper(s, Make("2/1")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations-discard_temper:31");
    EXPECT_ORVEL_ERROR(SM::Discard_Temper(s, Make("")), Scale_Utilities::ARGUMENT_ERROR,
                       "scale_manipulations-discard_temper:31");
    EXPECT_EQ(Show(s), before);
    // Kept intervals that contradict each other once the limmas are gone: 3/2 (three apotomes)
    // and 2/1 (five) cannot both stay just.
    Scale p = Make(Pythagorean_12);
    const std::string chain = Show(p);
    EXPECT_ORVEL_ERROR(SM::Discard_Temper(p, Make("3/2 2/1")), SM::NO_SOLUTION,
                       "scale_manipulations-discard_temper:83");
    EXPECT_EQ(Show(p), chain);
}

TEST_F(Discard, TemperOfOneNoteOrNoneChangesNothing) {
    for (const char* text : {"", "3/2"}) {
        Scale s = Make(text);
        const std::string before = Show(s);
        SM::Discard_Temper(s, Make("2/1"));
        EXPECT_EQ(Show(s), before) << text;
    }
}

TEST_F(Discard, TemperCanBeCancelledInItsCombinationSearch) {
    // 1/1 is far from every sum of 100- and 111-cent steps: the search runs long.
    Scale s = Make("100.0 211.0 311.0 422.0 522.0 633.0 733.0 844.0 944.0 1055.0 1155.0 1266.0");
    const std::string before = Show(s);
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(SM::Discard_Temper(s, Make("99999.0")), Control_C::Control_C);
    Control_C::Disable();
    EXPECT_EQ(Show(s), before);
}

TEST_F(Discard, ClustersKeepTheirMostHarmonicMembers) {
    struct Case {
        const char* scale;
        const char* x;
        const char* expected;
    };
    const Case cases[] = {
        {"10/9 9/8 5/4 4/3 2/1", "81/80", "1/1 9/8 5/4 4/3 2/1"},
        // Below every interval: each cluster has one member.
        {"10/9 9/8 5/4 4/3 2/1", "32805/32768", "1/1 10/9 9/8 5/4 4/3 2/1"},
        // A cluster is measured from its first member: 1/1 takes 25/24 and 16/15 (112 cents).
        {"25/24 16/15 3/2 2/1", "16/15", "1/1 3/2 2/1"},
        // Real pitches count as harmonicity 0: a cluster of them keeps its lowest; the scale is
        // sorted first.
        {"1210.0 500.0 505.0 1200.0", "10.0", "1/1 500.000 1200.000"},
    };
    for (const Case& c : cases) {
        Scale s = Make(c.scale);
        SM::Discard_Pitches(s, Pitches::Value(c.x));
        EXPECT_EQ(Show(s), c.expected) << c.scale << " / " << c.x;
    }
}

TEST_F(Discard, EqualRankingSmallestAndNonSuperparticular) {
    Scale s = Make("10/9 9/8 2/1");
    SM::Discard_Equal(s, Pitches::Value("81/80"));
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    s = Make("10/9 9/8 2/1");
    SM::Discard_Equal(s, Pitches::Value("5/4"));
    EXPECT_EQ(Show(s), "1/1 10/9 9/8 2/1");

    // Steps 10/9 81/80 16/15 25/24 16/15 3/2: the smallest size is 81/80.
    s = Make("10/9 9/8 6/5 5/4 4/3 2/1");
    SM::Discard_Ranking(s, 1);
    EXPECT_EQ(Show(s), "1/1 9/8 6/5 5/4 4/3 2/1");
    s = Make("9/8 5/4 2/1");
    EXPECT_ORVEL_ERROR(SM::Discard_Ranking(s, 4), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3570");
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");
    Scale empty = Make("");
    EXPECT_ORVEL_ERROR(SM::Discard_Ranking(empty, 1), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:3570");

    s = Make("10/9 9/8 5/4 2/1");
    SM::Discard_Smallest(s);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 2/1");

    s = Make("9/8 5/4 4/3 3/2 27/16 2/1");
    SM::Discard_Non_Superparticular(s);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 4/3 3/2 27/16");
    s = Make("150.0 4/3 2/1");  // real steps stay; 3/2 is superparticular
    SM::Discard_Non_Superparticular(s);
    EXPECT_EQ(Show(s), "1/1 150.000 4/3 2/1");
}

TEST_F(Discard, DeleteByComparisonKindAndPrimes) {
    struct Case {
        void (*op)(Scale&);
        const char* scale;
        const char* expected;
    };
    const Case cases[] = {
        {[](Scale& s) { SM::Delete_Greater(s, Pitches::Value("3/2")); }, "5/4 3/2 2/1", "1/1 5/4 3/2"},
        {[](Scale& s) { SM::Delete_Smaller(s, Pitches::Value("3/2")); }, "5/4 3/2 2/1", "1/1 3/2 2/1"},
        {[](Scale& s) { SM::Delete_Equal(s, Pitches::Value("701.955")); }, "5/4 3/2 2/1", "1/1 5/4 2/1"},
        {[](Scale& s) { SM::Delete_Floats(s); }, "5/4 700.0 2/1", "1/1 5/4 2/1"},
        {[](Scale& s) { SM::Delete_By_Limit(s, false, true); }, "6/5 5/4 2/1", "1/1 6/5 2/1"},
        {[](Scale& s) { SM::Delete_By_Limit(s, false, false); }, "6/5 5/4 2/1", "1/1 5/4 2/1"},
        // Odd parts: 9/8 has 9 over 1, 16/15 has 1 over 15, 10/9 has 5 over 9.
        {[](Scale& s) { SM::Delete_By_Limit(s, true, true); }, "16/15 10/9 9/8 2/1", "1/1 16/15 10/9 2/1"},
        {[](Scale& s) { SM::Delete_By_Limit(s, true, false); }, "16/15 10/9 9/8 2/1", "1/1 9/8 2/1"},
        {[](Scale& s) { SM::Delete_Smaller(s, Pitches::Value("2/1")); }, "5/4 2/1", "1/1 2/1"},
    };
    for (const Case& c : cases) {
        Scale s = Make(c.scale);
        c.op(s);
        EXPECT_EQ(Show(s), c.expected) << c.scale;
    }
}

TEST_F(Discard, EgalizeSearches) {
    EXPECT_EQ(SM::Best_Deletion_For_Egalize(Make("200.0 400.0 600.0 800.0 1000.0 1200.0")), 0);
    EXPECT_EQ(SM::Best_Deletion_For_Egalize(Make("5/4 2/1")), 0);
    // Without the stray 250 cents the scale is the whole-tone scale.
    EXPECT_EQ(SM::Best_Deletion_For_Egalize(Make("200.0 250.0 400.0 600.0 800.0 1000.0 1200.0")), 2);
    // Degrees below 1/1 are never proposed; 400 cents holds every degree once reduced.
    EXPECT_EQ(SM::Best_Period_For_Egalize(Make("-400.0 400.0 800.0 1200.0")), 2);
    EXPECT_EQ(SM::Best_Period_For_Egalize(Make("2/1")), 0);
}
