// The chromatic clavier's arpeggiator: one worker thread, The_Player, that waits for a Start
// request, plays the tones of the clavier's chord one after another (or strikes the whole chord
// each period) in the chosen pattern until a Stop request, and waits again. The GUI thread owns
// the chord, the pattern (Play_Mode) and the tone's length (Tone_Duration_Ns); the thread reads
// the chord under Channel_Lock, sounds the pitches handed to it (Hand_Chord_Pitches) through the
// clavier's sounding operations with From_Player true, and shows its tones only through the
// key-event queue.
//
// The thread waits its tone on a condition variable that a Stop interrupts, on an injectable
// clock (tests move a virtual clock by hand): a Stop returns as soon as the sounding tone is
// released, and no tone starts after a pending Stop. After Swap_Chords the index is wrapped into
// 1 .. Chord_Count; a tone that finds no free channel is skipped. Destroying the player stops it
// and joins the thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "model/change_ringing.hpp"
#include "views/analyse/tetrachord_player.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

// The nine play patterns, in the order of the pattern menu.
enum Play_Pattern : int {
    ASC = 0,         // "Ascending"
    DESC,            // "Descending"
    ASC_DESC,        // "Ascending-Descending"
    PLAIN,           // "Plain Course"
    RANDOM,          // "Random"
    RANDOM_CHANGE,   // "Random change"
    RANDOM_CHANGE2,  // "Random change II"
    REPEAT,          // "Repeat"
    OFF              // "Off"
};

// The clocks of the tetrachord player serve here too.
using Tetrachord_Dialog_Pkg::Callbacks::Player_Clock;
using Tetrachord_Dialog_Pkg::Callbacks::Real_Clock;
using Tetrachord_Dialog_Pkg::Callbacks::Virtual_Clock;
using Arpeggio_Draw = std::function<int32_t(int32_t low, int32_t high)>;

// The thread's place in its pattern: indices are 1 .. N.
struct Arpeggio_State {
    explicit Arpeggio_State(int32_t capacity) : Course(capacity < 1 ? 1 : capacity) {}
    int32_t I = 1;
    int32_t Previous = 1;
    int32_t Course_Index = 1;
    bool Up = true;
    Change_Ringing::State Course;
};
// The start of every Start: tone 1, the course on N bells (rounds).
void Start_Arpeggio_State(Arpeggio_State& s, int32_t n);
// I := the index after I for the pattern (0 .. 7) on a chord of N tones (N >= 1).
void Next_Arpeggio_Index(Arpeggio_State& s, int pattern, int32_t n, const Arpeggio_Draw& draw);

class Arpeggiator {
public:
    // The thread starts at once and waits. Without a clock the real one; without a draw a
    // generator of the thread's own.
    explicit Arpeggiator(std::shared_ptr<Player_Clock> clock = nullptr, Arpeggio_Draw draw = nullptr);
    ~Arpeggiator();
    Arpeggiator(const Arpeggiator&) = delete;
    Arpeggiator& operator=(const Arpeggiator&) = delete;

    // Begins playing the chord; returns once the thread has taken the request. Nothing while it
    // plays.
    void Start();
    // Ends the playing; returns once the thread has released its tone(s). At once while it waits.
    void Stop();
    bool Playing() const;

private:
    void Body();
    void Play(std::unique_lock<std::mutex>& lock);

    std::shared_ptr<Player_Clock> clock_;
    Arpeggio_Draw draw_;
    mutable std::mutex lock_;
    std::condition_variable cv_;
    bool start_requested_ = false;
    bool stop_requested_ = false;
    bool playing_ = false;
    bool ending_ = false;
    std::thread thread_;
};

// The program's arpeggiator (made on first use), and a replacement for it (tests: a virtual
// clock); the old one is stopped and ended first.
Arpeggiator& The_Player();
void Install_Player(std::unique_ptr<Arpeggiator> Player);
void End_Player();

}  // namespace Seven_Dialog_Pkg::Callbacks
