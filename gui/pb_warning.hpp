// The red line that warns of a nonstandard pitch-bend resolution. Orvel turns pitch deviations
// into pitch bends on the assumption that the instrument bends by MIDI_Pb_Resolution steps per
// 100 cents; the standard is 4096. The windows that produce or configure pitch bends (the retune
// dialog, the relay window, the sound settings, the base frequency and options windows) ask
// Is_Nonstandard while they are built and, only when it answers True, pack the label of
// New_Warning_Label at the start of one of their boxes (not expanding, not filling, padding 3).
//
// The resolution in force is Scale_Desktop::Pb_Resolution, read from the settings once at
// start-up; the warning follows the settings file as it was then. Keeps no state; GUI thread.
#pragma once

#include <gtkmm/label.h>

#include <string>

namespace Pb_Warning_Pkg {

// True when the resolution, rounded to the nearest whole number (halves away from zero), is not
// 4096. A value that no 32-bit integer holds after rounding (the settings file can hold one),
// and a value that is no number, count as nonstandard too.
bool Is_Nonstandard(double resolution);
// The same for the resolution in force.
bool Is_Nonstandard();

// The label's text for the resolution: the translated "Warning: nonstandard pitch bend
// resolution:", the resolution with one decimal (a leading blank when not negative), and the
// translated " steps/100 cents".
std::string Warning_Text(double resolution);

// A new label (managed, neither packed nor shown) of Warning_Text for the resolution in force,
// named "red_text" (the theme draws it red), with the hover text "orvel.ini: MIDI_Pb_Resolution"
// (not translated).
Gtk::Label* New_Warning_Label();

}  // namespace Pb_Warning_Pkg
