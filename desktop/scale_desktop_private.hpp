// Internal to the scale desktop: the texts of its state that its SET handlers change, and the
// reading of command parameters with their errors.
#pragma once

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/variable_length.hpp"

namespace Scale_Desktop::Detail {

Variable_Length::Var_String& Interval_File_Text();
Variable_Length::Var_String& Exclude_Text();

[[noreturn]] inline void Parameter_Error(int point) { throw PARAMETER_ERROR(Raise_Point("scale_desktop", point)); }

// Runs Read, turning the lexical and argument errors of the number and pitch readers into
// PARAMETER_ERROR.
template <class Read>
auto Read_Parameter(Read read, int point) -> decltype(read()) {
    try {
        return read();
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        Parameter_Error(point);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Parameter_Error(point);
    }
}

// Read_Parameter that also turns a range error into PARAMETER_ERROR.
template <class Read>
auto Checked_Read(Read read, int point) -> decltype(read()) {
    try {
        return Read_Parameter(read, point);
    } catch (const CONSTRAINT_ERROR&) {
        Parameter_Error(point);
    }
}

}  // namespace Scale_Desktop::Detail
