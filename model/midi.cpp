#include "model/midi.hpp"

#include <cmath>

#include "foundation/checked.hpp"
#include "foundation/errors.hpp"

namespace Midi {

namespace {

constexpr const char* Sharp_Names[12] = {"C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B "};
constexpr const char* Mixed_Names[12] = {"C ", "C#", "D ", "Eb", "E ", "F ", "F#", "G ", "G#", "A ", "Bb", "B "};
constexpr double Middle_C_Hertz = 261.6255653005986;

// The signed decimal image of an integer, without blanks.
std::string Decimal(int value) { return std::to_string(value); }

// Keys are 0 .. 127.
Key Checked_Key(Key key) {
    if (key > 127) throw CONSTRAINT_ERROR();
    return key;
}

}  // namespace

std::string Sharp_Note_Name(Key key) { return Sharp_Names[Checked_Key(key) % 12]; }

std::string Key_Name(Key key) { return Sharp_Note_Name(key) + Decimal(key / 12 - 1); }

std::string Numbered_Key_Name(Key key) { return " " + Decimal(Checked_Key(key)) + "." + Mixed_Names[key % 12]; }

std::string Key_Nickname(Key key) {
    switch (Checked_Key(key)) {
        case 36: return "(low C)";
        case 48: return "(tenor C)";
        case 60: return "(middle C)";
        case 62: return "(middle D)";
        case 69: return "(reference A)";
        case 72: return "(treble C)";
        default: return "";
    }
}

std::string Frequency_Name(double hertz) {
    // A frequency of 0 Hz, a negative one or a NaN has no key.
    if (!(hertz > 0.0)) return "";
    // Lowered a little so that a frequency half-way between two keys belongs to the lower one.
    const double semitones = 12.0 * std::log2(hertz / Middle_C_Hertz) - 1e-10;
    const double key_position = semitones + 60.0;
    if (!(key_position > -0.5 && key_position < 127.5)) return "";
    const int nearest = Checked::Round(semitones);
    const int cents = Checked::Round((semitones - nearest) * 100.0);
    const int key = Checked::Round(key_position);
    return Key_Name(static_cast<Key>(key)) + " " + (cents >= 0 ? "+" : "") + Decimal(cents);
}

int Data_Byte_Count(uint8_t status) {
    switch (status >> 4) {
        case 0x8: case 0x9: case 0xA: case 0xB: case 0xE: return 2;
        case 0xC: case 0xD: return 1;
        default: return 0;
    }
}

std::string Hex_Image(uint8_t byte) {
    constexpr const char* digits = "0123456789ABCDEF";
    return std::string{' ', digits[byte >> 4], digits[byte & 0xF]};
}

}  // namespace Midi
