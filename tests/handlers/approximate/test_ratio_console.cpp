// The RATIO family and CONVERGENTS run by orvel-console: the ratios per prime limit with their
// distances and what pitch memory 0 keeps, the superparticular forms, the Farey and Stern-Brocot
// approximations, the tree neighbours, the convergents of numbers and sizes, and the messages of
// refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

// The output of each command that opened an output unit, in order (the separator line "|"
// begins each); the banner before the first is left out.
std::vector<Lines> Sections(const std::string& output) {
    std::vector<Lines> sections;
    std::istringstream in(output);
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "|") {
            sections.emplace_back();
            started = true;
        } else if (started) {
            // Lines are kept as they come, even empty ones, so the fixed indexes used by the tests
            // count every line of a section.
            sections.back().push_back(line);
        }
    }
    return sections;
}

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool Starts(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

// The setting goes first so that it is in force before any command under test; several scripts
// contain a refused command and still expect exit status 0. Each call starts its own console
// process with its own directories, so no pitch memory passes between calls.
Console_Process::Result Run_Console(const std::string& script) {
    const Temporary_Directory home, work;
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

// The ratios (first words of the ratio lines) of a RATIO listing, each after its "Limit" line.
Lines Limits_And_Ratios(const Lines& lines) {
    Lines out;
    // Each heading needs the line after it, so the loop stops one short; writing the bound as i +
    // 1 also keeps an empty listing from wrapping the unsigned size. "Limit 3:" followed by " 3/2
    // 701.9550 cents" becomes "Limit 3: 3/2", the joining space being the ratio line's own.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (Starts(lines[i], "Limit")) out.push_back(lines[i] + lines[i + 1].substr(0, lines[i + 1].find("  ")));
    return out;
}

// The 0.0000063573 cents beyond 700 show that memory holds the ratio found and not the size typed.
const std::string Memory_Line_Of_700 = " 16823807/11228544    700.0000063573 cents";

TEST(RatioConsole, BestRatioPerPrimeLimit) {
    // The 5/4 in between overwrites memory 0, so the second SHOW can match only if RATIO/NOOUTPUT
    // stored its result again.
    const Console_Process::Result r =
        Run_Console("ratio 700.0\nshow pitch $0\nratio/nooutput 5/4\nratio/nooutput 700.0\nshow pitch $0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 3u) << r.output;  // RATIO/NOOUTPUT opens no unit
    // A limit gets a heading only when it brings a closer ratio, which is why 7, 11 and 13 are
    // absent between 5 and 17.
    EXPECT_EQ(Limits_And_Ratios(s[0]),
              (Lines{"Limit 2: 2/1", "Limit 3: 3/2", "Limit 5: 16384/10935", "Limit 17: 1319329792/880546875",
                     "Limit 19: 16823807/11228544"}));
    // With three lines per block, the ratio of block k (from 0) is at index 3k + 1: 4 for limit 3,
    // 7 for limit 5 and 13 for limit 19. In the factor lists dots separate the primes and negative
    // exponents belong to the denominator, so 2^14.3^-7.5^-1 is 16384/(2187*5) = 16384/10935.
    EXPECT_EQ(s[0][4], " 3/2  701.9550 cents, 2^-1.3  perfect 5th");
    EXPECT_EQ(s[0][5], "Distance:  1.9550 cents");
    EXPECT_EQ(s[0][7], " 16384/10935  700.0013 cents, 2^14.3^-7.5^-1  ");
    EXPECT_EQ(s[0][13], " 16823807/11228544  700.0000 cents, 2^-7.3^-5.7^6.11.13.19^-2  ");
    EXPECT_TRUE(Starts(s[1][0], Memory_Line_Of_700)) << s[1][0];
    EXPECT_TRUE(Starts(s[2][0], Memory_Line_Of_700)) << s[2][0];
}

TEST(RatioConsole, ExactHitsLimitsAndRefusals) {
    // An empty limits list selects the refusal checks, where only error is read; accepted cases
    // read limits and last instead.
    struct Case {
        const char* line;
        Lines limits;  // the Limit lines with their ratios; empty when refused
        const char* last;
        const char* error;
    };
    // An exact hit ends the listing early, as 5/4 does at limit 5. A limit of 4 gives the same
    // listing as 5, so a number that is not prime still lets in the next prime. Limits 1 and 0 are
    // both refused, but with different messages.
    const Case cases[] = {
        {"ratio 5/4", {"Limit 2: 1/1", "Limit 3: 8192/6561", "Limit 5: 5/4"}, "Distance:  0.0000 cents", ""},
        {"ratio 3/2 100000", {"Limit 2: 2/1", "Limit 3: 3/2"}, "Distance:  0.0000 cents", ""},
        {"ratio 700.0 5", {"Limit 2: 2/1", "Limit 3: 3/2", "Limit 5: 16384/10935"}, "Distance:  0.0013 cents", ""},
        {"ratio 700.0 4", {"Limit 2: 2/1", "Limit 3: 3/2", "Limit 5: 16384/10935"}, "Distance:  0.0013 cents", ""},
        {"ratio/limited 700.0 3", {"Limit 2: 2/1", "Limit 3: 3/2"}, "Distance:  1.9550 cents", ""},
        {"ratio F1.25", {"Limit 2: 1/1", "Limit 3: 8192/6561", "Limit 5: 5/4"}, "Distance:  0.0000 cents", ""},
        {"ratio 700.0 1", {}, "", "Invalid argument for operation"},
        {"ratio 700.0 0", {}, "", "Illegal parameter"},
        {"ratio seven", {}, "", "Illegal parameter"},
    };
    for (const Case& c : cases) {
        const Console_Process::Result r = Run_Console(std::string(c.line) + "\n");
        const std::vector<Lines> s = Sections(r.output);
        if (c.limits.empty()) {
            EXPECT_TRUE(s.empty()) << c.line;
            // The newline in the searched text makes the message match up to the end of its line.
            EXPECT_NE(r.errors.find(std::string(c.error) + "\n"), std::string::npos) << c.line << r.errors;
            continue;
        }
        ASSERT_EQ(s.size(), 1u) << c.line << r.errors;
        EXPECT_EQ(Limits_And_Ratios(s[0]), c.limits) << c.line;
        EXPECT_EQ(s[0].back(), c.last) << c.line;
    }
}

TEST(RatioConsole, SuperparticularForms) {
    // The number after the pitch changes meaning with the form. Plain /SUPER takes the difference
    // between the terms, so F1.7 with 2 gives 5/3 (5 - 3 = 2); with /LIMITED it is the highest
    // prime limit.
    const Console_Process::Result r = Run_Console(
        "ratio/super 3/2\nratio/super F1.7 2\nratio/super/nooutput F1.1\nshow pitch $0\n"
        "ratio/super/limited F1.0135\nratio/super/limited 3/2 5\nratio/super/limited F1.3 5\nratio/super 3/2 0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 6u) << r.output;
    EXPECT_EQ(s[0], (Lines{" 3/2  701.9550 cents, 2^-1.3  perfect 5th", "Distance:  0.0000 cents"}));
    // Distances are the ratio found minus the pitch asked for: 884.3587 cents less about 918.64
    // for 1.7 gives -34.2830.
    EXPECT_EQ(s[1], (Lines{" 5/3  884.3587 cents, 3^-1.5  major 6th", "Distance: -34.2830 cents"}));
    EXPECT_TRUE(Starts(s[2][0], " 11/10 ")) << s[2][0];
    const Lines walk = Limits_And_Ratios(s[3]);
    ASSERT_GE(walk.size(), 3u);
    EXPECT_EQ(Lines(walk.begin(), walk.begin() + 3), (Lines{"Limit 2: 2/1", "Limit 3: 9/8", "Limit 5: 81/80"}));
    // 75/74 is 3*5^2 over 2*37 and so needs only the 37 limit; the last row repeats it because
    // this form also reports limits that bring nothing closer.
    EXPECT_EQ(walk.back(), "Limit 41: 75/74");
    // An exact hit ends the walk; otherwise every row up to the limit is reported.
    EXPECT_EQ(Limits_And_Ratios(s[4]), (Lines{"Limit 2: 2/1", "Limit 3: 3/2"}));
    // At limit 5 the new candidate 5/4 is about 68 cents from 1.3 while 4/3 is about 44 away, so
    // 4/3 is reported again.
    EXPECT_EQ(Limits_And_Ratios(s[5]), (Lines{"Limit 2: 2/1", "Limit 3: 4/3", "Limit 5: 4/3"}));
    EXPECT_NE(r.errors.find("Illegal parameter\n"), std::string::npos) << r.errors;
}

TEST(RatioConsole, FareyApproximations) {
    const Console_Process::Result r = Run_Console(
        "ratio/farey F1.5 10\nratio/farey/logarithmic 3/2 12\nshow pitch $0\nratio/farey 3/2 10 100\n"
        "ratio/farey/limited 7/5 20 3\nratio/farey/nooutput 7/5 20\nshow pitch $0\nratio/farey 3/2 0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 6u) << r.output;
    EXPECT_EQ(s[0], (Lines{" 2/1, 1200.0000 cents 2  [2;]",
                           "Distance:  498.045 cents, Beat: 130.8128 Hz, Certainties: 0.0000  0.0000",
                           " 3/2, 701.9550 cents 2^-1.3  [1;2]",
                           "Distance:  0.000 cents, Beat: 0.0000 Hz, Certainties: 0.5000  0.5000"}));
    // The fractions of the octave 1/1, 1/2, 2/3, 3/5, 4/7 and last 7/12.
    Lines sizes;
    // Each approximation takes two lines, size and distance, hence the step of 2. The size is the
    // fraction times 1200 cents: 4/7 gives 685.71429 and 7/12 gives 700.
    for (size_t i = 0; i < s[1].size(); i += 2) sizes.push_back(s[1][i].substr(0, s[1][i].find("  ")));
    EXPECT_EQ(sizes, (Lines{" 1200.00000 cents", " 600.00000 cents", " 800.00000 cents", " 720.00000 cents",
                            " 685.71429 cents", " 700.00000 cents"}));
    EXPECT_EQ(s[1].back(), "Distance: -1.955 cents, Beat: 0.4429 Hz");
    EXPECT_TRUE(Starts(s[2][0], " 700.000 cents")) << s[2][0];
    ASSERT_FALSE(s[3].empty());
    EXPECT_EQ(s[3][0], "Warning: prime limit too high to be a constraint");
    // The warning is one line and the two approximations take two each. Terms bounded by 10 cannot
    // contain a prime above 10, so a limit of 100 excludes nothing.
    EXPECT_EQ(s[3].size(), 5u);
    // Within the 3-limit the best fractions of 7/5 avoid 5 and 7 in both terms.
    for (size_t i = 0; i < s[4].size(); i += 2) {
        // Only the text between the leading space and the comma is searched, since the cents after
        // it may well contain a 5 or 7.
        const std::string ratio = s[4][i].substr(1, s[4][i].find(',') - 1);
        EXPECT_EQ(ratio.find_first_of("57"), std::string::npos) << s[4][i];
    }
    EXPECT_TRUE(Starts(s[5][0], " 7/5 ")) << s[5][0];
    EXPECT_NE(r.errors.find("Illegal parameter\n"), std::string::npos) << r.errors;
}

TEST(RatioConsole, SternBrocotDescentAndNeighbours) {
    const Console_Process::Result r = Run_Console(
        "ratio/stern 5/3\nratio/stern 3/2 1\nratio/stern 81/2 3\nratio/children 3/2\nratio/parents 3/2\n"
        "ratio/children/parents 3/2\nratio/parents 3\nratio/children 3\nratio/parents 700.0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 8u) << r.output;
    Lines nodes;
    // The first three columns hold the direction and padding, which already contain a double
    // space; searching from column 3 finds the one after the ratio.
    for (size_t i = 0; i < s[0].size(); i += 2) nodes.push_back(s[0][i].substr(0, s[0][i].find("  ", 3)));
    // 5/3 is above 1/1, so the walk goes right to 2/1, left to 3/2 because 2/1 is too large, then
    // right to 5/3.
    EXPECT_EQ(nodes, (Lines{"   1/1", "R  2/1", "L  3/2", "R  5/3"}));
    EXPECT_EQ(s[0][6], "R  5/3  884.3587 cents 3^-1.5  [1;1,2]");
    EXPECT_EQ(s[0][7], "Distance:  0.000 cents, difference:  0.00000000");
    EXPECT_EQ(s[1].size(), 2u);
    EXPECT_EQ(s[1][1], "Distance: -701.955 cents, difference: -0.50000000");
    ASSERT_EQ(s[2].size(), 6u);
    // The walk starts at the whole number below the pitch, so 1/1 to 39/1 use up none of the three
    // nodes allowed.
    EXPECT_TRUE(Starts(s[2][0], "   40/1 ")) << s[2][0];
    EXPECT_TRUE(Starts(s[2][2], "R  41/1 ")) << s[2][2];
    EXPECT_TRUE(Starts(s[2][4], "L  81/2 ")) << s[2][4];
    // Children are the sums of numerators and denominators with each parent: 3/2 with 1/1 gives
    // 4/3, and with 2/1 gives 5/3.
    EXPECT_EQ(s[3], Lines{" 4/3  5/3"});
    EXPECT_EQ(s[4], Lines{" 1/1  2/1"});
    // Parents are printed first although /CHILDREN was typed first.
    EXPECT_EQ(s[5], (Lines{" 1/1  2/1", " 4/3  5/3"}));
    // The upper neighbour of a whole number in the tree is 1/0, which is no ratio, so 3 shows one
    // parent, 2/1, and the child on that side, (2+3)/(1+1) = 5/2.
    EXPECT_EQ(s[6], Lines{" 2/1"});
    EXPECT_EQ(s[7], Lines{" 5/2"});
    EXPECT_NE(r.errors.find("Invalid argument for operation\n"), std::string::npos) << r.errors;
}

TEST(RatioConsole, Convergents) {
    const Console_Process::Result r = Run_Console(
        "convergents/logarithmic 3/2\nconvergents/cents 700.0\nconvergents/semi/cents 700.0\n"
        "convergents c3/2\nconvergents 1.5\nconvergents/logarithmic 3/2 2/1 0.001\nconvergents/cents 700\n"
        "convergents 1.5 2 abc\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 7u) << r.output;
    auto fractions = [](const Lines& lines) {
        Lines out;
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string rest = lines[i].substr(lines[i].find(": ") + 2);
            out.push_back(lines[i].substr(0, 2) + rest.substr(0, rest.find("  ")));
        }
        return out;
    };
    EXPECT_EQ(s[0][0], " 0.5849625007211562");
    const Lines log_fifth = fractions(s[0]);
    ASSERT_GE(log_fifth.size(), 9u);
    // The mark tells the side of the fraction: + above the number, - below, = equal. Here 7/12 =
    // 0.58333 lies below 0.58496.
    EXPECT_EQ(Lines(log_fifth.begin(), log_fifth.begin() + 9),
              (Lines{"+  1/1", "-  1/2", "+  3/5", "-  7/12", "+  24/41", "-  31/53", "+  179/306", "-  389/665",
                     "+  9126/15601"}));
    EXPECT_EQ(s[0][4], "-  2:  7/12  [0;1,1,2,2]    -1.6291673878E-03");
    EXPECT_EQ(fractions(s[1]), (Lines{"+  1/1", "-  1/2", "+  3/5", "=  7/12"}));
    // /SEMI adds the fractions between convergents, marked s: 2/3 is (1+1)/(1+2) from 1/1 and 1/2,
    // and 4/7 is (1+3)/(2+5) from 1/2 and 3/5.
    EXPECT_EQ(fractions(s[2]), (Lines{"+  1/1", "-  1/2", "+s 2/3", "+  3/5", "-s 4/7", "=  7/12"}));
    EXPECT_EQ(s[2][3], "+s  :  2/3  [0;1,2]     8.3333333333E-02");
    EXPECT_EQ(s[3], s[4]);
    EXPECT_EQ(fractions(s[3]), (Lines{"+  2/1", "=  3/2"}));
    // The tolerance ends the list before 24/41, the first fraction within 0.001.
    EXPECT_EQ(fractions(s[5]), (Lines{"+  1/1", "-  1/2", "+  3/5", "-  7/12"}));
    EXPECT_EQ(s[6][0], " 9.4512111118323290");  // 700 without a point is the ratio 700/1
    EXPECT_NE(r.errors.find("Illegal parameter\n"), std::string::npos) << r.errors;
}

}  // namespace
