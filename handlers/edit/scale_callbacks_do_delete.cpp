// The DELETE family: thin handlers over the deletion rules of the scale model and the scale
// manipulations. Each reads its parameters, deletes in a copy of the slot and commits it.
#include <cstdint>
#include <utility>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/edit/scale_callbacks_editing.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using Pitches::Pitch;
using Scale_Bounded::Scale;

int32_t Slot_Number(std::string_view text) { return Scale_Desktop::Scale_Number(Text_View(text)); }

// Runs Operation on a copy of the slot, commits the copy, and forgets the description of a slot
// left empty.
template <class Operation>
void Deleting(int32_t slot, Operation operation) {
    Scale work = Scale_Desktop::Slot(slot);
    operation(work);
    Scale_Desktop::Slot(slot) = std::move(work);
    Scale_Desktop::Length_Or_Forget(slot);
}

[[noreturn]] void Position_Error(int point) { throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_callbacks", point)); }

}  // namespace

void Do_Delete(std::string_view P1, std::string_view P2, bool Start) {
    try {
        const int32_t degree = Scale_Desktop::Degree_Number(Text_View(P1));
        const int32_t slot = Slot_Number(P2);
        // DELETE 0 removes the unison of degree 0, so that degree 1 becomes the base (the New
        // dialogs' "Delete 1/1 from result scale" runs it after CPS and POLYNOMIAL); DELETE/START
        // begins at degree 1, as emptying the whole scale is CLEAR's work.
        const int32_t lowest = Start ? 1 : 0;
        if (degree < lowest || degree > Scale_Desktop::Length_Of(slot) || (degree == 0 && Scale_Desktop::Length_Of(slot) == 0))
            Position_Error(4101);
        Deleting(slot, [&](Scale& s) {
            if (Start)
                Scale_Bounded::Delete_Range(s, degree, s.Count());
            else
                Scale_Bounded::Delete(s, degree);
        });
    } catch (const Scale_Bounded::POSITION_ERROR&) {
        Report_Error(Start ? "Illegal position" : "Illegal position, use REMOVE for files");
        Globals::Scale_Changed = false;
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        // A file name where a degree belongs: files are removed by REMOVE.
        Report_Error(Start ? "Illegal position" : "Illegal position, use REMOVE for files");
        Globals::Scale_Changed = false;
    }
}

void Do_Delete_Equal(std::string_view P1, std::string_view P2, bool Greater, bool Smaller) {
    const Pitch x = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    Deleting(Slot_Number(P2), [&](Scale& s) {
        if (Greater)
            SM::Delete_Greater(s, x);
        else if (Smaller)
            SM::Delete_Smaller(s, x);
        else
            SM::Delete_Equal(s, x);
    });
}

void Do_Delete_Factor(std::string_view P1, std::string_view P2, bool Denominator_Only) {
    const Pitch f = Scale_Desktop::Pitch_Parameter_Alt_Syntax(Text_View(P1));
    if (!f.Is_Rational()) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 4120));
    Deleting(Slot_Number(P2), [&](Scale& s) { SM::Delete_Factor(s, f.Exact(), Denominator_Only); });
}

void Do_Delete_Egalize(std::string_view P1) {
    Scale& s = Scale_Desktop::Slot(Slot_Number(P1));
    const int32_t degree = SM::Best_Deletion_For_Egalize(s);
    if (degree > 0) Scale_Bounded::Delete(s, degree);
}

void Do_Delete_Floats(std::string_view P1) {
    Deleting(Slot_Number(P1), [](Scale& s) { SM::Delete_Floats(s); });
}

void Do_Delete_Interval(std::string_view P1, std::string_view P2) {
    int32_t step = 0;
    try {
        step = Scale_Desktop::Degree_Number(Text_View(P1));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        Position_Error(4130);
    }
    const int32_t slot = Slot_Number(P2);
    if (step < 1 || step > Scale_Desktop::Length_Of(slot)) Position_Error(4131);
    Deleting(slot, [&](Scale& s) { SM::Delete_Step(s, step); });
}

void Do_Delete_Model(std::string_view P1, std::string_view P2) {
    Scale model(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, model, false);
    const int32_t slot = Slot_Number(P2);
    if (Scale_Desktop::Length_Of(slot) == 0 && model.Count() > 0)
        throw Scale_Empty_Error(Raise_Point("scale_callbacks", 4140));
    // The degrees nearest to the model's pitches go; the period always stays.
    Deleting(slot, [&](Scale& s) { SM::Delete_By_Model(s, model); });
}

void Do_Delete_Nearest(std::string_view P1, std::string_view P2) {
    const Pitch x = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    Deleting(Slot_Number(P2), [&](Scale& s) { Scale_Bounded::Delete(s, Scale_Utilities::Nearest_Degree(s, x)); });
}

void Do_Delete_Random(std::string_view P1, std::string_view P2) {
    const int32_t n = P1.empty() ? 1 : Scale_Desktop::Degree_Number(Text_View(P1));
    if (n < 1) throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks", 4150));
    const int32_t slot = Slot_Number(P2);
    const int32_t count = Scale_Desktop::Length_Of(slot);
    if (count < n) {
        Report_Error("Not enough pitches in the scale");
        Globals::Scale_Changed = false;
        return;
    }
    Deleting(slot, [&](Scale& s) { SM::Random_Subset(s, count - n); });
}

void Do_Delete_Over(std::string_view P1, bool Odd, bool Over) {
    Deleting(Slot_Number(P1), [&](Scale& s) { SM::Delete_By_Limit(s, Odd, Over); });
}

}  // namespace Scale_Callbacks
