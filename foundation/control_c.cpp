/*
 * Holds the cancellation state that the inline checks read, and the slower paths behind them. A
 * request sets break_flag while a command is armed; a later check runs the pump, consumes the flag
 * and throws. At most one kind of pump is set at a time, since Check_Break tries the plain one
 * first.
 */
#include "foundation/control_c.hpp"

#include <atomic>
#include <mutex>

namespace Control_C {

namespace Detail {
std::atomic<bool> break_flag{false};
int poll_count = 0;
void (*plain_pump)(void*) = nullptr;
void* plain_pump_context = nullptr;
const volatile std::sig_atomic_t* pump_wake = nullptr;
std::uint64_t pump_gate = 0;
std::uint64_t pump_cycles = 0;
}  // namespace Detail

namespace {
using Detail::break_flag;
using Detail::plain_pump;
using Detail::plain_pump_context;
using Detail::poll_count;
std::mutex break_lock;  // guards changes of break_flag
int enable_count = 0;   // changed on the GUI thread only
// The pump set as a std::function; empty while a plain routine is set.
std::function<void()>& Event_Pump() {
    static std::function<void()> pump;
    return pump;
}
}  // namespace

void Enable() { ++enable_count; }

void Disable() {
    if (enable_count > 0) --enable_count;
    if (enable_count == 0) {
        std::lock_guard<std::mutex> guard(break_lock);
        break_flag = false;
    }
    poll_count = 0;
}

void Request_Break() {
    std::lock_guard<std::mutex> guard(break_lock);
    if (enable_count > 0) break_flag = true;
}

bool Break_Requested() {
    // The unlocked load spares the usual case the lock; the exchange then hands a request to one
    // caller only, so it raises once.
    if (!break_flag.load(std::memory_order_acquire)) return false;
    std::lock_guard<std::mutex> guard(break_lock);
    return break_flag.exchange(false);
}

// With pumped true the caller has already dealt with the pump or wants no events. Otherwise the
// pump goes before the flag test, so that a break requested while it runs raises in this same
// check.
void Detail::Check_Break_Generally(bool pumped) {
    if (!pumped) {
        poll_count = 0;
        if (const std::function<void()>& pump = Event_Pump()) pump();
    }
    if (Break_Requested()) throw Control_C("CONTROL_C.CONTROL_C");
}

void Check_Break_Sometimes() { Check_Break_Sometimes(1); }

void Check_Break_Sometimes(std::size_t calls) {
    // Each call counts up to 100 and the next one after that is the full check, which starts the
    // count again at 0.
    for (;;) {
        // With poll_count 98 and calls 5, two calls fill the count, the third runs Check_Break,
        // which resets it to 0, and the last two leave it at 2.
        const std::size_t counting = static_cast<std::size_t>(100 - poll_count);
        if (calls <= counting) {
            poll_count += static_cast<int>(calls);
            return;
        }
        calls -= counting + 1;
        poll_count = 100;
        Check_Break();
    }
}

int Enable_Count() { return enable_count; }

Events_Held::Events_Held()
    : pump_(std::move(Event_Pump())), plain_(plain_pump), context_(plain_pump_context), wake_(Detail::pump_wake),
      gate_(Detail::pump_gate) {
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    Event_Pump() = nullptr;
    plain_pump = nullptr;
    plain_pump_context = nullptr;
    Detail::pump_wake = nullptr;
}

Events_Held::~Events_Held() {
    if (plain_ != nullptr) {
        Set_Event_Pump(plain_, context_, wake_, gate_);
        if (wake_ == nullptr) Detail::pump_wake = nullptr;
    } else {
        Set_Event_Pump(std::move(pump_));
    }
}

void Set_Event_Pump(std::function<void()> pump) {
    // A plain pump left set would hide the new one from Check_Break.
    plain_pump = nullptr;
    plain_pump_context = nullptr;
    Detail::pump_wake = nullptr;
    Event_Pump() = std::move(pump);
}

void Set_Event_Pump(void (*pump)(void* context), void* context) {
    Event_Pump() = nullptr;
    plain_pump = pump;
    plain_pump_context = pump != nullptr ? context : nullptr;
    Detail::pump_wake = nullptr;
}

void Set_Event_Pump(void (*pump)(void* context), void* context, const volatile std::sig_atomic_t* wake,
                    std::uint64_t gate) {
    // This clears pump_wake, so a null pump returns with no gate in force.
    Set_Event_Pump(pump, context);
    if (pump == nullptr) return;
    Detail::pump_wake = wake;
    Detail::pump_gate = gate;
    Detail::pump_cycles = 0;
}

}  // namespace Control_C
