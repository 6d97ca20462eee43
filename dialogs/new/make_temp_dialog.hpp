// The "New Temperament" window: a chain of generators (typically fifths) in which every step is
// tempered by its own amount. The user gives the scale size, the formal octave, the untempered
// generator, a comma and one row per generator step, read by the chosen kind as comma parts,
// beat rates in Hz, relative beat rates or cents; each row shows the note names before and after
// its step. OK and Apply queue every value as an answer and run "lineartemp/temperament",
// "lineartemp/givenbeats" or "lineartemp/relbeats" (Temperament_Parts::Compose_Apply), which has
// no parameters of its own on its line; after a command that reported nothing the comma and the
// generator go into their histories and the scale is listed.
//
// The buttons that work in the window: Get From Scale reads the rows back from the current scale
// (more than one note), Set ET Fifth and Set Remainder compute the generator and the comma,
// Approximate Parts turns decimal rows into ratios, the notation button sets the notation that
// matches the size (with the LT parameters under LT), Show Beats and Show Temperings apply and
// then show the generator's analysis, Temperament Radar opens the tone circle in its radar view.
// Their arithmetic is Temperament_Parts' (construct/temperament_parts.hpp).
//
// Settings: "Temperament_Dialog_Rows" (55; below 1 counts as 55), the table's capacity, read when
// the window registers at start-up; "New_Temperament_Dialog_Size" (534), the window's height,
// written as it goes; "New_Temperament_Farey_Order" (36), read when it is built;
// "ET_Notation_Prefix" ("E"), the family of the notation button's system.
//
// Window registry: "Make_Temp_Dialog_Pkg", no arguments. It opens the tone circle as the
// temperament radar by "Circle_Dialog_Pkg" with the argument "radar". Kept for the run: the
// kind, the comma history and the generator history shared with the cycle window
// (gui/generator_history.hpp).
// GUI thread only.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <string>
#include <vector>

#include "construct/temperament_parts.hpp"
#include "dialogs/dialog_base.hpp"
#include "gui/calc_button.hpp"

namespace Make_Temp_Dialog_Pkg {

using Tempering_Kind = Temperament_Parts::Tempering_Kind;

class Make_Temp_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    // Ok_Button and Apply_Button are the frame's.
    Gtk::SpinButton* Size_Spin = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Generator_Combo = nullptr;
    Gtk::Entry* Generator_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Comma_Combo = nullptr;
    Gtk::Entry* Comma_Entry = nullptr;
    Gtk::Button* Et_Fifth_Button = nullptr;
    Gtk::Button* Remainder_Button = nullptr;
    Gtk::RadioButton* Comma_Parts_Radio = nullptr;
    Gtk::RadioButton* Beats_Radio = nullptr;
    Gtk::RadioButton* Relative_Radio = nullptr;
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::Grid* Parts_Table = nullptr;
    Gtk::Label* Title_Label = nullptr;
    // Rows 1 .. Max_Rows at positions 0 .. Max_Rows - 1; null beyond Shown_Rows.
    std::vector<Gtk::Label*> Left_Labels;
    std::vector<Gtk::Label*> Right_Labels;
    std::vector<Gtk::Entry*> Part_Entries;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Get_From_Scale_Button = nullptr;
    Gtk::Button* Approximate_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Notation_Button = nullptr;
    Gtk::Button* Radar_Button = nullptr;
    Gtk::Button* Show_Beats_Button = nullptr;
    Gtk::Button* Show_Temperings_Button = nullptr;
};

// The table's capacity when the setting holds none (or a value below 1).
inline constexpr int Default_Rows = 55;

// Module state, kept for the run.
inline int Max_Rows = Default_Rows;
inline int Shown_Rows = 0;
inline Tempering_Kind Tempering = Tempering_Kind::COMMA_PART;
inline bool Comma_Valid = true;
inline bool Generator_Valid = false;
inline int Farey_Order = 36;
inline Hist_Combo_Pkg::History Comma_History;

// The open window, or nullptr.
Make_Temp_Dialog_Record* Make_Temp_Dialog();
void Show_Dialog();
// Reads Max_Rows and registers the window and its refresh.
void Install();

namespace Callbacks {
// The refresh after a command: Refresh while the window is open.
void Update();
// How an apply ended: the generator was no pitch (its box said so), a beat kind refused a
// generator that is no ratio (its box), or the command ran (it may have failed).
enum class Apply_Outcome { No_Pitch, Refused, Ran };
Apply_Outcome Run_Apply();
// OK and Apply: Run_Apply; False after No_Pitch, which keeps the window.
bool Apply();
void Refresh();
void Set_Rows();
void Set_Button_States();
void Set_Table_Title();
// The generator's and the octave's pitches; False (the octave then 2/1, the generator as far as
// it was read) when either text is no pitch.
bool Get_Generator_And_Octave(Pitches::Pitch& generator, Pitches::Pitch& octave);
// An entry's text in the program's encoding.
std::string Program_Text(Gtk::Entry& entry);
// The rows' texts, 1 .. Shown_Rows.
std::vector<std::string> Row_Texts();

void On_Remove();
void On_Comma_Changed();
void On_Kind_Toggled();
void On_Part_Activate(int row);
void On_Clear_Clicked();

// The buttons that work in the window.
void On_Get_From_Scale_Clicked();
void On_Et_Fifth_Clicked();
void On_Remainder_Clicked();
void On_Approximate_Clicked();
void On_Notation_Clicked();
void On_Show_Beats_Clicked();
void On_Show_Temperings_Clicked();
void On_Radar_Clicked();
}  // namespace Callbacks

}  // namespace Make_Temp_Dialog_Pkg
