// The file chooser's preview of a selected scale file, which it runs at every change of the
// selection: a generated file of 1,200 tones, rational (the harmonics 1201/1200 .. 2400/1200,
// classified superparticular) and in cents (equal steps). Target: the median under 50 ms, shown
// beside the baseline of reading the same file's bytes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_scratch_directory.hpp"
#include "bench/orvel_bench.hpp"
#include "dialogs/file/open2_dialog_kinds.hpp"

namespace {

const std::string& Directory() {
    static const std::string directory = Bench_Scratch::Make_Directory("orvel-bench-preview");
    return directory;
}

std::string Write_Scale(const std::string& name, bool rational) {
    const std::string path = Directory() + "/" + name;
    std::ofstream out(path);
    out << "! " << name << "\n!\n1200 tones\n 1200\n!\n";
    for (int i = 1; i <= 1200; ++i) {
        if (rational)
            out << " " << 1200 + i << "/1200\n";
        else
            out << " " << i << ".00000\n";
    }
    return path;
}

void Preview(benchmark::State& state, bool rational) {
    const std::string path = Write_Scale(rational ? "rational.orv" : "cents.orv", rational);
    std::string label;
    for (auto _ : state) {
        const Open2_Dialog_Pkg::Preview preview = Open2_Dialog_Pkg::Preview_Of(path);
        label = preview.kind_label;
        benchmark::DoNotOptimize(label);
    }
    state.SetLabel(label);
}

void Open2_Preview_1200_Rational(benchmark::State& state) { Preview(state, true); }
void Open2_Preview_1200_Cents(benchmark::State& state) { Preview(state, false); }

void Open2_Preview_Baseline_Read(benchmark::State& state) {
    const std::string path = Write_Scale("read.orv", true);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes);
    }
}

}  // namespace

BENCHMARK(Open2_Preview_1200_Rational)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Open2_Preview_1200_Cents)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Open2_Preview_Baseline_Read)->Unit(benchmark::kMillisecond)->UseRealTime();
ORVEL_BENCH_COMPARE_WITHIN("Open2_Preview_1200_Rational", "Open2_Preview_Baseline_Read", 0.05);
ORVEL_BENCH_COMPARE_WITHIN("Open2_Preview_1200_Cents", "Open2_Preview_Baseline_Read", 0.05);
