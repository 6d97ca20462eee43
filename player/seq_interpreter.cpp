/*
 * Seq_Dispatch_Event points the shared reader at one track's chunk, resolves the status byte and
 * hands the data bytes to a handler, which sends to the device and updates the sequencer and
 * display state. The read position goes back to the track only after a whole event, so a broken
 * track still points at the event that broke it. The tempo map is file-wide state:
 * Seq_Start_Timing resets it, and Seq_Set_Current_Tick has to name an event's tick before the
 * event is dispatched, because a tempo change takes effect at Current_Tick.
 */
#include "player/seq_interpreter.hpp"

#include <algorithm>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "player/midi_dev.hpp"
#include "player/playback_state.hpp"
#include "player/player_hooks.hpp"
#include "player/seq_file.hpp"
#include "player/sysex_recognition.hpp"

namespace Tembrix {

namespace {

// The tempo map: tick Base_Tick falls due at Base_Us, and each later tick Tempo_Us / Division
// microseconds after it, until the next tempo change moves the base.
uint64_t Current_Tick = 0;
uint64_t Base_Tick = 0;
int64_t Base_Us = 0;
uint32_t Tempo_Us = 500000;
// A divisor in the tick arithmetic; Seq_Start_Timing keeps it at 1 or more.
uint16_t Division = 480;

bool Drum_Remap = false;

uint8_t Controller_Default(uint8_t number) { return number == 7 ? 127 : 0; }

// The device needs a real program number, while the display is still given Not_Set itself.
uint8_t Program_Or_0(uint8_t program) { return program == Not_Set ? 0 : program; }

// The device gets the channel that Seq_Note_Channel picks, the display the file's own channel,
// with velocity 0 for a release. The bytes are read in separate statements because C++ does not
// fix the order in which call arguments are evaluated.
void Seq_Note_Off(int channel) {
    const uint8_t note = Seq_Read_Byte();
    const uint8_t velocity = Seq_Read_Byte();
    MidiDev_Note_Off(Seq_Note_Channel(channel), note, velocity);
    State_Note_Event(channel, note, 0);
}

void Seq_Note_On(int channel) {
    const uint8_t note = Seq_Read_Byte();
    const uint8_t velocity = Seq_Read_Byte();
    if (Seq_Note_Channel(channel) == channel) {
        MidiDev_Note_On(channel, note, velocity);
    } else {
        // A remapped drum channel borrows channel 10 with its own kit for the note.
        const uint8_t own = View_State.channels[channel].program;
        const uint8_t drums = View_State.channels[Drum_Channel].program;
        // The kit has to change before the note and change back after it, or channel 10's own next
        // notes would sound with the borrowed kit. With program 16 here and 0 on channel 10, the
        // device gets program 16, the note, program 0.
        if (own != drums) MidiDev_Program(Drum_Channel, Program_Or_0(Seq_State.channels[channel].program));
        MidiDev_Note_On(Drum_Channel, note, velocity);
        if (own != drums) MidiDev_Program(Drum_Channel, Program_Or_0(drums));
    }
    State_Note_Event(channel, note, velocity);
}

void Seq_Poly_Pressure(int channel) {
    const uint8_t note = Seq_Read_Byte();
    MidiDev_Poly_Pressure(channel, note, Seq_Read_Byte());
}

void Seq_Channel_Pressure(int channel) { MidiDev_Channel_Pressure(channel, Seq_Read_Byte()); }

void Seq_Pitch_Bend(int channel) {
    const uint8_t low = Seq_Read_Byte();
    const uint8_t high = Seq_Read_Byte();
    MidiDev_Pitch_Bend(channel, low, high);
    State_Set_Pitch_Bend(channel, low, high);
}

// The bytes of a system-exclusive or meta event: its length and whether they lie in the chunk.
bool Read_Length(uint32_t& length) {
    length = Seq_Read_VLQ();
    // The remaining bytes are counted after the length itself has been read, so on true the caller
    // may take that many bytes straight from the file data at Seq_Get_Pos.
    return !Seq_Read_Fault() && length <= Seq_Remaining();
}

// The file's length does not count the F0, so it is put back in front: F0 05 7E 7F 09 01 F7 in the
// file becomes the six bytes F0 7E 7F 09 01 F7, the form that the patterns of SysEx_Inspect
// expect. If memory runs out the message is dropped, but its bytes are still skipped and the track
// plays on.
bool Seq_SysEx() {
    uint32_t length = 0;
    if (!Read_Length(length)) return false;
    const uint8_t* bytes = Seq_File_Data().data() + Seq_Get_Pos();
    try {
        std::vector<uint8_t> message;
        message.reserve(size_t(length) + 1);
        message.push_back(0xF0);
        message.insert(message.end(), bytes, bytes + length);
        SysEx_Inspect(message.data(), message.size());
        MidiDev_Send_SysEx(message.data(), message.size());
    } catch (const std::bad_alloc&) {
    }
    Seq_Skip(length);
    return true;
}

// These bytes go out as they stand, with no F0 added and no inspection. An empty event sends
// nothing and still counts as whole.
bool Seq_SysEx_Escape() {
    uint32_t length = 0;
    if (!Read_Length(length)) return false;
    if (length > 0) MidiDev_Send_SysEx(Seq_File_Data().data() + Seq_Get_Pos(), length);
    Seq_Skip(length);
    return true;
}

// Meta events are read by their length: a tempo uses its first three bytes, a time signature its
// first two of four, and a shorter one is passed over.
bool Seq_Handle_Meta_Event(size_t track) {
    const uint8_t type = Seq_Read_Byte();
    uint32_t length = 0;
    if (Seq_Read_Fault() || !Read_Length(length)) return false;
    const uint8_t* data = Seq_File_Data().data() + Seq_Get_Pos();
    if (type >= 1 && type <= 7) {
        try {
            State_Add_Text(type, std::string(reinterpret_cast<const char*>(data), length));
        } catch (const std::bad_alloc&) {
            Debug_Log("Not enough memory for text event");
        }
    } else if (type == 0x2F) {
        Seq_Track(track).ended = true;
    } else if (type == 0x51 && length >= 3) {
        // The bytes are big-endian: 07 A1 20 gives 500000 us, which is 120 BPM.
        const uint32_t us = uint32_t{data[0]} << 16 | uint32_t{data[1]} << 8 | data[2];
        if (us > 0) {
            // Seq_State keeps the file's tempo apart from the map, so that
            // Seq_Resend_Channel_State can return to it after a tempo command of the user.
            Seq_State.tempo_us = us;
            Seq_State.tempo_bpm = Seq_Bpm_Of(us);
            Seq_Set_Tempo_Us(us);
        }
    } else if (type == 0x58 && length >= 4 && data[1] < 16) {
        Seq_State.beats_per_bar = data[0];
        // The file gives the unit as a power of two: 06 03 is 6/8. The largest exponent let
        // through, 15, gives 32768, which still fits 16 bits.
        Seq_State.beat_unit = uint16_t(1u << data[1]);
        Seq_State.beat = 0;
        State_Set_Time_Signature(data[0]);
    }
    Seq_Skip(length);
    return true;
}

// The data bytes of a channel message of this kind.
uint32_t Data_Bytes(uint8_t kind) { return kind == 0xC0 || kind == 0xD0 ? 1 : 2; }

}  // namespace

// ---- The tempo map ----------------------------------------------------------------------------

void Seq_Start_Timing(uint16_t division) {
    Division = std::max<uint16_t>(division, 1);
    Current_Tick = Base_Tick = 0;
    Base_Us = 0;
    Tempo_Us = 500000;
}

uint64_t Seq_Current_Tick() { return Current_Tick; }
void Seq_Set_Current_Tick(uint64_t tick) { Current_Tick = tick; }

// Tempo_Us is below 2^24: a product with a count below 2^38 stays below 2^62, whose division in
// 64 bits is the fast one (the playback thread computes these at every wake-up).
constexpr uint64_t Small_Count = uint64_t{1} << 38;

// Multiplying before dividing keeps the precision: at 500000 us and division 480, tick 1 falls at
// 1041 us and tick 480 at exactly 500000. A tick before the base is given the base's time.
int64_t Seq_Tick_Time(uint64_t tick) {
    if (tick < Base_Tick) return Base_Us;
    const uint64_t ticks = tick - Base_Tick;
    const unsigned __int128 offset = ticks < Small_Count ? ticks * Tempo_Us / Division
                                                         : (unsigned __int128)ticks * Tempo_Us / Division;
    const unsigned __int128 limit = (unsigned __int128)(std::numeric_limits<int64_t>::max() - Base_Us);
    return offset >= limit ? std::numeric_limits<int64_t>::max() : Base_Us + int64_t(offset);
}

uint64_t Seq_First_Tick_After(int64_t time) {
    if (time < Base_Us) return Current_Tick;
    // The smallest n with n * Tempo_Us / Division > time - Base_Us.
    const uint64_t elapsed = uint64_t(time - Base_Us);
    if (elapsed < Small_Count) {
        // Times are rounded down, so a tick is later than elapsed once n * Tempo_Us / Division
        // reaches elapsed + 1; the added Tempo_Us - 1 rounds n up. At 500000 us and division 480,
        // time 1040 gives tick 1 (due at 1041) and time 1041 gives tick 2.
        const uint64_t n = ((elapsed + 1) * Division + Tempo_Us - 1) / Tempo_Us;
        return std::max<uint64_t>(Current_Tick, Base_Tick + n);
    }
    const unsigned __int128 wanted = ((unsigned __int128)(time - Base_Us) + 1) * Division;
    const unsigned __int128 n = (wanted + Tempo_Us - 1) / Tempo_Us;
    const unsigned __int128 tick = n + Base_Tick;
    if (tick > std::numeric_limits<uint64_t>::max()) return std::numeric_limits<uint64_t>::max();
    return std::max<uint64_t>(Current_Tick, uint64_t(tick));
}

void Seq_Set_Tempo_Us(uint32_t us) {
    if (us == 0) return;
    // The base time must be computed first, while Base_Tick and Tempo_Us still describe the old
    // tempo. With division 480, a change from 500000 to 250000 us at tick 960 sets the base to
    // 1000000 us, and tick 1440 then falls at 1250000.
    Base_Us = Seq_Tick_Time(Current_Tick);
    Base_Tick = Current_Tick;
    Tempo_Us = us;
    State_Set_Tempo(Seq_Bpm_Of(us));
}

// Changes the map and the display but not Seq_State.tempo_us, which stays the file's tempo.
void Seq_Set_Tempo(uint16_t bpm) {
    if (bpm == 0) return;
    Seq_Set_Tempo_Us(60000000u / bpm);
}

// Fractions are cut off: 700000 us shows as 85. A tempo of 900 us would give 66666 and is capped.
uint16_t Seq_Bpm_Of(uint32_t us) {
    return us == 0 ? 0 : uint16_t(std::min<uint32_t>(60000000u / us, std::numeric_limits<uint16_t>::max()));
}

void Seq_Set_Drum_Remap(bool on) { Drum_Remap = on; }

// Note-on and note-off both ask here, so a release follows its note to the borrowed channel. The
// drum flag is the one that SysEx_Inspect sets.
int Seq_Note_Channel(int channel) {
    return Drum_Remap && channel != Drum_Channel && Seq_State.channels[channel].drum ? Drum_Channel : channel;
}

// ---- Events -----------------------------------------------------------------------------------

void Seq_End_Broken_Track(size_t track) {
    Track_Entry& entry = Seq_Track(track);
    entry.ended = true;
    Debug_Log("Track " + std::to_string(track + 1) + " ends at offset " + std::to_string(entry.position) +
              ": its data runs past the end of its chunk");
}

bool Seq_Dispatch_Event(size_t track) {
    Track_Entry& entry = Seq_Track(track);
    // The reader is shared by the tracks, so limit and position are set anew for each event.
    Seq_Set_Limit(entry.start + entry.length);
    Seq_Set_Pos(entry.position);
    uint8_t status = Seq_Read_Byte();
    if (Seq_Read_Fault()) {
        Seq_End_Broken_Track(track);
        return true;
    }
    if (status & 0x80) {
        if (status < 0xF0) entry.running_status = status;
    } else {
        // Running status: after 90 3C 64, the bytes 3E 64 are another note-on. The byte just read
        // is already data, so the reader steps back for the handler to read it again.
        Seq_Set_Pos(Seq_Get_Pos() - 1);
        status = entry.running_status;
    }
    const int channel = status & 0x0F;
    const uint8_t kind = status & 0xF0;
    bool whole = true;
    if (kind != 0xF0) {
        // A channel message is sent only when its data bytes are all in the chunk.
        whole = Seq_Remaining() >= Data_Bytes(kind);
        if (whole) {
            switch (kind) {
                case 0x80: Seq_Note_Off(channel); break;
                case 0x90: Seq_Note_On(channel); break;
                case 0xA0: Seq_Poly_Pressure(channel); break;
                case 0xB0: {
                    const uint8_t number = Seq_Read_Byte() & 0x7F;
                    const uint8_t value = Seq_Read_Byte();
                    // Only the file's events write the value here; Seq_Controller does not, so a
                    // user's command leaves the file's value to be restored later.
                    Seq_State.channels[channel].controller[number] = value;
                    Seq_Controller(channel, number, value);
                    break;
                }
                case 0xC0: {
                    const uint8_t program = Seq_Read_Byte();
                    Seq_State.channels[channel].program = program;
                    Seq_Program(channel, program);
                    break;
                }
                case 0xD0: Seq_Channel_Pressure(channel); break;
                case 0xE0: Seq_Pitch_Bend(channel); break;
            }
        }
    } else if (status == 0xF0) {
        whole = Seq_SysEx();
    } else if (status == 0xF7) {
        whole = Seq_SysEx_Escape();
    } else if (status == 0xFF) {
        whole = Seq_Handle_Meta_Event(track);
    } else {
        // No length is known for these status bytes, so the reader could not find the next event.
        Debug_Log("Unknown System Event");
        return false;
    }
    if (!whole) {
        Seq_End_Broken_Track(track);
        return true;
    }
    entry.position = Seq_Get_Pos();
    return true;
}

// ---- Channel operations -----------------------------------------------------------------------

void Seq_Controller(int channel, uint8_t number, uint8_t value) {
    number &= 0x7F;
    // A muted channel's volume is held back from the device but still shown; Seq_Mute_Channel
    // sends the stored one on unmuting.
    if (!(number == 7 && Seq_State.channels[channel].muted))
        MidiDev_Controller(channel, number, value == Not_Set ? Controller_Default(number) : value);
    State_Set_Controller(channel, number, value);
}

void Seq_Program(int channel, uint8_t program) {
    MidiDev_Program(channel, Program_Or_0(program));
    State_Set_Program(channel, program);
}

void Seq_Mute_Channel(int channel, int kind) {
    Channel_State& state = Seq_State.channels[channel];
    if (kind == 0) state.muted = true;
    else if (kind == 1) state.muted = false;
    else if (kind == 2) state.muted = !state.muted;
    State_Set_Mute(channel, state.muted);
    const uint8_t volume = state.controller[7];
    // Sent directly, since Seq_Controller would hold the volume back while muted and would show
    // the 0 as the channel's volume.
    MidiDev_Controller(channel, 7, state.muted ? 0 : volume == Not_Set ? 127 : volume);
}

void Seq_Solo_Channel(int channel) {
    for (int other = 0; other < Channel_Count; ++other) Seq_Mute_Channel(other, other == channel ? 1 : 0);
}

void Seq_Unmute_All() {
    for (int channel = 0; channel < Channel_Count; ++channel) Seq_Mute_Channel(channel, 1);
}

void Seq_Resend_Channel_State() {
    for (int channel = 0; channel < Channel_Count; ++channel) {
        const Channel_State& state = Seq_State.channels[channel];
        // Both bank select controllers go before the program, because a MIDI device applies a bank
        // at the next program change.
        Seq_Controller(channel, 0, state.controller[0]);
        Seq_Controller(channel, 32, state.controller[32]);
        Seq_Program(channel, state.program);
    }
    Seq_Set_Tempo_Us(Seq_State.tempo_us);
}

}  // namespace Tembrix
