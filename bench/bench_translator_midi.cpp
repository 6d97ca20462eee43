// Existing MIDI files worked on by the translator: a MIDI file of about 1 MB (four tracks of
// notes on four channels, with running status, bends, controllers and programs) turned into a
// sequence text of degree numbers (target: under 1 s), and retuned by an MTS bulk dump. The
// baseline reads the same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_scratch_directory.hpp"
#include "bench/orvel_bench.hpp"
#include "model/note_map.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"
#include "tuning/translator_midi_files.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int Tracks = 4;
constexpr size_t Track_Bytes = 256 * 1024;

void Put_32(std::string& b, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>(v >> shift & 255);
}

// The track of channel C: notes of 10 ticks under running status, every 16th event a bend, every
// 64th a controller, a program at the start.
std::string Track(int c) {
    std::string events;
    events += {0x00, static_cast<char>(0xC0 + c), static_cast<char>(c)};
    int i = 0;
    while (events.size() < Track_Bytes) {
        const char key = static_cast<char>(36 + (i * 7 + c * 5) % 48);
        events += {0x00, static_cast<char>(0x90 + c), key, 0x50};
        events += {0x0A, key, 0x00};  // a note-on of velocity 0 under running status
        if (i % 16 == 0) events += {0x00, static_cast<char>(0xE0 + c), 0x00, static_cast<char>(0x40 + i % 8)};
        if (i % 64 == 0) events += {0x00, static_cast<char>(0xB0 + c), 0x07, static_cast<char>(i % 128)};
        ++i;
    }
    events += {0x00, static_cast<char>(0xFF), 0x2F, 0x00};
    std::string chunk = "MTrk";
    Put_32(chunk, static_cast<uint32_t>(events.size()));
    return chunk + events;
}

// The directory with the MIDI file, made once and removed at exit.
const std::string& Directory() {
    static const std::string directory = [] {
        const std::string path = Bench_Scratch::Make_Directory("orvel-bench-midi");
        std::string file = "MThd";
        Put_32(file, 6);
        file += {0x00, 0x01, 0x00, static_cast<char>(Tracks), 0x00, 0x60};
        for (int c = 0; c < Tracks; ++c) file += Track(c);
        std::ofstream(fs::path(path) / "long.mid", std::ios::binary) << file;
        return path;
    }();
    return directory;
}

std::string Midi_File() { return (fs::path(Directory()) / "long.mid").string(); }

Scale_Bounded::Scale Equal_Scale() {
    Scale_Bounded::Pitch_Array list(1, 12);
    for (int32_t k = 1; k < 12; ++k) list(k) = Pitches::From_Octaves(k / 12.0);
    list(12) = Pitches::Octave;
    Scale_Bounded::Scale scale(1200);
    Scale_Bounded::Set_From_Array(list, scale);
    return scale;
}

void Midi_To_Sequence_1_MB(benchmark::State& state) {
    const std::string midi = Midi_File();
    const std::string text = (fs::path(Directory()) / "long.seq").string();
    const Scale_Bounded::Scale scale = Equal_Scale();
    const Note_Map::Key_Map map(128);
    const Translator::Sequence_Options options;
    for (auto _ : state) benchmark::DoNotOptimize(Translator::Midi_To_Sequence(map, midi, text, scale, options));
    state.counters["midi_bytes"] = static_cast<double>(fs::file_size(midi));
    state.counters["text_bytes"] = static_cast<double>(fs::file_size(text));
}
BENCHMARK(Midi_To_Sequence_1_MB)->Unit(benchmark::kMillisecond);

void Midi_MTS_Retuning_1_MB(benchmark::State& state) {
    const std::string midi = Midi_File();
    const std::string out = (fs::path(Directory()) / "long_mts.mid").string();
    const Scale_Bounded::Scale scale = Equal_Scale();
    const Note_Map::Key_Map map(128);
    for (auto _ : state) Translator::Translate_Midi_MTS(scale, map, midi, out, false);
}
BENCHMARK(Midi_MTS_Retuning_1_MB)->Unit(benchmark::kMillisecond);

void Baseline_Reading_The_Midi_File(benchmark::State& state) {
    const std::string midi = Midi_File();
    for (auto _ : state) {
        std::ifstream in(midi, std::ios::binary);
        std::vector<char> bytes(fs::file_size(midi));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(Baseline_Reading_The_Midi_File)->Unit(benchmark::kMillisecond);

ORVEL_BENCH_COMPARE("Midi_To_Sequence_1_MB", "Baseline_Reading_The_Midi_File", 0.0);
ORVEL_BENCH_COMPARE("Midi_MTS_Retuning_1_MB", "Baseline_Reading_The_Midi_File", 0.0);

}  // namespace
