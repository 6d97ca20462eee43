// The timed players: a melody on a mode and a scale up and down, note after note on the GUI
// thread, on channels of their own of the shared scale-sound output.
#include "gui/callback_support_play.hpp"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include "construct/make_scale.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/random_numbers.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"

namespace Callback_Support {

namespace {

using namespace std::chrono_literals;
using Scale_Bounded::Scale;

class Real_Clock final : public Player_Clock {
public:
    Player_Time Now() override {
        return std::chrono::duration_cast<Player_Time>(std::chrono::steady_clock::now().time_since_epoch());
    }
    void Sleep(Player_Time time) override {
        if (time > Player_Time::zero()) std::this_thread::sleep_for(time);
    }
};

std::shared_ptr<Player_Clock>& The_Clock() {
    static std::shared_ptr<Player_Clock> clock = std::make_shared<Real_Clock>();
    return clock;
}

std::function<int32_t(int32_t, int32_t)>& The_Draws() {
    static std::function<int32_t(int32_t, int32_t)> draw;
    return draw;
}

int32_t Draw(int32_t low, int32_t high) {
    if (The_Draws()) return std::clamp(The_Draws()(low, high), low, high);
    return Random_Numbers::Random_Integer(low, high);
}

// log2 3: the stretch that makes the period 2/1 into 3/1.
constexpr double Tritave_Octaves = 1.584962500721156;

// Holds the output and the channels a player took, and gives them back however the player ends:
// the reserved channels released, the program found at the start restored (when one was
// remembered) and the output closed. A failing send while giving back is passed over, so that
// everything else is still given back.
class Output_Taken {
public:
    Output_Taken() { Scale_Sound::Open_Output(); }
    Output_Taken(const Output_Taken&) = delete;
    Output_Taken& operator=(const Output_Taken&) = delete;
    ~Output_Taken() {
        for (const int32_t channel : channels_) Scale_Sound::Reserve_Channel(channel, false);
        if (program_ >= 0 && Scale_Sound::Current_Program() != program_) {
            Scale_Sound::Set_Current_Program(program_);
            try {
                Scale_Sound::Set_Channels_And_Program(false);
            } catch (const Midi_IO::NO_SUCCESS&) {
                // The device has failed; the program is set for the next user all the same.
            }
        }
        try {
            Scale_Sound::Close_Output();
        } catch (const Midi_IO::NO_SUCCESS&) {
            // Close_Output gives the device up even when closing it fails.
        }
    }

    void Remember_Program() { program_ = Scale_Sound::Current_Program(); }
    // A free channel, reserved for this player.
    int32_t Take_Channel() {
        const int32_t channel = Scale_Sound::Next_Free_Channel(false);
        Scale_Sound::Reserve_Channel(channel, true);
        channels_.push_back(channel);
        return channel;
    }

private:
    std::vector<int32_t> channels_;
    int32_t program_ = -1;
};

// Sleeps until the time Until on the players' clock.
void Sleep_Until(Player_Clock& clock, Player_Time until) { clock.Sleep(until - clock.Now()); }

Player_Time Seconds(double seconds) { return Player_Time(static_cast<int64_t>(seconds * 1.0e9)); }

// The steps the melody uses, indexed 1 .. L.
Modes::Step_Array Catalogue_Steps(int32_t mode) {
    Modes::Step_Array all(1, std::max<int32_t>(Modes::Max_Mode_Size(), 1));
    const Modes::Steps_Of_Entry entry = Modes::Get_Steps(mode, all);
    Modes::Step_Array steps(1, entry.Size);
    for (int32_t i = 1; i <= entry.Size; ++i) steps(i) = all(i);
    return steps;
}

void Play_Melody(Output_Taken& taken, int32_t mode, const Modes::Step_Array& given, double period, int32_t direction,
                 bool random_program) {
    Player_Clock& clock = *The_Clock();
    const int velocity = std::max(Scale_Sound::Default_Velocity(), 50);
    taken.Remember_Program();

    Modes::Step_Array steps;
    if (mode == 0) {
        if (random_program) {
            Scale_Sound::Set_Current_Program(Draw(0, 116));
            Scale_Sound::Set_Channels_And_Program(false);
            clock.Sleep(100ms);
        }
        steps = Catalogue_Steps(Draw(1, Modes::Count()));
    } else if (mode < 0) {
        const int32_t count = std::min(given.Length(), Modes::Max_Mode_Size());
        steps = Modes::Step_Array(1, std::max(count, 0));
        for (int32_t i = 1; i <= count; ++i) steps(i) = given(given.First() + i - 1);
    } else {
        steps = Catalogue_Steps(mode);
    }
    const int32_t l = steps.Length();
    if (l == 0) return;

    int32_t passes = Draw(0, 2) == 0 ? 2 : 1;
    Player_Time dur = Draw(11, 20) * 10ms;
    const bool rests = Draw(0, 2) == 0;
    const bool zigzag = Draw(0, 7) == 0;
    int32_t h = 0;
    if (Draw(0, 9) <= 3) h = Draw(l / 3, l);
    const bool second_voice = h != 0 && !zigzag;

    Scale mode_scale(std::max(l, Scale_Desktop::Max_Scale_Size()));
    Modes::Step_Array sums = steps;
    Make_Scale::Mode_From_Steps(mode_scale, sums);
    if (mode == 0 && Draw(0, 5) == 0) {
        Scale_Manipulations::Multiply_All(mode_scale, Pitches::From_Float(Tritave_Octaves));
        period = Tritave_Octaves;
    }
    if (zigzag) {
        dur = dur * 9 / 10;
        passes = 1;
    }
    const bool ascending = direction == 0 || (direction == 2 && Draw(0, 1) == 0);

    const int32_t first = taken.Take_Channel();
    const int32_t second = second_voice ? taken.Take_Channel() : -1;

    double offset = 0.0;
    bool toggle = false;
    for (int32_t pass = 1; pass <= passes; ++pass) {
        int32_t k = ascending ? 0 : l;
        const int32_t last = ascending ? l : 0;
        for (;;) {
            Scale_Sound::Note_On(first, Scale_Bounded::Octaves_Of(mode_scale, k) + offset, velocity, false);
            if (second_voice) Scale_Sound::Note_On(second, Scale_Bounded::Octaves_Of(mode_scale, k + h) + offset, velocity, false);
            const Player_Time start = clock.Now();
            Scale_Win_Interface::Process_Pending_Events();
            Sleep_Until(clock, start + (k == last && pass == passes ? dur * 9 / 4 : dur));
            Scale_Sound::Note_Off_Channel(first);
            if (second_voice) Scale_Sound::Note_Off_Channel(second);
            if (k == last) {
                offset += ascending ? period : -period;
                break;
            }
            if (zigzag) {
                const int32_t forward = toggle ? -1 : 2;
                k += ascending ? forward : -forward;
                toggle = !toggle;
                // The pattern may step past the end; the last degree is played then.
                k = ascending ? std::min(k, last) : std::max(k, last);
            } else {
                k += ascending ? 1 : -1;
            }
            if (rests) clock.Sleep(dur / 4);
        }
    }
    clock.Sleep(300ms);
}

}  // namespace

void Set_Player_Clock(std::shared_ptr<Player_Clock> clock) {
    The_Clock() = clock ? std::move(clock) : std::make_shared<Real_Clock>();
}

void Set_Player_Draws(std::function<int32_t(int32_t, int32_t)> draw) { The_Draws() = std::move(draw); }

double Play_Scale_Duration() {
    const double d = Orvel_Ini::Get_Float("Play_Scale_Duration", 5.0);
    return std::isfinite(d) && d > 0.0 ? d : 5.0;
}

void Play_Notes_Timed(int32_t mode, const Modes::Step_Array& steps, double period, int32_t direction,
                      bool random_program) {
    if (Modes::Count() == 0) return;
    Output_Taken taken;
    try {
        Play_Melody(taken, mode, steps, period, direction, random_program);
    } catch (const Midi_IO::NO_SUCCESS&) {
        // The device failed; the output and the channels are given back by Taken.
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        The_Clock()->Sleep(250ms);
    }
}

void Play_Scale_Timed(const Scale& scale, bool with_base) {
    const double d = Play_Scale_Duration();
    const int32_t n = Scale_Bounded::Length(scale);
    if (n == 0) return;
    Player_Clock& clock = *The_Clock();
    Output_Taken taken;
    try {
        const int32_t first = taken.Take_Channel();
        const int32_t base = with_base ? taken.Take_Channel() : -1;
        const Player_Time note = Seconds(n <= 7 ? d / 8.0 : d / (n + 1));
        for (int32_t i = 0; i <= 2 * n; ++i) {
            const int32_t k = i <= n ? i : 2 * n - i;
            const bool with_base_note = with_base && k != 0;
            Scale_Sound::Play_Pitch(first, Scale_Bounded::Octaves_Of(scale, k));
            if (with_base_note) Scale_Sound::Play_Pitch(base, 0.0);
            const Player_Time start = clock.Now();
            Scale_Win_Interface::Process_Pending_Events();
            Sleep_Until(clock, start + note);
            Scale_Sound::Note_Off_Channel(first);
            if (with_base_note) Scale_Sound::Note_Off_Channel(base);
        }
    } catch (const Midi_IO::NO_SUCCESS&) {
        // The device failed; the output and the channels are given back by Taken.
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        // No channel to play on: nothing sounds.
    }
}

}  // namespace Callback_Support
