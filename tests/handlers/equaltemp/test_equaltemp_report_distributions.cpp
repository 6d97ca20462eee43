// The last sections of EQUALTEMP/DATA: the generator and subgroup lines, the cycles of fifths,
// thirds and sevenths, the combination tones and chord counts, and the chromatic and two-step
// distributions, for divisions chosen to reach each condition; the Myhill count against its
// definition; and a stop in the middle of the distributions.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/indexed_array.hpp"
#include "handlers/common/scale_functions.hpp"
#include "model/intervals.hpp"
#include "model/modes.hpp"
#include "model/tuning_math.hpp"
#include "orvel_build_paths.h"
#include "support/command_session.hpp"
#include "support/equaltemp_reports.hpp"

namespace {

struct EqualtempDistributions : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        Intervals::Load(ORVEL_SOURCE_DIR "/data/intnam.par");
    }
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Command_Session::TearDown();
    }
    std::vector<std::string> Report(const std::string& line) {
        EXPECT_EQ(Run(line.c_str()), Lines{}) << line;
        std::vector<std::string> lines;
        std::istringstream in(Output());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    // The lines of a /DATA report that start with one of the prefixes, in their order.
    std::vector<std::string> Starting(const std::string& division, const std::vector<std::string>& prefixes) {
        std::vector<std::string> found;
        for (const std::string& l : Report("equaltemp/data " + division))
            if (std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return l.starts_with(p); }))
                found.push_back(l);
        return found;
    }
    // The lines of a /DATA report from the first that starts with From to the end.
    std::vector<std::string> From(const std::string& division, const std::string& from) {
        const std::vector<std::string> all = Report("equaltemp/data " + division);
        auto first = std::find_if(all.begin(), all.end(), [&](const std::string& l) { return l.starts_with(from); });
        return std::vector<std::string>(first, all.end());
    }
};

TEST_F(EqualtempDistributions, DataReportsAreCompleteAfterTheValLines) {
    struct Case {
        const char* line;
        const char* tail;
    };
    const Case cases[] = {
        {"equaltemp/data 12", Equaltemp_Reports::Data_Tail_12},
        {"equaltemp/data 13 3/1", Equaltemp_Reports::Data_Tail_13_Of_3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.line), Lines{}) << c.line;
        const std::string out = Output();
        ASSERT_TRUE(out.ends_with(c.tail)) << c.line << "\n" << out;
        // The val block stands right before the tail.
        const std::string head = out.substr(0, out.size() - std::string(c.tail).size());
        const size_t last = head.rfind('\n', head.size() - 2);
        const std::string before_tail = head.substr(last + 1);
        EXPECT_TRUE(before_tail.find(" octave ") != std::string::npos ||
                    before_tail.find(" tritave ") != std::string::npos)
            << before_tail;
    }
    // The short report has none of these sections.
    EXPECT_EQ(Run("equaltemp/shortdata 12"), Lines{});
    EXPECT_EQ(Output().find("Best 13-limit pentadic"), std::string::npos);
}

TEST_F(EqualtempDistributions, GeneratorLinesOnlyFromThreeToFortyThousandDivisions) {
    struct Case {
        const char* division;
        size_t lines;  // generator lines and subgroup lines
    };
    const Case cases[] = {{"1", 2}, {"2", 2}, {"3", 4}, {"13 3/1", 4}, {"40001", 2}};
    for (const Case& c : cases) {
        const Lines found = Starting(c.division, {"Minimal steps generators", "Number of generator steps",
                                                  "Best 13-limit pentadic subgroup", "Best 13-limit pentadic integer"});
        EXPECT_EQ(found.size(), c.lines) << c.division;
    }
    // 3 steps: the fifth (2 steps) is one step down the chain of 1; the third (1 step) makes two.
    EXPECT_EQ(Starting("3", {"Minimal steps generators", "Number of generator steps"}),
              (Lines{"Minimal steps generators to primes 3-13  : 1  1  1  1  1 ",
                     "Number of generator steps                : 1  2  2  2  2 "}));
}

TEST_F(EqualtempDistributions, CycleLines) {
    struct Case {
        const char* division;
        Lines lines;
    };
    const Case cases[] = {
        // 31: best and basic fifth and third agree; thirds and sevenths each make one cycle.
        {"31",
         {"Number of cycles of basic fifths         : 1 of 31 tones",
          "Number of basic fifths in basic third    : 4 or -27",
          "Number of basic fifths in best seventh   : 10 or -21",
          "Number of basic fifths in best sixth     : 3 or -28",
          "Number of basic thirds in best seventh   : 18 or -13",
          "Number of cycles of basic thirds         : 1 of 31 tones",
          "Number of basic thirds in basic fifth    : 8 or -23",
          "Number of cycles of best sevenths        : 1 of 31 tones",
          "Number of best sevenths in basic fifth   : 28 or -3",
          "Number of best sevenths in basic third   : 19 or -12"}},
        // 62: every interval is even, so each makes two cycles of 31.
        {"62",
         {"Number of cycles of basic fifths         : 2 of 31 tones",
          "Number of basic fifths in basic third    : 4 or -58",
          "Number of basic fifths in best seventh   : 10 or -52",
          "Number of basic fifths in best sixth     : 3 or -59",
          "Number of basic thirds in best seventh   : 18 or -44",
          "Number of cycles of basic thirds         : 2 of 31 tones",
          "Number of basic thirds in basic fifth    : 8 or -54",
          "Number of cycles of best sevenths        : 2 of 31 tones",
          "Number of best sevenths in basic fifth   : 28 or -34",
          "Number of best sevenths in basic third   : 19 or -43"}},
        // 1 step: no third at all, so only fifths and sevenths; the sixth is 0 steps.
        {"1",
         {"Number of cycles of basic fifths         : 1 of 1 tones",
          "Number of basic fifths in best seventh   : 1 or  0",
          "Number of basic fifths in best sixth     : 0 or -1",
          "Number of cycles of best sevenths        : 1 of 1 tones",
          "Number of best sevenths in basic fifth   : 1 or  0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Starting(c.division, {"Number of cycles", "Number of b", "No integer number"}), c.lines)
            << c.division;
    // 59: the best fifth (35) differs from the basic one (34) and gets rows of its own.
    const Lines rows = Starting("59", {"Number of cycles of best fifths", "Number of best fifths in",
                                       "Number of basic thirds in best fifth", "Number of best sevenths in best fifth"});
    EXPECT_EQ(rows, (Lines{"Number of cycles of best fifths          : 1 of 59 tones",
                           "Number of best fifths in basic third     : 41 or -18",
                           "Number of best fifths in best seventh    : 57 or -2",
                           "Number of best fifths in best sixth      : 40 or -19",
                           "Number of basic thirds in best fifth     : 36 or -23",
                           "Number of best sevenths in best fifth    : 29 or -30"}));
}

TEST_F(EqualtempDistributions, CombinationTonesAndChordCounts) {
    struct Case {
        const char* division;
        Lines lines;
    };
    const Case cases[] = {
        {"7",
         {"Number of different Myhill subsets: 11",
          "Number of different triads: 5, with inversional equivalence: 4", "Number of different tetrads: 4"}},
        {"3",
         {"Number of different Myhill subsets: 1",
          "Number of different triads: 1, with inversional equivalence: 1", "Number of different tetrads: 0"}},
        {"2",
         {"Number of different Myhill subsets: 0",
          "Number of different triads: 0, with inversional equivalence: 0", "Number of different tetrads: 0"}},
        // One step, of the octave or of 3/1: the section is left out.
        {"1", {}},
        {"1 3/1", {}},
        // The Myhill count stops at 1200 divisions; the counts go on.
        {"1201",
         {"Number of different triads: 239800, with inversional equivalence: 120200",
          "Number of different tetrads: 35999900"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Starting(c.division, {"Number of different"}), c.lines) << c.division;
    EXPECT_EQ(Starting("1200", {"Number of different Myhill"}).size(), 1u);
    EXPECT_EQ(Starting("1 3/1", {"Nearest diff", "Nearest summ"}), Lines{});
    EXPECT_EQ(Starting("2", {"Nearest diff", "Nearest summ"}).size(), 2u);
}

// The definition: every chain of a generator below n/2, coprime to n, counted at each length
// where all its interval classes have exactly two sizes, up to its first set of steps of 1 and 2.
int32_t Myhill_By_Definition(int32_t n) {
    int32_t count = 0;
    for (int32_t g = 1; g <= (n - 1) / 2; ++g) {
        if (std::gcd(g, n) != 1) continue;
        std::set<int32_t> chain{n};
        for (int32_t p = g; p != 0; p = (p + g) % n) {
            chain.insert(p);
            Modes::Step_Array steps(1, static_cast<int32_t>(chain.size()));
            int32_t below = 0, k = 1;
            for (int32_t d : chain) steps(k++) = d - below, below = d;
            if (!Modes::Has_Class_Sizes(steps, 2, true)) continue;
            ++count;
            if (Modes::Steps_Within_Two(steps)) break;
        }
    }
    return count;
}

TEST_F(EqualtempDistributions, MyhillCountFollowsItsDefinition) {
    EXPECT_EQ(Tuning_Math::Myhill_Subset_Count(12), 14);
    for (int32_t n = 1; n <= 60; ++n) EXPECT_EQ(Tuning_Math::Myhill_Subset_Count(n), Myhill_By_Definition(n)) << n;
}

TEST_F(EqualtempDistributions, ChromaticDistributions) {
    // 13: the best fifth of 8 steps gives a limma of -1, so no chromatic rows at all.
    EXPECT_EQ(Starting("13", {"Possible Pythagorean", "Possible classical"}), Lines{});
    // 31: the nineteen-note row of the best fifth, no basic-fifth block, one classical row.
    const Lines b31 = From("31", "Possible Pythagorean");
    ASSERT_GE(b31.size(), 8u);
    EXPECT_EQ(Lines(b31.begin(), b31.begin() + 8),
              (Lines{"Possible Pythagorean chromatic distribution 7X 5Y:",
                     " 0  2   5   8   10  13  15  18  20  23  26  28  31 : strictly proper",
                     " C  C#   D  Eb   E   F  F#   G  G#   A  Bb   B   C",
                     " 0  2   3   5   7   8   10  12  13  15  16  18  20  21  23  25  26  28  30  31",
                     " C  C#  Db  D   D#  Eb  E   E#  F   F#  Gb   G  G#  Ab   A  A#  Bb   B  B#   C",
                     "Possible classical chromatic distribution :",
                     " 0  3   5   8   10  13  15  18  21  23  26  28  31 : strictly proper",
                     " C  C#   D  Eb   E   F  F#   G  G#   A  Bb   B   C"}));
    // 59: best fifth 35 and basic fifth 34; the rows of the apotome 9 stand unsorted; a nonzero
    // syntonic comma gives three classical rows.
    const Lines b59 = From("59", "Possible Pythagorean");
    ASSERT_GE(b59.size(), 16u);
    EXPECT_EQ(Lines(b59.begin(), b59.begin() + 16),
              (Lines{"Possible Pythagorean chromatic distribution 7X 5Y (best fifth):",
                     " 0  9   11  13  22  24  33  35  44  46  48  57  59 : not proper",
                     " C  C#   D  Eb   E   F  F#   G  G#   A  Bb   B   C",
                     " 0  9   2   11  20  13  22  31  24  33  26  35  44  37  46  55  48  57  66  59",
                     " C  C#  Db  D   D#  Eb  E   E#  F   F#  Gb   G  G#  Ab   A  A#  Bb   B  B#   C",
                     "Possible Pythagorean chromatic distribution 7X 5Y (basic fifth):",
                     " 0  2   9   16  18  25  27  34  36  43  50  52  59 : not proper",
                     " C  C#   D  Eb   E   F  F#   G  G#   A  Bb   B   C",
                     " 0  2   7   9   11  16  18  20  25  27  32  34  36  41  43  45  50  52  54  59",
                     " C  C#  Db  D   D#  Eb  E   E#  F   F#  Gb   G  G#  Ab   A  A#  Bb   B  B#   C",
                     "Possible classical chromatic distributions :",
                     " 0  5   8   16  19  24  30  35  40  43  51  54  59 : proper",
                     " 0  5   11  16  19  24  30  35  40  46  51  54  59 : proper",
                     " 0  5   11  16  19  24  30  35  40  43  48  54  59 : proper",
                     " C  C#   D  Eb   E   F  F#   G  G#   A  Bb   B   C",
                     "Possible pentatonic distributions of form 2L 3s :"}));
}

TEST_F(EqualtempDistributions, TwoStepDistributions) {
    // 31: the forms that 31 holds, each header once; the letters of 5L 2s have the dashes (the
    // small step is the diatonic semitone 3) and G (the fifth degree is the basic fifth 18).
    EXPECT_EQ(From("31", "Possible pentatonic"),
              (Lines{"Possible pentatonic distributions of form 2L 3s :",
                     " 0  8   13  18  26  31 : strictly proper",
                     "Possible diatonic distributions of form 5L 2s :",
                     " 0  5   10  13  18  23  28  31 : strictly proper",
                     " C   d   e - f   G   a   b - C",
                     "Possible mavila antidiatonic distributions of form 2L 5s :",
                     " 0  3   11  14  17  20  28  31 : not proper",
                     " C   d   e - f   g   a   b - C",
                     "Possible neutral distributions of form 3L 4s :",
                     " 0  5   9   14  18  23  27  31 : strictly proper",
                     "Possible miracle distributions of form L 9s :",
                     " 0  3   6   9   12  15  18  21  24  27  31 : strictly proper",
                     "Possible tetracot distributions of form 6L s :",
                     " 0  5   10  15  20  25  30  31 : strictly proper",
                     " C   d   e   f   g   a   b   C",
                     "Possible porcupine distributions of form L 6s :",
                     " 0  4   8   12  16  23  27  31 : strictly proper",
                     " C   d   e   f   g   a   b   C"}));
    // 62: two tetracot splits under one header (the second's fourth degree is the basic fifth 36,
    // hence its G); the porcupine split stands under its own.
    const Lines tetracot = From("62", "Possible tetracot");
    ASSERT_GE(tetracot.size(), 6u);
    EXPECT_EQ(Lines(tetracot.begin(), tetracot.begin() + 6),
              (Lines{"Possible tetracot distributions of form 6L s :",
                     " 0  10  20  30  40  50  60  62 : strictly proper", " C   d   e   f   g   a   b   C",
                     " 0  9   18  27  36  45  54  62 : strictly proper", " C   d   e   f   G   a   b   C",
                     "Possible porcupine distributions of form L 6s :"}));
    // 59: two 5L 2s splits; only the second has the basic fifth 34 for its G.
    EXPECT_EQ(Starting("59", {" C   d"}), (Lines{" C   d   e   f   g   a   b   C", " C   d   e   f   G   a   b   C",
                                                 " C   d   e   f   g   a   b   C", " C   d   e - f   g   a   b - C",
                                                 " C   d   e   f   g   a   b   C", " C   d   e   f   g   a   b   C"}));
    // From 10000 steps the columns are 6 wide, from 1000 5 wide.
    EXPECT_EQ(From("10000", "Possible pentatonic").at(1), " 0    3332  4444  5556  8888  10000 : not proper");
    const Lines w5 = Starting("1000", {" 0"});
    ASSERT_FALSE(w5.empty());
    EXPECT_TRUE(w5[0].starts_with(" 0   ") && w5[0][5] != ' ') << w5[0];
}

TEST_F(EqualtempDistributions, TheStopKeyEndsTheReportInTheDistributions) {
    // 40001 steps hold thousands of splits; a stop after 300 lines ends the report there.
    const size_t before = capture.Lines().size();
    Control_C::Set_Event_Pump([&] {
        if (capture.Lines().size() - before >= 300) Control_C::Request_Break();
    });
    EXPECT_EQ(Run("equaltemp/data 40001"), Lines{"Cancelled"});
    Control_C::Set_Event_Pump(nullptr);
    const std::string out = Output();
    const size_t lines = static_cast<size_t>(std::count(out.begin(), out.end(), '\n'));
    EXPECT_GE(lines, 300u);
    EXPECT_LT(lines, 310u);
    EXPECT_NE(out.find("Possible pentatonic"), std::string::npos);
}

}  // namespace
