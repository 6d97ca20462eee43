// Fitting a scale to consonant intervals: least squares, minimax, nearest intervals and the
// order of the steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "construct/scale_approximations.hpp"
#include "foundation/control_c.hpp"
#include "foundation/linear_programming.hpp"
#include "model/scale_utilities.hpp"
#include "support/scale_text.hpp"

using Pitches::Pitch;
using Scale_Bounded::Scale;
using Scale_Text::Make;
using Scale_Text::Show;
namespace SA = Scale_Approximations;

namespace {

constexpr double Cent = 1.0 / 1200.0;

using Fit = void (*)(Scale&, const Scale&, double);

std::string Fitted(Fit fit, const std::string& degrees, const std::string& consonances, double t) {
    Scale s = Make(degrees);
    fit(s, Make(consonances), t);
    return Show(s);
}

// The scale of the powers 2**E for E in the list, as degrees 1 .. n.
Scale Powers_Of_Two(const std::vector<int32_t>& exponents) {
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(exponents.size()));
    for (size_t k = 0; k < exponents.size(); ++k)
        list(static_cast<int32_t>(k + 1)) = Pitches::Power(Pitches::Octave, exponents[k]);
    Scale s(1200);
    Scale_Bounded::Set_From_Array(list, s);
    return s;
}

class Fits : public ::testing::TestWithParam<Fit> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(LeastSquaresAndMinimax, Fits, ::testing::Values(&SA::Fit_Least_Squares, &SA::Fit_Minimax));

TEST_P(Fits, MatchingIntervalsBecomeTheirConsonances) {
    EXPECT_EQ(Fitted(GetParam(), "390.0 705.0 2/1", "5/4 6/5 3/2", 20 * Cent), "1/1 5/4 3/2 2/1");
    // A degree that matches nothing stays where it is.
    EXPECT_EQ(Fitted(GetParam(), "390.0 550.0 705.0 2/1", "5/4 6/5 3/2", 20 * Cent), "1/1 5/4 550.000 3/2 2/1");
}

TEST_P(Fits, NothingWithinTheThreshold) {
    Scale s = Make("100.0 1000.0 2/1");
    EXPECT_THROW(GetParam()(s, Make("5/4 3/2"), Cent), LP::NO_SOLUTION);
    EXPECT_EQ(Show(s), "1/1 100.000 1000.000 2/1");
    EXPECT_THROW(GetParam()(s, Make(""), Cent), Scale_Utilities::ARGUMENT_ERROR);
    // Too short to fit: nothing happens, not even for no consonances.
    Scale one = Make("2/1");
    EXPECT_NO_THROW(GetParam()(one, Make("3/2"), Cent));
    EXPECT_EQ(Show(one), "1/1 2/1");
}

TEST(FitLeastSquares, OnePairAloneIsSingular) {
    // 805 - 100 cents matches 3/2, nothing else matches: the pair can shift as a whole.
    Scale s = Make("100.0 805.0 2/1");
    EXPECT_THROW(SA::Fit_Least_Squares(s, Make("3/2"), 10 * Cent), LP::NO_SOLUTION);
    EXPECT_EQ(Show(s), "1/1 100.000 805.000 2/1");
}

TEST(FitMinimax, OnePairAloneIsMatchedExactly) {
    Scale s = Make("100.0 805.0 2/1");
    SA::Fit_Minimax(s, Make("3/2"), 10 * Cent);
    bool exact_fifth = false;
    for (int32_t a = 0; a < s.Count(); ++a)
        for (int32_t b = a + 1; b < s.Count(); ++b)
            exact_fifth = exact_fifth || Pitches::Equal(Scale_Bounded::Interval(s, a, b), Pitches::Value("3/2"));
    EXPECT_TRUE(exact_fifth) << Show(s);
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Period(s)), "2/1");
}

TEST(FitMinimax, ProgramTooLargeIsRefusedBeforeItIsBuilt) {
    // 300 degrees whose every degree and pair matches: 90300 rows of 301 columns.
    Scale_Bounded::Pitch_Array list(1, 301);
    for (int32_t k = 1; k <= 300; ++k) list(k) = Pitches::From_Octaves(k * Cent);
    list(301) = Pitches::Octave;
    Scale s(1200);
    Scale_Bounded::Set_From_Array(list, s);
    const std::string before = Show(s);
    try {
        SA::Fit_Minimax(s, Make("3/2"), 1.0);
        ADD_FAILURE() << "no error";
    } catch (const Scale_Utilities::ARGUMENT_ERROR& e) {
        EXPECT_EQ(e.Message(), "Minimax fit too large: 90300 rows of 301 columns exceed 10000000 coefficients");
    }
    EXPECT_EQ(Show(s), before);
}

TEST(FitNearestIntervals, EveryIntervalPulledAndCounted) {
    Scale s = Make("390.0 705.0 2/1");
    Indexed_Vector<int32_t> counts(1, 6, 0);
    SA::Fit_Nearest_Intervals(s, Make("5/4 6/5 3/2 4/3 5/3 8/5"), 20 * Cent, counts);
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
    for (int32_t j = 1; j <= 6; ++j) EXPECT_EQ(counts(j), 1) << j;
    // The consonances are reduced into the period first: 3/1 counts as 3/2.
    s = Make("390.0 705.0 2/1");
    Indexed_Vector<int32_t> reduced(1, 1, 0);
    SA::Fit_Nearest_Intervals(s, Make("3/1"), 20 * Cent, reduced);
    EXPECT_EQ(reduced(1), 1);
    // 3/2 is no ratio of the consonances given (nor a product or quotient of two): it stays real.
    EXPECT_EQ(Show(s), "1/1 390.000 701.955 2/1");
}

TEST(FitNearestIntervals, ThresholdZeroStillTakesTinyDifferences) {
    const double fifth = std::log2(1.5);
    for (const auto& [offset, matched] : {std::pair{1.0e-7, true}, std::pair{2.0e-6, false}}) {
        Scale_Bounded::Pitch_Array list(1, 2);
        list(1) = Pitches::From_Octaves(fifth + offset);
        list(2) = Pitches::Octave;
        Scale s(10);
        Scale_Bounded::Set_From_Array(list, s);
        Indexed_Vector<int32_t> counts(1, 1, 0);
        SA::Fit_Nearest_Intervals(s, Make("3/2"), 0.0, counts);
        EXPECT_EQ(counts(1), matched ? 1 : 0) << offset;
        EXPECT_EQ(Scale_Bounded::Pitch_Of(s, 1).Is_Rational(), matched) << offset;
    }
    // No consonances: nothing is pulled, nothing changes.
    Scale s = Make("390.0 2/1");
    Indexed_Vector<int32_t> none;
    SA::Fit_Nearest_Intervals(s, Make(""), 0.0, none);
    EXPECT_EQ(Show(s), "1/1 390.000 2/1");
}

TEST(BestIntervalPermutation, TooShortScaleStaysAsItIs) {
    Scale s = Make("9/8 2/1");
    SA::Best_Interval_Permutation(s, Make(""), Cent);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
    Scale three = Make("9/8 5/4 2/1");
    EXPECT_THROW(SA::Best_Interval_Permutation(three, Make(""), Cent), Scale_Utilities::ARGUMENT_ERROR);
}

TEST(BestIntervalPermutation, MostMatchesWin) {
    // Steps of 1, 2, 1 and 4 octaves; only 3 octaves is consonant. In the sorted order 1 1 2 4 one
    // interval matches, exactly; the order 1 2 1 4 has two, and the search does not stop at the
    // first order without deviation.
    Scale s = Powers_Of_Two({1, 3, 4, 8});
    SA::Best_Interval_Permutation(s, Powers_Of_Two({3}), 0.0);
    EXPECT_EQ(Show(s), "1/1 2/1 8/1 16/1 256/1");
    // Already sorted input is reordered the same way.
    s = Powers_Of_Two({1, 2, 4, 8});
    SA::Best_Interval_Permutation(s, Powers_Of_Two({3}), 0.0);
    EXPECT_EQ(Show(s), "1/1 2/1 8/1 16/1 256/1");
}

TEST(BestIntervalPermutation, StopsAtAPerfectOrder) {
    // Steps of 1 .. 7 octaves: every interval is a whole number of octaves up to 27.
    const Scale scale = Powers_Of_Two({1, 3, 6, 10, 15, 21, 28});
    std::vector<int32_t> all, most;
    for (int32_t k = 1; k <= 27; ++k) all.push_back(k);
    most = all;
    most.pop_back();
    int64_t checks = 0;
    Control_C::Set_Event_Pump([&] { ++checks; });
    Control_C::Enable();
    Scale s = scale;
    SA::Best_Interval_Permutation(s, Powers_Of_Two(all), 0.0);
    const int64_t perfect_checks = checks;
    checks = 0;
    Scale t = scale;
    SA::Best_Interval_Permutation(t, Powers_Of_Two(most), 0.0);
    Control_C::Disable();
    Control_C::Set_Event_Pump(nullptr);
    EXPECT_EQ(Show(s), Show(scale));  // the sorted order, matched throughout
    // One order looked at against every order of the six upper steps (a full check every 101).
    EXPECT_LE(perfect_checks, 1);
    EXPECT_GE(checks, 720 / 101);
}
