// The octave field: a combo box with entry for a formal octave (interval of equivalence) or, in
// its prime form, a prime. The octave list holds n/1 for n from Octave_Entry_High (6) down to 2,
// then 1200/m cents (8 decimals) for m from 2 up to Octave_Entry_Low (26), then "%n", "$0" and
// "$1"; the entry starts with "2/1". The prime list holds the primes of the prime table (at
// least 99 of them when asked); the entry starts with "2". Either list may begin with an empty
// row. No completion. The list goes into the combo when its drop-down first opens.
#pragma once

#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/liststore.h>

namespace Oct_Entry_Pkg {

class Oct_Entry_Record : public Gtk::ComboBox {
public:
    Oct_Entry_Record(bool primes, bool at_least_99, bool empty_row);

    struct Columns : Gtk::TreeModelColumnRecord {
        Gtk::TreeModelColumn<Glib::ustring> text;
        Columns() { add(text); }
    };
    static const Columns& List_Columns();
    Glib::RefPtr<Gtk::ListStore> List() const { return list_; }
    // Refills the drop-down with the octave or the prime list; the entry keeps its text.
    void Fill(bool primes, bool at_least_99, bool empty_row);

private:
    Glib::RefPtr<Gtk::ListStore> list_;
};

// Initialize, then the widget names "list" (the combo) and "edit" (its entry), and Enter in the
// entry activates the window's default button.
Oct_Entry_Record* Gtk_New(bool primes, bool at_least_99 = false, bool empty_row = false);
// A new field (managed) with its list and starting text, without widget names.
Oct_Entry_Record* Initialize(bool primes, bool at_least_99 = false, bool empty_row = false);
Gtk::Entry& Get_Entry(Gtk::ComboBox& combo);

}  // namespace Oct_Entry_Pkg
