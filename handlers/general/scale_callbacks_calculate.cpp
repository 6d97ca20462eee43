// CALCULATE and the assignment command: the pitch calculator's results shown and stored.
#include "handlers/general/scale_callbacks_calculate.hpp"

#include <cctype>
#include <string>

#include "analysis/calc_evaluate.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_pitch_display.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/calc_values.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

namespace {

constexpr std::string_view Expression_Overflow = "Expression overflow";

// The result is a view into the caller's text, not a copy, and is empty when the text holds only
// blanks and tabs.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The number marks which check refused the target, so each call passes a different one.
[[noreturn]] void Position_Error(int line) {
    throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_callbacks-do_assign", line));
}

// The slot number of a degree target: the whole text after the second "%", a decimal integer
// within 0 .. Last_Slot; 0 when nothing follows.
int32_t Slot_Of_Target(std::string_view text) {
    if (text.empty()) return 0;
    size_t i = 0;
    if (text[0] == '+' || text[0] == '-') ++i;
    // A sign alone is refused; it does not count as 0.
    if (i == text.size()) Position_Error(40);
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) Position_Error(41);
        value = value * 10 + (text[i] - '0');
        // Testing after each digit keeps the value small, so a long row of digits is refused
        // before the multiplication can overflow.
        if (value > Scale_Desktop::Last_Slot()) Position_Error(42);
    }
    // "-0" is accepted as slot 0; any other negative number is refused.
    if (text[0] == '-' && value != 0) Position_Error(43);
    return static_cast<int32_t>(value);
}

}  // namespace

// Evaluates first, stores the result in pitch memory 0, and only then decides what to show. The
// result is therefore kept when output is off or the named units cannot be read.
void Do_Calculate(std::string_view P1, bool Nooutput, bool Factor) {
    Pitches::Pitch result;
    bool difference = false;
    try {
        // On overflow the function returns before the assignment below, which leaves the last
        // result in place.
        difference = Calc_Evaluate::Evaluate(Scale_Desktop::Unquoted(Text_View(P1)), Factor, result);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Report_Error(Expression_Overflow);
        return;
    }
    Scale_Desktop::Pitch_Memory(0) = result;
    const Scale_Desktop::Calc_Output_Kind mode = Scale_Desktop::Calc_Output;
    if (Nooutput || mode == Scale_Desktop::Calc_Output_Kind::None) return;
    // The named units are read before the output unit opens: a damaged units file is one error
    // line that names it and says why (the result is in $0).
    if (mode == Scale_Desktop::Calc_Output_Kind::Long || mode == Scale_Desktop::Calc_Output_Kind::All) {
        if (const std::optional<std::string> problem = Calc_Values::Problem()) {
            Report_Error(*problem);
            return;
        }
    }
    const double r = Pitches::Ratio_Of(result);
    Scale_Win_Interface::Begin_Output(true);
    // A result of 0 has neither a note name nor a pitch value to show, so only the frequency line
    // below is written for it.
    if (r != 0.0) {
        if (mode == Scale_Desktop::Calc_Output_Kind::Names) {
            Show_Note_Names(result);
        } else {
            Show_Pitch_Value(result, mode == Scale_Desktop::Calc_Output_Kind::Short);
            if (mode == Scale_Desktop::Calc_Output_Kind::All)
                Scale_Functions::Show_Pitch_Attr(Pitches::Image(result, false, 10), false);
        }
    }
    // The result is taken as a multiple of the base frequency: with a base of 400 Hz, 1/8 gives 50
    // Hertz and 3000 cycles/min. For a nonzero difference this line follows the pitch display.
    if (difference || r == 0.0) {
        const double hertz = r * Scale_Desktop::Base_Frequency;
        Put_Text_Line("difference frequency is" + Scale_Math::Float_Image(hertz, 7) + " Hertz," +
                      Scale_Math::Float_Image(hertz * 60.0, 6) + " cycles/min.");
    }
    Scale_Win_Interface::End_Output();
}

// Reads the target completely, then evaluates the expression, and stores last. A malformed target
// or a failed evaluation therefore ends the command before a memory or degree is changed.
void Do_Assign(std::string_view P1, std::string_view P2) {
    const std::string_view target = Trimmed(P1);
    // The shortest targets have two characters, such as "$$" or "%1"; the check also makes reading
    // target[1] below valid.
    if (target.size() < 2) throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks-do_assign", 20));

    bool to_memory = false, relative = false;
    int32_t memory = 0, degree = 0, slot = 0;
    if (target[0] == '$') {
        to_memory = true;
        // "$$" stands for pitch memory 0, the one that CALCULATE fills.
        if (target != "$$") {
            const std::string_view number = Trimmed(target.substr(1));
            if (!number.empty() && number[0] == '-') Position_Error(30);
            memory = Scale_Desktop::Natural_Parameter(Text_View(number));
        }
        if (memory > Scale_Desktop::Pitches_Count()) {
            Report_Error("Pitch memory does not exist");
            return;
        }
    } else if (target[0] == '%') {
        // A doubled "%" makes the value relative to the degree before. In "%%5%2" the degree is 5,
        // the slot is 2, and the value is multiplied by degree 4 of that slot; "%5" sets degree 5
        // of slot 0 to the value itself.
        relative = target[1] == '%';
        size_t i = relative ? 2 : 1;
        const size_t run_start = i;
        while (i < target.size() && std::isalnum(static_cast<unsigned char>(target[i]))) ++i;
        // The run of letters and digits ends at the second "%" at the latest, so the slot number
        // never becomes part of the degree.
        const std::string degree_text(target.substr(run_start, i - run_start));
        degree = Scale_Desktop::Degree_Number(Text_View(degree_text));
        if (degree < 0) Position_Error(35);
        const size_t next = target.find('%', i);
        slot = next == std::string_view::npos ? 0 : Slot_Of_Target(target.substr(next + 1));
    } else {
        Report_Error("Illegal parameter");
        return;
    }

    Pitches::Pitch value;
    try {
        Calc_Evaluate::Evaluate(Scale_Desktop::Unquoted(Text_View(P2)), false, value);
        // The product is formed inside the try block because it can overflow as the expression
        // can. With degree 1 at 9/8, assigning 9/8 to "%%2" gives 81/64.
        if (!to_memory && relative)
            value = value * Scale_Bounded::Pitch_Of(Scale_Desktop::Slot(slot), degree - 1);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Report_Error(Expression_Overflow);
        return;
    }

    if (to_memory) {
        // A pitch memory may hold 0, as CALCULATE leaves it in $0; a scale degree may not.
        Scale_Desktop::Pitch_Memory(memory) = value;
        return;
    }
    // Runs before the scale is saved for undo, so a value refused here leaves the undo state
    // alone.
    value = Degree_Value(value, 6612);
    // The current scale is what UNDO brings back, whichever slot is named.
    Scale_Desktop::Save_For_Undo(false);
    Scale_Bounded::Scale& scale = Scale_Desktop::Slot(slot);
    // One past the last degree extends the scale: with 12 degrees, 13 appends a note and 12
    // replaces the last one. Other numbers go to Set_Pitch.
    if (degree == Scale_Bounded::Length(scale) + 1)
        Scale_Bounded::Append(scale, value);
    else
        Scale_Bounded::Set_Pitch(scale, degree, value);
}

void Register_Calculate_System_Handlers() {
    using Command_Registry::Register_Routine;
    // The keys are matched as text at run time, so a misspelled one still compiles.
    Register_Routine("Scale_Callbacks.Do_Calculate", &Do_Calculate);
    Register_Routine("Scale_Callbacks.Do_Assign", &Do_Assign);
    Register_Routine("Scale_Callbacks.Do_Echo_Line", &Do_Echo_Line);
    Register_Routine("Scale_Callbacks.Do_Spawn", &Do_Spawn);
    Register_Routine("Scale_Callbacks.Do_Tip", &Do_Tip);
}

}  // namespace Scale_Callbacks
