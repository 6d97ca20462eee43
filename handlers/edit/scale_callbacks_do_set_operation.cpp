// DIFFERENCE, INTERSECT and MERGE between a slot and another scale, or between the current scale
// and a range of memories; and CPS/DUDON, the divisor set of a list of ratios.
#include <cstdint>
#include <utility>

#include "construct/make_scale.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/edit/scale_callbacks_editing.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using Scale_Bounded::Scale;

// Target := Target with Other removed (Difference), joined (Merge), or kept in common.
void Apply(Scale& target, const Scale& other, bool difference, bool merge) {
    if (merge)
        SM::Merge_Scales(target, other);
    else if (difference)
        SM::Remove_Common(target, other);
    else
        SM::Keep_Common(target, other);
}

}  // namespace

void Do_Difference(std::string_view P1, std::string_view P2, bool Difference, bool Merge, bool All) {
    if (!All) {
        const int32_t slot = Scale_Desktop::Scale_Number(Text_View(P2));
        Scale other(Scale_Desktop::Max_Scale_Size());
        Load_Scale_Argument(P1, other, false);
        Scale work = Scale_Desktop::Slot(slot);
        Apply(work, other, Difference, Merge);
        Scale_Desktop::Slot(slot) = std::move(work);
        return;
    }
    int32_t first = Scale_Desktop::Scale_Number(Text_View(P1));
    int32_t last = Scale_Desktop::Scale_Number(Text_View(P2));
    if (first == 0) first = 1;
    if (last == 0) last = Scale_Desktop::Scale_Count();
    // The current scale meets each memory in turn; it changes only when all have been applied.
    Scale work = Scale_Desktop::Current_Scale();
    for (int32_t k = first; k <= last; ++k) Apply(work, Scale_Desktop::Slot(k), Difference, Merge);
    Scale_Desktop::Current_Scale() = std::move(work);
}

void Do_Cps_Dudon(std::string_view P1, bool From_Scale) {
    Scale generators(Scale_Desktop::Max_Scale_Size());
    if (From_Scale)
        Load_Scale_Argument(P1, generators, false);
    else
        Parse_Pitch_List(generators, P1);
    // The divisors are gathered in a scale of their own: a refused generator leaves the current
    // scale and its description as they were.
    Scale work(Scale_Desktop::Max_Scale_Size());
    for (int32_t j = 1; j <= generators.Count(); ++j) {
        const Pitches::Pitch g = Scale_Bounded::Pitch_Of(generators, j);
        if (!g.Is_Rational() || g.Exact().Numerator < 1 || g.Exact().Denominator < 1)
            throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 4201));
        Make_Scale::Divisor_Scale(work, g);
    }
    Scale_Desktop::Clear_Scale(Text_View(""));
    Scale_Desktop::Current_Scale() = std::move(work);
}

}  // namespace Scale_Callbacks
