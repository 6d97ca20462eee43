// The clavier's arpeggiator thread: its patterns and its body.
#include "views/analyse/seven_dialog_arpeggiator.hpp"

#include <algorithm>
#include <chrono>

#include "foundation/random_numbers.hpp"
#include "views/analyse/seven_dialog_chord.hpp"

namespace Seven_Dialog_Pkg::Callbacks {

using Tetrachord_Dialog_Pkg::Callbacks::Quietly;

namespace {

// Plays a chord one tone at a time on a background thread, with a pattern choosing which tone
// follows. Each run of Play owns a fresh Arpeggio_State, strikes its current index, waits one
// period, releases the tone and steps the index. Pattern and period are read again every round, so
// changes take effect while playing. The mutex is held for stop tests and the wait, but dropped
// around calls that count, strike or release tones. One player is kept here, created on first use.
std::unique_ptr<Arpeggiator> Player;

}  // namespace

void Start_Arpeggio_State(Arpeggio_State& s, int32_t n) {
    s.I = 1;
    s.Previous = 1;
    s.Course_Index = 1;
    s.Up = true;
    Change_Ringing::Initialize(s.Course, std::clamp(n, 1, s.Course.Max));
    // Play strikes index 1 before any step, which already sounds element 1 of this row; the first
    // step then moves on to element 2.
    Change_Ringing::Next(s.Course);  // rounds
}

void Next_Arpeggio_Index(Arpeggio_State& s, int pattern, int32_t n, const Arpeggio_Draw& draw) {
    int32_t& i = s.I;
    if (n < 1) return;
    // The chord can shrink between rounds, so a stale index is pulled back into 1..n first.
    if (i > n) i = n;
    switch (pattern) {
        case ASC: i = i >= n ? 1 : i + 1; break;
        case DESC: i = i <= 1 ? n : i - 1; break;
        case ASC_DESC:
            // Tested first because a single tone is also i == n, which would step to 0. With n = 3
            // the order is 1, 2, 3, 2, 1, 2: the end tones are not doubled.
            if (n == 1) {
                i = 1;
            } else if (i == n) {
                i = n - 1;
                s.Up = false;
            } else if (i == 1) {
                i = 2;
                s.Up = true;
            } else {
                i = s.Up ? i + 1 : i - 1;
            }
            break;
        case PLAIN:
            if (++s.Course_Index > std::min(n, s.Course.Count)) {
                Change_Ringing::Next(s.Course);
                s.Course_Index = 1;
            }
            i = Change_Ringing::Element(s.Course, s.Course_Index);
            break;
        case RANDOM: i = draw(1, n); break;
        case RANDOM_CHANGE:
            if (n == 1) {
                i = 1;
            } else {
                const int32_t r = draw(1, n - 1);
                // Skips over the current index without redrawing: with n = 4 and i = 2, draws 1,
                // 2, 3 become 1, 3, 4.
                i = r < i ? r : r + 1;
            }
            break;
        case RANDOM_CHANGE2:
            // Excluding the current and the previous index leaves one choice of three and none of
            // two, where the loop below would never end; small chords simply ascend.
            if (n <= 3) {
                i = i >= n ? 1 : i + 1;
            } else {
                int32_t r = 0;
                do r = draw(1, n);
                while (r == i || r == s.Previous);
                s.Previous = i;
                i = r;
            }
            break;
        default: break;  // Repeat: the index stays
    }
}

Arpeggiator::Arpeggiator(std::shared_ptr<Player_Clock> clock, Arpeggio_Draw draw)
    : Player_Thread(std::move(clock)), draw_(std::move(draw)) {
    if (!draw_) {
        // The thread's own generator: the program's is left to the GUI thread.
        auto generator = std::make_shared<Random_Numbers::Generator>();
        generator->Reset();
        draw_ = [generator](int32_t low, int32_t high) { return generator->Random_Integer(low, high); };
    }
    Launch("the_arpeggiator");
}

Arpeggiator::~Arpeggiator() { Finish(); }

void Arpeggiator::Start() { Request_Start({}); }

// Entered and left with the lock held, on the early return too.
void Arpeggiator::Play(std::unique_lock<std::mutex>& lock) {
    const auto stopping = [this] { return Stopping(); };
    lock.unlock();
    const int32_t first_count = Player_Chord_Count();
    lock.lock();
    if (first_count == 0) return;
    Arpeggio_State s(Chord_Size);
    Start_Arpeggio_State(s, first_count);
    int32_t sounding = None;  // the tone started last and not yet released
    int pattern = Play_Mode;
    while (!stopping()) {
        pattern = Play_Mode;
        lock.unlock();
        if (pattern == REPEAT) {
            Quietly([] { Release_Chord(true); });
            Quietly([] { Play_Chord(true); });
            sounding = None;
            Quietly([&] {
                int32_t one = 1;
                int32_t key = None;
                // Tone 1 is the one released at the end of the period.
                if (Player_Chord_Count() > 0 && Player_Key(one, key)) sounding = key;
            });
        } else {
            Quietly([&] {
                int32_t key = None;
                if (Player_Strike(s.I, key)) sounding = key;
            });
        }
        lock.lock();
        if (stopping()) break;
        clock_->Wait(lock, cv_, std::chrono::nanoseconds(Tone_Duration_Ns.load()), stopping);
        // Leaves with the tone still recorded in sounding, so the code after the loop releases it.
        if (stopping()) break;
        lock.unlock();
        if (sounding != None) Quietly([&] { Player_Release(sounding); });
        sounding = None;
        const int32_t n = Player_Chord_Count();
        Next_Arpeggio_Index(s, Play_Mode, n, draw_);
        lock.lock();
    }
    lock.unlock();
    // Tests the pattern last struck, not Play_Mode, which may have changed since.
    if (pattern == REPEAT) {
        Quietly([] { Release_Chord(true); });
    } else if (sounding != None) {
        Quietly([&] { Player_Release(sounding); });
    }
    lock.lock();
}

Arpeggiator& The_Player() {
    if (!Player) Player = std::make_unique<Arpeggiator>();
    return *Player;
}

void Install_Player(std::unique_ptr<Arpeggiator> New_Player) {
    // The old player goes before the new one moves in; after a null one, The_Player creates a
    // default.
    End_Player();
    Player = std::move(New_Player);
}

void End_Player() { Player.reset(); }

}  // namespace Seven_Dialog_Pkg::Callbacks
