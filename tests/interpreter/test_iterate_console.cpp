// ITERATE over the modes of a scale, through orvel-console as a user types it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

// The lines of the output that show a scale (they begin with its degree 0).
std::vector<std::string> Scale_Lines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(" 1/1", 0) == 0) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(IterateConsole, ConstantStructureModesOfAScaleThatIsNotSumFree) {
    // 9/8 * 16/9 = 2/1: the scale is not sum-free, so every subset is tested; the whole scale,
    // where 4/3 is a step (4/3 .. 16/9) and a two-step interval (1/1 .. 4/3), is no constant
    // structure.
    const Temporary_Directory home;
    const Console_Process::Result r = Console_Process::Run(
        {}, "load \"" ORVEL_TEST_DATA_DIR "/scales/two_fourths.orv\"\niterate/cs_mode \"show/line scale\"\n",
        home.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> expected = {
        " 1/1 2/1",          " 1/1 9/8 2/1",        " 1/1 4/3 2/1",        " 1/1 16/9 2/1",
        " 1/1 9/8 4/3 2/1",  " 1/1 9/8 16/9 2/1",   " 1/1 4/3 16/9 2/1",
    };
    EXPECT_EQ(Scale_Lines(r.output), expected) << r.output;
}
