#include "interpreter/scale_callbacks_startup.hpp"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>

#include "analysis/chords.hpp"
#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_entropy.hpp"
#include "desktop/scale_bounded_presentations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/file_access.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/keyboard_input.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_command_file.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/version_strings.hpp"
#include "model/calc_values.hpp"
#include "model/intervals.hpp"
#include "model/modes.hpp"
#include "notation/draw_accidentals.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/orvel_help.hpp"
#include "settings/orvel_tips.hpp"
#include "settings/scale_home.hpp"
#include "settings/scale_parameters.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/scale_sound.hpp"
#include "tuning/tuning_standards.hpp"

namespace Scale_Callbacks {

// How a file name with a "/" is written on Linux, where the "/" also starts a qualifier: an
// argument after "--" is taken whole (quoted where it must be), a command typed or read from a
// file needs the double quotes.
const std::string_view Usage_Text =
    "usage:   orvel [*.cmd, *.kbm, *.mid, *.orv] [--<orvel command>]\n"
    "\n"
    "   There can be any number of existing files to be loaded, followed by any\n"
    "   number of commands each preceded by '--' (--load /home/me/a.orv)\n"
    "   In a command typed or read from a file, a file name that holds a / is\n"
    "   written in double quotes: load \"/home/me/a.orv\" (a / starts a qualifier)\n"
    "\n"
    "orvel -h\n"
    "\n"
    "   Prints this help\n"
    "\n"
    "orvel --help\n"
    "\n"
    "   Starts Orvel and displays the help topics\n";

const std::string_view Console_Usage_Text =
    "usage:   orvel-console [*.cmd, *.kbm, *.mid, *.orv] [--<orvel command>]\n"
    "\n"
    "   There can be any number of existing files to be loaded, followed by any\n"
    "   number of commands each preceded by '--' (--load /home/me/a.orv); then\n"
    "   command lines are read from standard input, to its end or EXIT\n"
    "   In a command typed or read from a file, a file name that holds a / is\n"
    "   written in double quotes: load \"/home/me/a.orv\" (a / starts a qualifier)\n"
    "\n"
    "orvel-console -h\n"
    "\n"
    "   Prints this help\n"
    "\n"
    "orvel-console --help\n"
    "\n"
    "   Starts orvel-console and lists the help topics\n";

const std::string_view Gtk_Options_Text =
    "\n"
    "Gtk-options\n"
    "\n"
    "--g-fatal-warnings\n"
    "   Make all warnings fatal in the Gtk runtime\n"
    "--class=CLASS\n"
    "   Program class as used by the window manager\n"
    "--name=NAME\n"
    "   Program name as used by the window manager\n"
    "--screen=SCREEN\n"
    "   Set the X display to use\n"
    "--sync\n"
    "   Make X calls synchronous. This slows down the program\n";

namespace {

using CC = Command_Codes::Command_Code;

bool Equal_Ignoring_Case(std::string_view a, std::string_view b) {
    return String_Utilities::Equal(Text_View(a), Text_View(b), false);
}

bool Has_Extension(const std::string& name, std::string_view extension) {
    return File_Name_Utilities::Has_Extension(name, Text_View(extension), false);
}

// Runs the routine of a command directly, as the argument of a file kind: no pre-action, and
// the flags are not cleared first. A routine that does not exist yet answers as the dispatcher
// does.
void Run_Routine(CC code, const std::string& p1, const std::string& p2 = {}) {
    if (!Command_Registry::Is_Available(code)) {
        Report_Error("Command not available");
        return;
    }
    try {
        Command_Registry::Call(code, p1, p2, "");
    } catch (...) {
        Report_Exception(std::current_exception());
    }
}

// An argument that names a file, treated by its extension.
void Treat_By_Extension(const std::string& argument, int& next_memory) {
    if (Has_Extension(argument, "orv")) {
        Run_Routine(CC::LOAD, argument, std::to_string(next_memory));
        ++next_memory;
    } else if (Has_Extension(argument, "kbm")) {
        Run_Routine(CC::LOAD_MAPPING, argument);
    } else if (Has_Extension(argument, "cmd")) {
        Do_Cmd_File(argument, "");
    } else if (Has_Extension(argument, "mid")) {
        Run_Routine(CC::PLAY, argument);
    } else if (Has_Extension(argument, "txt")) {
        Run_Routine(CC::TYPE_FILE, argument);
    }
}

// Runs the command gathered from the arguments: the text without its final blank, "//" read as
// "/", on the road of a typed line (a text over the parser's limit is warned about there).
void Execute_Gathered(const std::string& buffer) {
    const std::string text = buffer.empty() ? buffer : buffer.substr(0, buffer.size() - 1);
    Execute_Command_String(String_Utilities::Replace_Pattern("//", "/", text));
}

// Why the home directory that ORVEL_HOME names cannot serve: not there, no folder, or not to be
// read by this user; nothing without ORVEL_HOME (the program's own data directory) or when it
// serves.
std::optional<std::string> Named_Home_Problem() {
    const char* named = std::getenv("ORVEL_HOME");
    if (named == nullptr || *named == '\0') return std::nullopt;
    const std::string home = Scale_Home::Home_Directory();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(home, error);
    const std::string shown = File_Access::Shown(home) + " (ORVEL_HOME)";
    if (status.type() == std::filesystem::file_type::not_found) return "Home directory not found: " + shown;
    // A folder on its way that may not be searched.
    if (error) return "Home directory cannot be read: " + shown;
    if (status.type() != std::filesystem::file_type::directory) return "Home directory is not a folder: " + shown;
    if (::access(home.c_str(), R_OK | X_OK) != 0) return "Home directory cannot be read: " + shown;
    return std::nullopt;
}

// What the modules found wrong with their files when they were initialised, for the start to
// say once the output is cleared.
std::vector<std::string>& Module_Warnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

// Why an interval-name file that is there gave no names: empty, not to be read (its rights, a
// folder of that name), or of another format; the file named.
std::string Interval_File_Problem(const std::string& name) {
    std::error_code error;
    const std::string host = Os_Command::Host_Path(name);
    if (std::filesystem::is_regular_file(host, error) && std::filesystem::file_size(host, error) == 0 && !error)
        return "Interval file is empty: " + File_Access::Shown(name);
    if (File_Access::Unreadable(name)) return "File cannot be read: " + File_Access::Shown(name);
    return "Error in file format of " + File_Access::Shown(name);
}

void Load_Interval_Names() {
    const std::string name = Scale_Desktop::Interval_Names_File();
    try {
        Intervals::Start(name);
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        Scale_Win_Interface::Put(Interval_File_Problem(name));
    } catch (const Persist_Exceptions::DISK_ERROR&) {
        // A file that opens but cannot be read, a directory of that name say.
        Scale_Win_Interface::Put(Interval_File_Problem(name));
    } catch (const Line_Reader::Line_Too_Long& e) {
        Scale_Win_Interface::Put(e.Message());
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
        // A missing file leaves the names out without a word; one that is there says why (an
        // empty one is empty, not unreadable).
        if (::access(Os_Command::Host_Path(name).c_str(), F_OK) == 0) Scale_Win_Interface::Put(Interval_File_Problem(name));
    }
}

}  // namespace

void Initialize_Modules() {
    Keyboard_Input::Initialize();
    Scale_Home::Initialize();
    Orvel_Ini::Load();
    Orvel_Intl::Set_Language(Orvel_Ini::Get_String("Language", "locale"));
    Scale_Parameters::Initialize();
    Scale_Bounded::Presentations::Initialize();
    // The tips are read when a tip is first shown.
    Orvel_Tips::Forget();
    Orvel_Help::Initialize();
    Scale_Desktop::Initialize();
    Tuning_Standards::Read_Synth_Par();
    Scale_Sound::Start_Up();
    Scale_Sound::Set_Notice_Hook([](std::string_view text) { Scale_Win_Interface::Put_Notice(text); });
    Scale_Sound::Read_Program_Setting();
    Relay_Dialog_Pkg::Callbacks::Start_Up();
    Relay_Dialog_Pkg::Callbacks::Actions::Start_Up();
    Pitch_Notations::Initialize();
    Draw_Accidentals::Initialize();
    Harmonicity::Initialize();
    Pitch_Functions::Initialize_Entropy();
    Module_Warnings().clear();
    // A home that ORVEL_HOME names and that is not there leaves the program without its data
    // files and settings: the start says so, rather than run without them in silence.
    if (const std::optional<std::string> problem = Named_Home_Problem()) Module_Warnings().push_back(*problem);
    // A units file that cannot be read leaves CALCULATE without its further units; the start
    // says why.
    Calc_Values::Initialize();
    if (const std::optional<std::string> problem = Calc_Values::Problem_Known()) Module_Warnings().push_back(*problem);
    // The catalogues of modes and chords are read when a command first needs them.
    Modes::Forget();
    Chords::Forget();
    Banner();
    Register_All_Handlers();
}

const std::string& Banner() {
    static const std::string banner = "Orvel version " + std::string(Version_Strings::Version) +
                                      "  scales and tunings beyond twelve equal steps, (c) " +
                                      std::string(Version_Strings::Copyright_Years) + " the Orvel developers";
    return banner;
}

void Startup(const std::vector<std::string>& Arguments, bool Toolkit_Options) {
    const std::string first = Arguments.empty() ? std::string() : Arguments.front();
    const bool help = Equal_Ignoring_Case(first, "-h") || Equal_Ignoring_Case(first, "-help");

    Scale_Win_Interface::Clear_Output();
    Scale_Win_Interface::Flush_Deferred_Lines();
    // What the settings modules found wrong when they were initialised.
    for (const std::string& warning : Scale_Parameters::Startup_Warnings()) Scale_Win_Interface::Put(warning);
    for (const std::string& warning : Module_Warnings()) Scale_Win_Interface::Put(warning);

    if (help) {
        Scale_Win_Interface::Put_Line(Toolkit_Options ? Usage_Text : Console_Usage_Text);
        if (Toolkit_Options) Scale_Win_Interface::Put_Line(Gtk_Options_Text);
    }
    Load_Interval_Names();

    Scale_Win_Interface::Begin_Output(false);
    Pitch_Notations::Start_Sag_Et_File();
    if (first.empty()) {
        Run_Startup_File();
    } else if (!help) {
        if (!Has_Extension(first, "cmd")) Run_Startup_File();
        Process_Arguments(Arguments);
    }
    if (Scale_Parameters::Hello()) Scale_Win_Interface::Put_Line(Banner());
    if (!Command_Warned) Scale_Win_Interface::Show_Prompt_Line();
    Scale_Win_Interface::End_Output();
}

void Process_Arguments(const std::vector<std::string>& Arguments) {
    std::string command;  // the command gathered from "--" on, each piece followed by a blank
    bool in_command = false;
    int next_memory = 0;
    for (size_t i = 0; i < Arguments.size(); ++i) {
        const std::string& argument = Arguments[i];
        const bool last = i + 1 == Arguments.size();
        const size_t dashes = argument.find("--");
        if (in_command && dashes == std::string::npos) {
            command += Scale_Desktop::Quoted_If_Needed(argument) + " ";
            Treat_By_Extension(argument, next_memory);
            if (last) Execute_Gathered(command);
        } else {
            if (in_command) {
                Execute_Gathered(command);
                command.clear();
            }
            if (dashes != std::string::npos) {
                command += argument.substr(dashes + 2) + " ";
                in_command = true;
                if (last) Execute_Gathered(command);
            } else {
                Treat_By_Extension(argument, next_memory);
            }
        }
        if ((Command_Failed && Stop_On_Error) || Command_Cancelled) return;
    }
}

}  // namespace Scale_Callbacks
