/*
 * Checks means of two pitches, angles between pitches as vectors of prime exponents, and tables of
 * superparticular ratios (n + 1)/n. Operands are read from text: a ratio gives an exact pitch, a
 * decimal number a real one in cents. Exact results are compared by identity, real ones by their
 * ratio. The table tests probe single entries first, then walk whole tables by index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "model/pitch_functions_means.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"

using namespace Pitch_Functions;
using Pitches::Pitch;

namespace {

Pitch P(const std::string& text) { return Pitches::Value(text); }

// Stricter than equal size: a real 1.5 is not identical to an exact 3/2, so a result that should
// stay exact fails if it comes back real.
bool Same(const Pitch& a, const Pitch& b) { return Pitches::Identical(a, b); }

using Mean = Pitch (*)(const Pitch&, const Pitch&);

// The test of a pitch with itself covers just the means listed here, called through one pointer
// type.
const std::vector<std::pair<const char*, Mean>> Means = {
    {"Root_Harmonic_Square_Mean", Root_Harmonic_Square_Mean},
    {"Contraharmonic_Mean", Contraharmonic_Mean},
    {"Quadratic_Mean_First", Quadratic_Mean_First},
    {"Quadratic_Mean_Second", Quadratic_Mean_Second},
    {"Cross_Weighted_Log_Mean", Cross_Weighted_Log_Mean},
    {"Weighted_Log_Mean", Weighted_Log_Mean},
    {"Golden_Mediant", Golden_Mediant},
    {"Harmonic_Distance_Mean", Harmonic_Distance_Mean},
};

// The greatest prime factor of N (N >= 1), 1 for 1.
int64_t Greatest_Prime(int64_t n) {
    int64_t g = 1;
    // Each p is divided out completely, so only primes ever divide, in ascending order. For 80, p
    // = 2 leaves 5 and ends the loop; that 5 is itself prime and wins over g = 2.
    for (int64_t p = 2; p * p <= n; ++p)
        while (n % p == 0) {
            n /= p;
            g = p;
        }
    return n > 1 ? std::max(g, n) : g;
}

}  // namespace

TEST(PitchFunctionsMeans, EveryMeanOfAPitchWithItselfIsThatPitch) {
    for (const auto& [name, mean] : Means)
        for (const char* text : {"1/1", "3/2", "7/4", "2/1"}) {
            const Pitch p = P(text);
            // Means that go through roots or logarithms must also return an exact operand as
            // exact.
            EXPECT_TRUE(Same(mean(p, p), p)) << name << " " << text;
        }
    // The record itself for a real pitch too (Golden_Mediant needs exact operands).
    const Pitch real = P("700.0");
    for (const auto& [name, mean] : Means)
        if (mean != Golden_Mediant) {
            EXPECT_TRUE(Same(mean(real, real), real)) << name;
        }
}

TEST(PitchFunctionsMeans, ValuesOfTheMeans) {
    const Pitch one = Pitches::Unison, two = Pitches::Octave;
    // The second operand is weighted by the golden ratio g = 1.618: (1 + 2g) / (1 + g) = 1.618,
    // and swapped (2 + g) / (1 + g) = 1.382.
    const Pitch golden = Golden_Mediant(one, two);
    EXPECT_FALSE(golden.Is_Rational());
    EXPECT_DOUBLE_EQ(golden.Ratio(), 1.618033988749895);
    EXPECT_DOUBLE_EQ(Golden_Mediant(two, one).Ratio(), 1.381966011250105);
    EXPECT_TRUE(Same(Contraharmonic_Mean(one, two), P("5/3")));
    EXPECT_DOUBLE_EQ(Quadratic_Mean_First(one, two).Ratio(), 1.618033988749895);
    // x**2 - (p - q) x - q**2 for 1 and 2: x**2 + x - 4.
    EXPECT_DOUBLE_EQ(Quadratic_Mean_Second(one, two).Ratio(), (std::sqrt(17.0) - 1.0) / 2.0);
    // sqrt (2 * 1 * 4 / 5), a real pitch; exact for 1/1 and 7/1: sqrt (98/50) = 7/5.
    EXPECT_DOUBLE_EQ(Root_Harmonic_Square_Mean(one, two).Ratio(), std::sqrt(8.0 / 5.0));
    EXPECT_TRUE(Same(Root_Harmonic_Square_Mean(one, P("7/1")), P("7/5")));
    // Sizes 0 and 1 octave weighted by the other ratio (2 and 1) or their own (1 and 2).
    EXPECT_DOUBLE_EQ(Cross_Weighted_Log_Mean(one, two).Ratio(), std::exp2(1.0 / 3.0));
    EXPECT_DOUBLE_EQ(Weighted_Log_Mean(one, two).Ratio(), std::exp2(2.0 / 3.0));
    // 1 + the harmonic mean of 1/2 and 1/4 (= 1/3); with a unison: 1 + 1 / (1 / (1/2) + 1).
    EXPECT_TRUE(Same(Harmonic_Distance_Mean(P("3/2"), P("5/4")), P("4/3")));
    EXPECT_TRUE(Same(Harmonic_Distance_Mean(P("3/2"), one), P("4/3")));
    EXPECT_TRUE(Same(Harmonic_Distance_Mean(one, P("3/2")), P("4/3")));
    // 1200.0 cents is a real 2: 1 + 1 / (1 / 1 + 1) = 1.5.
    EXPECT_DOUBLE_EQ(Harmonic_Distance_Mean(one, P("1200.0")).Ratio(), 1.5);
    // A real pitch has no numerator and denominator to weight separately.
    EXPECT_THROW(Golden_Mediant(P("700.0"), two), Math_Exceptions::ARGUMENT_ERROR);
}

TEST(PitchFunctionsMeans, BimodularQuotient) {
    // (1/5) / (1/9) for 3/2 and 5/4.
    EXPECT_TRUE(Same(Bimodular_Quotient(P("3/2"), P("5/4")), P("9/5")));
    // The unison's term is (1 - 1) / (1 + 1) = 0, which cannot be the divisor.
    EXPECT_ORVEL_ERROR(Bimodular_Quotient(P("3/2"), Pitches::Unison), Math_Exceptions::ARGUMENT_ERROR,
                       "pitch_functions:1355");
}

TEST(PitchFunctionsMeans, VectorAngle) {
    // The last argument is a prime to leave out. Without 2, 4/3 has exponent -1 of 3 and points
    // opposite to 3/2, while 9/8 has -2 + 4 = 2 and points the same way.
    EXPECT_DOUBLE_EQ(Vector_Angle(P("3/2"), P("4/3"), 2), std::numbers::pi);
    EXPECT_DOUBLE_EQ(Vector_Angle(P("3/2"), P("9/8"), 2), 0.0);
    // (1, 0) and (1, 1) over 3 and 5: 45 degrees; with 2: (-1, 1, 0) and (-3, 1, 1).
    EXPECT_DOUBLE_EQ(Vector_Angle(P("3/2"), P("15/8"), 2), std::numbers::pi / 4.0);
    EXPECT_NEAR(Vector_Angle(P("3/2"), P("15/8"), 0), std::acos(4.0 / std::sqrt(2.0 * 11.0)), 1e-15);
    // With 2 left out, 2/1 has no exponents, like the unison below: a zero vector has no angle.
    EXPECT_ORVEL_ERROR(Vector_Angle(P("2/1"), P("3/2"), 2), Math_Exceptions::COMPUTE_ERROR, "pitch_functions:1385");
    EXPECT_ORVEL_ERROR(Vector_Angle(P("3/2"), Pitches::Unison, 2), Math_Exceptions::COMPUTE_ERROR,
                       "pitch_functions:1385");
    EXPECT_THROW(Vector_Angle(P("700.0"), P("3/2"), 2), Math_Exceptions::ARGUMENT_ERROR);
}

TEST(PitchFunctionsMeans, FirstCoprimeFrom) {
    EXPECT_EQ(First_Coprime_From(P("3/2"), 1), 2);
    // n = 4: start at 4 / (1/4) = 16, the first odd one is 17: 21/17 is not above 5/4.
    EXPECT_EQ(First_Coprime_From(P("5/4"), 4), 17);
    // 4 / (6 - 1) is below 1, so the smallest positive integer serves: (1 + 4) / 1 = 5 is not
    // above 6.
    EXPECT_EQ(First_Coprime_From(P("6/1"), 4), 1);
    EXPECT_ORVEL_ERROR(First_Coprime_From(Pitches::Unison, 1), Math_Exceptions::ARGUMENT_ERROR,
                       "pitch_functions:1414");
}

TEST(PitchFunctionsMeans, SuperparticularOfPrime) {
    EXPECT_EQ(Superparticular_Of_Prime(5, 6).N, 80);
    EXPECT_EQ(Superparticular_Of_Prime(5, 6).Count, 6);
    EXPECT_EQ(Superparticular_Of_Prime(2, 1).N, 1);
    EXPECT_EQ(Superparticular_Of_Prime(2, 1).Count, 1);
    // The table of 37 holds one value twice, and its count of 171 includes both.
    for (int32_t i : {164, 165}) {
        EXPECT_EQ(Superparticular_Of_Prime(37, i).N, 13147875) << i;
        EXPECT_EQ(Superparticular_Of_Prime(37, i).Count, 171) << i;
    }
    EXPECT_EQ(Superparticular_Of_Prime(37, 171).N, 308915775);
    EXPECT_EQ(Superparticular_Of_Prime(41, 214).N, 1075774400);
    EXPECT_EQ(Superparticular_Of_Prime(41, 214).Count, 214);
    // Numbers without a table give N = 1 and Count = 0 whatever the index; 43 is prime but lies
    // above the last table.
    for (int32_t g : {1, 4, 9, 39, 43, 1000}) {
        EXPECT_EQ(Superparticular_Of_Prime(g, 7).N, 1) << g;
        EXPECT_EQ(Superparticular_Of_Prime(g, 7).Count, 0) << g;
    }
    EXPECT_THROW(Superparticular_Of_Prime(0, 1), CONSTRAINT_ERROR);
    // Where a table exists, the index must lie in 1 .. Count: 2 has one entry, 5 has six.
    EXPECT_THROW(Superparticular_Of_Prime(2, 2), CONSTRAINT_ERROR);
    EXPECT_THROW(Superparticular_Of_Prime(5, 7), CONSTRAINT_ERROR);
    EXPECT_THROW(Superparticular_Of_Prime(5, 0), CONSTRAINT_ERROR);
}

// Every entry of every table: ascending (the one repeated entry of 37 aside), and n (n + 1) has
// the table's prime as its greatest prime factor; the tables have their known sizes, first
// entries and largest entries.
TEST(PitchFunctionsMeans, SuperparticularTablesHoldTheirRatios) {
    struct Row {
        int32_t g, size, first, largest;
    };
    const Row rows[] = {{2, 1, 1, 1},           {3, 3, 2, 8},           {5, 6, 4, 80},
                        {7, 13, 6, 4374},       {11, 17, 10, 9800},     {13, 28, 12, 123200},
                        {17, 40, 16, 336140},   {19, 59, 18, 11859210}, {23, 74, 22, 5142500},
                        {29, 104, 28, 177182720}, {31, 137, 30, 1611308699}, {37, 171, 36, 308915775},
                        {41, 214, 40, 1075774400}};
    std::set<int32_t> seen;
    for (const Row& row : rows) {
        // Count comes with an entry, so index 1, valid in each table, is used to ask for it.
        const int32_t size = Superparticular_Of_Prime(row.g, 1).Count;
        EXPECT_EQ(size, row.size) << row.g;
        EXPECT_EQ(Superparticular_Of_Prime(row.g, 1).N, row.first) << row.g;
        EXPECT_EQ(Superparticular_Of_Prime(row.g, size).N, row.largest) << row.g;
        int32_t before = 0;
        for (int32_t i = 1; i <= size; ++i) {
            const int32_t n = Superparticular_Of_Prime(row.g, i).N;
            const bool repeat = row.g == 37 && i == 165;
            EXPECT_TRUE(repeat ? n == before : n > before) << row.g << " at " << i;
            // n and n + 1 share no factor, so the greater of their greatest primes is that of the
            // product: 4374 = 2 * 3**7 and 4375 = 5**4 * 7 give 7. Widening comes before adding 1,
            // so the sum cannot overflow.
            EXPECT_EQ(std::max(Greatest_Prime(n), Greatest_Prime(int64_t{n} + 1)), row.g) << n;
            // The repeated entry is already in the set, and inserting it again would fail.
            if (!repeat) {
                EXPECT_TRUE(seen.insert(n).second) << n << " in two tables";
            }
            before = n;
        }
    }
}
