// SEND, SEND/SCREEN, SEND/FREQUENCY, SEND/HERTZ, SEND/FILE and SEND/HEXADECIMAL as typed into
// orvel-console: which command file SEND runs (only the home directory's), the key-by-key
// listings with their columns and range marks, the refusals of models that cannot do what is
// asked, and the dump files with their warnings, read back by python3-mido where they are MIDI
// files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"
#include "support/unit_cases.hpp"

namespace {

namespace fs = std::filesystem;
using Unit_Cases::Case;

using Console_Process::Scale_File_Of;

// A keyboard mapping of Size entries 0 .. Size - 1 on keys 0 .. 127, middle key 60, A 4 at the
// frequency of degree 0 so that nothing is shifted.
std::string Mapping_File(int size) {
    std::string text = "! mapping\n" + std::to_string(size) + "\n0\n127\n60\n60\n261.6255653005986\n" + std::to_string(size) + "\n";
    for (int i = 0; i < size; ++i) text += std::to_string(i) + "\n";
    return text;
}

// The directories of one run: a home without "synth.par" unless a test puts one there, and a
// working directory with the scales and mappings of the cases.
struct Send_Session {
    Temporary_Directory home, work;
    Console_Process::Result result;

    Send_Session() {
        // Degree 1 is 120 cents sharp and degree 10 120 cents flat of twelve equal steps.
        work.Write("marks.orv", Scale_File_Of("marks", {"220.0", "230.0", "300.0", "400.0", "500.0", "600.0", "700.0",
                                                     "800.0", "850.0", "880.0", "1100.0", "1200.0"}));
        // Twelve steps of 200 cents: the top keys lie far above the range of a MIDI key.
        std::vector<std::string> wide;
        for (int i = 1; i <= 12; ++i) wide.push_back(std::to_string(i * 200) + ".0");
        work.Write("wide.orv", Scale_File_Of("wide", wide));
        work.Write("seven.kbm", Mapping_File(7));
        fs::copy_file(ORVEL_TEST_DATA_DIR "/mappings/white_keys.kbm", work.File("white_keys.kbm"));
    }
    void With_Synth_Par() const { fs::copy_file(ORVEL_SOURCE_DIR "/data/synth.par", home.File("synth.par")); }
    void Run(const std::string& script) {
        result = Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
    }
    bool Has(const std::string& name) const { return fs::exists(work.File(name)); }
};

void Check(const Case& c, bool synth_par = false) {
    Send_Session s;
    if (synth_par) s.With_Synth_Par();
    s.Run(c.script);
    Unit_Cases::Check(c, s.result, true);
}

const std::string Edo = "equaltemp 12\n";

// The messages of a MIDI file as python3-mido reads them, one line each: the track, then the
// message without its time. The test fails when mido refuses the file.
std::vector<std::string> Mido_Messages(const std::string& path) {
    static const char* script =
        "import sys, mido\n"
        "for i, t in enumerate(mido.MidiFile(sys.argv[1]).tracks):\n"
        "    for m in t:\n"
        "        print(i, m.type, m.hex() if m.type == 'sysex' else '')\n";
    const Console_Process::Result r = Console_Process::Run_Program("/usr/bin/python3", {"-c", script, path}, "", std::nullopt);
    EXPECT_EQ(r.status, 0) << r.errors;
    return Console_Process::Lines_Of(r.output);
}

// The system-exclusive messages among them.
std::vector<std::string> Sysex_Messages(const std::string& path) {
    std::vector<std::string> sysex;
    for (const std::string& line : Mido_Messages(path))
        if (line.find(" sysex ") != std::string::npos) sysex.push_back(line);
    return sysex;
}

}  // namespace

TEST(SendConsole, ScreenListsDumpValuesKeyByKey) {
    for (const Case& c : std::vector<Case>{
             // Every key of the model: the label, the value, the frequency with the nearest key,
             // then the degree's size and note name.
             {Edo + "set synth 107\nsend/screen\n",
              {{0, 1, "Model: 107: MIDI Tuning Standard bulk tuning dump, 3 byte"},
               {61, 1, "    60.C 4: 983040     261.6256 Hz  C 4 +0    !  0.0 cents      C.0"},
               {62, 1, "    61.C#4: 999424     277.1826 Hz  C#4 +0    !  100.0 cents    Db.0"},
               {1, 1, "     0.C -1: 0         8.1758 Hz  C -1 +0     ! -6000.0 cents   C.-5"},
               {-1, 1, "   127.G 9: 2080768    12543.8540 Hz  G 9 +0  !  6700.0 cents   G.5"}},
              "", 129},
             // The scale argument: a file brings its description as the first line.
             {"set synth 107\nsend/screen marks\n", {{0, 1, "marks"}, {1, 1, "Model: 107:"}, {62, 1, "    60.C 4: 983040"}}, "", 130},
             // A 12-tone model tunes keys 60 to 71 only; values outside -99 .. 99 are marked but
             // shown as computed.
             {"load marks\nset synth 128\nsend/screen\n",
              {{1, 1, "    60.C 4: 0 "},
               {2, 1, ">*  61.C#4: 120"},
               {3, 1, "    62.D 4: 30 "},
               {11, 1, "<*  70.A#4:-120 "},
               {12, 1, "    71.B 4: 0 "}},
              "", 13},
             // A value beyond the model's range on a key whose frequency passes 100000 Hz: no
             // unit, and no key name beyond the MIDI keys.
             {"load wide\nset synth 107\nsend/screen\n",
              {{-1, 1, ">* 127.G 9: 3178496    601425.4447            !  13400.0 cents  D.11"}, {61, 1, "    60.C 4: 983040 "}}, "", 129},
             // A model of frequencies lists no values.
             {Edo + "set synth 121\nsend/screen\n", {{61, 1, "    60.C 4:            261.6256 Hz  C 4 +0"}}, "", 129},
             // Model 0 without "synth.par": record 0 tunes key 0 only, with the largest value 0.
             {Edo + "send/screen\n",
              {{0, 1, "Model undefined, fictive tuning parameters in synth.par"}, {1, 1, "<*   0.C -1:-5100      8.1758 Hz"}}, "", 2},
         })
        Check(c);
}

TEST(SendConsole, ScreenRefusesWhatTheModelCannotDo) {
    for (const Case& c : std::vector<Case>{
             {Edo + "set synth 144\nsend/screen\n", {{0, 1, "Model: 144: Octarone Key Tuner"}},
              "Cannot do for current synthesizer type", 1},
             {Edo + "load/mapping seven\nset synth 108\nsend/screen\n", {{0, 1, "Model: 108: Yamaha XG family"}},
              "Synthesizer needs 12 tones in keyboard mapping", 1},
             // The same model with twelve tones: keys 60 to 71, every deviation 0.
             {Edo + "set synth 108\nsend/screen\n", {{1, 1, "    60.C 4: 0 "}, {-1, 1, "    71.B 4: 0 "}}, "", 13},
             // A scale memory that does not exist: nothing is listed (the last unit is SET's).
             {Edo + "set synth 107\nsend/screen 99\n", {{0, 1, "Synthesizer 107"}}, "Scale does not exist", 1, {"Model:"}},
         })
        Check(c);
}

TEST(SendConsole, ScreenListsTheModelsOfSynthPar) {
    for (const Case& c : std::vector<Case>{
             // Model 1 of the shipped file: 16384 units per semitone from key 0.
             {Edo + "set synth 1\nsend/screen\n",
              {{0, 1, "Model: 1: MIDI Tuning Standard single note tuning change, real time"},
               {2, 1, "     1.C#-1: 16384     8.6620 Hz"},
               {-1, 1, "   127.G 9: 2080768"}},
              "", 129},
             // Model 0 takes the head of the file: cents above key 0, every key.
             {Edo + "send/screen\n", {{0, 1, "Model undefined"}, {61, 1, "    60.C 4: 6000 "}}, "", 129},
         })
        Check(c, true);
}

TEST(SendConsole, FrequencyAndHertzListEveryMappedKey) {
    for (const Case& c : std::vector<Case>{
             {Edo + "send/frequency\n",
              {{60, 1, "   60: 261.625565    C 4: 0.000 cents"},
               {0, 1, "    0: 8.175799      C -1:-6000.000 cents"},
               {-1, 1, "  127: 12543.853951  G 9: 6700.000 cents"}},
              "", 128},
             {Edo + "send/hertz\n", {{60, 1, "   60: 261.625565"}, {0, 1, "    0: 8.175799"}}, "", 128, {"cents", "C 4"}},
             // Keys outside the model's range are listed too.
             {Edo + "set synth 108\nsend/hertz\n", {{69, 1, "   69: 440.000000"}}, "", 128},
             // The white keys only, with A 4 at 440 Hz; the black keys get no line.
             {Edo + "load/mapping white_keys\nsend/hertz\n",
              {{0, 1, "   21:"}, {-1, 1, "  108:"}}, "", 52, {"   61:", "   22:"}},
         })
        Check(c);
}

TEST(SendConsole, SendRunsOnlyTheCommandFileOfTheHome) {
    struct Send_Case {
        std::string script;
        bool home_files;              // send.cmd and sendtext.cmd in the home directory
        std::string error;            // the expected message, or none
        std::vector<std::string> made;    // marker files that the run must write
        std::string echoed = "";      // a line the run must write
    };
    for (const Send_Case& c : std::vector<Send_Case>{
             {"send\n", true, "Current synthesizer type undefined", {}},
             {"set synth 112\nsend hello\n", true, "", {"home_text.tun"}, "text from home hello"},
             {"set synth 107\nsend hello\n", true, "", {"home_midi.mid"}, "midi from home hello"},
             // A send.cmd of the working directory is not run, even when the home has none.
             {"set synth 107\nsend\n", false, "Command file not found: ", {}},
         }) {
        Send_Session s;
        s.work.Write("send.cmd", "send/file work_midi\n");
        s.work.Write("sendtext.cmd", "send/file work_text\n");
        if (c.home_files) {
            s.home.Write("send.cmd", "! the home's file\nsend/file home_midi\necho midi from home 'p1'\n");
            s.home.Write("sendtext.cmd", "send/file home_text\necho text from home 'p1'\n");
        }
        s.Run(Edo + c.script);
        const std::string context = c.script + "\n" + s.result.output + s.result.errors;
        ASSERT_EQ(s.result.status, 0) << context;
        if (c.error.empty()) {
            EXPECT_EQ(s.result.errors, "Type any command below here\n") << context;
        } else {
            EXPECT_NE(s.result.errors.find(c.error), std::string::npos) << context;
        }
        if (!c.home_files) {
            EXPECT_NE(s.result.errors.find(s.home.File("send.cmd")), std::string::npos) << context;
        }
        for (const std::string& name : c.made) EXPECT_TRUE(s.Has(name)) << name << "\n" << context;
        for (const char* name : {"work_midi.mid", "work_text.tun"}) EXPECT_FALSE(s.Has(name)) << name << "\n" << context;
        if (c.made.empty()) {
            EXPECT_FALSE(s.Has("home_midi.mid") || s.Has("home_text.tun")) << context;
        }
        if (!c.echoed.empty()) {
            EXPECT_NE(s.result.output.find(c.echoed + "\n"), std::string::npos) << context;
        }
    }
}

TEST(SendConsole, SendRefusesAnInvalidCurrentModel) {
    // A default model from the settings file that "synth.par" does not define.
    for (const Case& c : std::vector<Case>{
             {"send\n", {}, "Cannot do for current synthesizer type"},
             {"send/file dump\n", {}, "Cannot do for current synthesizer type"},
         }) {
        Send_Session s;
        s.home.Write("orvel.ini", "Default_Synth 5\n");
        s.home.Write("send.cmd", "send/file home_midi\n");
        s.home.Write("sendtext.cmd", "send/file home_text\n");
        s.Run(Edo + c.script);
        Unit_Cases::Check(c, s.result, true);
        for (const char* name : {"home_midi.mid", "home_text", "dump", "dump.mid"}) EXPECT_FALSE(s.Has(name)) << name;
    }
}

TEST(SendConsole, FileWarnsOfNamesThatDoNotSuitTheModel) {
    struct File_Case {
        std::string script;
        std::string warning;  // the unit's only line, or none
        std::string error;
        std::string written;  // the file expected, or none
    };
    for (const File_Case& c : std::vector<File_Case>{
             {"set synth 112\nsend/file dump.mid\n", "Warning: tuning dump is not of MIDI file type but .tun", "", "dump.mid"},
             {"set synth 112\nsend/file dump.MID\n", "Warning: tuning dump is not of MIDI file type but .tun", "", "dump.MID"},
             {"set synth 112\nsend/file dump\n", "", "", "dump.tun"},
             {"set synth 112\nsend/file dump.TUN\n", "", "", "dump.TUN"},
             {"set synth 107\nsend/file dump\n", "", "", "dump.mid"},
             {"set synth 107\nsend/file dump.txt\n", "Warning: tuning dump has different default file type: .mid", "", "dump.txt"},
             {"set synth 114\nsend/file dump.sh\n", "Warning: tuning dump has empty default file extension", "", "dump.sh"},
             {"set synth 114\nsend/file dump\n", "", "", "dump"},
             // No last scale file: the placeholder leaves no name.
             {"set synth 107\nsend/file %orv\n", "", "File could not be created: ", ""},
             {"set synth 107\nsend/file \"no such folder/dump\"\n", "", "File could not be created: no such folder/dump.mid: No such file or directory", ""},
             {"send/file dump\n", "", "Current synthesizer type undefined", ""},
             {"load/mapping seven\nset synth 108\nsend/file dump\n", "", "Synthesizer needs 12 tones in keyboard mapping", ""},
             {"set synth 107\nsend/hexadecimal dump\n", "", "Cannot do for current synthesizer type", ""},
         }) {
        Send_Session s;
        s.Run(Edo + c.script);
        const std::string context = c.script + "\n" + s.result.output + s.result.errors;
        ASSERT_EQ(s.result.status, 0) << context;
        const std::vector<std::string> unit = Console_Process::Last_Section(s.result.output);
        if (!c.warning.empty()) {
            EXPECT_EQ(unit, std::vector<std::string>{c.warning}) << context;
        } else {
            EXPECT_EQ(s.result.output.find("Warning"), std::string::npos) << context;
        }
        if (c.error.empty()) {
            EXPECT_EQ(s.result.errors, "Type any command below here\n") << context;
        } else {
            EXPECT_NE(s.result.errors.find(c.error + "\n"), std::string::npos) << context;
        }
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(s.work.Path()))
            if (entry.path().filename().string().rfind("dump", 0) == 0) files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, c.written.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.written}) << context;
    }
}

TEST(SendConsole, FileWritesTheDumpOfTheModel) {
    Send_Session s;
    s.Run(Edo + "set synth 112\nsend/file text.mid\nset synth 107\nsend/file dump\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    // The text model writes its own format under the MIDI name it was given.
    EXPECT_NE(s.work.Read("text.mid").find("[Tuning]"), std::string::npos);
    // The MIDI Tuning Standard dump is one system-exclusive message of the second track: the
    // bulk tuning dump reply to every device, program 0, and 128 keys of three bytes after its
    // 16-character name.
    const std::vector<std::string> sysex = Sysex_Messages(s.work.File("dump.mid"));
    ASSERT_EQ(sysex.size(), 1u);
    EXPECT_EQ(sysex[0].rfind("1 sysex F0 7E 7F 08 01 00 ", 0), 0u) << sysex[0];
    // F0, 5 header bytes, the name, 384 key bytes, the checksum and F7, three characters each.
    EXPECT_EQ(sysex[0].size(), std::string("1 sysex ").size() + 3 * (1 + 5 + 16 + 384 + 1 + 1) - 1) << sysex[0];
}

TEST(SendConsole, BulkDumpChecksumIsTheStandards) {
    // Just major on the white keys: the checksum is the exclusive or of every byte from 7E
    // through the last key byte, seven bits, the name (the scale's description) included.
    Send_Session s;
    s.work.Write("major.orv", Scale_File_Of("Just major (5-limit)", {"9/8", "5/4", "4/3", "3/2", "5/3", "15/8", "2/1"}));
    s.Run("load major\nload/mapping white_keys\nset synthesizer 107\nsend/file d\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    EXPECT_EQ(s.result.errors, "Type any command below here\n");
    const std::vector<std::string> sysex = Sysex_Messages(s.work.File("d.mid"));
    ASSERT_EQ(sysex.size(), 1u);
    std::vector<int> bytes;
    std::istringstream hex(sysex[0].substr(std::string("1 sysex ").size()));
    for (std::string b; hex >> b;) bytes.push_back(std::stoi(b, nullptr, 16));
    ASSERT_EQ(bytes.size(), 408u);
    ASSERT_EQ(bytes.front(), 0xF0);
    ASSERT_EQ(bytes.back(), 0xF7);
    int check = 0;
    for (size_t i = 1; i < 406; ++i) check ^= bytes[i];
    EXPECT_EQ(bytes[406], check & 0x7F);
    EXPECT_EQ(bytes[406], 0x7C);
    EXPECT_EQ(sysex[0].substr(8 + 3 * 6, 3 * 16 - 1), "4A 75 73 74 20 6D 61 6A 6F 72 20 28 35 2D 6C 69");
}

TEST(SendConsole, OneByteOctaveDumpWarnsOfValuesBeyondItsRange) {
    // Degree 1 of marks lies 120 cents above C#, degree 10 120 cents below A#: sent as the ends
    // of the range, each with a warning line; the file is written.
    Send_Session s;
    s.Run("load marks\nset synthesizer 122\nsend/file o\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    EXPECT_EQ(s.result.errors, "Type any command below here\n");
    EXPECT_EQ(Console_Process::Last_Section(s.result.output),
              (std::vector<std::string>{"Warning: key 61 deviates 120 cents from equal temperament, sent as 63",
                                        "Warning: key 70 deviates -120 cents from equal temperament, sent as -64"}));
    const std::vector<std::string> sysex = Sysex_Messages(s.work.File("o.mid"));
    ASSERT_EQ(sysex.size(), 1u);
    EXPECT_EQ(sysex[0], "1 sysex F0 7F 7F 08 08 03 7F 7F 40 7F 5E 40 40 40 40 40 40 0E 00 40 F7");
}

TEST(SendConsole, AnEmptyScaleIsSentNowhere) {
    // Nothing is listed and no file is written; the last unit is SET's, if any.
    const std::vector<std::string> nothing{" Hz", "Model:", "   60"};
    for (const Case& c : std::vector<Case>{
             {"set synthesizer 107\nsend/file d\n", {}, "Scale is empty", -1, nothing},
             {"set synthesizer 112\nsend/file d\n", {}, "Scale is empty", -1, nothing},
             {"set synthesizer 1\nsend/hexadecimal d\n", {}, "Scale is empty", -1, nothing},
             {"send/hertz\n", {}, "Scale is empty", 0},
             {"send/frequency\n", {}, "Scale is empty", 0},
             {"set synthesizer 107\nsend/screen\n", {}, "Scale is empty", -1, nothing},
             // The current scale is not empty, the scale memory named is.
             {"equaltemp 12\nset synthesizer 107\nsend/file d 5\n", {}, "Scale is empty", -1, nothing},
         }) {
        Send_Session s;
        s.With_Synth_Par();
        s.Run(c.script);
        Unit_Cases::Check(c, s.result, true);
        for (const char* name : {"d", "d.mid", "d.tun", "d.txt"}) EXPECT_FALSE(s.Has(name)) << c.script << name;
    }
}

TEST(SendConsole, HexadecimalWritesTheKeyMessagesOfAFileModel) {
    Send_Session s;
    s.With_Synth_Par();
    s.Run(Edo + "set synth 1\nsend/hexadecimal keys\nsend/hexadecimal named.dat\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    EXPECT_EQ(s.result.errors, "Type any command below here\n");
    const std::string text = s.work.Read("keys.txt");
    ASSERT_GT(text.size(), 4u);
    EXPECT_EQ(text.substr(text.size() - 4), " \\\r\n");
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    EXPECT_EQ(s.work.Read("named.dat"), text);
    // Every message whole: key 60 of twelve equal steps is the change of key 60 to semitone 60.
    EXPECT_EQ(text.substr(0, 36), " F0 7F 7F 08 02 00 01 00 00 00 00 F7");
    EXPECT_NE(text.find(" F0 7F 7F 08 02 00 01 3C 3C 00 00 F7"), std::string::npos);
    EXPECT_EQ(text.size(), 128u * 36 + 4);
}

TEST(SendConsole, ShippedCommandFilesWriteTheDumpAndTellItsName) {
    Send_Session s;
    for (const char* name : {"send.cmd", "sendtext.cmd"})
        fs::copy_file(std::string(ORVEL_SOURCE_DIR "/data/") + name, s.home.File(name));
    s.Run(Edo + "set synth 107\nsend\nset synth 112\nsend\n");
    ASSERT_EQ(s.result.status, 0) << s.result.errors;
    EXPECT_EQ(s.result.errors, "Type any command below here\n");
    const std::vector<std::string> lines = Console_Process::Lines_Of(s.result.output);
    for (const char* echoed : {"orvel_send.mid", "orvel_send"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), echoed), lines.end()) << echoed << "\n" << s.result.output;
    EXPECT_NE(s.work.Read("orvel_send.tun").find("[Tuning]"), std::string::npos);
    EXPECT_EQ(Sysex_Messages(s.work.File("orvel_send.mid")).size(), 1u);
}
