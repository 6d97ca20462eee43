// The commands that choose how pitches are measured and named, and the report of that choice:
// SET ATTRIBUTE (and SET NOTATION through it) with the attribute's one parameter, SET OFFSET,
// SET FIFTH, SET LT_PAR, SET SAGITTAL, and SHOW ATTRIBUTE with its description lines.
//
// The attribute and its parameters live in the scale desktop (Current_Attribute, Int_Steps,
// Diff_Degree, Step_Unit, Pb_Resolution_Work, Offset_Pitch) and in the handlers' settings
// (Attribute_Factor, Multiplication_Factor, Entropy_Parameter, Other_Scale_Memory,
// Dissonance_Parameter). A refused value leaves every setting as it was, except where a message
// says otherwise. Malformed values raise SCALE_DESKTOP.PARAMETER_ERROR ("Illegal parameter"); a
// notation code that names no system raises PITCH_NOTATIONS.NO_NOTATION unless a close code can
// be offered instead.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "handlers/common/scale_functions.hpp"
#include "model/scale_attribute.hpp"

namespace Scale_Callbacks {

// SET ATTRIBUTE attribute [value]; SET NOTATION code comes here as ("notation", code).
void Do_Set_Attrib(std::string_view Attribute, std::string_view Value);
// SET OFFSET [note name or pitch]; empty resets the offset to 1/1.
void Do_Set_Offset(std::string_view Text);
// SET FIFTH steps [notation code].
void Do_Set_Fifth(std::string_view Steps, std::string_view Code);
// SET LT_PAR generator, then "size [second [period [count]]]".
void Do_Set_Lt_Par(std::string_view Generator, std::string_view Rest);
// SET SAGITTAL word [word]: short, long, mixed, pure.
void Do_Set_Sagittal(std::string_view First, std::string_view Second);

// SHOW ATTRIBUTE [keyword] and SHOW/ALL ATTRIBUTE.
void Do_Show_Attributes(std::string_view Param, bool All);
// The current-attribute lines; opens no output unit (its callers do).
void Do_Show_Attribute();
// The description line of one attribute: "=>" for the current one, the keyword and ":" from
// column 4, the description from column 17, at most 106 columns.
std::string Attribute_Line(Scale_Attribute::Attribute Kind);
// The attribute keywords in the order of the listings (alphabetical, T3_NORM after TE_NORM).
const std::array<Scale_Attribute::Attribute, Scale_Attribute::Attribute_Count>& Listing_Order();

// The parameters of the current attribute as the attribute routines take them: the ET-difference
// degree, the factors, the unit step, the base frequency and the dissonance scales.
Scale_Functions::Attribute_Context Current_Attribute_Context();

// The listing of SHOW SCALE and SHOW/INTERVAL SCALE as the current settings want it: cents or
// attribute values, the ET difference as the attribute with Et_Diff.
Scale_Functions::Scale_Listing Current_Scale_Listing(bool Cents, bool Attr, bool Et_Diff);

// Runs a SHOW command once per matching scale file when its scale argument is a file mask (true),
// the typed command with each file's name for the mask; false for any other argument.
bool Iterated_Over_Files(std::string_view argument, std::string_view typed_command);

// Registers the handlers above with the dispatch table.
void Register_Attribute_Handlers();

}  // namespace Scale_Callbacks
