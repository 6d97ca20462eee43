// The MOS family: moment-of-symmetry selections of a scale's degrees, the scale of two step
// intervals placed by a generator chain, and the listings of the sets of an equal division.
#include <string>

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/integer_math.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/create/scale_callbacks_patterns.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

namespace {

// The last set of a chain: a number no chain reaches.
constexpr int32_t All_Sets = 100000;

int32_t Count_Or_All(std::string_view text) {
    return text.empty() ? All_Sets : Scale_Desktop::Natural_Parameter(text);
}

// The slot of Text, which must hold notes.
int32_t Filled_Slot(std::string_view text, int point) {
    const int32_t slot = Scale_Desktop::Scale_Number(text);
    if (Scale_Desktop::Length_Of(slot) == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", point));
    return slot;
}

// Runs a selection; a chain without the set asked for leaves the scale and warns.
template <class Select>
void Select_Or_Warn(Select select) {
    try {
        select();
    } catch (const Make_Scale::NO_SOLUTION&) {
        Report_Warning("No solution");
    }
}

}  // namespace

void Do_Mos(std::string_view Generator, std::string_view Number, std::string_view Slot) {
    const int32_t generator = Scale_Desktop::Positive_Parameter(Generator);
    const int32_t count = Count_Or_All(Number);
    const int32_t slot = Filled_Slot(Slot, 4011);
    Select_Or_Warn([&] { Make_Scale::Mos_Of_Equal_Division(Scale_Desktop::Slot(slot), generator, count); });
}

void Do_Mos_Size(std::string_view Size, std::string_view Occurrence, std::string_view Slot) {
    const int32_t size = Scale_Desktop::Positive_Parameter(Size);
    const int32_t occurrence = Count_Or_All(Occurrence);
    const int32_t slot = Filled_Slot(Slot, 4021);
    Select_Or_Warn([&] { Make_Scale::Mos_Of_Size(Scale_Desktop::Slot(slot), size, occurrence); });
}

void Do_Mos_Random(std::string_view Smallest, std::string_view Slot) {
    const int32_t slot = Filled_Slot(Slot, 4031);
    const int32_t n = Scale_Desktop::Length_Of(slot);
    int32_t smallest = 1;
    if (!Smallest.empty()) {
        const int32_t given = Scale_Desktop::Positive_Parameter(Smallest);
        if (given < n) smallest = given;
    }
    Select_Or_Warn([&] { Make_Scale::Random_Mos(Scale_Desktop::Slot(slot), smallest); });
}

void Sb_Mos_Create(std::string_view Slot) {
    Checked([&] {
        const int32_t slot = Scale_Desktop::Scale_Number(Slot);
        const int32_t size = Scale_Desktop::Checked_Degree_Number(Ask("Enter size: "));
        if (size < 1) Illegal_Parameter(4041);
        const int32_t generator = Scale_Desktop::Positive_Parameter(Ask("Enter generator: "));
        if (generator >= size) {
            Report_Error("Generator degree must be inside the scale");
            return;
        }
        const Pitches::Pitch first = Scale_Desktop::Pitch_Parameter(Ask("Enter first interval: "));
        const Pitches::Pitch second = Scale_Desktop::Pitch_Parameter(Ask("Enter second interval: "));
        Make_Scale::Mos_From_Pattern(Scale_Desktop::Slot(slot), size, generator, first, second);
        Scale_Desktop::Clear_Description(slot);
    });
}

void Sd_Mos_Show(std::string_view N, std::string_view Second, bool All_Switch, bool Full) {
    // MOS/FULL_SHOW is the listing of all generators with the evenness filter.
    const bool All = All_Switch || Full;
    try {
        const int32_t n = Scale_Desktop::Degree_Number(N);
        // The walk keeps a flag and a step per degree: a division beyond the largest scale is
        // refused rather than allocated.
        if (n < 1 || n > Scale_Desktop::Max_Scale_Size()) Illegal_Parameter(4051);
        const int32_t generator = All ? 0 : Scale_Desktop::Positive_Parameter(Second);
        const int32_t tones = !All || Second.empty() ? 0 : Scale_Desktop::Natural_Parameter(Second);
        // A generator that makes no chain is refused before anything is written.
        if (!All && (generator >= n || Integer_Math::Gcd(n, generator) != 1))
            throw Make_Scale::ILLEGAL_GENERATOR(Raise_Point("scale_callbacks", 4057));
        Scale_Win_Interface::Begin_Output(true);
        if (!All) {
            Scale_Functions::Show_Moment_Of_Sym(&Put_Output_Line, n, generator, 0, false, false);
        } else {
            for (int32_t g = 1; g < n; ++g) {
                if (Integer_Math::Gcd(n, g) != 1) continue;
                if (!Scale_Functions::Show_Moment_Of_Sym(&Put_Output_Line, n, g, tones, Full, true)) break;
            }
        }
        Scale_Win_Interface::End_Output();
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        throw Make_Scale::ILLEGAL_GENERATOR(Raise_Point("scale_callbacks", 4060));
    } catch (const CONSTRAINT_ERROR&) {
        Illegal_Parameter(4062);
    }
}

}  // namespace Scale_Callbacks
