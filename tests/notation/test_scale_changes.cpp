/*
 * Scales are written as text, changed in place by one of the operations and compared as text
 * again, with the 1/1 shown in front. Renotation names each degree in one system and reads that
 * name in another, generator replacement rebuilds degrees from two given intervals, and a list of
 * names fills a scale from nothing. The first two return how many degrees they changed and leave
 * the others alone; the last raises an error and keeps the old scale.
 */
#include <gtest/gtest.h>

#include <string>

#include "notation/scale_changes.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Changes;
using Pitch_Notations::Notation_Code;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

struct ScaleChanges : ::testing::Test {
    void SetUp() override { Pitch_Notations::Initialize(); }
    static Notation_Code Code(const char* text) { return Pitch_Notations::Value_Of_Code(text); }
    static constexpr double Third = 1.0 / 3.0;
};

const char* Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

}  // namespace

TEST_F(ScaleChanges, RenotationBetweenNotationSystems) {
    Scale s = Make(Just_Major);
    // E12 names 9/8 as D, which is 3 of the 19 steps: 3 * 1200 / 19 = 189.474 cents. The count 7
    // includes the octave.
    EXPECT_EQ(Renotate(s, Notation_Code::E12, Code("E19"), Third), 7);
    EXPECT_EQ(Show(s), "1/1 189.474 378.947 505.263 694.737 884.211 1073.684 2/1");

    Scale twelve = Make("100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 1200.0");
    EXPECT_EQ(Renotate(twelve, Notation_Code::E12, Code("E31"), Third), 12);
    EXPECT_EQ(Show(twelve, 1, 3), "116.129 193.548 309.677");  // Db D Eb in 31-tone equal
    EXPECT_EQ(Show(twelve, 12, 12), "2/1");

    // Names read back into the period nearest to the old pitch: degrees above the octave stay up.
    Scale wide = Make("3/1 9/2 4/1");
    // 9/2 is 2603.9 cents, a D two octaves up, so it becomes 2400 + 189.474 and not 189.474.
    EXPECT_EQ(Renotate(wide, Notation_Code::E12, Code("E19"), Third), 3);
    EXPECT_EQ(Show(wide), "1/1 1894.737 2589.474 4/1");
}

TEST_F(ScaleChanges, RenotationSkipsWhatHasNoName) {
    Scale off_grid = Make("150.0 350.0");  // quarter tones have no 12-tone name
    // The tolerance 0.1 allows 10 cents on a 100-cent step, but 150.0 lies 50 cents from either
    // neighbour.
    EXPECT_EQ(Renotate(off_grid, Notation_Code::E12, Code("E19"), 0.1), 0);
    EXPECT_EQ(Show(off_grid), "1/1 150.000 350.000");
    // A name that the target system does not read keeps its degree.
    Scale s = Make("5/4 2/1");
    EXPECT_EQ(Renotate(s, Notation_Code::E12, Notation_Code::LT, Third), 0);
    EXPECT_EQ(Show(s), "1/1 5/4 2/1");
}

TEST_F(ScaleChanges, LinearTemperamentGenerators) {
    Scale s = Make(Just_Major);
    // 5/4 becomes four fifths less two octaves, 81/64. 4/3 comes out as eleven fifths up,
    // 3^11/2^17, not as one fifth down.
    EXPECT_EQ(Replace_Lt_Generators(s, Pitches::Value("3/2"), Pitches::Value("2/1"), Third), 7);
    EXPECT_EQ(Show(s), "1/1 9/8 81/64 177147/131072 3/2 27/16 243/128 2/1");
}

TEST_F(ScaleChanges, ScaleFromNoteNames) {
    Scale s(20);
    From_Note_Names(s, Notation_Code::E12, "C, E G\tC.1");
    EXPECT_EQ(Show(s), "1/1 400.000 700.000 2/1");
    // The first name becomes the 1/1 and the others are measured from it: C.1 lies 1200 - 900 =
    // 300 cents above A.
    From_Note_Names(s, Notation_Code::E12, "A C.1 E.1");
    EXPECT_EQ(Show(s), "1/1 300.000 700.000");
    From_Note_Names(s, Notation_Code::E12, "G");
    EXPECT_EQ(s.Count(), 0);

    Scale kept = Make("9/8 2/1");
    EXPECT_ORVEL_ERROR(From_Note_Names(kept, Notation_Code::E12, "C E X"), Math_Exceptions::ARGUMENT_ERROR,
                       "scale_changes:121");
    EXPECT_ORVEL_ERROR(From_Note_Names(kept, Notation_Code::E12, ""), Math_Exceptions::ARGUMENT_ERROR, "scale_changes:121");
    // With room for two degrees, four names are too many, since three of them follow the first.
    Scale small = Make("9/8 2/1", 2);
    EXPECT_ORVEL_ERROR(From_Note_Names(small, Notation_Code::E12, "C D E F"), Scale_Bounded::OVERFLOW,
                       "scale_changes:112");
    EXPECT_EQ(Show(kept), "1/1 9/8 2/1");
    EXPECT_EQ(Show(small), "1/1 9/8 2/1");
}
