// The tetrachord player thread: its patterns, its clocks and its body.
#include "views/analyse/tetrachord_player.hpp"

#include <pthread.h>

#include <exception>

#include "foundation/random_numbers.hpp"
#include "sound/scale_sound.hpp"

namespace Tetrachord_Dialog_Pkg::Callbacks {

// Picks the next of four tones by play mode and sounds them from a background thread that other
// threads start, stop and adjust. One mutex guards the requests, settings and sequence; one
// condition variable carries requests, acknowledgements and interrupted delays, so each wait tests
// its own condition. Body waits for a start, runs Play and clears the flags before waiting again,
// while Play releases the lock around its sound calls. Each start sets the course back to rounds,
// but the current tone and the other pattern memory carry over.
void Start_Course(Sequence_State& s) {
    Change_Ringing::Initialize(s.Course, 4);
    Change_Ringing::Next(s.Course);  // rounds: 1 2 3 4
}

void Next_Index(Sequence_State& s, int32_t mode, const Draw& draw) {
    int32_t& e = s.E;
    switch (mode) {
        case Ascending: e = (e + 1) % 4; break;
        // Adding 3 steps back by one modulo 4 without a negative value: 0 goes to 3.
        case Descending: e = (e + 3) % 4; break;
        case Ascending_Descending:
            // The end tones sound once per turn: 0 1 2 3 2 1 0 1. At 0 the direction is up
            // whatever Rising says.
            if (e == 3) {
                e = 2;
                s.Rising = false;
            } else if (e == 0 || s.Rising) {
                ++e;
                s.Rising = true;
            } else {
                --e;
            }
            break;
        case Plain_Course:
            s.K = (s.K + 1) % 4;
            // A new row is taken only when the position wraps from 3 to 0. Elements and positions
            // of the course count from 1, hence the + 1 and - 1.
            if (s.K == 0) Change_Ringing::Next(s.Course);
            e = Change_Ringing::Element(s.Course, s.K + 1) - 1;
            break;
        case Random: e = draw(0, 3); break;
        case Random_Change: {
            const int32_t r = draw(0, 2);
            // Three draws cover the three other tones without a redraw: with e = 1, the draws 0,
            // 1, 2 give 0, 2, 3.
            e = r < e ? r : r + 1;
            break;
        }
        case Random_Change_II: {
            int32_t r = 0;
            // At most two of the four tones are barred, so an acceptable draw exists.
            do r = draw(0, 3);
            while (r == e || r == s.Previous);
            s.Previous = e;
            e = r;
            break;
        }
        default: break;
    }
}

void Real_Clock::Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, Duration delay,
                      const std::function<bool()>& interrupted) {
    // The lock is free during the delay and held again on return; a wakeup without an interruption
    // resumes the remaining time.
    cv.wait_for(lock, delay, interrupted);
}

void Virtual_Clock::Attach(std::mutex& lock, std::condition_variable& cv) {
    lock_ = &lock;
    cv_ = &cv;
}

void Virtual_Clock::Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, Duration delay,
                         const std::function<bool()>& interrupted) {
    last_delay_ = delay;
    // Each wait takes the next number and ends once as many advances have come, so an Advance made
    // beforehand lets the next wait pass at once.
    const long end = ++waited_;
    cv.wait(lock, [&] { return advanced_ >= end || interrupted(); });
    // An interrupted wait uses up its advance all the same, so the next wait needs its own.
    if (advanced_ < end) advanced_ = end;
}

void Virtual_Clock::Advance() {
    std::lock_guard<std::mutex> guard(*lock_);
    ++advanced_;
    cv_->notify_all();
}

int Virtual_Clock::Waits() const {
    std::lock_guard<std::mutex> guard(*lock_);
    return static_cast<int>(waited_);
}

Duration Virtual_Clock::Last_Delay() const {
    std::lock_guard<std::mutex> guard(*lock_);
    return last_delay_;
}

Player_Thread::Player_Thread(std::shared_ptr<Player_Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<Real_Clock>()) {
    // Attached in the body, when the lock and the condition variable, declared after clock_,
    // already exist.
    clock_->Attach(lock_, cv_);
}

Player_Thread::~Player_Thread() { Finish(); }

void Player_Thread::Launch(const char* name) {
    thread_ = std::thread([this] { Body(); });
    // Linux takes at most 15 characters here; a longer name is refused and the result is not
    // checked.
    pthread_setname_np(thread_.native_handle(), name);
}

void Player_Thread::Finish() {
    {
        // Set under the lock so that the thread cannot miss it between its test and its sleep. The
        // lock is released before the join, because Body needs it to finish.
        std::lock_guard<std::mutex> guard(lock_);
        ending_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Player_Thread::Request_Start(const std::function<void()>& setup) {
    std::unique_lock<std::mutex> lock(lock_);
    if (playing_ || ending_) return;
    if (setup) setup();
    start_requested_ = true;
    cv_.notify_all();
    // Body sets playing_ before it lets go of the lock, so a Stop right after this return finds
    // the player playing.
    cv_.wait(lock, [this] { return !start_requested_; });
}

// Not for the player thread itself, which would wait here for its own Play to return.
void Player_Thread::Stop() {
    std::unique_lock<std::mutex> lock(lock_);
    if (!playing_) return;
    stop_requested_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return !playing_; });
}

bool Player_Thread::Playing() const {
    std::lock_guard<std::mutex> guard(lock_);
    return playing_;
}

void Player_Thread::Body() {
    std::unique_lock<std::mutex> lock(lock_);
    for (;;) {
        cv_.wait(lock, [this] { return start_requested_ || ending_; });
        // A start pending at the end is still taken, which releases its caller; Play then stops at
        // once and the next round returns here.
        if (!start_requested_) return;  // the program ends while the player waits
        start_requested_ = false;
        playing_ = true;
        cv_.notify_all();
        Play(lock);
        // Cleared only after Play, and set only while playing, so an old stop cannot end the next
        // run.
        stop_requested_ = false;
        playing_ = false;
        cv_.notify_all();
    }
}

Tetrachord_Player::Tetrachord_Player(std::shared_ptr<Player_Clock> clock, Draw draw)
    : Player_Thread(std::move(clock)),
      draw_(draw ? std::move(draw) : Draw([](int32_t low, int32_t high) { return Random_Numbers::Random_Integer(low, high); })) {
    Launch("the_player");
}

Tetrachord_Player::~Tetrachord_Player() { Finish(); }

void Tetrachord_Player::Start(int32_t channel) {
    Request_Start([&] { channel_ = channel; });
}

void Tetrachord_Player::Set_Tones(const std::array<double, 4>& tones) {
    std::lock_guard<std::mutex> guard(lock_);
    tones_ = tones;
}

void Tetrachord_Player::Set_Mode(int32_t mode) {
    // Refuses Off as well, so the mode last chosen stays.
    if (mode < Ascending || mode > Random_Change_II) return;
    std::lock_guard<std::mutex> guard(lock_);
    mode_ = mode;
}

void Tetrachord_Player::Set_Delay(Duration delay) {
    std::lock_guard<std::mutex> guard(lock_);
    // Nothing is notified: a wait in progress keeps its old delay and the new one counts from the
    // next tone.
    delay_ = delay;
}

Duration Tetrachord_Player::Delay() const {
    std::lock_guard<std::mutex> guard(lock_);
    return delay_;
}

int32_t Tetrachord_Player::Current_Index() const {
    std::lock_guard<std::mutex> guard(lock_);
    return sequence_.E;
}

void Tetrachord_Player::Play(std::unique_lock<std::mutex>& lock) {
    Start_Course(sequence_);
    const auto stopping = [this] { return Stopping(); };
    const int32_t channel = channel_;
    while (!stopping()) {
        const double pitch = tones_[static_cast<std::size_t>(sequence_.E)];
        lock.unlock();
        Quietly([&] { Scale_Sound::Play_Pitch(channel, pitch); });
        lock.lock();
        // Skipped if a stop came during the sound call; the note-off below follows either way.
        if (!stopping()) clock_->Wait(lock, cv_, delay_, stopping);
        lock.unlock();
        Quietly([&] { Scale_Sound::Note_Off_Channel(channel); });
        lock.lock();
        // Returns before moving on, so the next start begins with the interrupted tone.
        if (stopping()) return;
        const int32_t mode = mode_;
        Next_Index(sequence_, mode, draw_);
    }
}

}  // namespace Tetrachord_Dialog_Pkg::Callbacks
