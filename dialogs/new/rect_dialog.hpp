// The "New Rectangular Scale" window: the just scale of every ratio of a rectangle of numerators
// over denominators (each from a first to a last value by a step), as the full rectangle, its
// lower triangle (ratios below 1/1), or with the denominator added to or subtracted from each
// numerator. OK and Apply queue RECTANGLE's six answers as the spin buttons show them (the steps
// with four decimals) and submit "rectangle" with the kind's qualifier; "normalize" (when chosen)
// and "show scale" follow only a command that reported no error. A status line counts the tones
// the command will make, by building the scale (Tone_Count); more than the scale capacity shows
// "Overflow in scale size" in red. The last numerator (denominator) stays at or above the first
// and on the grid of the step.
//
// Window registry: "Rect_Dialog_Pkg", no arguments. "Show _Diagram" applies and, after a command
// that succeeded, lists "lattice/diamond"; "Open _Play dialog" applies and opens
// "Diamond_Dialog_Pkg" (no arguments) whatever the outcome. Kept for the run: the normalize check
// as last applied. GUI thread only.
#pragma once

#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <cstdint>

#include "dialogs/dialog_base.hpp"

namespace Rect_Dialog_Pkg {

class Rect_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* First_Num_Spin = nullptr;
    Gtk::SpinButton* Last_Num_Spin = nullptr;
    Gtk::SpinButton* Num_Step_Spin = nullptr;
    Gtk::SpinButton* First_Den_Spin = nullptr;
    Gtk::SpinButton* Last_Den_Spin = nullptr;
    Gtk::SpinButton* Den_Step_Spin = nullptr;
    Gtk::Label* Count_Label = nullptr;
    Gtk::RadioButton* Rectangle_Radio = nullptr;
    Gtk::RadioButton* Triangle_Radio = nullptr;
    Gtk::RadioButton* Add_Radio = nullptr;
    Gtk::RadioButton* Subtract_Radio = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    Gtk::Button* Diagram_Button = nullptr;
    Gtk::Button* Play_Button = nullptr;
};

// The open window, or nullptr.
Rect_Dialog_Record* Rect_Dialog();
inline bool Rect_Normalize = true;

// What RECTANGLE makes of the values.
struct Rectangle_Values {
    int32_t first_num = 1, last_num = 4;
    double num_step = 1;
    int32_t first_den = 2, last_den = 4;
    double den_step = 1;
    bool add = false, subtract = false, triangle = false, normalize = true;
};
// The number of tones of that scale, built with Make_Scale::Rectangle at the scale capacity and,
// when normalized, reduced by 2/1; Scale_Bounded::OVERFLOW beyond the capacity.
int32_t Tone_Count(const Rectangle_Values& values);

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
// Apply, True when the command reported no error.
bool Apply_Succeeded();
void Update_Count();
void On_Show_Diagram();
void On_Open_Play();
}  // namespace Callbacks

}  // namespace Rect_Dialog_Pkg
