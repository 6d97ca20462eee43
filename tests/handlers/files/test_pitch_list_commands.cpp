// LOAD/PITCH, LOAD/CENTS, LOAD/UNFORMATTED, LOAD/CHORD, LOAD/MAPPING, MODE, REDUCE and CATALOGUE
// as typed: what lands in which memory, the lines written, and the errors that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "interpreter/globals.hpp"
#include "support/catalogue_home.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"

namespace {

using Scale_Text::Show;

// Types commands into a session and checks three things after each: the error lines that Run
// returns, the text that Output gives for the latest run, and the contents of the memories. The
// helpers set up the starting state directly, by parsing pitches into the current scale or a
// numbered memory, or by writing input files into the work directory where the commands look for
// them. Most tests run several commands on the same state, so the order of the steps matters:
// later expectations rest on what earlier commands loaded or left alone.
struct PitchListCommands : Command_Session {
    void Current(const std::string& pitches) { Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Current_Scale(), pitches); }
    void Memory(int32_t slot, const std::string& pitches) {
        Scale_Callbacks::Parse_Pitch_List(Scale_Desktop::Slot(slot), pitches);
    }
    // The note count is taken from the pitches themselves, so a file made this way always agrees
    // with its header; files with a wrong count are written by hand. The 1/1 is not listed: "9/8
    // 5/4 3/2 2/1" gives a count of 4 and four pitch lines.
    std::string Scale_File(const std::string& name, const std::string& pitches) {
        std::string text = "! " + name + "\n!\nA test scale\n " + std::to_string(Scale_Text::Words(pitches).size()) + "\n!\n";
        for (const std::string& p : Scale_Text::Words(pitches)) text += " " + p + "\n";
        return work.Write(name, text);
    }
    std::string Pitch_Memory(int32_t m) { return Scale_Text::Image(Scale_Desktop::Pitch_Memory(m)); }
};

}  // namespace

TEST_F(PitchListCommands, LoadPitchFillsThePitchMemoriesFromTheFirstOne) {
    Scale_File("four.orv", "9/8 5/4 3/2 2/1");
    // The file's first pitch goes to memory 2 and its fourth to memory 5. The implied 1/1 of the
    // scale takes no memory, and the neighbours 1 and 6 keep their 1/1.
    EXPECT_TRUE(Run("load/pitch four 2").empty());
    EXPECT_EQ(Pitch_Memory(1), "1/1");
    EXPECT_EQ(Pitch_Memory(2), "9/8");
    EXPECT_EQ(Pitch_Memory(5), "2/1");
    EXPECT_EQ(Pitch_Memory(6), "1/1");
    // Memory 10 is the last, so 9/8 and 5/4 are stored in 9 and 10 before the error reports that
    // 3/2 and 2/1 have no place. A start at 11 is a different error, since that memory itself does
    // not exist.
    EXPECT_EQ(Run("load/pitch four $9"), Lines{"No more pitch memories"});
    EXPECT_EQ(Pitch_Memory(9), "9/8");
    EXPECT_EQ(Pitch_Memory(10), "5/4");
    EXPECT_EQ(Run("load/pitch four 11"), Lines{"Pitch memory does not exist"});
    EXPECT_EQ(Run("load/pitch none 1"), Lines{"Scale file not found: none.orv"});
    // The header promises two notes and only one follows. The 3/2 that could be read must not
    // reach memory 1, which is still 1/1 afterwards.
    work.Write("bad.orv", "! bad.orv\n!\nbad\n 2\n!\n 3/2\n");
    EXPECT_EQ(Run("load/pitch bad 1"), Lines{"Error in file format of bad.orv"});
    EXPECT_EQ(Pitch_Memory(1), "1/1");
}

TEST_F(PitchListCommands, LoadCentsTakesTheFirstNumberOfEachLine) {
    Scale_Desktop::Set_Description(3, "old");
    // The lines cover a CRLF ending, a comment, an empty line, a leading blank with a plus sign,
    // text after the number, a negative value and a number without a decimal point. A plain 1200
    // is still cents, not the ratio 1200/1. Four pitches result, and the old description of memory
    // 3 is cleared.
    work.Write("c.txt", "100.0 cents\r\n! a comment\n\n  +386.3137, major third\n-50\n1200\n");
    EXPECT_TRUE(Run("load/cents c.txt 3").empty());
    EXPECT_EQ(Show(Scale_Desktop::Slot(3)), "1/1 100.000 386.314 -50.000 1200.000");
    EXPECT_EQ(Scale_Desktop::Description_Of(3), "");
    EXPECT_EQ(Scale_Desktop::Last_File(), "c.txt");
    // No default extension: "c" is another file.
    EXPECT_EQ(Run("load/cents c 3"), Lines{"File not found: c"});
    // The failed load leaves the four pitches of the earlier one in memory 3.
    EXPECT_EQ(Scale_Desktop::Length_Of(3), 4);
    EXPECT_EQ(Run("load/cents c.txt 99"), Lines{"Scale does not exist"});
    std::filesystem::create_directory(work.File("sub"));
    // A folder of that name is there but cannot be read as a file.
    EXPECT_EQ(Run("load/cents sub 3"), Lines{"File cannot be read: sub"});
    EXPECT_EQ(Run("load/unformatted sub 3"), Lines{"File cannot be read: sub"});
    EXPECT_EQ(Scale_Desktop::Length_Of(3), 4);
}

TEST_F(PitchListCommands, LoadCentsOverflowKeepsWhatFitted) {
    std::string lines;
    // Two lines more than a scale can hold: the scale is filled to its maximum and the error tells
    // that the rest was dropped.
    for (int k = 1; k <= Scale_Desktop::Max_Scale_Size() + 2; ++k) lines += std::to_string(k) + "\n";
    work.Write("long.txt", lines);
    EXPECT_EQ(Run("load/cents long.txt 1"), Lines{"Overflow in scale size"});
    EXPECT_EQ(Scale_Desktop::Length_Of(1), Scale_Desktop::Max_Scale_Size());
}

TEST_F(PitchListCommands, LoadUnformattedOneScalePerLine) {
    Memory(4, "3/2");
    Scale_Desktop::Set_Description(2, "old");
    // Empty and blank lines use up no memory, so the three scales land in 2, 3 and 4, and the 3/2
    // stored in 4 is replaced. 4:5:6 is a chord over its first number: 5/4 and 6/4 = 3/2. The
    // parentheses invert the scale within its last pitch: 2/1 over 5/4 is 8/5, and 2/1 over 9/8 is
    // 16/9.
    work.Write("u.txt", "9/8 5/4 3/2 2/1\n\n   \t\n4:5:6\n(9/8 5/4 2/1)\n");
    EXPECT_TRUE(Run("load/unformatted u.txt 2").empty());
    EXPECT_EQ(Show(Scale_Desktop::Slot(2)), "1/1 9/8 5/4 3/2 2/1");
    EXPECT_EQ(Show(Scale_Desktop::Slot(3)), "1/1 5/4 3/2");
    EXPECT_EQ(Show(Scale_Desktop::Slot(4)), "1/1 8/5 16/9 2/1");
    EXPECT_EQ(Scale_Desktop::Description_Of(2), "");
    EXPECT_EQ(Scale_Desktop::Length_Of(5), 0);
}

TEST_F(PitchListCommands, LoadUnformattedNoteCountAndItsErrors) {
    work.Write("u.txt", "1 2 3 4 5\n1 2 3\n\n6 7 8 9 10\n");
    // The last parameter selects lines by their number of notes. The line of three is skipped
    // without taking a memory, so 6 to 10 goes to memory 2 and memory 3 stays empty.
    EXPECT_TRUE(Run("load/unformatted u.txt 1 5").empty());
    EXPECT_EQ(Scale_Desktop::Length_Of(1), 5);
    EXPECT_EQ(Show(Scale_Desktop::Slot(2)), "1/1 6/1 7/1 8/1 9/1 10/1");
    EXPECT_EQ(Scale_Desktop::Length_Of(3), 0);

    EXPECT_EQ(Run("load/unformatted u.txt 10 -1"), Lines{"Illegal parameter"});
    EXPECT_EQ(Scale_Desktop::Length_Of(10), 0);
    EXPECT_EQ(Run("load/unformatted none.txt 10"), Lines{"File not found: none.txt"});

    // Loading stops at x/y. Memory 10 already has the first line; the valid 5/4 after the bad line
    // is not loaded into 11.
    work.Write("bad.txt", "3/2 2/1\n3/2 x/y\n5/4\n");
    EXPECT_EQ(Run("load/unformatted bad.txt 10"), Lines{"Error in file format of bad.txt"});
    EXPECT_EQ(Show(Scale_Desktop::Slot(10)), "1/1 3/2 2/1") << "memories filled before the error stay";
    EXPECT_EQ(Scale_Desktop::Length_Of(11), 0);

    // Memory 30 is the last one for scales: it receives the first line's five notes, and the
    // second line finds no memory left.
    EXPECT_EQ(Run("load/unformatted u.txt 30"), Lines{"No more scale memories"});
    EXPECT_EQ(Scale_Desktop::Length_Of(30), 5);
}

TEST_F(PitchListCommands, LoadChordIntoTheFirstEmptyMemory) {
    Catalogue_Home home({{"chordnam.par", work.Write("chords.par", "10\n4\n4:5:6 Major triad\n10:12:15 Minor triad\n"
                                                                      "4:5:6:7 Harmonic seventh\n")}});
    // The current scale and memory 1 are occupied, which makes 2 the first empty memory.
    Current("3/2");
    Memory(1, "2/1");
    // The pattern fits both triads, but without /ALL only the first match is loaded.
    EXPECT_TRUE(Run("load/chord *triad").empty());
    EXPECT_EQ(Output(), "Major triad loaded to nr. 2\n");
    EXPECT_EQ(Show(Scale_Desktop::Slot(2)), "1/1 5/4 3/2");
    EXPECT_EQ(Scale_Desktop::Description_Of(2), "Major triad");

    // /ALL goes on into the empty memories after it; a stored scale is never overwritten.
    Memory(4, "9/8");
    // The three chords go to 3, 5 and 6, passing over the occupied 4. 10:12:15 becomes 12/10 = 6/5
    // and 15/10 = 3/2.
    EXPECT_TRUE(Run("load/chord/all *").empty());
    EXPECT_EQ(Output(), "Major triad loaded to nr. 3\nMinor triad loaded to nr. 5\nHarmonic seventh loaded to nr. 6\n");
    EXPECT_EQ(Show(Scale_Desktop::Slot(4)), "1/1 9/8");
    EXPECT_EQ(Show(Scale_Desktop::Slot(5)), "1/1 6/5 3/2");

    const std::string before = Show(Scale_Desktop::Slot(7));
    EXPECT_EQ(Run("load/chord xyz"), Lines{"No chords \"xyz\" found"});
    EXPECT_EQ(Run("load/chord/all xyz"), Lines{"No chords \"xyz\" found"});
    EXPECT_EQ(Scale_Desktop::Length_Of(7), 0);
    EXPECT_EQ(Run("load/chord [major"), Lines{"Illegal pattern"});
}

TEST_F(PitchListCommands, LoadChordAllStopsWhenTheMemoriesAreFull) {
    Catalogue_Home home({{"chordnam.par", work.Write("chords.par", "10\n4\n4:5:6 Major triad\n10:12:15 Minor triad\n")}});
    // This fills the current scale and the memories up to 29, leaving 30 as the only empty one.
    // The major triad takes it, and the minor triad brings the error.
    for (int32_t k = 0; k < Scale_Desktop::Scale_Count(); ++k) Memory(k, "2/1");
    EXPECT_EQ(Run("load/chord/all *triad"), Lines{"No more scale memories"});
    EXPECT_EQ(Output(), "Major triad loaded to nr. 30\n");
    EXPECT_EQ(Run("load/chord minor"), Lines{"No more scale memories"});
    EXPECT_EQ(Show(Scale_Desktop::Slot(29)), "1/1 2/1");
}

TEST_F(PitchListCommands, LoadMappingAndTheReferenceNote) {
    Current("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // Seven white keys a period; the reference key 62 (D) at 293.66 Hz.
    work.Write("white.kbm", "! white.kbm\n12\n0\n127\n60\n62\n293.6647679\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n");
    // Key 62 is two keys above middle key 60 and is mapped to degree 1, which is 9/8. Key 60
    // therefore sounds at 293.6647679 / (9/8) = 261.0353 Hz.
    EXPECT_TRUE(Run("load/mapping white").empty());
    EXPECT_EQ(Output(), "Frequency for middle key 60 is 261.0353 Hz. (with current scale)\n");
    EXPECT_EQ(Note_Map::Reference_Key(Scale_Desktop::Current_Map()), 62);

    // Reference key 61 is unmapped: the frequency goes back one degree of the scale.
    work.Write("black.kbm", "! black.kbm\n12\n0\n127\n60\n61\n277.1826\n7\n0\nx\n1\nx\n2\n3\nx\n4\nx\n5\nx\n6\n");
    // With 9/8 as the interval again, 277.1826 / (9/8) = 246.3845 Hz. The missing mapping is a
    // warning after the frequency, not an error that stops the load.
    Run("load/mapping black.kbm");
    EXPECT_EQ(Output(), "Frequency for middle key 60 is 246.3845 Hz. (with current scale)\n"
                        "Warning: reference note is not mapped\n");

    // The ending _3 of the name brings the multichannel message. The reference key is the middle
    // key itself, so its 440 Hz is reported unchanged and without mention of the current scale.
    work.Write("plain_3.kbm", "! plain_3.kbm\n0\n0\n127\n60\n60\n440.0\n0\n");
    Run("load/mapping plain_3");
    EXPECT_EQ(Output(), work.File("plain_3.kbm") + " belongs to a set of multichannel mapping files\n"
                                                   "Frequency for middle key 60 is 440.0000 Hz.\n");
    // A pattern is accepted for the file name; plain_3.kbm is the one mapping file here that it
    // fits.
    Run("load/mapping pl*");
    EXPECT_EQ(Output(), work.File("plain_3.kbm") + " belongs to a set of multichannel mapping files\n"
                                                   "Frequency for middle key 60 is 440.0000 Hz.\n");
}

TEST_F(PitchListCommands, LoadMappingErrorsKeepTheMapping) {
    work.Write("plain.kbm", "! plain.kbm\n0\n0\n127\n60\n60\n440.0\n0\n");
    Run("load/mapping plain");
    EXPECT_EQ(Run("load/mapping none"), Lines{"Mapping file not found: " + work.File("none.kbm")});
    EXPECT_FALSE(Globals::Mapping_Changed);
    // The word abc stands where the reference frequency belongs, so the file fails on its format;
    // the next file fails on its size of 200 instead.
    work.Write("bad.kbm", "! bad.kbm\n1\n0\n127\n60\n60\nabc\n0\n0\n");
    EXPECT_EQ(Run("load/mapping bad"), Lines{"Error in file format of " + work.File("bad.kbm")});
    work.Write("big.kbm", "! big.kbm\n200\n0\n127\n60\n60\n440\n0\n");
    EXPECT_EQ(Run("load/mapping big"), Lines{"Overflow in map size"});
    EXPECT_EQ(Note_Map::Reference_Frequency(Scale_Desktop::Current_Map()), 440.0);
}

TEST_F(PitchListCommands, CheckMappingReferenceOfTheDefaultMapping) {
    Note_Map::Key_Map map(128);
    // The check is called directly, not through a typed command, so the test opens and closes the
    // output itself. The expected 261.6256 Hz is middle C in equal temperament with A at 440 Hz.
    Scale_Win_Interface::Begin_Output(false);
    Scale_Callbacks::Check_Mapping_Reference(map);
    Scale_Win_Interface::End_Output();
    EXPECT_NE(capture.Output().find("Frequency for middle key 60 is 261.6256 Hz.\n"), std::string::npos);
}

TEST_F(PitchListCommands, ModeAndItsComplement) {
    Run("equaltemp 12");
    // The steps add up to 12 and keep degrees 2, 4, 5, 7, 9, 11 and 12. The complement keeps the
    // others, 1, 3, 6, 8 and 10, together with the closing 2/1. MODE replaces the current scale,
    // so the twelve notes are made anew before each use.
    EXPECT_TRUE(Run("mode 2 2 1 2 2 2 1").empty());
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), "1/1 200.000 400.000 500.000 700.000 900.000 1100.000 2/1");
    Run({"equaltemp 12", "mode/complement 2 2 1 2 2 2 1"});
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), "1/1 100.000 300.000 600.000 800.000 1000.000 2/1");
    Run("equaltemp 12");
    // These steps add up to 13, one more than the scale has notes, and the scale keeps its 12.
    EXPECT_EQ(Run("mode 2 2 2 2 2 2 1"), Lines{"Scale and mode size are unequal"});
    EXPECT_EQ(Scale_Desktop::Current_Length(), 12);
    Run("clear");
    EXPECT_EQ(Run("mode 2 2 1 2 2 2 1"), Lines{"Scale is empty"});
}

TEST_F(PitchListCommands, WarningAboutMoreModes) {
    struct Case {
        int32_t matches;
        const char* line;
    } cases[] = {{0, ""},
                 {1, ""},
                 {2, "Warning: 1 more mode matches this name pattern\n"},
                 {3, "Warning: 2 more modes match this name pattern\n"},
                 {12, "Warning: 11 more modes match this name pattern\n"}};
    for (const Case& c : cases) {
        // The captured output grows from case to case, so only the part written after this mark is
        // compared.
        const size_t mark = capture.Output().size();
        Scale_Callbacks::Warn_More_Mode_Matches(c.matches, true);
        EXPECT_EQ(capture.Output().substr(mark), c.line) << c.matches;
    }
}

TEST_F(PitchListCommands, ReduceByAPeriod) {
    // Each pitch is moved by whole periods into the octave above 1/1: 3/1 becomes 3/2, 9/4 becomes
    // 9/8, and 1/3 goes up two octaves to 4/3. With /UPPER only pitches above the period move, so
    // 1/3 stays.
    Memory(3, "3/1 9/4 1/3");
    EXPECT_TRUE(Run("reduce 2/1 3").empty());
    EXPECT_EQ(Show(Scale_Desktop::Slot(3)), "1/1 3/2 9/8 4/3");
    Memory(3, "3/1 9/4 1/3");
    Run("reduce/upper 2/1 3");
    EXPECT_EQ(Show(Scale_Desktop::Slot(3)), "1/1 3/2 9/8 1/3");
    Current("5/1 1/5");
    // Without a memory number the current scale is reduced, and a period in cents gives results in
    // cents: 5/1 is 2786.314 - 2400 = 386.314, and 1/5 is -2786.314 + 3600 = 813.686.
    Run("reduce 1200.0");
    EXPECT_EQ(Show(Scale_Desktop::Current_Scale()), "1/1 386.314 813.686");
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(Run("reduce 2/1 99"), Lines{"Scale does not exist"});
    EXPECT_EQ(Run("reduce abc"), Lines{"Illegal parameter"});
}

TEST_F(PitchListCommands, CatalogueColumns) {
    Current("9/8 5/4 3/2 2/1");
    Scale_Desktop::Set_Description(0, "Tetrachord");
    // This memory has no description, so the catalogue shows its pitches in that column.
    Memory(2, "100.0 1200.0");
    Memory(12, "2/1");
    Scale_Desktop::Set_Description(12, std::string(60, 'd'));
    // The undo copy appears in the catalogue as memory 31, after the ordinary memories, with UNDO
    // 1 before its description.
    Scale_Desktop::Save_For_Undo(true);
    // Half an octave is 600 cents, a ratio of 1.41421356. The plain catalogue leaves out pitch
    // memories that are still 1/1, such as $1 to $3.
    Scale_Desktop::Pitch_Memory(4) = Pitches::From_Octaves(0.5);
    Run("catalogue");
    // Columns: number 1, ":" 6, note count ending in 9, period 14, "rational" 33, description 43.
    const std::string cut(static_cast<size_t>(Scale_Win_Interface::Line_Width() - 42), 'd');
    // The description starts in column 43, so 42 columns of the line are already used and the
    // sixty letters are cut to what remains.
    EXPECT_EQ(Output(),
              "Scale: Size: Formal octave:               Description:\n"
              " 0   :  4     2/1               rational  Tetrachord\n"
              " 2   :  2     1200.000                     100.000 1200.000\n"
              " 12  :  1     2/1               rational  " + cut + "\n"
              " 31  :  4     2/1               rational  UNDO 1 Tetrachord\n"
              " \n"
              // Columns: "$" 1, ":" 5, pitch 6, cents 27, ratio 47, frequency 62.
              "$0  : 3/2                  701.955001 cents    1.50000000     392.4383 Hertz\n"
              "$4  : 600.000              600.000000 cents    1.41421356     369.9944 Hertz\n");
    // Asked for by qualifier, the pitch memories are listed from the given number to the last,
    // even those at 1/1.
    Run("catalogue/pitch 9");
    EXPECT_EQ(Output(),
              "$9  : 1/1                  0.000000 cents      1.00000000     261.6256 Hertz\n"
              "$10 : 1/1                  0.000000 cents      1.00000000     261.6256 Hertz\n");
    Run("catalogue/scale 3");
    EXPECT_EQ(Output(), "Scale: Size: Formal octave:               Description:\n"
                        " 12  :  1     2/1               rational  " + cut + "\n"
                        " 31  :  4     2/1               rational  UNDO 1 Tetrachord\n");
    // A number beyond the last memory is no error: the headings appear with nothing below them. A
    // negative number is refused.
    Run("catalogue 99");
    EXPECT_EQ(Output(), "Scale: Size: Formal octave:               Description:\n \n");
    EXPECT_EQ(Run("catalogue -1"), Lines{"Illegal parameter"});
}
