// The continued-fraction walk that starts with the partial quotient 1 (the well-formed scale
// sizes of a generator, the convergents of a value): convergents and intermediate fractions in
// order, the ends of the walk, and the overflow of a numerator.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "foundation/errors.hpp"
#include "model/scale_math_fractions.hpp"

namespace {

using Scale_Math::Chain_Fraction;

// (quotient, numerator, denominator, intermediate) of each fraction handed over, at most Most.
using Seen = std::vector<std::tuple<int32_t, int32_t, int32_t, bool>>;

Seen Walk(long double x, bool intermediate, size_t most = 1000) {
    Seen seen;
    Scale_Math::Walk_Chain_Fractions(x, intermediate, [&](const Chain_Fraction& f) {
        seen.emplace_back(f.Quotient, f.Numerator, f.Denominator, f.Intermediate);
        return seen.size() < most;
    });
    return seen;
}

}  // namespace

TEST(ChainFractions, ConvergentsAndIntermediates) {
    struct Case {
        const char* name;
        long double x;
        bool intermediate;
        size_t most;
        Seen expected;
    };
    const long double fifth = 0.5849625007211562L;
    const Case cases[] = {
        // 1 / (the fifth in octaves): the numerators are the divisions 1 2 5 12 41 53 ...
        {"fifth", 1.0L / fifth, false, 6,
         {{1, 1, 1, false}, {1, 2, 1, false}, {2, 5, 3, false}, {2, 12, 7, false}, {3, 41, 24, false}, {1, 53, 31, false}}},
        // 12/7: exact after four convergents, whatever the rounding of 12/7 and of its rests; the intermediates 3/2 and 7/4 come before 5/3 and 12/7.
        {"seven of twelve", 12.0L / 7.0L, true, 100,
         {{1, 1, 1, false}, {1, 2, 1, false}, {2, 3, 2, true}, {2, 5, 3, false}, {2, 7, 4, true}, {2, 12, 7, false}}},
        {"seven of twelve, convergents only", 12.0L / 7.0L, false, 100,
         {{1, 1, 1, false}, {1, 2, 1, false}, {2, 5, 3, false}, {2, 12, 7, false}}},
        // 1 and 2 end at once: nothing is left after the first quotient, or after the second.
        {"one", 1.0L, true, 100, {{1, 1, 1, false}}},
        {"two", 2.0L, true, 100, {{1, 1, 1, false}, {1, 2, 1, false}}},
        // 1 + 1/4: three intermediates 2, 3, 4 before the convergent 5.
        {"one and a quarter", 1.25L, true, 100,
         {{1, 1, 1, false}, {4, 2, 1, true}, {4, 3, 2, true}, {4, 4, 3, true}, {4, 5, 4, false}}},
        // The action declines: the walk ends with the fraction it declined.
        {"declined", 1.0L / fifth, true, 3, {{1, 1, 1, false}, {1, 2, 1, false}, {2, 3, 2, true}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Walk(c.x, c.intermediate, c.most), c.expected) << c.name;
}

TEST(ChainFractions, AQuotientAboveTwentyMillionEndsTheWalk) {
    // 1 + 1/30000000: the second quotient is beyond the bound and never handed over.
    EXPECT_EQ(Walk(1.0L + 1.0L / 30000000.0L, true), (Seen{{1, 1, 1, false}}));
    // 1 + 1/19999999.5 has the quotient 19999999: its intermediates all come first.
    const Seen near = Walk(1.0L + 1.0L / 19999999.5L, false, 2);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[1], std::make_tuple(19999999, 20000000, 19999999, false));
}

TEST(ChainFractions, ANumeratorBeyondThirtyTwoBitsFails) {
    // Two quotients near 50000: the third numerator passes 2147483647.
    Seen seen;
    EXPECT_THROW(Scale_Math::Walk_Chain_Fractions(1.0L + 1.0L / (50000.0L + 1.0L / 50000.5L), false,
                                                  [&](const Chain_Fraction& f) {
                                                      seen.emplace_back(f.Quotient, f.Numerator, f.Denominator,
                                                                        f.Intermediate);
                                                      return true;
                                                  }),
                 Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(seen, (Seen{{1, 1, 1, false}, {50000, 50001, 50000, false}}));
}
