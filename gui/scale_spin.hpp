// The scale-number chooser: a spin button for a scale-memory number (0 the current scale, 1 to
// Scale_Count the memories; it starts at 1) and beside it a label telling how many tones that
// memory holds ("size: 12 tones", "(scale is empty)"), whose hover text names the maximum scale
// size. The label follows the memory chosen whatever changes it (Shown_State: a command, another
// window), as well as the choice (On_Value_Changed). Windows connect the adjustment's "value_changed" and call On_Value_Changed from it.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>

#include <cstdint>
#include <string_view>

namespace Scale_Spin_Pkg {

// The box (managed) with the spin button (hover text Tooltip) and the size label of memory 1.
Gtk::Box* Gtk_New(std::string_view tooltip);
Gtk::SpinButton& Get_Spin_Button(Gtk::Box& box);
Glib::RefPtr<Gtk::Adjustment> Get_Adjustment(Gtk::Box& box);
// The number shown, a number typed and not yet confirmed taken first (Take_Typed_Value).
int32_t Get_Scale_Number(Gtk::Box& box);
// Takes the text typed into any spin button and not yet confirmed as its value, as leaving the
// field would: a button pressed through its mnemonic, or a toolbar button (which takes no focus),
// leaves the focus and the typed text in the field, whose value is still the one before the
// typing. An untouched text leaves the value as it is.
void Take_Typed_Value(Gtk::SpinButton& spin);
// Sets the number; the size label changes only through On_Value_Changed.
void Set_Scale_Number(Gtk::Box& box, int32_t number);
void Grab_Focus(Gtk::Box& box);
// The size label shows the memory now chosen.
void On_Value_Changed(Gtk::Box& box);
// The size text of scale memory Number in the label.
void Update_Size_Label(Gtk::Label& label, int32_t number);

}  // namespace Scale_Spin_Pkg
