/*
 * Splits and joins file names by index arithmetic: Name_Start finds where the simple name begins,
 * and the directory, dot and extension follow from it. For "a/b.txt" indexed from 1 it gives 3, so
 * the directory is "a/", the dot is at 4 and the extension starts at 5. A search result of 0 means
 * not found, so a name's first index must be above 0.
 */
#include "foundation/file_name_utilities.hpp"

namespace File_Name_Utilities {

namespace {
constexpr char Separator = '/';
}

int Name_Start(Text_View name) {
    const int last_separator = String_Utilities::Index_Char(Separator, name, true, false);
    return last_separator == 0 ? name.First() : last_separator + 1;
}

Text_View Simple_Name(Text_View name) { return name.From(Name_Start(name)); }

int Simple_Name_Length(Text_View name) { return Simple_Name(name).Length(); }

Text_View Directory_Part(Text_View name) { return name.Slice(name.First(), Name_Start(name) - 1); }

// Only the simple name is searched, so a dot in a directory does not count: "a.b/c" gives 0.
int Dot_Index(Text_View name) { return String_Utilities::Index_Char('.', Simple_Name(name), true, false); }

Text_View Extension(Text_View name) {
    const int dot = Dot_Index(name);
    return dot == 0 ? name.From(name.Last() + 1) : name.From(dot + 1);
}

bool Has_Extension(Text_View name, Text_View extension, bool case_sensitive) {
    return String_Utilities::Equal(Extension(name), extension, case_sensitive);
}

std::string Add_Default_Extension(Text_View name, Text_View extension) {
    if (Simple_Name_Length(name) == 0) return "";
    if (Dot_Index(name) != 0) return name.Str();
    return name.Str() + "." + extension.Str();
}

std::string Compose(Text_View directory, Text_View name) {
    if (directory.Is_Empty()) return name.Str();
    if (!name.Is_Empty() && name.At(name.First()) == Separator) return name.Str();
    if (directory.At(directory.Last()) == Separator) return directory.Str() + name.Str();
    std::string joined = directory.Str() + Separator + name.Str();
    // Most names hold no "/./", which the replacement would give back as they are.
    if (joined.find("/./") == std::string::npos) return joined;
    // Directory "a" with name "./b" is joined as "a/./b" and comes back as "a/b".
    return String_Utilities::Replace_Pattern("/./", "/", joined);
}

bool Has_Wildcards(Text_View name) { return String_Utilities::Index_Set("*%?", name) != 0; }

}  // namespace File_Name_Utilities
