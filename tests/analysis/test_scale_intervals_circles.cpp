// A scale as a graph and a cycle of its degrees: triadic connectivity, the walk of the best
// approximations of an interval, the best cycle of a generator, and the generators that the
// interval classes reveal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/scale_intervals_circles.hpp"
#include "analysis/scale_intervals_helpers.hpp"
#include "foundation/control_c.hpp"
#include "model/scale_math.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Intervals;
using Interval_Test::Class_Table;
using Interval_Test::Stop_At_The_Next_Check;
using Scale_Text::Equal_Division;
using Scale_Text::Make;

namespace {

const char* Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";
const char* Pythagorean = "9/8 81/64 4/3 3/2 27/16 243/128 2/1";

using ScaleIntervalsCirclesStop = Interval_Test::Stop_Test;

}  // namespace

TEST(ScaleIntervalsCircles, TriadicConnectivity) {
    const Pitch third = Pitches::From_Float(1.25), fifth = Pitches::From_Float(1.5);
    // The major triads on 1/1, 4/3 and 3/2 and the minor ones on 5/4 and 5/3 join all seven.
    EXPECT_TRUE(Is_Triadically_Connected(Make(Just_Major), third, fifth));
    // The tempered line: 12 equal steps with their own third and fifth.
    EXPECT_TRUE(Is_Triadically_Connected(Equal_Division(12), Pitches::From_Octaves(4.0 / 12),
                                         Pitches::From_Octaves(7.0 / 12)));
    // Each note is in a triad, but the triads on 1/1 and 7/5 share no note.
    EXPECT_FALSE(Is_Triadically_Connected(Make("21/20 5/4 7/5 3/2 7/4 2/1"), third, fifth));
    // 9/8 belongs to no triad.
    EXPECT_FALSE(Is_Triadically_Connected(Make("9/8 5/4 3/2 2/1"), third, fifth));
    // The period must be 2/1, and three notes are needed.
    EXPECT_FALSE(Is_Triadically_Connected(Make("25/21 9/7 7/5 5/3 9/5 15/7 7/3 25/9 3/1"), third, fifth));
    EXPECT_FALSE(Is_Triadically_Connected(Make("5/4 3/2 2/1 5/2 3/1"), third, fifth));
    EXPECT_FALSE(Is_Triadically_Connected(Make("3/2 2/1"), third, fifth));
}

TEST(ScaleIntervalsCircles, BestIntervalsFormACircle) {
    const Pitch fifth = Pitches::From_Float(1.5);
    // 0 7 2 9 ... 5 and back to 0.
    EXPECT_TRUE(Best_Intervals_Form_Circle(Equal_Division(12), fifth).Closed);
    // In 10 equal steps the best fifth spans 6: 0 6 2 8 4 0 closes after five degrees.
    const Circle_Walk ten = Best_Intervals_Form_Circle(Equal_Division(10), fifth);
    EXPECT_FALSE(ten.Closed);
    EXPECT_EQ(ten.Degree, 0);
    EXPECT_TRUE(Best_Intervals_Form_Circle(Equal_Division(7), fifth).Closed);
    // The Pythagorean heptatonic: C G D A E B, and the best fifth above B is G again (degree 4).
    const Circle_Walk pythagorean = Best_Intervals_Form_Circle(Make(Pythagorean), fifth);
    EXPECT_FALSE(pythagorean.Closed);
    EXPECT_EQ(pythagorean.Degree, 4);
    // Major thirds in 12: 0 4 8 0.
    EXPECT_FALSE(Best_Intervals_Form_Circle(Equal_Division(12), Pitches::From_Float(1.25)).Closed);
    EXPECT_FALSE(Best_Intervals_Form_Circle(Make("2/1"), fifth).Closed);
}

TEST(ScaleIntervalsCircles, BestCycleFindsThePureChainOnItsLastRotation) {
    // Pythagorean chromatic from F up to A# by pure fifths, the wolf from A# to F. The starting
    // degrees come in the order 0 7 2 9 4 11 6 1 8 3 10 5: F (degree 5) is the twelfth and last.
    const Scale_Bounded::Scale s = Make(
        "2187/2048 9/8 19683/16384 81/64 4/3 729/512 3/2 6561/4096 27/16 59049/32768 243/128 2/1");
    const Cycle_Result cycle = Best_Cycle(s, 7);
    EXPECT_EQ(cycle.Offset, 5);
    EXPECT_LT(cycle.Error, 1.0e-12);
    EXPECT_NEAR(Pitches::Log2_Of(cycle.Generator), std::log2(1.5), 1.0e-12);
    // Twelve fifths exceed seven octaves by the Pythagorean comma.
    EXPECT_NEAR(Pitches::Log2_Of(cycle.Closing), std::log2(531441.0 / 524288.0), 1.0e-12);
    // Downward by fourths (5 degrees) the same chain starts at A#, degree 10.
    EXPECT_EQ(Best_Cycle(s, 5).Offset, 10);
}

TEST(ScaleIntervalsCircles, BestCycleOfAnEqualDivision) {
    // Every rotation fits exactly (up to rounding, which picks the offset).
    const Cycle_Result cycle = Best_Cycle(Equal_Division(12), 7);
    EXPECT_LT(cycle.Error, 1.0e-12);
    EXPECT_NEAR(Pitches::Log2_Of(cycle.Generator), 7.0 / 12, 1.0e-12);
    EXPECT_NEAR(Pitches::Log2_Of(cycle.Closing), 0.0, 1.0e-12);
    // Steps beyond the division: the generator of 8 steps of 5 is found within the period, and
    // the chain closes.
    const Cycle_Result beyond = Best_Cycle(Equal_Division(5), 8);
    EXPECT_NEAR(Pitches::Log2_Of(beyond.Generator), 3.0 / 5, 1.0e-12);
    EXPECT_NEAR(Pitches::Log2_Of(beyond.Closing), 0.0, 1.0e-12);
}

TEST(ScaleIntervalsCircles, BestCycleRefusesStepsThatCannotMakeACycle) {
    for (int32_t steps : {2, 3, 4, 6, 12, 0, -5})
        EXPECT_THROW(Best_Cycle(Equal_Division(12), steps), ARGUMENT_ERROR) << steps;
    EXPECT_THROW(Best_Cycle(Scale_Bounded::Scale(10), 1), ARGUMENT_ERROR);
}

TEST(ScaleIntervalsCircles, GeneratorOfClasses) {
    // 3/2 and 4/3 both occur six times; the larger is taken.
    const Scale_Bounded::Scale pythagorean = Make(Pythagorean);
    const Generator_Found found = Generator_Of_Classes(7, Class_Table(pythagorean));
    EXPECT_TRUE(found.Found);
    EXPECT_NEAR(found.Size, std::log2(1.5), 1.0e-15);
    // The just major scale has more than two sizes in some classes.
    EXPECT_FALSE(Generator_Of_Classes(7, Class_Table(Make(Just_Major))).Found);
    // One size a class.
    EXPECT_FALSE(Generator_Of_Classes(12, Class_Table(Equal_Division(12))).Found);
    // Three notes are too few.
    EXPECT_FALSE(Generator_Of_Classes(3, Class_Table(Make("9/8 3/2 2/1"))).Found);
}

TEST(ScaleIntervalsCircles, TwoGenerators) {
    // The just major scale: the fifths F C G D and a major third above three of them (A E B).
    const Scale_Bounded::Scale major = Make(Just_Major);
    const Two_Generator_Result pair = Two_Generators(major, Class_Table(major));
    EXPECT_TRUE(pair.Found);
    EXPECT_NEAR(pair.First, std::log2(1.25), 1.0e-12);
    EXPECT_NEAR(pair.Second, std::log2(1.5), 1.0e-12);
    // The pentatonic C D E G A of 12 equal steps: fourths, and minor sevenths from them.
    const Scale_Bounded::Scale pentatonic = Make("200.0 400.0 700.0 900.0 2/1");
    const Two_Generator_Result fourths = Two_Generators(pentatonic, Class_Table(pentatonic));
    EXPECT_TRUE(fourths.Found);
    EXPECT_NEAR(fourths.First, 5.0 / 12, 1.0e-12);
    EXPECT_NEAR(fourths.Second, 10.0 / 12, 1.0e-12);
    // No chain of one size runs through the irregular scale.
    const Scale_Bounded::Scale irregular = Make("17/16 6/5 11/8 13/8 2/1");
    EXPECT_FALSE(Two_Generators(irregular, Class_Table(irregular)).Found);
    // Fewer than four notes.
    const Scale_Bounded::Scale three = Make("5/4 3/2 2/1");
    const Two_Generator_Result none = Two_Generators(three, Class_Table(three));
    EXPECT_FALSE(none.Found);
    EXPECT_EQ(none.First, 0.0);
    EXPECT_EQ(none.Second, 0.0);
}

TEST_F(ScaleIntervalsCirclesStop, AStopArrivesAsTheCancellation) {
    const Scale_Bounded::Scale major = Make(Just_Major);
    const std::vector<Interval_Class> table = Class_Table(major);
    Stop_At_The_Next_Check();
    EXPECT_THROW(Two_Generators(major, table), Control_C::Control_C);
}
