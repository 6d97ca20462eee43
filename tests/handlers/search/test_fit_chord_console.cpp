// FIT, FIT/MINIMAX, FIT/ARITHMETIC, FIT/LINEAR, CHORDS/MATCH and the chord catalogue listings,
// COMPARE/EQUAL, COPY/RANDOM, COPY/PITCH/RANDOM, COPY/NOTATION and EUCLIDES run by orvel-console:
// the listings as a user reads them, the messages of refused input, and the stop key ending the
// searches that have no end of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The output of each command that opened an output unit, without the prompts of INPUT/LINE.
std::vector<std::vector<std::string>> Sections(const std::string& output) {
    std::vector<std::vector<std::string>> sections = Console_Process::Sections(output);
    for (auto& lines : sections) lines.erase(std::remove(lines.begin(), lines.end(), "Give pitches"), lines.end());
    return sections;
}

const std::string J = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";

// The console line that makes Pitches the current scale.
std::string Scale(const std::string& pitches) { return "input/line\n" + pitches + "\n"; }

bool Has_Line(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
size_t Count_Starting(const Lines& lines, const std::string& start) {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}
// The number that follows Label in Line, in cents.
double Value_After(const std::string& line, const std::string& label) {
    return std::stod(line.substr(line.find(label) + label.size()));
}

// Runs Script (errors do not end it) with a home directory holding the chord catalogue Catalogue
// of tests/data/chords (none when empty), and the scale fixtures Names in the working directory.
Console_Process::Result Run_Console(const std::string& script, const std::string& catalogue = "triads.par",
                                    const std::vector<std::string>& names = {}) {
    const Temporary_Directory home, work;
    if (!catalogue.empty())
        fs::copy_file(fs::path(ORVEL_TEST_DATA_DIR "/chords") / catalogue, home.File("chordnam.par"));
    for (const std::string& name : names)
        fs::copy_file(fs::path(ORVEL_TEST_DATA_DIR "/scales") / name, work.File(name));
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

}  // namespace

// ---- FIT and FIT/MINIMAX ------------------------------------------------------------------------

TEST(FitChordConsole, EqualStepFitHeadersAndRefusals) {
    struct Case {
        std::string script;
        Lines section;  // the one section the script's last command writes
    };
    const Case cases[] = {
        {"equaltemp 12\nfit\n",
         {"linear LS approximation: 100.000000 cents, 12.000000/oct. RMS diff: 0.00000 cents", "scale is equal tempered"}},
        {"equaltemp 12\nfit/minimax\n",
         {"linear LS approximation: 100.000000 cents, 12.000000/oct. RMS diff: 0.00000 cents",
          "linear MM approximation: 100.000000 cents, 12.000000/oct. Max. dev: 0.00000 cents",
          "scale is equal tempered"}},
        {Scale("3/2") + "fit\n", {"linear approximation: 701.955001 cents, 1.709511/oct.  Dev: 0.0 cents"}},
        {Scale("3/2") + "fit/minimax 5.0\n", {"linear approximation: 701.955001 cents, 1.709511/oct.  Dev: 0.0 cents"}},
    };
    for (const Case& c : cases) {
        const Console_Process::Result r = Run_Console(c.script);
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::vector<Lines> s = Sections(r.output);
        ASSERT_FALSE(s.empty()) << c.script << r.output;
        EXPECT_EQ(s.back(), c.section) << c.script;
        EXPECT_TRUE(r.errors.find("Invalid") == std::string::npos) << r.errors;
    }
    // A unison or a descending degree cannot be fitted; the scale argument must exist.
    const Console_Process::Result r =
        Run_Console(Scale("1/1 3/2") + "fit\n" + Scale("5/4 4/3 -100.0") + "fit/minimax\nfit 5.0 99\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.errors.find("Invalid argument for operation\nInvalid argument for operation\nScale does not exist\n"),
              std::string::npos)
        << r.errors;
}

TEST(FitChordConsole, EqualStepFitsOfTheJustMajorScale) {
    const Console_Process::Result r = Run_Console(Scale(J) + "fit\nfit/minimax\nfit 5.0\nshow scale\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 4u) << r.output;

    // Without a tolerance every report improves on the one before and the list ends.
    const Lines& plain = s[0];
    EXPECT_EQ(plain.front(), "linear LS approximation: 175.927845 cents, 6.820978/oct. RMS diff: 26.56911 cents");
    const size_t twelve = static_cast<size_t>(
        std::find(plain.begin(), plain.end(), "  1:  2  2:  4  3:  5  4:  7  5:  9  6:  11  7:  12") - plain.begin());
    ASSERT_LT(twelve + 1, plain.size()) << r.output;
    EXPECT_EQ(plain[twelve + 1], "LS  99.289021 cents, 12.085928/oct.  RMS diff: 7.27131 cents");
    std::vector<double> rms;
    for (const std::string& line : plain)
        if (line.rfind("LS ", 0) == 0) rms.push_back(Value_After(line, "RMS diff:"));
    ASSERT_GE(rms.size(), 5u);
    EXPECT_TRUE(std::is_sorted(rms.rbegin(), rms.rend())) << r.output;
    EXPECT_TRUE(Has_Line(plain, "  1:  9  2:  17  3:  22  4:  31  5:  39  6:  48  7:  53"));

    // FIT/MINIMAX: the second header line, and an "MM " line under every "LS " line.
    const Lines& minimax = s[1];
    ASSERT_GE(minimax.size(), 2u);
    EXPECT_EQ(minimax[1].rfind("linear MM approximation: 176.257079 cents, 6.808237/oct. Max. dev:", 0), 0u);
    EXPECT_EQ(Count_Starting(minimax, "LS "), Count_Starting(minimax, "MM "));
    EXPECT_GT(Count_Starting(minimax, "LS "), Count_Starting(plain, "LS "));  // the deviation also improves

    // With a tolerance of 5 cents: every mapping within it, better or worse than the one before.
    const Lines& within = s[2];
    std::vector<double> close;
    for (const std::string& line : within)
        if (line.rfind("LS ", 0) == 0) close.push_back(Value_After(line, "RMS diff:"));
    ASSERT_GE(close.size(), 20u) << r.output;
    for (double v : close) EXPECT_LT(v, 5.0);
    EXPECT_FALSE(std::is_sorted(close.rbegin(), close.rend()));
    EXPECT_TRUE(Has_Line(within, "  1:  12  2:  22  3:  29  4:  40  5:  51  6:  63  7:  69"));
    // Nothing changed the scale.
    EXPECT_TRUE(Has_Line(s[3], "  7:          2/1            1200.000000 1 octave")) << r.output;
}

// ---- FIT/ARITHMETIC and FIT/LINEAR ----------------------------------------------------------------

TEST(FitChordConsole, ArithmeticSequences) {
    const Console_Process::Result r =
        Run_Console(Scale("5/4 6/4 7/4 8/4") + "fit/arithmetic\n" + Scale("16/15 9/8") + "fit/arithmetic\n" +
                    Scale("5/4 6/4 7/4 8/4") + "copy 0 4\n" + Scale("3/2") + "fit/arithmetic 4\n" + Scale("1/1") +
                    "fit/arithmetic\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 3u) << r.output;
    // The harmonic segment 5:6:7:8 is (4 + n) / 4 exactly: both lines for d = 1, then the end.
    const Lines exact{" 4+1*n  RMS diff: 0.00000000", " 4+1*n  Max. dev: 0.00000000"};
    EXPECT_EQ(s[0], exact);
    // Not arithmetic: the notice first, then improvements until they become small.
    ASSERT_GE(s[1].size(), 3u);
    EXPECT_EQ(s[1][0], "Scale is not an arithmetic sequence");
    EXPECT_EQ(s[1][1], " 16+1*n  RMS diff: 0.00208333");
    EXPECT_EQ(s[1][2], " 16+1*n  Max. dev: 0.00416667");
    EXPECT_LT(s[1].size(), 40u);
    // A memory named as the scale argument.
    EXPECT_EQ(s.back(), exact);
    EXPECT_NE(r.errors.find("Invalid argument for operation"), std::string::npos) << r.errors;
}

TEST(FitChordConsole, HarmonicMultipliers) {
    const Console_Process::Result r =
        Run_Console(Scale(J) + "fit/linear 10.0\nshow pitch $0\nharmonic 8 16\nfit/linear\n" +
                    "harmonic 4 7\nfit/linear 1.0 0\nshow pitch $0\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 5u) << r.output;
    // The just major scale is the harmonics 24 .. 48: found exactly, and 1/24 goes to $0.
    EXPECT_EQ(s[0], Lines{"1 / 24.00000000  Max. dev: 0.00000 cents"});
    ASSERT_FALSE(s[1].empty());
    EXPECT_EQ(s[1][0].rfind(" 1/24 ", 0), 0u) << s[1][0];
    // Without a tolerance: each multiplier lowers the largest deviation, up to the exact 8.
    const Lines& series = s[2];
    ASSERT_GE(series.size(), 3u);
    EXPECT_EQ(series.back(), "1 / 8.00000000  Max. dev: 0.00000 cents");
    std::vector<double> deviations;
    for (const std::string& line : series) deviations.push_back(Value_After(line, "Max. dev:"));
    EXPECT_TRUE(std::is_sorted(deviations.rbegin(), deviations.rend())) << r.output;
    EXPECT_EQ(s[3], Lines{"1 / 4.00000000  Max. dev: 0.00000 cents"});
    EXPECT_EQ(s[4][0].rfind(" 1/4 ", 0), 0u) << s[4][0];
}

// ---- FIT/MODE and FIT/HARMONIC ----------------------------------------------------------------------

TEST(FitChordConsole, ModeAndHarmonicRanges) {
    const Console_Process::Result r = Run_Console(Scale("200.0 400.0 500.0 700.0 900.0 1100.0 1200.0") + "fit/mode 12\n" + Scale(J) +
                                                  "fit/mode -31\nequaltemp 12\nfit/all_mode 10 20\n"
                                                  "harmonic 8 16\nfit/harmonic\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 4u) << r.output;
    auto divisions = [](const Lines& lines) {
        std::vector<int> d;
        for (const std::string& l : lines) d.push_back(std::stoi(l.substr(0, l.find(':'))));
        return d;
    };
    const Lines& twelve = s[s.size() - 4];
    EXPECT_EQ(divisions(twelve), std::vector<int>{12}) << r.output;
    const std::vector<int> upto31 = divisions(s[s.size() - 3]);
    ASSERT_FALSE(upto31.empty());
    EXPECT_GE(upto31.front(), 7);
    EXPECT_LE(upto31.back(), 31);
    EXPECT_EQ(divisions(s[s.size() - 2]), (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // Without a harmonic the series are scanned from 1 on, ending at the exact one on 8.
    const Lines& harmonics = s.back();
    ASSERT_GE(harmonics.size(), 2u) << r.output;
    EXPECT_EQ(harmonics.back(), " 8:9:10:11:12:13:14:15:16  H SD: 0.0000 cents");
}

// ---- CHORDS/MATCH and the catalogue listings ----------------------------------------------------------

TEST(FitChordConsole, CatalogueChordsInAScale) {
    // The pattern * stands for every name: all root degrees are examined.
    const Console_Process::Result r = Run_Console(
        "chords/match 4:5:6\nchords/match 5/4\nequaltemp 12\nchords/match *\nchords/match *min*\nchords/match 0 3\n"
        "chords/match 0 -4\nchords/match/constrained *\n" +
        Scale(J) + "chords/match/constrained *\nchords/match 3\nchords/match [\n" + Scale("3/2 5/4") + "chords/match *\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 7u) << r.output;
    const std::string et = "Scale is equal tempered, only showing first degree.";
    // In 12 equal steps the dominant seventh's name holds "min" too.
    const std::string major = " 0-4-7: Major triad   4:5:6 diff.  13.686,-1.955";
    const std::string minor = " 0-3-7: Minor triad   10:12:15 diff. -15.641,-1.955";
    const std::string seventh = " 0-4-7-10: Dominant seventh, harmonic   4:5:6:7 diff.  13.686,-1.955, 31.174";
    struct Case {
        size_t section;
        Lines lines;
    };
    const Case cases[] = {
        {0, {et, major, minor, seventh, "Total of 3 with 3 unique"}},
        {1, {et, minor, seventh, "Total of 2 with 2 unique"}},      // a name pattern
        {2, {major, minor, "Total of 2 with 2 unique"}},            // root 0, three tones
        {3, {seventh, "Total of 1 with 1 unique"}},                 // root 0, four tones or more
        {4, {et, "Total of 0 with 0 unique"}},                      // within 1e-6 octave only
        // The just major scale within 1e-6 octave: the exact triads, with no deviations; the
        // seventh (7/4 above 4/3 is 63 cents from 9/4) is not within even 50 cents.
        {5,
         {" 0-2-4: Major triad   4:5:6", " 2-4-6: Minor triad   10:12:15", " 3-5-7: Major triad   4:5:6",
          " 4-6-8: Major triad   4:5:6", " 5-7-9: Minor triad   10:12:15", "Total of 5 with 2 unique"}},
        {6, {" 3-5-7: Major triad   4:5:6", "Total of 1 with 1 unique"}},  // root degree 3 only
    };
    for (const Case& c : cases) EXPECT_EQ(s[c.section], c.lines) << c.section << "\n" << r.output;
    EXPECT_NE(r.errors.find("Use SHOW LOCATIONS for a list of intervals\nUse SHOW LOCATIONS for a list of intervals\n"),
              std::string::npos)
        << r.errors;
    EXPECT_NE(r.errors.find("Illegal pattern\n"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("Scale is not monotonic ascending\n"), std::string::npos) << r.errors;
}

TEST(FitChordConsole, CatalogueListings) {
    const Console_Process::Result r = Run_Console(
        "chords/all_show\nchords/cents_show\nchords/sorted_show\nchords/all_show *triad* 3\nchords/cents_show \"*inor*\"\n"
        "chords/all_show * 4\nchords/sorted_show [\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_GE(s.size(), 6u) << r.output;
    const Lines expected[] = {
        {"4:5:6 Major triad", "10:12:15 Minor triad", "4:5:6:7 Dominant seventh, harmonic"},
        {"0.0 386.3 702.0  Major triad", "0.0 315.6 702.0  Minor triad", "0.0 386.3 702.0 968.8  Dominant seventh, harmonic"},
        // Sorted by the tones from the lowest: the minor third before the major, a triad before its extension.
        {"0.0 315.6 702.0  Minor triad", "0.0 386.3 702.0  Major triad", "0.0 386.3 702.0 968.8  Dominant seventh, harmonic"},
        {"4:5:6 Major triad", "10:12:15 Minor triad"},
        {"0.0 315.6 702.0  Minor triad"},
        {"4:5:6:7 Dominant seventh, harmonic"},
    };
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(s[i], expected[i]) << i;
    EXPECT_NE(r.errors.find("Illegal pattern"), std::string::npos) << r.errors;

    // CHORDS/MATCH says so too, rather than finding nothing in no catalogue.
    const Console_Process::Result none =
        Run_Console("chords/all_show\nchords/sorted_show\nequaltemp 12\nchords/match 0\n", "");
    ASSERT_EQ(none.status, 0) << none.errors;
    EXPECT_NE(none.errors.find("chordnam.par was not found\nchordnam.par was not found\nchordnam.par was not found\n"),
              std::string::npos)
        << none.errors;
    EXPECT_EQ(none.output.find("Total of"), std::string::npos) << none.output;
}

// ---- COMPARE/EQUAL, COPY/RANDOM, COPY/PITCH/RANDOM, COPY/NOTATION, EUCLIDES ----------------------

TEST(FitChordConsole, EqualMemories) {
    const Console_Process::Result r =
        Run_Console("compare/equal\nload just_major\ncopy 0 3\ncompare/equal\ncompare/equal 1\ncompare/equal N\n"
                    "input/line\n9/8 5/4 4/3 3/2 5/3 15/8 2/1 3/1\ncompare/equal 1\n",
                    "triads.par", {"just_major.orv"});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 6u) << r.output;
    EXPECT_TRUE(s[0].empty());  // every memory empty
    // s[1]: LOAD shows the description.
    EXPECT_EQ(s[2], (Lines{"scale 0 and 3, size: 7", "Just major scale", "Just major scale"}));
    // From memory 1 on: memory 3 against the undo entries, which hold no copy of it.
    EXPECT_TRUE(s[3].empty()) << r.output;
    EXPECT_TRUE(s[4].empty());  // the highest slot has no later one
    // The current scale now has eight notes; the undo entry holding the just major scale matches 3.
    ASSERT_EQ(s[5].size(), 3u) << r.output;
    EXPECT_EQ(s[5][0].rfind("scale 3 and", 0), 0u);
    EXPECT_EQ(s[5][0].substr(s[5][0].find(',')), ", size: 7");
}

TEST(FitChordConsole, RandomAndNamedCopies) {
    std::string script = "copy/random 2\nshow scale 2\nload just_major\ncopy 0 6\nequaltemp 5\ncopy/random\n"
                         "show scale\ncopy/notation C# $2\ncopy/notation Zq $2\ncopy/notation C# $2 nosuch\n"
                         "show pitch $2\n";
    for (int i = 0; i < 8; ++i) script += "copy/pitch/random 1/1 2/1 $1\nshow pitch $1\n";
    const Console_Process::Result r = Run_Console(script, "triads.par", {"just_major.orv"});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 12u) << r.output;
    // All memories empty: refused, memory 2 still empty (its listing is the unison alone).
    EXPECT_EQ(s[0], Lines{"  0:          1/1               0.000000"}) << r.output;
    // s[1]: LOAD. One memory holds a scale: the random copy is that one, over the current five-step scale.
    EXPECT_TRUE(Has_Line(s[2], "  2:          5/4             386.313714 major 3rd")) << r.output;
    EXPECT_EQ(s[2].size(), 8u);
    // The unknown name leaves $2 at C#.
    EXPECT_EQ(s[3][0].rfind(" 100.000 cents", 0), 0u) << s[3][0];
    for (size_t i = 4; i < s.size(); ++i) {
        ASSERT_FALSE(s[i].empty());
        const double cents = std::stod(s[i][0]);
        EXPECT_GE(cents, 0.0) << s[i][0];
        EXPECT_LT(cents, 1200.0) << s[i][0];
        EXPECT_NE(s[i][0].find(" cents"), std::string::npos);
        EXPECT_EQ(s[i][0].find('/'), std::string::npos) << "a real pitch: " << s[i][0];
    }
    EXPECT_NE(r.errors.find("No empty scale memories\n"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("Note name was not found\nNotation system does not exist\n"), std::string::npos)
        << r.errors;
}

TEST(FitChordConsole, EuclidStartAndRefusal) {
    const Console_Process::Result r = Run_Console(Scale("3/2") + "euclides 0\n" + Scale(J) + "euclides 0 1\neuclides 0 7\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<Lines> s = Sections(r.output);
    ASSERT_EQ(s.size(), 1u) << r.output;
    ASSERT_FALSE(s[0].empty());
    EXPECT_EQ(s[0][0].rfind("   0:", 0), 0u) << r.output;
    EXPECT_EQ(Count_Starting(s[0], "   1:"), 0u) << r.output;  // no iteration
    EXPECT_NE(r.errors.find("Scale should have 2 tones or more\nScale should have 8 tones or more\n"),
              std::string::npos)
        << r.errors;
}
