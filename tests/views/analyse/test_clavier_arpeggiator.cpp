// The clavier's arpeggiator: the patterns' next tone (a table, and seeded random runs), and the
// thread on the virtual MIDI device with its tones timed on a virtual clock: the tempo's tone
// length, the patterns as played, a change of pattern while playing, Repeat, the chord exchanged
// while playing, and stopping at once with no note-on after the Stop (also on the real clock).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "foundation/random_numbers.hpp"
#include "sound/clavier_key_events.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "views/view_midi.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_chord.hpp"

namespace {

namespace Clav = Seven_Dialog_Pkg::Callbacks;
using namespace std::chrono_literals;
using Ints = std::vector<int32_t>;

// The indices a pattern plays on N tones, the first included.
Ints Run_Pattern(int pattern, int32_t n, size_t count, const Clav::Arpeggio_Draw& draw = nullptr) {
    Clav::Arpeggio_State s(32);
    Clav::Start_Arpeggio_State(s, n);
    Ints played{s.I};
    while (played.size() < count) {
        Clav::Next_Arpeggio_Index(s, pattern, n, draw);
        played.push_back(s.I);
    }
    return played;
}

Clav::Arpeggio_Draw Seeded(int32_t seed) {
    auto generator = std::make_shared<Random_Numbers::Generator>();
    generator->Reset_With_Seed(seed);
    return [generator](int32_t low, int32_t high) { return generator->Random_Integer(low, high); };
}

TEST(Clavier_Arpeggio_Patterns, TheNextToneOfEachPattern) {
    struct Case {
        int pattern;
        int32_t n;
        Ints played;
    };
    const Case cases[] = {
        {Clav::ASC, 3, {1, 2, 3, 1, 2}},
        {Clav::DESC, 3, {1, 3, 2, 1, 3}},
        {Clav::ASC_DESC, 4, {1, 2, 3, 4, 3, 2, 1, 2, 3, 4}},
        {Clav::ASC_DESC, 2, {1, 2, 1, 2}},
        {Clav::RANDOM_CHANGE2, 3, {1, 2, 3, 1, 2, 3}},
        {Clav::REPEAT, 3, {1, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Run_Pattern(c.pattern, c.n, c.played.size()), c.played) << c.pattern;
    // Plain Course: rounds first, then each row of the course plays every tone once.
    const Ints course = Run_Pattern(Clav::PLAIN, 3, 18);
    EXPECT_EQ(Ints(course.begin(), course.begin() + 4), (Ints{1, 2, 3, 2}));
    for (size_t row = 0; row < course.size(); row += 3) {
        Ints tones(course.begin() + long(row), course.begin() + long(row) + 3);
        std::sort(tones.begin(), tones.end());
        EXPECT_EQ(tones, (Ints{1, 2, 3})) << row;
    }
    // One tone: every pattern plays it again and again.
    for (int pattern = Clav::ASC; pattern <= Clav::REPEAT; ++pattern)
        EXPECT_EQ(Run_Pattern(pattern, 1, 5, Seeded(3)), (Ints{1, 1, 1, 1, 1})) << pattern;
}

TEST(Clavier_Arpeggio_Patterns, TheRandomPatternsKeepTheirRules) {
    const Ints two = Run_Pattern(Clav::RANDOM_CHANGE2, 4, 1000, Seeded(17));
    for (size_t i = 2; i < two.size(); ++i) {
        EXPECT_NE(two[i], two[i - 1]) << i;
        EXPECT_NE(two[i], two[i - 2]) << i;
    }
    const Ints change = Run_Pattern(Clav::RANDOM_CHANGE, 5, 1000, Seeded(18));
    for (size_t i = 1; i < change.size(); ++i) EXPECT_NE(change[i], change[i - 1]) << i;
    const Ints any = Run_Pattern(Clav::RANDOM, 5, 1000, Seeded(19));
    for (int32_t tone = 1; tone <= 5; ++tone) EXPECT_NE(std::count(any.begin(), any.end(), tone), 0) << tone;
    for (const Ints* run : {&two, &change, &any})
        for (const int32_t i : *run) EXPECT_TRUE(i >= 1 && i <= 5);
}

class Clavier_Arpeggiator : public Gui_Session {
protected:
    std::optional<View_Test::Virtual_Midi> midi;
    std::shared_ptr<Clav::Virtual_Clock> clock;
    std::vector<int> started;  // every note-on taken from the device so far
    int sounding = 0;

    void SetUp() override {
        Gui_Session::SetUp();
        midi.emplace();
        Scale_Sound::Read_Program_Setting();
        Scale_Sound::Open_Output();
        Type("equaltemp 12");
        Clav::Initialize_Chord();
        Clav::Channel_Keys.fill(Clav::None);
        Clav::Chord_Sounding = false;
        Clav::Play_Mode = Clav::OFF;
        Clav::On_Tempo_Changed(240.0);
        clock = std::make_shared<Clav::Virtual_Clock>();
        Clav::Install_Player(std::make_unique<Clav::Arpeggiator>(clock, Seeded(5)));
        midi->Take();
    }
    void TearDown() override {
        Clav::Stop_Arpeggio(false);
        Clav::End_Player();
        Clav::Release_Chord(false);
        Scale_Sound::Close_Output();
        midi.reset();
        Gui_Session::TearDown();
    }
    void Take() {
        const View_Test::Notes notes = midi->Take();
        started.insert(started.end(), notes.started.begin(), notes.started.end());
        sounding = notes.sounding;
    }
    // Waits (a few seconds at most) until N notes have started in all.
    void Wait_For_Notes(size_t n) {
        for (int i = 0; i < 5000 && started.size() < n; ++i) {
            Take();
            if (started.size() < n) std::this_thread::sleep_for(1ms);
        }
        ASSERT_GE(started.size(), n);
    }
    void Wait_For_Waits(int n) const {
        for (int i = 0; i < 5000 && clock->Waits() < n; ++i) std::this_thread::sleep_for(1ms);
        ASSERT_GE(clock->Waits(), n);
    }
    // Starts the pattern on the chord (or changes to it) and moves the clock until Notes notes
    // have started in all, Per with each tone.
    void Play(int pattern, size_t notes, size_t per = 1) {
        if (Clav::Play_Mode == Clav::OFF) {
            Clav::Play_Mode = pattern;
            Clav::Start_Arpeggio();
            Wait_For_Notes(started.size() + per);
        } else {
            Clav::Set_Play_Pattern(pattern);
        }
        // Each advance ends one wait of the thread, the next tone following it.
        while (started.size() < notes) {
            const size_t before = started.size();
            clock->Advance();
            Wait_For_Notes(before + per);
        }
    }
    // The tones by their keys above middle C.
    Ints Tones() const {
        Ints keys;
        for (const int key : started) keys.push_back(key - 60);
        return keys;
    }
};

TEST_F(Clavier_Arpeggiator, TheTemposToneLength) {
    const std::pair<double, std::chrono::nanoseconds> cases[] = {{240.0, 250ms}, {10.0, 6s}, {90.0, 666'666'667ns}};
    for (const auto& [tempo, length] : cases) {
        Clav::On_Tempo_Changed(tempo);
        EXPECT_EQ(Clav::Tone_Duration_Ns.load(), length.count()) << tempo;
    }
    Clav::On_Tempo_Changed(240.0);
    Clav::Chord = {0, 4, 7};
    Play(Clav::ASC, 1);
    Wait_For_Waits(1);
    EXPECT_EQ(clock->Last_Delay(), 250ms);
}

TEST_F(Clavier_Arpeggiator, APatternPlaysTheChordAndAChangeGoesOnFromTheCurrentTone) {
    Clav::Chord = {0, 4, 7, 9};
    Play(Clav::ASC, 3);
    EXPECT_EQ(Tones(), (Ints{0, 4, 7}));
    // Each tone ends before the next begins.
    EXPECT_EQ(sounding, 1);
    Play(Clav::DESC, 6);
    EXPECT_EQ(Tones(), (Ints{0, 4, 7, 4, 0, 9}));
    Clav::Stop_Arpeggio(false);
    Take();
    EXPECT_EQ(sounding, 0);
    EXPECT_EQ(Clav::Play_Mode, Clav::OFF);
    EXPECT_EQ(Clav::Saved_Play_Mode, Clav::DESC);
    EXPECT_FALSE(Clav::Key_Idle_Installed());
}

TEST_F(Clavier_Arpeggiator, AscendingDescendingOnFourTonesAsPlayed) {
    Clav::Chord = {0, 2, 4, 5};
    Play(Clav::ASC_DESC, 8);
    EXPECT_EQ(Tones(), (Ints{0, 2, 4, 5, 4, 2, 0, 2}));
}

TEST_F(Clavier_Arpeggiator, RepeatStrikesTheWholeChordEachPeriod) {
    Clav::Chord = {0, 4, 7};
    Play(Clav::REPEAT, 9, 3);
    EXPECT_EQ(Tones(), (Ints{0, 4, 7, 0, 4, 7, 0, 4, 7}));
    EXPECT_EQ(sounding, 3);
    Clav::Set_Play_Pattern(Clav::OFF);
    Take();
    EXPECT_EQ(sounding, 0);
    EXPECT_FALSE(Clav::Chord_Sounding);
}

TEST_F(Clavier_Arpeggiator, TheChordExchangedWhilePlayingWrapsTheIndex) {
    Clav::Chord = {0, 2, 4, 5, 7};
    Clav::Stored_Chord = {12, 16};
    Play(Clav::ASC, 4);
    EXPECT_EQ(Tones(), (Ints{0, 2, 4, 5}));
    Clav::Utils::Swap_Chords();
    Play(Clav::ASC, 7);
    // The index, beyond the new chord of two tones, goes on at its first tone.
    EXPECT_EQ(Tones(), (Ints{0, 2, 4, 5, 12, 16, 12}));
}

TEST_F(Clavier_Arpeggiator, TheThreadSoundsThePitchesHandedAtTheStartNotTheChangedScale) {
    Clav::Chord = {0, 4};
    Play(Clav::ASC, 1);
    Type("equaltemp 24");
    Play(Clav::ASC, 3);
    EXPECT_EQ(Tones(), (Ints{0, 4, 0}));
}

TEST_F(Clavier_Arpeggiator, TheArpeggiatorsKeysReachTheQueue) {
    std::vector<Clav::Key_Event> seen;
    Clav::Set_Key_Event_Consumer([&seen](const Clav::Key_Event& e) { seen.push_back(e); });
    Clav::Chord = {0, 4};
    Play(Clav::ASC, 2);
    Clav::Stop_Arpeggio(false);
    Clav::Set_Key_Event_Consumer({});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].kind, Clav::Key_On);
    EXPECT_EQ(seen[0].key, 0);
    EXPECT_EQ(seen[1].kind, Clav::Key_Off);
    EXPECT_EQ(seen[2].key, 4);
    EXPECT_EQ(seen[3].kind, Clav::Key_Off);
    EXPECT_EQ(seen[3].channel, seen[2].channel);
}

TEST_F(Clavier_Arpeggiator, AStopInASixSecondToneReturnsAtOnceWithNoLaterNoteOn) {
    Clav::Install_Player(std::make_unique<Clav::Arpeggiator>());
    Clav::On_Tempo_Changed(10.0);
    Clav::Chord = {0, 4, 7};
    Clav::Play_Mode = Clav::ASC;
    Clav::Start_Arpeggio();
    Wait_For_Notes(1);
    const auto before = std::chrono::steady_clock::now();
    Clav::Stop_Arpeggio(false);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
    Take();
    EXPECT_EQ(sounding, 0);
    std::this_thread::sleep_for(50ms);
    Take();
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(Clavier_Arpeggiator, AStopNeverLetsANewNoteOnThroughOnTheRealClock) {
    Clav::Install_Player(std::make_unique<Clav::Arpeggiator>());
    Clav::On_Tempo_Changed(6000.0);
    Clav::Chord = {0, 4, 7};
    for (int round = 0; round < 10; ++round) {
        Clav::Play_Mode = round % 2 == 0 ? Clav::ASC : Clav::REPEAT;
        Clav::Start_Arpeggio();
        std::this_thread::sleep_for(std::chrono::microseconds(2000 * round));
        Clav::Stop_Arpeggio(false);
        Take();
        EXPECT_EQ(sounding, 0) << round;
        const size_t stopped = started.size();
        std::this_thread::sleep_for(15ms);
        Take();
        EXPECT_EQ(started.size(), stopped) << round;
    }
}

TEST_F(Clavier_Arpeggiator, AStartWithAnEmptyChordPlaysNothing) {
    Clav::Play_Mode = Clav::ASC;
    Clav::Start_Arpeggio();
    EXPECT_FALSE(Clav::The_Player().Playing());
    Clav::The_Player().Start();
    std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(Clav::The_Player().Playing());
    Clav::The_Player().Stop();
    Take();
    EXPECT_TRUE(started.empty());
}

}  // namespace
