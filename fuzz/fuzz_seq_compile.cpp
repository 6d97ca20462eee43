// libFuzzer target: the sequence compiler on any text, in pitch-bend mode and in MTS mode, with
// the capacities of its own sizing pass, on a 12-tone scale. A failure must be a named error, the
// linear-temperament notation must be as it was, and a file written must read back through the
// Standard MIDI File reader as two tracks whose channel messages hold only data bytes below 128.
// Fuzz seeds: tests/data/sequences tests/data/sequences/bad
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "foundation/errors.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/translator_compile.hpp"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

const Scale_Bounded::Scale& Equal_Scale() {
    static const Scale_Bounded::Scale scale = [] {
        Scale_Bounded::Scale s(1200);
        Scale_Bounded::Pitch_Array list(1, 12);
        for (int32_t k = 1; k <= 12; ++k) list(k) = Pitches::From_Octaves(k / 12.0);
        Scale_Bounded::Set_From_Array(list, s);
        return s;
    }();
    return scale;
}

// Reads the compiled file back: a header of two tracks, every channel message sound.
void Check_Output(const std::string& name) {
    using namespace Midi::File_IO;
    Input_File input;
    input.Open(name);
    const Header header = input.Read_Header();
    Check(header.Format == 1 && header.Tracks == 2);
    for (int track = 0; track < 2; ++track) {
        input.Read_Track([](const Track_Event& event) {
            if (event.Kind != Event_Kind::Channel) return;
            for (const uint8_t byte : event.Bytes) Check(byte < 128);
        });
    }
    input.Close_Input();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = Fuzz_Input_File::Write(data, size);
    if (text.empty()) return 0;
    const std::string midi = text + ".mid";
    const std::string notation = Pitch_Notations::Lt_Parameters_Image();
    for (const bool mts : {false, true}) {
        std::remove(midi.c_str());
        try {
            const Translator::Sequence_Size capacity = Translator::Estimate_Sequence_Size(text, mts);
            Check(capacity.Events >= 20 && capacity.Tempi >= 1);
            // The sizing pass allows 2402 events for a chord of the scale itself; very many such
            // lines ask for more memory than a fuzzing run has.
            if (capacity.Events > 4000000) continue;
            Translator::Compile_Sequence(Equal_Scale(), text, midi, capacity.Events, capacity.Tempi, mts);
            Check_Output(midi);
        } catch (const Orvel_Error& e) {
            // The compiler's errors, those of its sizing pass and of the line parser.
            Fuzz_Support::Expect_Listed(
                e, {"PERSIST_EXCEPTIONS.OPEN_ERROR", "TRANSLATOR.SCALE_NOT_FOUND", "TRANSLATOR.INVALID_FILE_FORMAT",
                    "TRANSLATOR.PITCH_NOTATION_ERROR", "TRANSLATOR.SCALE_IS_EMPTY", "TRANSLATOR.UNMAPPED_NOTE",
                    "TRANSLATOR.PITCH_RANGE_ERROR", "TRANSLATOR.CHANNEL_OVERFLOW", "TRANSLATOR.BUFFER_OVERFLOW",
                    "TRANSLATOR.CHAN_P_MAPPING.OVERFLOW", "SCALE_BOUNDED.OVERFLOW", "CONSTRAINT_ERROR",
                    "MATH_EXCEPTIONS.LEXICAL_ERROR", "LINE_READER.LINE_TOO_LONG"});
        }
        Check(Pitch_Notations::Lt_Parameters_Image() == notation);
    }
    std::remove(midi.c_str());
    return 0;
}
