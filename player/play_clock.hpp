// The player's clock: microseconds since the start of a playback, which can be moved so that a
// chosen time counts as already elapsed (pause, resume and fast forward rest on that), read from
// an injectable time source. Time runs in signed 64 bits, so a playback may last for centuries.
//
// The time source gives the time and sleeps to a given time. The program uses the monotonic
// clock; the tests and the benchmark install a Simulated_Time_Source, on which a sleep moves the
// time on at once, so a playback of an hour runs in as long as its events take to send and is
// the same at every run. Install a source before any playback and keep it while one runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

namespace Tembrix {

class Time_Source {
public:
    virtual ~Time_Source() = default;
    // Microseconds on a monotonic scale of the source's own.
    virtual int64_t Now_Us() = 0;
    // Returns at When (at once when it has passed).
    virtual void Sleep_Until_Us(int64_t when) = 0;
    void Sleep_For_Us(int64_t duration) { Sleep_Until_Us(Now_Us() + duration); }
    // The time of the world, for which the playback thread asks for a real-time priority (a
    // simulated clock's playback runs as fast as it can and gets none).
    virtual bool Is_Real_Time() const { return false; }
};

// CLOCK_MONOTONIC and absolute sleeps on it.
class Monotonic_Time_Source : public Time_Source {
public:
    int64_t Now_Us() override;
    void Sleep_Until_Us(int64_t when) override;
    bool Is_Real_Time() const override { return true; }
};

// Simulated time: it starts at 0 and moves only when a thread sleeps, to the end of the sleep.
// Actions registered with At run on the sleeping thread when its sleep reaches their time (in
// time order, those of one time in the order they were added), before the sleep returns, so a
// test can act at an exact moment of a playback. Thread-safe.
class Simulated_Time_Source : public Time_Source {
public:
    int64_t Now_Us() override { return now_.load(); }
    void Sleep_Until_Us(int64_t when) override;
    void At(int64_t when, std::function<void()> action);
    // Sets the time (without running actions), for a test that starts again.
    void Reset(int64_t now = 0);

private:
    std::atomic<int64_t> now_{0};
    // The time of the first action (INT64_MAX when there is none), so that a sleep before it
    // takes no lock.
    std::atomic<int64_t> first_action_{INT64_MAX};
    std::mutex mutex_;
    std::multimap<int64_t, std::function<void()>> actions_;
};

// Installs Source (nullptr: the monotonic clock).
void Clock_Install_Source(Time_Source* source);
Time_Source& Clock_Source();

// The playback clock on the installed source: Clock_Start makes now time 0, Clock_Elapsed_Us
// reads it, Clock_Seek (t) makes Clock_Elapsed_Us return t now. Clock_Source_Time is the
// source's time at which the clock shows Elapsed. Used by the playback thread (and Clock_Start by
// the thread that prepares a playback, before the playback thread starts).
void Clock_Start();
int64_t Clock_Elapsed_Us();
void Clock_Seek(int64_t elapsed);
int64_t Clock_Source_Time(int64_t elapsed);

}  // namespace Tembrix
