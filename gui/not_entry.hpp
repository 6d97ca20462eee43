// The notation field: a combo box with entry whose list holds the code of every available
// notation system (LT, E5, P5, S5, E7 ...) in catalogue order, with inline completion on the same
// list (the list goes in when the drop-down first opens, the completion when the entry first
// takes the focus). The staff form leaves out the systems that are not named by nominals with accidentals.
// The entry takes at most 7 characters. Windows read the entry's text; with On_Changed every
// change of a text of two or more characters that names a system other than the current one runs
// "set notation " and the text as typed.
#pragma once

#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/liststore.h>

namespace Not_Entry_Pkg {

class Not_Entry_Record : public Gtk::ComboBox {
public:
    explicit Not_Entry_Record(bool staff_only);

    // The list's one column: the code text.
    struct Columns : Gtk::TreeModelColumnRecord {
        Gtk::TreeModelColumn<Glib::ustring> code;
        Columns() { add(code); }
    };
    static const Columns& List_Columns();
    // The list, filled when first asked for.
    Glib::RefPtr<Gtk::ListStore> List() const;

    // The entry gets its completion on the list, once, when it first takes the keyboard focus
    // (the list goes into the combo when its drop-down first opens).

private:

    bool staff_only_;
    mutable Glib::RefPtr<Gtk::ListStore> list_;
};

// A new notation field (managed) showing the current notation system.
Not_Entry_Record* Gtk_New(bool staff_only);
Gtk::Entry& Get_Entry(Gtk::ComboBox& combo);
// Writes the current system's code into the entry and its title into the combo's hover text.
void Show_Current(Not_Entry_Record& combo);
// From now on every change of the field runs Apply_Notation.
void On_Changed(Not_Entry_Record& combo);
// From now on every change of the field runs Show_Title.
void On_Changed_Show_Title(Not_Entry_Record& combo);
// With a text of at least two characters that names a system other than the current one: runs
// "set notation " followed by the text as typed. A text that names nothing does nothing.
void Apply_Notation(Not_Entry_Record& combo);
// With a text of at least two characters that names a system: that system's title as hover text.
void Show_Title(Not_Entry_Record& combo);

}  // namespace Not_Entry_Pkg
