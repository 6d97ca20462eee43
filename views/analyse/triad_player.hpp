// The triad player's state and sequencing, apart from its window: the eight play modes, the
// point (X, Y) read from a pixel of the plane (snapped to the current scale's pitches when
// snapping), the chord of the point played on the shared MIDI output (Scale_Sound) a period
// higher or lower, its release, and the information lines. The window's handlers
// (triad_dialog.cpp) feed the pointer's pixels, modifiers and buttons to Motion, Press and
// Release. The state lives for the run; Mode, Odd_Limit and Snap survive closing the window.
//
// Each note's channel is recorded as the note starts. When no channel is free in the middle of
// a chord (SCALE_SOUND.NO_MORE_CHANNELS) the notes already started are released again, so that
// none hangs, and Playing stays false. GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Triad_Dialog_Pkg::Callbacks {

inline constexpr int Mode_Count = 8;

struct Mode_Flags {
    bool Root;           // the chord has a root tone
    bool Octave_Root;    // the root sounds one period above 1/1
    bool Play_Y;         // Y is a tone above 1/1
    bool Y_Is_Interval;  // Y is an interval above X; the third tone is X + Y
};
// The flags of a mode 0 .. 7 (mode 0 outside).
Mode_Flags Flags_Of(int mode);
// The combo's text of a mode ("1/1 & X & Y" ...).
std::string_view Combo_Text(int mode);
// The window's title for a mode, translated: "Play Triads", "Play Dyads" or "Play Tones".
std::string Title_Of(int mode);

struct Triad_State_Record {
    int Mode = 0;
    Mode_Flags Flags = Flags_Of(0);
    bool Snap = false;
    bool Show_Names = true;
    double Odd_Limit = 1.0;
    double X = 0.0, Y = 0.0;
    double Prev_X = 0.0;
    double Shift_X = 0.0;
    double Last_X = 0.0, Last_Y = 0.0;
    double X_Scale = 0.0, Y_Scale = 0.0;
    int Width = 0, Height = 0;
    bool Shift_Held = false;
    bool Playing = false;
    int32_t Root_Channel = -1, X_Channel = -1, Y_Channel = -1;
};
inline Triad_State_Record Triad_State;

// The start of a run: every component at its start value.
void Reset_State();
// The window opens: nothing sounds, Shift not held, Prev_X 0.
void Init_Play_State();

// The mode combo changed: the chord released, the mode and its flags taken.
void Set_Mode(int mode);

// The period shift of a mouse event: +1 with Alt alone, -1 with Control alone, else 0.
int Period_Shift(bool alt, bool control);

// Reads the point at pixel (Px, Py) of the plane (Width x Height, X_Scale, Y_Scale of the last
// drawing): Prev_X := X; the column clamped to 0 .. Width, the height above the bottom to
// 0 .. Height - 1; snapped to the nearest pitches of the current scale when Snap is on.
void Read_Point(int px, int py);

// Plays the chord of the point K periods shifted (P the current scale's period); X and Y keep
// the shifted sizes until the next reading.
void Play_Chord(int k);
// Releases the sounding chord (the flags of the current mode); nothing when none sounds.
void Release_Chord();

// The pointer moved to (Px, Py): Shift freezes X, a held left button (or the move-over mouse
// action) plays each new point. Answers the period shift that the information lines show.
int Motion(int px, int py, bool shift, bool button1, int k);
// The left button pressed at (Px, Py): the chord of the point.
void Press(int px, int py, int k);
// The left button released: the chord stops unless Shift is down or the mouse action is legato.
void Release(bool shift);

// "X: ..." and "Y: ..." of the point shifted K periods (Y empty in the modes without Y).
std::string X_Line(int k);
std::string Y_Line(int k);
// The information of a size S in octaves: cents (4 decimals) " cents", from column 17 the note
// name, from column 28 the ratio (5 decimals), from column 37 the frequency (3 decimals)
// " Hertz"; each field cut at column 70.
std::string Pitch_Info(double s);

}  // namespace Triad_Dialog_Pkg::Callbacks
