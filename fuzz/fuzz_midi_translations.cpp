// libFuzzer target: existing MIDI files worked on by the translator, on any bytes: turned into a
// sequence text of degree numbers and of 12-tone names. Each ends or fails with
// Persist_Exceptions::INVALID_FILE_DATA (or an error of the files); any other failure is a
// finding. The retuning by an MTS bulk dump has fuzz_midi_mts. Seeds: the small files of
// tests/data/midi/ and its bad/ folder.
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
    static const Fuzz_Input_File::Scratch_File text("seq");
    const Note_Map::Key_Map map(128);

    Translator::Sequence_Options degrees;
    Expect_Only_File_Errors([&] { Translator::Midi_To_Sequence(map, file_name, text.name, Equal_Scale(), degrees); });
    Translator::Sequence_Options names;
    names.Names = true;
    names.Excluded = "10";
    Expect_Only_File_Errors([&] { Translator::Midi_To_Sequence(map, file_name, text.name, Equal_Scale(), names); });
    return 0;
}
