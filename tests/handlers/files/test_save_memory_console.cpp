// SAVE's second parameter is the scale memory to save and SAVE/PITCH's the first pitch memory:
// HELP names them so, and typed as named they save what they name, read back here from the
// files. The scale files are read as text: their pitch lines after the count.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;

// The pitch lines of a scale file: after the description and the count, the lines that are not
// comments, without their blanks.
Lines Pitches_Of(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    int kept = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '!') continue;
        if (++kept <= 2) continue;  // the description and the count
        line.erase(0, line.find_first_not_of(' '));
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

TEST(SaveMemoryConsole, TheSecondParameterIsTheMemorySaved) {
    const Temporary_Directory home, work;
    const Lines major = {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"};
    std::string scale = "append/line";
    for (const std::string& p : major) scale += " " + p;
    const std::string script = scale + "\ncopy 0 3\nequaltemp 5\n"
                                       "save/keep_text of_memory 3\nsave/keep_text current\n"
                                       "copy/pitch 7/4 2\ncopy/pitch 11/8 3\nsave/pitch pitches 2\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    ASSERT_EQ(r.exit_status, 0) << r.errors;
    EXPECT_EQ(Pitches_Of(Console_Process::Read_All(work.File("of_memory.orv"))), major);
    EXPECT_EQ(Pitches_Of(Console_Process::Read_All(work.File("current.orv"))).size(), 5u);
    // The pitch memories from 2 on: 7/4, 11/8 and the others, still 1/1, up to memory 10.
    Lines memories = {"7/4", "11/8"};
    for (int k = 4; k <= 10; ++k) memories.push_back("1/1");
    EXPECT_EQ(Pitches_Of(Console_Process::Read_All(work.File("pitches.orv"))), memories);
}

TEST(SaveMemoryConsole, HelpNamesTheMemories) {
    const Temporary_Directory home, work;
    home.Write("help.htm", Console_Process::Read_All(ORVEL_SOURCE_DIR "/data/help.htm"));
    const Console_Process::Result r = Console_Process::Run({}, "help save\n", home.Path().string(), work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    Lines forms;
    for (std::string line : Console_Process::Last_Section(r.output)) {
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.rfind("  save", 0) == 0) forms.push_back(line.substr(2));
    }
    EXPECT_EQ(forms, (Lines{"save/keep_text to_file [scale_memory]", "save/keep_text/excel to_file [first_pitch_memory]",
                            "save/keep_text/cents to_file [scale_memory]", "save/cents to_file [scale_memory]",
                            "save/csv to_file [scale_memory]", "save/excel to_file [scale_memory]",
                            "save/pitch to_file [first_pitch_memory]"}))
        << r.output;
    // The topic's own line names the memory too.
    EXPECT_NE(r.output.find("scale memory"), std::string::npos) << r.output;
}

}  // namespace
