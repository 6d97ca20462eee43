// What the fuzz targets of the MIDI file translations share: the scale they translate to, 12
// equal steps, the check that a translation ends or fails only with an error of the files, and
// the translation into a sequence text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "construct/make_scale.hpp"
#include "foundation/errors.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "model/note_map.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/translator_midi_files.hpp"

namespace Fuzz_Midi_Translator {

inline const Scale_Bounded::Scale& Equal_Scale() {
    static const Scale_Bounded::Scale scale = [] {
        Scale_Bounded::Scale s(1200);
        Make_Scale::Equal_Division(s, 12, 12, Pitches::Octave);
        return s;
    }();
    return scale;
}

// Runs Work: a malformed file is INVALID_FILE_DATA, one that ends early (the empty file among
// them) END_ERROR, a file that cannot be opened or written OPEN_ERROR or DISK_ERROR; anything else
// is a finding.
template <class Work>
void Expect_Only_File_Errors(Work work) {
    try {
        work();
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
    } catch (const Persist_Exceptions::OPEN_ERROR&) {
    } catch (const Persist_Exceptions::DISK_ERROR&) {
    } catch (const END_ERROR&) {
    } catch (...) {
        std::abort();
    }
}

// The input as a MIDI file turned into a sequence text with Options, through the linear mapping
// of 128 keys.
inline void To_Sequence(const uint8_t* data, size_t size, const Translator::Sequence_Options& options) {
    const std::string file_name = Fuzz_Input_File::Write(data, size);
    if (file_name.empty()) return;
    static const Fuzz_Input_File::Scratch_File text("seq");
    const Note_Map::Key_Map map(128);
    Expect_Only_File_Errors([&] { Translator::Midi_To_Sequence(map, file_name, text.name, Equal_Scale(), options); });
}

}  // namespace Fuzz_Midi_Translator
