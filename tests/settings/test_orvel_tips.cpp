#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/orvel_tips.hpp"
#include "support/settings_fixture.hpp"
#include "orvel_build_paths.h"

namespace {

// Reads the tips of a home directory holding a "tips.par" with the given text (none when
// Text is empty).
class Tips_Test : public settings_test::Settings_Test {
protected:
    void Use(const std::string& text) {
        if (!text.empty()) settings_test::Write_File(home_.File("tips.par"), text);
        Scale_Home::Initialize();
        Orvel_Tips::Initialize();
    }
    void TearDown() override {
        Settings_Test::TearDown();
        Orvel_Tips::Initialize();
    }
};

}  // namespace

TEST_F(Tips_Test, ReadsNumberedTips) {
    Use("! tips of Orvel\n2\nFirst tip,\nsecond line\n~\n~ a tip that begins with a tilde\n!! and a bang\n~ end\n"
        "not read\n");
    EXPECT_EQ(Orvel_Tips::Count(), 2);
    EXPECT_EQ(Orvel_Tips::Get_Message(1), "First tip,\nsecond line");
    EXPECT_EQ(Orvel_Tips::Get_Message(2), "~ a tip that begins with a tilde\n! and a bang");
    EXPECT_THROW(Orvel_Tips::Get_Message(3), Orvel_Tips::MESSAGE_NOT_FOUND);
}

TEST_F(Tips_Test, MissingOrDamagedFile) {
    Use("");
    EXPECT_EQ(Orvel_Tips::Count(), 0);
    Use("3\none\n~\ntwo\n");
    EXPECT_THROW(Orvel_Tips::Count(), Orvel_Tips::FILE_ERROR);
    EXPECT_THROW(Orvel_Tips::Get_Message(1), Orvel_Tips::FILE_ERROR);
    EXPECT_THROW(Orvel_Tips::Get_Message(4), Orvel_Tips::MESSAGE_NOT_FOUND);
}

// The shipped file gives the same tips as the same text with one comment line more (which is
// read at once), and the tips of the file as it was when they were counted.
TEST_F(Tips_Test, TheShippedTipsAsTheFileHeldThem) {
    const std::string shipped = settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/data/tips.par");
    Use(shipped + "! one comment line more\n");
    const int count = Orvel_Tips::Count();
    ASSERT_GT(count, 10);
    std::vector<std::string> tips;
    for (int i = 1; i <= count; ++i) tips.push_back(Orvel_Tips::Get_Message(i));

    Use(shipped);
    EXPECT_EQ(Orvel_Tips::Count(), count);
    settings_test::Write_File(home_.File("tips.par"), "1\nchanged after the count\n~\n");
    for (int i = 1; i <= count; ++i) EXPECT_EQ(Orvel_Tips::Get_Message(i), tips[static_cast<size_t>(i - 1)]) << i;
    EXPECT_THROW(Orvel_Tips::Get_Message(count + 1), Orvel_Tips::MESSAGE_NOT_FOUND);
    EXPECT_EQ(Orvel_Tips::Count(), count);

    Use("");
    EXPECT_EQ(Orvel_Tips::Count(), 1) << "a new start reads the file as it is now";
    EXPECT_EQ(Orvel_Tips::Get_Message(1), "changed after the count");
}

// A start tells a missing file from one that is there: after the file is removed a new start
// has no tips, and after it is written again the next start reads it.
TEST_F(Tips_Test, AFileRemovedBeforeANewStartGivesNoTips) {
    Use("1\nonly tip\n~\n");
    EXPECT_EQ(Orvel_Tips::Count(), 1);
    std::filesystem::remove(home_.File("tips.par"));
    Use("");
    EXPECT_EQ(Orvel_Tips::Count(), 0);
    EXPECT_THROW(Orvel_Tips::Get_Message(1), Orvel_Tips::MESSAGE_NOT_FOUND);
    Use("1\nwritten again\n~\n");
    EXPECT_EQ(Orvel_Tips::Count(), 1);
    EXPECT_EQ(Orvel_Tips::Get_Message(1), "written again");
}

// A count far beyond the tips that the file holds is a damaged file like any other: the error,
// without memory taken for every tip it claims (two thousand million of them here).
TEST_F(Tips_Test, AHugeCountOfAShortFileIsAFileError) {
    Use(settings_test::Read_File(std::string(ORVEL_SOURCE_DIR) + "/tests/data/tips/bad/huge_count.par"));
    EXPECT_THROW(Orvel_Tips::Count(), Orvel_Tips::FILE_ERROR);
    EXPECT_THROW(Orvel_Tips::Get_Message(1), Orvel_Tips::FILE_ERROR);
    Use("1\nread again after the damaged file\n~\n");
    EXPECT_EQ(Orvel_Tips::Count(), 1);
    EXPECT_EQ(Orvel_Tips::Get_Message(1), "read again after the damaged file");
}
