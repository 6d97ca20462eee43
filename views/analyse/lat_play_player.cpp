/*
 * Turns pointer positions into lattice cells, cells into notes on MIDI channels, and note changes
 * into cell redraws. Press and motion handlers call Locate and then Play_Position, which takes a
 * free channel and enters the cell both in Sounding and in Channel_Positions; releases find the
 * channel again through Channel_Of. The two records must change together: Release_Cell clears only
 * the channel entry, so its callers here take the cell out of Sounding themselves. Drawing goes
 * through Queue_Cell to an idle handler that draws one cell per call.
 */
#include "views/analyse/lat_play_player.hpp"

#include <gdk/gdk.h>
#include <glibmm/main.h>

#include "foundation/errors.hpp"
#include "gui/callback_support.hpp"
#include "sound/scale_sound.hpp"
#include "views/analyse/lat_play_geometry.hpp"

namespace Lat_Play_Dialog_Pkg::Callbacks {

namespace {

Player_State_Record& P = Player_State;
// Empty until the window installs a routine. Both uses test it first, since calling an empty
// std::function throws.
Cell_Drawer Drawer;

bool Has(unsigned state, unsigned mask) { return (state & mask) != 0; }

// The lowest channel on which the cell sounds; -1 when none.
int Channel_Of(const Pos_Set::Position& cell) {
    for (int ch = 0; ch < static_cast<int>(P.Channel_Positions.size()); ++ch)
        if (P.Channel_Positions[static_cast<size_t>(ch)] == cell) return ch;
    return -1;
}

void Release_Cell(const Pos_Set::Position& cell) {
    const int ch = Channel_Of(cell);
    if (ch >= 0) {
        P.Channel_Positions[static_cast<size_t>(ch)] = No_Position;
        Scale_Sound::Note_Off_Channel(ch);
    }
    // Queued even when no channel held the cell, so a cell still drawn as sounding returns to its
    // normal look.
    Queue_Cell(cell.X, cell.Y, false);
}

// The shape holds offsets from its first cell: with (0, 0) and (2, 1) stored, a click on (3, 4)
// plays (3, 4) and (5, 5).
void Play_Chord(int col, int row, int shift) {
    for (int i = 0; i < P.Chord_Size; ++i)
        Play_Position(col + P.Chord_Shape[static_cast<size_t>(i)].X, row + P.Chord_Shape[static_cast<size_t>(i)].Y, shift);
}

}  // namespace

void Set_Cell_Drawer(Cell_Drawer drawer) { Drawer = std::move(drawer); }

int Period_Shift(bool alt, bool control) {
    // Unwrapped_Shift is a marker, not a number of periods; Play_Position tests for it before it
    // multiplies by the period.
    if (alt && control) return Unwrapped_Shift;
    if (alt) return 1;
    if (control) return -1;
    return 0;
}

int Period_Shift_Of(unsigned state) { return Period_Shift(Has(state, GDK_MOD1_MASK), Has(state, GDK_CONTROL_MASK)); }

void Reset_Playing() {
    // Only the records are cleared here and no note off is sent: a channel still holding a cell at
    // this point could no longer be found through that cell.
    Remove_Drain();
    P.Sounding.Clear();
    P.Channel_Positions.fill(No_Position);
    P.Last_Position = No_Position;
    P.Drawn = false;
}

void Reset_Player_State() {
    Reset_Playing();
    P.Chord_Size = 0;
    P.Chord_Shape.fill(Pos_Set::Position{0, 0});
}

void Play_Position(int col, int row, int shift) {
    const Pos_Set::Position cell{col, row};
    Nearest n;
    int matches = 0;
    try {
        matches = Matches(col, row);
        n = Nearest_Degree(col, row);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        return;  // no such lattice: nothing is drawn and nothing plays
    }
    if (matches == 0 && !Lattice_State.Show_Nearest) return;
    if (P.Sounding.Extent() >= std::min(Scale_Sound::Enabled_Channel_Count(), Max_Sounding)) return;
    // A sounding cell is not started again, which lets On_Motion call this for every movement
    // inside one cell.
    if (P.Sounding.Is_Member(cell)) return;
    int ch = 0;
    try {
        ch = Scale_Sound::Next_Free_Channel(true);
    } catch (const Scale_Sound::NO_MORE_CHANNELS&) {
        return;
    }
    // With a reduced size of 0.585 octaves and a period of 1.0, Alt plays 1.585 and Ctrl -0.415.
    const double size = shift == Unwrapped_Shift ? Degree_Size(n.Unwrapped)
                                                 : Degree_Size(n.Reduced) + shift * Lattice_State.Period;
    Scale_Sound::Play_Pitch(ch, size);
    P.Channel_Positions[static_cast<size_t>(ch)] = cell;
    P.Sounding.Add(cell);
    Queue_Cell(col, row, true);
}

void Release_All(const Pos_Set::Position_Set& set) {
    for (const Pos_Set::Position& cell : set) Release_Cell(cell);
}

void Stop_Sounding() {
    const Pos_Set::Position_Set sounding = P.Sounding;
    Release_All(sounding);
    // Without this, Play_Position would refuse the released cells as still sounding.
    P.Sounding.Clear();
}

void Show_Sounding(const Pos_Set::Position_Set& set) {
    for (const Pos_Set::Position& cell : set) Queue_Cell(cell.X, cell.Y, true);
}

void Retune_Sounding(const Pos_Set::Position_Set& set) {
    for (const Pos_Set::Position& cell : set) {
        const int ch = Channel_Of(cell);
        if (ch < 0) continue;
        try {
            Scale_Sound::Change_Channel_Pitch(ch, Degree_Size(Nearest_Degree(cell.X, cell.Y).Reduced));
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            // The lattice cannot be drawn for the new scale: the note keeps its pitch.
        }
    }
}

// Goes by the channels instead of Sounding and queues no redraw, because the drawing goes away
// with the window.
void Release_Channels() {
    for (int ch = 0; ch < static_cast<int>(P.Channel_Positions.size()); ++ch) {
        if (P.Channel_Positions[static_cast<size_t>(ch)] == No_Position) continue;
        P.Channel_Positions[static_cast<size_t>(ch)] = No_Position;
        Scale_Sound::Note_Off_Channel(ch);
    }
}

void Queue_Cell(int col, int row, bool sounding) {
    if (static_cast<int>(P.Redraw_Queue.size()) >= Queue_Capacity) {
        if (Drawer) Drawer(col, row, sounding);
        return;
    }
    if (P.Redraw_Queue.empty() && !P.Drain_Installed) {
        P.Drain = Glib::signal_idle().connect(
            Callback_Support::Guarded([] { return Drain_Redraw_Queue(); }, false));
        P.Drain_Installed = true;
    }
    P.Redraw_Queue.push_back({col, row, sounding});
}

bool Drain_Redraw_Queue() {
    if (P.Redraw_Queue.empty() || !P.Drawn) {
        // Nothing left, or nothing drawn to draw on (the lattice could not be drawn): the queue
        // goes with the handler, which the next queued cell installs again.
        P.Redraw_Queue.clear();
        // Returning false removes the idle source, so the flag must fall with it; otherwise
        // Queue_Cell would not connect a new drain.
        P.Drain_Installed = false;
        return false;
    }
    const Queued_Cell cell = P.Redraw_Queue.front();
    P.Redraw_Queue.pop_front();
    if (Drawer) Drawer(cell.X, cell.Y, cell.Sounding);
    return true;
}

void Remove_Drain() {
    if (P.Drain_Installed) P.Drain.disconnect();
    P.Drain_Installed = false;
    P.Redraw_Queue.clear();
}

void On_Button_Press(unsigned button, unsigned state, int x, int y) {
    const Located at = Locate(x, y);
    const bool shift = Has(state, GDK_SHIFT_MASK);
    const Pos_Set::Position cell{at.Col, at.Row};
    if (button == 1 && at.Inside) {
        if (shift && P.Sounding.Is_Member(cell)) {
            P.Sounding.Remove(cell);
            Release_Cell(cell);
        } else {
            Play_Position(at.Col, at.Row, Period_Shift_Of(state));
            P.Last_Position = cell;
        }
    } else if (button == 3 && shift) {
        P.Chord_Size = 0;
        // The first sounding cell in the set's own order becomes the origin: (3, 4) and (5, 5) are
        // stored as (0, 0) and (2, 1). With nothing sounding the size stays 0, which erases the
        // stored chord.
        const Pos_Set::Position first = P.Sounding.Is_Empty() ? Pos_Set::Position{} : *P.Sounding.begin();
        for (const Pos_Set::Position& item : P.Sounding) {
            if (P.Chord_Size == Max_Sounding) break;
            P.Chord_Shape[static_cast<size_t>(P.Chord_Size++)] = {item.X - first.X, item.Y - first.Y};
        }
    } else if (button == 3 && at.Inside) {
        Play_Chord(at.Col, at.Row, Period_Shift_Of(state));
        P.Last_Position = cell;
    }
}

void On_Button_Release(unsigned button, unsigned state) {
    if (button != 1 && button != 3) return;
    // With Shift held or in legato mode the notes go on after the button is up.
    if (Has(state, GDK_SHIFT_MASK) || Scale_Sound::Play_Legato()) return;
    Stop_Sounding();
}

void On_Motion(unsigned state, int x, int y) {
    const Located at = Locate(x, y);
    const bool plain = !Has(state, GDK_SHIFT_MASK) && !Has(state, GDK_BUTTON1_MASK);
    const bool move_over = Scale_Sound::Play_Move_Over();
    const Pos_Set::Position cell{at.Col, at.Row};
    if (!at.Inside) {
        if (move_over && plain) {
            Stop_Sounding();
            P.Last_Position = No_Position;
        }
        return;
    }
    if (move_over && plain) {
        // Remembered before the set is emptied: a cell that already sounds keeps its channel and
        // is put back, otherwise Play_Position would start it on a second channel.
        const bool was_sounding = P.Sounding.Is_Member(cell);
        const Pos_Set::Position_Set sounding = P.Sounding;
        for (const Pos_Set::Position& other : sounding)
            if (!(other == cell)) Release_Cell(other);
        P.Sounding.Clear();
        if (was_sounding) P.Sounding.Add(cell);
    }
    if (move_over || Has(state, GDK_BUTTON1_MASK)) {
        Play_Position(at.Col, at.Row, Period_Shift_Of(state));
    } else if (Has(state, GDK_BUTTON3_MASK) && !(cell == P.Last_Position)) {
        if (plain) Stop_Sounding();
        Play_Chord(at.Col, at.Row, Period_Shift_Of(state));
    }
    P.Last_Position = cell;
}

Key_Action On_Key_Press(unsigned keyval, unsigned state) {
    switch (keyval) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
            return Key_Action::Recompute;
        case GDK_KEY_Escape:
            Stop_Sounding();
            return Key_Action::Swallow;
        case GDK_KEY_space:
            if (Has(state, GDK_CONTROL_MASK)) Stop_Sounding();
            return Key_Action::Swallow;
        default:
            return Key_Action::Pass;
    }
}

}  // namespace Lat_Play_Dialog_Pkg::Callbacks
