// The file chooser's tables without its window: the kinds, the filters, the remembered folders,
// the rational-scales filter with its cache, the preview of a selected file and Show's commands.
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/file/open2_dialog_kinds.hpp"
#include "orvel_build_paths.h"
#include "support/temporary_directory.hpp"

namespace {

using namespace Open2_Dialog_Pkg;

// The macro and the path are adjacent string literals that the compiler joins, so ORVEL_SOURCE_DIR
// has to expand to a quoted literal. The closing slash lets the tests append a bare file name.
const std::string Scales = ORVEL_SOURCE_DIR "/tests/data/scales/";
const std::string Mappings = ORVEL_SOURCE_DIR "/tests/data/mappings/";

TEST(Open2_Kinds, EachKindGivesItsTitleFilterProposedNameEntryAndFolder) {
    struct Case {
        const char* kind;
        bool save;
        const char* title;
        const char* filter;
        const char* proposed;
        bool editable;
        Folder folder;
        Action action;
    };
    // Rows three to six pin the fallback: "ORV" in capitals, "all", the empty kind and "orvx" get
    // the general title and All files, so a kind matches only in full and in lower case. The "dir"
    // row passes save as true and still expects Select_Folder, because there the kind outranks the
    // save flag.
    const Case cases[] = {
        {"orv", true, "Save Scale File (12 tones)", "Scales (*.orv)", ".orv", true, Folder::Orv, Action::Save},
        {"orv", false, "Open Scale File", "Scales (*.orv)", "", false, Folder::Orv, Action::Open},
        {"ORV", false, "Open File", "All files", "", false, Folder::None, Action::Open},
        {"all", true, "Save File", "All files", "", false, Folder::None, Action::Save},
        {"", false, "Open File", "All files", "", false, Folder::None, Action::Open},
        {"orvx", false, "Open File", "All files", "", false, Folder::None, Action::Open},
        {"dir", true, "Select a Directory", "All files", "", false, Folder::None, Action::Select_Folder},
        {"kbm", true, "Select Keyboard Mapping File To Save", "Keyboard mappings (*.kbm)", ".kbm", true, Folder::Kbm, Action::Save},
        {"kbm", false, "Open Keyboard Mapping File", "Keyboard mappings (*.kbm)", "", false, Folder::Kbm, Action::Open},
        {"cmd", false, "Execute Command File", "Command files (*.cmd)", "", false, Folder::Cmd, Action::Open},
        {"mid", true, "Select MIDI File To Save", "MIDI files (*.mid)", "", false, Folder::Mid, Action::Save},
        {"seq", false, "Select Sequence File", "Note sequences (*.seq)", "", false, Folder::None, Action::Open},
        {"png", true, "Save PNG File", "PNG files (*.png)", ".png", false, Folder::None, Action::Save},
        {"xls", true, "Save Spreadsheet File", "Spreadsheet files (*.xls)", "", true, Folder::None, Action::Save},
        {"txt", true, "Save To Text File", "Text files (*.txt)", "", false, Folder::None, Action::Save},
        {"zip", false, "Select Zip Archive", "Zip files (*.zip)", "", false, Folder::None, Action::Open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.save ? " save" : " open"));
        // The 12 is the tone count, which shows up only in the title of the first row, "Save Scale
        // File (12 tones)".
        const Kind_Settings k = Kind_Of(c.kind, c.save, 12);
        EXPECT_EQ(k.title, c.title);
        // A kind holds its filter as an index into Filters(), so moving an entry of that table
        // changes what the kinds refer to. Comparing the name catches such a shift.
        EXPECT_EQ(Filters()[static_cast<std::size_t>(k.filter)].name, c.filter);
        EXPECT_EQ(k.proposed_name, c.proposed);
        EXPECT_EQ(k.editable, c.editable);
        EXPECT_EQ(k.start_folder, c.folder);
        EXPECT_EQ(k.action, c.action);
        // Choosing a folder is the one action without the Show button.
        EXPECT_EQ(k.show_button, c.action != Action::Select_Folder);
    }
    EXPECT_EQ(Kind_Of("orv", true, 12).entry_tooltip, "Enter scale description before you save");
    EXPECT_TRUE(Kind_Of("zip", false, 0).is_zip);
    EXPECT_TRUE(Kind_Of("mid", false, 0).is_mid);
}

TEST(Open2_Kinds, SixteenFiltersInTheirOrderWithTheRationalTestSecond) {
    // The assertion stops the test here on a shorter table, since the lines below index as far as
    // entry 15.
    ASSERT_EQ(Filters().size(), 16u);
    EXPECT_EQ(Filters()[0].name, "Scales (*.orv)");
    EXPECT_EQ(Filters()[1].name, "Rational scales (*.orv)");
    EXPECT_TRUE(Filters()[1].rational);
    // The MIDI filter is checked by its MIME types, unlike the last filter, which is checked by
    // its pattern.
    EXPECT_EQ(Filters()[5].mime_types, (std::vector<std::string_view>{"audio/midi", "audio/x-midi"}));
    EXPECT_EQ(Filters()[13].name, "Orvel files");
    EXPECT_EQ(Filters()[15].name, "All files");
    EXPECT_EQ(Filters()[15].patterns, (std::vector<std::string_view>{"*"}));
}

TEST(Open2_Kinds, AcceptedNamesRememberTheirFolderByExtensionInAnyCase) {
    EXPECT_EQ(Folder_Of_Name("/x/a.MID"), Folder::Mid);
    EXPECT_EQ(Folder_Of_Name("/x/a.midi"), Folder::Mid);
    // A .seq name shares the MIDI folder here, although the "seq" kind itself starts with
    // Folder::None: where a chooser starts and what an accepted name remembers are separate rules.
    EXPECT_EQ(Folder_Of_Name("b.seq"), Folder::Mid);
    EXPECT_EQ(Folder_Of_Name("b.Orv"), Folder::Orv);
    EXPECT_EQ(Folder_Of_Name("c.cmd"), Folder::Cmd);
    EXPECT_EQ(Folder_Of_Name("d.KBM"), Folder::Kbm);
    EXPECT_EQ(Folder_Of_Name("e.txt"), Folder::None);
    EXPECT_EQ(Folder_Of_Name(""), Folder::None);
    EXPECT_EQ(Folder_Key(Folder::Mid), "Open_Dialog_Mid_Path");
}

class Open2_Files : public ::testing::Test {
protected:
    Temporary_Directory work;
    // Builds a scale file and returns the path that Write gives. The count line comes from
    // pitches.size(), so header and list agree: "Now just" with 3/2 and 2/1 gives a name comment,
    // "!", the description, " 2", "!" and then one indented pitch per line.
    std::string Scale(const std::string& name, const std::string& description, std::initializer_list<const char*> pitches) {
        std::string text = "! " + name + "\n!\n" + description + "\n " + std::to_string(pitches.size()) + "\n!\n";
        for (const char* pitch : pitches) text += std::string(" ") + pitch + "\n";
        return work.Write(name, text);
    }
    // Five steps of 240 cents reach 1200, an octave. The pitches are written in cents and not as
    // ratios, which is why the rational filter must refuse this scale.
    std::string Equal() { return Scale("equal.orv", "Five equal", {"240.0", "480.0", "720.0", "960.0", "1200.0"}); }
    std::string Pythagorean() {
        // The steps between neighbours are 9/8 or 256/243 and nothing else, for example
        // (4/3)/(81/64) = 256/243. Two sizes for each interval class is Myhill's property, so the
        // expected label names it beside Rational.
        return Scale("pyth.orv", "Pythagorean diatonic", {"9/8", "81/64", "4/3", "3/2", "27/16", "243/128", "2/1"});
    }
};

TEST_F(Open2_Files, TheRationalFilterShowsJustScalesOnlyAndReadsEachFileOnce) {
    Rational_Scale_Filter filter;
    EXPECT_TRUE(filter.Shows(Scales + "just_major.orv"));
    EXPECT_FALSE(filter.Shows(Equal()));
    EXPECT_FALSE(filter.Shows(Mappings + "white_keys.kbm"));
    // Every file in the folder of bad scales has to be hidden, and none may make the filter throw.
    // The path is printed with a failure because the loop would not tell which file it was.
    for (const auto& bad : std::filesystem::directory_iterator(Scales + "bad")) EXPECT_FALSE(filter.Shows(bad.path().string())) << bad.path();
    // The count is taken after the first round of reads, so the checks below do not depend on how
    // many bad files the folder holds.
    const int reads = filter.Files_Read();
    EXPECT_TRUE(filter.Shows(Scales + "just_major.orv"));
    EXPECT_FALSE(filter.Shows(work.File("equal.orv")));
    EXPECT_EQ(filter.Files_Read(), reads);
    // A changed file is read again.
    Scale("equal.orv", "Now just", {"3/2", "2/1"});
    // The rewrite may fall within the same clock tick as the first write, so the time is pushed
    // five seconds ahead to make the change certain to show.
    std::filesystem::last_write_time(work.File("equal.orv"), std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    EXPECT_TRUE(filter.Shows(work.File("equal.orv")));
    // Exactly one more read: the changed file is read once and its new answer replaces the refusal
    // given before.
    EXPECT_EQ(filter.Files_Read(), reads + 1);
}

TEST_F(Open2_Files, ScaleFilesAreClassifiedAndAnUnreadableHeaderNamed) {
    EXPECT_EQ(Preview_Of(Equal()).kind_label, "Equal");
    EXPECT_EQ(Preview_Of(Pythagorean()).kind_label, "Myhill, Rational");
    const Preview just = Preview_Of(Scales + "just_major.orv");
    // Several properties are joined by a comma in one label.
    EXPECT_EQ(just.kind_label, "Superparticular, Rational");
    EXPECT_EQ(just.description, "Just major scale");
    EXPECT_EQ(just.size_text, "7 tones");
    EXPECT_TRUE(just.size_caption);
    EXPECT_TRUE(just.show_sensitive);
    // The file ends after its description, with no tone count and no pitches.
    const std::string broken = work.Write("broken.orv", "! broken.orv\nA description\n");
    const Preview bad = Preview_Of(broken);
    EXPECT_EQ(bad.kind_label, "Error in file format of " + broken);
    // The description stays empty although its line could be read, so a broken header gives an
    // error label and no half-filled preview.
    EXPECT_FALSE(bad.description.has_value());
}

TEST_F(Open2_Files, FoldersMappingsAndTextFilesPreview) {
    const Preview folder = Preview_Of(work.Path().string());
    EXPECT_TRUE(folder.folder);
    EXPECT_FALSE(folder.show_sensitive);
    // A folder is described by the last part of its path, not by the whole path.
    EXPECT_EQ(folder.description, work.Path().filename().string());
    EXPECT_EQ(Preview_Of(Mappings + "linear.kbm").size_text, "(linear)");
    EXPECT_EQ(Preview_Of(Mappings + "white_keys.kbm").size_text, "12 tones");
    EXPECT_EQ(Preview_Of(work.Write("note.txt", "First line\nsecond\n")).description, "First line");
    // Size_Label picks the unit from the extension of the name and puts it after the given text.
    // An extension without a unit, such as .kar or .gif below, leaves the text as it is.
    EXPECT_EQ(Size_Label("3", "a.lst"), "3 lines");
    EXPECT_EQ(Size_Label("4", "a.kar"), "4");
    EXPECT_EQ(Size_Label("640 x 480", "a.png"), "640 x 480 pixels");
    EXPECT_EQ(Size_Label("640 x 480", "a.gif"), "640 x 480");
    EXPECT_EQ(Size_Label("2", "a.wav"), "2 channels");
    EXPECT_EQ(Size_Label("5", "a.zip"), "5 files");
    // A missing file is quiet.
    EXPECT_FALSE(Preview_Of(work.File("missing.kbm")).description.has_value());
}

// A format-1 MIDI file of two tracks, each holding only its name, as the retuning writes them.
std::string Midi_File(const Temporary_Directory& work, const std::string& name, const std::string& first, const std::string& second) {
    // The length 14 is passed because the literal holds zero bytes, at which a plain string would
    // end. After the tag come the header length 6, format 1, two tracks and 0x60 = 96 ticks to a
    // quarter note.
    std::string bytes("MThd\0\0\0\6\0\1\0\2\0\x60", 14);
    for (const std::string& track : {first, second}) {
        // The track is a name event at time zero followed by the end-of-track event. The name
        // length takes one byte, which is right up to 127 characters; "Melody" gives a body of 3 +
        // 1 + 6 + 4 = 14 bytes.
        std::string body = std::string("\0\xFF\x03", 3) + static_cast<char>(track.size()) + track + std::string("\0\xFF\x2F\0", 4);
        bytes += "MTrk";
        // Chunk lengths are stored with the highest byte first, so a body of 14 bytes is written
        // as 0, 0, 0, 14.
        for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>((body.size() >> shift) & 0xFF);
        bytes += body;
    }
    return work.Write(name, bytes);
}

TEST_F(Open2_Files, AMidiFileNamesItsFirstTrackCountsTracksAndTellsItsRetuning) {
    const Preview tuned = Preview_Of(Midi_File(work, "tuned.mid", "Melody", "Orvel tuned pitch bend track"));
    EXPECT_EQ(tuned.description, "Melody");
    EXPECT_EQ(tuned.size_text, "2 tracks");
    // The label comes from the name of the second track; with "Bass" in its place the label is
    // empty.
    EXPECT_EQ(tuned.kind_label, "Orvel tuned pitch bend track");
    EXPECT_EQ(Preview_Of(Midi_File(work, "plain.mid", "Melody", "Bass")).kind_label, "");
}

TEST(Open2_Kinds, ShowComposesItsCommandByExtension) {
    EXPECT_EQ(Show_Action_Of("").line, "show scale");
    // A name with a blank is put in quotes so that it stays one parameter; the names without
    // blanks below are left bare.
    EXPECT_EQ(Show_Action_Of("/t/a b.orv").line, "show scale \"/t/a b.orv\"");
    EXPECT_EQ(Show_Action_Of("a.lst").line, "directory @a.lst");
    EXPECT_EQ(Show_Action_Of("a.zip").line, "echo a.zip");
    EXPECT_EQ(Show_Action_Of("a.kbm").line, "type a.kbm");
    EXPECT_TRUE(Show_Action_Of("a.HTML").open_file);
    // rfind with position 0 succeeds only at the start, so this tests a prefix. The folder before
    // cmd/mf2t.cmd depends on the installation, hence only the beginning and the end of the line
    // are checked.
    EXPECT_EQ(Show_Action_Of("a.mid").line.rfind("@\"", 0), 0u);
    EXPECT_NE(Show_Action_Of("a.mid").line.find("cmd/mf2t.cmd\" a.mid"), std::string::npos);
    EXPECT_EQ(Help_Topic_Of(Kind_Of("cmd", false, 0)).topic, "@");
    EXPECT_EQ(Help_Topic_Of(Kind_Of("orv", true, 0)).tooltip, "SAVE\nSEND/FILE");
    EXPECT_EQ(Help_Topic_Of(Kind_Of("dir", false, 0)).topic, "cd");
    // The empty kind falls back to the topic "load", just as it falls back to the general title.
    EXPECT_EQ(Help_Topic_Of(Kind_Of("", false, 0)).topic, "load");
}

}  // namespace
