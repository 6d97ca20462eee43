// DIRECTORY over 10,000 generated scale files of 5 to 31 notes (just, Pythagorean and equal
// scales with their descriptions), run as typed with a front end that drops the output. Targets:
// "directory" under 3 s, "directory/proper" under 10 s. The baseline reads the same bytes, file
// by file, the least that any listing of them costs.
#include <string>

#include "bench/bench_scale_files.hpp"

namespace {

constexpr int Files = 10000;

// The directory of generated files, made once and removed at exit.
const std::string& Scale_Directory() {
    static const std::string directory = Bench_Scale_Files::Make_Directory(
        "orvel-bench-dir", Files, "scale", "Generated scale number", Bench_Scale_Files::Mixed_Degrees);
    return directory;
}

void Run_Command(benchmark::State& state, const char* line) {
    Bench_Scale_Files::Run_In_Directory(state, Scale_Directory(), {}, line);
}

void Directory_Of_10000_Scale_Files(benchmark::State& state) { Run_Command(state, "directory"); }
BENCHMARK(Directory_Of_10000_Scale_Files)->Unit(benchmark::kMillisecond);

void Directory_Proper_Of_10000_Scale_Files(benchmark::State& state) { Run_Command(state, "directory/proper"); }
BENCHMARK(Directory_Proper_Of_10000_Scale_Files)->Unit(benchmark::kMillisecond);

void Baseline_Reading_The_Same_Bytes(benchmark::State& state) { Bench_Scale_Files::Read_Every_File(state, Scale_Directory()); }
BENCHMARK(Baseline_Reading_The_Same_Bytes)->Unit(benchmark::kMillisecond);

}  // namespace
