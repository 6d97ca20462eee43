// The device layer: the short messages' encodings, the resets with their settle delay, the thru
// input, the configuration record, and the ALSA sequencer back end (its hand check plays to the
// port that TEMBRIX_MIDI_PORT names).
#include <gtest/gtest.h>

#include <cstdlib>

#include "player/device_config.hpp"
#include "player/midi_alsa.hpp"
#include "player/midi_dev.hpp"
#include "player/seq_engine.hpp"
#include "player_fixture.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;
using Kind = Midi_Recording_Back_End::Kind;

// Drives the device layer directly and through whole playbacks, and compares the recorded
// messages, their times and the order in which ports open and close. The configuration, the back
// end, the clock and the hooks are shared by the whole program, so a test sets them before it
// opens the device or plays. The fixture tests use a recording device and a simulated clock, while
// the plain ones at the end install what they need and put back what would outlast them. A
// playback goes from opening the file through playing and waiting for the stop to closing, and the
// hand check shows that order in full.
class MidiDev : public Player_Fixture {};

TEST_F(MidiDev, EncodesTheShortMessagesOfEachKind) {
    ASSERT_TRUE(MidiDev_Open());
    // The channel, 0 to 15, is joined to the low half of the status byte: controller 0xB0 on
    // channel 3 is 0xB3.
    EXPECT_TRUE(MidiDev_Controller(3, 7, 100));
    EXPECT_TRUE(MidiDev_Note_Off(0, 60, 64));
    EXPECT_TRUE(MidiDev_Note_On(15, 61, 1));
    EXPECT_TRUE(MidiDev_Poly_Pressure(1, 62, 2));
    EXPECT_TRUE(MidiDev_Program(2, 127));
    EXPECT_TRUE(MidiDev_Channel_Pressure(4, 3));
    // The bend's low seven bits come first: 0x7F and 0x40 stand for 0x40 * 128 + 0x7F = 8319, a
    // little above the centre of 8192.
    EXPECT_TRUE(MidiDev_Pitch_Bend(5, 0x7F, 0x40));
    EXPECT_EQ(Sent_Bytes(), (std::vector<Bytes>{{0xB3, 7, 100},
                                                {0x80, 60, 64},
                                                {0x9F, 61, 1},
                                                {0xA1, 62, 2},
                                                {0xC2, 127},
                                                {0xD4, 3},
                                                {0xE5, 0x7F, 0x40}}));
    // A refused send comes back as false to the caller, and a refused SysEx is logged as well.
    device_.Fail_Sends(true);
    EXPECT_FALSE(MidiDev_Note_On(0, 60, 1));
    const uint8_t sysex[] = {0xF0, 0x7E, 0xF7};
    EXPECT_FALSE(MidiDev_Send_SysEx(sysex, sizeof sysex));
    EXPECT_TRUE(hooks_.Logged("SysEx failed: Can't Send"));
    EXPECT_TRUE(MidiDev_Close());
    EXPECT_FALSE(MidiDev_Note_On(0, 60, 1));
}

TEST_F(MidiDev, SendsTheConfiguredResetAndWaitsAfterAResetMessage) {
    std::vector<Bytes> windows;
    // This reset has no SysEx: it sends all sound off, reset controllers and all notes off on each
    // channel, 48 short messages, and needs no settling time.
    for (int channel = 0; channel < 16; ++channel)
        for (uint8_t controller : {120, 121, 123}) windows.push_back({uint8_t(0xB0 | channel), controller, 0});
    struct Case {
        Reset_Type type;
        std::vector<Bytes> sent;
        int64_t wait_us;
    };
    // The waits come from the default settle time of 50 ms. Custom and a number that is no known
    // type send nothing, do not wait, and let the playback go on.
    const Case cases[] = {
        {Reset_Type::None, {}, 0},
        {Reset_Type::Windows, windows, 0},
        {Reset_Type::GM, {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}, 50000},
        {Reset_Type::GS, {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}}, 50000},
        {Reset_Type::XG, {{0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}}, 50000},
        {Reset_Type::Custom, {}, 0},
        {Reset_Type(9), {}, 0},
    };
    for (const Case& c : cases) {
        Again();
        // Starting from a fresh record keeps the default settle time. The lead-in is set to 0
        // because it would otherwise add its own 250 ms to the first note's time.
        Config_Set([&] {
            Device_Config config;
            config.reset_type = uint16_t(c.type);
            config.lead_in_ms = 0;
            return config;
        }());
        // A playback start sends the reset, waits, and then its lead-in begins.
        Play(Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).Event(0, {0x80, 0x3C, 0x00}).End()));
        const auto sent = Sent();
        // The 2 are the file's note-on and note-off, which follow the reset's messages.
        ASSERT_EQ(sent.size(), c.sent.size() + 2) << int(c.type);
        for (size_t i = 0; i < c.sent.size(); ++i) {
            EXPECT_EQ(sent[i].bytes, c.sent[i]) << int(c.type);
            EXPECT_EQ(sent[i].time_us, 0) << int(c.type);
        }
        // The first message after the reset is the note-on, so its time is the whole wait.
        EXPECT_EQ(sent[c.sent.size()].time_us, c.wait_us) << int(c.type);
    }
    // A failed reset message is reported and still waited for.
    Again();
    Configure([](Device_Config& config) {
        config.reset_type = uint16_t(Reset_Type::GS);
        config.settle_ms = 20;
    });
    ASSERT_TRUE(MidiDev_Open());
    device_.Fail_Sends(true);
    EXPECT_FALSE(MidiDev_Reset());
    EXPECT_TRUE(hooks_.Logged("MIDI Out device reset failed"));
    // The simulated clock stands at exactly the 20 ms set above, so the wait took place although
    // the send failed.
    EXPECT_EQ(Clock_Source().Now_Us(), 20000);
    MidiDev_Close();
}

TEST_F(MidiDev, ConnectsTheThruInputWhenEnabledAndPlaysWithoutItWhenItDoesNotOpen) {
    // The recording device has an input 0 but none with the number 5, which gives the working and
    // the failing case.
    for (const int32_t input : {0, 5}) {
        Again();
        Configure([](Device_Config& config) { config.in_enable = 1; });
        Config_Set([&] {
            // Taking the current record and changing one field keeps the enabled input set just
            // before.
            Device_Config config = Config_Get();
            config.in_device = input;
            return config;
        }());
        Play(Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).End()));
        std::vector<Kind> kinds;
        for (const auto& entry : device_.Entries()) kinds.push_back(entry.kind);
        if (input == 0) {
            // The output opens before the thru input and closes after it, so the input has an
            // output to feed for as long as it is connected. The two short messages are the
            // note-on and the player's closing note-off.
            EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Open_Output, Kind::Open_Thru, Kind::Short, Kind::Short,
                                                Kind::Close_Thru, Kind::Close_Output}));
        } else {
            EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Open_Output, Kind::Short, Kind::Short, Kind::Close_Output}));
        }
        // An input that does not open is no reason to report an error or to stop the playback.
        EXPECT_FALSE(hooks_.Logged("Error opening midi device"));
    }
}

TEST(DeviceConfig, HasItsDefaultsAndIsStoredAs32LittleEndianBytes) {
    const Device_Config defaults;
    EXPECT_EQ(defaults.out_device, 0);
    EXPECT_EQ(defaults.reset_type, uint16_t(Reset_Type::Windows));
    EXPECT_EQ(defaults.settle_ms, 50);
    EXPECT_EQ(defaults.in_device, 0);
    EXPECT_EQ(defaults.in_enable, 0);
    EXPECT_EQ(defaults.drum_remap, 0);
    EXPECT_EQ(defaults.lead_in_ms, 250);
    EXPECT_EQ(defaults.lead_out_ms, 3000);
    const auto bytes = Config_To_Bytes(defaults);
    // The low byte comes first: the reset type 1 is at offset 4, the settle time 50 at 8, the
    // lead-in 250 (FA) at 24 and the lead-out 3000 (0BB8 hex, stored B8 0B) at 28.
    const std::array<uint8_t, 32> expected{0, 0, 0, 0, 1, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0,
                                           0, 0, 0, 0, 0, 0, 0, 0, 0xFA, 0, 0, 0, 0xB8, 0x0B, 0, 0};
    EXPECT_EQ(bytes, expected);
    Device_Config other;
    other.out_device = -1;
    other.reset_type = 3;
    other.drum_remap = 1;
    // 70000 does not fit in 16 bits, so a lead-out stored or read in two bytes would not survive
    // the round trip.
    other.lead_out_ms = 70000;
    const auto stored = Config_To_Bytes(other);
    EXPECT_EQ(Config_From_Bytes(stored.data(), stored.size()), other);
    // A device of -1 is stored in two's complement, so its low byte is FF.
    EXPECT_EQ(stored[0], 0xFF);
    // A record of another size counts as missing.
    uint8_t longer[36] = {};
    EXPECT_FALSE(Config_From_Bytes(longer, sizeof longer));
}

// Without a sequencer (no /dev/snd, as on CI) nothing opens and the player says so; with one,
// the listed ports are the sequencer's, never the player's own.
TEST(MidiAlsa, WithoutASequencerPlayingReportsTheDeviceAndTheProgramGoesOn) {
    const auto outputs = Midi_Alsa_Back_End::List_Ports(true);
    for (const auto& port : outputs) EXPECT_FALSE(port.name.starts_with("Tembrix:")) << port.name;
    // The rest needs a machine without outputs; with a sequencer present, the playback below could
    // open a real port.
    if (!outputs.empty()) GTEST_SKIP() << "this machine has a sequencer with outputs";
    Midi_Alsa_Back_End alsa;
    EXPECT_EQ(alsa.Output_Count(), 0);
    EXPECT_FALSE(alsa.Output_Name(0));
    EXPECT_FALSE(alsa.Open_Output(-1));
    EXPECT_FALSE(alsa.Send_Short(0x90, 60, 100));
    Recording_Hooks hooks;
    // No fixture prepares this test, so it installs its own hooks and clock.
    Install_Hooks(&hooks);
    Simulated_Time_Source clock;
    Clock_Install_Source(&clock);
    // A null back end selects the player's own, here ALSA, in place of a recording device an
    // earlier test may have left installed.
    MidiDev_Install_Back_End(nullptr);
    Seq_Init();
    const std::string path = std::string(::testing::TempDir()) + "/tembrix_alsa.mid";
    Write_File(path, Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).End()));
    // Opening reads just the file and works without a device; the failure comes when playing opens
    // the output.
    ASSERT_TRUE(Seq_Open(path));
    EXPECT_FALSE(Seq_Play());
    EXPECT_TRUE(hooks.Logged("Error opening midi device"));
    // Closing must succeed even though the playback did not start.
    EXPECT_TRUE(Player_Stop_And_Close());
    std::remove(path.c_str());
    // The clock and the hooks are local objects, so they are taken out before they go out of
    // scope; later tests would otherwise call through dangling pointers.
    Clock_Install_Source(nullptr);
    Install_Hooks(nullptr);
}

// The hand check of the ALSA back end (see the README): with TEMBRIX_MIDI_PORT naming an output
// port, such as "aseqdump:aseqdump", a generated file plays there in real time.
TEST(MidiAlsa, HandCheckPlaysAFileToTheNamedPort) {
    const char* wanted = std::getenv("TEMBRIX_MIDI_PORT");
    if (wanted == nullptr) GTEST_SKIP() << "set TEMBRIX_MIDI_PORT to a port name to play to it";
    const auto outputs = Midi_Alsa_Back_End::List_Ports(true);
    int32_t device = -1;
    // The position in the list is the device number the configuration takes. It is looked up by
    // name because it can change with the ports present.
    for (size_t i = 0; i < outputs.size(); ++i)
        if (outputs[i].name == wanted) device = int32_t(i);
    ASSERT_NE(device, -1) << "no output port named " << wanted;
    Device_Config config;
    config.out_device = device;
    config.reset_type = uint16_t(Reset_Type::GS);
    config.lead_in_ms = 250;
    config.lead_out_ms = 500;
    Config_Set(config);
    MidiDev_Install_Back_End(nullptr);
    // A null source brings back the real clock, without which the notes would not be heard in
    // time.
    Clock_Install_Source(nullptr);
    Seq_Init();
    // The GS reset, then at 120 BPM: program 20 on channel 1, C, E and G a quarter apart, each an
    // eighth long, a GM System On, and a bend up on channel 1 with the last note.
    const Bytes file = Smf0(Track()
                                .Event(0, {0xC0, 0x14})
                                .Event(0, {0x90, 60, 100})
                                .Event(240, {0x80, 60, 0})
                                .Event(240, {0x90, 64, 100})
                                .Event(240, {0x80, 64, 0})
                                .Event(240, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7})
                                .Event(0, {0xE0, 0x00, 0x50})
                                .Event(0, {0x90, 67, 100})
                                .Event(240, {0x80, 67, 0})
                                .End());
    const std::string path = std::string(::testing::TempDir()) + "/tembrix_hand_check.mid";
    Write_File(path, file);
    ASSERT_TRUE(Seq_Open(path));
    // The last note ends at tick 1200, 1.25 s at 120 BPM, to which the settle time, the lead-in
    // and the lead-out are added.
    ASSERT_TRUE(Seq_Play());
    // Playing returns before the file has been heard. Without this wait the close below would cut
    // the playback short.
    Seq_Wait_State(Seq_Status::Stop);
    EXPECT_TRUE(Player_Stop_And_Close());
    std::remove(path.c_str());
    // The configuration outlives the test, so the defaults go back in and later tests do not get
    // the chosen port or the GS reset.
    Config_Set(Device_Config{});
}

}  // namespace
