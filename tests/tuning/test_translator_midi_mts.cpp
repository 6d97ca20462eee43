// MIDI files retuned by an MTS bulk dump: the copied tracks byte by byte, the dump with its
// standard checksum and the tuning program selection in front of the first note, the added track,
// the events dropped and copied, large tracks and foreign chunks, the failures; the output read by
// python3-mido, midicsv and timidity, and the pitches measured on the rendered sound.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "foundation/text.hpp"
#include "model/note_map.hpp"
#include "model/scale_bounded.hpp"
#include "support/scale_text.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/midi_file_io.hpp"
#include "tuning/translator_midi_files.hpp"
#include "tuning/tuning_standards.hpp"
#include "midi_fixtures.hpp"
#include "outside_readers.hpp"
#include "wav_pitch.hpp"

using namespace Midi_Fixtures;

namespace {

namespace fs = std::filesystem;

constexpr const char* Equal_Degrees = "100.0 200.0 300.0 400.0 500.0 600.0 700.0 800.0 900.0 1000.0 1100.0 2/1";
constexpr const char* Just_Degrees = "16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1";

// A track body of the given events followed by the end of track.
std::string Track(const std::string& events) { return Chunk("MTrk", events + Bytes({0x00, 0xFF, 0x2F, 0x00})); }

class MtsRetuning : public ::testing::Test {
protected:
    Temporary_Directory dir;
    Scale_Bounded::Scale equal = Scale_Text::Make(Equal_Degrees);
    Scale_Bounded::Scale just = Scale_Text::Make(Just_Degrees);
    Note_Map::Key_Map map{128};

    void SetUp() override {
        Tuning_Standards::Device_Id = 127;
        Tuning_Standards::Preset = 0;
    }

    // Retunes the file of the given bytes and returns the output's bytes.
    std::string Retune(const std::string& input, bool block_bends = false,
                       const Scale_Bounded::Scale* scale = nullptr) {
        dir.Write("in.mid", input);
        Translator::Translate_Midi_MTS(scale ? *scale : equal, map, dir.File("in.mid"), dir.File("out"), block_bends);
        return dir.Read("out.mid");
    }
};

}  // namespace

namespace {

// The MIDI Tuning Standard's bulk dump checksum of a message from 7E to the checksum: the exclusive
// or of every byte before the checksum, kept to seven bits.
int Mts_Checksum(std::string_view message) {
    int check = 0;
    for (size_t i = 0; i + 1 < message.size(); ++i) check ^= static_cast<unsigned char>(message[i]);
    return check & 0x7F;
}

// The controllers that select tuning program 0 on every channel, each with delta time 0.
std::string Program_Selection() {
    std::string events;
    for (int n = 0; n < 16; ++n)
        events += Bytes({0x00, 0xB0 + n, 0x64, 0x03, 0x00, 0xB0 + n, 0x65, 0x00, 0x00, 0xB0 + n, 0x06, 0x00});
    return events;
}

// The tuning events at the start of Body: 00 F0 83 17 (the length 407), the dump, the program
// selection; checks the frame, the header and the checksum and returns the dump's 407 bytes.
std::string Leading_Dump(const std::string& body) {
    EXPECT_EQ(Hex(body.substr(0, 4)), "00 F0 83 17");
    const std::string dump = body.substr(4, 407);
    EXPECT_EQ(Hex(dump.substr(0, 5)), "7E 7F 08 01 00");
    EXPECT_EQ(static_cast<unsigned char>(dump.at(405)), Mts_Checksum(dump.substr(0, 406)));
    EXPECT_EQ(static_cast<unsigned char>(dump.at(406)), 0xF7);
    EXPECT_EQ(Hex(body.substr(4 + 407, 192)), Hex(Program_Selection()));
    return dump;
}
constexpr size_t Tuning_Size = 4 + 407 + 192;

// The added track when the tuning went into a copied track: its name and the end of track.
const std::string Name_Track = Track(Bytes({0x00, 0xFF, 0x03, 0x15}) + "Orvel tuned MTS track");

}  // namespace

TEST_F(MtsRetuning, AFormatZeroFileGetsTheTuningBeforeItsFirstNote) {
    // Keys below 24 unmapped; an earlier dump left a value for key 5 in the shared table.
    Note_Map::Set_First_Key(map, 24);
    Tuning_Standards::Set_Key_Value(5, 107, 0.25);
    Make_With_Mido(dir.File("in.mid"),
                   "f = MidiFile(type=0, ticks_per_beat=96)\n"
                   "t = MidiTrack(); f.tracks.append(t)\n"
                   "t.append(Message('note_on', note=60, velocity=100, time=0))\n"
                   "t.append(Message('note_off', note=60, velocity=0, time=96))\n");
    const std::string input = dir.Read("in.mid");
    Translator::Translate_Midi_MTS(equal, map, dir.File("in.mid"), dir.File("out"), false);
    const std::string out = dir.Read("out.mid");

    EXPECT_EQ(Hex(out.substr(0, 14)), "4D 54 68 64 00 00 00 06 00 01 00 02 00 60");
    const std::vector<std::string> chunks = Chunks(out);
    ASSERT_EQ(chunks.size(), 2u);
    // The tuning, then the track as it was.
    const std::string copied = Chunks(input).at(0).substr(8);
    EXPECT_EQ(chunks[0].substr(0, 8), "MTrk" + Big_32(static_cast<uint32_t>(Tuning_Size + copied.size())));
    const std::string dump = Leading_Dump(chunks[0].substr(8));
    EXPECT_EQ(chunks[0].substr(8 + Tuning_Size), copied);
    // The keys: 12-tone equal on the default mapping puts key k on semitone k; unmapped keys
    // "no change".
    for (int k = 0; k <= 127; ++k)
        EXPECT_EQ(Hex(dump.substr(21 + 3 * static_cast<size_t>(k), 3)), k < 24 ? "7F 7F 7F" : Hex(Bytes({k, 0, 0}))) << k;
    EXPECT_EQ(chunks[1], Name_Track);

    Text name(std::string(40, ' '));
    const Midi::File_IO::File_Info info = Midi::File_IO::Get_File_Info(dir.File("out.mid"), name);
    EXPECT_TRUE(info.MTS_Tuned);
    EXPECT_EQ(info.Tracks, 2);
    const std::vector<std::string> lines = Read_Outside(dir.File("out.mid"));
    EXPECT_EQ(lines.at(0), "division 96");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 0 MetaMessage('track_name', name='Orvel tuned MTS track')"),
              lines.end());
}

TEST_F(MtsRetuning, TheTuningGoesAfterTheFirstTracksSilentEventsAtTimeZero) {
    struct Case {
        const char* what;
        std::vector<std::string> tracks;  // the input's track chunks
        size_t track;                     // the output track that gets the tuning
        std::string before;               // the events in front of it
    };
    const std::string name = Bytes({0x00, 0xFF, 0x03, 0x02, 'A', 'B'});
    const std::string tempo = Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});
    const std::string gm_reset = Bytes({0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
    const std::string program = Bytes({0x00, 0xC0, 0x05});
    const std::string note = Bytes({0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00});
    const Case cases[] = {
        {"a note at once", {Track(note)}, 0, ""},
        {"names, tempo, a reset and a program first", {Track(name + tempo + gm_reset + program + note)}, 0,
         name + tempo + gm_reset + program},
        {"a tempo track ends at time 0", {Track(name + tempo), Track(note)}, 0, name + tempo},
        {"before a later event", {Track(name + Bytes({0x10, 0xB0, 0x07, 0x64}))}, 0, name},
        {"a first track without its end passes it on", {Chunk("MTrk", name), Track(note)}, 1, ""},
        {"no track: the added track carries it", {}, 0, Bytes({0x00, 0xFF, 0x03, 0x15}) + "Orvel tuned MTS track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> chunks = Chunks(Retune(File(1, 96, c.tracks)));
        ASSERT_EQ(chunks.size(), c.tracks.size() + 1);
        const std::string body = chunks.at(c.track).substr(8);
        ASSERT_EQ(Hex(body.substr(0, c.before.size())), Hex(c.before));
        Leading_Dump(body.substr(c.before.size()));
        if (c.track < c.tracks.size()) {
            // The input's track, the tuning put in; the added track only names the file.
            const std::string in = c.tracks[c.track].substr(8);
            EXPECT_EQ(Hex(body.substr(c.before.size() + Tuning_Size)), Hex(in.substr(c.before.size())));
            EXPECT_EQ(chunks.back(), Name_Track);
        } else {
            EXPECT_EQ(Hex(body.substr(c.before.size() + Tuning_Size)), "00 FF 2F 00");
        }
    }
}

TEST_F(MtsRetuning, EventsAreCopiedDroppedOrMerged) {
    struct Case {
        const char* what;
        std::string events;
        bool block_bends;
        std::string expected;  // the second track's body
    };
    const std::string end = " 00 FF 2F 00";
    const Case cases[] = {
        {"running status is written out", Bytes({0x00, 0x90, 0x3C, 0x64, 0x10, 0x40, 0x64}), false,
         "00 90 3C 64 10 90 40 64" + end},
        {"a bend between two notes is dropped, its delta moves on",
         Bytes({0x00, 0x90, 0x3C, 0x64, 0x30, 0xE0, 0x00, 0x50, 0x20, 0x80, 0x3C, 0x40}), true,
         "00 90 3C 64 50 80 3C 40" + end},
        {"bends stay without Block_Bends",
         Bytes({0x00, 0x90, 0x3C, 0x64, 0x30, 0xE0, 0x00, 0x50, 0x20, 0x80, 0x3C, 0x40}), false,
         "00 90 3C 64 30 E0 00 50 20 80 3C 40" + end},
        {"a dropped bend in running status",
         Bytes({0x00, 0xE0, 0x00, 0x40, 0x10, 0x00, 0x50, 0x10, 0x90, 0x3C, 0x64}), true, "20 90 3C 64" + end},
        {"an MTS single-note change is dropped, a GM reset copied",
         Bytes({0x05, 0xF0, 0x0A, 0x7F, 0x7F, 0x08, 0x02, 0x00, 0x01, 0x3C, 0x3C, 0x00, 0xF7, 0x05, 0xF0, 0x05, 0x7E,
                0x7F, 0x09, 0x01, 0xF7}),
         false, "0A F0 05 7E 7F 09 01 F7" + end},
        {"a short universal message is copied", Bytes({0x00, 0xF0, 0x03, 0x7E, 0x08, 0xF7}), false,
         "00 F0 03 7E 08 F7" + end},
        {"an F7 escape is not copied, its delta moves on",
         Bytes({0x00, 0xF7, 0x02, 0x01, 0x02, 0x08, 0xC0, 0x05}), false, "08 C0 05" + end},
        {"meta events are copied", Bytes({0x00, 0xFF, 0x01, 0x02, 'h', 'i'}), false, "00 FF 01 02 68 69" + end},
    };
    for (const Case& c : cases) {
        // The first track takes the tuning; the second is copied alone.
        const std::vector<std::string> chunks = Chunks(Retune(File(1, 96, {Track(""), Track(c.events)}), c.block_bends));
        ASSERT_EQ(chunks.size(), 3u) << c.what;
        EXPECT_EQ(Hex(chunks[1].substr(8)), c.expected) << c.what;
    }
}

TEST_F(MtsRetuning, ALargeTrackIsCopiedWhole) {
    std::string events;
    while (events.size() < 50000) events += Bytes({0x01, 0x90, 0x3C, 0x64, 0x01, 0x80, 0x3C, 0x00});
    const std::string track = Track(events);
    const std::string out = Retune(File(1, 96, {Track(""), track}));
    EXPECT_EQ(Chunks(out).at(1), track);
}

TEST_F(MtsRetuning, AForeignChunkLosesNoTrack) {
    const std::string a = Track(Bytes({0x00, 0x90, 0x3C, 0x64}));
    const std::string b = Track(Bytes({0x00, 0x91, 0x40, 0x64}));
    const std::string out = Retune(File(1, 96, {a, Chunk("XFIH", "abcdef"), b}));
    EXPECT_EQ(Hex(out.substr(10, 2)), "00 03");
    const std::vector<std::string> chunks = Chunks(out);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].substr(8 + Tuning_Size), a.substr(8));
    EXPECT_EQ(chunks[1], b);
    EXPECT_EQ(chunks[2], Name_Track);
}

TEST_F(MtsRetuning, FailuresCreateNoFileAndKeepTheOldOne) {
    const Scale_Bounded::Scale empty(10);
    dir.Write("in.mid", File(0, 96, {Track("")}));
    EXPECT_THROW(Translator::Translate_Midi_MTS(empty, map, dir.File("in.mid"), dir.File("new"), false),
                 Translator::SCALE_IS_EMPTY);
    EXPECT_FALSE(fs::exists(dir.File("new.mid")));

    struct Case {
        const char* what;
        std::string input;
        bool ends_early;  // the file's early end (END_ERROR, as the pitch bends' retuning says), else its format
    };
    const std::string good = File(0, 96, {Track(Bytes({0x00, 0x90, 0x3C, 0x64}))});
    const Case cases[] = {
        {"cut inside its track", good.substr(0, good.size() - 3), true},
        {"a track missing", File(0, 96, {Track("")}).replace(10, 2, Bytes({0, 2})), true},
        {"a data byte before any status", File(0, 96, {Track(Bytes({0x00, 0x3C, 0x64}))}), false},
        {"an event past its chunk", File(0, 96, {Chunk("MTrk", Bytes({0x00, 0xFF, 0x01, 0x05, 'a'}))}) + "bcde", false},
        {"no header", "RIFF0000", false},
    };
    dir.Write("old.mid", "old");
    for (const Case& c : cases) {
        dir.Write("in.mid", c.input);
        if (c.ends_early)
            EXPECT_THROW(Translator::Translate_Midi_MTS(equal, map, dir.File("in.mid"), dir.File("old.mid"), false), END_ERROR)
                << c.what;
        else
            EXPECT_THROW(Translator::Translate_Midi_MTS(equal, map, dir.File("in.mid"), dir.File("old.mid"), false),
                         Persist_Exceptions::INVALID_FILE_DATA)
                << c.what;
        EXPECT_EQ(dir.Read("old.mid"), "old") << c.what;
    }
    EXPECT_THROW(Translator::Translate_Midi_MTS(equal, map, dir.File("none.mid"), dir.File("x"), false),
                 Persist_Exceptions::OPEN_ERROR);
    EXPECT_FALSE(fs::exists(dir.File("x.mid")));
}

TEST_F(MtsRetuning, TimidityPlaysTheJustThirdAfterTheDump) {
    // Key 60 for the first half second, key 64 for the second (120 quarters a minute).
    Make_With_Mido(dir.File("in.mid"),
                   "f = MidiFile(type=0, ticks_per_beat=96)\n"
                   "t = MidiTrack(); f.tracks.append(t)\n"
                   "t.append(Message('note_on', note=60, velocity=100, time=0))\n"
                   "t.append(Message('note_off', note=60, velocity=0, time=96))\n"
                   "t.append(Message('note_on', note=64, velocity=100, time=0))\n"
                   "t.append(Message('note_off', note=64, velocity=0, time=96))\n");
    Translator::Translate_Midi_MTS(just, map, dir.File("in.mid"), dir.File("out.mid"), false);
    const std::string wav = dir.File("out.wav");
    Read_Outside(dir.File("out.mid"), wav);
    Wav_Pitch::Expect_Just_Third_After_Middle_C(wav);
}

TEST_F(MtsRetuning, TimidityPlaysTheFirstNoteTuned) {
    // Nineteen equal steps with A 4 at 440 Hz on the linear mapping: key 60, nine steps below,
    // sounds at 440 * 2 ** (-9/19) = 317.18 Hz (untuned, 261.63 Hz). A C-major scale of half
    // seconds in the second track of a file whose first track holds its name and tempo, played
    // by an instrument whose freepats samples are tuned within about a cent.
    Note_Map::Set_Reference_Key(map, 69);
    Note_Map::Set_Reference_Frequency(map, 440.0);
    Make_With_Mido(dir.File("in.mid"),
                   "f = MidiFile(type=1, ticks_per_beat=96)\n"
                   "c = MidiTrack(); f.tracks.append(c)\n"
                   "c.append(MetaMessage('track_name', name='C major'))\n"
                   "c.append(MetaMessage('set_tempo', tempo=500000))\n"
                   "t = MidiTrack(); f.tracks.append(t)\n"
                   "t.append(Message('program_change', program=7))\n"
                   "for key in (60, 62, 64, 65, 67, 69, 71, 72):\n"
                   "    t.append(Message('note_on', note=key, velocity=100, time=0))\n"
                   "    t.append(Message('note_off', note=key, velocity=0, time=96))\n");
    Translator::Translate_Midi_MTS(Scale_Text::Equal_Division(19), map, dir.File("in.mid"), dir.File("out.mid"), false);

    // In playing order, as mido merges the tracks: the dump, the tuning program selected on every
    // channel, then the first note.
    const Console_Process::Result order = Run_Outside(
        "/usr/bin/python3", {"-c",
                             "import sys, mido\n"
                             "for m in mido.merge_tracks(mido.MidiFile(sys.argv[1]).tracks):\n"
                             "    if m.type == 'sysex': print('dump', m.data[:5] == (126, 127, 8, 1, 0))\n"
                             "    elif m.type == 'control_change': print(m.control, m.value)\n"
                             "    elif m.type == 'note_on': print('note', m.note); break\n",
                             dir.File("out.mid")});
    ASSERT_EQ(order.status, 0) << order.errors;
    std::string expected = "dump True\n";
    for (int n = 0; n < 16; ++n) expected += "100 3\n101 0\n6 0\n";
    EXPECT_EQ(order.output, expected + "note 60\n");

    const std::string wav = dir.File("out.wav");
    Read_Outside(dir.File("out.mid"), wav);
    const std::optional<Wav_Pitch::Sound> sound = Wav_Pitch::Read(wav);
    ASSERT_TRUE(sound.has_value());
    const double first = Wav_Pitch::Peak_Frequency(*sound, 0.05, 0.45, 290.0, 345.0);
    EXPECT_NEAR(1200.0 * std::log2(first / 317.18), 0.0, 3.0) << first;
    const double a = Wav_Pitch::Peak_Frequency(*sound, 2.55, 2.95, 410.0, 470.0);
    EXPECT_NEAR(1200.0 * std::log2(a / 440.0), 0.0, 3.0) << a;
}

TEST_F(MtsRetuning, AFileCanBeRetunedInPlace) {
    const std::string track = Track(Bytes({0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00}));
    dir.Write("song.mid", File(0, 96, {track}));
    Translator::Translate_Midi_MTS(equal, map, dir.File("song.mid"), dir.File("song.mid"), false);
    const std::vector<std::string> chunks = Chunks(dir.Read("song.mid"));
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].substr(8 + Tuning_Size), track.substr(8));
    EXPECT_EQ(chunks[1], Name_Track);
}
