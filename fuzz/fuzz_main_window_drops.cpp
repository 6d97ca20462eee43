// Fuzz target of what is dropped on the main window (gui/main_window_drops.cpp): the input is the
// dropped text, a "text/uri-list" or plain text, taken as the output view takes it and as the
// command entry takes it. Its lines become files ("file:" addresses: loaded, entered or opened
// by their kind), web addresses (for the browser when plain) and lines of pitches appended to
// the scale; the command lines are recorded, not run. Nothing may escape the drop; every line
// composed is one line that the parser takes without failing, a scale file's line is LOAD, a
// folder's CHANGE_DIR, the browser's a command file, and a line of pitches APPEND/LINE (with
// qualifiers of its own) or a refusal, never another command.
// Fuzz seeds: fuzz/seeds/main_window_drops
#include <glibmm/init.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text.hpp"
#include "fuzz/fuzz_support.hpp"
#include "gui/callback_support.hpp"
#include "gui/main_window_callbacks.hpp"
#include "interpreter/command_codes.hpp"
#include "interpreter/scale_user_command.hpp"

namespace {

using Fuzz_Support::Check;
using Scale_User_Command::Command_Code;

bool Starts_With(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The command that Line parses to (not interactive: nothing is asked for).
Command_Code Parsed(const std::string& line) {
    try {
        return Scale_User_Command::Parse_Line(Text_View(line), false);
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {});
    }
    return Command_Code::UNKNOWN_COMMAND;
}

bool Refused(Command_Code code) { return Command_Codes::Position(code) < Command_Codes::Position(Command_Codes::First_Command); }

void Check_Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        Check(line.find_first_of("\r\n") == std::string::npos, "a composed command is one line");
        const Command_Code code = Parsed(line);
        const std::string_view name = Command_Codes::Image(code);
        if (Starts_With(line, "append/line ")) {
            Check(Refused(code) || Starts_With(name, "APPEND_LINE"), "a line of pitches is appended, or refused");
        } else if (Starts_With(line, "load ")) {
            Check(code == Command_Code::LOAD, "a scale file is loaded");
        } else if (Starts_With(line, "cd ")) {
            Check(code == Command_Code::CHANGE_DIR, "a folder is entered");
        } else if (Starts_With(line, "@browse ")) {
            Check(code == Command_Code::EXTERNAL, "a web address goes to the browser's command file");
        } else {
            // The lines of a file opened by its kind, and the listings after them.
            Check(!Refused(code), "a file's line is a command");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = [] {
        Glib::init();
        return true;
    }();
    (void)started;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    Callback_Support::Record_Commands(&lines, false);
    Main_Window_Pkg::Callbacks::Process_Dropped_Text(text);
    Check_Lines(lines);
    lines.clear();
    Main_Window_Pkg::Callbacks::Process_Entry_Drop(text);
    Check_Lines(lines);
    Callback_Support::Record_Commands(nullptr);
    return 0;
}
