// ADD, AVERAGE and ASSUME: the current scale combined degree by degree with a second scale,
// averaged with its own degrees, or given back the exact ratios of a reference scale. The
// arithmetic is Scale_Manipulations'; the handlers read the scales and translate the failures.
#include <vector>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/edit/scale_callbacks_replacements.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Bounded::Scale;

Scale Work_Scale() { return Scale(Scale_Desktop::Max_Scale_Size()); }

}  // namespace

void Do_Add(std::string_view Other, int Mode) {
    Scale other = Work_Scale();
    Load_Scale_Argument(Other, other, true);
    Scale& s = Scale_Desktop::Current_Scale();
    const Scale saved = s;
    try {
        Scale_Manipulations::Add_Scales(other, saved, s, static_cast<Scale_Manipulations::Add_Kind>(Mode));
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        // A mediant or golden mediant needs the terms of exact ratios.
        Scale_Bounded::Copy(saved, s);
        Report_Error("Scale has not all rational pitches");
        Globals::Scale_Changed = false;
        return;
    }
    Scale_Win_Interface::End_Output();
}

void Do_Add_Summation(std::string_view Other) {
    Scale other = Work_Scale();
    Load_Scale_Argument(Other, other, true);
    try {
        Scale_Manipulations::Pair_Sums(other, Scale_Desktop::Current_Scale());
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        throw Scale_Empty_Error(Raise_Point("scale_callbacks", 1051));
    }
    Scale_Win_Interface::End_Output();
}

void Do_Average(std::string_view List, int Mode) {
    std::vector<int32_t> distances;
    try {
        // The list may be quoted to keep its blanks together: "1 2".
        distances = Scale_Utilities::Integer_List_From_Text(String_Utilities::Strip_Quotes(Text_View(List)));
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Illegal_Parameter(1052);
    }
    // Running sums beyond 32 bits are an illegal parameter too.
    Checked([&] {
        try {
            Scale_Manipulations::Average_Scale(Scale_Desktop::Current_Scale(), distances,
                                               static_cast<Scale_Manipulations::Mean_Kind>(Mode));
        } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
            Illegal_Parameter(1053);
        }
    });
}

void Do_Assume(std::string_view Reference, std::string_view Slot, bool Combination) {
    Scale reference = Work_Scale();
    Load_Scale_Argument(Reference, reference, false, Empty_Memory::Copied);
    const int32_t slot = Scale_Desktop::Checked_Scale_Number(Slot);
    Scale_Manipulations::Assume_Ratios(Scale_Desktop::Slot(slot), reference, Combination);
}

}  // namespace Scale_Callbacks
