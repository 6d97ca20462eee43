// The "Quantize" dialog (Modify > _Quantize...): puts the pitches (or the one-step intervals) of
// the current scale on a grid and composes one QUANTIZE line for it from three choices:
//   the resolution   Steps per octave of 1200 cents     "quantize <n>"
//                    Steps per octave of current scale  "quantize <n> %n"  (the window opens here)
//                    Step size in cents or as ratio     "quantize/pitch <step>"
//                    Linear quantization step           "quantize/linear <step>"
//   the method       nearest (no qualifier), "/truncate", "/ceiling", "/best", "/consistent",
//                    after the resolution's qualifier: "quantize/pitch/truncate 50"
//   the object       Pitches, or Intervals: "collapse" first, then the QUANTIZE line (the
//                    current-scale form refers to the octave of the scale before the collapse:
//                    "quantize 12 %n%32" with 30 scale memories), then "collapse/erect".
// The line is composed whole, however long the typed text. An empty entry sends nothing. The
// linear step knows neither the best mode nor the consistent method: choosing it greys both and
// falls back to the nearest value when one of them was chosen.
//
// Intervals: a "collapse" that reported an error sends nothing more (the quantization and the
// erection would work on the uncollapsed scale); after it, "collapse/erect" follows the QUANTIZE
// line whatever its outcome, since it puts the scale back together.
// History: the typed text joins the list only when every line sent reported nothing (no error,
// warning or cancellation). The list keeps "72", "53", "31" and every remembered text for the run.
//
// "_Fit to Mode of ET" sends "fit/mode" and then, for the two steps-per-octave resolutions and a
// typed number, "fit/mode <n>"; both are listings, no history.
// The hint "(=> Modify:Project to do this with any val)" opens "Project_Dialog_Pkg.Show_Val"
// without arguments: the Project window with "Proj_ect the val" active.
//
// Window registry: "Quantize_Dialog_Pkg", no arguments. No refresh routine. GUI thread only.
#pragma once

#include <gtkmm/eventbox.h>
#include <gtkmm/radiobutton.h>

#include "dialogs/dialog_base.hpp"
#include "gui/calc_button.hpp"

namespace Quantize_Dialog_Pkg {

class Quantize_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Resolution_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Resolution_Combo = nullptr;
    Gtk::Entry* Resolution_Entry = nullptr;
    // The resolution: "Steps per octave of _1200 cents" is chosen when none of the three is.
    Gtk::RadioButton* Octave_1200_Radio = nullptr;
    Gtk::RadioButton* Current_Scale_Radio = nullptr;
    Gtk::RadioButton* Step_Size_Radio = nullptr;
    Gtk::RadioButton* Linear_Radio = nullptr;
    // The method.
    Gtk::RadioButton* Nearest_Radio = nullptr;
    Gtk::RadioButton* Floor_Radio = nullptr;
    Gtk::RadioButton* Best_Radio = nullptr;
    Gtk::RadioButton* Consistent_Radio = nullptr;
    Gtk::RadioButton* Ceiling_Radio = nullptr;
    // The object: "_Pitches" is chosen when this is not.
    Gtk::RadioButton* Pitches_Radio = nullptr;
    Gtk::RadioButton* Intervals_Radio = nullptr;
    // The event box of the hint that opens the Project window.
    Gtk::EventBox* Project_Hint = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Fit_Button = nullptr;
};

// The open dialog, or nullptr.
Quantize_Dialog_Record* Quantize_Dialog();
// The entry's history: its defaults, then the texts remembered, newest first.
inline Hist_Combo_Pkg::History Resolution_History;

void Show_Dialog();
// Registers the dialog.
void Install();

namespace Callbacks {
void Apply();
// The label and the entry's tooltip follow the resolution.
void Adjust_To_Mode();
void On_Step_Size_Toggled();
void On_Linear_Toggled();
void On_Fit_To_Mode();
// Opens the Project window in its val mode; False: the press goes on.
bool On_Project_Hint_Pressed(GdkEventButton* event);
}  // namespace Callbacks

}  // namespace Quantize_Dialog_Pkg
