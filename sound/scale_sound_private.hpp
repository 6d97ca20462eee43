// The state of Scale_Sound, shared by its source files. Everything here is used only while the
// sound lock is held.
#pragma once

#include <atomic>

#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"
#include "sound/tuned_midi_output.hpp"

namespace Scale_Sound::Detail {

struct Sound_State {
    std::array<Channel_State, Tuned_Midi_Output::Channels> channels;
    int32_t users = 0;
    Midi_IO::Output_Handle handle;
    int32_t output_device = No_Output;
    int32_t current_program = 71;
    int default_velocity = 100;
    bool octave_double = false;
    bool play_legato = false;
    bool play_move_over = false;
    bool pc_apply = false;
    bool use_warning = true;
    bool keep_controllers = false;
    bool no_output_told = false;  // the notice that nothing sounds was given in this run
    std::array<uint8_t, Controllers> controller_values{};
    std::array<uint8_t, Controllers> default_controller_values{};
    double base_offset = 0.0;
    std::atomic<uint8_t> last_channel{0};
    int32_t enabled_count = 0;
    bool settings_loaded = false;
};

Sound_State& State();

// CONSTRAINT_ERROR for a channel outside 0 .. 15.
void Check_Channel(int32_t channel);
// The channel's state after Check_Channel.
Channel_State& Channel_Of(int32_t channel);
// Last_Channel one step on: 15 becomes 0.
uint8_t Next_Channel(uint8_t channel);
// Note_Off_Channel of every enabled channel with notes, then Note_On of each restarted pitch as a
// relative pitch: its stored pitch, less Old_Offset unless it was absolute.
void Restart_Sounding_Notes(double old_offset);

}  // namespace Scale_Sound::Detail
