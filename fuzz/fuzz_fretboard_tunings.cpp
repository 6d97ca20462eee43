// Fuzz target for the string tunings file "fretstr.par" of the Fretboard window (Read_Tunings):
// it ends without raising; every tuning is a piece of at most 128 characters that is no comment,
// and its display text and its answer are made without raising.
// Fuzz seeds: data/fretstr.par
#include <cstddef>
#include <cstdint>
#include <string>

#include "dialogs/analyse/fretboard_dialog.hpp"
#include "foundation/text_characters.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "interpreter/scale_win_interface.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;
    for (const std::string& tuning : Fretboard_Dialog_Pkg::Read_Tunings(name)) {
        Check(!tuning.empty() && Text_Characters::Count(tuning) <= 128 && tuning.front() != '!', "a tuning is a piece and no comment");
        (void)Scale_Win_Interface::To_Display_Text(tuning);
        Check(Fretboard_Dialog_Pkg::Tuning_Answer(tuning).size() <= tuning.size(), "an answer is a piece of its tuning");
    }
    return 0;
}
