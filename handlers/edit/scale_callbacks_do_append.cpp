// The APPEND family and the beat-rate retuning of REPLACE/GIVENBEATS and REPLACE/BEATSGIVEN.
// Every appended pitch becomes the new last degree of its scale; the pitches of a list or of
// another scale are appended one by one, so a full scale keeps those appended before it filled.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calc_evaluate.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/edit/scale_callbacks_additions.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/pitch_notations_reading.hpp"
#include "notation/scale_changes.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Scale;

constexpr std::string_view Note_Not_Found = "Note name was not found";

// The frequency ratio of Hz over the base frequency as a pitch; a frequency of 0 or below or a
// ratio that is not finite is an illegal parameter (0 Hz has no pitch: no size in cents).
Pitch Frequency_Pitch(std::string_view hz) {
    const double f = Scale_Desktop::Whole_Ratio_Parameter(hz);
    const double r = f / Scale_Desktop::Base_Frequency;
    if (!std::isfinite(f) || !std::isfinite(r) || f <= 0.0 || r <= 0.0) Illegal_Parameter(1105);
    return Pitches::From_Float(r);
}

// The pitch of a frequency ratio computed by a handler; not finite, zero or negative is an
// illegal parameter (it would be no pitch at all).
Pitch Real_Pitch(double r) {
    if (!std::isfinite(r) || r <= 0.0) Illegal_Parameter(1106);
    return Pitches::From_Float(r);
}

// A parameter without the double quotes that keep its blanks together ("E G").
std::string Unquoted(std::string_view text) {
    return std::string(String_Utilities::Strip_Quotes(Text_View(text)).Chars());
}

Scale Work_Scale() { return Scale(Scale_Desktop::Max_Scale_Size()); }

}  // namespace

void Do_Append(std::string_view Pitch_Text, std::string_view Slot, bool Factor, bool Interval) {
    Pitch p = Scale_Desktop::Pitch_Parameter_Alt(Pitch_Text, Factor);
    Scale& s = Scale_Desktop::Slot(Scale_Desktop::Scale_Number(Slot));
    if (Interval) p = p * Scale_Bounded::Period(s);
    Scale_Bounded::Append(s, p);
}

void Do_Append_Expression(std::string_view Expression) {
    Pitch value;
    try {
        Calc_Evaluate::Evaluate(Scale_Desktop::Unquoted(Text_View(Expression)), false, value);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Report_Error("Expression overflow");
        return;
    }
    Scale_Bounded::Append(Scale_Desktop::Current_Scale(), Degree_Value(value, 1109));
}

void Do_Append_Frequency(std::string_view Frequency, std::string_view Slot) {
    const Pitch p = Frequency_Pitch(Frequency);
    Scale_Bounded::Append(Scale_Desktop::Slot(Scale_Desktop::Scale_Number(Slot)), p);
}

void Do_Append_Scale(std::string_view Other, std::string_view Slot) {
    // The other scale is copied first, so that a scale can be appended to itself.
    Scale other = Work_Scale();
    Load_Scale_Argument(Other, other, false);
    Scale& s = Scale_Desktop::Slot(Scale_Desktop::Scale_Number(Slot));
    const Pitch period = Scale_Bounded::Period(s);
    for (int32_t i = 1; i <= other.Count(); ++i) Scale_Bounded::Append(s, Scale_Bounded::Pitch_Of(other, i) * period);
}

void Do_Append_Line(std::string_view Quoted_List, bool Factor, bool Frequency, bool Interval) {
    // A quoted list reaches the handler with its quotes, which belong to no pitch.
    const std::string List = Unquoted(Quoted_List);
    Scale work = Work_Scale();
    if (Factor || Frequency)
        // A leading 1 is always the base: a ":" in the list only separates, decimals are exact.
        Scale_Desktop::Scale_From_Text(work, "1 " + List, true);
    else
        Parse_Pitch_List(work, List);
    // Every value is read before the first is appended.
    std::vector<Pitch> values;
    for (int32_t i = 1; i <= work.Count(); ++i) {
        Pitch p = Scale_Bounded::Pitch_Of(work, i);
        if (Frequency) p = Real_Pitch(p.Ratio() / Scale_Desktop::Base_Frequency);
        values.push_back(p);
    }
    Scale& s = Scale_Desktop::Current_Scale();
    for (Pitch p : values) {
        if (Interval) p = p * Scale_Bounded::Period(s);
        Scale_Bounded::Append(s, p);
    }
}

void Do_Append_Notation(std::string_view Name, std::string_view Code, std::string_view Slot) {
    const Pitch_Notations::Notation_Code system = Pitch_Notations::Value_Of_Code(Code);
    Pitch p;
    try {
        p = Pitch_Notations::Value_Of_Note(Unquoted(Name), system);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        Report_Error(Note_Not_Found);
        return;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error(Note_Not_Found);
        return;
    }
    Scale_Bounded::Append(Scale_Desktop::Slot(Scale_Desktop::Scale_Number(Slot)), p);
}

void Do_Append_Line_Notation(std::string_view Names) {
    const Pitch_Notations::Notation_Code system = Pitch_Notations::Current_Notation;
    std::string base = Pitch_Notations::Note_Name_Image(Pitches::Unison, system, Scale_Desktop::Offset_Pitch,
                                                        Scale_Desktop::Tolerance);
    base.erase(0, base.find_first_not_of(' '));
    base.erase(base.find_last_not_of(' ') + 1);
    // Without a name for 1/1 the first listed name would silently become the base.
    if (base.empty()) {
        Report_Error(Note_Not_Found);
        return;
    }
    Scale work = Work_Scale();
    try {
        Scale_Changes::From_Note_Names(work, system, base + " " + Unquoted(Names));
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error(Note_Not_Found);
        return;
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        Report_Error(Note_Not_Found);
        return;
    }
    Scale& s = Scale_Desktop::Current_Scale();
    for (int32_t i = 1; i <= work.Count(); ++i) Scale_Bounded::Append(s, Scale_Bounded::Pitch_Of(work, i));
}

void Do_Append_Givenbeats(std::string_view Degree, std::string_view Interval, std::string_view Rate, bool Replace,
                          bool Beats_Given) {
    Scale& s = Scale_Desktop::Current_Scale();
    Pitch t;
    int32_t d = 0;
    // Every range failure of the readers and the degree arithmetic is an illegal parameter.
    Checked([&] {
        d = Scale_Desktop::Degree_Number(Degree);
        const Pitch i = Scale_Desktop::Pitch_Parameter(Interval);
        const double b = Scale_Desktop::Whole_Ratio_Parameter(Rate);
        if (!std::isfinite(b)) Illegal_Parameter(1107);
        if (Replace && d < 0) Illegal_Parameter(1108);
        const Pitch degree = Scale_Bounded::Pitch_Of(s, d);
        if (!Replace)
            t = degree * i;
        else if (!Beats_Given)
            t = Scale_Utilities::Nearest_Pitch(s, degree / i) * i;
        else
            t = Scale_Utilities::Nearest_Pitch(s, degree * i) / i;
        if (b != 0.0) {
            // The q-th partial of the upper tone and the p-th of the lower differ by b Hz.
            const Pitches::Rational r = Pitches::Rational_Value(i);
            const double f = Scale_Desktop::Base_Frequency;
            t = Beats_Given ? Real_Pitch(t.Ratio() - b / (static_cast<double>(r.Numerator) * f))
                            : Real_Pitch(t.Ratio() + b / (static_cast<double>(r.Denominator) * f));
        }
    });
    // An empty scale has no degree to retune.
    if (Replace && s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 1109));
    if (Replace)
        Checked([&] { Scale_Bounded::Set_Pitch(s, d, t); });
    else
        Scale_Bounded::Append(s, t);
}

}  // namespace Scale_Callbacks
