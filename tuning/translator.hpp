// The translator: sequence texts (".seq") compiled into Standard MIDI Files retuned to a scale,
// MIDI files retuned, and MIDI files turned back into sequence texts. Every conversion shares
// the same ground, declared in the headers beside this one:
//   - translator_seq_line.hpp: the sequence text format, one line parsed into a Seq_Line record;
//   - translator_events.hpp: the bounded list of timed events that a conversion collects and
//     sorts before it writes, and the module state read after a failure (the current line, the
//     time of a channel or pitch failure);
//   - translator_chan_p_mapping.hpp: the map from a sounding pitch of a voice to the MIDI
//     channel and key that carry it;
//   - translator_track_bytes.hpp: the in-memory track and the channel state block sent before a
//     voice plays on an output channel.
//
// The module's errors carry only their raise point ("translator:120"); the commands that run a
// conversion turn them into the messages users see. Values outside a documented range that
// are misuse rather than bad input raise CONSTRAINT_ERROR.
#pragma once

#include "foundation/errors.hpp"

namespace Translator {

// An event list, a track buffer or another bounded table of a conversion is full.
ORVEL_ERROR(BUFFER_OVERFLOW, "TRANSLATOR.BUFFER_OVERFLOW");
// A note cannot be placed: a MIDI key without a scale degree, or a degree that does not resolve.
ORVEL_ERROR(UNMAPPED_NOTE, "TRANSLATOR.UNMAPPED_NOTE");
// A scale file named in a sequence text cannot be opened.
ORVEL_ERROR(SCALE_NOT_FOUND, "TRANSLATOR.SCALE_NOT_FOUND");
// The scale to retune with has no degrees.
ORVEL_ERROR(SCALE_IS_EMPTY, "TRANSLATOR.SCALE_IS_EMPTY");
// A pitch falls outside MIDI keys 0 .. 127 (Error_Time is set first).
ORVEL_ERROR(PITCH_RANGE_ERROR, "TRANSLATOR.PITCH_RANGE_ERROR");
// A pitch, note name or notation of a sequence text cannot be read.
ORVEL_ERROR(PITCH_NOTATION_ERROR, "TRANSLATOR.PITCH_NOTATION_ERROR");
// A sequence line cannot be parsed, or one of its values lies outside its range.
ORVEL_ERROR(INVALID_FILE_FORMAT, "TRANSLATOR.INVALID_FILE_FORMAT");
// A note needs a MIDI channel (or a tuning key) and none is free (Error_Time is set first).
ORVEL_ERROR(CHANNEL_OVERFLOW, "TRANSLATOR.CHANNEL_OVERFLOW");

}  // namespace Translator
