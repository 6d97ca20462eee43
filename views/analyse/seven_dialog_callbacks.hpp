// The chromatic clavier's keyboard: its layout from the current scale, the notation system and
// the settings, its picture, the geometry questions of the pointer handlers, and the highlights
// of sounding keys. A key is a degree of the current scale counted from degree 0 of period 0
// (key p x N + d is degree d of period p, N the scale's size); None stands for "no key" in every
// key table.
//
// The layout depends only on the scale, the notation, the settings and the size: Build_Keyboard
// (Cr, Width, Height) fills the tables below and draws the whole keyboard on Cr, whose target is
// the keyboard's picture (a View_Area's surface, or any image surface). Highlights never touch
// the picture: they are marks kept here and drawn as the keyboard area's overlay, so that taking
// one away shows the picture's own pixels again.
//
// A layout that cannot be made (a column that no degree can start, more than 121 white keys, a
// notation that names nothing usable, an arithmetic failure) raises from Build_Keyboard;
// Build_Keyboard_Or_Close reports it (the internal-error box, then "Current scale with <code> is
// unsuitable to the Chromatic Clavier") and closes the clavier. GUI thread only.
#pragma once

#include <cairomm/context.h>
#include <cairomm/surface.h>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "gui/globals.hpp"
#include "notation/pitch_notations.hpp"

namespace View_Area_Pkg {
class View_Area_Record;
}

namespace Seven_Dialog_Pkg::Callbacks {

inline constexpr int32_t None = 2147483647;
inline constexpr int Max_Column_Keys = 121;

// ---- The notation table ----

// How the row of a notation system chooses the naming system: the current system, a fixed
// system, or "E" followed by the system's number of divisions.
enum class Naming_Kind { Current, Fixed, Equal_Of_Division };

struct Layout_Row {
    int Row = 0;            // the row's place in the table (0 = first), for tests
    int White_Keys = 0;     // 0: keep the count set before; -1: LT's own count
    std::array<int, 12> Black_Pattern{};
    Naming_Kind Naming = Naming_Kind::Current;
    Pitch_Notations::Notation_Code Naming_System = Pitch_Notations::Notation_Code::E12;
    std::vector<int> Layout_Steps;  // a mode layout the row imposes (empty: none)
};

// The row of the table that holds Code (the last row, "every other code", when none names it).
const Layout_Row& Layout_Row_Of(Pitch_Notations::Notation_Code Code);
// The number of rows, and the number of codes that row Row names.
int Layout_Row_Count();
int Layout_Row_Code_Count(int Row);

// ---- State of the clavier (program-wide; the clavier's window reads and writes it) ----

inline int Octaves = 1;    // "Clav_Octaves"
inline int Oct_Shift = 0;  // "Clav_Oct_Shift"
inline bool Use_Tolerance = false;  // "Clav_Use_Tolerance"
inline int Dot_Size = 11;           // "Clav_Dot_Size"
inline bool Draw_Cents = false;     // "Clav_Draw_Cents"
inline int Highlight_Width = 13;
inline int Highlight_Height = 13;

// The mode layout the user chose ("Use mode for layout"): Layout_Steps[0 .. Layout_Step_Count].
inline std::array<int32_t, 13> Layout_Steps{};
inline int Layout_Step_Count = 0;

// The tonic of the active mode (0 without one) and whether a mode is active; without a mode every
// key is active.
inline int32_t Tonic = 0;
inline int Mode_Count = -1;
bool Is_Active(int32_t Key);

// The keys held down by the clavier, in the order they were pressed; the key each of the 16
// channels sounds for the clavier; and the key each channel shows for the key-event queue.
inline std::vector<int32_t> Held_Keys;
inline std::array<int32_t, 16> Channel_Keys = [] {
    std::array<int32_t, 16> a{};
    a.fill(None);
    return a;
}();
inline std::array<int32_t, 16> Shown_Keys = Channel_Keys;

// Colours: read by Load_Colours from the settings.
inline Globals::Colour16 Clr_White{0xFFFF, 0xFDFD, 0xF0F0};
inline Globals::Colour16 Clr_Black{0xADAD, 0xD8D8, 0xE6E6};
inline Globals::Colour16 Clr_Unused{0x3F3F, 0x7D7D, 0x3B3B};
inline Globals::Colour16 Clr_Play{0xFAFA, 0, 0};
inline constexpr Globals::Colour16 Clr_Queue{0xFFDC, 0x7D00, 0x3E80};
// "Clav_Clr_White", "Clav_Clr_Black", "Clav_Clr_Unused", "Clav_Clr_Play"; a text that cannot be
// read gives FFDC FD20 F03C, light blue, 3E80 7D00 3A98 and the program's red.
void Load_Colours();

// ---- The layout ----

inline int Upper_Period = 1;
inline int Columns_Per_Period = 7;
inline std::array<int, 12> Black_Pattern{};
inline int Column_Count = 8;
// The key of each white key, left to right (index 0 = the first white key); None beyond.
inline std::array<int32_t, Max_Column_Keys> Column_Keys{};
inline std::array<int, 12> Black_Counts{};
inline int Max_Black = 0;
inline int Key_Width = 0;
inline int Keyboard_Width = 0;
inline int Keyboard_Height = 0;
inline int Row_Height = 1;
inline int Line_Y = 0;
inline int Label_Offset = 14;
inline bool Lowered_Blacks = false;
inline std::string Letters(12, ' ');
inline bool Keyboard_Ready = false;
// Per degree of the last layout: its white-key position and kind (0 below its natural, 1 the
// white key, 2 above its natural, 3 no note name); the first degree of each position (0 .. 12).
inline std::vector<int> Degree_Column;
inline std::vector<int> Degree_Kind;
inline std::array<int32_t, 13> Column_Start{};
// The naming system of the last layout, and the fifth of LT's seven-key layout.
inline Pitch_Notations::Notation_Code Naming_System = Pitch_Notations::Notation_Code::E12;
inline int Lt_Fifth = 0;
// Whether the picture has the strip below the keys (70 pixels or more), and the tonic's frequency
// shown there (" 261.63"; empty when none is shown).
inline bool Has_Tonic_Strip = false;
inline std::string Tonic_Text;

// Lays the keyboard out for a picture of Width x Height pixels and draws it on Cr (its target
// the keyboard's picture). Raises what the layout meets.
void Build_Keyboard(const Cairo::RefPtr<Cairo::Context>& Cr, int Width, int Height);
// Build_Keyboard; on any failure Report_Layout_Failure. False after a failure.
bool Build_Keyboard_Or_Close(const Cairo::RefPtr<Cairo::Context>& Cr, int Width, int Height);
// The internal-error box for the failure, the box "Current scale with <code> is unsuitable to the
// Chromatic Clavier", then the closing of the clavier (Close_Clavier). The attached keyboard's
// painter runs it from the main loop after a failed picture.
void Report_Layout_Failure(std::exception_ptr Failure) noexcept;
// The window's form: the keyboard area (when attached) draws its picture anew.
void Build_Keyboard();

// The "P_reset" button's tooltip and sensitivity for the current notation system: "Load a scale
// compatible with the notation:" and the scale file that suits it, or "Set an equal temperament
// compatible with the notation"; sensitive when the system divides its period into more than one
// step. The window applies them at every layout.
std::string Preset_Tooltip();
bool Preset_Sensitive();

// The clavier's refresh after a command that changed the scale or the notation, and after a
// change of the base frequency; both return at once while no keyboard is attached.
void Update(bool Resound, bool Reset);
void Relayout();

// Fills the clavier's chord with the active keys of the scale or mode (the Modes window copies
// one octave of its mode so), and brings the clavier to the front. Both do nothing while the
// clavier is closed.
void Fill_Chord(bool Two_Periods, bool Include_Period, bool Extend, bool From_Root);
void Present_Clavier();

// The keyboard area that the open clavier shows (nullptr: the clavier is closed). Attaching it
// installs Build_Keyboard_Or_Close as its painter and makes it the note names' layout widget.
inline View_Area_Pkg::View_Area_Record* Keyboard = nullptr;
void Attach_Keyboard(View_Area_Pkg::View_Area_Record* Area);
void Detach_Keyboard();
// What closes the clavier window (installed by the window); without one, detaching the keyboard.
inline std::function<void()> Close_Clavier;

// ---- Geometry ----

struct Position {
    int32_t Column = None;
    int32_t Row = None;
    bool operator==(const Position&) const = default;
};
Position Key_Position(int32_t Key);
int32_t Column_Key(int Column, int Row);
int Black_Width(int Position);
int Black_X(int X, int Position);
struct Point {
    int X = 0;
    int Y = 0;
    int Width = 0;
};
Point Key_Point(int Column, int Row);
double Label_Tolerance();

// ---- Highlights ----

// A mark over the keyboard: a dot (or the key's cents) at (X, Y) in Colour, and, on a white key
// of a keyboard at least 76 pixels high, the key's part of the bottom line hidden in Clr_White.
struct Mark {
    int X = 0;
    int Y = 0;
    int Width = 0;  // the dot's width
    Globals::Colour16 Colour{};
    std::string Cents;  // the text drawn instead of the dot ("" for a dot)
    bool Hides_Line = false;
    int Line_X0 = 0;
    int Line_X1 = 0;
};
// The marks by key, in the order they were made.
inline std::vector<std::pair<int32_t, Mark>> Marks;

void Highlight_Key(int32_t Key, bool On, int Channel, bool Clavier_Layer);
void Highlight_Keys(const std::vector<int32_t>& Keys);
// Draws every mark on Cr (the keyboard area's overlay).
void Draw_Marks(const Cairo::RefPtr<Cairo::Context>& Cr);
// Highlight_Width and Highlight_Height: Dot_Size + 2 each, or with Draw_Cents five "W" wide and
// one "W" high in the small font.
void Set_Highlight_Size();

}  // namespace Seven_Dialog_Pkg::Callbacks

namespace Seven_Dialog_Pkg {
// Opens the clavier (the window "Seven_Dialog_Pkg" of the registry), or presents the open one.
void Show_Dialog();
}  // namespace Seven_Dialog_Pkg
