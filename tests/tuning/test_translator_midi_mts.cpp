// MIDI files retuned by an MTS bulk dump: the copied tracks byte by byte, the added tuning track,
// the events dropped and copied, large tracks and foreign chunks, the failures; the output read by
// python3-mido, midicsv and timidity, and the pitch of a just third measured on the rendered
// sound.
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

    // Retunes the file of the given bytes and returns the output's bytes.
    std::string Retune(const std::string& input, bool block_bends = false,
                       const Scale_Bounded::Scale* scale = nullptr) {
        dir.Write("in.mid", input);
        Translator::Translate_Midi_MTS(scale ? *scale : equal, map, dir.File("in.mid"), dir.File("out"), block_bends);
        return dir.Read("out.mid");
    }
    // The first copied track of the output, without its tag and length.
    std::string First_Body(const std::string& input, bool block_bends = false) {
        return Chunks(Retune(input, block_bends)).at(0).substr(8);
    }
};

}  // namespace

TEST_F(MtsRetuning, AFormatZeroFileGetsTheTuningTrackAsItsSecondTrack) {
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
    EXPECT_EQ(chunks[0], Chunks(input).at(0));

    const std::string& tuning = chunks[1];
    EXPECT_EQ(Hex(tuning.substr(0, 12)), "4D 54 72 6B 00 00 01 B8 00 FF 03 15");
    EXPECT_EQ(tuning.substr(12, 21), "Orvel tuned MTS track");
    EXPECT_EQ(Hex(tuning.substr(33, 4)), "00 F0 83 17");
    const std::string dump = tuning.substr(37, 407);
    EXPECT_EQ(Hex(tuning.substr(37 + 407)), "00 FF 2F 00");
    EXPECT_EQ(Hex(dump.substr(0, 5)), "7E 7F 08 01 00");
    // The keys: 12-tone equal on the default mapping puts key k on semitone k; unmapped keys
    // "no change".
    int check = 0x7F ^ 0x7F ^ 0x00;
    for (int k = 0; k <= 127; ++k) {
        const std::string key = dump.substr(21 + 3 * static_cast<size_t>(k), 3);
        EXPECT_EQ(Hex(key), k < 24 ? "7F 7F 7F" : Hex(Bytes({k, 0, 0}))) << "key " << k;
        for (const unsigned char c : key) check ^= c;
    }
    EXPECT_EQ(static_cast<unsigned char>(dump[405]), check);
    EXPECT_EQ(static_cast<unsigned char>(dump[406]), 0xF7);

    Text name(std::string(40, ' '));
    const Midi::File_IO::File_Info info = Midi::File_IO::Get_File_Info(dir.File("out.mid"), name);
    EXPECT_TRUE(info.MTS_Tuned);
    EXPECT_EQ(info.Tracks, 2);
    const std::vector<std::string> lines = Read_Outside(dir.File("out.mid"));
    EXPECT_EQ(lines.at(0), "division 96");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 0 MetaMessage('track_name', name='Orvel tuned MTS track')"),
              lines.end());
}

TEST_F(MtsRetuning, EventsAreCopiedDroppedOrMerged) {
    struct Case {
        const char* what;
        std::string events;
        bool block_bends;
        std::string expected;  // the first track's body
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
        EXPECT_EQ(Hex(First_Body(File(0, 96, {Track(c.events)}), c.block_bends)), c.expected) << c.what;
    }
}

TEST_F(MtsRetuning, ALargeTrackIsCopiedWhole) {
    std::string events;
    while (events.size() < 50000) events += Bytes({0x01, 0x90, 0x3C, 0x64, 0x01, 0x80, 0x3C, 0x00});
    const std::string track = Track(events);
    const std::string out = Retune(File(1, 96, {track}));
    EXPECT_EQ(Chunks(out).at(0), track);
}

TEST_F(MtsRetuning, AForeignChunkLosesNoTrack) {
    const std::string a = Track(Bytes({0x00, 0x90, 0x3C, 0x64}));
    const std::string b = Track(Bytes({0x00, 0x91, 0x40, 0x64}));
    const std::string out = Retune(File(1, 96, {a, Chunk("XFIH", "abcdef"), b}));
    EXPECT_EQ(Hex(out.substr(10, 2)), "00 03");
    const std::vector<std::string> chunks = Chunks(out);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0], a);
    EXPECT_EQ(chunks[1], b);
    EXPECT_EQ(chunks[2].substr(12, 21), "Orvel tuned MTS track");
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
    };
    const std::string good = File(0, 96, {Track(Bytes({0x00, 0x90, 0x3C, 0x64}))});
    const Case cases[] = {
        {"cut inside its track", good.substr(0, good.size() - 3)},
        {"a track missing", File(0, 96, {Track("")}).replace(10, 2, Bytes({0, 2}))},
        {"a data byte before any status", File(0, 96, {Track(Bytes({0x00, 0x3C, 0x64}))})},
        {"an event past its chunk", File(0, 96, {Chunk("MTrk", Bytes({0x00, 0xFF, 0x01, 0x05, 'a'}))}) + "bcde"},
        {"no header", "RIFF0000"},
    };
    dir.Write("old.mid", "old");
    for (const Case& c : cases) {
        dir.Write("in.mid", c.input);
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
    const std::optional<Wav_Pitch::Sound> sound = Wav_Pitch::Read(wav);
    ASSERT_TRUE(sound.has_value());
    const double first = Wav_Pitch::Peak_Frequency(*sound, 0.05, 0.45, 245.0, 280.0);
    const double second = Wav_Pitch::Peak_Frequency(*sound, 0.55, 0.95, 306.0, 350.0);
    ASSERT_GT(first, 0.0);
    EXPECT_NEAR(1200.0 * std::log2(second / first), 1200.0 * std::log2(5.0 / 4.0), 3.0) << first << " " << second;
}

TEST_F(MtsRetuning, AFileCanBeRetunedInPlace) {
    const std::string track = Track(Bytes({0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00}));
    dir.Write("song.mid", File(0, 96, {track}));
    Translator::Translate_Midi_MTS(equal, map, dir.File("song.mid"), dir.File("song.mid"), false);
    const std::vector<std::string> chunks = Chunks(dir.Read("song.mid"));
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], track);
    EXPECT_EQ(chunks[1].size(), 8u + 0x1B8);
}
