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
#include "handlers/scale_functions.hpp"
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
