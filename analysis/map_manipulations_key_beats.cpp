// The beats of just intervals on the keys of a keyboard mapping.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/map_manipulations.hpp"
#include "foundation/text.hpp"
#include "model/midi.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Map_Manipulations {

namespace {

// A line of Length columns; Put writes from a column, cut at the end, and remembers the last.
struct Line {
    // Its length is fixed at construction, since Put replaces characters within it and does not
    // append.
    std::string Chars;
    // Last column written so far, counted from 1; 0 means that nothing has been put yet, which
    // makes Written empty.
    int End = 0;
    explicit Line(int length) : Chars(static_cast<size_t>(std::max(length, 0)), ' ') {}
    // Columns count from 1. Text that would pass the right edge is cut: on a line of 22 columns,
    // five characters put at column 20 leave three and return 22. A column outside the line writes
    // nothing and returns the column before it.
    int Put(int column, const std::string& image) {
        if (column < 1 || column > static_cast<int>(Chars.size())) return column - 1;
        const size_t n = std::min(image.size(), Chars.size() - static_cast<size_t>(column - 1));
        Chars.replace(static_cast<size_t>(column - 1), n, image.substr(0, n));
        const int last = column + static_cast<int>(n) - 1;
        // The maximum keeps a later write further left from shortening the line.
        End = std::max(End, last);
        return last;
    }
    // The view points into Chars, so it holds only while this Line lives and is not written again.
    std::string_view Written() const { return std::string_view(Chars).substr(0, static_cast<size_t>(End)); }
};

int Column_Of(size_t k) { return 20 + 13 * static_cast<int>(k); }

}  // namespace

void Show_Key_Beats(const std::function<bool(std::string_view)>& output, const Scale_Bounded::Scale& s,
                    const Scale_Bounded::Scale& intervals, const Note_Map::Key_Map& map, bool show_index, int line_length) {
    // P is the numerator and Q the denominator, held as doubles because they are only multiplied
    // with frequencies relative to 1/1.
    struct Just {
        Pitches::Pitch Interval;
        double P, Q;
    };
    std::vector<Just> just;
    // All intervals are converted before the first output call, so one that is not a ratio raises
    // while nothing has been written.
    for (int32_t k = 1; k <= Scale_Bounded::Length(intervals); ++k) {
        const Pitches::Pitch i = Scale_Bounded::Pitch_Of(intervals, k);
        if (!i.Is_Rational()) throw Math_Exceptions::ARGUMENT_ERROR();
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(i);
        just.push_back({i, static_cast<double>(r.Numerator), static_cast<double>(r.Denominator)});
    }
    const int32_t n = Scale_Bounded::Length(s);
    const std::array<int32_t, 128> keys = Note_Map::Key_Degrees(map, n);
    // The deviation is in octaves and therefore becomes a factor as a power of 2: a deviation of 1
    // would double middle C to about 523.25 Hz.
    const double f0 = Middle_C_Frequency * std::pow(2.0, Reference_Deviation(map, s, keys));
    // The exact degree number is sought, so a degree whose octave is not on the keyboard counts as
    // not played.
    const auto played = [&keys](int32_t degree) { return std::find(keys.begin(), keys.end(), degree) != keys.end(); };

    if (!output("Base frequency from keyboard mapping :" + Scale_Math::Float_Image(f0, 4) + " Hertz")) return;
    Line header(line_length);
    header.Put(1, "Beat frequencies of");
    for (size_t k = 0; k < just.size(); ++k) header.Put(Column_Of(k), Pitches::Image(just[k].Interval, true, 3));
    if (!output(header.Written())) return;

    for (size_t c = 0; c < keys.size(); ++c) {
        const int32_t degree = keys[c];
        if (degree == Note_Map::Unmapped) continue;
        Line line(line_length);
        if (show_index) {
            Text label(std::string(8, ' '));
            const int last = Scale_Format::Put_Degree(degree, label);
            line.Put(1, label.chars.substr(0, static_cast<size_t>(last)));
        }
        // End is still 0 without a label, so the name then starts in column 1; otherwise it
        // follows the label directly.
        line.Put(line.End + 1, Midi::Numbered_Key_Name(static_cast<Midi::Key>(c)));
        const double l = Scale_Bounded::Linear_Of(s, degree);
        for (size_t k = 0; k < just.size(); ++k) {
            const int32_t upper = Scale_Utilities::Nearest_Degree_Any_Period(
                                      s, Pitches::Multiply(Scale_Bounded::Pitch_Of(s, degree), just[k].Interval))
                                      .Degree;
            if (!played(upper)) {
                line.Put(Column_Of(k), " --");
            } else {
                // This is the distance between harmonic Q of the upper note and harmonic P of the
                // lower one. For 3/2 on 1/1 with an upper note of 1.498307 and a base of 261.6256
                // Hz, (2 x 1.498307 - 3) x 261.6256 gives about -0.886; a negative beat means that
                // the scale's interval is narrower than the just one.
                const double beat = (just[k].Q * Scale_Bounded::Linear_Of(s, upper) - just[k].P * l) * f0;
                line.Put(Column_Of(k), Scale_Math::Float_Image(beat, 4));
            }
        }
        if (!output(line.Written())) return;
    }
}

}  // namespace Map_Manipulations
