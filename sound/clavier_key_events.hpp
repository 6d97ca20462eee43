// The chromatic clavier's key-event queue: how threads that sound notes (the MIDI relay's input
// thread, the arpeggiator) tell the clavier which keys to show pressed, without touching the
// window. Post_Key_Event may be called from any thread and never blocks on the GUI: it takes the
// queue's lock only to append (or to drop the event when Key_Event_Capacity are pending), and the
// drain holds that lock only while it copies the pending entries out. Drain_Key_Events runs on
// the GUI thread: it hands every copied event, in posting order, to the consumer that the clavier
// installs (without one they are dropped), and then, when it applied at least one, runs the
// consumer's refresh once (the clavier's information line). Nothing is allocated per event.
//
// The clavier's own idle handler (Install_Key_Idle .. Remove_Key_Idle) drains the queue from the
// main loop while the arpeggiator plays; the relay's idle handler drains it as well while the
// relay runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Seven_Dialog_Pkg::Callbacks {

// The kinds of Key_Event::kind.
enum Key_Event_Kind : uint8_t {
    Key_On = 0,          // the key (a scale degree) sounds on the channel
    Key_Off = 1,         // the key the channel shows is released
    Clear_Unheld = 2,    // every shown key that is not held is released
    Channel_Reused = 3,  // the relay took the channel over for another note
};

// Channels 0 .. 15.
struct Key_Event {
    int32_t key = 0;
    uint8_t kind = 0;
    uint8_t channel = 0;
};

constexpr std::size_t Key_Event_Capacity = 200;

using Key_Event_Consumer = std::function<void(const Key_Event&)>;
using Key_Event_Refresh = std::function<void()>;

void Post_Key_Event(int32_t key, uint8_t kind, uint8_t channel);
// Returns the number of events taken off the queue.
std::size_t Drain_Key_Events();
// The clavier's consumer and the refresh run after a drain that applied events (empty: none;
// queued events are then dropped at the next drain).
void Set_Key_Event_Consumer(Key_Event_Consumer consumer, Key_Event_Refresh refresh = {});
bool Has_Key_Event_Consumer();
// The number of events pending.
std::size_t Pending_Key_Events();

// The clavier's own drain on the main loop (a short periodic job, Key_Idle_Interval_Ms):
// Install_Key_Idle forgets the pending events and installs it, once; Remove_Key_Idle drains once
// more and removes it. GUI thread only.
constexpr uint32_t Key_Idle_Interval_Ms = 10;
void Install_Key_Idle();
void Remove_Key_Idle();
bool Key_Idle_Installed();

}  // namespace Seven_Dialog_Pkg::Callbacks
