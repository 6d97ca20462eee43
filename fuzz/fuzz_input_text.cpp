// The scale input window's reading of typed, pasted or dropped text: every representation either
// gives a scale within the capacity or raises the window's Input_Error; the cleaning tools never
// grow a text but by nothing, and Delete 1st Column keeps the number of lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "desktop/scale_desktop.hpp"
#include "dialogs/edit/input_dialog_text.hpp"
#include "fuzz/fuzz_support.hpp"

// Fuzz seeds: tests/data/scales
// The reader takes the first 4,096 bytes of an input: no longer input is made.
// Fuzz max_len: 4096

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Scale_Desktop::Initialize();
        return true;
    }();
    static_cast<void>(ready);
    const std::string_view text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 4096));
    using Input_Dialog_Pkg::Representation;
    for (const Representation how : {Representation{}, Representation{.Linear_Values = true},
                                     Representation{.Linear_Values = true, .Inverse_Values = true},
                                     Representation{.Interval_Values = true}, Representation{.Et_Offset_Values = true},
                                     Representation{.Single_Value_Per_Line = true}}) {
        try {
            const Input_Dialog_Pkg::Read_Result result = Input_Dialog_Pkg::Read_Scale(text, how, 64, 440.0);
            Fuzz_Support::Check(Scale_Bounded::Length(result.scale) <= 64, "scale beyond its capacity");
            static_cast<void>(Input_Dialog_Pkg::Scale_Lines(result.scale, how, Pitch_Notations::Notation_Code::E12, 1.0));
        } catch (const Input_Dialog_Pkg::Input_Error&) {
        }
    }
    const std::string filtered = Input_Dialog_Pkg::Filter_Text(text);
    Fuzz_Support::Check(filtered.size() <= text.size(), "Filter Text grew the text");
    const std::string cut = Input_Dialog_Pkg::Delete_First_Column(text);
    Fuzz_Support::Check(std::count(cut.begin(), cut.end(), '\n') == std::count(text.begin(), text.end(), '\n'),
                        "Delete 1st Column changed the line count");
    return 0;
}
