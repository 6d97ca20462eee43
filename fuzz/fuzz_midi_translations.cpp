// libFuzzer target: existing MIDI files worked on by the translator, on any bytes: turned into a
// sequence text of degree numbers and of 12-tone names, and retuned by an MTS bulk dump. Each
// ends or fails with Persist_Exceptions::INVALID_FILE_DATA (or an error of the files); any
// other failure is a finding. Seeds: tests/data/midi/ and its bad/ folder.
// Fuzz seeds: tests/data/midi tests/data/midi/bad
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/errors.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "model/note_map.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/translator_midi_files.hpp"

namespace {

const Scale_Bounded::Scale& Equal_Scale() {
    static const Scale_Bounded::Scale scale = [] {
        Scale_Bounded::Pitch_Array list(1, 12);
        for (int32_t k = 1; k < 12; ++k) list(k) = Pitches::From_Octaves(k / 12.0);
        list(12) = Pitches::Octave;
        Scale_Bounded::Scale s(1200);
        Scale_Bounded::Set_From_Array(list, s);
        return s;
    }();
    return scale;
}

template <class Work>
void Expect_Only_File_Errors(Work work) {
    try {
        work();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
    } catch (const Persist_Exceptions::DISK_ERROR&) {
    } catch (...) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file_name = Fuzz_Input_File::Write(data, size);
    if (file_name.empty()) return 0;
    static const Fuzz_Input_File::Scratch_File text("seq");
    static const Fuzz_Input_File::Scratch_File retuned("mid");
    const Note_Map::Key_Map map(128);

    Translator::Sequence_Options degrees;
    Expect_Only_File_Errors([&] { Translator::Midi_To_Sequence(map, file_name, text.name, Equal_Scale(), degrees); });
    Translator::Sequence_Options names;
    names.Names = true;
    names.Excluded = "10";
    Expect_Only_File_Errors([&] { Translator::Midi_To_Sequence(map, file_name, text.name, Equal_Scale(), names); });
    Expect_Only_File_Errors([&] { Translator::Translate_Midi_MTS(Equal_Scale(), map, file_name, retuned.name, true); });
    return 0;
}
