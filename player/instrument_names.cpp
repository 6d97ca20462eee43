/*
 * Turns the .def lists into constant tables at compile time, by including each under a macro that
 * makes rows of its entries, and finds names by scanning those rows. Display_Instrument_Name
 * settles unset bytes first, then splits by drum flag, mode and bank. Mostly it ends in a small
 * helper that writes the text and also returns the flag, so that the two stay in step. The text
 * goes into the caller's string, and nothing else is changed.
 */
#include "player/instrument_names.hpp"

#include <cstdio>

#include "player/playback_state.hpp"

namespace Tembrix {

namespace {

constexpr const char* Gm_Names[] = {
#define GM_NAME(program, name) name,
#include "player/gm_names.def"
#undef GM_NAME
};
// GM_Name masks its index to 0 to 127 and checks no further, so a list of another length must stop
// the build.
static_assert(std::size(Gm_Names) == 128);

constexpr const char* Families[] = {
#define FAMILY(family, name) name,
#include "player/instrument_families.def"
#undef FAMILY
};
static_assert(std::size(Families) == 16);

constexpr Bank_Name Gs_Variation_Rows[] = {
#define GS_VARIATION(bank, program, name) {bank, program, name},
#include "player/gs_variations.def"
#undef GS_VARIATION
};

// The XG list gives the program before the bank, the reverse of Bank_Name, so the macro swaps
// them.
constexpr Bank_Name Xg_Variation_Rows[] = {
#define XG_VARIATION(program, lsb, name) {lsb, program, name},
#include "player/xg_variations.def"
#undef XG_VARIATION
};

constexpr Program_Name Xg_Sfx_Rows[] = {
#define XG_SFX(program, name) {program, name},
#include "player/xg_sfx_voices.def"
#undef XG_SFX
};

// Both kit tables come from one list: the macro of the unwanted kind expands to nothing.
constexpr Program_Name Gs_Kit_Rows[] = {
#define GS_KIT(program, name) {program, name},
#define XG_KIT(program, name)
#include "player/drum_kits.def"
#undef GS_KIT
#undef XG_KIT
};

constexpr Program_Name Xg_Kit_Rows[] = {
#define GS_KIT(program, name)
#define XG_KIT(program, name) {program, name},
#include "player/drum_kits.def"
#undef GS_KIT
#undef XG_KIT
};

const char* Find(std::span<const Bank_Name> rows, int bank, int program) {
    for (const Bank_Name& row : rows)
        if (row.bank == bank && row.program == program) return row.name;
    return nullptr;
}

const char* Find(std::span<const Program_Name> rows, int program) {
    for (const Program_Name& row : rows)
        if (row.program == program) return row.name;
    return nullptr;
}

std::string Format(const char* format, int number) {
    char text[48];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// The General MIDI name with the bank number: not a name of a table.
bool Fallback(std::string& text, int program, int bank) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s (%03d)", GM_Name(program), bank);
    text = buffer;
    return false;
}

// Name must not be null, since it is assigned to a string; callers test the result of Find first.
bool Named(std::string& text, const char* name) {
    text = name;
    return true;
}

bool XG_Kit(std::string& text, int program) {
    if (const char* name = Find(XG_Drum_Kits(), program)) return Named(text, name);
    text = Format("XG Drumkit [%d]", program);
    return false;
}

// The number shown counts from 1 (program 0 gives "SFX 1"), unlike the XG drum kit fallback, which
// shows the program as it is.
bool SFX_Kit(std::string& text, int program) {
    text = Format("SFX %d", program + 1);
    return true;
}

}  // namespace

std::span<const Bank_Name> GS_Variations() { return Gs_Variation_Rows; }
std::span<const Bank_Name> XG_Variations() { return Xg_Variation_Rows; }
std::span<const Program_Name> XG_SFX_Voices() { return Xg_Sfx_Rows; }
std::span<const Program_Name> GS_Drum_Kits() { return Gs_Kit_Rows; }
std::span<const Program_Name> XG_Drum_Kits() { return Xg_Kit_Rows; }

const char* GM_Name(int program) { return Gm_Names[program & 0x7F]; }
const char* Family_Name(int family) { return Families[family & 0x0F]; }

bool Display_Instrument_Name(std::string& text, int program, int msb, int lsb, int mode, bool drum) {
    // Tested before the mask below, which would turn 255 into 127 and name the last program
    // instead of the first.
    if (program == Not_Set) return Named(text, GM_Name(0));
    program &= 0x7F;
    msb = msb == Not_Set ? 0 : msb;
    lsb = lsb == Not_Set ? 0 : lsb;
    if (drum) {
        if (mode == Mode_XG) {
            // In XG mode every other bank pair on a drum channel, 0/0 included, is looked up as a
            // drum kit.
            if (msb == 126 && lsb == 0) return SFX_Kit(text, program);
            return XG_Kit(text, program);
        }
        const char* name = Find(GS_Drum_Kits(), program);
        text = name != nullptr ? name : "Unknown";
        return name != nullptr;
    }
    if (mode == Mode_XG) {
        switch (msb) {
            case 0:
                if (lsb == 0) return Named(text, GM_Name(program));
                if (const char* name = Find(XG_Variations(), lsb, program)) return Named(text, name);
                // The MSB is 0 here, so the LSB is the number that tells the bank: program 0 with
                // LSB 5 gives "Acoustic Grand Piano (005)".
                return Fallback(text, program, lsb);
            case 64:
                if (lsb != 0) return Fallback(text, program, 64);
                if (const char* name = Find(XG_SFX_Voices(), program)) return Named(text, name);
                text = Format("XG SFX [%d]", program);
                return false;
            case 126:
                if (lsb != 0) return Fallback(text, program, 126);
                return SFX_Kit(text, program);
            case 127:
                if (lsb != 0) return Fallback(text, program, 127);
                return XG_Kit(text, program);
            default: return Fallback(text, program, msb);
        }
    }
    // Outside XG mode a nonzero LSB rules out the table, even when the MSB has a row. MSB 8 with
    // LSB 1 shows (008); MSB 0 with LSB 3 shows (003).
    if (lsb != 0) return Fallback(text, program, msb != 0 ? msb : lsb);
    if (msb == 0) return Named(text, GM_Name(program));
    if (const char* name = Find(GS_Variations(), msb, program)) return Named(text, name);
    return Fallback(text, program, msb);
}

}  // namespace Tembrix
