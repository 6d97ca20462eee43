#include "tuning/midi_file_info.hpp"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "foundation/string_utilities.hpp"

namespace Midi::File_IO {

namespace {

// The reading ended early: the file is broken, or it is no MIDI file.
struct Broken {};

struct File_Closer {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

class Reader {
public:
    explicit Reader(std::FILE* file) : file_(file) {
        if (std::fseek(file_, 0, SEEK_END) != 0) throw Broken{};
        const long size = std::ftell(file_);
        if (size < 0 || std::fseek(file_, 0, SEEK_SET) != 0) throw Broken{};
        size_ = size;
    }

    uint8_t Byte() {
        const int c = std::getc(file_);
        if (c == EOF) throw Broken{};
        ++position_;
        return static_cast<uint8_t>(c);
    }
    // A byte of the chunk being read.
    uint8_t Counted_Byte() {
        const uint8_t b = Byte();
        if (left_ == 0) throw Broken{};
        --left_;
        return b;
    }
    bool Tag(std::string_view tag) {
        bool equal = true;
        for (char c : tag) equal = (Byte() == static_cast<uint8_t>(c)) && equal;
        return equal;
    }
    // A chunk length: 32 bits, most significant first, below 2**31.
    uint32_t Length() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
        if (value > 0x7FFFFFFF) throw Broken{};
        return value;
    }
    uint32_t Counted_16() {
        const uint32_t high = Counted_Byte();
        return high << 8 | Counted_Byte();
    }
    // A variable-length quantity of at most four bytes; the fourth ends it whatever its high bit.
    uint32_t Counted_Variable_Length() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint8_t b = Counted_Byte();
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0) break;
        }
        return value;
    }
    // Moves over Count bytes; the file must hold them.
    void Skip(uint32_t count) {
        if (static_cast<long>(count) > size_ - position_) throw Broken{};
        position_ += static_cast<long>(count);
        if (std::fseek(file_, position_, SEEK_SET) != 0) throw Broken{};
    }
    void Skip_Counted(uint32_t count) {
        if (count > left_) throw Broken{};
        left_ -= count;
        Skip(count);
    }
    void Skip_Rest() { Skip_Counted(left_); }

    void Set_Left(uint32_t left) { left_ = left; }
    uint32_t Left() const { return left_; }

private:
    std::FILE* file_;
    long size_ = 0;
    long position_ = 0;
    uint32_t left_ = 0;  // bytes left in the chunk being read
};

// The name of the next track chunk: the text of its first non-empty track-name event among the
// meta events that open it. Chunks of other kinds are skipped.
std::string Read_Track_Name(Reader& in) {
    while (!in.Tag("MTrk")) in.Skip(in.Length());
    in.Set_Left(in.Length());
    std::string name;
    while (in.Left() > 0) {
        in.Counted_Variable_Length();
        if (in.Counted_Byte() != 0xFF) {
            in.Skip_Rest();
            break;
        }
        const uint8_t type = in.Counted_Byte();
        uint32_t length = in.Counted_Variable_Length();
        if (type == 3 && name.empty() && length > 0) {
            while (length > 0 && name.size() < static_cast<size_t>(Max_Track_Name)) {
                const uint8_t b = in.Counted_Byte();
                name.push_back(b > 127 ? '?' : static_cast<char>(b));
                --length;
            }
        }
        in.Skip_Counted(length);
    }
    return name;
}

}  // namespace

File_Info Get_File_Info(std::string_view file_name, Text& name) {
    File_Info info;
    const std::unique_ptr<std::FILE, File_Closer> file(std::fopen(std::string(file_name).c_str(), "rb"));
    if (!file) return info;
    try {
        Reader in(file.get());
        if (!in.Tag("MThd")) return info;
        const uint32_t header_length = in.Length();
        in.Set_Left(header_length);
        in.Counted_16();  // the format
        const int tracks = static_cast<int>(in.Counted_16());
        in.Counted_16();  // the division
        in.Skip_Rest();
        bool pitch_bend = false, mts = false, stored = false;
        for (int track = 0; track < tracks; ++track) {
            const std::string text = Read_Track_Name(in);
            if (!text.empty() && !stored) {
                stored = true;
                const int last = String_Utilities::Copy(text, name);
                if (last >= name.First()) info.Name_Length = last;
            }
            if (text == Pitch_Bend_Track_Name) {
                pitch_bend = true;
                break;
            }
            if (text == MTS_Track_Name || text.find(MTS_File_Mark) != std::string::npos) {
                mts = true;
                break;
            }
        }
        info.Tracks = tracks;
        info.Pitch_Bend_Tuned = pitch_bend;
        info.MTS_Tuned = mts;
    } catch (const Broken&) {
    }
    return info;
}

}  // namespace Midi::File_IO
