// orvel-console: the command interpreter on a terminal. It starts as the GUI program does
// (the modules, then the start-up procedure with the program's arguments), then reads command
// lines from standard input (with a prompt when it is a terminal); the output view goes to
// standard output and the status line to standard error. The session ends with LEAVE (or EXIT),
// which writes the settings file, or at the end of the input. Fed from a pipe or a file (a
// script), it exits with status 1 when any command line of the run failed (an error, such as
// "Unknown command" or "Illegal parameter", or "Cancelled", which a command still waiting for a
// parameter it asked for gets at the end of the input), else 0; an interactive run always exits
// with 0. EXIT takes no code of its own: the rest of its line is ignored.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "console/terminal_back_end.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_startup.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/version_strings.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"

namespace {

constexpr const char* Prompt = "orvel> ";

// What the main window does when LEAVE ends the session: the settings are written.
void Save_Settings() {
    try {
        Orvel_Ini::Save();
    } catch (const Orvel_Ini::Save_Error& e) {
        Scale_Win_Interface::Put_Error("Error writing settings file: ", e.Message());
    }
}

int Run(const std::vector<std::string>& arguments) {
    Terminal_Back_End::Terminal& terminal = Terminal_Back_End::Install();
    Scale_Callbacks::Initialize_Modules();
    Orvel_Intl::Bind_Text_Domains();
    // A cancellation is shown in the normal colours, so the interpreter's flags tell it; every
    // error is seen by the terminal as well, those of the lines of command files among them.
    bool line_failed = false;
    auto Take_Flags = [&] { line_failed = line_failed || Scale_Callbacks::Command_Failed || Scale_Callbacks::Command_Cancelled; };
    // No toolkit runs here, so the usage text has no toolkit options.
    Scale_Callbacks::Startup(arguments, false);
    Take_Flags();
    Globals::Clear_Change_Flags();
    std::string line;
    while (!terminal.Quit_Requested() && terminal.Read_Command_Line(line, Prompt)) {
        Scale_Callbacks::Execute_Command_String(line);
        Take_Flags();
        // What the GUI's refresh after a command does; no window here shows the changes.
        Globals::Clear_Change_Flags();
    }
    // The input ended while a command waited for a parameter it asked for ("_To File: "): the
    // command never ran, as when a question meets the end of the input.
    if (!terminal.Quit_Requested() && Scale_User_Command::Prompt_Pending()) {
        Scale_User_Command::Cancel_Prompt();
        Scale_Callbacks::Report_Cancelled();
        Take_Flags();
    }
    if (terminal.Quit_Requested()) Save_Settings();
    // The shared MIDI output closes as after its last user: sounding notes are released.
    Scale_Sound::Finalize();
    const bool failed = line_failed || terminal.Error_Shown();
    return failed && !terminal.Input_Is_Terminal() ? 1 : 0;
}

// The console's form of the internal-error box: the current scale is saved first, then the
// version, the notation system and the failure are shown.
int Fatal_Error(const char* what) {
    const std::string saved = Scale_Desktop::Save_On_Fatal_Error();
    std::fprintf(stderr, "orvel-console: internal error (version %s, notation %s): %s\n",
                 std::string(Version_Strings::Version).c_str(),
                 std::string(Pitch_Notations::Code_Text(Pitch_Notations::Current_Notation)).c_str(), what);
    if (!saved.empty()) std::fprintf(stderr, "orvel-console: the current scale was saved as %s\n", saved.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    } catch (const std::exception& e) {
        return Fatal_Error(e.what());
    } catch (...) {
        return Fatal_Error("unknown exception");
    }
}
