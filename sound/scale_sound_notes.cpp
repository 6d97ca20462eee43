// Scale_Sound's notes and channels, the relay's note entries among them.
#include <algorithm>

#include "sound/scale_sound.hpp"
#include "sound/scale_sound_private.hpp"

namespace Scale_Sound {

namespace TMO = Tuned_Midi_Output;
using Detail::Channel_Of;
using Detail::State;
using Midi_IO::Sound_Guard;
using Midi_IO::Sound_Lock;

namespace {

// Expects the caller to hold the sound lock, as do the other helpers here, which take no lock
// themselves.
bool Open() { return State().users > 0; }

// The note-offs of a pitch and, with octave doubling, of its double.
void Release_Pitch(int32_t channel, double pitch) {
    // The pitch must have the base offset in it already, to match what Note_On sent. An octave is
    // 1.0, hence the double at pitch + 1.0.
    TMO::Note_Off_Pitch(State().handle, channel, pitch, 0);
    if (State().octave_double) TMO::Note_Off_Pitch(State().handle, channel, pitch + 1.0, 0);
}

// The note-offs of an output key and, with octave doubling, of the key an octave above.
void Release_Key(int32_t channel, int32_t key) {
    // Key_Table holds just the lower key of a doubled note, so the upper one is worked out again:
    // 60 releases 60 and 72.
    TMO::Note_Off_Key(State().handle, channel, key, 0);
    if (State().octave_double) TMO::Note_Off_Key(State().handle, channel, key + 12, 0);
}

// Note_Off_Channel with the pitch to release.
void Release(int32_t channel, double pitch) {
    Channel_State& state = Channel_Of(channel);
    // A reserved channel (-1) passes this test: its note is released and its count stays -1. At 0
    // the return keeps a surplus note-off from lowering the count to -1, which would mark the
    // channel as reserved.
    if (!Open() || state.Note_Count == 0) return;
    Release_Pitch(channel, pitch);
    if (state.Note_Count > 0) --state.Note_Count;
}

// A reserved channel has -1 here and so is not handed out.
bool Free(int32_t channel) { return TMO::Channel_Enabled(channel) && State().channels[channel].Note_Count == 0; }

// The first free channel from First to Last, or -1.
int32_t First_Free(int32_t first, int32_t last) {
    for (int32_t c = first; c <= last; ++c) {
        if (Free(c)) return c;
    }
    return -1;
}

}  // namespace

// Release and new start cancel out in Note_Count, which ends where it was. On a channel with
// several notes the last one started is restarted, at the default velocity whatever velocity it
// had.
void Detail::Restart_Sounding_Notes(double old_offset) {
    if (!Open()) return;
    for (int32_t c = 0; c < TMO::Channels; ++c) {
        const Channel_State& state = State().channels[c];
        if (!TMO::Channel_Enabled(c) || state.Note_Count <= 0) continue;
        Note_Off_Channel(c);
        const double q = state.Absolute ? state.Last_Pitch : state.Last_Pitch - old_offset;
        Note_On(c, q, State().default_velocity, false);
    }
}

// ---- Notes --------------------------------------------------------------------------------------

void Note_On(int32_t channel, double pitch, int velocity, bool absolute) {
    Sound_Guard guard(Sound_Lock());
    Channel_State& state = Channel_Of(channel);
    if (!Open()) return;
    // The count grows even when the pitch lies beyond the keys, so that the release balances it.
    if (state.Note_Count != -1) ++state.Note_Count;
    const double p = absolute ? pitch : pitch + State().base_offset;
    // Pitch and count are recorded before the send, so that after a failing send Note_Off_Channel
    // still releases the right note. With an offset of 0.5, a relative 0.25 is stored as 0.75 and
    // an absolute 0.25 stays 0.25.
    state.Absolute = absolute;
    state.Last_Pitch = p;
    TMO::Note_On_Pitch(State().handle, channel, p, velocity);
    // The double has the same fraction of a semitone: it needs no bend of its own.
    if (State().octave_double) TMO::Note_On_Pitch(State().handle, channel, p + 1.0, velocity);
}

void Play_Pitch(int32_t channel, double pitch) {
    Sound_Guard guard(Sound_Lock());
    Note_On(channel, pitch, State().default_velocity, false);
}

void Note_Off_Channel(int32_t channel) {
    Sound_Guard guard(Sound_Lock());
    // Last_Pitch includes the offset, so none is added here. With two notes on the channel, the
    // earlier one needs Note_Off_Pitch with its own pitch.
    Release(channel, Channel_Of(channel).Last_Pitch);
}

void Note_Off_Pitch(int32_t channel, double pitch) {
    Sound_Guard guard(Sound_Lock());
    Release(channel, pitch + State().base_offset);
}

void Change_Channel_Pitch(int32_t channel, double pitch) {
    Sound_Guard guard(Sound_Lock());
    // The release has to come first: starting the new note overwrites Last_Pitch, and the release
    // would then hit the new note instead of the old one.
    Note_Off_Channel(channel);
    Play_Pitch(channel, pitch);
}

void Stop_All_Notes() {
    Sound_Guard guard(Sound_Lock());
    if (!Open()) return;
    for (int32_t c = 0; c < TMO::Channels; ++c) {
        Channel_State& state = State().channels[c];
        if (!TMO::Channel_Enabled(c) || state.Note_Count <= 0) continue;
        Release_Pitch(c, state.Last_Pitch);
        TMO::Reset_Channel(State().handle, c);
        // Goes to 0 in one step, however many notes were counted; reserved channels were passed
        // over above and keep their -1.
        state.Note_Count = 0;
    }
}

// ---- Channels -----------------------------------------------------------------------------------

int32_t Next_Free_Channel(bool advance) {
    Sound_Guard guard(Sound_Lock());
    // The channel found below is not stored. With last_channel at 5, channels 5 and 6 busy and 7
    // free, the answer is 7 and last_channel stays 5.
    if (advance) State().last_channel = Detail::Next_Channel(State().last_channel);
    const int32_t last = State().last_channel;
    // With the output closed (no device, or one that failed to open) nothing sounds and no channel
    // is enabled: the round robin's channel serves, so that the windows play silently.
    if (!Open()) return last;
    // Two searches make one round: from 5 they cover channels 5 to 15, then 0 to 5.
    int32_t c = First_Free(last, TMO::Channels - 1);
    if (c < 0) c = First_Free(0, last);
    if (c < 0) throw NO_MORE_CHANNELS(Raise_Point("scale_sound_notes", 121));
    return c;
}

void Reserve_Channel(int32_t channel, bool reserve) {
    Sound_Guard guard(Sound_Lock());
    // Overwrites the count whatever it was, so notes still counted on the channel are forgotten;
    // release them first.
    Channel_Of(channel).Note_Count = reserve ? -1 : 0;
}

int32_t Channel_Note_Count(int32_t channel) {
    Sound_Guard guard(Sound_Lock());
    const int32_t count = Channel_Of(channel).Note_Count;
    return Open() && count > 0 ? count : 0;
}

int32_t Enabled_Channel_Count() {
    Sound_Guard guard(Sound_Lock());
    return State().enabled_count;
}

void Set_Excluded_Channels(std::string_view list) {
    const std::array<bool, TMO::Channels> listed = TMO::Listed_Channels(list);
    Sound_Guard guard(Sound_Lock());
    for (int32_t c = 0; c < TMO::Channels; ++c) {
        // The release comes before the exclusion, because Stop_All_Notes and Close_Output pass
        // over channels that are not enabled.
        if (listed[c] && State().channels[c].Note_Count > 0) Note_Off_Channel(c);
    }
    TMO::Set_Excluded_List(list);
    TMO::Set_Excluded_Channels();
}

void Set_Channels_And_Program(bool restart) {
    Sound_Guard guard(Sound_Lock());
    if (!Open()) return;
    TMO::Set_Excluded_Channels();
    TMO::Program_Change_All(State().handle, State().current_program);
    // The offset has not changed, so taking it out and adding it again gives a relative note the
    // pitch it had.
    if (restart) Detail::Restart_Sounding_Notes(State().base_offset);
}

void Resend_Program(bool restart) {
    Sound_Guard guard(Sound_Lock());
    TMO::Void_Program_Cache();
    Set_Channels_And_Program(restart);
}

Channel_State Channel(int32_t channel) {
    Sound_Guard guard(Sound_Lock());
    // Returns a copy, key table included, which can be read after the lock is released; changing
    // it does not touch the channel.
    return Channel_Of(channel);
}

// ---- Options ------------------------------------------------------------------------------------

void Set_Octave_Doubling(bool on) {
    Sound_Guard guard(Sound_Lock());
    // Without this return, a second call with the same value would start or release the doubles
    // again.
    if (on == State().octave_double) return;
    State().octave_double = on;
    if (!Open()) return;
    for (int32_t c = 0; c < TMO::Channels; ++c) {
        const Channel_State& state = State().channels[c];
        if (!TMO::Channel_Enabled(c) || state.Note_Count == 0) continue;
        if (on) {
            TMO::Note_On_Pitch(State().handle, c, state.Last_Pitch + 1.0, State().default_velocity);
        } else {
            TMO::Note_Off_Pitch(State().handle, c, state.Last_Pitch + 1.0, 0);
        }
    }
}

bool Octave_Doubling() {
    Sound_Guard guard(Sound_Lock());
    return State().octave_double;
}

void Set_External_Bend(int32_t steps) {
    Sound_Guard guard(Sound_Lock());
    if (!Open()) return;
    for (int32_t c = 0; c < TMO::Channels; ++c) {
        if (TMO::Channel_Enabled(c)) {
            TMO::Set_Channel_Bend(State().handle, c, steps, State().channels[c].Note_Count > 0);
        }
    }
}

// ---- The relay's notes --------------------------------------------------------------------------

void Relay_Note_On_Fixed(int32_t channel, int32_t key, double pitch, int velocity, bool preempt, bool absolute) {
    Sound_Guard guard(Sound_Lock());
    Channel_State& state = Channel_Of(channel);
    if (key < 0 || key > 127) throw CONSTRAINT_ERROR(Raise_Point("scale_sound_notes", 203));
    if (!Open()) return;
    const Midi_IO::Output_Handle& handle = State().handle;
    if (preempt) {
        // Releases the keys recorded by earlier calls of this method; notes begun with Note_On are
        // not in the table. Clearing the entry makes the later note-off of that incoming key do
        // nothing, so it cannot cut the new note.
        for (int32_t& entry : state.Key_Table) {
            if (entry < 0) continue;
            Release_Key(channel, entry);
            entry = -1;
            if (state.Note_Count > 0) --state.Note_Count;
        }
    }
    if (state.Note_Count != -1) ++state.Note_Count;
    const double p = absolute ? pitch : pitch + State().base_offset;
    state.Absolute = absolute;
    const TMO::Key_Choice choice = TMO::Nearest_Key(p);
    bool near_key = false;
    // After a preempt the table is empty and the search is left out. Say incoming key 61 has
    // nearest key 60 and alternative 61: if Key_Table[60] is 60 and none of the entries 60 to 62
    // is 61, near_key becomes true. At the ends the range shrinks: key 0 looks at entries 0 and 1.
    if (!preempt && choice.key >= 0 && choice.alternative_key >= 0) {
        bool nearest_held = false;
        bool alternative_held = false;
        for (int32_t j = std::max(key - 1, 0); j <= std::min(key + 1, 127); ++j) {
            nearest_held = nearest_held || state.Key_Table[j] == choice.key;
            alternative_held = alternative_held || state.Key_Table[j] == choice.alternative_key;
        }
        // A neighbouring incoming key sounds on the nearest key already: this note takes the
        // other neighbour of its pitch, unless that is taken too.
        near_key = nearest_held && !alternative_held;
    }
    const int32_t m = near_key ? TMO::Note_On_Pitch_Near_Key(handle, channel, p, velocity)
                               : TMO::Note_On_Pitch(handle, channel, p, velocity);
    // The sounding key can differ from the incoming one, so it is kept here; Relay_Note_Off then
    // needs no pitch.
    state.Key_Table[key] = m;
    // The double sounds on the key an octave above with the bend just sent, and is released with
    // the note's key.
    if (State().octave_double && m >= 0) TMO::Note_On_Key(handle, channel, m + 12, velocity);
    state.Last_Pitch = p;
}

Relay_Choice Relay_Note_On_Next(double pitch, int velocity, bool absolute) {
    Sound_Guard guard(Sound_Lock());
    bool any_enabled = false;
    for (int32_t c = 0; c < TMO::Channels; ++c) any_enabled = any_enabled || TMO::Channel_Enabled(c);
    // Also protects the loop below, which would not end if no channel were enabled.
    if (!any_enabled) return {-1, false};
    const uint8_t o = State().last_channel;
    uint8_t next = Detail::Next_Channel(o);
    while (!TMO::Channel_Enabled(next)) next = Detail::Next_Channel(next);
    State().last_channel = next;
    // Channels between o and next are disabled, so the two searches miss no free one: with o at 5
    // and channel 6 excluded, they cover 7 to 15, then 0 to 5.
    int32_t c = First_Free(next, TMO::Channels - 1);
    if (c < 0) c = First_Free(0, o);
    bool taken_over = false;
    if (c < 0) {
        // The loop ends because Release lowers the count by one per call; on a closed output it
        // would not, hence the Open() test. As last_channel has already moved on, take-overs
        // rotate: with all 16 channels busy and o at 3, this call takes 3 and the next one 4.
        c = o;
        while (Open() && State().channels[c].Note_Count > 0) Note_Off_Channel(c);
        taken_over = true;
    }
    Note_On(c, pitch, velocity, absolute);
    return {c, taken_over};
}

void Relay_Note_Off(int32_t channel, int32_t key) {
    Sound_Guard guard(Sound_Lock());
    Channel_State& state = Channel_Of(channel);
    if (key < 0 || key > 127) throw CONSTRAINT_ERROR(Raise_Point("scale_sound_notes", 259));
    if (!Open()) return;
    int32_t& entry = state.Key_Table[key];
    // An entry of -1 means that no note is recorded for this key, for example after a preempt or
    // an earlier note-off, so a repeated note-off sends nothing and leaves the count alone.
    if (entry < 0) return;
    Release_Key(channel, entry);
    entry = -1;
    if (state.Note_Count > 0) --state.Note_Count;
}

}  // namespace Scale_Sound
