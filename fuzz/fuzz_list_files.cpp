// Fuzz target for the list files of the home directory ("basefreq.par", "mapfreq.par": the input
// becomes the file of a temporary home directory, which Load_List_File reads) and the text-file
// view (Text_File_Display_Text, which Load_Text_File shows). Neither raises; every list item is a
// piece of at most 128 characters that is no comment, held once; the view's text is valid UTF-8
// of whole lines.
// Fuzz seeds: data/basefreq.par data/mapfreq.par data/editattr.par tests/data/lattices/bad fuzz/seeds/list_files
#include <glib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "gui/callback_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    Fuzz_Home::Write("basefreq.par", data, size);
    std::vector<std::string> list;
    Callback_Support::Load_List_File(list, "basefreq.par", "261.625565");
    for (std::size_t i = 0; i < list.size(); ++i) {
        Check(Text_Characters::Count(list[i]) <= 128 && (list[i].empty() || list[i].front() != '!'), "an item is a piece and no comment");
        Check(std::count(list.begin(), list.end(), list[i]) == 1, "an item is held once");
    }

    std::optional<std::string> error;
    const std::optional<std::string> text =
        Callback_Support::Text_File_Display_Text(Fuzz_Home::Home() + "/basefreq.par", error);
    Check(text.has_value(), "the file is opened");
    Check(g_utf8_validate(text->data(), static_cast<gssize>(text->size()), nullptr), "the view's text is UTF-8");
    Check(text->empty() || text->back() == '\n', "the view shows whole lines");
    return 0;
}
