// SHOW/DIFFERENCE LOCATIONS with a largest difference set in-process: the difference tones of
// 12-EDO that lie near a degree, their columns and the count of entries found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/command_session.hpp"

namespace {

using Locations_Commands = Command_Session;

bool Holds(const std::string& output, const std::string& line) { return output.find("\n" + line + "\n") != std::string::npos; }

}  // namespace

TEST_F(Locations_Commands, DifferenceTonesWithinLargestDifference) {
    struct Case {
        double max_cents;
        std::string classes;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    };
    for (const Case& c : std::vector<Case>{
             // 2**(1/12) - 1 lies 13.766 cents above degree -49.
             {14.0, "", {"  0: -49 dif. -13.7660 c.", " 12: -37 dif. -13.7660 c.", "Total of 12 = 100.00 %"}, {}},
             // Just too small a limit: nothing found, the label stands alone.
             {13.7, "", {"  0: ", "Total of 0 = 0.00 %"}, {"dif."}},
             // Two classes: the second column starts 20 columns after the first, which has
             // deviations (so it follows the first entry at once); 2**(2/12) - 1 lies 35.5 cents
             // below degree -36.
             {40.0, "1 2",
              {"Locations of difference tones for interval classes 1 2:",
               "  0: -49 dif. -13.7660 c.-36 dif.  35.5121 c.", "Total of 24 = 100.00 %"},
              {}},
         }) {
        Scale_Desktop::Max_Diff = c.max_cents / 1200.0;
        Run({"equaltemp 12", "show/difference locations " + c.classes});
        const std::string out = "\n" + Output();
        for (const std::string& line : c.lines) EXPECT_TRUE(Holds(out, line)) << line << "\n" << out;
        for (const std::string& text : c.absent) EXPECT_EQ(out.find(text), std::string::npos) << text << "\n" << out;
    }
    Scale_Desktop::Max_Diff = 0.0;
}

TEST_F(Locations_Commands, QuittingThePagerEndsTheListings) {
    capture.Set_Page(80, 6);
    Run({"set pause on", "equaltemp 12"});
    // Each listing is long enough to page; "q" at the first page ends it with no totals.
    for (const std::string& command : {std::string("show locations 5/4 3/2"), std::string("show/range locations 5/4 3/2"),
                                       std::string("show/mapping locations 5/4 3/2"),
                                       std::string("show/difference locations")}) {
        capture.Answer("q");
        const std::vector<std::string> status = Run(std::vector<std::string>{command});
        ASSERT_FALSE(status.empty()) << command;
        EXPECT_EQ(status.back(), "Cancelled") << command;
        EXPECT_EQ(Output().find("Total of"), std::string::npos) << command << "\n" << Output();
        EXPECT_EQ(Output().find(" 11 -"), std::string::npos) << command << "\n" << Output();
    }
}
