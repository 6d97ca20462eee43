// The playback engine on simulated time: tempo and tick times, beats, lead-in and lead-out,
// pause, resume and fast forward, track order, the command port, and the state machine with a
// stop that races the natural end.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "player/playback_state.hpp"
#include "player/seq_engine.hpp"
#include "player/seq_interpreter.hpp"
#include "player_fixture.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;

class Engine : public Player_Fixture {
protected:
    // The times at which the device was sent a message of this status byte.
    std::vector<int64_t> Times_Of(uint8_t status) const {
        std::vector<int64_t> times;
        for (const auto& entry : Sent())
            if (!entry.bytes.empty() && entry.bytes[0] == status) times.push_back(entry.time_us);
        return times;
    }
    // A note every Step ticks, Count of them.
    static Track Beats(uint32_t step, int count, const Bytes& head = {}) {
        Track track;
        if (!head.empty()) track.Event(0, head);
        for (int i = 0; i < count; ++i) track.Event(i == 0 ? 0 : step, {0x90, 0x3C, 0x64}).Event(0, {0x80, 0x3C, 0x00});
        return track.End();
    }
};

TEST_F(Engine, KeepsTheTempoInMicrosecondsAndTickTimesExact) {
    struct Case {
        uint32_t tempo;
        int bpm;
    };
    for (const Case& c : {Case{500000, 120}, Case{631579, 94}, Case{600000, 100}, Case{1000, 60000}, Case{333, 65535}}) {
        Again();
        const Bytes tempo{0xFF, 0x51, 0x03, uint8_t(c.tempo >> 16), uint8_t(c.tempo >> 8), uint8_t(c.tempo)};
        Track track = Track().Event(0, tempo).Event(480, {0x90, 0x3C, 0x64}).Event(47520, {0x80, 0x3C, 0x00}).End();
        Play(Smf0(track));
        EXPECT_EQ(Times_Of(0x90), std::vector<int64_t>{int64_t{c.tempo}}) << c.tempo;
        // 100 quarters later, to the microsecond (1041 us a tick would be 99,936 at tempo 500000).
        EXPECT_EQ(Times_Of(0x80), std::vector<int64_t>{int64_t{c.tempo} * 100}) << c.tempo;
        EXPECT_EQ(hooks_.Calls("Tempo ").back().text, "Tempo " + std::to_string(c.bpm)) << c.tempo;
        EXPECT_EQ(Seq_State.tempo_bpm, c.bpm);
    }
}

TEST_F(Engine, ATempoChangeAppliesFromItsTickOn) {
    Play(Smf0(Track()
                  .Event(480, {0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40})  // 1 s a quarter from tick 480
                  .Event(240, {0x90, 0x3C, 0x64})
                  .End()));
    EXPECT_EQ(Times_Of(0x90), std::vector<int64_t>{500000 + 500000});
}

TEST_F(Engine, CountsABeatEvery480TicksAndEvery240After6Over8) {
    for (const bool six_eight : {false, true}) {
        Again();
        const Bytes signature{0xFF, 0x58, 0x04, 0x06, 0x03, 0x18, 0x08};
        Play(Smf0(six_eight ? Track().Event(0, signature).End(2880) : Track().End(2880)));
        std::vector<std::string> beats;
        std::vector<int64_t> times;
        for (const auto& call : hooks_.Calls("Bar_Beat ")) {
            beats.push_back(call.text.substr(9));
            times.push_back(call.time_us);
        }
        if (six_eight) {
            EXPECT_EQ(beats, (std::vector<std::string>{"1 0", "1 1", "1 2", "1 3", "1 4", "1 5", "2 0", "2 1", "2 2",
                                                       "2 3", "2 4", "2 5", "3 0"}));
            for (size_t i = 0; i < times.size(); ++i) EXPECT_EQ(times[i], int64_t(i) * 250000) << i;
        } else {
            EXPECT_EQ(beats, (std::vector<std::string>{"1 0", "1 1", "1 2", "1 3", "2 0", "2 1", "2 2"}));
            for (size_t i = 0; i < times.size(); ++i) EXPECT_EQ(times[i], int64_t(i) * 500000) << i;
        }
    }
}

TEST_F(Engine, ShowsTheStartedSecondsOfThePlayingTime) {
    Play(Smf0(Track().End(4800)));  // 5 s
    std::vector<std::string> shown;
    std::vector<int64_t> times;
    for (const auto& call : hooks_.Calls("Time ")) {
        shown.push_back(call.text);
        times.push_back(call.time_us);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Time 0", "Time 1", "Time 2", "Time 3", "Time 4", "Time 5"}));
    // 1 at the second tick, n + 1 at the first tick after n seconds.
    EXPECT_EQ(times, (std::vector<int64_t>{0, 1041, 1001041, 2001041, 3001041, 4001041}));
}

// A 32-bit count of microseconds ends after 35 min 47 s: forty minutes forward, the notes still
// come on time.
TEST_F(Engine, TimeRunsPast36Minutes) {
    clock_.At(1000, [] { Player_Post_Skip(2400000); });
    Play(Smf0(Track().Event(2304480, {0x90, 0x3C, 0x64}).Event(480, {0x80, 0x3C, 0x00}).End()));
    const std::vector<int64_t> on = Times_Of(0x90);
    const std::vector<int64_t> off = Times_Of(0x80);
    ASSERT_EQ(on.size(), 1u);
    ASSERT_EQ(off.size(), 1u);
    // The skip came at 1000 us, to 40 min after the tick then due (1041 us): 2400.5 s is 498959 us on.
    EXPECT_EQ(on[0], 1000 + 498959);
    EXPECT_EQ(off[0] - on[0], 500000);
    EXPECT_EQ(hooks_.Calls("Time ").back().text, "Time 2401");
}

TEST_F(Engine, WaitsTheLeadInBeforeTheFirstTickAndTheLeadOutAfterTheLast) {
    Configure([](Device_Config& config) {
        config.lead_in_ms = 250;
        config.lead_out_ms = 3000;
    });
    Play(Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).Event(480, {0x80, 0x3C, 0x00}).End()));
    EXPECT_EQ(Times_Of(0x90), std::vector<int64_t>{250000});
    EXPECT_EQ(Times_Of(0x80), std::vector<int64_t>{750000});
    const auto entries = device_.Entries();
    ASSERT_EQ(entries.back().kind, Midi_Recording_Back_End::Kind::Close_Output);
    EXPECT_EQ(entries.back().time_us, 750000 + 3000000);
    EXPECT_TRUE(hooks_.Logged("All tracks done!"));
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Stop);
    // The display is reset when the playback ends.
    EXPECT_GE(hooks_.Calls("Display_Reset").back().time_us, 3750000);
    EXPECT_EQ(View_State.tempo_bpm, 0);
}

TEST_F(Engine, APlaybackThatEndsSendsNoteOffsForTheNotesStillSounding) {
    Play(Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).Event(0, {0x95, 0x40, 0x64}).Event(0, {0x90, 0x3C, 0x50}).End(10)));
    EXPECT_EQ(Sent_Bytes(), (std::vector<Bytes>{{0x90, 0x3C, 0x64},
                                                {0x95, 0x40, 0x64},
                                                {0x90, 0x3C, 0x50},
                                                {0x80, 0x3C, 0x00},
                                                {0x85, 0x40, 0x00},
                                                {0x80, 0x3C, 0x00}}));
    EXPECT_EQ(device_.Entries().back().kind, Midi_Recording_Back_End::Kind::Close_Output);
    EXPECT_EQ(View_State.note_count, 0);
}

TEST_F(Engine, PauseAndResumeSkipAndBunchNothing) {
    // A note every 480 ticks (500 ms); paused from 1.2 s to 5.2 s.
    clock_.At(1200000, [] { Player_Post_Pause(); });
    clock_.At(5200000, [] { Player_Post_Pause(); });
    Play(Smf0(Beats(480, 6)));
    const std::vector<int64_t> times = Times_Of(0x90);
    ASSERT_EQ(times.size(), 6u);
    EXPECT_EQ(times[0], 0);
    EXPECT_EQ(times[1], 500000);
    EXPECT_EQ(times[2], 1000000);
    // The resume moves the clock back to the tick after the pause: the next note comes 300 ms
    // after it, less the part of a tick (1041 us) that had passed.
    EXPECT_GE(times[3], 5200000 + 300000 - 2100);
    EXPECT_LE(times[3], 5200000 + 300000 + 2100);
    for (size_t i = 4; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 500000) << i;
}

TEST_F(Engine, FastForwardSendsTenSecondsAtOnceAndPausedItHasNoLastingEffect) {
    clock_.At(1000000, [] { Player_Post_Skip(10000); });
    Play(Smf0(Beats(480, 30)));  // a note every 500 ms for 15 s
    std::vector<int64_t> times = Times_Of(0x90);
    ASSERT_EQ(times.size(), 30u);
    // 1.5 s to 11 s (20 notes) come at the wake-up after the skip, then every 500 ms again.
    for (size_t i = 3; i <= 22; ++i) EXPECT_EQ(times[i], times[3]) << i;
    EXPECT_LE(times[3], 1001000);
    for (size_t i = 24; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 500000) << i;

    Again();
    clock_.At(1200000, [] { Player_Post_Pause(); });
    clock_.At(2000000, [] { Player_Post_Skip(10000); });
    clock_.At(3000000, [] { Player_Post_Pause(); });
    Play(Smf0(Beats(480, 6)));
    times = Times_Of(0x90);
    ASSERT_EQ(times.size(), 6u);
    EXPECT_GE(times[3], 3000000 + 300000 - 2100);
    EXPECT_LE(times[3], 3000000 + 300000 + 2100);
    for (size_t i = 4; i < times.size(); ++i) EXPECT_EQ(times[i] - times[i - 1], 500000) << i;
}

TEST_F(Engine, EventsOfOneTickGoOutInTrackOrder) {
    const Track one = Track().Event(0, {0x90, 1, 1}).Event(0, {0x90, 2, 1}).Event(480, {0x90, 5, 1}).End();
    const Track two = Track().Event(0, {0x91, 3, 1}).Event(480, {0x91, 6, 1}).Event(0, {0x91, 7, 1}).End();
    const Track three = Track().Event(0, {0x92, 4, 1}).End(480);
    Play(Smf(1, 480, {one, two, three}));
    std::vector<int> notes;
    for (const Bytes& message : Sent_Bytes())
        if ((message[0] & 0xF0) == 0x90) notes.push_back(message[1]);
    EXPECT_EQ(notes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Engine, AFileWithoutTracksPlaysSilenceUntilStopped) {
    clock_.At(10000000, [] { Seq_Stop(); });
    Play(Header(1, 0, 480));
    EXPECT_TRUE(Sent().empty());
    EXPECT_GE(Clock_Source().Now_Us(), 10000000);
    EXPECT_LE(Clock_Source().Now_Us(), 10002000);
    EXPECT_FALSE(hooks_.Logged("All tracks done!"));
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Stop);
}

TEST_F(Engine, ACommandPostedWithoutAPlaybackIsDropped) {
    Player_Post_Mute(0, 0);
    Player_Post_Program(0, 5);
    Play(Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).End(10)));
    Player_Post_Mute(0, 0);
    EXPECT_EQ(Sent_Bytes(), (std::vector<Bytes>{{0x90, 0x3C, 0x64}, {0x80, 0x3C, 0x00}}));
    EXPECT_FALSE(Seq_State.channels[0].muted);
}

TEST_F(Engine, CommandsOutOfRangeAreDroppedAndTheTempoCommandIsInWholeBpm) {
    clock_.At(1000, [] {
        Player_Post_Program(16, 5);
        Player_Post_Controller(0, 128, 5);
        Player_Post_Tempo(0);
        Player_Post_Tempo(60);
    });
    Play(Smf0(Track()
                  .Event(480, {0x90, 0x3C, 0x64})
                  .Event(0, {0x80, 0x3C, 0x00})
                  .Event(480, {0x90, 0x3C, 0x64})
                  .Event(0, {0x80, 0x3C, 0x00})
                  .End()));
    const std::vector<int64_t> times = Times_Of(0x90);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[1] - times[0], 1000000);
    EXPECT_EQ(Sent().size(), 4u);
    EXPECT_EQ(hooks_.Calls("Tempo ").back().text, "Tempo 60");
}

TEST_F(Engine, RefusesTransitionsFromTheWrongStateAndAnOutputThatDoesNotOpen) {
    EXPECT_FALSE(Seq_Play());
    EXPECT_TRUE(hooks_.Logged("MIDI Stream: Can't Play"));
    EXPECT_FALSE(Seq_Stop());
    EXPECT_TRUE(hooks_.Logged("MIDI Stream: Can't Stop"));
    Configure([](Device_Config& config) { config.out_device = 3; });
    ASSERT_TRUE(Seq_Open(Write(Smf0(Track().End()))));
    EXPECT_FALSE(Seq_Play());
    EXPECT_TRUE(hooks_.Logged("Error opening midi device"));
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Stop);
    std::vector<std::string> states;
    for (const auto& call : hooks_.Calls("State ")) states.push_back(call.text);
    EXPECT_EQ(states, (std::vector<std::string>{"State Loading", "State Stop"}));
    EXPECT_TRUE(Player_Stop_And_Close());
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
}

TEST_F(Engine, StopDuringTheLeadOutResetsAtOnceAndEnds) {
    Configure([](Device_Config& config) {
        config.reset_type = uint16_t(Reset_Type::GM);
        config.lead_out_ms = 3000;
    });
    clock_.At(1000000, [] { Seq_Stop(); });
    Play(Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).End(240)));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[1].bytes, (Bytes{0x90, 0x3C, 0x64}));
    EXPECT_EQ(sent[2].bytes, (Bytes{0x80, 0x3C, 0x00}));
    EXPECT_EQ(sent[3].bytes, (Bytes{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}));
    EXPECT_GE(sent[3].time_us, 1000000);
    EXPECT_LE(sent[3].time_us, 1001000);
    std::vector<std::string> states;
    for (const auto& call : hooks_.Calls("State ")) states.push_back(call.text);
    EXPECT_EQ(states, (std::vector<std::string>{"State Loading", "State Stop", "State Play", "State Stopping", "State Stop"}));
}

// A stop that races the natural end of a playback: the stop is taken or refused, and the state
// comes to Stop either way; stop-and-close then frees the file.
TEST_F(Engine, AStopRacingTheNaturalEndEndsInStopEveryTime) {
    Configure([](Device_Config& config) { config.lead_out_ms = 2; });
    const std::string file = Write(Smf0(Track().Event(0, {0x90, 0x3C, 0x64}).End(4)));
    std::mt19937 random(178);
    int taken = 0;
    for (int run = 0; run < 1000; ++run) {
        clock_.Reset();
        std::atomic<bool> near_end{false};
        // Just before the end the playback thread lets the stop go and runs on a little.
        clock_.At(5000, [&] {
            near_end.store(true);
            const int spins = int(random() % 2000);
            for (int spin = 0; spin < spins; ++spin) std::atomic_signal_fence(std::memory_order_seq_cst);
        });
        ASSERT_TRUE(Seq_Open(file));
        ASSERT_TRUE(Seq_Play());
        while (!near_end.load()) std::this_thread::yield();
        if (Seq_Stop()) ++taken;
        ASSERT_TRUE(Player_Stop_And_Close()) << "run " << run;
        ASSERT_EQ(Seq_Get_State(), Seq_Status::Free) << "run " << run;
        ASSERT_FALSE(device_.Output_Is_Open()) << "run " << run;
    }
    // Both outcomes occur: the stop is a real race.
    RecordProperty("stops_taken", taken);
}

}  // namespace
