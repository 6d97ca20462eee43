// The "Discard or Split" dialog (Modify > _Discard or split...): removes pitches from the current
// scale or inserts pitches into its steps. The option chooses the line sent with the typed
// interval X:
//   Discard _smaller or equal        "discard X"            X remembered
//   Discard _equal                   "discard/equal X"      X remembered
//   Discard s_mallest                "discard/smallest"
//   Discard size _rank               "discard/ranking X"    (X a rank: the label reads "Rank:")
//   Discard _non-superparticular     "discard/nonsuper"
//   _Temper smallest                 "discard/temper K"     K the scale of the fixed pitches
//   Insert _upwards                  "insert/split X"       X remembered
//   Insert down_wards                "insert/inv_split X"   X remembered
//   Insert me_diants                 "insert/mediant X"     X remembered
//   Insert _golden mediants          "insert/golden X"      X remembered
// An empty X sends nothing in the options that take it. X joins the history after a line that
// reported nothing (no error, warning or cancellation). The entry is greyed in the three options
// that take no interval; in "Discard s_mallest" and "_Temper smallest" it shows the current
// scale's smallest step, and leaving them (or entering or leaving "Discard _non-superparticular")
// empties it. The scale number is sensitive only in "_Temper smallest". The entry's tooltip and
// the help subject ("DISCARD", "DISCARD/EQUAL", ..., "INSERT/GOLDEN") follow the option. Each
// opening starts in "Discard _smaller or equal" with the entry empty; the history (its nine
// defaults "256/255", "$w", "$s", "$y", "$q", "$p", "$o", "$k", "$d" given once) lives for the run.
//
// Refresh: "Discard_Dialog_Pkg.Callbacks.Update" (scale group): the scale number's size label and
// the smallest step shown.
// Window registry: "Discard_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"

namespace Discard_Dialog_Pkg {

class Discard_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Interval_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Interval_Combo = nullptr;
    Gtk::Entry* Interval_Entry = nullptr;
    // "Discard _smaller or equal" is the option when none of the nine below is active.
    Gtk::RadioButton* Smaller_Radio = nullptr;
    Gtk::RadioButton* Equal_Radio = nullptr;
    Gtk::RadioButton* Smallest_Radio = nullptr;
    Gtk::RadioButton* Upwards_Radio = nullptr;
    Gtk::RadioButton* Downwards_Radio = nullptr;
    Gtk::RadioButton* Temper_Radio = nullptr;
    Gtk::RadioButton* Nonsuper_Radio = nullptr;
    Gtk::RadioButton* Mediant_Radio = nullptr;
    Gtk::RadioButton* Golden_Radio = nullptr;
    Gtk::RadioButton* Rank_Radio = nullptr;
    // The scale-number chooser (Scale_Spin_Pkg) of the fixed pitches.
    Gtk::Box* Scale_Number_Spin = nullptr;
};

// The open dialog, or nullptr.
Discard_Dialog_Record* Discard_Dialog();
// The entry's history: the texts remembered, newest first, and the defaults.
inline Hist_Combo_Pkg::History Interval_History;

void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// Sensitivity, label, entry tooltip and help subject follow the option.
void Adjust_To_Mode();
// The option whose state changed.
void On_Mode_Toggled(Gtk::RadioButton& option);
void On_Scale_Number_Changed();
void Update();
}  // namespace Callbacks

}  // namespace Discard_Dialog_Pkg
