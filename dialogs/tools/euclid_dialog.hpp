// The "Show Euclidean Approximation" dialog (Tools > E_uclid...): the front of EUCLID, which
// lists for the current scale a number of iterations that subtract one of its step sizes from
// the larger ones (the rank chooses which: 1 the second largest, 2 the third ...), and of
// INSERT/RANKING and INSERT/INV_RANKING, which apply one such iteration. Its lines, with the
// spin buttons' texts as they show:
//   "C_alculate"                          "euclid <iterations> <rank>"
//   "A_pply Single Iteration"             "insert/ranking <rank>"
//   "Apply Single Iteration In_verse"     "insert/inv_ranking <rank>"
//   "_Show By Intervals"                  "show/interval scale"
//   "_Discard Smallest Interval"          "discard/smallest"
//   the undo button                       "undo"
// It does not open on an empty scale: the error box with the hint "First open (File:Open) or
// create (File:New) a scale" instead. While open it follows the current scale: Calculate and
// the two single iterations need two tones, and the rank runs from 1 to the note count less one
// (at least 1). The iterations start at twice the note count plus one and stay as typed.
// Nothing is saved.
//
// Window registry: "Euclid_Dialog_Pkg", no arguments. Refresh: "Euclid_Dialog_Pkg.Callbacks.Update"
// (scale group). GUI thread only.
#pragma once

#include <gtkmm/buttonbox.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Euclid_Dialog_Pkg {

// Calculate_Button is the frame's.
class Euclid_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Iterations_Spin = nullptr;
    Gtk::SpinButton* Rank_Spin = nullptr;
    Gtk::ButtonBox* Apply_Box = nullptr;
    Gtk::Button* Apply_Single_Button = nullptr;
    Gtk::Button* Apply_Inverse_Button = nullptr;
    Gtk::Button* Show_Intervals_Button = nullptr;
    Gtk::Button* Discard_Button = nullptr;
    Gtk::Button* Undo_Button = nullptr;
};

// The hint of the box that an empty scale gets instead of the dialog.
inline constexpr std::string_view Empty_Scale_Hint = "First open (File:Open) or create (File:New) a scale";

// The open dialog, or nullptr.
Euclid_Dialog_Record* Euclid_Dialog();
void Show_Dialog();
void Install();

namespace Callbacks {
void On_Calculate();
// Sensitivities and the rank's range from the current scale; nothing while the dialog is closed.
void Update();
}  // namespace Callbacks

}  // namespace Euclid_Dialog_Pkg
