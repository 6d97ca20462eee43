// The pitch-bend resolution warning.
#include "gui/pb_warning.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "model/scale_math.hpp"

namespace Pb_Warning_Pkg {

namespace {

constexpr double Standard_Resolution = 4096.0;

}  // namespace

bool Is_Nonstandard(double resolution) {
    if (!std::isfinite(resolution)) return true;
    // std::round takes halves away from zero; a value beyond the 32-bit range cannot be the
    // standard one and is not converted at all.
    const double rounded = std::round(resolution);
    if (rounded > std::numeric_limits<int32_t>::max() || rounded < std::numeric_limits<int32_t>::min()) return true;
    return static_cast<int32_t>(rounded) != static_cast<int32_t>(Standard_Resolution);
}

bool Is_Nonstandard() { return Is_Nonstandard(Scale_Desktop::Pb_Resolution); }

std::string Warning_Text(double resolution) {
    return Orvel_Intl::Translate("Warning: nonstandard pitch bend resolution:") + Scale_Math::Float_Image(resolution, 1) +
           Orvel_Intl::Translate(" steps/100 cents");
}

Gtk::Label* New_Warning_Label() {
    auto* label = Gtk::make_managed<Gtk::Label>(Warning_Text(Scale_Desktop::Pb_Resolution));
    label->set_name("red_text");
    label->set_tooltip_text("orvel.ini: MIDI_Pb_Resolution");
    return label;
}

}  // namespace Pb_Warning_Pkg
