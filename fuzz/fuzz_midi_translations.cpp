// libFuzzer target: existing MIDI files worked on by the translator, on any bytes: turned into a
// sequence text of degree numbers. It ends or fails with Persist_Exceptions::INVALID_FILE_DATA
// (or an error of the files); any other failure is a finding. The text of 12-tone names has
// fuzz_midi_names, the retuning by an MTS bulk dump fuzz_midi_mts. Seeds: the small files of
// tests/data/midi/ and its bad/ folder.
// Fuzz seeds: tests/data/midi/retune_zero.mid tests/data/midi/two_tracks.mid tests/data/midi/foreign_chunk.mid tests/data/midi/bad
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_midi_translator.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Translator::Sequence_Options degrees;
    Fuzz_Midi_Translator::To_Sequence(data, size, degrees);
    return 0;
}
