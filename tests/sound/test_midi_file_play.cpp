// The MIDI file player on the virtual device: the timeline of a file (tempo map, tracks merged by
// time), the playing state, the release of sounding notes on a stop, the one playing slot, the
// refusals, and one run on the real clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>

#include "sound/midi_file_play.hpp"
#include "support/midi_file_bytes.hpp"
#include "sound/sound_fixture.hpp"
#include "support/temporary_directory.hpp"

namespace {

using midi_bytes::Track;

// A clock that runs at once: every sleep advances the time by its length, except beyond Hold,
// where a sleep only yields, so the player waits there until it is stopped.
class Fake_Clock final : public Midi_File_Play::Clock {
public:
    // The player's thread and the test's thread both use the clock, so every member function takes
    // the mutex.
    double Now() override {
        std::lock_guard guard(mutex_);
        return now_;
    }
    // For example, with the hold at 1000.6 and the time at 1000.5, a sleep of 0.25 would end at
    // 1000.75: the time stays at 1000.5 and held_ is set. The caller finds its moment not yet come
    // and must sleep again.
    void Sleep(double seconds) override {
        {
            std::lock_guard guard(mutex_);
            if (now_ + seconds <= hold_) {
                now_ += seconds;
                return;
            }
            // Stays set from here on, so a test that polls Held cannot miss the moment.
            held_ = true;
        }
        // The real wait happens after the lock is released; otherwise Now and Held would be
        // blocked during it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Hold_At(double t) {
        std::lock_guard guard(mutex_);
        // The hold is a clock reading, not a time from the start of the file. The clock begins at
        // 1000.0, so 1000.6 means 0.6 seconds into the first file played.
        hold_ = t;
    }
    bool Held() {
        std::lock_guard guard(mutex_);
        return held_;
    }

private:
    std::mutex mutex_;
    double now_ = 1000.0;
    // Without a call of Hold_At no finite sleep reaches the limit, and a file plays through
    // without real waiting.
    double hold_ = std::numeric_limits<double>::infinity();
    bool held_ = false;
};

// A virtual device whose outputs log each message with the fake clock's time.
class Stamping_Device final : public Midi_Virtual_Device::Virtual_Device {
public:
    explicit Stamping_Device(std::shared_ptr<Fake_Clock> clock) : clock_(std::move(clock)) {}
    struct Entry {
        double time;
        std::string bytes;
    };
    // Returns a copy made under the lock, so a test can walk through it while the player's thread
    // goes on sending.
    std::vector<Entry> Log() {
        std::lock_guard guard(mutex_);
        return log_;
    }
    // The base class still opens the real virtual port, so Open_Outputs keeps counting; the
    // wrapper only adds the log. Each wrapper refers to this device, which must therefore outlive
    // its ports.
    std::unique_ptr<Midi_IO::Output_Port> Open_Output(std::size_t index) override {
        return std::make_unique<Port>(*this, Virtual_Device::Open_Output(index));
    }

private:
    struct Port final : Midi_IO::Output_Port {
        Port(Stamping_Device& d, std::unique_ptr<Midi_IO::Output_Port> p) : device(d), port(std::move(p)) {}
        void Send_Short(uint32_t message) override {
            // The packed message is split again so that short and long messages are logged alike,
            // as plain bytes. Unpack's length cuts off the data bytes that the status does not
            // use, so a program change is logged with two bytes.
            const Midi_IO::Short_Bytes b = Midi_IO::Unpack(message);
            device.Record(std::vector<uint8_t>(b.bytes, b.bytes + b.length));
            port->Send_Short(message);
        }
        void Send_Long(std::span<const uint8_t> bytes) override {
            device.Record(std::vector<uint8_t>(bytes.begin(), bytes.end()));
            port->Send_Long(bytes);
        }
        void Close() override { port->Close(); }
        Stamping_Device& device;
        std::unique_ptr<Midi_IO::Output_Port> port;
    };
    void Record(const std::vector<uint8_t>& bytes) {
        // The clock is read before this device's mutex is taken, so the two locks are never held
        // together. The subtraction takes off the clock's first reading, which makes the logged
        // times start at 0.
        const double t = clock_->Now() - 1000.0;
        std::lock_guard guard(mutex_);
        log_.push_back({t, sound_test::Hex(bytes)});
    }

    std::shared_ptr<Fake_Clock> clock_;
    std::mutex mutex_;
    std::vector<Entry> log_;
};

// Polls every millisecond on the real steady clock and gives up after ten seconds, so a player
// that never finishes fails the test instead of hanging it.
bool Wait_Until(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class Player_Test : public sound_test::Sound_Test {
protected:
    void SetUp() override {
        Sound_Test::SetUp();
        clock_ = std::make_shared<Fake_Clock>();
        stamping_ = std::make_shared<Stamping_Device>(clock_);
        stamping_->Add_Output_Port({"Synth A:Port 1"});
        // Replaces the device that the base SetUp installed. The sound modules are then reset once
        // more, so that they start up with this device as the back end.
        Midi_IO::Install_Back_End(stamping_);
        Reset_Sound();
        Midi_File_Play::Set_Clock(clock_);
    }
    void TearDown() override {
        // The player is stopped first, while its clock and its device are still in place.
        Midi_File_Play::Stop();
        Midi_File_Play::Set_Clock(nullptr);
        Sound_Test::TearDown();
    }

    // Division 96; the tempo track: 500000 from tick 0, 250000 from tick 96. Track 2: a note
    // at tick 0 ended at 192; track 3: a note at tick 96 that never ends.
    std::string Two_Tempo_File() {
        const std::string name = dir_.File("tempo.mid");
        midi_bytes::Write_File(name, midi_bytes::File_Bytes(96, {
            Track{{0, midi_bytes::Tempo(500000)}, {96, midi_bytes::Tempo(250000)}},
            Track{{0, {0x90, 60, 100}}, {192, {0x80, 60, 0}}},
            Track{{96, {0x91, 64, 90}}},
        }));
        return name;
    }

    std::shared_ptr<Fake_Clock> clock_;
    std::shared_ptr<Stamping_Device> stamping_;
    Temporary_Directory dir_;
};

TEST_F(Player_Test, TempoMapAndMergedTracksGiveTheTimes) {
    const std::vector<Midi_File_Play::Timed_Event> timeline = Midi_File_Play::Read_Timeline(Two_Tempo_File());
    // The tempo changes shape the times but are not events of the timeline, so three notes'
    // messages remain out of five entries.
    ASSERT_EQ(timeline.size(), 3u);
    // At 96 ticks a quarter, 500000 microseconds a quarter bring tick 96 to 0.5 seconds. The next
    // 96 ticks run at 250000 and take 0.25 seconds, so tick 192 falls at 0.75.
    const double times[] = {0.0, 0.5, 0.75};
    // The third track's note comes between the two messages of the second track, so the events are
    // ordered by time and not track by track.
    const uint8_t status[] = {0x90, 0x91, 0x80};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(timeline[i].Time, times[i], 1e-12) << i;
        EXPECT_EQ(timeline[i].Bytes[0], status[i]) << i;
    }
}

TEST_F(Player_Test, TimelineKeepsEveryKindOfEvent) {
    struct Case {
        const char* what;
        uint16_t division;
        std::vector<Track> tracks;
        std::vector<std::pair<double, std::string>> expected;
    };
    // The tick before each event is counted from the one before it in its track: 500 and then 1500
    // make tick 2000, which is 2.0 seconds at 1000 ticks a second. Where no tempo is given, 96
    // ticks last 0.5 seconds. An omitted running status is filled in again, the length byte of a
    // system exclusive message is left out, and a tempo in any track holds for all: there the
    // second 96 ticks last a full second.
    const std::vector<Case> cases = {
        // 25 frames of 40 ticks: 1000 ticks a second.
        {"frames per second", 0xE728, {Track{{500, {0x90, 60, 1}}, {1500, {0x80, 60, 0}}}}, {{0.5, "90 3C 01"}, {2.0, "80 3C 00"}}},
        {"running status and short messages", 96,
         {Track{{0, {0x90, 60, 1}}, {96, {62, 2}}, {0, {0xC3, 7}}, {0, {0xD3, 9}}}},
         {{0.0, "90 3C 01"}, {0.5, "90 3E 02"}, {0.5, "C3 07"}, {0.5, "D3 09"}}},
        {"system exclusive", 96, {Track{{48, {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}}}, {{0.25, "F0 7E 7F 09 01 F7"}}},
        {"a tempo in a later track", 96, {Track{{96, {0x90, 1, 1}}, {96, {0x80, 1, 0}}}, Track{{96, midi_bytes::Tempo(1000000)}}},
         {{0.5, "90 01 01"}, {1.5, "80 01 00"}}},
        {"meta events only", 96, {Track{{0, midi_bytes::Tempo(400000)}}}, {}},
    };
    for (const Case& c : cases) {
        const std::string name = dir_.File("case.mid");
        midi_bytes::Write_File(name, midi_bytes::File_Bytes(c.division, c.tracks));
        std::vector<std::pair<double, std::string>> got;
        for (const Midi_File_Play::Timed_Event& e : Midi_File_Play::Read_Timeline(name)) got.emplace_back(e.Time, sound_test::Hex(e.Bytes));
        // Must hold before the loop below, which indexes both lists with the same number.
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].first, c.expected[i].first, 1e-9) << c.what << " " << i;
            EXPECT_EQ(got[i].second, c.expected[i].second) << c.what << " " << i;
        }
    }
}

TEST_F(Player_Test, SendsEventsAtTheirTimesAndEndsSoundingNotes) {
    EXPECT_FALSE(Midi_File_Play::Is_Playing());
    Midi_File_Play::Play(Two_Tempo_File());
    ASSERT_TRUE(Wait_Until([] { return !Midi_File_Play::Is_Playing(); }));
    const std::vector<Stamping_Device::Entry> log = stamping_->Log();
    // The file yields three messages. The fourth is the player's own: the third track's note never
    // ends, so the player releases it with "81 40 00" when the last event has gone out.
    ASSERT_EQ(log.size(), 4u);
    const std::vector<std::pair<double, std::string>> expected = {
        {0.0, "90 3C 64"}, {0.5, "91 40 5A"}, {0.75, "80 3C 00"}, {0.75, "81 40 00"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(log[i].time, expected[i].first, 1e-6) << i;
        EXPECT_EQ(log[i].bytes, expected[i].second) << i;
    }
    // Once Is_Playing says false, the output must already be closed.
    EXPECT_EQ(stamping_->Open_Outputs(), 0);
}

TEST_F(Player_Test, StopInMidFileEndsTheNotesAndThePlaying) {
    // The hold lies between the second note's start at 0.5 and the first note's end at 0.75, so
    // both notes are sounding when the player is caught.
    clock_->Hold_At(1000.6);
    Midi_File_Play::Play(Two_Tempo_File());
    ASSERT_TRUE(Wait_Until([this] { return clock_->Held(); }));
    EXPECT_TRUE(Midi_File_Play::Is_Playing());
    EXPECT_EQ(stamping_->Open_Outputs(), 1);
    Midi_File_Play::Stop();
    EXPECT_FALSE(Midi_File_Play::Is_Playing());
    std::vector<std::string> sent;
    for (const auto& e : stamping_->Log()) sent.push_back(e.bytes);
    // The file's own release at 0.75 was never reached, so both note-offs come from the stop. The
    // log is read straight after Stop, which must therefore return after they have been sent.
    EXPECT_EQ(sent, (std::vector<std::string>{"90 3C 64", "91 40 5A", "80 3C 00", "81 40 00"}));
    EXPECT_EQ(stamping_->Open_Outputs(), 0);
    Midi_File_Play::Stop();  // harmless a second time
    EXPECT_FALSE(Midi_File_Play::Is_Playing());
}

TEST_F(Player_Test, SecondPlayStopsTheFirst) {
    clock_->Hold_At(1000.6);
    Midi_File_Play::Play(Two_Tempo_File());
    ASSERT_TRUE(Wait_Until([this] { return clock_->Held(); }));
    const std::string second = dir_.File("second.mid");
    midi_bytes::Write_File(second, midi_bytes::File_Bytes(96, {Track{{0, {0x92, 70, 1}}}}));
    Midi_File_Play::Play(second);
    ASSERT_TRUE(Wait_Until([] { return !Midi_File_Play::Is_Playing(); }));
    std::vector<std::string> sent;
    for (const auto& e : stamping_->Log()) sent.push_back(e.bytes);
    // The first file's notes are released before the second file sends anything. The clock is
    // still held, but the second file's one event is due at its start, so it plays to the end, and
    // its unended note is released as well.
    EXPECT_EQ(sent, (std::vector<std::string>{"90 3C 64", "91 40 5A", "80 3C 00", "81 40 00", "92 46 01", "82 46 00"}));
}

TEST_F(Player_Test, RefusesUnreadableFilesAndABusyOutput) {
    const std::string text = dir_.File("text.mid");
    midi_bytes::Write_File(text, {'h', 'e', 'l', 'l', 'o', '\n'});
    const std::string cut = dir_.File("cut.mid");
    std::vector<uint8_t> bytes = midi_bytes::File_Bytes(96, {Track{{0, {0x90, 60, 100}}}});
    // Takes the end off a file that was valid, so the reader runs out of bytes inside the track.
    bytes.resize(bytes.size() - 6);
    midi_bytes::Write_File(cut, bytes);
    for (const std::string& name : {dir_.File("missing.mid"), text, cut}) {
        EXPECT_THROW(Midi_File_Play::Play(name), Persist_Exceptions::OPEN_ERROR) << name;
        EXPECT_FALSE(Midi_File_Play::Is_Playing()) << name;
    }
    EXPECT_TRUE(stamping_->Log().empty());
    Scale_Sound::Open_Output();
    // Opening the output may itself send messages, so the count is taken afterwards and compared
    // below instead of expecting an empty log.
    const size_t opening = stamping_->Log().size();
    // A busy output is told apart from an unreadable file by its own exception. The refusal must
    // leave the output open for its present user.
    EXPECT_THROW(Midi_File_Play::Play(Two_Tempo_File()), Midi_File_Play::PLAY_ERROR);
    EXPECT_FALSE(Midi_File_Play::Is_Playing());
    EXPECT_EQ(stamping_->Log().size(), opening);
    EXPECT_EQ(stamping_->Open_Outputs(), 1);  // the window's own
    Scale_Sound::Close_Output();
}

TEST_F(Player_Test, OneSecondFileEndsInTimeOnTheRealClock) {
    // Without a clock of the test's own the player runs in real time. The file has no tempo, so
    // its 192 ticks at division 96 are two quarters of half a second each.
    Midi_File_Play::Set_Clock(nullptr);
    const std::string name = dir_.File("second.mid");
    midi_bytes::Write_File(name, midi_bytes::File_Bytes(96, {Track{{0, {0x90, 60, 100}}, {192, {0x80, 60, 0}}}}));
    const auto start = std::chrono::steady_clock::now();
    Midi_File_Play::Play(name);
    ASSERT_TRUE(Wait_Until([] { return !Midi_File_Play::Is_Playing(); }));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(seconds, 1.0);
    // At the wrong tempo the file would take 2 seconds or half of one; the slack above a second
    // is for a busy machine, where the player's thread and this one wait their turns.
    EXPECT_LE(seconds, 1.5);
}

}  // namespace
