/*
 * Holds the loaded MIDI file in one byte block and reads it through a single shared cursor.
 * Seq_Parse_Header walks the chunks once and notes where each track lies; Seq_Read_Delta later
 * points cursor and limit at one track and saves its position again, which lets the tracks be read
 * in turns. Failed reads set Fault instead of stopping the caller, so several reads can be checked
 * together.
 */
#include "player/seq_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <utility>

namespace Tembrix {

namespace {

std::vector<uint8_t> Data;
uint32_t Cursor = 0;
// Never above Data.size(), which is why Seq_Read_Byte needs no other bound.
uint32_t Limit = 0;
bool Fault = false;

uint16_t Format = 0;
uint16_t Track_Count = 0;
uint16_t Division = 0;
std::array<Track_Entry, Max_Tracks> Tracks;

// Packs the letters as Seq_Read_BE32 reads them: "MThd" is 0x4D546864.
constexpr uint32_t Chunk_Id(const char (&id)[5]) {
    return uint32_t{uint8_t(id[0])} << 24 | uint32_t{uint8_t(id[1])} << 16 | uint32_t{uint8_t(id[2])} << 8 |
           uint32_t{uint8_t(id[3])};
}

}  // namespace

bool Seq_Read_File(const std::string& path) {
    Seq_Free_File();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // Offsets are 32-bit, hence the size limit; directories and pipes are refused.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              uint64_t(info.st_size) <= std::numeric_limits<uint32_t>::max();
    std::vector<uint8_t> bytes;
    if (ok) {
        bytes.resize(size_t(info.st_size));
        size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            // A read of 0 means that the file got shorter since fstat, which counts as a failure.
            if (got <= 0) ok = false;
            else done += size_t(got);
        }
    }
    ::close(fd);
    if (!ok) return false;
    Seq_Load_Bytes(std::move(bytes));
    return true;
}

void Seq_Load_Bytes(std::vector<uint8_t> bytes) {
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) bytes.clear();
    Data = std::move(bytes);
    Cursor = 0;
    Limit = uint32_t(Data.size());
    Fault = false;
}

void Seq_Free_File() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<uint8_t>().swap(Data);
    Cursor = Limit = 0;
    Fault = false;
    Track_Count = 0;
}

const std::vector<uint8_t>& Seq_File_Data() { return Data; }

void Seq_Set_Pos(uint32_t offset) { Cursor = offset; }
uint32_t Seq_Get_Pos() { return Cursor; }

void Seq_Set_Limit(uint32_t offset) {
    Limit = std::min<uint32_t>(offset, uint32_t(Data.size()));
    Fault = false;
}

uint32_t Seq_Remaining() { return Cursor < Limit ? Limit - Cursor : 0; }
bool Seq_Read_Fault() { return Fault; }

uint8_t Seq_Read_Byte() {
    if (Cursor >= Limit) {
        Fault = true;
        return 0;
    }
    return Data[Cursor++];
}

uint16_t Seq_Read_BE16() {
    // Read in a statement of its own because the operands of | have no fixed order of evaluation.
    const uint16_t high = Seq_Read_Byte();
    return uint16_t(high << 8 | Seq_Read_Byte());
}

uint32_t Seq_Read_BE32() {
    const uint32_t high = Seq_Read_BE16();
    return high << 16 | Seq_Read_BE16();
}

uint32_t Seq_Read_VLQ() {
    uint32_t value = 0;
    for (int count = 0; count < 4; ++count) {
        const uint8_t byte = Seq_Read_Byte();
        // Seven bits per byte, highest first: 81 48 gives 1 * 128 + 72 = 200. At the limit the
        // byte reads as 0, which ends the loop with Fault set.
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) return value;
    }
    Fault = true;
    return value;
}

void Seq_Skip(uint32_t count) {
    // Compared with the remaining bytes because Cursor + count could wrap around.
    if (count > Seq_Remaining()) {
        Fault = true;
        Cursor = std::max(Cursor, Limit);
        return;
    }
    Cursor += count;
}

bool Seq_Parse_Header() {
    // Zero until every check has passed, so a failed parse leaves no tracks.
    Track_Count = 0;
    Tracks.fill(Track_Entry{});
    Seq_Set_Limit(uint32_t(Data.size()));
    Seq_Set_Pos(0);
    if (Seq_Read_BE32() != Chunk_Id("MThd") || Seq_Read_BE32() != 6) return false;
    const uint16_t format = Seq_Read_BE16();
    const uint16_t tracks = Seq_Read_BE16();
    const uint16_t division = Seq_Read_BE16();
    if (Fault || format > 1 || (division & 0x8000) != 0 || division == 0 || tracks > Max_Tracks) return false;
    for (uint16_t track = 0; track < tracks; ++track) {
        if (Seq_Read_BE32() != Chunk_Id("MTrk")) return false;
        const uint32_t length = Seq_Read_BE32();
        // Also keeps the addition to Cursor below from overflowing.
        if (Fault || length > Seq_Remaining()) return false;
        Tracks[track].start = Cursor;
        Tracks[track].length = length;
        Cursor += length;
    }
    Format = format;
    Track_Count = tracks;
    Division = division;
    return true;
}

uint16_t Seq_Format() { return Format; }
uint16_t Seq_Track_Count() { return Track_Count; }
uint16_t Seq_Division() { return Division; }
Track_Entry& Seq_Track(size_t index) { return Tracks[index]; }

bool Seq_Read_Delta(size_t index) {
    Track_Entry& track = Tracks[index];
    Seq_Set_Limit(track.start + track.length);
    Seq_Set_Pos(track.position);
    const uint32_t delta = Seq_Read_VLQ();
    // Leaves before anything is stored; otherwise, at next_tick 480, a delta byte of 60 hex (96)
    // makes it 576.
    if (Fault) return false;
    track.next_tick += delta;
    track.position = Cursor;
    return true;
}

}  // namespace Tembrix
