// The state of the 16 MIDI channels, kept twice in one record type: Seq_State holds what the
// sequencer has sent (the interpreter and the engine keep it, on the playback thread alone) and
// View_State what the note display shows. The state operations below store a new value in
// View_State and then ask the display to redraw the one element that changed (player_hooks.hpp);
// the display never reads Seq_State.
//
// One lock, the display lock (recursive), guards View_State and the drawing: every state
// operation holds it while it stores and redraws, and the display takes it (State_Guard) while it
// reads View_State or copies its drawing to the screen.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

namespace Tembrix {

inline constexpr int Channel_Count = 16;
inline constexpr int Drum_Channel = 9;  // MIDI channel 10
inline constexpr int Max_Notes = 256;
inline constexpr uint8_t Not_Set = 255;

struct Channel_State {
    std::array<uint8_t, 128> controller{};  // last value of each controller; Not_Set since the reset
    uint8_t program = Not_Set;              // last program; Not_Set since the reset
    int32_t bend = 0;                       // last pitch bend - 8192 (View_State)
    bool drum = false;                      // the channel plays a drum kit
    bool muted = false;                     // the channel's volume is held at 0
};

struct Active_Note {
    uint8_t channel = 0;
    uint8_t note = 0;
    uint8_t velocity = 0;
};

enum Synth_Mode : int32_t { Mode_None = 0, Mode_GM = 1, Mode_GS = 2, Mode_XG = 3 };

struct Play_State {
    std::array<Channel_State, Channel_Count> channels;
    std::array<Active_Note, Max_Notes> notes{};  // sounding notes in the order they started (View_State)
    uint16_t note_count = 0;
    uint16_t max_poly = 0;        // largest note_count since the last State_Reset_Notes
    uint16_t tempo_bpm = 0;       // whole beats per minute, as shown
    uint32_t tempo_us = 0;        // microseconds per quarter note, as played (Seq_State)
    int32_t time_seconds = 0;     // playing time shown
    int32_t mode = Mode_None;     // synthesiser mode from the file (View_State)
    uint16_t bar = 1;             // counted from 1
    uint16_t beat = 0;            // within the bar, counted from 0
    bool paused = false;          // (Seq_State)
    uint16_t beats_per_bar = 4;
    uint16_t beat_unit = 4;       // the time signature's denominator as a number
};

extern Play_State Seq_State;
extern Play_State View_State;

// The reset of a Play_State: every controller and program Not_Set, bend, drum and muted 0, then
// channel 10 a drum channel; tempo 0, mode 0, bar 1, beat 0, not paused, 4/4. The notes, the note
// count, max_poly and the time stay.
void Seq_Reset_Channels(Play_State& state);
void Seq_Reset_Channel(Channel_State& channel);

// The display lock.
void State_Lock();
void State_Unlock();
class State_Guard {
public:
    State_Guard() { State_Lock(); }
    ~State_Guard() { State_Unlock(); }
    State_Guard(const State_Guard&) = delete;
    State_Guard& operator=(const State_Guard&) = delete;
};

// The table of sounding notes (View_State). State_Add_Note adds nothing, and reports
// "Polyphony tracking exceeded maximum", when Max_Notes notes sound.
void State_Add_Note(int channel, uint8_t note, uint8_t velocity);
void State_Remove_Note(int channel, uint8_t note);
void State_Reset_Notes();
// A note-on (Velocity > 0) is added and drawn; a note-off removes the first entry of that
// channel and note and erases the key unless another such entry still sounds.
void State_Note_Event(int channel, uint8_t note, uint8_t velocity);

// Channel and song values: each stores into View_State and redraws its element.
void State_Set_Controller(int channel, uint8_t controller, uint8_t value);
void State_Set_Program(int channel, uint8_t program);
void State_Set_Pitch_Bend(int channel, uint8_t data1, uint8_t data2);
void State_Set_Mute(int channel, bool muted);
void State_Set_Drum(int channel, bool drum);
void State_Set_Tempo(uint16_t bpm);
void State_Set_Time(int32_t seconds);
void State_Set_Bar_Beat(uint16_t bar, uint16_t beat);
void State_Set_Time_Signature(uint16_t beats_per_bar);
void State_Set_Mode(int32_t mode);
void State_Show_Bitmap(const std::array<uint16_t, 16>& rows);
void State_Show_Max_Poly(int count);
void State_Add_Text(int meta_type, const std::string& text);

// The display as at start: View_State reset, no notes, the text list and the display cleared.
// Run when the windows are made and when a playback ends.
void App_Reset_Display();

}  // namespace Tembrix
