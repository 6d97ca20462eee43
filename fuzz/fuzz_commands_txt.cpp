// Fuzz target for "commands.txt" of the List of Commands window (Parse_Commands): it ends or
// fails with LINE_TOO_LONG only; every row is a piece of at most 132 characters, no comment and
// not empty, cut within itself; a "Set" or "Show" group is one of the groups; and every row's
// parameter text is markup that Pango reads.
// Fuzz seeds: tests/data/commands fuzz/seeds/commands_txt
#include <pango/pango.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "dialogs/help/command_dialog.hpp"
#include "fuzz/fuzz_support.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace {

using Fuzz_Support::Check;
namespace C = Command_Dialog_Pkg;

void Check_Row(const C::Command_Row& row) {
    Check(!row.line.empty() && row.line.size() <= C::Line_Piece && row.line.front() != '!', "a row is a piece and no comment");
    Check(row.cut <= row.line.size(), "a row's command is cut within it");
    (void)Scale_Win_Interface::To_Display_Text(row.line.substr(0, row.cut));
    const std::string markup = C::Parameter_Markup(row.line);
    Check(pango_parse_markup(markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr), "the parameters are markup");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    C::Command_Tree tree;
    Fuzz_Support::Try([&] { C::Parse_Commands(file, tree); }, {"LINE_READER.LINE_TOO_LONG"});
    for (const C::Command_Row& group : tree.groups) {
        Check_Row(group);
        for (const C::Command_Row& child : group.children) Check_Row(child);
    }
    Check(!tree.set_group || *tree.set_group < tree.groups.size(), "the Set group is a group");
    Check(!tree.show_group || *tree.show_group < tree.groups.size(), "the Show group is a group");
    return 0;
}
