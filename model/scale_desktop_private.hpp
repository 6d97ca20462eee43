// The texts of the scale desktop's state that its SET handlers change (internal to the module).
#pragma once

#include "foundation/variable_length.hpp"

namespace Scale_Desktop::Detail {

Variable_Length::Var_String& Interval_File_Text();
Variable_Length::Var_String& Exclude_Text();

}  // namespace Scale_Desktop::Detail
