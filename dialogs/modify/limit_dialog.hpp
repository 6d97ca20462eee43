// The "Limit" dialog (Modify > _Limit...): removes from the current scale (or changes to real
// values) the pitches beyond a prime or odd limit or containing an integer factor, or deletes
// those whose attribute value is above, below, equal or unequal to a value. One line a kind,
// the value as the spin button shows it:
//   Maximum prime          "limit/delete <v>"        "limit <v>"          (Delete; Unrationalize)
//   Maximum odd number     "limit/odd/delete <v>"    "limit/odd <v>"
//   Factor                 "limit/equal/delete <v>"  "limit/equal <v>"
//   Maximum attribute      "limit/max_attrib <v>"    (always Delete)
//   Minimum attribute      "limit/min_attrib <v>"
//   Equal attribute        "limit/attribute <v>"
//   Not equal attribute    "limit/not_attrib <v>"
// An attribute kind with an attribute other than the current one runs, in this order,
// "push/attribute", "set attribute <name>", the limit line and "pop/attribute", each whatever
// the outcome of the one before; a text that names no attribute (whole keyword, any case) writes
// "Invalid attribute for operation" and sends nothing.
//
// The value field follows the kind: whole primes (a value that is not prime drops to the prime
// below it), odd numbers stepping by 2, or positive integers, each at least 1; real attribute
// values with 5 decimals down to -1000000. Its range is that of 32-bit integers, so that the
// kinds' rounding always fits. "_Get From Scale" puts the current scale's prime limit, odd limit
// (the largest odd part of its ratios), or the attribute's maximum or minimum into it; a scale
// whose limit cannot be computed gives the error box "Limit in the scale is too high to be
// computed", a text that names no attribute the box "Invalid attribute for operation".
//
// Kept for the run: the action (Delete or Unrationalize) of the last Apply. No refresh routine.
// Window registry: "Limit_Dialog_Pkg", no arguments. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Limit_Dialog_Pkg {

class Limit_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Value_Spin = nullptr;
    Gtk::Button* Get_Button = nullptr;
    Gtk::RadioButton* Prime_Radio = nullptr;
    Gtk::RadioButton* Odd_Radio = nullptr;
    Gtk::RadioButton* Factor_Radio = nullptr;
    Gtk::RadioButton* Max_Attr_Radio = nullptr;
    Gtk::RadioButton* Min_Attr_Radio = nullptr;
    Gtk::RadioButton* Equal_Radio = nullptr;
    Gtk::RadioButton* Not_Equal_Radio = nullptr;
    Gtk::RadioButton* Unrationalize_Radio = nullptr;
    Gtk::Box* Attribute_Box = nullptr;
    Gtk::Entry* Attribute_Entry = nullptr;
    Gtk::RadioButton* Delete_Radio = nullptr;
};

// The open dialog, or nullptr.
Limit_Dialog_Record* Limit_Dialog();
// The value field's range: the 32-bit integers.
inline constexpr double Lowest_Value = -2147483648.0;
inline constexpr double Highest_Value = 2147483647.0;

void Show_Dialog();
// Registers the dialog.
void Install();

namespace Callbacks {
// Delete (True) or Unrationalize (False) at the last Apply; a new window starts with it.
inline bool Delete_Choice = true;

void Apply();
// Sensitivities and, in attribute mode, the real value field.
void Set_Widgets();
// "toggled" of Maximum prime and Factor, of Maximum odd number, of the attribute kinds.
void On_Integer_Kind_Toggled();
void On_Odd_Toggled();
void On_Attribute_Kind_Toggled();
void On_Get_From_Scale();
}  // namespace Callbacks

}  // namespace Limit_Dialog_Pkg
