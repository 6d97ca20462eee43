// The search for the equal divisions that temper commas out, and the projection by the best one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "model/scale_math.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"

using namespace Scale_Manipulations;
using Scale_Text::Make;
using Scale_Text::Show;

namespace {

Pitch_Array Commas(const std::string& text) { return Scale_Text::List(text); }

// Collects every line of a search by always returning true, which tells Find_Divisions to go on.
// lo is the base-2 logarithm of the interval being divided: 1.0 for 2/1, log2 (3) for 3/1.
std::vector<std::string> Lines(const std::string& commas, double lo = 1.0) {
    std::vector<std::string> lines;
    Find_Divisions(Commas(commas), lo, [&lines](const std::string& line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

// The division number of a report line: the word after the consistency letter.
std::string Division_Of(const std::string& line) { return Scale_Text::Words(line.substr(1))[0]; }

}  // namespace

TEST(FindDivisions, TheDivisionsThatTemperOutTheSyntonicComma) {
    const std::vector<std::string> lines = Lines("81/80");
    // 28 lines for divisions, then the two summary lines.
    ASSERT_EQ(lines.size(), 30u);
    std::string divisions;
    for (size_t k = 0; k < 28; ++k) divisions += Division_Of(lines[k]) + " ";
    EXPECT_EQ(divisions,
              "5 7 12 19 24 26 31 36 38 43 45 50 55 57 62 67 69 74 76 81 86 88 93 98 100 105 117 129 ");
    // The comma of 21.5063 cents is 0.215 of a 100-cent step. It vanishes under the steps given
    // for 2, 3 and 5: 81/80 is 2^-4 * 3^4 * 5^-1, and -4 * 12 + 4 * 19 - 28 = 0.
    EXPECT_EQ(lines[2], "p 12 : max diff. -0.215062 steps, -21.5063 c. <12 19 28| TOP-RMS err. 3.4768 TOP err. 5.8944");
    // In 67 the comma is wider than a whole step and still maps to zero: -4 * 67 + 4 * 106 - 156 =
    // 0.
    EXPECT_EQ(lines[15], "  67 : max diff. -1.200767 steps, -21.5063 c. <67 106 156| TOP-RMS err. 2.2931 TOP err. 3.3232");
    EXPECT_EQ(lines[28], "Optimal TOP-RMS patent val: 105");
    EXPECT_EQ(lines[29], "Optimal TOP patent val: 98");
}

TEST(FindDivisions, FormalOctaveOfATritave) {
    // 245/243 vanishes in 13 steps of 3/1: 3, 5 and 7 map to 13, 19 and 23 steps.
    bool found = false;
    // 245/243 is 3^-5 * 5 * 7^2, and -5 * 13 + 19 + 2 * 23 = 0. The length test comes first
    // because Division_Of needs text after the first character.
    for (const std::string& line : Lines("245/243", Scale_Math::Log2(3.0)))
        if (line.size() > 1 && Division_Of(line) == "13") {
            EXPECT_NE(line.find("<13 19 23|"), std::string::npos) << line;
            found = true;
        }
    // Without this the test would pass when no line for 13 came at all.
    EXPECT_TRUE(found);
}

TEST(FindDivisions, NoPrimesGiveOneLine) {
    const std::vector<std::string> only = {" any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents"};
    EXPECT_EQ(Lines(""), only);
    // Unisons have no prime factors, so they count as an empty list, and no summary lines follow.
    EXPECT_EQ(Lines("1/1 1/1"), only);
}

TEST(FindDivisions, TheConsumerEndsTheSearch) {
    std::vector<std::string> lines;
    Find_Divisions(Commas("81/80"), 1.0, [&lines](const std::string& line) {
        lines.push_back(line);
        // False on the second line stops the search at once: that line is still delivered, but no
        // further division or summary.
        return lines.size() < 2;
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Division_Of(lines[1]), "7");
}

TEST(FindDivisions, FailuresAreComputeErrorsButAStopIsAStop) {
    auto ignore = [](const std::string&) { return true; };
    // 21.5 is a size in cents with no prime factors. The error raised for it arrives as
    // COMPUTE_ERROR, whereas the stop request below must keep its own type so that callers can
    // tell the two apart.
    EXPECT_ORVEL_ERROR(Find_Divisions(Commas("81/80 21.5"), 1.0, ignore), Math_Exceptions::COMPUTE_ERROR,
                       "pitch_functions:668 instantiated at scale_manipulations:900");
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(Find_Divisions(Commas("81/80"), 1.0, ignore), Control_C::Control_C);
    Control_C::Disable();

    Scale s = Make("5/4 3/2 2/1");
    Control_C::Enable();
    Control_C::Request_Break();
    EXPECT_THROW(Project_Optimal_Division(s, Commas("81/80"), false, Pitches::Octave), Control_C::Control_C);
    Control_C::Disable();
    EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
}

// The consumer answers true to go on and false once it has its number. Both summary lines begin
// with "Optimal TOP", so the flag must decide between them; Result stays 0 until the wanted line
// comes.
TEST(CatchOptimalDivision, TakesTheSummaryLineWanted) {
    Optimal_Division_Context rms{false, 0};
    EXPECT_TRUE(Catch_Optimal_Division("p 12 : max diff.", rms));
    EXPECT_TRUE(Catch_Optimal_Division("Optimal TOP patent val: 98", rms));
    EXPECT_EQ(rms.Result, 0);
    EXPECT_FALSE(Catch_Optimal_Division("Optimal TOP-RMS patent val: 105", rms));
    EXPECT_EQ(rms.Result, 105);
    Optimal_Division_Context top{true, 0};
    EXPECT_TRUE(Catch_Optimal_Division("Optimal TOP-RMS patent val: 105", top));
    EXPECT_FALSE(Catch_Optimal_Division("Optimal TOP patent val: 98", top));
    EXPECT_EQ(top.Result, 98);
}

TEST(ProjectOptimalDivision, TopRmsAndTopChooseDifferentDivisions) {
    // 105 steps: 5/4 is 244 - 2 * 105 = 34 steps, 3/2 is 166 - 105 = 61; 98 steps: 32 and 57.
    Scale s = Make("5/4 3/2 2/1");
    Project_Optimal_Division(s, Commas("81/80"), false, Pitches::Octave);
    // 34 * 1200 / 105 = 388.571 and 61 * 1200 / 105 = 697.143. Four fifths are 244 steps, the same
    // as two octaves and a third, which is the comma vanishing.
    EXPECT_EQ(Show(s), "1/1 388.571 697.143 2/1");
    s = Make("5/4 3/2 2/1");
    Project_Optimal_Division(s, Commas("81/80"), true, Pitches::Octave);
    EXPECT_EQ(Show(s), "1/1 391.837 697.959 2/1");
}

TEST(ProjectOptimalDivision, NothingFoundLeavesTheScale) {
    Scale s = Make("5/4 3/2 2/1");
    // The empty list yields a line without a division. For 3/2 to vanish, 2 and 3 would have to
    // take equally many steps.
    for (const char* commas : {"", "3/2"}) {
        EXPECT_ORVEL_ERROR(Project_Optimal_Division(s, Commas(commas), false, Pitches::Octave), NO_SOLUTION,
                           "scale_manipulations:904");
        EXPECT_EQ(Show(s), "1/1 5/4 3/2 2/1");
    }
}
