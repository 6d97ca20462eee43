// libFuzzer target: existing MIDI files retuned by the translator's MTS bulk dump, on any bytes.
// It ends or fails with Persist_Exceptions::INVALID_FILE_DATA (or an error of the files); any
// other failure is a finding. The translations into sequence texts have fuzz_midi_translations.
// Seeds: the small files of tests/data/midi/ and its bad/ folder.
// Fuzz seeds: tests/data/midi/retune_zero.mid tests/data/midi/two_tracks.mid tests/data/midi/foreign_chunk.mid tests/data/midi/bad
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_midi_translator.hpp"
#include "model/note_map.hpp"
#include "tuning/translator_midi_files.hpp"

using Fuzz_Midi_Translator::Equal_Scale;
using Fuzz_Midi_Translator::Expect_Only_File_Errors;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file_name = Fuzz_Input_File::Write(data, size);
    if (file_name.empty()) return 0;
    static const Fuzz_Input_File::Scratch_File retuned("mid");
    const Note_Map::Key_Map map(128);

    Expect_Only_File_Errors([&] { Translator::Translate_Midi_MTS(Equal_Scale(), map, file_name, retuned.name, true); });
    return 0;
}
