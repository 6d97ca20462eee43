// The summary of a Standard MIDI File: track count, first track name and the marks of files that
// the program retuned; files written by python3-mido and files composed byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/os_command.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/midi_file_info.hpp"

namespace {

using Bytes = std::string;

Bytes Be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

Bytes Header(int tracks, int length = 6) {
    Bytes extra(static_cast<size_t>(std::max(length - 6, 0)), '\0');
    Bytes fields = Bytes{0, 1, 0, char(tracks), 1, char(0xE0)} + extra;
    return "MThd" + Be32(static_cast<uint32_t>(length)) + fields.substr(0, static_cast<size_t>(length));
}

Bytes Chunk(const std::string& tag, const Bytes& body) { return tag + Be32(static_cast<uint32_t>(body.size())) + body; }

// A track-name event at delta time 0 (names below 128 characters).
Bytes Name_Event(const std::string& name) { return Bytes{0, char(0xFF), 3, char(name.size())} + name; }
const Bytes End_Of_Track = Bytes{0, char(0xFF), 0x2F, 0};
const Bytes Note_On = Bytes{0, char(0x90), 60, 100};

Bytes Track(const Bytes& events) { return Chunk("MTrk", events + End_Of_Track); }

struct Info_Of {
    Midi::File_IO::File_Info info;
    std::string name;
};

struct MidiFileInfo : ::testing::Test {
    Temporary_Directory dir;

    Info_Of Read(const std::string& file, int buffer = 40) {
        Text name(std::string(static_cast<size_t>(buffer), ' '), 36);
        Info_Of result;
        result.info = Midi::File_IO::Get_File_Info(dir.File(file), name);
        if (result.info.Name_Length >= 36) result.name = name.chars.substr(0, static_cast<size_t>(result.info.Name_Length - 35));
        return result;
    }
    Info_Of Read_Bytes(const Bytes& bytes, int buffer = 40) {
        dir.Write("f.mid", bytes);
        return Read("f.mid", buffer);
    }
};

}  // namespace

TEST_F(MidiFileInfo, AFileWrittenByMidoRetunedWithPitchBend) {
    dir.Write("make.py",
              "import mido, sys\n"
              "m = mido.MidiFile()\n"
              "for name in ['Orvel tuned pitch bend track', 'Piano']:\n"
              "    t = mido.MidiTrack()\n"
              "    t.append(mido.MetaMessage('track_name', name=name))\n"
              "    t.append(mido.Message('note_on', note=60, velocity=90, time=0))\n"
              "    t.append(mido.Message('note_off', note=60, time=480))\n"
              "    m.tracks.append(t)\n"
              "m.save(sys.argv[1])\n");
    Os_Command::Execute("/usr/bin/python3 " + dir.File("make.py") + " " + dir.File("tuned.mid"));
    const Info_Of r = Read("tuned.mid");
    EXPECT_EQ(r.info.Tracks, 2);
    EXPECT_EQ(r.name, "Orvel tuned pitch bend track");
    EXPECT_TRUE(r.info.Pitch_Bend_Tuned);
    EXPECT_FALSE(r.info.MTS_Tuned);
}

TEST_F(MidiFileInfo, TheMarksOfRetunedFiles) {
    // The second track marks the file; the first track's name is the one shown.
    Info_Of r = Read_Bytes(Header(3) + Track(Name_Event("Lead")) + Track(Name_Event("Orvel tuned MTS track")) +
                           Track(Name_Event("Orvel tuned pitch bend track")));
    EXPECT_EQ(r.info.Tracks, 3);
    EXPECT_EQ(r.name, "Lead");
    EXPECT_TRUE(r.info.MTS_Tuned);
    EXPECT_FALSE(r.info.Pitch_Bend_Tuned);  // the scan stopped at the MTS track

    r = Read_Bytes(Header(1) + Track(Name_Event("Song (Orvel MTS MIDI file) v2")));
    EXPECT_TRUE(r.info.MTS_Tuned);
    // Other letter cases mark nothing.
    r = Read_Bytes(Header(2) + Track(Name_Event("orvel tuned pitch bend track")) + Track(Name_Event("ORVEL MTS MIDI FILE")));
    EXPECT_EQ(r.info.Tracks, 2);
    EXPECT_FALSE(r.info.MTS_Tuned || r.info.Pitch_Bend_Tuned);
}

TEST_F(MidiFileInfo, TrackNames) {
    // An empty name event lets a later one name the track; bytes above 127 show as "?".
    Info_Of r = Read_Bytes(Header(1) + Track(Name_Event("") + Name_Event("Caf\xE9!")));
    EXPECT_EQ(r.name, "Caf?!");
    // A name after the first channel message is not read; the next track's is.
    r = Read_Bytes(Header(2) + Track(Note_On + Name_Event("late")) + Track(Name_Event("second")));
    EXPECT_EQ(r.name, "second");
    // A name of 300 characters is read as 132 and cut to the buffer; the next chunk is still
    // found at its tag.
    const std::string long_name(300, 'x');
    const Bytes event = Bytes{0, char(0xFF), 3, char(0x82), char(0x2C)} + long_name;  // length 300
    r = Read_Bytes(Header(2) + Track(event) + Track(Name_Event("Orvel tuned MTS track")), 200);
    EXPECT_EQ(r.name, std::string(132, 'x'));
    EXPECT_TRUE(r.info.MTS_Tuned);
    r = Read_Bytes(Header(1) + Track(Name_Event("A name longer than ten")), 10);
    EXPECT_EQ(r.name, "A name lon");
    EXPECT_EQ(r.info.Name_Length, 45);
}

TEST_F(MidiFileInfo, ChunkLengthsAreFollowed) {
    // A longer header and a chunk of another kind between the tracks.
    const Info_Of r = Read_Bytes(Header(2, 10) + Track(Name_Event("one")) + Chunk("XFIH", "abc") +
                                 Track(Name_Event("Orvel tuned pitch bend track")));
    EXPECT_EQ(r.info.Tracks, 2);
    EXPECT_EQ(r.name, "one");
    EXPECT_TRUE(r.info.Pitch_Bend_Tuned);
}

TEST_F(MidiFileInfo, FilesThatDoNotReadGiveNothing) {
    auto nothing = [](const Info_Of& r) {
        return r.info.Tracks == 0 && !r.info.MTS_Tuned && !r.info.Pitch_Bend_Tuned;
    };
    EXPECT_TRUE(nothing(Read("missing.mid")));
    EXPECT_TRUE(nothing(Read_Bytes("RIFF" + Be32(6) + Bytes(6, '\0'))));
    EXPECT_TRUE(nothing(Read_Bytes(Header(1, 4))));  // a header too short for its fields
    EXPECT_TRUE(nothing(Read_Bytes(Header(2) + Track(Name_Event("only one")))));
    // A second track shorter than its length: the first track's name stays, the rest is nothing.
    const Bytes track = Track(Name_Event("cut") + Note_On);
    const Info_Of cut = Read_Bytes(Header(2) + Track(Name_Event("first")) + track.substr(0, track.size() - 3));
    EXPECT_TRUE(nothing(cut));
    EXPECT_EQ(cut.name, "first");
    // A meta event that claims more bytes than its chunk holds.
    EXPECT_TRUE(nothing(Read_Bytes(Header(1) + Chunk("MTrk", Bytes{0, char(0xFF), 1, 50} + "abc"))));
}
