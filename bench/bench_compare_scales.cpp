// Plain COMPARE over 10,000 generated twelve-note scale files (twelve equal steps with each degree
// moved by up to 10 cents; every hundredth file exact, every hundredth and first a rotation of a
// file with a moved degree), run as typed with a front end that drops the output: the memories,
// the shipped mode catalogue, every file compared in every key for the closest scales. Target:
// under 10 s. The baseline reads the same bytes, file by file.
#include <string>

#include "bench/bench_scale_files.hpp"
#include "bench/orvel_bench.hpp"

namespace {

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
    static const std::string directory = Bench_Scale_Files::Make_Directory(
        "orvel-bench-compare-scales", Files, "twelve", "Generated twelve-note scale", Degrees);
    return directory;
}

void Compare_Over_10000_Twelve_Note_Files(benchmark::State& state) {
    Bench_Scale_Files::Run_In_Directory(
        state, Scale_Directory(),
        {"clear 0", "append/line 100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1"}, "compare");
}
BENCHMARK(Compare_Over_10000_Twelve_Note_Files)->Unit(benchmark::kMillisecond);

void Baseline_Reading_The_Twelve_Note_Files(benchmark::State& state) {
    Bench_Scale_Files::Read_Every_File(state, Scale_Directory());
}
BENCHMARK(Baseline_Reading_The_Twelve_Note_Files)->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Compare_Over_10000_Twelve_Note_Files", "Baseline_Reading_The_Twelve_Note_Files", 0);

}  // namespace
