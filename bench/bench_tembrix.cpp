// Tembrix's playback engine: a generated Standard MIDI File of 1,000,000 events (four on each
// tick, two notes struck and released, at 120 BPM and 480 ticks a quarter: about 260 s of music)
// played from its opening to its end into the recording back end, which counts what it is sent,
// on simulated time. The counter play_s is the wall-clock seconds of one playback; the target,
// 1 s, is the counter of the case Tembrix_Play_Target.
//
// The note display (on an X server): a change of view with 256 sounding notes, which draws the
// ruler, 16 keyboards and every note again (counter view_ms, target 5 ms), and one note struck and
// released through the state operations (counter note_us for the note drawn, target 20 us).
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "bench/orvel_bench.hpp"
#include "orvel_build_paths.h"
#include "player/device_config.hpp"
#include "player/gui/note_display.hpp"
#include "player/midi_dev.hpp"
#include "player/midi_recording.hpp"
#include "player/play_clock.hpp"
#include "player/playback_state.hpp"
#include "player/seq_engine.hpp"
#include "player/view_setting.hpp"

namespace {

constexpr int Event_Count = 1000000;

void Put_Be32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// The file, written once a run.
const std::string& Million_Event_File() {
    static const std::string path = [] {
        std::vector<uint8_t> track;
        for (int tick = 0; tick < Event_Count / 4; ++tick) {
            const uint8_t low = uint8_t(36 + tick % 24);
            const uint8_t high = uint8_t(low + 24);
            const uint8_t events[] = {1, 0x90, low, 100, 0, high, 90, 0, 0x80, low, 0, 0, high, 0};
            track.insert(track.end(), std::begin(events), std::end(events));
        }
        track.insert(track.end(), {0, 0xFF, 0x2F, 0});
        std::vector<uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
        Put_Be32(file, uint32_t(track.size()));
        file.insert(file.end(), track.begin(), track.end());
        const std::string name = (Orvel_Bench::Scratch() / "million_events.mid").string();
        std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        return name;
    }();
    return path;
}

void Tembrix_Play_Million_Events(benchmark::State& state) {
    using namespace Tembrix;
    const std::string& file = Million_Event_File();
    Simulated_Time_Source clock;
    Midi_Recording_Back_End device;
    device.Keep_Messages(false);
    Clock_Install_Source(&clock);
    MidiDev_Install_Back_End(&device);
    Device_Config config;
    config.reset_type = uint16_t(Reset_Type::None);
    config.lead_out_ms = 0;
    Config_Set(config);
    Seq_Init();
    double seconds = 0;
    for (auto _ : state) {
        device.Clear();
        clock.Reset();
        const auto start = std::chrono::steady_clock::now();
        if (!Seq_Open(file) || !Seq_Play()) {
            state.SkipWithError("the file did not play");
            break;
        }
        Seq_Wait_State(Seq_Status::Stop);
        Seq_Close();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (device.Message_Count() != uint64_t(Event_Count)) {
            state.SkipWithError("not every event was sent");
            break;
        }
    }
    state.counters["play_s"] = seconds;
    state.counters["events"] = double(device.Message_Count());
    MidiDev_Install_Back_End(nullptr);
    Clock_Install_Source(nullptr);
    Config_Set(Device_Config{});
}

void Tembrix_Play_Target(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["play_s"] = 1.0;
}

// The note display's window, made once a run with its hooks installed; false without an X server.
bool Display_Open() {
    static const bool open = [] {
        int count = 0;
        if (gtk_init_check(&count, nullptr) == FALSE) return false;
        Gtk::Main::init_gtkmm_internals();
        static Tembrix::Display_Hooks hooks;
        Tembrix::Install_Hooks(&hooks);
        Tembrix::View_Setting_Set(Tembrix::View_Bar);
        const std::string tile = std::string(ORVEL_SOURCE_DIR) + "/player/pictures/tembrix.bmp";
        if (!Tembrix::Display_Create_Window(nullptr, tile)) return false;
        Tembrix::App_Reset_Display();
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        return true;
    }();
    return open;
}

void Tembrix_Display_View_Change_256_Notes(benchmark::State& state) {
    using namespace Tembrix;
    if (!Display_Open()) {
        state.SkipWithError("no X display");
        return;
    }
    App_Reset_Display();
    for (int channel = 0; channel < 16; ++channel)
        for (int k = 0; k < 16; ++k) State_Note_Event(channel, uint8_t(20 + 5 * k + channel % 5), uint8_t(40 + 5 * k));
    if (View_State.note_count != 256) {
        state.SkipWithError("not 256 notes sounding");
        return;
    }
    int view = View_Bar;
    double total_ms = 0;
    for (auto _ : state) {
        view = view == View_Bar ? View_Keyboard : View_Bar;
        const auto start = std::chrono::steady_clock::now();
        Display_Set_View(view);
        total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["view_ms"] = total_ms / double(state.iterations());
    Display_Set_View(View_Bar);
    App_Reset_Display();
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void Tembrix_Display_View_Target(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["view_ms"] = 5.0;
}

void Tembrix_Display_One_Note(benchmark::State& state) {
    using namespace Tembrix;
    if (!Display_Open()) {
        state.SkipWithError("no X display");
        return;
    }
    App_Reset_Display();
    Display_Set_View(int(state.range(0)));
    State_Note_Event(4, 1, 100);  // the channel's keyboard drawn before the timing
    int note = 0;
    double total_us = 0;
    for (auto _ : state) {
        note = (note + 7) % 128;
        const auto start = std::chrono::steady_clock::now();
        State_Note_Event(4, uint8_t(note), 100);
        total_us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        State_Note_Event(4, uint8_t(note), 0);
    }
    state.counters["note_us"] = total_us / double(state.iterations());
    Display_Set_View(View_Bar);
    App_Reset_Display();
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

void Tembrix_Display_Note_Target(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["note_us"] = 20.0;
}

}  // namespace

BENCHMARK(Tembrix_Display_View_Change_256_Notes)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Tembrix_Display_View_Target);
ORVEL_BENCH_COMPARE_COUNTER("Tembrix_Display_View_Change_256_Notes", "Tembrix_Display_View_Target", "view_ms", 1.0);
BENCHMARK(Tembrix_Display_One_Note)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(Tembrix_Display_Note_Target);
ORVEL_BENCH_COMPARE_COUNTER("Tembrix_Display_One_Note/0", "Tembrix_Display_Note_Target", "note_us", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Tembrix_Display_One_Note/1", "Tembrix_Display_Note_Target", "note_us", 1.0);
BENCHMARK(Tembrix_Play_Million_Events)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Tembrix_Play_Target);
ORVEL_BENCH_COMPARE_COUNTER("Tembrix_Play_Million_Events", "Tembrix_Play_Target", "play_s", 1.0);
