// The file pieces of the file and directory commands, called directly on a directory of the
// test's own: the TYPE, REMOVE/ALL and CD walks, the RENAME target, the size histogram and the
// archive callbacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/control_c.hpp"
#include "foundation/os_command.hpp"
#include "handlers/directory/scale_callbacks_directory.hpp"
#include "handlers/files/scale_callbacks_file_walks.hpp"
#include "handlers/files/scale_callbacks_zip.hpp"
#include "interpreter/globals.hpp"
#include "settings/scale_home.hpp"
#include "support/command_session.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Scale_Callbacks;

// Calls the file walks without going through a typed command, so return values and exceptions can
// be checked that a command would turn into status lines. The walks return whether anything
// matched and throw when a file cannot be opened or deleted. Stops are simulated by enabling
// Control_C and requesting a break before the call, and each test disables it again when done.
// Output collects over the direct calls, so a later check has to start from a remembered position.
struct FileWalks : Command_Session {
    bool Exists(const std::string& name) const { return fs::exists(work.File(name)); }
    std::string Scale_File(const std::string& name, int notes) {
        std::string text = "! " + name + "\n!\nA scale\n " + std::to_string(notes) + "\n!\n";
        // The pitches rise from just above 1/1 to the octave: 12 notes give 13/12 up to 24/12.
        // With 0 notes no pitch line is written.
        for (int i = 1; i <= notes; ++i) text += " " + std::to_string(i + notes) + "/" + std::to_string(notes) + "\n";
        return work.Write(name, text);
    }
};

}  // namespace

TEST_F(FileWalks, CountScaleSizeFillsTheEntryOfItsNoteCount) {
    // The index is the note count, so 21 entries cover 0 to 20 and a scale of 21 notes is just
    // outside.
    std::vector<int32_t> histogram(21, 0);
    Count_Scale_Size(Scale_File("twelve.orv", 12), histogram);
    Count_Scale_Size(Scale_File("twenty.orv", 20), histogram);
    Count_Scale_Size(Scale_File("empty.orv", 0), histogram);
    Count_Scale_Size(Scale_File("large.orv", 21), histogram);
    std::vector<int32_t> expected(21, 0);
    expected[12] = expected[20] = 1;
    EXPECT_EQ(histogram, expected) << "0 notes, or more than the histogram holds, count nowhere";
    EXPECT_THROW(Count_Scale_Size(work.File("missing.orv"), histogram), Persist_Exceptions::OPEN_ERROR);
    Control_C::Enable();
    // The break is already waiting when the call starts. It comes out as an exception, and the
    // last check shows that the file was not counted.
    Control_C::Request_Break();
    EXPECT_THROW(Count_Scale_Size(work.File("twelve.orv"), histogram), Control_C::Control_C);
    Control_C::Disable();
    EXPECT_EQ(histogram, expected);
}

TEST_F(FileWalks, TheDirectoryMatchTakesTheFirstDirectoryAndRemembersThePreviousOne) {
    fs::create_directory(work.File("b_second"));
    fs::create_directory(work.File("b_third"));
    fs::create_directory(work.File(".b_hidden"));
    work.Write("a_file", "");
    // Sorts before b_second and matches the pattern, so the walk has to pass over a file to reach
    // the first directory.
    work.Write("b_a_file", "");
    const std::string start = Os_Command::Current_Directory();
    // Cleared first, so that the true found below comes from this call.
    Globals::Directory_Changed = false;
    EXPECT_TRUE(Change_To_Matching_Directory("b*"));
    EXPECT_EQ(Os_Command::Current_Directory(), fs::canonical(work.File("b_second")).string()) << "files are passed over";
    EXPECT_TRUE(Globals::Directory_Changed);
    // The swap returns the stored directory and puts its argument in its place; getting start back
    // shows what the change had stored.
    EXPECT_EQ(Scale_Home::Swap_Previous_Directory(start), start) << "the directory left is the previous one";
    // The patterns that follow are relative and must be tried from the original folder, so the
    // test ends here if it cannot go back.
    ASSERT_EQ(::chdir(start.c_str()), 0);

    EXPECT_FALSE(Change_To_Matching_Directory("a*")) << "a file is no directory";
    EXPECT_FALSE(Change_To_Matching_Directory(".*")) << "neither \".\", \"..\" nor hidden directories";
    EXPECT_FALSE(Change_To_Matching_Directory(".?"));
    // A folder that does not exist counts as no match and raises no exception.
    EXPECT_FALSE(Change_To_Matching_Directory("nowhere/*"));
    EXPECT_EQ(Os_Command::Current_Directory(), start);
}

TEST_F(FileWalks, TypeWritesTheNameBetweenEmptyLinesThenTheLines) {
    // Mixes both kinds of line end and leaves the last line without one; the output ends each line
    // with a single line feed.
    work.Write("three.txt", "one\r\ntwo\nthree");
    work.Write(".hidden.txt", "secret\n");
    fs::create_directory(work.File("dir.txt"));
    EXPECT_TRUE(Type_Matching_Files("*.txt"));
    EXPECT_EQ(capture.Output(), "\nthree.txt\n\none\ntwo\nthree\n") << "hidden files and directories are passed over";
    EXPECT_FALSE(Type_Matching_Files("*.none"));

    work.Write("long.txt", std::string(5000, 'a') + "\nb\n");
    const size_t mark = capture.Output().size();
    // With false the lines come without the name above them.
    EXPECT_TRUE(Type_One_File("long.txt", false));
    EXPECT_EQ(capture.Output().substr(mark),
              std::string(2048, 'a') + "\n" + std::string(2048, 'a') + "\n" + std::string(904, 'a') + "\nb\n")
        << "a long line comes in pieces of 2048 characters";
    EXPECT_THROW(Type_One_File("missing.txt", true), Persist_Exceptions::OPEN_ERROR);
    // The 5000 letters, three line feeds for the pieces 2048 + 2048 + 904, and two characters for
    // "b" and its line feed. The failed call adds nothing, although it asked for the name to be
    // shown.
    EXPECT_EQ(capture.Output().size(), mark + 5000 + 3 + 2) << "nothing is written for a file that cannot be opened";
}

TEST_F(FileWalks, RemoveAllStopsAfterTheFileBeingDeletedWhenStopIsPressed) {
    // Counting from 1000 keeps the names equally long, so name order is number order and f1000.orv
    // is the first to go.
    for (int i = 0; i < 100; ++i) work.Write("f" + std::to_string(1000 + i) + ".orv", "x");
    work.Write(".f_hidden.orv", "x");
    fs::create_directory(work.File("f_dir.orv"));
    Control_C::Enable();
    Control_C::Request_Break();
    // Still true, since one file was deleted before the stop took effect.
    EXPECT_TRUE(Remove_Matching_Files("f*.orv"));
    EXPECT_FALSE(Exists("f1000.orv"));
    EXPECT_TRUE(Exists("f1001.orv")) << "the walk ends after the current file";
    EXPECT_FALSE(Control_C::Break_Requested()) << "the stop is consumed";
    Control_C::Disable();
    // With the stop used up, a second walk deletes the remaining 99 files.
    EXPECT_TRUE(Remove_Matching_Files("f*.orv"));
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(Exists("f" + std::to_string(1000 + i) + ".orv"));
    EXPECT_TRUE(Exists(".f_hidden.orv"));
    EXPECT_TRUE(Exists("f_dir.orv"));
    EXPECT_FALSE(Remove_Matching_Files("f*.orv")) << "only a directory is left";
}

TEST_F(FileWalks, AFileThatCannotBeRemovedEndsTheWalk) {
    // The kernel's process files refuse deletion to every user, root included.
    ASSERT_TRUE(fs::exists("/proc/self/comm"));
    EXPECT_THROW(Remove_Matching_Files("/proc/self/comm"), Os_Command::NO_SUCCESS);
    // The same failure through the typed command becomes a status line and marks the command as
    // failed.
    EXPECT_EQ(Run("remove/all \"/proc/self/comm\""), Lines{"File could not be removed"});
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
}

TEST_F(FileWalks, RenameTargetNames) {
    struct Case {
        const char* old_name;
        const char* new_name;
        const char* target;
    };
    const Case cases[] = {
        {"Major.ORV", "", "major.orv"},
        {"Major.orv", "Minor", "minor.orv"},
        {"Major.orv", "Minor.KBM", "minor.kbm"},
        {"Major.orv", "x.d/Name", "x.d/name.orv"},  // the "." of a directory is no extension
        {"Major.orv", "Sub/", "Sub/Major.orv"},
        {"old/Major.orv", "Sub/", "Sub/Major.orv"},
        {"Major.orv", "\"Minor\"", "minor.orv"},
    };
    // An empty new name means the old one in lower case. A missing extension comes from the old
    // name, and only the file part is lowered, not the folder. A target ending in a slash keeps
    // the old file name with its capitals and drops the old folder.
    for (const Case& c : cases) EXPECT_EQ(Rename_Target_Name(c.old_name, c.new_name), c.target) << c.old_name << " " << c.new_name;
}

TEST_F(FileWalks, ArchiveCallbacks) {
    const Zip_Archive::Entry entry{};
    capture.Answer("secret");
    EXPECT_EQ(Ask_Zip_Password(entry), std::optional<std::string>("secret"));
    EXPECT_EQ(capture.Questions(), Lines{"Enter zip-file password: "});
    // Longer than the 80 characters that are accepted; the answer must still be returned, but no
    // longer than that.
    capture.Answer(std::string(100, 'p'));
    const std::optional<std::string> long_answer = Ask_Zip_Password(entry);
    ASSERT_TRUE(long_answer);
    EXPECT_LE(long_answer->size(), 80u);
    EXPECT_EQ(capture.Output().find("secret"), std::string::npos) << "the password is never shown";

    EXPECT_EQ(Overwrite_All_Conflicts("any.orv"), Zip_Archive::Overwrite::Yes_To_All);
    Control_C::Enable();
    // False lets the archive work go on and true ends it, so a waiting break is reported once.
    EXPECT_FALSE(Zip_Feedback());
    Control_C::Request_Break();
    EXPECT_TRUE(Zip_Feedback());
    EXPECT_FALSE(Zip_Feedback()) << "the stop is consumed";
    Control_C::Disable();
}
