// EXAMPLE/MIDI on a MIDI file of about 1 MB in 16 tracks (one channel each, 8,000 notes a track,
// all tracks sounding together) retuned to a just scale of 12 degrees, run as typed with a front
// end that drops the output (target: under 2 s). The baseline reads the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_scratch_directory.hpp"
#include "bench/null_front_end.hpp"
#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int Tracks = 16;
constexpr int Notes_Per_Track = 8000;

void Put_32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 0xFF);
}

// The directory with "big.mid", made once and removed at exit.
const std::string& Directory() {
    static const std::string directory = [] {
        const std::string path = Bench_Scratch::Make_Directory("orvel-bench-example");
        std::string file = "MThd";
        Put_32(file, 6);
        file += std::string("\0\1\0", 3);
        file += static_cast<char>(Tracks);
        file += std::string("\0\x60", 2);
        for (int t = 0; t < Tracks; ++t) {
            std::string body;
            body += std::string("\0", 1) + static_cast<char>(0xC0 | t) + static_cast<char>(t % 8);
            body += std::string("\0", 1) + static_cast<char>(0xB0 | t) + '\7' + '\144';
            for (int i = 0; i < Notes_Per_Track; ++i) {
                const char key = static_cast<char>(48 + (i * 7 + t * 5) % 36);
                body += std::string("\0", 1) + static_cast<char>(0x90 | t) + key + '\144';
                body += std::string("\x30", 1) + static_cast<char>(0x80 | t) + key + '\0';
            }
            body += std::string("\0\xFF\x2F\0", 4);
            file += "MTrk";
            Put_32(file, static_cast<uint32_t>(body.size()));
            file += body;
        }
        std::ofstream(fs::path(path) / "big.mid", std::ios::binary) << file;
        return path;
    }();
    return directory;
}

void Retune_1_MB_In_16_Tracks(benchmark::State& state) {
    const std::string directory = Directory();
    Bench::Null_Front_End front_end;
    Scale_Win_Interface::Install_Front_End(&front_end);
    Scale_Desktop::Initialize();
    Scale_Callbacks::Register_All_Handlers();
    const fs::path old = fs::current_path();
    fs::current_path(directory);
    const char* degrees[] = {"16/15", "9/8", "6/5", "5/4", "4/3", "45/32", "3/2", "8/5", "5/3", "9/5", "15/8", "2/1"};
    Scale_Bounded::Pitch_Array list(1, 12);
    for (int32_t k = 1; k <= 12; ++k) list(k) = Pitches::Value(degrees[k - 1]);
    Scale_Bounded::Set_From_Array(list, Scale_Desktop::Current_Scale());
    for (auto _ : state) Scale_Callbacks::Execute_Command_String("example/midi big out");
    state.counters["input_bytes"] = static_cast<double>(fs::file_size("big.mid"));
    state.counters["output_bytes"] = static_cast<double>(fs::file_size("out.mid"));
    fs::current_path(old);
    Scale_Win_Interface::Install_Front_End(nullptr);
}
BENCHMARK(Retune_1_MB_In_16_Tracks)->Unit(benchmark::kMillisecond);

void Baseline_Reading_The_File(benchmark::State& state) {
    const std::string name = (fs::path(Directory()) / "big.mid").string();
    for (auto _ : state) {
        std::ifstream in(name, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(Baseline_Reading_The_File)->Unit(benchmark::kMillisecond);

}  // namespace
