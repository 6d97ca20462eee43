// The names of instruments and drum kits that the note display shows for a channel and offers in
// its menus: one lookup, Display_Instrument_Name, over constant tables (the General MIDI names, the
// GS and XG variations, the XG SFX voices, the GS and XG drum kits, the instrument families).
//
// GS banks are chosen by the bank MSB (controller 0) and XG banks by the bank LSB (controller 32);
// in GS mode a channel on bank 127 shows the CM-64/32L tone map. A table is searched from its
// first row and the first row of a key wins. The lookup tells whether it found a name in a table:
// a key without a row gives a fallback text (the General MIDI name and the bank, "%s (%03d)") and
// no menu item. Plain logic; any thread may call it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Tembrix {

// One row of the GS variations (key: bank MSB and program) or of the XG variations (key: program
// and bank LSB): Bank is the MSB or the LSB.
struct Bank_Name {
    uint8_t bank;
    uint8_t program;
    const char* name;
};

// One row of the SFX voices and the drum kits: a program and its name.
struct Program_Name {
    uint8_t program;
    const char* name;
};

std::span<const Bank_Name> GS_Variations();
std::span<const Bank_Name> XG_Variations();
std::span<const Program_Name> XG_SFX_Voices();
std::span<const Program_Name> GS_Drum_Kits();
std::span<const Program_Name> XG_Drum_Kits();

// The General MIDI name of a program 0 to 127 (the low 7 bits are used).
const char* GM_Name(int program);
// The family of the programs 8 f to 8 f + 7, f 0 to 15 ("Piano" ... "Sound Effects").
const char* Family_Name(int family);

// The name of a channel's instrument into Text: Program, MSB and LSB are 0 to 127 or Not_Set (255,
// a bank byte read as 0); Mode 0 none, 1 GM, 2 GS, 3 XG; Drum the channel's drum flag. True for a
// name from a table (or a generated SFX kit name), false for a fallback text. A program of 255 is
// program 0, "Acoustic Grand Piano". At most 29 characters.
bool Display_Instrument_Name(std::string& text, int program, int msb, int lsb, int mode, bool drum);

}  // namespace Tembrix
