// The structural predicates of scales.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/scale_intervals_structure.hpp"
#include "model/scale_utilities.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Intervals;
using Scale_Text::Make;

namespace {

Scale_Bounded::Scale Equal(int n) {
    Scale_Bounded::Pitch_Array steps(1, n);
    for (int k = 1; k <= n; ++k) steps(k) = Pitches::From_Octaves(1.0 / n);
    Scale_Bounded::Scale s(1200);
    Scale_Utilities::Set_From_Steps(steps, s);
    return s;
}

}  // namespace

TEST(ScaleStructure, Propriety) {
    EXPECT_TRUE(Is_Proper(Equal(12)));
    EXPECT_TRUE(Is_Proper(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1")));  // just major
    // Pythagorean diatonic: the augmented fourth 729/512 exceeds the diminished fifth 1024/729.
    EXPECT_FALSE(Is_Proper(Make("9/8 81/64 4/3 3/2 27/16 243/128 2/1")));
    EXPECT_TRUE(Is_Proper(Make("3/2")));
    EXPECT_TRUE(Is_Proper(Make("")));
    // Equal sizes in neighbouring classes are allowed: steps 2 2 4 of 8 equal parts, where the
    // largest step and the smallest two-step interval are both 4 parts.
    EXPECT_TRUE(Is_Proper(Make("300.0 600.0 1200.0")));
    // A step of 3/2 is larger than the two-step interval 16/15 * 9/8.
    EXPECT_FALSE(Is_Proper(Make("16/15 6/5 9/5 2/1")));
}

TEST(ScaleStructure, ConstantStructure) {
    EXPECT_TRUE(Is_Constant_Structure(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1")));
    EXPECT_TRUE(Is_Constant_Structure(Equal(12)));
    // 4/3 is a step (3/2 to 2/1) and a two-step interval (1/1 to 4/3).
    EXPECT_FALSE(Is_Constant_Structure(Make("9/8 4/3 3/2 2/1")));
    EXPECT_FALSE(Is_Constant_Structure(Make("9/8 4/3 16/9 2/1")));
    // Below three notes there is no test.
    EXPECT_TRUE(Is_Constant_Structure(Make("9/8 2/1")));
    EXPECT_TRUE(Is_Constant_Structure(Equal(151)));
}

TEST(ScaleStructure, ConstantStructureIsTestedAtEverySize) {
    // 152 equal parts without the first: 151 notes whose two-part interval is a step (from 1/1)
    // and a two-step interval (from the second degree on).
    Scale_Bounded::Pitch_Array degrees(1, 151);
    for (int32_t k = 1; k <= 151; ++k) degrees(k) = Pitches::From_Octaves((k + 1) / 152.0);
    Scale_Bounded::Scale s(200);
    Scale_Bounded::Set_From_Array(degrees, s);
    EXPECT_FALSE(Is_Constant_Structure(s));
    // A scale of 1,200 notes.
    EXPECT_TRUE(Is_Constant_Structure(Equal(1200)));
}

TEST(ScaleStructure, SumFree) {
    auto pitches = [](const std::string& text) { return Scale_Bounded::To_Array(Make(text)); };
    EXPECT_TRUE(Is_Sum_Free(pitches("3/2")));
    EXPECT_TRUE(Is_Sum_Free(pitches("")));
    EXPECT_TRUE(Is_Sum_Free(pitches("5/4 3/2 7/4")));
    EXPECT_TRUE(Is_Sum_Free(pitches("5/4 7/4 2/1")));
    // 9/8 * 4/3 = 3/2 is in the list (positions 1 and 2).
    EXPECT_FALSE(Is_Sum_Free(pitches("9/8 4/3 3/2")));
    // Every pair of positions is tried: 9/8 * 4/3 (positions 1 and 3), 9/8 * 16/9 (1 and 3).
    EXPECT_FALSE(Is_Sum_Free(pitches("9/8 7/4 4/3 3/2")));
    EXPECT_FALSE(Is_Sum_Free(pitches("9/8 4/3 16/9 2/1")));
    // A position is not paired with itself: 3/2 * 3/2 = 9/4 counts for nothing.
    EXPECT_TRUE(Is_Sum_Free(pitches("3/2 9/4")));
    // Real products within the tolerance.
    EXPECT_FALSE(Is_Sum_Free(pitches("200.0 500.0 700.0")));
}

TEST(ScaleStructure, EqualTemperamentOfTwelve) {
    const Scale_Bounded::Scale s = Equal(12);
    EXPECT_TRUE(Is_Equal_Stepped(s));
    const Well_Temperament well = Is_Well_Temperament(s);
    EXPECT_TRUE(well.Well);
    EXPECT_EQ(well.Fifth_Sizes, 1);
    EXPECT_TRUE(well.Monotonic_Thirds);
    EXPECT_FALSE(Is_Temperament_Ordinaire(s));
    const Monotony m = Step_Monotony(s);
    EXPECT_FALSE(m.Decreasing);
    EXPECT_FALSE(m.Increasing);
    EXPECT_FALSE(m.Strict);
    EXPECT_TRUE(Is_Proper(s));
    EXPECT_FALSE(Has_Myhill_Property(s).Myhill);
    EXPECT_TRUE(Has_Myhill_Property(s).Equal);
    EXPECT_FALSE(Is_Trivalent(s));
    EXPECT_FALSE(Is_Arithmetic_Sequence(s));
}

TEST(ScaleStructure, WellTemperaments) {
    // The Pythagorean twelve: one wolf fifth, narrower than four sevenths of an octave.
    const Scale_Bounded::Scale pythagorean = Make(
        "2187/2048 9/8 19683/16384 81/64 177147/131072 729/512 3/2 6561/4096 27/16 59049/32768 243/128 2/1");
    const Well_Temperament p = Is_Well_Temperament(pythagorean);
    EXPECT_FALSE(p.Well);
    EXPECT_EQ(p.Fifth_Sizes, 2);
    // Twelve notes in another period, or another number of notes.
    EXPECT_EQ(Is_Well_Temperament(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1")).Fifth_Sizes, 0);
    Scale_Bounded::Pitch_Array tritaves(1, 12);
    for (int32_t k = 1; k <= 12; ++k) tritaves(k) = Pitches::From_Octaves(k * std::log2(3.0) / 12.0);
    Scale_Bounded::Scale t(20);
    Scale_Bounded::Set_From_Array(tritaves, t);
    EXPECT_FALSE(Is_Well_Temperament(t).Well);
}

namespace {

// The twelve notes reached by the fifths F(1) .. F(11) in cents from degree 0 (C G D A E B F# C#
// G# D# A# E#), reduced into the octave.
Scale_Bounded::Scale Circle_Of_Fifths(const std::vector<double>& fifths) {
    Scale_Bounded::Pitch_Array degrees(1, 12);
    degrees(12) = Pitches::Octave;
    double cents = 0.0;
    int32_t position = 0;
    for (double f : fifths) {
        cents += f;
        position = (position + 7) % 12;
        degrees(position) = Pitches::From_Octaves(std::fmod(cents, 1200.0) / 1200.0);
    }
    Scale_Bounded::Scale s(20);
    Scale_Bounded::Set_From_Array(degrees, s);
    return s;
}

}  // namespace

TEST(ScaleStructure, TemperamentOrdinaire) {
    const double pure = 1200.0 * std::log2(1.5);
    std::vector<double> fifths = {696.5784, 696.5784, 696.5784, 696.5784, 698.0, 698.0, 702.0, 702.0, pure, pure, pure};
    EXPECT_TRUE(Is_Temperament_Ordinaire(Circle_Of_Fifths(fifths)));
    std::vector<double> uneven = fifths;
    uneven[1] = 697.5;  // the second fifth differs from the first
    EXPECT_FALSE(Is_Temperament_Ordinaire(Circle_Of_Fifths(uneven)));
    std::vector<double> wide = fifths;
    wide[6] = wide[7] = 705.0;  // the seventh and eighth beyond 0.5867 octave
    EXPECT_FALSE(Is_Temperament_Ordinaire(Circle_Of_Fifths(wide)));
    EXPECT_FALSE(Is_Temperament_Ordinaire(Make("9/8 2/1")));
}

TEST(ScaleStructure, PythagoreanHeptatonic) {
    const Scale_Bounded::Scale s = Make("9/8 81/64 4/3 3/2 27/16 243/128 2/1");
    const Myhill_Result myhill = Has_Myhill_Property(s);
    EXPECT_TRUE(myhill.Myhill);
    EXPECT_FALSE(myhill.Equal);
    EXPECT_EQ(Scale_Text::Image(Myhill_Generator(s)), "4/3");
    EXPECT_EQ(Scale_Text::Image(Myhill_Chroma(s)), "2187/2048");
    EXPECT_FALSE(Is_Trivalent(s));
    // The scale itself is not the octave species of an abstract tetrachord (its seventh step is
    // 256/243); the rotations whose tetrachords repeat with the tone after them are.
    Scale_Bounded::Scale copy(20);
    Scale_Bounded::Copy(s, copy);
    std::vector<std::string> species;
    for (int rotation = 0; rotation < 7; ++rotation) {
        if (Is_Tetrachord_Species(copy)) {
            std::string steps;
            for (int32_t d = 1; d <= 7; ++d) steps += (d > 1 ? " " : "") + Scale_Text::Image(Scale_Bounded::Interval(copy, d - 1, d));
            species.push_back(steps);
        }
        Scale_Bounded::Rotate(copy, -1);
    }
    EXPECT_FALSE(Is_Tetrachord_Species(s));
    EXPECT_EQ(species, (std::vector<std::string>{"256/243 9/8 9/8 256/243 9/8 9/8 9/8", "9/8 256/243 9/8 9/8 256/243 9/8 9/8",
                                                 "9/8 9/8 256/243 9/8 9/8 256/243 9/8"}));
    // An enharmonic tetrachord has one such rotation.
    EXPECT_TRUE(Is_Tetrachord_Species(Make("32/31 16/15 4/3 128/93 64/45 16/9 2/1")));
}

TEST(ScaleStructure, JustMajorScale) {
    const Scale_Bounded::Scale s = Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    EXPECT_TRUE(Steps_Superparticular(s, 1));
    EXPECT_FALSE(Steps_Superparticular(s, 2));
    EXPECT_EQ(Complements_Present(s, Pitches::Octave), 3);  // 1/1, 4/3 and 3/2
    EXPECT_TRUE(Is_Trivalent(s));
    EXPECT_FALSE(Is_Equal_Stepped(s));
    // Sorted first: the order of the degrees does not matter.
    EXPECT_TRUE(Steps_Superparticular(Make("5/4 9/8 4/3 3/2 15/8 5/3 2/1"), 1));
    EXPECT_FALSE(Steps_Superparticular(Make(""), 1));
    EXPECT_THROW(Steps_Superparticular(Make("9/8 700.0 2/1"), 1), ARGUMENT_ERROR);
}

TEST(ScaleStructure, SequencesOfRatios) {
    EXPECT_TRUE(Is_Addition_Chord(Make("2/1 3/1 5/1 8/1 13/1")));
    EXPECT_FALSE(Is_Addition_Chord(Make("2/1 3/1 5/1 8/1 12/1")));
    EXPECT_FALSE(Is_Addition_Chord(Make("2/1")));
    const Scale_Bounded::Scale harmonics = Make("9/8 5/4 11/8 3/2 13/8 7/4 15/8 2/1");
    EXPECT_TRUE(Is_Arithmetic_Sequence(harmonics));
    EXPECT_FALSE(Is_Arithmetic_Sequence(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1")));
    EXPECT_FALSE(Is_Arithmetic_Sequence(Make("2/1")));
}

TEST(ScaleStructure, StepMonotony) {
    auto monotony = [](const std::string& degrees) {
        const Monotony m = Step_Monotony(Make(degrees));
        return std::string(m.Decreasing ? "D" : "-") + (m.Increasing ? "I" : "-") + (m.Strict ? "S" : "-");
    };
    EXPECT_EQ(monotony("500.0 900.0 1100.0 1200.0"), "D-S");
    EXPECT_EQ(monotony("400.0 800.0 1000.0 1200.0"), "D--");
    EXPECT_EQ(monotony("100.0 300.0 600.0 1200.0"), "-IS");
    EXPECT_EQ(monotony("9/8 5/4 4/3 2/1"), "--S");  // 9/8 10/9 16/15 3/2
    EXPECT_EQ(monotony("2/1"), "---");
}

TEST(ScaleStructure, GeneratorsAndEqualTemperaments) {
    const Equal_Temperament_Pair pair = ET_Pair(1.0, std::log2(1.5));
    EXPECT_EQ(pair.First, 12);
    EXPECT_EQ(pair.Second, 41);
    // A half-octave period doubles the divisions.
    EXPECT_EQ(ET_Pair(0.5, std::log2(1.5) - 0.5).First, 2 * ET_Pair(1.0, 2.0 * std::log2(1.5) - 1.0).First);
    EXPECT_THROW(ET_Pair(1.0, 0.0), ARGUMENT_ERROR);
    EXPECT_THROW(ET_Pair(1.0, 1.5), ARGUMENT_ERROR);  // a generator beyond the period
    // A generator of whole steps of the division where its expansion ends: the two divisions that
    // join in it, whichever of the generator and its inversion is given.
    const auto pair_of = [](double period, double generator) {
        const Equal_Temperament_Pair p = ET_Pair(period, generator);
        return std::to_string(p.First) + "&" + std::to_string(p.Second);
    };
    EXPECT_EQ(pair_of(1.0, 7.0 / 12), "5&7");
    EXPECT_EQ(pair_of(1.0, 5.0 / 12), "5&7");
    // 11/19 reaches 10 with the fraction 7/12 before its last convergent: its pair is 12&19.
    EXPECT_EQ(pair_of(1.0, 11.0 / 19), "12&19");
    EXPECT_EQ(pair_of(1.0, 2.0 / 9), "4&5");
    EXPECT_EQ(pair_of(0.5, 0.5 * 3.0 / 11), "8&14");  // 3/11 of a half octave: 4&7 twice
    EXPECT_THROW(ET_Pair(1.0, 1.0), ARGUMENT_ERROR);  // the period itself joins no two divisions

    const Step_Counts diatonic = Two_Step_Counts(std::log2(1.5), 1.0, 7);
    EXPECT_EQ(diatonic.Small, 2);
    EXPECT_EQ(diatonic.Large, 5);
    const Step_Counts pentatonic = Two_Step_Counts(std::log2(1.5), 1.0, 5);
    EXPECT_EQ(pentatonic.Small, 3);  // 9/8 three times, 32/27 twice
    EXPECT_EQ(pentatonic.Large, 2);
    const Step_Counts three_sizes = Two_Step_Counts(std::log2(1.5), 1.0, 8);
    EXPECT_EQ(three_sizes.Small, 0);
    EXPECT_EQ(three_sizes.Large, 0);
    EXPECT_THROW(Two_Step_Counts(std::log2(1.5), 0.0, 7), ARGUMENT_ERROR);
    EXPECT_THROW(Two_Step_Counts(std::log2(1.5), 1.0, 0), ARGUMENT_ERROR);
}

TEST(ScaleStructure, HarmonicSegments) {
    const Harmonic_Segment harmonics = Longest_Harmonic_Segment(Make("9/8 5/4 11/8 3/2 13/8 7/4 15/8 2/1"), false);
    EXPECT_EQ(harmonics.Start, 0);
    EXPECT_EQ(harmonics.Length, 8);
    const Harmonic_Segment subharmonics =
        Longest_Harmonic_Segment(Make("16/15 8/7 16/13 4/3 16/11 8/5 16/9 2/1"), true);
    EXPECT_EQ(subharmonics.Start, 0);
    EXPECT_EQ(subharmonics.Length, 8);
    // As harmonics (over 45045) only neighbours such as 15:16 are consecutive.
    EXPECT_EQ(Longest_Harmonic_Segment(Make("16/15 8/7 16/13 4/3 16/11 8/5 16/9 2/1"), false).Length, 1);
    // The just major scale over 24: 24 27 30 (8:9:10) is its longest run.
    const Harmonic_Segment major = Longest_Harmonic_Segment(Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1"), false);
    EXPECT_EQ(major.Start, 0);
    EXPECT_EQ(major.Length, 2);
    // A run that goes on into the next period: over 4, the harmonics 4 5 6 8 10 12 hold 4:5:6 and
    // 3:4:5:6 from degree 2 (6 8 10 12).
    const Harmonic_Segment next = Longest_Harmonic_Segment(Make("5/4 3/2 2/1"), false);
    EXPECT_EQ(next.Start, 2);
    EXPECT_EQ(next.Length, 3);
    EXPECT_THROW(Longest_Harmonic_Segment(Make("2147483647/1073741824 2/1"), false), ARGUMENT_ERROR);
    EXPECT_THROW(Longest_Harmonic_Segment(Make("9/8 700.0 2/1"), false), ARGUMENT_ERROR);
}
