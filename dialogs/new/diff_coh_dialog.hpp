// The "New Differentially Coherent Scale" window: a scale whose difference tones fall on scale
// positions, as a subset of an equal division whose difference tones all land on one target
// interval class (EQUALTEMP/DIFFERENTIAL, its three answers queued), as a subset of a harmonic
// series (HARMONIC/DIFFERENTIAL) or as that subset nearest to a scale memory (HARMONIC/NEAREST).
// The spin buttons keep their ranges within the size and the kind: the class within 1 .. N - 1
// (proposing the target class where the class's difference tone lies) or, as the first harmonic,
// within N .. 1000000; the class returns to 1 only when the kind changes back to the common
// difference tone, so that a first harmonic does not carry over and a chosen class stays. For the
// harmonic kinds a label shows the maximum-difference setting (SET MAXDIFF), kept up to date by
// the refresh routine "Diff_Coh_Dialog_Pkg.Callbacks.Update". "show scale" follows a command that
// reported no error.
//
// Window registry: "Diff_Coh_Dialog_Pkg", no arguments. "Farey A_pproximation" opens
// "Farey_Dialog_Pkg" with the arguments "Minimal _difference" (the method), "1000000" (the
// order) and "" (the prime limit). Kept for the run: the kind of the last Apply. GUI thread only.
#pragma once

#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Diff_Coh_Dialog_Pkg {

class Diff_Coh_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Size_Spin = nullptr;
    Gtk::ComboBox* Octave_Combo = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Label* Class_Label = nullptr;
    Gtk::Label* Max_Diff_Label = nullptr;
    Gtk::SpinButton* Class_Spin = nullptr;
    Gtk::SpinButton* Target_Spin = nullptr;
    Gtk::SpinButton* Exclude_Spin = nullptr;
    Gtk::RadioButton* Common_Radio = nullptr;
    Gtk::RadioButton* Harmonic_Radio = nullptr;
    Gtk::RadioButton* Nearest_Radio = nullptr;
    Gtk::SpinButton* Scale_Nr_Spin = nullptr;
    Gtk::Button* Locations_Button = nullptr;
    Gtk::Button* Farey_Button = nullptr;
    // The kind that Adjust_Parameters last saw (True: a harmonic kind).
    bool Was_Harmonic = false;
};

// The open window, or nullptr.
Diff_Coh_Dialog_Record* Diff_Coh_Dialog();
// The radio buttons as at the last Apply.
inline bool Diff_Coh_Harmonic = false;
inline bool Diff_Coh_Nearest = false;

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void Adjust_Parameters();
void Update();
void On_Scale_Nr_Changed();
void On_Show_Locations();
void On_Farey();
}  // namespace Callbacks

}  // namespace Diff_Coh_Dialog_Pkg
