// The current scale as the selected synthesizer model's tuning data, from the GUI: written to a
// file the user chooses (SEND/FILE) or sent to the instrument by the user's send command file
// ("@send", the home directory's "send.cmd"). A text model's data cannot travel as MIDI
// messages; sending offers to save the file instead. Both check first that a model is selected
// and that the scale has degrees (an empty one only when the user confirms), and submit their
// command on the command road (Execute_Command), so that its failures are reported by the
// interpreter. GUI thread only.
#pragma once

#include <gtkmm/window.h>

namespace Callback_Support {

// Asks for a file name (save mode, the model's file extension, titled "Model: " and its name)
// and runs "send/file " with the name, quoted where it must be. Parent: the window the action
// came from (nullptr: none).
void Export_Synth_Tuning(Gtk::Window* parent);
// Runs "@send" for a MIDI model; for a text model asks whether to save the file and, on OK,
// continues with Export_Synth_Tuning.
void Send_Synth_Tuning(Gtk::Window* parent);

// Registers both with the window registry as "Export_Synth_Tuning" and "Send_Synth_Tuning" (the
// main window's File menu opens them by those names), for the main window as parent.
void Install_Synth_Tuning();

}  // namespace Callback_Support
