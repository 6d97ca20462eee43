// Every malformed fixture of tests/data/*/bad/ fed by orvel-console to each command that reads its
// kind of file: none may reach the user as an internal error. A file of the home directory (the
// catalogues, the tips, the synthesizer models) is put there under its own name; any other file
// is named by the commands from the working directory. A kind of fixture that no row reads fails
// the test, so that a new folder of bad files comes with the commands that read them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"

namespace {

namespace fs = std::filesystem;

struct Reader {
    std::string home_file;  // the name the fixture takes in the home directory, or empty
    std::string script;     // the commands; NAME stands for the fixture's file name
};

// The commands that read each kind of fixture, by the folder that holds its bad/ files.
const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers = {
        {"chords", {"chordnam.par", "equaltemp 12\nchords/all_show\nchords/match 1\n"}},
        {"command_files", {"", "@NAME\n"}},
        // The scale editor's typed values are read by its window alone; the console types them.
        {"edit_values", {"", "type NAME\n"}},
        {"lattices", {"", "equaltemp 12\nlattice/load 3/2 5/4 NAME\nshow scale\n"}},
        // The clavier's key maps are read by its window alone; the console types them as text.
        {"interval_names", {"intnam.par", "equaltemp 12\nshow scale\nset int_file intnam.par\n"}},
        {"keymaps", {"", "type NAME\n"}},
        {"lintemps", {"lintemp.par", "lineartemp/all_show\n"}},
        {"mappings", {"", "load/mapping NAME\nshow mapping\nequaltemp 12\nshow/hertz scale\n"}},
        {"midi",
         {"", "equaltemp 12\nexample/midi NAME out.mid\nexample/midi/mts NAME out.mid\nexample/create NAME out.seq\n"
              "play NAME\nplay/stop\n"}},
        {"modes", {"modenam.par", "mode/all_show\nequaltemp 12\nmode major\nplay/mode major\nplay/stop\nshow items major\n"}},
        {"partials", {"", "equaltemp 12\nexample/wave out.wav 1 NAME\n"}},
        {"scales", {"", "load NAME\nshow data\nshow scale\n"}},
        {"sequences", {"", "equaltemp 12\nexample NAME out.mid\nexample/mts NAME out.mid\n"}},
        {"string_models", {"", "equaltemp 12\nshow stringlength NAME\n"}},
        {"synth", {"synth.par", "show synth\nshow/shortdata synth\n"}},
        {"tips", {"tips.par", "tip\ntip 1\n"}},
    };
    return readers;
}

// The lines of a run that report an internal error.
std::string Internal_Errors(const Console_Process::Result& r) {
    std::string found;
    for (const std::string* text : {&r.output, &r.errors})
        for (const std::string& line : Console_Process::Lines_Of(*text))
            if (line.find("Unexpected error") != std::string::npos) found += line + "\n";
    return found;
}

}  // namespace

TEST(MalformedFixtures, NoReaderReportsAnInternalError) {
    int fed = 0;
    for (const fs::directory_entry& kind : fs::directory_iterator(ORVEL_TEST_DATA_DIR)) {
        const fs::path bad = kind.path() / "bad";
        if (!fs::is_directory(bad)) continue;
        const std::string name = kind.path().filename().string();
        const auto reader = Readers().find(name);
        if (reader == Readers().end()) {
            ADD_FAILURE() << "tests/data/" << name << "/bad has no row of the commands that read it";
            continue;
        }
        for (const fs::directory_entry& fixture : fs::directory_iterator(bad)) {
            const Temporary_Directory home, work;
            const std::string file = fixture.path().filename().string();
            if (reader->second.home_file.empty())
                fs::copy_file(fixture.path(), work.File(file));
            else
                fs::copy_file(fixture.path(), home.File(reader->second.home_file));
            std::string script = reader->second.script;
            for (size_t at; (at = script.find("NAME")) != std::string::npos;) script.replace(at, 4, file);
            const Console_Process::Result r =
                Console_Process::Run({}, "set onerror cont\n" + script, home.Path().string(), work.Path().string());
            EXPECT_EQ(r.status, 0) << name << "/bad/" << file << "\n" << r.errors;
            EXPECT_EQ(Internal_Errors(r), "") << name << "/bad/" << file;
            ++fed;
        }
    }
    EXPECT_GT(fed, 40);
}
