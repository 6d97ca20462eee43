// INPUT: a scale typed in degree by degree (pitches, intervals, factors) or on one line (pitches,
// intervals, note names). The scale is built in a work scale of full capacity and copied into
// its slot only when the input is complete: a cancelled or failed input leaves the slot as it
// was and undoes nothing, since nothing was changed.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "handlers/edit/scale_callbacks_additions.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"
#include "notation/scale_changes.hpp"

namespace Scale_Callbacks {

namespace {

using Command_Codes::Command_Code;
using Pitches::Pitch;
using Scale_Bounded::Scale;

// The answer buffer. The console reads at most Read_Buffer_Size characters of a line and cuts
// the rest; an answer that fills the whole read buffer may have been cut, and a cut line would
// silently lose its last pitches, so such an answer is refused ("Illegal parameter").
constexpr std::size_t Input_Capacity = Scale_Win_Interface::Read_Buffer_Size - 1;

constexpr std::string_view Not_Ascending = "Scale is not monotonic ascending";

// "Enter pitch 1: ": the label, the integer image of K (its leading blank) and ": ".
std::string Degree_Prompt(std::string_view label, int32_t k) {
    return std::string(label) + " " + Plain_Image(k) + ": ";
}

// Asks until the answer reads as a pitch (Alt_Syntax: decimals are exact ratios; Divisor: not
// zero either). A refused answer writes "Illegal pitch value" and asks again, except one
// beginning with "q" or "Q", which gives False: the input is cancelled.
bool Ask_Degree(std::string_view prompt, bool alt_syntax, Pitch& result, bool divisor = false) {
    for (;;) {
        const std::string answer = Ask(prompt, Input_Capacity);
        try {
            result = Scale_Desktop::Pitch_Parameter_Alt(answer, alt_syntax);
            if (!divisor || result.Ratio() > 0.0) return true;
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        }
        if (!answer.empty() && (answer[0] == 'q' || answer[0] == 'Q')) return false;
        Scale_Win_Interface::Put("Illegal pitch value");
        Refuse_Answer(1412);
    }
}

// Writes Message as a line of its own and asks for one line at the prompt ": ".
std::string Ask_Line(std::string_view message, std::size_t capacity) {
    Scale_Win_Interface::Begin_Output(false);
    Scale_Win_Interface::Put_Line(message);
    Scale_Win_Interface::End_Output();
    return Ask(": ", capacity);
}

// The work scale becomes slot Slot's scale, with an empty description; a scale that does not
// ascend is kept and noted with Note.
void Store(const Scale& work, int32_t slot, std::string_view note) {
    // Checked before the slot changes, so that a scale that cannot be read is never stored.
    const bool ascending = Scale_Utilities::Is_Ascending(work);
    Scale_Desktop::Clear_Description(slot);
    Scale_Bounded::Copy(work, Scale_Desktop::Slot(slot));
    if (!ascending) {
        Scale_Win_Interface::Begin_Output(true);
        Scale_Win_Interface::Put_Line(note);
        Scale_Win_Interface::End_Output();
    }
}

// INPUT/LINE and INPUT/INTERVAL/LINE into the work scale; False when cancelled.
bool Read_Line(Scale& work, bool interval) {
    const std::string line = Ask_Line(interval ? "Give intervals" : "Give pitches", Input_Capacity);
    if (line.empty()) return false;
    try {
        Parse_Pitch_List(work, line);
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        Scale_Bounded::Clear(work);
        Illegal_Parameter(1410);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        Scale_Bounded::Clear(work);
        Illegal_Parameter(1411);
    }
    // Steps become degrees: each is stacked on the degree before it.
    if (interval)
        for (int32_t k = 2; k <= work.Count(); ++k)
            Scale_Bounded::Set_Pitch(work, k, Scale_Bounded::Pitch_Of(work, k) * Scale_Bounded::Pitch_Of(work, k - 1));
    return true;
}

// The degree forms into the work scale; False when cancelled.
bool Read_Degrees(Scale& work, Command_Code code) {
    const bool interval = code == Command_Code::INPUT_INTERVAL || code == Command_Code::INPUT_INTERVAL_FACTOR;
    const bool factor = code == Command_Code::INPUT_FACTOR || code == Command_Code::INPUT_INTERVAL_FACTOR;
    const int32_t n = Scale_Desktop::Checked_Degree_Number(Ask("Enter number of notes in the scale: ", Input_Capacity));
    Scale_Bounded::Set_Length(work, n);

    Pitch f0 = Pitches::Unison;
    // Every degree is divided by factor 0: a zero would leave a scale that cannot be read.
    if (factor && !Ask_Degree("Enter factor 0: ", true, f0, true)) return false;
    for (int32_t k = 1; k <= n; ++k) {
        Pitch p;
        const std::string prompt = Degree_Prompt(factor   ? (interval ? "Enter interval factor" : "Enter factor")
                                                 : interval ? "Enter interval"
                                                            : "Enter pitch",
                                                 k);
        if (!Ask_Degree(prompt, factor, p)) return false;
        if (interval && factor)
            p = Scale_Bounded::Pitch_Of(work, k - 1) * (p / f0);
        else if (interval)
            p = p * Scale_Bounded::Pitch_Of(work, k - 1);
        Scale_Bounded::Set_Pitch(work, k, p);
    }
    // Factors are relative to factor 0: re-basing on it divides every degree by it.
    if (factor && !interval && n > 0) Scale_Bounded::Set_Pitch(work, 0, f0);
    return true;
}

}  // namespace

void Do_Input(std::string_view Slot, Command_Code Code) {
    const bool line = Code == Command_Code::INPUT_LINE || Code == Command_Code::INPUT_INTERVAL_LINE;
    int32_t slot = 0;
    try {
        slot = Scale_Desktop::Checked_Scale_Number(Slot);
    } catch (const Scale_Desktop::SCALE_NO_ERROR&) {
        if (!line) throw;
        // The user typed the pitches on the command line: ask for them into the current scale.
        Report_Error("Not a scale number, enter pitches on next line");
    }
    Scale work(Scale_Desktop::Max_Scale_Size());
    const bool complete = line ? Read_Line(work, Code == Command_Code::INPUT_INTERVAL_LINE) : Read_Degrees(work, Code);
    if (!complete) {
        Report_Cancelled();
        return;
    }
    Store(work, slot, Not_Ascending);
}

void Do_Input_Notation(std::string_view Code, std::string_view Slot) {
    const Pitch_Notations::Notation_Code system = Pitch_Notations::Value_Of_Code(Code);
    const int32_t slot = Scale_Desktop::Checked_Scale_Number(Slot);
    const std::string line = Ask_Line("Give all note names", Input_Capacity);
    if (line.empty()) {
        Report_Cancelled();
        return;
    }
    Scale work(Scale_Desktop::Max_Scale_Size());
    try {
        Scale_Changes::From_Note_Names(work, system, line);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error("Note name was not found");
        Scale_Win_Interface::Begin_Output(false);
        Scale_Win_Interface::Put_Line(line);
        Scale_Win_Interface::End_Output();
        return;
    }
    Store(work, slot, std::string(Not_Ascending) + ": " + line);
}

}  // namespace Scale_Callbacks
