// Scale files (".orv"): a few comment lines, a description line, a count line and one pitch per
// line, degrees 1 to Count of the normalized scale. As written:
//
//   ! major.orv            the comment character, a blank and the file's simple name
//   !
//   Just major scale       the description, at most 200 characters
//    7                     the count with a leading blank
//   !
//    9/8                   one pitch per line: Pitches::Image with Orv_Decimals decimals
//    ...
//    2/1
//
// The reader is more lenient: comment lines (a "!" in the first column) are skipped anywhere, the
// first other line is the description (it may be empty), the next the count (an integer and
// nothing else), and after it every line that is not empty is a pitch read by Pitches::Value.
// A description that itself begins with "!" is written behind a blank, so that the file loads
// back (with that blank in front of the description).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "foundation/text_characters.hpp"
#include "foundation/variable_length.hpp"
#include "model/array_editable_attributed_bounded.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Bounded {

// The characters of a description: a longer one is cut to its first 200 (whole characters).
inline constexpr int Description_Characters = 200;

// The header of a scale file.
struct Scale_File_Attributes {
    enum Kind { DESCRIPTION = 0, LENGTH = 1 };
    Variable_Length::Var_String Description{Description_Characters};
    int32_t Length = 0;
};

// A buffer of blanks that holds any description (200 characters of up to four bytes), for the
// Desc of Load and Read_Info.
inline Text Description_Buffer() { return Text(std::string(Text_Characters::Room(Description_Characters), ' ')); }

namespace Psc {

// An empty name given where an extension is to be added.
ORVEL_ERROR(WRONG_NAME, "SCALE_BOUNDED.PSC.WRONG_NAME");

// Name completed with the default extension Ext ("orv" for scale files); WRONG_NAME for an empty
// Name and a non-empty Ext.
std::string Full_File_Name(Text_View name, Text_View ext);
// The text written for a header attribute: the description (behind a blank when it begins with
// "!"), or the count with a leading blank.
std::string Attribute_Image(const Scale_File_Attributes& attributes, Scale_File_Attributes::Kind kind);
// The text written for a pitch: Pitches::Image without the unit, with Orv_Decimals decimals.
std::string Item_Image(const Pitch& p);

}  // namespace Psc

// Reads the file Name (completed with "orv") into S: Count, degrees, no rotation, base 1/1; the
// description goes into the front of Desc (cut to its length). Returns the index of the
// description's last character in Desc (Desc's first index - 1 when it is empty). S is changed
// only when the whole file has been read.
//   OPEN_ERROR "scale_bounded:359" for an empty name or a device error; OPEN_ERROR
//   "array_editable_attributed_bounded:119 (or :85) instantiated at scale_bounded:321" when the
//   file cannot be opened; INVALID_FILE_DATA "...:129 ..." for a bad header, "...:95 ..." for a
//   bad pitch line (a ratio of 0, "0" or "0/5", is one: it has no size), "scale_bounded:353"
//   when the pitch lines (counted up to the capacity) are not as many as the count; OVERFLOW "scale_bounded:343" for a count above the capacity of S;
//   Line_Reader::Line_Too_Long (naming the file) for a line beyond the bound of every line reader.
int Load(Text_View name, Scale& s, Text& desc);
// As Load, for the file named exactly Name: no extension is added (a listing that found a scale
// file without an extension loads that file, not another one with ".orv" added).
int Load_Exact(const std::string& name, Scale& s, Text& desc);

// Reads a scale file's content held in memory (an entry of an archive) into S, as Load reads a
// file of that content; INVALID_FILE_DATA and OVERFLOW as there.
int Load_Text(std::string_view content, Scale& s, Text& desc);

// Writes S (normalized, S itself unchanged) and the first 200 characters of Description to the
// file Name completed with "orv", replacing an existing file. See Save_Asking.
void Save(const Scale& s, Text_View name, Text_View description);

// The writer with a hook that decides what happens to an existing file; Instance names the caller
// in the messages ("scale_bounded:394" for Save). OPEN_ERROR "scale_bounded:380 instantiated at
// <Instance>" for an empty name; INVALID_FILE_DATA "scale_bounded:375" for a pitch that has no
// image (a real zero) or the ratio 0 (which Load refuses), before any file is touched; the errors of
// Array_Editable_Attributed_Bounded::Write_File with "scale_bounded:368 instantiated at
// <Instance>".
void Save_Asking(const Scale& s, Text_View name, Text_View description,
                 const Array_Editable_Attributed_Bounded::Existing_File_Hook& ask, const std::string& instance);

// The count and the description of the file named exactly Name (no extension is added), without
// reading its pitches.
struct Info {
    int32_t Count;
    int Last;  // the index of the description's last character in Desc
};
// OPEN_ERROR and INVALID_FILE_DATA as for Load's header; OPEN_ERROR "scale_bounded:414" for a
// device error.
Info Read_Info(Text_View name, Text& desc);

}  // namespace Scale_Bounded
