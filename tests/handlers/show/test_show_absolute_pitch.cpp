// SHOW/FREQUENCY SCALE and its variants, SHOW PITCH, SHOW ANGLE and SHOW/CHORD SCALE as typed:
// the columns of the frequency lines, the MTS word's limits, the wrapped frequency line, the
// pitch lines, the angle of prime vectors and the chord found in the chord list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_functions.hpp"
#include "model/intervals.hpp"
#include "orvel_build_paths.h"
#include "support/catalogue_home.hpp"
#include "support/command_session.hpp"

namespace {

// A line with each text starting in its column (columns from 1), trailing blanks cut.
std::string At(std::vector<std::pair<int, std::string>> pieces) {
    std::string line;
    for (const auto& [column, text] : pieces) {
        // The gap up to the next column is filled with blanks only when the line is still too
        // short. In the first expected line "  0:" ends in column 4, so the piece for column 6
        // first pads column 5. A piece that starts inside the text already laid overwrites it, so
        // the pieces are given from left to right. Columns start at 1: a column of 0 would turn
        // into a huge size_t.
        if (line.size() < static_cast<size_t>(column - 1)) line.resize(static_cast<size_t>(column - 1), ' ');
        line.replace(static_cast<size_t>(column - 1), text.size(), text);
    }
    return line;
}

// Cuts the text at each newline, and the newline itself is dropped. An empty line in the middle is
// kept as an empty string, empty text gives no lines, and anything after the last newline is left
// out, so a listing must end its last line to be counted.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

struct ShowAbsolute : Command_Session {
    // Puts the pitches straight into the shared current scale without typing a command. 1/1 is not
    // among them: the listings show it as degree 0, so "3/2 2/1" gives three lines.
    void Current(const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Current_Scale(), pitches); }
};

}  // namespace

// The columns of one line all follow from its ratio. For 3/2 the frequency is 261.6256 * 1.5 =
// 392.4383, the octave value 8 + log2(1.5) = 8.584963 and the MIDI note 60 + 12 * 0.584963 =
// 67.01955.
TEST_F(ShowAbsolute, FrequencyLineColumns) {
    Current("3/2 2/1");
    Run("show/frequency scale");
    const Lines lines = Lines_Of(Output());
    ASSERT_EQ(lines.size(), 3u) << Output();
    // The frequency after the label, "Hertz", the octave-point-decimal value from column 30, the
    // MIDI note from column 44 and the octave with the cents above its C from column 61.
    EXPECT_EQ(lines[0], At({{1, "  0:"}, {6, " 261.625565301"}, {21, "Hertz"}, {30, " 8.000000"}, {40, "oct"},
                            {44, "MIDI: 60.000000"}, {61, " 4 0.000 El"}}));
    EXPECT_EQ(lines[1], At({{1, "  1:"}, {6, " 392.438347951"}, {21, "Hertz"}, {30, " 8.584963"}, {40, "oct"},
                            {44, "MIDI: 67.019550"}, {61, " 4 701.955 El"}}));
    // 19 characters cover just the label and the frequency; the rest of the line follows the
    // layout checked above.
    EXPECT_EQ(lines[2].substr(0, 19), "  2:  523.251130601");
}

TEST_F(ShowAbsolute, VariantsOfTheFrequencyListing) {
    // Each variant's line for 3/2 at the default base frequency.
    struct Case {
        const char* command;
        std::string line;
    };
    // The MTS word is the MIDI note in steps of 1/16384 semitone: 67.01955 * 16384 = 1098048 after
    // rounding.
    const std::vector<Case> cases = {
        {"show/midi_note scale", "  1:  67.019550009"},
        {"show/mts scale", "  1:  1098048"},
        {"show/octcps scale", At({{1, "  1:"}, {26, " 8.584963"}, {36, "oct"}})},
        {"show/hertz scale", At({{1, "  1:"}, {6, " 392.438347951"}, {21, "Hertz"}, {30, " G"}})},
    };
    Current("3/2");
    for (const Case& c : cases) {
        Run(c.command);
        const Lines lines = Lines_Of(Output());
        ASSERT_EQ(lines.size(), 2u) << c.command << "\n" << Output();
        // Only the beginning is compared, so a case may give the part of the line that matters to
        // it and leave the rest open.
        EXPECT_EQ(lines[1].substr(0, c.line.size()), c.line) << c.command;
        // A prefix match would not notice a MIDI column further right, so its absence is checked
        // separately.
        if (std::string(c.command) == "show/hertz scale") {
            EXPECT_EQ(lines[1].find("MIDI"), std::string::npos);
        }
    }
}

TEST_F(ShowAbsolute, SwitchesAndTheFirstDegree) {
    Current("9/8 5/4 3/2 2/1");
    // The switches stay in force for the commands after them, the second listing below included.
    // Starting at degree 3 leaves 3/2 and 2/1 of the four pitches, hence two lines.
    Run({"set index off", "set unit off", "set first 3", "show/frequency scale"});
    const Lines lines = Lines_Of(Output());
    ASSERT_EQ(lines.size(), 2u) << Output();
    // Without the unit the octave-point-decimal value still starts in column 26 at the earliest.
    EXPECT_EQ(lines[0], At({{1, " 392.438347951"}, {26, " 8.584963"}, {42, "MIDI: 67.019550"}, {61, " 4 701.955 El"}}));
    Run("show/octcps scale");
    EXPECT_EQ(Lines_Of(Output()), (Lines{At({{26, " 8.584963"}}), At({{26, " 9.000000"}})}));
}

TEST_F(ShowAbsolute, MtsWordsAtTheirLimits) {
    struct Case {
        // Octaves above MIDI note 0, so that 1/1 at its default of note 60 is 5.0. One octave is
        // 12 * 16384 = 196608 steps: 5 * 196608 = 983040.
        double octaves;
        int32_t word;
    };
    // Halves round up; below MIDI note 0 gives 0; the largest word is 16#1FFFFE#.
    for (const Case& c : std::vector<Case>{{5.0, 983040},
                                           {6.0, 1179648},
                                           {0.5 / 196608.0, 1},
                                           {0.49 / 196608.0, 0},
                                           {-0.001, 0},
                                           {127.9998 / 12.0, 2097149},
                                           {10.666656861490008, 2097150},
                                           {20.0, 2097150}})
        EXPECT_EQ(Scale_Functions::Mts_Word(c.octaves), c.word) << c.octaves;
    // Pitches this far out raise an error instead of being held at the limits as 20.0 and -0.001
    // are: 20000 * 196608 = 3932160000 is more than an int32_t holds.
    EXPECT_THROW(Scale_Functions::Mts_Word(20000.0), CONSTRAINT_ERROR);
    EXPECT_THROW(Scale_Functions::Mts_Word(-20000.0), CONSTRAINT_ERROR);
}

TEST_F(ShowAbsolute, MtsOfVeryLowAndHighPitches) {
    // 1/64 lies six octaves below 1/1, which is one octave below MIDI note 0, and so gives 0.
    // 1000/1 is almost ten octaves up, past the top at about 5.67 octaves above 1/1, and shares
    // the largest word with 2000/1.
    Current("1/64 1000/1 2000/1");
    Run("show/mts scale");
    EXPECT_EQ(Lines_Of(Output()), (Lines{"  0:  983040", "  1:  0", "  2:  2097150", "  3:  2097150"}));
}

TEST_F(ShowAbsolute, FrequencyLineWrapsAndStartsAtDegreeZero) {
    // Each item takes 9 characters with its blank, so three make 27 and a fourth would need 36 of
    // the 30 columns.
    capture.Set_Page(30, 100);
    Current("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // The first degree set here does not shorten the line form: all eight frequencies appear, from
    // 1/1 on.
    Run({"set first 3", "show/frequency/line scale"});
    EXPECT_EQ(Lines_Of(Output()), (Lines{" 261.6256 294.3288 327.0320", " 348.8341 392.4383 436.0426",
                                         " 490.5479 523.2511"}));
}

TEST_F(ShowAbsolute, EmptyScaleListsTheBaseFrequency) {
    // With no pitches only degree 0 is left, at the base frequency itself. 440 Hertz is MIDI note
    // 69, so the second listing also shows that the note follows the frequency set before it.
    Run({"set frequency 440", "show/frequency/line scale"});
    EXPECT_EQ(Output(), " 440.0000\n");
    Run("show/midi_note scale");
    EXPECT_EQ(Output(), "  0:  69.000000000\n");
}

TEST_F(ShowAbsolute, PitchLines) {
    struct Case {
        const char* command;
        const char* line;
    };
    // The order matters for the bare "show pitch": it comes after 5/4 and still gives 3/2, so it
    // does not repeat the pitch typed last. The exponents of 45/32 are those of 2, 3 and 5: 2^-5 *
    // 3^2 * 5.
    for (const Case& c : std::vector<Case>{
             {"show pitch 3/2", " 3/2    701.9550008654 cents    1.5000000000    392.4383 Hertz"},
             {"show pitch 700.0", " 700.000 cents    700.0000000000 cents    1.4983070769    391.9954 Hertz"},
             {"show/cents pitch 5/4", " 386.3137138648"},
             {"show pitch", " 3/2    701.9550008654 cents    1.5000000000    392.4383 Hertz"},
             {"show/exponents pitch 45/32", "|-5 2 1>"},
         }) {
        EXPECT_TRUE(Run(c.command).empty()) << c.command;
        EXPECT_EQ(Output(), std::string(c.line) + "\n") << c.command;
    }
    Run("show/exponents pitch 700.0");
    EXPECT_EQ(Output(), "") << "a real pitch has no exponents";
    // A pitch that cannot be read is answered by a message, which Run returns; the listings are
    // read from Output.
    EXPECT_EQ(Run("show pitch xyz"), Lines{"Illegal parameter"});
}

TEST_F(ShowAbsolute, PitchAttributesHaveTheirValuesInColumnSixteen) {
    Run("show/attribute pitch 5/4");
    const Lines lines = Lines_Of(Output());
    ASSERT_GT(lines.size(), 20u) << Output();
    EXPECT_EQ(lines.front().substr(0, 15), "BP:            ");
    bool cents = false;
    for (const std::string& l : lines) {
        // The label padded to 15 columns, then a value that is not empty.
        ASSERT_GT(l.size(), 15u) << l;
        // The first colon of the line must also be the last one within the 15 columns of the
        // label. A colon further right, in the value, is allowed.
        EXPECT_EQ(l.find(':'), l.find_last_of(':', 14)) << l;
        EXPECT_NE(l.find_first_not_of(' ', 15), std::string::npos) << "no empty value is listed: " << l;
        if (l.rfind("CENTS:", 0) == 0) {
            cents = true;
            EXPECT_EQ(l.substr(15), " 386.3137") << "in 9 characters";
        }
    }
    // Without this flag the test would pass even if the CENTS line were missing, as its check runs
    // only when the line is found.
    EXPECT_TRUE(cents);
    // The note names of the current notation system close the list.
    EXPECT_EQ(lines.back(), At({{1, "E12:"}, {16, "E    Fb"}}));
}

TEST_F(ShowAbsolute, AnglesBetweenPrimeVectors) {
    struct Case {
        const char* command;
        const char* line;
    };
    // The vectors hold the exponents of the primes without 2, or without the prime given as third
    // argument. By default 3/2 and 5/4 are (1, 0) and (0, 1), at right angles. Without 3 they are
    // (-1, 0) and (-2, 1) over 2 and 5, and the cosine is 2 / sqrt(5) = 0.894427.
    for (const Case& c : std::vector<Case>{
             {"show angle 3/2 5/4", " 90.000000 degrees, cosine =  0.000000"},
             {"show angle 3/2 5/4 3", " 26.565051 degrees, cosine =  0.894427"},
             {"show angle 3/2 3/2", " 0.000000 degrees, cosine =  1.000000"},
             {"show angle 3/2 4/3", " 180.000000 degrees, cosine = -1.000000"},
         }) {
        EXPECT_TRUE(Run(c.command).empty()) << c.command;
        EXPECT_EQ(Output(), std::string(c.line) + "\n") << c.command;
    }
    // Each of these has a pitch whose vector vanishes: 2/1 when 2 is left out, 3/1 when 3 is, and
    // 1/1 with any prime. No angle exists then, and nothing is listed besides the message.
    for (const char* zero : {"show angle 2/1 3/2", "show angle 3/2 1/1", "show angle 3/1 5/4 3"}) {
        EXPECT_EQ(Run(zero), Lines{"One or both is vector with length 0"}) << zero;
        EXPECT_EQ(Output(), "") << zero;
    }
    // A pitch in cents has no prime exponents, so it is refused with a different message from the
    // zero vector.
    EXPECT_EQ(Run("show angle 700.0 3/2"), Lines{"Invalid argument for operation"});
    EXPECT_EQ(Run("show angle 3/2 5/4 0"), Lines{"Illegal parameter"});
}

TEST_F(ShowAbsolute, ChordOfTheScaleAndItsName) {
    // Chords of at most three tones above the root: a four-note scale is no chord of the list.
    Catalogue_Home home({{"chordnam.par", work.Write("chords.par", "! chords\n10\n3\n4:5:6 Major triad\n"
                                                                      "10:12:15 Minor triad\n4:5:6:7 Dominant seventh\n")}});
    struct Case {
        const char* pitches;
        Lines lines;
    };
    // The chord is the scale with 1/1 brought to whole numbers: 1, 6/5 and 3/2 times 10 give
    // 10:12:15. A chord that is not in the list, such as 8:9:12, has no second line.
    for (const Case& c : std::vector<Case>{{"5/4 3/2", {" 4:5:6", "Major triad"}},
                                           {"6/5 3/2", {" 10:12:15", "Minor triad"}},
                                           {"9/8 3/2", {" 8:9:12"}},
                                           {"5/4 3/2 7/4 2/1", {" 4:5:6:7:8"}},
                                           {"5/4 3/2 7/4", {" 4:5:6:7", "Dominant seventh"}}}) {
        Current(c.pitches);
        Run("show/chord scale");
        EXPECT_EQ(Lines_Of(Output()), c.lines) << c.pitches;
    }
}

TEST_F(ShowAbsolute, AFileMaskListsEachFile) {
    work.Write("a.orv", "! a.orv\n!\nFirst\n 1\n!\n 2/1\n");
    work.Write("b.orv", "! b.orv\n!\nSecond\n 1\n!\n 3/1\n");
    Run("show/mts scale *.orv");
    const std::string out = Output();
    // The offsets let each word be looked for after its own scale's title, without depending on
    // which file is listed first.
    const size_t first = out.find("First\n"), second = out.find("Second\n");
    ASSERT_NE(first, std::string::npos) << out;
    ASSERT_NE(second, std::string::npos) << out;
    // 2/1 is 6 octaves above MIDI note 0: 6 * 196608 = 1179648.
    EXPECT_NE(out.find("  1:  1179648\n", first), std::string::npos) << out;
    // 3/1 lies 19.02 semitones above 1/1.
    EXPECT_NE(out.find("  1:  1294656\n", second), std::string::npos) << out;
    // No scale was set in this test, so a length of 0 shows that neither file ended up in the
    // current scale.
    EXPECT_EQ(Scale_Desktop::Current_Length(), 0) << "the current scale stays as it was";
}

TEST_F(ShowAbsolute, QuittingThePagerEndsTheListing) {
    // The 13 lines of the scale do not fit a page of 6, so the pager has to stop. The answer is
    // queued before the command that will ask for it, once for each command.
    capture.Set_Page(80, 6);
    Run({"set pause on", "equaltemp 12"});
    capture.Answer("q");
    EXPECT_EQ(Run("show/frequency scale").back(), "Cancelled");
    EXPECT_EQ(Output().find(" 12:"), std::string::npos) << Output();
    // Quitting is reported as "Cancelled" but does not count as a failed command.
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    capture.Answer("q");
    EXPECT_EQ(Run("show mapping").back(), "Cancelled");
    EXPECT_EQ(Output().find(" 12:"), std::string::npos) << Output();
    EXPECT_EQ(Output().find("Frequency for middle key"), std::string::npos) << Output();
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    // The cancelled listings must leave nothing behind: the next command prints its line in full.
    Run({"set pause off", "show pitch 3/2"});
    EXPECT_EQ(Output(), " 3/2    701.9550008654 cents    1.5000000000    392.4383 Hertz\n");
}

TEST_F(ShowAbsolute, PitchInTheCalculatorsUnits) {
    // Two units of our own: one per octave, one of the tone's period.
    Catalogue_Home home({{"calcval.par", work.Write("units.par", "! units\nFactor / unit name\n1200.0\ncents\n~\n"
                                                                   "-1000.0\nmilliseconds of period\n~\n")}});
    // The names must be loaded before the cases are built, since Name_Of_Ratio is called while the
    // vector is filled.
    Intervals::Load(ORVEL_SOURCE_DIR "/data/intnam.par");
    struct Case {
        const char* command;
        Lines lines;
    };
    // A ratio starts with its prime factors and ends with its interval name, and 600.0 has
    // neither. The last number is the reciprocal of the octaves, 1 / 0.5849625 = 1.7095113, which
    // is why 1/1 below has no such line.
    for (const Case& c : std::vector<Case>{
             {"show/units pitch 3/2",
              {"3/2 = 2^-1.3 = 1.50000000000", "size is  701.95500086539 cents,  176.073713 savarts/eptamerides, or",
               " 359.291361 schismas", " 32.639521 syntonic commas ( 816/25 )", " 29.921342 Pythagorean commas ( 748/25 )",
               " 701.955001 cents", " 2.548171 milliseconds of period", " 0.5849625007 octaves, 1.7095112914 / octave",
               Intervals::Name_Of_Ratio({3, 2})}},
             {"show/units pitch 600.0",
              {" 1.41421356237", "size is  600.00000000000 cents,  150.500000 savarts/eptamerides, or",
               " 307.106319 schismas", " 27.898815 syntonic commas ( 279/10 )",
               " 25.575436 Pythagorean commas ( 665/26 )", " 600.000000 cents", " 2.702743 milliseconds of period", " 0.5000000000 = 1/2 octaves, 2.0000000000 / octave"}},
         }) {
        EXPECT_TRUE(Run(c.command).empty()) << c.command;
        EXPECT_EQ(Lines_Of(Output()), c.lines) << c.command;
    }
    // The octaves line of 2/1 names the whole number; 1/1 has none.
    Run("show/units pitch 2/1");
    // The newlines on both sides make sure that this is a whole line and not part of a longer one.
    EXPECT_NE(Output().find("\n 1.0000000000 = 1 octaves, 1.0000000000 / octave\n"), std::string::npos) << Output();
    Run("show/units pitch 1/1");
    EXPECT_EQ(Output().find("octaves"), std::string::npos) << Output();
}

TEST_F(ShowAbsolute, NoteNamesInEveryNotationSystem) {
    Run("show/notation pitch 3/2");
    const Lines lines = Lines_Of(Output());
    ASSERT_GT(lines.size(), 20u) << Output();
    bool twelve = false;
    for (const std::string& l : lines) {
        // The code and ":" before column 8; the title from column 23.
        ASSERT_GT(l.size(), 22u) << l;
        EXPECT_NE(l.find(':'), std::string::npos) << l;
        EXPECT_LT(l.find(':'), 7u) << l;
        // Index 7 is column 8, where the note name begins.
        EXPECT_NE(l[7], ' ') << l;
        if (l.rfind("E12:", 0) == 0) {
            twelve = true;
            EXPECT_EQ(l.substr(0, 8), "E12:   G") << l;
            EXPECT_EQ(l.substr(22), Pitch_Notations::Title_Of(Pitch_Notations::Notation_Code::E12)) << l;
        }
    }
    EXPECT_TRUE(twelve);
    // A view narrower than the title's column cuts the lines (characters, not the bytes of the
    // view's UTF-8).
    capture.Set_Page(12, 100);
    Run("show/notation pitch 3/2");
    for (const std::string& l : Lines_Of(Output())) {
        size_t characters = 0;
        // In UTF-8 every byte after the first of a character has the form 10xxxxxx. Skipping those
        // counts a sign of two or three bytes once.
        for (unsigned char b : l) characters += (b & 0xC0) != 0x80;
        EXPECT_LE(characters, 12u) << l;
    }
}
