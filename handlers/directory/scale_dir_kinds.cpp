/*
 * Maps a file's extension to its kind, and a kind to the way a listing describes it. The
 * definition list that makes the enumeration is expanded here into two tables, so a kind's
 * position indexes both and adding a kind there extends all three. Lookups by extension go through
 * a hash map with upper-case keys.
 */
#include "handlers/directory/scale_dir_kinds.hpp"

#include <array>
#include <string>
#include <unordered_map>

#include "foundation/string_utilities.hpp"

namespace Scale_Dir {

namespace {

constexpr std::array<std::string_view, Extension_Count> Images = {
#define ORVEL_FILE_KIND(Name, Reader, Text) #Name,
#include "handlers/directory/scale_dir_kinds.def"
#undef ORVEL_FILE_KIND
};

constexpr std::array<Kind_Description, Extension_Count> Descriptions = {{
#define ORVEL_FILE_KIND(Name, Reader, Text) {Description_Reader::Reader, Text},
#include "handlers/directory/scale_dir_kinds.def"
#undef ORVEL_FILE_KIND
}};

std::string Upper(std::string_view text) {
    std::string upper(text);
    String_Utilities::To_Upper_In_Place(upper);
    return upper;
}

// The kinds by upper-case extension: the literals' images, then the aliases, which take
// precedence over a literal of the same image.
const std::unordered_map<std::string, Extension>& Kinds_By_Extension() {
    // Built once, on the first lookup, then shared by the later ones.
    static const std::unordered_map<std::string, Extension> kinds = [] {
        std::unordered_map<std::string, Extension> map;
        // emplace leaves an existing key alone, so the first of two equal images wins, whereas the
        // assignments below overwrite.
        for (int i = 0; i < Extension_Count; ++i) map.emplace(std::string(Images[static_cast<size_t>(i)]), static_cast<Extension>(i));
        map["IN"] = Extension::INN;
        map["MIDI"] = Extension::MID;
        map["OUT"] = Extension::OUTT;
        map["7Z"] = Extension::RAR;
        map["ZIP"] = Extension::ZIPP;
        return map;
    }();
    return kinds;
}

}  // namespace

std::string_view Image(Extension kind) { return Images[static_cast<size_t>(kind)]; }

// Kind must be a declared enumerator, as the index is not checked.
const Kind_Description& Description_Of(Extension kind) { return Descriptions[static_cast<size_t>(kind)]; }

Extension Extension_Kind(std::string_view extension) {
    const auto& kinds = Kinds_By_Extension();
    const auto found = kinds.find(Upper(extension));
    return found == kinds.end() ? Extension::NOT_KNOWN : found->second;
}

}  // namespace Scale_Dir
