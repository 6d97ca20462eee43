// Cancellation of long computations. A command runs armed (Enable .. Disable); the Stop button
// or the break key calls Request_Break, and the next check inside the command raises
// Control_C::Control_C. Long loops call Check_Break at coarse steps and Check_Break_Sometimes in
// tight loops (a full check on every 101st call). The full check first lets the front end
// process its pending events through the installed event pump.
#pragma once

#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <functional>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

#include "foundation/errors.hpp"

namespace Control_C {

ORVEL_ERROR(Control_C, "CONTROL_C.CONTROL_C");

// Arms cancellation for one (possibly nested) command.
void Enable();
// Ends one armed period. A request is dropped when the outermost armed period ends; a nested
// command that ends leaves a request aimed at the outer command in place.
void Disable();
// Records a break request when cancellation is armed; otherwise does nothing. Thread-safe.
void Request_Break();
// Processes pending front-end events, then consumes a pending request and raises Control_C.
// Inline below: with the front end's pump set as a plain routine and no request pending, which
// is the check after every listed line, it is the pump's call (or, for a gated pump that is not
// due, the gate's test) and one load.
inline void Check_Break();
// The cheap check: counts calls and does the full check on every 101st.
void Check_Break_Sometimes();
// The same as Calls calls of Check_Break_Sometimes one after another, in one call: the count
// moves on by Calls, and the full check runs wherever one of those calls would have run it (it
// raises there, the later ones not counted). For a reader that takes many lines at once.
void Check_Break_Sometimes(std::size_t calls);
// Consumes a pending request and tells whether there was one; processes no events.
bool Break_Requested();
// Raises Control_C when a request is pending, without processing events: one load when none is.
// For short routines that long loops call many times (the loop's own checks pump the events).
inline void Check_Pending_Break();
// The number of nested armed periods.
int Enable_Count();

// The front end's "process every pending event" routine; none by default.
void Set_Event_Pump(std::function<void()> pump);
// The same as a plain routine and the object it is called with (pump (context)), for the front
// end's own pump, which then runs after every listed line without a std::function call.
void Set_Event_Pump(void (*pump)(void* context), void* context);
// The same for a pump that has nothing to do until the flag at wake is set (by a signal
// handler, say) or the processor's cycle counter has moved on by gate cycles since the check
// last called it: the check then calls it only in those cases, and otherwise reads the request
// flag alone. Where no cycle counter can be read, the check calls it every time.
void Set_Event_Pump(void (*pump)(void* context), void* context, const volatile std::sig_atomic_t* wake,
                    std::uint64_t gate);

// Whether the processor's cycle counter has run on by Gate cycles since Last, which it then
// takes; a counter that went back opens the gate too. Where no cycle counter can be read (not
// x86), always true. One instruction where a clock costs a call.
inline bool Cycle_Gate_Open(std::uint64_t& last, std::uint64_t gate) {
#if defined(__x86_64__) || defined(__i386__)
    const std::uint64_t cycles = __rdtsc();
    if (cycles - last < gate) return false;
    last = cycles;
#else
    (void)last;
    (void)gate;
#endif
    return true;
}

// For its life the checks process no events: the pump is set aside and given back at its end
// (the break flag is still read). For work done inside a toolkit's handler, where events that
// ran would act on a window half made or half gone: a list built on an entry's first focus
// while its window opens reads data files, and the user's close of that window must wait.
class Events_Held {
public:
    Events_Held();
    ~Events_Held();
    Events_Held(const Events_Held&) = delete;
    Events_Held& operator=(const Events_Held&) = delete;

private:
    std::function<void()> pump_;
    void (*plain_)(void*);
    void* context_;
    const volatile std::sig_atomic_t* wake_;
    std::uint64_t gate_;
};

namespace Detail {
// The module's state that the inline check reads; changed only through the routines above.
// Set and cleared under the module's lock; read without it by the checks.
extern std::atomic<bool> break_flag;
extern int poll_count;
// The pump set as a plain routine, and its object; null when none is or a std::function is.
extern void (*plain_pump)(void*);
extern void* plain_pump_context;
// The gated pump's flag (null for a pump called every time), its gate in cycles, and the cycle
// count when the check last called it.
extern const volatile std::sig_atomic_t* pump_wake;
extern std::uint64_t pump_gate;
extern std::uint64_t pump_cycles;
// True when the plain pump is to be called now (Set_Event_Pump with a flag and a gate).
inline bool Pump_Due() {
    return pump_wake == nullptr || *pump_wake != 0 || Cycle_Gate_Open(pump_cycles, pump_gate);
}
// Check_Break for a pump set as a std::function, for none, or after the plain pump found a
// request pending.
[[gnu::noinline]] void Check_Break_Generally(bool pumped);
}  // namespace Detail

inline void Check_Pending_Break() {
    if (Detail::break_flag.load(std::memory_order_acquire)) Detail::Check_Break_Generally(true);
}

inline void Check_Break() {
    if (void (*pump)(void*) = Detail::plain_pump) {
        Detail::poll_count = 0;
        if (Detail::Pump_Due()) pump(Detail::plain_pump_context);
        if (!Detail::break_flag.load(std::memory_order_acquire)) return;
        Detail::Check_Break_Generally(true);
        return;
    }
    Detail::Check_Break_Generally(false);
}

}  // namespace Control_C
