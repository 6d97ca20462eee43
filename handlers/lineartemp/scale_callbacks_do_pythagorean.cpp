// LINEARTEMP, LINEARTEMP/VARIED, /TWO_SIZE, /WELLFORMED and /FULL: the dialogue that gathers the
// size, the formal octave and fifth and the counts of a generator chain, the choice among the
// chain constructions of Make_Scale, and the copy of the result into the target slot.
#include <algorithm>
#include <string>

#include "analysis/calc_evaluate.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp.hpp"
#include "handlers/lineartemp/scale_callbacks_lineartemp_dialogue.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// The answers of the chain dialogue fill buffers of 160 characters.
constexpr std::size_t Chain_Answer = 160;

std::string Ask_Chain(std::string_view prompt) { return Ask(prompt, Chain_Answer); }

int32_t Natural_Or_Zero(const std::string& answer) {
    return answer.empty() ? 0 : Scale_Desktop::Natural_Parameter(Text_View(answer));
}

// The line that tells between which sizes of the formal fifth the chain fixed to degrees by
// Degree stays monotonic, in cents.
void Write_Monotonic_Range(int32_t size, const Pitch& period, int32_t degree) {
    const Tuning_Math::Size_Range range = Tuning_Math::Generator_Range(size, Pitches::Log2_Of(period), degree);
    Scale_Win_Interface::Begin_Output(true);
    Scale_Win_Interface::Put_Line("A monotonic scale has the formal fifth between" +
                                  Scale_Math::Cents_Image(range.Low, 5, false) + " and" +
                                  Scale_Math::Cents_Image(range.High, 5, true));
    Scale_Win_Interface::End_Output();
}

// The size of a /FULL or /WELLFORMED chain: the first convergent denominator (Wellformed: or
// intermediate one) of the generator's share of the period that is not below Minimum (at least
// 2); the last one reached when the expansion ends before.
int32_t Raised_Size(int32_t minimum, const Pitch& period, const Pitch& generator, bool wellformed) {
    const Pitch reduced = Pitches::Reduce_Either_Side(generator, period);
    const double x = Pitches::Log2_Of(reduced) / Pitches::Log2_Of(period);
    return Scale_Math::Convergent_At_Limit(x, std::max(minimum, int32_t{2}), wellformed).Denominator;
}

void Build_Chain(std::string_view P1, bool Varied, bool Two_Size, bool Wellformed, bool Full) {
    const int32_t slot = Scale_Desktop::Scale_Number(Text_View(P1));
    const bool raised = Wellformed || Full;
    const int32_t size =
        Scale_Desktop::Checked_Degree_Number(Text_View(Ask_Chain(raised ? "Enter minimal size: " : "Enter size: ")));
    if (size < 1) Illegal_Parameter(5401);
    const Pitch period = Expression_Or(Ask_Chain("Enter formal octave [2/1]: "), Pitches::Octave);
    if (Pitches::Is_Unison(period)) {
        Report_Error("Invalid argument for operation");
        return;
    }
    int32_t degree = 0;
    if (!Two_Size && !raised) {
        degree = Natural_Or_Zero(Ask_Chain("Enter fifth degree (0 for monotonic scale) [0]: "));
        if (degree > 0) Write_Monotonic_Range(size, period, degree);
    }
    const Pitch fifth = Positive_Interval(Expression_Or(
        Ask_Chain(Varied ? "Enter initial formal fifth [$0]: " : "Enter formal fifth [$0]: "), Scale_Desktop::Pitch_Memory(0)));
    const Pitch variation =
        Varied ? Positive_Interval(Scale_Desktop::Pitch_Parameter(Text_View(Ask_Chain("Enter accumulating variation: "))))
               : Pitches::Unison;
    const int32_t down = Natural_Or_Zero(Ask_Chain("Enter count downwards [0]: "));
    const int32_t up = Two_Size ? Scale_Desktop::Natural_Parameter(Text_View(Ask_Chain("Enter count upwards: "))) : 0;

    Scale work(Scale_Desktop::Max_Scale_Size());
    if (Two_Size)
        Make_Scale::Two_Size_Temperament(work, size, period, fifth, down, up);
    else if (degree > 0)
        Make_Scale::Linear_Temperament(work, size, period, degree, fifth, down, variation);
    else if (raised)
        Make_Scale::Chain_Of_Generators(work, Raised_Size(size, period, fifth, Wellformed), period, fifth, down,
                                        Pitches::Unison);
    else
        Make_Scale::Chain_Of_Generators(work, size, period, fifth, down, variation);
    Scale_Bounded::Copy(work, Scale_Desktop::Slot(slot));
    Scale_Desktop::Clear_Description(slot);
}

}  // namespace

Pitch Expression_Or(const std::string& answer, const Pitch& default_pitch) {
    if (answer.empty()) return default_pitch;
    Pitch p = default_pitch;
    Calc_Evaluate::Evaluate(Scale_Desktop::Unquoted(Text_View(answer)), false, p);
    return p;
}

const Pitch& Positive_Interval(const Pitch& p) {
    if (!(p.Ratio() > 0.0)) Illegal_Parameter(5402);
    return p;
}

void Do_Pythagorean(std::string_view P1, bool Varied, bool Two_Size, bool Wellformed, bool Full) {
    try {
        Checked([&] { Build_Chain(P1, Varied, Two_Size, Wellformed, Full); });
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Report_Error("Expression overflow");
    }
}

}  // namespace Scale_Callbacks
