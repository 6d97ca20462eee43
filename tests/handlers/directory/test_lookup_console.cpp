// SHOW NOTATION, SHOW ITEMS and DIRECTORY/FINDSTRING run by orvel-console: the notation systems
// found by code, glob pattern, division and title words with the current system after them, the
// whole catalogue packed into lines, one text searched in small catalogues of the test's home,
// and the lines of text files that hold a text.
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

const std::string E12_Current = "Current system: E12, 1/1 = C.0";
const std::string E12_Tolerance = "Current tolerance: 33.33333 cents = 0.3333 times step size";

// A home directory with the shipped Sagittal definitions (which decide the Sagittal systems)
// and a working directory, both of the test's own.
struct Lookup_Console : ::testing::Test {
    Temporary_Directory home, work;

    void SetUp() override {
        fs::copy_file(ORVEL_SOURCE_DIR "/data/sag_et.par", home.File("sag_et.par"));
    }

    // The output units of the script's commands.
    std::vector<Lines> Run(const std::string& script) {
        last = Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
        return Console_Process::Sections(last.output);
    }
    // The output unit of one command.
    Lines Unit(const std::string& line) {
        const std::vector<Lines> sections = Run(line + "\n");
        return sections.empty() ? Lines{} : sections.back();
    }

    Console_Process::Result last;
};

// The code of each system line (columns 3 to 9), "=>" before the current one; other lines as
// they are.
Lines Codes(const Lines& unit) {
    Lines codes;
    for (const std::string& line : unit) {
        const bool system = line.size() > 9 && (line.compare(0, 2, "  ") == 0 || line.compare(0, 2, "=>") == 0) &&
                            line[2] != ' ';
        if (!system) {
            codes.push_back(line);
            continue;
        }
        std::string code = line.substr(2, 7);
        code.erase(code.find_last_not_of(' ') + 1);
        codes.push_back(line.compare(0, 2, "=>") == 0 ? "=>" + code : code);
    }
    return codes;
}

Lines Words(const std::string& line) {
    Lines words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST_F(Lookup_Console, NumbersListTheSystemsOfADivision) {
    struct Case {
        std::string parameter;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"1", {"Any system", E12_Current, E12_Tolerance}},
        // Nothing is listed, and the tolerance is left out.
        {"0", {E12_Current}},
        {"24", {"DL24", "E24", "F24", "NL24", "P24", "SZ24", "N24", "SA24", "SA12R", "YA31", "A48", E12_Current,
                E12_Tolerance}},
        // LT counts as twelve at start; the Sagittal twelve-tone systems follow their division.
        {"12", {"LT", "=>E12", "A12", "C12", "D12", "F12", "I12", "N12", "P12", "S12", "SE12", "EITZ", "EITZ7", "SA12R",
                "SA12", "O36", E12_Current, E12_Tolerance}},
        {"53", {"A17", "P17", "T17", "I22", "IN22", "T24", "E53", "L53", "O53", "P53", "SA53", "A34", "A34N", "T48N", E12_Current, E12_Tolerance}},
        // No system of its own: those of its multiples.
        {"600", {"No systems for division 600 (except LT)", "C1200", "C1200Q", E12_Current, E12_Tolerance}},
        {"382", {"No systems for division 382 (except LT)", E12_Current, E12_Tolerance}},
    };
    for (const Case& c : cases) EXPECT_EQ(Codes(Unit("show notation " + c.parameter)), c.expected) << c.parameter;
}

TEST_F(Lookup_Console, PatternsCodesAndTitleWords) {
    struct Case {
        std::string parameter;
        Lines expected;  // without the two closing lines
    };
    const Lines e1x = {"E10", "=>E12", "E13", "E14", "E15", "E16", "E17", "E18", "E19"};
    const std::vector<Case> cases = {
        {"E1?", e1x},
        {"e1?", e1x},
        {"sa1[67]", {"SA16", "SA17"}},
        {"{p5,s5}", {"P5", "S5"}},
        {"*1200*", {"C1200", "C1200Q"}},
        {"zz*", {"No match, try without wildcards"}},
        // A code in any letter case, then title words in any letter case.
        {"p5", {"P5"}},
        {"persian", {"P17", "P24", "P36"}},
        {"\"dutch-latin note\"", {"N12", "NL24"}},
        {"nothing-like-this", {}},
        // A Sagittal system that the definitions leave out is no code: its text finds no title.
        {"sa17n", {}},
    };
    for (const Case& c : cases) {
        Lines expected = c.expected;
        expected.push_back(E12_Current);
        expected.push_back(E12_Tolerance);
        EXPECT_EQ(Codes(Unit("show notation " + c.parameter)), expected) << c.parameter;
    }
    // The whole line of a system: "=>" or blanks, the code from column 3, the title from column 10.
    EXPECT_EQ(Unit("show notation p7").front(), "  P7     Central-Javanese note names for pelog");
    EXPECT_EQ(Unit("show notation e12").front(), "=>E12    Notation system for 12-tone equal");
}

TEST_F(Lookup_Console, ABadPatternIsReportedAndListsNothing) {
    for (const std::string pattern : {"[", "{e12", "E1[2"}) {
        const std::vector<Lines> units = Run("show notation " + pattern + "\nshow notation 1\n");
        EXPECT_NE(last.errors.find("Illegal pattern\n"), std::string::npos) << pattern;
        // The failed command opened no unit of its own: the only one is the next command's.
        ASSERT_EQ(units.size(), 1u) << pattern;
        EXPECT_EQ(units[0].front(), "Any system") << pattern;
    }
}

TEST_F(Lookup_Console, TheCurrentSystemClosesTheListing) {
    // LT adds its parameters; a system named by words names 1/1 by its own word.
    EXPECT_EQ(Unit("set notation lt\nshow notation 1"),
              (Lines{"Any system", "Current system: LT, 1/1 = 0.0", "g = 7, N = 12, b = 0, oct = 2/1", E12_Tolerance}));
    EXPECT_EQ(Unit("set notation p5\nshow notation 0"), (Lines{"Current system: P5, 1/1 = I   Barang.0"}));
    const Lines five = Unit("set notation e5\nshow notation 0");
    ASSERT_EQ(five.size(), 1u);
    EXPECT_EQ(five[0].rfind("Current system: E5, 1/1 =", 0), 0u) << five[0];
}

TEST_F(Lookup_Console, TheWholeCatalogue) {
    struct Case {
        std::string setting;      // a SET NOTATION line before the listing, or none
        std::string current;      // the current system
        bool titled;              // the current system is among the titled ones
    };
    const std::vector<Case> cases = {{"", "E12", false}, {"set notation p5\n", "P5", true}, {"set notation sa17\n", "SA17", false}};
    for (const Case& c : cases) {
        const Lines unit = Unit(c.setting + "show notation");
        const auto all = std::find(unit.begin(), unit.end(), "All systems including those for equal temperaments:");
        ASSERT_NE(all, unit.end()) << c.current;
        const Lines titled = Codes(Lines(unit.begin(), all));
        EXPECT_EQ(titled.front(), "LT");
        // The current system is marked once: among the titled ones, or after them.
        EXPECT_EQ(std::count(titled.begin(), titled.end(), "=>" + c.current), 1) << c.current;
        if (!c.titled) {
            EXPECT_EQ(titled.back(), "=>" + c.current);
        } else {
            EXPECT_NE(titled.back(), "=>" + c.current);
        }
        EXPECT_EQ(std::count_if(titled.begin(), titled.end(), [](const std::string& s) { return s.rfind("=>", 0) == 0; }), 1);

        // The packed codes: every available one once, lines short of the width, the Sagittal
        // systems from a line of their own.
        const auto number = std::find_if(all, unit.end(), [](const std::string& s) { return s.rfind("Number of systems:", 0) == 0; });
        ASSERT_NE(number, unit.end());
        Lines names;
        bool sagittal_line = false;
        for (auto line = all + 1; line != number; ++line) {
            EXPECT_LT(line->size(), 80u) << *line;
            const Lines words = Words(*line);
            if (!words.empty() && words.front() == "SA12R") {
                sagittal_line = true;
                // The line before had room for it.
                EXPECT_LT((line - 1)->size() + 6, 80u) << *(line - 1);
            }
            names.insert(names.end(), words.begin(), words.end());
        }
        EXPECT_TRUE(sagittal_line);
        EXPECT_EQ(names.front(), "LT");
        EXPECT_EQ(*number, "Number of systems: " + std::to_string(names.size()));
        EXPECT_EQ(std::count(names.begin(), names.end(), "E12"), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), "SA17"), 1);
        // A Sagittal system that the definitions leave out is not there.
        EXPECT_EQ(std::count(names.begin(), names.end(), "SA17N"), 0);
        EXPECT_EQ(number + 1, unit.end() - 2);
    }
}

TEST_F(Lookup_Console, ShowItemsSearchesEveryCatalogue) {
    fs::copy_file(ORVEL_TEST_DATA_DIR "/chords/triads.par", home.File("chordnam.par"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/lintemps/small.par", home.File("lintemp.par"));
    fs::copy_file(ORVEL_TEST_DATA_DIR "/modes/heptatonic.par", home.File("modenam.par"));
    home.Write("rankntemp.par", "! rank-n temperaments\n! minor 12 in a comment\n12 19 Meantone minor 12\nmajor 7 rank three\n");
    home.Write("intnam.par", "! intervals\nIntervals\n2\n16/15 minor second 12\n6/5 minor third\n");
    home.Write("series.par", "! series\n1 2 3 12 series of twelve\n");
    home.Write("fretstr.par", "! frets\n12 fret minor pattern\n");
    home.Write("commands.txt", "SHOW ITEMS\nSHOW NOTATION 12 minor\n");

    // The notation part is SHOW NOTATION of the same text without the current system.
    Lines notation12 = Unit("show notation 12");
    notation12.resize(notation12.size() - 2);
    const std::vector<Lines> twelve = Run("show items 12\n");
    const std::vector<Lines> expected = {
        {},                                           // chords: none holds 12
        {},                                           // linear temperaments
        {"rankntemp.par: 12 19 Meantone minor 12"},
        {"12:  2 2 1 2 2 2 1 Major, Ionian", "12:  2 1 2 2 2 1 2 Dorian", "12:  2 2 2 1 2 2 1 Lydian",
         "12:  2 1 2 2 1 2 2 Natural minor, Aeolian", "12:  2 1 2 2 1 3 1 Harmonic minor",
         "12:  2 1 2 2 2 2 1 Melodic minor", "12:  2 2 3 2 3 Major pentatonic", "12:  2 1 2 1 2 1 2 1 Octatonic"},
        notation12,
        {"intnam.par: 16/15 minor second 12"},
        {"series.par: 1 2 3 12 series of twelve"},
        {"fretstr.par: 12 fret minor pattern"},
        {"commands.txt: SHOW NOTATION 12 minor"},
    };
    EXPECT_EQ(twelve, expected);

    const std::vector<Lines> minor = Run("show items minor\n");
    ASSERT_EQ(minor.size(), 9u);
    EXPECT_EQ(minor[0], (Lines{"10:12:15 Minor triad"}));
    EXPECT_EQ(minor[2], (Lines{"rankntemp.par: 12 19 Meantone minor 12"}));
    EXPECT_EQ(minor[3].size(), 3u);
    EXPECT_EQ(minor[4], Lines{});
    EXPECT_EQ(minor[5], (Lines{"intnam.par: 16/15 minor second 12", "intnam.par: 6/5 minor third"}));
    EXPECT_EQ(minor[7], (Lines{"fretstr.par: 12 fret minor pattern"}));

    // The wildcard characters leave the notation part: "1*2" looks for the division 12 there.
    const std::vector<Lines> starred = Run("show items 1*2\n");
    ASSERT_EQ(starred.size(), 9u);
    EXPECT_EQ(starred[4], notation12);

    // Catalogue files that are not there give no notice.
    fs::remove(home.File("series.par"));
    fs::remove(home.File("rankntemp.par"));
    const std::vector<Lines> fewer = Run("show items 12\n");
    ASSERT_EQ(fewer.size(), 9u);
    EXPECT_EQ(fewer[2], Lines{});
    EXPECT_EQ(fewer[6], Lines{});
    EXPECT_EQ(last.output.find("no files found"), std::string::npos);
}

TEST_F(Lookup_Console, FindstringPrintsTheLinesThatHoldTheText) {
    work.Write("a.orv", "Major third 5/4\n! major, but a comment\nMAJOR SIXTH\r\nminor\n\nmajority rule\n");
    work.Write("b.orv", "nothing here\n");
    work.Write("notes.txt", "a major note\n");
    work.Write("rankntemp.par", "12 19 meantone\n");
    work.Write("picked.lst", "! the files to search\nb\nnotes.txt  with a remark\n");
    fs::create_directory(work.File("folder.orv"));
    struct Case {
        std::string line;
        Lines expected;
    };
    const Lines a_major = {"a.orv: Major third 5/4", "a.orv: MAJOR SIXTH", "a.orv: majority rule"};
    const std::vector<Case> cases = {
        {"directory/findstring major *.orv", a_major},
        {"directory/findstring MAJOR a.orv", a_major},
        // Every file of the working directory.
        {"directory/findstring major", {"a.orv: Major third 5/4", "a.orv: MAJOR SIXTH", "a.orv: majority rule",
                                        "notes.txt: a major note"}},
        {"directory/findstring \"major third\" *.orv", {"a.orv: Major third 5/4"}},
        {"directory/findstring maj?r*e *.orv", {"a.orv: majority rule"}},
        {"directory/findstring {sixth,rule} *.orv", {"a.orv: MAJOR SIXTH", "a.orv: majority rule"}},
        {"directory/findstring note @picked", {"notes.txt: a major note"}},
        {"directory/findstring here @picked", {"b.orv: nothing here"}},
        // A comment line never matches.
        {"directory/findstring comment *.orv", {"no files found"}},
        {"directory/findstring zzz *.orv", {"no files found"}},
        {"directory/findstring zzz *.none", {"no files found"}},
        // rankntemp.par is searched for other commands, which say nothing when it has no match.
        {"directory/findstring zzz rankntemp.par", {}},
        {"directory/findstring meantone rankntemp.par", {"rankntemp.par: 12 19 meantone"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Unit(c.line), c.expected) << c.line;
}

// A line longer than a piece (4,096 characters) is tested in pieces, each by itself, whether it
// lies in one block of the file's reading or crosses blocks; the last line needs no line end.
TEST_F(Lookup_Console, FindstringTestsLongLinesPieceByPiece) {
    const std::string content = std::string(4094, 'a') + "major" + std::string(10, 'a') + "\n" +  // cut in "major"
                                std::string(4091, 'b') + "major\r\n" +                         // a whole piece
                                std::string(9000, 'c') + "major\n" +                            // the third piece
                                "e major";
    work.Write("a.orv", content);
    Lines starts;
    for (const std::string& line : Unit("directory/findstring major a.orv")) starts.push_back(line.substr(0, 12));
    EXPECT_EQ(starts, (Lines{"a.orv: bbbbb", "a.orv: ccccc", "a.orv: e maj"}));
}

TEST_F(Lookup_Console, FindstringFailuresAreReported) {
    work.Write("a.orv", "major\n");
    // A name that the directory lists but that cannot be opened.
    fs::create_symlink(work.File("missing.orv"), work.File("b.orv"));
    work.Write("c.orv", "major too\n");
    // It names the cause: the link's file is not there.
    EXPECT_EQ(Unit("directory/findstring major *.orv"), (Lines{"a.orv: major", "File not found: b.orv", "c.orv: major too"}));
    EXPECT_EQ(Unit("directory/findstring zzz *.orv"), (Lines{"File not found: b.orv", "no files found"}));

    // Nothing is searched for a pattern that does not compile.
    EXPECT_TRUE(Run("directory/findstring [ *.orv\n").empty());
    EXPECT_NE(last.errors.find("Illegal pattern\n"), std::string::npos) << last.errors;
    Run("directory/findstring major @nolist\n");
    EXPECT_NE(last.errors.find("List file not found: nolist.lst\n"), std::string::npos) << last.errors;
}

}  // namespace
