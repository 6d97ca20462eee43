// The maximum difference of the approximation settings as a dialog shows it: a label in a box
// that takes mouse clicks, where a press of the first button opens the options window at the
// approximation settings with the keyboard focus on "Ma_ximum difference in cents:" (the
// window "Option_Dialog_Pkg" with the focus code "23", through the window registry; "Window not
// available" while that window is not built). The dialogs that show the setting (Show Shifts,
// Insert Rational Approximations) use these rather than their own.
//
// The label's text is the dialog's own; Max_Diff_Image gives the value as they show it. GUI
// thread only.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>

#include <string>
#include <string_view>

namespace Max_Diff_Box {

// Opens (or presents) the options window at the approximation settings, the focus on the
// maximum difference.
void On_Change_Settings();
// The "button_press_event" handler of the box: On_Change_Settings for button 1; False always, so
// that the event goes on to the toolkit.
bool On_Max_Diff_Clicked(const GdkEventButton* event);
// A new box (managed) that holds the label with the hover text, its presses going to
// On_Max_Diff_Clicked.
Gtk::EventBox* New_Max_Diff_Box(Gtk::Label& label, std::string_view tooltip);
// The program-wide maximum difference in cents with 4 decimals and the unit, untrimmed
// (" 0.0000 cents").
std::string Max_Diff_Image();

}  // namespace Max_Diff_Box
