// Approximate against the walk of the whole box, its reference: thousands of random degrees
// (real ones, exact ones of the box and beyond it, real images of exact ones, near-ties halfway
// between two ratios of the box, degrees near the end of 32 bits), limits 3 to 29, with every
// choice of the search (floats only, exponent limits with and without a largest difference,
// consistency with a val, weighting);
// every degree's result must be the walk's to the last bit. Most cases take small boxes, whose
// walk is quick; a few take the ten primes of the default table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_approximations.hpp"
#include "model/scale_bounded.hpp"

using Pitches::Pitch;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;
namespace SA = Scale_Approximations;

namespace {

struct Choices {
    int32_t limit = 5;
    double max_diff = 0.0;
    bool floats_only = false, limited = false, weighted = false, consistent = false;
    double weight = 0.0;
    double resolution = 12.0;
    Attribute attribute = Attribute::CENTS;
};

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

// Random numbers for the cases, drawn by hand from the generator's bits.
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

constexpr int32_t Odd_Primes[] = {3, 5, 7, 11, 13, 17, 19, 23, 29};

// A ratio of the primes up to Limit with small exponents, reduced and within 32 bits.
Pitch Box_Ratio(Draw& draw, int32_t limit) {
    for (;;) {
        int64_t n = 1, d = 1;
        for (int32_t p : Odd_Primes) {
            if (p > limit) break;
            int32_t x = draw.Below(9) - 4;
            if (draw.Chance(40)) x = 0;
            for (; x > 0; --x) n *= p;
            for (; x < 0; ++x) d *= p;
        }
        // Into the octave or a little beyond it, either side.
        const int32_t octaves = draw.Below(4) - 1;
        while (n < d) n *= 2;
        while (n >= 2 * d) d *= 2;
        for (int32_t o = 0; o < octaves; ++o) n *= 2;
        if (octaves < 0) d *= 2;
        if (n < 2147483647 && d < 2147483647) return Pitches::From_Fraction(static_cast<int32_t>(n), static_cast<int32_t>(d));
    }
}

Pitch Random_Degree(Draw& draw, int32_t limit) {
    switch (draw.Below(7)) {
        case 0:  // a real degree anywhere within three octaves, a few below 1/1
            return Pitches::From_Octaves(draw.Between(-0.3, 3.0));
        case 1:  // an exact degree of the box
            return Box_Ratio(draw, limit);
        case 2:  // its real image: errors of a few units in the last place compete
            return Pitches::To_Float_Pitch(Box_Ratio(draw, limit));
        case 3: {  // halfway between two neighbouring ratios of the box
            const double a = Pitches::Log2_Of(Box_Ratio(draw, limit));
            const double b = Pitches::Log2_Of(Box_Ratio(draw, limit));
            return Pitches::From_Octaves(std::fabs(a - b) < 0.1 ? (a + b) / 2.0 : a + 0.5e-7);
        }
        case 4: {  // an exact degree with a prime beyond the limit
            const int32_t primes[] = {31, 37, 41, 43, 47, 53, 59, 61, 97, 101};
            const int32_t p = primes[draw.Below(10)];
            int32_t d = 1;
            while (2 * d <= p) d *= 2;
            return draw.Chance(50) ? Pitches::From_Fraction(p, d) : Pitches::From_Fraction(3 * d, p);
        }
        case 5:  // a degree of an equal division
            return Pitches::From_Octaves(draw.Below(53) / 53.0 * (1 + draw.Below(2)));
        default:  // near the end of 32 bits, either side: some ratios fit, others not (small boxes,
                  // where a search that looks at every pair is quick)
            if (limit > 7) return Pitches::From_Octaves(draw.Between(0.0, 1.0));
            return Pitches::From_Octaves((draw.Chance(50) ? 1.0 : -1.0) * draw.Between(29.5, 32.5));
    }
}

// Runs one scale of random degrees through both searches with the choices C and compares.
void Compare(const std::vector<Pitch>& degrees, const Choices& c, const std::string& trace) {
    Scale_Bounded::Pitch_Array list(1, static_cast<int32_t>(degrees.size()));
    for (size_t k = 0; k < degrees.size(); ++k) list(static_cast<int32_t>(k + 1)) = degrees[k];
    Scale fast(1200), walked(1200);
    Scale_Bounded::Set_From_Array(list, fast);
    Scale_Bounded::Set_From_Array(list, walked);
    const std::string given = Bytes(fast);
    SA::Approximate(fast, c.max_diff, c.weight, c.limit, c.attribute, c.floats_only, c.limited, c.weighted,
                    c.consistent, c.resolution);
    SA::Approximate_By_Walk(walked, c.max_diff, c.weight, c.limit, c.attribute, c.floats_only, c.limited, c.weighted,
                            c.consistent, c.resolution);
    ASSERT_EQ(Bytes(fast), Bytes(walked)) << trace << " of" << given;
}

class Approximation_Walk : public ::testing::Test {
protected:
    void SetUp() override { Harmonicity::Initialize(); }
    void TearDown() override { Harmonicity::Initialize(); }
};

// Exponent limits for the primes of index 1 .. 10: about 0, often narrow, now and then one that
// leaves 0 out (the walk serves those); they differ below and above.
void Random_Limits(Draw& draw) {
    for (int32_t i = 1; i <= 10; ++i) {
        // Narrow limits leave few ratios, so that the largest difference often keeps a degree.
        const int32_t width = draw.Chance(50) ? 3 : 8;
        int32_t low = -draw.Below(width), high = draw.Below(width);
        if (i == 1) low = -20 - draw.Below(12), high = 20 + draw.Below(12);
        if (draw.Chance(5)) low = 1 + draw.Below(2);
        Harmonicity::Set_Exponent_Limits(i, low, high);
    }
}

}  // namespace

TEST_F(Approximation_Walk, SmallBoxesEveryChoice) {
    Draw draw(20261228);
    const int32_t limits[] = {3, 4, 5, 7, 11};
    for (int32_t round = 0; round < 700; ++round) {
        Choices c;
        c.limit = limits[draw.Below(5)];
        c.floats_only = draw.Chance(20);
        c.limited = draw.Chance(30);
        if (c.limited) {
            Random_Limits(draw);
            const double diffs[] = {0.0, 0.01, 1.0, 5.0, 30.0};
            c.max_diff = diffs[draw.Below(5)] / 1200.0;
        } else {
            Harmonicity::Initialize();
        }
        c.consistent = draw.Chance(25);
        if (c.consistent) {
            const double divisions[] = {5.0, 7.0, 12.0, 19.0, 22.0, 31.0, 41.0, 53.0, 72.0, 12.5};
            c.resolution = divisions[draw.Below(10)];
        }
        c.weighted = c.consistent || draw.Chance(5);
        if (c.weighted) {
            c.attribute = Attribute::HARMON;
            c.weight = draw.Chance(50) ? 0.0 : 10.0;
        }
        // Consistent searches weighted by nothing: the table search serves them.
        if (c.consistent && draw.Chance(70)) c.weighted = false;
        std::vector<Pitch> degrees;
        for (int32_t k = draw.Below(6) + 1; k > 0; --k) degrees.push_back(Random_Degree(draw, c.limit));
        degrees.push_back(draw.Chance(80) ? Pitches::From_Fraction(2, 1) : Random_Degree(draw, c.limit));
        Compare(degrees, c, "round " + std::to_string(round) + " limit " + std::to_string(c.limit));
        if (HasFatalFailure()) return;
    }
}

// Weighted by harmonicity (the attribute that needs no reader), with and without consistency,
// limits 3 to 29: the search skips every vector and sub-box whose coefficients already bring its
// cost to the best so far, and must still take what the literal walk takes. The coefficients vary,
// now and then one below 0 (no bound then); the larger limits take narrow exponent limits.
TEST_F(Approximation_Walk, WeightedByHarmonicityLimits3To29) {
    Draw draw(20261229);
    const int32_t limits[] = {3, 5, 7, 11, 13, 17, 19, 23, 29};
    int32_t degrees_compared = 0;
    for (int32_t round = 0; round < 400; ++round) {
        Choices c;
        c.limit = limits[draw.Below(9)];
        Harmonicity::Initialize();
        c.limited = c.limit > 5 || draw.Chance(30);
        if (c.limited) {
            Harmonicity::Set_Exponent_Limits(1, -20 - draw.Below(12), 20 + draw.Below(12));
            int32_t room = 300;
            for (int32_t i = 2; i <= 10; ++i) {
                int32_t low = 0, high = 0;
                if (room >= 3 && Odd_Primes[i - 2] <= c.limit) {
                    low = -draw.Below(room >= 25 ? 3 : 2);
                    high = draw.Below(room >= 25 ? 3 : 2);
                    room /= high - low + 1;
                }
                Harmonicity::Set_Exponent_Limits(i, low, high);
            }
            const double diffs[] = {0.0, 5.0, 30.0};
            c.max_diff = diffs[draw.Below(3)] / 1200.0;
        }
        if (draw.Chance(60))
            for (int32_t i = 0; i <= 10; ++i)
                Harmonicity::Set_Harmonicity_Coefficient(i, draw.Chance(4) ? -1.0 : draw.Between(0.0, 4.0));
        c.weighted = true;
        c.attribute = Attribute::HARMON;
        const double weights[] = {0.0, 1.0, 10.0, 0.25, 300.0};
        c.weight = weights[draw.Below(5)];
        c.consistent = draw.Chance(40);
        const double divisions[] = {5.0, 12.0, 19.0, 31.0, 53.0, 12.5};
        if (c.consistent) c.resolution = divisions[draw.Below(6)];
        c.floats_only = draw.Chance(15);
        std::vector<Pitch> degrees;
        for (int32_t k = draw.Below(6) + 1; k > 0; --k)
            degrees.push_back(draw.Chance(30) ? Pitches::From_Octaves(draw.Below(12) / 12.0)
                                              : Random_Degree(draw, std::min(c.limit, 7)));
        degrees.push_back(Pitches::From_Fraction(2, 1));
        Compare(degrees, c, "round " + std::to_string(round) + " limit " + std::to_string(c.limit));
        if (HasFatalFailure()) return;
        degrees_compared += static_cast<int32_t>(degrees.size());
    }
    EXPECT_GT(degrees_compared, 1000);
}

// The ten primes of the default table and the 13-limit: exact degrees, which end the walk
// early, their real images and a real degree.
TEST_F(Approximation_Walk, FullBoxes) {
    Draw draw(1228);
    for (const int32_t limit : {13, 29}) {
        std::vector<Pitch> degrees;
        const Pitch exact = Box_Ratio(draw, limit);
        degrees.push_back(exact);
        // Its real image takes the whole walk, as does every real degree.
        degrees.push_back(Pitches::To_Float_Pitch(exact));
        if (limit == 13) {
            for (int32_t k = 0; k < 3; ++k) degrees.push_back(Box_Ratio(draw, limit));
            degrees.push_back(Pitches::From_Octaves(draw.Unit()));
        }
        Choices c;
        c.limit = limit;
        Compare(degrees, c, "limit " + std::to_string(limit));
    }
}

namespace {

// An odd vector of a small box with its size as the walk sums it.
struct Box_Vector {
    std::vector<int32_t> e;  // exponents of the odd primes, 3 first
    double size;
};

// Every odd vector of the primes 3 .. Limit within the guard of 31 octaves, in the walk's order
// (the largest prime slowest, each exponent from its lower bound up).
std::vector<Box_Vector> Odd_Vectors(int32_t limit) {
    std::vector<int32_t> primes;
    for (int32_t p : Odd_Primes)
        if (p <= limit) primes.push_back(p);
    std::vector<Box_Vector> all;
    std::vector<int32_t> e(primes.size(), 0);
    const auto visit = [&](const auto& self, size_t place, double pos, double neg) -> void {
        if (place == 0) {
            all.push_back({e, pos + neg});
            return;
        }
        const size_t i = place - 1;
        const double size = std::log2(static_cast<double>(primes[i]));
        const int32_t bound = static_cast<int32_t>(std::floor(31.0 / size));
        for (int32_t x = -bound; x <= bound; ++x) {
            const double part = x * size;
            if (x < 0 && neg + part <= -31.0) continue;
            if (x > 0 && pos + part >= 31.0) break;
            e[i] = x;
            self(self, i, x > 0 ? pos + part : pos, x < 0 ? neg + part : neg);
        }
        e[i] = 0;
    };
    visit(visit, primes.size(), 0.0, 0.0);
    for (Box_Vector& v : all) v.e.resize(primes.size());
    return all;
}

// The ratio n/d of a vector and its exponent of 2, if both fit in 32 bits.
std::optional<std::pair<int64_t, int64_t>> Ratio_Of(const Box_Vector& v, int32_t two) {
    int64_t n = 1, d = 1;
    for (size_t i = 0; i < v.e.size(); ++i) {
        for (int32_t x = v.e[i]; x > 0; --x) n *= Odd_Primes[i];
        for (int32_t x = v.e[i]; x < 0; ++x) d *= Odd_Primes[i];
    }
    for (int32_t x = two; x > 0; --x) n *= 2;
    for (int32_t x = two; x < 0; ++x) d *= 2;
    if (n > 2147483647 || d > 2147483647) return std::nullopt;
    return std::pair{n, d};
}

// For target T: the least error over the box (e(2) rounded, as std::round does, within 31), the
// number of vectors that reach it and the ratio of the first of them.
struct Least {
    double err = 1.0e9;
    int32_t ties = 0;
    std::string ratio;
};
Least Least_Of(const std::vector<Box_Vector>& box, double t) {
    Least least;
    for (const Box_Vector& v : box) {
        const double two = std::round(t - v.size);
        if (!(std::fabs(two) <= 31.0)) continue;
        const double err = std::fabs((v.size + two) - t);
        const auto r = Ratio_Of(v, static_cast<int32_t>(two));
        if (!r || err > least.err) continue;
        if (err == least.err) {
            ++least.ties;
            continue;
        }
        least = {err, 1, std::to_string(r->first) + "/" + std::to_string(r->second)};
    }
    return least;
}

}  // namespace

// Real degrees whose two nearest ratios of the box have the very same error in the walk's
// arithmetic: the walk takes the first of them in its order, and so must the table search.
TEST_F(Approximation_Walk, ExactTiesGoToTheFirstInTheWalksOrder) {
    for (const int32_t limit : {3, 5}) {
        const std::vector<Box_Vector> box = Odd_Vectors(limit);
        std::vector<std::pair<double, double>> fractions;  // each vector's size modulo 1, and its size
        for (const Box_Vector& v : box) fractions.push_back({v.size - std::floor(v.size), v.size});
        std::sort(fractions.begin(), fractions.end());
        int32_t found = 0;
        for (size_t i = 0; i + 1 < fractions.size() && found < 25; i += 1 + fractions.size() / 40) {
            // Halfway between the two sizes as the walk brings them near the middle of their fractions.
            const double middle = (fractions[i].first + fractions[i + 1].first) / 2.0;
            const double a = fractions[i].second, b = fractions[i + 1].second;
            const double halfway = ((a + std::round(middle - a)) + (b + std::round(middle - b))) / 2.0;
            double above = std::exp2(halfway), below = above;
            for (int32_t step = 0; step < 40; ++step) {
                // Ratios either side of the halfway one, one unit in the last place further each time.
                double& x = step % 2 == 0 ? above : below;
                if (step > 0) x = std::nextafter(x, step % 2 == 0 ? 4.0 : 0.0);
                const Pitch p = Pitches::From_Float(x);
                const double t = Pitches::Log2_Of(p);
                const Least least = Least_Of(box, t);
                if (least.ties < 2) continue;
                ++found;
                SCOPED_TRACE(std::to_string(limit) + " " + std::to_string(halfway));
                Scale fast(10), walked(10);
                Scale_Bounded::Append(fast, p);
                Scale_Bounded::Append(walked, p);
                SA::Approximate(fast, 0.0, 0.0, limit, Attribute::CENTS, false, false, false, false, 12.0);
                SA::Approximate_By_Walk(walked, 0.0, 0.0, limit, Attribute::CENTS, false, false, false, false, 12.0);
                EXPECT_EQ(Bytes(fast), " 1/1 " + least.ratio);
                EXPECT_EQ(Bytes(walked), " 1/1 " + least.ratio);
                break;
            }
        }
        EXPECT_GT(found, 10) << limit;
    }
}
