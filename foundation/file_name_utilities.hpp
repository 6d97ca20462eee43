// File names as plain text: the directory part, the simple name, the extension, a default
// extension, wildcards and the joining of a directory with a name. Nothing here touches the file
// system. "/" separates directories. The extension is the text after the last "." of the simple
// name. Slices keep the indices the characters have in the name; Name_Start and Dot_Index are
// indices in the name (Dot_Index 0 when there is no dot).
#pragma once

#include <string>

#include "foundation/string_utilities.hpp"
#include "foundation/text.hpp"

namespace File_Name_Utilities {

// The index of the simple name's first character: after the last separator, the name's first
// index when there is none (one past the last index for a name ending in a separator).
int Name_Start(Text_View name);
// The text from Name_Start to the end; empty for a name ending in a separator.
Text_View Simple_Name(Text_View name);
int Simple_Name_Length(Text_View name);
// The name up to and including its last separator; empty when it has none.
Text_View Directory_Part(Text_View name);
// The index of the last "." of the simple name; 0 when it has none.
int Dot_Index(Text_View name);
// The text after that "."; empty when there is no "." or the name ends in one.
Text_View Extension(Text_View name);

template <String_Utilities::Temporary_Text T> Text_View Simple_Name(T&&) = delete;
template <String_Utilities::Temporary_Text T> Text_View Directory_Part(T&&) = delete;
template <String_Utilities::Temporary_Text T> Text_View Extension(T&&) = delete;

// Whether Extension (Name) equals Extension; a name without one matches the empty extension.
bool Has_Extension(Text_View name, Text_View extension, bool case_sensitive = true);
// The name unchanged when its simple name holds a "."; otherwise name & "." & extension; the
// empty text for an empty name or a name ending in a separator.
std::string Add_Default_Extension(Text_View name, Text_View extension);
// The name joined to the directory: the name alone when the directory is empty or the name is
// absolute; otherwise the directory, a separator unless it ends in one, and the name.
std::string Compose(Text_View directory, Text_View name);
// True when the name holds "*", "%" or "?".
bool Has_Wildcards(Text_View name);

}  // namespace File_Name_Utilities
