// MIDI files turned into sequence texts: the header lines, the four ways of writing a note, the
// channel and controller sections, the notes closed by note-offs, velocity-0 note-ons and the
// track's end, the texts in file order, the failures with the lines written before them, and the
// round trip through the sequence compiler read back by python3-mido.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/midi_general_midi.hpp"
#include "tuning/translator_compile.hpp"
#include "tuning/translator_midi_files.hpp"
#include "midi_fixtures.hpp"
#include "outside_readers.hpp"

using namespace Midi_Fixtures;
using Translator::Sequence_Options;

namespace {

namespace fs = std::filesystem;
namespace PN = Pitch_Notations;

using Lines = std::vector<std::string>;

// Each scale lists twelve degrees up to the octave 2/1, a decimal number being cents and a
// fraction a ratio. The starting pitch 1/1 is not listed, so key 64, four above the middle key 60,
// takes the fourth entry: 400.0 here and 5/4 in the just scale.
constexpr const char* Equal_Degrees = "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1";
constexpr const char* Just_Degrees = "16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1";

// The Python of a format-1 file of division 96 with a tempo track and one track of Events.
std::string One_Track(const std::string& events) {
    // The events are pasted in as Python and must append to t. With the tempo track first, t is
    // track 2 of the file, yet its notes on channel 0 still come out under "0 track 1": those
    // headings count channels, not file tracks.
    return "f = MidiFile(type=1, ticks_per_beat=96)\n"
           "t0 = MidiTrack(); f.tracks.append(t0)\n"
           "t0.append(MetaMessage('set_tempo', tempo=600000, time=0))\n"
           "t = MidiTrack(); f.tracks.append(t)\n" +
           events;
}

// std::getline takes the line feeds away and yields no empty line after a closing one, so the
// expected lists need no empty entry at their end.
Lines Split_Lines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines from the first that equals From on (none when no line does).
Lines From(const Lines& lines, const std::string& from) {
    // Whole lines are compared, so "0 track 1" does not stop at "0 track 16". Without a match the
    // result is empty, and a comparison with an expected section fails instead of reading past the
    // end.
    const auto at = std::find(lines.begin(), lines.end(), from);
    return Lines(at, lines.end());
}

bool Has(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// Every test starts with its own directory, key map and options. Within one test they persist:
// each conversion overwrites x.mid or x.seq in the same place, and an option once set holds for
// the conversions after it.
class MidiToSequence : public ::testing::Test {
protected:
    Temporary_Directory dir;
    Scale_Bounded::Scale equal = Scale_Text::Make(Equal_Degrees);
    Scale_Bounded::Scale just = Scale_Text::Make(Just_Degrees);
    // One entry for each of the 128 MIDI keys. As the expected lines show, key 60 is degree 0 by
    // default, so key 64 gives 4 and key 47 gives -13.
    Note_Map::Key_Map map{128};
    Sequence_Options options;
    // Holds what the last completed conversion returned; one that throws leaves the former value.
    bool already_tuned = false;

    // The current notation is global and some tests change it, so it is put back here, where it
    // also happens after a failed assertion. The parameters of the linear notation are not
    // covered; the test that sets them saves and restores them itself.
    void TearDown() override { PN::Current_Notation = PN::Notation_Code::E12; }

    // Converts the file x.mid (made by mido from Python) and returns the sequence text's lines.
    Lines Convert_Mido(const std::string& python, const Scale_Bounded::Scale* scale = nullptr) {
        // The Python source must leave its file in the variable f, as the sources in these tests
        // do.
        Make_With_Mido(dir.File("x.mid"), python);
        return Convert(scale);
    }
    // The bytes go to the file as they are, so a test can also hand over broken files and events
    // cut short.
    Lines Convert_Bytes(const std::string& bytes, const Scale_Bounded::Scale* scale = nullptr) {
        dir.Write("x.mid", bytes);
        return Convert(scale);
    }
    Lines Convert(const Scale_Bounded::Scale* scale = nullptr) {
        // Without a scale the equal one is used. When the conversion throws, nothing is read back
        // here, but the part of x.seq already written stays in the directory for a test to look
        // at.
        already_tuned = Translator::Midi_To_Sequence(map, dir.File("x.mid"), dir.File("x.seq"), scale ? *scale : equal,
                                                     options);
        return Split_Lines(dir.Read("x.seq"));
    }
};

}  // namespace

// Delta times add up: the lyric comes 96 ticks after the start and the sysex 4 ticks later, at
// 100. The note on key 64 lasts from 0 to 96 and becomes degree 4, duration 96, velocity 100.
TEST_F(MidiToSequence, AWholeTextOfTwoTracks) {
    const Lines lines = Convert_Mido(
        "f = MidiFile(type=1, ticks_per_beat=96)\n"
        "t0 = MidiTrack(); f.tracks.append(t0)\n"
        "t0.append(MetaMessage('set_tempo', tempo=500000, time=0))\n"
        "t0.append(MetaMessage('time_signature', numerator=6, denominator=8, clocks_per_click=36, "
        "notated_32nd_notes_per_beat=8, time=0))\n"
        "t = MidiTrack(); f.tracks.append(t)\n"
        "t.append(MetaMessage('track_name', name='Piano\\nright', time=0))\n"
        "t.append(Message('program_change', channel=0, program=0, time=0))\n"
        "t.append(Message('note_on', note=64, velocity=100, time=0))\n"
        "t.append(Message('note_off', note=64, velocity=0, time=96))\n"
        "t.append(MetaMessage('lyrics', text='la', time=0))\n"
        "t.append(Message('sysex', data=[0x7E, 0x7F, 0x09, 0x01], time=4))\n");
    // The order is by kind of event before time: texts and system messages in file order, then
    // time signatures, then tempi, then the channel sections. So the line for tick 100 stands
    // before those for tick 0. The line feed in the track name becomes a bar, program 0 is written
    // as 1, and the sysex comment shows the closing F7 that the Python data leaves out.
    EXPECT_EQ(lines, (Lines{
                         "! Transformed by Orvel from x.mid with 2 tracks",
                         "! Octave degree number in mapping: 12",
                         "!",
                         "0     division  96",
                         "0     frequency  261.6255653",
                         "!",
                         "0     text \"Piano|right\" ! Track 2 name",
                         "96     text \"la\" ! Lyric track 2",
                         "! time: 100 sysex 7E 7F 09 01 F7",
                         "0     timesig 6/8 36 8",
                         "0     tempo 500000",
                         "!",
                         "0 track 1",
                         "0    program 1  ! " + Midi::General_MIDI::Program_Name(0),
                         "0    note 4 96 100",
                     }));
    EXPECT_FALSE(already_tuned);
}

TEST_F(MidiToSequence, TextsAndKeySignaturesInFileOrder) {
    struct Case {
        const char* what;
        std::string meta;  // the bytes after FF
        const char* line;
    };
    // Each entry holds a type byte, a length byte and the data. In the key signatures the first
    // data byte is signed, so 0xFD is -3, three flats, and the second is 1 for minor. In the mixed
    // text the tab (0x09) vanishes while the line feed and the quote are replaced, which turns six
    // bytes into the five characters a|b'c.
    const Case cases[] = {
        {"a plain text", Bytes({0x01, 0x02, 'a', 'b'}), "5     text \"ab\" !  track 1"},
        {"a copyright", Bytes({0x02, 0x01, 'c'}), "5     text \"c\" ! Copyright notice track 1"},
        {"a track name", Bytes({0x03, 0x01, 'n'}), "5     text \"n\" ! Track 1 name"},
        {"an instrument", Bytes({0x04, 0x01, 'i'}), "5     text \"i\" ! Instrument name track 1"},
        {"a marker", Bytes({0x06, 0x01, 'm'}), "5     text \"m\" ! Marker track 1"},
        {"a cue point", Bytes({0x07, 0x01, 'q'}), "5     text \"q\" ! Cue point track 1"},
        {"a program name", Bytes({0x08, 0x01, 'p'}), "5     text \"p\" ! Program name track 1"},
        {"a device name", Bytes({0x09, 0x01, 'd'}), "5     text \"d\" ! Device name track 1"},
        {"control characters dropped, line feeds as bars, quotes made single",
         Bytes({0x01, 0x06, 'a', 0x0A, 'b', 0x09, '"', 'c'}), "5     text \"a|b'c\" !  track 1"},
        {"nothing left of the text", Bytes({0x05, 0x02, 0x01, 0x02}), "5     text"},
        {"no text at all", Bytes({0x01, 0x00}), "5     text"},
        {"a minor key of flats", Bytes({0x59, 0x02, 0xFD, 0x01}), "! time: 5 key: 3 flats minor"},
        {"a major key of no sharps", Bytes({0x59, 0x02, 0x00, 0x00}), "! time: 5 key: 0 sharps major"},
    };
    for (const Case& c : cases) {
        // 0x05 is the delta time and 0xFF opens the meta event, hence the 5 at the start of the
        // expected lines. The track holds this one event and no end-of-track event, and the
        // conversion must still succeed.
        const Lines lines = Convert_Bytes(File(0, 96, {Chunk("MTrk", Bytes({0x05, 0xFF}) + c.meta)}));
        // Six header lines come first, up to the second "!", and the event's line is the seventh.
        // No section follows, as there is no channel event. Stopping here on a wrong count keeps
        // lines[6] within the vector.
        ASSERT_EQ(lines.size(), 7u) << c.what;
        EXPECT_EQ(lines[6], c.line) << c.what;
    }
}

TEST_F(MidiToSequence, TheFourWaysOfWritingANote) {
    struct Case {
        const char* what;
        // The flags work together: with none set the degree is written; scale_pitches with literal
        // gives the pitch; names alone gives a 12-tone name; names with scale_pitches looks for
        // the name of the scale's own pitch and falls back to the pitch itself.
        bool names, scale_pitches, literal;
        PN::Notation_Code notation;
        const Scale_Bounded::Scale* scale;
        int key;
        const char* line;  // "" when the note writes no line
        // Null means that no line of the text may mention a notation at all.
        const char* notation_line;
    };
    // Key 79 is 19 above the middle key, an octave and seven degrees, so its pitch is 2 * 3/2 =
    // 3/1. Key 67 in the equal scale is 700 cents and has the exact name G.0, whereas 5/4 is about
    // 386.3 cents, too far from the 400 of E for the tolerance of 0.01. With P12 current the
    // 12-tone name is still written in E12, and the text says so.
    const Case cases[] = {
        {"degree", false, false, false, PN::Notation_Code::E12, &just, 64, "0    note 4 48 90", nullptr},
        {"degree below the middle key", false, false, false, PN::Notation_Code::E12, &just, 47, "0    note -13 48 90",
         nullptr},
        {"pitch", false, true, true, PN::Notation_Code::E12, &just, 64, "0    note (5/4) 48 90", nullptr},
        {"pitch of a real degree", false, true, true, PN::Notation_Code::E12, &equal, 61, "0    note (100.000000) 48 90",
         nullptr},
        {"pitch an octave up", false, true, true, PN::Notation_Code::E12, &just, 79, "0    note (3/1) 48 90", nullptr},
        {"12-tone name", true, false, false, PN::Notation_Code::E12, &just, 63, "0    note Eb.0 48 90",
         "0     notation  E12"},
        {"12-tone name in another notation", true, false, false, PN::Notation_Code::P12, &just, 73,
         "0    note C#.1 48 90", "0     notation  E12"},
        {"scale's note name", true, true, false, PN::Notation_Code::E12, &equal, 67, "0    note G.0 48 90",
         "0     notation  E12"},
        // A degree that the notation does not name keeps its note, written as its pitch.
        {"no exact name, the pitch", true, true, false, PN::Notation_Code::E12, &just, 64, "0    note (5/4) 48 90",
         "0     notation  E12"},
    };
    for (const Case& c : cases) {
        // Starting from fresh options keeps the flags of one case out of the next.
        options = Sequence_Options{};
        options.Names = c.names;
        options.Scale_Pitches = c.scale_pitches;
        options.Literal_Pitches = c.literal;
        options.Tolerance = 0.01;
        PN::Current_Notation = c.notation;
        const Lines lines = Convert_Mido(One_Track("t.append(Message('note_on', note=" + std::to_string(c.key) +
                                                   ", velocity=90, time=0))\n"
                                                   "t.append(Message('note_off', note=" + std::to_string(c.key) +
                                                   ", time=48))\n"),
                                         c.scale);
        const Lines section = From(lines, "0 track 1");
        EXPECT_EQ(section, std::string(c.line).empty() ? Lines{"0 track 1"} : (Lines{"0 track 1", c.line})) << c.what;
        // The mapping's octave degree is stated just when notes are written without the scale's
        // pitches, since degree numbers and 12-tone names rest on the mapping.
        EXPECT_EQ(Has(lines, "! Octave degree number in mapping: 12"), !c.scale_pitches) << c.what;
        if (c.notation_line) {
            EXPECT_TRUE(Has(lines, c.notation_line)) << c.what;
        } else {
            // Searching for the bare word also catches a notation line with another value or other
            // spacing.
            EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
                return l.find("notation") != std::string::npos;
            })) << c.what;
        }
    }
}

// The same key takes its spelling from the key signature last met: key 60 is C in G major but B#
// in C# major, and key 71 is Cb in Cb major.
TEST_F(MidiToSequence, TwelveToneNamesFollowTheKeySignature) {
    options.Names = true;
    const Lines lines = Convert_Mido(
        One_Track("t.append(MetaMessage('key_signature', key='G', time=0))\n"
                  "for k in (61, 70, 59, 60, 66):\n"
                  "    t.append(Message('note_on', note=k, velocity=80, time=0))\n"
                  "    t.append(Message('note_off', note=k, time=10))\n"
                  "t.append(MetaMessage('key_signature', key='C#', time=0))\n"
                  "t.append(Message('note_on', note=60, velocity=80, time=0))\n"
                  "t.append(Message('note_off', note=60, time=10))\n"
                  "t.append(MetaMessage('key_signature', key='Cb', time=0))\n"
                  "t.append(Message('note_on', note=71, velocity=80, time=0))\n"
                  "t.append(Message('note_off', note=71, time=10))\n"),
        &equal);
    // The octave number goes with the letter, not with the key: octave 0 begins at key 60, so B#
    // on that key counts to octave -1 and Cb on key 71 to octave 1. Each note lasts 10 ticks and
    // the next starts at its end, which puts the later key signatures at ticks 50 and 60.
    EXPECT_EQ(From(lines, "0 track 1"), (Lines{"0 track 1", "0    note C#.0 10 80", "10    note Bb.0 10 80",
                                               "20    note B.-1 10 80", "30    note C.0 10 80", "40    note F#.0 10 80",
                                               "50    note B#.-1 10 80", "60    note Cb.1 10 80"}));
    EXPECT_TRUE(Has(lines, "! time: 0 key: 1 sharps major"));
    EXPECT_TRUE(Has(lines, "! time: 60 key: 7 flats major"));
}

TEST_F(MidiToSequence, TheLinearNotationOfTwelveStepsNamesNotesAndIsRestored) {
    // The linear notation is global too and is not reset by TearDown, so it is saved before the
    // test sets its own and restored at the end.
    PN::Save_Linear_Notation();
    // These parameters differ on purpose from the 7 and 12 that the text will state, so that a
    // conversion that left its own values behind would show in the image compared below.
    PN::Set_Linear_Notation(5, 12, 0, Pitches::Octave);
    PN::Current_Notation = PN::Notation_Code::LT;
    options.Names = true;
    const Lines lines = Convert_Mido(One_Track("t.append(Message('note_on', note=61, velocity=80, time=0))\n"
                                               "t.append(Message('note_off', note=61, time=10))\n"),
                                     &equal);
    // The text carries its own parameters, with a generator of 7 of the 12 steps. Key 61 is then 7
    // * 700 - 4 * 1200 = 100 cents, written as 7.-4.
    EXPECT_TRUE(Has(lines, "0     lt_pars  7 12 -3 2/1")) << ::testing::PrintToString(lines);
    // The heading and one note are needed before the second line can be indexed.
    ASSERT_EQ(From(lines, "0 track 1").size(), 2u);
    // Seven generators less four periods: one semitone.
    EXPECT_EQ(From(lines, "0 track 1")[1], "0    note 7.-4 10 80");
    EXPECT_EQ(PN::Lt_Sequence_Image(), " 5 12  0 2/1");
    // The compiler reads the name back in the notation the text sets.
    const Translator::Sequence_Size size = Translator::Estimate_Sequence_Size(dir.File("x.seq"), false);
    // The compiler is given the event and tempo counts that the estimate has just found in the
    // same text, so the estimate has to run first.
    Translator::Compile_Sequence(equal, dir.File("x.seq"), dir.File("y.mid"), size.Events, size.Tempi, false);
    EXPECT_EQ(PN::Lt_Sequence_Image(), " 5 12  0 2/1");
    const Lines compiled = Read_Outside(dir.File("y.mid"));
    // The channel is left open, for the point is that 7.-4 leads back to key 61 with velocity 80.
    EXPECT_TRUE(std::any_of(compiled.begin(), compiled.end(), [](const std::string& l) {
        return l.find("note_on channel=") != std::string::npos && l.find("note=61 velocity=80") != std::string::npos;
    })) << ::testing::PrintToString(compiled);
    // A conversion that fails restores it too.
    Note_Map::Set_First_Key(map, 70);
    EXPECT_THROW(Convert(&equal), Translator::UNMAPPED_NOTE);
    EXPECT_EQ(PN::Lt_Sequence_Image(), " 5 12  0 2/1");
    PN::Restore_Linear_Notation();
}

TEST_F(MidiToSequence, ChannelSectionsProgramsAndBends) {
    struct Case {
        const char* what;
        std::string events;
        bool block_programs, block_bends;
        Lines section;  // from the first "0 track" line on
    };
    // mido counts channels and programs from 0 and the text from 1, so channel 3 with program 5
    // becomes track 4 with program 6. Bends are counted from the centre: 4096 of 8192 is half of a
    // range of 200 cents, so 100 cents, and -2048 is a quarter downwards, -50 cents. Blocked bends
    // stay as comments, whereas a blocked program leaves just its channel's heading.
    const Case cases[] = {
        {"only blocked programs of channel 4", "t.append(Message('program_change', channel=3, program=5, time=0))\n",
         true, false, {"0 track 4"}},
        {"a program", "t.append(Message('program_change', channel=3, program=5, time=7))\n", false, false,
         {"0 track 4", "7    program 6  ! " + Midi::General_MIDI::Program_Name(5)}},
        {"a centred bend", "t.append(Message('pitchwheel', channel=0, pitch=0, time=3))\n", false, false,
         {"0 track 1", "3    transpose 0"}},
        {"a bend of 12288", "t.append(Message('pitchwheel', channel=0, pitch=4096, time=3))\n", false, false,
         {"0 track 1", "3    transpose 0", "3    transpose (100.000000)  ! 4096"}},
        {"a bend down, blocked", "t.append(Message('pitchwheel', channel=1, pitch=-2048, time=3))\n", false, true,
         {"0 track 2", "! 3    transpose 0", "! 3    transpose (-50.000000)  ! -2048"}},
    };
    for (const Case& c : cases) {
        options = Sequence_Options{};
        options.Block_Programs = c.block_programs;
        options.Block_Bends = c.block_bends;
        const Lines lines = Convert_Mido(One_Track(c.events));
        EXPECT_EQ(From(lines, c.section.front()), c.section) << c.what;
        // The section runs to the end of the text, so the line just before it lies at the size
        // less the section's length less one. It has to be the "!" that closes the header.
        EXPECT_EQ(lines.at(lines.size() - c.section.size() - 1), "!") << c.what;
    }
}

// Controllers 101 and 100 with value 0 select registered parameter 0, the pitch bend range, and
// controller 6 sets it to 2.
TEST_F(MidiToSequence, ControllersAndRegisteredParameters) {
    const std::string events =
        "t.append(Message('control_change', channel=0, control=101, value=0, time=0))\n"
        "t.append(Message('control_change', channel=0, control=100, value=0, time=0))\n"
        "t.append(Message('control_change', channel=0, control=6, value=2, time=0))\n"
        "t.append(Message('aftertouch', channel=0, value=9, time=5))\n";
    options.Block_Bends = true;
    // With bends blocked, the two controllers that select the bend range disappear from both the
    // list and the section, while controller 6 and the channel pressure stay.
    EXPECT_EQ(From(Convert_Mido(One_Track(events)), "! Parameter messages:"),
              (Lines{"! Parameter messages:", "! 6 = " + Midi::General_MIDI::Controller_Name(6), "!", "0 track 1",
                     "0    parameter 6 2", "5    touch 9"}));
    options.Block_Bends = false;
    const Lines lines = Convert_Mido(One_Track(events));
    // With bends let through, the selection returns and the registered parameter is named as well.
    // Controller 100 is written before 101 although the file sends 101 first, and both still come
    // before the value in controller 6.
    EXPECT_EQ(From(lines, "! Parameter messages:"),
              (Lines{"! Parameter messages:", "! 6 = " + Midi::General_MIDI::Controller_Name(6),
                     "! 100 = " + Midi::General_MIDI::Controller_Name(100),
                     "! 101 = " + Midi::General_MIDI::Controller_Name(101), "! Registered parameters:",
                     "!   " + Midi::General_MIDI::Registered_Parameter_Name(0, 0), "!", "0 track 1",
                     "0    parameter 100 0", "0    parameter 101 0", "0    parameter 6 2", "5    touch 9"}));
    options.Block_Controllers = true;
    // Blocking controllers drops the pressure line too, but the channel keeps its heading.
    EXPECT_EQ(From(Convert_Mido(One_Track(events)), "0 track 1"), Lines{"0 track 1"});
}

TEST_F(MidiToSequence, NotesAreClosedByTheirNoteOffs) {
    const Lines lines = Convert_Mido(One_Track(
        // Two notes on key 60 overlap: each note-off closes the latest still open.
        "t.append(Message('note_on', note=60, velocity=70, time=0))\n"
        "t.append(Message('note_on', note=60, velocity=71, time=10))\n"
        "t.append(Message('note_off', note=60, time=10))\n"
        "t.append(Message('note_off', note=60, time=30))\n"
        // A velocity-0 note-on ends a note; another channel's key stays open.
        "t.append(Message('note_on', note=62, velocity=72, time=0))\n"
        "t.append(Message('note_on', channel=1, note=62, velocity=73, time=0))\n"
        "t.append(Message('note_on', note=62, velocity=0, time=5))\n"
        // Nothing closes key 64: it ends at the track's last event.
        "t.append(Message('note_on', note=64, velocity=74, time=0))\n"
        "t.append(MetaMessage('end_of_track', time=45))\n"));
    // On key 60 the note-off at tick 20 closes the note begun at 10 (velocity 71, duration 10),
    // and the one at 50 closes the note begun at 0 (velocity 70, duration 50). Lines are ordered
    // by start, not by end. The track ends at 55 + 45 = 100, so key 64 lasts 45 ticks, and key 62
    // on channel 2, open since 50, lasts 50.
    EXPECT_EQ(From(lines, "0 track 1"), (Lines{"0 track 1", "0    note 0 50 70", "10    note 0 10 71",
                                               "50    note 2 5 72", "55    note 4 45 74", "!", "0 track 2",
                                               "50    note 2 50 73"}));
}

TEST_F(MidiToSequence, ExcludedChannelsAndUnmappedKeys) {
    options.Excluded = "2, 16";
    const std::string notes =
        "t.append(Message('note_on', channel=1, note=30, velocity=60, time=0))\n"
        "t.append(Message('note_off', channel=1, note=30, time=8))\n"
        "t.append(Message('note_on', channel=0, note=50, velocity=60, time=0))\n"
        "t.append(Message('note_off', channel=0, note=50, time=8))\n";
    // Key 30 now has no degree, while key 50 is mapped and stays ten below the middle key.
    Note_Map::Set_First_Key(map, 40);
    const Lines lines = Convert_Mido(One_Track(notes));
    EXPECT_TRUE(Has(lines, "0     exclude  2, 16"));
    // An excluded channel bypasses the mapping: mnote gives channel 2, key 30, duration 8 and
    // velocity 60 as they are, so the unmapped key does no harm. Sections follow the channel
    // number, which puts the note at tick 8 before the one at tick 0.
    EXPECT_EQ(From(lines, "0 track 1"), (Lines{"0 track 1", "8    note -10 8 60", "!", "0 track 2", "0    mnote 2 30 8 60"}));

    options.Excluded = "";
    // Once the exclusion is lifted, the same key 30 needs a degree and the conversion fails.
    EXPECT_THROW(Convert_Mido(One_Track(notes)), Translator::UNMAPPED_NOTE);
}

TEST_F(MidiToSequence, AFileCutInItsThirdTrackKeepsTheLinesBefore) {
    // The text's length is written as a single byte, so a text must stay below 128 characters. A
    // note on key 60 of 16 ticks and the end of the track follow it.
    auto text_track = [](const std::string& text) {
        return Chunk("MTrk", Bytes({0x00, 0xFF, 0x01, static_cast<int>(text.size())}) + text +
                                 Bytes({0x00, 0x90, 0x3C, 0x40, 0x10, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}));
    };
    const std::string whole = File(1, 96, {text_track("one"), text_track("two"), text_track("three")});
    // Cut inside the third track's text event.
    // The file's early end, as every reader of MIDI files tells it.
    EXPECT_THROW(Convert_Bytes(whole.substr(0, whole.size() - 29 + 10)), END_ERROR);
    // The header counts three tracks, as the file declares, and the texts of the two whole tracks
    // are there. Their notes are not, because channel sections are written after the texts.
    EXPECT_EQ(Split_Lines(dir.Read("x.seq")),
              (Lines{"! Transformed by Orvel from x.mid with 3 tracks", "! Octave degree number in mapping: 12", "!",
                     "0     division  96", "0     frequency  261.6255653", "!", "0     text \"one\" !  track 1",
                     "0     text \"two\" !  track 2"}));

    struct Case {
        const char* what;
        std::string file;
    };
    // These files fail by their content, not by their length. 0x3C comes with no status to run on,
    // 0xC8 is key 200, 0x80 is a controller value of 128, a tempo needs three bytes instead of
    // two, and 2**31 is one more than a signed 32-bit integer holds.
    const Case cases[] = {
        {"not a MIDI file", "RIFF0000WAVE"},
        {"a data byte before any status", File(0, 96, {Chunk("MTrk", Bytes({0x00, 0x3C, 0x40}))})},
        {"a key above 127", File(0, 96, {Chunk("MTrk", Bytes({0x00, 0x90, 0xC8, 0x40}))})},
        {"a controller above 127", File(0, 96, {Chunk("MTrk", Bytes({0x00, 0xB0, 0x64, 0x80}))})},
        {"a key signature of 8 sharps named",
         File(0, 96, {Chunk("MTrk", Bytes({0x00, 0xFF, 0x59, 0x02, 0x08, 0x00, 0x00, 0x90, 0x3C, 0x40}))})},
        {"a short tempo", File(0, 96, {Chunk("MTrk", Bytes({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}))})},
        {"a time signature of 2**31", File(0, 96, {Chunk("MTrk", Bytes({0x00, 0xFF, 0x58, 0x04, 4, 31, 24, 8}))})},
    };
    // The key signature of 8 sharps is tried with names on, since the note after it then has to be
    // spelled by that signature.
    options.Names = true;
    for (const Case& c : cases) EXPECT_THROW(Convert_Bytes(c.file), Persist_Exceptions::INVALID_FILE_DATA) << c.what;
    options.Names = false;
    EXPECT_THROW(Translator::Midi_To_Sequence(map, dir.File("none.mid"), dir.File("n.seq"), equal, options),
                 Persist_Exceptions::OPEN_ERROR);
    // A missing input must be noticed before the output is created, so no empty text is left
    // behind.
    EXPECT_FALSE(fs::exists(dir.File("n.seq")));
    // The input is made whole again, so the failure that follows can come from nothing but the
    // output's missing directory.
    dir.Write("x.mid", whole);
    EXPECT_THROW(Translator::Midi_To_Sequence(map, dir.File("x.mid"), dir.File("no/such/dir/n.seq"), equal, options),
                 Persist_Exceptions::OPEN_ERROR);
}

TEST_F(MidiToSequence, ATrackNamedAsRetunedByPitchBendIsReported) {
    // The name has a word before the marking, so it is recognised inside a longer name as well.
    Convert_Mido(One_Track("t.append(MetaMessage('track_name', name='x Orvel tuned pitch bend track', time=0))\n"));
    EXPECT_TRUE(already_tuned);
    Convert_Mido(One_Track("t.append(MetaMessage('track_name', name='Orvel tuned MTS track', time=0))\n"));
    // The name for the other way of retuning does not count, and the flag must fall back to false
    // after the conversion that set it.
    EXPECT_FALSE(already_tuned);
}

// Each of the six notes lasts 48 ticks and the next begins 24 later, so they start at 0, 72, 144
// and so on. The second track's note on channel 2 runs from tick 30 to 230 across them.
TEST_F(MidiToSequence, ARoundTripThroughTheCompilerKeepsKeysTimesAndVelocities) {
    Make_With_Mido(dir.File("x.mid"),
                   "f = MidiFile(type=1, ticks_per_beat=96)\n"
                   "t = MidiTrack(); f.tracks.append(t)\n"
                   "for i, k in enumerate((60, 64, 67, 72, 55, 61)):\n"
                   "    t.append(Message('note_on', note=k, velocity=50 + i, time=0 if i == 0 else 24))\n"
                   "    t.append(Message('note_off', note=k, time=48))\n"
                   "u = MidiTrack(); f.tracks.append(u)\n"
                   "u.append(Message('note_on', channel=2, note=48, velocity=99, time=30))\n"
                   "u.append(Message('note_off', channel=2, note=48, time=200))\n");
    Translator::Midi_To_Sequence(map, dir.File("x.mid"), dir.File("x.seq"), equal, options);
    const Translator::Sequence_Size size = Translator::Estimate_Sequence_Size(dir.File("x.seq"), false);
    Translator::Compile_Sequence(equal, dir.File("x.seq"), dir.File("y.mid"), size.Events, size.Tempi, false);

    // The note-ons as "tick note velocity", sorted, and the note-offs as "tick note"; the bends.
    auto notes = [](const Lines& lines) {
        Lines on, off, bends;
        for (const std::string& line : lines) {
            std::istringstream in(line);
            std::string track, tick, type, channel, note, velocity;
            in >> track >> tick >> type >> channel >> note >> velocity;
            // A note-on of velocity 0 counts as a note-off, so either way of ending a note
            // compares equal.
            const bool is_on = type == "note_on" && velocity != "velocity=0";
            if (is_on) on.push_back(tick + " " + note + " " + velocity);
            if (type == "note_off" || (type == "note_on" && !is_on)) off.push_back(tick + " " + note);
            if (type == "pitchwheel") bends.push_back(note);
        }
        // The sort is by characters, not by tick value, which is enough to bring both files into
        // the same order.
        std::sort(on.begin(), on.end());
        std::sort(off.begin(), off.end());
        return std::vector<Lines>{on, off, bends};
    };
    const std::vector<Lines> before = notes(Read_Outside(dir.File("x.mid")));
    const std::vector<Lines> after = notes(Read_Outside(dir.File("y.mid")));
    EXPECT_EQ(Read_Outside(dir.File("y.mid")).at(0), "division 96");
    // Six notes and one make seven; without this count two empty lists would pass as equal.
    ASSERT_EQ(before[0].size(), 7u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    // The loop below would pass on an empty list, so there must be bends. They are zero because
    // the equal scale's degrees fall exactly on the MIDI keys.
    ASSERT_FALSE(after[2].empty());
    for (const std::string& bend : after[2]) EXPECT_EQ(bend, "pitch=0");
}
