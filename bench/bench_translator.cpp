// The sequence compiler on a text of 100,000 notes: four voices of 25,000 notes each on a just
// scale of 12 degrees over three octaves, some of them overlapping, compiled as the EXAMPLE
// command does it (the sizing pass, then the compiler) in pitch-bend mode (target: under 1 s) and
// in MTS mode. The baseline reads the same bytes line by line.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_scratch_directory.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/translator_compile.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int Voices = 4;
constexpr int Notes_Per_Voice = 25000;

// The directory with the sequence text, made once and removed at exit.
const std::string& Directory() {
    static const std::string directory = [] {
        const std::string pattern = Bench_Scratch::Make_Directory("orvel-bench-seq");
        std::ofstream text(fs::path(pattern) / "long.seq", std::ios::binary);
        text << "! 100,000 notes in four voices\n0 TEMPO 120 pm\n0 RELATIVE\n";
        for (int v = 1; v <= Voices; ++v) {
            text << "0 TRACK " << v << "\n0 PROGRAM " << v << "\n0 VELOCITY " << 60 + 10 * v << "\n";
            for (int i = 0; i < Notes_Per_Voice; ++i) {
                const int degree = (i * 7 + v * 5) % 36 - 12;
                // Every fourth note starts before the one ahead of it ends.
                text << (i % 4 == 3 ? "-60" : "0") << " N " << degree << " 120\n";
            }
        }
        return pattern;
    }();
    return directory;
}

Scale_Bounded::Scale Just_Scale() {
    const char* degrees[] = {"16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1"};
    Scale_Bounded::Pitch_Array list(1, 12);
    for (int32_t k = 1; k <= 12; ++k) list(k) = Pitches::Value(degrees[k - 1]);
    Scale_Bounded::Scale scale(1200);
    Scale_Bounded::Set_From_Array(list, scale);
    return scale;
}

void Compile(benchmark::State& state, bool mts) {
    const std::string text = (fs::path(Directory()) / "long.seq").string();
    const std::string midi = (fs::path(Directory()) / (mts ? "long_mts.mid" : "long.mid")).string();
    const Scale_Bounded::Scale scale = Just_Scale();
    for (auto _ : state) {
        const Translator::Sequence_Size size = Translator::Estimate_Sequence_Size(text, mts);
        benchmark::DoNotOptimize(Translator::Compile_Sequence(scale, text, midi, size.Events, size.Tempi, mts));
    }
    state.counters["midi_bytes"] = static_cast<double>(fs::file_size(midi));
}

void Compile_100000_Notes_Pitch_Bend(benchmark::State& state) { Compile(state, false); }
BENCHMARK(Compile_100000_Notes_Pitch_Bend)->Unit(benchmark::kMillisecond);

void Compile_100000_Notes_MTS(benchmark::State& state) { Compile(state, true); }
BENCHMARK(Compile_100000_Notes_MTS)->Unit(benchmark::kMillisecond);

void Baseline_Reading_The_Text(benchmark::State& state) {
    const std::string text = (fs::path(Directory()) / "long.seq").string();
    for (auto _ : state) {
        std::ifstream in(text, std::ios::binary);
        size_t total = 0;
        for (std::string line; std::getline(in, line);) total += line.size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(Baseline_Reading_The_Text)->Unit(benchmark::kMillisecond);

}  // namespace
