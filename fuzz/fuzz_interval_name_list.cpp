// Fuzz target for the interval-names file ("intnam.par") as the Vector window lists it
// (Interval_Names): it ends without raising; every entry's text and name are pieces of a data
// line of at most 132 characters, the text without a leading blank.
// Fuzz seeds: data/intnam.par fuzz/seeds/interval_name_list
#include <cstddef>
#include <cstdint>
#include <string>

#include "dialogs/tools/vector_dialog.hpp"
#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "interpreter/scale_win_interface.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;
    for (const Vector_Dialog_Pkg::Interval_Name& entry : Vector_Dialog_Pkg::Interval_Names(name)) {
        Check(Text_Characters::Count(entry.text) + Text_Characters::Count(entry.name) <= 132, "an entry is a piece of a data line");
        Check(entry.text.empty() || entry.text.front() != ' ', "a text begins without a blank");
        (void)Scale_Win_Interface::To_Display_Text(entry.text);
        (void)Scale_Win_Interface::To_Display_Text(entry.name);
    }
    return 0;
}
