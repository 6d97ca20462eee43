// Standard MIDI Files, byte by byte. An Output_File writes one file: the caller composes it from
// the primitives (bytes, texts, 16-, 24- and 32-bit big-endian numbers, variable-length
// quantities, the end of track) and one of the three writers of a complete first track. An
// Input_File reads one file: primitive reads that count their bytes off the current chunk
// (Bytes_Left), the header, a track's name and the shared track reader that hands every event
// over with its absolute time. Get_File_Info sums a file up for the listings: its track count, its
// first track name and whether this program retuned it.
//
// Each reader and writer is an object of its own, so any number of files can be read and written
// at once (Get_File_Info uses its own reader). Create writes to a temporary file in the target's
// directory that Close_Output renames over the target: a file that is abandoned (Delete_Output,
// Close_All, or an Output_File destroyed while open) leaves no half-written file and the old
// file as it was.
//
// The readers honour chunk lengths: the rest of a header chunk longer than 6 bytes is skipped,
// and a chunk other than "MTrk" met where a track is expected is skipped and the next chunk read
// in its place, so that foreign chunks never count as tracks.
//
// Raises: Persist_Exceptions::OPEN_ERROR when a name is refused (Create, Open), DISK_ERROR for
// other file failures and for a second Create or Open of an open object; INVALID_FILE_DATA for a
// wrong header tag, for events that no track may hold and for an event beyond Max_Event_Bytes; END_ERROR when a file ends early,
// DEVICE_ERROR when reading fails, USE_ERROR for a read or write without an open file;
// CONSTRAINT_ERROR (the range error) for a value outside its field (Write_16, Write_24, a
// variable-length quantity of 2**28 or more, a negative time step in a first-track writer's
// lists, a 32-bit number of 2**31 or more read, a chunk read beyond its length).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/replacement_files.hpp"
#include "foundation/text.hpp"

namespace Midi::File_IO {

// The header chunk as read.
struct Header {
    int32_t Format = 0;
    int32_t Tracks = 0;    // the number of track chunks
    int32_t Division = 0;  // ticks per quarter note, as read
};

// A time signature at an absolute time in ticks; an entry given no values is 4/4 with a click
// every quarter note.
struct Time_Signature {
    int32_t Time = 0;
    uint8_t Numerator = 4;
    uint8_t Denominator_Power = 2;  // the denominator as a power of two: 2 is a quarter note
    uint8_t Clocks_Per_Click = 24;  // MIDI clocks per metronome click
    uint8_t Notated_32nds = 8;      // notated 32nd notes per MIDI quarter note
};
using Time_Signature_List = std::vector<Time_Signature>;

// Tempo changes in pairs: element 2k - 1 (counting from 1) is the absolute time of the k-th change
// in ticks, element 2k its tempo in microseconds per quarter note (at most Max_Tempo). An odd last
// element is ignored.
using Tempo_List = std::vector<int32_t>;

// The largest tempo a tempo event holds (three bytes), in microseconds per quarter note.
constexpr int32_t Max_Tempo = 0xFFFFFF;

// What Get_File_Info finds.
struct File_Info {
    int32_t Tracks = 0;       // the header's track count; 0 when the file could not be read
    int32_t Name_Length = 0;  // the index of the last character of the name stored, 0 for none
    bool Pitch_Bend_Tuned = false;
    bool MTS_Tuned = false;
};

// The track names with which this program marks the files it retunes, and the text that marks a
// file retuned by MIDI Tuning Standard messages inside a longer track name.
constexpr std::string_view Pitch_Bend_Track_Name = "Orvel tuned pitch bend track";
constexpr std::string_view MTS_Track_Name = "Orvel tuned MTS track";
constexpr std::string_view MTS_File_Mark = "Orvel MTS MIDI file";
// The most characters of a track name that Read_Track_Name returns.
constexpr int Track_Name_Capacity = 132;
// Variable-length quantities hold values below 2**28.
constexpr int32_t Variable_Length_Limit = 268435456;
// The bound on memory of the track reader: a meta or system-exclusive event of more bytes than
// this (1 MiB; a real one holds a text or a dump of a few kilobytes) is INVALID_FILE_DATA, read
// no further.
constexpr int32_t Max_Event_Bytes = int32_t{1} << 20;

// The bytes of V as a variable-length quantity: 1 up to 127, 2 up to 16383, 3 up to 2097151,
// else 4. Writes nothing.
int Variable_Length_Size(int32_t v);
// The bytes of V (0 .. 2**28 - 1) as a variable-length quantity, into Bytes from its first place:
// groups of 7 bits, most significant first, bit 7 set in all but the last. Returns their count.
// CONSTRAINT_ERROR for a V outside that range. Both writers of variable-length quantities (the
// file's and the translator's track in memory) encode through it.
int Encode_Variable_Length(int32_t v, std::array<uint8_t, 4>& bytes);
// V with its four bytes in reverse order.
uint32_t Swap_32(uint32_t v);

class Output_File {
public:
    Output_File() = default;
    Output_File(const Output_File&) = delete;
    Output_File& operator=(const Output_File&) = delete;

    // Begins the file Name ("mid" added when its simple name holds no "."); the file replaces
    // one of that name when Close_Output completes it.
    void Create(const std::string& name);
    // Completes the file; DISK_ERROR when that fails or no file is open.
    void Close_Output();
    // Abandons the file; the target stays as it was. Nothing happens when no file is open.
    void Delete_Output() noexcept;
    bool Is_Open() const noexcept { return file_.Is_Open(); }

    void Write_Byte(uint8_t b);
    // The bytes in their order, in one write.
    void Write_Bytes(std::span<const uint8_t> bytes);
    // Each character as one byte.
    void Write_Text(std::string_view s);
    void Write_16(int32_t v);  // 0 .. 65535
    void Write_24(int32_t v);  // 0 .. 16777215
    void Write_32(int32_t v);  // 0 .. 2147483647
    // V (0 .. 2**28 - 1) in groups of 7 bits, most significant first, bit 7 set in all but the
    // last byte.
    void Write_Variable_Length(int32_t v);
    // 00 FF: delta time 0 and the meta-event prefix.
    void Write_Meta_Start();
    // 00 FF 2F 00.
    void Write_End_Of_Track();

    // The first track of a tuning-dump file: the track name, the tempo, 4/4 time, the end.
    void Write_Tempo_Track(int32_t tempo, std::string_view name);
    // The first track of a retuned example: the track name, the time signature given, the tempo
    // changes at their times, the end.
    void Write_Example_First_Track(const Tempo_List& tempos, std::string_view name, uint8_t numerator,
                                   uint8_t denominator_power, uint8_t clocks_per_click, uint8_t notated_32nds);
    // The first track of a compiled sequence: the track name, then the tempo changes and time
    // signatures merged by time (a time signature before a tempo change at the same time), the
    // end.
    void Write_Sequence_First_Track(const Tempo_List& tempos, std::string_view name,
                                    std::span<const Time_Signature> signatures);

private:
    void Check_Open() const;
    Replacement_Files::Replacement_File file_;
};

// One event of a track as Read_Track hands it over.
enum class Event_Kind { Channel, Meta, System_Exclusive };
struct Track_Event {
    int32_t Time;     // absolute, in ticks
    Event_Kind Kind;
    uint8_t Status;   // the channel message's status (running status resolved); FF; F0
    // Channel: the data bytes. Meta: the type byte, then the data. System exclusive: the bytes
    // after F0 (their count is the event's length).
    std::span<const uint8_t> Bytes;
};
using Event_Handler = std::function<void(const Track_Event&)>;

class Input_File {
public:
    Input_File() = default;
    ~Input_File();
    Input_File(const Input_File&) = delete;
    Input_File& operator=(const Input_File&) = delete;

    // Opens the existing file Name; no extension is added.
    void Open(const std::string& name);
    // Goes back to the beginning of the open file, to read it again as if opened anew. A file that
    // the block read ahead holds whole is read again from the block, not from the disk.
    void Rewind();
    // Closes the file; nothing happens when none is open.
    void Close_Input();
    bool Is_Open() const noexcept { return file_ != nullptr; }

    // The bytes left in the chunk being read. Read_Header, Read_Track_Name and Read_Track set it;
    // a caller that reads a chunk length itself with Read_32 sets it with Set_Bytes_Left.
    int32_t Bytes_Left() const noexcept { return bytes_left_; }
    void Set_Bytes_Left(int32_t count);

    // Reads four bytes and tells whether they are the tag ("MThd", "MTrk"). Bytes_Left unchanged.
    bool Check_Tag(std::string_view tag);
    // One byte; Bytes_Left - 1.
    uint8_t Read_Byte();
    // Two bytes, most significant first; Bytes_Left - 2.
    int32_t Read_16();
    // Four bytes, most significant first; a first byte of 128 or more is CONSTRAINT_ERROR.
    // Bytes_Left unchanged.
    int32_t Read_32();
    // A variable-length quantity of at most four bytes (the fourth ends it whatever its bit 7);
    // Bytes_Left - 1 per byte.
    int32_t Read_Variable_Length();

    // The header chunk; INVALID_FILE_DATA for a file that does not begin with "MThd".
    Header Read_Header();
    // Reads the next track chunk and returns the text of its first non-empty track-name event
    // (at most 132 characters, a byte above 127 read as "?"), or the empty text. The search ends
    // at the first event that is not a meta event; the rest of the chunk is skipped.
    std::string Read_Track_Name();
    // Reads the next track chunk and hands each event to Handler: running status resolved, time
    // steps added up, F7 escapes skipped. INVALID_FILE_DATA for a data byte where a status is
    // expected and no status has been seen, and for a status of F1 to FE other than F7.
    void Read_Track(const Event_Handler& handler);

private:
    // The file is read ahead in blocks of this size: the readers take their bytes from the
    // block, never a byte at a time from the stream.
    static constexpr size_t Read_Ahead = 65536;

    uint8_t Next();                         // one byte of the file, not counted off
    bool Refill();                          // the next block; false at the end of the file
    // Count bytes of the file, appended to Bytes unless it is null; END_ERROR (DEVICE_ERROR when
    // reading fails) at the points given when the file ends first.
    void Take(int32_t count, std::vector<uint8_t>* bytes, int device_point, int end_point);
    void Count_Off(int32_t count);          // after bytes were read
    void Drop(int32_t count);               // reads and counts off Count bytes
    void Skip_Raw(int32_t count);           // reads Count bytes without counting them off
    void Read_Into(int32_t count, std::vector<uint8_t>& bytes);  // appends Count counted bytes
    void Begin_Track();                     // past foreign chunks, into the next "MTrk"
    // The next event of the track read straight from the block, when all its bytes lie in both
    // the block and the chunk and it is well formed: Time and Running advanced, the event handed
    // to Handler with its bytes in the block (an F7 escape skipped), and true. False, with
    // nothing read, for any other event: the reads byte by byte then take it, with their errors.
    bool Read_Buffered_Event(int32_t& time, uint8_t& running, const Event_Handler& handler);

    std::FILE* file_ = nullptr;
    int32_t bytes_left_ = 0;
    std::vector<uint8_t> buffer_;  // the block read ahead: bytes position_ .. filled_ - 1 unread
    size_t position_ = 0;
    size_t filled_ = 0;
    uint64_t block_offset_ = 0;  // the place of the block's first byte in the file
    std::vector<uint8_t> event_;  // the bytes of the event being handed over
};

// Abandons the output file and closes the input file after a failure; never raises.
void Close_All(Output_File& output, Input_File& input) noexcept;

// The summary of the MIDI file File_Name. The first non-empty track name is copied into Name
// (String_Utilities::Copy: from its first index, cut at its end, the rest untouched). The scan
// stops at a track named Pitch_Bend_Track_Name or MTS_Track_Name, or whose name holds
// MTS_File_Mark (all compared with case). A file that cannot be read gives Tracks 0 and both
// flags false; a name already copied stays. Never raises.
File_Info Get_File_Info(const std::string& file_name, Text& name);

}  // namespace Midi::File_IO
