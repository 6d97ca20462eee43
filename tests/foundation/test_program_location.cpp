#include "foundation/program_location.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(ProgramLocation, FindsADirectoryBesideTheExecutableOrFallsBack) {
    const std::string bin = Program_Location::Executable_Directory();
    ASSERT_FALSE(bin.empty());
    EXPECT_TRUE(fs::is_directory(bin));
    // A relative path is taken from the executable's directory and comes back in normal form.
    EXPECT_EQ(Program_Location::Installed_Directory("..", "/configured"), fs::path(bin).parent_path().string());
    EXPECT_EQ(Program_Location::Installed_Directory("./", "/configured"), bin);
    // A directory that is not there leaves the configured one.
    EXPECT_EQ(Program_Location::Installed_Directory("../no-such-share/orvel", "/configured"), "/configured");
}

TEST(ProgramLocation, RunsFromTheExecutablesDirectoriesOnly) {
    const fs::path bin = Program_Location::Executable_Directory();
    EXPECT_TRUE(Program_Location::Runs_From(bin.string()));
    EXPECT_TRUE(Program_Location::Runs_From(bin.parent_path().string()));
    EXPECT_TRUE(Program_Location::Runs_From("/"));
    EXPECT_FALSE(Program_Location::Runs_From((bin / "no-such-dir").string()));
}

}  // namespace
