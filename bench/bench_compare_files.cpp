// COMPARE/PITCH and COMPARE/LIMITED over 10,000 generated scale files of 5 to 31 notes (just,
// Pythagorean and equal scales), run as typed with a front end that drops the output. Targets:
// "compare/pitch 3/2" (every file loaded and searched) and "compare/limited 50.0" with a
// twelve-note current scale (the twelve-note files loaded and compared) under 5 s each. The
// baseline reads the same bytes, file by file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_scratch_directory.hpp"
#include "bench/null_front_end.hpp"
#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int Files = 10000;

// The degrees of scale number I.
std::string Degrees(int i) {
    const int n = 5 + i % 27;
    std::string text;
    switch (i % 3) {
        case 0:  // harmonics n .. 2n over n
            for (int d = 1; d <= n; ++d) text += " " + std::to_string(n + d) + "/" + std::to_string(n) + "\n";
            break;
        case 1:  // a chain of fifths, reduced to the octave
            for (int d = 1; d < n; ++d) text += " " + std::to_string(702.0 * d - 1200.0 * static_cast<int>(702.0 * d / 1200.0)) + "\n";
            text += " 2/1\n";
            break;
        default:  // n equal steps
            for (int d = 1; d < n; ++d) text += " " + std::to_string(1200.0 * d / n) + "\n";
            text += " 2/1\n";
            break;
    }
    return " " + std::to_string(n) + "\n!\n" + text;
}

const std::string& Scale_Directory() {
    static const std::string directory = [] {
        const std::string path = Bench_Scratch::Make_Directory("orvel-bench-compare");
        for (int i = 0; i < Files; ++i) {
            const std::string name = "scale" + std::to_string(i) + ".orv";
            std::FILE* file = std::fopen((fs::path(path) / name).c_str(), "wb");
            if (file == nullptr) abort();
            const std::string text = "! " + name + "\n!\nGenerated scale number " + std::to_string(i) + "\n" + Degrees(i);
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        return path;
    }();
    return directory;
}

void Run_Commands(benchmark::State& state, const std::vector<std::string>& setup, const char* line) {
    const std::string directory = Scale_Directory();
    Bench::Null_Front_End front_end;
    Scale_Win_Interface::Install_Front_End(&front_end);
    Scale_Desktop::Initialize();
    Scale_Callbacks::Register_All_Handlers();
    const fs::path old = fs::current_path();
    fs::current_path(directory);
    for (const std::string& s : setup) Scale_Callbacks::Execute_Command_String(s);
    for (auto _ : state) Scale_Callbacks::Execute_Command_String(line);
    fs::current_path(old);
    state.counters["output_bytes"] = static_cast<double>(front_end.bytes) / static_cast<double>(state.iterations());
    Scale_Win_Interface::Install_Front_End(nullptr);
}

void Compare_Pitch_Over_10000_Scale_Files(benchmark::State& state) { Run_Commands(state, {}, "compare/pitch 3/2"); }
BENCHMARK(Compare_Pitch_Over_10000_Scale_Files)->Unit(benchmark::kMillisecond);

void Compare_Limited_Over_10000_Scale_Files(benchmark::State& state) {
    // Twelve-note files are one in 27: their scales are loaded and compared.
    Run_Commands(state, {"load scale7"}, "compare/limited 50.0");
}
BENCHMARK(Compare_Limited_Over_10000_Scale_Files)->Unit(benchmark::kMillisecond);

void Baseline_Reading_The_Compared_Bytes(benchmark::State& state) {
    const std::string directory = Scale_Directory();
    std::vector<char> buffer(1 << 16);
    for (auto _ : state) {
        size_t total = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
            std::FILE* file = std::fopen(entry.path().c_str(), "rb");
            if (file == nullptr) continue;
            for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) total += got;
            std::fclose(file);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(Baseline_Reading_The_Compared_Bytes)->Unit(benchmark::kMillisecond);

}  // namespace
