// The dispatch table as transcribed, verb family by verb family; read only by dispatch_table.cpp,
// which expands it into one entry per code.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "interpreter/dispatch_table.hpp"

namespace Dispatch_Table::Data {

// A verb family: its codes First .. Last (positions) and its usual pre-action.
struct Family_Line {
    std::string_view verb;
    int first;
    int last;
    Pre_Action usual;
};

// One code served by a handler line: the values of the line's #1, #2 ... written after the
// literal (comma-separated: a number, P1 .. P3, or a quoted text), and the code's own
// pre-action when it differs from its family's.
struct Code_Item {
    Command_Code code;
    std::string_view values = {};
    std::optional<Pre_Action> own = {};
};

// A handler line: the routine, its argument list as written (P1, P2, P3, code, a number, a
// switch word in capitals, #1, #2 ...) and the codes it serves. An empty routine: no handler.
// The lines are constants of the program image: reading them at start-up allocates nothing.
struct Handler_Line {
    std::string_view routine;
    std::string_view arguments;
    std::initializer_list<Code_Item> codes;
};

std::span<const Family_Line> Families();
std::span<const Handler_Line> Handlers();

}  // namespace Dispatch_Table::Data
