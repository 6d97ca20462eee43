/*
 * Turns pitches into keys and bends and sends them, with one static state as the memory between
 * calls. A retuned note goes through Nearest_Key, which splits the pitch, Retuned_Note_On, which
 * adds up the bend, and Send_Bend, which clamps it and drops repeats. Operations call one another
 * with the sound lock held, so the lock must let the same thread take it again. Start_Up comes
 * first, since it replaces the whole state. Open then enables all channels, so
 * Set_Excluded_Channels must follow Open for the excluded list to count.
 */
#include "sound/tuned_midi_output.hpp"

#include <algorithm>
#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"
#include "tuning/tuning_standards.hpp"

namespace Tuned_Midi_Output {

namespace {

// A pitch this far from middle C lies beyond every key; the split is not even tried for it.
constexpr double Farthest_Pitch = 16.0;
// MTS values: 1/16384 semitone from key 0; 983040 is key 60, 2097151 (7F 7F 7F) means "no change".
constexpr double Mts_Steps_Per_Octave = 196608.0;
constexpr double Mts_Middle_C = 983040.0;
constexpr double Mts_Highest = 2097150.0;

// The excluded list lives outside the tables because Open sets Enabled to true throughout; the
// list survives that and can be applied again.
struct Module_State {
    Channel_Tables tables;
    double resolution = 4096.0;
    std::array<bool, Channels> excluded{};
};

Module_State& State() {
    static Module_State state;
    return state;
}

Channel_Tables& Tab() { return State().tables; }

// Must run before a channel is used as an index, since the tables are indexed without a bounds
// check.
void Check_Channel(int32_t channel) {
    if (channel < 0 || channel >= Channels) throw CONSTRAINT_ERROR(Raise_Point("tuned_midi_output", 41));
}

// R rounded, halves away from zero.
int32_t Resolution_Int() { return static_cast<int32_t>(std::min(std::round(State().resolution), 2147483647.0)); }

// Sends the bend B, clamped to 0 .. 16383, when it differs from the channel's last one or every
// bend is to be sent.
void Send_Bend(const Output_Handle& handle, int32_t channel, int64_t b) {
    const int32_t value = static_cast<int32_t>(std::clamp<int64_t>(b, 0, 16383));
    // Compares the clamped value, so two different sums beyond the same end count as one bend.
    // Void lies outside 0 .. 16383, so the first bend after a reset of the cache is sent.
    if (value == Tab().Last_Bend[channel] && !Tab().Always_Send_Bend) return;
    Send_Pitch_Bend(handle, channel, value);
    Tab().Last_Bend[channel] = value;
}

// The retuned note-on of a key with a remainder of T bend steps.
int32_t Retuned_Note_On(const Output_Handle& handle, int32_t channel, int32_t key, int32_t t, int velocity) {
    // Summed in 64 bits so that large external bends cannot overflow before the clamp. With an
    // external bend of -100 and a remainder of 1024 the bend is 8192 - 100 + 1024 = 9116.
    int64_t b = Bend_Centre + static_cast<int64_t>(Tab().External_Bend[channel]);
    if (Tab().Retune_Active) {
        // Kept so that Set_Channel_Bend can move the external part under a sounding note without
        // losing its retuning.
        Tab().Retune_Bend[channel] = t;
        b += t;
    }
    // The bend goes out before the note-on, otherwise the note would start at the channel's
    // previous bend.
    Send_Bend(handle, channel, b);
    Midi_IO::Send_3(handle, Note_On_Kind + channel, key, velocity);
    return key;
}

}  // namespace

void Start_Up() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    State() = Module_State();
    // Read after the reset, which would put the resolution back to 4096.
    State().resolution = Scale_Parameters::MIDI_Pb_Resolution();
}

double Resolution() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    return State().resolution;
}

Channel_Tables Tables() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    return Tab();
}

Output_Handle Open(int32_t device) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    // Comes before the resets: when opening throws, the tables stay as they were. The caches are
    // voided afterwards because they describe what the previous device was sent. The MTS keys and
    // the two bend switches are not reset here.
    Output_Handle handle = Midi_IO::Open_Output(device);
    Tab().Enabled.fill(true);
    Tab().Program.fill(Void);
    Tab().External_Bend.fill(0);
    Tab().Last_Bend.fill(Void);
    Tab().Retune_Bend.fill(0);
    return handle;
}

void Close(Output_Handle& handle) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Midi_IO::Close_Output(handle);
}

bool Channel_Enabled(int32_t channel) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    return Tab().Enabled[channel];
}

std::array<bool, Channels> Listed_Channels(std::string_view list) {
    std::array<bool, Channels> listed{};
    String_Utilities::Token_Scanner scanner(static_cast<int>(list.size()));
    String_Utilities::Start(scanner, Text_View(list));
    for (;;) {
        String_Utilities::Next_Token(scanner, " ,;");
        // An empty token marks the end of the list. "1, 10;17" sets the entries 0 and 9, and 17 is
        // passed over as out of range.
        if (String_Utilities::Token_Length(scanner) == 0) break;
        int32_t n;
        try {
            n = Scale_Desktop::Integer_Parameter(String_Utilities::Token(scanner));
        } catch (const Orvel_Error&) {
            continue;
        }
        if (n >= 1 && n <= Channels) listed[n - 1] = true;
    }
    return listed;
}

void Set_Excluded_List(std::string_view list) {
    // Parsed before the lock is taken, so the lock is held just for the copy. Enabled does not
    // change until Set_Excluded_Channels.
    std::array<bool, Channels> listed = Listed_Channels(list);
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    State().excluded = listed;
}

void Set_Excluded_Channels() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    for (int32_t c = 0; c < Channels; ++c) Tab().Enabled[c] = !State().excluded[c];
}

bool Retune_Active() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    return Tab().Retune_Active;
}

bool Always_Send_Bend() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    return Tab().Always_Send_Bend;
}

void Set_Retune_Active(bool active) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    // Sends nothing and leaves Retune_Bend alone, unlike Block_Bend_Retuning, which also takes the
    // retuning out of the current bends.
    Tab().Retune_Active = active;
}

void Set_Always_Send_Bend(bool always) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Tab().Always_Send_Bend = always;
}

void Send_To_Enabled(const Output_Handle& handle, int kind, int data_1, int data_2) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    for (int32_t c = 0; c < Channels; ++c) {
        if (Tab().Enabled[c]) Midi_IO::Send_3(handle, kind + c, data_1, data_2);
    }
}

void All_Sound_Off(const Output_Handle& handle) { Send_To_Enabled(handle, Controller_Kind, 120, 0); }

void Send_Controller_Pair(const Output_Handle& handle, int controller_1, int value_1, int controller_2, int value_2) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    // Both controllers go to one channel before the next channel's turn, so the second directly
    // follows the first on its channel.
    for (int32_t c = 0; c < Channels; ++c) {
        if (!Tab().Enabled[c]) continue;
        Midi_IO::Send_3(handle, Controller_Kind + c, controller_1, value_1);
        Midi_IO::Send_3(handle, Controller_Kind + c, controller_2, value_2);
    }
}

void Program_Change_Channel(const Output_Handle& handle, int32_t channel, int32_t program) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    // A disabled channel is left out of the cache too, so the same program is still sent once the
    // channel is enabled.
    if (!Tab().Enabled[channel] || Tab().Program[channel] == program) return;
    Midi_IO::Send_2(handle, Program_Kind + channel, program);
    Tab().Program[channel] = program;
    // The device may have reset the bend with the program.
    Tab().Last_Bend[channel] = Void;
}

void Program_Change_All(const Output_Handle& handle, int32_t program) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    for (int32_t c = 0; c < Channels; ++c) Program_Change_Channel(handle, c, program);
}

void Void_Program_Cache() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Tab().Program.fill(Void);
}

Key_Choice Nearest_Key(double pitch) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    // Negated so that a NaN is refused as well.
    if (!(std::fabs(pitch) < Farthest_Pitch)) return {-1, -1, 0, 0};
    const Scale_Math::Semitone_Split split = Scale_Math::Split_Semitones(pitch, State().resolution);
    const int32_t key = split.Semitones + 60;
    if (key < 0 || key > 127) return {-1, -1, 0, 0};
    const int32_t t = split.Remainder;
    const int32_t r = Resolution_Int();
    // Both choices reach the same pitch. At resolution 4096, 0 semitones with remainder 1024 give
    // key 60 with bend 1024, and key 61 with bend 1024 - 4096 = -3072.
    if (t >= 0) return {key, key + 1 > 127 ? -1 : key + 1, t, t - r};
    // For key 0 the neighbour below comes out as -1, which already means that there is none.
    return {key, key - 1, t, t + r};
}

int32_t Note_On_Pitch(const Output_Handle& handle, int32_t channel, double pitch, int velocity) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    const Key_Choice choice = Nearest_Key(pitch);
    if (choice.key < 0) return -1;
    return Retuned_Note_On(handle, channel, choice.key, choice.bend, velocity);
}

int32_t Note_On_Frequency(const Output_Handle& handle, int32_t channel, double frequency, double offset,
                          int velocity) {
    // Also refuses a NaN, and runs before the logarithm. Twice the frequency of middle C with
    // offset 0 gives pitch 1.0, key 72.
    if (!(frequency > 0.0)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("tuned_midi_output", 211));
    return Note_On_Pitch(handle, channel, Scale_Math::Log2(frequency / Tuning_Standards::Middle_C_Hertz) + offset,
                         velocity);
}

int32_t Note_On_Pitch_Near_Key(const Output_Handle& handle, int32_t channel, double pitch, int velocity) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    const Key_Choice choice = Nearest_Key(pitch);
    if (choice.key < 0 || choice.alternative_key < 0) return -1;
    // The alternative bend can be a whole semitone: a remainder of 0 gives -R. Bends beyond the
    // range are cut off in Send_Bend.
    return Retuned_Note_On(handle, channel, choice.alternative_key, choice.alternative_bend, velocity);
}

void Note_On_Key(const Output_Handle& handle, int32_t channel, int32_t key, int velocity) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    if (key >= 0 && key <= 127) Midi_IO::Send_3(handle, Note_On_Kind + channel, key, velocity);
}

void Note_Off_Pitch(const Output_Handle& handle, int32_t channel, double pitch, int velocity) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    // The key is worked out again from the pitch, so the pitch must be the one that was started. A
    // note from Note_On_Pitch_Near_Key sounds on another key and needs Note_Off_Key with the
    // returned key. A key of -1 is ignored there.
    Note_Off_Key(handle, channel, Nearest_Key(pitch).key, velocity);
}

void Note_Off_Key(const Output_Handle& handle, int32_t channel, int32_t key, int velocity) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    if (key >= 0 && key <= 127) Midi_IO::Send_3(handle, Note_Off_Kind + channel, key, velocity);
}

void Reset_Channel(const Output_Handle& handle, int32_t channel) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    Midi_IO::Send_3(handle, Controller_Kind + channel, 120, 0);
    // No bend is sent here; the void cache makes the next retuned note-on send one.
    Tab().Last_Bend[channel] = Void;
    Tab().External_Bend[channel] = 0;
}

void Set_Channel_Bend(const Output_Handle& handle, int32_t channel, int32_t external_bend, bool sounding) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    // On a silent channel the value is just stored, and the next retuned note-on adds it.
    if (sounding) {
        Send_Bend(handle, channel,
                  Bend_Centre + static_cast<int64_t>(Tab().Retune_Bend[channel]) + static_cast<int64_t>(external_bend));
    }
    // Stored unclamped, so later sums start from the full value.
    Tab().External_Bend[channel] = external_bend;
}

void Block_Bend_Retuning(const Output_Handle& handle, bool block) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Tab().Retune_Active = !block;
    // Unblocking sends nothing; the retuning returns with the next retuned note-on.
    if (!block) return;
    for (int32_t c = 0; c < Channels; ++c) {
        if (!Tab().Enabled[c]) continue;
        Send_Bend(handle, c, Bend_Centre + static_cast<int64_t>(Tab().External_Bend[c]));
        // Cleared so that a later Set_Channel_Bend does not bring the old retuning back.
        Tab().Retune_Bend[c] = 0;
    }
}

void Send_Pitch_Bend(const Output_Handle& handle, int32_t channel, int32_t value) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    // Low seven bits first: 9116 goes out as 28 and 71. Last_Bend is kept by Send_Bend, not here,
    // and the value must already lie in 0 .. 16383.
    Midi_IO::Send_3(handle, Bend_Kind + channel, value % 128, value / 128);
}

void Clear_Mts_Keys() {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    // Frees the keys without sending note-offs.
    Tab().Mts_Key_Used.fill(false);
}

int32_t Mts_Note_On(const Output_Handle& handle, int32_t channel, double pitch, int velocity) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    if (!(std::fabs(pitch) < Farthest_Pitch)) return -1;
    // A pitch of 1/48 octave, a quarter semitone, gives 4096 + 983040 = 987136, sent below as the
    // bytes 60, 32 and 0.
    const double v = std::round(Mts_Steps_Per_Octave * pitch) + Mts_Middle_C;
    if (v < 0.0 || v > Mts_Highest) return -1;
    const int32_t value = static_cast<int32_t>(v);
    // The key is just a free slot, unrelated to the pitch: key 0 may sound middle C. The caller
    // needs the returned key to stop the note.
    int32_t key = 0;
    while (key < 128 && Tab().Mts_Key_Used[key]) ++key;
    if (key == 128) return -1;
    const uint8_t message[12] = {0xF0,
                                 0x7F,
                                 Tuning_Standards::Device_Id.load(),
                                 0x08,
                                 0x02,
                                 Tuning_Standards::Preset.load(),
                                 0x01,
                                 static_cast<uint8_t>(key),
                                 static_cast<uint8_t>(value / 16384),
                                 static_cast<uint8_t>(value % 16384 / 128),
                                 static_cast<uint8_t>(value % 128),
                                 0xF7};
    Midi_IO::Send_Sysex(handle, message);
    Midi_IO::Send_3(handle, Note_On_Kind + channel, key, velocity);
    // Marked after both sends, so a failing send leaves the key free.
    Tab().Mts_Key_Used[key] = true;
    return key;
}

void Mts_Note_Off(const Output_Handle& handle, int32_t channel, int32_t key, int velocity) {
    Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
    Check_Channel(channel);
    if (key < 0 || key > 127) return;
    Midi_IO::Send_3(handle, Note_Off_Kind + channel, key, velocity);
    // Until this point the key stays out of the pool, so no new note can retune it while it
    // sounds.
    Tab().Mts_Key_Used[key] = false;
}

}  // namespace Tuned_Midi_Output
