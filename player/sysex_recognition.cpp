/*
 * Compares one system-exclusive message with fixed byte patterns and passes what it recognises to
 * the display and Seq_State. SysEx_Inspect tries the mode patterns first and stops at a hit, then
 * the rhythm-part patterns and the bitmap. Lengths are compared before any byte is read, so fixed
 * offsets into a message are used only once its size is known.
 */
#include "player/sysex_recognition.hpp"

#include "player/playback_state.hpp"

namespace Tembrix {

namespace {

constexpr uint8_t Any = 0xFF;

constexpr uint8_t GM_System_On[] = {0xF0, 0x7E, Any, 0x09, 0x01, 0xF7};
constexpr uint8_t GS_Reset[] = {0xF0, 0x41, Any, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, Any, 0xF7};
constexpr uint8_t XG_System_On[] = {0xF0, 0x43, Any, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7};
constexpr uint8_t GS_Rhythm_Map_1[] = {0xF0, 0x41, Any, 0x42, 0x12, 0x40, Any, 0x15, 0x01, Any, 0xF7};
constexpr uint8_t GS_Rhythm_Map_2[] = {0xF0, 0x41, Any, 0x42, 0x12, 0x40, Any, 0x15, 0x02, Any, 0xF7};
// 8 head bytes, 64 bytes of dots, the checksum and F7.
constexpr size_t Bitmap_Length = 74;
constexpr uint8_t Bitmap_Head[] = {0xF0, 0x41, Any, 0x45, 0x12, 0x10, 0x01, 0x00};

template <size_t N>
bool Matches(const uint8_t* message, size_t length, const uint8_t (&pattern)[N]) {
    return SysEx_Match(message, length, pattern, N);
}

// The GS display bitmap: its first 8 bytes (the device id a wildcard) and its last (F7), the rest
// wildcards.
bool Is_Bitmap(const uint8_t* message, size_t length) {
    return length == Bitmap_Length && message[Bitmap_Length - 1] == 0xF7 &&
           SysEx_Match(message, sizeof Bitmap_Head, Bitmap_Head, sizeof Bitmap_Head);
}

// GS part numbers: part 0 is channel 10, parts 1 to 9 channels 1 to 9, 10 to 15 channels 11 to 16.
int Part_Channel(uint8_t part) {
    part &= 0x0F;
    if (part == 0) return Drum_Channel;
    // Counted from 0: part 1 gives 0, part 9 gives 8 and part 10 gives 10, which leaves 9 to part
    // 0.
    return part <= 9 ? part - 1 : part;
}

}  // namespace

bool SysEx_Match(const uint8_t* message, size_t length, const uint8_t* pattern, size_t pattern_length) {
    if (length != pattern_length) return false;
    for (size_t i = 0; i < length; ++i)
        if (pattern[i] != Any && pattern[i] != message[i]) return false;
    return true;
}

std::array<uint16_t, 16> SysEx_Bitmap_Rows(const uint8_t* message) {
    // The dots come as four columns of 16 bytes, one byte a row. The first three columns hold five
    // dots a byte, the last only one, in bit 4: 1F in the first column alone gives F800.
    const uint8_t* d = message + 8;
    std::array<uint16_t, 16> rows{};
    for (int r = 0; r < 16; ++r)
        rows[r] = uint16_t(d[r] * 2048 + d[16 + r] * 64 + d[32 + r] * 2 + d[48 + r] / 16);
    return rows;
}

void SysEx_Inspect(const uint8_t* message, size_t length) {
    int32_t mode = Mode_None;
    if (Matches(message, length, GM_System_On)) mode = Mode_GM;
    else if (Matches(message, length, GS_Reset)) mode = Mode_GS;
    else if (Matches(message, length, XG_System_On)) mode = Mode_XG;
    if (mode != Mode_None) {
        State_Set_Mode(mode);
        return;
    }
    if (Matches(message, length, GS_Rhythm_Map_1) || Matches(message, length, GS_Rhythm_Map_2)) {
        const int channel = Part_Channel(message[6]);
        Seq_State.channels[channel].drum = true;
        State_Guard guard;
        State_Set_Drum(channel, true);
        // Setting the program already shown redraws the name, now as a drum channel's.
        State_Set_Program(channel, View_State.channels[channel].program);
    }
    if (Is_Bitmap(message, length)) State_Show_Bitmap(SysEx_Bitmap_Rows(message));
}

}  // namespace Tembrix
