// Names of MIDI keys and frequencies, and the data-byte counts of channel messages. Key 60 is
// middle C in octave 4 at 261.6255653005986 Hz; key 69 is A 4 at 440 Hz.
#pragma once

#include <cstdint>
#include <string>

namespace Midi {

using Key = uint8_t;  // 0 .. 127

// The sharp-style two-character name of the key's pitch class ("C ", "C#", ... "B ").
std::string Sharp_Note_Name(Key key);
// The sharp-style name followed by the octave: "C 4" for 60, "C#4" for 61, "C -1" for 0.
std::string Key_Name(Key key);
// The key number with one leading blank, "." and the mixed-style name: " 63.Eb", " 60.C ".
std::string Numbered_Key_Name(Key key);
// "(middle C)" and the other named keys; empty for every other key.
std::string Key_Nickname(Key key);
// The nearest key's name, a blank and the deviation in whole cents with its sign ("A 4 +0");
// empty when the nearest key lies outside 0 .. 127, and for a frequency that is not positive.
std::string Frequency_Name(double hertz);
// The number of data bytes of a channel message by its status byte: 2, 1 or 0.
int Data_Byte_Count(uint8_t status);
// A blank and the byte as two upper-case hexadecimal digits (" 05", " FF").
std::string Hex_Image(uint8_t byte);

}  // namespace Midi
