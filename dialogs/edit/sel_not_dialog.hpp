// The notation selector "Select Notation System": a modal dialog that lists the available notation
// systems (code, title, number of divisions), previews the note names of the selected one degree
// by degree, and edits the parameters of the linear-temperament notation LT. Every choice of a
// notation system in the program goes through Select_Notation_System (through
// Callback_Support::Select_Notation_System, which Install makes answer with it).
//
// Each call builds a new dialog, runs a nested main loop until the dialog is gone and returns
// what OK (or a double-click on a row) left: the selected system. The selector does not make the
// system current; only for LT it acts itself: before it returns LT it submits
// "set lt_pars" with the generator, division, lower bound, octave and white-key count entered.
// Closing it in any other way (Cancel, the title bar's close box, Escape) yields nothing. The
// preview of LT parameters changes nothing that lasts except the white-key count (which the
// saved LT copy does not hold).
//
// Settings: "Notation_Dialog_Size" (700 650), the size requested, written whenever the dialog
// goes; "Notation_Dialog_Pos" (-1 -1; a negative x centres it on the calling window), written by
// OK and Cancel. GUI thread only.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/textview.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>

#include "dialogs/dialog_base.hpp"
#include "notation/pitch_notations.hpp"

namespace Sel_Not_Dialog_Pkg {

class Sel_Not_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    // The columns of the list: code, title (UTF-8) and number of divisions of the period.
    struct Columns : Gtk::TreeModelColumnRecord {
        Gtk::TreeModelColumn<Glib::ustring> code;
        Gtk::TreeModelColumn<Glib::ustring> title;
        Gtk::TreeModelColumn<int> division;
        Columns() {
            add(code);
            add(title);
            add(division);
        }
    };
    static const Columns& List_Columns();

    Glib::RefPtr<Gtk::TreeStore> List_Store;
    Gtk::TreeView* List_View = nullptr;
    Gtk::TreeViewColumn* Name_Column = nullptr;
    Gtk::Label* Names_Label = nullptr;
    Gtk::TextView* Names_View = nullptr;
    Gtk::Box* Lt_Box = nullptr;
    Gtk::SpinButton* Generator_Spin = nullptr;
    Gtk::SpinButton* Division_Spin = nullptr;
    Gtk::SpinButton* Lower_Bound_Spin = nullptr;
    Gtk::SpinButton* White_Keys_Spin = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
};

// What a call of the selector gives: Selected, and the chosen system (LT when nothing was chosen).
struct Result {
    bool Selected = false;
    Pitch_Notations::Notation_Code Code = Pitch_Notations::Notation_Code::LT;
};

// Builds and shows the selector (the conventional systems only when Conventional, titled "Select
// Conventional Notation System"), transient for the calling window (may be nullptr), and returns
// when it is gone.
Result Select_Notation_System(bool Conventional, Gtk::Window* Calling);

// The open selector, or nullptr (tests act on it from inside its loop).
Sel_Not_Dialog_Record* Instance();
// The list row of the system that was current when the list was filled (empty when that system
// is not listed).
Gtk::TreeModel::iterator Current_Row();

// Makes Select_Notation_System the program's notation selector (Callback_Support).
void Install();

namespace Callbacks {
// OK and a row's activation: the selected system becomes the result (for LT after the octave is
// checked and "set lt_pars" submitted), the position is stored and the dialog goes. With no
// selected row the dialog goes without a result. An octave of 1/1, or one Get_Pitch refuses,
// keeps the dialog open.
void Select_And_Close();
void On_Cancel();
// The selection changed: OK, its tooltip, the names view and its heading, the LT row.
void On_Selection_Changed();
// A spin value of LT changed: Preview_Lt_Parameters.
void Preview_Lt_Parameters();
// The names of the system's degrees 0 to Division in the names view ("(no view)" for 1).
void Show_Names(Pitch_Notations::Notation_Code System, int Division);
}  // namespace Callbacks

}  // namespace Sel_Not_Dialog_Pkg
