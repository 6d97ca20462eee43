// The frequency listings, SHOW PITCH, SHOW ANGLE, SHOW/CHORD SCALE, SHOW MAPPING and the small
// SHOW commands run by orvel-console with the shipped data: the lines a user reads, and the
// messages of refused input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

using Console_Process::Last_Section;

struct Case {
    std::string script;  // the commands; the last one's output unit is checked
    Lines lines;         // lines that the unit holds, in this order (not necessarily adjacent)
    std::string error;   // an error line expected on the status line, or none
    bool exact;          // the unit holds these lines and no others

    Case(std::string s, Lines l, std::string e = {}, bool x = false)
        : script(std::move(s)), lines(std::move(l)), error(std::move(e)), exact(x) {}
};

// Runs Script in a working directory holding the scale fixture just_major.orv and two scales of
// the test's own; the shipped data serves as home directory.
Console_Process::Result Run_Console(const std::string& script) {
    const Temporary_Directory work;
    fs::copy_file(ORVEL_TEST_DATA_DIR "/scales/just_major.orv", work.File("just_major.orv"));
    // Both pitches leave the MIDI range when 1/1 is note 60: 1/64 is six octaves down, 60 - 72 =
    // -12, and 51/1 is about 68.07 semitones up, near 128.07.
    work.Write("extremes.orv", "! extremes.orv\n!\nBelow MIDI note 0 and above 13289.66 Hz\n 2\n!\n 1/64\n 51/1\n");
    work.Write("triad.orv", "! triad.orv\n!\nMajor triad\n 2\n!\n 5/4\n 3/2\n");
    // The prefix stands before the script so that it is in force for each of its commands; Check
    // asks for exit status 0 even from rows that expect an error.
    return Console_Process::Run({}, "set onerror cont\n" + script, std::nullopt, work.Path().string());
}

// A failed ASSERT leaves only this function, so the loops that call it go on with their next row.
void Check(const Case& c) {
    const Console_Process::Result r = Run_Console(c.script);
    ASSERT_EQ(r.status, 0) << c.script << r.errors;
    const Lines section = Last_Section(r.output);
    if (c.exact) {
        EXPECT_EQ(section, c.lines) << c.script << "\n" << r.output;
    } else {
        // Each search starts at the previous match, not at the top, so a line that comes too early
        // in the output counts as missing.
        auto at = section.begin();
        for (const std::string& line : c.lines) {
            at = std::find(at, section.end(), line);
            EXPECT_NE(at, section.end()) << c.script << "\nmissing: '" << line << "'\n" << r.output;
            if (at == section.end()) break;
        }
    }
    EXPECT_EQ(r.errors.find("Command not available"), std::string::npos) << c.script << "\n" << r.errors;
    if (!c.error.empty()) {
        // The added line break makes the message end where the row says; a longer one with the
        // same beginning fails.
        EXPECT_NE(r.errors.find(c.error + "\n"), std::string::npos) << c.script << "\n" << r.errors;
    }
}

}  // namespace

TEST(ShowConsole, AbsolutePitchOfTheScale) {
    // MTS values count 16384 steps to a semitone from MIDI note 0: note 60 gives 60 * 16384 =
    // 983040, and 3/2 at 67.01955 gives 1098048. The extremes are held to the range, at 0 and at
    // 127 * 16384 + 16382 = 2097150.
    for (const Case& c : std::vector<Case>{
             {"equaltemp 12\nshow/midi_note scale\n", {"  0:  60.000000000", "  7:  67.000000000", " 12:  72.000000000"}},
             {"equaltemp 12\nshow/mts scale\n", {"  0:  983040", "  1:  999424", " 12:  1179648"}},
             {"load just_major\nshow/mts scale\n", {"  4:  1098048"}},
             {"load extremes\nshow/mts scale\n", {"  0:  983040", "  1:  0", "  2:  2097150"}, "", true},
             {"set frequency 440\nshow/frequency scale\n",
              {"  0:  440.000000000 Hertz     8.750000 oct MIDI: 69.000000   4 900.000 El"},
              "",
              true},
         })
        Check(c);
    // The wrapped frequency line starts at degree 0 whatever SET FIRST says.
    const Console_Process::Result r = Run_Console("equaltemp 12\nset first 3\nshow/frequency/line scale\n");
    const Lines section = Last_Section(r.output);
    ASSERT_FALSE(section.empty()) << r.output;
    // rfind from position 0 tests only the beginning, so the place where the line wraps does not
    // matter. A list from degree 3 would begin near 311.13.
    EXPECT_EQ(section.front().rfind(" 261.6256 277.1826 293.6648", 0), 0u) << r.output;
}

TEST(ShowConsole, SinglePitchesAnglesAndChords) {
    // The angles fit vectors of prime exponents with one prime left out, 2 unless a third argument
    // names another. Without 2, 3/2 and 5/4 are (1,0) and (0,1), hence 90 degrees; without 3 they
    // are (-1,0) and (-2,1), with cosine 2/sqrt(5) = 0.894427. 2/1 has nothing left without 2,
    // hence the error for length 0.
    for (const Case& c : std::vector<Case>{
             {"show pitch 3/2\n", {" 3/2    701.9550008654 cents    1.5000000000    392.4383 Hertz"}, "", true},
             {"show/units pitch 3/2\n",
              {"3/2 = 2^-1.3 = 1.50000000000", "size is  701.95500086539 cents,  176.073713 savarts/eptamerides, or",
               " 32.639521 syntonic commas ( 816/25 )", " 701.955001 cents", " 0.5849625007 octaves, 1.7095112914 / octave",
               "perfect fifth"}},
             {"show/notation pitch 3/2\n", {"E12:   G    Abb       Notation system for 12-tone equal"}},
             {"show angle 3/2 5/4\n", {" 90.000000 degrees, cosine =  0.000000"}, "", true},
             {"show angle 3/2 5/4 3\n", {" 26.565051 degrees, cosine =  0.894427"}, "", true},
             {"show angle 2/1 3/2\n", {}, "One or both is vector with length 0"},
             {"load triad\nshow/chord scale\n", {" 4:5:6", "Major triad, Otonal triad"}, "", true},
             {"load triad\nshow/chord scale triad\n", {"Major triad", " 4:5:6", "Major triad, Otonal triad"}, "", true},
         })
        Check(c);
}

TEST(ShowConsole, KeyboardMapping) {
    Lines twelve = {"Range         : 0.C  .. 127.G", "Middle        : 60.C",
                    "Reference     : 261.625565 Hertz at note 60.C", "Octave degree : 0 (highest degree of scale)",
                    "Mapping : linear"};
    const char* names[] = {"C ", "C#", "D ", "Eb", "E ", "F ", "F#", "G ", "G#", "A ", "Bb", "B "};
    for (int d = 0; d <= 12; ++d) {
        std::string line = (d < 10 ? "  " : " ") + std::to_string(d) + ":  " + std::to_string(60 + d) + "." +
                           names[d % 12];
        // Pads to 15 characters so that the pitch, which begins with a blank, starts in column 16.
        line.resize(15, ' ');
        line += d == 0 ? " 1/1" : d == 12 ? " 2/1" : " " + std::to_string(100 * d) + ".000";
        twelve.push_back(line);
    }
    // Key 48 lies 12 keys below the middle key 60, so its degree is -12 and its pitch one octave
    // down, 1/2.
    for (const Case& c : std::vector<Case>{
             {"equaltemp 12\nshow mapping\n", twelve, "", true},
             {"equaltemp 12\nshow mapping 48\n", {"Mapping : linear", "-12:  48.C      1/2", " 12:  72.C      2/1"}},
         })
        Check(c);
    // A missing file: the error line alone, no header.
    const Console_Process::Result r = Run_Console("show mapping nosuch\n");
    EXPECT_NE(r.errors.find("Mapping file not found: nosuch.kbm\n"), std::string::npos) << r.errors;
    EXPECT_EQ(r.output.find("Range"), std::string::npos) << r.output;
}

TEST(ShowConsole, SmallShowCommands) {
    // The second number for prime 5 is its base-2 logarithm, 2.321928. The harmonicity weights fit
    // 2(p-1)^2/p: 2 * 4 / 3 = 2.6667 for 3 and 2 * 16 / 5 = 6.4 for 5.
    for (const Case& c : std::vector<Case>{
             {"show primes 10 0\n", {" 29"}, "", true},
             {"show primes 4 1\n", {" 5    2.321928"}, "", true},
             {"show primes 20 10\n", {}, "", true},
             {"show explimit\n", {"Prime: Exponent limits:", "  2:   -31 .. 31", " 29:  -31 .. 31", "Prime limit set: 29"}},
             {"show frequency\n", {"base frequency   : 261.625565 Hertz", "pushed frequency : 261.625565 Hertz"}, "", true},
             {"show harmconst\n", {"Prime:  Harmonicity weighting:", " 2:     1.0000", " 3:     2.6667", " 5:     6.4000"}},
         })
        Check(c);
    const Console_Process::Result r = Run_Console("show time\n");
    const Lines section = Last_Section(r.output);
    ASSERT_FALSE(section.empty()) << r.output;
    // The clock differs from run to run, so only the shape is checked; regex_match must cover the
    // whole line, the leading blank included.
    EXPECT_TRUE(std::regex_match(section.front(), std::regex(" [0-3][0-9]-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|"
                                                             "DEC)-[0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-5][0-9]")))
        << section.front();
}
