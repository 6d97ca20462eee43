// What the player learns from the system-exclusive messages of a file before it sends them: a
// switch to General MIDI, GS or XG mode (the display's mode and icon), the channels that a GS
// file makes rhythm (drum) channels, and the 16 x 16 dot picture of a GS display message. The
// message is only read; it is sent unchanged afterwards. The resets that the player sends itself
// do not pass here.
//
// Patterns are byte strings in which 0xFF matches any byte (no byte of a message between F0 and
// F7 can be 0xFF); device ids and checksums are wildcards, so a message for any device and one
// with a wrong checksum are recognised.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Tembrix {

// True when Message is as long as Pattern and equals it at every place that is not 0xFF.
bool SysEx_Match(const uint8_t* message, size_t length, const uint8_t* pattern, size_t pattern_length);

// Inspects a message as it will be sent (starting with F0): a mode message sets the display's
// mode; otherwise a GS rhythm-part message makes its channel a drum channel (in Seq_State and
// View_State) and redraws the channel's name, and a GS display bitmap goes to the display.
void SysEx_Inspect(const uint8_t* message, size_t length);

// The 16 rows of a GS display bitmap message (74 bytes); bit 15 is the leftmost dot.
std::array<uint16_t, 16> SysEx_Bitmap_Rows(const uint8_t* message);

}  // namespace Tembrix
