// The maximum difference of the approximation settings in a clickable box.
#include "dialogs/max_diff_box.hpp"

#include "desktop/scale_desktop.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "model/scale_math.hpp"

namespace Max_Diff_Box {

void On_Change_Settings() { Window_Registry::Show("Option_Dialog_Pkg", {"23"}); }

// A null event or another button does nothing.
bool On_Max_Diff_Clicked(const GdkEventButton* event) {
    if (event != nullptr && event->button == 1) On_Change_Settings();
    return false;
}

Gtk::EventBox* New_Max_Diff_Box(Gtk::Label& label, std::string_view tooltip) {
    // The box is managed, so the container the caller puts it into destroys it. A label has no
    // window of its own to receive clicks, hence the event box around it.
    auto* box = Gtk::manage(new Gtk::EventBox());
    box->add(label);
    box->add_events(Gdk::BUTTON_PRESS_MASK);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*box, tooltip);
    // The last argument connects the handler ahead of the toolkit's default one.
    box->signal_button_press_event().connect(
        Callback_Support::Guarded([](GdkEventButton* event) { return On_Max_Diff_Clicked(event); }, false), false);
    return box;
}

// Reads the setting at the moment of the call; a label already filled does not follow later
// changes.
std::string Max_Diff_Image() { return Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, true); }

}  // namespace Max_Diff_Box
