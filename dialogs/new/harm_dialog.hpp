// The "New Harmonic Scale" window: a run of harmonics (subharmonics when the last is below the
// first) from a first to a last number, skipping by a step, as an arithmetic sequence with a
// common difference, or as a surd scale (the square roots of the harmonic numbers plus a
// constant). OK and Apply submit one HARMONIC line ("harmonic", "harmonic/arithmetic",
// "harmonic/surd"), first and last with five decimals; an empty common difference submits
// nothing. After a command that reported no error: the step enters its history (the common
// difference as typed; a skip step other than 1 with five decimals), then "normalize" (when
// chosen) and "show scale". A status line counts the tones the command will make, by building
// the scale as the command does (Tone_Count: the values read as the command reads them, so
// that a decimal common difference is an exact ratio), and names an overtone or undertone series.
//
// Window registry: "Harm_Dialog_Pkg", no arguments. "Open _Play dialog" applies and opens
// "Diamond_Dialog_Pkg" (no arguments) whatever the outcome. Kept for the run: first, last, the
// mode and the normalize check as last applied, and the step history. GUI thread only.
#pragma once

#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <cstdint>
#include <string>

#include "dialogs/dialog_base.hpp"

namespace Harm_Dialog_Pkg {

class Harm_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* First_Spin = nullptr;
    Gtk::SpinButton* Last_Spin = nullptr;
    Gtk::SpinButton* Step_Spin = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Step_Combo = nullptr;
    Gtk::Entry* Step_Entry = nullptr;
    Gtk::Label* Step_Label = nullptr;
    Gtk::RadioButton* Skip_Radio = nullptr;
    Gtk::RadioButton* Arithmetic_Radio = nullptr;
    Gtk::RadioButton* Surd_Radio = nullptr;
    Gtk::Label* Count_Label = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    Gtk::Button* Swap_Button = nullptr;
    Gtk::Button* Play_Button = nullptr;
};

// The open window, or nullptr.
Harm_Dialog_Record* Harm_Dialog();
inline double Harm_First = 2.0;
inline double Harm_Last = 16.0;
inline bool Harm_Arithmetic = false;
inline bool Harm_Surd = false;
inline bool Harm_Normalize = false;
inline Hist_Combo_Pkg::History Harm_Step_History;

// The number of tones HARMONIC makes of first, last and the step text (the common difference,
// the constant term or the skip step) in the mode, at the scale capacity, reduced by 2/1 when
// normalized; the errors of the readers and of the generators pass (Scale_Bounded::OVERFLOW
// beyond the capacity).
int32_t Tone_Count(double first, double last, const std::string& step, bool arithmetic, bool surd, bool normalize);

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void Update_Count();
void Set_Kind();
void Show_Step_Widget();
void On_Kind_Toggled();
void On_Swap();
void On_Open_Play();
}  // namespace Callbacks

}  // namespace Harm_Dialog_Pkg
