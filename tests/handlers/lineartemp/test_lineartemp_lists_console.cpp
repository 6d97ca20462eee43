// The generator fits of CALCULATE and the LINEARTEMP catalogue listings run by orvel-console: the
// questions as a user answers them, the solutions and comma counts written, the pitch memories
// they leave, and the listings of a catalogue fixture of our own ("lintemp.par" in the home
// directory) and of the shipped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The output of each command that opened an output unit, in order (the separator line "|"
// begins each); what came before the first is left out.
std::vector<Lines> Sections(const std::string& output) {
    std::vector<Lines> sections;
    std::istringstream in(output);
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "|") {
            sections.emplace_back();
            started = true;
        } else if (started) {
            sections.back().push_back(line);
        }
    }
    return sections;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The names of listed entries (the text from column 27, without the divisions).
Lines Names(const Lines& listing) {
    Lines names;
    for (const std::string& line : listing) {
        std::string name = line.size() > 26 ? line.substr(26) : std::string();
        const size_t gap = name.find("  ");
        names.push_back(name.substr(0, gap));
    }
    return names;
}

// Runs Script with a home directory holding Catalogue as "lintemp.par" (none for an empty name)
// and the settings Ini as "orvel.ini" (none when empty).
Console_Process::Result Run_With(const std::string& catalogue, const std::string& script, const std::string& ini = "") {
    const Temporary_Directory home, work;
    if (!catalogue.empty()) fs::copy_file(catalogue, home.File("lintemp.par"));
    if (!ini.empty()) home.Write("orvel.ini", ini);
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

const std::string Shipped = ORVEL_SOURCE_DIR "/data/lintemp.par";
const std::string Families = ORVEL_TEST_DATA_DIR "/lintemps/families.par";

// The answers of CALCULATE for twelve steps, the generator 3/2 and the third 5/4 at four steps
// up, with every default taken: the quarter-comma meantone fifth.
const std::string Meantone_Answers = "12\n\n\n2\n3/2\n\n\n5/4\n\n\n";

const Lines Meantone_Solution_Lines = {
    "generator is  696.578428 cents, difference -5.376572 cents, or",
    "-2.751966 schismas",
    "-0.250000 syntonic commas ( 1/4 )",
    "-0.229180 Pythagorean commas ( 11/48 )",
    "-0.105996 Harrison's commas",
    "Standard deviation is  0.000000 cents",
    "Highest deviation is  0.000000 cents",
    "Temperament: 1/4-comma meantone",
};

Lines Labelled(const std::string& label) {
    Lines lines = Meantone_Solution_Lines;
    lines[0] = label + " " + lines[0];
    return lines;
}

}  // namespace

// ---- CALCULATE -----------------------------------------------------------------------------------

TEST(LinearTempListsConsole, LeastSquaresAndMinimaxOfTheQuarterCommaFifth) {
    const Console_Process::Result r = Run_With(
        Shipped, "calculate/leastsquare\n12\n\n\n2.5\n2\n3/2\n\n\n5/4\n\n\nshow pitch $0\nshow pitch $1\n"
                 "calculate/minimax\n" + Meantone_Answers);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 4u) << r.output;
    Lines both = Labelled("LS");
    both.push_back(" ");
    for (const std::string& l : Labelled("Minimax")) both.push_back(l);
    EXPECT_EQ(s[0], both);
    for (const size_t memory : {1u, 2u}) EXPECT_TRUE(Has(s[memory][0], "696.5784284")) << s[memory][0];
    // MINIMAX shows the same two solutions the other way round.
    ASSERT_EQ(s[3].size(), 17u);
    EXPECT_EQ(s[3][0], "Minimax generator is  696.578428 cents, difference -5.376572 cents, or");
    EXPECT_EQ(s[3][9], "LS generator is  696.578428 cents, difference -5.376572 cents, or");
    // The count 2.5 is refused and asked again; the questions offer the counts of steps.
    EXPECT_TRUE(Has(r.output, "Value must be integer")) << r.output;
    const std::string asked = "Enter size: \nEnter formal octave [2/1]: \nEnter generator degree (0 for nearest degree) [0]: \n"
                              "Enter number of approximants including generator: \n"
                              "Enter number of approximants including generator: \nEnter pitch 1 (generator): \n"
                              "Enter number of steps ( 1,-11) [1]: \nEnter weight [0.0]: \nEnter pitch 2: \n"
                              "Enter number of steps ( 4,-8) [4]: \nEnter weight [1.0]: \n";
    EXPECT_TRUE(Has(r.errors, asked)) << r.errors;
}

TEST(LinearTempListsConsole, NoOutputKeepsBothGenerators) {
    const Console_Process::Result r =
        Run_With(Shipped, "calculate/leastsquare/nooutput\n" + Meantone_Answers + "show pitch $0\nshow pitch $1\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 2u) << r.output;  // the two SHOW PITCH only
    for (const Lines& shown : s) EXPECT_TRUE(Has(shown[0], "696.5784284")) << shown[0];
}

TEST(LinearTempListsConsole, MinimaxBalancesTheDeviationsWhateverTheCommonWeight) {
    // 9/8 and 5/4 at two and four fifths: the sixth-comma fifth leaves both 7.17 cents off; a
    // common weight moves neither fit nor the deviations shown.
    for (const char* weight : {"", "2", "0.5"}) {
        const std::string w = weight;
        const Console_Process::Result r =
            Run_With(Shipped, "calculate/minimax\n12\n\n\n3\n3/2\n\n\n9/8\n\n" + w + "\n5/4\n\n" + w + "\n");
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::vector<Lines> s = Sections(r.output);
        ASSERT_EQ(s.size(), 1u) << r.output;
        ASSERT_EQ(s[0].size(), 17u) << r.output;
        EXPECT_EQ(Lines(s[0].begin(), s[0].begin() + 8),
                  (Lines{"Minimax generator is  698.370619 cents, difference -3.584382 cents, or", "-1.834644 schismas",
                         "-0.166667 syntonic commas ( 1/6 )", "-0.152787 Pythagorean commas ( 11/72 )",
                         "-0.070664 Harrison's commas", "Standard deviation is  7.168763 cents",
                         "Highest deviation is  7.168763 cents", "Temperament: 1/6-comma meantone"}))
            << weight;
        EXPECT_EQ(s[0][9], "LS generator is  697.653743 cents, difference -4.301258 cents, or") << weight;
    }
}

// The common commas reached by the step counts that 396 steps offer for the generator 5/4: a
// linear program of entries of some hundreds, that the minimax fit once refused as
// "Illegal parameter" (a rounding remainder taken for a way to lower the sum of the artificials).
TEST(LinearTempListsConsole, MinimaxOfTheCommonCommasInALargeDivision) {
    std::string answers = "calculate/minimax\n396\n\n\n13\n5/4\n\n\n";
    for (const char* comma : {"81/80", "531441/524288", "32805/32768", "128/125", "648/625", "2048/2025", "225/224",
                              "3125/3072", "250/243", "15625/15552", "1029/1024", "64/63"})
        answers += std::string(comma) + "\n\n\n";
    const Console_Process::Result r = Run_With(Shipped, answers);
    ASSERT_EQ(r.status, 0) << r.errors;
    for (const std::string& said : Console_Process::Said(r.errors))
        EXPECT_EQ(said.rfind("Enter ", 0), 0u) << said;  // the questions alone
    EXPECT_EQ(Sections(r.output),
              (std::vector<Lines>{{"Minimax generator is  396.189552 cents, difference  9.875839 cents, or",
                                   " 5.054887 schismas", " 0.459207 syntonic commas",
                                   " 0.420965 Pythagorean commas ( 8/19 )", " 0.194697 Harrison's commas",
                                   "Standard deviation is  621.566244 cents", "Highest deviation is  600.000000 cents", " ",
                                   "LS generator is  393.012489 cents, difference  6.698776 cents, or",
                                   " 3.428727 schismas", " 0.311480 syntonic commas ( 19/61 )",
                                   " 0.285540 Pythagorean commas", " 0.132063 Harrison's commas ( 7/53 )",
                                   "Standard deviation is  532.719236 cents", "Highest deviation is -972.190284 cents"}}));
}

TEST(LinearTempListsConsole, TheStepsQuestionOffersTheCountsOfTheNearestDegrees) {
    struct Case {
        const char* division;  // size, octave, degree
        const char* pitch;
        const char* question;
    };
    const Case cases[] = {
        {"12\n\n\n", "7/4", "Enter number of steps ( 10, 3,-2,-9) [-2]: "},  // 968.8 cents: between degrees 9 and 10
        {"12\n\n\n", "9/8", "Enter number of steps ( 2,-10) [2]: "},
        {"12\n\n\n", "1/1", "Enter number of steps ( 0, 0) [0]: "},        // no size: no steps
        {"12\n\n\n", "2/1", "Enter number of steps [0]: "},                // degree 12 lies outside the cycle
        {"12\n\n6\n", "5/4", "Enter number of steps ( 0, 0, 0, 0) [0]: "},   // degree 6: a cycle of 2 degrees
        {"19\n\n11\n", "5/4", "Enter number of steps ( 4,-15) [4]: "},
        {"10\n3/1\n\n", "5/3", "Enter number of steps ( 1, 1,-4,-4) [1]: "},  // a tritave of ten steps, generator degree 4
    };
    for (const Case& c : cases) {
        const Console_Process::Result r = Run_With(
            "", std::string("calculate/leastsquare\n") + c.division + "2\n3/2\n\n\n" + c.pitch + "\nq\n");
        EXPECT_TRUE(Has(r.errors, std::string("Enter pitch 2: \n") + c.question + "\nCancelled")) << c.pitch << "\n" << r.errors;
    }
}

TEST(LinearTempListsConsole, RefusedAnswersAskTheApproximantAgain) {
    // A pitch that does not read, a step count 2.5 and a weight that is no number each write
    // "Illegal parameter" and ask pitch 2 again; the fit then runs on what was accepted.
    const Console_Process::Result r = Run_With(
        Shipped, "calculate/leastsquare\n12\n\n\n2\n3/2\n\n\nfive\n5/4\n2.5\n5/4\n\nheavy\n5/4\n\n\nshow pitch $0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string asked = r.errors;
    size_t again = 0;
    for (size_t at = asked.find("Enter pitch 2: "); at != std::string::npos; at = asked.find("Enter pitch 2: ", at + 1)) ++again;
    EXPECT_EQ(again, 4u) << asked;
    size_t refused = 0;
    for (size_t at = r.output.find("Illegal parameter"); at != std::string::npos; at = r.output.find("Illegal parameter", at + 1))
        ++refused;
    EXPECT_EQ(refused, 3u) << r.output;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 2u) << r.output;
    EXPECT_EQ(s[0][0], "LS generator is  696.578428 cents, difference -5.376572 cents, or");
}

TEST(LinearTempListsConsole, FailuresEndTheCommand) {
    struct Case {
        const char* answers;
        const char* message;
    };
    const Case cases[] = {
        {"0\n", "Illegal parameter"},                       // size 0
        {"12\n1/1\n", "Illegal parameter"},                 // a formal octave of no size
        {"12\n3/2 *\n", "Syntax error in expression"},
        {"12\n\n\n0\n", "Illegal parameter"},               // no approximants
        {"12\n\n\n2\nq\n", "Cancelled"},                    // q at a pitch question
        {"12\n\n\n2\n3/2\n\nQ\n", "Cancelled"},             // Q at the weight question
        {"12\n\n\n2\n3/2\n\n\n5/4\nq\n", "Cancelled"},      // q at a steps question
    };
    for (const Case& c : cases) {
        const Console_Process::Result r = Run_With("", std::string("calculate/leastsquare\n") + c.answers + "show pitch $0\n");
        EXPECT_TRUE(Has(r.errors, c.message)) << c.answers << "\n" << r.errors;
        // Nothing was written but the pitch memory shown afterwards, which kept its start value.
        const std::vector<Lines> s = Sections(r.output);
        ASSERT_EQ(s.size(), 1u) << c.answers << "\n" << r.output;
        EXPECT_TRUE(Has(s[0][0], "701.955")) << s[0][0];
    }
}

TEST(LinearTempListsConsole, TopAndRmsTopFitTheOctaveToo) {
    // Approximants 2/1 (no generator step), 3/1 and 5/1: the 5-limit meantone mapping.
    const std::string answers = "12\n\n\n4\n3/2\n\n2/1\n\n\n3/1\n\n\n5/1\n\n\n";
    const Console_Process::Result r = Run_With(
        Shipped, "calculate/top\n" + answers + "show pitch $0\nshow pitch $1\nshow pitch $2\nshow pitch $3\n"
                 "calculate/rms_top\n" + answers + "show pitch $2\nshow pitch $3\ncalculate/top/nooutput\n" + answers +
                 "show pitch $3\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 9u) << r.output;
    const Lines& top = s[0];
    ASSERT_EQ(top.size(), 27u) << r.output;
    EXPECT_EQ(Lines(top.begin(), top.begin() + 4),
              (Lines{"Wedgie: <<1 4 4||", " ", "Minimax octave is  1202.389588 cents, difference  2.389588 cents",
                     "Minimax generator is  697.175825 cents, difference -4.779175 cents, or"}));
    EXPECT_EQ(top[8], "Highest weighted deviation is  2.389588 cents");
    EXPECT_EQ(Lines(top.begin() + 9, top.begin() + 12),
              (Lines{" ", "TOP octave is  1201.698520 cents, difference  1.698520 cents",
                     "TOP generator is  697.564389 cents, difference -4.390612 cents, or"}));
    EXPECT_EQ(top[16], "Highest weighted deviation is  1.698520 cents");
    EXPECT_EQ(top[17], "Pure octave (POTOP) generator is  696.578428 cents");
    EXPECT_EQ(top[19], "TOP-RMS octave is  1201.396851 cents, difference  1.396851 cents");
    EXPECT_EQ(top[20], "TOP-RMS generator is  697.049111 cents, difference -4.905890 cents, or");
    EXPECT_EQ(top.back(), "Pure octave (POTE) generator is  696.238659 cents");
    // $0, $1: the first solution's generator and octave; $2, $3: the TOP solution's.
    const char* const memories[] = {"697.1758", "1202.3895", "697.5643", "1201.6985"};
    for (size_t m = 0; m < 4; ++m) EXPECT_TRUE(Has(s[1 + m][0], memories[m])) << m << " " << s[1 + m][0];

    const Lines& rms = s[5];
    ASSERT_EQ(rms.size(), 31u) << r.output;
    EXPECT_EQ(rms[0], "Wedgie: <<1 4 4||");
    EXPECT_EQ(rms[2], "LS octave is  1202.606823 cents, difference  2.606823 cents");
    EXPECT_EQ(rms[8], "Weighted standard deviation is  2.161463 cents");
    EXPECT_EQ(rms[10], "Pure octave (POLS) generator is  695.231068 cents");
    EXPECT_EQ(rms[12], "TOP-RMS octave is  1201.396851 cents, difference  1.396851 cents");
    EXPECT_EQ(rms[20], "Pure octave (POTE) generator is  696.238659 cents");
    EXPECT_EQ(rms[22], "TOP octave is  1201.698520 cents, difference  1.698520 cents");
    // The minimax solution gives no standard deviation of its own: it is that of its weighted
    // residuals, here all of the same size.
    EXPECT_EQ(rms[28], "Weighted standard deviation is  1.698520 cents");
    EXPECT_EQ(rms[29], "Highest deviation is  3.943842 cents");
    EXPECT_EQ(rms[30], "Pure octave (POTOP) generator is  696.578428 cents");
    EXPECT_TRUE(Has(s[6][0], "697.0491")) << s[6][0];  // RMS_TOP: $2 the TOP-RMS generator
    EXPECT_TRUE(Has(s[7][0], "1201.3968")) << s[7][0];
    EXPECT_TRUE(Has(s[8][0], "1201.6985")) << s[8][0];  // /NOOUTPUT stored the TOP octave
}

TEST(LinearTempListsConsole, TooFewPitchMemories) {
    // Memories $0 .. $2 only: TOP fills them and then fails; LEASTSQUARE needs no more than $1.
    const std::string answers = "12\n\n\n4\n3/2\n\n2/1\n\n\n3/1\n\n\n5/1\n\n\n";
    const Console_Process::Result r =
        Run_With(Shipped, "calculate/top/nooutput\n" + answers + "show pitch $2\ncalculate/leastsquare/nooutput\n" +
                              Meantone_Answers + "show pitch $1\n",
                 "Pitches_Count 2\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(Has(r.errors, "Illegal parameter")) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 2u) << r.output;
    EXPECT_TRUE(Has(s[0][0], "697.5643")) << s[0][0];
    EXPECT_TRUE(Has(s[1][0], "696.5784")) << s[1][0];
}

TEST(LinearTempListsConsole, OneApproximantKeepsTheReducedGenerator) {
    // The fits then run on the generator alone: with its weight 0 they have nothing to fit.
    const Console_Process::Result r =
        Run_With("", "calculate/leastsquare\n12\n\n\n1\n5/1\n\n\nshow pitch $0\ncalculate/minimax\n12\n\n\n1\n7/1\n\n1\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(Has(r.errors, "Invalid argument for operation")) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 2u) << r.output;
    EXPECT_TRUE(Has(s[0][0], "5/4")) << s[0][0];
    EXPECT_EQ(s[1][0], "Minimax generator is  968.825906 cents, difference  0.000000 cents, or");
}

// ---- The catalogue listings ------------------------------------------------------------------------

TEST(LinearTempListsConsole, ListingsByNameAndPeriod) {
    const Console_Process::Result r = Run_With(
        Families, "lineartemp/all_show\nlineartemp/sorted_show\npythagorean/all_show mean*\nlineartemp/sorted_show MEAN*\n"
                  "lineartemp/all_show \"(\"\nlineartemp/period_show 600.0\nlineartemp/period_show 2/1\n"
                  "lineartemp/period_show\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 7u) << r.output;
    const Lines file_order = {"Srutal, 2048/2025", "Pajara, 50/49 64/63", "Tritave thirds", "Stretched fourth",
                              "Meantone, 81/80", "Semimeantone", "quarter-comma meantone", "Wide-period fifth",
                              "Pythagorean"};
    EXPECT_EQ(Names(s[0]), file_order);
    EXPECT_EQ(s[0][0], " 104.955000  600.000000   Srutal, 2048/2025                        10 12 34 46");
    EXPECT_EQ(Names(s[1]), (Lines{"Meantone, 81/80", "Pajara, 50/49 64/63", "Pythagorean", "Semimeantone",
                                  "Srutal, 2048/2025", "Stretched fourth", "Tritave thirds", "Wide-period fifth",
                                  "quarter-comma meantone"}));
    // A word that begins with the letters, in either case; not the letters inside "Semimeantone".
    EXPECT_EQ(Names(s[2]), (Lines{"Meantone, 81/80", "quarter-comma meantone"}));
    EXPECT_EQ(s[3], s[2]);
    EXPECT_TRUE(Has(r.errors, "Illegal pattern")) << r.errors;
    EXPECT_EQ(Names(s[4]), (Lines{"Srutal, 2048/2025", "Pajara, 50/49 64/63"}));
    // Periods within 5 % of an octave (1230 and 1260 cents), not the tritave.
    EXPECT_EQ(Names(s[5]), (Lines{"Stretched fourth", "Meantone, 81/80", "Semimeantone", "quarter-comma meantone",
                                  "Wide-period fifth", "Pythagorean"}));
    // No period: every entry by period, then by generator.
    const Lines by_period = Names(s[6]);
    ASSERT_EQ(by_period.size(), 9u);
    EXPECT_EQ(Lines(by_period.begin(), by_period.begin() + 2), (Lines{"Srutal, 2048/2025", "Pajara, 50/49 64/63"}));
    EXPECT_EQ(Lines(by_period.end() - 3, by_period.end()), (Lines{"Stretched fourth", "Wide-period fifth", "Tritave thirds"}));
}

TEST(LinearTempListsConsole, ListingsByDivisionsAndSteps) {
    const Console_Process::Result r = Run_With(
        Families, "lineartemp/me_show 19\nlineartemp/steps_show 2 5\nlineartemp/me_show 10\nlineartemp/me_show 12 19\n"
                  "lineartemp/me_show\nlineartemp/steps_show 5 2\nlineartemp/steps_show 0 5\nlineartemp/me_show x\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 6u) << r.output;
    const Lines meantones = {"Meantone, 81/80", "Semimeantone", "quarter-comma meantone"};
    EXPECT_EQ(Names(s[0]), meantones);
    EXPECT_EQ(Names(s[1]), meantones);
    EXPECT_EQ(Names(s[2]), (Lines{"Srutal, 2048/2025", "Pajara, 50/49 64/63"}));  // 10 = 2 periods of 5
    EXPECT_EQ(Names(s[3]), meantones);
    // Every entry, by its divisions: 2 5 7 ... first, 10 12 ... last.
    const Lines all = Names(s[4]);
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(Lines(all.end() - 2, all.end()), (Lines{"Pajara, 50/49 64/63", "Srutal, 2048/2025"}));
    EXPECT_TRUE(std::is_permutation(all.begin(), all.begin() + 3, meantones.begin())) << s[4][0];
    EXPECT_TRUE(s[5].empty());  // five small and two large steps: no diatonic scale has them
    const std::string errors = r.errors;
    size_t refused = 0;
    for (size_t at = errors.find("Illegal parameter"); at != std::string::npos; at = errors.find("Illegal parameter", at + 1))
        ++refused;
    EXPECT_EQ(refused, 2u) << errors;
}

TEST(LinearTempListsConsole, NearestGenerators) {
    const Console_Process::Result r = Run_With(
        Families, "lineartemp/nearest 3/2\nlineartemp/nearest 697.0\nlineartemp/po_nearest 697.0\n"
                  "lineartemp/nearest 1190.0\nlineartemp/nearest 214.0 600.0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 5u) << r.output;
    // An exact hit without "diff."; the window reaches the last entry.
    EXPECT_EQ(s[0], (Lines{" 0.58496250072116", "Nearest generator and complement:",
                           " 3/2         2/1          Pythagorean",
                           " 503.761000  1200.000000  Meantone, 81/80   diff. -5.716001 cents",
                           "Surrounding 4 cent size generator range:", " 3/2         2/1          Pythagorean"}));
    EXPECT_EQ(s[1], (Lines{" 0.58083333333333", "Nearest generator and complement:",
                           " 697.000000  1260.000000  Wide-period fifth",
                           " 503.761000  1200.000000  Meantone, 81/80   diff. -0.761000 cents",
                           "Surrounding 4 cent size generator range:",
                           " 696.578428  1200.000000  quarter-comma meantone",
                           " 697.000000  1260.000000  Wide-period fifth"}));
    // The pure-octave search leaves out the period of 1260 cents.
    EXPECT_EQ(s[2], (Lines{" 0.58083333333333", "Nearest pure octave adjusted generator and complement:",
                           " 696.578428    696.578428  1200.000000  quarter-comma meantone   diff. -0.421572 cents",
                           " 503.761000    503.761000  1200.000000  Meantone, 81/80   diff. -0.761000 cents",
                           "Surrounding 4 cent size pure octave adjusted generator range:",
                           " 696.578428  1200.000000  quarter-comma meantone"}));
    // Above every generator by more than 2 cents: the two nearest lines and no window.
    ASSERT_EQ(s[3].size(), 4u) << r.output;
    EXPECT_EQ(s[3][2], " 3/2         2/1          Pythagorean   diff. -488.044999 cents");
    // A half-octave period: 214 cents reduce to 214 cents of 600, compared in octaves with the
    // generators: none within 2 cents.
    ASSERT_EQ(s[4].size(), 4u) << r.output;
    EXPECT_EQ(s[4][0], " 0.35666666666667");
    EXPECT_EQ(s[4][2], " 107.048000  600.000000   Pajara, 50/49 64/63   diff. -106.952000 cents");
}

TEST(LinearTempListsConsole, MissingAndBrokenCatalogues) {
    const std::string all = "lineartemp/all_show\nlineartemp/sorted_show\nlineartemp/period_show\nlineartemp/me_show\n"
                            "lineartemp/steps_show 2 5\nlineartemp/nearest 3/2\nlineartemp/po_nearest 3/2\n";
    const Console_Process::Result missing = Run_With("", all);
    ASSERT_EQ(missing.status, 0) << missing.errors;
    EXPECT_TRUE(Sections(missing.output).empty()) << missing.output;
    size_t reported = 0;
    for (size_t at = missing.errors.find("lintemp.par was not found\n"); at != std::string::npos;
         at = missing.errors.find("lintemp.par was not found\n", at + 1))
        ++reported;
    EXPECT_EQ(reported, 7u) << missing.errors;

    const Console_Process::Result broken = Run_With(ORVEL_TEST_DATA_DIR "/lintemps/bad/not_a_pitch.par", "lineartemp/all_show\n");
    EXPECT_TRUE(Has(broken.errors, "Error in file format of ")) << broken.errors;
    EXPECT_TRUE(Has(broken.errors, "lintemp.par: abc 2/1 (x)")) << broken.errors;
    EXPECT_TRUE(Sections(broken.output).empty()) << broken.output;
}
