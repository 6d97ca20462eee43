// The "Pitch Calculator" window (Tools > _Calculate pitch..., the toolbar's Calc): evaluates a
// pitch expression of the calculator language and puts the result into pitch memory 0 ("$0").
// A palette of the 21 operators inserts one at the cursor; "Numbers with dot are:" chooses
// whether 1.5 is cents or a linear value; the output format combo sets the program-wide
// calculator output; the result frame shows pitch memory 0 and its size in cents.
//
// Calculate checks the expression in the window first (Calc_Evaluate::Evaluate): a faulty one
// shows its message in red in the result frame (widget name "red_text"), sends nothing, leaves
// pitch memory 0 and the history alone. A sound one is sent as
//   "calculate[/factor][/nooutput] <expression>"   (/factor: "_Linear values"; /nooutput: silent)
// after which the result frame shows pitch memory 0 and the expression joins the history. The
// tool buttons that hand the result on run a silent Calculate and then, only when it succeeded,
// "show/attribute pitch $0", "insert/nearest $0" or "copy/pitch $0 1"; "Vector" opens the Ratio
// Vector Calculator with pitch memory 0 in any case. "_Set As Attribute" sends
// "set attribute expression <expression>" (after a question when the text holds no "$1"); the
// output format sends "set calc_output <name>" with the name padded to five characters.
//
// Kept for the run: the expression history (its defaults "$0" and "$1" once) and the choice of
// linear values. The window's height is stored under "Calc_Dialog_Size" (default 650) when it
// goes, and requested when it is built. The window follows no refresh.
//
// Window registry:
//   "Calc_Dialog_Pkg"                       no argument: opens the window; one argument (the
//                                           output view's selection): the entry's text becomes
//                                           its old text, a blank and the argument
//   "Calc_Dialog_Pkg.Insert_Expression"     (text) the text at the end of the entry (the scale
//                                           editor hands a pitch so), focus and cursor there
//   "Calc_Dialog_Pkg.Set_Expression"        (text) the entry's text replaced by it
//   "Calc_Dialog_Pkg.Send_Expression"       (service name) opens that service with one
//                                           argument, the entry's text in the program's
//                                           encoding (a window reads the entry so)
//   "Calc_Dialog_Pkg.Remember_Expression"   the entry's text joins the history
// Each of the services opens the window first when it is closed. The window opens
// "Vector_Dialog_Pkg", then "Vector_Dialog_Pkg.Set_Pitch" with the pitch's text and "true".
// GUI thread only.
#pragma once

#include <gtkmm/comboboxtext.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/toolbutton.h>

#include <array>

#include "dialogs/dialog_base.hpp"

namespace Calc_Dialog_Pkg {

inline constexpr int Operator_Count = 21;

class Calc_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::ToolButton* Attributes_Button = nullptr;
    Gtk::ToolButton* Memories_Button = nullptr;
    Gtk::ToolButton* Constants_Button = nullptr;
    Gtk::ToolButton* Add_Button = nullptr;
    Gtk::ToolButton* Copy_Button = nullptr;
    Gtk::ToolButton* Vector_Button = nullptr;
    Gtk::Button* Set_Attribute_Button = nullptr;
    Gtk::Button* Enclose_Button = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    // Row i (0 .. 20) of the palette.
    std::array<Gtk::EventBox*, Operator_Count> Operator_Cells{};
    Gtk::ComboBoxText* Output_Format_Combo = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Expression_Combo = nullptr;
    Gtk::Entry* Expression_Entry = nullptr;
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::RadioButton* Linear_Radio = nullptr;
    Gtk::Label* Result_Value_Label = nullptr;
    Gtk::Label* Result_Size_Label = nullptr;
};

// One row of the operator palette: the operator, its example (the cell's tooltip), its
// description and the text that a click inserts.
struct Operator_Row {
    const char* op;
    const char* example;
    const char* description;
    const char* inserted;
};
extern const std::array<Operator_Row, Operator_Count> Operators;

// The open window, or nullptr.
Calc_Dialog_Record* Calc_Dialog();
// False: a number with a dot in an expression is a size in cents; True: a linear value. Every
// evaluation stores the radio buttons' choice here; a new window selects it.
inline bool Linear_Dot_Numbers = false;
// The expressions evaluated, newest first, after the defaults.
inline Hist_Combo_Pkg::History Expression_History;
// The settings key of the window's height and its default.
inline constexpr std::string_view Size_Key = "Calc_Dialog_Size";
inline constexpr int Default_Height = 650;

void Show_Dialog();
// The window must be open: the text at the end of the entry, focus and cursor after it.
void Insert_Expression(std::string_view text);
void Install();

namespace Callbacks {
// Checks the expression, sends CALCULATE and shows the result; True when the expression was
// not empty and the window's check passed (see the header comment).
bool Calculate(bool silent);
// Pitch memory 0 in the result frame, in the normal look.
void Show_Result();
// "Attributes", the copy button and "_Set As Attribute" need a text that is not blank.
void Update_Sensitivity();
// Inserts the text at the cursor and puts the cursor after it; the focus stays.
void Insert_At_Cursor(std::string_view text);
// A press of button 1 on an operator cell inserts its text; the event is never consumed.
bool On_Operator_Press(Gtk::EventBox& cell, GdkEventButton* event);
void On_Set_As_Attribute();
void On_Enclose();
void On_Clear();
void On_Output_Format_Changed();
void On_Attributes();
void On_Add();
void On_Copy();
void On_Vector();
// As the window goes: its height under Size_Key.
void On_Remove();
}  // namespace Callbacks

}  // namespace Calc_Dialog_Pkg
