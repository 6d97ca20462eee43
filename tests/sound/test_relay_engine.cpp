// The relay engine through the virtual device: notes injected on its input come out retuned to
// the just twelve-note scale by each method, with the channel filters, the velocity curves,
// local control, and every note released when relaying stops.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "sound/relay_fixture.hpp"

namespace {

using relay_test::Relay_Test;
using Lines = std::vector<std::string>;
namespace Relay = Relay_Dialog_Pkg::Callbacks;
namespace Boxes = Message_Box_Hooks;

TEST_F(Relay_Test, PitchBendsGoRoundRobinFromChannelOne) {
    Start();
    Play({0x90, 64, 100});
    // The bend goes out before its note, or the note would start at the wrong pitch. Its value is
    // 0x3B * 128 + 0x4F = 7631, which is 561 below the centre 8192; with a bend range of two
    // semitones that is about 13.7 cents down, the distance from the tempered to the just major
    // third.
    EXPECT_EQ(Take(), (Lines{"E0 4F 3B", "90 40 64"}));
    Play({0x90, 67, 100});
    const Lines second = Take();
    ASSERT_FALSE(second.empty());
    // Key 64 still holds the first channel, so key 67 (hex 43) gets the second, where its bend
    // cannot disturb the first note.
    EXPECT_EQ(second.back(), "91 43 64");
    Play({0x80, 64, 0});
    EXPECT_EQ(Take(), (Lines{"80 40 00"}));
    // Channels count from 0 in this call. Releasing key 64 leaves the assignment of key 67 in
    // place.
    EXPECT_EQ(Relay::Out_Channel(0, 67), 1);
}

TEST_F(Relay_Test, MtsRetunesOneKeyPerNoteOnChannelOne) {
    Set([](Relay::Relay_State_Record& s) {
        s.Mts_Tuning = true;
        s.Omni = true;
    });
    Start();
    Play({0x90, 60, 100});
    // The tuning message sets key 00 to semitone 3C (60) with a zero fraction, and the note is
    // then struck as key 00 rather than 60. The note-off must therefore name the assigned key as
    // well, not the one played.
    EXPECT_EQ(Take(), (Lines{"F0 7F 7F 08 02 00 01 00 3C 00 00 F7", "90 00 64"}));
    // Another input channel: the note still goes to channel 1, a bend keeps its channel.
    Play({0x91, 72, 100});
    const Lines second = Take();
    ASSERT_EQ(second.size(), 2u);
    // Key 0 is still held by the first note, so the second takes key 1.
    EXPECT_EQ(second[1], "90 01 64");
    Play({0xE1, 0x00, 0x40});
    EXPECT_EQ(Take(), (Lines{"E1 00 40"}));
    Play({0x80, 60, 0});
    EXPECT_EQ(Take(), (Lines{"80 00 00"}));
    // After the release -1 says that input key 60 on the first channel holds no assigned key.
    EXPECT_EQ(Relay::Mts_Key(0, 60), -1);
}

TEST_F(Relay_Test, NoSwappingKeepsTheInputChannel) {
    Set([](Relay::Relay_State_Record& s) {
        s.No_Swapping = true;
        s.Omni = true;
    });
    Start();
    Play({0x92, 64, 100});
    EXPECT_EQ(Take(), (Lines{"E2 4F 3B", "92 40 64"}));
    Play({0x82, 64, 0});
    const Lines off = Take();
    ASSERT_FALSE(off.empty());
    // Compares just the status and key of the first message, leaving the release velocity and
    // whatever follows open.
    EXPECT_EQ(off.front().substr(0, 5), "82 40");
}

// The exclude text counts channels from 1, so "2" means status 0x91. An excluded channel either
// passes untuned or is dropped, depending on Excluded_Thru, and Thru_All sends a note on without a
// bend.
TEST_F(Relay_Test, ChannelFiltersAndThruOptions) {
    struct Case {
        const char* name;
        bool omni, excluded_thru, thru_all;
        const char* exclude;
        std::vector<uint8_t> message;
        Lines sent;
    };
    const std::vector<Case> cases{
        {"other channel dropped", false, true, false, "", {0x91, 64, 100}, {}},
        {"omni takes it", true, true, false, "", {0x91, 64, 100}, {"E0 4F 3B", "90 40 64"}},
        {"excluded channel passes", false, true, false, "2", {0x91, 64, 100}, {"91 40 64"}},
        {"excluded channel dropped", false, false, false, "2", {0x91, 64, 100}, {}},
        {"thru all, system message", false, true, true, "", {0xF8}, {"F8"}},
        {"thru all, note unchanged", false, true, true, "", {0x90, 64, 100}, {"90 40 64"}},
        {"system message dropped", true, true, false, "", {0xF8}, {}},
        {"unmapped key", true, true, false, "", {0x90, 100, 100}, {}},
    };
    // Ends the map at key 90, so that key 100 of the last case has no pitch while key 64 keeps its
    // own.
    Note_Map::Set_Last_Key(Scale_Desktop::Current_Map(), 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scale_Desktop::Set_Exclude(c.exclude);
        Set([&](Relay::Relay_State_Record& s) {
            s.Omni = c.omni;
            s.Excluded_Thru = c.excluded_thru;
            s.Thru_All = c.thru_all;
        });
        Start();
        Play(c.message);
        // Taken before the stop, so that messages sent by the stop do not enter the comparison.
        EXPECT_EQ(Take(), c.sent);
        Relay::Start_Stop_Relay();
        ASSERT_FALSE(Relay::Running());
    }
}

TEST_F(Relay_Test, VelocityCurves) {
    struct Case {
        int32_t curve;
        int in, out;
    };
    // The points sit on both sides of the breaks. Heavy fits two thirds of the velocity up to 50
    // and the velocity less 20 above it, so it steps back from 33 to 31 and turns 1 into 0. Light
    // fits one and a half times up to 40, then plus 20 up to 80, then half plus 60, with fractions
    // cut off: 81 gives 100 and 127 gives 123.
    const std::vector<Case> cases{
        {Relay::Heavy, 1, 0},    {Relay::Heavy, 50, 33},  {Relay::Heavy, 51, 31},  {Relay::Heavy, 127, 107},
        {Relay::Light, 1, 1},    {Relay::Light, 40, 60},  {Relay::Light, 41, 61},  {Relay::Light, 80, 100},
        {Relay::Light, 81, 100}, {Relay::Light, 127, 123}, {Relay::Normal, 77, 77},
    };
    for (const Case& c : cases) EXPECT_EQ(Relay::Curve_Velocity(c.curve, c.in), c.out) << c.curve << " " << c.in;
    Scale_Sound::Set_Default_Velocity(90);
    // The fixed curve ignores the played velocity 3 and gives the default one.
    EXPECT_EQ(Relay::Curve_Velocity(Relay::Fixed, 3), 90);
    // Through the engine: a heavy touch, and a note-on of velocity 0 is a note-off.
    Set([](Relay::Relay_State_Record& s) { s.Velocity_Curve = Relay::Heavy; });
    Start();
    Play({0x90, 60, 50});
    // Velocity 50 becomes 33, which is hex 21, and key 60 needs no retuning, so its bend is the
    // centre 00 40.
    EXPECT_EQ(Take(), (Lines{"E0 00 40", "90 3C 21"}));
    Play({0x90, 60, 0});
    EXPECT_EQ(Take(), (Lines{"80 3C 00"}));
}

// Controller 122 (hex 7A) is sent with 0 at the start and 127 at the stop. Channel 1 is excluded
// and the input is on another channel, yet neither setting moves the message.
TEST_F(Relay_Test, LocalControlGoesToChannelOneOnly) {
    Scale_Desktop::Set_Exclude("1");
    Set([](Relay::Relay_State_Record& s) {
        s.Local_Control = true;
        s.In_Channel = 4;
    });
    Relay::Start_Stop_Relay();
    ASSERT_TRUE(Relay::Running());
    Lines start = Take();
    EXPECT_NE(std::find(start.begin(), start.end(), "B0 7A 00"), start.end());
    // Counts the controller on whatever channel it appears, so a copy sent elsewhere fails the
    // test. The substr call needs messages of at least two bytes, since it throws on a shorter
    // text.
    EXPECT_EQ(std::count_if(start.begin(), start.end(), [](const std::string& m) { return m.substr(3, 2) == "7A"; }), 1);
    Relay::Start_Stop_Relay();
    const Lines stop = Take();
    EXPECT_NE(std::find(stop.begin(), stop.end(), "B0 7A 7F"), stop.end());
    EXPECT_EQ(std::count_if(stop.begin(), stop.end(), [](const std::string& m) { return m.substr(3, 2) == "7A"; }), 1);
}

// Every note-on (9x with velocity) is followed by a note-off of its channel and key.
void Expect_All_Released(const Lines& sent) {
    // Keyed by the channel digit and the key as sent, so a note-off on the wrong channel or for
    // the wrong key does not cancel a note-on. Two note-ons of the same key need two note-offs.
    std::map<std::pair<std::string, std::string>, int> sounding;
    for (const std::string& m : sent) {
        // Three bytes in hex with two blanks make 8 characters; tuning messages and two-byte
        // messages have other lengths and are passed over.
        if (m.size() != 8) continue;
        const char kind = m[0];
        const std::pair<std::string, std::string> note{m.substr(1, 1), m.substr(3, 2)};
        if (kind == '9' && m.substr(6, 2) != "00") ++sounding[note];
        if (kind == '8' || (kind == '9' && m.substr(6, 2) == "00")) {
            // The count stops at 0, so a surplus note-off cannot make up for a note that is struck
            // later and left sounding.
            if (sounding[note] > 0) --sounding[note];
        }
    }
    for (const auto& [note, count] : sounding) EXPECT_EQ(count, 0) << "channel " << note.first << " key " << note.second;
}

TEST_F(Relay_Test, StopReleasesEveryHeldNoteInEachMethod) {
    struct Case {
        const char* name;
        bool mts, no_swapping;
    };
    for (const Case& c : {Case{"pitch bends", false, false}, Case{"MTS", true, false}, Case{"no swapping", false, true}}) {
        SCOPED_TRACE(c.name);
        Set([&](Relay::Relay_State_Record& s) {
            s.Mts_Tuning = c.mts;
            s.No_Swapping = c.no_swapping;
            s.Omni = true;
        });
        Start();
        // The remainder spreads the keys over two input channels: 60 and 72 give 0, 64 and 67 give
        // 1. Omni is on so that both are accepted.
        for (uint8_t key : {60, 64, 67, 72}) Play({static_cast<uint8_t>(0x90 + key % 3), key, 100});
        Play({0x90, 64, 0});
        Relay::Start_Stop_Relay();
        ASSERT_FALSE(Relay::Running());
        // One Take covers the strikes and the stop, because the check has to see note-ons and
        // their note-offs in the same list.
        Expect_All_Released(Take());
    }
}

// The note-offs must name the assigned keys, so they have to be sent while the assignments still
// exist; freeing first would lose the numbers 0 and 1.
TEST_F(Relay_Test, AllNotesOffReleasesMtsKeysBeforeFreeingThem) {
    Set([](Relay::Relay_State_Record& s) { s.Mts_Tuning = true; });
    Start();
    Play({0x90, 60, 100});
    Play({0x90, 64, 100});
    Take();
    // Controller 123 on the input: note-offs of keys 0 and 1, itself not sent.
    Play({0xB0, 123, 0});
    Lines sent = Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "80 00 00"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "80 01 00"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "B0 7B 00"), sent.end());
    EXPECT_EQ(Relay::Mts_Key(0, 60), -1);
    // A stale note-off sends nothing; the freed key 0 serves the next note.
    Play({0x80, 60, 0});
    EXPECT_EQ(Take(), Lines{});
    Play({0x90, 62, 100});
    sent = Take();
    ASSERT_EQ(sent.size(), 2u);
    // Key 62 gets key 00 again, which shows that the release made it available.
    EXPECT_EQ(sent[1], "90 00 64");
    // The button does the same.
    Relay::All_Notes_Off();
    sent = Take();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "80 00 00"), sent.end());
}

TEST_F(Relay_Test, ControllersProgramsAndBendsByMethod) {
    Start();
    Play({0xB0, 7, 90});
    // Pitch bend relaying spreads notes over several channels, so a controller or program has to
    // reach each channel that a note may use, not just the one it came in on.
    EXPECT_EQ(Take(), Per_Channel(0xB0, {7, 90}));
    Play({0xC0, 5});
    const Lines programs = Take();
    EXPECT_EQ(programs, Per_Channel(0xC0, {5}));
    EXPECT_EQ(Scale_Sound::Current_Program(), 5);
    // The program number is already set here, but the view's refresh is looked for only after the
    // posted calls have run.
    Main_Loop_Post::Run_Posted();
    EXPECT_NE(std::find(view_.calls.begin(), view_.calls.end(), "refresh sound"), view_.calls.end());
    // Changed while relaying is on: the next messages are filtered without a restart.
    Set([](Relay::Relay_State_Record& s) { s.Accept_Bends = false; s.Accept_Controllers = false; });
    Play({0xE0, 0, 0x50});
    Play({0xB0, 7, 10});
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(Relay_Test, MtsAndNoSwappingPassBendsPressureAndPrograms) {
    struct Case {
        const char* name;
        bool mts, no_swapping, poly_to_bend;
        std::vector<uint8_t> message;
        Lines sent;
    };
    // Bend bytes come low part first: 00 40 is 64 * 128 = 8192, the centre, and 7F 7F is 127 * 128
    // + 127 = 16383, the top. Key pressure turned into a bend thus only raises the pitch, with
    // pressure 0 leaving it at the centre. Without that option the same pressure message passes
    // unchanged.
    const std::vector<Case> cases{
        {"MTS bend 8192 unchanged", true, false, false, {0xE1, 0x00, 0x40}, {"E1 00 40"}},
        {"MTS pressure 0 is bend 8192", true, false, true, {0xA0, 60, 0}, {"E0 00 40"}},
        {"MTS pressure 127 is bend 16383", true, false, true, {0xA0, 60, 127}, {"E0 7F 7F"}},
        {"MTS pressure passes", true, false, false, {0xA0, 60, 33}, {"A0 3C 21"}},
        {"MTS program passes", true, false, false, {0xC0, 9}, {"C0 09"}},
        {"MTS controller passes", true, false, false, {0xB0, 7, 99}, {"B0 07 63"}},
        {"no swapping channel pressure passes", false, true, false, {0xD0, 40}, {"D0 28"}},
        {"unmapped pressure dropped", false, false, false, {0xA0, 100, 40}, {}},
    };
    Note_Map::Set_Last_Key(Scale_Desktop::Current_Map(), 90);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set([&](Relay::Relay_State_Record& s) {
            s.Mts_Tuning = c.mts;
            s.No_Swapping = c.no_swapping;
            s.Poly_After_To_Bend = c.poly_to_bend;
            s.Omni = true;
        });
        Start();
        Play(c.message);
        EXPECT_EQ(Take(), c.sent);
        Relay::Start_Stop_Relay();
    }
}

TEST_F(Relay_Test, StartRefusesAnInputThatLoopsBack) {
    Use_Device({{"Midi Through:Midi Through Port-0", true}, {"Keyboard:Port 1"}});
    Scale_Sound::Set_Output_Device(1);
    Relay::Start_Stop_Relay();
    EXPECT_FALSE(Relay::Running());
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_NE(shown_[0].message.find("loop"), std::string::npos);
    // The refusal leaves neither the output nor an input open.
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_EQ(device_->Open_Inputs(), 0);
}

TEST_F(Relay_Test, FailedInputOpenClosesWhatTheStartOpened) {
    Set([](Relay::Relay_State_Record& s) { s.In_Device = 5; });
    Relay::Start_Stop_Relay();
    EXPECT_FALSE(Relay::Running());
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].message, "Error opening MIDI input device");
    // When the input fails to open, the output must have no user left, and the view ends up usable
    // again and not marked as running.
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
    EXPECT_EQ(view_.calls.back(), "sensitive");
    EXPECT_FALSE(view_.running);
}

TEST_F(Relay_Test, OutputErrorStopsRelayingOnTheGuiThread) {
    Start();
    device_->sends_before_failure = 0;
    Play({0x90, 64, 100});
    Play({0x90, 65, 100});
    // The failed send does not stop relaying within the message handling; the stop is posted and
    // waits for the main loop.
    EXPECT_TRUE(Relay::Running());
    // Lifts the failure before the posted stop runs, so that what the stop sends does not fail as
    // well.
    device_->sends_before_failure = -1;
    // Two messages met the failure, yet one call was posted.
    EXPECT_EQ(Main_Loop_Post::Run_Posted(), 1u);
    EXPECT_FALSE(Relay::Running());
    ASSERT_FALSE(shown_.empty());
    EXPECT_EQ(shown_.back().message, "Error using MIDI input device");
}

TEST_F(Relay_Test, ConsoleAnswersRelaying) {
    EXPECT_FALSE(Relay::Running());
    Start();
    EXPECT_TRUE(Relay::Running());
    // The view's own flag has to follow the engine's state.
    EXPECT_TRUE(view_.running);
}

TEST_F(Relay_Test, KeyEventsReachTheClavierConsumer) {
    std::vector<Seven_Dialog_Pkg::Callbacks::Key_Event> seen;
    // The lambda holds a reference to the local vector, so the consumer is cleared before the test
    // ends, after the last run of the timeouts.
    Seven_Dialog_Pkg::Callbacks::Set_Key_Event_Consumer(
        [&](const Seven_Dialog_Pkg::Callbacks::Key_Event& e) { seen.push_back(e); });
    Start();
    Play({0x90, 64, 100});
    Play({0x80, 64, 0});
    // Both events wait in a queue and are delivered by one timeout call, in the order played: kind
    // 0 for the strike, kind 1 for the release.
    EXPECT_EQ(Main_Loop_Post::Run_Timeouts(), 1u);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].key, 4);
    EXPECT_EQ(seen[0].kind, 0);
    EXPECT_EQ(seen[1].kind, 1);
    Relay::Start_Stop_Relay();
    Main_Loop_Post::Run_Timeouts();
    Seven_Dialog_Pkg::Callbacks::Set_Key_Event_Consumer({});
    ASSERT_EQ(seen.size(), 3u);
    // Stopping adds an event of its own, kind 2, which is delivered by the timeouts run after the
    // stop.
    EXPECT_EQ(seen[2].kind, 2);
}

}  // namespace

namespace {

// A key struck again while held (a second note-on before its note-off) releases the note it
// sounds first, in every method, so that one note-off at the end leaves nothing sounding; and a
// stream's stray bytes (a data byte without its status, a status among the data) are passed
// over, relaying going on.
TEST_F(Relay_Test, AKeyStruckAgainAndStrayBytesLeaveNothingSounding) {
    struct Case {
        const char* name;
        bool mts, no_swapping;
    };
    for (const Case& c : {Case{"pitch bends", false, false}, Case{"MTS", true, false}, Case{"no swapping", false, true}}) {
        SCOPED_TRACE(c.name);
        Set([&](Relay::Relay_State_Record& s) {
            s.Mts_Tuning = c.mts;
            s.No_Swapping = c.no_swapping;
            s.Omni = true;
        });
        Start();
        Play({0x90, 60, 100});
        // If the second strike did not release the first, the single note-off below would leave a
        // count of 1 for methods that reuse the same channel and key.
        Play({0x90, 60, 90});
        Play({0x3C, 0x40});
        Play({0x90, 0x91, 0x40});
        EXPECT_TRUE(Relay::Running());
        Play({0x80, 60, 0});
        // An error would stop relaying through a posted call, so Running is asked again after such
        // calls have had their chance; the check before it could not show that.
        Main_Loop_Post::Run_Posted();
        EXPECT_TRUE(Relay::Running()) << "no stray byte stops relaying";
        // Taken before the stop, whose own releases would otherwise hide a note left sounding.
        Expect_All_Released(Take());
        Relay::Start_Stop_Relay();
        // Throws away the messages of the stop, so the next method begins with an empty record.
        Take();
    }
}

}  // namespace
