// The button row of a dialog that makes its own.
#include "dialogs/own_button_row.hpp"

namespace Own_Button_Row {

Gtk::ButtonBox& Add(Dialog_Base::Dialog_Window& dialog, std::initializer_list<Gtk::Button*> buttons) {
    auto* row = Gtk::make_managed<Gtk::ButtonBox>(Gtk::ORIENTATION_HORIZONTAL);
    row->set_spacing(25);
    dialog.get_action_area()->pack_end(*row, true, true, 0);
    dialog.Button_Box = row;
    // The buttons are packed into the dialog before one becomes the default, because GTK can only
    // set a default widget that is already inside a window.
    for (Gtk::Button* button : buttons) row->pack_start(*button, true, true, 0);
    // With an empty list the dialog gets an empty row and no default button.
    if (buttons.size() > 0) {
        Gtk::Button* first = *buttons.begin();
        // grab_default requires a widget that can be the default, so this must come first.
        first->set_can_default(true);
        first->grab_default();
    }
    return *row;
}

}  // namespace Own_Button_Row
