// orvel-console: the command interpreter on a terminal. Command lines come from standard input
// (with a prompt when it is a terminal), the output view goes to standard output and the status
// line to standard error. The session ends with LEAVE (or EXIT) or at the end of the input.
#include <cstdio>
#include <exception>
#include <string>

#include "command/globals.hpp"
#include "command/interim_startup.hpp"
#include "command/scale_callbacks.hpp"
#include "console/terminal_back_end.hpp"

namespace {

constexpr const char* Prompt = "orvel> ";

int Run() {
    Terminal_Back_End::Terminal& terminal = Terminal_Back_End::Install();
    Scale_Callbacks::Interim_Startup();
    std::string line;
    while (!terminal.Quit_Requested() && terminal.Read_Command_Line(line, Prompt)) {
        Scale_Callbacks::Execute_Command_String(line);
        // What the GUI's refresh after a command does; no window here shows the changes.
        Globals::Clear_Change_Flags();
    }
    if (terminal.Quit_Requested()) Scale_Callbacks::Interim_Save_Settings();
    return 0;
}

}  // namespace

int main() {
    try {
        return Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvel-console: internal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "orvel-console: internal error\n");
    }
    return 1;
}
