#include "sound/clavier_key_events.hpp"

#include <array>
#include <mutex>

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

std::mutex queue_lock;
// A ring of fixed size: posting allocates nothing (it runs on the MIDI input thread).
std::array<Key_Event, Key_Event_Capacity> ring;
std::size_t head = 0;
std::size_t count = 0;

std::mutex consumer_lock;
Key_Event_Consumer consumer;

}  // namespace

void Post_Key_Event(int32_t key, uint8_t kind, uint8_t channel) {
    std::lock_guard guard(queue_lock);
    if (count == ring.size()) return;
    ring[(head + count) % ring.size()] = Key_Event{key, kind, channel};
    ++count;
}

std::size_t Drain_Key_Events() {
    std::size_t taken = 0;
    Key_Event_Consumer use;
    {
        std::lock_guard guard(consumer_lock);
        use = consumer;
    }
    for (;;) {
        Key_Event event;
        {
            std::lock_guard guard(queue_lock);
            if (count == 0) break;
            event = ring[head];
            head = (head + 1) % ring.size();
            --count;
        }
        ++taken;
        if (use) use(event);
    }
    return taken;
}

void Set_Key_Event_Consumer(Key_Event_Consumer c) {
    std::lock_guard guard(consumer_lock);
    consumer = std::move(c);
}

bool Has_Key_Event_Consumer() {
    std::lock_guard guard(consumer_lock);
    return static_cast<bool>(consumer);
}

}  // namespace Seven_Dialog_Pkg::Callbacks
