// Executing one command line: parse, arm cancellation, dispatch, disarm, and the warning about a
// line longer than the parser keeps.
#include "foundation/control_c.hpp"
#include "foundation/text_characters.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

// The characters of a command line that the parser keeps.
constexpr std::size_t Parser_Limit = 1024;

// Cancellation is armed for the life of the object, whatever way the command ends.
class Armed_Cancellation {
public:
    Armed_Cancellation() { Control_C::Enable(); }
    ~Armed_Cancellation() { Control_C::Disable(); }
    Armed_Cancellation(const Armed_Cancellation&) = delete;
    Armed_Cancellation& operator=(const Armed_Cancellation&) = delete;
};

}  // namespace

void Execute_Command_String(std::string_view Line) {
    try {
        Command_Code code = Scale_User_Command::Parse_Line(Line, true);
        Armed_Cancellation armed;
        Process(code);
        if (!Text_Characters::Fits(Line, Parser_Limit) && !Command_Warned) {
            Scale_Win_Interface::End_Output();
            Scale_Win_Interface::Flush_Output();
            Scale_Win_Interface::Put_Message("Warning: parameter was truncated", "");
            Command_Warned = true;
        }
    } catch (...) {
        // Nothing that a command does ends the program, not even a report that fails.
        try {
            Report_Exception(std::current_exception());
        } catch (...) {
            Command_Failed = true;
            Command_Warned = true;
        }
    }
}

}  // namespace Scale_Callbacks
