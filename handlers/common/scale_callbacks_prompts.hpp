// The questions that handlers ask beyond their three parameter texts, and the guard that turns
// the range failures of their readers into an illegal parameter.
//
// An answer is one line, taken from the running command file or typed, read into a buffer of a
// fixed size (80 characters unless the handler says otherwise). An answer longer than its
// buffer is refused as SCALE_DESKTOP.PARAMETER_ERROR ("Illegal parameter"): it is never cut and
// then read as some other value. Every question may also end the command as the console's
// Get_Line does (Cancelled, the end of the command file, a stop).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "model/pitches.hpp"

namespace Scale_Callbacks {

// The size of a handler's answer buffer.
inline constexpr std::size_t Answer_Capacity = 80;

// Raises SCALE_DESKTOP.PARAMETER_ERROR, raised at Point of "scale_callbacks".
[[noreturn]] void Illegal_Parameter(int point);

// Value unchanged when a scale can hold it as a degree: a finite frequency ratio above 0. The
// calculator gives 0 for the difference of equal pitches ("3/2 min 3/2"); a degree of ratio 0 has
// no size, and no listing, scale file or step can be made of it: PARAMETER_ERROR at Point.
Pitches::Pitch Degree_Value(const Pitches::Pitch& value, int point);

// Writes Prompt and returns the answer; PARAMETER_ERROR for an answer of more than Capacity
// characters.
std::string Ask(std::string_view prompt, std::size_t capacity = Answer_Capacity);

// Ask; the empty answer gives Default, another is read by Reader.
template <class T, class Reader>
T Ask_Or(std::string_view prompt, T default_value, Reader reader) {
    const std::string answer = Ask(prompt);
    return answer.empty() ? default_value : static_cast<T>(reader(Text_View(answer)));
}

// Called by a question that refuses its answer and asks again, once it has said why: an answer
// that a window queued is not asked for again, since the window's next answers would be read as
// the following ones (its next answer as this one, and so on, and then the user asked for the
// rest). The queue is emptied and the command fails (PARAMETER_ERROR, raised at Point). Nothing
// for an answer typed or read from a command file: that question is asked again.
void Refuse_Answer(int point);

// Ask; the empty answer gives Default, another means yes exactly when it begins with "y" or "Y".
bool Ask_Yes_No(std::string_view prompt, bool default_yes);

// Asks until the answer reads as a pitch (Alt_Syntax: a decimal number is an exact ratio, else
// it is cents), and with Exact_Only as an exact ratio. Each refused answer writes "Illegal pitch
// value", ending the line when End_Line is set, and the question is asked again (Refuse_Answer). An answer
// longer than the buffer ends the command (PARAMETER_ERROR); other failures of the reader (a
// pitch memory that does not exist) pass on.
Pitches::Pitch Ask_Pitch_Until_Read(std::string_view prompt, bool alt_syntax, bool exact_only, bool end_line);

// The decimal digits of N without the leading blank of the integer image (Int_Utilities::Image):
// "12", "-3".
std::string Plain_Image(int64_t n);

// Runs Step; a range failure (CONSTRAINT_ERROR) inside it becomes PARAMETER_ERROR.
template <class Step>
void Checked(Step step) {
    try {
        step();
    } catch (const CONSTRAINT_ERROR&) {
        Illegal_Parameter(5140);
    }
}

}  // namespace Scale_Callbacks
