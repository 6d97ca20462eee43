// Every pitch attribute of a small just scale and of twelve equal steps, listed through
// orvel-console as a user types it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Listings = std::map<std::string, std::vector<std::string>>;

// The texts of the degrees of each attribute's listing: the output of ITERATE/ATTRIBUTE names an
// attribute on a line of its own, then "Current attribute is ..." and one line per degree, whose
// text begins in column 6 (interval names, when the home directory has them, from column 38 on).
Listings Attribute_Listings(const std::string& output) {
    Listings listings;
    std::istringstream in(output);
    std::string attribute, line;
    while (std::getline(in, line)) {
        if (line.rfind("Current attribute is ", 0) == 0) continue;
        if (line.size() >= 4 && line[0] == ' ' && line[3] == ':' && !attribute.empty()) {
            std::string text = line.size() > 5 ? line.substr(5, 32) : std::string();
            text.erase(text.find_last_not_of(' ') + 1);
            listings[attribute].push_back(text);
        } else if (!line.empty() && line.find(' ') == std::string::npos && line != "|") {
            attribute = line;
        }
    }
    return listings;
}

Listings Listed_After(const std::string& commands) {
    const Temporary_Directory home;
    const Console_Process::Result r = Console_Process::Run({}, commands + "iterate/attribute \"show/attribute scale\"\n",
                                                           home.Path().string());
    EXPECT_EQ(r.status, 0) << r.errors;
    return Attribute_Listings(r.output);
}

}  // namespace

TEST(PitchAttributesConsole, AJustScale) {
    const Listings l = Listed_After("load \"" ORVEL_TEST_DATA_DIR "/scales/third_fifth.orv\"\n");
    using V = std::vector<std::string>;
    EXPECT_EQ(l.at("GRADUS"), (V{" 1", " 7", " 4", " 2"}));
    EXPECT_EQ(l.at("HEIGHT"), (V{" 0.000000", " 4.321928", " 2.584962", " 1.000000"}));
    EXPECT_EQ(l.at("TENNEY")[1], " 1.301030");
    EXPECT_EQ(l.at("HARMON"), (V{"+********", " 0.119047", " 0.272727", " 1.000000"}));
    EXPECT_EQ(l.at("LIMIT"), (V{" 1", " 5", " 3", " 2"}));
    EXPECT_EQ(l.at("LIM_ODD"), (V{" 1", " 5", " 3", " 1"}));
    EXPECT_EQ(l.at("TWELVE"), (V{"C0.0", "E0.-14", "G0.2", "C1.0"}));
    EXPECT_EQ(l.at("STERN"), (V{" 0", " 4", " 2", " 1"}));
    EXPECT_EQ(l.at("VECTOR")[1], " 0, 1");
    EXPECT_EQ(l.at("PRIMES")[1], " 2^-2.5");
    EXPECT_EQ(l.at("SEP_PRIMES"), (V{"", "5", "3", ""}));
    EXPECT_EQ(l.at("EXPONENTS")[1], "[-2, 0, 1]");
    EXPECT_EQ(l.at("ENTROPY")[2].substr(0, 7), " 1.5355");
    EXPECT_EQ(l.at("EXPRESSION"), (V{"<no expr.>", "<no expr.>", "<no expr.>", "<no expr.>"}));
    // 1 / (R - 1) of the unison has no value.
    EXPECT_EQ(l.at("EPIDEN")[0], "+********");
    EXPECT_EQ(l.at("FM_CAR")[0], "+********");
    EXPECT_EQ(l.at("FM_MOD")[0], " 0.000000");
    EXPECT_EQ(l.size(), 67u);
}

TEST(PitchAttributesConsole, TwelveEqualStepsHaveNoExactAttributes) {
    const Listings l = Listed_After("equaltemp 12\n");
    for (const char* exact_only :
         {"BP", "COPFR", "DENOMINATOR", "DEPTH", "DOREMI", "EPIMERICITY", "EXPONENTS", "FUSC", "GRADUS", "HARMON",
          "HEIGHT", "HMEAN", "INV_HARMON", "LENGTH", "LIMIT", "LIM_ODD", "MANN", "MAX", "MEAN", "MIN", "ODD", "PERRY",
          "PRIMES", "PROOIJEN", "RECTANGULAR", "RHSM", "SEP_PRIMES", "SULLIVAN", "TENNEY", "TE_NORM", "T3_NORM",
          "TRIANGLE", "TR_LOG", "VECTOR", "VOGEL", "WEIL", "WILSON"}) {
        const std::vector<std::string>& texts = l.at(exact_only);
        ASSERT_EQ(texts.size(), 13u) << exact_only;
        for (size_t d = 1; d < 12; ++d) EXPECT_EQ(texts[d], "") << exact_only << " degree " << d;
    }
    EXPECT_EQ(l.at("TWELVE")[7], "G0.0");
    EXPECT_EQ(l.at("CENTS")[7], "  700.000000");
}
