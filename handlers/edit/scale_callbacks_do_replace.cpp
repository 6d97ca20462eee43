// The REPLACE family and REVERSE. Each handler reads and checks its parameters first; where one
// command sets several degrees it works on a copy of the scale and commits at the end, so a
// failure leaves the scale as it was.
#include <cmath>
#include <string>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/edit/scale_callbacks_replacements.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/scale_changes.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// The most pitches that the list of REPLACE/EQUAL may hold: eight pairs.
constexpr int32_t Max_Replacement_Pitches = 16;

[[noreturn]] void Illegal_Position(int point) {
    throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_callbacks", point));
}

void Require_Degrees(const Scale& s, int point) {
    if (s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", point));
}

// A degree number of the current scale that is not negative ("N" is its count); whether it lies
// within the scale is checked by the operation that sets it.
int32_t Natural_Degree(std::string_view degree) {
    const int32_t k = Scale_Desktop::Degree_Number(degree);
    if (k < 0) Illegal_Position(1751);
    return k;
}

// A parameter without the double quotes that keep its blanks together ("9/8 10/9").
std::string Unquoted(std::string_view text) {
    return std::string(String_Utilities::Strip_Quotes(Text_View(text)).Chars());
}

void Report_Changed(int32_t changed) {
    Report_Warning("Number of pitches changed:", Int_Utilities::Image(changed));
}

}  // namespace

void Do_Replace(std::string_view Degree, std::string_view Pitch_Text, bool Interval) {
    Scale& s = Scale_Desktop::Current_Scale();
    const int32_t k = Natural_Degree(Degree);
    if (Interval && k == 0) Illegal_Position(1752);
    Pitch p = Scale_Desktop::Pitch_Parameter(Pitch_Text);
    if (Interval) p = Scale_Bounded::Pitch_Of(s, k - 1) * p;
    Scale_Bounded::Set_Pitch(s, k, p);
}

void Do_Replace_Frequency(std::string_view Degree, std::string_view Frequency) {
    const int32_t k = Natural_Degree(Degree);
    const double f = Scale_Desktop::Whole_Ratio_Parameter(Frequency);
    const double r = f / Scale_Desktop::Base_Frequency;
    if (!std::isfinite(f) || !std::isfinite(r) || f < 0.0 || r < 0.0) Illegal_Position(1753);
    Scale_Bounded::Set_Pitch(Scale_Desktop::Current_Scale(), k, Pitches::From_Float(r));
}

void Do_Replace_Nearest(std::string_view Pitch_Text, std::string_view Key) {
    const Pitch p = Scale_Desktop::Pitch_Parameter(Pitch_Text);
    const Pitch q = Key.empty() ? p : Scale_Desktop::Pitch_Parameter(Key);
    Scale& s = Scale_Desktop::Current_Scale();
    Require_Degrees(s, 1754);
    Scale_Bounded::Set_Pitch(s, Scale_Utilities::Nearest_Degree(s, q), p);
}

void Do_Replace_Repeat(std::string_view K, std::string_view G) {
    Scale& s = Scale_Desktop::Current_Scale();
    const int32_t k = Scale_Desktop::Degree_Number(K);
    if (k < 1 || k > s.Count()) Illegal_Position(1755);
    const Pitch g = Scale_Desktop::Pitch_Parameter(G);
    Scale result = s;
    for (int32_t j = 1; j <= s.Count() / k; ++j) Scale_Bounded::Set_Pitch(result, j * k, Pitches::Power(g, j));
    Scale_Bounded::Copy(result, s);
}

void Do_Replace_Largest(std::string_view Pitch_Text) {
    const Pitch p = Scale_Desktop::Pitch_Parameter(Pitch_Text);
    Scale& s = Scale_Desktop::Current_Scale();
    Require_Degrees(s, 1756);
    Scale_Manipulations::Replace_Largest(s, p);
}

void Do_Replace_Smallest(std::string_view Pitch_Text) {
    const Pitch p = Scale_Desktop::Pitch_Parameter(Pitch_Text);
    Scale& s = Scale_Desktop::Current_Scale();
    Require_Degrees(s, 1757);
    Scale_Manipulations::Replace_Smallest(s, p);
}

void Do_Replace_Equal(std::string_view From, std::string_view To) {
    Scale list(Scale_Desktop::Max_Scale_Size());
    Parse_Pitch_List(list, Unquoted(From) + " " + Unquoted(To));
    if (list.Count() > Max_Replacement_Pitches) Illegal_Parameter(1758);
    Scale& s = Scale_Desktop::Current_Scale();
    Require_Degrees(s, 1759);
    // Pair by pair over every step: a step changed by one pair may be changed again by a later.
    Scale result = s;
    for (int32_t i = 1; 2 * i <= list.Count(); ++i)
        Scale_Manipulations::Replace_Step(result, Scale_Bounded::Pitch_Of(list, 2 * i - 1),
                                          Scale_Bounded::Pitch_Of(list, 2 * i));
    Scale_Bounded::Copy(result, s);
}

void Do_Replace_Model(std::string_view Model) {
    Scale model(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(Model, model, false);
    Scale& s = Scale_Desktop::Current_Scale();
    Require_Degrees(s, 1760);
    Scale_Manipulations::Replace_By_Model(s, model);
}

void Do_Replace_Notation(std::string_view From, std::string_view To) {
    const Pitch_Notations::Notation_Code from = Pitch_Notations::Value_Of_Code(From);
    const Pitch_Notations::Notation_Code to = Pitch_Notations::Value_Of_Code(To);
    Scale& s = Scale_Desktop::Current_Scale();
    Scale result = s;
    int32_t changed = 0;
    Checked([&] { changed = Scale_Changes::Renotate(result, from, to, Scale_Desktop::Tolerance); });
    Scale_Bounded::Copy(result, s);
    Report_Changed(changed);
}

void Do_Replace_Lt_Gens(std::string_view Generator, std::string_view Period) {
    const Pitch g = Scale_Desktop::Pitch_Parameter(Generator);
    const Pitch period = Period.empty() ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(Period);
    Scale& s = Scale_Desktop::Current_Scale();
    Scale result = s;
    int32_t changed = 0;
    try {
        Checked([&] { changed = Scale_Changes::Replace_Lt_Generators(result, g, period, Scale_Desktop::Tolerance); });
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Illegal_Parameter(1761);
    }
    Scale_Bounded::Copy(result, s);
    Report_Changed(changed);
}

void Do_Revert(std::string_view Slot) {
    Scale_Bounded::Reverse_Order(Scale_Desktop::Slot(Scale_Desktop::Checked_Scale_Number(Slot)));
}

}  // namespace Scale_Callbacks
