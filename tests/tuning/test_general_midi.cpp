/*
 * Checks the lookups that turn General MIDI numbers into texts: programs and their families,
 * controllers, and registered parameters given as a pair of numbers. Tables of chosen cases pin
 * exact wording, mostly at the edges of ranges, and the program and controller tests add a sweep
 * over 0 to 127. A number that is valid but has no meaning yields a text, which may be empty,
 * while one outside the accepted range raises CONSTRAINT_ERROR.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/errors.hpp"
#include "tuning/midi_general_midi.hpp"

using namespace Midi::General_MIDI;

TEST(GeneralMidi, ProgramsAndFamilies) {
    struct Case { int program; const char* name; const char* family; };
    // Programs 7 and 8 lie on either side of a family boundary. The space at the end of "Tenor Sax
    // " is part of the expected name.
    const Case cases[] = {
        {0, "Acoustic Grand Piano", "Piano"},        {7, "Clavinet", "Piano"},
        {8, "Celesta", "Chromatic Percussion"},      {40, "Violin", "Solo Strings"},
        {66, "Tenor Sax ", "Reed"},                  {71, "Clarinet", "Reed"},
        {80, "Lead 1 (square)", "Synth Lead"},       {103, "FX 8 (sci-fi)", "Synth Effects"},
        {112, "Tinkle Bell", "Percussive"},          {127, "Gunshot", "Sound Effects"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Program_Name(c.program), c.name) << c.program;
        EXPECT_EQ(Family_Name(c.program), c.family) << c.program;
    }
    // The set drops duplicates, so 128 entries prove that no two programs share a name.
    std::set<std::string> names;
    for (int p = 0; p < 128; ++p) names.insert(Program_Name(p));
    EXPECT_EQ(names.size(), 128u);
    EXPECT_THROW(Program_Name(128), CONSTRAINT_ERROR);
    EXPECT_THROW(Family_Name(-1), CONSTRAINT_ERROR);
}

TEST(GeneralMidi, Controllers) {
    struct Case { int controller; const char* name; };
    // A fine controller from 32 on belongs to the coarse one 32 below it: 35 answers for 3 and 63
    // for 31. The wording can differ within a pair, as 1 and 33 show.
    const Case cases[] = {
        {0, "bank select (coarse)"},
        {1, "modulation wheel/lever (coarse)"},
        {3, "undefined controller 3 (coarse)"},
        {20, "undefined controller 20 (coarse)"},
        {31, "undefined controller 31 (coarse)"},
        {33, "modulation wheel (fine)"},
        {35, "undefined controller 3 (fine)"},
        {63, "undefined controller 31 (fine)"},
        {51, "general purpose controller 4 (fine)"},
        {64, "hold pedal/sustain (on/off)"},
        {83, "general purpose controller 8"},
        {86, ""},
        {90, ""},
        {102, ""},
        {119, ""},
        {88, "high resolution velocity prefix (fine)"},
        {101, "registered parameter (coarse)"},
        {127, "poly mode on + mono off + all notes off"},
    };
    for (const Case& c : cases) EXPECT_EQ(Controller_Name(c.controller), c.name) << c.controller;
    int empty = 0;
    for (int c = 0; c < 128; ++c) empty += Controller_Name(c).empty();
    // The empty names are 85 to 90 without 88, which makes 5, and 102 to 119, which makes 18.
    // Undefined controllers such as 3 and 20 have a text and do not count.
    EXPECT_EQ(empty, 5 + 18);
    EXPECT_THROW(Controller_Name(128), CONSTRAINT_ERROR);
    EXPECT_THROW(Controller_Name(255), CONSTRAINT_ERROR);
}

TEST(GeneralMidi, RegisteredParameters) {
    struct Case { int msb, lsb; const char* name; };
    // Several pairs sit just inside and just outside a range: 1/102 and 1/101, 24/127 and 24/128,
    // 61/8 and 61/9.
    const Case cases[] = {
        {0, 0, "pitch bend sensitivity (Warning!)"}, {0, 3, "tuning program select"},
        {0, 6, "(undefined RPN)"},                   {1, 102, "envelope release rate"},
        {1, 101, "(undefined RPN)"},                 {24, 0, "pitch coarse of drum sound"},
        {24, 127, "pitch coarse of drum sound"},     {24, 128, "(undefined RPN)"},
        {25, 5, "(undefined RPN)"},                  {30, 64, "chorus send level of drum sound"},
        {61, 8, "roll angle"},                       {61, 9, "(undefined RPN)"},
        {127, 127, "cancel RPN"},                    {255, 255, "(undefined RPN)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Registered_Parameter_Name(c.msb, c.lsb), c.name) << c.msb << " " << c.lsb;
    // 255 is still answered with the undefined text, as the last case shows; 256 is the first
    // value refused.
    EXPECT_THROW(Registered_Parameter_Name(256, 0), CONSTRAINT_ERROR);
}
