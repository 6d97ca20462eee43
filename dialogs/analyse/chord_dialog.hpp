// The "Show Chord Presence" dialog (Analyse > Show ch_ord presence..., the List of Chords): the
// search of the current scale for chords, in three modes, one CHORDS line per Apply (S(x) is a
// spin value rounded, with one leading blank when not negative, else its minus sign):
//   position or name pattern   "chords/match[/constrained] <pattern>" S(size), the pattern quoted
//                              when it holds a blank, a tab or "/"; an empty pattern is "*"
//   odd limit                  "chords/odd_limit <odd limit>"
//   harmonics                  "chords[/constrained]" S(first) S(last) S(size)
// The mode sets the first row (pattern combo, or the first spin with or without the last
// harmonic), the size's bounds and the help subject ("CHORDS/MATCH", "CHORDS/ODD_LIMIT",
// "CHORDS"). "Show _All" sends "chords/all_show"; "Chan_ge" opens the options window on its
// maximum difference ("Option_Dialog_Pkg", "23"). The pattern entry completes the words of the
// chord list's names.
//
// Kept for the run: the pattern history (a pattern holding ":" or "/", such as "4:5:6", is sent
// but not remembered) and the last applied values of each mode. Across runs: the state of
// "Co_nstrained", the setting "Chord_Dialog_Constrain" (true), written by Apply in the pattern
// and harmonic modes.
//
// Refresh: "Chord_Dialog_Pkg.Callbacks.Update" (notation group): the maximum-difference label.
//
// Window registry: "Chord_Dialog_Pkg", optionally one argument: a chord name (from the List of
// Chords) that becomes the pattern, with the pattern mode chosen. While the dialog is open, a row
// chosen in that list does the same (Chord_Play_Hooks). GUI thread only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Chord_Dialog_Pkg {

class Chord_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Pattern_Combo = nullptr;
    Gtk::Entry* Pattern_Entry = nullptr;
    Gtk::Label* Mode_Label = nullptr;
    Gtk::Box* First_Row = nullptr;
    Gtk::Box* Last_Harmonic_Box = nullptr;
    Gtk::SpinButton* First_Spin = nullptr;
    Gtk::SpinButton* Last_Harmonic_Spin = nullptr;
    Gtk::SpinButton* Size_Spin = nullptr;
    Gtk::CheckButton* Constrained_Check = nullptr;
    Gtk::Label* Max_Difference_Label = nullptr;
    Gtk::Button* List_Button = nullptr;
    Gtk::Button* Get_From_Scale_Button = nullptr;
    Gtk::Button* Change_Button = nullptr;
    Gtk::RadioButton* Pattern_Radio = nullptr;
    Gtk::RadioButton* Odd_Limit_Radio = nullptr;
    Gtk::RadioButton* Harmonic_Radio = nullptr;
    Gtk::Button* Show_All_Button = nullptr;
};

inline Hist_Combo_Pkg::History Pattern_History;
inline double Odd_Limit_Value = 3;
inline double First_Harmonic_Value = 3;
inline double Last_Harmonic_Value = 6;
inline double Harmonic_Size_Value = 3;
inline double Pattern_Size_Value = 0;
// The largest chord size of the chord list, taken at each building.
inline double Size_Bound = 0;

// The open dialog, or nullptr.
Chord_Dialog_Record* Chord_Dialog();
void Show_Dialog();
// Show_Dialog; with a chord name, the pattern mode with that name as the pattern.
void Show_With_Pattern(const Window_Registry::Arguments& arguments);
void Install();
// The words the pattern entry completes: each word of the chord list's names once (letter case
// ignored), in byte order, without words of one character and "and", "of", "with".
Hist_Combo_Pkg::History Completion_Words();

namespace Callbacks {
void Apply();
void Set_Mode();
void On_Harmonic_Range_Changed();
void On_Get_From_Scale();
void Show_Max_Difference(bool sensitive);
void Update();
}  // namespace Callbacks

}  // namespace Chord_Dialog_Pkg
