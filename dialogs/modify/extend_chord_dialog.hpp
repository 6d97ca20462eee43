// The "Extend Chord" dialog (Modify > E_xtend chord...): adds to the current scale the intervals
// that complete a chord ("4:5:6", or in parentheses) wherever at least a minimum number of its
// intervals is already there. OK and Apply send "extend/chord M I", M the minimum spin's text as
// it stands and I the chord entry's text as typed; only when that line succeeded the chord is
// remembered, "normalize" follows when "_Normalize result by 2/1" is on, and then "show scale".
// Apply is the default button, so Enter in the spin applies and keeps the window. The dialog
// checks nothing itself: the command reports a chord it cannot read.
//
// Window registry: "Extend_Chord_Dialog_Pkg", optionally one argument: a chord that replaces the
// chord entry's text (the List of Chords hands its chord so, also into the open window, and a
// row chosen in that list reaches the open window through Chord_Play_Hooks). Kept for
// the run: the chord history and the normalize choice of the last OK or Apply. No refresh
// routine. GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Extend_Chord_Dialog_Pkg {

class Extend_Chord_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Chord_Combo = nullptr;
    Gtk::Entry* Chord_Entry = nullptr;
    Gtk::SpinButton* Present_Spin = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
};

// The open dialog, or nullptr.
Extend_Chord_Dialog_Record* Extend_Chord_Dialog();
// The chords: the defaults, then what was applied successfully, newest first.
inline Hist_Combo_Pkg::History Chord_History;
// "_Normalize result by 2/1" at the last OK or Apply (off at start); a new window starts with it.
inline bool Normalize = false;

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Show_Dialog, then the first argument, when given, becomes the chord entry's text.
void Show_With_Chord(const Window_Registry::Arguments& arguments);
// Registers the dialog with the window registry.
void Install();

namespace Callbacks {
void Apply();
}  // namespace Callbacks

}  // namespace Extend_Chord_Dialog_Pkg
