// The tone circle window's handlers: its set-up when it opens (Initialize_Drawing) and its work
// when it goes (On_Remove), the drawing of the tone circle and of the temperament radar
// (Draw_Circle, with the geometry of views/analyse/circle_geometry.hpp), the two interval lists,
// the update after each command, and the mouse selection that plays the nearest tick or line on
// the shared MIDI output and draws it red over the picture (the drawing area's overlay).
//
// Settings read at every opening: "Circle_Draw_Name" (true), "Circle_Draw_Cents" (true),
// "Circle_Draw_Bottom" (false), "Circle_Long_Ticks" (false), "Circle_Transpose_Long_Ticks"
// (false), "Circle_Radar_Width" (1.0), "Circle_Int_Extent_Limit" (72; a negative value counts as
// 0), the colours "Circle_Clr_Circle" ("#3BC03B"), "Circle_Clr_Int1" ("#FF8830"),
// "Circle_Clr_Int2" ("yellow") and "Circle_Clr_Int3" ("light blue"): the first that does not read
// gives the fall-back circle and interval-1 colours and leaves the later ones as they were.
// Written at closing: "Circle_Dialog_Size", "Circle_Draw_Cents", "Circle_Draw_Name",
// "Circle_Draw_Bottom".
//
// A drawing that fails in the pitch arithmetic (or a value out of range) reports the failure,
// shows "Current scale is unsuitable to the Tone Circle" and closes the window, from an idle
// callback once the drawing has returned. GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "gui/globals.hpp"
#include "model/pitches.hpp"
#include "views/analyse/circle_dialog.hpp"
#include "views/analyse/circle_geometry.hpp"

namespace Circle_Dialog_Pkg::Callbacks {

// ---- Module state (besides Radar_Mode, Generator ... of circle_dialog.hpp) ----

inline int Saved_Generator = 1;  // the tone circle's generator while the radar shows its own
inline bool Draw_Name = true;
inline bool Draw_Cents = true;
inline bool Draw_Bottom = false;
inline bool Long_Ticks = false;
inline bool Transpose_Long_Ticks = false;
inline double Radar_Width = 1.0;
inline int Interval_List_Limit = 72;
inline Pitches::Pitch Interval_1 = Pitches::Unison;
inline Pitches::Pitch Interval_2 = Pitches::Unison;
inline Pitches::Pitch Minus_Interval = Pitches::Unison;
inline int Class_Count = 0;  // the interval classes now in the lists

struct Colours {
    Globals::Colour16 Circle{15163, 49344, 15163};
    Globals::Colour16 Interval_1{65535, 34952, 12336};
    Globals::Colour16 Interval_2{65535, 65535, 0};
    Globals::Colour16 Transposition{44461, 55512, 59110};
};
inline Colours Colour;
// The fall-backs of a colour setting that does not read.
inline constexpr Globals::Colour16 Fallback_Circle{17920, 50000, 17920};
inline constexpr Globals::Colour16 Fallback_Interval_1{65000, 37888, 18000};

// The last drawing: its size, circle, line width and hit list, and how many pictures were drawn
// in the run (tests).
inline int Width = 0;
inline int Height = 0;
inline Frame Last_Frame;
inline double Line_Width = 3.0;
inline Hit_List Hits;
inline int Drawings = 0;
// The message that the last picture shows ("Not a complete cycle"), untranslated; empty: none.
inline std::string Drawn_Message;
// The channels of the notes sounding for the selection (-1: none started).
inline std::array<int32_t, 3> Channels{-1, -1, -1};

// ---- Operations ----

// Connects the handlers to the window's controls (Show_Dialog, before the window shows).
void Connect(Circle_Dialog_Record& window);
// The set-up of a new window, before it shows: its lists, mode and first values; its picture
// follows at its first frame.
void Initialize_Drawing();
// The closing work, before the window is destroyed: the selection released, the settings
// written, the output given back.
void On_Remove(Circle_Dialog_Record& window);
// The refresh: lists filled again (Find_Generator: the radar's generator chosen again), their
// choice kept when Restore; then drawn. Nothing while the window is closed.
void Update(bool find_generator, bool restore);
void Update_Instrument();
// The window drawn again (title, mode button, transposition label and picture).
void Draw_Circle();

void Fill_Interval_Lists(bool find_generator);
void Read_Interval_1();
void Read_Interval_2();
void Select_Inverse_Interval();

// A drawing failed in the pitch arithmetic: once the drawing has returned, the failure is
// reported, "Current scale is unsuitable to the Tone Circle" shown and the window closed.
void Close_Unsuitable(std::exception_ptr failure);

// Handlers that the tests drive directly.
void On_Mode_Clicked();
void On_Save_Png();
// A press of Button at pixel (X, Y) of the area with the modifier State; a release; the pointer
// moved to (X, Y) with State; the pointer left the area.
void Press_At(int x, int y, unsigned button, unsigned state);
void Release_At(unsigned button);
void Motion_At(int x, int y, unsigned state);
void Leave();
// The period shift of a press: +1 with Alt, +2 with Alt and Control, -1 with Control, else 0.
int Press_Shift(bool alt, bool control);
// The period shift of a motion: +1 with Alt, -1 with Control, 0 with both or neither.
int Motion_Shift(bool alt, bool control);

void Play_Selection(int shift);
void Release_Selection(bool restore);

}  // namespace Circle_Dialog_Pkg::Callbacks
