/*
 * Converts between a frequency in Hz and what the window shows for it, with all musical sizes
 * derived from one logarithm, the number of octaves above K0. Display_Of splits that number into
 * key, cents, bend, tuning units and octave and assembles the tagged line from them, while
 * Frequency_Of goes the opposite way. The small text helpers exist because Float_Image puts a
 * blank before a number that is not negative. Find_Note_A alone depends on shared state, namely
 * the current scale, notation and offset pitch; the rest works from its arguments and constants.
 */
#include "dialogs/edit/freq_dialog_conversions.hpp"

#include "desktop/scale_desktop.hpp"
#include "foundation/checked.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"

namespace Freq_Dialog_Pkg::Conversions {

namespace {

// An integer's image with one leading blank when it is not negative (" 0", "-12").
std::string Integer_Image(int32_t value) { return Scale_Math::Float_Image(static_cast<double>(value), 0); }

// For a text of blanks alone find_first_not_of gives npos, and erase then empties the string.
std::string Without_Leading_Blanks(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

}  // namespace

Display Display_Of(double frequency, double base, double resolution) {
    Display display;
    const double octaves = Scale_Math::Log2(frequency / K0);
    // Floor, not truncation, keeps the remainder non-negative below K0: -0.25 octaves becomes
    // octave -1 plus 900 cents.
    const int32_t whole_octaves = Scale_Math::Floor(octaves);
    const double cents_in_octave = (octaves - whole_octaves) * 1200.0;
    const double semitones = 12.0 * octaves;
    // 440 Hz lies 5.75 octaves above K0, which is 69 semitones and so key 69 with offset 0.
    const int32_t note = Checked::Round(semitones);
    if (note >= 0 && note <= 127) {
        const double offset = semitones - note;
        display.In_Range = true;
        display.Note = note;
        display.Cents = offset * 100.0;
        display.Bend = Checked::Round(resolution * offset);
    }
    const double ratio = frequency / base;
    // Counted from K0 like the semitones: 5.75 octaves give 1130496 units, which is 69 times
    // 16384.
    const int32_t mts = Checked::Round(octaves * Mts_Units_Per_Octave);

    std::string& line = display.Line;
    line = "<tt>" + Scale_Math::Cents_Image(Scale_Math::Log2(ratio), 5, true);
    // The bend is computed only for a key of the keyboard; beyond it the line leaves it out.
    if (display.In_Range) line += "  " + Integer_Image(display.Bend);
    // This range is tested apart from the key's. At 127.6 semitones the nearest key is 128, so the
    // bend is missing, yet 2090598 units are shown; at -0.3 semitones key 0 counts, but the units
    // are negative and left out.
    if (mts >= 0 && mts <= Largest_Mts) line += "  " + Integer_Image(mts);
    // A size just below a whole octave whose cents round to 1200.000 is that octave's 0.000 (the
    // frequency field's 261.625565 is middle C, not octave 3 and 1200 cents).
    std::string cents_image = Without_Leading_Blanks(Scale_Math::Float_Image(cents_in_octave, 3));
    // Key 60 is 5 whole octaves above K0 and is numbered octave 4.
    int32_t octave_number = whole_octaves - 1;
    if (cents_image == "1200.000") {
        cents_image = "0.000";
        ++octave_number;
    }
    line += "  </tt><sub>" + std::to_string(octave_number) + "</sub><tt>" + cents_image;
    line += "  " + Scale_Math::Float_Image(ratio, 6) + "</tt>";
    return display;
}

// Key 69 with 0 cents gives the exponent 69 / 12 = 5.75 and so 440 Hz; cents may be negative or
// exceed 100.
double Frequency_Of(int32_t note, double cents) { return K0 * Scale_Math::Exp2((cents / 100.0 + note) / 12.0); }

bool Sounds(double frequency) { return frequency > Lowest_Tone && frequency < Highest_Tone; }

std::string F6(double frequency) { return Scale_Math::Float_Image(frequency, 6); }

std::string Set_Frequency_Line(double frequency) { return "set frequency " + Without_Leading_Blanks(F6(frequency)); }

int32_t Test_Program(int32_t setting, int32_t current_program) {
    return setting >= 1 && setting <= 128 ? setting - 1 : current_program;
}

A_Search Find_Note_A() {
    A_Search search;
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    const int32_t count = Scale_Desktop::Current_Length();
    // The upper end is included, so degree 0 is examined even when the length is 0.
    for (int32_t degree = 0; degree <= count; ++degree) {
        const Pitches::Pitch pitch = Scale_Bounded::Pitch_Of(scale, degree);
        if (Pitch_Notations::Note_Name_Image(pitch, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch,
                                             Naming_Tolerance) != " A")
            continue;
        // The first match is kept and later ones are only counted, so a caller can tell none
        // (Degree stays -1), one and several apart.
        if (search.Count == 0) {
            search.Degree = degree;
            search.Pitch = pitch;
        }
        ++search.Count;
    }
    return search;
}

}  // namespace Freq_Dialog_Pkg::Conversions
