// SHOW DATA through orvel-console, the first section after the propriety block: interval
// functions, octave species, tetrachords, temperament tests, the genus and the intervallic
// properties, on the scales whose answers are known from music theory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/show_data_reports.hpp"

namespace {

using Lines = std::vector<std::string>;

// Both commands share this type: the SHOW DATA tests and the selected values of SHOW STATISTICS.
// The report command is not part of script; Report_Of takes it as a second argument when it is
// given. The name only labels failures, except for "dorian", which a test below compares by its
// text.
struct Case {
    std::string name;
    std::string script;  // after CLEAR; SHOW DATA follows
    Lines present;       // whole lines, in this order
    Lines absent;        // texts that no line may contain
};

using Show_Data_Reports::Joined;
using Show_Data_Reports::Report_Of;

// Takes the finished report instead of running the script, so a test can look further into the
// same lines without a second console run. No golden file is compared here: a line in neither list
// goes unnoticed.
void Check(const Case& c, const Lines& report) { Show_Data_Reports::Check_Lines(c.name, report, c.present, c.absent); }

// Counts lines, not occurrences: a line that holds the piece twice counts once. The cast turns the
// signed result of count_if into size_t, so that it compares with an unsigned literal without a
// signedness mismatch.
size_t Count_Containing(const Lines& lines, const std::string& piece) {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(piece) != std::string::npos; }));
}

// The same major scale in two tunings. This one has steps of exactly 200 and 100 cents, so two of
// its interval classes meet at the tritone of 600 cents; in the just one the two tritones stay
// apart, and the expected answers differ for that reason.
const std::string Major_12 = "append/line 200.0 400.0 500.0 700.0 900.0 1100.0 2/1";
const std::string Just_Major = "append/line 9/8 5/4 4/3 3/2 5/3 15/8 2/1";

}  // namespace

// The expected tone sizes follow from the fifth and the fourth. In 5-EDO a step is 240 cents, the
// fifth 3 steps = 720 and the fourth 2 steps = 480; the whole tone is 720 - 480 = 240 and the half
// tone 480 - 2 x 240 = 0, hence the ratio "infinite". In 12-EDO the same sums give 200 and 100,
// ratio 2.
TEST(ShowDataIntervalsConsole, EqualTemperaments) {
    const std::vector<Case> cases = {
        {"12-EDO",
         "equaltemp 12",
         {"Scale is a Constant Structure, by a margin of 100.00000 cents",
          "Ratio Whole / Half tone             : 2.000000 ( 2 )", "Rothenberg stability                : 1.000000 = 1",
          "Number of recognisable fifths       : 12, average 700.0000 cents",
          "Number of recognisable fourths      : 12, average 500.0000 cents",
          "Scale contains two identical disjunct hexachords ",
          "Scale is a well-temperament and equal. It has 1 size of fifth",
          "Scale has monotonic third-sizes over circle of fifths", "Best fifths form a closed circle",
          "Limited transpositions              : all", "Inversional symmetry on degrees     : all",
          "Inversional symmetry on intervals   : all", "-- Rational properties --"},
         {"appreciable", "Step pattern", "Interval vector", "complements", "sum-free", "interrupted", "Computation error"}},
        // The multiple 480 cents is a recognisable fourth below the appreciable range, and the
        // fifth of 720 cents leaves no half tone.
        {"5-EDO",
         "equaltemp 5",
         {"Ratio Whole / Half tone             : infinite",
          "Number of recognisable fifths       : 5, average 720.0000 cents", "Number of appreciable fifths        : 0",
          "Number of recognisable fourths      : 5, average 480.0000 cents", "Number of appreciable fourths       : 0",
          "Limited transpositions              : all"},
         {"well-temperament"}},
        // The fourth of 17 equal steps spans 7 of them: parts of 8 notes have no name of their own.
        {"17-EDO",
         "equaltemp 17",
         {"Scale contains two identical disjunct \"tetrachords\" of 8 notes", "Best fifths form a closed circle",
          "Best major thirds form a closed circle", "Best minor thirds form a closed circle"},
         {"well-temperament", "hexachords", "heptachords"}},
    };
    // Each case runs in turn with its own report; a failed EXPECT lets the later cases run, while
    // the ASSERT below leaves the whole test.
    for (const Case& c : cases) {
        const Lines report = Report_Of(c.script);
        Check(c, report);
        // The block of an equal temperament ends with the three "all" lines.
        const auto rational = std::find(report.begin(), report.end(), "-- Rational properties --");
        // Guards the step back by three lines below. If the heading is missing, find gives end()
        // and the distance is the length of the report, so a report of three or more lines is
        // still read within its bounds and the comparison is what fails.
        ASSERT_GE(rational - report.begin(), 3) << c.name;
        EXPECT_EQ(*(rational - 3), "Limited transpositions              : all") << c.name;
    }
}

// Formal octave complements can be checked by hand: a pitch counts when the pitch that completes
// it to the period is present too, and the period itself counts. Just major has 4/3 with 3/2, and
// 2/1: 3 of 7 = 42.8571%. Replacing 3/2 by 701.0 cents breaks the pair and leaves 1 of 7 =
// 14.2857%. In the genus the period is 15/1, so 3/1 pairs with 5/1 and all 3 count.
TEST(ShowDataIntervalsConsole, DiatonicJustAndHarmonicScales) {
    // Some worked values: the Constant Structure margin of just major is the gap between its
    // tritones, 45/32 of three steps (590.22 cents) and 64/45 of four (609.78), which is 19.55.
    // The interval vector of the 12-tone major adds up to 21 = 7 x 6 / 2, one for each pair of
    // notes. For 12-EDO without its eleventh degree N is 11, and 2 N of N (N - 1) is 22 / 110 =
    // 1/5.
    const std::vector<Case> cases = {
        // The tritone occurs in two classes: 2 of the 42 intervals are ambiguous.
        {"major 12",
         Major_12,
         {"Step pattern alph. order: AABAAAB", "Step pattern size order : LLSLLLS", "Scale is not a Constant Structure",
          "Interval vector                     : 2 5 4 3 6 1", "Ratio Whole / Half tone             : 2.000000 ( 2 )",
          "Rothenberg stability                : 0.952381 = 20/21",
          "Number of recognisable fifths       : 6, average 700.0000 cents",
          "Number of recognisable fourths      : 6, average 500.0000 cents",
          "Scale contains two identical disjunct tetrachords", "Formal octave complements present   : 3 = 42.8571%"},
         {"appreciable", "well-temperament", "5-limit", "Limited transpositions              : all"}},
        {"just major",
         Just_Major,
         {"Scale is a Constant Structure, by a margin of 19.55257 cents", "Rothenberg stability                : 1.000000 = 1",
          "Number of recognisable fifths       : 5, average 701.9550 cents",
          "Scale is fully connected 5-limit major-minor triadic", "All steps are superparticular (epimoric)",
          "Formal octave complements present   : 3 = 42.8571%"},
         {"Ratio Whole / Half", "Lumma impropriety", "ambiguous"}},
        // 8:9:10:11:12:13:14:15:16: harmonic from degree 0 and so differentially coherent.
        {"harmonic series",
         "append/line 9/8 10/8 11/8 12/8 13/8 14/8 15/8 16/8",
         {"Scale is not a Constant Structure", "Lumma impropriety factor            : 0.133524",
          "All steps are superparticular (epimoric)", "Scale is step-monotonic, steps are strictly decreasing",
          "Scale is harmonic, base degree is   : 0", "Scale is an arithmetic sequence and a class 1 isoharmonic scale",
          "Formal octave complements present   : 1 = 12.5000%", "Scale is differentially coherent"},
         {"Length of longest harmonic part", "in interval class"}},
        // Two tetrachords 16/15 9/8 10/9 apart by 9/8: the Dorian species and no other.
        {"dorian",
         "append/line 16/15 6/5 4/3 3/2 8/5 9/5 2/1",
         {"Scale is Dorian octave species of abstract tetrachord", "Scale contains two identical disjunct tetrachords"},
         {"Lydian", "Phrygian", "Mixolydian"}},
        // Twelve equal steps without the eleventh degree: the two parts of 6 notes share one.
        {"12-EDO minus its eleventh degree",
         "append/line 100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 2/1",
         {"Rothenberg stability                : 0.200000 = 1/5", "Scale contains two identical conjunct hexachords "},
         {"disjunct"}},
        // The products 3 x 5 of a set of harmonics: complete as it stands.
        {"genus",
         "append/line 3/1 5/1 15/1",
         {"Scale is a complete genus musicum   : 3^1 5^1",
          "All steps are superbiparticular (epidimoric, superbipartient)",
          "Formal octave complements present   : 3 = 100.0000%", "2/1 octave complements present      : 0 = 0.0000%"},
         {"superparticular (epimoric)"}},
        // A cents pitch has no numerator: no superparticular line, and the report goes on.
        {"real pitch",
         "append/line 9/8 5/4 4/3 701.0 5/3 15/8 2/1",
         {"Formal octave complements present   : 1 = 14.2857%", "-- Rational properties --"},
         {"superparticular", "harmonic, base degree", "Computation error"}},
        // Eleven steps of 100 cents and one of 200: 2 N of the N (N - 1) intervals count.
        {"12-EDO minus one tone",
         "append/line 100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 1300.0",
         {"Rothenberg stability                : 0.181818 = 2/11",
          "Rothenberg efficiency (ambiguous key: 1.000000"},
         {}},
    };
    for (const Case& c : cases) {
        const Lines report = Report_Of(c.script);
        Check(c, report);
        // The absent list can only rule out the species it names. Counting the lines with "octave
        // species" rules out any other name as well: Check wants the Dorian line, so a count of
        // one means that it stands alone.
        if (c.name == "dorian") {
            EXPECT_EQ(Count_Containing(report, "octave species"), 1u) << Joined(report);
        }
    }
}

// The scale is read from a file, not typed as one long command. It has to be irregular, since an
// equal division would have a single size in each interval class and the variety lines would show
// nothing but 1.
TEST(ShowDataIntervalsConsole, AScaleOfMoreThan150NotesGetsOnlyTheVarietyLines) {
    // The process id in the name keeps test processes that run at the same time from writing to,
    // or removing, each other's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orvel_show_data_151_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "many.orv";
    {
        // The inner block is needed: its end destroys the stream, which flushes and closes the
        // file before the console opens it.
        std::ofstream out(file);
        // The number in the header counts the pitches that follow: 150 from the loop and the
        // closing 2/1. The unison is not written.
        out << "! many.orv\n!\nOne hundred and fifty-one notes\n 151\n!\n";
        // An equal division of 151 with every third degree raised by 0.7 cents.
        for (int k = 1; k <= 150; ++k) {
            char value[32];
            // The rounding to three decimals is part of the expected result. A step of 1200 / 151
            // = 7.94702 cents comes out as 7.947 or, three times in the scale, 7.948. The raised
            // degrees add steps 0.7 wider and 0.7 narrower, and each of the three kinds gets one
            // of the longer roundings (at k = 26, 76 and 126): 6 one step sizes in all. Other
            // decimals would change the variety figures.
            std::snprintf(value, sizeof value, " %.3f\n", k * 1200.0 / 151 + (k % 3 == 0 ? 0.7 : 0.0));
            out << value;
        }
        out << " 2/1\n";
    }
    // The script is empty because the command names the file itself; the quotes keep a temporary
    // path with spaces in one piece.
    const Lines report = Report_Of("", "show data \"" + file.string() + "\"");
    // Removed as soon as the report is in memory, so a failed check below leaves no files behind.
    std::filesystem::remove_all(dir);
    // The script stays empty here because Check reads only the name and the two lists.
    const Case c{"151 notes",
                 "",
                 {"Number of notes                     : 151", "Scale is strictly proper",
                  "Number of one step interval sizes   : 6", "Highest interval variety            : 6",
                  "Mean interval variety               : 5.720000 = 143/25",
                  "Median interval variety             : 6", "Lowest interval variety             : 4",
                  "-- Rational properties --"},
                 {"Step pattern", "Constant Structure", "Rothenberg", "Number of different interval sizes",
                  "recognisable", "Computation error"}};
    Check(c, report);
}

// These reports are compared whole, so the tables also fix which lines a short scale does not get:
// one note has no pitches 1..n-1 and its report ends after the 0..n averages, and an empty scale
// shows only its count.
TEST(ShowStatisticsConsole, TheProfileLineByLine) {
    struct Statistics_Case {
        std::string name;
        std::string script;
        Lines expected;  // the whole report
    };
    // The first case by hand: the steps are 498.045, 203.910 and 498.045 cents, mean 400, and the
    // squared deviations divided by 3 give 138.65657. Against 400, 800 and 1200 the pitches are
    // off by 98.045, 98.045 and 0, on average 65.36333 cents or 0.163408 of a step. The arithmetic
    // average 0..n includes the unison: (1 + 4/3 + 3/2 + 2) / 4 = 35/24. On the circle of the
    // octave the three notes have a mean vector of length 0.2405746, the 24.05746 % off-centre.
    const std::vector<Statistics_Case> cases = {
        {"4/3 3/2 2/1",
         "append/line 4/3 3/2 2/1",
         {"Number of notes                        : 3",
          "Standard deviation of one step         : 138.65657 cents",
          "Skew of one step intervals             : 0.707107",
          "Excess kurtosis of one step intervals  :-1.500000",
          "Average distance from equal tempered   : 65.36333 cents, 0.163408 steps",
          "Standard deviation from equal tempered : 80.05341 cents, 0.200133 steps",
          "Maximum distance from equal tempered   : 98.04500 cents, 0.245112 steps",
          "Geometric average of pitches  0..n     : 600.00000 cents",
          "Arithmetic average of pitches 0..n     : 35/24, 653.1846 cents",
          "Harmonic average of pitches   0..n     : 48/35, 546.8154 cents",
          "Geometric average of pitches  1..n-1   : 600.00000 cents",
          "Arithmetic average of pitches 1..n-1   : 17/12, 603.0004 cents",
          "Harmonic average of pitches   1..n-1   : 24/17, 596.9996 cents",
          "Geometric average of pitches  1..n     : 800.00000 cents",
          "Arithmetic average of pitches 1..n     : 29/18, 825.6672 cents",
          "Harmonic average of pitches   1..n     : 774.33281 cents",
          "Balance off-centre                     : 24.05746 %"}},
        {"2/1",
         "append/line 2/1",
         {"Number of notes                        : 1", "Standard deviation of one step         : 0.00000 cents",
          "Skew of one step intervals             : 0.000000", "Excess kurtosis of one step intervals  :-3.000000",
          "Average distance from equal tempered   : 0.00000 cents, 0.000000 steps",
          "Standard deviation from equal tempered : 0.00000 cents, 0.000000 steps",
          "Maximum distance from equal tempered   : 0.00000 cents, 0.000000 steps",
          "Geometric average of pitches  0..n     : 600.00000 cents",
          "Arithmetic average of pitches 0..n     : 3/2, 701.9550 cents",
          "Harmonic average of pitches   0..n     : 4/3, 498.0450 cents"}},
        {"empty", "", {"Number of notes                        : 0"}},
        // A period of 1/1 has no equal division and no circle: those lines are left out.
        {"unison period",
         "append/line 3/2 1/1",
         {"Number of notes                        : 2", "Standard deviation of one step         : 701.95500 cents",
          "Skew of one step intervals             : 0.000000", "Excess kurtosis of one step intervals  :-2.000000",
          "Geometric average of pitches  0..n     : 233.98500 cents",
          "Arithmetic average of pitches 0..n     : 7/6, 266.8709 cents",
          "Harmonic average of pitches   0..n     : 201.09909 cents",
          "Geometric average of pitches  1..n-1   : 3/2, 701.9550 cents",
          "Arithmetic average of pitches 1..n-1   : 3/2, 701.9550 cents",
          "Harmonic average of pitches   1..n-1   : 3/2, 701.9550 cents",
          "Geometric average of pitches  1..n     : 350.97750 cents",
          "Arithmetic average of pitches 1..n     : 5/4, 386.3137 cents",
          "Harmonic average of pitches   1..n     : 315.64129 cents"}},
    };
    // Joining both sides to one string makes a missing, extra or misplaced line fail, which lists
    // of present and absent lines would not do.
    for (const Statistics_Case& c : cases) EXPECT_EQ(Joined(Report_Of(c.script, "show statistics")), Joined(c.expected)) << c.name;
}

// The largest distance in just major is that of 15/8: 1088.269 cents against 6 x 1200 / 7 =
// 1028.571, so 59.697 cents, or 0.348234 of a step of 171.429.
TEST(ShowStatisticsConsole, SelectedValuesOfKnownScales) {
    const std::vector<Case> cases = {
        {"just major",
         Just_Major,
         {"Standard deviation of one step         : 38.79170 cents", "Skew of one step intervals             : 0.783237",
          "Excess kurtosis of one step intervals  :-1.185007",
          "Average distance from equal tempered   : 27.90465 cents, 0.162777 steps",
          "Standard deviation from equal tempered : 33.32847 cents, 0.194416 steps",
          "Maximum distance from equal tempered   : 59.69729 cents, 0.348234 steps",
          "Balance off-centre                     : 3.41558 %"},
         {}},
        {"12-EDO",
         "equaltemp 12",
         {"Average distance from equal tempered   : 0.00000 cents, 0.000000 steps",
          "Standard deviation from equal tempered : 0.00000 cents, 0.000000 steps",
          "Maximum distance from equal tempered   : 0.00000 cents, 0.000000 steps",
          "Balance off-centre                     : 0 % (perfectly balanced)"},
         {}},
        // Equal steps up to rounding noise count as equal steps, never as a shape of noise.
        {"equal steps with noise",
         "append/line 100.00000000000001 200.00000000000003 300.0 400.00000000000006 500.0 600.0000000000001 700.0 "
         "800.0000000000001 900.0 1000.0000000000001 1100.0 1200.0",
         {"Standard deviation of one step         : 0.00000 cents", "Skew of one step intervals             : 0.000000",
          "Excess kurtosis of one step intervals  :-3.000000",
          "Balance off-centre                     : 0 % (perfectly balanced)"},
         {}},
    };
    for (const Case& c : cases) {
        const Lines report = Report_Of(c.script, "show statistics");
        Check(c, report);
        // Searches the whole text for marks of a value that is not finite and for the asterisks
        // that error and interruption lines carry. This suits SHOW STATISTICS only: SHOW DATA may
        // rightly print "infinite", which contains "inf".
        for (const char* bad : {"nan", "inf", "*"}) EXPECT_EQ(Joined(report).find(bad), std::string::npos) << c.name;
    }
}

TEST(ShowStatisticsConsole, AScaleFileOpensWithItsDescriptionAndLeavesTheCurrentScaleAlone) {
    const std::string file = ORVEL_TEST_DATA_DIR "/scales/just_major.orv";
    // Both reports come from one console session, since the second one is there to show what the
    // first left behind as the current scale.
    const Console_Process::Result r = Console_Process::Run(
        {}, "clear\nequaltemp 12\nshow statistics \"" + file + "\"\nshow statistics\n", std::nullopt, std::nullopt);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> units = Console_Process::Sections(r.output);
    ASSERT_GE(units.size(), 2u) << r.output;
    // Counted from the end, so that sections put out before the two reports do not shift them: the
    // last belongs to the current scale, the one before it to the file.
    const Lines& of_file = units[units.size() - 2];
    // Has to stop the test, because the next lines index the section without a bounds check.
    ASSERT_GE(of_file.size(), 3u) << r.output;
    EXPECT_EQ(of_file[0], "Just major scale");
    EXPECT_EQ(of_file[1], "Number of notes                        : 7");
    // The same figure as for the typed just major scale above, so reading the pitches from a file
    // does not change the result.
    EXPECT_NE(std::find(of_file.begin(), of_file.end(), "Balance off-centre                     : 3.41558 %"), of_file.end());
    // Twelve notes, not the file's seven: the equal temperament set before is still the current
    // scale.
    EXPECT_EQ(units.back().at(0), "Number of notes                        : 12");
}
