// The dispatch table as transcribed, verb family by verb family; read only by dispatch_table.cpp,
// which expands it into one entry per code.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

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
struct Handler_Line {
    std::string_view routine;
    std::string_view arguments;
    std::vector<Code_Item> codes;
};

const std::vector<Family_Line>& Families();
const std::vector<Handler_Line>& Handlers();

}  // namespace Dispatch_Table::Data
