// COMPARE/PITCH and COMPARE/LIMITED over 10,000 generated scale files of 5 to 31 notes (just,
// Pythagorean and equal scales), run as typed with a front end that drops the output. Targets:
// "compare/pitch 3/2" (every file loaded and searched) and "compare/limited 50.0" with a
// twelve-note current scale (the twelve-note files loaded and compared) under 5 s each. The
// baseline reads the same bytes, file by file.
#include <string>

#include "bench/bench_scale_files.hpp"

namespace {

constexpr int Files = 10000;

const std::string& Scale_Directory() {
    static const std::string directory = Bench_Scale_Files::Make_Directory(
        "orvel-bench-compare", Files, "scale", "Generated scale number", Bench_Scale_Files::Mixed_Degrees);
    return directory;
}

void Compare_Pitch_Over_10000_Scale_Files(benchmark::State& state) {
    Bench_Scale_Files::Run_In_Directory(state, Scale_Directory(), {}, "compare/pitch 3/2");
}
BENCHMARK(Compare_Pitch_Over_10000_Scale_Files)->Unit(benchmark::kMillisecond);

void Compare_Limited_Over_10000_Scale_Files(benchmark::State& state) {
    // Twelve-note files are one in 27: their scales are loaded and compared.
    Bench_Scale_Files::Run_In_Directory(state, Scale_Directory(), {"load scale7"}, "compare/limited 50.0");
}
BENCHMARK(Compare_Limited_Over_10000_Scale_Files)->Unit(benchmark::kMillisecond);

void Baseline_Reading_The_Compared_Bytes(benchmark::State& state) {
    Bench_Scale_Files::Read_Every_File(state, Scale_Directory());
}
BENCHMARK(Baseline_Reading_The_Compared_Bytes)->Unit(benchmark::kMillisecond);

}  // namespace
