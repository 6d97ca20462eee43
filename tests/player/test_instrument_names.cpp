// The names of instruments and drum kits: the lookup by mode, banks and drum flag, and the
// tables' keys.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "player/instrument_names.hpp"
#include "player/playback_state.hpp"

namespace {

using namespace Tembrix;

// Checks the name lookup in two ways: by asking it for single names, and by walking the tables it
// reads. A case gives the program, the two bank bytes, the mode and the drum flag, and expects
// both a text and a found flag, because a lookup that misses still writes a fallback text. The
// walks pin row counts per bank and the uniqueness of keys, so a row lost, added or moved to
// another bank shows up even where no case asks for it. The tests share no state and can run in
// any order.
struct Name_Case {
    int program, msb, lsb, mode;
    bool drum;
    const char* text;
    bool found;
};

TEST(Instrument_Names, Lookup_By_Mode_Banks_And_Drum_Flag) {
    const Name_Case cases[] = {
        {4, 8, 0, Mode_GS, false, "St.Soft EP", true},
        {25, 99, 0, Mode_GS, false, "Acoustic Guitar (steel) (099)", false},
        {0, 0, 40, Mode_XG, false, "Piano Strings", true},
        {0, 0, 40, Mode_GS, false, "Acoustic Grand Piano (040)", false},
        {25, 0, 0, Mode_GS, true, "TR-808", true},
        {2, 0, 0, Mode_GS, true, "Unknown", false},
        {2, 0, 0, Mode_XG, true, "XG Drumkit [2]", false},
        {0, 126, 0, Mode_XG, false, "SFX 1", true},
        {Not_Set, 8, 0, Mode_GS, false, "Acoustic Grand Piano", true},
        // Bank bytes not set count as 0.
        {4, Not_Set, Not_Set, Mode_GS, false, "Rhodes Piano", true},
        // GS banks are chosen by the MSB, the CM-64/32L tone map at 127; an LSB gives the fallback.
        {2, 1, 0, Mode_GS, false, "EG+Rhodes 1", true},
        {0, 8, 0, Mode_None, false, "Piano 1w", true},
        {127, 127, 0, Mode_GS, false, "Jungle Tune", true},
        {0, 127, 0, Mode_GM, false, "Acou Piano 1", true},
        {0, 8, 3, Mode_GS, false, "Acoustic Grand Piano (008)", false},
        // Two rows of one key: the first is found.
        {48, 10, 0, Mode_GS, false, "Tremolo Orch", true},
        {112, 10, 0, Mode_GS, false, "Gamelan Gong", true},
        // XG by the MSB: 0 the variations by LSB, 64 the SFX voices, 126 the SFX kits, 127 the kits.
        {2, 0, 32, Mode_XG, false, "Detuned CP80", true},
        {97, 0, 65, Mode_XG, false, "Rave", true},
        {0, 0, 0, Mode_XG, false, "Acoustic Grand Piano", true},
        {0, 0, 2, Mode_XG, false, "Acoustic Grand Piano (002)", false},
        {33, 64, 0, Mode_XG, false, "Thunder", true},
        {6, 64, 0, Mode_XG, false, "XG SFX [6]", false},
        {6, 64, 1, Mode_XG, false, "Harpsichord (064)", false},
        {1, 126, 0, Mode_XG, true, "SFX 2", true},
        {25, 127, 0, Mode_XG, false, "Analog", true},
        {3, 127, 0, Mode_XG, false, "XG Drumkit [3]", false},
        {3, 127, 5, Mode_XG, false, "Honky-tonk Piano (127)", false},
        {3, 8, 0, Mode_XG, false, "Honky-tonk Piano (008)", false},
    };
    // The fallback's number is the MSB when that is set, else the LSB: GS 0/40 gives "(040)", GS
    // 8/3 gives "(008)".
    for (const Name_Case& c : cases) {
        // A stale text goes in, so a lookup that left its output alone on a miss would fail the
        // comparison.
        std::string text = "old";
        const bool found = Display_Instrument_Name(text, c.program, c.msb, c.lsb, c.mode, c.drum);
        EXPECT_EQ(text, c.text) << c.program << " " << c.msb << " " << c.lsb << " mode " << c.mode << " drum " << c.drum;
        EXPECT_EQ(found, c.found) << c.text;
        EXPECT_LE(text.size(), 29u) << c.text;
    }
}

// The longest General MIDI name, "Acoustic Guitar (steel)", has 23 characters, and a space with a
// three-digit bank in brackets adds 6, which makes 29.
TEST(Instrument_Names, Longest_Fallback_Fits_29_Characters) {
    size_t longest = 0;
    std::string text;
    for (int program = 0; program < 128; ++program)
        for (int bank : {1, 99, 127})
            for (int mode : {Mode_GS, Mode_XG}) {
                // The LSB of 3 forces the fallback even for MSB 127, which with LSB 0 would name a
                // kit in XG or a tone map entry in GS.
                Display_Instrument_Name(text, program, bank, 3, mode, false);
                longest = std::max(longest, text.size());
            }
    EXPECT_EQ(longest, 29u);
}

TEST(Instrument_Names, Tables_Hold_Their_Rows_Per_Bank) {
    std::map<int, int> gs_rows;
    // The first row of a bank creates its count at 0. A bank missing from the expected map also
    // fails the comparison, not just a wrong count.
    for (const Bank_Name& row : GS_Variations()) ++gs_rows[row.bank];
    const std::map<int, int> gs_expected{{1, 53}, {2, 25}, {3, 15}, {4, 13}, {5, 12}, {6, 8},  {7, 4},
                                         {8, 63}, {9, 19}, {10, 8}, {16, 29}, {17, 6}, {18, 4}, {19, 2},
                                         {24, 13}, {25, 4}, {26, 1}, {32, 6}, {33, 1}, {40, 2}, {127, 128}};
    EXPECT_EQ(gs_rows, gs_expected);
    EXPECT_EQ(GS_Variations().size(), 416u);

    std::map<int, int> xg_rows;
    for (const Bank_Name& row : XG_Variations()) ++xg_rows[row.bank];
    const std::map<int, int> xg_expected{
        {1, 10},  {3, 3},  {6, 4},   {8, 7},  {12, 4},  {14, 3},  {16, 7},  {17, 2},  {18, 13}, {19, 4}, {20, 4},
        {24, 7},  {25, 3}, {27, 7},  {28, 2}, {32, 18}, {33, 4},  {34, 3},  {35, 14}, {36, 2},  {37, 4}, {38, 2},
        {40, 27}, {41, 15}, {42, 4}, {43, 7}, {45, 12}, {64, 47}, {65, 27}, {66, 15}, {67, 8},  {68, 3}, {69, 2},
        {70, 2},  {71, 2}, {72, 1},  {96, 21}, {97, 10}, {98, 4}, {99, 1},  {100, 1}, {101, 1}};
    EXPECT_EQ(xg_rows, xg_expected);
    EXPECT_EQ(XG_Variations().size(), 337u);

    // Every key is unique but the two of GS bank 10; no row is empty.
    std::set<std::pair<int, int>> gs_keys, doubled;
    for (const Bank_Name& row : GS_Variations()) {
        // insert reports false for a key already there, so a repeated bank and program pair lands
        // in the second set.
        if (!gs_keys.insert({row.bank, row.program}).second) doubled.insert({row.bank, row.program});
        EXPECT_NE(std::string(row.name), "");
    }
    // These are the keys, bank first, whose earlier rows the lookup cases expect as "Tremolo Orch"
    // and "Gamelan Gong". Swapping the order of such rows would change the name shown.
    EXPECT_EQ(doubled, (std::set<std::pair<int, int>>{{10, 48}, {10, 112}}));
    std::set<std::pair<int, int>> xg_keys;
    for (const Bank_Name& row : XG_Variations()) EXPECT_TRUE(xg_keys.insert({row.bank, row.program}).second) << row.name;

    EXPECT_EQ(XG_SFX_Voices().size(), 48u);
    EXPECT_EQ(GS_Drum_Kits().size(), 15u);
    EXPECT_EQ(XG_Drum_Kits().size(), 9u);
}

TEST(Instrument_Names, Families_And_General_MIDI_Names) {
    EXPECT_STREQ(GM_Name(0), "Acoustic Grand Piano");
    EXPECT_STREQ(GM_Name(127), "Gunshot");
    // A program above 127 must still give a name, not read past the table.
    EXPECT_STREQ(GM_Name(255), "Gunshot");
    EXPECT_STREQ(Family_Name(0), "Piano");
    EXPECT_STREQ(Family_Name(15), "Sound Effects");
    // A family spans eight programs, so program 25 belongs to family 25 / 8 = 3.
    EXPECT_STREQ(Family_Name(3), "Guitar");
}

}  // namespace
