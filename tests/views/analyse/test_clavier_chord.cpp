// The chromatic clavier's chord, mode and key-event display without its window, on the virtual
// MIDI device: striking and releasing the chord (once, also from two threads at a time), the
// fills from the scale and the mode, chords handed over as pitches, the information line, the
// mode's active keys and its commands, and the queue's events on a laid-out keyboard with both
// highlight layers.
#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "model/scale_bounded.hpp"
#include "sound/clavier_key_events.hpp"
#include "sound/scale_sound.hpp"
#include "support/gui_session.hpp"
#include "views/view_midi.hpp"
#include "views/analyse/seven_dialog_arpeggiator.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/analyse/seven_dialog_mode.hpp"
#include "views/modify/mode_dialog.hpp"
#include "views/view_area.hpp"

namespace {

namespace Clav = Seven_Dialog_Pkg::Callbacks;
namespace Modes_Window = Mode_Dialog_Pkg::Callbacks;
using Keys = std::vector<int32_t>;

// Fixture for the clavier's chord code, whose state is kept in namespace variables that outlive a
// test. SetUp therefore puts back the values the tests rely on. On the 12-tone scale it types, key
// 0 sounds as MIDI note 60, so the chord {0, 4, 7} is expected as notes 60, 64 and 67.
class Clavier_Chord : public Gui_Session {
protected:
    // Owned by the fixture as a plain pointer: SetUp creates it and TearDown deletes it, after the
    // clavier has been detached from it.
    View_Area_Pkg::View_Area_Record* area = nullptr;
    // Optional, so that the device can be made after the base class's SetUp and dropped before its
    // TearDown.
    std::optional<View_Test::Virtual_Midi> midi;
    Cairo::RefPtr<Cairo::ImageSurface> picture;

    // The virtual device must exist before the output is opened, and the scale is typed before a
    // test strikes keys, since the expected notes and cents follow from twelve equal steps.
    void SetUp() override {
        Gui_Session::SetUp();
        midi.emplace();
        Scale_Sound::Read_Program_Setting();
        Scale_Sound::Open_Output();
        Type("equaltemp 12");
        area = View_Area_Pkg::Gtk_New();
        Clav::Attach_Keyboard(area);
        Clav::Close_Clavier = {};
        Clav::Octaves = 1;
        Clav::Oct_Shift = 0;
        Clav::Layout_Step_Count = 0;
        // -1 stands for no mode, in which case all twelve keys of the period count as active. It
        // differs from 0, a mode that consists of its tonic alone.
        Clav::Mode_Count = -1;
        Clav::Tonic = 0;
        Clav::Held_Keys.clear();
        Clav::Channel_Keys.fill(Clav::None);
        Clav::Shown_Keys.fill(Clav::None);
        // Empties the chord and takes its capacity from the Clav_Chord_Size setting, so a test
        // that changes the setting has to call this again before the new size counts.
        Clav::Initialize_Chord();
        Clav::Chord_Sounding = false;
        Clav::Play_Mode = Clav::OFF;
        // 0 means no limit: a pitch gets its nearest key however far away that lies.
        Clav::Tolerance = 0.0;
        Clav::List_Degrees = true;
        Clav::List_Steps = false;
        Clav::List_Intervals = true;
        Clav::List_Chord = false;
        Modes_Window::Step_Count = 0;
        Modes_Window::First_Degree = 0;
        // Drops whatever the setup itself sent, so the first Take of a test reports the note-ons
        // of that test alone.
        midi->Take();
    }
    // Runs in the reverse order of SetUp: a chord that a test left sounding is released while the
    // output is still open, and the device goes after the output that plays on it.
    void TearDown() override {
        Clav::Release_Chord(false);
        // Detached before the delete, so the clavier is not left attached to a widget that no
        // longer exists.
        Clav::Detach_Keyboard();
        delete area;
        Scale_Sound::Close_Output();
        midi.reset();
        Modes_Window::Step_Count = 0;
        Gui_Session::TearDown();
    }
    // Lays the keyboard out on a white picture.
    void Lay(int width = 801, int height = 350) {
        // A new image surface starts out black, hence the white paint before the keyboard is drawn
        // on it. The picture is kept in the fixture because a test may later draw the marks over
        // the same image.
        picture = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
        const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(picture);
        cr->set_source_rgb(1, 1, 1);
        cr->paint();
        Clav::Build_Keyboard(cr, width, height);
    }
    // The Modes window's selection: these steps from that first degree.
    static void Select_Mode(const Keys& steps, int first) {
        // The array counts from 1, so steps[0] goes to element 1. It gets at least Max_Mode_Size
        // elements, and Step_Count tells how many of them belong to the mode: {4, 3, 5} fills
        // elements 1 to 3 and sets the count to 3.
        Modes_Window::Mode_Steps = Modes::Step_Array(1, std::max<int32_t>(Modes::Max_Mode_Size(), int32_t(steps.size())));
        for (size_t i = 0; i < steps.size(); ++i) Modes_Window::Mode_Steps(int32_t(i + 1)) = steps[i];
        Modes_Window::Step_Count = int(steps.size());
        Modes_Window::First_Degree = first;
    }
    // Asks for keys 0 to 11, one period of the 12-tone scale, so it suits tests that keep that
    // scale.
    static Keys Active_In_Period() {
        Keys active;
        for (int32_t k = 0; k < 12; ++k)
            if (Clav::Utils::Is_Active(k)) active.push_back(k);
        return active;
    }
    // Sorted, because the channel a key lands on does not matter to the callers. Duplicates stay
    // in: a key sounding on two channels appears twice and fails the comparison.
    static Keys Sounding_Channels() {
        Keys keys;
        for (const int32_t k : Clav::Channel_Keys)
            if (k != Clav::None) keys.push_back(k);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // The result points into Marks, so use it before the marks change again; null means the key is
    // not lit.
    static const Clav::Mark* Mark_Of(int32_t key) {
        for (const auto& [k, mark] : Clav::Marks)
            if (k == key) return &mark;
        return nullptr;
    }
};

// ---- Striking and releasing ----

TEST_F(Clavier_Chord, PlayChordTwiceStrikesOnceAndReleaseWithoutAChordDoesNothing) {
    Clav::Chord = {0, 4, 7};
    Clav::Play_Chord(false);
    // The second strike finds the chord sounding and sends nothing, so the Take below sees three
    // note-ons and not six.
    Clav::Play_Chord(false);
    View_Test::Notes notes = midi->Take();
    EXPECT_EQ(notes.started, (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(notes.sounding, 3);
    EXPECT_EQ(Sounding_Channels(), (Keys{0, 4, 7}));
    EXPECT_TRUE(Clav::Chord_Sounding);
    Clav::Release_Chord(false);
    EXPECT_EQ(midi->Take().sounding, 0);
    EXPECT_TRUE(Sounding_Channels().empty());
    Clav::Release_Chord(false);
    Clav::Chord = {};
    // An empty chord must not set Chord_Sounding, or a later strike of a real chord would be taken
    // for a repeat.
    Clav::Play_Chord(false);
    EXPECT_TRUE(midi->Take().started.empty());
    EXPECT_FALSE(Clav::Chord_Sounding);
}

// Four threads strike the same chord while one flag holds them back until all exist, which makes
// the calls overlap. One of them may win the change to sounding: 3 note-ons are expected, where
// unguarded strikes could give up to 12.
TEST_F(Clavier_Chord, TwoThreadsStrikingAndReleasingAtOnceNeverDoubleTheChord) {
    Clav::Chord = {0, 4, 7};
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> go{false};
        std::vector<std::thread> strikers;
        for (int t = 0; t < 4; ++t)
            strikers.emplace_back([&go] {
                while (!go) std::this_thread::yield();
                Clav::Play_Chord(true);
            });
        go = true;
        // Joined before the count, so no striker can still send a note after the Take.
        for (std::thread& t : strikers) t.join();
        EXPECT_EQ(midi->Take().started.size(), 3u) << round;
        std::thread other([] { Clav::Release_Chord(true); });
        Clav::Release_Chord(true);
        other.join();
        EXPECT_EQ(midi->Take().sounding, 0) << round;
        // Emptied at the end of the round, so nothing still queued carries over into the next one.
        Clav::Drain_Key_Events();
    }
}

TEST_F(Clavier_Chord, ReleaseKeysSilencesOnlyTheKeysThatSound) {
    // The key comes first, then the channel: key 2 goes to channel 3. The next call leaves the
    // choice of channel to the clavier.
    Clav::Sound_Key(2, 3, false);
    Clav::Sound_Key_Next_Channel(5, false);
    EXPECT_EQ(Clav::Channel_Keys[3], 2);
    // Key 9 sounds on no channel and is passed over, key 5 is released, and key 2, which is not in
    // the list, goes on sounding.
    Clav::Release_Keys({5, 9});
    EXPECT_EQ(Sounding_Channels(), (Keys{2}));
    EXPECT_EQ(midi->Take().sounding, 1);
}

// ---- Fills ----

TEST_F(Clavier_Chord, TheFillsOfAnEmptyChordOnTwelveNotes) {
    // The flags stand in the order of Fill_Chord's parameters. From root 0, a plain fill covers 0
    // to 11, include adds the closing key 12, two reaches 24, and extend goes one key beyond the
    // period on both sides, -1 to 13, with or without include.
    struct Case {
        bool two, include, extend, root;
        int32_t first, last;
    };
    const Case cases[] = {
        {false, true, false, true, 0, 12},   // Y
        {false, false, false, true, 0, 11},  // Ctrl+Y
        {true, true, false, true, 0, 24},    // Shift+Y
        {false, false, true, true, -1, 13},  // Ctrl+Alt+Y
        {false, true, true, true, -1, 13},   // "Fill chord plus 2 tones"
    };
    for (const Case& c : cases) {
        // Cleared for every case, since a fill starts from the root of the chord it finds and
        // falls back to 0 when there is none.
        Clav::Chord.clear();
        Clav::Fill_Chord(c.two, c.include, c.extend, c.root);
        Keys expected;
        for (int32_t k = c.first; k <= c.last; ++k) expected.push_back(k);
        EXPECT_EQ(Clav::Chord, expected) << c.first << ".." << c.last;
    }
}

TEST_F(Clavier_Chord, AFillKeepsTheModesKeysTheRootAndTheCapacity) {
    // The running sums of the steps are the active keys: 0, 2, 4, 5, 7, 9, 11 and, with the
    // closing key included, 12.
    Select_Mode({2, 2, 1, 2, 2, 2, 1}, 0);
    Clav::Fill_Chord(false, true, false, true);
    EXPECT_EQ(Clav::Chord, (Keys{0, 2, 4, 5, 7, 9, 11, 12}));
    // From the root of the chord, one period up.
    Clav::Chord = {2};
    // The period now runs from 2 to 14 but the mode still starts on 0, so 12 and 14 belong to it
    // as the repeats of 0 and 2.
    Clav::Fill_Chord(false, true, false, true);
    EXPECT_EQ(Clav::Chord, (Keys{2, 4, 5, 7, 9, 11, 12, 14}));
    // The Modes window's fill starts on its first degree.
    Select_Mode({2, 2, 1, 2, 2, 2, 1}, 2);
    // Adding the steps to first degree 2 gives 4, 6, 7, 9, 11, 13 and 14, so the active keys
    // themselves have moved, not just the range.
    Clav::Fill_Chord(false, true, false, false);
    EXPECT_EQ(Clav::Chord, (Keys{2, 4, 6, 7, 9, 11, 13, 14}));
    Modes_Window::Step_Count = 0;
    // Without a mode this fill would give the 13 keys 0 to 12; a capacity of 4 keeps the lowest
    // four and drops the rest without an error.
    Orvel_Ini::Set_Integer("Clav_Chord_Size", 4);
    Clav::Initialize_Chord();
    Clav::Fill_Chord(false, true, false, true);
    EXPECT_EQ(Clav::Chord, (Keys{0, 1, 2, 3}));
}

// SetUp leaves the chord empty, so an empty chord at the end shows that neither call wrote to it
// while no keyboard was attached.
TEST_F(Clavier_Chord, NothingIsFilledWhileTheClavierIsClosed) {
    Clav::Detach_Keyboard();
    Clav::Fill_Chord(false, true, false, true);
    Scale_Bounded::Scale pitches(4);
    Scale_Bounded::Append(pitches, Pitches::Pitch::Make_Real(1.5));
    Clav::Set_Chord_Pitches(pitches);
    EXPECT_TRUE(Clav::Chord.empty());
    Clav::Attach_Keyboard(area);
}

TEST_F(Clavier_Chord, AChordOfPitchesIsApproximatedOnTheScale) {
    const auto chord = [](std::initializer_list<std::pair<int, int>> ratios) {
        Scale_Bounded::Scale s(8);
        for (const auto& [n, d] : ratios) Scale_Bounded::Append(s, Pitches::From_Rational({n, d}));
        return s;
    };
    // 5/4 is 386.3 cents, nearest to key 4 at 400, and 3/2 is 702.0 cents, nearest to key 7. The
    // root key 0 is added although the pitches do not contain it.
    Clav::Set_Chord_Pitches(chord({{5, 4}, {3, 2}}));
    EXPECT_EQ(Clav::Chord, (Keys{0, 4, 7}));
    // From the chord's root; without a limit every pitch gives a key.
    Clav::Chord = {2};
    // Keys are counted from root 2: 5/4 gives 2 + 4 = 6, and 7/4, at 968.8 cents nearest to the
    // tenth step, gives 2 + 10 = 12.
    Clav::Set_Chord_Pitches(chord({{5, 4}, {7, 4}}));
    EXPECT_EQ(Clav::Chord, (Keys{2, 6, 12}));
    // 5/4 lies 14 cents from its key, 7/4 31 cents: a limit of 20 cents drops 7/4.
    Clav::Chord.clear();
    // The limit is expressed in octaves, so cents are divided by 1200.
    Clav::Tolerance = 20.0 / 1200.0;
    Clav::Set_Chord_Pitches(chord({{5, 4}, {7, 4}}));
    EXPECT_EQ(Clav::Chord, (Keys{0, 4}));
    // More pitches than the memory holds: the chord stays.
    Clav::Chord_Size = 2;
    EXPECT_THROW(Clav::Set_Chord_Pitches(chord({{5, 4}, {3, 2}, {7, 4}})), Scale_Bounded::OVERFLOW);
    EXPECT_EQ(Clav::Chord, (Keys{0, 4}));
}

TEST_F(Clavier_Chord, AFillStrikesTheChordAgainWhenItSounded) {
    Clav::Chord = {0, 4};
    Clav::Play_Chord(false);
    midi->Take();
    // These steps make 0, 4, 7 and 12 active; the fill leaves out the closing 12, so key 7 is the
    // one new key.
    Select_Mode({4, 3, 5}, 0);
    Clav::Fill_Chord(false, false, false, true);
    EXPECT_EQ(Clav::Chord, (Keys{0, 4, 7}));
    // Notes 60 and 64 sounded already and still start anew: the old chord is released and the
    // whole new one struck. If the release were missing, keys 0 and 4 would show up twice in the
    // channels below.
    EXPECT_EQ(midi->Take().started, (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(Sounding_Channels(), (Keys{0, 4, 7}));
}

TEST_F(Clavier_Chord, AddHeldKeysAndSwapChords) {
    Clav::Chord = {0};
    Clav::Held_Keys = {4, 7};
    Clav::Add_Held_Keys(false);
    // The argument picks the target: false adds the held keys to Chord, true to Stored_Chord.
    Clav::Add_Held_Keys(true);
    EXPECT_EQ(Clav::Chord, (Keys{0, 4, 7}));
    EXPECT_EQ(Clav::Stored_Chord, (Keys{4, 7}));
    Clav::Utils::Swap_Chords();
    EXPECT_EQ(Clav::Chord, (Keys{4, 7}));
    EXPECT_EQ(Clav::Stored_Chord, (Keys{0, 4, 7}));
    // One place is free beside 4 and 7, so key 1 is appended and key 2 silently dropped, whereas
    // Set_Chord_Pitches throws on too many pitches. The keys are not sorted: 1 stays last.
    Clav::Chord_Size = 3;
    Clav::Held_Keys = {1, 2};
    Clav::Add_Held_Keys(false);
    EXPECT_EQ(Clav::Chord, (Keys{4, 7, 1}));
}

// ---- The information line ----

TEST_F(Clavier_Chord, TheInformationLineOfTheSoundingKeys) {
    Lay();
    Clav::List_Steps = true;
    Clav::Chord = {0, 4, 7};
    Clav::Play_Chord(false);
    Clav::Show_Chord_Info();
    // Degrees, steps and cents form three parts parted by colons. Three keys have two steps
    // between neighbours, 4 and 3, which are 400 and 300 cents.
    EXPECT_EQ(Clav::Info_Text, "<b>0</b> <b>4</b> <b>7</b>  : <b> 4</b><b> 3</b>  :   400.0  300.0");
    Clav::Release_Chord(false);
    // A single key has no interval, and the line is then empty altogether, degrees included.
    Clav::Sound_Key(4, 0, false);
    Clav::Show_Chord_Info();
    EXPECT_EQ(Clav::Info_Text, "");
    struct Case {
        bool degrees, steps, intervals, chord;
        std::string text;
    };
    const Case cases[] = {
        {false, false, true, false, "  400.0  300.0"},
        {false, true, false, false, "<b> 4</b><b> 3</b> "},
        {false, false, false, true, ""},
        {false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        Clav::List_Degrees = c.degrees;
        Clav::List_Steps = c.steps;
        Clav::List_Intervals = c.intervals;
        Clav::List_Chord = c.chord;
        // Passed as the channels might hold them, unsorted and with a free slot: None is skipped
        // and the rest sorted to 0, 4, 7 before the steps are taken.
        EXPECT_EQ(Clav::Chord_Info({7, Clav::None, 0, 4}), c.text);
    }
}

TEST_F(Clavier_Chord, TheInformationLineShowsAJustChordAndIsCutWithoutSplittingATag) {
    // A reference to the current scale itself, so filling it here changes what Chord_Info reads.
    // The scale does not list 1/1: key 0 is 1/1, key 1 is 5/4 and key 2 is 3/2, which together are
    // 4:5:6.
    Scale_Bounded::Scale& just = Scale_Desktop::Current_Scale();
    Scale_Bounded::Clear(just);
    for (const auto& [n, d] : {std::pair{5, 4}, {3, 2}, {2, 1}}) Scale_Bounded::Append(just, Pitches::From_Rational({n, d}));
    Clav::List_Chord = true;
    EXPECT_EQ(Clav::Chord_Info({0, 1, 2}), "<b>0</b> <b>1</b> <b>2</b>  :   386.3  315.6  :  4:5:6");
    Keys many;
    // Sixteen long degrees of a fine scale: the cut falls among the bold steps.
    Type("equaltemp 1200");
    // Gives keys -12000 to 10500, 1500 steps apart.
    for (int32_t k = 0; k < 16; ++k) many.push_back(-12000 + 1500 * k);
    Clav::List_Steps = true;
    const std::string text = Clav::Chord_Info(many);
    EXPECT_LE(text.size(), Clav::Info_Capacity);
    size_t opened = 0;
    size_t closed = 0;
    // The search resumes one character after the last hit; from the same place it would find that
    // hit again without end.
    for (size_t at = text.find("<b>"); at != std::string::npos; at = text.find("<b>", at + 1)) ++opened;
    for (size_t at = text.find("</b>"); at != std::string::npos; at = text.find("</b>", at + 1)) ++closed;
    EXPECT_EQ(opened, closed);
    EXPECT_GT(opened, 0u);
    // No opening bracket may follow the last closing one, or the text would end inside a tag.
    // Should there be no closing bracket at all, npos + 1 wraps to 0 and the whole text is
    // searched.
    EXPECT_EQ(text.find('<', text.rfind('>') + 1), std::string::npos);
}

// ---- The mode ----

TEST_F(Clavier_Chord, TheModesWindowsModeMakesItsKeysActive) {
    struct Case {
        int first;
        Keys active;
    };
    // From first degree 2 the sums are 2, 4, 6, 7, 9, 11 and 13, and 13 falls back into the period
    // as key 1.
    const Case cases[] = {{0, {0, 2, 4, 5, 7, 9, 11}}, {2, {1, 2, 4, 6, 7, 9, 11}}};
    for (const Case& c : cases) {
        Select_Mode({2, 2, 1, 2, 2, 2, 1}, c.first);
        Clav::Utils::Load_Mode();
        EXPECT_EQ(Clav::Tonic, c.first);
        EXPECT_EQ(Active_In_Period(), c.active) << c.first;
        EXPECT_TRUE(Clav::Is_Active(c.active[0] + 24));
        // The mode repeats below key 0 too: 2 - 36 = -34 must count as degree 2, which takes a
        // modulus rounding down, as the plain C++ remainder would be -10.
        EXPECT_TRUE(Clav::Is_Active(c.active[1] - 36));
    }
    Select_Mode({2, 2, 1, 2, 2, 2, 1}, 0);
    Clav::Utils::Load_Mode();
    // Key 6 lies midway between 5 and 7, -6 between -7 and -5, and 13 between 12 and 14; on such a
    // tie the lower key wins. An active key such as 5 stays as it is.
    const std::pair<int32_t, int32_t> nearest[] = {{6, 5}, {5, 5}, {-6, -7}, {13, 12}};
    for (const auto& [key, expected] : nearest) {
        // Copied, because Nearest_Active_Key writes its answer into its argument and the pair is
        // const.
        int32_t k = key;
        Clav::Nearest_Active_Key(k);
        EXPECT_EQ(k, expected) << key;
    }
    Modes_Window::Step_Count = 0;
    Clav::Utils::Load_Mode();
    EXPECT_EQ(Clav::Mode_Count, -1);
    EXPECT_EQ(Active_In_Period().size(), 12u);
}

TEST_F(Clavier_Chord, TheComplementOfTheModesWindowActivatesTheOtherKeys) {
    Mode_Dialog_Pkg::Show_Dialog();
    Gui_Test::Pump();
    Mode_Dialog_Pkg::Mode_Dialog_Record* window = Mode_Dialog_Pkg::Instance();
    // Has to end the test at once on null, as the pointer is used right below.
    ASSERT_NE(window, nullptr);
    window->Complement_Check->set_active(true);
    Gui_Test::Pump();
    Select_Mode({2, 2, 1, 2, 2, 2, 1}, 0);
    Clav::Utils::Load_Mode();
    // What the mode 0, 2, 4, 5, 7, 9, 11 leaves over in the period.
    EXPECT_EQ(Active_In_Period(), (Keys{1, 3, 6, 8, 10}));
    // Without a mode no key is active then, and the nearest key stays.
    Modes_Window::Step_Count = 0;
    Clav::Utils::Load_Mode();
    EXPECT_TRUE(Active_In_Period().empty());
    int32_t k = 6;
    Clav::Nearest_Active_Key(k);
    EXPECT_EQ(k, 6);
    // Closed here so that the checked complement does not stay behind to invert the active keys of
    // another test.
    Mode_Dialog_Pkg::Destroy_Window();
}

TEST_F(Clavier_Chord, TheChordMadeTheModeAndAppliedAsAMode) {
    Clav::Chord = {0, 4, 7};
    Clav::Utils::Mode_From_Chord();
    EXPECT_EQ(Clav::Tonic, 0);
    EXPECT_EQ(Clav::Mode_Count, 2);
    // The tonic is kept apart in Tonic, so a chord of three keys yields two degrees.
    EXPECT_EQ(Clav::Mode_Degrees, (Keys{4, 7}));
    EXPECT_EQ(Active_In_Period(), (Keys{0, 4, 7}));
    struct Case {
        Keys chord;
        bool with_frequency;
        std::vector<std::string> lines;
    };
    // The steps run from the tonic and close the period: 0, 4, 7 gives 4, 3 and 12 - 7 = 5. For
    // -10 and 3 the tonic is -10 + 12 = 2 and the distance 13 becomes 1, leaving 11. The frequency
    // and offset commands keep the chord's own degree, -10, and come before the mode. A tonic of 0
    // is not written in brackets.
    const Case cases[] = {
        {{0, 4, 7}, false, {"mode  4 3 5"}},
        {{0, 4, 7}, true, {"set frequency %0", "set offset %0", "mode  4 3 5"}},
        // From degree 14: the tonic 2 as the mode's first degree.
        {{14, 17}, false, {"mode [2] 3 9"}},
        {{-10, 3}, true, {"set frequency %-10", "set offset %-10", "mode [2] 1 11"}},
        // A mode of its tonic only: the whole period as one step.
        {{5}, false, {"mode [5] 12"}},
    };
    for (const Case& c : cases) {
        // Typed again for every case, because the commands of the case before have altered the
        // scale.
        Type("equaltemp 12");
        Clav::Chord = c.chord;
        Clav::Utils::Mode_From_Chord();
        // Cleared after the typing, so that the comparison covers just the commands Apply_Mode
        // runs.
        lines.clear();
        Clav::Utils::Apply_Mode(c.with_frequency);
        EXPECT_EQ(lines, c.lines) << c.chord[0];
    }
    // No mode runs nothing.
    Clav::Mode_Count = -1;
    lines.clear();
    Clav::Utils::Apply_Mode(false);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Clavier_Chord, TheModeOnTheWhiteKeysAndTheToggle) {
    Select_Mode({2, 2, 1, 2, 2, 2, 1}, 0);
    Clav::Utils::Load_Mode();
    Clav::Mode_To_Layout();
    EXPECT_EQ(Clav::Layout_Step_Count, 7);
    // Eight entries for seven steps: the layout stores the start 0 as well as the closing 12.
    EXPECT_EQ(std::vector<int32_t>(Clav::Layout_Steps.begin(), Clav::Layout_Steps.begin() + 8),
              (Keys{0, 2, 4, 5, 7, 9, 11, 12}));
    // The mode is used up once it has become the layout.
    EXPECT_EQ(Clav::Mode_Count, -1);
    // No mode: nothing changes.
    Clav::Layout_Step_Count = 0;
    Clav::Mode_To_Layout();
    EXPECT_EQ(Clav::Layout_Step_Count, 0);
    // The toggle: the chord's mode, then none, then (empty chord) the Modes window's.
    Clav::Chord = {0, 4, 7};
    Clav::Utils::Toggle_Mode();
    EXPECT_EQ(Clav::Mode_Degrees, (Keys{4, 7}));
    Clav::Utils::Toggle_Mode();
    EXPECT_EQ(Clav::Mode_Count, -1);
    Clav::Chord.clear();
    // Set to a value other than 0 to show that loading the Modes window's mode also clears the
    // layout.
    Clav::Layout_Step_Count = 3;
    Clav::Utils::Toggle_Mode();
    EXPECT_EQ(Clav::Mode_Count, 7);
    EXPECT_EQ(Clav::Layout_Step_Count, 0);
}

// ---- The key events ----

TEST_F(Clavier_Chord, TheQueuesKindsOnALaidOutKeyboard) {
    Lay();
    Clav::Held_Keys = {4};
    Clav::Post_Key_Event(4, Clav::Key_On, 0);
    Clav::Post_Key_Event(7, Clav::Key_On, 1);
    Clav::Post_Key_Event(9, Clav::Key_On, 2);
    // The note-off carries key 0 but clears key 9: it goes by its channel, 2, and not by its key.
    Clav::Post_Key_Event(0, Clav::Key_Off, 2);
    EXPECT_EQ(Clav::Drain_Key_Events(), 4u);
    EXPECT_EQ(Clav::Shown_Keys[0], 4);
    EXPECT_EQ(Clav::Shown_Keys[1], 7);
    EXPECT_EQ(Clav::Shown_Keys[2], Clav::None);
    EXPECT_EQ(Mark_Of(9), nullptr);
    // Kind 2 keeps the held key lit.
    Clav::Post_Key_Event(0, Clav::Clear_Unheld, 0);
    Clav::Drain_Key_Events();
    EXPECT_EQ(Clav::Shown_Keys[0], 4);
    EXPECT_EQ(Clav::Shown_Keys[1], Clav::None);
    ASSERT_NE(Mark_Of(4), nullptr);
    EXPECT_EQ(Mark_Of(7), nullptr);
    // Kind 3 on a channel where the clavier sounds a held key unholds it; on an empty slot nothing.
    Clav::Sound_Key(4, 5, false);
    // Channel 6 holds no key of the clavier, so neither the held key nor channel 5 may change.
    Clav::Post_Key_Event(0, Clav::Channel_Reused, 6);
    Clav::Drain_Key_Events();
    EXPECT_EQ(Clav::Held_Keys, (Keys{4}));
    EXPECT_EQ(Clav::Channel_Keys[5], 4);
    Clav::Post_Key_Event(0, Clav::Channel_Reused, 5);
    Clav::Drain_Key_Events();
    EXPECT_TRUE(Clav::Held_Keys.empty());
    EXPECT_EQ(Clav::Channel_Keys[5], Clav::None);
}

TEST_F(Clavier_Chord, ADrainThatAppliedEventsRefreshesTheLineAndEventsWhileClosedDrawNothing) {
    Lay();
    std::vector<std::string> shown;
    // The hook refers to a local vector, so it has to be removed before the test ends.
    Clav::Window_Hooks.Show_Info = [&shown](const std::string& text) { shown.push_back(text); };
    Clav::Drain_Key_Events();
    EXPECT_TRUE(shown.empty());
    Clav::Channel_Keys[0] = 0;
    Clav::Channel_Keys[1] = 7;
    // Key 3 is absent from the expected line, which is built from Channel_Keys, here 0 and 7, and
    // not from the keys the queue reports.
    Clav::Post_Key_Event(3, Clav::Key_On, 4);
    Clav::Drain_Key_Events();
    EXPECT_EQ(shown, (std::vector<std::string>{"<b>0</b> <b>7</b>  :   700.0"}));
    Clav::Channel_Keys.fill(Clav::None);
    Clav::Window_Hooks = {};
    Clav::Detach_Keyboard();
    Clav::Post_Key_Event(5, Clav::Key_On, 3);
    // With the keyboard detached, the event leaves no trace in the shown keys or the marks.
    Clav::Drain_Key_Events();
    EXPECT_EQ(Clav::Shown_Keys[3], Clav::None);
    EXPECT_TRUE(Clav::Marks.empty());
    Clav::Attach_Keyboard(area);
}

TEST_F(Clavier_Chord, AKeyboardShowsBothHighlightLayers) {
    Lay(801, 200);
    Clav::Sound_Key(0, 0, false);                   // the clavier's own key, in its play colour
    Clav::Post_Key_Event(4, Clav::Key_On, 1);  // a key the relay plays, in the queue colour
    Clav::Drain_Key_Events();
    // A second context on the picture Lay drew, so the marks go over the keyboard already there.
    const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(picture);
    Clav::Draw_Marks(cr);
    picture->flush();
    const std::string path = (work.Path() / "clavier.png").string();
    picture->write_to_png(path);
    const Glib::RefPtr<Gdk::Pixbuf> png = Gdk::Pixbuf::create_from_file(path);
    // Dividing by 257 takes a 16-bit colour value to 8 bits (65535 becomes 255), and a difference
    // of up to 2 is allowed for rounding. Rows are addressed by the rowstride, as they may be
    // padded beyond width times channels.
    const auto has = [&png](Globals::Colour16 c) {
        const int n = png->get_n_channels();
        for (int y = 0; y < png->get_height(); ++y)
            for (int x = 0; x < png->get_width(); ++x) {
                const guint8* p = png->get_pixels() + y * png->get_rowstride() + x * n;
                if (std::abs(p[0] - c.red / 257) < 3 && std::abs(p[1] - c.green / 257) < 3 && std::abs(p[2] - c.blue / 257) < 3)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(has(Clav::Clr_Play));
    EXPECT_TRUE(has(Clav::Clr_Queue));
    EXPECT_TRUE(has(Clav::Clr_White));
}

}  // namespace
