// libFuzzer target: existing MIDI files worked on by the translator, on any bytes: turned into a
// sequence text of 12-tone names, channel 10 excluded. It ends or fails with
// Persist_Exceptions::INVALID_FILE_DATA (or an error of the files); any other failure is a
// finding. The text of degree numbers has fuzz_midi_translations. Seeds: the small files of
// tests/data/midi/ and its bad/ folder.
// Fuzz seeds: tests/data/midi/retune_zero.mid tests/data/midi/two_tracks.mid tests/data/midi/foreign_chunk.mid tests/data/midi/bad
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_midi_translator.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Translator::Sequence_Options names;
    names.Names = true;
    names.Excluded = "10";
    Fuzz_Midi_Translator::To_Sequence(data, size, names);
    return 0;
}
