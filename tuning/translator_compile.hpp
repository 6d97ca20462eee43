// The sequence compiler: a sequence text (".seq", translator_seq_line.hpp) becomes a Standard MIDI
// File of format 1 retuned to a scale. Compile_Sequence reads the text line by line, keeps the
// state its keywords change (scale, key, notation, time, voice, velocity, transposition) and turns
// notes, chords, scale runs, glides and control lines into timed events; then it sorts the events
// and writes two tracks: the first with the track name, the tempi and the time signatures, the
// second with everything else. Notes are retuned either
//   - with pitch bend: each note sounds on the MIDI key nearest to its pitch, on an output channel
//     whose bend carries the rest; the 16 channels are shared out among the voices (a channel of
//     the same bend is reused, an idle one recycled, a near one shared as a last resort), or
//   - with MIDI Tuning Standard messages (MTS mode): every note sounds on its voice's own channel,
//     on a key retuned to its exact pitch by a single-note tuning change; the notes that start
//     together are retuned in one message (at most 127 keys a message).
//
// Pitches inside are octaves from middle C (261.6255653005986 Hz, key 60); the scale's 1/1 sounds
// at middle C unless a FREQUENCY line says otherwise. The given scale is copied and never changed.
//
// The output goes to a temporary file beside the target, renamed over it when complete: a
// compile that fails leaves no file and an old file of that name as it was. Every failure also
// restores the linear-temperament notation that LT_GENS and LT_PARS lines changed, closes the
// sequence file and leaves the line that failed in Current_Line_Text (translator_events.hpp), and
// for the channel and pitch-range failures the time in Error_Time.
//
// Raises: Persist_Exceptions::OPEN_ERROR when the sequence file cannot be opened or the MIDI file
// created; SCALE_NOT_FOUND for a scale file that cannot be opened; INVALID_FILE_FORMAT for a line
// that does not parse and for a bad equal division or linear-temperament period;
// PITCH_NOTATION_ERROR for a pitch, note name, notation or linear-temperament setting that does not
// read; SCALE_IS_EMPTY where a pitch is looked up in an empty scale; UNMAPPED_NOTE for a val
// longer than VAL gave and for an MTS note-off or glide step without its key; PITCH_RANGE_ERROR and
// CHANNEL_OVERFLOW as below (PITCH_RANGE_ERROR also for a pitch so far up or down, a degree far
// beyond the scale's periods, that it cannot be computed); BUFFER_OVERFLOW when the event list, the track, the tempo list or the
// time-signature table is full; Chan_P_Mapping::OVERFLOW for more than 256 sounding pitches at
// once in pitch-bend mode; Scale_Bounded::OVERFLOW for a scale too large; CONSTRAINT_ERROR (a
// range error) for a value outside its field; Control_C::Control_C when the user stops it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/scale_bounded.hpp"
#include "tuning/translator.hpp"

namespace Translator {

struct Compile_Result {
    // Some notes had to be played on a channel set to another program.
    bool Voice_Changed = false;
    // The scale was empty and the text gave none.
    bool Scale_Empty = false;
};

// Compiles the sequence text Sequence_File into the MIDI file Midi_File; when Midi_File is empty
// the name comes from an OUTFILE line, else from the sequence file's name (a trailing ".seq" of
// its simple name, in any letter case, replaced by ".mid"). Event_Capacity and Tempo_Capacity
// (at least 1) size the event and tempo lists: Estimate_Sequence_Size gives them. A value of the
// text that cannot be computed (a generator or pitch out of range) is INVALID_FILE_FORMAT.
Compile_Result Compile_Sequence(const Scale_Bounded::Scale& scale, const std::string& sequence_file,
                                const std::string& midi_file, int32_t event_capacity, int32_t tempo_capacity,
                                bool mts_mode);

struct Sequence_Size {
    int32_t Events = 0;
    int32_t Tempi = 0;
};
// The sizing pass: reads the text as the compiler does and counts the events and tempo entries
// that Compile_Sequence needs. Raises OPEN_ERROR, SCALE_NOT_FOUND (a chord's scale file) and
// INVALID_FILE_FORMAT by those names, and the errors of the line parser and of the scale-file
// header reader unchanged; Scale_Bounded::OVERFLOW for a chord scale above the scale capacity.
Sequence_Size Estimate_Sequence_Size(const std::string& sequence_file, bool mts_mode);

struct Key_Bend {
    int Key = 0;      // MIDI key 0 .. 127
    int32_t Bend = 0;  // 14-bit pitch bend, centre 8192
};
// The key nearest to pitch X (octaves from middle C) and the bend that brings it to X, at the
// pitch-bend resolution Resolution (bend steps a semitone). PITCH_RANGE_ERROR for a key outside
// 0 .. 127. A translation reads the resolution once and passes it to every note.
Key_Bend Key_And_Bend(double x, double resolution);
// The same at the resolution of the settings, read at this call.
Key_Bend Key_And_Bend(double x);

// Voice_Uses_Channel (voice, output channel): the channels given to each voice.
using Channel_Use_Table = std::array<std::array<bool, 16>, 16>;
// True when no voice uses output channel Channel (0 .. 15).
bool Output_Channel_Unused(const Channel_Use_Table& uses, int channel);

// The MIDI Tuning Standard value of pitch X: round (X x 196608) + 983040, halves away from zero,
// clamped to 0 .. 2097150 (16384 steps a semitone, key 60 at 0 octaves).
int32_t MTS_Value(double x);
// Its three data bytes: the semitone, the high and the low 7 bits of the fraction.
std::array<uint8_t, 3> MTS_Bytes(int32_t value);

}  // namespace Translator
