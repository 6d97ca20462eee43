// The system's reason of a file failure carried in a named error's message, so that a command can
// tell the user why a file could not be written ("No space left on device") after its own text.
// A message that carries a reason is the raising point, ": " and the reason
// ("replacement_files:11: No space left on device"); the others carry none.
#pragma once

#include <string>

#include "foundation/errors.hpp"

namespace Failure_Reason {

// The message of a raising point where the system refused an operation with the error number.
std::string Raise_Point_Because(const char* unit, int number, int error);
// The reason a failure's message carries after its raising point, or empty.
std::string Reason_Of(const Orvel_Error& failure);
// ": " and the reason when the failure carries one, else empty: what a report adds to its text.
std::string Detail_Of(const Orvel_Error& failure);

}  // namespace Failure_Reason
