// The offset completion: an entry completion that offers the note names of one notation system
// with their sizes in cents (" 0.000", " 100.000" ...), completing on the name. A window attaches
// it to an entry of its own and fills it for the system it shows.
#pragma once

#include <gtkmm/entrycompletion.h>
#include <gtkmm/liststore.h>

#include "notation/pitch_notations.hpp"

namespace Offset_Completion_Pkg {

struct Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> name;   // 0
    Gtk::TreeModelColumn<Glib::ustring> cents;  // 1
    Columns() {
        add(name);
        add(cents);
    }
};
const Columns& List_Columns();

// A new completion with two text cells per row, completing on the name; it has no list yet.
Glib::RefPtr<Gtk::EntryCompletion> Gtk_New();
// A new list for the system: for each equal step k of its period, its name (and a second row
// for the rest when the system gives alternative names; the Pythagorean-based systems, whose
// names are words, one row) with the step's size in cents; a system of one division or none
// gives an empty list. It becomes the completion's list.
void Fill(Pitch_Notations::Notation_Code notation, const Glib::RefPtr<Gtk::EntryCompletion>& completion);

}  // namespace Offset_Completion_Pkg
