// The outside readers of the MIDI files that the tests write: python3-mido (Debian's
// /usr/bin/python3), midicsv and timidity. Read_Outside fails the test when one of them refuses a
// file and returns mido's view of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"

inline Console_Process::Result Run_Outside(const std::string& program, const std::vector<std::string>& arguments) {
    return Console_Process::Run_Program(program, arguments, "", std::nullopt);
}

// Debian's python3 with mido: one line per message, "track tick message", the tick absolute and
// the message as mido shows it without its delta time; first a line with the division.
inline constexpr const char* Mido_Script =
    "import sys, mido\n"
    "f = mido.MidiFile(sys.argv[1])\n"
    "print('division', f.ticks_per_beat)\n"
    "for i, t in enumerate(f.tracks):\n"
    "    now = 0\n"
    "    for m in t:\n"
    "        now += m.time\n"
    "        print(i, now, str(m.copy(time=0)).replace(', time=0)', ')').replace(' time=0', ''))\n";

// Reads the file with mido, midicsv and timidity (rendering it to Wav, or a scratch file) and
// fails the test when one refuses it or reports a problem; returns mido's lines.
inline std::vector<std::string> Read_Outside(const std::string& path, const std::string& wav = "") {
    const Console_Process::Result mido = Run_Outside("/usr/bin/python3", {"-c", Mido_Script, path});
    EXPECT_EQ(mido.status, 0) << mido.errors;
    const Console_Process::Result csv = Run_Outside("/usr/bin/midicsv", {path});
    EXPECT_EQ(csv.status, 0) << csv.errors;
    EXPECT_NE(csv.output.find("End_of_file"), std::string::npos) << csv.output;
    const std::string out = wav.empty() ? path + ".wav" : wav;
    const Console_Process::Result timidity =
        Run_Outside("/usr/bin/timidity", {"-c", "/etc/timidity/freepats.cfg", "-Ow", "-o", out, path});
    EXPECT_EQ(timidity.status, 0) << timidity.output << timidity.errors;
    EXPECT_EQ(timidity.output.find("Warning"), std::string::npos) << timidity.output;
    EXPECT_EQ(timidity.output.find("rror"), std::string::npos) << timidity.output;
    EXPECT_GT(std::filesystem::exists(out) ? std::filesystem::file_size(out) : 0, 44u) << timidity.output;
    if (wav.empty()) std::filesystem::remove(out);
    std::vector<std::string> lines;
    std::istringstream in(mido.output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

