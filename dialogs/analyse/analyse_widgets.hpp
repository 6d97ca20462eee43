// Widgets that several Analyse dialogs share.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/radiobutton.h>

#include <initializer_list>
#include <string_view>

#include "dialogs/dialog_base.hpp"

namespace Analyse_Widgets {

// The frame "Actions" of the dialog with the picture "approx.png" and the check button "Show
// _temperings too" (a border of 5 inside it); Rows come first, above it in the same frame.
Gtk::CheckButton* Add_Temperings_Check(Dialog_Base::Frame& dialog, bool active,
                                       std::initializer_list<Gtk::Widget*> rows = {});

// The check button "From _scale nr.:" and the scale-number chooser (insensitive) side by side,
// both with the hover text "Use the intervals of this scale".
struct From_Scale_Row {
    Gtk::Box* row = nullptr;  // managed; the caller packs it
    Gtk::CheckButton* check = nullptr;
    Gtk::Box* scale_spin = nullptr;
};
From_Scale_Row New_From_Scale_Row();

// Makes Kind the active kind of the dialog, then Text the entry's text (a change of kind empties
// the entry), and gives the entry the focus: a mode handed to the dialog by another window.
void Set_Kind_Text(Gtk::RadioButton& kind, Gtk::Entry& entry, std::string_view text);

}  // namespace Analyse_Widgets
