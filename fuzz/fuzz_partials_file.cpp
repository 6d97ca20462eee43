// The partials file of the WAV synthesis: the input becomes a file that Read_Partials reads; a
// spectrum it accepts is checked for its sizes and then rendered for a few frames.
// Fuzz seeds: tests/data/partials
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_scratch_directory.hpp"
#include "fuzz/fuzz_support.hpp"
#include "model/scale_bounded.hpp"
#include "sound/wav_translate.hpp"

namespace {

// The target's directory, in memory where the machine has it: the rendering writes its WAV file
// back safely (written, synced, renamed) for every input, which on a disk costs far more than
// the rendering.
const std::string& Directory() {
    static const Fuzz_Scratch::Directory directory("orvel-fuzz-partials");
    return directory.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz_Input_File::Scratch_File input("txt");
    const std::string name = Fuzz_Input_File::Write(data, size, input);
    if (name.empty()) return 0;
    try {
        Wav_Translate::Spectrum spectrum = Wav_Translate::Read_Partials(name, 8000);
        const int32_t p = spectrum.Partials();
        if (p < 0 || p > Wav_Translate::Max_Partials) abort();
        if (spectrum.Amplitudes.size() != static_cast<size_t>(p) + 1 || spectrum.Decays.size() != spectrum.Amplitudes.size())
            abort();
        Scale_Bounded::Scale scale(10);
        Wav_Translate::Translate(scale, name, Directory() + "/out.wav", 100, 0.002, 8000, 2, false);
    } catch (const Orvel_Error& e) {
        // A value that does not read (the pitch list's own errors among them: the file's format),
        // a line beyond the bound of every line reader.
        Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.OPEN_ERROR", "PERSIST_EXCEPTIONS.INVALID_FILE_DATA",
                                        "PERSIST_EXCEPTIONS.DISK_ERROR", "LINE_READER.LINE_TOO_LONG"});
    }
    return 0;
}
