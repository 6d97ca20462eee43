// ITERATE: one command line run many times, with one thing changed between the runs (a scale
// file loaded into a memory, the pitch attribute, a degree of a scale, the key of a scale, the
// memory copied into the current scale, the notation system, the permutation of a scale's steps,
// a count, the modes or combinations of a scale), or until the scale stops changing. Every run
// parses the line anew; "%I" in it reads the number of the run (Scale_Desktop::
// Iteration_Counter), and several forms set pitch memory 1 ("$1") too.
#pragma once

#include <string_view>

#include "interpreter/command_codes.hpp"

namespace Scale_Callbacks {

// The handler of the codes ITERATE .. ITERATE_WHILE: P1 is the command (surrounding double
// quotes removed), P2 and P3 the form's parameters. Reports its own failures; a scale memory
// that does not exist (SCALE_DESKTOP.SCALE_NO_ERROR) and a failure that was reported already
// (Error_Was_Handled) pass on to the dispatcher. Afterwards the counter is 0 again.
void Do_Iterate(std::string_view P1, std::string_view P2, std::string_view P3, Command_Codes::Command_Code Code);

// Runs Text followed by the number of the last scale memory on each scale file of Files, loaded
// into that memory (ITERATE with P3 the memory): how SHOW commands treat a wildcard parameter.
void Iterate_With_Counter(std::string_view Text, std::string_view Files);

}  // namespace Scale_Callbacks
