// The system-exclusive tuning dumps of the built-in models (Build_Dump): one layout per model,
// written by a small writer that keeps the position and checks every index against the buffer.
// The layouts share the key loop (in range: the model's encoding; out of range: its fallback)
// and three checksums: the two's complement of a sum, the sum, and the exclusive or.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/checked.hpp"
#include "tuning/tuning_standards.hpp"

namespace Tuning_Standards {

namespace {

// The fixed bytes of model 134's header and trailer, with the device byte left open.
constexpr uint8_t Nn = 0xFF;
constexpr uint8_t Ts10_Header[] = {
#define ORVEL_TS10_ROW(part, first, ...) ORVEL_TS10_ROW_##part(__VA_ARGS__)
#define ORVEL_TS10_ROW_Header(...) __VA_ARGS__,
#define ORVEL_TS10_ROW_Trailer(...)
#include "tuning/tuning_standards_ts10.def"
#undef ORVEL_TS10_ROW_Header
#undef ORVEL_TS10_ROW_Trailer
};
constexpr uint8_t Ts10_Trailer[] = {
#define ORVEL_TS10_ROW_Header(...)
#define ORVEL_TS10_ROW_Trailer(...) __VA_ARGS__,
#include "tuning/tuning_standards_ts10.def"
#undef ORVEL_TS10_ROW_Header
#undef ORVEL_TS10_ROW_Trailer
#undef ORVEL_TS10_ROW
};
static_assert(std::size(Ts10_Header) == 741 && Ts10_Header[3] == Nn);
static_assert(std::size(Ts10_Trailer) == 145 && Ts10_Trailer[144] == 0xF7);

// Model 125's fixed block: four copies of thirty eight-byte records 00 00 00 i (34 + 2i) 05 00 00,
// then 00 00 F7.
constexpr std::array<uint8_t, 963> M1_Block = [] {
    std::array<uint8_t, 963> block{};
    size_t at = 0;
    for (int copy = 0; copy < 4; ++copy)
        for (int i = 1; i <= 30; ++i)
            for (const int byte : {0, 0, 0, i, 34 + 2 * i, 5, 0, 0}) block[at++] = static_cast<uint8_t>(byte);
    block[at++] = 0x00;
    block[at++] = 0x00;
    block[at] = 0xF7;
    return block;
}();

constexpr std::string_view Default_Name("ORVEL TUNING\0\0\0\0", 16);

// Writes bytes behind Last and remembers where the dump began.
class Writer {
public:
    Writer(Indexed_Vector<uint8_t>& buffer, int32_t last) : buffer_(buffer), start_(Checked::Add(last, 1)), pos_(last) {}

    // CONSTRAINT_ERROR for a value that is no byte.
    void Put(int byte) {
        if (byte < 0 || byte > 255) throw CONSTRAINT_ERROR(Raise_Point("tuning_standards", 41));
        pos_ = Checked::Add(pos_, 1);
        buffer_(pos_) = static_cast<uint8_t>(byte);
    }
    void Put(std::initializer_list<int> bytes) {
        for (const int byte : bytes) Put(byte);
    }
    void Put(std::span<const uint8_t> bytes) {
        for (const uint8_t byte : bytes) Put(byte);
    }
    void Put_Text(std::string_view text) {
        for (const char c : text) Put(static_cast<unsigned char>(c));
    }
    // The 16-byte name field of the MTS dumps.
    void Put_Name(const std::string& name) {
        if (name.empty()) {
            Put_Text(Default_Name);
            return;
        }
        for (size_t i = 0; i < 16; ++i) {
            const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : ' ';
            Put(c > 127 ? ' ' : c);
        }
    }

    // The index of the dump's N-th byte (from 1).
    int32_t At(int32_t n) const { return start_ + n - 1; }
    int32_t Pos() const { return pos_; }

    // The sum of the bytes from index First through the last one written.
    int32_t Sum_From(int32_t first) const {
        int32_t sum = 0;
        for (int32_t i = first; i <= pos_; ++i) sum += buffer_(i);
        return sum;
    }
    // The packed group of keys First_Key .. Last_Key of the Korg layouts.
    void Put_Sign_Group(Model_Number model, int first_key, int last_key) {
        pos_ = Tuning_Standards::Put_Sign_Group(model, first_key, last_key, buffer_, pos_);
    }
    void Put_Twos_Complement_From(int32_t first) { Put((128 - Sum_From(first) % 128) % 128); }
    void Put_Xor_From(int32_t first, int seed) {
        for (int32_t i = first; i <= pos_; ++i) seed ^= buffer_(i);
        Put(seed);
    }

private:
    Indexed_Vector<uint8_t>& buffer_;
    int32_t start_;
    int32_t pos_;
};

// Calls In_Range (v, k) or Out_Of_Range (k) for every key First .. Last, by the model's range test.
template <class In_Range, class Out_Of_Range>
void For_Keys(Model_Number model, int first, int last, In_Range in_range, Out_Of_Range out_of_range) {
    for (int k = first; k <= last; ++k) {
        const int32_t v = Key_Values[static_cast<size_t>(k)];
        if (Value_In_Range(model, v, k)) {
            in_range(v, k);
        } else {
            out_of_range(k);
        }
    }
}

uint8_t Dd() { return Device_Id.load(); }
uint8_t Pp() { return Preset.load(); }

// ---- MIDI Tuning Standard ---------------------------------------------------------------------

void Bulk_Dump(Model_Number model, Writer& w, const std::string& name) {
    w.Put({0x7E, Dd(), 0x08, 0x01, Pp()});
    w.Put_Name(name);
    For_Keys(
        model, 0, 127, [&](int32_t v, int) { w.Put({v / 16384, v % 16384 / 128, v % 128}); },
        [&](int) { w.Put({0x7F, 0x7F, 0x7F}); });
    if (model == 107) {
        // The MIDI Tuning Standard's checksum: the exclusive or of every byte from 7E through the
        // last key byte (sub-IDs, program and name included), all of them seven-bit.
        w.Put_Xor_From(w.At(1), 0x00);
    } else {
        w.Put(0x7F);
    }
    w.Put(0xF7);
    // Tuning Program Select (RPN 0 3) of the program just dumped, on every channel.
    for (int n = 0; n < 16; ++n) w.Put({0x00, 0xB0 + n, 0x64, 0x03, 0x00, 0xB0 + n, 0x65, 0x00, 0x00, 0xB0 + n, 0x06, Pp()});
}

// Keys 60 .. 71 as deviations in 1/8192 semitone, two bytes each.
void Octave_Two_Byte_Keys(Model_Number model, Writer& w) {
    For_Keys(
        model, 60, 71,
        [&](int32_t v, int) {
            const int32_t word = v + 8192;
            w.Put({word / 128, word % 128});
        },
        [&](int) { w.Put({0x40, 0x00}); });
}

// Keys 60 .. 71 as deviations in cents, one byte each: 40 (no deviation) for a key without value,
// since 00 means 64 cents flat; a value beyond the range is sent as the nearest end of it.
void Octave_One_Byte_Keys(Model_Number model, Writer& w) {
    for (int k = 60; k <= 71; ++k) {
        const int32_t v = Key_Values[static_cast<size_t>(k)];
        w.Put(v == No_Value ? 0x40 : Sent_Value(model, v) + 64);
    }
}

// ---- Yamaha, Roland, Korg ------------------------------------------------------------------------

void Yamaha_Tx81z(Writer& w) {
    w.Put({0x43, 0x00, 0x7E, 0x02, 0x0A});
    w.Put_Text("LM  MCRTE1");
    For_Keys(102, 0, 127, [&](int32_t v, int) { w.Put({v / 64, v % 64}); }, [&](int k) { w.Put({k, 0x00}); });
    w.Put_Twos_Complement_From(w.At(6));
    w.Put(0xF7);
}

void Yamaha_Clavinova(Writer& w) {
    w.Put({0x43, 0x73, 0x33, 0x06, 0x00, 0x00, 0x08, 0x00});
    // No range test: the deviation from 256k / 3 in the model's steps decides.
    for (int k = 0; k <= 127; ++k) {
        const int32_t v = Key_Values[static_cast<size_t>(k)];
        const int64_t d = v == No_Value ? INT64_MAX : (3 * int64_t{v} - 256 * k) / 3;
        w.Put(d >= -43 && d <= 43 ? static_cast<int>(d) + 64 : 0x00);
    }
    w.Put_Twos_Complement_From(w.At(4));
    w.Put(0xF7);
}

void Yamaha_Xg(Model_Number model, Writer& w) {
    For_Keys(
        model, 60, 71,
        [&](int32_t v, int k) { w.Put({0x01, 0xF0, 0x08, 0x43, 16 + Dd() % 16, model == 108 ? 0x4C : 0x57, 0x08, 0x00, k + 5, v + 64, 0xF7}); },
        [](int) {});
}

void Roland_Gs(Writer& w) {
    w.Put({0x41, 0x10, 0x42, 0x12, 0x40, 17 + Dd() % 15, 0x40});
    For_Keys(109, 60, 71, [&](int32_t v, int) { w.Put(v + 64); }, [&](int) { w.Put(0x00); });
    w.Put_Twos_Complement_From(w.At(5));
    w.Put(0xF7);
}

void Yamaha_Sy77(Writer& w) {
    w.Put({0x43, Dd() % 16, 0x7A, 0x02, 0x24});
    w.Put_Text("LM  8101MT");
    for (int i = 0; i < 15; ++i) w.Put(0x00);
    w.Put(Pp() % 2);
    For_Keys(
        132, 0, 127, [&](int32_t v, int) { w.Put({v / 128, v % 128}); },
        [&](int k) {
            // 1024k / 12 to the nearest integer, halves up (k is never negative).
            const int32_t v = (1024 * k + 6) / 12;
            w.Put({v / 128, v % 128});
        });
    w.Put_Text("ORVEL DUMP");
    w.Put_Twos_Complement_From(w.At(6));
    w.Put(0xF7);
}

void Korg_M1(Writer& w) {
    w.Put({0x42, 48 + Dd() % 16, 0x19, 0x51, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x04, 0x03});
    w.Put_Sign_Group(125, 60, 66);
    w.Put_Sign_Group(125, 67, 71);
    w.Put(M1_Block);
}

void Korg_X5dr(Writer& w) {
    w.Put({0x42, 48 + Dd() % 16, 0x36, 0x51, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00});
    w.Put_Sign_Group(128, 60, 66);
    w.Put_Sign_Group(128, 67, 71);
    w.Put({0x02, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7});
}

// ---- E-mu, Ensoniq, Marion, Oberheim, Waldorf --------------------------------------------------------

// Models 103 and 106: keys 0 .. 127 in 1/64 semitone, the low seven bits first.
void Emu_Proteus(Model_Number model, Writer& w) {
    if (model == 103) {
        w.Put({0x18, 0x04, Dd(), 0x05});
    } else {
        w.Put({0x18, 0x0C, Dd(), 0x05, 0x00});
    }
    For_Keys(
        model, 0, 127, [&](int32_t v, int) { w.Put({v % 128, v / 128}); },
        [&](int k) { w.Put({64 * (k % 2), k / 2}); });
    w.Put(0xF7);
}

void Ensoniq_Eps(Writer& w, bool preamble_only) {
    if (preamble_only) {
        w.Put({0x0F, 0x03, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF7});
        return;
    }
    w.Put({0x0F, 0x03, 0x00, 0x05, 0x0C, 0x00, 0x04, 0x0C, 0x00, 0x04, 0x04, 0x00, 0x04, 0x30, 0x00, 0x04, 0x04, 0x00, 0x03, 0x00,
           0x00, 0x05, 0x10, 0x00, 0x05, 0x14, 0x00, 0x04, 0x38, 0x00, 0x04, 0x24, 0x00, 0x04, 0x38, 0x00, 0x04, 0x30, 0x00});
    // A key out of range sounds at its equal-tempered pitch, 64k.
    const auto put = [&](int32_t v) { w.Put({v / 512, v / 8 % 64, v % 8 * 8}); };
    For_Keys(105, 33, 120, [&](int32_t v, int) { put(v); }, [&](int k) { put(64 * k); });
    for (int i = 0; i < 7; ++i) w.Put(0x00);
    w.Put(0xF7);
}

void Marion_Msr2(Writer& w) {
    w.Put({0x00, 0x00, 0x59, 0x01, 0x01, Dd() % 16, 0x03, 0x03, 0x00, Pp() % 4});
    // The semitone a and its fraction r of 500 as the word 512a + r, each of its bytes as the
    // top bit and the low seven bits.
    const auto put = [&](int32_t word) { w.Put({word / 32768, word / 256 % 128, word / 128 % 2, word % 128}); };
    For_Keys(131, 0, 127, [&](int32_t v, int) { put(512 * (v / 500) + v % 500); }, [&](int k) { put(512 * k); });
    w.Put(0xF7);
}

void Ensoniq_Ts10(Writer& w) {
    for (const uint8_t byte : Ts10_Header) w.Put(byte == Nn ? Dd() % 16 : byte);
    // One nibble a byte: the semitone part's two, then the fraction's.
    const auto put = [&](int32_t h, int32_t l) { w.Put({h / 16, h % 16, l / 16, l % 16}); };
    For_Keys(134, 33, 120, [&](int32_t v, int) { put(v / 128, v % 128); }, [&](int k) { put(k - 12, 0); });
    w.Put(Ts10_Trailer);
}

void Oberheim_Obmx(Writer& w) {
    w.Put({0x10, 0x0A, 0x0E, 0x02, 0x1B, Pp()});
    w.Put_Text("ORVEL TUNING            ");
    w.Put({0x00, 0x00});
    For_Keys(137, 0, 127, [&](int32_t v, int) { w.Put({v % 32, v / 32}); }, [&](int k) { w.Put({0x00, k}); });
    w.Put(0xF7);
}

// Models 142 and 143: the nearest semitone s and 64 plus the cents from it; a value whose
// semitone is no data byte sounds at the key's own semitone.
void Waldorf(Model_Number model, Writer& w) {
    if (model == 142) {
        w.Put({0x3E, 0x03, Dd(), 0x45, Pp() % 4});
    } else {
        w.Put({0x3E, 0x00, Dd(), 0x46, Pp() % 4});
    }
    const int32_t keys = w.Pos() + 1;
    For_Keys(
        model, 0, 127,
        [&](int32_t v, int k) {
            const int32_t s = Checked::Div(v + 50 - Checked::Mod(v + 50, 100), 100);
            if (s < 0 || s > 127) {
                w.Put({k, 0x40});
            } else {
                w.Put({s, 64 + v - 100 * s});
            }
        },
        [&](int k) { w.Put({k, 0x40}); });
    w.Put(w.Sum_From(keys) % 128);
    w.Put(0xF7);
}

}  // namespace

int32_t Build_Dump(Model_Number model, Indexed_Vector<uint8_t>& buffer, int32_t last, bool preamble_only,
                   const std::string& name) {
    Writer w(buffer, last);
    switch (model) {
        case 102: Yamaha_Tx81z(w); break;
        case 103:
        case 106: Emu_Proteus(model, w); break;
        case 104: Yamaha_Clavinova(w); break;
        case 105: Ensoniq_Eps(w, preamble_only); break;
        case 107:
        case 113: Bulk_Dump(model, w, name); break;
        case 108:
        case 123: Yamaha_Xg(model, w); break;
        case 109: Roland_Gs(w); break;
        case 116:
            w.Put({0x7E, Dd(), 0x08, 0x06, 0x00, Pp()});
            w.Put_Name(name);
            Octave_Two_Byte_Keys(116, w);
            w.Put_Xor_From(w.At(2), 0x7E);
            w.Put(0xF7);
            break;
        case 141:
            w.Put({0x7F, Dd(), 0x08, 0x09, 0x03, 0x7F, 0x7F});
            Octave_Two_Byte_Keys(141, w);
            w.Put(0xF7);
            break;
        case 122:
            w.Put({0x7F, Dd(), 0x08, 0x08, 0x03, 0x7F, 0x7F});
            Octave_One_Byte_Keys(122, w);
            w.Put(0xF7);
            break;
        case 127:
        case 136:
            // The device byte is 7F whatever Device_Id holds.
            w.Put({0x7E, 0x7F, 0x08, 0x08, 0x03, 0x7F, 0x7F});
            Octave_One_Byte_Keys(model, w);
            if (model == 136) w.Put_Twos_Complement_From(w.At(4));
            w.Put(0xF7);
            break;
        case 125: Korg_M1(w); break;
        case 128: Korg_X5dr(w); break;
        case 131: Marion_Msr2(w); break;
        case 132: Yamaha_Sy77(w); break;
        case 134: Ensoniq_Ts10(w); break;
        case 137: Oberheim_Obmx(w); break;
        case 142:
        case 143: Waldorf(model, w); break;
        default: throw ILLEGAL_TYPE(Raise_Point("tuning_standards", 40));
    }
    Clear_Key_Values();
    return w.Pos();
}

}  // namespace Tuning_Standards
