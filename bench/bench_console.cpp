// What a user of orvel-console waits for: the start of the program (also with the largest prime
// table, Prime_Count 100000: target within 1.5 times the default start), the listing of many
// scale files, equal temperaments of many degrees listed, and what the capacity setting costs
// when the work is small.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/orvel_bench.hpp"

namespace {

namespace fs = std::filesystem;
using Orvel_Bench::Program_Run;

// ---- Start-up: to the first prompt (the first command line read) and EXIT --------------------

// The baseline: the least C++ program that reads one line (its runtime loaded as the console's
// is), given the same line.
void Startup_Read_Line(benchmark::State& state) {
    for (auto _ : state)
        if (!Orvel_Bench::Run_Or_Skip(state, Orvel_Bench::Run_Program(ORVEL_BENCH_READ_LINE, {}, "exit\n"))) break;
}
BENCHMARK(Startup_Read_Line)->UseRealTime()->Unit(benchmark::kMillisecond);

void Startup(benchmark::State& state) {
    const fs::path home = Orvel_Bench::Home();
    for (auto _ : state)
        if (!Orvel_Bench::Run_Or_Skip(state, Orvel_Bench::Run_Program(Orvel_Bench::Console_Program(), {}, "exit\n", home)))
            break;
}
BENCHMARK(Startup)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Startup", "Startup_Read_Line", 2.0);

// A start with the prime count of the settings file. The baseline names the default (10) in its
// settings file too: a settings file with entries is written again at the end, which an empty one
// is not, and that write (two fsyncs) would otherwise count against the large prime count.
void Start_With_Prime_Count(benchmark::State& state, const std::string& count) {
    const fs::path home = Orvel_Bench::Home({"Prime_Count " + count});
    for (auto _ : state)
        if (!Orvel_Bench::Run_Or_Skip(state, Orvel_Bench::Run_Program(Orvel_Bench::Console_Program(), {}, "exit\n", home)))
            break;
}
void Startup_Prime_Count_10(benchmark::State& state) { Start_With_Prime_Count(state, "10"); }
BENCHMARK(Startup_Prime_Count_10)->UseRealTime()->Unit(benchmark::kMillisecond);
void Startup_Prime_Count_100000(benchmark::State& state) { Start_With_Prime_Count(state, "100000"); }
BENCHMARK(Startup_Prime_Count_100000)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Startup_Prime_Count_100000", "Startup_Prime_Count_10", 1.5);

// The peak memory of a start and EXIT with the capacity setting Max_Scale_Size.
void Startup_Memory(benchmark::State& state) {
    const fs::path home = Orvel_Bench::Home({"Max_Scale_Size " + std::to_string(state.range(0))});
    int64_t peak = 0;
    for (auto _ : state) {
        const Program_Run run = Orvel_Bench::Run_Measuring_Memory(Orvel_Bench::Console_Program(), {}, "exit\n", home);
        if (!Orvel_Bench::Run_Or_Skip(state, run)) break;
        peak = std::max(peak, run.max_rss_kib);
    }
    state.counters["max_rss_KiB"] = static_cast<double>(peak);
}
BENCHMARK(Startup_Memory)->ArgName("capacity")->Arg(1200)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE_COUNTER("Startup_Memory/capacity:100000", "Startup_Memory/capacity:1200", "max_rss_KiB", 1.5);

// ---- Listing 10000 scale files ----------------------------------------------------------------

constexpr int Listed_Files = 10000;

// 10000 scale files of 5 to 40 degrees, about half of them ratios and half cents, in ascending
// order up to the octave, made once per run; their names.
const std::vector<std::string>& Listed_File_Names() {
    static const std::vector<std::string> names = [] {
        const fs::path directory = Orvel_Bench::Scratch() / "listing";
        fs::create_directories(directory);
        std::mt19937 random(20250611);
        std::uniform_int_distribution<int> degrees(5, 40), denominator(2, 64), cents_or_ratio(0, 1);
        std::uniform_real_distribution<double> cents(1.0, 1199.0);
        std::vector<std::string> made;
        for (int f = 0; f < Listed_Files; ++f) {
            const int n = degrees(random);
            std::vector<std::pair<double, std::string>> pitches;
            for (int d = 1; d < n; ++d) {
                char text[40];
                if (cents_or_ratio(random) == 0) {
                    const double c = cents(random);
                    std::snprintf(text, sizeof text, " %.5f", c);
                    pitches.emplace_back(c, text);
                } else {
                    const int q = denominator(random);
                    const int p = q + 1 + static_cast<int>(random() % static_cast<unsigned>(q - 1));
                    std::snprintf(text, sizeof text, " %d/%d", p, q);
                    pitches.emplace_back(1200.0 * std::log2(static_cast<double>(p) / q), text);
                }
            }
            std::sort(pitches.begin(), pitches.end());
            char name[32];
            std::snprintf(name, sizeof name, "scale%05d.orv", f);
            std::ofstream file(directory / name, std::ios::binary);
            file << "! " << name << "\n!\nGenerated scale " << f << " of " << n << " degrees\n " << n << "\n!\n";
            for (const auto& pitch : pitches) file << pitch.second << "\n";
            file << " 2/1\n";
            made.push_back((directory / name).string());
        }
        return made;
    }();
    return names;
}

// The bytes of the same files, each opened and read whole by a process started as the listing's
// orvel-console is (its output, the count, to the same pipe); once before the measured runs, so
// that both find the files in the cache. Case and baseline run more repetitions than the others,
// so that their medians hold still.
constexpr int Listing_Repetitions = 9;

std::vector<std::string> Listed_File_Base_Names() {
    std::vector<std::string> names;
    for (const std::string& name : Listed_File_Names()) names.push_back(fs::path(name).filename().string());
    return names;
}

void Listing_Plain_Read(benchmark::State& state) {
    const fs::path directory = fs::path(Listed_File_Names().front()).parent_path();
    const std::vector<std::string> names = Listed_File_Base_Names();
    Orvel_Bench::Run_Program(ORVEL_BENCH_READ, names, "", {}, directory);
    int64_t output = 0;
    for (auto _ : state) {
        const Program_Run run = Orvel_Bench::Run_Program(ORVEL_BENCH_READ, names, "", {}, directory);
        if (!Orvel_Bench::Run_Or_Skip(state, run)) break;
        output = run.output_bytes;
    }
    state.counters["output_bytes"] = static_cast<double>(output);
}
BENCHMARK(Listing_Plain_Read)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(Listing_Repetitions);

void Listing(benchmark::State& state) {
    const fs::path directory = fs::path(Listed_File_Names().front()).parent_path();
    const fs::path home = Orvel_Bench::Home();
    Orvel_Bench::Run_Program(Orvel_Bench::Console_Program(), {}, "iterate \"show scale\" *.orv\n", home, directory);
    int64_t output = 0;
    for (auto _ : state) {
        const Program_Run run =
            Orvel_Bench::Run_Program(Orvel_Bench::Console_Program(), {}, "iterate \"show scale\" *.orv\n", home, directory);
        if (!Orvel_Bench::Run_Or_Skip(state, run)) break;
        output = run.output_bytes;
    }
    state.counters["output_bytes"] = static_cast<double>(output);
}
BENCHMARK(Listing)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(Listing_Repetitions);
ORVEL_BENCH_COMPARE("Listing", "Listing_Plain_Read", 2.0);

// ---- Equal temperaments listed, in-process ----------------------------------------------------

// EQUALTEMP N and SHOW SCALE with the scale memories of the given capacity.
void Equaltemp_Show(benchmark::State& state) {
    Orvel_Bench::Session& session = Orvel_Bench::Session::Get();
    session.Set_Capacity(static_cast<int>(state.range(1)));
    const std::string equaltemp = "equaltemp " + std::to_string(state.range(0));
    // One run before the measured ones, so that no case pays for the allocations and caches that
    // the session keeps from the cases before it (their order is random).
    session.Run(equaltemp);
    session.Run("show scale");
    for (auto _ : state) {
        session.Run(equaltemp);
        session.Run("show scale");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Equaltemp_Show)
    ->ArgNames({"N", "capacity"})
    ->Args({100, 20000})
    ->Args({1000, 20000})
    ->Args({10000, 20000})
    ->Args({100, 1200})
    ->Args({100, 100000})
    ->Unit(benchmark::kMicrosecond);
ORVEL_BENCH_COMPARE("Equaltemp_Show/N:100/capacity:100000", "Equaltemp_Show/N:100/capacity:1200", 1.2);

}  // namespace
