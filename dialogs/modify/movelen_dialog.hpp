// The "Shift Linear" dialog (Modify > S_hift linear...): adds one amount to every frequency, or to
// every reciprocal frequency (string length), of the current scale. The line (Lines):
//   frequency, relative part   "move/frequency <part> <position>"
//   frequency, new octave      "move/frequency/absolute <octave>"
//   length, relative part      "move/length <part> <position>"
//   length, new octave         "move/length/absolute <octave>"
// Both texts go as typed; an empty part sends nothing. The first position is greyed with the new
// octave; the Help subject is the command of the operation ("MOVE/FREQUENCY", "MOVE/LENGTH").
//
// Window registry: "Movelen_Dialog_Pkg", no arguments. Nothing is kept between openings. GUI
// thread only.
#pragma once

#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <array>
#include <string_view>

#include "dialogs/dialog_base.hpp"

namespace Movelen_Dialog_Pkg {

struct Line {
    bool reciprocal;
    bool new_octave;
    std::string_view command;
    bool with_position;
};
inline constexpr std::array<Line, 4> Lines = {{
    {true, true, "move/length/absolute", false},
    {true, false, "move/length", true},
    {false, true, "move/frequency/absolute", false},
    {false, false, "move/frequency", true},
}};

class Movelen_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Part_Label = nullptr;
    Gtk::Label* Position_Label = nullptr;
    Gtk::Entry* Part_Entry = nullptr;
    Gtk::SpinButton* Position_Spin = nullptr;
    Gtk::RadioButton* Relative_Radio = nullptr;
    Gtk::RadioButton* New_Octave_Radio = nullptr;
    Gtk::RadioButton* Frequency_Radio = nullptr;
    Gtk::RadioButton* Reciprocal_Radio = nullptr;
};

// The open dialog, or nullptr.
Movelen_Dialog_Record* Movelen_Dialog();

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
// The part's label and the position's sensitivity follow "Parameter is".
void On_Relative_Toggled();
// The Help subject follows the operation.
void On_Frequency_Toggled();
}  // namespace Callbacks

}  // namespace Movelen_Dialog_Pkg
