#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"

#include <cmath>

#include "interpreter/scale_win_interface.hpp"

namespace Scale_Callbacks {

void Illegal_Parameter(int point) { throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks", point)); }

Pitches::Pitch Degree_Value(const Pitches::Pitch& value, int point) {
    const double ratio = value.Ratio();
    if (!(ratio > 0.0) || !std::isfinite(ratio)) Illegal_Parameter(point);
    return value;
}

std::string Ask(std::string_view prompt, std::size_t capacity) {
    // Read the whole line the console holds, so that an answer too long for the buffer is seen
    // as such rather than cut to a shorter, different value.
    std::string answer = Scale_Win_Interface::Get_Line(prompt, false, Scale_Win_Interface::Read_Buffer_Size);
    if (!Text_Characters::Fits(answer, capacity)) Illegal_Parameter(5301);
    return answer;
}

void Refuse_Answer(int point) {
    if (!Scale_Win_Interface::Last_Answer_Queued()) return;
    Scale_Win_Interface::Flush_Deferred_Lines();
    Illegal_Parameter(point);
}

bool Ask_Yes_No(std::string_view prompt, bool default_yes) {
    const std::string answer = Ask(prompt);
    if (answer.empty()) return default_yes;
    return answer[0] == 'y' || answer[0] == 'Y';
}

Pitches::Pitch Ask_Pitch_Until_Read(std::string_view prompt, bool alt_syntax, bool exact_only, bool end_line) {
    for (;;) {
        const std::string answer = Ask(prompt);
        try {
            const Pitches::Pitch p = Scale_Desktop::Pitch_Parameter_Alt(answer, alt_syntax);
            if (!exact_only || p.Is_Rational()) return p;
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        }
        if (end_line)
            Scale_Win_Interface::Put_Line("Illegal pitch value");
        else
            Scale_Win_Interface::Put("Illegal pitch value");
        Refuse_Answer(5302);
    }
}

std::string Plain_Image(int64_t n) { return std::to_string(n); }

}  // namespace Scale_Callbacks
