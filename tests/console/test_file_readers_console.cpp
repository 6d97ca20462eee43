// The readers of the user's files and of the home's, met through orvel-console as a user meets
// them: a file in a folder without rights, a folder in a file's place, binary and damaged files,
// a MIDI file cut short, and files far larger than any real one. Each message is one line that
// names the file and says why (shows its control characters as "^" and a letter), and each
// reader stays within its bound on memory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/midi_file_bytes.hpp"
#include "support/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr const char* Console = ORVEL_BINARY_DIR "/orvel-console";

// Bytes of every value, escape, bell, NUL and line ends among them, in an order of their own.
std::string Mixed_Bytes(size_t size) {
    std::string bytes;
    uint32_t x = 12345;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(x >> 16));
    }
    return bytes;
}

bool Has_Control_Character(const std::string& line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

void Make_Readable_By_All(const fs::path& folder) { ::chmod(folder.c_str(), 0755); }

// The commands that read a file named by the user, F standing for its quoted path, with the
// file's name and content; each reader's row.
struct Reader_Row {
    const char* command;
    const char* file;
};
const Reader_Row Named_File_Readers[] = {
    {"equaltemp 12\nexample/midi F out.mid", "a.mid"},
    {"equaltemp 12\nexample/midi/mts F out.mid", "a.mid"},
    {"equaltemp 12\nexample F out.mid", "s.seq"},
    {"equaltemp 12\nexample/create F out.seq", "a.mid"},
    {"equaltemp 12\nexample/wave w.wav 1 F", "p.txt"},
    {"lattice/load 3/2 5/4 F", "l.txt"},
    {"type F", "c.txt"},
    {"load/cents F 3", "c.txt"},
    {"load/mapping F", "m.kbm"},
    {"play F", "a.mid"},
    {"load F", "s.orv"},
    {"import/zip F to", "z.zip"},
    {"@F", "c.cmd"},
};

std::string Script_Of(const Reader_Row& row, const std::string& path) {
    std::string script = std::string("set onerror cont\n") + row.command + "\n";
    script.replace(script.find('F'), 1, "\"" + path + "\"");
    return script;
}

// The last line said by a run of Script, as a user other than root when the test runs as root
// (setpriv; the folders' rights count for that user only).
std::string Last_Said(const std::string& script, const Temporary_Directory& home, const Temporary_Directory& work,
                      bool other_user) {
    Console_Process::Result r;
    if (other_user) {
        const std::string config = work.File("config");
        fs::create_directories(config);
        ::chmod(config.c_str(), 0777);
        r = Console_Process::Console_Ended(Console_Process::Run_Program(
            "/usr/bin/env",
            {"XDG_CONFIG_HOME=" + config, "HOME=" + config, "/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", Console},
            script, home.Path().string(), work.Path().string()));
    } else {
        r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    }
    const Lines said = Console_Process::Said(r.errors);
    return said.empty() ? std::string() : said.back();
}

}  // namespace

// Every reader of a file that the user names says "File cannot be read" for a file in a folder
// that this user may not enter, and for a folder in the file's place (a command file, which opens
// as a folder does, says why its first line cannot be read), where a missing file is not found:
// the name of the file follows.
TEST(FileReadersConsole, AFileInAFolderWithoutRightsOrAFolderInItsPlaceCannotBeRead) {
    const bool root = ::geteuid() == 0;
    if (root && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "no setpriv to run as another user";
    const Temporary_Directory home, work;
    Make_Readable_By_All(home.Path());
    Make_Readable_By_All(work.Path());
    fs::create_directory(work.File("to"));
    fs::create_directory(work.File("locked"));
    fs::create_directory(work.File("folders"));
    for (const Reader_Row& row : Named_File_Readers) {
        work.Write(std::string("locked/") + row.file, "1/1\n");
        fs::create_directories(work.File(std::string("folders/") + row.file));
    }
    ::chmod(work.File("locked").c_str(), 0);
    for (const Reader_Row& row : Named_File_Readers) {
        SCOPED_TRACE(row.command);
        const std::string locked = work.File(std::string("locked/") + row.file);
        EXPECT_EQ(Last_Said(Script_Of(row, locked), home, work, root), "File cannot be read: " + locked);
        const std::string folder = work.File(std::string("folders/") + row.file);
        // A command file opens as a folder does, and its first line cannot be read: the reason.
        const std::string said = row.command == std::string("@F") ? "Error reading command file " + folder + ": Is a directory"
                                                                  : "File cannot be read: " + folder;
        EXPECT_EQ(Last_Said(Script_Of(row, folder), home, work, false), said);
    }
    ::chmod(work.File("locked").c_str(), 0700);
}

// Binary and damaged files of the user's and of the home's: one line each, which names the file
// and says what is wrong with it; a quoted line or name shows its control characters as "^" and
// a letter.
TEST(FileReadersConsole, BinaryAndDamagedFilesAreNamedOnOneLine) {
    const Temporary_Directory home, work;
    const std::string binary = Mixed_Bytes(3000);
    ASSERT_NE(binary.find('\x1b'), std::string::npos);
    for (const char* file : {"lintemp.par", "calcval.par", "sag_et.par", "synth.par"}) home.Write(file, binary);
    // A tips file whose second tip never meets its "~" line, 2 MiB of it.
    std::string tips = "2\nFirst tip.\n~\nSecond tip\n";
    while (tips.size() < (size_t{2} << 20)) tips += "more of the second tip, that goes on and on\n";
    home.Write("tips.par", tips);
    work.Write("bin.seq", binary);
    work.Write("bin.txt", binary);
    // A name with an escape sequence in it (that would clear a terminal's screen).
    const std::string escaped_name = "x\x1b[2Jy.txt";

    struct Row {
        std::string command;
        std::string said;  // the line said, or its start
    };
    const std::string h = home.Path().string() + "/";
    const std::vector<Row> rows = {
        {"lineartemp/all_show", "Error in file format of " + h + "lintemp.par: "},
        {"calculate 3/2", "Error in file format of " + h + "calcval.par"},
        {"set notation SA22", "Notation system does not exist: Error in file format of " + h + "sag_et.par"},
        {"set synth 1", "Undefined synthesizer type: Error in file format of " + h + "synth.par"},
        {"tip 2", "Error in file format of " + h + "tips.par"},
        {"equaltemp 12\nexample bin.seq out.mid", "Error in file format of bin.seq: "},
        {"lattice/load 3/2 5/4 bin.txt", "Error in file format of bin.txt"},
        {"type \"" + escaped_name + "\"", "File not found: x^[[2Jy.txt"},
    };
    std::string script = "set onerror cont\n";
    for (const Row& row : rows) script += row.command + "\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    EXPECT_EQ(r.status, 0) << r.errors;
    const Lines said = Console_Process::Said(r.errors);
    ASSERT_EQ(said.size(), rows.size()) << r.errors;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(said[i].starts_with(rows[i].said)) << said[i];
        EXPECT_FALSE(Has_Control_Character(said[i])) << said[i];
    }
    EXPECT_EQ(said[1], rows[1].said) << "the whole line";
    EXPECT_EQ(said[4], rows[4].said) << "the whole line";
    EXPECT_FALSE(fs::exists(work.File("out.mid")));
}

// A units file that is there but gives no units: CALCULATE's long form says why, whatever the
// cause, and so does the start where it knows it (a folder, entries beyond the bound).
TEST(FileReadersConsole, AUnitsFileThatGivesNoUnitsSaysWhy) {
    struct Case {
        const char* what;
        bool folder;
        std::string content;
        std::string message;  // after the path's place, P
    };
    std::string long_entry = "! units\nheader\n1200.0\n";
    while (long_entry.size() <= (size_t{1} << 20) + 100) long_entry += "cents and more text\n";
    const std::vector<Case> cases = {
        {"a folder", true, "", "File cannot be read: P"},
        {"binary", false, Mixed_Bytes(2000), "Error in file format of P"},
        {"an entry without its end", false, "! units\nheader\n1200.0\ncents\n", "Error in file format of P"},
        // No line of it is that long: its entries are.
        {"entries beyond the bound", false, long_entry, "Units longer than 1048576 characters in file P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Temporary_Directory home, work;
        const std::string path = home.File("calcval.par");
        if (c.folder)
            fs::create_directory(path);
        else
            home.Write("calcval.par", c.content);
        std::string message = c.message;
        message.replace(message.find('P'), 1, path);
        const Console_Process::Result r =
            Console_Process::Run({}, "set onerror cont\ncalculate 3/2\n", home.Path().string(), work.Path().string());
        EXPECT_EQ(Console_Process::Said(r.errors), Lines{message}) << r.errors;
        EXPECT_EQ(Console_Process::Count_Of(r.output, "3/2"), 0u) << "no answer without its units: " << r.output;
    }
    // A file made of comments alone holds no units and nothing wrong.
    const Temporary_Directory home, work;
    home.Write("calcval.par", "! no units here\n! nor here\n");
    const Console_Process::Result r = Console_Process::Run({}, "calculate 3/2\n", home.Path().string(), work.Path().string());
    EXPECT_EQ(Console_Process::Said(r.errors), Lines{}) << r.errors;
    EXPECT_NE(r.output.find("701.955"), std::string::npos) << r.output;
}

// A MIDI file that ends inside its track is the same fault for every command that reads it, and
// it names the file.
TEST(FileReadersConsole, EveryReaderOfAMidiFileCutShortSaysItEndsEarly) {
    const Temporary_Directory home, work;
    midi_bytes::Track notes;
    for (uint8_t key = 60; key < 72; ++key) {
        notes.push_back({0, {0x90, key, 100}});
        notes.push_back({48, {0x80, key, 0}});
    }
    const std::vector<uint8_t> whole = midi_bytes::File_Bytes(96, {notes});
    midi_bytes::Write_File(work.File("cut.mid"), std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
    const Lines commands = {"example/midi cut out.mid", "example/midi/mts cut out.mid", "example/midi/noswap cut out.mid",
                            "example/create cut out.seq"};
    std::string script = "set onerror cont\nequaltemp 12\n";
    for (const std::string& command : commands) script += command + "\n";
    const Console_Process::Result r = Console_Process::Run({}, script, home.Path().string(), work.Path().string());
    EXPECT_EQ(Console_Process::Said(r.errors), Lines(commands.size(), "Premature end of MIDI file: cut.mid")) << r.errors;
    EXPECT_FALSE(fs::exists(work.File("out.mid")));
}

namespace {

// The peak memory (maximum resident set, in KiB) of a run of orvel-console with Script. Under
// AddressSanitizer (tools/sanitize.sh) every block that the run frees stays in the sanitizer's
// quarantine, up to 256 MiB, to catch a late use of it: the peak would count each block that a
// reader ever held, not what it holds at once. The measured run keeps no quarantine (the option
// means nothing to a program built without the sanitizer).
// Under AddressSanitizer a run's peak memory is the sanitizer's (shadow memory, redzones, the
// allocation stacks it keeps), several times the program's own: the bounds are checked only in a
// build without it, where the readers' memory is what they hold; the sanitized run still reads
// every file.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Memory_Is_Measured = false;
#else
constexpr bool Memory_Is_Measured = true;
#endif

long Peak_Memory_Of(const std::string& script, const Temporary_Directory& home, const Temporary_Directory& work,
                    std::string* said = nullptr) {
    const char* const options = std::getenv("ASAN_OPTIONS");
    const std::optional<std::string> kept = options != nullptr ? std::optional<std::string>(options) : std::nullopt;
    const std::string measured = (kept ? *kept + ":" : std::string()) + "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
    ::setenv("ASAN_OPTIONS", measured.c_str(), 1);
    const Console_Process::Started started = Console_Process::Start_Program(Console, {}, script, home.Path().string(), work.Path().string());
    if (kept)
        ::setenv("ASAN_OPTIONS", kept->c_str(), 1);
    else
        ::unsetenv("ASAN_OPTIONS");
    if (started.pid == 0) return -1;
    int status = 0;
    struct rusage usage {};
    ::wait4(started.pid, &status, 0, &usage);
    if (said != nullptr)
        *said = Console_Process::Read_All(started.scratch / "err.txt") + Console_Process::Read_All(started.scratch / "out.txt");
    std::error_code ec;
    fs::remove_all(started.scratch, ec);
    return usage.ru_maxrss;
}

}  // namespace

// Files of the home far larger than any real one (40 MB each): the tips with a tip that never
// ends, the settings file of good lines, the units with an entry that never ends. Each reader
// stays within its bound: the run's peak memory grows by less than 20 MiB over a run with an
// empty home, where a reader that took the file whole would need twice its size or more; and
// the settings file says where it stopped.
TEST(FileReadersConsole, LargeHomeFilesStayWithinTheirBoundOfMemory) {
    constexpr size_t Size = 40u << 20;
    const Temporary_Directory empty_home, work;
    const long baseline = Peak_Memory_Of("tip 1\ncalculate 3/2\n", empty_home, work);
    ASSERT_GT(baseline, 0);

    const std::string line = "a line of text that goes on in the same words for a while, as a tip would\n";
    const auto write_large = [&](const std::string& path, const std::string& head, const std::string& each) {
        std::ofstream out(path, std::ios::binary);
        out << head;
        for (size_t written = head.size(); written < Size; written += each.size()) out << each;
    };
    {
        const Temporary_Directory home;
        write_large(home.File("tips.par"), "1\n", line);
        std::string said;
        const long peak = Peak_Memory_Of("tip 1\n", home, work, &said);
        if (Memory_Is_Measured) {
            EXPECT_LT(peak - baseline, 20 * 1024) << "tips.par: " << peak << " KiB against " << baseline;
        }
        EXPECT_NE(said.find("Error in file format of " + home.File("tips.par")), std::string::npos) << said;
    }
    {
        const Temporary_Directory home;
        write_large(home.File("calcval.par"), "! units\nheader\n1200.0\n", line);
        const long peak = Peak_Memory_Of("calculate 3/2\n", home, work);
        if (Memory_Is_Measured) {
            EXPECT_LT(peak - baseline, 20 * 1024) << "calcval.par: " << peak << " KiB against " << baseline;
        }
    }
    {
        const Temporary_Directory home;
        // Settings of 99 characters, numbered: each one its own key.
        std::ofstream out(home.File("orvel.ini"), std::ios::binary);
        size_t lines = 0;
        for (size_t written = 0; written < Size; written += 100, ++lines) {
            std::string setting = "Key_" + std::to_string(lines) + " ";
            setting += std::string(99 - setting.size(), 'v');
            out << setting << "\n";
        }
        out.close();
        std::string said;
        const long peak = Peak_Memory_Of("", home, work, &said);
        if (Memory_Is_Measured) {
            EXPECT_LT(peak - baseline, 20 * 1024) << "orvel.ini: " << peak << " KiB against " << baseline;
        }
        // Whole lines of 99 characters fit 4 MiB so many times; the next is the first left out.
        const size_t kept = (size_t{1} << 22) / 99;
        EXPECT_NE(said.find("The settings file " + home.File("orvel.ini") + " holds more than 4194304 characters of settings: line " +
                            std::to_string(kept + 1) + " and those after it are left out"),
                  std::string::npos)
            << said.substr(0, 2000);
    }
}

// Files of the user's with more events than any real one: a sequence file of 600,000 notes (1.2
// million events) and a MIDI file of 1.2 million notes. Each command that reads them refuses
// them within its bound of events (2^20), names the file and says why, before it takes memory
// for them: its peak memory grows by less than 24 MiB over a run that reads nothing.
TEST(FileReadersConsole, LargeSequenceAndMidiFilesAreRefusedWithinTheBoundOfEvents) {
    const Temporary_Directory home, work;
    const long baseline = Peak_Memory_Of("equaltemp 12\n", home, work);
    ASSERT_GT(baseline, 0);
    {
        std::ofstream out(work.File("many.seq"), std::ios::binary);
        for (int i = 0; i < 600000; ++i) out << "0 N 0 10\n";
    }
    {
        std::vector<uint8_t> body;
        for (int i = 0; i < 1200000; ++i) body.insert(body.end(), {0x00, 0x90, 0x3C, 0x40, 0x01, 0x80, 0x3C, 0x00});
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
        std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
        midi_bytes::Put_32(file, static_cast<uint32_t>(body.size()));
        file.insert(file.end(), body.begin(), body.end());
        midi_bytes::Write_File(work.File("many.mid"), file);
    }
    struct Case {
        const char* command;
        const char* said;
    };
    const Case cases[] = {
        {"example many.seq out.mid", "Internal buffer overflow: many.seq: more than 1048576 events"},
        {"example/midi many.mid out.mid", "Internal buffer overflow: many.mid: more than 1048576 events"},
        {"example/create many.mid out.seq", "Internal buffer overflow: many.mid: more than 1048576 events"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::string said;
        const long peak = Peak_Memory_Of(std::string("equaltemp 12\n") + c.command + "\n", home, work, &said);
        if (Memory_Is_Measured) {
            EXPECT_LT(peak - baseline, 24 * 1024) << peak << " KiB against " << baseline;
        }
        EXPECT_NE(said.find(std::string(c.said) + "\n"), std::string::npos) << said.substr(0, 2000);
    }
    EXPECT_FALSE(fs::exists(work.File("out.mid")));
    EXPECT_FALSE(fs::exists(work.File("out.seq")));
}
