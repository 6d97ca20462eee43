// The chromatic clavier's key-event queue: how threads that sound notes (the MIDI relay's input
// thread, the arpeggiator) tell the clavier which keys to show pressed, without touching the
// window. Post_Key_Event may be called from any thread and never blocks on the GUI;
// Drain_Key_Events runs on the GUI thread and hands every queued event, in order, to the
// consumer that the clavier window installs while it is open (without one the events are
// dropped). The queue is bounded: an event posted to a full queue is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Seven_Dialog_Pkg::Callbacks {

// Kind 0: the key (a scale degree) sounds on the channel; 1: the channel's key is released;
// 2: all keys are released; 3: the channel was taken over for another note. Channels 0 .. 15.
struct Key_Event {
    int32_t key = 0;
    uint8_t kind = 0;
    uint8_t channel = 0;
};

constexpr std::size_t Key_Event_Capacity = 1024;

using Key_Event_Consumer = std::function<void(const Key_Event&)>;

void Post_Key_Event(int32_t key, uint8_t kind, uint8_t channel);
// Returns the number of events taken off the queue.
std::size_t Drain_Key_Events();
// The clavier's consumer (empty: none; queued events are then dropped at the next drain).
void Set_Key_Event_Consumer(Key_Event_Consumer consumer);
bool Has_Key_Event_Consumer();

}  // namespace Seven_Dialog_Pkg::Callbacks
