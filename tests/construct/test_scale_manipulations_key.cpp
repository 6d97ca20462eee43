// Choice of key by rotation: the rotation nearest a reference, of the least statistic, at random,
// at the lattice centre and at the middle of the chain of generators.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/random_numbers.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using Scale_Bounded::Scale;
using Scale_Text::Make;
using Scale_Text::Show;
namespace SM = Scale_Manipulations;

namespace {

const char* const Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

Scale Rotated(const Scale& s, int32_t r) {
    Scale t = s;
    Scale_Bounded::Rotate(t, r);
    return t;
}

// The Pythagorean chain of fifths from E-flat to G-sharp written from C.
Scale Pythagorean_E_Flat_To_G_Sharp() {
    Scale s(100);
    for (int j = -3; j <= 8; ++j) {
        if (j == 0) continue;
        const Pitches::Pitch fifths = Pitches::Power(Pitches::From_Fraction(3, 2), j);
        Scale_Bounded::Append(s, Pitches::Reduce_Either_Side(fifths, Pitches::Octave));
    }
    Scale_Bounded::Append(s, Pitches::Octave);
    Scale_Bounded::Sort(s);
    return s;
}

}  // namespace

TEST(KeyMatch, ReturnsAModeToTheReferenceRotation) {
    const Scale major = Make(Just_Major);
    for (const bool squared : {false, true}) {
        for (int32_t r = 0; r < 7; ++r) {
            Scale s = Rotated(major, r);
            SM::Key_Match(s, major, squared);
            EXPECT_EQ(Show(s), Show(major)) << r << squared;
        }
    }
    // Two rotations of a symmetric scale match exactly: the first, the scale's own, stays.
    const Scale symmetric = Make("9/8 2/1 9/4 4/1");
    Scale s = Rotated(symmetric, 2);
    SM::Key_Match(s, symmetric, false);
    EXPECT_EQ(s.Shift(), 2);
    // Counts that differ: the pentatonic mode nearest to the major scale starts on C.
    s = Rotated(Make("9/8 5/4 3/2 5/3 2/1"), 2);
    SM::Key_Match(s, major, false);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 3/2 5/3 2/1");
    // A reference of one degree is refused; a tested scale of one degree is left alone.
    s = Rotated(major, 3);
    EXPECT_ORVEL_ERROR(SM::Key_Match(s, Make("2/1"), false), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1894");
    EXPECT_EQ(s.Shift(), 3);
    Scale one = Make("2/1");
    SM::Key_Match(one, Make("2/1"), false);
    EXPECT_EQ(Show(one), "1/1 2/1");
}

TEST(KeyAttribute, LeastStatisticAndRestoredRotationOnFailure) {
    const Scale major = Make(Just_Major);
    // The size of the first step: the first rotation starting with 16/15 is the one on E.
    const SM::Scale_Statistic first_step = [](const Scale& t) { return Scale_Bounded::Octaves_Of(t, 1); };
    Scale s = major;
    SM::Key_Attribute(s, first_step);
    EXPECT_EQ(Show(s), "1/1 16/15 6/5 4/3 3/2 8/5 9/5 2/1");
    // A statistic that fails part-way leaves the rotation where it was.
    s = Rotated(major, 4);
    int calls = 0;
    EXPECT_THROW(SM::Key_Attribute(s,
                                   [&calls](const Scale& t) {
                                       if (++calls == 4) throw Math_Exceptions::COMPUTE_ERROR();
                                       return Scale_Bounded::Octaves_Of(t, 1);
                                   }),
                 Math_Exceptions::COMPUTE_ERROR);
    EXPECT_EQ(s.Shift(), 4);
    EXPECT_EQ(Show(s), Show(Rotated(major, 4)));
    // One degree: the statistic is never asked.
    Scale one = Make("3/2");
    SM::Key_Attribute(one, [](const Scale&) -> double { throw CONSTRAINT_ERROR(); });
    EXPECT_EQ(Show(one), "1/1 3/2");
}

TEST(KeyRandom, EveryRotationInTime) {
    Random_Numbers::Reset_With_Seed(3);
    std::set<int32_t> shifts;
    for (int k = 0; k < 300; ++k) {
        Scale s = Make(Just_Major);
        SM::Key_Random(s);
        ASSERT_GE(s.Shift(), 0);
        ASSERT_LT(s.Shift(), 7);
        shifts.insert(s.Shift());
    }
    EXPECT_EQ(shifts.size(), 7u);
    Scale one = Make("3/2");
    SM::Key_Random(one);
    EXPECT_EQ(one.Shift(), 0);
}

TEST(KeyCentre, TheDegreeNearestTheLatticeCentre) {
    // Without 2 the just major scale is centred on its own base already (2/1 examined first).
    Scale s = Make(Just_Major);
    SM::Key_Centre(s, 2);
    EXPECT_EQ(Show(s), "1/1 9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // Without 3 (the primes 2, 5, 7 ...) the centre is 3/2: the mode on G.
    SM::Key_Centre(s, 3);
    EXPECT_EQ(Show(s), "1/1 10/9 5/4 4/3 3/2 5/3 16/9 2/1");
    // A real degree is refused and the scale not rotated.
    s = Rotated(Make("9/8 5/4 700.0 2/1"), 1);
    EXPECT_ORVEL_ERROR(SM::Key_Centre(s, 2), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:1967");
    EXPECT_EQ(s.Shift(), 1);
}

TEST(KeyFifthsCentre, TheMiddleOfTheChainOfFifths) {
    const Scale chain = Pythagorean_E_Flat_To_G_Sharp();
    ASSERT_EQ(Show(chain), "1/1 2187/2048 9/8 32/27 81/64 4/3 729/512 3/2 6561/4096 27/16 16/9 243/128 2/1");
    Scale s = chain;
    SM::Key_Fifths_Centre(s);
    // Rotated by 9 degrees onto A: C above A is 32/27.
    EXPECT_EQ(Show(s), Show(Rotated(chain, 9)));
    EXPECT_EQ(Scale_Text::Image(Scale_Bounded::Pitch_Of(s, 3)), "32/27");
    // The same chain started elsewhere comes to the same key.
    s = Rotated(chain, 4);
    SM::Key_Fifths_Centre(s);
    EXPECT_EQ(Show(s), Show(Rotated(chain, 9)));
    // A span of three step sizes is refused; two degrees are left alone.
    s = Make(Just_Major);
    EXPECT_ORVEL_ERROR(SM::Key_Fifths_Centre(s), Scale_Utilities::ARGUMENT_ERROR, "scale_manipulations:2020");
    EXPECT_EQ(s.Shift(), 0);
    s = Make("9/8 2/1");
    SM::Key_Fifths_Centre(s);
    EXPECT_EQ(Show(s), "1/1 9/8 2/1");
}
