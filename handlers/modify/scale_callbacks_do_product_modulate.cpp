// POLYCHORD, PRODUCT, MODULATE, RECTANGLE, SQUARE, SUBTRACT, SYMMETRIZE, VARY and UNRAT: scales
// built from chords, quotients and pitch-by-pitch combinations, modulated, mirrored and varied.
#include <cmath>
#include <string>

#include "construct/make_scale.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/modify/scale_callbacks_stretching.hpp"
#include "handlers/common/scale_callbacks_transform_support.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using namespace Transform_Support;
using Scale_Bounded::Scale;

// The answer buffer of the POLYCHORD questions.
constexpr std::size_t Polychord_Answer = 132;
// The answer buffer of the MODULATE questions.
constexpr std::size_t Modulate_Answer = 40;

// The slot that Text names, which must hold notes (SCALE_EMPTY_ERROR otherwise).
int32_t Filled_Slot(std::string_view text) {
    // The result is the slot number and not a reference. The MODULATE handlers call this first, so
    // an empty slot is refused before the user has to answer any question.
    const int32_t slot = Scale_Desktop::Scale_Number(Text_View(text));
    if (Scale_Desktop::Slot(slot).Count() == 0) throw Scale_Empty_Error("the slot holds no notes");
    return slot;
}

// Refuses a combination that needs exact ratios: Target gets Saved back, and the message is
// shown.
void Not_All_Rational(Scale& target, const Scale& saved) {
    // The caller must have taken Saved before the manipulation ran, because Target may already
    // hold part of a result when the exception arrives.
    Scale_Bounded::Copy(saved, target);
    Report_Error("Scale has not all rational pitches");
    Globals::Scale_Changed = false;
}

// The positive whole number of a RECTANGLE answer.
int32_t Ask_Positive(std::string_view prompt) {
    // The prompt offers no default, so even an empty answer goes to the parser.
    const std::string answer = Ask(prompt);
    return Scale_Desktop::Positive_Parameter(Text_View(answer));
}

// A RECTANGLE step: the default in brackets when empty; a step that is not above 0 would never
// end its walk and is refused.
double Ask_Step(std::string_view prompt, double default_value) {
    const double step = Ask_Or<double>(prompt, default_value,
                                       [](Text_View t) { return Scale_Desktop::Ratio_Parameter(t); });
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too; isfinite then catches infinity.
    if (!(step > 0.0) || !std::isfinite(step)) Illegal_Parameter(5174);
    return step;
}

// A slot of VARY: the random variation, or the limit 1 for a variation of nothing.
template <class Variation>
void Varying(std::string_view slot_text, bool nothing, Variation variation) {
    // The slot is looked up before the test for nothing, so a bad slot number is refused even when
    // there is no variation to apply.
    Scale& s = Slot_Of(slot_text);
    if (nothing) {
        SM::Limit_Pitches(s, 1, false, false);
        return;
    }
    try {
        variation(s);
    } catch (const CONSTRAINT_ERROR&) {
        // A constraint failure inside the variation reaches the caller as an argument error, so it
        // is handled as bad input.
        throw Math_Exceptions::ARGUMENT_ERROR("a variation that gives no pitch");
    }
}

}  // namespace

// The parameters shift with the form: with Scale_Form, P1 is the chord and P2 the slot; without
// it, P1 is the slot and the chord is typed in. Both ways meet at the test for an empty chord, and
// the questions after it are the same.
void Do_Polychord(std::string_view P1, std::string_view P2, bool Scale_Form, bool Disjunct) {
    Scale chord(Scale_Desktop::Max_Scale_Size());
    int32_t slot;
    if (Scale_Form) {
        Load_Scale_Argument(P1, chord, false);
        slot = Scale_Desktop::Scale_Number(Text_View(P2));
    } else {
        // Parsed before the question, so a wrong slot number is refused before a chord has been
        // typed.
        slot = Scale_Desktop::Scale_Number(Text_View(P1));
        const std::string text = Ask("Enter chord: ", Polychord_Answer);
        // A blank answer is the empty chord, refused below with its own message.
        if (!Scale_Desktop::Trim(Text_View(text)).Is_Empty())
            Checked([&] { Scale_Desktop::Scale_From_Text(chord, Text_View(text), true); });
    }
    if (chord.Count() == 0) {
        Report_Error("Chord is empty");
        Globals::Scale_Changed = false;
        return;
    }
    Pitches::Pitch period = Pitches::Unison;
    // This flag, and not the value of period, tells that an octave was given: a typed 1/1 and an
    // empty answer both leave period at unison.
    bool has_octave = false;
    // The starting values of multiplicity and down are the defaults shown in brackets in the
    // prompts; change them together.
    int32_t multiplicity = 3;
    int32_t down = 0;
    Checked([&] {
        const std::string octave = Ask("Enter formal octave [none]: ", Polychord_Answer);
        if (!octave.empty()) {
            period = Scale_Desktop::Pitch_Parameter(Text_View(octave));
            has_octave = true;
        }
        const std::string m = Ask("Enter multiplicity [3]: ", Polychord_Answer);
        if (!m.empty()) multiplicity = Scale_Desktop::Positive_Parameter(Text_View(m));
        const std::string c = Ask("Enter count downwards [0]: ", Polychord_Answer);
        if (!c.empty()) down = Scale_Desktop::Natural_Parameter(Text_View(c));
    });
    Make_Scale::Polychord(Scale_Desktop::Slot(slot), chord, period, multiplicity, down, has_octave, Disjunct);
    // The old description belonged to the notes that have just been replaced.
    Scale_Desktop::Clear_Description(slot);
}

// Mode is cast to Add_Kind without a range check, so the caller must pass a number that names one
// of its values.
void Do_Product(std::string_view P1, int Mode) {
    Scale& current = Scale_Desktop::Current_Scale();
    // Current is also the output, so both operands are copies. P1 may name slot 0, which is the
    // current scale, and a reference to it would change while it was being read.
    const Scale saved = current;
    const Scale other = Scale_Desktop::Slot(Checked_Slot(P1));
    try {
        SM::Product_Scales(saved, other, current, static_cast<SM::Add_Kind>(Mode));
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Not_All_Rational(current, saved);
    }
}

void Sd_Modulate(std::string_view P1) {
    const int32_t slot = Filled_Slot(P1);
    const std::string factor = Ask("Enter modulation frequency factor: ", Modulate_Answer);
    const Pitches::Pitch m = Scale_Desktop::Pitch_Parameter_Alt_Syntax(Text_View(factor));
    const std::string below = Ask("Enter number of sidebands below: ", Modulate_Answer);
    const int32_t b = Scale_Desktop::Natural_Parameter(Text_View(below));
    const std::string above = Ask("Enter number of sidebands above: ", Modulate_Answer);
    const int32_t a = Scale_Desktop::Natural_Parameter(Text_View(above));
    // The sidebands below are passed before those above, in the order of the questions.
    SM::Add_Sidebands(Scale_Desktop::Slot(slot), m, b, a);
}

// The slot comes last in the command but is checked first. Two failures of the manipulation have
// their own messages: a generator that does not suit the scale, and a scale without a candidate
// interval. Both clear the change flag.
void Sf_Modulate_Gen(std::string_view P1, std::string_view P2, std::string_view P3) {
    const int32_t slot = Filled_Slot(P3);
    const int32_t generator = Scale_Desktop::Positive_Parameter(Text_View(P1));
    const int32_t count = P2.empty() ? 1 : Scale_Desktop::Integer_Parameter(Text_View(P2));
    try {
        SM::Modulate_Generator(Scale_Desktop::Slot(slot), generator, count);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Illegal generator value");
        Globals::Scale_Changed = false;
    } catch (const SM::NO_GOOD_INTERVAL&) {
        Report_Error("No candidate interval in the scale");
        Globals::Scale_Changed = false;
    }
}

void Sg_Modulate_Int(std::string_view P1) {
    const int32_t slot = Filled_Slot(P1);
    Scale& s = Scale_Desktop::Slot(slot);
    const int32_t n = s.Count();
    const int32_t generator = Scale_Desktop::Positive_Parameter(Text_View(Ask("Enter generator: ")));
    // The count is reduced modulo the number of notes: 14 downwards in a scale of 12 becomes 2.
    // The division is defined because Filled_Slot has refused a slot with no notes, so n is at
    // least 1.
    const int32_t down =
        Ask_Or<int32_t>("Enter count downwards [0]: ", 0, [](Text_View t) { return Scale_Desktop::Natural_Parameter(t); }) %
        n;
    // The interval class defaults to the generator just typed, so the prompt has to be built from
    // that answer.
    const int32_t span = Ask_Or<int32_t>("Enter interval class [" + Plain_Image(generator) + "]: ", generator,
                                         [](Text_View t) { return Scale_Desktop::Positive_Parameter(t); });
    const std::string amplitude_text = Ask("Enter amplitude [$0]: ");
    // An empty answer reads pitch memory 0, the one the prompt writes as $0.
    const Pitches::Pitch amplitude = amplitude_text.empty() ? Scale_Desktop::Pitch_Memory(0)
                                                            : Scale_Desktop::Pitch_Parameter(Text_View(amplitude_text));
    const double relative =
        Ask_Or<double>("Enter relative frequency [1]: ", 1.0, [](Text_View t) { return Scale_Desktop::Whole_Ratio_Parameter(t); });
    const double phase = Ask_Or<double>("Enter phase offset in degrees [0]: ", 0.0,
                                        [](Text_View t) { return Scale_Desktop::Whole_Ratio_Parameter(t); });
    try {
        Make_Scale::Modulate_Intervals(s, generator, span, down, amplitude, relative, phase);
    } catch (const Make_Scale::ARGUMENT_ERROR&) {
        // The message holds the rule: with 12 notes, 7 is coprime with the count, while 8 is not,
        // because both can be divided by 4.
        throw Make_Scale::ILLEGAL_GENERATOR("a generator or interval class not coprime with the note count");
    }
}

void Do_Rectangle(bool Add, bool Subtract, bool Triangle) {
    // The same condition picks the default and the prompt that shows it, so the two must change
    // together: 2 when Add or Subtract is set, 1 otherwise.
    const double default_step = (Add || Subtract) ? 2.0 : 1.0;
    const std::string step_prompt = (Add || Subtract) ? "step [2]: " : "step [1]: ";
    int32_t first_num = 0, last_num = 0, first_den = 0, last_den = 0;
    double num_step = 0.0, den_step = 0.0;
    Checked([&] {
        first_num = Ask_Positive("Enter first numerator: ");
        last_num = Ask_Positive("Enter last numerator: ");
        num_step = Ask_Step("Enter numerator " + step_prompt, default_step);
        first_den = Ask_Positive("Enter first denominator: ");
        last_den = Ask_Positive("Enter last denominator: ");
        den_step = Ask_Step("Enter denominator " + step_prompt, default_step);
    });
    Make_Scale::Rectangle(Scale_Desktop::Current_Scale(), first_num, last_num, num_step, first_den, last_den, den_step,
                          Add, Subtract, Triangle);
    // Slot 0 is the current scale, which Rectangle has just refilled.
    Scale_Desktop::Clear_Description(0);
}

// The factors come either from the notes of a loaded scale or from one question each. Both ways
// fill an array that starts at 1, so Square needs no knowledge of where they came from.
void Do_Square(std::string_view P1, bool Scale_Form, int Lower) {
    Scale_Bounded::Pitch_Array factors;
    if (Scale_Form) {
        Scale loaded(Scale_Desktop::Max_Scale_Size());
        Load_Scale_Argument(P1, loaded, false);
        // Degree 0 is not taken as a factor. A loaded scale without notes gives the bounds 1 to 0,
        // and that empty array is passed on as it is.
        factors = Scale_Bounded::Pitch_Array(1, loaded.Count());
        for (int32_t i = 1; i <= loaded.Count(); ++i) factors(i) = Scale_Bounded::Pitch_Of(loaded, i);
    } else {
        Checked([&] {
            const int32_t count = Scale_Desktop::Positive_Parameter(Text_View(Ask("Enter number of factors: ")));
            // Tested before the array is made and before the first factor is asked for, so a huge
            // count costs neither memory nor a long run of questions.
            if (count > Scale_Desktop::Max_Scale_Size()) Illegal_Parameter(5175);
            factors = Scale_Bounded::Pitch_Array(1, count);
            for (int32_t i = 1; i <= count; ++i) {
                const std::string answer = Ask("Enter factor " + Plain_Image(i) + ": ");
                factors(i) = Scale_Desktop::Pitch_Parameter(Text_View(answer));
            }
        });
    }
    // Any Lower other than 0 counts as true.
    Make_Scale::Square(Scale_Desktop::Current_Scale(), factors, Lower != 0);
    Scale_Desktop::Clear_Description(0);
}

// Subtracting an interval is multiplying by its inverse: 3/2 less 5/4 is 3/2 times 4/5, or 6/5.
// The inversion works on the local scale, so the scale named by P1 is not turned over.
void Do_Subtract(std::string_view P1) {
    Scale other(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, other, false);
    Scale& current = Scale_Desktop::Current_Scale();
    const Scale saved = current;
    Scale_Bounded::Invert_Pitches(other);
    SM::Add_Scales(saved, other, current, SM::Add_Kind::Multiply);
}

void Do_Subtract_Difference(std::string_view P1) {
    Scale other(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, other, false);
    try {
        SM::Pair_Differences(other, Scale_Desktop::Current_Scale());
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        // Translated so that the caller sees the same kind of error as for an empty slot.
        throw Scale_Empty_Error("no degree to take differences of");
    }
}

void Do_Subtract_Golden(std::string_view P1, int Kind) {
    Scale other(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, other, false);
    Scale& current = Scale_Desktop::Current_Scale();
    const Scale saved = current;
    try {
        // Kind is cast without a range check, as Mode is in Do_Product.
        SM::Subtract_Scales(saved, other, current, static_cast<SM::Subtract_Kind>(Kind));
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Not_All_Rational(current, saved);
        // Current already holds the saved notes again, so there is no result left to check below.
        return;
    }
    // Two equal frequency ratios leave a difference of 0, which is no pitch: the scale is put back.
    for (int32_t i = 1; i <= current.Count(); ++i) {
        // The negated comparison also refuses a negative ratio and NaN. The check runs after the
        // whole subtraction, so one bad degree brings back all the saved notes.
        if (!(Scale_Bounded::Pitch_Of(current, i).Ratio() > 0.0)) {
            Scale_Bounded::Copy(saved, current);
            throw Scale_Utilities::ARGUMENT_ERROR("a difference of 0 is no pitch");
        }
    }
}

void Do_Symmetrize_Arithmetic(std::string_view P1, int Kind) {
    Scale& current = Scale_Desktop::Current_Scale();
    const int32_t degree = Scale_Desktop::Degree_Number(Text_View(P1));
    // Degree 0 is allowed as the point of symmetry, unlike in Do_Unrat, where the degrees start at
    // 1.
    if (degree < 0 || degree > current.Count()) throw Scale_Bounded::POSITION_ERROR("no such symmetry degree");
    const Scale saved = current;
    try {
        SM::Symmetrize(current, degree, static_cast<SM::Mean_Kind>(Kind));
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        // Two unrelated namespaces each have an ARGUMENT_ERROR, and each needs a handler of its
        // own to get the message about rational pitches.
        Not_All_Rational(current, saved);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Not_All_Rational(current, saved);
    } catch (...) {
        // Symmetrize works in place, so any other exception could leave the scale half changed.
        // The notes go back first, and then the same exception continues to the caller.
        Scale_Bounded::Copy(saved, current);
        throw;
    }
}

void Do_Vary(std::string_view P1, std::string_view P2, bool Interval, int Distribution, bool Constrained) {
    const Pitches::Pitch amount = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const auto kind = static_cast<SM::Vary_Kind>(Distribution);
    // An amount of 1/1 moves nothing, so Varying takes its limit branch and the lambda is not
    // called.
    Varying(P2, Pitches::Is_Unison(amount), [&](Scale& s) {
        // Constrained matters for degrees only; the variation of steps does not receive it.
        if (Interval)
            SM::Vary_Steps(s, amount, kind);
        else
            SM::Vary_Degrees(s, amount, kind, Constrained);
    });
}

void Do_Vary_Linear(std::string_view P1, std::string_view P2, int Distribution) {
    // The width becomes a fraction of the base frequency: 4.4 with a base of 440 gives 0.01. The
    // test below refuses a quotient that is infinite or NaN, as a base of 0 would give.
    const double width = Scale_Desktop::Real_Parameter(Text_View(P1)) / Scale_Desktop::Base_Frequency;
    if (!std::isfinite(width)) Illegal_Parameter(5176);
    Varying(P2, width == 0.0, [&](Scale& s) { SM::Vary_Linear(s, width, static_cast<SM::Vary_Kind>(Distribution)); });
}

// A leading $ selects a pitch memory, and P2 is then not read; anything else is a degree of the
// slot in P2. Either way the pitch is replaced in place by its floating-point form.
void Do_Unrat(std::string_view P1, std::string_view P2) {
    const std::string text = Scale_Desktop::Trim(Text_View(P1)).Str();
    if (!text.empty() && text[0] == '$') {
        const std::string rest = text.substr(1);
        // Both $ and $$ mean memory 0, while $5 leaves the rest "5" and means memory 5.
        const int32_t memory = (rest.empty() || rest == "$") ? 0 : Scale_Desktop::Pitch_Memory_Number(Text_View(rest));
        // A reference is needed here: the converted pitch is written back into the memory through
        // it.
        Pitches::Pitch& p = Scale_Desktop::Pitch_Memory(memory);
        p = Pitches::To_Float_Pitch(p);
        return;
    }
    const int32_t degree = Scale_Desktop::Degree_Number(Text_View(P1));
    Scale& s = Slot_Of(P2);
    // The upper bound depends on the slot, so the degree can be checked only after P2 has been
    // resolved.
    if (degree < 1 || degree > s.Count()) throw Scale_Bounded::POSITION_ERROR("no such degree");
    Scale_Bounded::Set_Pitch(s, degree, Pitches::To_Float_Pitch(Scale_Bounded::Pitch_Of(s, degree)));
}

}  // namespace Scale_Callbacks
