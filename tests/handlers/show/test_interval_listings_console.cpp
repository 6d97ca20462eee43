// The interval listings run by orvel-console with the shipped data: the scale by intervals, the
// interval-class tables with their summaries, the differences kept in scale memories, the
// attribute lines and the interval matrix, as a user reads them (80-character lines), and the
// messages of refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "orvel_build_paths.h"
#include "handlers/show/scale_functions_interval_lists.hpp"
#include "model/scale_bounded.hpp"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// A line with each text starting in its column (columns from 1).
std::string At(std::vector<std::pair<int, std::string>> pieces) {
    std::string line;
    for (const auto& [column, text] : pieces) {
        if (line.size() < static_cast<size_t>(column - 1)) line.resize(static_cast<size_t>(column - 1), ' ');
        line.replace(static_cast<size_t>(column - 1), text.size(), text);
    }
    return line;
}

using Console_Process::Last_Section;

// Runs Script in a working directory with the scale fixtures just_major and just_twelve and
// scales of the test's own; the shipped data serves as home directory.
Console_Process::Result Run_Console(const std::string& script) {
    const Temporary_Directory work;
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_major.orv", work.File("just_major.orv"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_twelve.orv", work.File("just_twelve.orv"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/empty.orv", work.File("empty.orv"));
    work.Write("et_major.orv", "! et_major.orv\n!\nEqual major\n 7\n!\n 200.\n 400.\n 500.\n 700.\n 900.\n 1100.\n 1200.\n");
    work.Write("one.orv", "! one.orv\n!\nOne note\n 1\n!\n 2/1\n");
    // Class 2 begins at 4/3, below the fifth that ends class 1.
    work.Write("overlap.orv", "! overlap.orv\n!\nOverlapping classes\n 3\n!\n 5/4\n 4/3\n 2/1\n");
    return Console_Process::Run({}, "set onerror cont\n" + script, std::nullopt, work.Path().string());
}

struct Case {
    std::string script;  // the commands; the last one's output unit is checked
    Lines lines;         // lines that the unit holds, in this order (not necessarily adjacent)
    std::string error;   // an error line expected, or none
    bool exact;          // the unit holds these lines and no others

    Case(std::string s, Lines l, std::string e = {}, bool x = false)
        : script(std::move(s)), lines(std::move(l)), error(std::move(e)), exact(x) {}
};

void Check(const Case& c) {
    const Console_Process::Result r = Run_Console(c.script);
    ASSERT_EQ(r.status, 0) << c.script << r.errors;
    const Lines section = Last_Section(r.output);
    if (c.exact) {
        EXPECT_EQ(section, c.lines) << c.script << "\n" << r.output;
    } else {
        auto at = section.begin();
        for (const std::string& line : c.lines) {
            at = std::find(at, section.end(), line);
            EXPECT_NE(at, section.end()) << c.script << "\nmissing: '" << line << "'\n" << r.output;
            if (at == section.end()) break;
        }
    }
    EXPECT_EQ(r.errors.find("Command not available"), std::string::npos) << c.script << "\n" << r.errors;
    if (!c.error.empty()) {
        EXPECT_NE(r.errors.find(c.error + "\n"), std::string::npos) << c.script << "\n" << r.errors;
    } else {
        EXPECT_EQ(r.errors.find("Invalid"), std::string::npos) << c.script << "\n" << r.errors;
    }
}

// The blank-separated words of a line.
Lines Words(const std::string& line) {
    Lines words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

const std::string Unison_Name = "unison";

double Cents_Of(double ratio) { return 1200.0 * std::log2(ratio); }

// A value in nine characters: fixed point with 7 decimals cut after the ninth character, a blank
// in place of the sign when it is not negative (" 32.48143", "-59.69728", " 0.000000").
std::string Nine(double x) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.7f", std::abs(x));
    return ((x < 0.0 ? "-" : " ") + std::string(digits)).substr(0, 9);
}

}  // namespace

TEST(IntervalListingsConsole, ScaleByIntervals) {
    for (const Case& c : std::vector<Case>{
             // The step below each degree; degree 0 gets the last step of the period.
             {"load just_major\nshow/interval scale\n",
              {At({{1, "  0:"}, {14, "16/15"}, {31, "111.7313"}, {40, "just diatonic semitone"}}),
               At({{1, "  1:"}, {15, "9/8"}, {31, "203.9100"}, {40, "major whole tone"}}),
               At({{1, "  2:"}, {14, "10/9"}, {31, "182.4037"}, {40, "minor whole tone"}}),
               At({{1, "  7:"}, {14, "16/15"}, {31, "111.7313"}, {40, "just diatonic semitone"}})},
              "",
              false},
             // No steps: the unison on every line.
             {"load just_major\nset int_steps 0\nshow/interval scale\n",
              {At({{1, "  0:"}, {15, "1/1"}, {33, "0.0000"}, {40, Unison_Name}}),
               At({{1, "  7:"}, {15, "1/1"}, {33, "0.0000"}, {40, Unison_Name}})}},
             // Two steps upwards from each degree, across the period at the top.
             {"load just_major\nset int_steps 2\nshow/interval scale\n",
              {At({{1, "  0:"}, {15, "5/4"}, {31, "386.3137"}, {40, "just major third"}}),
               At({{1, "  6:"}, {15, "6/5"}, {31, "315.6413"}, {40, "just minor third"}})}},
             {"load just_major\nshow/cents/interval scale\n",
              {At({{1, "  1:"}, {13, "203.9100 cents"}, {31, "203.9100"}, {40, "major whole tone"}})}},
             // Against the equal division of the period every step is exactly the equal step: zero in
             // the nine characters that SHOW SCALE gives the same deviation.
             {"equaltemp 12\nshow/et_diff/interval scale\n",
              {At({{1, "  0:"}, {13, "100.0000 cents"}, {29, " 0.000000"}}),
               At({{1, "  5:"}, {13, "100.0000 cents"}, {29, " 0.000000"}}),
               At({{1, " 12:"}, {13, "100.0000 cents"}, {29, " 0.000000"}})},
              "",
              false},
             // Each just step against a seventh of the octave, 1200 log2 (step) - 1200 / 7 cents, in nine
             // characters, which leave room for the step's name.
             {"load just_major\nshow/et_diff/interval scale\n",
              {At({{1, "  0:"}, {14, "16/15"}, {29, Nine(Cents_Of(16.0 / 15.0) - 1200.0 / 7.0)}, {39, "just diatonic semitone"}}),
               At({{1, "  1:"}, {15, "9/8"}, {29, Nine(Cents_Of(9.0 / 8.0) - 1200.0 / 7.0)}, {39, "major whole tone"}}),
               At({{1, "  2:"}, {14, "10/9"}, {29, Nine(Cents_Of(10.0 / 9.0) - 1200.0 / 7.0)}, {39, "minor whole tone"}})},
              "",
              false},
             // The steps of another scale memory beside the scale's own.
             {"load just_major\ncopy 0 1\nset attribute other_scale\nshow/interval scale\n",
              {At({{1, "  1:"}, {15, "9/8"}, {30, "9/8"}, {39, "major whole tone"}})}},
             {"load just_major\nset name off\nshow/interval scale\n",
              {At({{1, "  1:"}, {15, "9/8"}, {31, "203.9100"}})}},
             // The attribute alone after the label, with the averages of its values.
             {"load just_major\nshow/attribute/interval scale\n",
              {"Current attribute is CENTS", At({{1, "  1:"}, {20, "203.9100"}, {39, "major whole tone"}}),
               "Average of attributes 0..n-1 : 171.4285  Sum : 1200.000",
               "Average of attributes 0..n   : 163.9664  Sum : 1311.731",
               "Average of attributes 1..n-1 : 181.3781  Sum : 1088.268",
               "Average of attributes 1..n   : 171.4285  Sum : 1200.000"}},
             // A first degree beyond the scale leaves the header and the averages of nothing.
             {"load just_major\nset first 9\nshow/attribute/interval scale\n",
              {"Current attribute is CENTS", "Average of attributes 0..n-1 : 0.000000  Sum : 0.000000",
               "Average of attributes 0..n   : 0.000000  Sum : 0.000000",
               "Average of attributes 1..n-1 : 0.000000  Sum : 0.000000",
               "Average of attributes 1..n   : 0.000000  Sum : 0.000000"},
              "",
              true},
             // One note: no average over degrees 1 .. n-1.
             {"load one\nshow/attribute/interval scale\n",
              {"Current attribute is CENTS", At({{1, "  0:"}, {19, "1200.0000"}, {39, "octave"}}),
               At({{1, "  1:"}, {19, "1200.0000"}, {39, "octave"}}),
               "Average of attributes 0..n-1 : 1200.000  Sum : 1200.000",
               "Average of attributes 0..n   : 1200.000  Sum : 2400.000",
               "Average of attributes 1..n   : 1200.000  Sum : 1200.000"},
              "",
              true},
             // An empty scale: the unison of degree 0 alone, no averages.
             {"load empty\nshow/attribute/interval scale\n",
              {"Current attribute is CENTS", At({{1, "  0:"}, {22, "0.0000"}, {39, Unison_Name}})},
              "",
              true},
         })
        Check(c);
}

TEST(IntervalListingsConsole, IntervalClasses) {
    Lines twelve;
    for (int c = 1; c <= 11; ++c) {
        const std::string label = (c < 10 ? "  " : " ") + std::to_string(c) + ":  12 " + std::to_string(100 * c) + ".00000 cents";
        twelve.push_back(label);
    }
    twelve.push_back("Only one interval per interval class, scale is equal tempered");
    twelve.push_back("Average number of different intervals per interval class: 1.00000 = 1");
    Lines with_header = twelve;
    with_header.insert(with_header.begin(), "Interval class, Number of incidences, Size:");
    const std::string Semitone = At({{1, "  1:   2 16/15"}, {29, " 111.731 cents"}, {45, "just diatonic semitone"}});

    for (const Case& c : std::vector<Case>{
             {"equaltemp 12\nshow intervals\n", with_header, "", true},
             {"load just_major\nshow intervals\n",
              {"Interval class, Number of incidences, Size:", Semitone,
               At({{1, "  1:   2 10/9"}, {29, " 182.404 cents"}, {45, "minor whole tone"}}),
               At({{1, "  1:   3 9/8"}, {29, " 203.910 cents"}, {45, "major whole tone"}}),
               At({{1, "  2:   1 32/27"}, {29, " 294.135 cents"}, {45, "Pythagorean minor third"}}),
               "Highest number of different intervals for one interval class: 3",
               "Average number of different intervals per interval class: 3.00000 = 3"}},
             // Two sizes in every class, the tritone in classes 3 and 4.
             {"load et_major\nshow intervals\n",
              {"  1:   2 100.00000 cents", "  1:   5 200.00000 cents", "  3:   1 600.00000 cents", "  4:   1 600.00000 cents",
               "Highest number of different intervals for one interval class: 2",
               "Average number of different intervals per interval class: 2.00000 = 2"}},
             {"load just_major\nshow/total intervals\n",
              {"Interval class (*: not unique), Number of incidences, Size:",
               At({{1, "  1:   2 16/15"}, {27, " 111.731 cents"}, {43, "just diatonic semitone"}}),
               "Number of different intervals: 18 = 3.00000 / class"}},
             // A file mask runs the report for each matching file.
             {"show/total intervals just_m*.orv\n", {"Number of different intervals: 18 = 3.00000 / class"}},
             // The tritone is met in classes 3 and 4.
             {"load et_major\nshow/total intervals\n",
              {"  3:   6 500.00000 cents", "  *:   2 600.00000 cents", "  4:   6 700.00000 cents",
               "Number of different intervals: 11 = 1.83333 / class",
               "Number of ambiguous intervals: 1, number of incidences: 2"}},
             // Within one period the tritone stays in class 3.
             {"load et_major\nshow/total/chord intervals\n",
              {"  3:   1 600.00000 cents", "Number of different intervals: 11 = 1.83333 / class"}},
             {"load just_major\nshow/difference intervals\n",
              {"Interval class, Difference:",
               At({{1, "  1: 25/24"}, {29, " 70.672 cents"}, {45, "lesser chromatic semitone"}}),
               At({{1, "  1: 81/80"}, {29, " 21.506 cents"}, {45, "syntonic comma, comma of Didymus"}}),
               "All 2 differences in sorted order:",
               " 81/80, 21.5063 cents  3.3.3.3/5  syntonic comma, comma of Didymus",
               " 25/24, 70.6724 cents  5.5/3  lesser chromatic semitone",
               "All 4 essential tempering commas in sorted order:",
               " 81/80, 21.5063 cents  3.3.3.3/5  syntonic comma, comma of Didymus"}},
             // An equal division has no differences: the plain summary follows.
             {"equaltemp 12\nshow/difference intervals\n",
              {"Interval class, Difference:", "Only one interval per interval class, scale is equal tempered"}},
             {"load overlap\nshow/span intervals\n",
              {"Interval class, Interval span, Span size, Gap to prev. class:",
               At({{1, "  1:  111.7313"}, {17, ".. 701.9550 cents"}, {39, " 45/32, 590.2237 cents"},
                   {74, " 16/15, 111.7313 cents"}}),
               At({{1, "  2:  498.0450"}, {17, ".. 1088.2687 cents"}, {39, " 45/32, 590.2237 cents"},
                   {74, " 8/9,-203.9100 cents"}})},
              "",
              true},
             {"load just_major\nshow/attribute intervals\n",
              {"Current attribute is CENTS", "Interval class, Number of incidences, Size:",
               At({{1, "  1:   2 16/15"}, {29, " 111.731 cents"}, {45, "  111.731285"}}),
               At({{10, "average ="}, {45, " 171.428571"}}),
               "Average attribute value for all intervals: 600.00000"}},
         })
        Check(c);
}

TEST(IntervalListingsConsole, AttributesWithoutValuesGiveNoAverages) {
    for (const std::string attribute : {"primes", "notation"}) {
        const Console_Process::Result r = Run_Console("load just_major\nset attribute " + attribute + "\nshow/attribute intervals\n");
        const Lines section = Last_Section(r.output);
        ASSERT_GT(section.size(), 18u) << r.output;
        for (const std::string& line : section) {
            EXPECT_EQ(line.find("average ="), std::string::npos) << line;
            EXPECT_EQ(line.find("Average attribute value"), std::string::npos) << line;
        }
        EXPECT_EQ(section.back(), "Average number of different intervals per interval class: 3.00000 = 3") << r.output;
    }
}

TEST(IntervalListingsConsole, ChordFormCountsOnlyIntervalsWithinThePeriod) {
    for (const char* scale : {"just_major", "et_major", "just_twelve"}) {
        const Console_Process::Result r = Run_Console(std::string("load ") + scale + "\nshow/chord intervals\n");
        const Lines section = Last_Section(r.output);
        std::map<int, int> incidences;
        for (const std::string& line : section) {
            if (line.size() < 8 || line[3] != ':') continue;
            incidences[std::stoi(line.substr(0, 3))] += std::stoi(line.substr(5, 3));
        }
        const int n = scale == std::string("just_twelve") ? 12 : 7;
        ASSERT_EQ(incidences.size(), static_cast<size_t>(n - 1)) << r.output;
        for (const auto& [c, count] : incidences) EXPECT_EQ(count, n - c + 1) << scale << " class " << c;
    }
}

TEST(IntervalListingsConsole, ScalesOfOneNoteOrNoneListNoClasses) {
    for (const char* form : {"show intervals", "show/total intervals", "show/difference intervals", "show/span intervals",
                             "show/chord intervals", "show/attribute intervals", "show/difference/total intervals"}) {
        for (const char* scale : {"one", "empty"})
            Check({std::string("load ") + scale + "\n" + form + "\n", {}, "", true});
    }
}

TEST(IntervalListingsConsole, DifferencesAreKeptInTheFirstEmptyMemory) {
    for (const Case& c : std::vector<Case>{
             {"load just_twelve\nshow/difference/total intervals 0 3\n", {" 2048/2025 81/80 128/125"}, "", true},
             // The differences went into memory 1, without a description.
             {"load just_twelve\nshow/difference/total intervals 0 3\nshow scale 1\n",
              {"  1:       2048/2025           19.552569 diaschisma",
               "  2:         81/80             21.506290 syntonic comma, comma of Didymus",
               "  3:        128/125            41.058858 lesser diesis, enharmonic diesis"}}, 
             {"load just_twelve\nshow/difference/total intervals 0 3\nshow description 1\n", {""}, "", true},
             // Memory 1 holds a scale: memory 2 receives them, memory 1 keeps its own.
             {"load just_major\ncopy 0 1\nload just_twelve\nshow/difference/total intervals 0 2\nshow scale 2\n",
              {"  1:       2048/2025           19.552569 diaschisma",
               "  2:         81/80             21.506290 syntonic comma, comma of Didymus"},
              "",
              false},
             {"load just_major\ncopy 0 1\nload just_twelve\nshow/difference/total intervals 0 2\nshow scale 1\n",
              {"  1:          9/8             203.910002 major whole tone"}},
             // No count: all of them.
             {"load just_major\nshow/difference/total intervals\n", {" 81/80 25/24"}, "", true},
             {"load just_major\nshow/difference/total intervals 0 -1\n", {}, "Illegal position"},
             {"load just_major\nshow/difference/total intervals 0 many\n", {}, "Illegal parameter"},
         })
        Check(c);
}

TEST(IntervalListingsConsole, AttributeLines) {
    for (const Case& c : std::vector<Case>{
             {"load just_major\nset attribute multiple\nshow/attribute/line intervals\n", {}, "Invalid attribute for operation",
              true},
             {"load just_major\nset attribute submultiple\nshow/attribute/line scale\n", {}, "Invalid attribute for operation",
              true},
             // The scale form: one row, wrapped where the last value reaches the line's end.
             {"load just_major\nshow/attribute/line scale\n",
              {"Current attribute is CENTS", "  203.910002  386.313714  498.044999  701.955001  884.358713 1088.268715",
               " 1200.000000"},
              "",
              true},
             {"load just_major\nset attribute notation\nshow/attribute/line intervals\n",
              {"Current attribute is NOTATION", " 1/1 : D  E  F  G  A  B  C", " 9/8 : D  Eb F  G  A  Bb C",
               " 15/8: Db Eb F  Gb Ab Bb C", " 2/1 "},
              "",
              false},
             {"load empty\nshow/attribute/line scale\n", {"Current attribute is CENTS"}, "", true},
             {"load empty\nshow/attribute/line intervals\n", {"Current attribute is CENTS", " 1/1"}, "", true},
         })
        Check(c);
}

TEST(IntervalListingsConsole, RowsOfTwelveNotesWrapAtTheLineWidth) {
    const Console_Process::Result r = Run_Console("equaltemp 12\nshow/attribute/line intervals\n");
    const Lines section = Last_Section(r.output);
    // The header, three lines for each of the twelve roots, the period's label.
    ASSERT_EQ(section.size(), 1u + 12u * 3u + 1u) << r.output;
    for (const std::string& line : section) EXPECT_LT(line.size(), 79u) << line;
    EXPECT_EQ(section[1], " 1/1   :  100.000000  200.000000  300.000000  400.000000  500.000000");
    EXPECT_EQ(section[2], "  600.000000  700.000000  800.000000  900.000000 1000.000000 1100.000000");
    EXPECT_EQ(section[3], " 1200.000000");
    EXPECT_EQ(section[4].rfind(" 100.0 :  100.000000", 0), 0u) << section[4];
    EXPECT_EQ(section.back(), " 2/1   ");
}

TEST(IntervalListingsConsole, IntervalMatrix) {
    for (const Case& c : std::vector<Case>{
             {"load just_major\nshow/line intervals\n",
              {"       1     2     3     4     5     6    7  ", " 1/1 : 9/8   5/4   4/3   3/2   5/3   15/8 2/1",
               " 9/8 : 10/9  32/27 4/3   40/27 5/3   16/9 2/1", " 5/4 : 16/15 6/5   4/3   3/2   8/5   9/5  2/1",
               " 4/3 : 9/8   5/4   45/32 3/2   27/16 15/8 2/1", " 3/2 : 10/9  5/4   4/3   3/2   5/3   16/9 2/1",
               " 5/3 : 9/8   6/5   27/20 3/2   8/5   9/5  2/1", " 15/8: 16/15 6/5   4/3   64/45 8/5   16/9 2/1", " 2/1 "},
              "",
              true},
             {"load just_major\nshow/cents/line intervals\n",
              {"         1     2     3     4     5     6      7     ", " 0.0   : 203.9 386.3 498.0 702.0 884.4 1088.3 1200.0",
               " 1088.3: 111.7 315.6 498.0 609.8 813.7 996.1  1200.0", " 1200.0"}},
             // The smallest step ranks first, equal intervals rank alike, the period last.
             {"load just_major\nshow/ranking intervals\n",
              {"       1  2  3  4  5  6  7 ", " 1/1 : 3  6  7  12 14 18 19", " 9/8 : 2  4  7  11 14 16 19",
               " 5/4 : 1  5  7  12 13 17 19", " 4/3 : 3  6  9  12 15 18 19", " 3/2 : 2  6  7  12 14 16 19",
               " 5/3 : 3  5  8  12 13 17 19", " 15/8: 1  5  7  10 13 16 19"},
              "",
              true},
             {"load empty\nshow/line intervals\n", {}, "", true},
             {"load empty\nshow/ranking intervals\n", {}, "", true},
             {"equaltemp 12\nshow/et_diff intervals -1\n", {}, "Illegal position"},
             {"equaltemp 12\nshow/et_diff intervals x\n", {}, "Illegal parameter"},
         })
        Check(c);
}

// The deviation forms: every value of the rows checked is 0.0.
TEST(IntervalListingsConsole, DeviationMatricesOfEqualAndJustScales) {
    struct Deviation_Case {
        std::string script;
        bool every_row;  // all roots and both summary rows; else the first root's row alone
        bool summaries;  // the "Avg. abs." and "High.abs." rows follow
    };
    for (const Deviation_Case& c : std::vector<Deviation_Case>{
             {"equaltemp 12\nshow/et_diff intervals 12\n", true, true},
             {"equaltemp 12\nshow/et_diff intervals\n", true, true},
             {"equaltemp 12\nshow/transpose intervals\n", true, true},
             {"load just_major\nshow/transpose intervals\n", false, true},
             {"load just_major\nshow/transpose/frequency intervals\n", false, false},
         }) {
        const Console_Process::Result r = Run_Console(c.script);
        const Lines section = Last_Section(r.output);
        // The header lines come before the first root's label; the period's label stands alone
        // before the summaries (or last).
        const auto first_root = std::find_if(section.begin(), section.end(),
                                             [](const std::string& l) { return l.find(':') != std::string::npos; });
        const auto summary = std::find_if(section.begin(), section.end(),
                                          [](const std::string& l) { return l.rfind("Avg. abs", 0) == 0; });
        ASSERT_NE(first_root, section.end()) << c.script << r.output;
        EXPECT_EQ(summary != section.end(), c.summaries) << c.script << r.output;
        const auto period = (c.summaries ? summary : section.end()) - 1;
        EXPECT_EQ(Words(*period).size(), 1u) << c.script << r.output;
        Lines values;
        int roots = 0;
        for (auto line = first_root; line != section.end(); ++line) {
            if (line == period) continue;
            const size_t colon = line->find(':');
            if (colon != std::string::npos) ++roots;
            if (!c.every_row && (roots > 1 || line >= period)) break;
            const bool label = line->rfind("Avg. abs", 0) == 0 || line->rfind("High.abs", 0) == 0;
            for (const std::string& w : Words(colon != std::string::npos ? line->substr(colon + 1)
                                              : label                    ? line->substr(8)
                                                                         : *line))
                values.push_back(w);
        }
        ASSERT_FALSE(values.empty()) << c.script << r.output;
        for (const std::string& w : values) EXPECT_EQ(w, "0.0") << c.script << "\n" << r.output;
        if (c.every_row) {
            EXPECT_EQ(roots, 12) << c.script;
            // Twelve values per root and per summary row.
            EXPECT_EQ(values.size(), 14u * 12u) << c.script << r.output;
        }
    }
}

// The row writer of the wide reports, driven directly: padding, wrapping and stopping.
TEST(IntervalListingsFieldRow, FieldsArePaddedAndWrapAtTheLineWidth) {
    struct Field {
        std::string text;
        int width;
    };
    struct Row_Case {
        int line_width;
        std::vector<Field> fields;
        Lines lines;  // the lines written, the finished rest of the row last
    };
    for (const Row_Case& c : std::vector<Row_Case>{
             {20, {{"abc", 5}, {"defghij", 5}, {"k", 2}}, {"abc  defghijk "}},
             // The field that reaches column 19 starts the next line.
             {20, {{"abc", 5}, {"defghij", 8}, {"x", 8}}, {"abc  defghij ", "x       "}},
             // A field wider than the line, written first, is preceded by an empty line.
             {20, {{std::string(25, 'w'), 4}, {"z", 2}}, {"", std::string(25, 'w'), "z "}},
             {20, {{"", 3}, {"q", 1}}, {"   q"}},
         }) {
        Lines written;
        const Scale_Functions::Output_Procedure output = [&](std::string_view line) {
            written.emplace_back(line);
            return true;
        };
        Scale_Functions::Field_Row row(output, c.line_width);
        for (const Field& f : c.fields) EXPECT_TRUE(row.Put_Field(f.text, f.width));
        EXPECT_TRUE(row.Finish());
        EXPECT_EQ(written, c.lines);
    }
}

TEST(IntervalListingsFieldRow, AStoppedOutputStopsTheRow) {
    int calls = 0;
    const Scale_Functions::Output_Procedure output = [&](std::string_view) {
        ++calls;
        return false;
    };
    Scale_Functions::Field_Row row(output, 10);
    EXPECT_TRUE(row.Put_Field("abcd", 5));
    EXPECT_FALSE(row.Put_Field("efghij", 6));
    EXPECT_EQ(calls, 1);
}

// Every report ends at once when its output procedure answers False, the header included.
TEST(IntervalListingsReports, AStoppedOutputEndsEveryReport) {
    Scale_Bounded::Scale s(20);
    Scale_Bounded::Pitch_Array degrees(1, 7);
    const std::pair<int32_t, int32_t> ratios[] = {{9, 8}, {5, 4}, {4, 3}, {3, 2}, {5, 3}, {15, 8}, {2, 1}};
    for (int32_t d = 1; d <= 7; ++d) degrees(d) = Pitches::From_Fraction(ratios[d - 1].first, ratios[d - 1].second);
    Scale_Bounded::Set_From_Array(degrees, s);
    const Scale_Functions::Interval_Settings settings;
    Scale_Functions::Scale_Listing listing;
    listing.Attr = true;
    using Report = std::function<void(const Scale_Functions::Output_Procedure&)>;
    const std::vector<std::pair<std::string, Report>> reports = {
        {"by intervals", [&](const auto& out) { Scale_Functions::Show_Interval(out, s, listing); }},
        {"classes", [&](const auto& out) { Scale_Functions::Show_Interval_Distribution(out, s, false, false, false, false, settings); }},
        {"attribute", [&](const auto& out) { Scale_Functions::Show_Interval_Distribution(out, s, true, false, false, false, settings); }},
        {"difference", [&](const auto& out) { Scale_Functions::Show_Interval_Distribution(out, s, false, true, false, false, settings); }},
        {"span", [&](const auto& out) { Scale_Functions::Show_Interval_Distribution(out, s, false, false, true, false, settings); }},
        {"total", [&](const auto& out) { Scale_Functions::Show_Interval_Total(out, s, false, true); }},
        {"attribute lines", [&](const auto& out) { Scale_Functions::Show_Int_Att_Line(out, s, 80, false, settings); }},
        {"matrix", [&](const auto& out) { Scale_Functions::Show_Int_Line(out, s, false, false, 440.0, false, false, false, 0, 80); }},
        {"ranks", [&](const auto& out) { Scale_Functions::Show_Int_Line(out, s, false, true, 440.0, false, false, false, 0, 80); }},
        {"equal steps", [&](const auto& out) { Scale_Functions::Show_Int_Line(out, s, true, false, 440.0, true, false, false, 12, 80); }},
    };
    for (const auto& [name, report] : reports) {
        for (const int allowed : {1, 3}) {
            int lines = 0;
            report([&](std::string_view) { return ++lines < allowed; });
            EXPECT_EQ(lines, allowed) << name;
        }
        int all = 0;
        report([&](std::string_view) { return ++all > 0; });
        EXPECT_GT(all, 3) << name;
    }
}
