// The loads that are not plain scale files and the small commands on memories in place:
// LOAD/PITCH (a scale file into the pitch memories), LOAD/CENTS (a list of cents values),
// LOAD/UNFORMATTED (one scale per text line), LOAD/CHORD (chords of the chord catalogue into
// scale memories), LOAD/MAPPING (a keyboard mapping and the check of its reference note), MODE
// (the degrees of a mode), REDUCE (degrees reduced by a period) and CATALOGUE (what every scale
// and pitch memory holds). Beside them the two checks that other commands share: the frequency of
// the mapping's middle key, and the warning that a mode pattern matched more than one mode.
//
// Every handler reports its file errors itself (one red line, Report_Error) and leaves the
// others to the dispatcher: "Illegal parameter", "Scale does not exist", "Pitch memory does not
// exist", "Scale is empty", "No mode was found" and the rest.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/note_map.hpp"

namespace Scale_Callbacks {

// LOAD/PITCH: degrees 1 .. N of the scale file Name (extension "orv" by default) into the pitch
// memories from First (empty: 0) on; "No more pitch memories" when they run out.
void Do_Load_Pitch(std::string_view Name, std::string_view First);
// LOAD/CENTS: scale memory Memory (empty: the current scale) becomes the scale of the cents
// values of the text file Name, the first number of each line; lines without one are passed by.
void Do_Load_Cents(std::string_view Name, std::string_view Memory);
// LOAD/UNFORMATTED: each line of the text file Name that is not blank is a pitch list loaded into
// the next memory from Memory on; with Size (a note count, not negative) lines of another count
// are passed by. "No more scale memories" when the memories run out.
void Do_Load_Unform(std::string_view Name, std::string_view Memory, std::string_view Size);
// LOAD/CHORD: the first chord of the catalogue whose name matches Pattern into the first empty
// memory (0 .. the undo history); with All every matching chord into the empty memories from
// there on. Each chord loaded is named with its memory: "Major triad loaded to nr. 1".
void Do_Load_Chord(std::string_view Pattern, bool All);
// LOAD/MAPPING: the mapping file Name (extension "kbm" by default) becomes the current keyboard
// mapping; then Check_Mapping_Reference. "Mapping file not found: " and the full name otherwise.
void Do_Load_Mapping(std::string_view Name);
// MODE: the current scale keeps the degrees of the mode Pattern names (a name pattern of the mode
// catalogue or a step list); with Complement the other degrees and the period.
void Do_Mode(std::string_view Pattern, bool Complement);
// REDUCE: every degree of memory Memory (empty: the current scale) reduced by whole periods of
// Period: with Upper only those beyond the period (Pitches::Reduce), else from either side of
// 1/1 (Pitches::Reduce_Either_Side).
void Do_Reduce(std::string_view Period, std::string_view Memory, bool Upper);
// CATALOGUE: one line per scale memory that holds notes (the current scale always) and one per
// pitch memory, from number Start (empty: 0) on; CATALOGUE (both) passes by the pitch memories
// that hold 1/1.
void Do_Catalogue(std::string_view Start, bool Scales, bool Pitches);

// Writes, into the open output unit, "Frequency for middle key 60 is 261.6256 Hz." for Map with
// the current scale (" Hz. (with current scale)" when the scale's degrees took part), followed
// by "Warning: reference note is not mapped" when Map's reference key plays nothing.
void Check_Mapping_Reference(const Note_Map::Key_Map& Map);
// Warns that a name pattern matched Matches modes (the first of them is used): nothing for at
// most one; "Warning: 1 more mode matches this name pattern", "Warning: 2 more modes match this
// name pattern" ... in an output unit of its own when Own_Unit, else in the caller's.
void Warn_More_Mode_Matches(int32_t Matches, bool Own_Unit);

// Registers the handlers above with the dispatch table.
void Register_Pitch_List_Handlers();

}  // namespace Scale_Callbacks
