// Fuzz target for the command-file reader: the input is opened as a command file and read line by
// line as the runner reads it (comment lines skipped, "?" asked for, the references 'p1' .. 'p9'
// replaced, each line parsed as interactive), without running the commands. Reading ends at the
// end of the file or a cancelled question; nothing else may escape, and the stack is empty after.
// Fuzz seeds: data/demo.cmd data/startup.cmd
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/text.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "interpreter/keyboard_input.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = Fuzz_Input_File::Write_With_Extension(data, size, "cmd");
    if (name.empty()) return 0;
    Keyboard_Input::Initialize();
    Scale_Win_Interface::Open_Command_File(name);
    try {
        for (int lines = 0; lines < 100000; ++lines) {
            const Scale_User_Command::Command_Code code = Scale_User_Command::Read_Next_Command(Text_View("one \"two three\" 4"));
            Fuzz_Support::Check(Command_Codes::Position(code) >= 0, "a code of the table");
            Scale_Win_Interface::Resume_Command_File();
        }
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"SCALE_WIN_INTERFACE.END_OF_FILE", "SCALE_WIN_INTERFACE.CANCELLED"});
    }
    Scale_Win_Interface::Close_Command_File();
    Scale_User_Command::Cancel_Prompt();
    Fuzz_Support::Check(Keyboard_Input::Depth() == 0, "the stack is empty");
    return 0;
}
