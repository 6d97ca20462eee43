/*
 * Builds a scale-number chooser inside a caller's frame and ties it to the Scale window. Add_Rows
 * lays out the widgets and connects the handlers; a change of the number flows to the Scale
 * window, and Take_Number_From_Scale_Window brings that window's number back. Both directions need
 * the check to be on and the Scale window to be open. The state lives in the widgets, which the
 * Rows struct merely points to.
 */
#include "dialogs/view/scale_number_link.hpp"

#include <gtkmm/label.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "dialogs/view/scale_window.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Scale_Number_Link {

Rows Add_Rows(Gtk::Frame& frame, std::string_view label, std::string_view tooltip, int32_t initial,
              const std::function<std::function<void()>(std::function<void()>)>& guard,
              std::function<void()> changed) {
    Rows rows;
    auto* box = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    frame.add(*box);
    rows.Number_Row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    box->pack_start(*rows.Number_Row, false, false);
    rows.Scale_Spin = Scale_Spin_Pkg::Gtk_New(tooltip);
    Gtk::SpinButton& spin = Scale_Spin_Pkg::Get_Spin_Button(*rows.Scale_Spin);
    // The upper limit goes in before the initial number, since an adjustment cuts a value down to
    // the limit it has at that time.
    Scale_Spin_Pkg::Get_Adjustment(*rows.Scale_Spin)->set_upper(Scale_Desktop::Last_Slot());
    auto* text = Gtk::make_managed<Gtk::Label>(Orvel_Intl::Translate(label), true);
    text->set_mnemonic_widget(spin);
    rows.Number_Row->pack_start(*text, false, false, 1);
    rows.Number_Row->pack_start(*rows.Scale_Spin, false, false, 6);
    Scale_Spin_Pkg::Set_Scale_Number(*rows.Scale_Spin, initial);
    // The change handler is connected further down, so the refresh for the initial number is done
    // by hand.
    Scale_Spin_Pkg::On_Value_Changed(*rows.Scale_Spin);
    auto* select_row = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, 0);
    box->pack_start(*select_row, false, false, 2);
    select_row->pack_start(*Globals::Image_From_File("select.png"), false, false);
    rows.Select_Check = Gtk::make_managed<Gtk::CheckButton>(Orvel_Intl::Translate("_Select with Scale window"), true);
    Orvel_Tooltips::Set_Tooltip(*rows.Select_Check,
                                "Take scale number from Scale window instead. There you can also load a scale to any scale memory");
    select_row->pack_start(*rows.Select_Check, false, false);

    const Rows kept = rows;
    Scale_Spin_Pkg::Get_Adjustment(*rows.Scale_Spin)->signal_value_changed().connect(guard([kept, changed] {
        Scale_Spin_Pkg::On_Value_Changed(*kept.Scale_Spin);
        if (changed) changed();
        // With 7 chosen here, the Scale window's number goes to 7 as well. A 7 handed back from
        // there equals the value already set, so no further change is signalled and the exchange
        // ends.
        Scale_Window_Pkg::Scale_Window_Record* w = Scale_Window_Pkg::Window();
        if (w != nullptr && kept.Select_Check->get_active())
            w->Scale_Nr->set_value(Scale_Spin_Pkg::Get_Scale_Number(*kept.Scale_Spin));
    }));
    rows.Select_Check->signal_toggled().connect(guard([kept] {
        if (!kept.Select_Check->get_active()) {
            Scale_Spin_Pkg::Grab_Focus(*kept.Scale_Spin);
            return;
        }
        // An unchecked menu item is activated, and its handler opens the Scale window; if the item
        // is already checked, the open window is raised. The number is taken afterwards, when the
        // window can be there to give it.
        Gtk::CheckMenuItem* item =
            Main_Window_Pkg::Main_Window == nullptr ? nullptr : Main_Window_Pkg::Main_Window->Scale_Window_Check_Item;
        if (item != nullptr && item->get_active() && Scale_Window_Pkg::Window() != nullptr)
            Callback_Support::Present_Window(*Scale_Window_Pkg::Window());
        else if (item != nullptr)
            item->set_active(true);
        Take_Number_From_Scale_Window(kept);
    }));
    return rows;
}

void Take_Number_From_Scale_Window(const Rows& rows) {
    Scale_Window_Pkg::Scale_Window_Record* w = Scale_Window_Pkg::Window();
    if (w == nullptr || rows.Select_Check == nullptr || !rows.Select_Check->get_active()) return;
    Scale_Spin_Pkg::Set_Scale_Number(*rows.Scale_Spin, static_cast<int32_t>(std::lround(w->Scale_Nr->get_value())));
}

}  // namespace Scale_Number_Link
