// The "Change Size" dialog (Edit > Change si_ze...): changes the number of tones of the current
// scale by repeating it at its formal octave. OK and Apply submit "extend <n>" with the number of
// tones as the spin shows it; "_Extend Octave To:" submits "extend/absolute <octave>" (nothing
// for an empty octave text) and is insensitive while the formal octave is 1/1 (an empty scale);
// the two Farey buttons submit "extend/parents" and "extend/children". No line is checked or
// remembered, and nothing follows it.
//
// While the number of tones changes, the label beside it shows the pitch that would become the
// formal octave: the pitch of that degree with octave repetition, " 1/1 (clear scale)" for 0.
// "_Double" doubles the number (insensitive once it reaches Max_Scale_Size); "Hal_f" halves a
// number of 2 or more, an odd one rounded up (7 gives 4), in whole tones, so that the spin, the
// label and the line agree.
//
// Refresh: "Extend_Dialog_Pkg.Callbacks.Update" (scale group) resets the number of tones and the
// label to the new scale.
//
// Window registry: "Extend_Dialog_Pkg", no arguments. Nothing is kept between windows. GUI
// thread only.
#pragma once

#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"
#include "gui/oct_entry.hpp"

namespace Extend_Dialog_Pkg {

class Extend_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* Size_Spin = nullptr;
    Gtk::Label* Period_Label = nullptr;
    Gtk::Button* Extend_Button = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Button* Half_Button = nullptr;
    Gtk::Button* Double_Button = nullptr;
    Oct_Entry_Pkg::Oct_Entry_Record* Octave_Combo = nullptr;
    Gtk::Button* Parents_Button = nullptr;
    Gtk::Button* Children_Button = nullptr;
};

// The open dialog, or nullptr.
Extend_Dialog_Record* Extend_Dialog();

// Builds the dialog, or brings the open one to the front unchanged.
void Show_Dialog();
// Registers the dialog and its refresh routine.
void Install();

namespace Callbacks {
// Submits "extend" with the number of tones.
void Apply();
// The number of tones and the label follow the current scale; "_Extend Octave To:" is sensitive
// unless its formal octave is 1/1.
void Update();
// The label shows the formal octave that N tones would have.
void Show_Period(int32_t n);
void On_Size_Changed();
void On_Half();
void On_Double();
void On_Extend_Octave();
}  // namespace Callbacks

}  // namespace Extend_Dialog_Pkg
