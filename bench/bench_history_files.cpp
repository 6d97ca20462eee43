// Benchmarks of a history list filled from a list file (Hist_Combo_Pkg::Read_List_File and
// Add_All_If_Absent, as the fretboard, Euler-Fokker and Series windows fill theirs): a file of
// 50,000 distinct lines, of which the list takes the first Max_File_Items, beside reading the
// same bytes with fread. The time does not grow with the file past the bound (the case of
// 400,000 lines stays within that of 50,000), where inserting every line with Add_If_Absent took
// minutes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/bench_scratch_directory.hpp"
#include "bench/orvel_bench.hpp"
#include "gui/hist_combo_list.hpp"

namespace {

// A list file of Lines distinct tunings in the run's scratch directory.
struct List_File {
    std::string name;
    size_t size = 0;
};
List_File Make_List_File(long lines) {
    static const std::string directory = Bench_Scratch::Make_Directory("orvel-bench-history");
    List_File file{directory + "/list" + std::to_string(lines) + ".par"};
    std::string text;
    for (long i = 0; i < lines; ++i) text += "C G D A E (" + std::to_string(i) + ")\n";
    file.size = text.size();
    std::ofstream(file.name, std::ios::binary) << text;
    return file;
}

void BM_History_File_Baseline_Read_The_Bytes(benchmark::State& state) {
    const List_File file = Make_List_File(state.range(0));
    std::string buffer(1 << 16, '\0');
    for (auto _ : state) {
        std::FILE* in = std::fopen(file.name.c_str(), "rb");
        size_t total = 0;
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) total += n;
        std::fclose(in);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
}
BENCHMARK(BM_History_File_Baseline_Read_The_Bytes)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_History_File_Fill(benchmark::State& state) {
    const List_File file = Make_List_File(state.range(0));
    for (auto _ : state) {
        Hist_Combo_Pkg::History list;
        if (const auto texts = Hist_Combo_Pkg::Read_List_File(file.name, 128)) Hist_Combo_Pkg::Add_All_If_Absent(*texts, list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_History_File_Fill)->Arg(50000)->Arg(400000)->Unit(benchmark::kMicrosecond);
// Past the bound, the file's length costs nothing: filling from 400,000 lines takes no longer
// than filling from 50,000 (the reading of the bytes stands beside them for scale).
ORVEL_BENCH_COMPARE("BM_History_File_Fill/400000", "BM_History_File_Fill/50000", 1.5);

}  // namespace
