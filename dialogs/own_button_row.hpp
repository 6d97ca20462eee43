// The button row of a dialog that makes its own (Dialog_Base::Button_Row::None) because its
// buttons differ from the frame's rows or act otherwise: OK that may refuse and closes before
// its command runs, a "_Show" button among them. The row is the frame's look: a horizontal
// button box with 25 pixels between the buttons, filling the action area, the buttons in the
// given order, the first one the default; it becomes the frame's Button_Box. The caller
// connects the buttons and keeps them in the frame's fields. GUI thread only.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/buttonbox.h>

#include <initializer_list>

#include "dialogs/dialog_base.hpp"

namespace Own_Button_Row {

Gtk::ButtonBox& Add(Dialog_Base::Dialog_Window& dialog, std::initializer_list<Gtk::Button*> buttons);

}  // namespace Own_Button_Row
