// PLAY and PLAY/STOP run by orvel-console (no MIDI device there: the files play silently, and the
// status line says once why): the names it accepts, the track names it writes, and its messages
// for refused input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/midi_file_bytes.hpp"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

using Lines = std::vector<std::string>;
using midi_bytes::Track;

std::vector<uint8_t> Name_Event(const std::string& name) {
    const std::string bytes = std::string("\xFF\x03") + static_cast<char>(name.size()) + name;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The line that tells, once a run, why nothing sounds (the machine has no MIDI output).
bool Is_No_Output_Notice(const std::string& line) { return line.rfind("No MIDI output: ", 0) == 0; }

// The status-line texts of a run, without the console's banner and that notice.
std::string Errors(const Console_Process::Result& r) {
    std::string errors;
    for (const std::string& line : Console_Process::Lines_Of(r.errors))
        if (line != "Type any command below here" && !Is_No_Output_Notice(line)) errors += line + "\n";
    return errors;
}

int No_Output_Notices(const Console_Process::Result& r) {
    int count = 0;
    for (const std::string& line : Console_Process::Lines_Of(r.errors)) count += Is_No_Output_Notice(line) ? 1 : 0;
    return count;
}

TEST(PlayConsole, FilesPlayAndTheirTrackNamesShow) {
    const Temporary_Directory home, work;
    midi_bytes::Write_File(work.File("x.mid"), midi_bytes::File_Bytes(96, {Track{{0, {0x90, 60, 100}}, {10, {0x80, 60, 0}}}}));
    midi_bytes::Write_File(work.File("my song.mid"),
                           midi_bytes::File_Bytes(96, {Track{{0, Name_Event("Song with blanks")}, {0, {0x90, 60, 1}}}}));
    midi_bytes::Write_File(work.File("tuned.mid"),
                           midi_bytes::File_Bytes(96, {Track{{0, Name_Event("Pelog tune")}}, Track{{0, Name_Event("Orvel tuned MTS track")}}}));
    midi_bytes::Write_File(work.File("bend.mid"),
                           midi_bytes::File_Bytes(96, {Track{{0, Name_Event("Orvel tuned pitch bend track")}}}));
    const Console_Process::Result r = Console_Process::Run(
        {}, "set onerror cont\nplay x\nplay \"my song\"\nplay tuned\nplay bend.mid\nplay/stop\nplay/stop\n", home.Path().string(),
        work.Path().string());
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Errors(r), "");
    // Four files played without a device: the user is told why nothing sounds, once.
    EXPECT_LE(No_Output_Notices(r), 1) << r.errors;
    if (!std::filesystem::exists("/dev/snd")) {
        EXPECT_EQ(No_Output_Notices(r), 1) << r.errors;
        EXPECT_NE(r.errors.find("No MIDI output: no MIDI sequencer or device was found; start a software synthesizer such as "
                                "timidity -iA or FluidSynth"),
                  std::string::npos)
            << r.errors;
    }
    EXPECT_EQ(Console_Process::Sections(r.output),
              (std::vector<Lines>{{"Song with blanks"},
                                  {"Pelog tune", "Orvel tuned MTS track"},
                                  {"Orvel tuned pitch bend track", "Orvel tuned pitch bend track"}}));
}

TEST(PlayConsole, RefusedInputHasItsMessage) {
    const Temporary_Directory home, work;
    home.Write("modenam.par", "1\n7\n2 2 1 2 2 2 1 Major, Ionian\n");
    std::ofstream(work.File("text.mid")) << "not a MIDI file\n";
    struct Case {
        std::string line, error;
    };
    for (const Case& c : {Case{"play x", "File not found or not a MIDI file: x.mid"},
                          Case{"play text", "File not found or not a MIDI file: text.mid"},
                          Case{"play \"no file.mid\"", "File not found or not a MIDI file: no file.mid"},
                          Case{"play/scale 0 129", "Illegal parameter"}, Case{"play/scale 0 0", "Illegal parameter"},
                          Case{"play/mode nosuchmodename", "No mode was found"}}) {
        const Console_Process::Result r =
            Console_Process::Run({}, "set onerror cont\n" + c.line + "\n", home.Path().string(), work.Path().string());
        EXPECT_EQ(r.status, 0) << c.line;
        EXPECT_EQ(Errors(r), c.error + "\n") << c.line;
    }
}

// PLAY/MODE takes the mode and the program as two parameters: a name pattern or a step list in
// double quotes, then the program number, checked as PLAY/SCALE checks it.
TEST(PlayConsole, ModeAndProgramAreTwoParameters) {
    const Temporary_Directory home, work;
    home.Write("modenam.par", "2\n7\n2 2 1 2 2 2 1 Major, Ionian\n2 1 2 2 2 1 2 Dorian\n");
    struct Case {
        std::string line, said;
    };
    for (const Case& c : {Case{"play/mode Major 1", ""}, Case{"play/mode Dorian", ""},
                          Case{"play/mode \"2 2 1 2 2 2 1\" 5", ""}, Case{"play/mode Major 129", "Illegal parameter\n"},
                          Case{"play/mode \"2 2 1 2 2 2 1\" 0", "Illegal parameter\n"},
                          Case{"play/mode Lydian 1", "No mode was found\n"}}) {
        const Console_Process::Result r = Console_Process::Run({}, "set onerror cont\n" + c.line + "\nplay/stop\n",
                                                               home.Path().string(), work.Path().string());
        EXPECT_EQ(r.status, 0) << c.line;
        EXPECT_EQ(Errors(r), c.said) << c.line;
        EXPECT_EQ(Console_Process::Sections(r.output), std::vector<Lines>{}) << c.line;
    }
}

// The clip files go to a directory of the run's own in the temporary directory, which is gone
// when the program has ended; nothing lands in the working directory.
TEST(PlayConsole, ScalesAndModesPlayFromAPrivateClipDirectory) {
    const Temporary_Directory home, work, temporary;
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old != nullptr ? old : "";
    setenv("TMPDIR", temporary.Path().c_str(), 1);
    const Console_Process::Result r = Console_Process::Run(
        {}, "set onerror cont\nplay/mode \"2 2 1 2 2 2 1\"\nplay/scale 0 5\nplay/stop\nplay/mode \"2 2 3 2 3\"\n",
        home.Path().string(), work.Path().string());
    if (old != nullptr)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(Errors(r), "");
    for (const auto& entry : std::filesystem::directory_iterator(temporary.Path()))
        EXPECT_NE(entry.path().filename().string().rfind("orvel-clip-", 0), 0u) << entry.path();
    EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
}

}  // namespace
