/*
 * Stores changes to the shown state and calls the display hooks under one lock, so that values and
 * drawing agree. The lock has to be recursive because operations nest: App_Reset_Display calls
 * State_Reset_Notes, which calls State_Show_Max_Poly, and each takes it. The hooks of the main
 * dialog are the exception and are called outside it. Both states begin in the reset condition.
 */
#include "player/playback_state.hpp"

#include <algorithm>

#include "player/player_hooks.hpp"

namespace Tembrix {

namespace {

// A fresh Play_State has its controllers at 0, which is a real controller value; the reset turns
// them into Not_Set.
Play_State Reset_State() {
    Play_State state;
    Seq_Reset_Channels(state);
    return state;
}

std::recursive_mutex& Display_Lock() {
    // A local static is built at its first use, whatever the order in which the program's globals
    // are initialised.
    static std::recursive_mutex lock;
    return lock;
}

// Gives the oldest match, or nullptr. Call it with the display lock held; the pointer is good
// until an entry is removed, which shifts the later ones down.
Active_Note* Find_Note(int channel, uint8_t note) {
    Active_Note* end = View_State.notes.data() + View_State.note_count;
    Active_Note* found = std::find_if(View_State.notes.data(), end, [&](const Active_Note& active) {
        return active.channel == channel && active.note == note;
    });
    return found == end ? nullptr : found;
}

}  // namespace

Play_State Seq_State = Reset_State();
Play_State View_State = Reset_State();

void Seq_Reset_Channel(Channel_State& channel) {
    channel.controller.fill(Not_Set);
    channel.program = Not_Set;
    channel.bend = 0;
    channel.drum = false;
    channel.muted = false;
}

void Seq_Reset_Channels(Play_State& state) {
    for (Channel_State& channel : state.channels) Seq_Reset_Channel(channel);
    // Must follow the loop, which clears drum on every channel.
    state.channels[Drum_Channel].drum = true;
    state.tempo_bpm = 0;
    state.tempo_us = 0;
    state.mode = Mode_None;
    state.bar = 1;
    state.beat = 0;
    state.paused = false;
    state.beats_per_bar = 4;
    state.beat_unit = 4;
}

void State_Lock() { Display_Lock().lock(); }
void State_Unlock() { Display_Lock().unlock(); }

namespace {

// The note table's operations with the display lock held.
void Add_Note(int channel, uint8_t note, uint8_t velocity) {
    // Keeps the index below 256. State_Note_Event draws the note even when it is not entered here.
    if (View_State.note_count >= Max_Notes) {
        Debug_Log("Polyphony tracking exceeded maximum");
        return;
    }
    View_State.notes[View_State.note_count++] = {uint8_t(channel), note, velocity};
    // The display is told at a new peak, not at every note; removing notes leaves the peak
    // standing until State_Reset_Notes.
    if (View_State.note_count > View_State.max_poly) {
        View_State.max_poly = View_State.note_count;
        Hooks().Display_Show_Max_Poly(View_State.max_poly);
    }
}

void Remove_Note(int channel, uint8_t note) {
    Active_Note* found = Find_Note(channel, note);
    if (found == nullptr) return;
    // Closes the gap and keeps the order of starting: A, B, C without B becomes A, C. Copying
    // forwards over the overlap works because the destination begins before the source.
    std::copy(found + 1, View_State.notes.data() + View_State.note_count, found);
    --View_State.note_count;
}

}  // namespace

void State_Add_Note(int channel, uint8_t note, uint8_t velocity) {
    State_Guard guard;
    Add_Note(channel, note, velocity);
}

void State_Remove_Note(int channel, uint8_t note) {
    State_Guard guard;
    Remove_Note(channel, note);
}

void State_Reset_Notes() {
    State_Guard guard;
    View_State.note_count = 0;
    View_State.max_poly = 0;
    State_Show_Max_Poly(0);
}

void State_Note_Event(int channel, uint8_t note, uint8_t velocity) {
    State_Guard guard;
    if (velocity != 0) {
        Add_Note(channel, note, velocity);
        Hooks().Display_Draw_Note(channel, note, velocity);
        return;
    }
    Remove_Note(channel, note);
    // With note 60 started twice on a channel, the first note-off removes one entry and leaves the
    // key drawn; the second erases it. The removal has to come first, or the search would find the
    // very entry that is ending.
    if (Find_Note(channel, note) == nullptr) Hooks().Display_Draw_Note(channel, note, 0);
}

void State_Set_Controller(int channel, uint8_t controller, uint8_t value) {
    State_Guard guard;
    // The channel indexes the array directly and must be 0 to 15; the mask keeps the controller
    // number within the 128 entries.
    View_State.channels[channel].controller[controller & 0x7F] = value;
    Hooks().Display_Show_Controller(channel, controller, value);
}

void State_Set_Program(int channel, uint8_t program) {
    State_Guard guard;
    View_State.channels[channel].program = program;
    Hooks().Display_Draw_Channel_Name(channel);
}

void State_Set_Pitch_Bend(int channel, uint8_t data1, uint8_t data2) {
    State_Guard guard;
    // data1 holds the low 7 bits and data2 the high 7: data1 0 with data2 64 gives 0, both 0 give
    // -8192 and both 127 give 8191.
    View_State.channels[channel].bend = int32_t{data2} * 128 + data1 - 8192;
    Hooks().Display_Show_Pitch_Bend(channel);
}

void State_Set_Mute(int channel, bool muted) {
    State_Guard guard;
    View_State.channels[channel].muted = muted;
    Hooks().Display_Draw_Mute_Lamp(channel);
}

// Calls no display hook; the new value waits for the next reader of View_State.
void State_Set_Drum(int channel, bool drum) {
    State_Guard guard;
    View_State.channels[channel].drum = drum;
}

void State_Set_Tempo(uint16_t bpm) {
    State_Guard guard;
    View_State.tempo_bpm = bpm;
    Hooks().Display_Show_Tempo(bpm);
}

void State_Set_Time(int32_t seconds) {
    State_Guard guard;
    View_State.time_seconds = seconds;
    Hooks().Display_Show_Time(seconds);
}

void State_Set_Bar_Beat(uint16_t bar, uint16_t beat) {
    State_Guard guard;
    View_State.bar = bar;
    View_State.beat = beat;
    Hooks().Display_Show_Bar_Beat(bar, beat);
}

void State_Set_Time_Signature(uint16_t beats_per_bar) {
    State_Guard guard;
    // A new signature restarts the beat within the bar, while the bar number and beat_unit keep
    // their values.
    View_State.beat = 0;
    View_State.beats_per_bar = beats_per_bar;
    Hooks().Display_Show_Time_Signature(beats_per_bar);
}

void State_Set_Mode(int32_t mode) {
    State_Guard guard;
    View_State.mode = mode;
    Hooks().Display_Draw_Mode_Icon(mode);
}

void State_Show_Bitmap(const std::array<uint16_t, 16>& rows) {
    State_Guard guard;
    Hooks().Display_Draw_Bitmap(rows);
}

void State_Show_Max_Poly(int count) {
    State_Guard guard;
    Hooks().Display_Show_Max_Poly(count);
}

// The main dialog's list is served by the GUI thread, which takes the display lock to paint:
// it is told without the lock held.
void State_Add_Text(int meta_type, const std::string& text) {
    Hooks().Main_Add_Text(text);
    State_Guard guard;
    Hooks().Display_Add_Text_Line(meta_type, text);
}

// The lock is dropped around Main_Clear_Text_List, since a GUI thread waiting for it in order to
// paint could not serve the list. Callers must not hold it either: being recursive, it would stay
// taken after the inner release. Seq_State is left as it is.
void App_Reset_Display() {
    {
        State_Guard guard;
        Seq_Reset_Channels(View_State);
        State_Reset_Notes();
    }
    Hooks().Main_Clear_Text_List();
    State_Guard guard;
    Hooks().Display_Reset();
}

}  // namespace Tembrix
