// libFuzzer target: the pitch-bend retuning of MIDI files (EXAMPLE/MIDI) on any bytes, with a
// just scale of 12 degrees and a linear mapping: the pre-scan, then the three passes, repeated
// with a larger buffer on overflow as the command does. It must end or fail with an error that
// the retuning's header lists (a malformed file is INVALID_FILE_DATA, never a range error).
// Seeds: tests/data/midi/ and its bad/ folder.
// Fuzz seeds: tests/data/midi/retune_zero.mid tests/data/midi/retuned_zero_just.mid tests/data/midi/two_tracks.mid tests/data/midi/foreign_chunk.mid tests/data/midi/bad
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/errors.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/note_map.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/translator.hpp"
#include "tuning/translator_translate_midi.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz_Input_File::Scratch_File input("mid");
    static const Fuzz_Input_File::Scratch_File output("mid");
    const std::string file_name = Fuzz_Input_File::Write(data, size, input);
    if (file_name.empty() || output.name.empty()) return 0;
    static const Scale_Bounded::Scale scale = [] {
        const char* degrees[] = {"16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1"};
        Scale_Bounded::Pitch_Array list(1, 12);
        for (int32_t k = 1; k <= 12; ++k) list(k) = Pitches::Value(degrees[k - 1]);
        Scale_Bounded::Scale s(100);
        Scale_Bounded::Set_From_Array(list, s);
        return s;
    }();
    static const Note_Map::Key_Map map(128);
    Translator::Translate_Midi::Retune_Parameters p;
    p.Mapping = &map;
    p.Scale = &scale;
    p.Input_Name = file_name;
    p.Output_Name = output.name;
    p.Key_Degrees = Note_Map::Key_Degrees(map, 12);
    p.Channel_Used.fill(true);
    p.Channel_Used[9] = false;
    try {
        Translator::Translate_Midi::Pre_Scan(p);
        for (int attempt = 0; attempt < 12; ++attempt) {
            try {
                Translator::Translate_Midi retuning(p);
                retuning.Retune();
                break;
            } catch (const Translator::BUFFER_OVERFLOW&) {
                p.Byte_Capacity *= 3;
            }
        }
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.OPEN_ERROR", "PERSIST_EXCEPTIONS.DISK_ERROR",
                                        "PERSIST_EXCEPTIONS.INVALID_FILE_DATA", "END_ERROR", "DEVICE_ERROR",
                                        "TRANSLATOR.UNMAPPED_NOTE", "TRANSLATOR.PITCH_RANGE_ERROR",
                                        "TRANSLATOR.CHANNEL_OVERFLOW", "TRANSLATOR.BUFFER_OVERFLOW"});
    }
    return 0;
}
