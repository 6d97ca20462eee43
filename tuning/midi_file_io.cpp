#include "tuning/midi_file_io.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "foundation/text_characters.hpp"
#include "foundation/checked.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/os_command.hpp"
#include "foundation/string_utilities.hpp"
#include "model/midi.hpp"

namespace Midi::File_IO {

namespace {

[[noreturn]] void Out_Of_Range(int point) { throw CONSTRAINT_ERROR(Raise_Point("midi_file_io", point)); }
[[noreturn]] void Invalid_Data(int point) {
    throw Persist_Exceptions::INVALID_FILE_DATA(Raise_Point("midi_file_io", point));
}

// The number of tempo pairs of a list.
size_t Tempo_Pairs(const Tempo_List& tempos) { return tempos.size() / 2; }
int32_t Tempo_Time(const Tempo_List& tempos, size_t k) { return tempos[2 * k]; }
int32_t Tempo_Value(const Tempo_List& tempos, size_t k) { return tempos[2 * k + 1]; }

// The time step from Last to Time, checked before anything is written: not negative, and small
// enough for a variable-length quantity.
int32_t Checked_Step(int32_t time, int32_t last) {
    const int32_t step = Checked::Sub(time, last);
    if (step < 0 || step >= Variable_Length_Limit) Out_Of_Range(1);
    return step;
}

void Check_Tempo(int32_t tempo) {
    if (tempo < 0 || tempo > Max_Tempo) Out_Of_Range(2);
}

// The bytes of the name event after its 00 FF 03: the length's quantity and the characters.
int32_t Name_Event_Length(std::string_view name) {
    const int32_t n = static_cast<int32_t>(name.size());
    if (n >= Variable_Length_Limit) Out_Of_Range(3);
    return 3 + Variable_Length_Size(n) + n;
}

// The merge of tempo changes and time signatures by time: a time signature comes before a tempo
// change at the same time.
template <class On_Tempo, class On_Signature>
void Merge(const Tempo_List& tempos, std::span<const Time_Signature> signatures, On_Tempo on_tempo,
           On_Signature on_signature) {
    size_t i = 0, c = 0;
    const size_t pairs = Tempo_Pairs(tempos);
    while (i < pairs || c < signatures.size()) {
        if (i < pairs && (c == signatures.size() || Tempo_Time(tempos, i) < signatures[c].Time)) {
            on_tempo(i++);
        } else {
            on_signature(signatures[c++]);
        }
    }
}

}  // namespace

int Variable_Length_Size(int32_t v) {
    if (v <= 127) return 1;
    if (v <= 16383) return 2;
    if (v <= 2097151) return 3;
    return 4;
}

int Encode_Variable_Length(int32_t v, std::array<uint8_t, 4>& bytes) {
    if (v < 0 || v >= Variable_Length_Limit) Out_Of_Range(14);
    const int count = Variable_Length_Size(v);
    for (int i = 0; i < count; ++i) {
        const int group = count - 1 - i;
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>((group > 0 ? 0x80 : 0) | ((v >> (7 * group)) & 0x7F));
    }
    return count;
}

uint32_t Swap_32(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// ---- Writing ----------------------------------------------------------------------------------------

void Output_File::Create(const std::string& name) {
    const std::string full = File_Name_Utilities::Add_Default_Extension(Text_View(name), "mid");
    file_.Open(full);
}

void Output_File::Close_Output() { file_.Commit(); }

void Output_File::Delete_Output() noexcept { file_.Discard(); }

void Output_File::Check_Open() const {
    if (!file_.Is_Open()) throw USE_ERROR(Raise_Point("midi_file_io", 10));
}

void Output_File::Write_Byte(uint8_t b) {
    Check_Open();
    file_.Put(b);
}

void Output_File::Write_Bytes(std::span<const uint8_t> bytes) {
    Check_Open();
    file_.Write(bytes.data(), bytes.size());
}

void Output_File::Write_Text(std::string_view s) {
    Check_Open();
    file_.Write(s.data(), s.size());
}

void Output_File::Write_16(int32_t v) {
    if (v < 0 || v > 0xFFFF) Out_Of_Range(11);
    Write_Byte(static_cast<uint8_t>(v >> 8));
    Write_Byte(static_cast<uint8_t>(v));
}

void Output_File::Write_24(int32_t v) {
    if (v < 0 || v > 0xFFFFFF) Out_Of_Range(12);
    Write_Byte(static_cast<uint8_t>(v >> 16));
    Write_Byte(static_cast<uint8_t>(v >> 8));
    Write_Byte(static_cast<uint8_t>(v));
}

void Output_File::Write_32(int32_t v) {
    if (v < 0) Out_Of_Range(13);
    for (int shift = 24; shift >= 0; shift -= 8) Write_Byte(static_cast<uint8_t>(v >> shift));
}

void Output_File::Write_Variable_Length(int32_t v) {
    std::array<uint8_t, 4> bytes;
    const int count = Encode_Variable_Length(v, bytes);
    for (int i = 0; i < count; ++i) Write_Byte(bytes[static_cast<size_t>(i)]);
}

void Output_File::Write_Meta_Start() {
    Write_Byte(0x00);
    Write_Byte(0xFF);
}

void Output_File::Write_End_Of_Track() {
    Write_Meta_Start();
    Write_Byte(0x2F);
    Write_Byte(0x00);
}

namespace {

// "MTrk", the chunk length and the name event 00 FF 03.
void Begin_First_Track(Output_File& out, int32_t length, std::string_view name) {
    out.Write_Text("MTrk");
    out.Write_32(length);
    out.Write_Meta_Start();
    out.Write_Byte(0x03);
    out.Write_Variable_Length(static_cast<int32_t>(name.size()));
    out.Write_Text(name);
}

void Write_Tempo_Event(Output_File& out, int32_t step, int32_t tempo) {
    out.Write_Variable_Length(step);
    out.Write_Byte(0xFF);
    out.Write_Byte(0x51);
    out.Write_Byte(0x03);
    out.Write_24(tempo);
}

void Write_Signature_Bytes(Output_File& out, const Time_Signature& s) {
    out.Write_Byte(0xFF);
    out.Write_Byte(0x58);
    out.Write_Byte(0x04);
    out.Write_Byte(s.Numerator);
    out.Write_Byte(s.Denominator_Power);
    out.Write_Byte(s.Clocks_Per_Click);
    out.Write_Byte(s.Notated_32nds);
}

}  // namespace

void Output_File::Write_Tempo_Track(int32_t tempo, std::string_view given_name) {
    // The track name in UTF-8, as every text the program writes (a file name typed in Latin-1 too).
    const std::string name = Text_Characters::To_UTF8(given_name);
    Check_Tempo(tempo);
    // The name event, the tempo (7 bytes), the time signature (8) and the end of track (4).
    Begin_First_Track(*this, Name_Event_Length(name) + 19, name);
    Write_Tempo_Event(*this, 0, tempo);
    Write_Byte(0x00);
    Write_Signature_Bytes(*this, Time_Signature{});
    Write_End_Of_Track();
}

void Output_File::Write_Example_First_Track(const Tempo_List& tempos, std::string_view given_name, uint8_t numerator,
                                            uint8_t denominator_power, uint8_t clocks_per_click,
                                            uint8_t notated_32nds) {
    // The track name in UTF-8, as every text the program writes (a file name typed in Latin-1 too).
    const std::string name = Text_Characters::To_UTF8(given_name);
    int32_t events = 0;
    int32_t last = 0;
    for (size_t k = 0; k < Tempo_Pairs(tempos); ++k) {
        const int32_t step = Checked_Step(Tempo_Time(tempos, k), last);
        Check_Tempo(Tempo_Value(tempos, k));
        events = Checked::Add(events, Variable_Length_Size(step) + 6);
        last = Tempo_Time(tempos, k);
    }
    // The name event, the time signature (8 bytes), the tempo changes and the end of track (4).
    Begin_First_Track(*this, Checked::Add(Name_Event_Length(name) + 12, events), name);
    Write_Byte(0x00);
    Write_Signature_Bytes(*this, Time_Signature{0, numerator, denominator_power, clocks_per_click, notated_32nds});
    last = 0;
    for (size_t k = 0; k < Tempo_Pairs(tempos); ++k) {
        Write_Tempo_Event(*this, Tempo_Time(tempos, k) - last, Tempo_Value(tempos, k));
        last = Tempo_Time(tempos, k);
    }
    Write_End_Of_Track();
}

void Output_File::Write_Sequence_First_Track(const Tempo_List& tempos, std::string_view given_name,
                                             std::span<const Time_Signature> signatures) {
    // The track name in UTF-8, as every text the program writes (a file name typed in Latin-1 too).
    const std::string name = Text_Characters::To_UTF8(given_name);
    int32_t events = 0;
    int32_t last = 0;
    Merge(
        tempos, signatures,
        [&](size_t k) {
            const int32_t step = Checked_Step(Tempo_Time(tempos, k), last);
            Check_Tempo(Tempo_Value(tempos, k));
            events = Checked::Add(events, Variable_Length_Size(step) + 6);
            last = Tempo_Time(tempos, k);
        },
        [&](const Time_Signature& s) {
            const int32_t step = Checked_Step(s.Time, last);
            events = Checked::Add(events, Variable_Length_Size(step) + 7);
            last = s.Time;
        });
    // The name event, the merged events and the end of track (4 bytes).
    Begin_First_Track(*this, Checked::Add(Name_Event_Length(name) + 4, events), name);
    last = 0;
    Merge(
        tempos, signatures,
        [&](size_t k) {
            Write_Tempo_Event(*this, Tempo_Time(tempos, k) - last, Tempo_Value(tempos, k));
            last = Tempo_Time(tempos, k);
        },
        [&](const Time_Signature& s) {
            Write_Variable_Length(s.Time - last);
            Write_Signature_Bytes(*this, s);
            last = s.Time;
        });
    Write_End_Of_Track();
}

// ---- Reading ----------------------------------------------------------------------------------------

Input_File::~Input_File() {
    if (file_ != nullptr) std::fclose(file_);
}

void Input_File::Open(const std::string& name) {
    if (file_ != nullptr) throw Persist_Exceptions::DISK_ERROR(Raise_Point("midi_file_io", 20));
    std::FILE* file = std::fopen(Os_Command::Host_Path(name).c_str(), "rb");
    if (file == nullptr) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == ELOOP || name.empty())
            throw Persist_Exceptions::OPEN_ERROR(Raise_Point("midi_file_io", 21));
        throw Persist_Exceptions::DISK_ERROR(Raise_Point("midi_file_io", 22));
    }
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        throw Persist_Exceptions::OPEN_ERROR(Raise_Point("midi_file_io", 23));
    }
    // The read-ahead block below is the only buffer the reads need: stdio's own would be
    // allocated for each file opened and copied through.
    std::setvbuf(file, nullptr, _IONBF, 0);
    file_ = file;
    bytes_left_ = 0;
    // A block as large as the file when it is smaller: most MIDI files are, and the block would
    // otherwise be cleared in full for each file opened.
    const bool small = S_ISREG(info.st_mode) && info.st_size >= 0 && static_cast<uint64_t>(info.st_size) < Read_Ahead;
    buffer_.resize(small ? std::max<size_t>(static_cast<size_t>(info.st_size), 1) : Read_Ahead);
    position_ = filled_ = 0;
    block_offset_ = 0;
}

void Input_File::Rewind() {
    if (file_ == nullptr) throw USE_ERROR(Raise_Point("midi_file_io", 70));
    bytes_left_ = 0;
    position_ = 0;
    // A block read from the file's first byte serves again, and the file's place is right
    // after it; otherwise (or after a failed read) the file is read again from its beginning.
    if (block_offset_ == 0 && !std::ferror(file_)) return;
    if (std::fseek(file_, 0, SEEK_SET) != 0) throw DEVICE_ERROR(Raise_Point("midi_file_io", 71));
    std::clearerr(file_);
    filled_ = 0;
    block_offset_ = 0;
}

void Input_File::Close_Input() {
    if (file_ == nullptr) return;
    std::FILE* file = file_;
    file_ = nullptr;
    position_ = filled_ = 0;
    if (std::fclose(file) != 0) throw Persist_Exceptions::DISK_ERROR(Raise_Point("midi_file_io", 24));
}

void Input_File::Set_Bytes_Left(int32_t count) {
    if (count < 0) Out_Of_Range(25);
    bytes_left_ = count;
}

bool Input_File::Refill() {
    const size_t read = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    // At the end of the file the block stays as it was (all of it read), for a Rewind.
    if (read == 0) return false;
    block_offset_ += filled_;
    position_ = 0;
    filled_ = read;
    return true;
}

uint8_t Input_File::Next() {
    if (position_ < filled_) return buffer_[position_++];
    if (file_ == nullptr) throw USE_ERROR(Raise_Point("midi_file_io", 26));
    if (!Refill()) {
        if (std::ferror(file_)) throw DEVICE_ERROR(Raise_Point("midi_file_io", 27));
        throw END_ERROR(Raise_Point("midi_file_io", 28));
    }
    return buffer_[position_++];
}

void Input_File::Count_Off(int32_t count) {
    if (count > bytes_left_) {
        bytes_left_ = 0;
        Out_Of_Range(29);
    }
    bytes_left_ -= count;
}

void Input_File::Take(int32_t count, std::vector<uint8_t>* bytes, int device_point, int end_point) {
    while (count > 0) {
        if (position_ == filled_ && !Refill()) {
            if (std::ferror(file_)) throw DEVICE_ERROR(Raise_Point("midi_file_io", device_point));
            throw END_ERROR(Raise_Point("midi_file_io", end_point));
        }
        const size_t n = std::min(static_cast<size_t>(count), filled_ - position_);
        if (bytes != nullptr) bytes->insert(bytes->end(), buffer_.begin() + static_cast<std::ptrdiff_t>(position_),
                                            buffer_.begin() + static_cast<std::ptrdiff_t>(position_ + n));
        position_ += n;
        count -= static_cast<int32_t>(n);
    }
}

void Input_File::Skip_Raw(int32_t count) {
    if (file_ == nullptr) throw USE_ERROR(Raise_Point("midi_file_io", 30));
    Take(count, nullptr, 31, 32);
}

void Input_File::Drop(int32_t count) {
    if (count > bytes_left_) {
        // The chunk ends inside: read to one byte past its end, then fail.
        Skip_Raw(bytes_left_);
        Next();
        bytes_left_ = 0;
        Out_Of_Range(36);
    }
    Skip_Raw(count);
    bytes_left_ -= count;
}

void Input_File::Read_Into(int32_t count, std::vector<uint8_t>& bytes) {
    if (count > bytes_left_) Drop(count);  // raises
    if (count > Max_Event_Bytes) Invalid_Data(43);
    if (file_ == nullptr) throw USE_ERROR(Raise_Point("midi_file_io", 37));
    // Taken from the read-ahead block by block, so that a length that the file does not hold
    // allocates no more than the file gives.
    Take(count, &bytes, 33, 34);
    bytes_left_ -= count;
}

bool Input_File::Check_Tag(std::string_view tag) {
    bool same = true;
    for (size_t i = 0; i < 4; ++i) {
        const uint8_t byte = Next();
        same = same && i < tag.size() && static_cast<uint8_t>(tag[i]) == byte;
    }
    return same;
}

uint8_t Input_File::Read_Byte() {
    const uint8_t byte = Next();
    Count_Off(1);
    return byte;
}

int32_t Input_File::Read_16() {
    const int32_t high = Next();
    const int32_t low = Next();
    Count_Off(2);
    return high << 8 | low;
}

int32_t Input_File::Read_32() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Next();
    if (value > static_cast<uint32_t>(INT32_MAX)) Out_Of_Range(35);
    return static_cast<int32_t>(value);
}

int32_t Input_File::Read_Variable_Length() {
    int32_t value = 0;
    for (int i = 1; i <= 4; ++i) {
        const uint8_t byte = Read_Byte();
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) break;
    }
    return value;
}

Header Input_File::Read_Header() {
    if (!Check_Tag("MThd")) Invalid_Data(40);
    bytes_left_ = Read_32();
    Header header;
    header.Format = Read_16();
    header.Tracks = Read_16();
    header.Division = Read_16();
    // A longer header holds fields of a later version of the format.
    Drop(bytes_left_);
    return header;
}

void Input_File::Begin_Track() {
    while (!Check_Tag("MTrk")) Skip_Raw(Read_32());
    bytes_left_ = Read_32();
}

std::string Input_File::Read_Track_Name() {
    Begin_Track();
    std::string name;
    while (bytes_left_ > 0) {
        Read_Variable_Length();
        const uint8_t status = Read_Byte();
        if (status != 0xFF) {
            Drop(bytes_left_);
            break;
        }
        const uint8_t type = Read_Byte();
        const int32_t length = Read_Variable_Length();
        if (type != 0x03 || length == 0 || !name.empty()) {
            Drop(length);
            continue;
        }
        const int32_t taken = std::min(length, Track_Name_Capacity);
        for (int32_t i = 0; i < taken; ++i) {
            const uint8_t byte = Read_Byte();
            name += byte > 127 ? '?' : static_cast<char>(byte);
        }
        Drop(length - taken);
    }
    return name;
}

bool Input_File::Read_Buffered_Event(int32_t& time, uint8_t& running, const Event_Handler& handler) {
    const uint8_t* const start = buffer_.data() + position_;
    const uint8_t* const end = start + std::min(static_cast<size_t>(bytes_left_), filled_ - position_);
    const uint8_t* p = start;
    // A variable-length quantity of at most four bytes; false when it runs past End.
    const auto quantity = [&p, end](int32_t& value) {
        value = 0;
        for (int i = 1; i <= 4; ++i) {
            if (p == end) return false;
            const uint8_t byte = *p++;
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0) break;
        }
        return true;
    };
    int32_t step = 0, at = 0;
    if (!quantity(step) || __builtin_add_overflow(time, step, &at) || p == end) return false;
    uint8_t status = *p++;
    Event_Kind kind = Event_Kind::Channel;
    const uint8_t* bytes = p;
    int32_t count = 0;
    uint8_t type = 0;
    if (status < 0xF0) {
        if (status < 0x80) {
            // A data byte: the first data byte of a message under the running status.
            if (running == 0) return false;
            bytes = p - 1;
            status = running;
        }
        count = Midi::Data_Byte_Count(status);
    } else if (status == 0xFF) {
        kind = Event_Kind::Meta;
        if (p == end) return false;
        type = *p++;
        if (!quantity(count)) return false;
        bytes = p;
    } else if (status == 0xF0 || status == 0xF7) {
        kind = Event_Kind::System_Exclusive;
        if (!quantity(count)) return false;
        bytes = p;
    } else {
        return false;
    }
    if (count > end - bytes) return false;
    p = bytes + count;
    position_ += static_cast<size_t>(p - start);
    bytes_left_ -= static_cast<int32_t>(p - start);
    time = at;
    if (status == 0xF7) return true;  // an escape: skipped
    if (status < 0xF0) running = status;
    std::span<const uint8_t> data(bytes, static_cast<size_t>(count));
    if (kind == Event_Kind::Meta) {
        // The type, then the data: the length between them is no byte of the event.
        event_.assign(1, type);
        event_.insert(event_.end(), data.begin(), data.end());
        data = event_;
    }
    handler(Track_Event{time, kind, status, data});
    return true;
}

void Input_File::Read_Track(const Event_Handler& handler) {
    Begin_Track();
    int32_t time = 0;
    uint8_t running = 0;
    while (bytes_left_ > 0) {
        if (Read_Buffered_Event(time, running, handler)) continue;
        time = Checked::Add(time, Read_Variable_Length());
        uint8_t status = Read_Byte();
        event_.clear();
        if (status < 0x80) {
            // A data byte: the first data byte of a message under the running status.
            if (running == 0) Invalid_Data(41);
            event_.push_back(status);
            status = running;
        }
        if (status < 0xF0) {
            running = status;
            const size_t count = static_cast<size_t>(Midi::Data_Byte_Count(status));
            while (event_.size() < count) event_.push_back(Read_Byte());
            handler(Track_Event{time, Event_Kind::Channel, status, event_});
        } else if (status == 0xFF) {
            event_.push_back(Read_Byte());
            Read_Into(Read_Variable_Length(), event_);
            handler(Track_Event{time, Event_Kind::Meta, status, event_});
        } else if (status == 0xF0) {
            Read_Into(Read_Variable_Length(), event_);
            handler(Track_Event{time, Event_Kind::System_Exclusive, status, event_});
        } else if (status == 0xF7) {
            Drop(Read_Variable_Length());
        } else {
            Invalid_Data(42);
        }
    }
}

void Close_All(Output_File& output, Input_File& input) noexcept {
    output.Delete_Output();
    try {
        input.Close_Input();
    } catch (const Orvel_Error&) {
    }
}

File_Info Get_File_Info(const std::string& file_name, Text& name) {
    File_Info info;
    Input_File input;
    try {
        input.Open(file_name);
        const Header header = input.Read_Header();
        bool stored = false;
        for (int32_t track = 1; track <= header.Tracks; ++track) {
            const std::string text = input.Read_Track_Name();
            if (!text.empty() && !stored) {
                info.Name_Length = String_Utilities::Copy(Text_View(text), name);
                stored = true;
            }
            if (text == Pitch_Bend_Track_Name) {
                info.Pitch_Bend_Tuned = true;
                break;
            }
            if (text == MTS_Track_Name || text.find(MTS_File_Mark) != std::string::npos) {
                info.MTS_Tuned = true;
                break;
            }
        }
        input.Close_Input();
        info.Tracks = header.Tracks;
    } catch (const std::exception&) {
        try {
            input.Close_Input();
        } catch (const std::exception&) {
        }
        info.Tracks = 0;
        info.Pitch_Bend_Tuned = info.MTS_Tuned = false;
    }
    return info;
}

}  // namespace Midi::File_IO
