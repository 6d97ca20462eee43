// The track in memory: the sequence compiler assembles a track's bytes in a buffer before it
// writes the chunk, whose length must come first. Track_Writer holds the buffer, the times that
// give each message its delta time, and the channel state: per voice (the channels 0 .. 15 of the
// sequence text) the controllers, program and pressure it asked for; per output channel the
// program, pressure and bend last sent there. Put_Channel_State gives an output channel the
// voice's sound before the voice plays on it.
//
// Every byte appended checks for room first: a full buffer raises BUFFER_OVERFLOW, and the bytes
// appended before it stay. Messages always carry their status byte (no running status).
// Values that cannot be written raise CONSTRAINT_ERROR before anything is appended: a variable-
// length quantity outside 0 .. 16#0FFFFFFF# (so also a time before the last one written), a
// channel or voice outside 0 .. 15, and a controller value, program or pressure outside
// 0 .. 127 or a bend outside 0 .. 16383, which would put a status byte where a data byte belongs.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "foundation/text.hpp"
#include "tuning/translator.hpp"

namespace Translator {

constexpr uint16_t Controller_Never_Set = 0xFFFF;

struct Track_Writer {
    // An empty buffer of Size bytes (CONSTRAINT_ERROR for a negative size), nothing sent.
    explicit Track_Writer(int32_t size);

    std::vector<uint8_t> Buffer;  // byte I (1 .. N) is Buffer[I - 1]
    int32_t Buffer_Last = 0;      // index of the last byte written, 0 when empty
    int32_t Now = 0;              // time in ticks of the event being written
    int32_t Last_Time = 0;        // time of the last message written

    // Per voice.
    std::array<std::array<uint16_t, 128>, 16> Voice_Controllers;  // Controller_Never_Set at start
    std::array<int32_t, 16> Voice_Program;                        // -1 (never set) at start
    std::array<int32_t, 16> Voice_Pressure{};
    // Per output channel.
    std::array<bool, 16> Reset_Sent{};
    std::array<int32_t, 16> Channel_Program;  // -1 at start
    std::array<int32_t, 16> Channel_Pressure{};
    std::array<int32_t, 16> Channel_Bend{};
};

// The bytes written so far, 1 .. Buffer_Last.
std::span<const uint8_t> Written(const Track_Writer& writer);

// Appends one byte.
void Put_Byte(Track_Writer& writer, uint8_t byte);
// Appends the code of each character of Text as one byte.
void Put_Bytes(Track_Writer& writer, Text_View text);
// Appends Value (0 .. 16#0FFFFFFF#) as a MIDI variable-length quantity: 7-bit groups, most
// significant first, bit 7 set on every byte but the last.
// (The encoding is the Standard MIDI File unit's, Midi::File_IO::Encode_Variable_Length.)
void Put_Variable_Length(Track_Writer& writer, int64_t value);
// Appends the delta time of the next message, Now - Last_Time, and makes Last_Time Now.
void Put_Delta_Time(Track_Writer& writer);
// Appends one message (its bytes, status first) after its delta time.
void Put_Message(Track_Writer& writer, std::initializer_list<uint8_t> bytes);
// Appends the channel state block for output channel Channel and voice Voice with the 14-bit
// bend Bend, each message after its delta time (the first carries Now - Last_Time, the rest 0):
//   1. the reset of all controllers (B0+ch 79 00), unless sent since the last controller;
//   2. every controller the voice has set, in ascending order (after which the next block on
//      the channel starts with a reset again);
//   3. the voice's program when it is set and differs from the channel's (the channel's becomes
//      the voice's in any case, -1 included);
//   4. the voice's pressure when it differs from the channel's;
//   5. the bend when it differs from the channel's.
void Put_Channel_State(Track_Writer& writer, int channel, int voice, int32_t bend);

}  // namespace Translator
