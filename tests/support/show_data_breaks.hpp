// Test helpers for SHOW DATA run in-process: the report of a scale with one break requested at
// the first full stop check after a line that begins with a given text, and the place of a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/control_c.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "model/scale_bounded.hpp"

namespace Show_Data_Breaks {

// The report's lines at the line width Width; an empty Trigger requests no break.
inline std::vector<std::string> Report_With_Break_After(const Scale_Bounded::Scale& s, const std::string& trigger,
                                                        int width = 400) {
    std::vector<std::string> lines;
    bool seen = false;
    bool fired = false;
    Control_C::Enable();
    Control_C::Set_Event_Pump([&] {
        if (seen && !fired) {
            fired = true;
            Control_C::Request_Break();
        }
    });
    Scale_Functions::Show_Data(
        [&](std::string_view line) {
            lines.emplace_back(line);
            if (!trigger.empty() && lines.back().rfind(trigger, 0) == 0) seen = true;
            return true;
        },
        s, width, 261.6255653005986);
    Control_C::Set_Event_Pump(nullptr);
    Control_C::Disable();
    return lines;
}

// The index of the line Text, or the number of lines when none is.
inline size_t Index_Of(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    return lines.size();
}

}  // namespace Show_Data_Breaks
