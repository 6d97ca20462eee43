// Directories of generated scale files for the benchmarks that walk many files, and the two
// things those benchmarks do with them: run a command line in the directory with a front end
// that drops the output, and read the same bytes file by file (the baseline).
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_scratch_directory.hpp"
#include "bench/null_front_end.hpp"
#include "desktop/scale_desktop.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Bench_Scale_Files {

namespace fs = std::filesystem;

// The note count line, the "!" line and the degrees of mixed scale number I, 5 to 31 notes:
// harmonics n .. 2n over n, a chain of fifths reduced to the octave, or n equal steps.
inline std::string Mixed_Degrees(int i) {
    const int n = 5 + i % 27;
    std::string text;
    switch (i % 3) {
        case 0:
            for (int d = 1; d <= n; ++d) text += " " + std::to_string(n + d) + "/" + std::to_string(n) + "\n";
            break;
        case 1:
            for (int d = 1; d < n; ++d) text += " " + std::to_string(702.0 * d - 1200.0 * static_cast<int>(702.0 * d / 1200.0)) + "\n";
            text += " 2/1\n";
            break;
        default:
            for (int d = 1; d < n; ++d) text += " " + std::to_string(1200.0 * d / n) + "\n";
            text += " 2/1\n";
            break;
    }
    return " " + std::to_string(n) + "\n!\n" + text;
}

// A new scratch directory (removed at exit) of Count files "<Name>I.orv", each with the
// description "<Description> I" and the lines Degrees(I).
inline std::string Make_Directory(const std::string& prefix, int count, const std::string& name,
                                  const std::string& description, const std::function<std::string(int)>& degrees) {
    const std::string path = Bench_Scratch::Make_Directory(prefix);
    for (int i = 0; i < count; ++i) {
        const std::string file_name = name + std::to_string(i) + ".orv";
        std::FILE* file = std::fopen((fs::path(path) / file_name).c_str(), "wb");
        if (file == nullptr) abort();
        const std::string text = "! " + file_name + "\n!\n" + description + " " + std::to_string(i) + "\n" + degrees(i);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    return path;
}

// Runs the Setup lines once, then Line at each iteration, in Directory, with the output dropped;
// the counter "output_bytes" is the output of one iteration.
inline void Run_In_Directory(benchmark::State& state, const std::string& directory, const std::vector<std::string>& setup,
                             const std::string& line) {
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

// The baseline: every file of Directory opened and read whole, at each iteration.
inline void Read_Every_File(benchmark::State& state, const std::string& directory) {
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

}  // namespace Bench_Scale_Files
