// The instrument labels of the sound windows: an event box holding a label (widget name
// "instrument", for the theme) that shows the General MIDI name of the current program of
// Scale_Sound; a press of button 1 on it opens the sound settings. Windows call Update on their
// labels when the program may have changed. GUI thread only.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/eventbox.h>

namespace Inst_Label_Pkg {

// A new label (managed) showing the current program's name at once.
Gtk::EventBox* Gtk_New();
// The label shows the current program's name.
void Update(Gtk::EventBox& box);

// The "button_press_event" handler of an instrument label: button 1 opens the sound settings
// window (Sound_Dialog_Pkg, not at its device page); other buttons nothing. Never consumed.
bool On_Button_Press(const GdkEventButton* event);

}  // namespace Inst_Label_Pkg
