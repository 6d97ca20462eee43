// The QUANTIZE family: the degrees of the current scale moved onto the steps of an equal
// division, the powers of a step pitch or the whole multiples of a step ratio, by the rule that
// the qualifier names (0 ceiling, 1 best, 2 round, 3 truncate), or prime by prime (CONSISTENT).
//
// Each form quantizes a copy and puts it in place only when every degree was done, so a degree
// whose step count does not fit ("Illegal parameter") or a best fit that cannot anchor its grid
// leaves the scale as it was.
#include <cmath>
#include <limits>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "handlers/approximate/scale_callbacks_approximation.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

using Scale_Manipulations::Quantize_Kind;

constexpr std::string_view Not_A_Multiple = "Octave is not a multiple of steps for this resolution";
constexpr std::string_view Not_Consistent = "Quantization was not consistent";

// Nothing to quantize: the command changed nothing.
bool Nothing_To_Do() {
    if (Scale_Desktop::Current_Length() != 0) return false;
    Globals::Scale_Changed = false;
    return true;
}

// The steps to the octave of P1 steps to the period P2 (empty: 2/1).
double Resolution(std::string_view steps, std::string_view period) {
    const double s = Scale_Desktop::Ratio_Parameter(Text_View(steps));
    const double p = period.empty() ? 1.0 : Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(period)));
    const double n = s / p;
    if (!(p > 0.0) || !(n > 0.0) || !(n <= std::numeric_limits<double>::max())) Illegal_Parameter(6610);
    return n;
}

// The step pitch of the PITCH forms: above 1/1.
Pitches::Pitch Step_Pitch(std::string_view text) {
    const Pitches::Pitch g = Scale_Desktop::Pitch_Parameter(Text_View(text));
    const double n = 1.0 / Pitches::Log2_Of(g);
    if (!(n > 0.0) || !(n <= std::numeric_limits<double>::max())) Illegal_Parameter(6620);
    return g;
}

// Runs Step on a copy of the current scale and puts the copy in place; a step count beyond
// 32 bits is an illegal parameter, a best fit without a whole number of steps in the period is
// reported and clears the scale-changed flag. Returns what Step returned, false on a failure.
template <class Step>
bool On_Copy(Step step) {
    Scale_Bounded::Scale work = Scale_Desktop::Current_Scale();
    bool result = false;
    try {
        Checked([&] { result = step(work); });
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error(Not_A_Multiple);
        Globals::Scale_Changed = false;
        return false;
    }
    Scale_Bounded::Copy(work, Scale_Desktop::Current_Scale());
    return result;
}

}  // namespace

void Do_Quantize_Round(std::string_view P1, std::string_view P2, int Kind) {
    if (Nothing_To_Do()) return;
    const double n = Resolution(P1, P2);
    static_cast<void>(On_Copy([&](Scale_Bounded::Scale& s) {
        Scale_Manipulations::Quantize(s, n, static_cast<Quantize_Kind>(Kind));
        return true;
    }));
}

void Do_Quantize_Consistent(std::string_view P1, std::string_view P2) {
    if (Nothing_To_Do()) return;
    const double n = Resolution(P1, P2);
    bool consistent = true;
    static_cast<void>(On_Copy([&](Scale_Bounded::Scale& s) {
        consistent = Scale_Manipulations::Quantize_Consistent(s, n);
        return true;
    }));
    if (!consistent) Report_Warning(Not_Consistent);
}

void Do_Quantize_Linear_Ceiling(std::string_view P1, int Kind) {
    const Pitches::Pitch step = Scale_Desktop::Pitch_Parameter_Alt_Syntax(Text_View(P1));
    if (!(Pitches::Ratio_Of(step) > 0.0)) Illegal_Parameter(6630);
    if (Nothing_To_Do()) return;
    static_cast<void>(On_Copy([&](Scale_Bounded::Scale& s) {
        Scale_Manipulations::Quantize_Linear(s, step, static_cast<Quantize_Kind>(Kind));
        return true;
    }));
}

void Do_Quantize_Pitch_Best(std::string_view P1, int Kind) {
    const Pitches::Pitch step = Step_Pitch(P1);
    if (Nothing_To_Do()) return;
    static_cast<void>(On_Copy([&](Scale_Bounded::Scale& s) {
        Scale_Manipulations::Quantize_Pitch(s, step, static_cast<Quantize_Kind>(Kind));
        return true;
    }));
}

void Do_Quantize_Pitch_Consistent(std::string_view P1) {
    const Pitches::Pitch step = Step_Pitch(P1);
    if (Nothing_To_Do()) return;
    bool consistent = true;
    static_cast<void>(On_Copy([&](Scale_Bounded::Scale& s) {
        consistent = Scale_Manipulations::Quantize_Pitch_Consistent(s, step);
        return true;
    }));
    if (!consistent) Report_Error(Not_Consistent);
}

}  // namespace Scale_Callbacks
