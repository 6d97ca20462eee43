// LIMIT and MOVE: thin handlers over the scale manipulations.
#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_bounded_presentations.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_transform_support.hpp"
#include "handlers/modify/scale_callbacks_transforms.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/factor_pitch.hpp"
#include "model/factors.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using namespace Transform_Support;
using Scale_Bounded::Scale;

// The amount of MOVE/FREQUENCY and MOVE/LENGTH: a pitch reference as its factor, else an exact
// ratio or a real number.
Factors::Factor Shift_Amount(std::string_view text) {
    // The pitch reference has to be tried first, because its text is not a number that the second
    // reader could take.
    const Text_View t(text);
    if (Scale_Desktop::Is_Pitch_Reference(t)) return Factor_Pitch::To_Factor(Scale_Desktop::Evaluate_Pitch_Reference(t));
    try {
        return Factors::Whole_Value(Scale_Desktop::Unquoted(t));
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        // The arithmetic error of a fraction such as 3/0 is turned into a parameter error, since
        // its cause is the text.
        throw Scale_Desktop::PARAMETER_ERROR("a zero denominator");
    }
}

}  // namespace

void Do_Limit(std::string_view P1, std::string_view P2, bool Delete, bool Odd, bool Equal) {
    // Without a limit, the largest prime in use: the one SET LIMIT chose.
    const int32_t limit = P1.empty() ? Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index)
                                     : Scale_Desktop::Positive_Parameter(Text_View(P1));
    const int32_t slot = Checked_Slot(P2);
    // Both branches may alter the number of notes as far as this handler knows, so the length step
    // below follows either one.
    if (Delete)
        SM::Delete_Beyond_Limit(Scale_Desktop::Slot(slot), limit, Odd, Equal);
    else
        SM::Limit_Pitches(Scale_Desktop::Slot(slot), limit, Odd, Equal);
    Scale_Desktop::Length_Or_Forget(slot);
}

// Kind is used directly as an index into Relations, so it has to be 0 to 3, and the order of that
// table is a contract with the callers.
void Do_Limit_Attribute(std::string_view P1, std::string_view P2, int Kind) {
    double value = 0.0;
    try {
        value = Scale_Desktop::Whole_Ratio_Parameter(Text_View(P1));
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        // Text that cannot be read is reported like other bad parameters and not as a lexical
        // error of the number reader.
        throw Scale_Desktop::PARAMETER_ERROR("a value that does not read");
    }
    const int32_t slot = Checked_Slot(P2);
    Scale& s = Scale_Desktop::Slot(slot);
    using Scale_Functions::Relation;
    static constexpr Relation Relations[] = {Relation::Keep_Equal, Relation::Keep_Unequal, Relation::Keep_At_Most,
                                             Relation::Keep_At_Least};
    // The degrees are deleted on a copy, so that a refused attribute leaves the slot whole.
    Scale work = s;
    try {
        Scale_Functions::Delete_By_Attribute(work, Scale_Desktop::Current_Attribute, value, Relations[Kind],
                                             Current_Attribute_Context());
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        Report_Error("Invalid attribute for operation");
        Globals::Scale_Changed = false;
        return;
    }
    // The slot takes the result after the deletion has succeeded, and the length step follows the
    // move because it looks at the slot.
    s = std::move(work);
    Scale_Desktop::Length_Or_Forget(slot);
}

// The relative form moves the degrees from the start degree, 1 by default, by the pitch P1. In the
// absolute form P1 is where the last degree should arrive.
void Do_Shift(std::string_view P1, std::string_view P2, bool Absolute) {
    const Pitches::Pitch p = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const int32_t start = Natural_Degree_Or(P2, 1);
    Scale& s = Scale_Desktop::Current_Scale();
    if (!Absolute) {
        SM::Shift_Pitches(s, p, start);
        return;
    }
    if (s.Count() == 0) throw Scale_Empty_Error("no interval of equivalence");
    Scale work = s;
    // The shift is the distance from the present period to the target: from 2/1 to 3/1 it is 3/2.
    // The division is done before the pitches move, while the period is still the old one.
    SM::Shift_Pitches(work, Pitches::Divide(p, Scale_Bounded::Period(work)), start);
    // Writes the target itself into the last degree, so that it is exact even when the division or
    // the shift was rounded.
    Scale_Bounded::Set_Pitch(work, work.Count(), p);
    s = std::move(work);
}

// Adds a constant amount to frequencies, or to lengths when Length is set. In the relative form P1
// is that amount; in the absolute form it is the target of one degree, and the amount is solved
// from it.
void Do_Shift_Freq(std::string_view P1, std::string_view P2, bool Absolute, bool Length) {
    const Factors::Factor f = Shift_Amount(P1);
    Scale& s = Scale_Desktop::Current_Scale();
    const auto shift = [&](const Factors::Factor& amount, int32_t from) {
        // Adding the amount moves 1/1 to 1 + amount, by which the scale is then divided; at -1 or
        // below that base would be zero or negative.
        if (Factors::To_Long_Float(amount) <= -1.0) throw Scale_Utilities::ARGUMENT_ERROR("an amount of -1 or below");
        if (Length)
            SM::Shift_Lengths(s, amount, from);
        else
            SM::Shift_Frequencies(s, amount, from);
    };
    if (!Absolute) {
        shift(f, Natural_Degree_Or(P2, 0));
        return;
    }
    // Without P2 the last degree is the one to bring to the target.
    const int32_t e = Natural_Degree_Or(P2, s.Count());
    if (s.Count() == 0) throw Scale_Empty_Error("no degree to move");
    // The amount that brings degree E to F once the scale is based on 1/1 again.
    const Factors::Factor pe = Factor_Pitch::To_Factor(Scale_Bounded::Pitch_Of(s, e));
    Factors::Factor amount;
    try {
        // For frequencies the amount a solves (pe + a) / (1 + a) = f: with pe = 2 and f = 3 it is
        // -1/2, and 1.5 / 0.5 is 3. Lengths use the reciprocals, which gives -1/4, and 0.25 / 0.75
        // is the length 1/3. A target of 1 makes the divisor zero, as 1/1 cannot be a moved
        // degree's goal.
        amount = Length ? (Factors::One - f / pe) / (f - Factors::One) : (pe - f) / (f - Factors::One);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR("a target of 1");
    }
    // Starts from degree 0, because the formula assumes that 1/1 receives the amount too.
    shift(amount, 0);
}

// A whole number is taken as the degree; text that is none is looked up as a note name of the
// current scale. An unknown name returns early, so k has a value whenever the shift is reached.
void Do_Shift_Key(std::string_view P1) {
    Scale& s = Scale_Desktop::Current_Scale();
    int32_t k;
    try {
        k = Scale_Desktop::Integer_Parameter(Text_View(P1));
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        try {
            k = Scale_Bounded::Presentations::Degree_Of_Name(Text_View(P1), s, Scale_Desktop::Offset_Pitch,
                                                             Scale_Desktop::Tolerance, Pitch_Notations::Current_Notation);
        } catch (const Scale_Bounded::Presentations::NOT_FOUND&) {
            Report_Error("Note name was not found");
            Globals::Scale_Changed = false;
            return;
        }
    }
    SM::Shift_Key(s, k);
}

void Do_Shift_Match(std::string_view P1, std::string_view P2, bool Minimax) {
    Scale other(Scale_Desktop::Max_Scale_Size());
    // An empty memory is answered below, as an empty scale file is.
    Load_Scale_Argument(P1, other, false, Empty_Memory::Copied);
    const int32_t start = Degree_Or(P2, 1);
    // Degree 1 is the default start; 0 is refused because 1/1 has to stay in place. This is
    // checked before the other scale is tested for notes.
    if (start < 1) throw Scale_Desktop::PARAMETER_ERROR("a start degree below 1");
    if (other.Count() == 0) {
        Report_Error("Other scale is empty");
        Globals::Scale_Changed = false;
        return;
    }
    if (Minimax)
        SM::Shift_Minimax(Scale_Desktop::Current_Scale(), other, start);
    else
        SM::Shift_Match(Scale_Desktop::Current_Scale(), other, start);
}

}  // namespace Scale_Callbacks
