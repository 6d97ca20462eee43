// The orvel-console example of README.md, taken from the README itself (its block of "orvel"
// lines) and run line by line in a working directory that holds the keyboard map and the MIDI
// file it names: every line runs without an error, and the files it writes are read back, the
// scale file by the scale-file reader, the MIDI file by python3-mido.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/scale_bounded.hpp"
#include "model/scale_file.hpp"
#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/outside_readers.hpp"
#include "support/temporary_directory.hpp"

namespace {

// The lines of the README's block that opens with "```orvel".
std::vector<std::string> Readme_Example() {
    std::ifstream in(ORVEL_SOURCE_DIR "/README.md");
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (inside && line.starts_with("```")) break;
        if (inside) lines.push_back(line);
        if (line == "```orvel") inside = true;
    }
    return lines;
}

// The pitch in cents above A 440 Hz of each note that the file starts: its key and the pitch
// bend last set on its channel (a range of two semitones), one number a line.
constexpr const char* Sounding_Cents =
    "import sys, mido\n"
    "f = mido.MidiFile(sys.argv[1])\n"
    "bends, notes = [], []\n"
    "for t in f.tracks:\n"
    "    now = 0\n"
    "    for m in t:\n"
    "        now += m.time\n"
    "        if m.type == 'pitchwheel': bends.append((now, m.channel, m.pitch))\n"
    "        if m.type == 'note_on' and m.velocity > 0: notes.append((now, m.channel, m.note))\n"
    "for now, channel, note in sorted(notes):\n"
    "    bend = [p for t, c, p in bends if c == channel and t <= now]\n"
    "    print((note - 69) * 100 + (bend[-1] if bend else 0) * 200 / 8192)\n";

}  // namespace

TEST(ReadmeExample, TheConsoleLinesOfTheReadmeDoWhatItSays) {
    const std::vector<std::string> lines = Readme_Example();
    ASSERT_GE(lines.size(), 5u) << "no ```orvel block in README.md";

    // Each run in a working directory of its own with the files that the README names, so
    // that no line meets a file that an earlier run wrote.
    auto Fresh_Work = [] {
        auto work = std::make_unique<Temporary_Directory>();
        std::filesystem::copy_file(ORVEL_TEST_DATA_DIR "/mappings/linear.kbm", work->File("keys.kbm"));
        // Middle C, E and G one after another.
        const Console_Process::Result made = Run_Outside(
            "/usr/bin/python3",
            {"-c",
             "import sys, mido\n"
             "f = mido.MidiFile(ticks_per_beat=96); t = mido.MidiTrack(); f.tracks.append(t)\n"
             "for n in (60, 64, 67):\n"
             "    t.append(mido.Message('note_on', note=n, velocity=90, time=0))\n"
             "    t.append(mido.Message('note_off', note=n, velocity=0, time=96))\n"
             "f.save(sys.argv[1])\n",
             work->File("song.mid")});
        EXPECT_EQ(made.status, 0) << made.errors;
        return work;
    };

    // Line by line: the lines up to each one leave the status line quiet and the status 0.
    Temporary_Directory home;
    std::unique_ptr<Temporary_Directory> last;
    std::string script;
    for (const std::string& line : lines) {
        script += line + "\n";
        last = Fresh_Work();
        const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), last->Path().string());
        EXPECT_EQ(r.exit_status, 0) << line << "\n" << r.errors;
        EXPECT_EQ(Console_Process::Said(r.errors), std::vector<std::string>{}) << line;
        if (line.starts_with("show scale")) {
            // The notes are named in the 31-tone notation: a degree between C and C#.
            EXPECT_NE(r.output.find("C|"), std::string::npos) << r.output;
        }
    }
    const Temporary_Directory& work = *last;

    // The scale file: 31 equal steps up to the octave.
    Scale_Bounded::Scale scale(100);
    Text description(std::string(200, ' '), 1);
    Scale_Bounded::Load(Text_View(work.File("e31.orv")), scale, description);
    ASSERT_EQ(scale.Count(), 31);
    for (int32_t d = 1; d <= 31; ++d) EXPECT_NEAR(Scale_Bounded::Octaves_Of(scale, d) * 31, d, 1e-6) << d;

    // The TUN file: A 440 Hz on key 69 (6900 cents above key 0 of twelve-tone tuning), keys a
    // 31st of an octave apart.
    std::ifstream tun(work.File("e31.tun"));
    std::vector<double> cents(128, -1);
    for (std::string line; std::getline(tun, line);) {
        int key = 0;
        double value = 0;
        if (std::sscanf(line.c_str(), "note %d=%lf", &key, &value) == 2 && key >= 0 && key < 128 && cents[static_cast<size_t>(key)] < 0)
            cents[static_cast<size_t>(key)] = value;
    }
    EXPECT_NEAR(cents[69], 6900, 1);
    for (size_t key = 1; key < 128; ++key) EXPECT_NEAR(cents[key] - cents[key - 1], 1200.0 / 31, 1) << key;

    // The retuned MIDI file, as mido reads it: keys 60, 64 and 67 sound degrees 0, 4 and 7 of the
    // scale, with degree 9 on key 69 at 440 Hz.
    const Console_Process::Result read = Run_Outside("/usr/bin/python3", {"-c", Sounding_Cents, work.File("song31.mid")});
    ASSERT_EQ(read.status, 0) << read.errors;
    const std::vector<std::string> sounding = Console_Process::Lines_Of(read.output);
    const std::vector<int> degrees = {0, 4, 7};
    ASSERT_EQ(sounding.size(), degrees.size()) << read.output;
    for (size_t i = 0; i < degrees.size(); ++i)
        EXPECT_NEAR(std::stod(sounding[i]), (degrees[i] - 9) * 1200.0 / 31, 1) << i;
}
