// The arithmetic of the "Base Frequency" window, without any widget: a frequency in Hz as the
// nearest MIDI key of 12-tone equal temperament with A = 440 Hz plus a cents offset, the way back
// from key and cents to a frequency, the information line (offset to the base frequency, pitch
// bend, absolute MIDI Tuning Standard units, octave number with cents, ratio to the base), the
// lines the window runs, the program of its test tones and the search for the scale's pitch named
// A. Every rounding to an integer is to the nearest, halves away from zero.
//
// Display_Of raises the errors of the logarithms (Scale_Math) for a frequency or base frequency
// that is not positive; Find_Note_A the naming errors of the notation (MATH_EXCEPTIONS
// ARGUMENT_ERROR, LEXICAL_ERROR). Everything else is pure.
#pragma once

#include <cstdint>
#include <string>

#include "model/pitches.hpp"

namespace Freq_Dialog_Pkg::Conversions {

// The frequency of MIDI key 0 in 12-tone equal temperament with A = 440 Hz.
inline constexpr double K0 = 8.17579891564;
// What "Set to _Middle C" sets.
inline constexpr double Middle_C = 261.6255653005986;
// MIDI Tuning Standard units: 12 semitones of 16384 units an octave; the line shows 0 .. 2097150.
inline constexpr double Mts_Units_Per_Octave = 196608.0;
inline constexpr int32_t Largest_Mts = 2097150;
// Test tones sound only strictly inside this band.
inline constexpr double Lowest_Tone = 7.0;
inline constexpr double Highest_Tone = 13300.0;
// Note and cents change the frequency, and "Apply imm_ediate" applies it, only from this
// difference on.
inline constexpr double Frequency_Tolerance = 1.0e-6;
// The tolerance of the note naming when the scale's A is looked for.
inline constexpr double Naming_Tolerance = 1.0 / 3.0;

// A frequency as the window shows it.
struct Display {
    // The nearest key lies in 0 .. 127: only then do Note, Cents and Bend count (the note and
    // cents fields keep their values otherwise, and the line leaves the bend out).
    bool In_Range = false;
    int32_t Note = 0;
    double Cents = 0.0;  // from the key, -50 .. 50
    int32_t Bend = 0;    // the offset in bend steps of the resolution
    // The information line, with Pango text tags.
    std::string Line;
};

// F over the base frequency Base with R bend steps per semitone.
Display Display_Of(double frequency, double base, double resolution);

// K0 times 2 to the (Cents / 100 + Note) / 12.
double Frequency_Of(int32_t note, double cents);

// True strictly between Lowest_Tone and Highest_Tone.
bool Sounds(double frequency);

// The frequency with 6 decimals and no exponent, its leading blank kept when not negative
// (Scale_Math::Float_Image).
std::string F6(double frequency);
// "set frequency " followed by F6 without its leading blank.
std::string Set_Frequency_Line(double frequency);

// The program of the test tones from the setting "Freq_Dialog_Program", counted from 1: 1 .. 128
// give 0 .. 127, every other value the current program.
int32_t Test_Program(int32_t setting, int32_t current_program);

// The degrees 0 .. count of the current scale named exactly " A" in the current notation
// (Scale_Desktop::Offset_Pitch, Naming_Tolerance): how many there are, and the first one with its
// pitch.
struct A_Search {
    int32_t Count = 0;
    int32_t Degree = -1;
    Pitches::Pitch Pitch = Pitches::Unison;
};
A_Search Find_Note_A();

}  // namespace Freq_Dialog_Pkg::Conversions
