// The small SHOW commands as typed: BETWEEN, DESCRIPTION, EXPLIMIT, FREQUENCY, HARMCONST,
// PRIMES, TIME and VERSION, with their lines, their parameters and their errors.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "support/command_session.hpp"

namespace {

// Only text closed by a newline counts: "a\nb" gives just "a", and empty output gives an empty
// list, which the cases expecting no lines compare against.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

struct ShowSmall : Command_Session {
    void Memory(int32_t k, const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Slot(k), pitches); }
    // Exponent limits are held outside the fixture, so one test's Set_Exponent_Limits would
    // otherwise carry over into the next.
    void TearDown() override {
        Harmonicity::Initialize();
        Command_Session::TearDown();
    }
};

}  // namespace

TEST_F(ShowSmall, PrimesInTheirModes) {
    struct Case {
        const char* command;
        Lines lines;
    };
    // The second number picks the mode: 0 gives the prime with that ordinal (the 10th is 29), 1
    // the first prime from the start on (4 gives 5), and a larger one is the end of a range. The
    // second column is the base-2 logarithm. The third counts within the listing, so 17 gets 1 in
    // the range 14 to 20.
    for (const Case& c : std::vector<Case>{
             {"show primes 10 0", {" 29"}},
             {"show primes 1 0", {" 2"}},
             {"show primes 4 1", {" 5    2.321928"}},
             {"show primes 100 1", {" 101    6.658211"}},
             {"show primes 1 10", {" 2    1.000000    1", " 3    1.584963    2", " 5    2.321928    3", " 7    2.807355    4"}},
             {"show primes 14 20", {" 17    4.087463    1", " 19    4.247928    2"}},
             {"show primes 20 10", {}},
         }) {
        // Run returns the messages and Output the text of that run alone, so a range with its end
        // below its start must give neither.
        EXPECT_TRUE(Run(c.command).empty()) << c.command;
        EXPECT_EQ(Lines_Of(Output()), c.lines) << c.command;
    }
    // Ordinals start at 1, so 0 0 names no prime.
    for (const char* bad : {"show primes 0 0", "show primes x", "show primes 3 -1"})
        EXPECT_EQ(Run(bad), Lines{"Illegal parameter"}) << bad;
}

TEST_F(ShowSmall, PrimesWithoutAnEndRunUntilCancelled) {
    // The "q" is queued before the command runs. With no end given, the listing is left only
    // through the pager, which a page of 5 lines brings up early.
    capture.Set_Page(80, 5);
    Run("set pause on");
    capture.Answer("q");
    EXPECT_EQ(Run("show primes 1000").back(), "Cancelled");
    EXPECT_NE(Output().find(" 1009    9.978710    1\n"), std::string::npos) << Output();
    // The largest prime of 32 bits ends the list by itself.
    EXPECT_TRUE(Run("show primes 2147483647 2147483647").empty());
    // The logarithm of 2**31 - 1 is about 7e-10 below 31, which six decimals round to 31.000000.
    EXPECT_EQ(Output(), " 2147483647    31.000000    1\n");
}

TEST_F(ShowSmall, ExponentLimitsAndThePrimeLimit) {
    // The first argument is the prime's position, not the prime: 2 changes the limits of 3, and 2
    // keeps its -31 .. 31.
    Harmonicity::Set_Exponent_Limits(2, -2, 2);
    Run("show explimit");
    const Lines lines = Lines_Of(Output());
    // A heading, the ten primes 2 to 29 and the closing limit line.
    ASSERT_EQ(lines.size(), 12u) << Output();
    EXPECT_EQ(lines[0], "Prime: Exponent limits:");
    EXPECT_EQ(lines[1], "  2:   -31 .. 31");
    EXPECT_EQ(lines[2], "  3:   -2 .. 2");
    // From 11 on the label is one column narrower.
    EXPECT_EQ(lines[5], " 11:  -31 .. 31");
    EXPECT_EQ(lines[10], " 29:  -31 .. 31");
    EXPECT_EQ(lines[11], "Prime limit set: 29");
    // This too is a position: the fourth prime is 7.
    Scale_Desktop::Prime_Limit_Index = 4;
    Run("show explimit");
    EXPECT_EQ(Lines_Of(Output()).back(), "Prime limit set: 7");
}

TEST_F(ShowSmall, HarmonicityWeights) {
    Run("show harmconst");
    const Lines lines = Lines_Of(Output());
    ASSERT_EQ(lines.size(), 14u) << Output();
    EXPECT_EQ(lines[0], "Constant term:");
    // Only the indent of the constant term is checked, not its value.
    EXPECT_EQ(lines[1].substr(0, 7), "       ");
    EXPECT_EQ(lines[2], "Prime:  Harmonicity weighting:");
    // The weights 2 (p - 1)**2 / p.
    EXPECT_EQ(lines[3], " 2:     1.0000");
    EXPECT_EQ(lines[4], " 3:     2.6667");
    EXPECT_EQ(lines[5], " 5:     6.4000");
    // 2 * 28**2 / 29 = 1568 / 29 = 54.0690.
    EXPECT_EQ(lines[12], " 29:     54.0690");
    EXPECT_EQ(lines[13], "Weighting factor for approximation:  1.0000");
}

TEST_F(ShowSmall, BaseAndPushedFrequency) {
    // The push must come before the set: it keeps the base frequency in force at that moment,
    // which 440 then replaces.
    Run({"push/frequency", "set frequency 440", "show frequency"});
    EXPECT_EQ(Lines_Of(Output()), (Lines{"base frequency   : 440.000000 Hertz", "pushed frequency : 261.625565 Hertz"}));
}

TEST_F(ShowSmall, WhichScaleLiesBetween) {
    // 1 and 2 share 5/4; 3 holds 5/4 and 3/2 of 1 and 5/4 and 7/4 of 2.
    Memory(1, "9/8 5/4 3/2 2/1");
    Memory(2, "5/4 7/4 15/8");
    Memory(3, "5/4 3/2 7/4");
    struct Case {
        const char* command;
        Lines lines;
    };
    // The third parameter is the "given scale" of the messages. The first three cases put memory
    // 3, the one in between, in third, first and second place.
    for (const Case& c : std::vector<Case>{
             {"show between 1 2 3", {"Given scale is between scale 1 and 2"}},
             {"show between 3 2 1", {"Scale 3 is between given scale and 2"}},
             {"show between 1 3 2", {"Scale 3 is between 1 and given scale"}},
             {"show between 1 1 2", {}},
         }) {
        EXPECT_TRUE(Run(c.command).empty()) << c.command;
        EXPECT_EQ(Lines_Of(Output()), c.lines) << c.command;
    }
    // A number without a memory and a name without a file fail with different messages.
    EXPECT_EQ(Run("show between 1 99 3"), Lines{"Scale does not exist"});
    EXPECT_EQ(Run("show between 1 2 nofile"), Lines{"Scale file not found: nofile"});
}

TEST_F(ShowSmall, DescriptionOfAMemoryOrAFile) {
    // Lines starting with "!" are comments, so the description is the third line of the file. The
    // command finds it without the extension.
    work.Write("fifth.orv", "! fifth.orv\n!\nA fifth and its octave\n 2\n!\n 3/2\n 2/1\n");
    Run("show description fifth");
    EXPECT_EQ(Output(), "A fifth and its octave\n");
    Scale_Desktop::Set_Description(2, "Second memory");
    Run("show description 2");
    EXPECT_EQ(Output(), "Second memory\n");
    Run("show description");
    EXPECT_EQ(Output(), "\n") << "an empty description is an empty line";
    EXPECT_EQ(Run("show description *.orv"), Lines{"Scale file not found: *.orv"}) << "a mask is a file name here";
}

TEST_F(ShowSmall, TimeVersionsAndIntervals) {
    Run("show time");
    EXPECT_TRUE(std::regex_match(Output(), std::regex(" [0-3][0-9]-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)-"
                                                      "[0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\n")))
        << Output();
    Run("show/msecs time");
    // With /msecs the date is dropped and three decimals follow the seconds.
    EXPECT_TRUE(std::regex_match(Output(), std::regex(" [0-2][0-9]:[0-5][0-9]:[0-5][0-9]\\.[0-9]{3}\n"))) << Output();
    // Each form resets the reference, so the second interval is short.
    Run({"show/interval time", "show/interval time"});
    // Output spans both commands of the list. The first interval depends on when the reference was
    // last set, so only the second is checked, and it may be anything under ten seconds.
    const Lines lines = Lines_Of(Output());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(" 00:00:0[0-9]\\.[0-9]{3}"))) << lines[1];
    Run("show version");
    EXPECT_TRUE(std::regex_match(Output(), std::regex("Version [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << Output();
}
