// The "New Linear Temperament" window: a chain of one generator (the formal fifth) within a
// period (the formal octave), made by the LINEARTEMP family. OK and Apply answer the command's
// prompts in advance (size, period, degree for the plain regular kind with one wolf, generator,
// then the down count, or "1/1" for equal beating) and run "lineartemp", "lineartemp/wellformed",
// "lineartemp/full", "lineartemp/two_size" or "lineartemp/equalbeats"; after a command without an
// error the scale is extended towards a 2/1 range ("extend/relative") and the matching LT
// notation is set when asked; "show scale" follows in every case. A generator or period that is
// no pitch expression shows its error box and runs nothing (OK keeps the window). An empty
// period answers the prompt with an empty line, which takes the prompt's default 2/1, and counts
// as 2/1 for the window's own work. A period of 1/1 has no extension factor: no extension runs.
//
// The small tools work on the window's own fields: adjust the generator so that the period (or
// 1/m of it) becomes pure, invert the generator, balance the generators up and down, copy
// generator and period to "$0" and "$1", the convergents, the horogram and the list of regular
// temperaments.
//
// Window registry:
//   "Pyth_Dialog_Pkg"                  no argument: opens the window (or presents it);
//   "Pyth_Dialog_Pkg.Set_Well_Formed"  (period, generator, size, down count): opens the window
//                                      when closed, selects the well-formed kind and writes the
//                                      four fields (the beat-solving window uses it); an empty
//                                      size leaves the size as it is.
// It opens "Lintemp_Dialog_Pkg" with "true", the period and the generator; "Calc_Dialog_Pkg" (the
// pitch calculator); "Hora_Dialog_Pkg.Show_Horogram" with the generator's and the period's sizes in
// octaves and the down count (until that window exists: "Window not available").
//
// Settings: "Lineartemp_Dialog_Size" (the width, 690) and "Lineartemp_Extend" (False), both
// written when the window goes. Kept for the run: the last size and the LT-notation choice.
// GUI thread only.
#pragma once

#include <gtkmm/entrycompletion.h>

#include <string>

#include "dialogs/dialog_base.hpp"
#include "gui/fifth_entry.hpp"

namespace Pyth_Dialog_Pkg {

class Pyth_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Button* Calculate_Button = nullptr;
    Gtk::Button* Find_Temperament_Button = nullptr;
    Gtk::Button* Half_Way_Button = nullptr;
    Gtk::Button* Adjust_Button = nullptr;
    Gtk::Button* Invert_Button = nullptr;
    Gtk::Button* Copy_Button = nullptr;
    Gtk::Button* Horogram_Button = nullptr;
    Gtk::Button* Convergents_Button = nullptr;
    Gtk::Box* Size_Box = nullptr;
    Gtk::Label* Size_Label = nullptr;
    Gtk::Label* Degree_Label = nullptr;
    Gtk::Label* Up_Label = nullptr;
    Gtk::Label* Wolves_Label = nullptr;
    Gtk::SpinButton* Size_Spin = nullptr;
    Gtk::Entry* Period_Entry = nullptr;
    Gtk::Entry* Degree_Entry = nullptr;
    Fifth_Entry_Pkg::Fifth_Combo_Record* Generator_Combo = nullptr;
    Gtk::Entry* Generator_Entry = nullptr;
    Glib::RefPtr<Gtk::EntryCompletion> Generator_Completion;
    Gtk::SpinButton* Down_Spin = nullptr;
    Gtk::SpinButton* Wolves_Spin = nullptr;
    Gtk::RadioButton* Regular_Radio = nullptr;
    Gtk::RadioButton* Well_Formed_Radio = nullptr;
    Gtk::RadioButton* Max_Even_Radio = nullptr;
    Gtk::RadioButton* Equal_Beating_Radio = nullptr;
    Gtk::CheckButton* Extend_Check = nullptr;
    Gtk::CheckButton* Lt_Notation_Check = nullptr;
};

// Kept for the run: the size of the last OK or Apply (0 before), the LT-notation choice then,
// and the extension choice (read from "Lineartemp_Extend" when the window is built).
inline int Last_Size = 0;
inline bool Set_Lt_Notation = false;
inline bool Extend_To_Octave = false;

// The open window, or nullptr.
Pyth_Dialog_Record* Pyth_Dialog();
void Show_Dialog();
// The beat-solving window's entry: opens the window when closed, selects "_Well-formed regular"
// and writes the period, the generator, the size and the down count (in that order, so that the
// size the window suggests for the generator gives way to the given one); a size of 0 leaves it.
void Set_Well_Formed(const std::string& period, const std::string& generator, int size, int down);
void Install();

namespace Callbacks {
bool Apply();
void On_Remove();
void Update_Counts();
void Check_Degree();
void On_Kind_Toggled();
void Generator_Changed();
void On_Generator_Combo_Changed();
void Set_Generator_Tooltips();
void On_Adjust_Clicked();
void On_Invert_Clicked();
void On_Half_Way_Clicked();
void On_Copy_Clicked();
void On_Calculate_Clicked();
void On_Find_Temperament_Clicked();
void On_Horogram_Clicked();
void On_Convergents_Clicked();
// The generator and the period of the entries as pitch expressions (an empty period is 2/1);
// a text that is none shows its box and raises Scale_Desktop::PARAMETER_ERROR.
std::pair<Pitches::Pitch, Pitches::Pitch> Get_Generator_And_Period();
// The first denominator at or above Minimum among the convergents of X in 0 .. 1, the
// intermediate ones included with Intermediate; the last one reached when none is that large.
int32_t Convergent_Denominators(double x, int32_t minimum, bool intermediate);
}  // namespace Callbacks

}  // namespace Pyth_Dialog_Pkg
