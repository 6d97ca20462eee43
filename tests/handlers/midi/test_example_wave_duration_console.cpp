// EXAMPLE/WAVE run by orvel-console: the tone length in seconds is a parameter it needs, so
// HELP shows it without brackets and a line without it asks for it ("Duration"); the answer from
// the script gives a WAV file of that length, as soxi reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

std::string Soxi(const std::string& option, const std::string& path) {
    const Console_Process::Result r = Console_Process::Run_Program("/usr/bin/soxi", {option, path}, "", std::nullopt);
    EXPECT_EQ(r.status, 0) << r.errors;
    return r.output.substr(0, r.output.find('\n'));
}

TEST(ExampleWaveDurationConsole, ALineWithoutTheDurationAsksForIt) {
    const Temporary_Directory home, work;
    const Console_Process::Result r = Console_Process::Run(
        {}, "equaltemp 5\nexample/wave asked\n2\nexample/wave typed 1/2\n", home.Path().string(), work.Path().string());
    ASSERT_EQ(r.exit_status, 0) << r.errors;
    EXPECT_EQ(Console_Process::Said(r.errors), Lines{"_Duration: "});
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{{"asked", 2.0}, {"typed", 0.5}}) {
        const std::string path = work.File(name + ".wav");
        const long rate = std::stol(Soxi("-r", path));
        EXPECT_EQ(std::stol(Soxi("-s", path)), static_cast<long>(rate * seconds)) << name;
    }
}

TEST(ExampleWaveDurationConsole, HelpShowsTheDurationAsNeeded) {
    const Temporary_Directory home, work;
    home.Write("help.htm", Console_Process::Read_All(ORVEL_SOURCE_DIR "/data/help.htm"));
    const Console_Process::Result r = Console_Process::Run({}, "help example wave\n", home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    const Lines section = Console_Process::Last_Section(r.output);
    ASSERT_GE(section.size(), 2u) << r.output;
    std::string form = section[1];
    form.erase(form.find_last_not_of(' ') + 1);
    EXPECT_EQ(form, "  example/wave to_file duration [partials_file]") << r.output;
}

}  // namespace
