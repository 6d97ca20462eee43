// WAV synthesis from partials: ten seconds of the 12-tone equal scale (13 tones) with 16 partials
// each at 48000 Hz, mono, 16-bit (target: under 3 s). The baseline writes the same number of
// sample bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_scratch_directory.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "sound/wav_translate.hpp"

namespace {

namespace fs = std::filesystem;

// The static is filled by the lambda on the first call only, so both cases share one directory and
// partials.txt is there before a caller builds a path from it.
const std::string& Directory() {
    static const std::string directory = [] {
        const std::string path = Bench_Scratch::Make_Directory("orvel-bench-wav");
        std::ofstream(fs::path(path) / "partials.txt") << "! 16 harmonics falling by 0.8\n"
                                                          "2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n0.8\n";
        return path;
    }();
    return directory;
}

void Render_12_Equal_16_Partials_10_Seconds(benchmark::State& state) {
    Scale_Bounded::Scale scale(100);
    // Eleven tones come from the loop (k = 7 gives 7/12 of an octave) and the twelfth is appended
    // as the exact octave.
    for (int32_t k = 1; k < 12; ++k) Scale_Bounded::Append(scale, Pitches::From_Octaves(k / 12.0));
    Scale_Bounded::Append(scale, Pitches::Octave);
    const std::string partials = (fs::path(Directory()) / "partials.txt").string();
    const std::string wav = (fs::path(Directory()) / "render.wav").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(Wav_Translate::Translate(scale, partials, wav, 110.0, 10.0, 48000, 1, false));
    // Read after the loop, when the file of the last iteration is complete.
    state.counters["wav_bytes"] = static_cast<double>(fs::file_size(wav));
}
BENCHMARK(Render_12_Equal_16_Partials_10_Seconds)->Unit(benchmark::kMillisecond);

void Baseline_Writing_The_Bytes(benchmark::State& state) {
    const std::string wav = (fs::path(Directory()) / "baseline.raw").string();
    // Ten seconds of 48000 samples at 2 bytes are 960000 bytes, and a plain WAV header adds 44.
    const std::vector<char> bytes(960044, 1);
    // The temporary stream opens, writes and closes within the statement, so each iteration
    // includes the flush.
    for (auto _ : state) std::ofstream(wav, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
BENCHMARK(Baseline_Writing_The_Bytes)->Unit(benchmark::kMillisecond);

}  // namespace
