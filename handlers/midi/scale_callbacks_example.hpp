// The EXAMPLE commands: a tuned MIDI example of the current scale. EXAMPLE and EXAMPLE/MTS
// compile a sequence text (".seq" added when the name has no extension) into a MIDI file retuned
// by pitch bend or by MIDI Tuning Standard messages; EXAMPLE/MIDI and EXAMPLE/MIDI/NOSWAP
// retune a MIDI file (".mid") to the current scale and keyboard mapping by pitch bend, printing
// a preamble, the file's texts and a report; EXAMPLE/MIDI/MTS retunes it by one MIDI Tuning
// Standard bulk dump; EXAMPLE/CREATE turns a MIDI file into a sequence text; EXAMPLE/WAVE
// renders the scale as a WAV file from a partials file. None of them changes a scale or the
// mapping. Every failure is one message.
#pragma once

#include <string>
#include <string_view>

namespace Scale_Callbacks {

// The first entry that matches Name (host wildcards allowed in its simple name), joined to the
// name's directory part; hidden entries are skipped; the empty text when none matches or the
// result would pass 512 characters.
std::string Find_File(std::string_view name);

void Do_Example(std::string_view P1, std::string_view P2, bool Midi, bool Mts, bool No_Swap);
// EXAMPLE/CREATE and its /NOTATION, /PITCH and /SCALE forms: the MIDI file P1 (".mid" added) as
// the sequence text P2, its notes as degrees, note names or pitches of the current scale.
void Do_Example_Create(std::string_view P1, std::string_view P2, bool Notation, bool Scale, bool Pitch);
void Do_Example_Wav(std::string_view P1, std::string_view P2, std::string_view P3);

void Register_Example_Handlers();

}  // namespace Scale_Callbacks
