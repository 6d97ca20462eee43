// The reduction of a scale to a mode: step lists and catalogue names, the complement, the
// starting degree, and the failures that leave the scale as it was.
#include <gtest/gtest.h>

#include <string>

#include "construct/make_scale.hpp"
#include "support/catalogue_home.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Show;

// Degrees 1 .. Count in whole cents of an equal division (the period written as "2/1").
std::string Degrees(const Scale_Bounded::Scale& s) { return Show(s, 1, s.Count()); }

}  // namespace

TEST(MarkModeDegrees, StepListKeepsTheDegreesItsSumsReach) {
    // The running sums of a step list name the degrees that stay: 2 2 1 2 2 2 1 gives 2 4 5 7 9 11
    // 12. The complement keeps 1 3 6 8 10 and still closes on 12, which is why the list of twelve
    // ones leaves 2/1 there.
    struct Case {
        const char* steps;
        bool complement;
        const char* degrees;
    } cases[] = {
        {"2 2 1 2 2 2 1", false, "200.000 400.000 500.000 700.000 900.000 1100.000 2/1"},
        {"2 2 1 2 2 2 1", true, "100.000 300.000 600.000 800.000 1000.000 2/1"},
        // Steps beyond the period wrap round: 7 + 7 = 14 reaches degree 2.
        {"7 7 -2", false, "200.000 700.000 2/1"},
        {"12", false, "2/1"},
        {"1 1 1 1 1 1 1 1 1 1 1 1", true, "2/1"},
    };
    for (const Case& c : cases) {
        // The call reduces its argument in place, so each row needs a fresh division. A literal
        // step list counts as one mode, hence the 1.
        Scale_Bounded::Scale s = Scale_Text::Equal_Division(12);
        EXPECT_EQ(Make_Scale::Mark_Mode_Degrees(s, c.steps, c.complement), 1) << c.steps;
        EXPECT_EQ(Degrees(s), c.degrees) << c.steps << (c.complement ? " complement" : "");
    }
}

TEST(MarkModeDegrees, StartingDegreeRotatesTheScaleFirst) {
    // Rotated to degree 1 the scale reads 10/9 4/3 16/9 2/1; steps 1 3 keep degrees 1 and 4.
    Scale_Bounded::Scale s = Scale_Text::Make("9/8 5/4 3/2 2/1");
    // The steps sum to 4, the number of degrees, so the mode fits.
    EXPECT_EQ(Make_Scale::Mark_Mode_Degrees(s, "[1] 1 3", false), 1);
    EXPECT_EQ(Show(s), "1/1 10/9 2/1");
}

TEST(MarkModeDegrees, FailuresLeaveTheScaleUnchanged) {
    const std::string before = Show(Scale_Text::Equal_Division(12));
    // The second argument is passed for its type alone: decltype(error) names the exception to
    // expect.
    auto expect_unchanged = [&](const char* steps, auto error) {
        Scale_Bounded::Scale s = Scale_Text::Equal_Division(12);
        EXPECT_THROW(Make_Scale::Mark_Mode_Degrees(s, steps, false), decltype(error)) << steps;
        EXPECT_EQ(Show(s), before) << steps;
    };
    // The first list sums to 13, one step too many; the second also has more steps than the scale
    // has degrees.
    expect_unchanged("2 2 1 2 2 2 2", Make_Scale::WRONG_MODE_SIZE());
    expect_unchanged("1 1 1 1 1 1 1 1 1 1 1 1 1", Make_Scale::WRONG_MODE_SIZE());
    // A minus glued to the number before it is malformed, unlike the separate -2 accepted above.
    expect_unchanged("2 2-1", Make_Scale::ILLEGAL_PATTERN());
    expect_unchanged(" ", Make_Scale::MODE_NOT_FOUND());
}

TEST(MarkModeDegrees, NamePatternCountsTheModesOfTheScaleSize) {
    // Declared before the catalogue home, so that it is destroyed after it.
    Temporary_Directory files;
    const std::string modes = files.Write("modenam.par",
                                          "! three modes of twelve steps named Dorian, one of nine\n"
                                          "10\n12\n"
                                          "2 1 2 2 2 1 2 Dorian\n"
                                          "1 2 2 1 1 2 Dorian of nine\n"
                                          "3 2 2 2 1 2 Dorian hexatonic\n"
                                          "2 1 2 2 2 2 1 Dorian raised seventh\n"
                                          "2 2 1 2 2 2 1 Major\n");
    Catalogue_Home home({{"modenam.par", modes}});
    Scale_Bounded::Scale s = Scale_Text::Equal_Division(12);
    // Case is ignored, and an entry counts if its steps sum to the scale's size: of four Dorian
    // names, the one of nine drops out. The first match, 2 1 2 2 2 1 2, selects the degrees.
    EXPECT_EQ(Make_Scale::Mark_Mode_Degrees(s, "dorian*", false), 3);
    EXPECT_EQ(Degrees(s), "200.000 300.000 500.000 700.000 900.000 1000.000 2/1");

    Scale_Bounded::Scale nine = Scale_Text::Equal_Division(9);
    EXPECT_EQ(Make_Scale::Mark_Mode_Degrees(nine, "dorian*", false), 1);
    EXPECT_EQ(Scale_Bounded::Length(nine), 6);

    Scale_Bounded::Scale other = Scale_Text::Equal_Division(7);
    // Four names match, but none sums to 7, so the error is the same as for an unknown name.
    EXPECT_THROW(Make_Scale::Mark_Mode_Degrees(other, "dorian*", false), Make_Scale::MODE_NOT_FOUND);
    EXPECT_THROW(Make_Scale::Mark_Mode_Degrees(other, "nothing like it", false), Make_Scale::MODE_NOT_FOUND);
    EXPECT_EQ(Scale_Bounded::Length(other), 7);
}
