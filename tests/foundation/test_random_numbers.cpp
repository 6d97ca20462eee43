/*
 * Checks Generator against known outputs and std::mt19937, then checks the integer, uniform and
 * normal draws built on its 32-bit outputs. Many tests run a second generator in step with the
 * first, so a draw too many or too few shows up as a mismatch in a later comparison. The
 * statistical checks mostly run on fixed seeds and so give the same result each time. The last
 * test uses the program-wide generator from several threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/random_numbers.hpp"

using Random_Numbers::Generator;

namespace {

// Written as a subtraction because 2147483648 doesn't fit in an int. Raw flips the top bit to undo
// the addition of this bound: output 0 comes back as Min, whose bits are 0x80000000, and becomes 0
// again.
constexpr int32_t Min = -2147483647 - 1;
constexpr int32_t Max = 2147483647;

// One raw 32-bit output: the full range takes exactly one draw and adds it to Low.
uint32_t Raw(Generator& g) { return static_cast<uint32_t>(g.Random_Integer(Min, Max)) ^ 0x80000000u; }

}  // namespace

TEST(RandomNumbers, UnseededGeneratorGivesTheReferenceSequenceOfSeed5489) {
    Generator g;
    const uint32_t first[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    for (uint32_t expected : first) EXPECT_EQ(Raw(g), expected);
    // Five outputs are already used and this drops 9994 more, so the next one is number 10000.
    for (int i = 6; i < 10000; ++i) Raw(g);
    EXPECT_EQ(Raw(g), 4123659995u) << "the 10000th output";
}

TEST(RandomNumbers, SeedsMatchTheStandardEngine) {
    // Negative seeds are taken modulo 2**32: -1 seeds like 4294967295.
    for (int32_t seed : {0, 1, 5489, 19650218, -1, Min}) {
        Generator g;
        g.Reset_With_Seed(seed);
        std::mt19937 reference(static_cast<uint32_t>(seed));
        // 2000 draws pass the engine's 624-word state three times, so its renewal is compared as
        // well.
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(Raw(g), reference()) << "seed " << seed << " draw " << i;
    }
}

TEST(RandomNumbers, SameSeedSameDrawsOfEveryKind) {
    Generator a, b;
    a.Reset_With_Seed(42);
    b.Reset_With_Seed(42);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Uniform(), b.Uniform());
        EXPECT_EQ(a.Normal(), b.Normal());
        EXPECT_EQ(a.Random_Integer(-10, 10), b.Random_Integer(-10, 10));
    }
    Generator fresh, reseeded;
    // The draw moves the generator on first, so the match with a fresh one shows that reseeding
    // restores the whole starting state.
    reseeded.Uniform();
    reseeded.Reset_With_Seed(5489);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Raw(fresh), Raw(reseeded));
}

TEST(RandomNumbers, RandomIntegerRangeAndDraws) {
    Generator g, reference;
    EXPECT_EQ(g.Random_Integer(3, 3), 3);
    EXPECT_EQ(Raw(g), Raw(reference)) << "a one-value range draws nothing";
    // The failed call must not draw either, since the loop below still compares with reference
    // draw for draw.
    EXPECT_THROW(g.Random_Integer(5, 4), CONSTRAINT_ERROR);

    // When the count divides 2**32 every value takes one draw: Low + (draw mod count).
    for (int i = 0; i < 100; ++i) EXPECT_EQ(g.Random_Integer(-8, 7), -8 + static_cast<int32_t>(Raw(reference) % 16));

    // Other counts stay in range and hit every value about equally often.
    const int k = 7, n = 70000;
    std::vector<int> hits(k);
    for (int i = 0; i < n; ++i) {
        const int32_t v = g.Random_Integer(100, 100 + k - 1);
        ASSERT_GE(v, 100);
        ASSERT_LE(v, 100 + k - 1);
        ++hits[static_cast<size_t>(v - 100)];
    }
    // About 10000 hits are expected for each value with a standard deviation near 93, so 500
    // leaves a margin of over five deviations.
    for (int h : hits) EXPECT_NEAR(h, n / k, 500);

    // The widest ranges that are not the full one.
    for (int i = 0; i < 1000; ++i) {
        // Only one bound is checked in each line, because the other is the limit of int32_t
        // itself.
        EXPECT_LE(g.Random_Integer(Min, Max - 1), Max - 1);
        EXPECT_GE(g.Random_Integer(Min + 1, Max), Min + 1);
    }
}

TEST(RandomNumbers, UniformUsesTwoOutputsForFiftyThreeBits) {
    Generator g, reference;
    for (int i = 0; i < 20; ++i) {
        // The first output gives the upper 27 bits and the second the lower 26. The factor is
        // 2**26 and the divisor 2**53, so the result is exact and at most 1 - 2**-53, which allows
        // the comparison for equality.
        const uint32_t high = Raw(reference) >> 5, low = Raw(reference) >> 6;
        EXPECT_EQ(g.Uniform(), (high * 67108864.0 + low) / 9007199254740992.0);
    }
    double sum = 0, smallest = 1, largest = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const double u = g.Uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        sum += u;
        smallest = std::min(smallest, u);
        largest = std::max(largest, u);
    }
    EXPECT_NEAR(sum / n, 0.5, 0.005);
    EXPECT_LT(smallest, 0.001);
    EXPECT_GT(largest, 0.999);
}

TEST(RandomNumbers, NormalComesInPairsAndResetDropsTheKeptValue) {
    Generator g;
    g.Reset_With_Seed(7);
    const double first = g.Normal(), second = g.Normal();
    EXPECT_NE(first, second);
    g.Reset_With_Seed(7);
    EXPECT_EQ(g.Normal(), first);
    // At this point the second value of the pair is still kept. If the reset left it there, the
    // next call would return second instead of first.
    g.Reset_With_Seed(7);
    EXPECT_EQ(g.Normal(), first) << "the reset dropped the kept second value";
    EXPECT_EQ(g.Normal(), second);

    // The pair comes from one accepted pair of uniforms: first = u1 * f, second = u2 * f.
    Generator h, uniforms;
    const double a = h.Normal(), b = h.Normal();
    double u1, u2, s;
    // Points outside the unit circle, and the centre, are rejected and drawn again. Uniforms 0.75
    // and 0.5 give u1 = 0.5, u2 = 0 and s = 0.25, which is accepted.
    do {
        u1 = 2 * uniforms.Uniform() - 1;
        u2 = 2 * uniforms.Uniform() - 1;
        s = u1 * u1 + u2 * u2;
    } while (!(s > 0 && s < 1));
    // The common factor f cancels in the ratio, so it needn't be computed here.
    EXPECT_DOUBLE_EQ(a / b, u1 / u2);
    // Equal draws now show that the pair used exactly as many uniforms as the loop above.
    EXPECT_EQ(h.Uniform(), uniforms.Uniform());

    double sum = 0, squares = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const double x = g.Normal();
        sum += x;
        squares += x * x;
    }
    EXPECT_NEAR(sum / n, 0.0, 0.02);
    EXPECT_NEAR(squares / n, 1.0, 0.02);
}

TEST(RandomNumbers, ResetFromTheClockChangesTheSequence) {
    Generator g, fixed;
    g.Reset();
    bool differs = false;
    // A single output could agree by chance, so one difference among four is enough.
    for (int i = 0; i < 4 && !differs; ++i) differs = Raw(g) != Raw(fixed);
    EXPECT_TRUE(differs);
}

TEST(RandomNumbers, ProgramWideGeneratorDrawsDoNotInterleave) {
    Random_Numbers::Reset_With_Seed(2024);
    const int threads = 4, draws = 20000;
    // The outer vector has its full size before the threads start and each thread appends only to
    // its own element, so the test needs no lock.
    std::vector<std::vector<uint32_t>> seen(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < draws; ++i)
                seen[static_cast<size_t>(t)].push_back(
                    static_cast<uint32_t>(Random_Numbers::Random_Integer(Min, Max)) ^ 0x80000000u);
        });
    for (std::thread& w : workers) w.join();
    // Together the threads drew exactly the first outputs of the seed, each once.
    std::vector<uint32_t> all, expected;
    for (const auto& s : seen) all.insert(all.end(), s.begin(), s.end());
    std::mt19937 reference(2024u);
    for (int i = 0; i < threads * draws; ++i) expected.push_back(reference());
    // Which thread gets which output varies from run to run, so only the sorted collections can be
    // compared. A repeated or lost output would still make them differ.
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);

    Random_Numbers::Reset_With_Seed(5489);
    EXPECT_EQ(static_cast<uint32_t>(Random_Numbers::Random_Integer(Min, Max)) ^ 0x80000000u, 3499211612u);
    const double u = Random_Numbers::Uniform();
    EXPECT_TRUE(u >= 0 && u < 1);
    EXPECT_TRUE(std::isfinite(Random_Numbers::Normal()));
    Random_Numbers::Reset();
}
