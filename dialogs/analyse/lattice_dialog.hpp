// The "Show Lattice" dialog (Analyse > _Lattice and player...): the current scale as a lattice
// diagram in the output view, spanned by a horizontal and a vertical factor and an optional depth
// factor, rectangular or triangular, or as a tonality-diamond diagram; pitches as asterisks or
// note names. OK and Apply send one line (P is "<horizontal> <vertical> <depth>", so it ends
// with a blank when the depth is empty):
//   "lattice " P, "lattice/triangular " P, "lattice/notation " P, "lattice/triangular/notation " P
//   "lattice/diamond", "lattice/diamond/notation"        (no factors)
// OK, Apply and "_2D Play Lattice" are insensitive while the horizontal or vertical factor is
// blank. The three "Next Prime" buttons turn a whole number N >= 1 into the smallest prime above
// it; the depth's skips the primes of the other two factors.
//
// "_2D Play Lattice" (the default button) opens "Diamond_Dialog_Pkg" in the diamond kind;
// otherwise it reads both factors as pitches (an unreadable one: the pitch error box, nothing
// opened) and opens "Lat_Play_Dialog_Pkg" with three arguments: the horizontal and the vertical
// factor as pitch texts (a ratio "n/d", else cents with 6 decimals) and "true" or "false" for
// the triangular layout.
//
// History: the three factors join their lists after a line that reported no error (warnings
// count as success), also after a diamond line; the two factors always after a play.
//
// Refresh: "Lattice_Dialog_Pkg.Callbacks.Update" (scale-or-notation group): the notation field
// shows the current system; the note "Non-rational pitches may not be all shown" is shown exactly
// while the current scale holds a pitch that is no ratio (shown from building until the first
// refresh).
//
// Window registry: "Lattice_Dialog_Pkg", no arguments. Kept for the run: the three histories,
// the kind at the last Apply or play and the note display at the last Apply. GUI thread only.
#pragma once

#include <gtkmm/frame.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"
#include "gui/not_entry.hpp"

namespace Lattice_Dialog_Pkg {

class Lattice_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Frame* Factors_Frame = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Horizontal_Combo = nullptr;
    Gtk::Entry* Horizontal_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Vertical_Combo = nullptr;
    Gtk::Entry* Vertical_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Depth_Combo = nullptr;
    Gtk::Entry* Depth_Entry = nullptr;
    Gtk::RadioButton* Rectangular_Radio = nullptr;
    Gtk::RadioButton* Triangular_Radio = nullptr;
    Gtk::RadioButton* Diamond_Radio = nullptr;
    Gtk::RadioButton* Asterisks_Radio = nullptr;
    Gtk::RadioButton* Names_Radio = nullptr;
    Not_Entry_Pkg::Not_Entry_Record* Notation_Combo = nullptr;
    Gtk::Label* Non_Rational_Label = nullptr;
    Gtk::Button* Play_Button = nullptr;
    // The next-prime buttons of the horizontal, vertical and depth rows.
    Gtk::Button* Next_Horizontal_Button = nullptr;
    Gtk::Button* Next_Vertical_Button = nullptr;
    Gtk::Button* Next_Depth_Button = nullptr;
    Gtk::Button* Selector_Button = nullptr;
};

inline Hist_Combo_Pkg::History Horizontal_History;
inline Hist_Combo_Pkg::History Vertical_History;
inline Hist_Combo_Pkg::History Depth_History;
// The kind and the note display a new window starts with.
inline bool Triangular = false;
inline bool Diamond = false;
inline bool Show_Names = false;

// The open dialog, or nullptr.
Lattice_Dialog_Record* Lattice_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void On_Play_Lattice();
void Update();
void On_Factor_Changed();
void On_Kind_Toggled();
// A whole number N >= 1 (blanks around it allowed) becomes the smallest prime above N; any
// other text, and a number whose successor does not fit, is left as it is.
void Set_Next_Prime(Gtk::Entry& entry);
// The depth's button: Set_Next_Prime until the depth differs from both other factors or stops
// changing.
void On_Next_Depth();
}  // namespace Callbacks

}  // namespace Lattice_Dialog_Pkg
