// The history combo box of the dialogs: an entry (widget name "edit") with a drop-down list of
// the texts typed before. GTK 3 has no GtkCombo; this is a text combo box with entry. The list
// rules are those of gui/hist_combo_list.hpp; the history itself belongs to the caller and
// outlives the widget.
#pragma once

#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>

#include "gui/hist_combo_list.hpp"

namespace Hist_Combo_Pkg {

class Hist_Combo_Record : public Gtk::ComboBoxText {
public:
    Hist_Combo_Record() : Gtk::ComboBoxText(true) {}
    Gtk::Entry& Entry() { return *get_entry(); }
};

// A new history combo (managed): its entry empty, named "edit", Enter activating the window's
// default button, with the keyboard focus; the drop-down shows the list (Set_History).
Hist_Combo_Record* Gtk_New(History& list);
// The drop-down shows the list (an empty list becomes one empty item); the entry keeps its text.
void Set_History(Hist_Combo_Record& combo, History& list);
// Inserts the text at the front unless the list holds it already, and then shows the list.
void Add_To_History(std::string_view text, Hist_Combo_Record& combo, History& list);
// Add_To_History with the entry's text (dialogs call it on OK or Apply).
void Remember_Entry(Hist_Combo_Record& combo, History& list);
// Clear_History, and the drop-down shows the new list.
void Reset_History(Hist_Combo_Record& combo, History& list);

}  // namespace Hist_Combo_Pkg
