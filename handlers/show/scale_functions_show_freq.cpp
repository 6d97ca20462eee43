// SHOW/FREQUENCY SCALE and its /HERTZ, /MIDI_NOTE, /MTS, /OCTCPS and /LINE forms: the scale in
// absolute pitch from the base frequency.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_functions.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"

namespace Scale_Functions {

namespace {

// Copies Image into Line so that it starts in column Column (from 1), the line growing with
// blanks as needed; the last column written.
int Put_At(std::string& line, int column, const std::string& image) {
    const size_t start = static_cast<size_t>(column - 1);
    if (line.size() < start + image.size()) line.resize(start + image.size(), ' ');
    line.replace(start, image.size(), image);
    return column + static_cast<int>(image.size()) - 1;
}

// The degree label of SHOW SCALE when Index is set: the line and the column after which the
// values follow.
int Start_Line(std::string& line, int32_t degree, bool index) {
    line.clear();
    if (!index) return 0;
    Text label(std::string(8, ' '));
    const int col = Scale_Format::Put_Degree(degree, label);
    line = label.chars.substr(0, static_cast<size_t>(col));
    return col;
}

// The frequency F in Hz of P and its distance X in octaves above MIDI note 0.
struct Absolute_Pitch {
    double F;
    double X;
};

Absolute_Pitch Absolute(const Pitch& p, double base_frequency) {
    const double f = base_frequency * Pitches::Ratio_Of(p);
    if (!(f > 0.0)) throw Math_Exceptions::ARGUMENT_ERROR("scale_functions: frequency not positive");
    return {f, Scale_Math::Log2(f / Midi_Note_Zero_Hertz)};
}

}  // namespace

int32_t Mts_Word(double octaves_above_note_zero) {
    const double v = octaves_above_note_zero * 196608.0;
    if (!(v >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
          v <= static_cast<double>(std::numeric_limits<int32_t>::max())))
        throw CONSTRAINT_ERROR();
    if (v < 0.0) return 0;
    const double rounded = std::trunc(v + 0.49999999999999994);
    return static_cast<int32_t>(std::min(rounded, 2097150.0));
}

void Show_Freq(const Output_Procedure& output, const Scale& s, const Frequency_Listing& listing) {
    const int32_t n = Scale_Bounded::Length(s);
    std::string line;
    for (int32_t i = listing.First; i <= n; ++i) {
        int col = Start_Line(line, i, listing.Index);
        const Pitch p = Scale_Bounded::Pitch_Of(s, i);
        const Absolute_Pitch a = Absolute(p, listing.Base_Frequency);
        if (listing.Mts) {
            Put_At(line, col + 1, Int_Utilities::Image(Mts_Word(a.X)));
        } else if (listing.Midi) {
            Put_At(line, col + 1, Scale_Math::Float_Image(12.0 * a.X, 9));
        } else {
            if (!listing.Octcps) {
                const int last = Put_At(line, col + 1, Scale_Math::Float_Image(a.F, 9));
                col = last;
                if (listing.Unit) {
                    Put_At(line, last + 2, "Hertz");
                    col = last + 10;
                }
            }
            if (listing.Hertz) {
                Put_At(line, std::max(col + 1, 26),
                       Pitch_Notations::Note_Name_Image(p, listing.Notation, listing.Offset, listing.Tolerance));
            } else {
                const int last = Put_At(line, std::max(col + 1, 26), Scale_Math::Float_Image(a.X + 3.0, 6));
                col = last;
                if (listing.Unit) {
                    Put_At(line, last + 2, "oct");
                    col = last + 5;
                }
                if (!listing.Octcps) {
                    const int midi_last =
                        Put_At(line, std::max(col + 1, 42), "MIDI:" + Scale_Math::Float_Image(12.0 * a.X, 6));
                    const double octave = std::floor(a.X);
                    Put_At(line, std::max(midi_last + 1, 61),
                           Int_Utilities::Image(static_cast<int32_t>(octave) - 1) +
                               Scale_Math::Float_Image((a.X - octave) * 1200.0, 3) + " El");
                }
            }
        }
        if (!output(line)) return;
    }
}

void Show_Freq_Line(const Output_Procedure& output, const Scale& s, double base_frequency, int width) {
    const int32_t n = Scale_Bounded::Length(s);
    std::string buffer;
    for (int32_t i = 0; i <= n; ++i) {
        const std::string piece = Scale_Math::Float_Image(Absolute(Scale_Bounded::Pitch_Of(s, i), base_frequency).F, 4);
        const size_t before = buffer.size();
        buffer += piece;
        // A piece that reaches the last columns starts the next line, unless it is the first.
        if (static_cast<int>(buffer.size()) >= width - 1 && before > 0) {
            if (!output(std::string_view(buffer).substr(0, before))) return;
            buffer.erase(0, before);
        }
    }
    if (!buffer.empty()) output(buffer);
}

}  // namespace Scale_Functions
