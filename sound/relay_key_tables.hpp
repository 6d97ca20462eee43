// The relay's lookup tables: per input channel (row) and key, the scale degree the key plays
// and its exact pitch in octaves from middle C, built on the GUI thread from the current scale
// and keyboard mapping, or from sixteen multichannel mapping files "<prefix>_1.kbm" ..
// "<prefix>_16.kbm" (one per input channel), or from an automatic mapping for a key signature.
// The MIDI input thread only reads them, under the sound lock; every change of the tables is
// made under that lock, so one message sees either the old or the new tables. Files are read and
// rows computed before the lock is taken, and message boxes are shown outside it.
//
// Each build keeps the offset of every row it built, so that a scale change (Update) recomputes
// the pitches of those rows with their own offsets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/note_map.hpp"

namespace Relay_Dialog_Pkg::Callbacks {

constexpr int32_t Rows = 16;
constexpr int32_t Unmapped = Note_Map::Unmapped;

using Degree_Rows = std::array<std::array<int32_t, 128>, Rows>;
using Pitch_Rows = std::array<std::array<double, 128>, Rows>;

// Read under the sound lock (or on the GUI thread, which alone writes them).
const Degree_Rows& Degree_Table();
const Pitch_Rows& Pitch_Table();
double Single_Offset();
// The offset that the last build gave each row it built.
double Row_Offset(int32_t row);

inline constexpr std::string_view Mapping_File_Rule =
    "The filename must be some name followed by an underscore followed by a channel number 1 .. 16, like "
    "map_1.kbm, map_2.kbm, etc.";

// The stored multichannel file name (at most 512 characters; empty: none).
const std::string& Mapping_File_Name();
void Set_Mapping_File_Name(std::string_view name);

// Everything back to the start of a run: all keys unmapped, no name, no offsets.
void Reset_Key_Tables();

// Rebuilds the tables from the relay state: the multichannel files when Multi_Mapping is on and
// Thru_All off, else the current mapping. Shows the boxes about a bad name; reader errors other
// than a missing channel file pass to the caller (the rows before that channel kept).
void Build_Key_Tables();
// After a command changed the scale or the notation: the pitches of the built rows anew (when
// Accept_Scale_Change), the empty-scale label. Does nothing without a view.
void Update();
// With a view, Auto_Mapping on and a scale that is not empty: the current mapping for the
// view's key signature, then Build_Key_Tables; quietly nothing when no such mapping exists.
void Apply_Auto_Mapping();
// After a command: the tables rebuilt when it changed the mapping and Accept_Map_Change is on
// (whether or not relaying runs); Update and Apply_Auto_Mapping when it changed the scale or
// how it is named. Errors of the rebuild are dropped: the tables stay as they were.
void After_Command(bool mapping_changed, bool scale_changed);
// Takes the file name from the view's entry, checks it (boxes) and stores it.
void Check_Mapping_File();

// The window's handlers, each taking its control's value.
void On_Multi_Mapping_Toggled(bool on);
void On_Multi_Octave_Toggled(bool on);
// Stores the option; switched on: Apply_Auto_Mapping, and scale and mapping changes accepted.
void On_Auto_Mapping_Toggled(bool on);
// A new key signature chosen: Apply_Auto_Mapping.
void On_Signature_Changed();

}  // namespace Relay_Dialog_Pkg::Callbacks
