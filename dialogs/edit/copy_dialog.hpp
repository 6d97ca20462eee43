// The "Copy or Swap" dialog: From and To name scale slots (0 .. Scale_Count + Undo_Slots) or
// pitch memories (0 .. Pitches_Count); its buttons run "copy F T", "swap F T", "copy/pitch $F T",
// "swap/pitch F T" and "undo -1" (From as typed, To as its integer). After every scale change
// the buttons that cannot act grey out and the others' tooltips tell what they would do. With
// "Close dialog _afterwards" (setting Copy_Close_Dialog) an action closes the dialog.
//
// Registered as "Copy_Dialog_Pkg" (no arguments); its refresh routine is
// "Copy_Dialog_Pkg.Callbacks.Update". It stores no geometry. GUI thread.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/spinbutton.h>

#include "dialogs/dialog_base.hpp"

namespace Copy_Dialog_Pkg {

class Copy_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::SpinButton* From_Spin = nullptr;
    Gtk::SpinButton* To_Spin = nullptr;
    Gtk::Button* Swap_Scales_Button = nullptr;
    Gtk::Button* Swap_Pitches_Button = nullptr;
    Gtk::Button* Copy_Pitch_Button = nullptr;
    Gtk::Button* Copy_Scale_Button = nullptr;
    Gtk::Button* Copy_Undo_Button = nullptr;
    Gtk::Button* Memories_Button = nullptr;
    Gtk::CheckButton* Close_Afterwards_Check = nullptr;
};

inline bool Close_Afterwards = false;

Copy_Dialog_Record* Copy_Dialog();
void Show_Dialog();
// Sets From (and gives To the focus) when the dialog is open and From differs.
void Set_From_Number(int32_t number);
void Install();

namespace Callbacks {
void Update();
}  // namespace Callbacks

}  // namespace Copy_Dialog_Pkg
