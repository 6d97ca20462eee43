// Files that a command could not read or write, and the cause its message names: a full disk
// (every writer keeps the old file, names it and says that no space is left), a file that is there but is
// no zip archive, an empty interval file, and a file in a folder that may not be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/command_session.hpp"
#include "support/full_disk.hpp"
#include "support/midi_file_bytes.hpp"

namespace {

namespace fs = std::filesystem;

class File_Failure_Reasons : public Command_Session {
protected:
    using Command_Session::Run;
    std::vector<std::string> Run(const std::string& line) { return Run(std::vector<std::string>{line}); }
};

// The names of the folder's entries, the filler of a full disk left out.
std::vector<std::string> Names_In(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != ".filler") names.push_back(entry.path().filename().string());
    return names;
}

TEST_F(File_Failure_Reasons, OnAFullDiskEveryWriterKeepsTheOldFileAndSaysWhy) {
    midi_bytes::Write_File(work.File("in.mid"), midi_bytes::File_Bytes(96, {{{0, {0x90, 60, 100}}, {96, {0x80, 60, 0}}}}));
    struct Case {
        std::string setup;                 // lines run before the disk is full
        std::string command;               // D stands for the full disk's folder
        std::string file;                  // the file the command writes over
        std::string message;               // the error naming the file written (P), before ": " and the reason
        std::vector<std::string> answers;  // to the command's questions: the description, Replace
    };
    const Case cases[] = {
        {"", "save \"D/s.orv\"", "s.orv", "Error reading or writing file P", {"a description", "r"}},
        {"", "save/keep_text \"D/s.orv\"", "s.orv", "Error reading or writing file P", {"r"}},
        {"", "save/cents \"D/s.txt\"", "s.txt", "Error reading or writing file P", {"a description", "r"}},
        {"", "save/keep_text/cents \"D/s.txt\"", "s.txt", "Error reading or writing file P", {"r"}},
        {"", "save/csv \"D/s.csv\"", "s.csv", "Error reading or writing file P", {}},
        {"", "save/excel \"D/s.xls\"", "s.xls", "Error reading or writing file P", {}},
        {"", "save/pitch \"D/p.orv\"", "p.orv", "Error reading or writing file P", {"r"}},
        {"", "example/wave \"D/w.wav\" 1", "w.wav", "File could not be created: P", {}},
        {"", "example/midi in.mid \"D/out.mid\"", "out.mid", "File could not be created: P", {}},
        {"", "example/midi/mts in.mid \"D/out.mid\"", "out.mid", "File could not be created: P", {}},
        {"", "example/midi/noswap in.mid \"D/out.mid\"", "out.mid", "File could not be created: P", {}},
        {"set synth 107", "send/file \"D/t.mid\"", "t.mid", "File could not be created: P", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Full_Disk disk;
        const std::string old = "the old file\n";
        disk.Write(c.file, old);
        Run("equaltemp 12");
        if (!c.setup.empty()) Run(c.setup);
        std::string command = c.command;
        command.replace(command.find('D'), 1, disk.Path());
        disk.Fill();
        for (const std::string& answer : c.answers) capture.Answer(answer);
        const std::vector<std::string> statuses = Run(command);
        ASSERT_FALSE(statuses.empty());
        EXPECT_EQ(capture.Unanswered_Questions(), 0) << "the command asks each question of its row";
        std::string message = c.message;
        message.replace(message.find('P'), 1, disk.File(c.file));
        EXPECT_EQ(statuses.back(), message + ": " + disk.Reason());
        EXPECT_EQ(disk.Read(c.file), old);
        EXPECT_EQ(Names_In(disk.Path()), std::vector<std::string>{c.file}) << "no temporary file is left";
    }
}

TEST_F(File_Failure_Reasons, AFileThatIsThereButIsNoZipArchiveIsSaidToBeNone) {
    fs::create_directory(work.File("to"));
    for (const std::string& content : {std::string(), std::string("just text\n"), std::string("\x13\x37\x00\xff\xfe\x01garbage", 14)}) {
        const std::string archive = work.Write("x.zip", content);
        EXPECT_EQ(Run("load/all \"" + archive + "\" 1").back(), "Not a zip archive: " + archive);
        work.Write("to/y.zip", content);
        EXPECT_EQ(Run("import/zip y.zip to").back(), "Not a zip archive: to/y.zip");
    }
    // A missing archive is still not found.
    EXPECT_EQ(Run("import/zip none.zip to").back(), "File not found");
}

TEST_F(File_Failure_Reasons, AnEmptyIntervalFileIsSaidToBeEmpty) {
    const std::string empty = work.Write("empty.par", "");
    EXPECT_EQ(Run("set int_file empty.par").back(), "Interval file is empty: " + empty);
    EXPECT_TRUE(Run("set int_file missing.par").back().starts_with("Interval file not found: "));
}

// As a user who is not root: the folder's rights then count.
class As_Another_User {
public:
    As_Another_User() {
        from_root_ = ::geteuid() == 0 && ::seteuid(65534) == 0;
        switched_ = from_root_ || ::geteuid() != 0;
    }
    ~As_Another_User() {
        if (from_root_ && ::seteuid(0) != 0) std::abort();
    }
    bool Switched() const { return switched_; }

private:
    bool from_root_ = false;
    bool switched_ = false;
};

TEST_F(File_Failure_Reasons, AFileInAFolderThatMayNotBeReadIsSaidToBeUnreadable) {
    // A folder all may pass through, holding one that nobody but root may enter.
    const Temporary_Directory open;
    ::chmod(open.Path().c_str(), 0755);
    fs::create_directory(open.File("locked"));
    const std::string scale = open.Write("locked/s.orv", "! s.orv\nscale\n1\n2/1\n");
    const std::string commands = open.Write("locked/c.cmd", "equaltemp 5\n");
    ::chmod(open.File("locked").c_str(), 0);
    std::vector<std::string> load, run;
    {
        const As_Another_User user;
        if (!user.Switched()) {
            ::chmod(open.File("locked").c_str(), 0700);
            GTEST_SKIP() << "the test cannot run as a user other than root";
        }
        load = Run("load \"" + scale + "\"");
        run = Run("@\"" + commands + "\"");
    }
    ::chmod(open.File("locked").c_str(), 0700);
    ASSERT_FALSE(load.empty());
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(load.back(), "File cannot be read: " + scale);
    EXPECT_EQ(run.back(), "File cannot be read: " + commands);
}

}  // namespace
