// The MIDI file reader of the player: a Standard MIDI File read whole into one block, a read
// cursor over it with the big-endian and variable-length readers, the check of the header chunk
// and the table of track chunks. It knows nothing of timing or devices; the interpreter and the
// engine read the events through it.
//
// No read passes the end of the data. Every read stops at a limit (the end of the data after a
// load, the end of its chunk while a track's events are read): a read at the limit gives 0 and
// leaves the cursor there, and a variable-length quantity is at most four bytes long; either
// sets the read fault, by which the header parse fails and a track ends. The parse fails, beside
// the checks of the format itself, on a chunk that runs past the end of the data, on more than
// Max_Tracks tracks and on division 0.
//
// There is one file in the program (module state): loaded by the worker that opens it, read by
// the playback thread while it plays, released by Seq_Free_File once no playback runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Tembrix {

inline constexpr size_t Max_Tracks = 256;

// One "MTrk" chunk. The parse fills start and length; the other fields belong to the
// interpreter and the engine.
struct Track_Entry {
    uint32_t start = 0;           // offset of the first byte after the chunk's length field
    uint32_t length = 0;          // the chunk's length as stored
    uint32_t position = 0;        // offset of the track's next unread byte
    uint64_t next_tick = 0;       // absolute tick of the track's next event
    uint8_t running_status = 0;   // the last channel status byte of the track
    bool ended = false;           // end of track read, or the track's data ran out
};

// Reads the file at Path whole; the cursor goes to 0. False (and no data kept) when the file
// cannot be opened or read whole, or is larger than 4 GiB.
bool Seq_Read_File(const std::string& path);
// The same from bytes in memory (the fuzz targets).
void Seq_Load_Bytes(std::vector<uint8_t> bytes);
void Seq_Free_File();
const std::vector<uint8_t>& Seq_File_Data();

void Seq_Set_Pos(uint32_t offset);
uint32_t Seq_Get_Pos();
// Reads stop at Offset (at most the size of the data); Seq_Set_Limit clears the read fault.
void Seq_Set_Limit(uint32_t offset);
uint32_t Seq_Remaining();
// A read met the limit, or a variable-length quantity ran over four bytes, since the last
// Seq_Set_Limit.
bool Seq_Read_Fault();

uint8_t Seq_Read_Byte();
uint16_t Seq_Read_BE16();
uint32_t Seq_Read_BE32();
// A variable-length quantity of one to four bytes: 81 00 reads 128, FF FF FF 7F 2^28 - 1.
uint32_t Seq_Read_VLQ();
// Moves the cursor Count bytes on (to the limit at most, which is a fault).
void Seq_Skip(uint32_t count);

// Checks the header chunk and fills the track table, from offset 0: "MThd" of length 6, format 0
// or 1, 1 to 32767 ticks per quarter (no SMPTE time), at most Max_Tracks "MTrk" chunks, each
// inside the data. Data after the last track chunk is not looked at.
bool Seq_Parse_Header();
uint16_t Seq_Format();
uint16_t Seq_Track_Count();
uint16_t Seq_Division();
Track_Entry& Seq_Track(size_t index);

// Sets the cursor to the track's position (the limit to its chunk's end), adds one delta time to
// its next_tick and stores the cursor back. False, with nothing added, when the delta time does
// not lie whole inside the chunk.
bool Seq_Read_Delta(size_t index);

}  // namespace Tembrix
