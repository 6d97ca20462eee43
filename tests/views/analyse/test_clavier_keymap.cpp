// The clavier's key-to-degree files: the key names, the reading of the fixtures of
// tests/data/keymaps (malformed ones in bad/), the error boxes of a missing or malformed file,
// the shipped example "keymap.clv", and the map's label and tooltip texts.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/gui_session.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"
#include "views/analyse/seven_dialog_keymap.hpp"
#include "views/analyse/seven_dialog_utils.hpp"

namespace {

namespace Keymap = Seven_Dialog_Pkg::Callbacks::Keymap;
namespace Utils = Seven_Dialog_Pkg::Callbacks::Utils;
using Ints = std::vector<int>;

// ORVEL_TEST_DATA_DIR has to expand to a string literal, because the compiler joins it to the
// adjacent "/keymaps/". The name may carry a subdirectory, as in "bad/huge_degree.clv".
std::string Fixture(const std::string& name) {
    std::string path = ORVEL_TEST_DATA_DIR "/keymaps/";
    path += name;
    return path;
}

// Degrees_Of writes no more entries than the array it is handed can hold and returns that number.
// A key with 20 degrees therefore gives 16 here, but 20 with an array of 32.
Ints Degrees(Keymap::Key_Code code) {
    int list[16];
    return Ints(list, list + Keymap::Degrees_Of(code, list));
}

// The map and the current notation live at namespace level and outlast a test, so the fixture
// resets both after each one.
class Clavier_Keymap : public Gui_Session {
protected:
    // A notation left at E19 would change the degrees that note names give in the next test.
    void TearDown() override {
        Utils::Disable_Key_Map();
        Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E12;
        Gui_Session::TearDown();
    }
    // Reads the file through the clavier's reader, as the window does (Key_File_Name in the home).
    void Read(const std::string& path) {
        // Only the last part of the path is kept: "bad/huge_degree.clv" becomes "huge_degree.clv"
        // directly in the home.
        const std::filesystem::path target = home.Path() / std::filesystem::path(path).filename();
        // Copying a file onto itself is an error, so a file already in the home is read where it
        // is.
        if (path != target) std::filesystem::copy_file(path, target, std::filesystem::copy_options::overwrite_existing);
        // The reader takes a bare name and looks for it in the home. It has to be set before each
        // read of a new file, also because a failed read empties it.
        Utils::Key_File_Name = target.filename().string();
        Utils::Read_Key_Map();
    }
};

TEST_F(Clavier_Keymap, SpecialKeysAreNamedByTheirLiteralsInAnyCase) {
    EXPECT_EQ(Keymap::Keys().size(), 67u);
    EXPECT_EQ(Keymap::Key_Of_Name("KP_Subtract"), 0xFFADu);
    // Blanks and tabs around the name are ignored too.
    EXPECT_EQ(Keymap::Key_Of_Name("  kp_add\t"), 0xFFABu);
    EXPECT_EQ(Keymap::Key_Of_Name("K_PRINT"), 0xFF61u);
    EXPECT_EQ(Keymap::Key_Of_Name("f20"), 0xFFD1u);
    EXPECT_EQ(Keymap::Key_Of_Name("KP_9"), 0xFFB9u);
    EXPECT_EQ(Keymap::Key_Of_Name("F21"), std::nullopt);
    EXPECT_EQ(Keymap::Key_Of_Name("KP_"), std::nullopt);
    // Every literal in position order, each symbol in the special keys' range.
    for (size_t i = 1; i < Keymap::Keys().size(); ++i) {
        // The strict comparison also rules out two entries with the same symbol.
        EXPECT_LT(Keymap::Keys()[i - 1].Symbol, Keymap::Keys()[i].Symbol);
        // Entry 0 needs no check of its own, as it lies below entry 1.
        EXPECT_LE(Keymap::Keys()[i].Symbol, Keymap::Last_Keysym);
    }
}

TEST_F(Clavier_Keymap, LettersFoldToCapitalsAndAKeypadKeyPlaysAChord) {
    Read(Fixture("letters.clv"));
    EXPECT_TRUE(Utils::Key_Map_Active);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Degrees('A'), (Ints{1, 2}));
    EXPECT_FALSE(Keymap::Is_Mapped('a')) << "a lower-case letter is never a code";
    EXPECT_EQ(Degrees(0xFFAB), (Ints{0, 4, 7}));
    EXPECT_TRUE(Utils::Key_Is_Mapped(0xFFAB));
    // "#" lies below the table: read, but mapping nothing.
    EXPECT_FALSE(Keymap::Is_Mapped('#'));
    EXPECT_EQ(Keymap::Pool_Count, 6);
    // A second file that does not name A leaves it unmapped.
    Read(Fixture("note_names.clv"));
    EXPECT_FALSE(Keymap::Is_Mapped('A'));
    EXPECT_FALSE(Utils::Key_Is_Mapped(0xFFAB));
}

TEST_F(Clavier_Keymap, CommentsOnlyGiveAnActiveMapWithoutKeys) {
    Read(Fixture("comments.clv"));
    // Active means that the file was read without error, not that it maps a key.
    EXPECT_TRUE(Utils::Key_Map_Active);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Keymap::Pool_Count, 0);
    for (Keymap::Key_Code code = Keymap::First_Char; code <= Keymap::Last_Char; ++code) EXPECT_FALSE(Keymap::Is_Mapped(code));
}

TEST_F(Clavier_Keymap, NoteNamesGiveTheirDegreesInTheCurrentNotation) {
    Read(Fixture("note_names.clv"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Degrees('S'), (Ints{1}));
    // In E12, d.1 as in the help text's example is D = 2 plus one octave of 12, so 14. Abb.0 is A
    // = 9 less two flats, so 7.
    EXPECT_EQ(Degrees('H'), (Ints{14}));
    EXPECT_EQ(Degrees(0xFFAD), (Ints{7}));
    EXPECT_EQ(Degrees('`'), (Ints{-1}));
    // In 19-tone equal the same names give that notation's degrees.
    Pitch_Notations::Current_Notation = Pitch_Notations::Notation_Code::E19;
    // The name is still set after a successful read, so the same file is read again. With 19 steps
    // to the octave, d.1 is 3 + 19 = 22 and Abb.0 is 14 - 2 = 12.
    Utils::Read_Key_Map();
    EXPECT_EQ(Degrees('S'), (Ints{1}));
    EXPECT_EQ(Degrees('H'), (Ints{22}));
    EXPECT_EQ(Degrees(0xFFAD), (Ints{12}));
}

TEST_F(Clavier_Keymap, AKeyWithoutDegreesPlaysNothingAndAKeyPlaysItsFirstSixteen) {
    const std::string path = work.File("edges.clv");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load_Map opens it.
    std::ofstream(path) << "Z\nq 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19\nz\n";
    Keymap::Load_Map(path);
    // Being mapped and having degrees are separate: Z stands alone on its line and still counts as
    // mapped.
    EXPECT_TRUE(Keymap::Is_Mapped('Z'));
    EXPECT_EQ(Degrees('Z'), Ints{});
    EXPECT_EQ(Degrees('Q').size(), 16u);
    EXPECT_EQ(Degrees('Q').back(), 15);
    int all[32];
    EXPECT_EQ(Keymap::Degrees_Of('Q', all), 20);
    // Codes below and above the valid range give zero degrees.
    EXPECT_EQ(Keymap::Degrees_Of(20, all), 0);
    EXPECT_EQ(Keymap::Degrees_Of(0x10000, all), 0);
}

TEST_F(Clavier_Keymap, ALineLongerThan160CharactersReadsAsTwo) {
    Read(Fixture("long_line.clv"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Degrees('A'), (Ints{1}));
    EXPECT_EQ(Degrees('B'), (Ints{5}));
    // Last_Line holds the last piece read, not the whole line: 200 characters would split into 160
    // and 40.
    EXPECT_EQ(Keymap::Last_Line().size(), 40u);
}

TEST_F(Clavier_Keymap, TheWholeFileHoldsAtMost1320Degrees) {
    Read(Fixture("full_pool.clv"));
    EXPECT_TRUE(boxes.empty());
    // The limit is inclusive: a pool of exactly 1320 raises no box.
    EXPECT_EQ(Keymap::Pool_Count, 1320);
    EXPECT_EQ(Degrees('A').size(), 16u);
    Read(Fixture("bad/pool_overflow.clv"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message.find("Offending line: b 1"), std::string::npos) << boxes[0].message;
    EXPECT_FALSE(Utils::Key_Map_Active);
}

TEST_F(Clavier_Keymap, AMalformedLineShowsTheFormatBoxAndSwitchesTheMapOff) {
    struct Case {
        const char* file;
        const char* line;
    };
    // The degree 99999999999 does not fit a 32-bit int, whose maximum is 2147483647.
    for (const Case c : {Case{"bad/unknown_name.clv", "j  H#"}, Case{"bad/unknown_key.clv", "KP_Nothing 4"},
                         Case{"bad/huge_degree.clv", "x 99999999999"}, Case{"bad/ratio_degree.clv", "c 3/2"}}) {
        // Boxes accumulate over reads, so each case starts from an empty list.
        boxes.clear();
        Read(Fixture(c.file));
        ASSERT_EQ(boxes.size(), 1u) << c.file;
        const std::string path = (home.Path() / std::filesystem::path(c.file).filename()).string();
        EXPECT_EQ(boxes[0].kind, Message_Box::Kind::Error);
        EXPECT_EQ(boxes[0].buttons, Message_Box::OK | Message_Box::Help);
        // The offending line is quoted as written, including the two blanks in "j  H#".
        EXPECT_EQ(boxes[0].message, "Format error in key to degree mapping " + path + "\nOffending line: " + c.line +
                                        "\nWhen using note names check if they exist in the current notation")
            << c.file;
        EXPECT_EQ(boxes[0].help,
                  "It consists of pairs <key> <scale degree/note name> on each line.\nFor example:\n`  -1\ns  c#\nh  d.1\n"
                  "KP_Subtract  Abb.0\nNote names are mapped to degrees according to the current notation, but JI and "
                  "JI2 cannot be used.");
        EXPECT_FALSE(Utils::Key_Map_Active) << c.file;
        EXPECT_EQ(Utils::Key_File_Name, "") << c.file;
        EXPECT_FALSE(Utils::Key_Is_Mapped('A')) << c.file;
    }
}

TEST_F(Clavier_Keymap, AMissingFileShowsTheOpeningErrorWithItsPath) {
    Utils::Key_File_Name = "no_such_map.clv";
    Utils::Read_Key_Map();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Error opening key to degree mapping " + (home.Path() / "no_such_map.clv").string());
    EXPECT_EQ(boxes[0].help, "");
    EXPECT_FALSE(Utils::Key_Map_Active);
    EXPECT_EQ(Utils::Key_File_Name, "");
    // A directory cannot be read either.
    std::filesystem::create_directory(home.Path() / "folder.clv");
    // The failed read above emptied the name, so it is set again.
    Utils::Key_File_Name = "folder.clv";
    Utils::Read_Key_Map();
    ASSERT_EQ(boxes.size(), 2u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(boxes[1].message.rfind("Error opening key to degree mapping ", 0), 0u);
    // No name: no map, no box.
    Utils::Read_Key_Map();
    // The directory's failure emptied the name, so the last call had nothing to read.
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(Utils::Key_Map_Active);
}

TEST_F(Clavier_Keymap, TheShippedExampleReadsCleanlyInE12) {
    // Nothing is copied here: the session's home must already contain this file.
    Utils::Key_File_Name = "keymap.clv";
    Utils::Read_Key_Map();
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].message);
    EXPECT_TRUE(Utils::Key_Map_Active);
    EXPECT_EQ(Degrees('A'), (Ints{0}));
    EXPECT_EQ(Degrees('L'), (Ints{8}));
    EXPECT_EQ(Degrees(0xFFAB), (Ints{0, 4, 7}));
    EXPECT_EQ(Degrees(0xFFC2), (Ints{0, 4, 7, 12}));
    // Its label and tooltip.
    EXPECT_EQ(Utils::Map_Label_Markup(), "<u>keymap.clv</u>");
    const std::string tooltip = Utils::Map_Tooltip();
    // Only the beginning is compared, up to the first words of the file's own text.
    EXPECT_EQ(tooltip.rfind("Left-click to edit " + (home.Path() / "keymap.clv").string() +
                                "\n(will close Clavier). Right-click to disable map.\n\n! keymap.clv:",
                            0),
              0u)
        << tooltip;
    // Shown only while the clavier is open.
    std::string shown = "none";
    // The callback captures a local by reference, so it must be cleared before the test returns.
    Utils::Show_Map = [&](const std::string& markup, const std::string&) { shown = markup; };
    Utils::Show_Map_Name();
    EXPECT_EQ(shown, "none");
    Utils::Show_Map = {};
}

}  // namespace
