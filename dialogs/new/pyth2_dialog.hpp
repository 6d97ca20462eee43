// The "New Temperament by Sliders" window: a linear temperament shaped by hand on n - 1 vertical
// sliders, one for each degree 1 .. n - 1 of a scale of n tones in a period. One degree k is the
// generator: moving its slider, typing a generator, changing the period or the number of
// generators taken downward rebuilds the whole scale as a chain of that generator at once and
// shows the pair of equal temperaments it suggests, the step sizes with their counts and whether
// n is well formed. In the no-generator mode every slider tempers its own degree. Sliders show
// the degrees' sizes in cents, or their deviations from the equal steps.
//
// The window keeps a scale of its own (Evaluate::Slider_Scale) and writes it into the current
// scale without a command (OK, Apply, the apply-immediately switch, drawing): no undo step; then
// the open windows are refreshed and "show scale" lists the scale. Get Scale reads the current
// scale into the window (never writing it back).
//
// Window registry:
//   "Pyth2_Dialog_Pkg"                  no argument: opens the window (or presents it).
// It uses the horogram's services, each answering "Window not available" until that window
// exists:
//   "Hora_Dialog_Pkg.Show_Horogram"     (generator, period in octaves, down count): Horo_gram;
//   "Hora_Dialog_Pkg.Store_Generator"   (generator, period in octaves): after each evaluation the
//                                       horogram's generator and period, and a redraw of the open
//                                       horogram; called only while registered;
//   "Hora_Dialog_Pkg.Set_Steps_Down"    (down count): the open horogram's down count follows the
//                                       window's; called only while registered.
//
// Settings: "Lineartemp_Max_Sliders" (52, read once when the window is installed; below 1 counts
// as 52): the largest size is one more; "Lineartemp_Slider_Dialog_Size" (700 600, written when
// the window goes); "Lineartemp_Slider_Step_Size" (0.05 cents, a slider's step). Kept for the run:
// the size, the mode and the apply-immediately choice; k starts again at 1 with each window.
// GUI thread only.
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/grid.h>
#include <gtkmm/scale.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/togglebutton.h>
#include <gtkmm/viewport.h>

#include <string>
#include <vector>

#include "dialogs/dialog_base.hpp"
#include "gui/fifth_entry.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Pyth2_Dialog_Pkg {

class Pyth2_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::SpinButton* Size_Spin = nullptr;
    Gtk::Entry* Period_Entry = nullptr;
    Gtk::ComboBox* Period_Combo = nullptr;
    Fifth_Entry_Pkg::Fifth_Combo_Record* Generator_Combo = nullptr;
    Gtk::Entry* Generator_Entry = nullptr;
    Glib::RefPtr<Gtk::EntryCompletion> Generator_Completion;
    Gtk::Label* Generator_Label = nullptr;
    Gtk::Label* Degree_Label = nullptr;
    Gtk::Label* Down_Label = nullptr;
    Gtk::Label* Tones_Label = nullptr;
    Gtk::SpinButton* Down_Spin = nullptr;
    Gtk::Label* Up_Label = nullptr;
    Gtk::Label* Et_Pair_Label = nullptr;
    Gtk::Label* Step_Label = nullptr;
    Gtk::RadioButton* Deviation_Button = nullptr;
    Gtk::RadioButton* Pitch_Button = nullptr;
    Gtk::CheckButton* Apply_Immediately_Check = nullptr;
    Gtk::Button* Draw_Button = nullptr;
    Gtk::Button* Horogram_Button = nullptr;
    Gtk::Button* Get_Scale_Button = nullptr;
    Gtk::Viewport* Slider_Viewport = nullptr;
    Gtk::Box* Slider_Box = nullptr;
    // Entry i - 1 belongs to degree i (1 .. n - 1); empty until sliders are drawn.
    std::vector<Glib::RefPtr<Gtk::Adjustment>> Adjustments;
    std::vector<Gtk::Scale*> Sliders;
    std::vector<Gtk::Label*> Degree_Labels;
    std::vector<sigc::connection> Slider_Handlers;
    // Null where i and n have a common factor.
    std::vector<Gtk::RadioButton*> Generator_Buttons;
    Gtk::RadioButton* No_Generator_Button = nullptr;
};

// Module state, kept while the window is closed.
inline int Max_Sliders = 52;
inline int Scale_Size = 12;        // n: the size of the drawn sliders
inline int Generator_Degree = 1;   // k; in the no-generator mode the last slider moved
inline bool Deviation_Mode = false;
inline bool No_Generator = false;
inline bool Apply_Immediately = false;

// The open window, or nullptr.
Pyth2_Dialog_Record* Pyth2_Dialog();
void Show_Dialog();
void Install();

namespace Evaluate {
inline Pitches::Pitch Period = Pitches::Octave;
inline double Period_Octaves = 1.0;
inline Pitches::Pitch Generator = Pitches::Unison;
inline bool Sliders_Stable = true;
// The horogram's generator and period in octaves, as the last evaluation stored them.
inline double Horogram_Generator_Octaves = 0.0;
inline double Horogram_Period_Octaves = 1.0;
// The window's own scale (capacity Max_Scale_Size, made on first use, no notes at first).
Scale_Bounded::Scale& Slider_Scale();

bool Sliders_Drawn();
void Show_Results(bool all);
void Set_Ranges();
void Show_Slider_Value(const Glib::RefPtr<Gtk::Adjustment>& adjustment);
// Whether the generator slider's value stands for the generator that the entry gives (the last
// evaluation read it): the window moved the slider to show the entry's generator, so the entry's
// text is the source and stays as typed (an exact 4/3 is not turned into 498.04500 cents). A
// slider stopped at its range's end stands for another generator.
bool Slider_Shows_Generator(const Glib::RefPtr<Gtk::Adjustment>& adjustment);
// Writes into the generator entry the pitch that slider I stands for, chosen as the generator:
// the window's own degree I, as it holds it (an exact 3/2 stays 3/2), when the slider shows that
// degree; the slider's value in cents when it stopped at its range's end.
void Show_Degree_As_Generator(int i);
void Generator_Changed();
void Update();
void Apply();
// Raises Scale_Desktop::PARAMETER_ERROR (after its box) for a period or generator that is no
// pitch: nothing is drawn then.
void Draw_Sliders();
void Set_Sliders();
void Slider_Moved(const Glib::RefPtr<Gtk::Adjustment>& adjustment, int i);
void Adjust_Slider(int i);
void Check_Deviation_Range();
void Get_Scale();
}  // namespace Evaluate

namespace Callbacks {
// The generator entry's tooltip in the generator mode.
inline constexpr const char* Generator_Tooltip =
    "This interval will be chained to form the scale degrees. Type a temperament name to get a selectable completion "
    "list. Press Enter to activate, but select slider first. %g = current scale's smallest generator. Slider cents step "
    "size in orvel.ini: Lineartemp_Slider_Step_Size 0.05. Clear with Esc";
void On_Remove();
void On_Draw_Sliders_Clicked();
void On_Horogram_Clicked();
void On_Get_Scale_Clicked();
void On_Apply_Immediately_Toggled();
// Degree I's slider moved.
void On_Slider_Value_Changed(int i);
void On_Generator_Button_Toggled(Gtk::RadioButton* button);
void On_No_Generator_Toggled();
void On_Deviation_Toggled();
void On_Size_Value_Changed();
void On_Down_Value_Changed();
void On_Generator_Entry_Activate();
bool On_Generator_Entry_Focus_Out();
void On_Generator_Combo_Changed();
void On_Period_Combo_Changed();
void Generator_Entered();
void Evaluate_Generator();
void Show_Number_Up(int up);
void Set_Sensitivity(bool drawn);
// Connects the generator slider's handler to slider I (1 .. n - 1), the previous one going.
void Connect_Generator_Handler(int i);
}  // namespace Callbacks

}  // namespace Pyth2_Dialog_Pkg
