// The live check of a periodicity block's unison intervals: the status line of each case, its
// red messages, the lattice factors, the wedgie line and when the dialog may apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "handlers/create/periodicity_check.hpp"
#include "support/command_session.hpp"

namespace {

using Periodicity_Check::Status_Text;

struct PeriodicityCheck : Command_Session {};

struct Case {
    const char* unison;
    const char* prime;
    bool tetra;
    Status_Text status;
};

TEST_F(PeriodicityCheck, EachCaseGivesItsStatusLine) {
    const std::vector<Case> cases = {
        {"81/80 128/125", "2", false, {"Number of tones: 12, Determinant: 12", ""}},
        // A comment after "(" is no interval.
        {"81/80 128/125 (the 12-tone block)", "2", false, {"Number of tones: 12, Determinant: 12", ""}},
        {"81/80 25/24", "2", false, {"Number of tones: 7, Determinant: 7", ""}},
        {"81/80 3125/3072", "2", false, {"Number of tones: 19, Determinant: 19, scale is not proper", ""}},
        {"81/80 128/125", "2", true, {"Number of tones: 7, Determinant: 12, scale is not proper", ""}},
        {"81/80", "2", false, {"", "At least two unison intervals"}},
        {"81/80 128/125", "7", false, {"", "Prime not present"}},
        {"81/80 128/125", "x", false, {"", "Illegal parameter"}},
        {"81/80 128/125", "-2", false, {"", "Illegal parameter"}},
        {"81/80 128/125", "2/1", false, {"", "Illegal parameter"}},
        {"81/80 6561/6400", "2", false, {"", "Intervals are not independent"}},
        {"81/80 128/125 25/24", "2", false, {"", "Too many intervals for the number of primes"}},
        {"81/80 128/125", "1", false, {"", "Too few intervals for the number of primes"}},
        {"81/80 abc", "2", false, {"", "Illegal parameter"}},
        // A pitch in cents has no factors.
        {"81/80 100.0", "2", false, {"", "Illegal pitch value"}},
        // A pitch memory that does not exist, as the scale editor may hand over.
        {"$99 81/80", "2", false, {"", "Illegal parameter"}},
        // 19 x 13 x 11 = 2717 tones: more than a block holds.
        {"1162261467/1073741824 1220703125/1073741824 1977326743/1073741824", "2", false, {"", "Overflow in scale size"}},
        // Torsion: every maximal minor even.
        {"|1 2 0> |1 0 2>", "1", false, {"", "Too few intervals for the number of primes"}},
        {"|1 2 0> |1 0 2>", "2", false, {"Number of tones: 4, Determinant: 4, ", "warning: torsion element(s)"}},
    };
    for (const Case& c : cases) {
        const Periodicity_Check::Block_Check check = Periodicity_Check::Check_Block(c.unison, c.prime, c.tetra, false);
        EXPECT_EQ(check.Status.Plain, c.status.Plain) << c.unison << " / " << c.prime;
        EXPECT_EQ(check.Status.Red, c.status.Red) << c.unison << " / " << c.prime;
    }
}

TEST_F(PeriodicityCheck, TheLatticeFactorsAreTheFirstTwoPrimesBesidesTheIgnoredOne) {
    Periodicity_Check::Block_Check check = Periodicity_Check::Check_Block("81/80 128/125", "2", false, false);
    ASSERT_TRUE(check.First_Factor.has_value());
    EXPECT_TRUE(Pitches::Identical(*check.First_Factor, Pitches::From_Integer(3)));
    EXPECT_TRUE(Pitches::Identical(check.Second_Factor, Pitches::From_Integer(5)));
    // With 3 ignored only 5 is left: the second factor stays 1/1.
    check = Periodicity_Check::Check_Block("81/80 128/125", "3", false, false);
    ASSERT_TRUE(check.First_Factor.has_value());
    EXPECT_TRUE(Pitches::Identical(*check.First_Factor, Pitches::From_Integer(5)));
    EXPECT_TRUE(Pitches::Identical(check.Second_Factor, Pitches::Unison));
    // A check that ends early finds none.
    check = Periodicity_Check::Check_Block("81/80", "2", false, false);
    EXPECT_FALSE(check.First_Factor.has_value());
    EXPECT_TRUE(Pitches::Identical(check.Second_Factor, Pitches::Unison));
}

TEST_F(PeriodicityCheck, ThePreviewAddsTheWedgieAndSaysWhetherTheTextMayBeApplied) {
    Periodicity_Check::Preview_Result preview = Periodicity_Check::Preview("", "2", false, false);
    EXPECT_EQ(preview.Status, (Status_Text{"Number of tones:", ""}));
    EXPECT_EQ(preview.Wedgie, "");
    EXPECT_FALSE(preview.Sensitive);
    EXPECT_FALSE(preview.Block.has_value());

    preview = Periodicity_Check::Preview("81/80 128/125", "2", false, false);
    EXPECT_EQ(preview.Status, (Status_Text{"Number of tones: 12, Determinant: 12", ""}));
    EXPECT_EQ(preview.Wedgie, "Wedgie: <<28 -19 12||");
    EXPECT_TRUE(preview.Sensitive);

    // A red message does not stop the buttons.
    preview = Periodicity_Check::Preview("81/80 6561/6400", "2", false, false);
    EXPECT_EQ(preview.Status.Red, "Intervals are not independent");
    EXPECT_TRUE(preview.Sensitive);

    for (const char* unreadable : {"81/80 abc", "81/80 (128/125", "81/80 0", "$99 81/80"}) {
        preview = Periodicity_Check::Preview(unreadable, "2", false, false);
        EXPECT_FALSE(preview.Sensitive) << unreadable;
        EXPECT_EQ(preview.Wedgie, "") << unreadable;
    }
}

TEST_F(PeriodicityCheck, TheMarkupEscapesAndColoursTheRedPart) {
    EXPECT_EQ(Periodicity_Check::Markup({"a < b, ", "x & y"}), "a &lt; b, <span foreground=\"red\">x &amp; y</span>");
    EXPECT_EQ(Periodicity_Check::Markup({"plain", ""}), "plain");
}

}  // namespace
