// LOAD/ALL of a zip archive, IMPORT/ZIP and HELP as typed, over archives made by python3's
// zipfile and Info-ZIP's zip: the entries' order and names, passwords, unpacking that stays
// inside its target, and help items from a help file of the test's own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "orvel_build_paths.h"
#include "settings/orvel_help.hpp"
#include "settings/scale_home.hpp"
#include "support/command_session.hpp"
#include "support/console_process.hpp"
#include "support/python_zip.hpp"
#include "support/scale_text.hpp"

namespace {

namespace fs = std::filesystem;

// The count line is taken from the pitches themselves: "3/2 2/1" gives " 2" and then two pitch
// lines. The text serves both as an archive entry and as the exact content expected after
// unpacking.
std::string Scale_File(const std::string& description, const std::string& pitches) {
    const auto words = Scale_Text::Words(pitches);
    std::string text = "! from an archive\n!\n" + description + "\n " + std::to_string(words.size()) + "\n!\n";
    for (const std::string& p : words) text += " " + p + "\n";
    return text;
}

// The 256 byte values in order, among them zero, line feed and carriage return, which a text
// conversion would damage. The counter is an int because a char could never reach 256.
std::string All_Bytes() {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<char>(c));
    return bytes;
}

struct ZipCommands : Command_Session {
    // scales.zip of the working directory: three scales (one in a folder), a text, a directory
    // entry and a scale file in a wrong format, not in alphabetical order.
    void Write_Scales(const std::string& path = "scales.zip") {
        // A failed ASSERT leaves only this helper, not the test that called it. The order b,
        // sub/c, notes, bad, A is deliberately unsorted, so that LOAD/ALL's sorting and IMPORT's
        // archive order can be told apart.
        ASSERT_TRUE(Python_Zip::Write(work.File(path), {{"b.orv", Scale_File("Scale B", "3/2 2/1")},
                                                         {"sub/", ""},
                                                         {"sub/c.ORV", Scale_File("Scale C", "5/4 3/2 2/1")},
                                                         {"notes.txt", "not a scale"},
                                                         {"bad.orv", "a description\nno count\n"},
                                                         {"A.orv", Scale_File("Scale A", "2/1")}},
                                      "Three scales and a note"));
    }
    // pw.zip of the working directory, made by zip -P secret from one scale file.
    void Write_Encrypted() {
        // The plain file is needed only to make the archive; its folder is removed again so that
        // Files() shows nothing but what the commands leave behind.
        fs::create_directory(work.Path() / "plain");
        work.Write("plain/enc.orv", Scale_File("Encrypted scale", "9/8 2/1"));
        ASSERT_TRUE(Python_Zip::Write_Encrypted(work.File("pw.zip"), work.File("plain"), {"enc.orv"}, "secret"));
        fs::remove_all(work.Path() / "plain");
    }
    std::string Slot(int k) const { return Scale_Text::Show(Scale_Desktop::Slot(k)); }
    // Walks the subdirectories too and lists folders as well as files, by their path from the
    // working directory. The sort is needed because directory iteration has no fixed order;
    // capitals come before small letters, so A.orv precedes b.orv.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& item : fs::recursive_directory_iterator(work.Path()))
            names.push_back(item.path().lexically_relative(work.Path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace

TEST_F(ZipCommands, LoadAllTakesTheScaleEntriesInAlphabeticalOrder) {
    Write_Scales();
    EXPECT_EQ(Run("load/all scales.zip"), Lines{});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    // Names appear in capitals and without their folder. B.ORV comes before BAD.ORV because a full
    // stop sorts before a letter, and notes.txt is passed over without a line.
    EXPECT_EQ(Output(), "A.ORV\nScale A\nB.ORV\nScale B\nError in file format of BAD.ORV\nC.ORV\nScale C\n");
    EXPECT_TRUE(Red().empty()) << "a damaged entry is a normal line";
    EXPECT_EQ(Slot(0), Scale_Text::Show(Scale_Text::Make("2/1")));
    // The damaged entry uses up no memory: A, B and C land in 0, 1 and 2 although BAD.ORV stands
    // between B and C.
    EXPECT_EQ(Scale_Desktop::Description_Of(1), "Scale B");
    EXPECT_EQ(Scale_Desktop::Description_Of(2), "Scale C");
    EXPECT_EQ(Slot(2), Scale_Text::Show(Scale_Text::Make("5/4 3/2 2/1")));
    EXPECT_EQ(Scale_Desktop::Last_File(), "") << "an archive's entries are no last file";
    EXPECT_EQ(Files(), (Lines{"scales.zip"})) << "no temporary file";

    // From memory 3 on, only scales of two notes, without output (but for what went wrong).
    Scale_Desktop::Initialize();
    // The 3 is the first memory and the 2 the note count wanted. Scale A has one note and Scale C
    // three, so only B is loaded and memory 4 stays empty.
    Run("load/noout/all scales.zip 3 2");
    EXPECT_EQ(Output(), "Error in file format of BAD.ORV\n");
    EXPECT_EQ(Scale_Desktop::Description_Of(3), "Scale B");
    EXPECT_EQ(Scale_Desktop::Description_Of(4), "");
}

TEST_F(ZipCommands, LoadAllFailures) {
    // The folder "orv/" has the extension's letters in its name but is no scale file, so the
    // archive still counts as having none.
    ASSERT_TRUE(Python_Zip::Write(work.File("texts.zip"), {{"readme.txt", "no scales"}, {"orv/", ""}}));
    EXPECT_EQ(Run("load/all texts.zip"), Lines{"No scale files found in texts.zip"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Run("load/all missing.zip"), Lines{"File not found"});
    // A file that is there but is no archive is said to be none, by its name.
    work.Write("broken.zip", "PK but no archive");
    EXPECT_EQ(Run("load/all broken.zip"), Lines{"Not a zip archive: broken.zip"});

    // The memories run out: the last ones are filled, then one message.
    Write_Scales();
    // From 29 on there is room for two scales, in 29 and 30. The command then stops before
    // BAD.ORV, so the output has no format error for it.
    EXPECT_EQ(Run("load/all scales.zip 29"), Lines{"No more scale memories"});
    EXPECT_EQ(Scale_Desktop::Description_Of(29), "Scale A");
    EXPECT_EQ(Scale_Desktop::Description_Of(30), "Scale B");
    EXPECT_EQ(Output(), "A.ORV\nScale A\nB.ORV\nScale B\n");
}

TEST_F(ZipCommands, LoadAllOfAnEncryptedArchiveAsksForThePassword) {
    Write_Encrypted();
    // The copy file is opened before a password is typed, so that it would catch one if the view
    // ever showed it.
    Run("file copy.txt");
    // The answer is queued before the command runs, because the question comes up during Run.
    capture.Answer("secret");
    EXPECT_EQ(Run("load/all pw.zip"), Lines{"Enter zip-file password: "});
    EXPECT_EQ(capture.Questions(), Lines{"Enter zip-file password: "});
    EXPECT_EQ(Output(), "ENC.ORV\nEncrypted scale\n");
    EXPECT_EQ(Slot(0), Scale_Text::Show(Scale_Text::Make("9/8 2/1")));

    capture.Answer("guess");
    // Memory 5 is used so that the scale loaded into 0 by the right password cannot hide a wrong
    // load.
    EXPECT_EQ(Run("load/all pw.zip 5"), (Lines{"Enter zip-file password: ", "Cannot load from password protected archive"}));
    EXPECT_EQ(Scale_Desktop::Description_Of(5), "");
    // A cancelled question loads nothing either.
    capture.Cancel_Next_Question();
    EXPECT_EQ(Run("load/all pw.zip 5").back(), "Cancelled");
    EXPECT_EQ(Scale_Desktop::Description_Of(5), "");

    // The password is shown nowhere: not in the view, its copy file or the command history.
    Run("close");
    // Looks through the whole view gathered over the test, not just the last command's output, and
    // through the copy file, which CLOSE has ended by now.
    for (const std::string& shown : {capture.Output(), work.Read("copy.txt")}) {
        EXPECT_EQ(shown.find("secret"), std::string::npos);
        EXPECT_EQ(shown.find("guess"), std::string::npos);
    }
    for (const std::string& line : capture.Command_Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(ZipCommands, ImportUnpacksTheArchiveWithItsDirectories) {
    Write_Scales();
    // An old b.orv with other content makes it visible whether the entry replaces it.
    work.Write("b.orv", "an old file of the same name");
    EXPECT_EQ(Run("import/zip scales"), Lines{});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    // Here the entries keep the archive's order and spelling, the folder has a line of its own,
    // and the archive's comment comes last.
    EXPECT_EQ(Output(), "b.orv\nsub/\nsub/c.ORV\nnotes.txt\nbad.orv\nA.orv\nThree scales and a note\n");
    EXPECT_EQ(Files(), (Lines{"A.orv", "b.orv", "bad.orv", "notes.txt", "scales.zip", "sub", "sub/c.ORV"}));
    EXPECT_EQ(work.Read("b.orv"), Scale_File("Scale B", "3/2 2/1")) << "replaced without a question";
    EXPECT_EQ(capture.Questions(), Lines{});
}

TEST_F(ZipCommands, ImportIntoATargetKeepsTheWorkingDirectory) {
    const fs::path before = fs::current_path();
    fs::create_directory(work.Path() / "target");
    // The archive lies in the target itself: IMPORT looks for it there, not in the working
    // directory. Its name has a blank and so is typed in quotes, and ".zip" is added to it.
    ASSERT_TRUE(Python_Zip::Write(work.File("target/my scales.zip"), {{"bytes.bin", All_Bytes()}, {"t.orv", "a\r\nb\r\n"}}));
    EXPECT_EQ(Run("import/zip \"my scales\" target"), Lines{});
    EXPECT_EQ(Output(), "bytes.bin\nt.orv\n");
    EXPECT_EQ(work.Read("target/bytes.bin"), All_Bytes()) << "byte for byte";
    EXPECT_EQ(work.Read("target/t.orv"), "a\r\nb\r\n") << "no text conversion";
    EXPECT_EQ(fs::current_path(), before);

    // An archive name with an extension is used as it is; failures leave the directory too.
    fs::copy_file(work.File("target/my scales.zip"), work.File("target/archive.bin"));
    EXPECT_EQ(Run("import/zip archive.bin target"), Lines{});
    // scales.zip does not exist in the target, so the command fails after the directory was given;
    // the next line checks that the working directory is still the same.
    EXPECT_EQ(Run("import/zip scales target"), Lines{"File not found"});
    EXPECT_EQ(fs::current_path(), before);
    // A target that does not exist, or is a file, is said to be no directory.
    EXPECT_EQ(Run("import/zip \"my scales\" nowhere"), Lines{"Directory not found: nowhere"});
    EXPECT_EQ(Output(), "");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Run("import/zip \"my scales\" \"target/t.orv\""), Lines{"Directory not found: target/t.orv"});
    EXPECT_EQ(fs::current_path(), before);
    // Begins like a real zip entry but has no archive directory behind it. The blank after \x04
    // also ends the hexadecimal escape.
    work.Write("target/damaged.zip", "PK\x03\x04 nothing else");
    EXPECT_EQ(Run("import/zip damaged target"), Lines{"Not a zip archive: target/damaged.zip"});
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(ZipCommands, ImportRefusesEntriesThatWouldLeaveTheTarget) {
    fs::create_directory(work.Path() / "target");
    const std::string absolute = work.File("abs.orv");
    // Three entries point out of the target: one climbs with "..", one has an absolute path, and
    // link.orv carries the path of the working directory above it. The fourth is ordinary and must
    // still be unpacked, so one refusal may not end the import.
    ASSERT_TRUE(Python_Zip::Write(work.File("target/evil.zip"), {{"../evil.orv", "x"},
                                                                 {absolute, "x"},
                                                                 {"link.orv", work.Path().string(), true},
                                                                 {"good.orv", "kept"}}));
    EXPECT_EQ(Run("import/zip evil target"), Lines{});
    // The refusals come in archive order as red lines, each with the entry's name as stored, while
    // Run itself returns no lines.
    EXPECT_EQ(Red(), (Lines{"Unsafe zip entry not unpacked: ../evil.orv", "Unsafe zip entry not unpacked: " + absolute,
                            "Unsafe zip entry not unpacked: link.orv"}));
    EXPECT_EQ(Files(), (Lines{"target", "target/evil.zip", "target/good.orv"})) << "nothing outside the target";
}

TEST_F(ZipCommands, ImportOfAnEncryptedArchive) {
    Write_Encrypted();
    capture.Answer("secret");
    EXPECT_EQ(Run("import/zip pw"), Lines{"Enter zip-file password: "});
    EXPECT_EQ(work.Read("enc.orv"), Scale_File("Encrypted scale", "9/8 2/1"));
    // The unpacked file is removed first; otherwise the check after the wrong password would find
    // the one from the right password.
    fs::remove(work.File("enc.orv"));
    capture.Answer("guess");
    EXPECT_EQ(Run("import/zip pw"), (Lines{"Enter zip-file password: ", "Wrong password"}));
    EXPECT_FALSE(fs::exists(work.File("enc.orv")));
    EXPECT_EQ(Files(), Lines{"pw.zip"}) << "no temporary file left";
}

struct HelpCommand : Command_Session {
    Temporary_Directory home;
    // The order matters: the variable is set before Scale_Home starts again and takes up the new
    // home, and the help starts after that because it reads its file from there.
    void SetUp() override {
        Command_Session::SetUp();
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Scale_Home::Initialize();
        Orvel_Help::Initialize();
    }
    // The variable is unset and both modules start again before the temporary home is deleted with
    // the fixture, so later tests in the same process do not look into a directory that is gone.
    void TearDown() override {
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
        Orvel_Help::Initialize();
        Command_Session::TearDown();
    }
    // SetUp started the help while the home was still empty, so it has to start again once the
    // file is there.
    void Use_Fixture() {
        fs::copy_file(ORVEL_TEST_DATA_DIR "/help/help.htm", home.File("help.htm"));
        Orvel_Help::Initialize();
    }
};

TEST_F(HelpCommand, ShowsTheItemBeforeTheSlash) {
    Use_Fixture();
    const std::string save =
        "SAVE file [memory]\nWrites the scale as \"file.orv\"; answer with <Enter>.\n\nSAVE/CSV file\n"
        "Writes the cents values separated by \";\".\n\nSAVE/EXCEL file\nWrites a spreadsheet.\n";
    // The part after the slash does not narrow the search: SAVE/CSV shows the whole SAVE item with
    // its other forms, and typing it in quotes changes nothing.
    EXPECT_EQ(Run("help save/csv"), Lines{});
    EXPECT_EQ(Output(), save);
    Run("help \"save/csv\"");
    EXPECT_EQ(Output(), save);
    // The start of a topic's name is enough: "transp" finds TRANSPOSE.
    Run("help transp");
    EXPECT_EQ(Output(), "TRANSPOSE\nAnother topic.\n");
}

TEST_F(HelpCommand, AnUnknownTopicListsTheItemsInAtMost90Columns) {
    // Enough topics to fill several lines of the widest list.
    std::string text = "<! --30-->\n";
    for (int k = 1; k <= 30; ++k) text += "TOPIC" + std::to_string(k) + "\ntext\n<! --~-->\n";
    home.Write("help.htm", text);
    Orvel_Help::Initialize();
    // The page is far wider than 90 columns, so the limit measured below comes from the list and
    // not from the view.
    capture.Set_Page(200, 1000);
    EXPECT_EQ(Run("help nothing"), Lines{});
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    const std::string out = Output();
    const std::string heading = "Help is available for the following items:\n\n";
    ASSERT_EQ(out.substr(0, heading.size()), heading);
    // Each column is 11 wide, the longest name of 7 characters and 4 blanks, so two columns make
    // these 22 characters.
    EXPECT_EQ(out.substr(heading.size(), 22), "TOPIC1     TOPIC2     ");
    size_t longest = 0, lines = 0, start = heading.size();
    // Counts the lines after the heading and keeps the longest. A line of 8 items such as TOPIC9
    // to TOPIC16 is 7 * 11 + 7 = 84 long; a ninth would make it 95. 30 topics then need 4 lines.
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1, ++lines)
        longest = std::max(longest, end - start);
    EXPECT_LE(longest, 90u);
    EXPECT_GT(longest, 80u) << "the list uses the width it has";
    EXPECT_EQ(lines, 4u) << "8 items a line";

    capture.Set_Page(40, 1000);
    Run("help nothing");
    // Three columns take 33 of the 40 and a fourth would need 44. The second find gives the end of
    // the first line after the heading.
    EXPECT_EQ(Output().substr(heading.size(), Output().find('\n', heading.size()) - heading.size()),
              "TOPIC1     TOPIC2     TOPIC3") << "a narrow view";
}

TEST_F(HelpCommand, WithoutAHelpFile) {
    // Use_Fixture is not called, so the home directory has no help.htm.
    EXPECT_EQ(Run("help save"), Lines{"help.htm was not found"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
    EXPECT_EQ(Output(), "");
}

TEST(ZipConsole, ThePasswordComesFromTheScript) {
    Temporary_Directory dir;
    fs::create_directory(dir.Path() / "plain");
    dir.Write("plain/enc.orv", Scale_File("Encrypted scale", "9/8 2/1"));
    ASSERT_TRUE(Python_Zip::Write_Encrypted(dir.File("pw.zip"), dir.File("plain"), {"enc.orv"}, "secret"));
    // In a script the line after LOAD/ALL answers its password question, so "secret" and "not it"
    // are not run as commands. SHOW SCALE between the two loads proves that the first one filled
    // the scale.
    const auto result =
        Console_Process::Run({}, "load/all pw.zip\nsecret\nshow scale\nload/all pw.zip 2\nnot it\n", std::nullopt,
                             dir.Path().string());
    EXPECT_NE(result.output.find("ENC.ORV\nEncrypted scale\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("9/8"), std::string::npos);
    EXPECT_NE(result.errors.find("Cannot load from password protected archive"), std::string::npos) << result.errors;
    // Neither stream may repeat the password, although it stood in the script as plain text.
    EXPECT_EQ(result.output.find("secret"), std::string::npos);
    EXPECT_EQ(result.errors.find("secret"), std::string::npos);
}
