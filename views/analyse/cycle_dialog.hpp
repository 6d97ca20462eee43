// The Show Cycle window: how the current scale deviates from a cycle of a formal fifth (any
// generator). It composes the lines of SHOW CYCLE (the generator and the degree queued as the
// answers to its two prompts) and SHOW BESTCYCLE (the least-squares generator of the degree) and
// starts four plots through gnuplot (gui/scale_plot.hpp) with its generator and degree: the cycle
// plot, the 3D transposition plot, the scale attribute plot and the 3D attribute plot. One window
// at a time, a dialog beside the main window (Analyse > Show cycle..., and View > Plots > Cycle
// plot..., after which Enter starts the cycle plot), placed at the mouse; its options and the
// generator history (Cycle_Dialog_Pkg::Generator_History, gui/generator_history.hpp) last for the
// run. GUI thread only.
//
// The lines, by the options:
//   least squares:                    "show bestcycle 7"  ("show/interval bestcycle 7" with the difference)
//   otherwise, after queuing "3/2" and "7":
//     comma fractions                 "show/commaparts cycle"
//     difference                      "show/cents/interval cycle"
//     neither                         "show/cents cycle"
// Comma fractions switch least squares off and grey it and the difference option. The Help
// button's subject is SHOW BESTCYCLE with least squares, else SHOW CYCLE.
//
// While the current scale is empty (a command emptied it with the window open) OK, Apply and the
// four plot buttons are insensitive and the status is left as it was; the window follows the
// scale again when it has tones.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/dialog.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>

#include "gui/generator_history.hpp"
#include "gui/hist_combo.hpp"
#include "gui/window_registry.hpp"

namespace Cycle_Dialog_Pkg {

class Cycle_Dialog_Record : public Gtk::Dialog {
public:
    Cycle_Dialog_Record() = default;
    Gtk::Button* Ok_Button = nullptr;
    Gtk::Button* Apply_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    Gtk::Button* Get_Button = nullptr;  // "_Get From Scale"
    Hist_Combo_Pkg::Hist_Combo_Record* Fifth_Combo = nullptr;
    Gtk::Entry* Fifth_Entry = nullptr;
    Gtk::SpinButton* Degree_Spin = nullptr;
    Gtk::CheckButton* Least_Squares_Check = nullptr;
    Gtk::CheckButton* Difference_Check = nullptr;
    Gtk::CheckButton* Comma_Check = nullptr;
    Gtk::Button* Cycle_Plot_Button = nullptr;
    Gtk::Label* Status_Label = nullptr;     // "Not a complete cycle" or empty
    Gtk::Label* Attribute_Label = nullptr;  // "Current attribute is ..."
    // The other controls the handlers connect.
    Gtk::Button* Cancel_Button = nullptr;
    Gtk::Button* Transposition_Plot_Button = nullptr;
    Gtk::Button* Attributes_Plot_Button = nullptr;
    Gtk::Button* Transposition_Attributes_Plot_Button = nullptr;
    Gtk::EventBox* Attribute_Box = nullptr;
};

// The fifth entry's history: the generator history that the New Temperament window shares.
inline Hist_Combo_Pkg::History& Fifth_History = Generator_History;

// The options, kept for the run (not in the settings).
inline bool Least_Squares = false;
inline bool Show_Difference = false;
inline bool Comma_Fractions = false;

// The window, or nullptr while it is closed.
Cycle_Dialog_Record* Instance();
// Refuses an empty scale, then opens the window (or presents the open one); with the argument
// "plot" (View > Plots) the "Cycle _Plot" button becomes the default.
void Show_Dialog(const Window_Registry::Arguments& arguments);
// Destroys the open window; nothing when none is open.
void Destroy_Window();
// The start-up state: no window, the options off, the generator history empty; registers the
// window "Cycle_Dialog_Pkg".
void Initialize_Module();

namespace Callbacks {

// Follows the current scale and attribute: the sensitivity of the fifth and the options, the
// degree's check, the tooltips and the Help subject, the attribute label. Nothing while closed.
void Update();
// The fifth entry's text changed: the degree of as many average steps, and whether it can be
// plotted.
void Fifth_Changed();
// The degree: "Not a complete cycle" when it shares a factor with the scale size; with least
// squares the generator that fits it best.
void Check_Degree();
// Composes and runs the command lines (see the header comment).
void Apply();
void On_Ok();
void On_Apply();
void On_Cancel();
void Get_From_Scale();
void Option_Toggled();
void Cycle_Plot_Clicked();
void Transposition_Plot_Clicked();
void Attributes_Plot_Clicked();
void Transposition_Attributes_Plot_Clicked();
// A left click on the attribute label opens the options window at its attribute entry.
bool Attribute_Label_Pressed(const GdkEventButton* event);

}  // namespace Callbacks

}  // namespace Cycle_Dialog_Pkg
