// The "New Polychordal Scale" dialog: a chord (its intervals, "6:7:8"), a formal octave, the
// multiplicity and the number of chords chained downwards from 1/1, conjunct or disjunct. OK and
// Apply queue the four answers in the order POLYCHORD asks for them and submit "polychord" or
// "polychord/disjunct", then "show scale". The chords down never exceed the multiplicity. "_Get
// Scale" takes the current scale's pitches as the intervals; "_List..." opens the List of Chords,
// which can hand this dialog a chord (Show_Dialog, then Intervals_Entry's text).
//
// Window registry: "Poly_Dialog_Pkg", optionally one argument: a chord that replaces the text
// of the intervals entry (the List of Chords hands its chord so; while the dialog is open, a row
// chosen in that list becomes its chord too, Chord_Play_Hooks). Kept for the run: the intervals history and
// the multiplicity last applied. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Poly_Dialog_Pkg {

class Poly_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Intervals_Combo = nullptr;
    Gtk::Entry* Intervals_Entry = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::SpinButton* Multiplicity_Spin = nullptr;
    Gtk::SpinButton* Chords_Down_Spin = nullptr;
    Gtk::RadioButton* Disjunct_Radio = nullptr;
    Gtk::Button* Get_Scale_Button = nullptr;
};

// The open dialog, or nullptr.
Poly_Dialog_Record* Poly_Dialog();
// The intervals entry's history: its defaults, then what was applied, newest first.
inline Hist_Combo_Pkg::History Intervals_History;

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Show_Dialog, then the first argument, when given, becomes the intervals entry's text.
void Show_With_Chord(const Window_Registry::Arguments& arguments);
// Registers the dialog with the window registry.
void Install();

namespace Callbacks {
// The multiplicity of the next window: 3 at start-up, then the one last applied.
inline int Last_Multiplicity = 3;
void Apply();
void On_Get_Scale();
void On_Multiplicity_Changed();
}  // namespace Callbacks

}  // namespace Poly_Dialog_Pkg
