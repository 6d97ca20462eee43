// DIRECTORY in its forms and CD, as typed, on directories the tests make: the columns of the
// listing, what it says about each kind of file, the filters and their marks, result lists read
// back with "@", names in columns, sizes, two-step scales, description searches and the working
// directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/os_command.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/scale_home.hpp"
#include "support/command_session.hpp"
#include "support/scale_text.hpp"
#include "support/zip_bytes.hpp"

namespace fs = std::filesystem;

namespace {

// Column positions for the expected rows: the count ends in column 33 and the description starts
// in column 36. The tests compare whole strings, so a change of layout shows in nearly all of
// them.
const std::string Header = "Filename                     Size  Description\n";

// The base SetUp has to run before Set_Page, which then replaces the page for each test. The width
// of 80 decides where descriptions are cut and how many cells fit on a line. Tests that need
// another width set it themselves.
struct DirectoryCommands : Command_Session {
    void SetUp() override {
        Command_Session::SetUp();
        capture.Set_Page(80, 0);
    }

    // Writes a scale file whose note count is taken from the words in pitches, so the count and
    // the pitch lines agree. The closing 2/1 is counted too: "3/2 2/1" is a scale of 2 notes. The
    // name also goes into the first "!" line.
    void Scale_File(const std::string& name, const std::string& description, const std::string& pitches) {
        const std::vector<std::string> words = Scale_Text::Words(pitches);
        std::string text = "! " + name + "\n!\n" + description + "\n " + std::to_string(words.size()) + "\n!\n";
        for (const std::string& p : words) text += " " + p + "\n";
        work.Write(name, text);
    }
    // create_directory makes one level only, so a parent has to exist already.
    void Directory(const std::string& name) { fs::create_directory(work.File(name)); }
    // The output of one command line.
    std::string Listing(const std::string& line) {
        // Run hands back the red messages, which are dropped here. A test that wants them calls
        // Run itself and then Output, or asks Red afterwards.
        Run(line.c_str());
        return Output();
    }

    // A midi file written by python3-mido: one track named Name holding a note.
    void Mido_File(const std::string& file, const std::vector<std::string>& track_names) {
        // Builds a Python script with one block for each track, in the order of track_names. The
        // names are pasted between single quotes, so they may not hold a quote or a backslash.
        std::string script = "import mido, sys\nm = mido.MidiFile()\n";
        for (const std::string& name : track_names)
            script += "t = mido.MidiTrack()\nt.append(mido.MetaMessage('track_name', name='" + name +
                      "'))\nt.append(mido.Message('note_on', note=60, velocity=80))\nm.tracks.append(t)\n";
        script += "m.save(sys.argv[1])\n";
        work.Write("make_midi.py", script);
        Os_Command::Execute("/usr/bin/python3 " + work.File("make_midi.py") + " " + work.File(file));
        // The script lies in the directory that is listed. Left there, make_midi.py would match
        // "*.*" and add a row.
        fs::remove(work.File("make_midi.py"));
    }
};

// Just_Major has three step sizes (9/8, 10/9 and 16/15), so the two-step search must pass it over.
// Et_Major has two: five steps of 200 cents and two of 100.
const std::string Just_Major = "9/8 5/4 4/3 3/2 5/3 15/8 2/1";
const std::string Et_Major = "200.0 400.0 500.0 700.0 900.0 1100.0 2/1";

// Gives n - 1 pitches in cents and then 2/1, so the file counts n notes: Equal_Steps(5) is
// 240.000000 480.000000 720.000000 960.000000 2/1. The decimal point that to_string writes makes
// the values cents, and 1200.0 keeps the division from being done in integers.
std::string Equal_Steps(int n) {
    std::string degrees;
    for (int d = 1; d < n; ++d) degrees += std::to_string(1200.0 * d / n) + " ";
    return degrees + "2/1";
}

}  // namespace

// One file of each kind, in one directory. A name of 30 characters still fits before the count;
// the one of 34 gets a line of its own, with count and description below in their usual columns. A
// zip shows its number of members and its comment, and the empty one without a comment only its
// kind. A text file shows its first line without the leading blanks.
TEST_F(DirectoryCommands, TheListingLaysOutEveryKindOfFile) {
    Scale_File("diatonic.orv", "Diatonic", Just_Major);
    Scale_File("et12.orv", "Twelve equal steps", Equal_Steps(12));
    Scale_File("exactly_thirty_characters_.orv", "Thirty", "2/1");
    Scale_File("a_name_of_thirty_one_character.orv", "Long", "3/2 2/1");
    work.Write("notes.orv", "just some text\nand more\n");
    work.Write("readme.txt", "  The first line\nsecond\n");
    work.Write("scales.zip", Zip_Bytes::Archive({{"a.orv", "x"}, {"b.orv", "y"}, {"c.orv", "z"}}, "Three scales"));
    work.Write("empty.zip", Zip_Bytes::Archive({}, ""));
    work.Write("song.sib", "binary");
    Directory("sub");
    // Rows come in name order, with directories sorted among the files by their bare names: sub
    // follows song.sib. Only the parent directory stands in front.
    EXPECT_EQ(Listing("directory *"),
              Header +
              "[..]                               -- directory --\n"
              "a_name_of_thirty_one_character.orv\n"
              "                                2  Long\n"
              "diatonic.orv                    7  Diatonic\n"
              "empty.zip                          -- zip archive --\n"
              "et12.orv                       12  Twelve equal steps\n"
              "exactly_thirty_characters_.orv  1  Thirty\n"
              "notes.orv                          -- not a scale file --\n"
              "readme.txt                         The first line\n"
              "scales.zip                      3  Three scales\n"
              "song.sib                           -- Sibelius score --\n"
              "[sub]                              -- directory --\n");
    // The default mask is every scale file.
    EXPECT_EQ(Listing("directory"),
              Header +
              "a_name_of_thirty_one_character.orv\n"
              "                                2  Long\n"
              "diatonic.orv                    7  Diatonic\n"
              "et12.orv                       12  Twelve equal steps\n"
              "exactly_thirty_characters_.orv  1  Thirty\n"
              "notes.orv                          -- not a scale file --\n");
    // A file that does not parse gets its remark in the listing and does not make the command
    // fail.
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
}

TEST_F(DirectoryCommands, DescriptionsAreCutToTheWidth) {
    const std::string sixty = "A description of sixty characters, long enough to be cut off";
    ASSERT_EQ(sixty.size(), 60u);
    Scale_File("long.orv", sixty, "2/1");
    // The description starts after 35 columns and the last column stays free: 80 - 1 - 35 = 44
    // characters.
    EXPECT_EQ(Listing("directory"), Header + "long.orv                        1  " + sixty.substr(0, 44) + "\n");
    // At width 36 the same sum leaves 36 - 1 - 35 = 0 characters. The row then ends at the count,
    // without the two separating blanks.
    capture.Set_Page(36, 0);
    EXPECT_EQ(Listing("directory"), Header + "long.orv                        1\n");
}

TEST_F(DirectoryCommands, TheNoteCountSelectsScaleFiles) {
    Scale_File("diatonic.orv", "Diatonic", Just_Major);
    Scale_File("et12.orv", "Twelve", Equal_Steps(12));
    work.Write("scales.zip", Zip_Bytes::Archive({{"a.orv", "x"}}, "One"));
    const std::string seven = Header + "diatonic.orv                    7  Diatonic\n";
    // A lone number is read as the note count and not as a file mask, so the default mask stays in
    // force.
    EXPECT_EQ(Listing("directory 7"), seven);
    EXPECT_EQ(Listing("directory *.orv 7"), seven);
    // "N" is the note count of the current scale.
    Run("load diatonic");
    // The loaded scale has 7 notes, so N must give the same listing as a typed 7.
    EXPECT_EQ(Listing("directory *.orv N"), seven);
    // Only scale files and keyboard mappings are filtered.
    EXPECT_EQ(Listing("directory * 12"), Header +
                                             "[..]                               -- directory --\n"
                                             "et12.orv                       12  Twelve\n"
                                             "scales.zip                      1  One\n");
    EXPECT_EQ(Run("directory -3"), Lines{"Illegal parameter"});
    EXPECT_EQ(Run("directory *.orv x"), Lines{"Illegal parameter"});
    // The joined string is a temporary that lives to the end of the full expression, so the
    // pointer from c_str() stays valid while Run works.
    EXPECT_EQ(Run(("directory " + std::string(513, 'a')).c_str()), Lines{"Illegal parameter"});
}

// With nothing to list these forms leave out the header. The wording follows the mask: scale files
// for *.orv, files for another one. The name-only form stays silent, and the saving form must not
// leave an empty dir.lst behind.
TEST_F(DirectoryCommands, NothingFound) {
    EXPECT_EQ(Listing("directory"), "no scale files found\n");
    EXPECT_EQ(Listing("directory *.orv"), "no scale files found\n");
    EXPECT_EQ(Listing("directory *.kbm"), "no files found\n");
    EXPECT_EQ(Listing("directory/name_only"), "");
    EXPECT_EQ(Listing("directory/save_list"), "no scale files found\n");
    EXPECT_FALSE(fs::exists(work.File("dir.lst")));
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
}

TEST_F(DirectoryCommands, NameOnlyAndResultLists) {
    Scale_File("diatonic.orv", "Diatonic", Just_Major);
    Scale_File("et12.orv", "Twelve", Equal_Steps(12));
    Scale_File("pentatonic.orv", "Five", "9/8 5/4 3/2 5/3 2/1");
    EXPECT_EQ(Listing("directory/name_only"), "diatonic.orv\net12.orv\npentatonic.orv\n");
    EXPECT_EQ(Listing("directory/name_only *.orv 5"), "pentatonic.orv\n");
    EXPECT_EQ(Listing("directory/name_only 7"), "diatonic.orv\n");  // the number is the count

    // Mask, list name and count in that order. The list name is used as typed, so the file is
    // "picked" and not "picked.lst"; the test further down relies on both existing side by side.
    EXPECT_EQ(Listing("directory/save_list *.orv picked 7"), Header + "diatonic.orv                    7  Diatonic\n");
    EXPECT_EQ(work.Read("picked"), "diatonic.orv\n");
    // A lone number is again the count, and the names go to the default dir.lst. Reading it back
    // as @dir adds the .lst.
    Run("directory/save_list 5");
    EXPECT_EQ(work.Read("dir.lst"), "pentatonic.orv\n");
    // The 4 is the scale number to load into: the one name in the list ends up as scale 4. Without
    // a number, as with @mine below, loading starts at scale 0.
    Run({"load/all @dir 4", "show scale 4"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Scale_Desktop::Description_Of(4), "Five");
    Run("directory/save_list *.orv mine.lst");
    EXPECT_EQ(work.Read("mine.lst"), "diatonic.orv\net12.orv\npentatonic.orv\n");
    // The "@" form reads the result list back.
    Run("load/all @mine");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Scale_Desktop::Description_Of(0), "Diatonic");
    EXPECT_EQ(Scale_Desktop::Description_Of(2), "Five");
    // In a list the first word of a line is the file name and the rest is ignored, as is a line
    // starting with "!". The indented line adds no row. Names without an extension get .orv. Rows
    // follow the order of the list, not the alphabet: pentatonic comes before et12. The older file
    // "picked" holds diatonic.orv, so its absence shows that picked.lst was read.
    work.Write("picked.lst", "! my picks\npentatonic   the five\n  skipped.orv\net12\n");
    EXPECT_EQ(Listing("directory @picked"), Header +
                                                "pentatonic.orv                  5  Five\n"
                                                "et12.orv                       12  Twelve\n");
    EXPECT_EQ(Run("directory @missing"), Lines{"List file not found: missing.lst"});
    // A list that cannot be written, here because its directory is missing, gives the same message
    // as one that cannot be read.
    EXPECT_EQ(Run("directory/save_list *.orv \"nodir/x.lst\""), Lines{"List file not found: nodir/x.lst"});
}

// A short page with pausing switched on makes the listing wait for an answer, and "q" ends it.
// Names listed up to then must be in dir.lst, and the cancelled walk must not claim that nothing
// was found.
TEST_F(DirectoryCommands, ACancelledListingKeepsWhatItListed) {
    for (const char* name : {"a.orv", "b.orv", "c.orv", "d.orv"}) Scale_File(name, name, "2/1");
    capture.Set_Page(80, 3);
    Run("set pause on");
    capture.Answer("q");
    Run("directory/save_list");
    EXPECT_TRUE(Scale_Callbacks::Command_Cancelled);
    const std::string list = work.Read("dir.lst");
    EXPECT_EQ(list.substr(0, 6), "a.orv\n");
    // Only an upper bound is checked: fewer than the four names, however many rows came before the
    // prompt.
    EXPECT_LT(list.size(), std::string("a.orv\nb.orv\nc.orv\nd.orv\n").size());
    EXPECT_EQ(Output().find("no scale files found"), std::string::npos);
}

// The same ten scales go through each filter. A filter's mark stands two blanks after the file
// name and the count keeps its column. Each scale is built to pass some filters and fail others,
// so changing a pitch or adding a file can alter several of the expected listings.
TEST_F(DirectoryCommands, PropertyFiltersAndTheirMarks) {
    Scale_File("just.orv", "Just major", Just_Major);
    Scale_File("pyth.orv", "Pythagorean", "9/8 81/64 4/3 3/2 27/16 243/128 2/1");
    Scale_File("et12.orv", "Twelve", Equal_Steps(12));
    Scale_File("et19.orv", "Nineteen", Equal_Steps(19));
    Scale_File("etmajor.orv", "Major in 12", Et_Major);
    Scale_File("harm.orv", "Harmonics 8 to 16", "9/8 5/4 11/8 3/2 13/8 7/4 15/8 2/1");
    Scale_File("subharm.orv", "Subharmonics 16 to 8", "16/15 8/7 16/13 4/3 16/11 8/5 16/9 2/1");
    Scale_File("genus.orv", "Genus 3 3 5", "9/8 5/4 45/32 3/2 15/8 2/1");
    Scale_File("down.orv", "Descending", "3/2 5/4 2/1");
    // Quarter-comma fifths from C, then 698, 698, 703, 703, 702, 702, 702 and 705.686 cents.
    Scale_File("ordinaire.orv", "Ordinaire",
               "85.313713865 193.156856932 290.313713865 386.313713865 494.313713865 582.313713865 "
               "696.578428466 788.313713865 889.735285399 992.313713865 1084.313713865 2/1");
    struct Case {
        const char* command;
        std::string lines;
    };
    // Rational rows show the largest prime. In these rows S goes with scales whose sorted steps
    // are all of the form (n+1)/n: down.orv sorted gives 5/4 6/5 4/3, while pyth.orv has the step
    // 256/243 and no S. For modes the mark is the equal division that holds the scale. There "7
    // 12" asks for 7 notes in division 12, which drops pyth.orv with its 665, and a note count of
    // 0 lets any count pass.
    const Case cases[] = {
        {"directory/rational",
         "down.orv  5  S                  3  Descending\n"
         "genus.orv  5  S                 6  Genus 3 3 5\n"
         "harm.orv  13  S                 8  Harmonics 8 to 16\n"
         "just.orv  5  S                  7  Just major\n"
         "pyth.orv  3                     7  Pythagorean\n"
         "subharm.orv  13  S              8  Subharmonics 16 to 8\n"},
        // 9/8 5/4 45/32 3/2 15/8 is the genus [3 3 5] and the Pythagorean heptatonic [3^6], once
        // the octaves are taken as equivalent.
        {"directory/eulerfokker",
         "genus.orv  5  S                 6  Genus 3 3 5\n"
         "pyth.orv  3                     7  Pythagorean\n"},
        {"directory/harmonic",
         "harm.orv  O                     8  Harmonics 8 to 16\n"
         "subharm.orv  U                  8  Subharmonics 16 to 8\n"},
        {"directory/welltemp",
         "et12.orv                       12  Twelve\n"
         "ordinaire.orv  ORD             12  Ordinaire\n"},
        {"directory/welltemp 12", "et12.orv                       12  Twelve\nordinaire.orv  ORD             12  Ordinaire\n"},
        {"directory/lineartemp",
         "et12.orv  ET                   12  Twelve\n"
         "et19.orv  ET                   19  Nineteen\n"
         "etmajor.orv                     7  Major in 12\n"
         "pyth.orv                        7  Pythagorean\n"},
        {"directory/mode",
         "et12.orv  12                   12  Twelve\n"
         "et19.orv  19                   19  Nineteen\n"
         "etmajor.orv  12                 7  Major in 12\n"
         "pyth.orv  665                   7  Pythagorean\n"},  // 665 steps hold pure fifths
        {"directory/mode *.orv 7 12", "etmajor.orv  12                 7  Major in 12\n"},
        {"directory/mode *.orv 0 19", "et19.orv  19                   19  Nineteen\n"},
        {"directory/non_monoton", "down.orv                        3  Descending\n"},
        {"directory/trivalent",
         "down.orv                        3  Descending\n"
         "just.orv                        7  Just major\n"},
    };
    // The expected text is the full output, so a row too many fails as well as a missing one. The
    // command is printed on failure to tell the cases apart.
    for (const Case& c : cases) EXPECT_EQ(Listing(c.command), Header + c.lines) << c.command;

    // Proper, constant structure and circulating: which scales pass.
    auto names = [&](const char* command) {
        // Skips the header line and takes the first word of each later line. This relies on each
        // line ending in a newline, as the search for the next line would otherwise start again at
        // the front, and on names short enough to share a line with their count.
        std::string listed;
        const std::string text = Listing(command);
        for (size_t at = text.find('\n') + 1; at < text.size(); at = text.find('\n', at) + 1)
            listed += text.substr(at, text.find(' ', at) - at) + " ";
        return listed;
    };
    // The Pythagorean heptatonic is improper (its augmented fourth is larger than its diminished
    // fifth); 12-tone major has the tritone in two classes; the best fifths of the Pythagorean
    // heptatonic meet again at its second degree.
    EXPECT_EQ(names("directory/proper"), "et12.orv et19.orv etmajor.orv just.orv ordinaire.orv ");
    // Compare pyth.orv and etmajor.orv, which swap places between this filter and the previous
    // one. The Pythagorean augmented fourth is about 612 cents and the diminished fifth about 588:
    // out of order, yet different, so each size belongs to one class. In 12 equal steps both are
    // 600 cents, which is still proper but puts one size in two classes.
    EXPECT_EQ(names("directory/cs"), "down.orv et12.orv et19.orv just.orv ordinaire.orv pyth.orv ");
    EXPECT_EQ(names("directory/circulating"), "down.orv et12.orv et19.orv just.orv ordinaire.orv ");
}

TEST_F(DirectoryCommands, FilesWithoutAnExtension) {
    // A scale file without an extension is tested as itself, not as a file with ".orv" added.
    Scale_File("penta", "Pentatonic", "200.0 400.0 700.0 900.0 2/1");
    // The two files differ in what the filters say of them. The steps of penta are 200 200 300 200
    // 300, those of penta.orv are all equal. Testing the wrong one would put ET on the row of
    // penta, or drop that row from the two-step listing.
    Scale_File("penta.orv", "Five equal steps", Equal_Steps(5));
    work.Write("readme", "Some text\n");
    EXPECT_EQ(Listing("directory/lineartemp *"), Header +
                                                     "[..]                               -- directory --\n"
                                                     "penta                           5  Pentatonic\n"
                                                     "penta.orv  ET                   5  Five equal steps\n"
                                                     "readme                             -- not a scale file --\n");
    // Here a file that is no scale file is reported as an error, while the listing above gives it
    // a normal row. The parent directory and the equal scale are left out.
    EXPECT_EQ(Listing("directory/steps_show 0 0 *"), Header +
                                                         "penta  M                        5  Pentatonic\n"
                                                         "Error in file format of readme\n");
}

TEST_F(DirectoryCommands, AFileThatCannotBeOpenedEndsTheListing) {
    Scale_File("a.orv", "First", "2/1");
    // The link targets are never created, so both names are found in the directory but cannot be
    // opened. For an .orv file that is a remark in its row; for the .txt file it ends the command.
    fs::create_symlink(work.File("gone.txt"), work.File("b.txt"));
    fs::create_symlink(work.File("gone.orv"), work.File("c.orv"));
    EXPECT_EQ(Listing("directory c*"), Header + "c.orv                              -- error opening file --\n");
    EXPECT_EQ(Run("directory/save_list *"), Lines{"Error reading or writing file"});
    EXPECT_EQ(Output(), Header +
                            "[..]                               -- directory --\n"
                            "a.orv                           1  First\n");
    // The walk reaches b.txt after a.orv and stops there, so c.orv is not listed. The names
    // already shown stay in the list file.
    EXPECT_EQ(work.Read("dir.lst"), "..\na.orv\n");
}

// The count is the number of tracks and the description is the name of the first track. The mark
// comes from the name of a tuned track, which need not be the first: mts.kar has it second and
// still gets M. A file that breaks off after the four letters of its header only shows its kind.
TEST_F(DirectoryCommands, AMidiFileRetunedWithPitchBend) {
    Mido_File("tuned.mid", {"Orvel tuned pitch bend track", "Piano"});
    Mido_File("plain.mid", {"Piano", "Bass", "Drums"});
    Mido_File("mts.kar", {"Lead", "Orvel tuned MTS track"});
    work.Write("broken.mid", "MThd");
    EXPECT_EQ(Listing("directory *.*"),
              Header +
              "[..]                               -- directory --\n"
              "broken.mid                         -- midi file --\n"
              "mts.kar  M                      2  Lead\n"
              "plain.mid                       3  Piano\n"
              "tuned.mid  P                    2  Orvel tuned pitch bend track\n");
}

TEST_F(DirectoryCommands, KeyboardMappings) {
    Directory("maps");
    // The first number is the map size and must match the entries that follow: 12 here, and 0 with
    // no entries in linear.kbm. The listing shows it as the count. The description is the second
    // "!" line, the first being the file name.
    const std::string mapping = "! twelve.kbm\n! Twelve keys a period\n12\n0\n127\n60\n60\n440.0\n12\n";
    std::string entries;
    for (int i = 0; i < 12; ++i) entries += std::to_string(i) + "\n";
    work.Write("twelve.kbm", mapping + entries);
    work.Write("maps/linear.kbm", "! linear.kbm\n! Linear\n0\n0\n127\n60\n60\n440.0\n0\n");
    EXPECT_EQ(Listing("directory/mapping"), Header + "twelve.kbm                     12  Twelve keys a period\n");
    // Unlike a plain listing without results, this form prints the header before it says that
    // nothing was found.
    EXPECT_EQ(Listing("directory/mapping * 7"), Header + "no files found\n");
    // An argument that names a directory lists the mappings in it. The default listing above does
    // not descend into maps.
    EXPECT_EQ(Listing("directory/mapping maps"), Header + "linear.kbm                      0  Linear\n");
    EXPECT_EQ(Listing("directory/name_only/mapping"), "twelve.kbm\n");
}

TEST_F(DirectoryCommands, NamesInColumns) {
    for (const char* name : {"a.orv", "bb.orv", "c.orv", "d.orv", "e.orv"}) Scale_File(name, "", "2/1");
    Scale_File("a_name_of_more_than_twenty.orv", "", "2/1");
    Directory("sub");
    // Cells are 20 columns wide, four to a line at width 80. The 30-character name takes two
    // cells, so the first line is full after three names: 1 + 1 + 2 = 4. No blanks follow the last
    // name on a line.
    EXPECT_EQ(Listing("directory/wide *"),
              "[..]                a.orv               a_name_of_more_than_twenty.orv\n"
              "bb.orv              c.orv               d.orv               e.orv\n"
              "[sub]\n");
    EXPECT_EQ(Listing("directory/wide *.kbm"), "no files found\n");
    capture.Set_Page(20, 0);
    EXPECT_EQ(Listing("directory/wide b*"), "bb.orv\n");
}

TEST_F(DirectoryCommands, SizesOfScaleFiles) {
    Scale_File("a.orv", "", Just_Major);
    Scale_File("b.orv", "", Just_Major);
    Scale_File("c.orv", "", Equal_Steps(12));
    // Written from an empty pitch string, this file must not show up in any cell of the table.
    Scale_File("d.orv", "", "");
    fs::create_symlink(work.File("gone.orv"), work.File("broken.orv"));
    // With a count given only that size is shown. The dangling link has no size and is counted on
    // a separate line, which disappears once the link is removed.
    EXPECT_EQ(Listing("directory/size 7"), " 7: 2\nFiles with a read error: 1\n");
    EXPECT_EQ(Listing("directory/size *.orv 12"), " 12: 1\nFiles with a read error: 1\n");
    fs::remove(work.File("broken.orv"));
    // Cells of 13 columns.
    EXPECT_EQ(Listing("directory/size"), " 7: 2         12: 1\n");
    // 5000 selects nothing here: the whole table appears, as it does for 0 and for no number at
    // all.
    EXPECT_EQ(Listing("directory/size 5000"), " 7: 2         12: 1\n");
    // A line of 12 columns is narrower than one cell, and the table still puts one cell on each
    // line.
    capture.Set_Page(12, 0);
    EXPECT_EQ(Listing("directory/size 0"), " 7: 2\n 12: 1\n");
    EXPECT_EQ(Run("directory/size -1"), Lines{"Illegal parameter"});
}

TEST_F(DirectoryCommands, TwoStepScales) {
    Scale_File("diatonic.orv", "Diatonic", Et_Major);
    Scale_File("just.orv", "Just major", Just_Major);  // three step sizes
    Scale_File("pentatonic.orv", "Anhemitonic pentatonic", "200.0 400.0 700.0 900.0 2/1");
    Scale_File("et12.orv", "Twelve", Equal_Steps(12));
    Scale_File("a_two_step_scale_with_a_long_name.orv", "Long", "200.0 400.0 2/1");
    work.Write("bad.orv", "not\na scale\n");
    // A directory whose name matches the scale file mask must be passed over without an error
    // message.
    Directory("sub.orv");
    // The file that is no scale file is reported on its own line, and the walk goes on.
    const std::string bad = "Error in file format of bad.orv\n";
    // The first number is the count of small steps, the second that of large ones: diatonic.orv
    // has 2 of 100 cents and 5 of 200. The header is printed just before the first row found, so
    // the error about bad.orv, which sorts earlier, comes above it.
    EXPECT_EQ(Listing("directory/steps_show 2 5"), bad + Header + "diatonic.orv  M                 7  Diatonic\n");
    EXPECT_EQ(Red(), Lines{"Error in file format of bad.orv"});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    // 0 leaves a count open. Now a scale sorting before bad.orv is found, so the header precedes
    // the error. just.orv and et12.orv are absent, having three step sizes and one.
    EXPECT_EQ(Listing("directory/steps_show 0 0"), Header +
                                                       "a_two_step_scale_with_a_long_name.orv\n"
                                                       "  M                             3  Long\n" +
                                                       bad +
                                                       "diatonic.orv  M                 7  Diatonic\n"
                                                       "pentatonic.orv  M               5  Anhemitonic pentatonic\n");
    // Two large steps: pentatonic.orv has 200 200 300 200 300, so 3 small and 2 large. The
    // long-named scale has 200 200 800, thus only one large step.
    EXPECT_EQ(Listing("directory/steps_show 0 2"), bad + Header + "pentatonic.orv  M               5  Anhemitonic pentatonic\n");
    // Without a row found the header is never printed, only the error and the closing message.
    EXPECT_EQ(Listing("directory/steps_show 4 4"), bad + "no files found\n");
    work.Write("two.lst", "diatonic\n! a remark\njust\n");
    EXPECT_EQ(Listing("directory/steps_show 0 0 @two"), Header + "diatonic.orv  M                 7  Diatonic\n");
    EXPECT_EQ(Run("directory/steps_show 0 0 @none"), Lines{"List file not found: none.lst"});
    capture.Set_Page(50, 0);
    // The same cut as in the plain listing: 50 - 1 - 35 = 14 characters of the description.
    EXPECT_EQ(Listing("directory/steps_show 0 0 pent*"), Header + "pentatonic.orv  M               5  Anhemitonic pe\n");
}

TEST_F(DirectoryCommands, DescriptionSearch) {
    Scale_File("diatonic.orv", "Just MAJOR scale", Just_Major);
    Scale_File("minor.orv", "Harmonic minor", "9/8 6/5 4/3 3/2 8/5 15/8 2/1");
    Scale_File("et12.orv", "Twelve", Equal_Steps(12));
    // The pattern is sought anywhere in the description and without regard to case. Braces list
    // alternatives, "?" stands for one character, and a bracket left open is refused.
    EXPECT_EQ(Listing("directory/description major"), Header + "diatonic.orv                    7  Just MAJOR scale\n");
    EXPECT_EQ(Listing("directory/description {major,minor}"), Header +
                                                                  "diatonic.orv                    7  Just MAJOR scale\n"
                                                                  "minor.orv                       7  Harmonic minor\n");
    EXPECT_EQ(Listing("directory/description t?elve"), Header + "et12.orv                       12  Twelve\n");
    EXPECT_EQ(Listing("directory/description lydian"), Header + "no files found\n");
    EXPECT_EQ(Run("directory/description [maj"), Lines{"Illegal pattern"});
}

TEST_F(DirectoryCommands, ChangingTheWorkingDirectory) {
    Directory("first");
    Directory("second");
    const std::string start = fs::current_path().string();
    // The working directory is reported with symbolic links resolved, so the expected path has to
    // be resolved in the same way.
    const std::string first = fs::canonical(work.File("first")).string();
    // Cleared first, so that the check below shows that cd itself set it.
    Globals::Directory_Changed = false;
    EXPECT_EQ(Listing("cd first"), first + "\n");
    EXPECT_TRUE(Globals::Directory_Changed);
    // "cd -" swaps the current and the previous directory, so a second one undoes the first.
    EXPECT_EQ(Listing("cd -"), start + "\n");
    EXPECT_EQ(Listing("cd -"), first + "\n");
    // A directory that does not exist changes nothing, and "cd -" still knows the way back.
    EXPECT_EQ(Run("cd nowhere"), Lines{"Directory not found"});
    // The failed cd still prints the working directory, unchanged. A wildcard without a match,
    // further down, prints only its red message.
    EXPECT_EQ(Output(), first + "\n");
    EXPECT_EQ(Listing("cd -"), start + "\n");
    // A wildcard takes the first matching directory.
    work.Write("s_file", "");
    // s_file sorts before second, since "_" comes before "e", but it is a plain file and must be
    // skipped.
    EXPECT_EQ(Listing("cd s*"), fs::canonical(work.File("second")).string() + "\n");
    EXPECT_EQ(Run("cd zz*"), Lines{"No match for zz*"});
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(Listing("cd ^"), Scale_Home::Home_Directory() + "\n");
    Run("cd -");
    EXPECT_EQ(Listing("cd"), fs::canonical(work.File("second")).string() + "\n");
    // The working directory belongs to the whole process, so the test goes back to where it
    // started.
    Run(("cd \"" + start + "\"").c_str());
}

TEST_F(DirectoryCommands, CreatingADirectory) {
    Run("directory/create made");
    EXPECT_TRUE(fs::is_directory(work.File("made")));
    EXPECT_EQ(Run("directory/create made"), Lines{"Directory could not be created"});
    // Only the last directory of a path is created; missing parents make the command fail with the
    // same message as an existing name.
    EXPECT_EQ(Run("directory/create \"no/such/parent\""), Lines{"Directory could not be created"});
}
