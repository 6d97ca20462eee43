// The DIVIDE family as typed, in-process: the degree ranges of /RANGE, the tags, steps, vals and
// errors of /CONSISTENT and /LIMIT_CONS, the chains of /GENERATOR and /FIRST_GEN (with the
// MAXDIFF setting and a small temperament catalogue), the superparticular divisions of DIVIDE,
// /SUPER_LIMIT and /EGALIZE, the refused parameters, and the stop key in every search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/lintemps.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "settings/scale_home.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Scale_Text::Show;

bool Starts(const std::string& line, const std::string& start) { return line.rfind(start, 0) == 0; }

struct DivideCommands : Command_Session {
    Temporary_Directory home;

    void SetUp() override {
        Command_Session::SetUp();
        Scale_Desktop::Max_Diff = 0.0;
        // One named temperament for each chain the tests name: quarter-comma meantone (found
        // through its complement 503.42 cents) and the fifth itself as a ratio.
        home.Write("lintemp.par",
                   "! generator period (name)\n"
                   "503.421572   1200.0   (Quarter-comma)\n"
                   "3/2          2/1      (Pure fifths)\n"
                   "5.0          1200.0   (Small)\n");
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Scale_Home::Initialize();
        Lintemps::Reset();
    }
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Scale_Desktop::Max_Diff = 0.0;
        Lintemps::Reset();
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
        Command_Session::TearDown();
    }

    // The lines the last Run wrote.
    Lines Output_Lines() const {
        Lines lines;
        std::istringstream in(Output());
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }
    Lines Lines_Of(const char* line) {
        Run(line);
        return Output_Lines();
    }
    // Runs Line and presses Stop once it has written Count lines; gives its status lines.
    Lines Stopped_After(const char* line, size_t count) {
        const size_t before = capture.Lines().size();
        Control_C::Set_Event_Pump([this, before, count] {
            if (capture.Lines().size() - before >= count) Control_C::Request_Break();
        });
        const Lines statuses = Run(line);
        Control_C::Set_Event_Pump(nullptr);
        return statuses;
    }
};

// ---- A parsed superparticular division ----------------------------------------------------------

struct Fraction {
    long long n, d;
};

// The steps of a line " 6/5 26/25 625/624   13-limit" and its limit.
std::vector<Fraction> Steps_Of(const std::string& line, int& limit) {
    const size_t cut = line.find("   ");
    std::istringstream in(line.substr(0, cut));
    std::vector<Fraction> steps;
    for (std::string t; in >> t;) steps.push_back({std::stoll(t.substr(0, t.find('/'))), std::stoll(t.substr(t.find('/') + 1))});
    limit = std::stoi(line.substr(cut));
    return steps;
}

int Largest_Prime(long long v) {
    int largest = 1;
    for (long long p = 2; p * p <= v; ++p)
        while (v % p == 0) {
            largest = static_cast<int>(p);
            v /= p;
        }
    if (v > 1) largest = std::max(largest, static_cast<int>(v));
    return largest;
}

// Checks that a listed division is N non-increasing superparticular steps whose product is
// Num/Den, each at least the smallest step, with the limit it shows.
void Check_Division(const std::string& line, size_t n, long long num, long long den, double smallest = 1.0) {
    int limit = 0;
    const std::vector<Fraction> steps = Steps_Of(line, limit);
    ASSERT_EQ(steps.size(), n) << line;
    long long pn = 1, pd = 1;
    int largest = 1;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].n, steps[i].d + 1) << line;
        EXPECT_GE(static_cast<double>(steps[i].n) / steps[i].d, smallest) << line;
        if (i > 0) {
            EXPECT_LE(steps[i].n * steps[i - 1].d, steps[i - 1].n * steps[i].d) << line;
        }
        pn *= steps[i].n;
        pd *= steps[i].d;
        const long long g = std::gcd(pn, pd);
        pn /= g;
        pd /= g;
        largest = std::max({largest, Largest_Prime(steps[i].n), Largest_Prime(steps[i].d)});
    }
    EXPECT_EQ(pn, num) << line;
    EXPECT_EQ(pd, den) << line;
    EXPECT_EQ(limit, largest) << line;
}

}  // namespace

// ---- DIVIDE/RANGE ------------------------------------------------------------------------------

TEST_F(DivideCommands, RangeListsTheDegreesBetweenTwoPitches) {
    const Lines minor = Lines_Of("divide/range 6/5 5/4");
    ASSERT_GE(minor.size(), 10u);
    EXPECT_EQ(Lines(minor.begin(), minor.begin() + 5),
              (Lines{" 7 : 2, 342.8571 cents", " 10 : 3, 360.0000 cents", " 11 : 3, 327.2727 cents",
                     " 13 : 4, 369.2308 cents", " 14 : 4, 342.8571 cents (= 7)"}));
    EXPECT_NE(std::find(minor.begin(), minor.end(), " 19 : 5 .. 6, 315.7895 .. 378.9474 cents"), minor.end());
    EXPECT_TRUE(std::none_of(minor.begin(), minor.end(), [](const std::string& l) { return Starts(l, " 12 :"); }));
    EXPECT_EQ(minor.back().substr(0, 9), " 200000 :");

    struct Case {
        const char* line;
        const char* expected;  // the line of division 12
    };
    const Case cases[] = {
        {"divide/range 5/4 3/2", " 12 : 4 .. 7, 400.0000 .. 700.0000 cents"},
        {"divide/range 5/4 4/3", " 12 : 4, 400.0000 cents (= 3)"},
        // Bounds on a degree count within the tolerance, whatever the rounding of the step.
        {"divide/range 400.0 500.0", " 12 : 4 .. 5, 400.0000 .. 500.0000 cents"},
        // A period of a fifth: the degrees count in its steps.
        {"divide/range 1/1 3/2 3/2", " 12 : 0 .. 12, 0.0000 .. 701.9550 cents"},
    };
    for (const Case& c : cases) {
        const Lines lines = Lines_Of(c.line);
        const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return Starts(l, " 12 :"); });
        ASSERT_NE(at, lines.end()) << c.line;
        EXPECT_EQ(*at, c.expected) << c.line;
    }
}

TEST_F(DivideCommands, RangeOfOnePitch) {
    // The period itself is the last degree of every division, in lowest terms only for n = 1.
    const Lines octave = Lines_Of("divide/range 2/1 2/1");
    ASSERT_EQ(octave.size(), 200000u);
    EXPECT_EQ(octave[0], " 1 : 1, 1200.0000 cents");
    EXPECT_EQ(octave[1], " 2 : 2, 1200.0000 cents (= 1)");
    EXPECT_EQ(octave[199999], " 200000 : 200000, 1200.0000 cents (= 1)");
    // A pitch that no equal division of the octave holds writes nothing.
    EXPECT_TRUE(Run("divide/range 3/2 3/2").empty());
    EXPECT_EQ(Output(), "");
}

TEST_F(DivideCommands, RangeRefusesEmptyRangesAndPeriods) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"divide/range 3/2 5/4", "Invalid argument for operation"},
        {"divide/range 5/4 3/2 1/1", "Invalid argument for operation"},
        {"divide/range x 3/2", "Illegal parameter"},
        {"divide/range 5/4 3/2 y", "Illegal parameter"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), Lines{c.error}) << c.line;
        EXPECT_EQ(Output(), "") << c.line;
    }
}

// ---- DIVIDE/CONSISTENT and DIVIDE/LIMIT_CONS -----------------------------------------------------

TEST_F(DivideCommands, ConsistentDivisionsWithAStepCount) {
    EXPECT_EQ(Lines_Of("divide/consistent 3/2 2/1 7"),
              (Lines{"p 12 : 7, 700.0000 cents, max diff. -0.019550009 steps, -1.9550 c. <12 19| TOP-RMS err. 0.8722 "
                     "TOP err. 1.2335",
                     "Optimal TOP-RMS patent val: 12", "Optimal TOP patent val: 12"}));
    // The unison has no primes: the one line of "any".
    EXPECT_EQ(Lines_Of("divide/consistent 1/1"), Lines{" any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents"});
}

TEST_F(DivideCommands, ConsistentDivisionsOfTwoIntervals) {
    const Lines lines = Lines_Of("divide/consistent \"5/4 3/2\"");
    ASSERT_EQ(lines.size(), 200002u);
    // Several intervals: every step count, then the largest error and the val over 2, 3 and 5.
    EXPECT_EQ(lines[0], "  1 :  0  1, max diff.  0.415037499 steps,  498.0450 c. <1 2 2| TOP-RMS err. 205.2823 TOP err. 314.2314");
    EXPECT_EQ(lines[11], "p 12 :  4  7, max diff.  0.136862861 steps,  13.6863 c. <12 19 28| TOP-RMS err. 3.4768 TOP err. 5.8944");
    // The largest term is the prime limit 5: "p", never "h".
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'h'; }));
    EXPECT_TRUE(Starts(lines[200000], "Optimal TOP-RMS patent val: "));
    EXPECT_TRUE(Starts(lines[200001], "Optimal TOP patent val: "));
}

TEST_F(DivideCommands, TheLimitFormKeepsTheDivisionsConsistentUpToThePrimeLimit) {
    // 15/8: consistency up to 15 gives "h", up to the prime limit 5 only "p".
    const Lines all = Lines_Of("divide/consistent \"5/4 3/2 15/8\"");
    const Lines limited = Lines_Of("divide/limit_cons \"5/4 3/2 15/8\"");
    Lines h_lines, p_lines, limited_lines;
    for (const std::string& l : all) (l[0] == 'h' ? h_lines : l[0] == 'p' ? p_lines : limited_lines).push_back(l);
    EXPECT_FALSE(h_lines.empty());
    EXPECT_TRUE(Starts(h_lines[0], "h 29 :  9  17  26, ")) << h_lines[0];
    ASSERT_GE(limited.size(), 2u);
    EXPECT_EQ(Lines(limited.begin(), limited.end() - 2), p_lines);
    EXPECT_TRUE(Starts(limited[limited.size() - 2], "Optimal TOP-RMS patent val: "));
}

TEST_F(DivideCommands, ConsistentDivisionsWithinAMaximumError) {
    // "10.0" is an error of ten cents; the first divisions within it are 12 and 17.
    const Lines lines = Lines_Of("divide/consistent 3/2 2/1 10.0");
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(Starts(lines[0], "p 12 : 7, 700.0000 cents,")) << lines[0];
    EXPECT_TRUE(Starts(lines[1], "p 17 : 10, 705.8824 cents,")) << lines[1];
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
        const size_t at = lines[i].find(" steps, ") + 8;
        EXPECT_LE(std::fabs(std::stod(lines[i].substr(at))), 10.0) << lines[i];
    }
    // The same error as a pitch memory or a ratio: the text holds "/" or "." and is a pitch.
    EXPECT_EQ(Lines_Of("divide/consistent 3/2 2/1 1/1"), Lines_Of("divide/consistent 3/2"));
}

TEST_F(DivideCommands, ConsistentRefusesWhatItCannotFactor) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"divide/consistent \"3/2 700.0\"", "Invalid argument for operation"},
        {"divide/limit_cons 386.3", "Invalid argument for operation"},
        {"divide/consistent 3/2 1/1", "Invalid argument for operation"},
        {"divide/consistent \"3/2 (5/4\"", "Illegal parameter"},
        {"divide/consistent \"3/2 x\"", "Illegal parameter"},
        {"divide/consistent 3/2 2/1 seven", "Illegal parameter"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), Lines{c.error}) << c.line;
        EXPECT_EQ(Output(), "") << c.line;
    }
}

// ---- DIVIDE/REL_FIND ------------------------------------------------------------------------------

TEST_F(DivideCommands, RelativeFindKeepsTheDivisionsWithinAShareOfTheirStep) {
    const Lines lines = Lines_Of("divide/rel_find 3/2 10");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Exact are multiples of 1.709511 steps");
    EXPECT_EQ(lines[2], " 5 : 3, 720.0000 cents, diff.  0.075187496 steps,  18.0450c.");
    EXPECT_EQ(lines[4], " 12 : 7, 700.0000 cents, diff. -0.019550009 steps, -1.9550c.");
    for (size_t i = 2; i < lines.size(); ++i) {
        const size_t at = lines[i].find("diff. ") + 6;
        EXPECT_LE(std::fabs(std::stod(lines[i].substr(at))), 0.1) << lines[i];
    }
    EXPECT_EQ(Run("divide/rel_find 3/2 ten"), Lines{"Illegal parameter"});
}

// ---- DIVIDE/GENERATOR and DIVIDE/FIRST_GEN --------------------------------------------------------

TEST_F(DivideCommands, GeneratorChainsOfFifthsNearAThird) {
    const Lines lines = Lines_Of("divide/generator 5/4 3/2");
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 13),
              (Lines{
                  "given pitch: 386.3137139 cents, generators: 701.9550009 cents & 1200.0000000 cents",
                  "[ 0  1]: 701.9550 cents, diff.  315.6413 = 6/5, g = 386.3137139 cents",
                  "WF: 1 2 3 4 7 10 13 16 19 22 25 28 31 59 87 ...",
                  "[ 1 -1]: 498.0450 cents, diff.  111.7313 = 16/15, g = 813.6862861 cents",
                  "WF: 1 2 3 4 7 10 13 16 19 22 25 28 31 59 87 ...",
                  "[-1  2]: 203.9100 cents, diff. -182.4037 = 9/10, g = 793.1568569 cents",
                  "WF: 1 2 3 5 8 11 14 17 20 23 26 29 32 35 38 41 44 47 50 53 56 59 ...",
                  "[ 2 -3]: 294.1350 cents, diff. -92.1787 = 128/135, g = 671.2287620 cents",
                  "WF: 2 3 5 7 9 16 25 34 59 84 ...",
                  "[-2  4]: 407.8200 cents, diff.  21.5063 = 81/80, g = 696.5784285 cents Quarter-comma",
                  "WF: 3 5 7 12 19 31 50 81 ...",
                  "[ 5 -8]: 384.3600 cents, diff. -1.9537 = 32768/32805, g = 701.7107858 cents",
                  "WF: 7 12 17 29 41 53 65 ...",
              }));
    // Beyond 31 generators no comma is shown; the errors keep shrinking on each side.
    EXPECT_EQ(lines[13], "[-26  45]: 387.9750 cents, diff.  1.6613, g = 701.9180825 cents");
    EXPECT_EQ(lines[14], "WF: 53 94 147 200 253 306 359 412 465 518 ...");
    // FIRST_GEN: the first chain and its sizes.
    EXPECT_EQ(Lines_Of("divide/first_gen 5/4 3/2"), Lines(lines.begin(), lines.begin() + 3));
}

TEST_F(DivideCommands, TheTemperamentNameStartsInColumn63OrAfterTheText) {
    // The fifth as one generator of 3/2: exact, the catalogue's ratio entry after one blank.
    const Lines fifth = Lines_Of("divide/first_gen 3/2 3/2");
    ASSERT_EQ(fifth.size(), 3u);
    EXPECT_EQ(fifth[1], "[ 0  1]: 701.9550 cents, diff.  0.0000 = 1/1, g = 701.9550009 cents Pure fifths");
    EXPECT_EQ(fifth[2], "WF: 1 2 3 5 7 12 17 29 41 53 94 ...");
    // Sizes in cents whose quotient is no ratio have no comma: the shorter line is padded to
    // column 63.
    const Lines small = Lines_Of("divide/first_gen 5.0 10.0");
    ASSERT_EQ(small.size(), 3u);
    EXPECT_EQ(small[1], "[ 0  1]: 10.0000 cents, diff.  5.0000, g = 5.0000000 cents    Small");
    EXPECT_EQ(small[1].find("Small"), 62u);
}

TEST_F(DivideCommands, ChainsWhoseAdjustedGeneratorFillsThePeriodAreLeftOut) {
    struct Case {
        const char* line;
        Lines expected;
    };
    const Case cases[] = {
        // Generators of an octave: k = 1 would need 1586 cents; only k = -1 remains.
        {"divide/generator 5/4 2/1",
         {"given pitch: 386.3137139 cents, generators: 1200.0000000 cents & 1200.0000000 cents",
          "[ 1 -1]: 0.0000 cents, diff. -386.3137 = 4/5, g = 813.6862861 cents",
          "WF: 1 2 3 4 7 10 13 16 19 22 25 28 31 59 87 ..."}},
        // The octave by fifths: k = 1 and -1 would need a generator of 1200 cents.
        {"divide/first_gen 2/1 3/2",
         {"given pitch: 1200.0000000 cents, generators: 701.9550009 cents & 1200.0000000 cents",
          "[ 0  2]: 1403.9100 cents, diff.  203.9100 = 9/8, g = 600.0000000 cents", "WF: 1 2"}},
        // A generator of 0 cents is never better than its own size.
        {"divide/generator 5/4 1/1", {"given pitch: 386.3137139 cents, generators: 0.0000000 cents & 1200.0000000 cents"}},
        {"divide/generator 5/4 3/2 1/1", {"no solutions"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines_Of(c.line), c.expected) << c.line;
}

TEST_F(DivideCommands, TheMaximumDifferenceListsEveryChainWithinIt) {
    Scale_Desktop::Max_Diff = 25.0 / 1200.0;
    // The octave itself (k = 0) is listed and does not end FIRST_GEN; the Pythagorean comma does.
    // Its generator of 700 cents makes only the one scale of 12 at or above 11 notes.
    EXPECT_EQ(Lines_Of("divide/first_gen 2/1 3/2"),
              (Lines{"given pitch: 1200.0000000 cents, generators: 701.9550009 cents & 1200.0000000 cents",
                     "[ 1  0]: 1200.0000 cents, diff.  0.0000 = 1/1",
                     "[-6  12]: 1223.4600 cents, diff.  23.4600 = 531441/524288, g = 700.0000000 cents",
                     "WF: 12"}));
    const Lines lines = Lines_Of("divide/generator 5/4 3/2");
    ASSERT_GE(lines.size(), 3u);
    // Every chain within 25 cents, on both sides and not only improvements.
    size_t chains = 0;
    for (const std::string& l : lines) {
        if (l[0] != '[') continue;
        ++chains;
        const size_t at = l.find("diff. ") + 6;
        EXPECT_LT(std::fabs(std::stod(l.substr(at))), 25.0) << l;
    }
    EXPECT_GT(chains, 20u);
    EXPECT_TRUE(Starts(lines[1], "[-2  4]: 407.8200 cents, diff.  21.5063 = 81/80")) << lines[1];
    EXPECT_TRUE(Starts(lines[3], "[ 5 -8]: 384.3600 cents")) << lines[3];
}

TEST_F(DivideCommands, GeneratorRefusesUnreadablePitches) {
    for (const char* line : {"divide/generator x 3/2", "divide/generator 5/4 y", "divide/first_gen 5/4 3/2 z"}) {
        EXPECT_EQ(Run(line), Lines{"Illegal parameter"}) << line;
        EXPECT_EQ(Output(), "") << line;
    }
}

// ---- DIVIDE, DIVIDE/SUPER_LIMIT and DIVIDE/EGALIZE ------------------------------------------------

TEST_F(DivideCommands, EverySuperparticularDivisionOfAMajorThird) {
    const Lines lines = Lines_Of("divide 5/4 3");
    ASSERT_EQ(lines.size(), 41u);
    EXPECT_EQ(lines.front(), " 6/5 26/25 625/624   13-limit");
    EXPECT_EQ(lines[39], " 13/12 14/13 15/14   13-limit");
    EXPECT_EQ(lines.back(), "Count is 40");
    for (size_t i = 0; i + 1 < lines.size(); ++i) Check_Division(lines[i], 3, 5, 4);
    // Each division once, the largest first step first.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
}

TEST_F(DivideCommands, FewStepsAndNoneAtAll) {
    struct Case {
        const char* line;
        Lines expected;
    };
    const Case cases[] = {
        {"divide 9/8 1", {" 9/8   3-limit", "Count is 1"}},
        {"divide 6/5 1", {" 6/5   5-limit", "Count is 1"}},
        {"divide 7/5 1", {"Count is 0"}},
        {"divide 4/3 2 16/15", {" 5/4 16/15   5-limit", " 6/5 10/9   5-limit", " 7/6 8/7   7-limit", "Count is 3"}},
        // The smallest step itself is admitted, also where 1 / (7/6 - 1) rounds below 6.
        {"divide 49/36 2 7/6", {" 7/6 7/6   7-limit", "Count is 1"}},
        // Steps of at least 10/9 cannot make 5/4 in three.
        {"divide 5/4 3 10/9", {"Count is 0"}},
        {"divide/super_limit 5/4 3 5", {" 9/8 16/15 25/24   5-limit", " 10/9 10/9 81/80   5-limit", "Count is 2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines_Of(c.line), c.expected) << c.line;
}

TEST_F(DivideCommands, TheBoundsKeepASubsetOfTheFullList) {
    const Lines all = Lines_Of("divide 5/4 3");
    Lines large_steps, low_limit;
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        int limit = 0;
        const std::vector<Fraction> steps = Steps_Of(all[i], limit);
        if (std::all_of(steps.begin(), steps.end(), [](const Fraction& f) { return f.n * 15 >= f.d * 16; }))
            large_steps.push_back(all[i]);
        if (limit <= 7) low_limit.push_back(all[i]);
    }
    ASSERT_FALSE(large_steps.empty());
    large_steps.push_back("Count is" + std::string(" ") + std::to_string(large_steps.size()));
    EXPECT_EQ(Lines_Of("divide 5/4 3 16/15"), large_steps);
    low_limit.push_back("Count is " + std::to_string(low_limit.size()));
    EXPECT_EQ(Lines_Of("divide/super_limit 5/4 3 7"), low_limit);
}

TEST_F(DivideCommands, AnOverflowIsReportedOnceAndTheCountIsABound) {
    const Lines lines = Lines_Of("divide 16/15 4");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "numerical overflow occurred; will continue"), 1);
    const size_t listed = lines.size() - 2;
    EXPECT_EQ(lines.back(), "Count is higher than or equal to " + std::to_string(listed));
    for (const std::string& l : lines)
        if (l[0] == ' ') Check_Division(l, 4, 16, 15);
}

TEST_F(DivideCommands, DivideRefusesWhatItCannotDivide) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"divide 1/1 2", "Invalid argument for operation"},
        {"divide 4/5 2", "Invalid argument for operation"},
        {"divide 386.3 2", "Invalid argument for operation"},
        {"divide 5/4 0", "Illegal parameter"},
        {"divide 5/4 x", "Illegal parameter"},
        {"divide 5/4 2 y", "Illegal parameter"},
        {"divide/super_limit 5/4 3 0", "Illegal parameter"},
        {"divide/egalize 5/4 0", "Illegal parameter"},
        {"divide/egalize 1/1 2", "Invalid argument for operation"},
        {"divide/egalize 5/4 4 x", "Scale does not exist"},
        {"divide/egalize 5/4 100000", "Overflow in scale size"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), Lines{c.error}) << c.line;
        EXPECT_EQ(Output(), "") << c.line;
    }
}

TEST_F(DivideCommands, EgalizeFindsTheMostEvenDivisionAndCanStoreIt) {
    Run("equaltemp 5");
    const std::string current = Show(Scale_Desktop::Current_Scale());
    Scale_Desktop::Set_Description(1, "old");
    EXPECT_EQ(Lines_Of("divide/egalize 5/4 4"), Lines{" 17/16 18/17 19/18 20/19   19-limit"});
    EXPECT_EQ(Lines_Of("divide/egalize 5/4 4 1"), Lines{" 17/16 18/17 19/18 20/19   19-limit"});
    EXPECT_EQ(Show(Scale_Desktop::Slot(1)), Show(Scale_Text::Make("17/16 9/8 19/16 5/4")));
    EXPECT_EQ(Scale_Desktop::Description_Of(1), "");
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), current);
    // Not superparticular itself: the search, its steps non-increasing with the product 4/3.
    const Lines fourth = Lines_Of("divide/egalize 4/3 3");
    ASSERT_EQ(fourth.size(), 1u);
    Check_Division(fourth[0], 3, 4, 3);
}

// ---- The stop key ---------------------------------------------------------------------------------

TEST_F(DivideCommands, AStopEndsEverySearchAndKeepsItsLines) {
    const char* const lines[] = {
        "divide/range 2/1 2/1",  "divide/consistent 3/2",       "divide/limit_cons \"5/4 3/2\"",
        "divide/rel_find 3/2 50", "divide/generator 5/4 3/2",   "divide 16/15 4",
        "divide/find 3/2",
    };
    for (const char* line : lines) {
        const Lines statuses = Stopped_After(line, 3);
        EXPECT_EQ(statuses, Lines{"Cancelled"}) << line;
        EXPECT_TRUE(Scale_Callbacks::Command_Cancelled) << line;
        const Lines written = Output_Lines();
        EXPECT_GE(written.size(), 3u) << line;
        EXPECT_LE(written.size(), 4u) << line;
        for (const std::string& l : written) {
            EXPECT_FALSE(Starts(l, "Count is")) << line;
            EXPECT_FALSE(Starts(l, "Optimal")) << line;
        }
    }
}
