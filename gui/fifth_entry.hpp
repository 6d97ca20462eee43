// The generator field of the linear-temperament windows: a combo box with entry whose drop-down
// list holds the known temperaments (generator, period and name) of "lintemp.par" between a few
// fixed rows, and whose entry completes on the temperaments' names: picking a name writes its
// generator into the field and its period into the window's octave field. Both lists are built
// by the first field of the run and shared by every later one.
#pragma once

#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/liststore.h>

#include <functional>
#include <string>

#include "model/pitches.hpp"

namespace Fifth_Entry_Pkg {

class Fifth_Combo_Record : public Gtk::ComboBox {
public:
    explicit Fifth_Combo_Record(const Glib::RefPtr<Gtk::ListStore>& list);
    // The owning window's octave field, which a chosen completion fills with the period, and
    // what the window does after that (a new size suggestion, an evaluation). A field without
    // an owner gets nothing written.
    Gtk::Entry* Period_Entry = nullptr;
    std::function<void()> After_Match;
};

// The three text columns of both lists.
struct Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<Glib::ustring> first, second, third;
    Columns() {
        add(first);
        add(second);
        add(third);
    }
};
const Columns& List_Columns();

struct Field {
    Fifth_Combo_Record* combo = nullptr;  // managed
    Glib::RefPtr<Gtk::EntryCompletion> completion;
};

// A new generator field and its completion (the window keeps both).
Field Gtk_New();
Gtk::Entry& Get_Entry(Gtk::ComboBox& combo);
// The period of the row chosen from the drop-down list, or "<>" when the user typed the text.
std::string Selected_Value(Gtk::ComboBox& combo);
// Escape empties the entry and is consumed; other keys pass on.
bool On_Key_Press(Gtk::Entry& entry, const GdkEventKey* event);
// A chosen completion row: its generator into the field, its period into the owner's octave
// field, then the owner's follow-up; reported as handled.
bool On_Match_Selected(Fifth_Combo_Record& combo, const Gtk::TreeModel::iterator& row);
// A pitch as the lists show it: 11 decimals without trailing zeros ("700.0", "696.5784284662"),
// a ratio unchanged ("81/80").
std::string Pitch_Text(const Pitches::Pitch& pitch);
// The shared lists (built on first use).
Glib::RefPtr<Gtk::ListStore> Drop_Down_List();
Glib::RefPtr<Gtk::ListStore> Completion_List();
// Tests: forgets the shared lists, so that the next field builds them from the catalogue anew.
void Forget_Lists();

}  // namespace Fifth_Entry_Pkg
