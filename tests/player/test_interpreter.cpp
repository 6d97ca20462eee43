// The event interpreter, through playbacks of small files into the recording back end: channel
// messages with running status, SysEx and meta events, mute and drum remapping, and the tracks
// whose data is malformed.
#include <gtest/gtest.h>

#include "player/playback_state.hpp"
#include "player/seq_engine.hpp"
#include "player/seq_interpreter.hpp"
#include "player_fixture.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;

// Builds small MIDI files in memory, plays them to the end against a simulated clock, and then
// compares what reached the device, the display hooks and the sequencer's state. Tracks are
// written event by event, each with its delta time in ticks, and wrapped into a file before the
// playback. User commands are posted from clock callbacks, so they arrive at a known time in the
// middle of a playback. The expected bytes also cover what the player adds itself, such as the
// note-offs for notes still sounding at the end. A test that plays more than once calls Again()
// between the playbacks.
class Interpreter : public Player_Fixture {};

TEST_F(Interpreter, RunningStatusContinuesANoteOnAndVelocity0ErasesTheNote) {
    // The second event is 00 3C 00: delta 0, then key and velocity with the status byte left out.
    Play(Smf0(Track().Raw({0x00, 0x90, 0x3C, 0x64, 0x00, 0x3C, 0x00}).End()));
    // The status byte is put back for the device, and velocity 0 stays a note-on instead of
    // becoming 0x80. No closing note-off follows, so the note already counted as ended.
    EXPECT_EQ(Sent_Bytes(), (std::vector<Bytes>{{0x90, 0x3C, 0x64}, {0x90, 0x3C, 0x00}}));
    std::vector<std::string> drawn;
    for (const auto& call : hooks_.Calls("Note ")) drawn.push_back(call.text);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Note 0 60 100", "Note 0 60 0"}));
    EXPECT_EQ(View_State.note_count, 0);
}

// The status 0x91 has to outlive both the SysEx and the text event, since the two bare data pairs
// after them depend on it.
TEST_F(Interpreter, DataBytesAfterASysExContinueTheChannelMessageBeforeIt) {
    Play(Smf0(Track()
                  .Event(0, {0x91, 0x3C, 0x64})
                  .Event(0, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7})
                  .Event(0, {0x40, 0x00})
                  .Event(0, {0xFF, 0x01, 0x02, 'h', 'i'})
                  .Event(0, {0x3C, 0x00})
                  .End()));
    // The SysEx goes out without its length byte 0x05, and the text event does not reach the
    // device.
    EXPECT_EQ(Sent_Bytes(), (std::vector<Bytes>{{0x91, 0x3C, 0x64},
                                                {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7},
                                                {0x91, 0x40, 0x00},
                                                {0x91, 0x3C, 0x00}}));
    // The SysEx is a GM System On: it is passed on and also read by the player, which reports the
    // new mode once.
    ASSERT_EQ(hooks_.Calls("Mode ").size(), 1u);
    EXPECT_EQ(hooks_.Calls("Mode ")[0].text, "Mode 1");
    ASSERT_EQ(hooks_.Calls("Text ").size(), 1u);
    EXPECT_EQ(hooks_.Calls("Text ")[0].text, "Text hi");
}

// The bare 0x06 is a program change by running status, which takes one data byte where a note
// takes two.
TEST_F(Interpreter, SendsEveryKindOfChannelMessageAndF7BytesAsTheyAre) {
    Play(Smf0(Track()
                  .Event(0, {0x83, 0x40, 0x10})
                  .Event(0, {0xA3, 0x40, 0x20})
                  .Event(0, {0xB3, 0x07, 0x64})
                  .Event(0, {0xB3, 0x0A, 0xFF})
                  .Event(0, {0xC3, 0x05})
                  .Event(0, {0x06})
                  .Event(0, {0xD3, 0x30})
                  .Event(0, {0xE3, 0x00, 0x40})
                  .Event(0, {0xF7, 0x02, 0xF8, 0xFA})
                  .Event(0, {0xF7, 0x00})
                  .End()));
    // A controller value above 127 goes out as 0. An F7 event sends its bytes without the F7 and
    // the length, and an empty one sends nothing.
    EXPECT_EQ(Sent_Bytes(), (std::vector<Bytes>{{0x83, 0x40, 0x10},
                                                {0xA3, 0x40, 0x20},
                                                {0xB3, 0x07, 0x64},
                                                {0xB3, 0x0A, 0x00},
                                                {0xC3, 0x05},
                                                {0xC3, 0x06},
                                                {0xD3, 0x30},
                                                {0xE3, 0x00, 0x40},
                                                {0xF8, 0xFA}}));
    // The display's channel state is reset at the end of the playback; the sequencer's keeps
    // what the file set.
    EXPECT_EQ(Seq_State.channels[3].controller[7], 0x64);
    // The state keeps the value as read from the file, 0xFF, although the device was sent 0.
    EXPECT_EQ(Seq_State.channels[3].controller[10], 0xFF);
    EXPECT_EQ(Seq_State.channels[3].program, 6);
}

// Channels count from 0 here, so 2 is the channel of status 0xB2. The second argument is 0 to mute
// and 1 to unmute.
TEST_F(Interpreter, AMutedChannelsVolumeIsHeldBackAndSentOnUnmuting) {
    clock_.At(1000, [] { Player_Post_Mute(2, 0); });
    clock_.At(3000, [] { Player_Post_Mute(2, 1); });
    // 480 ticks at 120 BPM: 2 ms is 1.92 ticks; the volume comes at tick 2 (2083 us).
    Play(Smf(0, 480, {Track().Event(2, {0xB2, 0x07, 0x5A}).Event(0, {0xB3, 0x07, 0x50}).End(10)}));
    // Muting sends volume 0 at once. The file's 0x5A for the muted channel is remembered but not
    // sent, while channel 3's volume passes, and unmuting sends the remembered value.
    std::vector<Bytes> expected{{0xB2, 0x07, 0x00}, {0xB3, 0x07, 0x50}, {0xB2, 0x07, 0x5A}};
    EXPECT_EQ(Sent_Bytes(), expected);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    // The mute must go out while the player waits for tick 2, not together with the next event.
    EXPECT_GE(sent[0].time_us, 1000);
    EXPECT_LT(sent[0].time_us, 2083);
    EXPECT_EQ(sent[1].time_us, 2083);
    // The track ends at tick 12, 12.5 ms in, so the unmuting at 3 ms still falls within the
    // playback; it may take up to 1 ms.
    EXPECT_GE(sent[2].time_us, 3000);
    EXPECT_LE(sent[2].time_us, 4000);
}

TEST_F(Interpreter, SoloMutesTheOtherChannelsAndResendRestoresTheFilesValues) {
    // The four commands are 1 ms apart so that their messages come in a fixed order, and the
    // track's 20 ticks, about 20.8 ms, leave room for them.
    clock_.At(1000, [] { Player_Post_Solo(5); });
    clock_.At(2000, [] { Player_Post_Program(1, 40); });
    clock_.At(3000, [] { Player_Post_Resend(); });
    clock_.At(4000, [] { Player_Post_Unmute_All(); });
    Play(Smf(0, 480, {Track().Event(0, {0xB1, 0x00, 0x08}).Event(0, {0xC1, 0x13}).Event(0, {0xB5, 0x07, 0x30}).End(20)}));
    std::vector<Bytes> expected{{0xB1, 0x00, 0x08}, {0xC1, 0x13}, {0xB5, 0x07, 0x30}};
    // A solo sends a volume on all 16 channels: 0 on the others and the file's own 0x30 on channel
    // 5.
    for (int channel = 0; channel < 16; ++channel)
        expected.push_back({uint8_t(0xB0 | channel), 0x07, uint8_t(channel == 5 ? 0x30 : 0)});
    expected.push_back({0xC1, 40});
    // Resending goes back to the file's bank and program: channel 1 returns to 0x13, so the posted
    // program 40 did not replace the remembered one. No volumes are sent, which leaves the solo in
    // force.
    for (int channel = 0; channel < 16; ++channel) {
        expected.push_back({uint8_t(0xB0 | channel), 0x00, uint8_t(channel == 1 ? 8 : 0)});
        expected.push_back({uint8_t(0xB0 | channel), 0x20, 0x00});
        expected.push_back({uint8_t(0xC0 | channel), uint8_t(channel == 1 ? 0x13 : 0)});
    }
    // Channels for which the file set no volume come back at 127.
    for (int channel = 0; channel < 16; ++channel)
        expected.push_back({uint8_t(0xB0 | channel), 0x07, uint8_t(channel == 5 ? 0x30 : 127)});
    EXPECT_EQ(Sent_Bytes(), expected);
}

TEST_F(Interpreter, DrumRemappingPlaysAGsRhythmChannelOnChannel10BetweenProgramChanges) {
    Configure([](Device_Config& config) { config.drum_remap = 1; });
    // The SysEx makes channel 3 (status nibble 2) a rhythm channel. Its checksum covers the
    // address and the data: 40 + 13 + 15 + 01 = 69 hex, and 80 - 69 = 17.
    const Track track = Track()
                            .Event(0, {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x13, 0x15, 0x01, 0x17, 0xF7})
                            .Event(0, {0xC2, 0x10})
                            .Event(0, {0x92, 0x24, 0x64})
                            .Event(0, {0x82, 0x24, 0x00})
                            .Event(0, {0xC9, 0x10})
                            .Event(0, {0x92, 0x26, 0x64})
                            .Event(0, {0x93, 0x24, 0x64})
                            .End();
    Play(Smf0(track));
    // The first remapped note is wrapped in program changes: channel 10 gets channel 3's kit 0x10,
    // plays the note, and returns to its own program 0. The note-off moves to channel 10 too but
    // needs no kit.
    const std::vector<Bytes> expected{{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x13, 0x15, 0x01, 0x17, 0xF7},
                                      {0xC2, 0x10},
                                      {0xC9, 0x10},
                                      {0x99, 0x24, 0x64},
                                      {0xC9, 0x00},
                                      {0x89, 0x24, 0x00},
                                      {0xC9, 0x10},
                                      // Channel 10 has channel 3's kit now: no program changes.
                                      {0x99, 0x26, 0x64},
                                      // Channel 4 is no drum channel.
                                      {0x93, 0x24, 0x64},
                                      // The notes still sounding end on the channels they play on.
                                      {0x89, 0x26, 0x00},
                                      {0x83, 0x24, 0x00}};
    EXPECT_EQ(Sent_Bytes(), expected);

    // Without remapping the rhythm channel plays on its own channel.
    Configure([](Device_Config&) {});
    Again();
    Play(Smf0(track));
    // The note-on follows the SysEx and the program change directly, with no kit change in
    // between.
    EXPECT_EQ(Sent_Bytes()[2], (Bytes{0x92, 0x24, 0x64}));
}

TEST_F(Interpreter, ATrackWhoseEventPassesItsChunkEndsThereAndTheOthersPlayOn) {
    struct Case {
        const char* what;
        Track broken;
    };
    // Each track first starts a note and then breaks off without an end-of-track event, so the
    // result is the same whatever cut it short. The five-byte delta time is over the four bytes
    // the file format allows, and the SysEx claims 16 bytes where two follow.
    const Case cases[] = {
        {"a note-on without its velocity", Track().Event(0, {0x90, 0x3C, 0x64}).Event(480, {0x90, 0x3E})},
        {"a note-on by running status without its velocity", Track().Event(0, {0x90, 0x3C, 0x64}).Event(480, {0x3E})},
        {"a delta time cut off", Track().Event(0, {0x90, 0x3C, 0x64}).Raw({0x83})},
        {"a delta time of five bytes", Track().Event(0, {0x90, 0x3C, 0x64}).Raw({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3E, 0x64})},
        {"a SysEx longer than its chunk", Track().Event(0, {0x90, 0x3C, 0x64}).Event(480, {0xF0, 0x10, 0x7E, 0xF7})},
        {"a meta event longer than its chunk", Track().Event(0, {0x90, 0x3C, 0x64}).Event(480, {0xFF, 0x01, 0x05, 'a'})},
        {"a meta event without its length", Track().Event(0, {0x90, 0x3C, 0x64}).Event(480, {0xFF, 0x51})},
        {"no end of track", Track().Event(0, {0x90, 0x3C, 0x64})},
    };
    // This track runs to tick 960, past the break at 480, and so shows that the other track plays
    // on.
    const Track other = Track().Event(0, {0x91, 0x40, 0x64}).Event(960, {0x81, 0x40, 0x00}).End();
    for (const Case& c : cases) {
        Again();
        Play(Smf(1, 480, {c.broken, other}));
        // Nothing of the cut event is sent, not even the 0x3E that was there. The broken track's
        // first note sounds on until the player ends it after the other track's last event.
        const std::vector<Bytes> expected{{0x90, 0x3C, 0x64}, {0x91, 0x40, 0x64}, {0x81, 0x40, 0x00}, {0x80, 0x3C, 0x00}};
        EXPECT_EQ(Sent_Bytes(), expected) << c.what;
        bool reported = false;
        // The offset differs from case to case, so just the start and the end of the line are
        // compared. Tracks are numbered from 1 in it.
        for (const std::string& line : hooks_.Debug_Lines())
            reported = reported || (line.starts_with("Track 1 ends at offset ") && line.ends_with("past the end of its chunk"));
        EXPECT_TRUE(reported) << c.what;
        EXPECT_TRUE(hooks_.Logged("All tracks done!")) << c.what;
    }
}

TEST_F(Interpreter, AnUnknownSystemEventEndsThePlayback) {
    Play(Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).Event(0, {0xF4}).Event(0, {0x90, 0x3E, 0x64}).End(480)));
    // The second note-on, at the same tick as the F4, is not sent, and the player ends the first
    // note itself.
    EXPECT_EQ(Sent_Bytes(), (std::vector<Bytes>{{0x90, 0x3C, 0x64}, {0x80, 0x3C, 0x00}}));
    EXPECT_TRUE(hooks_.Logged("Unknown System Event"));
    EXPECT_TRUE(hooks_.Logged("All tracks done!"));
}

// The events with a too short length, a time signature of 2 bytes and a tempo of 2, must change
// nothing either.
TEST_F(Interpreter, IgnoresATempoOf0AndATimeSignatureOverA2To15Denominator) {
    Play(Smf0(Track()
                  .Event(0, {0xFF, 0x51, 0x03, 0x00, 0x00, 0x00})
                  .Event(0, {0xFF, 0x58, 0x04, 0x03, 0x10, 0x18, 0x08})
                  .Event(0, {0xFF, 0x58, 0x04, 0x03, 0x0F, 0x18, 0x08})
                  .Event(0, {0xFF, 0x58, 0x02, 0x05, 0x02})
                  .Event(0, {0xFF, 0x51, 0x02, 0x07, 0xA1})
                  .Event(480, {0x90, 0x3C, 0x64})
                  .End()));
    ASSERT_EQ(Sent().size(), 2u);
    // Tick 480 is one quarter, 500000 us at the default 120 BPM. A tempo of 0 taken as it is would
    // have put the note at time 0.
    EXPECT_EQ(Sent()[0].time_us, 500000);
    EXPECT_EQ(Seq_State.tempo_us, 500000u);
    // The signature with 5 beats came last but was too short, so the 3 of the one before it stays.
    EXPECT_EQ(Seq_State.beats_per_bar, 3);
    // The denominator is stored as a power of two: exponent 15 gives 32768, the largest accepted,
    // and exponent 16 was passed over.
    EXPECT_EQ(Seq_State.beat_unit, 1 << 15);
}

}  // namespace
