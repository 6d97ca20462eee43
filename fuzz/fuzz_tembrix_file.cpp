// libFuzzer target: Tembrix's MIDI file reader and event interpreter on any bytes. The header
// parse, then every track's events tick by tick as the playback engine dispatches them (without
// its clock), into the recording back end that only counts. Every read must stay inside the data,
// every playback must end, and the display's note table must stay within its bound.
// Fuzz seeds: fuzz/seeds/tembrix_file
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "player/device_config.hpp"
#include "player/midi_dev.hpp"
#include "player/midi_recording.hpp"
#include "player/play_clock.hpp"
#include "player/playback_state.hpp"
#include "player/seq_engine.hpp"
#include "player/seq_file.hpp"
#include "player/seq_interpreter.hpp"

namespace {

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tembrix;
    static Simulated_Time_Source clock;
    static Midi_Recording_Back_End device;
    static const bool installed = [] {
        Clock_Install_Source(&clock);
        MidiDev_Install_Back_End(&device);
        device.Keep_Messages(false);
        Device_Config config;
        config.drum_remap = 1;
        Config_Set(config);
        return true;
    }();
    (void)installed;

    Seq_Load_Bytes(std::vector<uint8_t>(data, data + size));
    if (!Seq_Parse_Header()) {
        Seq_Free_File();
        return 0;
    }
    Check(Seq_Track_Count() <= Max_Tracks && Seq_Division() > 0 && Seq_Division() < 0x8000, "header fields");
    for (size_t track = 0; track < Seq_Track_Count(); ++track)
        Check(uint64_t{Seq_Track(track).start} + Seq_Track(track).length <= size, "a track inside the data");

    MidiDev_Open();
    device.Clear();
    App_Reset_Display();
    Seq_Reset_Channels(Seq_State);
    Seq_Set_Drum_Remap(true);
    Seq_Start_Timing(Seq_Division());
    Seq_Prepare_Tracks();
    // Every tick dispatches an event, which consumes a byte at least, or ends a track: the ticks are
    // bounded by the size of the data.
    uint64_t ticks = 0;
    while (Seq_Next_Due_Tick() != UINT64_MAX) {
        Seq_Set_Current_Tick(Seq_Next_Due_Tick());
        (void)Seq_Tick_Time(Seq_Current_Tick());
        if (Seq_Dispatch_Track_Events()) break;
        Check(++ticks <= size + Max_Tracks, "every tick dispatches an event or ends a track");
    }
    for (size_t track = 0; track < Seq_Track_Count(); ++track) {
        const Track_Entry& entry = Seq_Track(track);
        Check(entry.position <= entry.start + entry.length, "a track's position inside its chunk");
    }
    Check(View_State.note_count <= Max_Notes, "the note table's bound");
    MidiDev_Close();
    Seq_Free_File();
    return 0;
}
