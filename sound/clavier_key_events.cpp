#include "sound/clavier_key_events.hpp"

#include <array>
#include <mutex>

#include "foundation/main_loop_post.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

namespace {

std::mutex queue_lock;
// A fixed array: posting allocates nothing (it runs on the MIDI input thread).
std::array<Key_Event, Key_Event_Capacity> queue;
std::size_t count = 0;

std::mutex consumer_lock;
Key_Event_Consumer consumer;
Key_Event_Refresh refresh;

bool idle_installed = false;
uint32_t idle_source = 0;

}  // namespace

void Post_Key_Event(int32_t key, uint8_t kind, uint8_t channel) {
    std::lock_guard guard(queue_lock);
    if (count >= queue.size()) return;
    queue[count] = Key_Event{key, kind, channel};
    ++count;
}

std::size_t Drain_Key_Events() {
    // The drain's own copy: the producers wait only for this copy, never for the drawing.
    std::array<Key_Event, Key_Event_Capacity> taken;
    std::size_t n = 0;
    {
        std::lock_guard guard(queue_lock);
        n = count;
        std::copy_n(queue.begin(), n, taken.begin());
        count = 0;
    }
    Key_Event_Consumer use;
    Key_Event_Refresh after;
    {
        std::lock_guard guard(consumer_lock);
        use = consumer;
        after = refresh;
    }
    if (!use) return n;
    for (std::size_t i = 0; i < n; ++i) use(taken[i]);
    if (n > 0 && after) after();
    return n;
}

void Set_Key_Event_Consumer(Key_Event_Consumer c, Key_Event_Refresh r) {
    std::lock_guard guard(consumer_lock);
    consumer = std::move(c);
    refresh = std::move(r);
}

bool Has_Key_Event_Consumer() {
    std::lock_guard guard(consumer_lock);
    return static_cast<bool>(consumer);
}

std::size_t Pending_Key_Events() {
    std::lock_guard guard(queue_lock);
    return count;
}

void Install_Key_Idle() {
    if (idle_installed) return;
    idle_installed = true;
    {
        std::lock_guard guard(queue_lock);
        count = 0;
    }
    idle_source = Main_Loop_Post::Add_Timeout(Key_Idle_Interval_Ms, [] {
        try {
            Drain_Key_Events();
        } catch (...) {
        }
        return true;
    });
}

void Remove_Key_Idle() {
    if (!idle_installed) return;
    Drain_Key_Events();
    Main_Loop_Post::Remove_Timeout(idle_source);
    idle_source = 0;
    idle_installed = false;
}

bool Key_Idle_Installed() { return idle_installed; }

}  // namespace Seven_Dialog_Pkg::Callbacks
