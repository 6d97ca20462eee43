#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "model/exchange.hpp"
#include "model/scale_bounded.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"

using namespace Scale_Bounded;
using Pitches::From_Fraction;
using Pitches::Pitch;

namespace {

Pitch Q(int32_t n, int32_t d = 1) { return From_Fraction(n, d); }
Pitch R(double x) { return Pitch::Make_Real(x); }

std::string Point(int n) { return "scale_bounded:" + std::to_string(n); }

// A scale of the given capacity holding the pitches as degrees 1 .. n.
Scale Make(std::vector<Pitch> pitches, int32_t max = 20) {
    Pitch_Array list(1, static_cast<int32_t>(pitches.size()));
    for (size_t k = 0; k < pitches.size(); ++k) list(static_cast<int32_t>(k) + 1) = pitches[k];
    Scale s(max);
    Set_From_Array(list, s);
    return s;
}

// The just major tetrachord scale 1/1 9/8 5/4 3/2 2/1.
Scale Tetra() { return Make({Q(9, 8), Q(5, 4), Q(3, 2), Q(2)}); }

// What the degrees From .. To read, as images (exact ratios, real sizes in cents).
std::vector<std::string> Reads(const Scale& s, int32_t from, int32_t to) {
    std::vector<std::string> images;
    for (int32_t d = from; d <= to; ++d) images.push_back(Pitches::Image(Pitch_Of(s, d), false, 6));
    return images;
}
std::vector<std::string> Reads(const Scale& s) { return Reads(s, 0, s.Count()); }

// The same pitches in the images of Reads.
std::vector<std::string> Images(std::vector<Pitch> pitches) {
    std::vector<std::string> images;
    for (const Pitch& p : pitches) images.push_back(Pitches::Image(p, false, 6));
    return images;
}

// The stored form, to see that a failed operation changed nothing.
std::vector<std::string> Stored(const Scale& s) {
    std::vector<std::string> images{std::to_string(s.Count()), std::to_string(s.Shift())};
    for (int32_t k = 0; k <= s.Count(); ++k) images.push_back(Pitches::Image(s.Stored(k), false, 12));
    return images;
}

}  // namespace

TEST(ScaleBounded, ReadsAnyDegree) {
    const Scale s = Tetra();
    struct Case { int32_t degree; Pitch pitch; };
    const Case cases[] = {
        {-5, Q(3, 8)}, {-4, Q(1, 2)}, {-1, Q(3, 4)}, {0, Q(1)}, {2, Q(5, 4)},
        {4, Q(2)},     {6, Q(5, 2)},  {8, Q(4)},     {9, Q(9, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Pitches::Identical(Pitch_Of(s, c.degree), c.pitch)) << c.degree;
        EXPECT_DOUBLE_EQ(Linear_Of(s, c.degree), c.pitch.Ratio()) << c.degree;
        EXPECT_DOUBLE_EQ(Octaves_Of(s, c.degree), Pitches::Log2_Of(c.pitch)) << c.degree;
    }
    EXPECT_EQ(Length(s), 4);
    EXPECT_TRUE(Pitches::Identical(Period(s), Q(2)));
    EXPECT_DOUBLE_EQ(Period_Octaves(s), 1.0);
    EXPECT_TRUE(Is_Rational(s));
    // The extremes of the degree range still read.
    EXPECT_TRUE(Pitches::Identical(Pitch_Of(Make({Q(2)}), 1000), Pitches::Power(Q(2), 1000)));
    EXPECT_ORVEL_ERROR(Pitch_Of(s, INT32_MAX), Math_Exceptions::COMPUTE_ERROR, "pitches:149");
}

TEST(ScaleBounded, Intervals) {
    const Scale s = Tetra();
    struct Case { int32_t from, to; Pitch pitch; };
    const Case cases[] = {
        {2, 6, Q(2)}, {4, 6, Q(5, 4)}, {3, 5, Q(3, 2)}, {3, 1, Q(3, 4)}, {1, 1, Q(1)}, {-2, 2, Q(2)}, {0, -3, Q(9, 16)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Pitches::Identical(Interval(s, c.from, c.to), c.pitch)) << c.from << " " << c.to;
    EXPECT_ORVEL_ERROR(Interval(s, INT32_MIN, INT32_MAX), Math_Exceptions::COMPUTE_ERROR, Point(481));
}

TEST(ScaleBounded, EmptyScale) {
    Scale s(10);
    EXPECT_EQ(Reads(s, -3, 3), Images({Q(1), Q(1), Q(1), Q(1), Q(1), Q(1), Q(1)}));
    EXPECT_TRUE(Pitches::Identical(Period(s), Q(1)));
    EXPECT_EQ(Period_Octaves(s), 0.0);
    EXPECT_EQ(Octaves_Of(s, 5), 0.0);
    EXPECT_TRUE(Pitches::Identical(Interval(s, 2, 7), Q(1)));
    EXPECT_FALSE(Contains(Q(1), s));
    EXPECT_TRUE(Is_Rational(s));
    Rotate(s, 3);
    EXPECT_EQ(s.Shift(), 0);
    Delete(s, 0);
    EXPECT_EQ(s.Count(), 0);
    const Pitch_Array a = To_Array(s);
    EXPECT_EQ(a.First(), 1);
    EXPECT_EQ(a.Last(), 0);
    // Setting the period of an empty scale only moves its stored base.
    Set_Pitch(s, 0, Q(3, 2));
    EXPECT_EQ(s.Count(), 0);
    EXPECT_TRUE(Pitches::Identical(Pitch_Of(s, 4), Q(1)));
}

// A degree of the first period reads its stored pitch divided by the stored base, as Divide
// gives it, whatever the base and the pitch: exact over the exact unison (the short way), real,
// zero, near unison, and over a base moved by a rotation.
TEST(ScaleBounded, FirstPeriodReadsAsTheDivisionByTheBase) {
    std::vector<Scale> scales;
    scales.push_back(Tetra());
    scales.push_back(Make({R(1.0000000001), Q(9, 8), R(1.25), Q(0), Q(3, 2), R(1.9999), Q(2)}));
    scales.push_back(Make({Q(INT32_MAX, INT32_MAX - 1), Q(1), R(1.5), Q(2147483647, 1073741824)}));
    Scale rotated = Tetra();
    Rotate(rotated, 1);
    scales.push_back(rotated);
    Scale real_base = Make({R(1.2), Q(3, 2), Q(2)});
    Rotate(real_base, 1);
    scales.push_back(real_base);
    Scale twelve = Make({Q(16, 15), Q(9, 8), Q(6, 5), Q(5, 4), Q(4, 3), Q(45, 32), Q(3, 2), Q(8, 5), Q(5, 3),
                         Q(9, 5), Q(15, 8), Q(2)});
    Rotate(twelve, -1);
    scales.push_back(twelve);
    for (const Scale& s : scales)
        for (int32_t d = 0; d < s.Count() && d <= s.Count() - s.Shift(); ++d) {
            const Pitch general = Pitches::Divide(s.Stored(d + s.Shift()), s.Stored(s.Shift()));
            EXPECT_TRUE(Pitches::Identical(Pitch_Of(s, d), general)) << d << " " << Pitches::Image(general, false, 9);
        }
}

// Pitch_Of gives the pitch of the rule for every degree, by whichever way it takes, on scales
// stored in every form: plain with exact and real pitches (a real one within the unison snap of
// 1, an exact and a real zero, the largest ratios, a real period), rotated, on a moved base, a
// store whose unset pitches are read, and pitches that are no ratio at all (their error).
TEST(ScaleBounded, EveryDegreeReadsThePitchOfTheRule) {
    const double near_one = 1.0 + std::ldexp(1.0, -49);
    std::vector<Scale> scales;
    scales.push_back(Tetra());
    scales.push_back(Make({R(near_one), Q(9, 8), R(1.25), Q(0), R(0.0), Q(3, 2), R(1.9999), Q(INT32_MAX, 2), Q(2)}));
    scales.push_back(Make({Q(5, 4), R(1.5), R(1.9)}));
    scales.push_back(Make({Q(3, 2), R(1.0 - std::ldexp(1.0, -49))}));
    scales.push_back(Make({Q(INT32_MAX, INT32_MAX - 1), Q(1), R(1.5), Q(2147483647, 1073741824)}));
    scales.push_back(Make({Q(3, 2), Q(0)}));
    scales.push_back(Make({R(1.5), R(near_one)}));
    Scale rotated = Make({Q(9, 8), R(1.25), Q(3, 2), R(1.99), Q(2)});
    Rotate(rotated, 3);
    scales.push_back(rotated);
    Scale moved = Make({Q(9, 8), Q(5, 4), R(1.5), Q(3)});
    Set_Pitch(moved, 0, Q(9, 8));
    scales.push_back(moved);
    Scale unset(10);
    Set_Length(unset, 3);
    Set_Pitch(unset, 3, Q(2));
    scales.push_back(unset);
    scales.push_back(Make({R(std::numeric_limits<double>::quiet_NaN()), Q(2)}));
    scales.push_back(Make({R(std::numeric_limits<double>::infinity())}));
    scales.push_back(Make({R(-1.5), Q(2)}));
    // The pitch's image (exact ratio or 17 digits of its ratio) or its error.
    const auto read = [](const auto& reading) {
        try {
            const Pitch p = reading();
            return p.Is_Rational() ? Pitches::Image(p, false, 0) : "real " + Pitches::Image(p, false, 17);
        } catch (const Orvel_Error& e) {
            return std::string("error ") + e.what();
        }
    };
    for (const Scale& s : scales)
        for (int32_t d = -2 * s.Count() - 1; d <= 2 * s.Count() + 1; ++d) {
            const std::string general = read([&] { return Pitch_Of_By_Periods(s, d); });
            EXPECT_EQ(read([&] { return Pitch_Of(s, d); }), general) << d << " of " << s.Count();
            if (general.starts_with("error")) continue;
            EXPECT_TRUE(Pitches::Identical(Pitch_Of(s, d), Pitch_Of_By_Periods(s, d))) << d << " " << general;
        }
    EXPECT_TRUE(Pitches::Identical(Pitch_Of(Scale(5), 0), Pitches::Unison));
    EXPECT_TRUE(Pitches::Identical(Pitch_Of_By_Periods(Scale(5), 3), Pitches::Unison));
}

// Degrees periods away read the power of their own scale's period, when scales of different
// periods are read in turn (a power once made for one period is not read for another): the
// exact pitch period ** q * stored, worked out here by repeated products of the fractions.
TEST(ScaleBounded, DegreesBeyondThePeriodReadTheirOwnPeriod) {
    struct Case {
        int32_t top_numerator, top_denominator;
    };
    const std::vector<Case> periods{{2, 1}, {3, 1}, {3, 2}, {2, 1}, {5, 2}};
    for (int round = 0; round < 2; ++round)
        for (const Case& c : periods) {
            const Scale s = Make({Q(9, 8), Q(5, 4), Q(c.top_numerator, c.top_denominator)});
            for (int32_t q = -3; q <= 3; ++q)
                for (int32_t e = 0; e < 3; ++e) {
                    const int64_t stored_n[] = {1, 9, 5}, stored_d[] = {1, 8, 4};
                    int64_t n = stored_n[e], d = stored_d[e];
                    for (int32_t k = 0; k < std::abs(q); ++k) {
                        n *= q > 0 ? c.top_numerator : c.top_denominator;
                        d *= q > 0 ? c.top_denominator : c.top_numerator;
                    }
                    const int64_t g = std::gcd(n, d);
                    const Pitch expected = Q(static_cast<int32_t>(n / g), static_cast<int32_t>(d / g));
                    EXPECT_TRUE(Pitches::Identical(Pitch_Of(s, 3 * q + e), expected))
                        << c.top_numerator << "/" << c.top_denominator << " degree " << 3 * q + e;
                }
        }
}

TEST(ScaleBounded, RotationAndNormalisation) {
    Scale s = Tetra();
    Rotate(s, 1);
    EXPECT_EQ(s.Shift(), 1);
    EXPECT_EQ(Reads(s), Images({Q(1), Q(10, 9), Q(4, 3), Q(16, 9), Q(2)}));
    EXPECT_EQ(Reads(s, -2, -1), Images({Q(2, 3), Q(8, 9)}));
    // The stored pitches stay where they were until the plain form is needed.
    EXPECT_TRUE(Pitches::Identical(s.Stored(1), Q(9, 8)));
    const std::vector<std::string> before = Reads(s, -9, 9);
    Normalize(s);
    EXPECT_EQ(s.Shift(), 0);
    EXPECT_TRUE(Pitches::Identical(s.Stored(0), Q(1)));
    EXPECT_TRUE(Pitches::Identical(s.Stored(1), Q(10, 9)));
    EXPECT_EQ(Reads(s, -9, 9), before);

    Scale twelve = Make({Q(16, 15), Q(9, 8), Q(6, 5), Q(5, 4), Q(4, 3), Q(45, 32), Q(3, 2), Q(8, 5), Q(5, 3), Q(9, 5),
                         Q(15, 8), Q(2)});
    Rotate(twelve, -1);
    EXPECT_EQ(twelve.Shift(), 11);
    Rotate(twelve, 12);
    EXPECT_EQ(twelve.Shift(), 11);
    Rotate(twelve, -12);
    EXPECT_EQ(twelve.Shift(), 11);
    Rotate(twelve, INT32_MAX);
    EXPECT_EQ(twelve.Shift(), static_cast<int32_t>((11 + int64_t{INT32_MAX}) % 12));

    // A stored base that is not 1/1 is divided out on reading and by Normalize.
    Scale based = Tetra();
    Set_Pitch(based, 0, Q(3, 2));
    EXPECT_TRUE(Pitches::Identical(based.Stored(0), Q(3, 2)));
    const std::vector<std::string> reads = Reads(based, -5, 9);
    Normalize(based);
    EXPECT_TRUE(Pitches::Identical(based.Stored(0), Q(1)));
    EXPECT_EQ(Reads(based, -5, 9), reads);
}

TEST(ScaleBounded, SetPitch) {
    Scale s = Tetra();
    Set_Pitch(s, 0, Q(3, 2));
    EXPECT_EQ(Reads(s), Images({Q(1), Q(3, 4), Q(5, 6), Q(1), Q(4, 3)}));

    // A real new base normalizes the scale at once.
    Scale r = Tetra();
    Set_Pitch(r, 0, R(1.5));
    EXPECT_TRUE(Pitches::Identical(r.Stored(0), Q(1)));
    EXPECT_EQ(r.Shift(), 0);

    // Setting the period.
    Scale p = Tetra();
    Set_Pitch(p, 4, Q(3));
    EXPECT_EQ(Reads(p, 3, 6), Images({Q(3, 2), Q(3), Q(27, 8), Q(15, 4)}));

    EXPECT_ORVEL_ERROR(Set_Pitch(p, 5, Q(3)), POSITION_ERROR, Point(145));
    EXPECT_THROW(Set_Pitch(p, -1, Q(3)), CONSTRAINT_ERROR);
}

// In every stored state (a rotation pending or not, a stored base that is exact or real), setting
// a degree makes that degree read the new pitch and leaves every other degree as it was.
TEST(ScaleBounded, SetPitchInEveryStoredState) {
    // The base is set by Set_Pitch, or put below the old base by Insert (which keeps a real
    // stored base without normalizing).
    struct State { int32_t rotation; Pitch base; bool inserted; };
    const State states[] = {{0, Q(1), false},    {0, Q(3, 2), false}, {0, R(1.25), false}, {1, Q(1), false},
                            {3, Q(1), false},    {2, Q(5, 4), false}, {0, R(0.9), true},   {4, R(0.9), true},
                            {2, Q(8, 9), true}};
    const Pitch values[] = {Q(7, 6), R(1.1)};
    for (const State& st : states) {
        for (const Pitch& v : values) {
            for (int32_t n = 1; n < 5; ++n) {
                Scale s = Make({Q(9, 8), Q(5, 4), Q(4, 3), Q(3, 2), Q(2)});
                if (st.inserted)
                    Insert(s, 0, st.base);
                else if (!Pitches::Identical(st.base, Q(1)))
                    Set_Pitch(s, 0, st.base);
                Rotate(s, st.rotation);
                std::vector<std::string> expected = Reads(s);
                expected[n] = Pitches::Image(v, false, 6);
                const int32_t shift = s.Shift();
                Set_Pitch(s, n, v);
                EXPECT_EQ(Reads(s), expected) << "rotation " << st.rotation << " degree " << n;
                // A real pitch off the wrap point is stored without applying the rotation.
                if (shift != 0 && !v.Is_Rational() && (n + shift) % s.Count() != 0) {
                    EXPECT_EQ(s.Shift(), shift);
                }
            }
        }
    }
}

TEST(ScaleBounded, InsertAppendAndCapacity) {
    Scale s = Tetra();
    Insert(s, 5, Q(7, 4));  // after the old period, below it: the new period
    EXPECT_EQ(Reads(s, 4, 7), Images({Q(2), Q(7, 4), Q(63, 32), Q(35, 16)}));

    Scale t = Tetra();
    Insert(t, 0, Q(8, 9));  // below the base: read relative to it
    EXPECT_EQ(Reads(t), Images({Q(1), Q(9, 8), Q(81, 64), Q(45, 32), Q(27, 16), Q(9, 4)}));

    Scale u = Tetra();
    Rotate(u, 2);
    Insert(u, 2, Q(4, 3));
    EXPECT_EQ(Reads(u), Images({Q(1), Q(6, 5), Q(4, 3), Q(8, 5), Q(9, 5), Q(2)}));

    Scale full = Make({Q(9, 8), Q(5, 4), Q(3, 2), Q(2)}, 4);
    const std::vector<std::string> stored = Stored(full);
    EXPECT_ORVEL_ERROR(Insert(full, 6, Q(3)), POSITION_ERROR, Point(80));
    EXPECT_ORVEL_ERROR(Insert(full, 5, Q(3)), OVERFLOW, Point(82));
    EXPECT_ORVEL_ERROR(Append(full, Q(3)), OVERFLOW, Point(97));
    EXPECT_EQ(Stored(full), stored);

    Append(t, Q(5, 2));
    EXPECT_EQ(t.Count(), 6);
    EXPECT_TRUE(Pitches::Identical(Period(t), Q(5, 2)));
}

TEST(ScaleBounded, Delete) {
    Scale s = Tetra();
    Delete(s, 2);
    EXPECT_EQ(Reads(s), Images({Q(1), Q(9, 8), Q(3, 2), Q(2)}));
    Scale base = Tetra();
    Delete(base, 0);
    EXPECT_EQ(Reads(base), Images({Q(1), Q(10, 9), Q(4, 3), Q(16, 9)}));
    Scale period = Tetra();
    Delete(period, 4);
    EXPECT_EQ(Reads(period, 0, 4), Images({Q(1), Q(9, 8), Q(5, 4), Q(3, 2), Q(27, 16)}));

    // With a rotation pending, deleting reads like deleting from the normalized scale.
    for (int32_t n = 0; n <= 5; ++n) {
        for (int32_t rotation = 0; rotation < 5; ++rotation) {
            Scale rotated = Make({Q(9, 8), Q(5, 4), Q(4, 3), Q(3, 2), Q(2)});
            Rotate(rotated, rotation);
            Scale plain(20);
            Copy(rotated, plain);
            Normalize(plain);
            Delete(rotated, n);
            Delete(plain, n);
            EXPECT_EQ(Reads(rotated, -6, 6), Reads(plain, -6, 6)) << n << " " << rotation;
        }
    }

    for (int32_t n : {0, 1}) {
        Scale one = Make({Q(2)});
        Delete(one, n);
        EXPECT_EQ(one.Count(), 0);
    }
    EXPECT_ORVEL_ERROR(Delete(s, 4), POSITION_ERROR, Point(121));
    EXPECT_THROW(Delete(s, -1), CONSTRAINT_ERROR);
}

TEST(ScaleBounded, DeleteRange) {
    Scale s = Make({Q(9, 8), Q(5, 4), Q(4, 3), Q(3, 2), Q(5, 3), Q(15, 8), Q(2)});
    Delete_Range(s, 2, 4);
    EXPECT_EQ(Reads(s), Images({Q(1), Q(9, 8), Q(5, 3), Q(15, 8), Q(2)}));
    Delete_Range(s, 3, 1);
    EXPECT_EQ(s.Count(), 4);
    Delete_Range(s, 0, 4);
    EXPECT_EQ(s.Count(), 0);

    for (int32_t rotation = 0; rotation < 7; ++rotation) {
        Scale rotated = Make({Q(9, 8), Q(5, 4), Q(4, 3), Q(3, 2), Q(5, 3), Q(15, 8), Q(2)});
        Rotate(rotated, rotation);
        Scale plain(20);
        Copy(rotated, plain);
        Normalize(plain);
        Delete_Range(rotated, 2, 3);
        Delete_Range(plain, 2, 3);
        EXPECT_EQ(Reads(rotated, -6, 6), Reads(plain, -6, 6)) << rotation;
    }
    Scale t = Tetra();
    EXPECT_ORVEL_ERROR(Delete_Range(t, 2, 5), POSITION_ERROR, Point(121));
    EXPECT_ORVEL_ERROR(Delete_Range(t, 5, 6), POSITION_ERROR, Point(121));
}

TEST(ScaleBounded, SwapSortAndReverse) {
    Scale s = Tetra();
    Swap(s, 0, 2);  // re-based on the old degree 2
    EXPECT_EQ(Reads(s), Images({Q(1), Q(9, 10), Q(4, 5), Q(6, 5), Q(8, 5)}));
    Scale t = Tetra();
    Swap(t, 1, 3);
    EXPECT_EQ(Reads(t), Images({Q(1), Q(3, 2), Q(5, 4), Q(9, 8), Q(2)}));
    Swap(t, 2, 2);
    EXPECT_ORVEL_ERROR(Swap(t, 1, 5), POSITION_ERROR, Point(190));

    Sort(t);
    EXPECT_EQ(Reads(t), Images({Q(1), Q(9, 8), Q(5, 4), Q(3, 2), Q(2)}));
    Scale above = Make({Q(9, 8), Q(5, 2), Q(3, 2), Q(2)});
    Sort(above);
    EXPECT_EQ(Reads(above), Images({Q(1), Q(9, 8), Q(3, 2), Q(2), Q(5, 2)}));
    Scale mixed = Make({R(1.5), Q(9, 8), R(1.25), Q(2), Q(5, 3)});
    Sort(mixed);
    EXPECT_EQ(Reads(mixed), Images({Q(1), Q(9, 8), R(1.25), R(1.5), Q(5, 3), Q(2)}));

    // Reversed and inverted, degree d reads the period divided by the old degree Count - d.
    Scale u = Tetra();
    Rotate(u, 1);
    const std::vector<std::string> old = Reads(u);
    Reverse_Order(u);
    Invert_Pitches(u);
    for (int32_t d = 0; d <= 4; ++d)
        EXPECT_EQ(Pitches::Image(Pitch_Of(u, d), false, 6),
                  Pitches::Image(Pitches::Divide(Q(2), Pitches::Value(old[4 - d])), false, 6));

    // A zero pitch cannot be inverted, and the scale is left as it was.
    Scale zero = Make({Q(0), Q(2)});
    const std::vector<std::string> stored = Stored(zero);
    EXPECT_THROW(Invert_Pitches(zero), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(Stored(zero), stored);
}

TEST(ScaleBounded, CopyContainsAndArrays) {
    Scale s = Tetra();
    Rotate(s, 3);
    Scale small(4);
    Copy(s, small);
    EXPECT_EQ(small.Shift(), 3);
    EXPECT_EQ(Reads(small, -5, 9), Reads(s, -5, 9));
    Scale tiny(3);
    EXPECT_ORVEL_ERROR(Copy(s, tiny), OVERFLOW, Point(205));

    const Pitch_Array a = To_Array(s);
    EXPECT_EQ(a.First(), 1);
    EXPECT_EQ(a.Last(), 4);
    EXPECT_TRUE(Pitches::Identical(a(1), Q(4, 3)));
    EXPECT_TRUE(Pitches::Identical(a(4), Q(2)));
    EXPECT_EQ(s.Shift(), 3);  // the scale keeps its stored form

    const Scale t = Tetra();
    EXPECT_FALSE(Contains(Q(1), t));
    EXPECT_TRUE(Contains(Q(5, 4), t));
    EXPECT_TRUE(Contains(R(1.25000001), t));
    EXPECT_TRUE(Array_Contains(Q(2), a));
    EXPECT_FALSE(Array_Contains(Q(5, 4), a));

    EXPECT_FALSE(Is_Rational(Make({R(1.5), Q(2)})));
    Scale length(5);
    EXPECT_ORVEL_ERROR(Set_Length(length, 6), OVERFLOW, Point(234));
    Set_Length(length, 2);
    Set_Pitch(length, 1, Q(3, 2));
    Set_Pitch(length, 2, Q(2));
    EXPECT_EQ(Reads(length), Images({Q(1), Q(3, 2), Q(2)}));
    Pitch_Array six(1, 6);
    EXPECT_ORVEL_ERROR(Set_From_Array(six, length), OVERFLOW, Point(216));

    Pitch_Array list(-1, 3);
    const Pitch values[] = {Q(3, 2), R(1.1), Q(2), Q(1), Q(5, 4)};
    for (int32_t k = -1; k <= 3; ++k) list(k) = values[k + 1];
    Sort_Pitches(list);
    EXPECT_TRUE(Pitches::Identical(list(-1), Q(1)));
    EXPECT_TRUE(Pitches::Identical(list(0), R(1.1)));
    EXPECT_TRUE(Pitches::Identical(list(3), Q(2)));
    Reverse_Array(list);
    EXPECT_TRUE(Pitches::Identical(list(-1), Q(2)));
    EXPECT_TRUE(Pitches::Identical(list(1), Q(5, 4)));
    EXPECT_TRUE(Pitches::Identical(list(3), Q(1)));
    EXPECT_THROW(list(4), CONSTRAINT_ERROR);
}

// The capacity is a limit, not an allocation: a scale of the largest capacity is made and grows
// with what it holds; positions above Count keep what they held, as in a store of full size.
TEST(ScaleBounded, StoreGrowsWithTheScaleUpToItsCapacity) {
    Scale huge(2147483647);
    for (int32_t k = 1; k <= 5000; ++k) Append(huge, Q(k + 1));
    EXPECT_EQ(huge.Count(), 5000);
    EXPECT_TRUE(Pitches::Identical(Pitch_Of(huge, 4321), Q(4322)));
    Set_Length(huge, 100000);  // new positions are unset, the caller fills them
    EXPECT_FALSE(huge.Stored(99999).Is_Rational());
    EXPECT_EQ(huge.Stored(99999).Ratio(), 0.0);
    Set_Pitch(huge, 100000, Q(3));
    EXPECT_TRUE(Pitches::Identical(Period(huge), Q(3)));

    Scale s = Tetra();
    Set_Length(s, 1);
    Set_Length(s, 4);  // the leftovers are still there
    EXPECT_EQ(Reads(s), Images({Q(1), Q(9, 8), Q(5, 4), Q(3, 2), Q(2)}));
    Set_Length(s, 6);  // beyond what it ever held: unset pitches
    EXPECT_EQ(s.Stored(6).Ratio(), 0.0);

    Scale small(3);
    EXPECT_ORVEL_ERROR(Copy(Tetra(), small), OVERFLOW, Point(205));
    EXPECT_ORVEL_ERROR(Set_Length(small, 4), OVERFLOW, Point(234));
    Set_Length(small, 3);
    for (int32_t k = 1; k <= 3; ++k) Set_Pitch(small, k, Q(k + 1));
    EXPECT_ORVEL_ERROR(Append(small, Q(5)), OVERFLOW, Point(97));
    EXPECT_ORVEL_ERROR(Insert(small, 1, Q(5)), OVERFLOW, Point(82));
    Scale wide(2147483647);
    Copy(small, wide);
    Insert(wide, 1, Q(3, 2));
    EXPECT_EQ(Reads(wide), Images({Q(1), Q(3, 2), Q(2), Q(3), Q(4)}));
}

TEST(Exchange, SwapsValues) {
    int a = 1, b = 2;
    Swap_Integers(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    double x = 1.5, y = -2.0;
    Swap_Reals(x, y);
    EXPECT_EQ(x, -2.0);
    EXPECT_EQ(y, 1.5);
    Pitch p = Q(3, 2), q = R(1.25);
    Swap_Pitches(p, q);
    EXPECT_TRUE(Pitches::Identical(p, R(1.25)));
    EXPECT_TRUE(Pitches::Identical(q, Q(3, 2)));
}

// A copy stores what the source stores, whatever the target held before: a new scale, one that
// must grow, one that held more degrees and one that held as many; and then it grows and shrinks
// from there like the source.
TEST(ScaleBounded, CopyStoresTheSourceWhateverTheTargetHeld) {
    std::vector<Pitch> many;
    for (int32_t k = 1; k <= 12; ++k) many.push_back(Q(12 + k, 12));
    Scale rotated = Tetra();
    Rotate(rotated, 2);
    struct Case {
        const char* what;
        Scale source;
        Scale target;
    };
    Case cases[] = {
        {"into a new scale", Tetra(), Scale(20)},
        {"into a scale that must grow", Make(many), Make({Q(3, 2), Q(2)})},
        {"into a scale that held more", Tetra(), Make(many)},
        {"into a scale that held as many", rotated, Make({Q(6, 5), Q(4, 3), Q(8, 5), Q(3)})},
        {"an empty scale", Scale(20), Make(many)},
        {"up to the target's capacity", Make(many, 12), Scale(12)},
    };
    for (Case& c : cases) {
        Copy(c.source, c.target);
        EXPECT_EQ(Stored(c.target), Stored(c.source)) << c.what;
        EXPECT_EQ(Reads(c.target, -3, 15), Reads(c.source, -3, 15)) << c.what;
        if (c.target.Count() == c.target.Max()) continue;  // full: it cannot grow
        Append(c.target, Q(4));
        Append(c.source, Q(4));
        EXPECT_EQ(Stored(c.target), Stored(c.source)) << c.what << ", then grown";
    }
}

// Setting a scale from a run of pitches stores the run as degrees 1 .. n over the unison, with no
// shift, whatever the scale held before: nothing, fewer degrees, more, as many, a rotation (whose
// base is not the unison); the empty run, a run up to the capacity, and one beyond it.
TEST(ScaleBounded, SetFromPitchesStoresTheRunWhateverTheScaleHeld) {
    std::vector<Pitch> many;
    for (int32_t k = 1; k <= 12; ++k) many.push_back(Q(12 + k, 12));
    const std::vector<Pitch> mixed = {R(1.1), Q(5, 4), R(1.5), Q(2)};
    Scale rotated = Make({Q(6, 5), Q(4, 3), Q(8, 5), Q(3)});
    Rotate(rotated, 3);
    struct Case {
        const char* what;
        std::vector<Pitch> run;
        Scale target;
    };
    Case cases[] = {
        {"into a new scale", mixed, Scale(20)},
        {"into a scale that must grow", many, Make({Q(3, 2), Q(2)})},
        {"into a scale that held more", mixed, Make(many)},
        {"into a scale that held as many", mixed, Make({Q(6, 5), Q(4, 3), Q(8, 5), Q(3)})},
        {"into a rotated scale", mixed, rotated},
        {"the empty run", {}, Make(many)},
        {"up to the capacity", many, Make({Q(2)}, 12)},
    };
    for (Case& c : cases) {
        const int32_t n = static_cast<int32_t>(c.run.size());
        Set_From_Pitches(c.run.empty() ? nullptr : c.run.data(), n, c.target);
        const Scale expected = Make(c.run, c.target.Max());
        EXPECT_EQ(c.target.Count(), n) << c.what;
        EXPECT_EQ(c.target.Shift(), 0) << c.what;
        EXPECT_TRUE(Pitches::Identical(c.target.Stored(0), Pitches::Unison)) << c.what;
        EXPECT_EQ(Reads(c.target, -3, 15), Reads(expected, -3, 15)) << c.what;
    }
    Scale small = Make({Q(9, 8), Q(2)}, 3);
    EXPECT_ORVEL_ERROR(Set_From_Pitches(many.data(), 4, small), OVERFLOW, Point(216));
    EXPECT_EQ(Reads(small), Images({Q(1), Q(9, 8), Q(2)}));  // a refused run leaves the scale as it was
}
