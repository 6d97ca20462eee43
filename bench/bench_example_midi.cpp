// EXAMPLE/MIDI on a MIDI file of about 1 MB in 16 tracks (one channel each, 8,000 notes a track,
// all tracks sounding together) retuned to a just scale of 12 degrees, run as typed with a front
// end that drops the output (target: under 2 s). The baseline reads the same bytes.
//
// The same retuning as the user meets it, orvel-console started on a file of the same shape that
// python3-mido wrote: against python3-mido reading and rewriting that file (target: within 0.08
// times its time), and with a settings file of 300 entries against an empty one (target: within
// 1.1 times), since the retuning must not look settings up per note. Without /usr/bin/python3
// and mido these cases are skipped.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_scratch_directory.hpp"
#include "bench/null_front_end.hpp"
#include "bench/orvel_bench.hpp"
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
ORVEL_BENCH_COMPARE_WITHIN("Retune_1_MB_In_16_Tracks", "Baseline_Reading_The_File", 2.0);

void Baseline_Reading_The_File(benchmark::State& state) {
    const std::string name = (fs::path(Directory()) / "big.mid").string();
    for (auto _ : state) {
        std::ifstream in(name, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(Baseline_Reading_The_File)->Unit(benchmark::kMillisecond);

// ---- As orvel-console runs it, on a file that python3-mido wrote --------------------------------

constexpr const char* Python = "/usr/bin/python3";

// "mido.mid" in the scratch directory, written by python3-mido in the shape of "big.mid" (its
// notes a tick apart, without running status); empty when python3-mido is missing.
const fs::path& Mido_File() {
    static const fs::path path = [] {
        const fs::path file = Orvel_Bench::Scratch() / "mido.mid";
        const std::string script =
            "import sys, mido\n"
            "f = mido.MidiFile(ticks_per_beat=96)\n"
            "for t in range(16):\n"
            "    track = mido.MidiTrack()\n"
            "    track.append(mido.Message('program_change', channel=t, program=t % 8))\n"
            "    track.append(mido.Message('control_change', channel=t, control=7, value=100))\n"
            "    for i in range(8000):\n"
            "        key = 48 + (i * 7 + t * 5) % 36\n"
            "        track.append(mido.Message('note_on', channel=t, note=key, velocity=100, time=0))\n"
            "        track.append(mido.Message('note_off', channel=t, note=key, velocity=0, time=48))\n"
            "    f.tracks.append(track)\n"
            "f.save(sys.argv[1])\n";
        const Orvel_Bench::Program_Run run = Orvel_Bench::Run_Program(Python, {"-c", script, file.string()}, "");
        return run.status == 0 ? file : fs::path();
    }();
    return path;
}

// The lines that retune "mido.mid" to the just scale of Retune_1_MB_In_16_Tracks.
std::string Retune_Lines() {
    return "clear\nappend/line 16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1\n"
           "example/midi \"" + (Orvel_Bench::Scratch() / "mido").string() + "\" \"" +
           (Orvel_Bench::Scratch() / "mido_out").string() + "\"\nexit\n";
}

// orvel-console retuning the file, its settings file written afresh before each run with the
// given lines (a run writes its settings at its end); the time of each run alone.
void Retune_By_Console(benchmark::State& state, const std::vector<std::string>& settings) {
    if (Mido_File().empty()) {
        state.SkipWithError("python3-mido did not write the file");
        return;
    }
    const fs::path home = Orvel_Bench::Home(settings);
    const std::string lines = Retune_Lines();
    for (auto _ : state) {
        {
            std::ofstream ini(home / "orvel.ini", std::ios::binary | std::ios::trunc);
            ini << "[Configuration]\n";
            for (const std::string& line : settings) ini << line << "\n";
        }
        const Orvel_Bench::Program_Run run = Orvel_Bench::Run_Program(Orvel_Bench::Console_Program(), {}, lines, home);
        if (!Orvel_Bench::Run_Or_Skip(state, run)) break;
        state.SetIterationTime(run.seconds);
    }
    state.counters["output_bytes"] = static_cast<double>(fs::file_size(Orvel_Bench::Scratch() / "mido_out.mid"));
}

// 300 entries of the kinds a user's settings file holds: window places and sizes, histories.
std::vector<std::string> Many_Settings() {
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back("Window_" + n + "_Pos  " + std::to_string(10 + i) + " " + std::to_string(20 + i));
        lines.push_back("Window_" + n + "_Size  " + std::to_string(400 + i) + " 300");
        lines.push_back("History_" + n + " equaltemp " + std::to_string(5 + i));
    }
    return lines;
}

void Retune_Mido_File_Console(benchmark::State& state) { Retune_By_Console(state, {}); }
BENCHMARK(Retune_Mido_File_Console)->UseManualTime()->Unit(benchmark::kMillisecond);

void Retune_Mido_File_Console_300_Settings(benchmark::State& state) { Retune_By_Console(state, Many_Settings()); }
BENCHMARK(Retune_Mido_File_Console_300_Settings)->UseManualTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Retune_Mido_File_Console_300_Settings", "Retune_Mido_File_Console", 1.1);

// python3-mido reading the file whole and writing it again.
void Mido_Read_And_Rewrite(benchmark::State& state) {
    if (Mido_File().empty()) {
        state.SkipWithError("python3-mido did not write the file");
        return;
    }
    const std::string script = "import sys, mido\nmido.MidiFile(sys.argv[1]).save(sys.argv[2])\n";
    const std::vector<std::string> arguments{"-c", script, Mido_File().string(), (Orvel_Bench::Scratch() / "mido_copy.mid").string()};
    for (auto _ : state) {
        const Orvel_Bench::Program_Run run = Orvel_Bench::Run_Program(Python, arguments, "");
        if (!Orvel_Bench::Run_Or_Skip(state, run)) break;
        state.SetIterationTime(run.seconds);
    }
    state.counters["input_bytes"] = static_cast<double>(fs::file_size(Mido_File()));
}
BENCHMARK(Mido_Read_And_Rewrite)->UseManualTime()->Unit(benchmark::kMillisecond);
ORVEL_BENCH_COMPARE("Retune_Mido_File_Console", "Mido_Read_And_Rewrite", 0.08);

}  // namespace
