// The relay's services above the sound layer: the runner of the command lines that MIDI messages
// trigger (the interpreter, then the relay's own refresh after a command that changed the
// mapping or the scale). A GUI front end may install a runner of its own that also refreshes
// its windows.
#pragma once

#include <string>

namespace Scale_Callbacks {

// Runs one triggered command line as typed, then brings the relay's key tables up to date.
void Run_Relay_Command(const std::string& line);
void Register_Relay_Handlers();

}  // namespace Scale_Callbacks
