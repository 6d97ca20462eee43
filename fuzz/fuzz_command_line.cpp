// Fuzz target for the command-line parser: every line of the input is parsed as a line of
// ITERATE would be (not interactive: nothing prompted, recorded or changed). A failure to parse
// is a result code, never an exception; the parameters fit their capacity.
// Fuzz seeds: data/demo.cmd data/startup.cmd
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/text.hpp"
#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_support.hpp"
#include "interpreter/command_codes.hpp"
#include "interpreter/scale_user_command.hpp"

namespace {

using Fuzz_Support::Check;

void Parse(std::string_view line) {
    try {
        const Scale_User_Command::Command_Code code = Scale_User_Command::Parse_Line(Text_View(line), false);
        Check(Command_Codes::Position(code) >= 0, "a code of the table");
        Check(code != Scale_User_Command::Command_Code::INCOMPLETE_COMMAND, "no prompt when not interactive");
        for (const std::string* p : {&Scale_User_Command::Parameter_1(), &Scale_User_Command::Parameter_2(),
                                     &Scale_User_Command::Parameter_3()})
            Check(Text_Characters::Count(*p) <= static_cast<size_t>(Scale_User_Command::Parameter_Capacity), "a parameter fits");
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Support::For_Each_Line(data, size, Parse);
    return 0;
}
