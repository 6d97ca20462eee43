// The 2D lattice player's playing, apart from its window: the cells that sound (at most 16, each
// on a free MIDI channel of the shared output, Scale_Sound), a click, a drag with button 1, the
// chord shape that Shift+right-click stores and a right-click replays, the release rules of the
// mouse play mode (staccato, legato, move over), the period shifts of Alt (+1), Ctrl (-1) and
// Ctrl+Alt (the cell's unwrapped pitch), the retuning of held notes after a change of the scale,
// and the queue through which cells that start or stop sounding are drawn at idle time.
//
// The queue holds at most 32 cell states; a further one is drawn at once. Its drain runs only
// after a full redraw has completed (Drawn); when the last redraw ended in "No such lattice" the
// drain drops what is queued and removes itself, so that it never spins with nothing to draw.
// The window installs the routine that draws a cell's state (Set_Cell_Drawer). Pointer positions
// are the drawing area's pixels; State is the event's modifier and button mask (GDK masks).
// GUI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>

#include <sigc++/connection.h>

#include "foundation/pos_set.hpp"

namespace Lat_Play_Dialog_Pkg::Callbacks {

// The period shift that plays a cell's unwrapped pitch.
inline constexpr int Unwrapped_Shift = std::numeric_limits<int>::min();
inline constexpr int Queue_Capacity = 32;
inline constexpr int Max_Sounding = 16;
inline constexpr Pos_Set::Position No_Position{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};

struct Queued_Cell {
    int X = 0;
    int Y = 0;
    bool Sounding = false;
};

struct Player_State_Record {
    Pos_Set::Position_Set Sounding{Max_Sounding};
    std::array<Pos_Set::Position, 16> Channel_Positions{};
    Pos_Set::Position Last_Position = No_Position;
    std::array<Pos_Set::Position, Max_Sounding> Chord_Shape{};
    int Chord_Size = 0;
    std::deque<Queued_Cell> Redraw_Queue;
    bool Drain_Installed = false;
    sigc::connection Drain;
    // A full redraw has completed since the drawing was last cleared.
    bool Drawn = false;
};
inline Player_State_Record Player_State;

// Draws a cell in its sounding or normal state (installed by the window; none: nothing drawn).
using Cell_Drawer = std::function<void(int col, int row, bool sounding)>;
void Set_Cell_Drawer(Cell_Drawer drawer);

// The period shift of the modifier keys.
int Period_Shift(bool alt, bool control);
int Period_Shift_Of(unsigned state);

// The window opens: no cell sounds or is remembered, the queue is empty, its drain not installed.
// The chord shape stays.
void Reset_Playing();
// The start of a run: Reset_Playing and no chord shape.
void Reset_Player_State();

// Starts the note of a cell on a free channel (nothing when it cannot).
void Play_Position(int col, int row, int shift);
// Stops the notes of the set's cells and queues their normal drawing; the set is not emptied.
void Release_All(const Pos_Set::Position_Set& set);
// Release_All of the sounding cells, which are then forgotten.
void Stop_Sounding();
// Queues each cell of the set to be drawn as sounding.
void Show_Sounding(const Pos_Set::Position_Set& set);
// Gives each sounding note its cell's current pitch.
void Retune_Sounding(const Pos_Set::Position_Set& set);
// Releases every channel that holds a cell (the window goes).
void Release_Channels();

// Queues a cell state (drawn at once when the queue is full).
void Queue_Cell(int col, int row, bool sounding);
// The idle handler: draws the oldest queued state; false (removed) when nothing is left.
bool Drain_Redraw_Queue();
// Removes the drain when it is installed and empties the queue.
void Remove_Drain();

// The pointer's events on the drawing area (results are never "handled").
void On_Button_Press(unsigned button, unsigned state, int x, int y);
void On_Button_Release(unsigned button, unsigned state);
void On_Motion(unsigned state, int x, int y);

// What a key pressed in a spin button asks for.
enum class Key_Action { Pass, Recompute, Swallow };
// Escape or Ctrl+space stop the sounding cells (Swallow); space alone is swallowed; Return asks
// the window to recompute and redraw and passes the key on.
Key_Action On_Key_Press(unsigned keyval, unsigned state);

}  // namespace Lat_Play_Dialog_Pkg::Callbacks
