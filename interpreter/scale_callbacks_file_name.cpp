#include <string>

#include "foundation/string_utilities.hpp"
#include "interpreter/model_hooks.hpp"
#include "interpreter/scale_callbacks.hpp"

namespace Scale_Callbacks {

namespace {

// The last file's name with its extension replaced by Extension (the name up to its last "."
// followed by Extension; the whole name followed by it when the name has no "."; Extension alone
// when no file is remembered).
std::string With_Extension(std::string_view extension) {
    if (!extension.empty()) return Model_Hooks::Default_File_Name(extension);
    // An empty extension: the name with its "." taken off as well.
    std::string name = Model_Hooks::Default_File_Name(".");
    name.pop_back();
    return name;
}

}  // namespace

std::string Scale_File_Name(std::string_view Name, bool Strip_Extension) {
    std::string s = String_Utilities::Strip_Quotes(Text_View(Name)).Str();
    int p = String_Utilities::Index_Pattern("%orv", s, false);  // 1-based, 0 when absent
    if (p == 0) return s;
    int l = String_Utilities::Index_Char('(', s);
    int r = String_Utilities::Index_Char(')', s);
    std::string x;
    if ((l > 0 && r == l + 1) || s.size() == 4) {
        if (!Strip_Extension) {
            x = Model_Hooks::Default_File_Name("");
        } else {
            // The name up to its last ".", without any dots left at its end.
            x = With_Extension("");
            while (!x.empty() && x.back() == '.') x.pop_back();
        }
    } else if (r == 0) {
        return s;
    } else {
        x = With_Extension(r > l + 1 ? std::string_view(s).substr(static_cast<size_t>(l), static_cast<size_t>(r - l - 1))
                                     : std::string_view());
    }
    return s.substr(0, static_cast<size_t>(p - 1)) + x;
}

}  // namespace Scale_Callbacks
