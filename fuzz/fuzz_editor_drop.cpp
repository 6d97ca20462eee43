// Fuzz target of the list of files dropped on the scale editor (a "text/uri-list"): the reader
// never fails, and what it gives is a scale file's name taken from a "file:" address.
// Fuzz seeds: fuzz/seeds/editor_drop
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogs/edit/edit2_table.hpp"
#include "foundation/file_name_utilities.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto name = Edit2_Dialog_Pkg::Table::First_Dropped_Scale(text)) {
        Fuzz_Support::Check(File_Name_Utilities::Has_Extension(Text_View(*name), Text_View("orv"), false), "a scale file's name");
        Fuzz_Support::Check(text.find("file:") != std::string_view::npos, "from a file address");
    }
    return 0;
}
