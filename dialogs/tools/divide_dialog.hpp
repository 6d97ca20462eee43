// The "Find Superparticular Divisions" window (Tools > Superparticular _division...): divides an
// interval into a count of superparticular ratios (n+1)/n, listing all divisions or the most even
// one, the list optionally restricted by a minimum step size or a prime limit. "C_alculate" sends
// one line, with R the ratio entry's text and C the count spin's text:
//   "Show the most _even division"  "divide/egalize R C"
//   a prime limit P given           "divide/super_limit R C P" (the minimum size is ignored)
//   else                            "divide R C M" (M the minimum size; without it "divide R C")
// An empty ratio sends nothing and keeps nothing. The minimum size and prime limit entries are
// sensitive only while "Show all possible _divisions" is chosen. The window stays open after each
// calculation; Stop ends a long listing.
//
// Window registry: "Divide_Dialog_Pkg", no arguments. Kept for the run: the count and the option
// of the last calculation. No refresh routine. GUI thread only.
#pragma once

#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Divide_Dialog_Pkg {

class Divide_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Entry* Ratio_Entry = nullptr;
    Gtk::SpinButton* Count_Spin = nullptr;
    Gtk::Entry* Minimum_Entry = nullptr;
    Gtk::Entry* Prime_Limit_Entry = nullptr;
    Gtk::RadioButton* Even_Radio = nullptr;
    // "Show all possible _divisions", the other option.
    Gtk::RadioButton* All_Radio = nullptr;
};

// The open window, or nullptr.
Divide_Dialog_Record* Divide_Dialog();

void Show_Dialog();
void Install();

namespace Callbacks {
// The option and the count of the last calculation; a new window starts with them.
inline bool Most_Even = false;
inline double Last_Count = 2.0;

// "C_alculate".
void Apply();
// The restriction entries follow the option.
void On_Even_Toggled();
}  // namespace Callbacks

}  // namespace Divide_Dialog_Pkg
