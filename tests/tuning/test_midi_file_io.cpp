// Standard MIDI Files: the writer's bytes, read back by midicsv and python3-mido; the readers on
// files made by mido and on hand-made bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "orvel_build_paths.h"
#include "support/console_process.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/midi_file_io.hpp"

using namespace Midi::File_IO;

namespace {

// Runs another program with an argument list and empty input.
Console_Process::Result Run_Outside(const std::string& program, const std::vector<std::string>& arguments) {
    return Console_Process::Run_Program(program, arguments, "", std::nullopt);
}

// Runs a Python script with Debian's interpreter, which has the Debian module mido.
Console_Process::Result Python(const std::string& script, const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"-c", script};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return Run_Outside("/usr/bin/python3", all);
}

std::string Fixture(const std::string& name) { return ORVEL_TEST_DATA_DIR "/midi/" + name; }

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : bytes) {
        if (!text.empty()) text += ' ';
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// The bytes of a text of hexadecimal pairs ("4D 54").
std::string Bytes(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 3) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// A header chunk: format 1, the track count, 96 ticks per quarter note.
std::string Header_Chunk(int tracks) { return Bytes("4D 54 68 64 00 00 00 06 00 01 00") + char(tracks) + Bytes("00 60"); }

// A track chunk of the given event bytes.
std::string Track_Chunk(const std::string& events) {
    const size_t n = events.size();
    return std::string("MTrk") + char(n >> 24) + char(n >> 16) + char(n >> 8) + char(n) + events;
}

class MidiFiles : public ::testing::Test {
protected:
    Temporary_Directory dir;

    // What the writer writes into a file of its own.
    std::string Written(const std::function<void(Output_File&)>& write) {
        Output_File out;
        out.Create(dir.File("w.mid"));
        write(out);
        out.Close_Output();
        return dir.Read("w.mid");
    }

    // Makes files with python3-mido in the test's directory: Tracks is Python code, a list of
    // lists of messages.
    void Mido_File(const std::string& name, const std::string& tracks) {
        const std::string script =
            "import sys\n"
            "from mido import MidiFile, MidiTrack, MetaMessage as M, Message\n"
            "E = M('end_of_track')\n"
            "f = MidiFile(type=1, ticks_per_beat=96)\n"
            "for t in " + tracks + ":\n"
            "    track = MidiTrack()\n"
            "    track.extend(t)\n"
            "    f.tracks.append(track)\n"
            "f.save(sys.argv[1])\n";
        const Console_Process::Result r = Python(script, {dir.File(name)});
        ASSERT_EQ(r.status, 0) << r.errors;
    }

    // Reads a file with mido and returns one line per message: the track, then mido's text.
    std::string Mido_Read(const std::string& name) {
        const Console_Process::Result r = Python(
            "import sys, mido\n"
            "f = mido.MidiFile(sys.argv[1])\n"
            "print(f.type, len(f.tracks), f.ticks_per_beat)\n"
            "for i, t in enumerate(f.tracks):\n"
            "    for m in t:\n"
            "        print(i, m)\n",
            {dir.File(name)});
        EXPECT_EQ(r.status, 0) << r.errors;
        return r.output;
    }
};

}  // namespace

// ---- Writing ----------------------------------------------------------------------------------------

TEST_F(MidiFiles, VariableLengthQuantities) {
    struct Case { int32_t value; const char* bytes; };
    const Case cases[] = {
        {0, "00"},           {127, "7F"},          {128, "81 00"},          {8192, "C0 00"},
        {16383, "FF 7F"},    {16384, "81 80 00"},  {2097151, "FF FF 7F"},   {2097152, "81 80 80 00"},
        {268435455, "FF FF FF 7F"},
    };
    for (const Case& c : cases) {
        const std::string bytes = Written([&](Output_File& out) { out.Write_Variable_Length(c.value); });
        EXPECT_EQ(Hex(bytes), c.bytes) << c.value;
        EXPECT_EQ(Variable_Length_Size(c.value), static_cast<int>(bytes.size())) << c.value;
        // Read back.
        Input_File in;
        in.Open(dir.File("w.mid"));
        in.Set_Bytes_Left(4);
        EXPECT_EQ(in.Read_Variable_Length(), c.value);
        EXPECT_EQ(in.Bytes_Left(), 4 - static_cast<int32_t>(bytes.size()));
    }
    // The size at every boundary of a byte count.
    for (int32_t limit : {127, 16383, 2097151}) {
        EXPECT_EQ(Variable_Length_Size(limit + 1), Variable_Length_Size(limit) + 1) << limit;
        EXPECT_EQ(Variable_Length_Size(limit - 1), Variable_Length_Size(limit)) << limit;
    }
    Output_File out;
    out.Create(dir.File("v.mid"));
    EXPECT_THROW(out.Write_Variable_Length(268435456), CONSTRAINT_ERROR);
    EXPECT_THROW(out.Write_Variable_Length(-1), CONSTRAINT_ERROR);
    EXPECT_THROW(out.Write_16(65536), CONSTRAINT_ERROR);
    EXPECT_THROW(out.Write_24(16777216), CONSTRAINT_ERROR);
    EXPECT_THROW(out.Write_32(-1), CONSTRAINT_ERROR);
    out.Delete_Output();
}

TEST_F(MidiFiles, NumbersAndTexts) {
    const std::string bytes = Written([](Output_File& out) {
        out.Write_Text("MThd");
        out.Write_Text("");
        out.Write_16(0x1234);
        out.Write_24(0xABCDEF);
        out.Write_32(0x7F010203);
        out.Write_Byte(0xE9);
        out.Write_Meta_Start();
        out.Write_End_Of_Track();
    });
    EXPECT_EQ(Hex(bytes), "4D 54 68 64 12 34 AB CD EF 7F 01 02 03 E9 00 FF 00 FF 2F 00");
    EXPECT_EQ(Swap_32(0x01020304u), 0x04030201u);
}

TEST_F(MidiFiles, TheTempoTrackReadsInMidicsvAndMido) {
    const std::string track = Written([](Output_File& out) { out.Write_Tempo_Track(500000, "ABC"); });
    EXPECT_EQ(Hex(track),
              "4D 54 72 6B 00 00 00 1A 00 FF 03 03 41 42 43 00 FF 51 03 07 A1 20 00 FF 58 04 04 02 18 08 00 FF 2F 00");
    EXPECT_EQ(track.size(), 34u);

    dir.Write("tempo.mid", Header_Chunk(1) + track);
    const Console_Process::Result csv = Run_Outside("/usr/bin/midicsv", {dir.File("tempo.mid")});
    ASSERT_EQ(csv.status, 0) << csv.errors;
    EXPECT_NE(csv.output.find("1, 0, Title_t, \"ABC\""), std::string::npos) << csv.output;
    EXPECT_NE(csv.output.find("1, 0, Tempo, 500000"), std::string::npos) << csv.output;
    EXPECT_NE(csv.output.find("1, 0, Time_signature, 4, 2, 24, 8"), std::string::npos) << csv.output;
    EXPECT_NE(csv.output.find("1, 0, End_track"), std::string::npos) << csv.output;
    EXPECT_EQ(Mido_Read("tempo.mid"),
              "1 1 96\n"
              "0 MetaMessage('track_name', name='ABC', time=0)\n"
              "0 MetaMessage('set_tempo', tempo=500000, time=0)\n"
              "0 MetaMessage('time_signature', numerator=4, denominator=4, clocks_per_click=24, "
              "notated_32nd_notes_per_beat=8, time=0)\n"
              "0 MetaMessage('end_of_track', time=0)\n");

    // An empty name, and a name of 200 characters whose length takes two bytes.
    EXPECT_EQ(Hex(Written([](Output_File& out) { out.Write_Tempo_Track(500000, ""); })).substr(0, 35),
              "4D 54 72 6B 00 00 00 17 00 FF 03 00");
    const std::string long_track = Written([](Output_File& out) { out.Write_Tempo_Track(1, std::string(200, 'n')); });
    EXPECT_EQ(Hex(long_track.substr(4, 8)), "00 00 00 E0 00 FF 03 81");  // 200 + 22 + 2
    EXPECT_EQ(long_track.size(), 8u + 224u);
}

TEST_F(MidiFiles, TheExampleFirstTrack) {
    const std::string track = Written([](Output_File& out) {
        out.Write_Example_First_Track({0, 500000, 960, 400000}, "Ex", 3, 3, 36, 8);
    });
    EXPECT_EQ(Hex(track),
              "4D 54 72 6B 00 00 00 21 00 FF 03 02 45 78 00 FF 58 04 03 03 24 08 "
              "00 FF 51 03 07 A1 20 87 40 FF 51 03 06 1A 80 00 FF 2F 00");
    EXPECT_EQ(track.size(), 8u + 0x21u);
    // A third element has no partner: one pair.
    const std::string odd = Written([](Output_File& out) { out.Write_Example_First_Track({0, 500000, 960}, "", 4, 2, 24, 8); });
    EXPECT_EQ(Hex(odd),
              "4D 54 72 6B 00 00 00 17 00 FF 03 00 00 FF 58 04 04 02 18 08 00 FF 51 03 07 A1 20 00 FF 2F 00");

    // Times that go back: nothing is written.
    Output_File out;
    out.Create(dir.File("back.mid"));
    EXPECT_THROW(out.Write_Example_First_Track({10, 500000, 5, 400000}, "", 4, 2, 24, 8), CONSTRAINT_ERROR);
    out.Close_Output();
    EXPECT_EQ(dir.Read("back.mid"), "");
}

TEST_F(MidiFiles, TheSequenceFirstTrackMergesByTime) {
    const Time_Signature_List signatures{{0, 3, 2, 24, 8}, {192, 6, 3, 36, 8}, {384, 4, 2, 24, 8}};
    const std::string track = Written([&](Output_File& out) {
        out.Write_Sequence_First_Track({0, 500000, 192, 400000, 300, 600000}, "Seq", signatures);
    });
    // Equal times put the time signature first.
    EXPECT_EQ(Hex(track),
              "4D 54 72 6B 00 00 00 39 00 FF 03 03 53 65 71 "
              "00 FF 58 04 03 02 18 08 00 FF 51 03 07 A1 20 "
              "81 40 FF 58 04 06 03 24 08 00 FF 51 03 06 1A 80 "
              "6C FF 51 03 09 27 C0 54 FF 58 04 04 02 18 08 00 FF 2F 00");
    EXPECT_EQ(track.size(), 8u + 0x39u);
    dir.Write("seq.mid", Header_Chunk(1) + track);
    EXPECT_EQ(Mido_Read("seq.mid"),
              "1 1 96\n"
              "0 MetaMessage('track_name', name='Seq', time=0)\n"
              "0 MetaMessage('time_signature', numerator=3, denominator=4, clocks_per_click=24, "
              "notated_32nd_notes_per_beat=8, time=0)\n"
              "0 MetaMessage('set_tempo', tempo=500000, time=0)\n"
              "0 MetaMessage('time_signature', numerator=6, denominator=8, clocks_per_click=36, "
              "notated_32nd_notes_per_beat=8, time=192)\n"
              "0 MetaMessage('set_tempo', tempo=400000, time=0)\n"
              "0 MetaMessage('set_tempo', tempo=600000, time=108)\n"
              "0 MetaMessage('time_signature', numerator=4, denominator=4, clocks_per_click=24, "
              "notated_32nd_notes_per_beat=8, time=84)\n"
              "0 MetaMessage('end_of_track', time=0)\n");

    // No events at all; a signature that goes back in time.
    EXPECT_EQ(Hex(Written([](Output_File& out) { out.Write_Sequence_First_Track({}, "", {}); })),
              "4D 54 72 6B 00 00 00 08 00 FF 03 00 00 FF 2F 00");
    Output_File out;
    out.Create(dir.File("back.mid"));
    const Time_Signature_List back{{100}, {50}};
    EXPECT_THROW(out.Write_Sequence_First_Track({}, "", back), CONSTRAINT_ERROR);
    out.Delete_Output();
}

TEST_F(MidiFiles, CreateReplacesTheOldFileOnlyWhenComplete) {
    namespace fs = std::filesystem;
    dir.Write("tune.mid", "old");
    Output_File out;
    out.Create(dir.File("tune"));  // "mid" added
    out.Write_Text("new");
    EXPECT_EQ(dir.Read("tune.mid"), "old");
    EXPECT_THROW(out.Create(dir.File("other")), Persist_Exceptions::DISK_ERROR);
    out.Close_Output();
    EXPECT_EQ(dir.Read("tune.mid"), "new");
    EXPECT_THROW(out.Close_Output(), Persist_Exceptions::DISK_ERROR);
    EXPECT_THROW(out.Write_Byte(1), USE_ERROR);

    // Abandoned: by Delete_Output, by Close_All and by an object that ends while open.
    out.Create(dir.File("tune.mid"));
    out.Write_Text("half");
    out.Delete_Output();
    out.Delete_Output();  // nothing open: nothing happens
    {
        Output_File gone;
        gone.Create(dir.File("tune.mid"));
        gone.Write_Text("half");
    }
    Input_File in;
    out.Create(dir.File("tune.mid"));
    in.Open(dir.File("tune.mid"));
    Close_All(out, in);
    EXPECT_FALSE(out.Is_Open());
    EXPECT_FALSE(in.Is_Open());
    EXPECT_EQ(dir.Read("tune.mid"), "new");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary file left

    // A file that may not be written stays as it is.
    fs::permissions(dir.File("tune.mid"), fs::perms::owner_read);
    if (::access(dir.File("tune.mid").c_str(), W_OK) != 0) {
        EXPECT_THROW(out.Create(dir.File("tune.mid")), Persist_Exceptions::DISK_ERROR);
    }
    fs::permissions(dir.File("tune.mid"), fs::perms::owner_all);

    EXPECT_THROW(out.Create(dir.File("no such directory/x.mid")), Persist_Exceptions::OPEN_ERROR);
    std::filesystem::create_directory(dir.File("folder.mid"));
    EXPECT_THROW(out.Create(dir.File("folder.mid")), Persist_Exceptions::OPEN_ERROR);
    EXPECT_THROW(out.Create(dir.File("folder.mid") + "/"), Persist_Exceptions::OPEN_ERROR);
    EXPECT_FALSE(out.Is_Open());
    EXPECT_THROW(out.Create(""), Persist_Exceptions::OPEN_ERROR);
}

// ---- Reading ----------------------------------------------------------------------------------------

TEST_F(MidiFiles, PrimitiveReads) {
    dir.Write("p.mid", Bytes("81 80 80 80 80 12 34 80 00 00 00 4D 54 72 6B"));
    Input_File in;
    EXPECT_THROW(in.Read_Byte(), USE_ERROR);
    in.Close_Input();  // nothing open: nothing happens
    in.Open(dir.File("p.mid"));
    EXPECT_THROW(in.Open(dir.File("p.mid")), Persist_Exceptions::DISK_ERROR);
    in.Set_Bytes_Left(7);
    EXPECT_EQ(in.Read_Variable_Length(), 2097152);  // four bytes; the fifth is left
    EXPECT_EQ(in.Bytes_Left(), 3);
    EXPECT_EQ(in.Read_Byte(), 0x80);
    EXPECT_EQ(in.Read_16(), 0x1234);
    EXPECT_EQ(in.Bytes_Left(), 0);
    EXPECT_THROW(in.Read_32(), CONSTRAINT_ERROR);  // 80 00 00 00
    EXPECT_TRUE(in.Check_Tag("MTrk"));
    EXPECT_THROW(in.Read_Byte(), END_ERROR);
    in.Close_Input();

    dir.Write("q.mid", Bytes("01 02 03"));
    in.Open(dir.File("q.mid"));
    in.Set_Bytes_Left(1);
    EXPECT_THROW(in.Read_16(), CONSTRAINT_ERROR);  // counted below zero after both bytes
    in.Close_Input();
    EXPECT_THROW(in.Open(dir.File("missing.mid")), Persist_Exceptions::OPEN_ERROR);
    EXPECT_THROW(in.Open(dir.Path().string()), Persist_Exceptions::OPEN_ERROR);
}

// The block read ahead is as large as a small file: one object reading a small file, then one
// larger than the block, then the small one again, and a file that grew while open, reads every
// byte of each, in order, and then meets the end.
TEST_F(MidiFiles, FilesOfEverySizeReadWhole) {
    const auto pattern = [](size_t n) {
        std::string bytes(n, '\0');
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
        return bytes;
    };
    Input_File in;
    for (const size_t n : {size_t{1}, size_t{3}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{200000}, size_t{5}}) {
        const std::string bytes = pattern(n);
        dir.Write("s.mid", bytes);
        in.Open(dir.File("s.mid"));
        in.Set_Bytes_Left(static_cast<int32_t>(n + 1));
        bool same = true;
        for (size_t i = 0; i < n && same; ++i) same = in.Read_Byte() == static_cast<uint8_t>(bytes[i]);
        EXPECT_TRUE(same) << n;
        EXPECT_THROW(in.Read_Byte(), END_ERROR) << n;
        in.Close_Input();
    }
    dir.Write("g.mid", "ab");
    in.Open(dir.File("g.mid"));
    dir.Write("g.mid", "abcdef");
    in.Set_Bytes_Left(6);
    std::string read;
    for (int i = 0; i < 6; ++i) read += static_cast<char>(in.Read_Byte());
    EXPECT_EQ(read, "abcdef");
    in.Close_Input();
}

TEST_F(MidiFiles, RewoundFilesReadAgainFromTheirFirstByte) {
    const auto pattern = [](size_t n) {
        std::string bytes(n, '\0');
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 13 + i / 97) & 0xFF);
        return bytes;
    };
    Input_File in;
    EXPECT_THROW(in.Rewind(), USE_ERROR);
    // Sizes about the read-ahead block, each rewound where nothing, part or all of it was read.
    for (const size_t n : {size_t{1}, size_t{3}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{200000}}) {
        const std::string bytes = pattern(n);
        dir.Write("r.mid", bytes);
        for (const size_t first : {size_t{0}, n / 2, n - 1, n}) {
            in.Open(dir.File("r.mid"));
            in.Set_Bytes_Left(static_cast<int32_t>(n + 1));
            for (size_t i = 0; i < first; ++i) (void)in.Read_Byte();
            if (first == n) {
                EXPECT_THROW(in.Read_Byte(), END_ERROR) << n;
            }
            in.Rewind();
            EXPECT_EQ(in.Bytes_Left(), 0);
            in.Set_Bytes_Left(static_cast<int32_t>(n + 1));
            bool same = true;
            for (size_t i = 0; i < n && same; ++i) same = in.Read_Byte() == static_cast<uint8_t>(bytes[i]);
            EXPECT_TRUE(same) << n << " rewound after " << first;
            EXPECT_THROW(in.Read_Byte(), END_ERROR) << n << " rewound after " << first;
            in.Close_Input();
        }
    }
}

TEST_F(MidiFiles, HeaderChunks) {
    struct Case { const char* what; std::string bytes; bool valid; int32_t next; };
    const Case cases[] = {
        {"plain", Bytes("4D 54 68 64 00 00 00 06 00 01 00 03 01 E0 4D 54 72 6B"), true, 0},
        {"longer", Bytes("4D 54 68 64 00 00 00 08 00 01 00 03 01 E0 AA BB 4D 54 72 6B"), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("h.mid", c.bytes);
        Input_File in;
        in.Open(dir.File("h.mid"));
        const Header h = in.Read_Header();
        EXPECT_EQ(h.Format, 1);
        EXPECT_EQ(h.Tracks, 3);
        EXPECT_EQ(h.Division, 480);
        EXPECT_EQ(in.Bytes_Left(), 0);
        EXPECT_TRUE(in.Check_Tag("MTrk"));  // the longer header's extra bytes are skipped
    }
    dir.Write("riff.mid", Bytes("52 49 46 46 00 00 00 06 00 01 00 03 01 E0"));
    Input_File in;
    in.Open(Fixture("bad/short_header.mid"));
    EXPECT_THROW(in.Read_Header(), CONSTRAINT_ERROR);
    in.Close_Input();
    in.Open(dir.File("riff.mid"));
    EXPECT_THROW(in.Read_Header(), Persist_Exceptions::INVALID_FILE_DATA);
}

TEST_F(MidiFiles, TrackNamesOfFilesMadeByMido) {
    Mido_File("names.mid",
              "[[Message('note_on', note=60, velocity=64), M('track_name', name='Late'), E],"
              " [M('track_name', name=''), M('text', text='x'), M('track_name', name='Fives'),"
              "  M('track_name', name='Later'), E],"
              " [M('track_name', name='n' * 300), E],"
              " [M('track_name', name='Caf\\xe9'), E],"
              " [M('set_tempo', tempo=400000), Message('note_on', note=60, velocity=64), M('track_name', name='No'), E]]");
    Input_File in;
    in.Open(dir.File("names.mid"));
    EXPECT_EQ(in.Read_Header().Tracks, 5);
    EXPECT_EQ(in.Read_Track_Name(), "");           // a note first: the search ends, the chunk is skipped
    EXPECT_EQ(in.Read_Track_Name(), "Fives");      // the empty name stores nothing
    EXPECT_EQ(in.Read_Track_Name(), std::string(132, 'n'));
    EXPECT_EQ(in.Read_Track_Name(), "Caf?");
    EXPECT_EQ(in.Read_Track_Name(), "");
    EXPECT_THROW(in.Check_Tag("MTrk"), END_ERROR);  // every chunk read to its end
}

TEST_F(MidiFiles, FileInfo) {
    Mido_File("mts_second.mid",
              "[[M('track_name', name='Melody'), E], [M('track_name', name='Orvel tuned MTS track'), E],"
              " [M('track_name', name='Third'), E]]");
    Mido_File("mts_mark.mid", "[[M('track_name', name='Song (Orvel MTS MIDI file) v2'), E]]");
    Mido_File("pitch_bend.mid", "[[E], [M('track_name', name='Orvel tuned pitch bend track'), E]]");
    Mido_File("other_case.mid",
              "[[M('track_name', name='orvel tuned MTS track'), E], [M('track_name', name='ORVEL TUNED PITCH BEND TRACK'), E],"
              " [M('track_name', name='x orvel mts midi file'), E]]");
    dir.Write("text.mid", "not a MIDI file at all");

    struct Case { std::string file; int32_t tracks; const char* name; bool pitch_bend; bool mts; };
    const Case cases[] = {
        {dir.File("mts_second.mid"), 3, "Melody", false, true},
        {dir.File("mts_mark.mid"), 1, "Song (Orvel MTS MIDI file) v2", false, true},
        {dir.File("pitch_bend.mid"), 2, "Orvel tuned pitch bend track", true, false},
        {dir.File("other_case.mid"), 3, "orvel tuned MTS track", false, false},
        {dir.File("text.mid"), 0, "", false, false},
        {dir.File("missing.mid"), 0, "", false, false},
        {Fixture("two_tracks.mid"), 2, "Melody", false, true},
        {Fixture("bad/missing_track.mid"), 0, "Cut!", false, false},  // the name read stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Text name(std::string(200, ' '));
        const File_Info info = Get_File_Info(c.file, name);
        EXPECT_EQ(info.Tracks, c.tracks);
        EXPECT_EQ(info.Name_Length, static_cast<int32_t>(std::string(c.name).size()));
        EXPECT_EQ(name.chars.substr(0, static_cast<size_t>(info.Name_Length)), c.name);
        EXPECT_EQ(name.chars.substr(static_cast<size_t>(info.Name_Length)),
                  std::string(200 - static_cast<size_t>(info.Name_Length), ' '));
        EXPECT_EQ(info.Pitch_Bend_Tuned, c.pitch_bend);
        EXPECT_EQ(info.MTS_Tuned, c.mts);
    }
    // A buffer shorter than the name takes what fits.
    Text short_name(std::string(5, '.'), 1);
    EXPECT_EQ(Get_File_Info(dir.File("mts_mark.mid"), short_name).Name_Length, 5);
    EXPECT_EQ(short_name.chars, "Song ");

    // A reader of its own: a file being read is not disturbed.
    Input_File in;
    in.Open(dir.File("mts_second.mid"));
    in.Read_Header();
    Text other(std::string(20, ' '));
    EXPECT_EQ(Get_File_Info(dir.File("pitch_bend.mid"), other).Tracks, 2);
    EXPECT_EQ(in.Read_Track_Name(), "Melody");
}

TEST_F(MidiFiles, ForeignChunksAndLongHeadersLoseNoTrack) {
    // A header of 8 bytes, then a track, a chunk "XTRA" and another track.
    Text name(std::string(10, ' '));
    const File_Info info = Get_File_Info(Fixture("foreign_chunk.mid"), name);
    EXPECT_EQ(info.Tracks, 2);
    EXPECT_EQ(name.chars.substr(0, 3), "One");

    Input_File in;
    in.Open(Fixture("foreign_chunk.mid"));
    EXPECT_EQ(in.Read_Header().Tracks, 2);
    std::vector<std::string> names;
    std::vector<int32_t> times;
    for (int track = 0; track < 2; ++track)
        in.Read_Track([&](const Track_Event& e) {
            times.push_back(e.Time);
            if (e.Kind == Event_Kind::Meta && e.Bytes[0] == 0x03)
                names.emplace_back(e.Bytes.begin() + 1, e.Bytes.end());
        });
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(times, (std::vector<int32_t>{0, 0, 0, 0, 16, 16}));
}

TEST_F(MidiFiles, ReadTrackHandsOverEveryEvent) {
    // mido writes the second and third notes under running status.
    Mido_File("events.mid",
              "[[Message('note_on', note=60, velocity=64), Message('note_on', note=64, velocity=64, time=10),"
              "  Message('note_on', note=60, velocity=0, time=20), Message('program_change', program=5, channel=2),"
              "  Message('sysex', data=[0x7E, 0x7F, 9, 1], time=5), M('set_tempo', tempo=400000, time=1), E]]");
    Input_File in;
    in.Open(dir.File("events.mid"));
    in.Read_Header();
    std::vector<std::string> events;
    in.Read_Track([&](const Track_Event& e) {
        const char* kind = e.Kind == Event_Kind::Channel ? "C" : e.Kind == Event_Kind::Meta ? "M" : "S";
        events.push_back(std::to_string(e.Time) + " " + kind + " " +
                         Hex(std::string(1, static_cast<char>(e.Status)) + std::string(e.Bytes.begin(), e.Bytes.end())));
    });
    EXPECT_EQ(events, (std::vector<std::string>{
                          "0 C 90 3C 40", "10 C 90 40 40", "30 C 90 3C 00", "30 C C2 05",
                          "35 S F0 7E 7F 09 01 F7", "36 M FF 51 06 1A 80", "36 M FF 2F"}));
    EXPECT_EQ(in.Bytes_Left(), 0);

    struct Case { const char* what; std::string events; bool valid; size_t count; };
    const Case cases[] = {
        {"an F7 escape is skipped", Bytes("00 F7 02 F8 FA 00 90 3C 40 00 FF 2F 00"), true, 2},
        {"running status after a meta event", Bytes("00 90 3C 40 00 FF 01 00 00 3C 00 00 FF 2F 00"), true, 4},
        {"a data byte before any status", Bytes("00 3C 40 00 FF 2F 00"), false, 0},
        {"a system real-time status", Bytes("00 F8 00 FF 2F 00"), false, 0},
        {"a meta event longer than its chunk", Bytes("00 FF 01 7F 41"), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("e.mid", Track_Chunk(c.events) + Track_Chunk(Bytes("00 FF 2F 00")));
        Input_File track_in;
        track_in.Open(dir.File("e.mid"));
        size_t count = 0;
        const auto read = [&] { track_in.Read_Track([&](const Track_Event&) { ++count; }); };
        if (c.valid) {
            read();
            EXPECT_EQ(count, c.count);
        } else {
            EXPECT_ANY_THROW(read());
        }
    }
    Input_File data_in;
    data_in.Open(Fixture("bad/data_before_status.mid"));
    data_in.Read_Header();
    EXPECT_THROW(data_in.Read_Track([](const Track_Event&) {}), Persist_Exceptions::INVALID_FILE_DATA);
    dir.Write("f1.mid", Track_Chunk(Bytes("00 F1 00")));
    Input_File f1_in;
    f1_in.Open(dir.File("f1.mid"));
    EXPECT_THROW(f1_in.Read_Track([](const Track_Event&) {}), Persist_Exceptions::INVALID_FILE_DATA);
}

namespace {

// What Read_Track hands over from the first track of File, one line per event, then how the
// reading ended: "done", or the kind of error it raised.
std::vector<std::string> Track_Lines(const std::string& file) {
    Input_File in;
    in.Open(file);
    in.Read_Header();
    std::vector<std::string> lines;
    try {
        in.Read_Track([&](const Track_Event& e) {
            const char* kind = e.Kind == Event_Kind::Channel ? "C" : e.Kind == Event_Kind::Meta ? "M" : "S";
            lines.push_back(std::to_string(e.Time) + " " + kind + " " +
                            Hex(std::string(1, static_cast<char>(e.Status)) + std::string(e.Bytes.begin(), e.Bytes.end())));
        });
        lines.emplace_back("done, " + std::to_string(in.Bytes_Left()) + " left");
    } catch (const END_ERROR&) {
        lines.emplace_back("end of file");
    } catch (const CONSTRAINT_ERROR&) {
        lines.emplace_back("range, " + std::to_string(in.Bytes_Left()) + " left");
    } catch (const Persist_Exceptions::INVALID_FILE_DATA& e) {
        lines.emplace_back(std::string("invalid ") + e.what());
    }
    return lines;
}

// A chunk "XPAD" of Size bytes in all (at least 8): read past as a foreign chunk.
std::string Padding_Chunk(size_t size) {
    const size_t n = size - 8;
    return std::string("XPAD") + char(n >> 24) + char(n >> 16) + char(n >> 8) + char(n) + std::string(n, '\x55');
}

}  // namespace

// A track's events read alike wherever the track lies in the file: all in the block read ahead,
// or across its end at any byte; a chunk or a file cut inside any event fails at that event
// (the chunk's end with the range error, the file's with its end) after handing over all before.
TEST_F(MidiFiles, TracksReadAlikeWhereverTheyLieAndAreCut) {
    // Each event's bytes and its line (none for the escape).
    const std::vector<std::pair<std::string, const char*>> events = {
        {Bytes("00 FF 03 04 4E 61 6D 65"), "0 M FF 03 4E 61 6D 65"},
        {Bytes("00 90 3C 40"), "0 C 90 3C 40"},
        {Bytes("0A 3E 40"), "10 C 90 3E 40"},
        {Bytes("81 00 C2 05"), "138 C C2 05"},
        {Bytes("00 07"), "138 C C2 07"},
        {Bytes("00 F0 03 7E 7F F7"), "138 S F0 7E 7F F7"},
        {Bytes("00 F7 02 F8 FA"), nullptr},
        {Bytes("00 40"), "138 C C2 40"},  // the running status outlives system exclusive and escapes
        {Bytes("05 FF 51 03 07 A1 20"), "143 M FF 51 07 A1 20"},
        {Bytes("00 FF 01 00"), "143 M FF 01"},
        {Bytes("00 B0 07 64"), "143 C B0 07 64"},
        {Bytes("83 FF 7F E0 00 40"), "65678 C E0 00 40"},
        {Bytes("FF FF FF FF D1 30"), "268501133 C D1 30"},  // the fourth byte ends a quantity
        {Bytes("00 31"), "268501133 C D1 31"},
        {Bytes("00 FF 2F 00"), "268501133 M FF 2F"},
    };
    std::string track;
    std::vector<size_t> ends;  // where each event ends in the track
    for (const auto& [bytes, line] : events) {
        track += bytes;
        ends.push_back(track.size());
    }
    std::vector<std::string> all;
    for (const auto& [bytes, line] : events)
        if (line != nullptr) all.emplace_back(line);
    const auto before = [&](size_t cut) {  // the lines of the events that end at or before Cut
        std::vector<std::string> lines;
        for (size_t k = 0; k < events.size(); ++k)
            if (ends[k] <= cut && events[k].second != nullptr) lines.emplace_back(events[k].second);
        return lines;
    };
    const std::string header = Header_Chunk(1);
    const std::string next = Track_Chunk(Bytes("00 FF 2F 00"));
    // Where the track begins: in a small file, or so that the block's end falls at each of its
    // bytes (the header and a padding chunk before it).
    std::vector<size_t> starts{0};
    for (size_t k = 0; k <= track.size() + 8; ++k) starts.push_back(65536 - header.size() - 8 - track.size() - 8 + k);
    for (const size_t start : starts) {
        SCOPED_TRACE("padding " + std::to_string(start));
        const std::string lead = header + (start == 0 ? std::string() : Padding_Chunk(start));
        dir.Write("t.mid", lead + Track_Chunk(track) + next);
        std::vector<std::string> expected = all;
        expected.emplace_back("done, 0 left");
        EXPECT_EQ(Track_Lines(dir.File("t.mid")), expected);
        if (start != 0 && start != starts[starts.size() / 2]) continue;
        for (size_t cut = 0; cut < track.size(); ++cut) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            // The chunk's length ends it early; the bytes after it are there.
            dir.Write("c.mid", lead + Track_Chunk(track.substr(0, cut)) + track.substr(cut) + next);
            std::vector<std::string> in_chunk = before(cut);
            const bool at_end = cut == 0 || std::find(ends.begin(), ends.end(), cut) != ends.end();
            in_chunk.emplace_back(at_end ? "done, 0 left" : "range, 0 left");
            EXPECT_EQ(Track_Lines(dir.File("c.mid")), in_chunk);
            // The file ends early inside a chunk of the whole length.
            dir.Write("f.mid", (lead + Track_Chunk(track)).substr(0, lead.size() + 8 + cut));
            std::vector<std::string> in_file = before(cut);
            in_file.emplace_back("end of file");
            EXPECT_EQ(Track_Lines(dir.File("f.mid")), in_file);
        }
    }

    // Malformed tracks fail at the event where they go wrong, after the events before it.
    struct Case { const char* what; std::string events; std::vector<std::string> lines; };
    const std::string far = Bytes("FF FF FF 7F");  // the largest time step
    const Case cases[] = {
        {"a data byte before any status", Bytes("00 3C 40 00 FF 2F 00"), {"invalid midi_file_io:41"}},
        {"a data byte after only meta events", Bytes("00 FF 01 00 00 3C 40"), {"0 M FF 01", "invalid midi_file_io:41"}},
        {"a system real-time status", Bytes("00 90 3C 40 00 F8 00"), {"0 C 90 3C 40", "invalid midi_file_io:42"}},
        {"a time beyond 31 bits", Bytes("00 90 3C 40") + far + Bytes("3C 40") + far + Bytes("3C 40") + far + Bytes("3C 40") +
                                      far + Bytes("3C 40") + far + Bytes("3C 40") + far + Bytes("3C 40") + far + Bytes("3C 40") +
                                      far + Bytes("3C 40") + far + Bytes("3C 40"),
         {"0 C 90 3C 40", "268435455 C 90 3C 40", "536870910 C 90 3C 40", "805306365 C 90 3C 40",
          "1073741820 C 90 3C 40", "1342177275 C 90 3C 40", "1610612730 C 90 3C 40", "1879048185 C 90 3C 40",
          "2147483640 C 90 3C 40", "range, 2 left"}},
        {"a meta event longer than its chunk", Bytes("00 FF 01 7F 41"), {"range, 0 left"}},
        {"a system exclusive longer than its chunk", Bytes("00 F0 05 01 02"), {"range, 0 left"}},
        {"an escape longer than its chunk", Bytes("00 F7 05 01 02"), {"range, 0 left"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const size_t start : {size_t{0}, 65536 - header.size() - 8 - c.events.size() / 2 - 8}) {
            dir.Write("m.mid", header + (start == 0 ? std::string() : Padding_Chunk(start)) + Track_Chunk(c.events) + next);
            EXPECT_EQ(Track_Lines(dir.File("m.mid")), c.lines) << start;
        }
    }
}
