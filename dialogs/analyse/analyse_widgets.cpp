// Widgets that several Analyse dialogs share.
#include "dialogs/analyse/analyse_widgets.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Analyse_Widgets {

// The caller gets only the check button to read later; the box and the row around it are managed
// and belong to the dialog's frame.
Gtk::CheckButton* Add_Temperings_Check(Dialog_Base::Frame& dialog, bool active, std::initializer_list<Gtk::Widget*> rows) {
    auto* actions = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    actions->set_border_width(5);
    for (Gtk::Widget* row : rows) actions->pack_start(*row, false, false, 0);
    const Dialog_Base::Check_Row temperings = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("approx.png"), "Show _temperings too", "Also show temperings for the given parameter", active);
    actions->pack_start(*temperings.row, false, false, 0);
    dialog.Add_Frame("Actions").add(*actions);
    return temperings.check;
}

From_Scale_Row New_From_Scale_Row() {
    From_Scale_Row made;
    made.check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("From _scale nr.:"), true));
    Orvel_Tooltips::Set_Tooltip(*made.check, "Use the intervals of this scale");
    made.scale_spin = Scale_Spin_Pkg::Gtk_New("Use the intervals of this scale");
    // Matches the check button, which starts unticked. Nothing here links the two, so each dialog
    // has to connect the check's toggled signal itself.
    made.scale_spin->set_sensitive(false);
    made.row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    made.row->pack_start(*made.check, false, false, 0);
    made.row->pack_start(*made.scale_spin, false, false, 4);
    return made;
}

void Set_Kind_Text(Gtk::RadioButton& kind, Gtk::Entry& entry, std::string_view text) {
    // This has to come before set_text: the toggled handlers run inside set_active, and one that
    // empties the entry would otherwise wipe the new text. If the kind is already active, no
    // signal is sent.
    kind.set_active(true);
    entry.set_text(Glib::ustring(text.data(), text.size()));
    entry.grab_focus();
}

}  // namespace Analyse_Widgets
