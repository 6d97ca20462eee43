// The start-up procedure: help, the start-up file, the program's arguments by their extension,
// commands given with "--", the banner and the prompt line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_startup.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "support/cmdfile_fixture.hpp"

using cmdfile_test::CommandFileTest;
using Strings = std::vector<std::string>;

namespace {

std::vector<std::string> Console_Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class StartupTest : public CommandFileTest {
protected:
    void SetUp() override {
        CommandFileTest::SetUp();
        Write_Home("startup.cmd", "echo startup\n");
    }
    void TearDown() override {
        CommandFileTest::TearDown();
        Scale_Callbacks::Initialize_Modules();  // the modules as an empty home leaves them
    }

    // The modules and the start-up procedure as the program runs them, with the file commands
    // served by recorders.
    void Start(const Strings& arguments, bool toolkit_options = false) {
        Scale_Callbacks::Initialize_Modules();
        Serve_Echo();
        for (const char* routine : {"Scale_Callbacks.Do_Load_Mapping", "Scale_Callbacks.Do_Play", "Scale_Callbacks.Do_Type_File"}) {
            Command_Registry::Register_Handler(routine, [this, routine](const Command_Registry::Handler_Arguments& a) {
                echoed.push_back(std::string(routine).substr(16) + " " + a.Text(0));
            });
        }
        Command_Registry::Register_Handler("Scale_Callbacks.Do_Load", [this](const Command_Registry::Handler_Arguments& a) {
            echoed.push_back("Do_Load " + a.Text(0) + " " + a.Text(1));
        });
        capture.Advance(std::chrono::seconds(1));
        history_start_ = capture.Status_History().size();
        Scale_Callbacks::Startup(arguments, toolkit_options);
    }

    // Whether the last start showed the prompt line.
    bool Prompt_Shown() const {
        const Strings& history = capture.Status_History();
        return std::find(history.begin() + static_cast<long>(history_start_), history.end(),
                         "Type any command below here") != history.end();
    }
    size_t history_start_ = 0;
    // What "-h" prints in a start without the toolkit: orvel-console's text.
    std::string Usage() const { return std::string(Scale_Callbacks::Console_Usage_Text); }
};

}  // namespace

TEST_F(StartupTest, TheUsageAndToolkitTextsHaveTheirLengths) {
    EXPECT_EQ(std::count(Scale_Callbacks::Usage_Text.begin(), Scale_Callbacks::Usage_Text.end(), '\n'), 14);
    EXPECT_EQ(std::count(Scale_Callbacks::Console_Usage_Text.begin(), Scale_Callbacks::Console_Usage_Text.end(), '\n'), 15);
    // Each program calls itself by its name, and no line is wider than a terminal.
    EXPECT_EQ(Scale_Callbacks::Usage_Text.rfind("usage:   orvel [", 0), 0u);
    EXPECT_EQ(Scale_Callbacks::Console_Usage_Text.rfind("usage:   orvel-console [", 0), 0u);
    EXPECT_EQ(Scale_Callbacks::Console_Usage_Text.find("\norvel "), std::string_view::npos);
    for (const std::string_view text : {Scale_Callbacks::Usage_Text, Scale_Callbacks::Console_Usage_Text})
        for (const std::string& line : Console_Lines(text)) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(Scale_Callbacks::Gtk_Options_Text.size(), 306u);
    EXPECT_EQ(Scale_Callbacks::Banner().rfind("Orvel version 1.0.0  ", 0), 0u);
}

TEST_F(StartupTest, WithoutArgumentsTheStartUpFileRunsThenTheBannerAndThePrompt) {
    Start({});
    EXPECT_EQ(echoed, (Strings{"startup"}));
    EXPECT_EQ(capture.Output(), Scale_Callbacks::Banner() + "\n");
    EXPECT_TRUE(Prompt_Shown());

    // Without the setting Orvel_Hello there is no banner.
    Write_Home("orvel.ini", "Orvel_Hello false\n");
    Start({});
    EXPECT_EQ(capture.Output(), "");
    EXPECT_TRUE(Prompt_Shown());
}

TEST_F(StartupTest, HelpShowsTheUsageAndSkipsTheStartUpFileAndTheArguments) {
    for (const char* help : {"-h", "-H", "-help", "-HeLp"}) {
        Start({help, "--echo", "never", "x.cmd"});
        EXPECT_TRUE(echoed.empty()) << help;
        EXPECT_EQ(capture.Output(), Usage() + Scale_Callbacks::Banner() + "\n") << help;
        EXPECT_TRUE(Prompt_Shown());
    }
    Start({"-h"}, true);
    EXPECT_EQ(capture.Output(), std::string(Scale_Callbacks::Usage_Text) + std::string(Scale_Callbacks::Gtk_Options_Text) +
                                    Scale_Callbacks::Banner() + "\n");

    // Only the first argument asks for help; "--help" runs the command help.
    Start({"a.orv", "-h"});
    EXPECT_EQ(echoed, (Strings{"startup", "Do_Load a.orv 0"}));
}

TEST_F(StartupTest, FileArgumentsAreTreatedByTheirExtension) {
    Write("b.cmd", "echo from b\n");
    Start({"a.orv", "b.cmd", "c.ORV", "keys.kbm", "tune.mid", "notes.txt", "other.xyz", "d.orv"});
    EXPECT_EQ(echoed, (Strings{"startup", "Do_Load a.orv 0", "from b", "Do_Load c.ORV 1", "Do_Load_Mapping keys.kbm",
                               "Do_Play tune.mid", "Do_Type_File notes.txt", "Do_Load d.orv 2"}));
    EXPECT_TRUE(Prompt_Shown());
}

TEST_F(StartupTest, ACommandFileAsFirstArgumentReplacesTheStartUpFile) {
    Write("x.CMD", "echo from x\n");
    Start({"x.CMD"});
    EXPECT_EQ(echoed, (Strings{"from x"}));
    Start({"missing.cmd"});
    EXPECT_EQ(capture.Status(), "Command file not found: missing.cmd");
    EXPECT_FALSE(Prompt_Shown());
}

TEST_F(StartupTest, DoubleDashesGatherCommandsFromTheArguments) {
    Start({"--echo", "a", "b"});
    EXPECT_EQ(echoed, (Strings{"startup", "a b"}));

    echoed.clear();
    Start({"--echo", "one", "--echo", "two"});
    EXPECT_EQ(echoed, (Strings{"startup", "one", "two"}));

    // "//" stands for "/"; an argument with a blank or a "/" is quoted.
    echoed.clear();
    Start({"--echo", "//x", "a b", "c"});
    EXPECT_EQ(echoed, (Strings{"startup", "\"/x\" \"a b\" c"}));

    // Text before "--" is ignored; a file inside a command is also loaded by its extension.
    echoed.clear();
    Start({"abc--echo", "x.orv"});
    EXPECT_EQ(echoed, (Strings{"startup", "Do_Load x.orv 0", "x.orv"}));
}

TEST_F(StartupTest, ALoneDoubleDashAtTheEndRunsAnEmptyCommand) {
    // The command before it runs when the "--" is met, then the empty one, which clears the
    // failure of the first before the arguments are tested.
    Start({"--frobnicate", "--"});
    EXPECT_EQ(capture.Status_History().at(history_start_), "Unknown command");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_TRUE(Prompt_Shown());

    echoed.clear();
    Start({"--echo", "x", "--"});
    EXPECT_EQ(echoed, (Strings{"startup", "x"}));
}

TEST_F(StartupTest, AFailedArgumentStopsTheOthersWhileErrorsStopCommands) {
    Start({"--frobnicate", "--echo", "after"});
    EXPECT_EQ(echoed, (Strings{"startup"}));
    EXPECT_FALSE(Prompt_Shown());

    echoed.clear();
    Write_Home("startup.cmd", "set onerror cont\n");
    Start({"--frobnicate", "--echo", "after"});
    EXPECT_EQ(echoed, (Strings{"after"}));
    EXPECT_TRUE(Prompt_Shown());

    // A cancelled one always stops them.
    echoed.clear();
    Start({"--echo", "cancel", "--echo", "after"});
    EXPECT_EQ(echoed, (Strings{"cancel"}));
    EXPECT_EQ(capture.Status(), "Cancelled");
}

TEST_F(StartupTest, ArgumentsWhoseCommandsFailAreReported) {
    Scale_Callbacks::Initialize_Modules();
    capture.Advance(std::chrono::seconds(1));
    Scale_Callbacks::Startup({"notes.txt"}, false);
    EXPECT_EQ(capture.Status(), "File not found: notes.txt");
    EXPECT_TRUE(Scale_Callbacks::Command_Failed);
}

TEST_F(StartupTest, ABadIntervalFileIsReportedAndStartUpGoesOn) {
    Write_Home("intnam.par", "! interval names\nEnglish\n1\nabc  no ratio\n");
    Start({});
    EXPECT_EQ(capture.Red_Lines(), (Strings{"Error in file format of " + home_.File("intnam.par")}));
    EXPECT_EQ(echoed, (Strings{"startup"}));
    EXPECT_TRUE(Prompt_Shown());
}

// A directory in the place of a file of the home opens but cannot be read (each of these used to
// hang the start): the start reports the files it reports a read error of and goes on.
TEST_F(StartupTest, AHomeFileThatCannotBeReadIsReportedAndStartUpGoesOn) {
    for (const auto& [file, red_line] : std::vector<std::pair<std::string, std::string>>{
             {"intnam.par", "File cannot be read: "},
             {"sag_et.par", "Error reading file "},
             {"calcval.par", "File cannot be read: "},
             {"tips.par", ""},
             {"synth.par", ""},
             {"chordnam.par", ""},
             {"modenam.par", ""},
         }) {
        std::filesystem::remove_all(std::filesystem::path(home_.Path()) / file);
        std::filesystem::create_directory(std::filesystem::path(home_.Path()) / file);
        echoed.clear();
        Start({});
        const Strings expected = red_line.empty() ? Strings{} : Strings{red_line + home_.File(file) + (file == "sag_et.par" ? "; the file is not used" : "")};
        EXPECT_EQ(capture.Red_Lines(), expected) << file;
        EXPECT_EQ(echoed, (Strings{"startup"})) << file;
        EXPECT_TRUE(Prompt_Shown()) << file;
        std::filesystem::remove(std::filesystem::path(home_.Path()) / file);
    }
}

TEST_F(StartupTest, CapacityWarningsOfTheSettingsAreShown) {
    Write_Home("orvel.ini", "Max_Scale_Size 0\n");
    Start({});
    ASSERT_EQ(capture.Red_Lines().size(), 1u);
    EXPECT_EQ(capture.Red_Lines()[0].rfind("Warning: the setting Max_Scale_Size", 0), 0u);
    EXPECT_EQ(Scale_Desktop::Max_Scale_Size(), 1200);
    EXPECT_TRUE(Prompt_Shown());
}
