// The program's main loop and the loops nested in it (a question waiting for its answer). Quit
// ends them all: the innermost returns first, the question it served is cancelled, and the main
// loop returns when control reaches it. A Quit that comes before the main loop runs (EXIT in a
// start-up command file) makes Run return at once.
#pragma once

#include <glibmm/main.h>

namespace Main_Loop {

// Runs the main loop until Quit or End_Program; returns the program's exit status.
int Run();
// Leaves every running loop; the program then ends normally (status 0).
void Quit();
// As Quit after a fatal failure: the program ends with status 1.
void End_Program();
// True once Quit or End_Program was called.
bool Quit_Requested();
// Runs a nested loop until its quit or until Quit; true when Quit ended it.
bool Run_Nested(const Glib::RefPtr<Glib::MainLoop>& loop);
// Lets every pending event run, then returns.
void Process_Pending_Events();
// True while Process_Pending_Events lets events run (the handlers they reach run inside it): a
// command line handed in then comes from the user's keys or clicks, not from the code that let
// the events run.
bool Letting_Events_Run();
// How many times Process_Pending_Events has run so far.
unsigned long Times_Events_Let_Run();
// Installs GLib's thread-safe idle-add and its timeouts as the core's "post to the main loop"
// (foundation/main_loop_post.hpp): work that the MIDI input thread posts runs on this loop.
void Install_Post_Routines();
// Tests: forgets an earlier Quit.
void Reset();

}  // namespace Main_Loop
