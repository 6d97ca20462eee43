// The tetrachord player: one thread, made once for the run, that plays the four tones of the
// tetrachord one after another on one reserved MIDI channel in the pattern of the chosen play
// mode, each tone sounding for the current delay. The GUI thread starts and stops it with two
// synchronous requests and changes the tones, the mode and the delay while it plays; all of them
// are handed over under the player's one lock, and the sound output and the random generator are
// safe for player threads.
//
// The player waits for its delay on a condition variable that a Stop interrupts: no tone starts
// after a pending Stop, and a Stop waits only for the note-off. Destroying the player stops it
// and joins the thread (the program does so before the MIDI output closes). The clock is
// injectable: tests move a virtual clock by hand.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "model/change_ringing.hpp"
#include "views/analyse/tetrachord_model.hpp"

namespace Tetrachord_Dialog_Pkg::Callbacks {

// The play modes of the play-mode chooser, in its order; "Off" (7) is never stored.
enum Play_Mode_Index : int32_t {
    Ascending = 0,
    Descending,
    Ascending_Descending,
    Plain_Course,
    Random,
    Random_Change,
    Random_Change_II,
    Off
};

// The index of the tone that sounds next, and what the patterns remember between tones. It is
// kept from one Start to the next for the run.
struct Sequence_State {
    int32_t E = 0;          // the tone sounding or next to sound
    bool Rising = true;     // the direction of Ascending-Descending
    int32_t K = 0;          // the position within the current row of Plain Course
    int32_t Previous = 0;   // the tone played before E (Random change II)
    Change_Ringing::State Course{4};
};
// Draws a uniform integer Low .. High.
using Draw = std::function<int32_t(int32_t low, int32_t high)>;
// Sets the course to rounds on four bells (at every Start).
void Start_Course(Sequence_State& s);
// Moves E to the next tone of the mode (0 .. 6).
void Next_Index(Sequence_State& s, int32_t mode, const Draw& draw);

// How the player waits its delay: until the delay has passed or Interrupted holds, on Cv under
// Lock (which the player holds).
class Player_Clock {
public:
    virtual ~Player_Clock() = default;
    // The player's lock and condition variable, given once when the player is made.
    virtual void Attach(std::mutex& /*lock*/, std::condition_variable& /*cv*/) {}
    virtual void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, Duration delay,
                      const std::function<bool()>& interrupted) = 0;
};
// The steady clock of the program.
class Real_Clock final : public Player_Clock {
public:
    void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, Duration delay,
              const std::function<bool()>& interrupted) override;
};
// A clock that moves only when told: each Wait ends at the next Advance (or an interruption)
// and notes the delay it was given.
class Virtual_Clock final : public Player_Clock {
public:
    void Attach(std::mutex& lock, std::condition_variable& cv) override;
    void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, Duration delay,
              const std::function<bool()>& interrupted) override;
    // Ends the present (or next) wait.
    void Advance();
    // The waits begun so far, and the delay of the last.
    int Waits() const;
    Duration Last_Delay() const;

private:
    std::mutex* lock_ = nullptr;
    std::condition_variable* cv_ = nullptr;
    long advanced_ = 0;
    long waited_ = 0;
    Duration last_delay_{};
};

// Runs F; the sound output's failures (a device that went away) do not end a player thread: the
// tone is simply not heard.
template <typename F>
void Quietly(F&& f) noexcept {
    try {
        f();
    } catch (...) {
    }
}

// A player thread's requests: it waits for Start, plays (the derived Play) until Stop or the end
// of the thread, and waits again. Start and Stop are synchronous: Start returns once the thread
// has taken the request, Stop once Play has returned (at once while the thread waits). The
// derived player launches the thread at the end of its constructor and finishes it first in its
// destructor, so that Play never outlives what it uses.
class Player_Thread {
public:
    Player_Thread(const Player_Thread&) = delete;
    Player_Thread& operator=(const Player_Thread&) = delete;

    // Ends the playing; returns once Play has returned. Nothing while waiting.
    void Stop();
    bool Playing() const;

protected:
    // Without a clock, the real one.
    explicit Player_Thread(std::shared_ptr<Player_Clock> clock);
    virtual ~Player_Thread();
    void Launch(const char* name);
    void Finish();
    // The Start request; Setup runs first under the lock. Nothing while playing.
    void Request_Start(const std::function<void()>& setup);
    // Plays until Stopping (called with lock_ held; may release it meanwhile).
    virtual void Play(std::unique_lock<std::mutex>& lock) = 0;
    bool Stopping() const { return stop_requested_ || ending_; }

    std::shared_ptr<Player_Clock> clock_;
    mutable std::mutex lock_;
    std::condition_variable cv_;

private:
    void Body();

    bool start_requested_ = false;
    bool stop_requested_ = false;
    bool playing_ = false;
    bool ending_ = false;
    std::thread thread_;
};

class Tetrachord_Player final : public Player_Thread {
public:
    // The thread starts at once and waits for Start. Without a clock, the real one; without a
    // draw, the program's random generator.
    explicit Tetrachord_Player(std::shared_ptr<Player_Clock> clock = nullptr, Draw draw = nullptr);
    // Stops any playing and ends the thread.
    ~Tetrachord_Player() override;

    // Plays on the channel until Stop; returns once the player has taken the request. Nothing
    // while playing.
    void Start(int32_t channel);

    void Set_Tones(const std::array<double, 4>& tones);
    // Modes 0 .. 6; others change nothing.
    void Set_Mode(int32_t mode);
    void Set_Delay(Duration delay);
    Duration Delay() const;
    // The tone sounding or next to sound.
    int32_t Current_Index() const;

private:
    void Play(std::unique_lock<std::mutex>& lock) override;

    Draw draw_;
    std::array<double, 4> tones_{};
    int32_t mode_ = Ascending;
    Duration delay_ = Initial_Step;
    int32_t channel_ = 0;
    Sequence_State sequence_;
};

}  // namespace Tetrachord_Dialog_Pkg::Callbacks
