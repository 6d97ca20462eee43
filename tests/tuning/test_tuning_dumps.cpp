// The system-exclusive dumps of the built-in models, byte by byte: the lengths of every layout,
// the out-of-range bytes, the encodings of chosen values, the checksums, the name fields, the
// position behind bytes already in the buffer and the reset of the key values.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/errors.hpp"
#include "support/synth_home.hpp"
#include "tuning/tuning_standards.hpp"

using namespace Tuning_Standards;

namespace {

using Bytes = std::vector<int>;

class Dumps : public ::testing::Test {
protected:
    Synth_Par_File synth{""};
    void SetUp() override {
        Device_Id = 127;
        Preset = 0;
        Clear_Key_Values();
    }
    void TearDown() override {
        Device_Id = 127;
        Clear_Key_Values();
    }

    // The dump of Model into an empty buffer, as its bytes.
    static Bytes Dump(Model_Number model, const std::string& name = "", bool preamble_only = false) {
        Indexed_Vector<uint8_t> buffer(1, 4096);
        const int32_t last = Build_Dump(model, buffer, 0, preamble_only, name);
        Bytes bytes;
        for (int32_t i = 1; i <= last; ++i) bytes.push_back(buffer(i));
        return bytes;
    }
    // Every key at its equal-tempered pitch.
    static void Equal_Tempered(Model_Number model) {
        for (int k = 0; k <= 127; ++k) Set_Key_Value(k, model, (k - 60) / 12.0);
    }
};

Bytes Slice(const Bytes& bytes, size_t from, size_t count) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

int Twos_Complement(const Bytes& bytes, size_t from, size_t to) {
    const int sum = std::accumulate(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to), 0);
    return (128 - sum % 128) % 128;
}

Bytes Text_Bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The MIDI Tuning Standard's bulk dump checksum: the exclusive or of the message's bytes from 7E
// through the last key byte, kept to seven bits.
int Mts_Checksum(const Bytes& message) {
    int check = 0;
    for (size_t i = 0; i < 405; ++i) check ^= message.at(i);
    return check & 0x7F;
}

}  // namespace

TEST_F(Dumps, LengthOfEveryLayout) {
    struct Row {
        int model;
        size_t none_in_range;  // every key without a value
        size_t equal;          // every key at equal temperament
    };
    const Row rows[] = {{102, 273, 273}, {103, 261, 261}, {104, 138, 138}, {105, 311, 311}, {106, 262, 262},
                        {107, 599, 599}, {113, 599, 599}, {108, 0, 132},   {123, 0, 132},   {109, 21, 21},
                        {116, 48, 48},   {122, 20, 20},   {127, 20, 20},   {125, 990, 990}, {128, 38, 38},
                        {131, 523, 523}, {132, 299, 299}, {134, 1238, 1238}, {136, 21, 21}, {137, 289, 289},
                        {141, 32, 32},   {142, 263, 263}, {143, 263, 263}};
    for (const Row& row : rows) {
        EXPECT_EQ(Dump(row.model).size(), row.none_in_range) << row.model;
        Equal_Tempered(row.model);
        const Bytes bytes = Dump(row.model);
        EXPECT_EQ(bytes.size(), row.equal) << row.model;
        // Every message body ends with F7; 108 and 123 are whole events, 107 and 113 end with
        // their controllers.
        if (row.model != 107 && row.model != 113 && !bytes.empty()) {
            EXPECT_EQ(bytes.back(), 0xF7) << row.model;
        }
        for (int k = 0; k <= 127; ++k) EXPECT_EQ(Key_Values[static_cast<size_t>(k)], No_Value) << row.model;
    }
    EXPECT_EQ(Dump(105, "", true).size(), 11u);
}

TEST_F(Dumps, ModelsWithoutDump) {
    for (int model : {0, 1, 101, 110, 112, 144, 100, 145}) {
        Indexed_Vector<uint8_t> buffer(1, 16, 0xAA);
        Key_Values[60] = 5;
        EXPECT_THROW(Build_Dump(model, buffer, 0, false, ""), ILLEGAL_TYPE) << model;
        for (int32_t i = 1; i <= 16; ++i) EXPECT_EQ(buffer(i), 0xAA) << model;
        EXPECT_EQ(Key_Values[60], 5);
    }
}

TEST_F(Dumps, BulkDumpWithNothingInRange) {
    const Bytes bytes = Dump(107);
    EXPECT_EQ(Slice(bytes, 0, 5), (Bytes{0x7E, 0x7F, 0x08, 0x01, 0x00}));
    EXPECT_EQ(Slice(bytes, 5, 16), (Bytes{'O', 'R', 'V', 'E', 'L', ' ', 'T', 'U', 'N', 'I', 'N', 'G', 0, 0, 0, 0}));
    EXPECT_EQ(Slice(bytes, 21, 384), Bytes(384, 0x7F));
    // The header and the name; the 384 bytes 7F cancel in pairs.
    int check = 0x7E ^ 0x7F ^ 0x08 ^ 0x01 ^ 0x00;
    for (const char c : std::string("ORVEL TUNING")) check ^= c;
    EXPECT_EQ(bytes[405], check);
    EXPECT_EQ(bytes[405], Mts_Checksum(bytes));
    EXPECT_EQ(bytes[406], 0xF7);
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(Slice(bytes, 407 + 12 * static_cast<size_t>(n), 12),
                  (Bytes{0x00, 0xB0 + n, 0x64, 0x03, 0x00, 0xB0 + n, 0x65, 0x00, 0x00, 0xB0 + n, 0x06, 0x00}));

    // Another device and program: both enter the checksum, and the controllers select the program.
    Device_Id = 5;
    Preset = 3;
    const Bytes other = Dump(107);
    EXPECT_EQ(other[1], 5);
    EXPECT_EQ(other[4], 3);
    EXPECT_EQ(other[405], check ^ 0x7F ^ 5 ^ 3);
    EXPECT_EQ(other.back(), 3);
    // The name enters it too; 113 keeps its fixed checksum.
    const Bytes named = Dump(107, "abc");
    EXPECT_EQ(named[405], Mts_Checksum(named));
    EXPECT_NE(named[405], other[405]);
    EXPECT_EQ(Dump(113)[405], 0x7F);
}

TEST_F(Dumps, BulkDumpKeys) {
    Equal_Tempered(107);
    Key_Values[69] = 0x1FFFFE;  // the largest value
    const Bytes bytes = Dump(107);
    EXPECT_EQ(Slice(bytes, 21 + 3 * 60, 3), (Bytes{60, 0, 0}));
    EXPECT_EQ(Slice(bytes, 21 + 3 * 69, 3), (Bytes{0x7F, 0x7F, 0x7E}));
    EXPECT_EQ(bytes[405], Mts_Checksum(bytes));
}

TEST_F(Dumps, NameFields) {
    struct Case {
        std::string name;
        std::string field;
    };
    const Case cases[] = {
        {"Twenty characters!!!", "Twenty character"},
        {"abc", "abc             "},
        {"Gr\xFC" "n", "Gr n            "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Slice(Dump(107, c.name), 5, 16), Text_Bytes(c.field)) << c.name;
        EXPECT_EQ(Slice(Dump(113, c.name), 5, 16), Text_Bytes(c.field)) << c.name;
        EXPECT_EQ(Slice(Dump(116, c.name), 6, 16), Text_Bytes(c.field)) << c.name;
    }
}

TEST_F(Dumps, DumpBehindBytesAlreadyThere) {
    Indexed_Vector<uint8_t> buffer(1, 4096, 0xAA);
    Equal_Tempered(116);
    const int32_t last = Build_Dump(116, buffer, 100, false, "xyz");
    EXPECT_EQ(last, 148);
    for (int32_t i = 1; i <= 100; ++i) ASSERT_EQ(buffer(i), 0xAA) << i;
    EXPECT_EQ(buffer(101), 0x7E);
    EXPECT_EQ(buffer(107), 'x');  // the name field counted from the dump's start
    EXPECT_EQ(buffer(148), 0xF7);
    EXPECT_EQ(buffer(149), 0xAA);
}

TEST_F(Dumps, BufferTooSmall) {
    Equal_Tempered(102);
    Indexed_Vector<uint8_t> buffer(1, 200);
    EXPECT_THROW(Build_Dump(102, buffer, 0, false, ""), CONSTRAINT_ERROR);
    EXPECT_EQ(Key_Values[60], 3840);  // not reset
}

TEST_F(Dumps, OctaveDumps) {
    // 116 with nothing in range: twelve pairs 40 00 and the exclusive or from 7E.
    const Bytes octave = Dump(116);
    EXPECT_EQ(Slice(octave, 22, 24), (Bytes{0x40, 0, 0x40, 0, 0x40, 0, 0x40, 0, 0x40, 0, 0x40, 0,
                                            0x40, 0, 0x40, 0, 0x40, 0, 0x40, 0, 0x40, 0, 0x40, 0}));
    int check = 0x7E;
    for (size_t i = 1; i < 46; ++i) check ^= octave[i];
    EXPECT_EQ(octave[46], check);

    // 141: the real-time form for all channels, no checksum.
    Key_Values[60] = 8191;
    Key_Values[61] = -8192;
    const Bytes real_time = Dump(141);
    EXPECT_EQ(Slice(real_time, 0, 11), (Bytes{0x7F, 0x7F, 0x08, 0x09, 0x03, 0x7F, 0x7F, 0x7F, 0x7F, 0x00, 0x00}));
    EXPECT_EQ(real_time[31], 0xF7);

    // 122, 127, 136: 40 (no deviation) for a key without value, 40 at equal temperament, 7F at
    // +63 cents, 00 at -64; beyond the range the nearest end of it.
    for (int model : {122, 127, 136}) {
        Device_Id = 0;
        Key_Values[61] = 0;
        Key_Values[62] = 63;
        Key_Values[63] = 80;
        Key_Values[64] = -64;
        Key_Values[65] = -65;
        Key_Values[66] = -1;
        const Bytes bytes = Dump(model);
        EXPECT_EQ(Slice(bytes, 7, 12), (Bytes{0x40, 0x40, 0x7F, 0x7F, 0x00, 0x00, 0x3F, 0x40, 0x40, 0x40, 0x40, 0x40}))
            << model;
        EXPECT_EQ(bytes[1], model == 122 ? 0x00 : 0x7F) << model;
        EXPECT_EQ(bytes[0], model == 122 ? 0x7F : 0x7E) << model;
        EXPECT_EQ(Sent_Value(model, 80), 63);
        EXPECT_EQ(Sent_Value(model, -65), -64);
        EXPECT_EQ(Sent_Value(model, 5), 5);
        EXPECT_EQ(Sent_Value(model, No_Value), No_Value);
    }
    // The other models send their values as they are; Roland's 109 keeps 00 for no value.
    for (int model : {107, 109, 116, 128}) EXPECT_EQ(Sent_Value(model, 1000000), 1000000) << model;
    EXPECT_EQ(Slice(Dump(109), 7, 2), (Bytes{0x00, 0x00}));
    Key_Values[60] = -20;
    const Bytes roland = Dump(136);
    EXPECT_EQ(roland[19], Twos_Complement(roland, 3, 19));
}

TEST_F(Dumps, YamahaLayouts) {
    // 102: every key out of range is k 00, the checksum over "LM  MCRTE1" and the keys.
    const Bytes none = Dump(102);
    EXPECT_EQ(Slice(none, 0, 15), (Bytes{0x43, 0x00, 0x7E, 0x02, 0x0A, 'L', 'M', ' ', ' ', 'M', 'C', 'R', 'T', 'E', '1'}));
    for (int k = 0; k <= 127; ++k) ASSERT_EQ(Slice(none, 15 + 2 * static_cast<size_t>(k), 2), (Bytes{k, 0})) << k;
    const int sum = std::accumulate(none.begin() + 5, none.begin() + 15, 0) + 127 * 128 / 2;
    EXPECT_EQ(none[271], (128 - sum % 128) % 128);
    Key_Values[60] = 3840;
    EXPECT_EQ(Slice(Dump(102), 15 + 120, 2), (Bytes{0x3C, 0x00}));

    // 104: the deviation from 256k / 3, without a range test.
    Key_Values[60] = 5120;       // 256k / 3 for k = 60
    Key_Values[63] = 5376 + 43;  // d = 43
    Key_Values[66] = 5632 + 44;  // d = 44
    Key_Values[69] = 5888 - 43;  // d = -43
    Key_Values[61] = 5205 + 43;  // 256 * 61 / 3 = 5205.33: d = 42.67, dropped to 42
    const Bytes clavinova = Dump(104);
    EXPECT_EQ(clavinova[8 + 59], 0x00);  // no value
    EXPECT_EQ(clavinova[8 + 60], 0x40);
    EXPECT_EQ(clavinova[8 + 61], 0x40 + 42);
    EXPECT_EQ(clavinova[8 + 63], 0x6B);
    EXPECT_EQ(clavinova[8 + 66], 0x00);
    EXPECT_EQ(clavinova[8 + 69], 0x15);
    EXPECT_EQ(clavinova[136], Twos_Complement(clavinova, 3, 136));
    // Called again without values, every key is 00.
    const Bytes again = Dump(104);
    EXPECT_EQ(Slice(again, 8, 128), Bytes(128, 0x00));

    // 108: two keys in range, two events; 123 differs in its model byte.
    Device_Id = 0x23;
    Key_Values[60] = 0;
    Key_Values[61] = -64;
    const Bytes xg = Dump(108);
    EXPECT_EQ(xg, (Bytes{0x01, 0xF0, 0x08, 0x43, 0x13, 0x4C, 0x08, 0x00, 0x41, 0x40, 0xF7,
                         0x01, 0xF0, 0x08, 0x43, 0x13, 0x4C, 0x08, 0x00, 0x42, 0x00, 0xF7}));
    Key_Values[71] = 63;
    EXPECT_EQ(Dump(123), (Bytes{0x01, 0xF0, 0x08, 0x43, 0x13, 0x57, 0x08, 0x00, 0x4C, 0x7F, 0xF7}));

    // 132: out of range, the nearest value to 1024k / 12.
    const Bytes sy77 = Dump(132);
    EXPECT_EQ(Slice(sy77, 5, 10), Text_Bytes("LM  8101MT"));
    EXPECT_EQ(Slice(sy77, 31 + 2 * 60, 2), (Bytes{0x28, 0x00}));
    EXPECT_EQ(Slice(sy77, 31 + 2, 2), (Bytes{0x00, 0x55}));
    EXPECT_EQ(Slice(sy77, 287, 10), Text_Bytes("ORVEL DUMP"));
    EXPECT_EQ(sy77[297], Twos_Complement(sy77, 5, 297));
}

TEST_F(Dumps, RolandAndKorgLayouts) {
    for (const auto& [device, address] : {std::pair{127, 0x18}, std::pair{15, 0x11}, std::pair{14, 0x1F}}) {
        Device_Id = static_cast<uint8_t>(device);
        EXPECT_EQ(Dump(109)[5], address) << device;
    }
    Device_Id = 127;
    Key_Values[60] = 0;
    const Bytes gs = Dump(109);
    EXPECT_EQ(Slice(gs, 7, 2), (Bytes{0x40, 0x00}));
    EXPECT_EQ(gs[19], Twos_Complement(gs, 4, 19));

    // The packed groups: v = -1 writes 7F and its flag, v = 0 00 without, out of range 00.
    for (int model : {125, 128}) {
        Key_Values[60] = -1;
        Key_Values[61] = 0;
        Key_Values[62] = 1000;  // out of range
        Key_Values[67] = -99;
        const Bytes bytes = Dump(model);
        EXPECT_EQ(bytes[1], 48 + 15) << model;
        EXPECT_EQ(Slice(bytes, 13, 8), (Bytes{0x01, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})) << model;
        EXPECT_EQ(Slice(bytes, 21, 6), (Bytes{0x01, 128 - 99, 0x00, 0x00, 0x00, 0x00})) << model;
    }
    const Bytes m1 = Dump(125);
    EXPECT_EQ(Slice(m1, 27, 8), (Bytes{0, 0, 0, 0x01, 0x24, 0x05, 0, 0}));
    EXPECT_EQ(Slice(m1, 27 + 29 * 8, 8), (Bytes{0, 0, 0, 0x1E, 0x5E, 0x05, 0, 0}));
    EXPECT_EQ(Slice(m1, 27, 240), Slice(m1, 27 + 3 * 240, 240));
    EXPECT_EQ(Slice(m1, 987, 3), (Bytes{0x00, 0x00, 0xF7}));
    EXPECT_EQ(Slice(Dump(128), 27, 11), (Bytes{0x02, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}));
}

TEST_F(Dumps, EmuAndEnsoniqEps) {
    const Bytes proteus = Dump(103);
    EXPECT_EQ(Slice(proteus, 0, 12), (Bytes{0x18, 0x04, 0x7F, 0x05, 0x00, 0x00, 0x40, 0x00, 0x00, 0x01, 0x40, 0x01}));
    EXPECT_EQ(Slice(proteus, 4 + 254, 3), (Bytes{0x40, 0x3F, 0xF7}));
    Key_Values[60] = 3840;
    const Bytes morpheus = Dump(106);
    EXPECT_EQ(Slice(morpheus, 0, 5), (Bytes{0x18, 0x0C, 0x7F, 0x05, 0x00}));
    EXPECT_EQ(Slice(morpheus, 5 + 120, 2), (Bytes{0x00, 0x1E}));

    // 105: the command message alone returns Last + 11 and still clears the values.
    Key_Values[60] = 3840;
    Indexed_Vector<uint8_t> buffer(1, 4096);
    EXPECT_EQ(Build_Dump(105, buffer, 7, true, ""), 18);
    EXPECT_EQ(Key_Values[60], No_Value);
    const Bytes preamble = Dump(105, "", true);
    EXPECT_EQ(preamble, (Bytes{0x0F, 0x03, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF7}));
    Key_Values[60] = 3840;
    Key_Values[34] = 10999;
    const Bytes eps = Dump(105);
    EXPECT_EQ(Slice(eps, 0, 4), (Bytes{0x0F, 0x03, 0x00, 0x05}));
    EXPECT_EQ(Slice(eps, 39 + 3 * 27, 3), (Bytes{0x07, 0x20, 0x00}));
    EXPECT_EQ(Slice(eps, 39 + 3, 3), (Bytes{10999 / 512, 10999 / 8 % 64, 10999 % 8 * 8}));
    // A key out of range at its equal-tempered value 64k.
    EXPECT_EQ(Slice(eps, 39, 3), (Bytes{64 * 33 / 512, 64 * 33 / 8 % 64, 0}));
    EXPECT_EQ(Slice(eps, 303, 8), (Bytes{0, 0, 0, 0, 0, 0, 0, 0xF7}));
}

TEST_F(Dumps, MarionOberheimWaldorfAndTs10) {
    Key_Values[60] = 30250;
    const Bytes marion = Dump(131);
    EXPECT_EQ(Slice(marion, 10 + 4 * 60, 4), (Bytes{0x00, 0x78, 0x01, 0x7A}));
    const Bytes marion_none = Dump(131);
    EXPECT_EQ(Slice(marion_none, 10 + 4 * 60, 4), (Bytes{0x00, 0x78, 0x00, 0x00}));
    EXPECT_EQ(Slice(marion_none, 10 + 4 * 64, 4), (Bytes{0x01, 0x00, 0x00, 0x00}));

    Device_Id = 0x25;
    const Bytes ts10 = Dump(134);
    EXPECT_EQ(Slice(ts10, 0, 5), (Bytes{0x0F, 0x07, 0x00, 0x05, 0x03}));
    EXPECT_EQ(Slice(ts10, 741, 4), (Bytes{0x01, 0x05, 0x00, 0x00}));
    EXPECT_EQ(Slice(ts10, 741 + 4 * 87, 4), (Bytes{0x06, 0x0C, 0x00, 0x00}));
    const Bytes name = Slice(ts10, 741 + 352 + 16, 20);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(name[2 * i] * 16 + name[2 * i + 1], "ORVEL     "[i]) << i;
    Key_Values[60] = 128 * 48 + 0x5A;
    EXPECT_EQ(Slice(Dump(134), 741 + 4 * 27, 4), (Bytes{0x03, 0x00, 0x05, 0x0A}));

    Preset = 9;
    const Bytes obmx = Dump(137);
    EXPECT_EQ(Slice(obmx, 0, 6), (Bytes{0x10, 0x0A, 0x0E, 0x02, 0x1B, 9}));
    EXPECT_EQ(Slice(obmx, 6, 26), Text_Bytes(std::string("ORVEL TUNING            \0\0", 26)));
    for (int k = 0; k <= 127; ++k) ASSERT_EQ(Slice(obmx, 32 + 2 * static_cast<size_t>(k), 2), (Bytes{0, k})) << k;
    Preset = 0;

    // Waldorf: out of range k 40, the checksum 40; in range the nearest semitone and 64 plus the
    // rest, k 40 for a semitone that is no data byte.
    for (int model : {142, 143}) {
        const Bytes none = Dump(model);
        for (int k = 0; k <= 127; ++k) ASSERT_EQ(Slice(none, 5 + 2 * static_cast<size_t>(k), 2), (Bytes{k, 0x40})) << k;
        EXPECT_EQ(none[261], 0x40) << model;
        Key_Values[0] = -50;
        Key_Values[1] = model == 143 ? -64 : 100;
        Key_Values[60] = 6049;
        Key_Values[61] = 6050;
        Key_Values[127] = 16306;
        const Bytes bytes = Dump(model);
        // Key 1: 143's -64 has the semitone -1, 142's 100 is semitone 1 exactly.
        EXPECT_EQ(Slice(bytes, 5, 4), (Bytes{0x00, 0x0E, 0x01, 0x40})) << model;
        EXPECT_EQ(Slice(bytes, 5 + 120, 4), (Bytes{0x3C, 64 + 49, 0x3D, 64 - 50})) << model;
        EXPECT_EQ(Slice(bytes, 5 + 254, 2), (Bytes{0x7F, 0x40})) << model;  // semitone 163
        const int sum = std::accumulate(bytes.begin() + 5, bytes.begin() + 261, 0);
        EXPECT_EQ(bytes[261], sum % 128) << model;
    }
    EXPECT_EQ(Slice(Dump(142), 0, 5), (Bytes{0x3E, 0x03, 0x25, 0x45, 0x00}));
    EXPECT_EQ(Slice(Dump(143), 0, 5), (Bytes{0x3E, 0x00, 0x25, 0x46, 0x00}));
}
