// The messages of the readers met through orvel-console with the files a user brings: binary,
// empty, malformed, 100 MB, unreadable by this user (in a folder without rights, run as another
// user when the test runs as root), and a folder in a file's place. Each message names the file
// and says why, in the words LOAD uses ("Error in file format of", "File cannot be read: ",
// "... not found: "); and the commands that once answered such a file or an empty operand in
// silence, or with another command's words, say what happened and change nothing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace reader_messages {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr const char* Console_Program = ORVEL_BINARY_DIR "/orvel-console";

// Bytes of every value, escape, bell, NUL and line ends among them.
std::string Binary() {
    std::string bytes;
    uint32_t x = 777;
    for (int i = 0; i < 3000; ++i) {
        x = x * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(x >> 16));
    }
    return bytes;
}

// A file of 100 MB that holds only NUL bytes (made without writing them: the system keeps no
// blocks for them), the file a reader must refuse within its bound.
void Make_Hundred_Megabytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 100 << 20), 0);
    ::close(fd);
}

// The kinds of damaged file, each made at Path.
enum class Damage { Binary, Empty, Malformed, Hundred_MB, Folder };
const char* Name_Of(Damage d) {
    switch (d) {
        case Damage::Binary: return "binary";
        case Damage::Empty: return "empty";
        case Damage::Malformed: return "malformed";
        case Damage::Hundred_MB: return "100 MB";
        case Damage::Folder: return "a folder";
    }
    return "";
}
void Make(Damage d, const std::string& path, const std::string& malformed) {
    switch (d) {
        case Damage::Binary: std::ofstream(path, std::ios::binary) << Binary(); break;
        case Damage::Empty: std::ofstream(path, std::ios::binary).flush(); break;
        case Damage::Malformed: std::ofstream(path, std::ios::binary) << malformed; break;
        case Damage::Hundred_MB: Make_Hundred_Megabytes(path); break;
        case Damage::Folder: fs::create_directory(path); break;
    }
}

// What the run said on its status line, the greeting left out.
Lines Said(const Console_Process::Result& r) { return Console_Process::Said(r.errors); }

Console_Process::Result Run_Script(const std::string& script, const Temporary_Directory& home, const Temporary_Directory& work) {
    return Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
}

// A run as a user other than root when the test runs as root (setpriv), so that a folder's
// rights count; whether it could run so.
bool Run_As_Another_User(const std::string& script, const Temporary_Directory& home, const Temporary_Directory& work,
                         Console_Process::Result& r) {
    if (::geteuid() != 0) {
        r = Run_Script(script, home, work);
        return true;
    }
    if (!fs::exists("/usr/bin/setpriv")) return false;
    const std::string config = work.File("config");
    fs::create_directories(config);
    ::chmod(config.c_str(), 0777);
    r = Console_Process::Console_Ended(Console_Process::Run_Program(
        "/usr/bin/env",
        {"XDG_CONFIG_HOME=" + config, "HOME=" + config, "/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
         Console_Program},
        "set onerror cont\n" + script, home.Path().string(), work.Path().string()));
    return true;
}

// The mode catalogue damaged in every way a file is: MODE, MODE/SHOW and PLAY/MODE name the file
// and say why, where "No mode was found" once said that the mode does not exist.
TEST(ReaderMessages, ADamagedModeCatalogueIsNamedNotTakenForAMissingMode) {
    for (const Damage d : {Damage::Binary, Damage::Empty, Damage::Malformed, Damage::Hundred_MB, Damage::Folder}) {
        SCOPED_TRACE(Name_Of(d));
        const Temporary_Directory home, work;
        Make(d, home.File("modenam.par"), "no counts here\n2 2 1 2 2 2 1 Major\n");
        const std::string why = (d == Damage::Folder ? "File cannot be read: " : "Error in file format of ") + home.File("modenam.par");
        const Console_Process::Result r = Run_Script("equaltemp 12\nmode major\nmode/show major\nplay/mode major\n", home, work);
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(Said(r), (Lines{why, why, why})) << r.errors;
    }
    // Without the file the name is not found in it; a step list needs no catalogue.
    const Temporary_Directory home, work;
    const Console_Process::Result r = Run_Script("equaltemp 12\nmode major\nmode \"2 2 1 2 2 2 1\"\nshow scale\n", home, work);
    EXPECT_EQ(Said(r), Lines{"modenam.par was not found"}) << r.errors;
    EXPECT_NE(r.output.find("  7:"), std::string::npos) << r.output;
}

// A mapping, a partials file and the string model that do not read: each named, with its reason.
TEST(ReaderMessages, DamagedFilesOfTheUserAreNamedWithTheirReason) {
    struct Row {
        const char* command;  // F: the file's name
        const char* file;
        const char* malformed;
        std::string (*why)(Damage, const std::string& path);
    };
    const auto format = [](Damage d, const std::string& path) {
        return std::string(d == Damage::Folder ? "File cannot be read: " : "Error in file format of ") + path;
    };
    const Row rows[] = {
        {"load/mapping F", "m.kbm", "! m.kbm\n! words\ntwelve\n",
         [](Damage d, const std::string& path) {
             if (d == Damage::Folder) return "File cannot be read: " + path;
             if (d == Damage::Hundred_MB) return "Line longer than 1048576 characters in file " + path;
             return "Error in file format of " + path;
         }},
        {"equaltemp 12\nexample/wave w.wav 1 F", "p.txt", "! partials\nsecond third fifth\n",
         [](Damage d, const std::string& path) {
             if (d == Damage::Folder) return "File cannot be read: " + path;
             if (d == Damage::Hundred_MB) return "Line longer than 1048576 characters in file " + path;
             return "Partial file format is invalid: " + path;
         }},
        {"equaltemp 12\nshow stringlength F", "s.par", "! string model\nlong\n", format},
    };
    for (const Row& row : rows) {
        for (const Damage d : {Damage::Binary, Damage::Empty, Damage::Malformed, Damage::Hundred_MB, Damage::Folder}) {
            // An empty partials file is pure sines: no damage.
            if (d == Damage::Empty && std::string(row.file) == "p.txt") continue;
            SCOPED_TRACE(std::string(row.command) + ", " + Name_Of(d));
            const Temporary_Directory home, work;
            const std::string path = work.File(row.file);
            Make(d, path, row.malformed);
            std::string script = std::string(row.command) + "\n";
            script.replace(script.find('F'), 1, "\"" + path + "\"");
            const Console_Process::Result r = Run_Script(script, home, work);
            EXPECT_EQ(r.status, 0) << r.errors;
            const Lines said = Said(r);
            ASSERT_FALSE(said.empty()) << r.output;
            EXPECT_EQ(said.back(), row.why(d, path));
            EXPECT_FALSE(fs::exists(work.File("w.wav")));
        }
    }
}

// Files in a folder that this user may not enter: the string model, and the home's lists that
// SHOW ITEMS searches (series, string tunings, the List of Commands' file, the rank-n
// temperaments), each "cannot be read", never "not found" nor a bare "Error reading".
TEST(ReaderMessages, FilesInAFolderWithoutRightsCannotBeRead) {
    const Temporary_Directory home, work;
    ::chmod(home.Path().c_str(), 0755);
    ::chmod(work.Path().c_str(), 0777);
    fs::create_directory(work.File("locked"));
    work.Write("locked/string.par", "! string model\n650\n1\n1\n1\n0\n");
    ::chmod(work.File("locked").c_str(), 0);
    Console_Process::Result r;
    if (!Run_As_Another_User("equaltemp 12\nshow stringlength \"" + work.File("locked/string.par") + "\"\n", home, work, r)) {
        ::chmod(work.File("locked").c_str(), 0700);
        GTEST_SKIP() << "no setpriv to run as another user";
    }
    ::chmod(work.File("locked").c_str(), 0700);
    EXPECT_EQ(Said(r), Lines{"File cannot be read: " + work.File("locked/string.par")}) << r.errors;

    // The home's lists that this user may not read (the files' own rights).
    const Temporary_Directory lists_home;
    ::chmod(lists_home.Path().c_str(), 0755);
    // The catalogues that SHOW ITEMS searches first, as shipped.
    for (const char* file : {"chordnam.par", "lintemp.par", "modenam.par", "intnam.par"})
        fs::copy_file(fs::path(ORVEL_SOURCE_DIR "/data") / file, lists_home.File(file));
    const std::vector<std::string> lists = {"series.par", "fretstr.par", "commands.txt", "rankntemp.par"};
    for (const std::string& file : lists) {
        lists_home.Write(file, "! a list\nzzz one\n");
        ::chmod(lists_home.File(file).c_str(), 0);
    }
    Console_Process::Result items;
    ASSERT_TRUE(Run_As_Another_User("show items zzz\n", lists_home, work, items));
    EXPECT_EQ(items.status, 0) << items.errors;
    for (const std::string& file : lists) {
        EXPECT_NE(items.output.find("File cannot be read: " + lists_home.File(file) + "\n"), std::string::npos) << file << "\n" << items.output;
        ::chmod(lists_home.File(file).c_str(), 0644);
    }
}

// The interval names at the start: an empty file is said to be empty (it can be read: it holds
// nothing), a binary one is of another format, a folder cannot be read.
TEST(ReaderMessages, TheIntervalNamesFileSaysWhyItGaveNoNames) {
    for (const Damage d : {Damage::Empty, Damage::Binary, Damage::Folder}) {
        SCOPED_TRACE(Name_Of(d));
        const Temporary_Directory home, work;
        const std::string path = home.File("intnam.par");
        Make(d, path, "");
        const Console_Process::Result r = Run_Script("echo started\n", home, work);
        const std::string why = d == Damage::Empty    ? "Interval file is empty: "
                                : d == Damage::Binary ? "Error in file format of "
                                                      : "File cannot be read: ";
        EXPECT_NE(r.output.find(why + path + "\n"), std::string::npos) << r.output << r.errors;
        EXPECT_NE(r.output.find("started"), std::string::npos);
    }
}

// A command file and the start-up file with a line that is no command (a word, a binary line):
// the message names the file and the line.
TEST(ReaderMessages, ALineThatIsNoCommandIsNamedByItsFileAndLine) {
    const Temporary_Directory home, work;
    work.Write("bad.cmd", "equaltemp 12\nfrobnicate 3\n" + std::string("\x1b[2J\x07\xff\xfe\x01 binary\x7f\x00z", 17) + "\nshow scale\n");
    home.Write("startup.cmd", "! start\nfrobnicate\n");
    const Console_Process::Result r = Run_Script("@bad.cmd\n", home, work);
    const Lines said = Said(r);
    ASSERT_GE(said.size(), 3u) << r.errors;
    EXPECT_EQ(said[0], "Unknown command in line 2 of " + home.File("startup.cmd"));
    EXPECT_EQ(said[1], "Unknown command in line 2 of bad.cmd");
    EXPECT_TRUE(said[2].ends_with(" in line 3 of bad.cmd")) << said[2];
    for (const std::string& line : said)
        for (const char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << line;
}

// Commands that once changed nothing and said nothing, or said the wrong thing.
TEST(ReaderMessages, EmptyOperandsPicturesWithoutTonesAndRepeatedRefusalsSaySoOnce) {
    const Temporary_Directory home, work;
    work.Write("words.txt", "a lattice drawn in words\n0 . .\n");
    const std::string scale_before = "  1:        100.000 cents     100.000000";
    struct Row {
        std::string command;
        Lines said;
    };
    const std::vector<Row> rows = {
        {"key/match 0 1", {"Scale is empty"}},
        {"key/leastsquare 0 1", {"Scale is empty"}},
        {"key/egalize 1", {"Scale is empty"}},
        {"key/random 1", {"Scale is empty"}},
        {"key/match 1", {"Other scale is empty"}},
        {"stretch/match 1", {"Scale is empty"}},
        {"lattice/load 3/2 5/4 words.txt", {"Error in file format of words.txt"}},
        {"set sagittal V V", {"Illegal parameter"}},
        {"set sagittal long V", {"Illegal parameter"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const Console_Process::Result r = Run_Script("equaltemp 12\n" + row.command + "\nshow scale\n", home, work);
        EXPECT_EQ(r.exit_status, 1) << "a failure is the script's status";
        EXPECT_EQ(Said(r), row.said) << r.errors;
        EXPECT_NE(r.output.find(scale_before), std::string::npos) << "the scale is kept\n" << r.output;
    }
}

// A home that ORVEL_HOME names and that is not there, and TYPE of a file with control characters.
TEST(ReaderMessages, AMissingHomeIsSaidAndTypeShowsControlCharacters) {
    const Temporary_Directory work;
    const std::string missing = work.File("no such home");
    const Console_Process::Result r = Console_Process::Run({}, "echo on\n", missing, work.Path().string());
    EXPECT_NE(r.output.find("Home directory not found: " + missing + " (ORVEL_HOME)"), std::string::npos) << r.output << r.errors;

    const Temporary_Directory home;
    work.Write("controls.txt", std::string("a\x1b[2Jb\x07" "c\td\x00" "e\x7F", 13) + "\nplain\n");
    const Console_Process::Result typed = Run_Script("type controls.txt\n", home, work);
    EXPECT_EQ(typed.status, 0) << typed.errors;
    EXPECT_NE(typed.output.find("a^[[2Jb^Gc\td^@e^?\nplain\n"), std::string::npos) << typed.output;
    EXPECT_EQ(typed.output.find('\x1b'), std::string::npos);
}

}  // namespace reader_messages
