// The "Temper" dialog (Modify > _Temper...): tempers out commas in the current scale with one line
// of the PROJECT/TEMPER family, "project/temper<qualifier> <commas>", the qualifier that of the
// chosen method (none for "_Same for each prime", "/logarithmic", "/minimax", "/msr",
// "/frobenius", "/rms_top", "/top", "/opt_et_rms", "/opt_et_top", "/weighted"). The command then
// asks for one more parameter, the ratio kept untempered (or, for the two optimal-val methods,
// the formal octave): the second row's text, possibly empty, is queued as that answer before the
// line runs. An empty comma text sends nothing and queues nothing. The comma text goes in whole,
// however long; a parameter too long for the interpreter gets its warning there.
//
// The comma drop-down: rebuilt at each opening from scratch, the fixed references "$y", "$u",
// "$s", "$r", "$q" and "%si", then the essential tempering commas of the then current scale
// (Scale_Intervals::Comma_List; none for a scale with a real pitch), each once, before the empty
// row. A comma text whose line reported no error (Success_Test::Command_Failed) goes to the
// front; there is no update routine.
//
// Kept for the run: the method (Method_Flags), so that the next opening starts with it.
//
// Other windows, through the window registry: "M_ultiply" opens "Multiply_Dialog_Pkg"; "Change
// Prime Co_efficients" opens "Option_Dialog_Pkg" with the focus "13" (the first prime's harmonic
// coefficient).
//
// Window registry: "Temper_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"
#include "gui/oct_entry.hpp"

namespace Temper_Dialog_Pkg {

class Temper_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Comma_Combo = nullptr;
    Gtk::Entry* Comma_Entry = nullptr;
    Gtk::Label* Untempered_Label = nullptr;
    Oct_Entry_Pkg::Oct_Entry_Record* Untempered_Combo = nullptr;
    Gtk::Entry* Untempered_Entry = nullptr;
    Gtk::RadioButton* Same_Radio = nullptr;
    Gtk::RadioButton* Logarithmic_Radio = nullptr;
    Gtk::RadioButton* Minimax_Radio = nullptr;
    Gtk::RadioButton* Msr_Radio = nullptr;
    Gtk::RadioButton* Opt_Et_Rms_Radio = nullptr;
    Gtk::RadioButton* Opt_Et_Top_Radio = nullptr;
    Gtk::RadioButton* Frobenius_Radio = nullptr;
    Gtk::RadioButton* Rms_Top_Radio = nullptr;
    Gtk::RadioButton* Top_Radio = nullptr;
    Gtk::RadioButton* Weighted_Radio = nullptr;
    Gtk::Button* Clear_Commas_Button = nullptr;
    Gtk::Button* Clear_Untempered_Button = nullptr;
    Gtk::Button* Coefficients_Button = nullptr;
    Gtk::Button* Undo_Button = nullptr;
    Gtk::Button* Multiply_Button = nullptr;
    Gtk::Button* Difference_Button = nullptr;
    Gtk::Button* Show_Differences_Button = nullptr;
};

// The open dialog, or nullptr.
Temper_Dialog_Record* Temper_Dialog();
// The comma entry's drop-down of the open window (see the header comment).
inline Hist_Combo_Pkg::History Comma_History;

void Show_Dialog();
void Install();

namespace Callbacks {

// The method remembered between openings: one flag per method but "_Same for each prime" (set
// when none is). All clear at start.
struct Method_Flags {
    bool Logarithmic = false;
    bool Minimax = false;
    bool Msr = false;
    bool Frobenius = false;
    bool Rms_Top = false;
    bool Top = false;
    bool Opt_Et_Rms = false;
    bool Opt_Et_Top = false;
    bool Weighted = false;
};
inline Method_Flags Flags;

// The qualifier of the first method set, in the order of the fields; empty when none is.
std::string_view Qualifier(const Method_Flags& flags);

void Apply();
// The second row follows the method: "_Formal octave:" with the octave list for the two
// optimal-val methods, else "_Don't temper:" with the prime list (an empty first row) and its
// tooltip. The typed text stays.
void On_Method_Toggled();
void On_Clear_Commas_Clicked();
void On_Clear_Untempered_Clicked();
void On_Coefficients_Clicked();
void On_Multiply_Clicked();

}  // namespace Callbacks

}  // namespace Temper_Dialog_Pkg
