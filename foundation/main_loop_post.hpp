// "Post to the main loop": how threads other than the GUI thread (the MIDI input thread above
// all) hand work to the GUI thread, and how the core keeps a periodic job on the main loop. The
// GUI installs routines that use GLib's thread-safe idle-add and its timeouts. Until routines are
// installed (orvel-console, the tests) posted work waits in a queue and timeouts in a list, and
// Run_Posted and Run_Timeouts run them by hand on the calling thread.
//
// Post may be called from any thread and never waits for the GUI thread. Add_Timeout and
// Remove_Timeout belong to the GUI thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Main_Loop_Post {

using Work = std::function<void()>;
// A periodic job: true keeps it installed.
using Periodic_Work = std::function<bool()>;

struct Routines {
    std::function<void(Work)> post;
    std::function<uint32_t(uint32_t interval_ms, Periodic_Work)> add_timeout;
    std::function<void(uint32_t id)> remove_timeout;
};

// Installs the front end's routines (all empty: the built-in queue again).
void Install(Routines routines);

void Post(Work work);
// The id of the new timeout, never 0.
uint32_t Add_Timeout(uint32_t interval_ms, Periodic_Work work);
void Remove_Timeout(uint32_t id);

// Without installed routines: runs the posted work queued so far, in order, and returns how
// many ran (work posted meanwhile waits for the next call).
std::size_t Run_Posted();
// Without installed routines: runs every installed timeout once (one dropping false is removed)
// and returns how many ran.
std::size_t Run_Timeouts();
// Without installed routines: the number of timeouts installed.
std::size_t Timeout_Count();

}  // namespace Main_Loop_Post
