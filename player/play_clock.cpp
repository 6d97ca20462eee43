/*
 * Keeps playback time as one offset, Start, against the installed time source, and implements the
 * real and the simulated source. Elapsed time is the source's time minus Start, so a seek moves
 * Start and not the source. Installing another source does not convert Start, which belongs to the
 * scale it was taken from.
 */
#include "player/play_clock.hpp"

#include <cerrno>
#include <ctime>
#include <vector>

namespace Tembrix {

int64_t Monotonic_Time_Source::Now_Us() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void Monotonic_Time_Source::Sleep_Until_Us(int64_t when) {
    if (when <= Now_Us()) return;
    const timespec until{time_t(when / 1000000), long(when % 1000000) * 1000};
    // The deadline is absolute, so a sleep broken by a signal resumes with the same value and does
    // not grow longer.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

namespace {

// Moves Now on to When, never back.
void Advance(std::atomic<int64_t>& now, int64_t when) {
    int64_t seen = now.load();
    // A failed exchange reloads seen, so the loop ends once another thread has moved the time to
    // When or beyond.
    while (seen < when && !now.compare_exchange_weak(seen, when)) {
    }
}

}  // namespace

void Simulated_Time_Source::Sleep_Until_Us(int64_t when) {
    for (;;) {
        if (when < first_action_.load()) {
            Advance(now_, when);
            return;
        }
        std::function<void()> action;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto first = actions_.begin();
            if (first == actions_.end() || first->first > when) {
                Advance(now_, when);
                return;
            }
            Advance(now_, first->first);
            action = std::move(first->second);
            actions_.erase(first);
            first_action_.store(actions_.empty() ? INT64_MAX : actions_.begin()->first);
        }
        // Runs with the mutex released, so an action may itself call At; the loop then looks again
        // and finds an addition due by When. A sleep to 500 with actions at 200 and 500 sets the
        // time to 200, runs the first, sets 500, runs the second and returns.
        action();
    }
}

void Simulated_Time_Source::At(int64_t when, std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mutex_);
    actions_.emplace(when, std::move(action));
    first_action_.store(actions_.begin()->first);
}

void Simulated_Time_Source::Reset(int64_t now) {
    std::lock_guard<std::mutex> lock(mutex_);
    actions_.clear();
    first_action_.store(INT64_MAX);
    now_.store(now);
}

namespace {

Monotonic_Time_Source Monotonic;
std::atomic<Time_Source*> Installed{&Monotonic};
int64_t Start = 0;

}  // namespace

void Clock_Install_Source(Time_Source* source) { Installed.store(source != nullptr ? source : &Monotonic); }
Time_Source& Clock_Source() { return *Installed.load(); }

void Clock_Start() { Start = Clock_Source().Now_Us(); }
int64_t Clock_Elapsed_Us() { return Clock_Source().Now_Us() - Start; }
// With the source at 10000000, a seek to 3000000 puts Start at 7000000; Clock_Source_Time of
// 5000000 is then 12000000.
void Clock_Seek(int64_t elapsed) { Start = Clock_Source().Now_Us() - elapsed; }
int64_t Clock_Source_Time(int64_t elapsed) { return Start + elapsed; }

}  // namespace Tembrix
