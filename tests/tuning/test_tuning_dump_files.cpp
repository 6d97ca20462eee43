// Tuning dump files: the MIDI files of the system-exclusive models written from a scale and a
// mapping, read back byte by byte and by midicsv, python3-mido and timidity; the hexadecimal
// text dump; the key labels of the screen forms; the 12-tone check; the failures, which leave no
// file and the old file as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "model/note_map.hpp"
#include "orvel_build_paths.h"
#include "support/scale_text.hpp"
#include "support/synth_home.hpp"
#include "support/temporary_directory.hpp"
#include "tuning/tuning_standards.hpp"
#include "tuning/tuning_standards_private.hpp"
#include "tuning/tuning_standards_tune.hpp"
#include "outside_readers.hpp"

using namespace Tuning_Standards;
using namespace Tuning_Standards::Tune;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<int>;

constexpr const char* Just_Degrees = "16/15 9/8 6/5 5/4 4/3 45/32 3/2 8/5 5/3 9/5 15/8 2/1";

uint32_t Big_32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b.at(at + i));
    return v;
}

Bytes To_Bytes(const std::string& s) {
    Bytes bytes;
    for (const unsigned char c : s) bytes.push_back(c);
    return bytes;
}

// The second track's events after its instrument name, up to the end of track; checks the
// chunks' structure on the way: the header, the first track, and a second track whose length is
// exactly the rest of the file.
Bytes Dump_Events(const std::string& file) {
    EXPECT_EQ(file.substr(0, 14), std::string("MThd\0\0\0\6\0\1\0\2\0\x60", 14));
    const size_t second = 14 + 8 + Big_32(file, 18);
    EXPECT_EQ(file.substr(second, 4), "MTrk");
    EXPECT_EQ(Big_32(file, second + 4), file.size() - second - 8);
    size_t at = second + 8;
    EXPECT_EQ(To_Bytes(file.substr(at, 3)), (Bytes{0x00, 0xFF, 0x04}));
    const size_t name_length = static_cast<unsigned char>(file[at + 3]);  // names are below 128
    at += 4 + name_length;
    EXPECT_EQ(To_Bytes(file.substr(file.size() - 4)), (Bytes{0x00, 0xFF, 0x2F, 0x00}));
    return To_Bytes(file.substr(at, file.size() - 4 - at));
}

Bytes Slice(const Bytes& bytes, size_t from, size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// The data of mido's system-exclusive messages of the second track (without F0 and F7), with
// their ticks.
struct Sysex {
    int Tick;
    Bytes Data;
};
std::vector<Sysex> Mido_Sysex(const std::vector<std::string>& lines) {
    std::vector<Sysex> found;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string track, tick, type;
        in >> track >> tick >> type;
        if (track != "1" || type != "sysex") continue;
        Sysex s{std::stoi(tick), {}};
        const size_t open = line.find('(');
        std::istringstream data(line.substr(open + 1, line.find(')') - open - 1));
        for (std::string v; std::getline(data, v, ',');) s.Data.push_back(std::stoi(v));
        found.push_back(s);
    }
    return found;
}

// The MIDI Tuning Standard's bulk dump checksum of a message's data as mido gives it (from 7E to
// the checksum, without F0 and F7): the exclusive or of every byte before the checksum, kept to
// seven bits.
int Mts_Checksum(const Bytes& data) {
    int check = 0;
    for (size_t i = 0; i + 1 < data.size(); ++i) check ^= data[i];
    return check & 0x7F;
}

// The white keys of 21 .. 108 play a seven-degree scale, A 4 at 440 Hz; the black keys are unmapped.
Note_Map::Key_Map White_Keys() {
    Note_Map::Key_Map map(128);
    Note_Map::Read(map, Text_View(ORVEL_TEST_DATA_DIR "/mappings/white_keys.kbm"));
    return map;
}

std::vector<std::string> Midicsv_Lines(const std::string& path, std::string_view kind) {
    const Console_Process::Result csv = Run_Outside("/usr/bin/midicsv", {path});
    EXPECT_EQ(csv.status, 0) << csv.errors;
    std::vector<std::string> lines;
    std::istringstream in(csv.output);
    for (std::string line; std::getline(in, line);)
        if (line.find(kind) != std::string::npos) lines.push_back(line);
    return lines;
}

class Dump_Files : public ::testing::Test {
protected:
    Synth_Par_File synth{""};
    Temporary_Directory dir;
    Scale_Bounded::Scale equal = Scale_Text::Equal_Division(12);
    Scale_Bounded::Scale just = Scale_Text::Make(Just_Degrees);
    Note_Map::Key_Map linear{128};

    void SetUp() override {
        Device_Id = 127;
        Preset = 0;
    }
    void TearDown() override { Device_Id = 127; }

    // Writes the dump of Model into Name (in the test's directory) and returns the file's bytes.
    std::string Write(Model_Number model, const std::string& name, const Scale_Bounded::Scale& scale,
                      const std::string& description = "") {
        Write_Dump_File(scale, linear, model, dir.File(name), description);
        return dir.Read(name);
    }
};

}  // namespace

TEST_F(Dump_Files, BulkDumpOfTwelveEqual) {
    const std::string file = Write(107, "mts.mid", equal);
    const Bytes events = Dump_Events(file);
    // 00 F0, the length 407 as 83 17, the body, then the 48 controller events.
    EXPECT_EQ(Slice(events, 0, 4), (Bytes{0x00, 0xF0, 0x83, 0x17}));
    ASSERT_EQ(events.size(), 4u + 407 + 192);
    for (int k = 0; k <= 127; ++k) ASSERT_EQ(Slice(events, 4 + 21 + 3 * static_cast<size_t>(k), 3), (Bytes{k, 0, 0})) << k;
    EXPECT_EQ(events[4 + 405], Mts_Checksum(Slice(events, 4, 406)));

    const std::string path = dir.File("mts.mid");
    const std::vector<std::string> sysex = Midicsv_Lines(path, "System_exclusive");
    ASSERT_EQ(sysex.size(), 1u);
    EXPECT_NE(sysex[0].find("System_exclusive, 407, 126, 127, 8, 1, 0, 79, 82"), std::string::npos) << sysex[0];
    EXPECT_EQ(Midicsv_Lines(path, "Control_c").size(), 48u);
    const std::vector<Sysex> mido = Mido_Sysex(Read_Outside(path));
    ASSERT_EQ(mido.size(), 1u);
    EXPECT_EQ(mido[0].Data.size(), 406u);
    EXPECT_EQ(mido[0].Data[21 + 3 * 60], 60);
    EXPECT_EQ(mido[0].Data.back(), Mts_Checksum(mido[0].Data));
}

TEST_F(Dump_Files, BulkDumpChecksumIsTheStandardsWhateverTheTuning) {
    // Just major on the white keys: the checksum covers the sub-IDs, the program and the name.
    const Scale_Bounded::Scale major = Scale_Text::Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Write_Dump_File(major, White_Keys(), 107, dir.File("d"), "");
    std::vector<Sysex> mido = Mido_Sysex(Read_Outside(dir.File("d.mid")));
    ASSERT_EQ(mido.size(), 1u);
    ASSERT_EQ(mido[0].Data.size(), 406u);
    EXPECT_EQ(Slice(mido[0].Data, 0, 5), (Bytes{0x7E, 0x7F, 0x08, 0x01, 0x00}));
    EXPECT_EQ(mido[0].Data[3 * 61 + 21], 0x7F);  // a black key: no change
    EXPECT_EQ(mido[0].Data.back(), Mts_Checksum(mido[0].Data));

    // Another device, program and name.
    Device_Id = 3;
    Preset = 5;
    Write_Dump_File(major, White_Keys(), 107, dir.File("e"), "Major");
    mido = Mido_Sysex(Read_Outside(dir.File("e.mid")));
    ASSERT_EQ(mido.size(), 1u);
    EXPECT_EQ(Slice(mido[0].Data, 0, 10), (Bytes{0x7E, 3, 0x08, 0x01, 5, 'M', 'a', 'j', 'o', 'r'}));
    EXPECT_EQ(mido[0].Data.back(), Mts_Checksum(mido[0].Data));
    Preset = 0;
}

TEST_F(Dump_Files, OneByteOctaveDumpsSendNoDeviationForUnmappedKeys) {
    // The black keys of the white-key mapping are unmapped: 40, no deviation.
    const Scale_Bounded::Scale major = Scale_Text::Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    // With A at 440 Hz, degree 2 of the sharp scale lies 80 cents above E, degree 6 70 cents
    // below B.
    const Scale_Bounded::Scale sharp = Scale_Text::Make("200.0 480.0 500.0 700.0 900.0 1030.0 2/1");
    for (const int model : {122, 127, 136}) {
        SCOPED_TRACE(model);
        const std::string name = "o" + std::to_string(model) + ".mid";
        EXPECT_EQ(Write_Dump_File(major, White_Keys(), model, dir.File(name), ""), std::vector<std::string>{});
        std::vector<Sysex> mido = Mido_Sysex(Read_Outside(dir.File(name)));
        ASSERT_EQ(mido.size(), 1u);
        // The mapping puts 5/3 on A 4 at 440 Hz, 16 cents above the A of C at 1/1: the deviations
        // of C, D, E, F, G, A and B are 16, 20, 2, 14, 18, 0 and 4 cents.
        const Bytes keys = Slice(mido[0].Data, 7, 12);
        EXPECT_EQ(keys, (Bytes{0x40 + 16, 0x40, 0x40 + 20, 0x40, 0x40 + 2, 0x40 + 14, 0x40, 0x40 + 18, 0x40, 0x40, 0x40, 0x40 + 4}));

        // Beyond the range: the nearest end, and a warning for each key.
        const std::vector<std::string> warnings = Write_Dump_File(sharp, White_Keys(), model, dir.File(name), "");
        EXPECT_EQ(warnings, (std::vector<std::string>{"Warning: key 64 deviates 80 cents from equal temperament, sent as 63",
                                                      "Warning: key 71 deviates -70 cents from equal temperament, sent as -64"}));
        mido = Mido_Sysex(Read_Outside(dir.File(name)));
        ASSERT_EQ(mido.size(), 1u);
        EXPECT_EQ(Slice(mido[0].Data, 7, 12), (Bytes{0x40, 0x40, 0x40, 0x40, 0x7F, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x00}));
    }
}

TEST_F(Dump_Files, JustScaleKeysAndNames) {
    const Bytes bulk = Dump_Events(Write(107, "just.mid", just, "Just intonation"));
    EXPECT_EQ(Slice(bulk, 4 + 21 + 3 * 67, 3), (Bytes{0x43, 0x02, 0x40}));
    EXPECT_EQ(Slice(bulk, 4 + 5, 16), To_Bytes("Just intonation "));

    const Bytes octave = Dump_Events(Write(122, "just122.mid", just));
    EXPECT_EQ(Slice(octave, 0, 3), (Bytes{0x00, 0xF0, 20}));
    EXPECT_EQ(octave[3 + 7 + 4], 0x32);  // key 64: 5/4 lies 14 cents below equal temperament

    // The track name of the first track, the instrument name of the second.
    const std::vector<std::string> lines = Read_Outside(dir.File("just122.mid"));
    bool named = false, instrument = false;
    for (const std::string& line : lines) {
        named |= line.find("track_name") != std::string::npos && line.find("Orvel tuning just122.mid") != std::string::npos;
        instrument |= line.find("instrument_name") != std::string::npos &&
                      line.find(Model_Name(122)) != std::string::npos;
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(instrument);
}

TEST_F(Dump_Files, OctaveAndRolandDumpsOfTwelveEqual) {
    const Bytes octave = Dump_Events(Write(116, "o.mid", equal));
    ASSERT_EQ(octave.size(), 3u + 48);
    EXPECT_EQ(octave[2], 48);
    for (size_t k = 0; k < 12; ++k) EXPECT_EQ(Slice(octave, 3 + 22 + 2 * k, 2), (Bytes{0x40, 0x00})) << k;
    EXPECT_EQ(octave[3 + 46], 0x62);

    const Bytes roland = Dump_Events(Write(109, "r.mid", equal));
    EXPECT_EQ(roland[3 + 5], 0x18);
    EXPECT_EQ(roland[3 + 19], 0x68);
}

TEST_F(Dump_Files, EveryMidiModelReadByTheOutsideReaders) {
    Read_Synth_Par_From(Synth_Par_File::Shipped());
    std::vector<int> models;
    std::vector<std::string> paths;
    for (int model = 1; model <= Last_Builtin_Model(); ++model) {
        if (!Is_Valid_Model(model) || Is_Text_Model(model)) continue;
        const std::string name = "m" + std::to_string(model) + ".mid";
        const Bytes events = Dump_Events(Write(model, name, equal));
        // The models framed by the file: 00 F0 and the length of the message.
        if (model > 101 && model != 108 && model != 123) {
            EXPECT_EQ(Slice(events, 0, 2), (Bytes{0x00, 0xF0})) << model;
        }
        const Console_Process::Result csv = Run_Outside("/usr/bin/midicsv", {dir.File(name)});
        EXPECT_EQ(csv.status, 0) << model << csv.errors;
        EXPECT_NE(csv.output.find("End_of_file"), std::string::npos) << model;
        models.push_back(model);
        paths.push_back(dir.File(name));
    }
    // mido counts the system-exclusive messages of each file: one for the dumps built in, but
    // for 105 (two) and 108 and 123 (one per key).
    std::vector<std::string> arguments{"-c",
                                       "import sys, mido\n"
                                       "for p in sys.argv[1:]:\n"
                                       "    f = mido.MidiFile(p)\n"
                                       "    print(sum(1 for m in f.tracks[1] if m.type == 'sysex'))\n"};
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    const Console_Process::Result mido = Run_Outside("/usr/bin/python3", arguments);
    ASSERT_EQ(mido.status, 0) << mido.errors;
    std::istringstream counts(mido.output);
    for (const int model : models) {
        int count = 0;
        counts >> count;
        const int expected = model == 1 || model == 101 ? 128 : model == 105 ? 2 : model == 108 || model == 123 ? 12 : 1;
        EXPECT_EQ(count, expected) << model;
    }
    // timidity renders every file, each to a WAV file beside it.
    std::vector<std::string> render{"-c", "/etc/timidity/freepats.cfg", "-Ow"};
    render.insert(render.end(), paths.begin(), paths.end());
    const Console_Process::Result timidity = Run_Outside("/usr/bin/timidity", render);
    EXPECT_EQ(timidity.status, 0) << timidity.output << timidity.errors;
    EXPECT_EQ(timidity.output.find("Warning"), std::string::npos) << timidity.output;
    EXPECT_EQ(timidity.output.find("rror"), std::string::npos) << timidity.output;
    for (const std::string& path : paths) {
        const std::string wav = path.substr(0, path.size() - 3) + "wav";
        EXPECT_TRUE(fs::exists(wav)) << wav;
    }
}

TEST_F(Dump_Files, EnsoniqEpsWritesTwoMessages) {
    const Bytes events = Dump_Events(Write(105, "eps.mid", equal));
    EXPECT_EQ(Slice(events, 0, 3), (Bytes{0x00, 0xF0, 0x0B}));
    EXPECT_EQ(Slice(events, 3 + 11, 5), (Bytes{0x81, 0x40, 0xF0, 0x82, 0x37}));
    EXPECT_EQ(events.size(), 3u + 11 + 5 + 311);
    EXPECT_EQ(Slice(events, 19 + 39 + 3 * 27, 3), (Bytes{0x07, 0x20, 0x00}));  // key 60
    const std::vector<Sysex> mido = Mido_Sysex(Read_Outside(dir.File("eps.mid")));
    ASSERT_EQ(mido.size(), 2u);
    EXPECT_EQ(mido[0].Tick, 0);
    EXPECT_EQ(mido[0].Data.size(), 10u);
    EXPECT_EQ(mido[1].Tick, 192);
    EXPECT_EQ(mido[1].Data.size(), 310u);
}

TEST_F(Dump_Files, FileModelMessages) {
    Read_Synth_Par_From(Synth_Par_File::Shipped());
    const Bytes events = Dump_Events(Write(1, "single.mid", equal));
    ASSERT_EQ(events.size(), 128u * 14);
    for (int k = 0; k <= 127; ++k)
        ASSERT_EQ(Slice(events, 14 * static_cast<size_t>(k), 14),
                  (Bytes{0x02, 0xF0, 0x0B, 0x7F, 0x7F, 0x08, 0x02, 0x00, 0x01, k, k, 0x00, 0x00, 0xF7}))
            << k;
    EXPECT_EQ(Mido_Sysex(Read_Outside(dir.File("single.mid"))).size(), 128u);
}

TEST_F(Dump_Files, LongMessagesTakeTwoLengthBytes) {
    // A model whose messages are 130 bytes long, more than the template lines of "synth.par"
    // hold: a header of F0, the non-commercial identifier 7D, the device and 123 bytes 01; the
    // key and three value bytes; F7.
    Catalogue_State& catalogue = Catalogue();
    catalogue = Fresh_Catalogue();
    Synth_Model& model = catalogue.records[1];
    model.Units_Per_Octave = 196608.0;
    model.Offset = 983040.0;
    model.Reference_Frequency = 440.0;
    model.Max_Value = 2097151;
    model.Low_Key = 60;  // 16 keys: the dump buffer holds 4096 bytes
    model.High_Key = 75;
    model.Key_Format = 1;
    model.Header = {1, 126};
    model.Key_Prefix = {127, 126};
    model.Trailer = {127, 127};
    model.Name = "Long messages";
    catalogue.pool[1] = 0xF0;
    catalogue.pool[2] = 0x7D;
    catalogue.pool[3] = Device_Placeholder;
    for (size_t p = 4; p <= 126; ++p) catalogue.pool[p] = 0x01;
    catalogue.pool[127] = 0xF7;
    catalogue.pool_last = 127;
    catalogue.count = 1;
    ASSERT_EQ(Sysex_Data_Length(1), 130);
    const Bytes events = Dump_Events(Write(1, "long.mid", equal));
    ASSERT_EQ(events.size(), 16u * 134);
    EXPECT_EQ(Slice(events, 0, 6), (Bytes{0x02, 0xF0, 0x81, 0x02, 0x7D, 0x7F}));
    const std::vector<Sysex> mido = Mido_Sysex(Read_Outside(dir.File("long.mid")));
    ASSERT_EQ(mido.size(), 16u);
    for (const Sysex& s : mido) EXPECT_EQ(s.Data.size(), 129u);
    EXPECT_EQ(Slice(mido[15].Data, 125, 4), (Bytes{75, 75, 0, 0}));  // the key and its value

    // All 128 keys would outgrow the buffer: a computation failure, and no file.
    model.Low_Key = 0;
    model.High_Key = 127;
    EXPECT_THROW(Write(1, "longer.mid", equal), Math_Exceptions::COMPUTE_ERROR);
    EXPECT_FALSE(fs::exists(dir.File("longer.mid")));
}

TEST_F(Dump_Files, KeysOutOfRangeOfModel101GetNoMessage) {
    // A reference frequency an octave low: keys 0 to 11 fall below the model's range.
    Note_Map::Set_Reference_Frequency(linear, 261.6255653005986 / 2.0);
    const Bytes events = Dump_Events(Write(101, "tx.mid", equal));
    ASSERT_EQ(events.size(), 116u * 11);
    EXPECT_EQ(Slice(events, 0, 11), (Bytes{0x02, 0xF0, 0x08, 0x43, 0x10, 0x10, 0x7E, 12, 0, 0, 0xF7}));
    EXPECT_EQ(Slice(events, 11 * 48, 11), (Bytes{0x02, 0xF0, 0x08, 0x43, 0x10, 0x10, 0x7E, 60, 48, 0, 0xF7}));
    EXPECT_EQ(Mido_Sysex(Read_Outside(dir.File("tx.mid"))).size(), 116u);
}

TEST_F(Dump_Files, HexTextDump) {
    Read_Synth_Par_From(Synth_Par_File::Shipped());
    Write_Hex_Text_Dump(equal, linear, 1, dir.File("hex"));
    // Every key's message whole: F0, the header, the key, its semitone and fraction, F7.
    std::string expected;
    for (int k = 0; k <= 127; ++k) {
        static const char* digits = "0123456789ABCDEF";
        const std::string key = std::string(" ") + digits[k / 16] + digits[k % 16];
        expected += " F0 7F 7F 08 02 00 01" + key + key + " 00 00 F7";
    }
    expected += " \\\r\n";
    EXPECT_EQ(dir.Read("hex.txt"), expected);

    EXPECT_THROW(Write_Hex_Text_Dump(equal, linear, 107, dir.File("builtin")), ILLEGAL_TYPE);
    EXPECT_THROW(Write_Hex_Text_Dump(equal, linear, 0, dir.File("undefined")), ILLEGAL_TYPE);
    EXPECT_THROW(Write_Hex_Text_Dump(equal, linear, 1, ""), Persist_Exceptions::OPEN_ERROR);
    EXPECT_FALSE(fs::exists(dir.File("builtin.txt")));
    EXPECT_FALSE(fs::exists(dir.File("undefined.txt")));
}

TEST_F(Dump_Files, HexTextDumpHoldsTheMessagesOfTheDumpFile) {
    // Just major on the white keys: 52 keys of 128, each message telling its key. mido reads the
    // hexadecimal bytes as a stream of messages and the dump file's second track; both hold the
    // same messages.
    Read_Synth_Par_From(Synth_Par_File::Shipped());
    const Scale_Bounded::Scale major = Scale_Text::Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    Write_Hex_Text_Dump(major, White_Keys(), 1, dir.File("hex"));
    Write_Dump_File(major, White_Keys(), 1, dir.File("file"), "");
    const Console_Process::Result r = Run_Outside(
        "/usr/bin/python3",
        {"-c",
         "import sys, mido\n"
         "text = open(sys.argv[1], newline='').read()\n"
         "assert text.endswith(' \\\\\\r\\n'), repr(text[-5:])\n"
         "stream = mido.parse_all(bytes.fromhex(text[:-3]))\n"
         "track = [m for m in mido.MidiFile(sys.argv[2]).tracks[1] if m.type == 'sysex']\n"
         "assert [m.hex() for m in stream] == [m.hex() for m in track]\n"
         "assert all(m.type == 'sysex' and list(m.data[:6]) == [127, 127, 8, 2, 0, 1] for m in stream)\n"
         "print(len(stream), ' '.join(str(m.data[6]) for m in stream))\n",
         dir.File("hex.txt"), dir.File("file.mid")});
    ASSERT_EQ(r.status, 0) << r.errors;
    std::string white;
    for (int k = 21; k <= 108; ++k)
        if (std::string("101011010101").at(static_cast<size_t>(k % 12)) == '1') white += (white.empty() ? "" : " ") + std::to_string(k);
    EXPECT_EQ(r.output, "52 " + white + "\n");
}

TEST_F(Dump_Files, FailuresLeaveNoFileAndTheOldFile) {
    const std::string old_file = dir.Write("kept.mid", "old contents");
    // 7 entries for a model that tunes one octave.
    Note_Map::Key_Map seven(128);
    Note_Map::Set_Size(seven, 7);
    for (int e = 0; e < 7; ++e) Note_Map::Set_Entry(seven, e, e);
    Note_Map::Set_Octave_Degree(seven, 12);
    EXPECT_THROW(Write_Dump_File(equal, seven, 108, old_file, ""), NOT_12_TONE_MAP);
    // A value beyond 32 bits: a period of a million cents.
    const Scale_Bounded::Scale huge = Scale_Text::Make("1000000.0");
    EXPECT_THROW(Write_Dump_File(huge, linear, 107, old_file, ""), Math_Exceptions::COMPUTE_ERROR);
    // A text format into a directory that does not exist.
    EXPECT_THROW(Write_Dump_File(equal, linear, 112, dir.File("no such directory/kept.tun"), ""), Persist_Exceptions::OPEN_ERROR);
    EXPECT_THROW(Write_Dump_File(equal, linear, 107, "", ""), Persist_Exceptions::OPEN_ERROR);
    EXPECT_THROW(Write_Dump_File(equal, linear, 0, dir.File("zero"), ""), ILLEGAL_TYPE);
    EXPECT_THROW(Write_Dump_File(equal, linear, 107, dir.File("no such directory/x.mid"), ""), Persist_Exceptions::OPEN_ERROR);
    EXPECT_EQ(dir.Read("kept.mid"), "old contents");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"kept.mid"});
}

TEST_F(Dump_Files, TwelveToneCheck) {
    Note_Map::Key_Map twelve(128);
    Note_Map::Set_Size(twelve, 12);
    const Scale_Bounded::Scale seven_notes = Scale_Text::Make("9/8 5/4 4/3 3/2 5/3 15/8 2/1");
    EXPECT_NO_THROW(Check_12_Tone_Map(seven_notes, twelve, 108));
    EXPECT_NO_THROW(Check_12_Tone_Map(equal, linear, 108));
    EXPECT_THROW(Check_12_Tone_Map(seven_notes, linear, 116), NOT_12_TONE_MAP);
    EXPECT_NO_THROW(Check_12_Tone_Map(seven_notes, linear, 107));
}

TEST_F(Dump_Files, TuningOffsets) {
    std::array<int32_t, 128> degrees = Note_Map::Key_Degrees(linear, 12);
    Offsets offsets = Tuning_Offsets(equal, linear, degrees, 107);
    EXPECT_EQ(offsets.Model_Offset, 983040.0);
    EXPECT_EQ(offsets.Pitch_Offset, 0.0);
    Note_Map::Set_Reference_Key(linear, 69);
    Note_Map::Set_Reference_Frequency(linear, 432.0);
    offsets = Tuning_Offsets(equal, linear, degrees, 116);
    EXPECT_EQ(offsets.Model_Offset, 0.0);
    EXPECT_NEAR(offsets.Pitch_Offset, std::log2(432.0 / 440.0), 1.0e-12);
}

TEST(Format_Key_Line, Labels) {
    struct Case {
        int key;
        bool with_name;
        std::string line;
        int last;  // from the line's first index 1
    };
    const Case cases[] = {
        {5, false, "    5               ", 6},
        {60, false, "   60               ", 6},
        {127, true, "  127.G 9:          ", 10},
        {60, true, "   60.C 4:          ", 10},
        {999, false, "  999               ", 6},
    };
    for (const Case& c : cases) {
        Text line(std::string(20, 'x'), 1);
        for (int i = 6; i <= 20; ++i) line(i) = ' ';
        EXPECT_EQ(Format_Key_Line(c.key, line, c.with_name), c.last) << c.key;
        EXPECT_EQ(line.chars, c.line) << c.key;
    }
    // A first index of its own, and a name cut at the end of the line.
    Text short_line(std::string(8, ' '), 11);
    EXPECT_EQ(Format_Key_Line(61, short_line, true), 18);
    EXPECT_EQ(short_line.chars, "   61.C#");
    Text line(std::string(10, ' '), 1);
    EXPECT_THROW(Format_Key_Line(128, line, true), CONSTRAINT_ERROR);
    EXPECT_THROW(Format_Key_Line(1000, line, false), CONSTRAINT_ERROR);
}
