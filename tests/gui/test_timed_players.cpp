// The timed players: the notes they send to the virtual device, their durations on an injected
// clock, the melody's variations chosen by scripted draws, and what they give back when the
// device fails or the catalogue is empty.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>

#include "construct/make_scale.hpp"
#include "gui/callback_support_play.hpp"
#include "model/modes.hpp"
#include "sound/midi_io.hpp"
#include "sound/scale_sound.hpp"
#include "sound/midi_virtual_device.hpp"
#include "support/faulty_midi_device.hpp"
#include "support/gui_session.hpp"

namespace {

using namespace std::chrono_literals;
using Callback_Support::Player_Time;

// A clock that moves only when slept; it notes how many messages the device had received at
// each moment it reached, so that every message gets the time at which it was sent.
class Test_Clock final : public Callback_Support::Player_Clock {
public:
    // The device is held by reference and must outlive the clock; the fixture declares it before
    // the clock, so its own pointer to the clock goes first.
    explicit Test_Clock(Midi_Virtual_Device::Virtual_Device& device) : device_(device) {}
    Player_Time Now() override { return now_; }
    void Sleep(Player_Time time) override {
        if (time <= Player_Time::zero()) return;
        now_ += time;
        // A mark pairs the count of messages sent so far with the new time. The next message has
        // that count as its position, so it is sent at this time or later.
        marks_.push_back({device_.Sent().size(), now_});
    }
    // Forgets the marks, for a device whose messages were cleared.
    void Clear_Marks() {
        // Positions start again at 0 once the device is cleared, so old counts would date new
        // messages wrongly. The time itself runs on and is kept for messages sent before the next
        // sleep.
        marks_.clear();
        cleared_ = now_;
    }
    // The time at which the message at that position was sent.
    Player_Time Time_Of(std::size_t message) const {
        Player_Time time = cleared_;
        // The last mark whose count does not exceed the position wins. With marks {2, 625 ms} and
        // {4, 1250 ms}, message 1 gets the time of the last clearing, message 3 gets 625 ms and
        // message 4 gets 1250 ms.
        for (const auto& [count, at] : marks_)
            if (count <= message) time = at;
        return time;
    }

private:
    Midi_Virtual_Device::Virtual_Device& device_;
    Player_Time now_{};
    Player_Time cleared_{};
    std::vector<std::pair<std::size_t, Player_Time>> marks_;
};

using Failing_Device = sound_test::Faulty_Device;

// The length stays at -1 for a note whose end was never sent, so it cannot match a real length.
struct Played_Note {
    int channel;
    int key;
    Player_Time start;
    Player_Time length;
};

class Timed_Players : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        device_ = std::make_shared<Failing_Device>();
        device_->Add_Output_Port({"Synth A:Port 1"});
        Midi_IO::Install_Back_End(device_);
        Scale_Sound::Start_Up();
        Scale_Sound::Read_Program_Setting();
        clock_ = std::make_shared<Test_Clock>(*device_);
        Callback_Support::Set_Player_Clock(clock_);
        // Answers come from the front of draws_; once it is empty, the low end of the range is
        // given. The range asked for is noted, but a scripted value is not checked against it.
        Callback_Support::Set_Player_Draws([this](int32_t low, int32_t high) {
            drawn_.push_back({low, high});
            if (draws_.empty()) return low;
            const int32_t value = draws_.front();
            draws_.pop_front();
            return value;
        });
    }
    void TearDown() override {
        // The draws function captures the fixture, so it is taken out before the fixture goes.
        // Scale_Sound is finalized while the device is still installed as its back end.
        Callback_Support::Set_Player_Clock(nullptr);
        Callback_Support::Set_Player_Draws({});
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Modes::Initialize();
        Gui_Session::TearDown();
    }

    // Forgets the messages sent so far.
    void Clear() {
        device_->Clear_Sent();
        clock_->Clear_Marks();
    }
    // The notes sent, in the order started.
    std::vector<Played_Note> Notes() {
        // Starts and ends are paired by channel and key. The bytes 93 3C 40, for example, give
        // kind 0x90, channel 3 and key 60.
        const std::vector<Midi_Virtual_Device::Sent_Message> sent = device_->Sent();
        std::vector<Played_Note> notes;
        // The value is a position in notes, not a pointer, since notes may move its elements as it
        // grows.
        std::map<std::pair<int, int>, std::size_t> sounding;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const std::vector<uint8_t>& b = sent[i].bytes;
            if (b.size() != 3) continue;
            const int kind = b[0] & 0xF0;
            const std::pair<int, int> id{b[0] & 0x0F, b[1]};
            // In MIDI a note-on with velocity 0 means note-off, so it goes to the branch below.
            // There an end without a matching start is ignored, and erasing the entry lets the
            // same key sound again as a new note.
            if (kind == 0x90 && b[2] > 0) {
                sounding[id] = notes.size();
                notes.push_back({id.first, id.second, clock_->Time_Of(i), Player_Time{-1}});
            } else if ((kind == 0x80 || kind == 0x90) && sounding.count(id) > 0) {
                Played_Note& note = notes[sounding[id]];
                note.length = clock_->Time_Of(i) - note.start;
                sounding.erase(id);
            }
        }
        return notes;
    }
    static std::vector<int> Keys_On(const std::vector<Played_Note>& notes, int channel) {
        std::vector<int> keys;
        for (const Played_Note& n : notes)
            if (n.channel == channel) keys.push_back(n.key);
        return keys;
    }
    // The channels stand in the order in which they first sound, so channels[0] is the voice that
    // begins and channels[1] the one that joins it.
    static std::vector<int> Channels(const std::vector<Played_Note>& notes) {
        std::vector<int> channels;
        for (const Played_Note& n : notes)
            if (std::find(channels.begin(), channels.end(), n.channel) == channels.end()) channels.push_back(n.channel);
        return channels;
    }
    void Expect_Everything_Given_Back() {
        EXPECT_EQ(Scale_Sound::Output_Users(), 0);
        EXPECT_EQ(device_->Open_Outputs(), 0);
        for (int32_t c = 0; c < 16; ++c) EXPECT_NE(Scale_Sound::Channel(c).Note_Count, -1) << "channel " << c;
    }

    static Scale_Bounded::Scale Equal_Scale(int32_t n) {
        Scale_Bounded::Scale s(1200);
        Modes::Step_Array steps(1, n, 1);
        Make_Scale::Mode_From_Steps(s, steps);
        return s;
    }
    static Modes::Step_Array Major() { return Modes::Step_Array(1, {2, 2, 1, 2, 2, 2, 1}); }

    std::shared_ptr<Failing_Device> device_;
    std::shared_ptr<Test_Clock> clock_;
    std::deque<int32_t> draws_;
    // The ranges asked for, in order. Clear() leaves this list alone, so it grows through the
    // whole test.
    std::vector<std::pair<int32_t, int32_t>> drawn_;
};

TEST_F(Timed_Players, AScaleRunsUpAndDownInNotesOfAnEighthOrOneMorePartOfTheDuration) {
    struct Case {
        int32_t degrees;
        std::size_t notes;
        Player_Time length;
    };
    // A run of n degrees has 2n + 1 notes, as the top note sounds once: 12 gives 13 up and 12
    // down. A note lasts 5 s divided by 8 or by n + 1, whichever is larger: 5 and 7 degrees give
    // 625 ms, 8 give 5/9 s and 12 give 5/13 s, cut to whole nanoseconds.
    for (const Case& c : {Case{5, 11, 625ms}, Case{7, 15, 625ms}, Case{8, 17, Player_Time(555555555)},
                          Case{12, 25, Player_Time(384615384)}}) {
        Clear();
        Callback_Support::Play_Scale_Timed(Equal_Scale(c.degrees), false);
        const std::vector<Played_Note> notes = Notes();
        ASSERT_EQ(notes.size(), c.notes) << c.degrees;
        for (const Played_Note& n : notes) EXPECT_EQ(n.length, c.length) << c.degrees;
        EXPECT_EQ(Channels(notes).size(), 1u);
        if (c.degrees == 12) {
            std::vector<int> expected;
            for (int k = 0; k <= 12; ++k) expected.push_back(60 + k);
            for (int k = 11; k >= 0; --k) expected.push_back(60 + k);
            EXPECT_EQ(Keys_On(notes, notes[0].channel), expected);
        }
        Expect_Everything_Given_Back();
    }
}

TEST_F(Timed_Players, TheScaleDurationComesFromTheSetting) {
    Orvel_Ini::Set_Float("Play_Scale_Duration", 2.0);
    Callback_Support::Play_Scale_Timed(Equal_Scale(5), false);
    const std::vector<Played_Note> notes = Notes();
    ASSERT_EQ(notes.size(), 11u);
    EXPECT_EQ(notes[0].length, 250ms);
}

TEST_F(Timed_Players, WithTheBaseEveryDegreeButTheFirstAndLastSoundsOverTheBase) {
    Callback_Support::Play_Scale_Timed(Equal_Scale(5), true);
    const std::vector<Played_Note> notes = Notes();
    const std::vector<int> channels = Channels(notes);
    ASSERT_EQ(channels.size(), 2u);
    // The run opens with degree 0 alone, so its channel is the first one found. The first and last
    // of its 11 notes are the base itself, which leaves 9 for the second channel.
    const std::vector<int> run = Keys_On(notes, channels[0]);
    EXPECT_EQ(run.size(), 11u);
    EXPECT_EQ(Keys_On(notes, channels[1]), std::vector<int>(9, 60));
    // Each base note starts and ends with a degree other than 0.
    std::vector<Player_Time> degree_starts, base_starts;
    for (const Played_Note& n : notes) {
        if (n.channel == channels[1]) {
            base_starts.push_back(n.start);
            EXPECT_EQ(n.length, 625ms);
        } else {
            degree_starts.push_back(n.start);
        }
    }
    ASSERT_EQ(degree_starts.size(), 11u);
    EXPECT_EQ(base_starts, std::vector<Player_Time>(degree_starts.begin() + 1, degree_starts.end() - 1));
    Expect_Everything_Given_Back();
}

TEST_F(Timed_Players, AnEmptyScaleOpensNothing) {
    Callback_Support::Play_Scale_Timed(Scale_Bounded::Scale(10), true);
    EXPECT_TRUE(device_->Sent().empty());
    EXPECT_EQ(device_->Open_Outputs(), 0);
}

TEST_F(Timed_Players, AnEmptyModeCatalogueOpensNoOutput) {
    home.Write("modenam.par", "");
    Modes::Initialize();
    ASSERT_EQ(Modes::Count(), 0);
    Callback_Support::Play_Notes_Timed(0, {}, 1.0, 2, true);
    // Major() brings its own steps, yet an empty catalogue stops this call too. No draw is made,
    // so the check comes before the first random choice.
    Callback_Support::Play_Notes_Timed(-1, Major(), 1.0, 0, false);
    EXPECT_TRUE(device_->Sent().empty());
    EXPECT_EQ(device_->Open_Outputs(), 0);
    EXPECT_TRUE(drawn_.empty());
}

TEST_F(Timed_Players, TwoPassesOfTheMajorModeRiseAnOctaveAndEndOnALongNote) {
    // Two passes, 160 ms, no rests, no zigzag, no second voice.
    draws_ = {0, 16, 1, 1, 9};
    Callback_Support::Play_Notes_Timed(-1, Major(), 1.0, 0, false);
    const std::vector<Played_Note> notes = Notes();
    ASSERT_EQ(notes.size(), 16u);
    EXPECT_EQ(Keys_On(notes, notes[0].channel),
              (std::vector<int>{60, 62, 64, 65, 67, 69, 71, 72, 72, 74, 76, 77, 79, 81, 83, 84}));
    for (std::size_t i = 0; i + 1 < notes.size(); ++i) EXPECT_EQ(notes[i].length, 160ms) << i;
    // The last note lasts 9/4 of the others: 160 ms * 9 / 4 = 360 ms.
    EXPECT_EQ(notes.back().length, 360ms);
    EXPECT_EQ(notes.back().length * 4, notes.front().length * 9);
    // No rest: each note starts where the one before ended.
    for (std::size_t i = 1; i < notes.size(); ++i) EXPECT_EQ(notes[i].start, notes[i - 1].start + notes[i - 1].length);
    // The order of the draws, on which the scripts of the other melody tests rest: passes, time in
    // units of 10 ms, rests, zigzag, second voice. In the scripts a 0 gives two passes or turns
    // the feature on, and a second voice takes one further draw for its distance in degrees.
    // Another order would give the scripted numbers another meaning.
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{0, 2}, {11, 20}, {0, 2}, {0, 7}, {0, 9}}), drawn_);
    Expect_Everything_Given_Back();
}

TEST_F(Timed_Players, TheMelodyIsPlayedAtLeastAtVelocityFifty) {
    struct Case {
        int setting;
        int melody;  // the melody's velocity
        int scale;   // the scale run's (the default velocity)
    };
    // The melody takes the larger of the setting and 50, while the scale run takes the setting as
    // it is: 20 gives 50 and 20.
    for (const Case& c : {Case{20, 50, 20}, Case{50, 50, 50}, Case{90, 90, 90}}) {
        Orvel_Ini::Set_Integer("MIDI_Velocity", c.setting);
        Scale_Sound::Start_Up();
        Clear();
        draws_ = {1, 11, 1, 1, 9};
        Callback_Support::Play_Notes_Timed(-1, Major(), 1.0, 0, false);
        Callback_Support::Play_Scale_Timed(Equal_Scale(3), false);
        std::vector<int> velocities;
        for (const auto& m : device_->Sent())
            if (m.bytes.size() == 3 && (m.bytes[0] & 0xF0) == 0x90) velocities.push_back(m.bytes[2]);
        ASSERT_EQ(velocities.size(), 8u + 7u) << c.setting;
        EXPECT_EQ(std::vector<int>(velocities.begin(), velocities.begin() + 8), std::vector<int>(8, c.melody)) << c.setting;
        EXPECT_EQ(std::vector<int>(velocities.begin() + 8, velocities.end()), std::vector<int>(7, c.scale)) << c.setting;
    }
}

TEST_F(Timed_Players, TheDrawsShapeTheMelody) {
    struct Case {
        const char* name;
        std::deque<int32_t> draws;
        int32_t direction;
        std::vector<int> first;   // the keys of the first voice
        std::vector<int> second;  // the keys of the second voice
    };
    // A zigzag goes two degrees on and one back: the pairs 0 2, 1 3 and so on to 5 7 make 12
    // notes, in one pass even where the first draw asks for two. A second voice two degrees up
    // begins at 64 and runs past the octave to 76. A second pass down starts at 60, where the
    // first ended. Direction 2 takes one more draw at the end, 1 for down and 0 for up.
    const std::vector<Case> cases = {
        {"one pass down", {1, 11, 1, 1, 9}, 1, {72, 71, 69, 67, 65, 64, 62, 60}, {}},
        {"two passes down", {0, 11, 1, 1, 9}, 1, {72, 71, 69, 67, 65, 64, 62, 60, 60, 59, 57, 55, 53, 52, 50, 48}, {}},
        {"zigzag up, one pass", {0, 20, 1, 0, 9}, 0, {60, 64, 62, 65, 64, 67, 65, 69, 67, 71, 69, 72}, {}},
        {"zigzag down", {1, 20, 1, 0, 9}, 1, {72, 69, 71, 67, 69, 65, 67, 64, 65, 62, 64, 60}, {}},
        {"second voice two degrees up", {1, 11, 1, 1, 0, 2}, 0, {60, 62, 64, 65, 67, 69, 71, 72}, {64, 65, 67, 69, 71, 72, 74, 76}},
        {"zigzag silences the second voice", {1, 11, 1, 0, 0, 2}, 0, {60, 64, 62, 65, 64, 67, 65, 69, 67, 71, 69, 72}, {}},
        {"direction drawn: down", {1, 11, 1, 1, 9, 1}, 2, {72, 71, 69, 67, 65, 64, 62, 60}, {}},
        {"direction drawn: up", {1, 11, 1, 1, 9, 0}, 2, {60, 62, 64, 65, 67, 69, 71, 72}, {}},
    };
    for (const Case& c : cases) {
        Clear();
        draws_ = c.draws;
        Callback_Support::Play_Notes_Timed(-1, Major(), 1.0, c.direction, false);
        const std::vector<Played_Note> notes = Notes();
        const std::vector<int> channels = Channels(notes);
        ASSERT_EQ(channels.size(), c.second.empty() ? 1u : 2u) << c.name;
        EXPECT_EQ(Keys_On(notes, channels[0]), c.first) << c.name;
        if (!c.second.empty()) {
            EXPECT_EQ(Keys_On(notes, channels[1]), c.second) << c.name;
        }
        // A leftover would mean that the player drew fewer times than the script expects. Even the
        // silenced second voice still takes its two draws.
        EXPECT_TRUE(draws_.empty()) << c.name << ": draws left";
        Expect_Everything_Given_Back();
    }
}

TEST_F(Timed_Players, RestsAndTheZigzagChangeTheTiming) {
    // One pass, 200 ms, rests, zigzag: notes of 180 ms with rests of 45 ms between them.
    draws_ = {1, 20, 0, 0, 9};
    Callback_Support::Play_Notes_Timed(-1, Major(), 1.0, 0, false);
    const std::vector<Played_Note> notes = Notes();
    ASSERT_EQ(notes.size(), 12u);
    // The drawn 200 ms become 180 ms, and the rest adds a quarter of that, so starts lie 225 ms
    // apart. The last note is 9/4 of the shortened length: 405 ms.
    EXPECT_EQ(notes[0].length, 180ms);
    EXPECT_EQ(notes[1].start - notes[0].start, 225ms);
    EXPECT_EQ(notes.back().length, 405ms);
}

TEST_F(Timed_Players, AOneStepModeEndsOnItsPeriod) {
    for (int32_t direction : {0, 1}) {
        Clear();
        // One step has no degree two further on, so zigzag pairs alone would give no notes. The
        // mode must still sound both its ends, 60 and 72, in the given direction.
        draws_ = {1, 11, 1, 0, 9};  // zigzag on a mode of one step
        Callback_Support::Play_Notes_Timed(-1, Modes::Step_Array(1, {1}), 1.0, direction, false);
        EXPECT_EQ(Keys_On(Notes(), Notes()[0].channel), direction == 0 ? (std::vector<int>{60, 72}) : (std::vector<int>{72, 60}));
    }
}

TEST_F(Timed_Players, ARandomModeWithARandomProgramRestoresTheProgram) {
    const int32_t program = Scale_Sound::Current_Program();
    // Program 7, mode 1, two passes, 110 ms, no rests, no zigzag, no second voice, no stretch, up.
    draws_ = {7, 1, 0, 11, 1, 1, 9, 1, 0};
    Callback_Support::Play_Notes_Timed(0, {}, 1.0, 2, true);
    EXPECT_EQ(Scale_Sound::Current_Program(), program);
    // The drawn program shows as a two-byte program change: 0xC0 plus the channel, then 7.
    bool sent_seven = false;
    for (const auto& m : device_->Sent())
        if ((m.bytes[0] & 0xF0) == 0xC0 && m.bytes.size() == 2 && m.bytes[1] == 7) sent_seven = true;
    EXPECT_TRUE(sent_seven);
    const std::vector<Played_Note> notes = Notes();
    EXPECT_EQ(notes.size(), 2u * (Modes::Mode_Size(1) + 1));
    ASSERT_GE(drawn_.size(), 2u);
    EXPECT_EQ(drawn_[0], (std::pair<int32_t, int32_t>{0, 116}));
    EXPECT_EQ(drawn_[1], (std::pair<int32_t, int32_t>{1, Modes::Count()}));
    Expect_Everything_Given_Back();
}

TEST_F(Timed_Players, TheStretchedModeHasTheTritaveAsItsPeriod) {
    // Mode 0 without a random program: mode drawn, one pass ... then the stretch drawn.
    draws_ = {1, 0, 11, 1, 1, 9, 0, 0};
    // The script follows the order of the test before, without the program: mode 1, two passes,
    // 110 ms, no rests, no zigzag, no second voice, stretch on, up.
    Callback_Support::Play_Notes_Timed(0, {}, 1.0, 2, false);
    const std::vector<Played_Note> notes = Notes();
    // A tritave, 3:1, is about 19.02 semitones, so two of them are 38.04 and round to 38 keys.
    // Taking front() and back() needs at least one note.
    ASSERT_FALSE(notes.empty());
    // Two passes: the last note lies two tritaves (19 semitones each, rounded) above the first.
    EXPECT_EQ(notes.back().key - notes.front().key, 38);
}

TEST_F(Timed_Players, ADeviceFailingMidMelodyGivesEverythingBack) {
    for (bool melody : {true, false}) {
        Scale_Sound::Start_Up();
        device_->sends_before_failure = 40;  // past the opening programs, a few notes in
        draws_ = {0, 16, 1, 1, 0, 3};
        if (melody)
            Callback_Support::Play_Notes_Timed(-1, Major(), 1.0, 0, false);
        else
            Callback_Support::Play_Scale_Timed(Equal_Scale(12), true);
        device_->sends_before_failure = -1;
        const std::size_t played = Notes().size();
        EXPECT_GT(played, 0u) << melody;
        // Played to the end, the melody would give 32 notes, 16 in each voice, and the scale 25
        // with 23 more for the base, so staying below these limits shows an early stop.
        EXPECT_LT(played, melody ? 16u : 25u) << melody;
        Expect_Everything_Given_Back();
        // The output can be taken again at once.
        device_->Clear_Sent();
        Scale_Sound::Open_Output();
        EXPECT_EQ(Scale_Sound::Output_Users(), 1);
        EXPECT_EQ(device_->Open_Outputs(), 1);
        Scale_Sound::Close_Output();
    }
}

TEST_F(Timed_Players, WithoutAFreeChannelNothingSoundsAndNothingStaysTaken) {
    // Another user holds the output and every channel.
    Scale_Sound::Open_Output();
    for (int32_t c = 0; c < 16; ++c) Scale_Sound::Reserve_Channel(c, true);
    Clear();
    draws_ = {0, 16, 1, 1, 9};
    Callback_Support::Play_Notes_Timed(-1, Major(), 1.0, 0, false);
    Callback_Support::Play_Scale_Timed(Equal_Scale(5), false);
    EXPECT_TRUE(Notes().empty());
    // The one user left is the test itself, so neither player has left the output counted as in
    // use.
    EXPECT_EQ(Scale_Sound::Output_Users(), 1);
    for (int32_t c = 0; c < 16; ++c) Scale_Sound::Reserve_Channel(c, false);
    Scale_Sound::Close_Output();
    Expect_Everything_Given_Back();
}

}  // namespace
