// The real program (build/orvel) on the X server under a locale that writes decimals with a comma,
// as a user on a German machine starts it (LANG, or LC_NUMERIC alone, or LC_ALL): it starts, runs
// a command file that writes every kind of file the commands write (scale files, cents lists,
// CSV files, spreadsheets, MIDI and sequence files, WAV, a listing, the tuning dump of every
// synthesizer model) and ends; each file is then read against the one the same run wrote in the
// C locale. Every file is the same byte for byte, but the CSV file and the cents list, whose
// numbers take the user's decimal separator: they read as the C file's with "," for ".". The
// settings file the program writes at its end is the same too.
#include <gtest/gtest.h>

#include <locale.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "orvel_test_locale.h"
#include "support/console_process.hpp"
#include "support/decimal_image_reference.hpp"
#include "support/gui_session.hpp"
#include "support/temporary_directory.hpp"
#include "gui/globals.hpp"
#include "tuning/tuning_standards.hpp"

namespace Locale_Runs {

namespace fs = std::filesystem;

// The just scale of twelve tones the command file makes: its ratios.
const std::vector<std::pair<int, int>> Just_Ratios = {{16, 15}, {9, 8},  {6, 5}, {5, 4},  {4, 3},  {45, 32},
                                                      {3, 2},   {8, 5},  {5, 3}, {9, 5},  {15, 8}, {2, 1}};
const std::string Description = "Just twelve, 5-limit";

// The command file: every writer once, the tuning dump of every model that a "synth.par" may
// declare (1 to 8) and of every built-in one; the models that cannot take the scale (or that the
// shipped "synth.par" does not declare) refuse it under every locale alike, and the file goes on.
std::string Command_File() {
    std::string script = "set onerror cont\ninput\n12\n";
    for (const auto& [n, d] : Just_Ratios) script += std::to_string(n) + "/" + std::to_string(d) + "\n";
    script += "save just\n" + Description + "\n" + "save/cents just.txt\n" + Description + "\n" +
              "save/csv just\nsave/excel just\nsave/pitch pitches\n"
              "example/midi two_tracks tuned\nexample/midi/mts two_tracks mts\n"
              "example/create two_tracks degrees.seq\nexample/create/pitch two_tracks pitches.seq\n"
              "example/wave tone 1\n"
              "file listing.txt\nshow scale\nshow data\nclose\n";
    std::vector<int> models;
    for (int m = 1; m <= Tuning_Standards::Max_Synth_Models; ++m) models.push_back(m);
    for (int m = 101; m <= Tuning_Standards::Last_Builtin_Model(); ++m) models.push_back(m);
    for (int m : models) script += "set synthesizer " + std::to_string(m) + "\nsend/file dump_" + std::to_string(m) + "\n";
    script += "equaltemp 19\nsave/keep_text et19\nsave/csv et19\nexit\n";
    return script;
}

struct Locale_Run {
    int status = -1;
    std::string errors;
    std::map<std::string, std::string> files;  // what the run wrote in its folder, by name
    std::string settings;                      // the settings file it wrote at its end
};

// Runs the program with a fresh home and folder of its own, the locale variables of the test's
// environment replaced by Setting (the tests' locale found through LOCPATH where the build made
// it). A program that has not ended after a minute is stopped (status -1): the start that fails
// shows the bug box and waits.
Locale_Run Run_Under(const std::string& setting) {
    Temporary_Directory home, folder;
    fs::copy(ORVEL_SOURCE_DIR "/data", home.Path(), fs::copy_options::recursive);
    fs::remove(home.Path() / "orvel.ini");
    fs::copy_file(ORVEL_TEST_DATA_DIR "/midi/two_tracks.mid", folder.File("two_tracks.mid"));
    const std::string script = folder.Write("all.cmd", Command_File());
    std::vector<std::string> arguments;
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE",
                             "LC_MONETARY", "LC_MESSAGES", "GDK_GL"})
        arguments.insert(arguments.end(), {"-u", name});
    if (std::string(ORVEL_TEST_LOCPATH) != "") arguments.push_back("LOCPATH=" ORVEL_TEST_LOCPATH);
    arguments.insert(arguments.end(), {setting, ORVEL_BINARY_DIR "/orvel", script});
    const Console_Process::Started started =
        Console_Process::Start_Program("/usr/bin/env", arguments, "", home.Path().string(), folder.Path().string());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (started.pid != 0 && !Console_Process::Has_Ended(started) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (started.pid != 0 && !Console_Process::Has_Ended(started)) kill(started.pid, SIGKILL);
    const Console_Process::Result result = Console_Process::Finish_Program(started);
    Locale_Run run;
    run.status = result.exit_status;
    run.errors = result.errors;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
        run.files[entry.path().filename().string()] = Console_Process::Read_All(entry.path());
    run.settings = Console_Process::Read_All(home.Path() / "orvel.ini");
    return run;
}

// The text with every "." of its numbers (a "." between digits) as ",".
std::string With_Comma(std::string text) {
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(text[i + 1])))
            text[i] = ',';
    return text;
}

std::vector<std::string> Lines_In(const std::string& text) { return Console_Process::Lines_Of(text); }

// The tests' locale for the numbers alone, in this thread only (uselocale), while it lives: the C
// library's number conversions then write and read a decimal comma, as they would in the window
// program had it let the toolkit set its numbers from the environment.
class Comma_In_This_Thread {
public:
    Comma_In_This_Thread() {
        const char* path = std::getenv("LOCPATH");
        const std::optional<std::string> kept = path ? std::optional<std::string>(path) : std::nullopt;
        if (std::string(ORVEL_TEST_LOCPATH) != "") setenv("LOCPATH", ORVEL_TEST_LOCPATH, 1);
        comma_ = newlocale(LC_NUMERIC_MASK, ORVEL_TEST_LOCALE, static_cast<locale_t>(0));
        if (kept) setenv("LOCPATH", kept->c_str(), 1); else unsetenv("LOCPATH");
        if (comma_ != static_cast<locale_t>(0)) previous_ = uselocale(comma_);
    }
    ~Comma_In_This_Thread() {
        if (comma_ == static_cast<locale_t>(0)) return;
        uselocale(previous_);
        freelocale(comma_);
    }
    Comma_In_This_Thread(const Comma_In_This_Thread&) = delete;
    Comma_In_This_Thread& operator=(const Comma_In_This_Thread&) = delete;
    bool In_Force() const { return comma_ != static_cast<locale_t>(0); }

private:
    locale_t comma_ = static_cast<locale_t>(0);
    locale_t previous_ = static_cast<locale_t>(0);
};

// The cents of the ratio with five decimals, as the test computes it.
std::string Cents(double ratio) { return Decimal_Image_Reference::Fixed(1200.0 * std::log2(ratio), 5); }

}  // namespace Locale_Runs

using namespace Locale_Runs;

TEST(Program_Locale, UnderADecimalCommaTheWindowProgramWritesWhatItWritesInCSaveTheUsersSeparator) {
    Gui_Test::Start_Toolkit();  // the environment that keeps the toolkit quiet
    const Locale_Run c = Run_Under("LC_ALL=C");
    ASSERT_EQ(c.status, 0) << c.errors;
    // The C run's own files, read against the test's computation: the exchange files have ".".
    ASSERT_EQ(c.files.count("just.csv"), 1u);
    const std::vector<std::string> csv = Lines_In(c.files.at("just.csv"));
    ASSERT_EQ(csv.size(), 3u);
    std::string values;
    for (const auto& [n, d] : Just_Ratios) values += (values.empty() ? "" : ";") + Cents(double(n) / d);
    EXPECT_EQ(csv[2], values);
    const std::vector<std::string> cents = Lines_In(c.files.at("just.txt"));
    ASSERT_EQ(cents.size(), 13u);
    EXPECT_EQ(cents[7], " " + Cents(1.5) + "\t 3\t 2");
    EXPECT_EQ(c.files.count("dump_112.tun"), 1u) << "the TUN dump";
    EXPECT_GT(c.files.size(), 40u) << "the dumps of the models";

    for (const std::string setting : {"LANG=" ORVEL_TEST_LOCALE, "LC_NUMERIC=" ORVEL_TEST_LOCALE, "LC_ALL=" ORVEL_TEST_LOCALE}) {
        SCOPED_TRACE(setting);
        const Locale_Run comma = Run_Under(setting);
        ASSERT_EQ(comma.status, 0) << "the program did not end by its command file: " << comma.errors;
        EXPECT_EQ(comma.errors.find("Orvel bug detected"), std::string::npos) << comma.errors;
        std::vector<std::string> names, c_names;
        for (const auto& [name, bytes] : comma.files) names.push_back(name);
        for (const auto& [name, bytes] : c.files) c_names.push_back(name);
        ASSERT_EQ(names, c_names);
        for (const auto& [name, bytes] : c.files) {
            SCOPED_TRACE(name);
            const std::string& written = comma.files.at(name);
            if (name == "just.csv" || name == "et19.csv") {
                // The description and the count as in C, the values with the user's separator.
                const std::vector<std::string> lines = Lines_In(written), c_lines = Lines_In(bytes);
                ASSERT_EQ(lines.size(), 3u);
                EXPECT_EQ(lines[0], c_lines[0]);
                EXPECT_EQ(lines[1], c_lines[1]);
                EXPECT_EQ(lines[2], With_Comma(c_lines[2]));
                EXPECT_NE(lines[2], c_lines[2]);
            } else if (name == "just.txt") {
                // The cents of each line with the user's separator, the ratio's columns as in C.
                const std::vector<std::string> lines = Lines_In(written), c_lines = Lines_In(bytes);
                ASSERT_EQ(lines.size(), c_lines.size());
                EXPECT_EQ(lines[0], c_lines[0]);
                for (size_t i = 1; i < lines.size(); ++i) {
                    const size_t tab = c_lines[i].find('\t');
                    EXPECT_EQ(lines[i], With_Comma(c_lines[i].substr(0, tab)) + c_lines[i].substr(tab)) << i;
                }
            } else {
                EXPECT_TRUE(written == bytes) << "differs from the file written under C";
            }
        }
        EXPECT_EQ(comma.settings, c.settings);
        EXPECT_FALSE(c.settings.empty());
    }
}

// The number images that once came from the C library's numeric locale do not follow it: with a
// decimal comma in force, the main font's style sheet loads (its size "10.500000pt"), and the
// listings that write reals in the scientific form (SHOW DATA's exponens consonantiae,
// CONVERGENTS' errors) show what they show in C.
using Comma_Numbers = Gui_Session;

TEST_F(Comma_Numbers, TheStyleSheetsAndTheScientificImagesKeepTheirPoint) {
    Type("set pause off");
    Type("load \"" ORVEL_TEST_DATA_DIR "/scales/just_twelve\"");
    const auto shown = [this](const std::string& line) {
        const size_t from = Output().size();
        Type(line);
        return Output().substr(from);
    };
    const std::string data = shown("show data"), convergents = shown("convergents 3.14159265");
    ASSERT_NE(data.find("Exponens Consonantiae"), std::string::npos) << data;
    ASSERT_NE(convergents.find("E-"), std::string::npos) << convergents;
    Comma_In_This_Thread comma;
    ASSERT_TRUE(comma.In_Force()) << "the tests' locale " ORVEL_TEST_LOCALE " is not installed";
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5");
    EXPECT_NO_THROW(Globals::Set_Main_Font(Pango::FontDescription("Sans 10.5")));
    EXPECT_NO_THROW(Globals::Set_Main_Font(Pango::FontDescription("Monospace 9")));
    EXPECT_EQ(shown("show data"), data);
    EXPECT_EQ(shown("convergents 3.14159265"), convergents);
}
