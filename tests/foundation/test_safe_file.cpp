// The one safe writer: new and replaced files and their permissions, symbolic links, targets that
// are no regular file, a failed write, names too long, and the temporary files of a killed save.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "foundation/replacement_files.hpp"
#include "foundation/safe_file.hpp"
#include "support/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names_In(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Mode_Of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

class SafeFile : public ::testing::Test {
protected:
    Temporary_Directory dir;
};

TEST_F(SafeFile, NewAndReplacedFilesAndTheirPermissions) {
    const mode_t mask = ::umask(022);
    const std::string name = dir.File("a.txt");
    Safe_File::Replace(name, "one\n");
    EXPECT_EQ(dir.Read("a.txt"), "one\n");
    EXPECT_EQ(Mode_Of(name), 0644u);
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    Safe_File::Replace(name, "two\n");
    EXPECT_EQ(dir.Read("a.txt"), "two\n");
    EXPECT_EQ(Mode_Of(name), 0640u);
    EXPECT_EQ(Names_In(dir.Path()), std::vector<std::string>{"a.txt"});  // nothing left beside it
    ::umask(mask);
}

TEST_F(SafeFile, ASymbolicLinkStaysAndItsTargetIsWritten) {
    fs::create_directory(dir.Path() / "real");
    dir.Write("real/t.txt", "old\n");
    fs::create_symlink("real/t.txt", dir.Path() / "link.txt");
    Safe_File::Replace(dir.File("link.txt"), "new\n");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.txt"));
    EXPECT_EQ(dir.Read("real/t.txt"), "new\n");
    EXPECT_EQ(Names_In(dir.Path() / "real"), std::vector<std::string>{"t.txt"});
}

TEST_F(SafeFile, WhatIsNoRegularFileIsNotReplaced) {
    fs::create_directory(dir.Path() / "sub");
    EXPECT_THROW(Safe_File::Replace(dir.File("sub"), "x\n"), Safe_File::Open_Error);
    EXPECT_THROW(Safe_File::Replace("/dev/null", "x\n"), Safe_File::Open_Error);
    EXPECT_THROW(Safe_File::Replace(dir.File("missing/x.txt"), "x\n"), Safe_File::Open_Error);
    EXPECT_TRUE(fs::is_directory(dir.Path() / "sub"));
}

TEST_F(SafeFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::string name = dir.Write("big.txt", "old\n");
    // A file size limit makes the write fail as a full disk would.
    struct rlimit old_limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
        Safe_File::Replace(name, std::string(4096, 'x'));
        ADD_FAILURE() << "the write did not fail";
    } catch (const Safe_File::Write_Error& e) {
        EXPECT_EQ(e.Message(), "File too large");
    }
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(dir.Read("big.txt"), "old\n");
    EXPECT_EQ(Names_In(dir.Path()), std::vector<std::string>{"big.txt"});
}

TEST_F(SafeFile, ANameTooLongForTheSystemIsSaidToBeSo) {
    EXPECT_THROW(Safe_File::Replace(dir.File(std::string(300, 'n') + ".txt"), "x\n"), Safe_File::Name_Too_Long);
    std::string deep = dir.Path().string();
    while (deep.size() < 5000) deep += "/d";
    EXPECT_THROW(Safe_File::Replace(deep + "/x.txt", "x\n"), Safe_File::Name_Too_Long);
}

TEST_F(SafeFile, TheNextSaveRemovesTheTemporaryFilesOfAKilledOne) {
    // Left by a save that was killed, by a save still writing (it holds its lock), and by others.
    dir.Write(".orvel-save-AbC123", "killed\n");
    dir.Write(".orvel-save-Held00", "writing\n");
    dir.Write(".orvel-save-toolong", "not ours\n");
    dir.Write(".orvel-other-AbC123", "not ours\n");
    const int held = ::open(dir.File(".orvel-save-Held00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    fs::create_directory(dir.Path() / "elsewhere");
    dir.Write("elsewhere/.orvel-save-Zz9999", "another directory\n");

    Safe_File::Replace(dir.File("s.orv"), "scale\n");
    EXPECT_EQ(Names_In(dir.Path()), (std::vector<std::string>{".orvel-other-AbC123", ".orvel-save-Held00",
                                                              ".orvel-save-toolong", "elsewhere", "s.orv"}));
    EXPECT_EQ(Names_In(dir.Path() / "elsewhere"), std::vector<std::string>{".orvel-save-Zz9999"});
    ::close(held);
}

// Saves side by side in one folder (other windows, other programs): each one's look for the
// temporary files of killed saves must never take another's new file for one of them, so every
// save succeeds and every file holds its last text.
TEST_F(SafeFile, SavesSideBySideInOneFolderAllSucceed) {
    constexpr int Writers = 6;
    constexpr int Saves = 300;
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < Writers; ++w)
        writers.emplace_back([&, w] {
            const std::string name = dir.File("t" + std::to_string(w) + ".txt");
            for (int i = 0; i < Saves; ++i) {
                try {
                    Safe_File::Replace(name, std::to_string(w) + ":" + std::to_string(i) + "\n");
                } catch (const std::exception&) {
                    ++failures;
                }
            }
        });
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(failures.load(), 0);
    for (int w = 0; w < Writers; ++w)
        EXPECT_EQ(dir.Read("t" + std::to_string(w) + ".txt"), std::to_string(w) + ":" + std::to_string(Saves - 1) + "\n");
    EXPECT_EQ(Names_In(dir.Path()).size(), static_cast<size_t>(Writers)) << "no temporary file is left";
}

// The streaming writer takes the same steps: a streamed file appears whole at its commit, holds
// the lock of a save while it is open, keeps permissions and links, and leaves the old file when
// discarded; its errors are the persistence errors of its callers.
TEST_F(SafeFile, TheStreamingWriterSharesTheStepsOfTheSave) {
    const std::string name = dir.Write("t.mid", "old\n");
    ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
    dir.Write(".orvel-save-Dead00", "killed\n");
    {
        Replacement_Files::Replacement_File file;
        file.Open(name);
        file.Write("ne", 2);
        file.Put('w');
        EXPECT_EQ(dir.Read("t.mid"), "old\n") << "nothing shows before the commit";
        // A save beside it meanwhile leaves the open file alone: it holds its lock.
        Safe_File::Replace(dir.File("other.txt"), "x\n");
        EXPECT_EQ(Names_In(dir.Path()).size(), 3u) << "t.mid, other.txt and the open temporary file";
        file.Commit();
    }
    EXPECT_EQ(dir.Read("t.mid"), "new");
    EXPECT_EQ(Mode_Of(name), 0600u);
    EXPECT_EQ(Names_In(dir.Path()), (std::vector<std::string>{"other.txt", "t.mid"}));

    {
        Replacement_Files::Replacement_File file;
        file.Open(name);
        file.Write("abandoned", 9);
    }  // destroyed uncommitted
    EXPECT_EQ(dir.Read("t.mid"), "new");
    EXPECT_EQ(Names_In(dir.Path()), (std::vector<std::string>{"other.txt", "t.mid"}));

    fs::create_directory(dir.Path() / "sub");
    Replacement_Files::Replacement_File file;
    EXPECT_THROW(file.Open(dir.File("sub")), Persist_Exceptions::OPEN_ERROR);
    EXPECT_THROW(file.Open(dir.File("missing/x.mid")), Persist_Exceptions::OPEN_ERROR);
    EXPECT_THROW(file.Open("/dev/null"), Persist_Exceptions::DISK_ERROR);
}

}  // namespace
