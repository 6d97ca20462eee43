// The "Show Convergents" window (Tools > C_onvergents...): the front of CONVERGENTS and a
// navigator in the Stern-Brocot tree. The factor is read in one of four kinds (the radio group):
//   Linear value           the ratio of Scale_Desktop::Ratio_Parameter ("1.5" is 1.5)
//   Linear value as cents  the ratio of Scale_Desktop::Pitch_Parameter ("701.955" is cents)
//   Cents                  a size: a reference's size in octaves, a ratio as a number of cents
//                          ("1200/7"), a decimal number divided by 1200; over the base's size
//   Exponential value      log2 of the Ratio_Parameter, over the base's size (alternative syntax)
// The number Q = value / base is walked through its continued-fraction convergents (the first
// term I left out when the fractional part is 0.5 or more: 1.5 walks 2, 3/2); the walk ends
// after 20,000,000 as a partial quotient, when a recurrence leaves 32 bits or when the next
// quotient leaves the integer range (it is infinite after an exact convergent), all checked
// before any conversion.
//
// "C_alculate" (the default) sets the ratio to the last convergent, shows its position ("nr.: 2")
// and submits "convergents[/logarithmic|/cents][/semi] F[ B]" ("c" before F for Linear value as
// cents; the base only for Cents and Exponential, a lone blank when empty), composed whole; an
// empty factor first takes the ratio's text, and when still empty nothing is submitted. The
// factor joins its history when the command left no warning. "Horo_gram" opens
// "Hora_Dialog_Pkg.Show_Horogram" with the value and the base (16 decimals) and " 0"; a factor
// that cannot be evaluated gives the error box "F: illegal factor".
//
// The navigator computes itself: the ratio's decimal value and its difference from Q, its two
// Stern-Brocot parents and children (Scale_Math::Stern_Brocot_Parents and _Children), the
// previous and next convergent of the factor, and "gtk-undo" back to the ratio that the last
// step replaced. "gtk-add" submits "insert/nearest R", "Copy to $_0" "copy/pitch R 0".
//
// Window registry: "Conv_Dialog_Pkg" with up to four arguments, each optional by position: the
// factor text (empty: left as it is), the label of the factor kind to choose ("Li_near value as
// cents", "C_ents", "Exponen_tial value (pitch)" or "Linear _value"; empty: left as it is), the
// base text (written when given) and "true" to press "C_alculate". Kept for the run: the factor
// history, the convergent position and count and the undo ratio. No refresh routine. GUI thread
// only.
#pragma once

#include <gtkmm/checkbutton.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include <cstdint>
#include <optional>

#include "dialogs/dialog_base.hpp"
#include "foundation/rational_math_lib.hpp"
#include "gui/oct_entry.hpp"

namespace Conv_Dialog_Pkg {

// Calculate_Button and Close_Button are the frame's.
class Conv_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Factor_Combo = nullptr;
    Gtk::Entry* Factor_Entry = nullptr;
    Gtk::Label* Base_Label = nullptr;
    Oct_Entry_Pkg::Oct_Entry_Record* Base_Combo = nullptr;
    Gtk::Entry* Base_Entry = nullptr;
    Gtk::Button* Horogram_Button = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::RadioButton* Linear_Radio = nullptr;
    Gtk::RadioButton* Linear_Cents_Radio = nullptr;
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::RadioButton* Exponential_Radio = nullptr;
    Gtk::CheckButton* Semi_Check = nullptr;
    Gtk::Entry* Ratio_Entry = nullptr;
    Gtk::Label* Ratio_Value_Label = nullptr;
    Gtk::Button* Previous_Button = nullptr;
    Gtk::Button* Next_Button = nullptr;
    Gtk::Label* Position_Label = nullptr;
    Gtk::Button* Left_Parent_Button = nullptr;
    Gtk::Button* Right_Parent_Button = nullptr;
    Gtk::Button* Left_Child_Button = nullptr;
    Gtk::Button* Right_Child_Button = nullptr;
    Gtk::Label* Left_Parent_Label = nullptr;
    Gtk::Label* Right_Parent_Label = nullptr;
    Gtk::Label* Left_Child_Label = nullptr;
    Gtk::Label* Right_Child_Label = nullptr;
    Gtk::Button* Add_Tone_Button = nullptr;
    Gtk::Button* Undo_Ratio_Button = nullptr;
    Gtk::Button* Copy_To_Memory_Button = nullptr;
    Gtk::Button* Clipboard_Button = nullptr;
};

// The open window, or nullptr.
Conv_Dialog_Record* Conv_Dialog();
// The history of the factor combo; it outlives the window.
inline Hist_Combo_Pkg::History Factor_History;

// Presents the open window, or builds it.
void Show_Dialog();
// Show_Dialog, then the arguments of the window registry (see the header comment).
void Show_With(const Window_Registry::Arguments& arguments);
void Install();

namespace Callbacks {

// The convergents visited by the last walk (the position of the ratio shown), and the length of
// the factor's list found by the last complete walk; both start at the largest integer.
inline int32_t Convergent_Position = 2147483647;
inline int32_t Convergent_Count = 2147483647;
// The ratio that stood in the ratio entry before the last step of navigation.
inline Rational_Math_Lib::Rational Previous_Ratio{};
inline bool Has_Previous_Ratio = false;

struct Factor {
    double Value;
    double Base_Log;
};
// The factor and the base's size of the current widgets; (0, 1) for an empty factor. Raises the
// errors of the pitch readers and of the logarithm.
Factor Read_Factor();
// The exact ratio of the ratio entry; SCALE_DESKTOP.PARAMETER_ERROR for an empty text, one that
// does not read or a pitch that is no exact ratio.
Rational_Math_Lib::Rational Get_Ratio();
// The ratio written in lowest terms ("3/2", an integer as "2").
void Set_Ratio(Rational_Math_Lib::Rational r);

// The walk of the convergents of I + X (0 <= X < 1) up to the Limit-th one: the last value
// visited (at least one is), with Convergent_Position the number visited.
Rational_Math_Lib::Rational Walk_Convergents(double x, int32_t i, int32_t limit);
// The N-th convergent of the current factor (all of them for the largest integer);
// SCALE_DESKTOP.PARAMETER_ERROR when the factor cannot be evaluated.
Rational_Math_Lib::Rational Nth_Convergent(int32_t n);
// Puts the N-th convergent into the ratio entry and its position into the position label;
// nothing when the factor cannot be evaluated.
void Show_Convergent(int32_t n);
// The navigator's labels and the sensitivity of its buttons.
void Update();

void On_Calculate();
void On_Horogram();
void On_Clear_Factor();
void On_Factor_Kind_Toggled();
void On_Previous_Convergent();
void On_Next_Convergent();
void On_Left_Parent();
void On_Right_Parent();
void On_Left_Child();
void On_Right_Child();
void On_Ratio_Activate();
void On_Add_Tone();
void On_Copy_To_Memory();
void On_Copy_Clipboard();
void On_Undo_Ratio();

}  // namespace Callbacks

}  // namespace Conv_Dialog_Pkg
