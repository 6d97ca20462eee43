// Tuning dump files: the current tuning (a scale, a keyboard mapping and a synthesizer model) as a
// file an instrument or a tuning program loads. For a model whose tuning travels as system-
// exclusive messages the file is a Standard MIDI File of two tracks: the tempo track, then a
// track with the model's name and its dump (Build_Dump for the built-in models, one message per
// key from the templates for the models of "synth.par" and for model 101). Every other model
// writes a text, XML or binary file of its own format.
//
// Every key's pitch comes from the mapping: the degree it plays (Note_Map::Key_Degrees), shifted
// by the offset that makes the reference key sound at the reference frequency
// (Map_Manipulations::Note_Offset_Cents). Keys that play no degree get no value.
//
// Files are written whole to a temporary file and renamed over the target: a failure part-way
// leaves no partial file and the old file as it was.
//
// Raises Persist_Exceptions::OPEN_ERROR for an empty name or a file the system cannot create,
// DISK_ERROR for other failures of the file; NOT_12_TONE_MAP for a model that needs a 12-tone
// mapping without one, before anything is written; ILLEGAL_TYPE (of Tuning_Standards) for an
// undefined model before any file is created; Math_Exceptions::COMPUTE_ERROR for a computation
// that fails (a value beyond 32 bits, a dump that outgrows its buffer, a byte that does not fit).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/tuning_standards.hpp"

namespace Tuning_Standards::Tune {

ORVEL_ERROR(NOT_12_TONE_MAP, "TUNING_STANDARDS.TUNE.NOT_12_TONE_MAP");
// A text model without a writer of its own format, before any file is created (every text
// model of the catalogue has one; the failure guards a model added to the table alone).
ORVEL_ERROR(FORMAT_NOT_AVAILABLE, "TUNING_STANDARDS.TUNE.FORMAT_NOT_AVAILABLE");

// The two shifts every key value is computed with.
struct Offsets {
    double Model_Offset;  // the model's value of middle C (Model_Reference's Offset)
    double Pitch_Offset;  // the mapping's offset in octaves; 0.0 below 1.0e-7 in magnitude
};

// Writes the tuning of every key of Map playing Scale in the format of Model into the file
// File_Name (the model's default extension added when its simple name has no "."; the script
// models 114 and 129 have none and keep the name as given). Description names the tuning where
// the format has room for it (the name field of models 107, 113 and 116, the comment or name
// lines of the text and XML files). Returns the warning lines of the file written: one for every
// key whose value the model could not take and that was sent as the nearest value it takes
// (Sent_Value), in ascending key order; none for most files.
std::vector<std::string> Write_Dump_File(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map,
                                         Model_Number model, const std::string& file_name,
                                         const std::string& description);

// Writes the key messages of a file model (1 .. Synth_Model_Count) as one line of hexadecimal
// bytes, each with a blank before it, ended by " \" and CR LF, into File_Name (default extension
// "txt"). Every message is written whole, from its F0 to the end of its trailer, as the dump file
// of the model carries it. ILLEGAL_TYPE for every other model, before a file is created.
void Write_Hex_Text_Dump(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map, Model_Number model,
                         const std::string& file_name);

// Puts the label of Key (0 .. 999) at the start of Line: two blanks, the key number right-aligned
// to the fifth place, and with With_Name (Key 0 .. 127) "." with the key's name and ":" cut at
// the end of Line. Returns the index of the last character of the name part, or First + 5
// without it. CONSTRAINT_ERROR for a Line shorter than five places or a key out of range.
int Format_Key_Line(int key, Text& line, bool with_name);

// The model offset of Model and the mapping's offset for the degree table Degrees (keys 0 .. 127).
Offsets Tuning_Offsets(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map,
                       std::span<const int32_t> degrees, Model_Number model);

// For a model that needs a 12-tone mapping: accepts a mapping of 12 entries, or a linear one on a
// scale of 12 degrees, and raises NOT_12_TONE_MAP otherwise. Does nothing for other models.
void Check_12_Tone_Map(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& map, Model_Number model);

}  // namespace Tuning_Standards::Tune
