/*
 * Checks the Midi functions that turn key numbers, frequencies and message bytes into text or
 * counts, each against a table of expected results. The functions are called directly with plain
 * values, so the tests need no set-up and no order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/errors.hpp"
#include "model/midi.hpp"

using namespace Midi;

TEST(Midi, KeyNames) {
    struct Case { Key key; const char* sharp; const char* name; const char* numbered; const char* nickname; };
    // The octave number is key / 12 - 1, so key 60 gives 4 and key 0 gives -1. The numbered form
    // spells keys 63 and 70 as Eb and Bb, where the other two forms write D# and A#.
    const Case cases[] = {
        {60, "C ", "C 4", " 60.C ", "(middle C)"}, {61, "C#", "C#4", " 61.C#", ""},
        {63, "D#", "D#4", " 63.Eb", ""},           {70, "A#", "A#4", " 70.Bb", ""},
        {0, "C ", "C -1", " 0.C ", ""},            {11, "B ", "B -1", " 11.B ", ""},
        {12, "C ", "C 0", " 12.C ", ""},           {127, "G ", "G 9", " 127.G ", ""},
        {36, "C ", "C 2", " 36.C ", "(low C)"},    {48, "C ", "C 3", " 48.C ", "(tenor C)"},
        {62, "D ", "D 4", " 62.D ", "(middle D)"}, {69, "A ", "A 4", " 69.A ", "(reference A)"},
        {72, "C ", "C 5", " 72.C ", "(treble C)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sharp_Note_Name(c.key), c.sharp) << int{c.key};
        EXPECT_EQ(Key_Name(c.key), c.name) << int{c.key};
        EXPECT_EQ(Numbered_Key_Name(c.key), c.numbered) << int{c.key};
        EXPECT_EQ(Key_Nickname(c.key), c.nickname) << int{c.key};
    }
    EXPECT_THROW(Key_Name(128), CONSTRAINT_ERROR);
}

TEST(Midi, FrequencyNames) {
    const double c4 = 261.6255653005986;
    struct Case { double hertz; const char* name; };
    // The number after the name is the distance in cents from the nearest key: 0.7 of a semitone
    // above C 4 is nearer to C#4, hence -30. Without a key from 0 to 127 to name, the result is
    // empty.
    const Case cases[] = {
        {440.0, "A 4 +0"},
        {c4, "C 4 +0"},
        {c4 * std::exp2(1.0 / 24.0), "C 4 +50"},   // a quarter-tone above: the lower key
        {c4 * std::exp2(-1.0 / 24.0), "B 3 +50"},  // a quarter-tone below
        {c4 * std::exp2(0.3 / 12.0), "C 4 +30"},
        {c4 * std::exp2(-0.3 / 12.0), "C 4 -30"},
        {c4 * std::exp2(0.7 / 12.0), "C#4 -30"},
        {8.175798915643707, "C -1 +0"},            // key 0
        {12543.853951415975, "G 9 +0"},            // key 127
        {7.8, ""},                                 // nearest key below 0
        {13000.0, ""},                             // nearest key above 127
        {0.0, ""},
        {-440.0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Frequency_Name(c.hertz), c.name) << c.hertz;
}

TEST(Midi, MessagesAndHex) {
    struct Case { uint8_t status; int bytes; };
    // The high four bits decide the count: 0xC and 0xD take one data byte, 0x8 to 0xB and 0xE two.
    // Bytes from 0xF0 up, and those below 0x80, give 0.
    for (const Case& c : {Case{0x90, 2}, Case{0x80, 2}, Case{0xBF, 2}, Case{0xE3, 2}, Case{0xC5, 1}, Case{0xD0, 1},
                          Case{0xF0, 0}, Case{0xFF, 0}, Case{0x45, 0}})
        EXPECT_EQ(Data_Byte_Count(c.status), c.bytes) << int{c.status};
    EXPECT_EQ(Hex_Image(0), " 00");
    EXPECT_EQ(Hex_Image(5), " 05");
    EXPECT_EQ(Hex_Image(255), " FF");
    EXPECT_EQ(Hex_Image(0x7A), " 7A");
}
