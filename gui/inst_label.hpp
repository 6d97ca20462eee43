// The instrument labels of the sound windows: a label that shows the General MIDI name of the
// current program (set by each window's Update_Instrument); a press of button 1 on it opens the
// sound settings. GUI thread only.
#pragma once

#include <gdk/gdk.h>

namespace Inst_Label_Pkg {

// The "button_press_event" handler of an instrument label: button 1 opens the sound settings
// window (Sound_Dialog_Pkg, not at its device page); other buttons nothing. Never consumed.
bool On_Button_Press(const GdkEventButton* event);

}  // namespace Inst_Label_Pkg
