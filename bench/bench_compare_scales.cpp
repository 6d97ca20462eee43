// Plain COMPARE over 10,000 generated twelve-note scale files (twelve equal steps with each degree
// moved by up to 10 cents; every hundredth file exact, every hundredth and first a rotation of a
// file with a moved degree), run as typed with a front end that drops the output: the memories,
// the shipped mode catalogue, every file compared in every key for the closest scales. Target:
// under 10 s. The baseline reads the same bytes, file by file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_scratch_directory.hpp"
#include "bench/null_front_end.hpp"
#include "bench/orvel_bench.hpp"
#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int Files = 10000;

// The degrees of scale number I, in cents, one a line.
std::string Degrees(int i) {
    std::string text;
    for (int d = 1; d < 12; ++d) {
        const double moved = i % 100 == 0 ? 0.0 : static_cast<double>((i * 7919 + d * 104729) % 2001 - 1000) / 100.0;
        const int degree = i % 100 == 1 ? (d + 5) % 12 : d;  // a rotation by five degrees
        text += " " + std::to_string(100.0 * degree + (degree == 0 ? 1200.0 : 0.0) + moved) + "\n";
    }
    return " 12\n!\n" + text + " 2/1\n";
}

const std::string& Scale_Directory() {
    static const std::string directory = [] {
        const std::string path = Bench_Scratch::Make_Directory("orvel-bench-compare-scales");
        for (int i = 0; i < Files; ++i) {
            const std::string name = "twelve" + std::to_string(i) + ".orv";
            std::FILE* file = std::fopen((fs::path(path) / name).c_str(), "wb");
            if (file == nullptr) abort();
            const std::string text = "! " + name + "\n!\nGenerated twelve-note scale " + std::to_string(i) + "\n" + Degrees(i);
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
        return path;
    }();
    return directory;
}

void Compare_Over_10000_Twelve_Note_Files(benchmark::State& state) {
    const std::string directory = Scale_Directory();
    Bench::Null_Front_End front_end;
    Scale_Win_Interface::Install_Front_End(&front_end);
    Scale_Desktop::Initialize();
    Scale_Callbacks::Register_All_Handlers();
    const fs::path old = fs::current_path();
    fs::current_path(directory);
    Scale_Callbacks::Execute_Command_String("clear 0");
    Scale_Callbacks::Execute_Command_String(
        "append/line 100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1");
    for (auto _ : state) Scale_Callbacks::Execute_Command_String("compare");
    fs::current_path(old);
    state.counters["output_bytes"] = static_cast<double>(front_end.bytes) / static_cast<double>(state.iterations());
    Scale_Win_Interface::Install_Front_End(nullptr);
}
BENCHMARK(Compare_Over_10000_Twelve_Note_Files)->Unit(benchmark::kMillisecond);

void Baseline_Reading_The_Twelve_Note_Files(benchmark::State& state) {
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
BENCHMARK(Baseline_Reading_The_Twelve_Note_Files)->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Compare_Over_10000_Twelve_Note_Files", "Baseline_Reading_The_Twelve_Note_Files", 0);

}  // namespace
