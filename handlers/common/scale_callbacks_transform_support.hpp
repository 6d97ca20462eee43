// Small readers that the transforming commands share: optional degree numbers, the slot a
// command names, and the turning of a reader's refusal into the message its command gives.
#pragma once

#include <cstdint>
#include <string_view>

#include "desktop/scale_desktop.hpp"
#include "foundation/text.hpp"
#include "model/scale_bounded.hpp"

namespace Scale_Callbacks::Transform_Support {

// Scale_Desktop::Degree_Number of Text, or Default when Text is empty.
inline int32_t Degree_Or(std::string_view text, int32_t default_value) {
    return text.empty() ? default_value : Scale_Desktop::Degree_Number(Text_View(text));
}

// A degree number that must not be negative: PARAMETER_ERROR below 0.
inline int32_t Natural_Degree_Or(std::string_view text, int32_t default_value) {
    const int32_t d = Degree_Or(text, default_value);
    if (d < 0) throw Scale_Desktop::PARAMETER_ERROR("a negative degree");
    return d;
}

// The slot that Text names (Scale_Number: empty = the current scale).
inline Scale_Bounded::Scale& Slot_Of(std::string_view text) {
    return Scale_Desktop::Slot(Scale_Desktop::Scale_Number(Text_View(text)));
}

// The slot that Text names, every failure SCALE_NO_ERROR (Checked_Scale_Number).
inline int32_t Checked_Slot(std::string_view text) { return Scale_Desktop::Checked_Scale_Number(Text_View(text)); }

}  // namespace Scale_Callbacks::Transform_Support
