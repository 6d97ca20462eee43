// Existing MIDI files worked on by the translator: retuned by one MIDI Tuning Standard bulk dump
// of the scale (Translate_Midi_MTS), and turned back into a sequence text (Midi_To_Sequence) that
// plays the same music on the current scale once it is compiled.
//
// Translate_Midi_MTS copies every track of the input and puts the bulk dump of tuning model 107
// in front of the first note: the keys the mapping maps carry the scale's pitches, the others
// 7F 7F 7F (the key table is cleared first, so a dump that failed earlier leaves nothing behind),
// and the dump is followed by the selection of its tuning program (Preset) on every channel. Both
// go into the first track at time 0, after its events at time 0 that sound nothing and before its
// first note or later event, so that players meet them before any note of any track. A last
// track named "Orvel tuned MTS track" marks the file as tuned (and carries the tuning when no
// input track could). Running status is written out, MTS messages already in the input are
// dropped, and with Block_Bends so are the pitch bends, their delta times passing to the next
// event written. Chunks other than "MTrk" are skipped and not counted as tracks. The output
// replaces its target only when complete.
//
// Midi_To_Sequence reads the file three times (counting, collecting the events, writing the texts
// in file order), then writes the tempo and time-signature lines, one section per MIDI channel
// with its notes, programs and bends, and the controller sections. Every note-on is closed by the
// latest open note of its track, channel and key that a note-off (or a note-on of velocity 0)
// ends; a note that nothing closes ends at its track's last event. The sequence file keeps the
// lines written before a failure.
//
// Raises: SCALE_IS_EMPTY (Translate_Midi_MTS, before any file is opened); UNMAPPED_NOTE for a
// note whose key has no degree (Midi_To_Sequence); Persist_Exceptions::OPEN_ERROR when a file
// cannot be opened or created, DISK_ERROR when one cannot be read or written, INVALID_FILE_DATA
// for a MIDI file that is not one or holds a value out of its range, END_ERROR for one that ends
// early (the empty file among them).
#pragma once

#include <string>

#include "model/note_map.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/translator.hpp"

namespace Translator {

// The name of the track that Translate_Midi_MTS adds.
inline constexpr const char* MTS_Tuned_Track_Name = "Orvel tuned MTS track";

// Copies the MIDI file Input_Name into Output_Name ("mid" added to a simple name without "."),
// format 1, the tuning leading the first track and the tuned track's name added after the input's
// tracks.
void Translate_Midi_MTS(const Scale_Bounded::Scale& scale, const Note_Map::Key_Map& mapping,
                        const std::string& input_name, const std::string& output_name, bool block_bends);

// How Midi_To_Sequence writes and what it leaves out.
struct Sequence_Options {
    std::string Excluded;          // the channels 1 .. 16 written as "mnote" lines, as SET EXCLUDE
    bool Names = false;            // notes as note names (/NOTATION, /SCALE)
    bool Scale_Pitches = false;    // notes after the scale's pitches (/PITCH, /SCALE)
    bool Literal_Pitches = false;  // notes as the pitches of their degrees (/PITCH)
    Pitches::Pitch Offset = Pitches::Unison;  // the offset pitch of the note names
    double Tolerance = 1.0 / 3.0;             // the tolerance of the note names, a fraction of a step
    bool Block_Controllers = false;
    bool Block_Programs = false;
    bool Block_Bends = false;
};

// Writes the sequence text Sequence_Name (used as given) of the MIDI file Midi_Name; true when
// the file had been retuned by pitch bend by this program already (a track named so).
bool Midi_To_Sequence(const Note_Map::Key_Map& mapping, const std::string& midi_name,
                      const std::string& sequence_name, const Scale_Bounded::Scale& scale,
                      const Sequence_Options& options);

}  // namespace Translator
