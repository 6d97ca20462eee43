// PERMUTE and its forms: a slot rebuilt from a new order of its steps.
#include <cmath>
#include <cstdint>
#include <string>

#include "construct/scale_approximations.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/modify/scale_callbacks_key_permute.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"

namespace Scale_Callbacks {

namespace {

namespace Desktop = Scale_Desktop;
using Scale_Attribute::Attribute;
using Scale_Bounded::Scale;

Scale& Slot_Of(std::string_view text) { return Desktop::Slot(Desktop::Scale_Number(Text_View(text))); }

// An empty count means 1. A typed count is parsed as an integer and no range is checked here, so
// zero or a negative number that parses goes on to the manipulation.
int32_t Count_Or_One(std::string_view text) { return text.empty() ? 1 : Desktop::Integer_Parameter(Text_View(text)); }

// The attributes whose value depends on the whole scale or on other scales: no order of the steps
// can be rated by them.
bool Rates_Pitches(Attribute a) {
    // The default branch accepts, so a new attribute counts as usable until it is listed here. One
    // that reads the scale has to be listed, because Do_Permute_Attribute rates each pitch against
    // a scale that holds none of the slot's notes.
    switch (a) {
        case Attribute::DIFF_ET:
        case Attribute::DISSONANCE:
        case Attribute::INTERVAL:
        case Attribute::MULTIPLE:
        case Attribute::NOTATION:
        case Attribute::OTHER_SCALE:
        case Attribute::SUBMULTIPLE: return false;
        default: return true;
    }
}

// Ends an output unit however the block is left.
class Output_Unit {
public:
    Output_Unit() { Scale_Win_Interface::Begin_Output(true); }
    ~Output_Unit() { Scale_Win_Interface::End_Output(); }
    // A copy would run End_Output a second time for a single Begin_Output.
    Output_Unit(const Output_Unit&) = delete;
    Output_Unit& operator=(const Output_Unit&) = delete;
};

}  // namespace

// Both parameters are parsed before the slot is touched. Running out of orders is an expected end
// and not a fault, so it gives a warning where the other handlers report an error.
void Do_Permute(std::string_view P1, std::string_view P2) {
    const int32_t count = Count_Or_One(P1);
    Scale& s = Slot_Of(P2);
    try {
        Scale_Manipulations::Permute_Scale(s, count);
    } catch (const Scale_Manipulations::NO_MORE_PERMUTATIONS&) {
        Report_Warning("No more permutations");
        // Clearing the flag keeps the command from counting as a change of the scale.
        Globals::Scale_Changed = false;
    }
}

void Do_Permute_Attribute(std::string_view P1) {
    Scale& s = Slot_Of(P1);
    if (s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 21));
    const Attribute a = Desktop::Current_Attribute;
    // Tested before the output unit is opened, so the refusal is reported outside any unit.
    if (!Rates_Pitches(a)) {
        Report_Error("Invalid attribute for operation");
        Globals::Scale_Changed = false;
        return;
    }
    Output_Unit unit;
    // A false result ends the command before the slot is permuted; the destructor of unit still
    // closes the output.
    if (!Put_Output_Line("Current attribute is " + Scale_Attribute::Attrib_Util::Image(a, 0))) return;
    // The units are copied from the desktop once, so every pitch of the run is rated on the same
    // footing.
    Scale_Functions::Attribute_Context context;
    context.Log_Unit = Attribute_Factor;
    context.Linear_Factor = Multiplication_Factor;
    context.Step_Unit = Desktop::Step_Unit;
    context.Base_Frequency = Desktop::Base_Frequency;
    // Attribute_Of asks for a scale and a degree as well as a pitch. This scale has none of the
    // notes of s and the degree is always 0, which is enough because Rates_Pitches has already
    // refused the attributes that look further than the pitch.
    const Scale none(1);
    // Attribute_Of also writes a text form; only Real_Value is used, so all calls share this one
    // buffer.
    Text text(std::string(256, ' '));
    // An order with a degree of undefined value is passed over; when no order is left the slot
    // stays as it was.
    Scale_Manipulations::Permute_Attribute(s, [&](const Pitches::Pitch& p) {
        return Scale_Functions::Attribute_Of(none, p, 0, a, text, context).Real_Value;
    });
}

void Do_Permute_Egalize(std::string_view P1) { Scale_Manipulations::Permute_Egalize(Slot_Of(P1)); }

void Do_Permute_Generator(std::string_view P1, std::string_view P2, std::string_view P3) {
    const int32_t generator = Desktop::Positive_Parameter(Text_View(P1));
    const int32_t count = Count_Or_One(P2);
    Scale& s = Slot_Of(P3);
    try {
        // The parameters are read outside the try block, so an ARGUMENT_ERROR raised while parsing
        // is not mistaken for a bad generator.
        Scale_Manipulations::Permute_Generator(s, generator, count);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Illegal generator value");
        Globals::Scale_Changed = false;
    }
}

void Do_Permute_Intervals(std::string_view P1, std::string_view P2) {
    Scale targets(Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, targets, false, Empty_Memory::Copied);
    // The tolerance is a size in octaves without direction: 2/1 gives 1.0, and 1/2 gives -1.0,
    // which fabs also turns into 1.0.
    const double tolerance = std::fabs(Pitches::Log2_Of(Desktop::Pitch_Parameter(Text_View(P2))));
    Scale& s = Desktop::Current_Scale();
    const int32_t n = s.Count();
    // Copied before the permutation, since afterwards the last degree may already hold the rounded
    // product.
    const Pitches::Pitch period = Scale_Bounded::Period(s);
    Output_Unit unit;
    Scale_Approximations::Best_Interval_Permutation(s, targets, tolerance);
    // The product of the reordered steps may round away from the period of a real scale.
    if (n >= 3) Scale_Bounded::Set_Pitch(s, n, period);
}

// There is no emptiness test here: Permute_Match signals it with ARGUMENT_ERROR, which is turned
// into the message below. The unit is opened outside the try block, so that message still falls
// within it.
void Do_Permute_Match(std::string_view P1, std::string_view P2, bool MIN_ABS) {
    Scale other(Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, other, false, Empty_Memory::Copied);
    Scale& s = Slot_Of(P2);
    Output_Unit unit;
    try {
        Scale_Manipulations::Permute_Match(s, other, MIN_ABS);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Other scale is empty");
        Globals::Scale_Changed = false;
    }
}

void Do_Permute_Random(std::string_view P1) {
    Scale& s = Slot_Of(P1);
    if (s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 22));
    Scale_Manipulations::Permute_Random(s);
}

}  // namespace Scale_Callbacks
