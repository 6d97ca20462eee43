// The program's start-up and end as orvel-console runs them until the full start-up procedure
// (usage text, start-up command file, arguments, banner) exists; that procedure takes the place
// of Interim_Startup in the front end's main.
#pragma once

namespace Scale_Callbacks {

// Call once, after the front end is installed: fixes the home directory, reads the settings
// file and the program parameters (their warnings go to the output view), registers the command
// handlers, empties the output view and the queued answers, and shows the prompt line.
void Interim_Startup();

// Call once when LEAVE has ended the session: writes the settings file. A failure is shown as an
// error in the status line.
void Interim_Save_Settings();

}  // namespace Scale_Callbacks
