// Generator chains near a pitch: the order of the tries, which chains are good with and without
// a tolerance, the end at an exact chain, the adjusted generator, and the well-formed sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/generator_chains.hpp"
#include "foundation/errors.hpp"

namespace {

using Generator_Chains::Combination;

const double Fifth = std::log2(1.5);
const double Third = std::log2(1.25);

// (k, m) of every combination offered, at most Most.
std::vector<std::pair<int32_t, int32_t>> Chains(double given, double generator, double period, double tolerance,
                                                size_t most = 100000) {
    std::vector<std::pair<int32_t, int32_t>> seen;
    Generator_Chains::Search(given, generator, period, tolerance, [&](const Combination& c) {
        EXPECT_DOUBLE_EQ(c.Size, c.Generators * generator + c.Periods * period);
        EXPECT_DOUBLE_EQ(c.Error, c.Size - given);
        seen.emplace_back(c.Generators, c.Periods);
        return seen.size() < most;
    });
    return seen;
}

std::vector<int32_t> Sizes(double r, size_t most = 1000) {
    std::vector<int32_t> sizes;
    Generator_Chains::Well_Formed_Sizes(r, [&](int32_t size) {
        sizes.push_back(size);
        return sizes.size() < most;
    });
    return sizes;
}

}  // namespace

TEST(GeneratorChains, ImprovementsOnEachSideInTheOrderOfTheTries) {
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    // Fifths to a third: 1, -1, 2, -3, 4, -8 ... each better than the last of its side.
    EXPECT_EQ(Chains(Third, Fifth, 1.0, 0.0, 6), (Pairs{{1, 0}, {-1, 1}, {2, -1}, {-3, 2}, {4, -2}, {-8, 5}}));
    // Two fifths less an octave are 9/8 exactly: the search ends there.
    EXPECT_EQ(Chains(std::log2(9.0 / 8.0), Fifth, 1.0, 0.0), (Pairs{{1, 0}, {-1, 1}, {2, -1}}));
    // A generator of size 0 is never better than its own size; nor is k = 0 without a tolerance.
    EXPECT_TRUE(Chains(Third, 0.0, 1.0, 0.0).empty());
}

TEST(GeneratorChains, ATolerancePassesEveryChainWithinIt) {
    const double tolerance = 25.0 / 1200.0;
    int32_t zero = 0;
    size_t count = 0;
    int32_t last = 0;
    Generator_Chains::Search(1.0, Fifth, 1.0, tolerance, [&](const Combination& c) {
        EXPECT_LT(std::fabs(c.Error), tolerance) << c.Generators;
        // The tries go 0, 1, -1, 2, -2 ...: |k| never falls.
        EXPECT_GE(std::abs(c.Generators), std::abs(last));
        last = c.Generators;
        if (c.Generators == 0) ++zero;
        ++count;
        return true;
    });
    EXPECT_EQ(zero, 1);  // the octave itself
    EXPECT_GT(count, 100u);
    EXPECT_GT(std::abs(last), 9900);  // no chain is exact: the search runs to its end
}

TEST(GeneratorChains, TheAdjustedGeneratorMakesTheChainExact) {
    Generator_Chains::Search(Third, Fifth, 1.0, 0.0, [&](const Combination& c) {
        const double g = Generator_Chains::Adjusted_Generator(c, Fifth);
        EXPECT_NEAR(c.Generators * g + c.Periods * 1.0, Third, 1e-12) << c.Generators;
        return std::abs(c.Generators) < 8;
    });
    // Quarter-comma meantone: four fifths of 696.578 cents make two octaves and a 5/4.
    EXPECT_NEAR(Generator_Chains::Adjusted_Generator({4, -2, 4 * Fifth - 2, 4 * Fifth - 2 - Third}, Fifth) * 1200.0,
                696.5784285, 1e-6);
}

TEST(GeneratorChains, APeriodCountBeyondThirtyTwoBitsFails) {
    EXPECT_THROW(Chains(1.0, Fifth, 1.0e-12, 0.0), Math_Exceptions::COMPUTE_ERROR);
}

TEST(GeneratorChains, WellFormedSizes) {
    struct Case {
        double r;
        size_t most;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {Fifth, 14, {1, 2, 3, 5, 7, 12, 17, 29, 41, 53, 94, 147, 200, 253}},
        // Below one half the complement is walked: a fourth gives the same sizes as a fifth.
        {1.0 - Fifth, 10, {1, 2, 3, 5, 7, 12, 17, 29, 41, 53}},
        {0.0, 100, {1}},
        {0.5, 100, {1, 2}},
        {1.0 / 3.0, 100, {1, 2, 3}},
        {7.0 / 12.0, 100, {1, 2, 3, 5, 7, 12}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sizes(c.r, c.most), c.expected) << c.r;
}
