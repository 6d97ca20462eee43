// FRETBOARD and its forms run by orvel-console: the charts a user reads (the console's lines are
// 80 characters wide), the answers to the two questions taken from the script, and the messages
// of refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/console_process.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::string Equal_12 = "equaltemp 12\n";
const Lines Asked = {"Enter tonic [0]: ", "Enter strings [E A D G B E]: "};

// The status line without the console's greeting: questions and messages.
Lines Said(const Console_Process::Result& r) { return Console_Process::Said(r.errors); }

struct Run_Result {
    std::vector<Lines> units;
    Lines said;
};

Run_Result Run_Fretboard(const std::string& script) {
    const Console_Process::Result r =
        Console_Process::Run({}, "set onerror cont\nclear\n" + script, std::nullopt, std::nullopt);
    EXPECT_EQ(r.status, 0) << r.errors;
    return {Console_Process::Sections(r.output), Said(r)};
}

Lines With(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string Ruler = "     0   1  2  3  4  5  6  7  8  9 10 11 12";

// The major triad 4:5:6 above C in 12-tone equal temperament on a guitar.
const Lines Guitar_Triad = {
    "Fretboard positions of 5/4 3/2:",
    "Match is not exact",
    Ruler,
    " ",
    "E    -1||--|--|-2|--|--|--|--|-O|--|--|--|-1|",
    "B    --||-O|--|--|--|-1|--|--|-2|--|--|--|--|",
    "G    -2||--|--|--|--|-O|--|--|--|-1|--|--|-2|",
    "D    --||--|-1|--|--|-2|--|--|--|--|-O|--|--|",
    "A    --||--|--|-O|--|--|--|-1|--|--|-2|--|--|",
    "E    -1||--|--|-2|--|--|--|--|-O|--|--|--|-1|",
    " ",
    "Notes on different strings",
};

}  // namespace

TEST(FretboardConsole, ChartsOfTwelveToneEqualTemperament) {
    struct Case {
        std::string script;  // after CLEAR; the last unit is checked
        Lines unit;
    };
    const Case cases[] = {
        // The default answers: tonic 0 and a guitar.
        {Equal_12 + "fretboard 4:5:6\n\n\n", Guitar_Triad},
        // The same strings typed, with commas, and the tonic as a note name.
        {Equal_12 + "fretboard 4:5:6\nC\nE,A,D, G B,E\n", Guitar_Triad},
        // Descending strings rise by periods: E lies at 16, five degrees above B; the two strings
        // cannot give each of the three notes a string of its own. Frets up to the 12th.
        {Equal_12 + "fretboard 4:5:6\n0\nB E\n",
         {"Fretboard positions of 5/4 3/2:", "Match is not exact", Ruler, " ",
          "E    -1||--|--|-2|--|--|--|--|-O|--|--|--|-1|", "B    --||-O|--|--|--|-1|--|--|-2|--|--|--|--|"}},
        // Strings as degree numbers and the tonic G: the fifth above G is D (2), its third B (1);
        // two strings for three notes.
        {Equal_12 + "fretboard 4:5:6\nG\n7 14\n",
         {"Fretboard positions of 5/4 3/2:", "Match is not exact", Ruler, " ",
          "D    -2||--|--|--|--|-O|--|--|--|-1|--|--|-2|", "G    -O||--|--|--|-1|--|--|-2|--|--|--|--|-O|"}},
        // Exact notes: no warning; 2/1 is octave-equivalent to the tonic and shows "O".
        {Equal_12 + "fretboard 400.0 2/1\n\nC\n",
         {"Fretboard positions of 400.0 2/1:", Ruler, " ", "C    -O||--|--|--|-1|--|--|--|--|--|--|--|-O|"}},
        // A note farther than the tolerance from every fret ends the chart.
        {Equal_12 + "fretboard 5/4 7/4\n\n\n",
         {"Fretboard positions of 5/4 7/4:", "No match found"}},
    };
    for (const Case& c : cases) {
        const Run_Result r = Run_Fretboard(c.script);
        ASSERT_FALSE(r.units.empty()) << c.script;
        EXPECT_EQ(r.units.back(), c.unit) << c.script;
        EXPECT_EQ(r.said, Asked) << c.script;
    }
}

TEST(FretboardConsole, AtMostTwentyFourStringsAreRead) {
    // Twenty-four E strings, an octave apart, and a 25th that would not read: it is ignored.
    std::string strings;
    for (int i = 0; i < 24; ++i) strings += "E ";
    const Run_Result r = Run_Fretboard(Equal_12 + "fretboard 5/4\n\n" + strings + "Z\n");
    ASSERT_FALSE(r.units.empty());
    const Lines& unit = r.units.back();
    const long string_lines = std::count_if(unit.begin(), unit.end(), [](const std::string& l) {
        return l.rfind("E    ", 0) == 0;
    });
    EXPECT_EQ(string_lines, 24);
    // The strings lie 12 degrees apart: 12 frets.
    EXPECT_NE(std::find(unit.begin(), unit.end(), Ruler), unit.end());
    EXPECT_EQ(r.said, Asked);
}

TEST(FretboardConsole, RefusedInput) {
    struct Case {
        std::string script;
        Lines said;
    };
    const Case cases[] = {
        {"fretboard 4:5:6\n", {"Scale is empty"}},
        {Equal_12 + "set notation ji\nfretboard 4:5:6\n", {"Notation system not allowed with this function: JI"}},
        {Equal_12 + "fretboard/chord Nosuch chord\n", {"No chord found: Nosuch chord"}},
        {Equal_12 + "fretboard 4:5:6\n\nE A Z\n",
         With(Asked, {"Cannot match string note names with current notation system"})},
        {Equal_12 + "fretboard 4:5:6\nH7\n\n", With(Asked, {"Cannot match string note names with current notation system"})},
        // Three equal steps carry C, E and G# only.
        {"equaltemp 3\nfretboard 4:5:6\n\nE D\n", With(Asked, {"String note names not all matched with scale"})},
        // The notes are searched upwards from the tonic, which therefore cannot lie below 0.
        {Equal_12 + "fretboard 4:5:6\n-1\n\n", With(Asked, {"Illegal parameter"})},
        // String degrees beyond the 32-bit range.
        {Equal_12 + "fretboard 4:5:6\n\n2147483647 0\n", With(Asked, {"Illegal parameter"})},
    };
    for (const Case& c : cases) {
        const Run_Result r = Run_Fretboard(c.script);
        EXPECT_EQ(r.said, c.said) << c.script;
        // The chart never appears after a refusal.
        for (const Lines& unit : r.units)
            for (const std::string& line : unit) EXPECT_EQ(line.find("Fretboard positions"), std::string::npos) << c.script;
    }
}

TEST(FretboardConsole, ChordModeScaleAndNoteNameForms) {
    struct Case {
        std::string script;
        Lines unit;  // the last unit
    };
    const Case cases[] = {
        // The chord's name first (the whole name, any letter case, stops the search at its entry);
        // its tones 5/4 and 3/2 then chart like the pitch list.
        {Equal_12 + "fretboard/chord major triad, otonal triad\n\n\n",
         With({"Major triad, Otonal triad"}, Guitar_Triad)},
        // The major mode of the scale: seven notes, more than the strings can each take.
        {Equal_12 + "fretboard/mode 2 2 1 2 2 2 1\n\nC\n",
         {"Fretboard positions of 200.0 400.0 500.0 700.0 900.0 1100.0 2/1:", Ruler, " ",
          "C    -O||--|-1|--|-2|-3|--|-4|--|-5|--|-6|-O|"}},
        // A name pattern that several modes match: the warning opens the unit, the first mode
        // (the major one) is charted; every fret of the mode's degrees is marked.
        {Equal_12 + "fretboard/mode *ionian*\n\n\n",
         {"Warning: 2 more modes match this name pattern",
          "Fretboard positions of 200.0 400.0 500.0 700.0 900.0 1100.0 2/1:", Ruler, " ",
          "E    -2||-3|--|-4|--|-5|--|-6|-O|--|-1|--|-2|", "B    -6||-O|--|-1|--|-2|-3|--|-4|--|-5|--|-6|",
          "G    -4||--|-5|--|-6|-O|--|-1|--|-2|-3|--|-4|", "D    -1||--|-2|-3|--|-4|--|-5|--|-6|-O|--|-1|",
          "A    -5||--|-6|-O|--|-1|--|-2|-3|--|-4|--|-5|", "E    -2||-3|--|-4|--|-5|--|-6|-O|--|-1|--|-2|"}},
        // Note names on the frets: the two-letter names of the system ("C#") widen every cell
        // to four columns.
        {Equal_12 + "fretboard/notation 4:5:6\n\nC\n",
         {"Fretboard positions of 5/4 3/2:", "Match is not exact",
          "     0    1   2   3   4   5   6   7   8   9  10  11  12", " ",
          "C    C-||---|---|---|-E-|---|---|-G-|---|---|---|---|-C-|"}},
        // A scale memory: memory 0 is the current scale.
        {Equal_12 + "fretboard/scale 0\n\nC\n",
         {"Fretboard positions of 100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1:",
          Ruler, " ", "C    -O||-1|-2|-3|-4|-5|-6|-7|-8|-9|-a|-b|-O|"}},
    };
    for (const Case& c : cases) {
        const Run_Result r = Run_Fretboard(c.script);
        ASSERT_FALSE(r.units.empty()) << c.script;
        EXPECT_EQ(r.units.back(), c.unit) << c.script;
        EXPECT_EQ(r.said, Asked) << c.script;
    }
}
