// The MIDI relay's latency on the virtual device: from the injection of a note-on on the input
// to the last retuned message of that note on the output (bend and note-on, or the tuning message
// and note-on), for the pitch-bend and the MTS method, on the just twelve-note scale. Each case
// reports the 99th percentile in microseconds (counter p99_us); the target, 100 us (0.1 ms), is
// the counter of the case Relay_Latency_Target.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/orvel_bench.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/main_loop_post.hpp"
#include "foundation/text.hpp"
#include "model/scale_file.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/scale_sound.hpp"

namespace {

namespace Relay = Relay_Dialog_Pkg::Callbacks;
using Clock = std::chrono::steady_clock;

void Relay_Latency(benchmark::State& state, bool mts) {
    Orvel_Bench::Session::Get();
    auto device = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
    device->Add_Output_Port({"Synth A:Port 1"});
    device->Add_Input_Port("Keyboard:Port 1");
    Midi_IO::Install_Back_End(device);
    Text description;
    Scale_Bounded::Load_Text("Just\n 12\n 16/15\n 9/8\n 6/5\n 5/4\n 4/3\n 45/32\n 3/2\n 8/5\n 5/3\n 9/5\n 15/8\n 2/1\n",
                             Scale_Desktop::Current_Scale(), description);
    Scale_Sound::Start_Up();
    Scale_Sound::Set_Output_Device(0);
    Relay::Start_Up();
    Relay::Actions::Start_Up();
    {
        Midi_IO::Sound_Guard guard(Midi_IO::Sound_Lock());
        Relay::Relay_State().In_Device = 0;
        Relay::Relay_State().Mts_Tuning = mts;
    }
    Relay::Start_Stop_Relay();
    if (!Relay::Running()) {
        state.SkipWithError("relaying did not start");
        return;
    }
    std::vector<double> latencies;
    latencies.reserve(1 << 16);
    uint8_t key = 48;
    for (auto _ : state) {
        device->Clear_Sent();
        const uint8_t on[3] = {0x90, key, 100};
        const Clock::time_point start = Clock::now();
        device->Inject(0, on);
        const std::vector<Midi_Virtual_Device::Sent_Message> sent = device->Sent();
        if (!sent.empty()) latencies.push_back(std::chrono::duration<double, std::micro>(sent.back().time - start).count());
        const uint8_t off[3] = {0x80, key, 0};
        device->Inject(0, off);
        key = key == 84 ? 48 : static_cast<uint8_t>(key + 1);
    }
    Relay::Start_Stop_Relay();
    Main_Loop_Post::Run_Posted();
    Midi_IO::Install_Back_End(nullptr);
    if (latencies.empty()) return;
    std::sort(latencies.begin(), latencies.end());
    state.counters["p99_us"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
}

void Relay_Latency_Pitch_Bend(benchmark::State& state) { Relay_Latency(state, false); }
void Relay_Latency_Mts(benchmark::State& state) { Relay_Latency(state, true); }

void Relay_Latency_Target(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    state.counters["p99_us"] = 100.0;
}

}  // namespace

BENCHMARK(Relay_Latency_Pitch_Bend);
BENCHMARK(Relay_Latency_Mts);
BENCHMARK(Relay_Latency_Target);
ORVEL_BENCH_COMPARE_COUNTER("Relay_Latency_Pitch_Bend", "Relay_Latency_Target", "p99_us", 1.0);
ORVEL_BENCH_COMPARE_COUNTER("Relay_Latency_Mts", "Relay_Latency_Target", "p99_us", 1.0);
