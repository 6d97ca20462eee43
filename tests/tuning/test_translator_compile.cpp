// The sequence compiler: sequence texts compiled in-process, the MIDI files read back by
// python3-mido and midicsv and rendered by timidity; the pitch of a retuned note measured on the
// rendered sound; the failures with the line they name, no file left and the notation restored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/error_matchers.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/translator_chan_p_mapping.hpp"
#include "tuning/translator_compile.hpp"
#include "tuning/translator_compile_private.hpp"
#include "tuning/translator_events.hpp"
#include "midi_fixtures.hpp"
#include "outside_readers.hpp"
#include "wav_pitch.hpp"

using namespace Translator;

namespace {

namespace fs = std::filesystem;

constexpr const char* Just_Degrees = "16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1";
constexpr const char* Equal_Degrees = "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1";

using Midi_Fixtures::Hex;

uint32_t Big_32(const std::string& b, size_t at) { return Midi_Fixtures::Read_Big_32(b, at); }

// The chunks of a file after the header: the first and the second track with their tags.
struct Tracks {
    std::string First;
    std::string Second;
};
Tracks Split(const std::string& file) {
    const size_t first = 14;
    const size_t second = first + 8 + Big_32(file, first + 4);
    return {file.substr(first, second - first), file.substr(second)};
}

// The lines that hold every one of the texts.
std::vector<std::string> With(const std::vector<std::string>& lines, std::initializer_list<std::string_view> texts) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (std::all_of(texts.begin(), texts.end(), [&](std::string_view t) { return line.find(t) != std::string::npos; }))
            found.push_back(line);
    return found;
}

// The second track's notes as "tick on|off channel key", in file order.
std::vector<std::string> Notes(const std::vector<std::string>& lines) {
    std::vector<std::string> notes;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string track, tick, type, channel, note;
        in >> track >> tick >> type >> channel >> note;
        if (track != "1" || (type != "note_on" && type != "note_off")) continue;
        notes.push_back(tick + (type == "note_on" ? " on " : " off ") + channel.substr(8) + " " + note.substr(5));
    }
    return notes;
}

using Strings = std::vector<std::string>;

class SequenceCompiler : public ::testing::Test {
protected:
    Temporary_Directory dir;
    Scale_Bounded::Scale equal = Scale_Text::Make(Equal_Degrees);
    Scale_Bounded::Scale just = Scale_Text::Make(Just_Degrees);

    // The path of a file in the test's directory as a sequence text quotes it.
    std::string Quoted(const std::string& name) const { return "\"" + dir.File(name) + "\""; }

    // Writes Text as the sequence file Name and compiles it with the capacities of the sizing pass.
    Compile_Result Compile(const std::string& text, bool mts = false, const Scale_Bounded::Scale* scale = nullptr,
                           const std::string& name = "t.seq", const std::string& midi = "") {
        const std::string path = dir.Write(name, text);
        const Sequence_Size size = Estimate_Sequence_Size(path, mts);
        return Compile_Sequence(scale ? *scale : equal, path, midi.empty() ? "" : dir.File(midi), size.Events,
                                size.Tempi, mts);
    }

    // Compiles Text into t.mid and returns mido's lines of it, after every outside reader read it.
    Strings Compiled(const std::string& text, bool mts = false, const Scale_Bounded::Scale* scale = nullptr) {
        Compile(text, mts, scale);
        return Read_Outside(dir.File("t.mid"));
    }

    std::string Second_Track(const std::string& midi = "t.mid") const { return Hex(Split(dir.Read(midi)).Second); }
};

}  // namespace

// ---- The file ------------------------------------------------------------------------------------

TEST_F(SequenceCompiler, ATextWithoutEventsGivesTheHeaderTheFirstTrackAndAnEmptySecondTrack) {
    const Compile_Result r = Compile("! nothing but a comment\n0 VELOCITY 80\n", false, nullptr, "empty.seq");
    EXPECT_FALSE(r.Voice_Changed);
    EXPECT_FALSE(r.Scale_Empty);
    const std::string file = dir.Read("empty.mid");
    EXPECT_EQ(Hex(file.substr(0, 14)), "4D 54 68 64 00 00 00 06 00 01 00 02 00 F0");
    const Tracks tracks = Split(file);
    const std::string name = "Orvel MIDI file empty from empty.seq";
    EXPECT_EQ(tracks.First.substr(8, 4 + name.size()), std::string("\x00\xFF\x03\x24", 4) + name);
    EXPECT_EQ(Hex(tracks.Second), "4D 54 72 6B 00 00 00 04 00 FF 2F 00");
    const Strings lines = Read_Outside(dir.File("empty.mid"));
    EXPECT_EQ(lines.at(0), "division 240");
    EXPECT_EQ(With(lines, {"0 0 MetaMessage('track_name', name='Orvel MIDI file empty from empty.seq')"}).size(), 1u);
    EXPECT_EQ(With(lines, {"0 0 MetaMessage('set_tempo', tempo=500000)"}).size(), 1u);
    EXPECT_EQ(With(lines, {"0 0 MetaMessage('time_signature', numerator=4, denominator=4, clocks_per_click=24"}).size(), 1u);
}

TEST_F(SequenceCompiler, AJustThirdIsBentOnItsOwnChannelAndSoundsFiveFourthsAbove) {
    Compile("0 N 0 240\n240 N 4 240\n", false, &just);
    EXPECT_EQ(Second_Track(),
              "4D 54 72 6B 00 00 00 26 "
              "00 B0 79 00 00 E0 00 40 00 90 3C 64 81 70 80 3C 20 "
              "00 B1 79 00 00 E1 4F 3B 00 91 40 64 81 70 81 40 20 00 FF 2F 00");
    const std::string wav = dir.File("t.wav");
    Read_Outside(dir.File("t.mid"), wav);
    // Each band holds the pitch of the unbent key and the retuned one, 13.7 cents apart.
    Wav_Pitch::Expect_Just_Third_After_Middle_C(wav);
}

TEST_F(SequenceCompiler, OutputNames) {
    using Compile_Detail::Choose_Output_Name;
    struct Case {
        const char* sequence;
        const char* midi;
        const char* outfile;
        const char* file;
        const char* shown;
    };
    const Case cases[] = {
        {"dir/song.seq", "", "", "dir/song.mid", "song"},
        {"dir/SONG.SEQ", "", "", "dir/SONG.mid", "SONG"},
        {"dir/a.b.Seq", "", "", "dir/a.b.mid", "a.b"},
        {"dir/notes.txt", "", "", "dir/notes.txt.mid", "notes.txt"},
        {"dir/noext", "", "", "dir/noext.mid", "noext"},
        {"dir.seq/x", "", "", "dir.seq/x.mid", "x"},
        {"dir/song.seq", "", "out/tune", "out/tune", "tune"},
        {"dir/song.seq", "given.mid", "out/tune", "given.mid", "given.mid"},
    };
    for (const Case& c : cases) {
        const Compile_Detail::Output_Name name = Choose_Output_Name(c.sequence, c.midi, c.outfile);
        EXPECT_EQ(name.File, c.file) << c.sequence;
        EXPECT_EQ(name.Shown, c.shown) << c.sequence;
    }
}

TEST_F(SequenceCompiler, OutfileAndUpperCaseNamesNeverOverwriteTheText) {
    Compile("0 OUTFILE " + Quoted("song") + "\n0 N 0 100\n");
    EXPECT_FALSE(fs::exists(dir.File("t.mid")));
    const Tracks tracks = Split(dir.Read("song.mid"));
    EXPECT_EQ(tracks.First.substr(12, 30), "Orvel MIDI file song from t.se");
    Read_Outside(dir.File("song.mid"));

    const std::string text = "0 N 0 100\n";
    Compile(text, true, nullptr, "SONG.SEQ");
    EXPECT_EQ(dir.Read("SONG.SEQ"), text);
    EXPECT_NE(Split(dir.Read("SONG.mid")).First.find("Orvel MTS MIDI file SONG from SONG.SEQ"), std::string::npos);

    // A name given by the caller gets "mid" when it has no extension.
    Compile(text, false, nullptr, "t.seq", "given");
    EXPECT_TRUE(fs::exists(dir.File("given.mid")));
}

TEST_F(SequenceCompiler, AFileOfEveryKindOfLineInBothModes) {
    const std::string fixture = ORVEL_TEST_DATA_DIR "/sequences/every_kind.seq";
    for (const bool mts : {false, true}) {
        const std::string midi = dir.File(mts ? "mts.mid" : "bend.mid");
        const Sequence_Size size = Estimate_Sequence_Size(fixture, mts);
        Compile_Sequence(just, fixture, midi, size.Events, size.Tempi, mts);
        const Strings lines = Read_Outside(midi);
        // 5 notes, a chord and a run of 13 in the first voice; the glide and MNOTE in the second;
        // two in the third.
        EXPECT_EQ(With(lines, {"note_on"}).size(), 35u) << mts;
        EXPECT_EQ(With(lines, {"note_on channel=9 note=38"}).size(), 1u) << mts;
        EXPECT_EQ(With(lines, {"text='the end ! of it'"}).size(), 1u) << mts;
        EXPECT_EQ(With(lines, {"sysex"}).empty(), !mts);
    }
    const std::string bad = ORVEL_TEST_DATA_DIR "/sequences/bad/";
    EXPECT_THROW(Compile_Sequence(just, bad + "bend_too_far.seq", dir.File("b.mid"), 100, 1, false), PITCH_RANGE_ERROR);
    EXPECT_EQ(Error_Time, 240);
    EXPECT_THROW(Compile_Sequence(just, bad + "lt_period_unison.seq", dir.File("b.mid"), 100, 1, false),
                 INVALID_FILE_FORMAT);
    EXPECT_FALSE(fs::exists(dir.File("b.mid")));
}

// ---- Times, notes and control lines ------------------------------------------------------------------

TEST_F(SequenceCompiler, TimesDurationsAndVelocities) {
    struct Case {
        const char* text;
        Strings notes;  // "tick on|off channel key"
    };
    const Case cases[] = {
        {"0 N 0 100\n100 N 2 100\n", {"0 on 0 60", "100 off 0 60", "100 on 0 62", "200 off 0 62"}},
        {"0 RELATIVE\n0 N 0 100\n0 N 2 100\n", {"0 on 0 60", "100 off 0 60", "100 on 0 62", "200 off 0 62"}},
        // Velocity 0 only advances the time (in relative mode that moves the next note).
        {"0 RELATIVE\n0 N 0 120 0\n0 N 0 120\n", {"120 on 0 60", "240 off 0 60"}},
        {"0 N 0 120 0\n0 N 0 120\n", {"0 on 0 60", "120 off 0 60"}},
        // ADDTIME moves the origin of absolute times; 0 puts it back.
        {"0 ADDTIME 50\n10 N 0 10\n0 ADDTIME 0\n10 N 1 10\n", {"10 on 0 61", "20 off 0 61", "60 on 0 60", "70 off 0 60"}},
        // DIVISION 1 doubles every time and duration.
        {"0 DIVISION 1\n10 N 0 5\n", {"20 on 0 60", "30 off 0 60"}},
        // TRANSPOSE adds up until TRACK.
        {"0 TRANSPOSE 2\n0 TRANSPOSE 3\n0 N 0 10\n10 TRACK 1\n10 N 0 10\n",
         {"0 on 0 65", "10 off 0 65", "10 on 0 60", "20 off 0 60"}},
        // A vector degree is mapped by the val: 3 x 12.
        {"0 VAL <12 19 28|\n0 N |3 100\n", {"0 on 0 96", "100 off 0 96"}},
        // Note names of the 12-tone notation, a literal ratio and the nearest scale pitch.
        {"0 N G 10\n10 N (2/1) 10\n20 N [310.0] 10\n",
         {"0 on 0 67", "10 off 0 67", "10 on 0 72", "20 off 0 72", "20 on 0 63", "30 off 0 63"}},
        // MNOTE is written as given: no retuning, no channel state; its note-off a tick early.
        {"0 MNOTE 5 70 100 90\n", {"0 on 4 70", "99 off 4 70"}},
        {"0 MNOTE 5 70 0 90\n", {"0 on 4 70", "0 off 4 70"}},
    };
    for (const Case& c : cases) {
        const Strings lines = Compiled(c.text);
        EXPECT_EQ(Notes(lines), c.notes) << c.text;
    }
    const Strings lines = Compiled("0 VELOCITY 90\n0 N 0 120\n10 N 1 10 300\n");
    EXPECT_EQ(With(lines, {"note_on", "note=60 velocity=90"}).size(), 1u);
    EXPECT_EQ(With(lines, {"note_on", "note=61 velocity=127"}).size(), 1u);
    EXPECT_EQ(With(Compiled("0 DIVISION 1\n"), {"division 2"}).size(), 1u);
}

TEST_F(SequenceCompiler, KeyRotatesTheScaleUntilTrack) {
    // The major scale: from its degree 2 it is Phrygian (a semitone, then a tone), from its
    // degree 5 Aeolian (a tone, then a semitone). KEY 5 after KEY 2 rotates by three more.
    const Scale_Bounded::Scale major = Scale_Text::Make("200.0 400.0 500.0 700.0 900.0 1100.0 2/1");
    const Strings lines = Compiled(
        "0 KEY 2\n0 N 1 10\n0 KEY 5\n10 N 1 10\n20 N 2 10\n30 TRACK 1\n30 N 1 10\n40 N 2 10\n", false, &major);
    const Strings ons = With(lines, {"note_on"});
    ASSERT_EQ(ons.size(), 5u);
    const char* keys[] = {"note=61 ", "note=62 ", "note=63 ", "note=62 ", "note=64 "};
    for (size_t i = 0; i < ons.size(); ++i) EXPECT_NE(ons[i].find(keys[i]), std::string::npos) << ons[i];
}

TEST_F(SequenceCompiler, ChordsSoundTheirPeriodAndLaddersRunThroughIt) {
    dir.Write("four.orv", "Four notes\n 4\n 5/4\n 3/2\n 7/4\n 2/1\n");
    const Strings chord = Compiled("0 CHORD " + Quoted("four") + " 100 0\n");
    EXPECT_EQ(With(chord, {"1 0 note_on"}).size(), 5u);
    EXPECT_EQ(With(chord, {"1 100 note_off"}).size(), 5u);
    // On the 12-tone scale the chord's pitches go to the nearest degrees: 4, 7, 10 and 12.
    for (const char* key : {"note=60 ", "note=64 ", "note=67 ", "note=70 ", "note=72 "})
        EXPECT_EQ(With(chord, {"note_on", key}).size(), 1u) << key;

    const Strings ladder = Compiled("0 LADDER " + Quoted("four") + " 100 0\n500 N 0 10\n");
    const Strings notes = Notes(ladder);
    ASSERT_EQ(notes.size(), 12u);
    EXPECT_EQ(notes[0], "0 on 0 60");
    EXPECT_EQ(notes[8], "400 on 0 72");
    EXPECT_EQ(notes[9], "500 off 0 72");
    EXPECT_EQ(notes[10], "500 on 0 60");

    // The chord "0" is the scale itself, its reference a degree of the chord: from degree 2.
    EXPECT_EQ(With(Compiled("0 CHORD 0 100 0 0\n"), {"note_on"}).size(), 13u);
    EXPECT_EQ(Notes(Compiled("0 LADDER 0 10 5 2\n")).at(0), "0 on 0 63");
}

TEST_F(SequenceCompiler, TempoTimeSignaturesAndTextsGoToTheFirstTrack) {
    std::string text = "0 TEMPO 100 pm\n0 TIMESIG 3/4\n480 TEMPO 400000\n960 TIMESIG 6 8 36\n";
    for (int i = 0; i < 130; ++i) text += "0 TEXT \"t " + std::to_string(i) + " ! kept\"\n";
    text += "0 N 0 10\n";
    const Strings lines = Compiled(text);
    EXPECT_EQ(With(lines, {"0 0 MetaMessage('set_tempo', tempo=600000)"}).size(), 1u);
    EXPECT_EQ(With(lines, {"0 480 MetaMessage('set_tempo', tempo=400000)"}).size(), 1u);
    EXPECT_EQ(With(lines, {"0 0 MetaMessage('time_signature', numerator=3, denominator=4, clocks_per_click=24"}).size(), 1u);
    EXPECT_EQ(With(lines, {"0 960 MetaMessage('time_signature', numerator=6, denominator=8, clocks_per_click=36"}).size(),
              1u);
    EXPECT_EQ(With(lines, {"set_tempo"}).size(), 2u);
    EXPECT_EQ(With(lines, {"time_signature"}).size(), 2u);
    // The first 128 texts are kept, the rest ignored; a "!" in quotes is text.
    EXPECT_EQ(With(lines, {"1 0 MetaMessage('text', text='t "}).size(), 128u);
    EXPECT_EQ(With(lines, {"text='t 127 ! kept'"}).size(), 1u);
    EXPECT_EQ(With(lines, {"text='t 128"}).size(), 0u);
}

TEST_F(SequenceCompiler, ProgramsControllersPressureAndBendInPitchBendMode) {
    // A single voice: the program goes to every enabled channel, 19 ticks apart at the start
    // (40 ms at 240 ticks a quarter and 500000 microseconds), so the notes start 304 ticks late.
    const Strings start = Compiled("0 PROGRAM 5\n0 N 0 100\n");
    const Strings programs = With(start, {"program_change", "program=4"});
    ASSERT_EQ(programs.size(), 16u);
    EXPECT_EQ(programs.front(), "1 19 program_change channel=0 program=4");
    EXPECT_EQ(programs.back(), "1 304 program_change channel=15 program=4");
    EXPECT_EQ(Notes(start), (Strings{"304 on 0 60", "404 off 0 60"}));
    // With an excluded channel, 15 channels; later programs come without delay.
    EXPECT_EQ(With(Compiled("0 EXCLUDE 3\n0 PROGRAM 5\n100 PROGRAM 6\n"), {"program_change"}).size(), 30u);
    EXPECT_EQ(With(Compiled("0 EXCLUDE 3\n100 PROGRAM 6\n"), {"1 100 program_change"}).size(), 15u);

    // Controllers and pressure go to every enabled channel of a single voice, and are part of
    // the state a channel gets before it plays.
    const Strings state = Compiled("0 PARAMETER 7 90\n0 TOUCH 20\n10 N 0 10\n");
    EXPECT_EQ(With(state, {"1 0 control_change", "control=7 value=90"}).size(), 16u);
    EXPECT_EQ(With(state, {"1 0 aftertouch", "value=20"}).size(), 16u);
    EXPECT_EQ(With(state, {"1 10 control_change channel=0 control=7 value=90"}).size(), 1u);

    // BEND adds to the bend of the channels that sound: +100 cents is 4096 steps.
    const Strings bend = Compiled("0 N 0 480\n240 BEND (100.0)\n");
    EXPECT_EQ(With(bend, {"1 240 pitchwheel channel=0 pitch=4096"}).size(), 1u);
}

// ---- Channel allocation ----------------------------------------------------------------------------

TEST_F(SequenceCompiler, NotesShareChannelsByTheirBend) {
    // The same bend shares a channel; the same pitch struck again keeps its channel and key.
    EXPECT_EQ(Notes(Compiled("0 N 0 100\n0 N 1 100\n")), (Strings{"0 on 0 60", "0 on 0 61", "100 off 0 60", "100 off 0 61"}));
    EXPECT_EQ(Notes(Compiled("0 N 0 200\n100 N 0 200\n")),
              (Strings{"0 on 0 60", "100 on 0 60", "200 off 0 60", "300 off 0 60"}));
    // Different bends take channels 0, 1, 2 ... by the order of the notes.
    const Strings bends = Compiled("0 N 0 100\n0 N 4 100\n0 N 7 100\n", false, &just);
    EXPECT_EQ(Notes(bends), (Strings{"0 on 0 60", "0 on 1 64", "0 on 2 67", "100 off 0 60", "100 off 1 64", "100 off 2 67"}));
    // An excluded channel is never used.
    EXPECT_EQ(Notes(Compiled("0 EXCLUDE 2\n0 N 0 100\n0 N 4 100\n", false, &just)).at(1), "0 on 2 64");
}

TEST_F(SequenceCompiler, TheSeventeenthBendSharesTheNearestChannelOrOverflows) {
    // 17 equal steps: 16 notes of 16 different bends fill the channels.
    std::string text = "0 EQUAL 17\n";
    for (int d = 0; d < 16; ++d) text += "0 N " + std::to_string(d) + " 100\n";
    // One cent above degree 0: 41 steps from channel 0's bend, so it shares that channel.
    const Strings shared = Compiled(text + "0 N (1.0) 100\n");
    EXPECT_EQ(With(shared, {"1 0 note_on channel=0 note=60"}).size(), 2u);
    EXPECT_EQ(With(shared, {"pitchwheel"}).size(), 16u);

    // Degree 16 lies more than 127 steps from every bend.
    fs::remove(dir.File("t.mid"));
    Error_Time = -1;
    EXPECT_THROW(Compile(text + "0 N 16 100\n"), CHANNEL_OVERFLOW);
    EXPECT_EQ(Error_Time, 0);
    EXPECT_FALSE(fs::exists(dir.File("t.mid")));

    // A later voice with its own program that must share a channel of another program.
    std::string voices = "0 EQUAL 17\n";
    for (int d = 0; d < 16; ++d) voices += "0 N " + std::to_string(d) + " 100\n";
    voices += "0 TRACK 2\n0 PROGRAM 41\n0 N (1.0) 100\n";
    EXPECT_TRUE(Compile(voices).Voice_Changed);
    EXPECT_FALSE(Compile(text + "0 N (1.0) 100\n").Voice_Changed);
}

TEST_F(SequenceCompiler, APitchReleasedWhileACloseOneSoundsGivesUpItsChannel) {
    // Degree 0 and a pitch a fraction of a bend step above it share channel 0 and key 60. When
    // both have ended and channel 0 has been bent for another note, degree 0 must be placed
    // afresh: channel 0 gets its bend back before the note.
    std::string text = "0 EQUAL 17\n0 N 0 100\n0 N (0.00001) 100\n";
    for (int d = 1; d <= 16; ++d) text += "100 N " + std::to_string(d) + " 100\n";
    text += "300 N 0 100\n";
    const Strings lines = Compiled(text);
    const Strings at_300 = With(lines, {"1 300 "});
    ASSERT_GE(at_300.size(), 2u);
    EXPECT_EQ(at_300.at(at_300.size() - 2), "1 300 pitchwheel channel=0 pitch=0");
    EXPECT_EQ(at_300.back(), "1 300 note_on channel=0 note=60 velocity=100");
}

TEST_F(SequenceCompiler, VoicesKeepTheirOwnChannelsAndPrograms) {
    const Strings lines = Compiled(
        "0 PROGRAM 1\n0 N 0 100\n"
        "0 TRACK 2\n0 PROGRAM 41\n0 PARAMETER 7 50\n0 N 0 100\n",
        false, &just);
    // Each voice plays on a channel of its own, which gets the voice's controllers and program.
    EXPECT_EQ(Notes(lines), (Strings{"0 on 0 60", "0 on 1 60", "100 off 0 60", "100 off 1 60"}));
    EXPECT_EQ(With(lines, {"program_change channel=0 program=0"}).size(), 1u);
    EXPECT_EQ(With(lines, {"program_change channel=1 program=40"}).size(), 1u);
    EXPECT_EQ(With(lines, {"control_change channel=1 control=7 value=50"}).size(), 1u);
    EXPECT_EQ(With(lines, {"control_change channel=0 control=7"}).size(), 0u);
}

// ---- MTS mode --------------------------------------------------------------------------------------

TEST_F(SequenceCompiler, MtsChordsAreTunedInOneMessageAndReused) {
    Compile("0 N 0 240\n0 N 4 240\n0 N 7 240\n480 N 0 240\n480 N 4 240\n480 N 7 240\n", true, &just);
    const std::string track = Second_Track();
    // One message of three keys, a text naming them, three note-ons.
    const std::string tuning = "00 F0 13 7F 7F 08 02 00 03 7F 3C 00 00 7E 3F 6E 3E 7D 43 02 40 F7";
    const std::string text = " 127= 0.000  126= 386.314  125= 701.955";
    EXPECT_EQ(track.substr(24, tuning.size()), tuning);
    EXPECT_EQ(track.substr(24 + tuning.size() + 1, 12), "00 FF 01 27 ");
    EXPECT_EQ(Split(dir.Read("t.mid")).Second.substr(8 + 22 + 4, text.size()), text);
    const Strings lines = Read_Outside(dir.File("t.mid"));
    EXPECT_EQ(With(lines, {"sysex"}).size(), 1u);
    EXPECT_EQ(With(lines, {"1 0 MetaMessage('text', text=' 127= 0.000  126= 386.314  125= 701.955')"}).size(), 1u);
    EXPECT_EQ(Notes(lines), (Strings{"0 on 0 127", "0 on 0 126", "0 on 0 125", "240 off 0 127", "240 off 0 126",
                                      "240 off 0 125", "480 on 0 127", "480 on 0 126", "480 on 0 125", "720 off 0 127",
                                      "720 off 0 126", "720 off 0 125"}));
    EXPECT_EQ(With(lines, {"name='Orvel MTS MIDI file t from t.seq'"}).size(), 1u);
}

TEST_F(SequenceCompiler, MtsValuesKeysAndBends) {
    // One cent above middle C.
    Compile("0 N (1.0) 100\n", true);
    EXPECT_NE(Second_Track().find("00 F0 0B 7F 7F 08 02 00 01 7F 3C 01 24 F7"), std::string::npos);
    // The bend starts at the centre: +100 cents is 12288, mido's +4096.
    const Strings bend = Compiled("0 N 0 480\n240 BEND (100.0)\n", true);
    EXPECT_EQ(With(bend, {"1 240 pitchwheel channel=0 pitch=4096"}).size(), 1u);
    EXPECT_NE(Second_Track().find("E0 00 60"), std::string::npos);
    // The voice's own channel, also for a voice moved by EXCLUDE.
    EXPECT_EQ(Notes(Compiled("0 EXCLUDE 16\n0 TRACK 16\n0 N 0 10\n", true)).at(0), "0 on 0 127");
    EXPECT_EQ(Notes(Compiled("0 TRACK 3\n0 PROGRAM 9\n0 N 0 10\n", true)).at(0), "0 on 2 127");
}

TEST_F(SequenceCompiler, MoreThan127NewPitchesAtOnceTakeFurtherMessages) {
    std::string text = "0 EQUAL 128\n";
    for (int d = 0; d < 128; ++d) text += "0 N " + std::to_string(d) + " 100\n";
    const Strings lines = Compiled(text, true);
    const Strings sysex = With(lines, {"sysex"});
    ASSERT_EQ(sysex.size(), 2u);
    EXPECT_EQ(sysex[0].rfind("1 0 sysex data=(127,127,8,2,0,127,127,60,0,0,126,", 0), 0u) << sysex[0];
    EXPECT_EQ(sysex[1].rfind("1 0 sysex data=(127,127,8,2,0,1,0,", 0), 0u) << sysex[1];
    EXPECT_EQ(With(lines, {"note_on"}).size(), 128u);

    // One more (a cent is no degree of 128 equal steps) finds no key.
    std::string more = "0 EQUAL 128\n10 N (1.0) 100\n";
    for (int d = 0; d < 128; ++d) more += "10 N " + std::to_string(d) + " 100\n";
    Error_Time = -1;
    EXPECT_THROW(Compile(more, true), CHANNEL_OVERFLOW);
    EXPECT_EQ(Error_Time, 10);
}

TEST_F(SequenceCompiler, MtsKeysAreReleasedByTheNotesThatEnd) {
    // At tick 240 a note ends while another starts (the note-off sorts after the note-on). Only
    // note-ons claim keys ahead, so the ended note's key is free again, and at tick 1000 all
    // 127 new pitches find one.
    std::string text = "0 EQUAL 129\n240 N 4 240\n0 N 0 240\n";
    for (int d = 1; d <= 128; ++d) text += "1000 N " + std::to_string(d) + " 100\n";
    const Strings lines = Compiled(text, true);
    EXPECT_EQ(With(lines, {"1 1000 note_on"}).size(), 128u);
}

TEST_F(SequenceCompiler, GlidesRetuneTheirKeyStepByStep) {
    // 100 cents down over a quarter: 50 steps after the key's first tuning.
    const Strings down = Compiled("0 PORTAMENTO 1 0 240\n", true);
    const Strings sysex = With(down, {"sysex"});
    ASSERT_EQ(sysex.size(), 51u);
    EXPECT_EQ(sysex.front(), "1 0 sysex data=(127,127,8,2,0,1,127,61,0,0)");
    EXPECT_EQ(sysex.back(), "1 240 sysex data=(127,127,8,2,0,1,127,60,0,0)");
    EXPECT_EQ(Notes(down), (Strings{"0 on 0 127", "240 off 0 127"}));
    // A glide of 0 cents has no steps; without MTS mode a glide is a note of its first pitch.
    EXPECT_EQ(With(Compiled("0 PORTAMENTO 3 3 240\n", true), {"sysex"}).size(), 1u);
    EXPECT_EQ(Notes(Compiled("0 PORTAMENTO 3 0 240\n")), (Strings{"0 on 0 63", "240 off 0 63"}));
    // At most 50 steps a quarter note: 12 in 60 ticks, and 2 for an octave in 10 ticks, within
    // what the sizing pass counts; and never more than one per 2 cents, nor than 6400.
    EXPECT_EQ(With(Compiled("0 PORTAMENTO 0 12 60\n", true), {"sysex"}).size(), 13u);
    EXPECT_EQ(With(Compiled("0 PORTAMENTO 0 12 10\n", true), {"sysex"}).size(), 3u);
    EXPECT_EQ(With(Compiled("0 PORTAMENTO 0 1 2400\n", true), {"sysex"}).size(), 51u);
    // At a small division, no more than one step a tick; a glide without duration sounds nothing.
    const Strings coarse = Compiled("0 DIVISION 24\n0 PORTAMENTO 0 12 10\n", true);
    EXPECT_EQ(With(coarse, {"sysex"}).size(), 11u);
    EXPECT_EQ(With(coarse, {"1 0 sysex"}).size(), 1u);
    EXPECT_EQ(Notes(Compiled("0 PORTAMENTO 0 12 0\n10 N 0 10\n", true)), (Strings{"10 on 0 127", "20 off 0 127"}));
    EXPECT_EQ(Estimate_Sequence_Size(dir.Write("long.seq", "0 PORTAMENTO 0 1 2000000000\n"), true).Events, 20 + 3 + 6400);

    // After the glide its key sounds where the glide left it: a note of the glide's first pitch
    // retunes the key, a note of its last pitch plays it as it is.
    const Strings back = Compiled("0 PORTAMENTO 0 2 240\n240 N 0 240\n", true);
    EXPECT_EQ(With(back, {"1 240 sysex data=(127,127,8,2,0,1,127,60,0,0)"}).size(), 1u);
    // While the glide sounds, a note of its first pitch takes a key of its own.
    EXPECT_EQ(Notes(Compiled("0 PORTAMENTO 0 2 240\n120 N 0 60\n", true)),
              (Strings{"0 on 0 127", "120 on 0 126", "180 off 0 126", "240 off 0 127"}));
    const Strings on = Compiled("0 PORTAMENTO 0 2 240\n240 N 2 240\n", true);
    EXPECT_EQ(With(on, {"1 240 sysex"}), (Strings{"1 240 sysex data=(127,127,8,2,0,1,127,62,0,0)"}));
    EXPECT_EQ(Notes(on), (Strings{"0 on 0 127", "240 off 0 127", "240 on 0 127", "480 off 0 127"}));
}

// ---- Failures --------------------------------------------------------------------------------------

TEST_F(SequenceCompiler, FailuresNameTheLineAndLeaveNoFile) {
    struct Case {
        std::string text;
        std::string line;  // the current line after the failure
        std::function<void(const std::function<void()>&)> expect;
    };
    const auto raises = [](auto error) {
        return [](const std::function<void()>& run) { EXPECT_THROW(run(), decltype(error)); };
    };
    const std::vector<Case> cases = {
        {"0 N 0 10\n0 NOTES 60 100\n", "0 NOTES 60 100", raises(INVALID_FILE_FORMAT())},
        {"0 LOAD nowhere/none\n", "0 LOAD nowhere/none", raises(SCALE_NOT_FOUND())},
        {"0 CHORD 0 10 0\n0 NOTATION NOSUCH\n", "0 NOTATION NOSUCH", raises(PITCH_NOTATION_ERROR())},
        {"0 N (3/x) 10\n", "0 N (3/x) 10", raises(PITCH_NOTATION_ERROR())},
        {"0 N X9 10\n", "0 N X9 10", raises(PITCH_NOTATION_ERROR())},
        {"0 NOTATION E12 |x\n", "0 NOTATION E12 |x", raises(INVALID_FILE_FORMAT())},
        {"0 LT_GENS 3/2 1/1\n", "0 LT_GENS 3/2 1/1", raises(INVALID_FILE_FORMAT())},
        {"0 LT_PARS 4 12\n", "0 LT_PARS 4 12", raises(PITCH_NOTATION_ERROR())},
        {"0 N |3 100\n", "0 N |3 100", raises(UNMAPPED_NOTE())},
        {"0 EQUAL 5000\n", "0 EQUAL 5000", raises(Scale_Bounded::OVERFLOW())},
        {"0 FREQUENCY 0\n", "0 FREQUENCY 0", raises(PITCH_RANGE_ERROR())},
        // A degree so far beyond the periods that its pitch cannot be computed.
        {"0 N 22409 10\n", "0 N 22409 10", raises(PITCH_RANGE_ERROR())},
        // A chord whose reference degree is so far away, or whose base note so far above it.
        {"0 CHORD 0 4 6 222224\n", "0 CHORD 0 4 6 222224", raises(PITCH_RANGE_ERROR())},
        {"0 CHORD 0 0 6 -222224\n", "0 CHORD 0 0 6 -222224", raises(PITCH_RANGE_ERROR())},
        // Values beyond what the compiler's fields hold are the file's error at their line.
        {"0 TRACK 16\n0 EXCLUDE 16\n", "0 EXCLUDE 16", raises(INVALID_FILE_FORMAT())},
        {"0 DIVISION 65536\n", "0 DIVISION 65536", raises(INVALID_FILE_FORMAT())},
        {"0 RELATIVE\n-10 N 0 10\n", "-10 N 0 10", raises(INVALID_FILE_FORMAT())},
        // Found in the output phase, after the last line.
        {"0 N 100 10\n", "/^o^\\", raises(PITCH_RANGE_ERROR())},
    };
    dir.Write("t.mid", "old");
    for (const Case& c : cases) {
        Pitch_Notations::Set_Linear_Notation(7, 12, 0, Pitches::Octave);
        const std::string text = "0 LT_PARS 5 17\n" + c.text;
        c.expect([&] { Compile(text); });
        EXPECT_EQ(Current_Line_Text(), c.line) << c.text;
        EXPECT_EQ(dir.Read("t.mid"), "old") << c.text;
        EXPECT_EQ(Pitch_Notations::Lt_Parameters_Image(), "g = 7, N = 12, b = 0, oct = 2/1") << c.text;
    }
    // The pitch and channel failures tell the time.
    Error_Time = -1;
    EXPECT_THROW(Compile("240 BEND (3/2)\n"), PITCH_RANGE_ERROR);
    EXPECT_EQ(Error_Time, 240);
    EXPECT_EQ(Current_Line_Text(), "240 BEND (3/2)");
    Error_Time = -1;
    EXPECT_THROW(Compile("120 N 22409 10\n"), PITCH_RANGE_ERROR);
    EXPECT_EQ(Error_Time, 120);
    EXPECT_THROW(Compile_Sequence(equal, dir.File("missing.seq"), "", 100, 1, false), Persist_Exceptions::OPEN_ERROR);
}

TEST_F(SequenceCompiler, FullListsOverflow) {
    const std::string path = dir.Write("t.seq", "0 N 0 10\n0 N 1 10\n480 TEMPO 400000\n");
    EXPECT_THROW(Compile_Sequence(equal, path, "", 3, 2, false), BUFFER_OVERFLOW);
    EXPECT_THROW(Compile_Sequence(equal, path, "", 100, 1, false), BUFFER_OVERFLOW);
    EXPECT_NO_THROW(Compile_Sequence(equal, path, "", 5, 2, false));
    EXPECT_THROW(Compile_Sequence(equal, path, "", 100, 0, false), CONSTRAINT_ERROR);
}

TEST_F(SequenceCompiler, TheLinearNotationIsRestoredAfterUse) {
    Pitch_Notations::Set_Linear_Notation(7, 12, 0, Pitches::Octave);
    const Strings lines = Compiled("0 LT_PARS 5 31\n0 N 0 10\n0 LT_GENS 3/2\n10 N 1 10\n");
    EXPECT_EQ(Notes(lines).size(), 4u);
    EXPECT_EQ(Pitch_Notations::Lt_Parameters_Image(), "g = 7, N = 12, b = 0, oct = 2/1");
}

TEST_F(SequenceCompiler, EmptyScalesAndTheScaleLines) {
    const Scale_Bounded::Scale empty(1200);
    EXPECT_TRUE(Compile("0 N 0 10\n", false, &empty).Scale_Empty);
    EXPECT_FALSE(Compile("0 EQUAL 5\n0 N 1 10\n", false, &empty).Scale_Empty);
    EXPECT_FALSE(Compile("0 NOTATION JI\n", false, &empty).Scale_Empty);
    dir.Write("five.orv", "Five\n 5\n 240.0\n 480.0\n 720.0\n 960.0\n 2/1\n");
    EXPECT_FALSE(Compile("0 DEFAULT " + Quoted("five") + "\n", false, &empty).Scale_Empty);
    // DEFAULT changes only an empty scale; LOAD "0" goes back to the given one.
    EXPECT_EQ(Notes(Compiled("0 DEFAULT " + Quoted("five") + "\n0 N 1 10\n")).at(0), "0 on 0 61");
    EXPECT_EQ(Notes(Compiled("0 LOAD " + Quoted("five") + "\n0 N 1 10\n0 LOAD 0\n0 N 2 10\n")),
              (Strings{"0 on 0 62", "0 on 1 62", "10 off 0 62", "10 off 1 62"}));
}

// ---- The sizing pass and the shared operations -------------------------------------------------

TEST_F(SequenceCompiler, TheSizingPassCountsWhatTheCompilerNeeds) {
    dir.Write("four.orv", "Four notes\n 4\n 5/4\n 3/2\n 7/4\n 2/1\n");
    const std::string path = dir.Write(
        "t.seq",
        "0 N 0 10\n0 MNOTE 1 60 10\n0 CHORD " + Quoted("four") + " 10 0\n0 CHORD 0 10 0\n0 PROGRAM 3\n"
        "0 TEMPO 500000\n0 TEMPO 400000\n0 BEND 1\n0 TEXT abc\n0 TEXT\n0 DIVISION 480\n0 PORTAMENTO 0 1 960\n");
    const Sequence_Size plain = Estimate_Sequence_Size(path, false);
    // 20 + 2 + 2 + 10 + 2402 + 24 + 1 + 1 + 1 + 9 + 2
    EXPECT_EQ(plain.Events, 2474);
    EXPECT_EQ(plain.Tempi, 3);
    // A glide in MTS mode: 3 + 50 steps a quarter.
    EXPECT_EQ(Estimate_Sequence_Size(path, true).Events, 2474 - 2 + 103);
    // The capacities suffice for the longest glide and the largest chord.
    EXPECT_NO_THROW(Compile_Sequence(equal, path, "", plain.Events, plain.Tempi, false));

    dir.Write("chord.seq", "0 CHORD missing 10 0\n");
    EXPECT_THROW(Estimate_Sequence_Size(dir.File("chord.seq"), false), SCALE_NOT_FOUND);
    dir.Write("bad.seq", "0 N 0 10\n0 NOTES 1\n");
    EXPECT_THROW(Estimate_Sequence_Size(dir.File("bad.seq"), false), INVALID_FILE_FORMAT);
    EXPECT_EQ(Current_Line_Text(), "0 NOTES 1");
    EXPECT_THROW(Estimate_Sequence_Size(dir.File("none.seq"), false), Persist_Exceptions::OPEN_ERROR);
}

TEST(SequenceCompilerParts, KeysBendsAndMtsValues) {
    struct Case {
        double x;
        int key;
        int32_t bend;
    };
    const Case cases[] = {
        {0.0, 60, 8192}, {std::log2(1.25), 64, 7631}, {0.4 / 12.0, 60, 9830}, {-5.0, 0, 8192}, {67.0 / 12.0, 127, 8192},
    };
    for (const Case& c : cases) {
        const Key_Bend kb = Key_And_Bend(c.x);
        EXPECT_EQ(kb.Key, c.key) << c.x;
        EXPECT_EQ(kb.Bend, c.bend) << c.x;
    }
    EXPECT_THROW(Key_And_Bend(68.0 / 12.0), PITCH_RANGE_ERROR);
    EXPECT_THROW(Key_And_Bend(-61.0 / 12.0), PITCH_RANGE_ERROR);

    struct Value_Case {
        double x;
        int32_t value;
        const char* bytes;
    };
    const Value_Case values[] = {
        {0.0, 983040, "3C 00 00"}, {1.0 / 1200.0, 983204, "3C 01 24"}, {-5.0, 0, "00 00 00"},
        {6.0, 2097150, "7F 7F 7E"}, {1.0e30, 2097150, "7F 7F 7E"},    {-1.0e30, 0, "00 00 00"},
    };
    for (const Value_Case& v : values) {
        EXPECT_EQ(MTS_Value(v.x), v.value) << v.x;
        const auto b = MTS_Bytes(v.value);
        EXPECT_EQ(Hex(std::string(b.begin(), b.end())), v.bytes) << v.x;
    }

    Channel_Use_Table uses{};
    EXPECT_TRUE(Output_Channel_Unused(uses, 3));
    uses[9][3] = true;
    EXPECT_FALSE(Output_Channel_Unused(uses, 3));
    EXPECT_TRUE(Output_Channel_Unused(uses, 9));
}
