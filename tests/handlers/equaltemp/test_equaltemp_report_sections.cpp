// The sections of the EQUALTEMP report after the consistency region, as typed: the divisor
// lines, the fifths, thirds and commas, the enharmonic equivalences, the small intervals of
// /DATA and the val lines, for divisions chosen to reach each condition; the line buffer's
// columns with a short Max_Line_Length; and a stop in the superparticular search.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "handlers/common/scale_functions.hpp"
#include "model/intervals.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_parameters.hpp"
#include "support/command_session.hpp"
#include "orvel_build_paths.h"
#include "support/equaltemp_reports.hpp"

namespace {

struct EqualtempSections : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        Intervals::Load(ORVEL_SOURCE_DIR "/data/intnam.par");
    }
    void TearDown() override {
        Control_C::Set_Event_Pump(nullptr);
        Line_Length(400);
        Command_Session::TearDown();
    }
    static void Line_Length(int length) {
        Orvel_Ini::Set_Integer("Max_Line_Length", length);
        Scale_Parameters::Initialize();
        Scale_Functions::Initialize();
    }
    // The report's lines.
    std::vector<std::string> Report(const std::string& line) {
        EXPECT_EQ(Run(line.c_str()), Lines{}) << line;
        std::vector<std::string> lines;
        std::istringstream in(Output());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    // The lines of the report that start with one of the prefixes, in their order.
    std::vector<std::string> Starting(const std::string& line, const std::vector<std::string>& prefixes) {
        std::vector<std::string> found;
        for (const std::string& l : Report(line))
            for (const std::string& p : prefixes)
                if (l.starts_with(p)) {
                    found.push_back(l);
                    break;
                }
        return found;
    }
    // The lines after the one that starts with From, up to (not including) the first that
    // starts with one of To (to the end when none does).
    std::vector<std::string> Between(const std::string& line, const std::string& from, const Lines& to) {
        const std::vector<std::string> all = Report(line);
        auto first = std::find_if(all.begin(), all.end(), [&](const std::string& l) { return l.starts_with(from); });
        EXPECT_NE(first, all.end()) << line << ": no " << from;
        if (first == all.end()) return {};
        ++first;
        auto last = std::find_if(first, all.end(), [&](const std::string& l) {
            return std::any_of(to.begin(), to.end(), [&](const std::string& t) { return l.starts_with(t); });
        });
        return std::vector<std::string>(first, last);
    }
};

// The number of characters of a UTF-8 text.
size_t Characters(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

TEST_F(EqualtempSections, DivisorLines) {
    struct Case {
        const char* division;
        Lines lines;
    };
    const Case cases[] = {
        {"12", {"Embedded divisions: 2 3 4 6", "Number of possible generators: 4", "Coprime sums: 1+11 5+7"}},
        {"31", {"Embedded divisions: none", "Number of possible generators: 30", "Coprime sums: all"}},
        {"9", {"Embedded divisions: 3", "Number of possible generators: 6", "Coprime sums: 1+8 2+7 4+5"}},
        {"4", {"Embedded divisions: 2", "Number of possible generators: 2", "Coprime sums: 1+3"}},
        {"3", {"Embedded divisions: none", "Number of possible generators: 2", "Coprime sums: all"}},
        {"2", {"Embedded divisions: none", "Number of possible generators: 1"}},
        // 12.5 divisions count as 13, but not as a whole division.
        {"25/2", {"Embedded divisions: none", "Number of possible generators: 12"}},
        // A division of 3/1 counts its own steps, not the octave's.
        {"13 3/1", {"Embedded divisions: none", "Number of possible generators: 12", "Coprime sums: all"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Starting(std::string("equaltemp/shortdata ") + c.division,
                           {"Embedded divisions", "Number of possible generators", "Coprime sums"}),
                  c.lines)
            << c.division;
}

TEST_F(EqualtempSections, LongDivisorLinesStopAtTheLineLength) {
    // 400 coprime step counts pair off in 200 sums; those that do not fit give way to " etc.".
    const Lines coprime = Starting("equaltemp/shortdata 1000", {"Coprime sums"});
    ASSERT_EQ(coprime.size(), 1u);
    EXPECT_EQ(coprime[0].size(), 400u);
    EXPECT_TRUE(coprime[0].starts_with("Coprime sums: 1+999 3+997 7+993 9+991 11+989 13+987")) << coprime[0];
    EXPECT_TRUE(coprime[0].ends_with(" etc.")) << coprime[0];
    // With a line of 30 characters the divisors that no longer fit leave "*" behind.
    Line_Length(30);
    const Lines short_lines = Starting("equaltemp/shortdata 1000", {"Embedded divisions", "Coprime sums"});
    EXPECT_EQ(short_lines, (Lines{"Embedded divisions: 2 4 5 8 10", "Coprime sums: 1+999 3+997 etc."}));
    EXPECT_EQ(Starting("equaltemp/shortdata 720", {"Embedded divisions"}), Lines{"Embedded divisions: 2 3 4 5 6*"});
}

TEST_F(EqualtempSections, FifthsAndThirds) {
    struct Case {
        const char* division;
        Lines lines;  // the lines of the fifths and thirds, from the first one on
    };
    const Case cases[] = {
        {"29",
         {"Pyth. maj. third  : 10, 413.7931 cents, diff.  0.664085248 steps,  27.4794 cents",
          "Pyth. dim. fourth : 9, 372.4138 cents, diff. -0.335914752 steps, -13.8999 cents",
          "Basic fifth       : 17, 703.4483 cents, diff.  0.036087479 steps,  1.4933 cents,",
          "   0.06943 syntonic commas,  0.06365 Pythagorean commas ( 1/16 )",
          "Number of recognisable fifths : 1",
          "Number of gentle fifths       : 1",
          "Number of recognisable thirds : 2"}},
        {"53",
         {"Pyth. maj. third  : 18, 407.5472 cents, diff.  0.937810971 steps,  21.2335 cents",
          "Pyth. dim. fourth : 17, 384.9057 cents, diff. -0.062189029 steps, -1.4081 cents",
          "Basic fifth       : 31, 701.8868 cents, diff. -0.003012538 steps, -0.0682 cents,",
          "  -0.00317 syntonic commas ( 1/315 ), -0.00291 Pythagorean commas ( 1/344 )",
          "Number of recognisable fifths : 1",
          "Number of recognisable thirds : 4"}},
        // The best fifth (35 steps) is not the basic one (34 steps).
        {"59",
         {"Pyth. maj. third  : 22, 447.4576 cents, diff.  3.006242402 steps,  61.1439 cents",
          "Pyth. dim. fourth : 15, 305.0847 cents, diff. -3.993757598 steps, -81.2290 cents",
          "Basic fifth       : 34, 691.5254 cents, diff. -0.512787543 steps, -10.4296 cents,",
          "  -0.48495 syntonic commas, -0.44457 Pythagorean commas ( 4/9 )",
          "Basic Pyth. third : 18, 366.1017 cents, diff. -0.993757598 steps, -20.2120 cents",
          "Number of recognisable fifths : 2",
          "Number of recognisable thirds : 5"}},
    };
    for (const Case& c : cases) {
        const Lines got = Between(std::string("equaltemp/shortdata ") + c.division, "Coprime sums", {"Best Pyth. comma"});
        EXPECT_EQ(got, c.lines) << c.division;
    }
    // A fifth of 600 cents is none; no Pythagorean third of 2 * 600 - 1200 cents either.
    EXPECT_EQ(Between("equaltemp/shortdata 2", "Number of possible generators", {"Best Pyth. comma"}),
              (Lines{"Pyth. dim. fourth : 2, 1200.0000 cents, diff.  1.35614381 steps,  813.6863 cents",
                     "Basic fifth       : 1, 600.0000 cents, diff. -0.169925001 steps, -101.9550 cents,",
                     "  -4.74071 syntonic commas, -4.34591 Pythagorean commas", "Basic fifth is not recognisable",
                     "Number of recognisable fifths : 0", "Number of recognisable thirds : 0"}));
}

TEST_F(EqualtempSections, CommasAndSemitones) {
    struct Case {
        const char* command;
        Lines lines;  // the lines from the Pythagorean comma to the chromatic consistency level
    };
    const Case cases[] = {
        {"equaltemp/shortdata 59",
         {"Best Pyth. comma  : 7,    Basic Pyth. comma  :-5",
          "Best diesis       : 2,    Basic diesis       : 2",
          "Syntonic comma    : 3,    Basic syntonic comma :-1",
          "Diaschisma        :-1,    Schisma            : 4",
          "Diatonic semitone : 5,    Chromatic semitone : 6",
          "Minor tone        : 8,    Minor chroma       : 3",
          "Pythagorean limma : 2,    Apotome            : 9,    Pyth. whole tone : 11",
          "R = W / H         : 5.500000 = 11/2",
          "Basic R           : 1.285714 = 9/7",
          "Kleisma           :-2,    W\xc3\xbcrschmidt comma   : 1",
          "Septimal kleisma  : 1,    Septimal comma     : 0",
          "Septimal diesis   : 3,    Harrison comma     : 7",
          "Undecimal comma   : 3,    Tridecimal comma   : 5",
          "Hyperoche         : 16,   Eschatum           :-23",
          "Chromatic consistency level : 4"}},
        // A fifth of 720 cents: no half step.
        {"equaltemp/shortdata 5",
         {"Best Pyth. comma  : 1,    Basic Pyth. comma  : 1",
          "Best diesis       :-1,    Basic diesis       : 2",
          "Syntonic comma    : 0,    2nd-best syntonic comma : 1",
          "Diaschisma        :-1,    Schisma            : 1",
          "Diatonic semitone : 0,    Chromatic semitone : 1",
          "Minor tone        : 1,    Minor chroma       : 1",
          "Pythagorean limma : 0,    Apotome            : 1,    Pyth. whole tone : 1",
          "R = W / H         : infinite",
          "Kleisma           : 2,    W\xc3\xbcrschmidt comma   :-3",
          "Septimal kleisma  : 1,    Septimal comma     : 0",
          "Septimal diesis   : 0,    Harrison comma     : 1",
          "Undecimal comma   : 0",
          "Hyperoche         : 2,    Eschatum           :-3",
          "Basic third       : 1, 240.0000 cents, diff. -146.3137 cents",
          "Chromatic consistency level : 4"}},
        // The user's fifth of 8 steps against the basic fifth of 7.
        {"equaltemp/shortdata 12 2/1 8",
         {"Best Pyth. comma  : 12,   Basic Pyth. comma  : 0",
          "Best diesis       : 0,    Basic diesis       : 0",
          "Syntonic comma    : 4,    Basic syntonic comma : 0",
          "Diaschisma        :-4,    Schisma            : 8",
          "Diatonic semitone : 0,    Chromatic semitone : 4",
          "Minor tone        : 0,    Minor chroma       : 0",
          "Pythagorean limma :-4,    Apotome            : 8,    Pyth. whole tone : 4",
          "R = W / H         :-1.000000 =-1",
          "Basic R           : 2.000000 = 2",
          "Kleisma           :-4,    W\xc3\xbcrschmidt comma   : 0",
          "Septimal kleisma  : 2,    Septimal comma     :-2",
          "Septimal diesis   : 2,    Harrison comma     : 10",
          "Undecimal comma   : 2",
          "Hyperoche         : 20,   Eschatum           :-32",
          "Chromatic consistency level : 4"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> all = Report(c.command);
        auto first = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.starts_with("Best Pyth."); });
        auto last = std::find_if(all.begin(), all.end(), [](const std::string& l) { return l.starts_with("Chromatic"); });
        ASSERT_NE(last, all.end()) << c.command;
        EXPECT_EQ(Lines(first, last + 1), c.lines) << c.command;
    }
}

TEST_F(EqualtempSections, PairLinesKeepTheirColumnsInCharacters) {
    // "Würschmidt" has one character of two bytes; the right item still starts in column 27.
    const Lines kleisma = Starting("equaltemp/shortdata 12", {"Kleisma"});
    ASSERT_EQ(kleisma.size(), 1u);
    EXPECT_EQ(kleisma[0].find("W\xc3\xbcrschmidt"), 26u);
    EXPECT_EQ(Characters(kleisma[0]), 48u);
    // A 30-character buffer cuts the right items after their fourth character (a whole "ü"), and
    // drops the third item of column 54.
    Line_Length(30);
    EXPECT_EQ(Starting("equaltemp/shortdata 12", {"Kleisma", "Pythagorean limma", "R = W"}),
              (Lines{"Pythagorean limma : 1,    Apot", "R = W / H         : 2.000000 =",
                     "Kleisma           : 1,    W\xc3\xbcrs"}));
    // Below column 27 only the left items are left.
    Line_Length(24);
    EXPECT_EQ(Starting("equaltemp/shortdata 12", {"Kleisma", "Pythagorean limma", "Syntonic comma"}),
              (Lines{"Syntonic comma    : 0,", "Pythagorean limma : 1,", "Kleisma           : 1,"}));
}

TEST_F(EqualtempSections, EnharmonicEquivalences) {
    struct Case {
        const char* division;
        Lines lines;  // the header and the texts; none when no test holds
    };
    const Case cases[] = {
        {"12",
         {"Some enharmonic equivalences:", "  B = Cb  B# = C", "  C = Dbb  C# = Db   Cx = D", "  B# = Dbb  Bx = Db",
          "  Bx = Ebbb  Bx# = Ebb  Cx = Fbbb  Cx# = Fbb"}},
        {"7", {"Some enharmonic equivalences:", "  C = C#  Db = D"}},
        {"19",
         {"Some enharmonic equivalences:", "  B = Cbb  B# = Cb   Bx = C", "  C# = Dbb  Cx = Db", "  Bx = Dbbb  Bx# = Dbb"}},
        // A negative apotome: 9 divisions with a fifth of 5 steps (A = -1, L = 2).
        {"9", {}},
        {"5", {"Some enharmonic equivalences:", "  B = C   C = Db   C# = D   C# = Eb   Cx = E"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Between(std::string("equaltemp/shortdata ") + c.division, "Chromatic consistency level",
                          {"Best 13-limit", "Best 11-limit", "Best 7-limit", "Patent 13-limit"}),
                  c.lines)
            << c.division;
}

}  // namespace

namespace {

TEST_F(EqualtempSections, ValLines) {
    struct Case {
        const char* division;
        Lines lines;  // from the first val line to the end of the short report
    };
    const Case cases[] = {
        // The best TOP and TOP-RMS vals differ from the patent val; the consistency limit 8 gives
        // the 7-limit MSR val; octave fits of 25 cents or more have no line.
        {"6",
         {"Best 13-limit TOP val                    : <6 10 14 17 21 23| 1169.847423 cents, error: 30.152577 cents",
          "Best 13-limit TOP-RMS val                : <6 10 14 17 21 23| 1177.361338 cents, error: 21.781138 cents",
          "Best 7-limit MSR val                     : <6 9 14 16 20 21| 1267.970001 cents, error: 67.970001 cents",
          "Patent 13-limit val                      : <6 10 14 17 21 22|",
          "                                           TOP error: 61.859507 cents, TOP-RMS error: 29.334718 cents",
          "7-limit TOP-RMS octave                   : 1180.122177 cents, error: 24.244144 cents",
          "11-limit TOP-RMS octave                  : 1181.306691 cents, error: 21.818995 cents",
          "13-limit TOP-RMS octave                  : 1186.063633 cents, error: 22.767584 cents"}},
        // The patent val is the best under every criterion; all fifteen octave lines.
        {"53",
         {"Patent 13-limit val                      : <53 84 123 149 183 196|",
          "                                           TOP error: 2.289889 cents, TOP-RMS error: 1.345812 cents",
          "3-limit TOP octave                       : 1200.021518 cents, error: 0.021518 cents",
          "5-limit TOP octave                       : 1200.303284 cents, error: 0.303284 cents",
          "7-limit TOP octave                       : 1199.455860 cents, error: 1.150281 cents",
          "11-limit TOP octave                      : 1200.297424 cents, error: 1.993033 cents",
          "13-limit TOP octave                      : 1200.297424 cents, error: 1.993033 cents",
          "3-limit TOP-RMS octave                   : 1200.021517 cents, error: 0.021518 cents",
          "5-limit TOP-RMS octave                   : 1200.216459 cents, error: 0.276333 cents",
          "7-limit TOP-RMS octave                   : 1199.738004 cents, error: 0.861477 cents",
          "11-limit TOP-RMS octave                  : 1200.247518 cents, error: 1.279113 cents",
          "13-limit TOP-RMS octave                  : 1200.332027 cents, error: 1.182862 cents",
          "3-limit MSR octave                       : 1200.043036 cents, error: 0.043036 cents",
          "5-limit MSR octave                       : 1201.066098 cents, error: 1.066098 cents",
          "7-limit MSR octave                       : 1196.063969 cents, error: 3.936031 cents",
          "11-limit MSR octave                      : 1204.704321 cents, error: 5.892337 cents",
          "13-limit MSR octave                      : 1204.704321 cents, error: 5.892337 cents"}},
        // A division of 3/1: the octave lines of its 8-step octave, then the eight tritave lines,
        // whose sizes count all 13 steps.
        {"13 3/1",
         {"Patent 13-limit val                      : <8 13 19 23 28 30|",
          "                                           TOP error: 29.566153 cents, TOP-RMS error: 16.296033 cents",
          "3-limit TOP octave                       : 1185.032536 cents, error: 14.967464 cents",
          "5-limit TOP octave                       : 1185.032536 cents, error: 14.967464 cents",
          "7-limit TOP octave                       : 1185.032536 cents, error: 14.967464 cents",
          "11-limit TOP octave                      : 1185.032536 cents, error: 14.967464 cents",
          "13-limit TOP octave                      : 1185.032536 cents, error: 14.967464 cents",
          "3-limit TOP-RMS octave                   : 1184.848205 cents, error: 14.966300 cents",
          "5-limit TOP-RMS octave                   : 1180.908523 cents, error: 13.444106 cents",
          "7-limit TOP-RMS octave                   : 1178.595806 cents, error: 12.326058 cents",
          "11-limit TOP-RMS octave                  : 1180.079792 cents, error: 11.435407 cents",
          "13-limit TOP-RMS octave                  : 1180.752797 cents, error: 10.551238 cents",
          "5-limit TOP tritave                      : 1904.187463 cents, error: 1.408527 cents",
          "7-limit TOP tritave                      : 1904.187463 cents, error: 1.408527 cents",
          "11-limit TOP tritave                     : 1914.591787 cents, error: 7.972924 cents",
          "13-limit TOP tritave                     : 1914.591787 cents, error: 7.972924 cents",
          "5-limit TOP-RMS tritave                  : 1904.184840 cents, error: 1.408526 cents",
          "7-limit TOP-RMS tritave                  : 1904.162889 cents, error: 1.150223 cents",
          "11-limit TOP-RMS tritave                 : 1909.866543 cents, error: 6.361272 cents",
          "13-limit TOP-RMS tritave                 : 1912.704753 cents, error: 6.726525 cents"}},
    };
    for (const Case& c : cases) {
        const Lines all = Report(std::string("equaltemp/shortdata ") + c.division);
        auto first = std::find_if(all.begin(), all.end(), [](const std::string& l) {
            return l.starts_with("Best 13-limit") || l.starts_with("Best 7-limit") || l.starts_with("Patent");
        });
        EXPECT_EQ(Lines(first, all.end()), c.lines) << c.division;
    }
}

TEST_F(EqualtempSections, DataAddsTheSmallIntervalsBeforeTheVals) {
    const std::string data = (Run("equaltemp/data 12"), Output());
    const std::string tail = Equaltemp_Reports::Short_Tail_12;
    const std::string vals = tail.substr(tail.find("Best 13-limit TOP val"));
    const std::string before_vals = tail.substr(0, tail.size() - vals.size());
    EXPECT_EQ(data, std::string(Equaltemp_Reports::Data_12) + before_vals + Equaltemp_Reports::Small_Intervals_12 + vals +
                        Equaltemp_Reports::Data_Tail_12);
    // The short report has none of them.
    EXPECT_EQ(Starting("equaltemp/shortdata 12", {"Shortest", "Largest"}), Lines{});
}

TEST_F(EqualtempSections, LargestSuperparticulars) {
    struct Case {
        const char* division;
        Lines lines;
    };
    const Case cases[] = {
        {"7",
         {"Largest superparticular  1-step interval : 8/7 septimal whole tone",
          "Largest superparticular  0-step interval : 15/14 septimal diatonic semitone",
          "Largest superparticular -1-step interval : 50/49 jubilisma, septimal tritone difference"}},
        {"31",
         {"Largest superparticular  1-step interval : 27/26 tridecimal comma",
          "Largest superparticular  0-step interval : 54/53 ",
          "Largest superparticular -1-step interval : 222/221 "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Starting(std::string("equaltemp/data ") + c.division, {"Largest superparticular"}), c.lines)
            << c.division;
}

TEST_F(EqualtempSections, TheStopKeyEndsTheSuperparticularSearch) {
    // 1000 divisions search far (j up to 1858): a stop after the last shortest line ends the
    // report inside the search, before its first line.
    const Lines all = Report("equaltemp/data 1000");
    const auto last_shortest = std::find_if(all.rbegin(), all.rend(), [](const std::string& l) {
        return l.starts_with("Shortest");
    });
    ASSERT_NE(last_shortest, all.rend());
    const size_t shown = static_cast<size_t>(all.rend() - last_shortest);
    const size_t before = capture.Lines().size();
    int calls_after = 0;
    Control_C::Set_Event_Pump([&] {
        // The first check after the last shortest line is its own; the next one is the search's.
        if (capture.Lines().size() - before >= shown && ++calls_after == 2) Control_C::Request_Break();
    });
    EXPECT_EQ(Run("equaltemp/data 1000"), Lines{"Cancelled"});
    Control_C::Set_Event_Pump(nullptr);
    std::string expected;
    for (size_t k = 0; k < shown; ++k) expected += all[k] + "\n";
    EXPECT_EQ(Output(), expected);
    EXPECT_GE(calls_after, 2);
}

}  // namespace
