// CALCULATE's display of a pitch, shared with SHOW/UNITS PITCH and SHOW/NOTATION PITCH.
#include "handlers/common/scale_callbacks_pitch_display.hpp"

#include <cmath>
#include <string>

#include "analysis/pitch_functions_texts.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/calc_values.hpp"
#include "model/intervals.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

namespace {

// The line cut at the width of the output view.
void Put_Cut(std::string line) {
    const int width = Scale_Win_Interface::Line_Width();
    if (width > 0 && static_cast<int>(line.size()) > width) line.resize(static_cast<size_t>(width));
    Put_Text_Line(line);
}

// A comma count with the fraction it lies close to: " 32.639521 syntonic commas ( 816/25 )".
std::string Comma_Line(double count, const char* unit, int32_t limit, double tolerance) {
    return Scale_Math::Float_Image(count, 6) + " " + unit + Scale_Math::Ratio_Image_Within(std::abs(count), limit, tolerance);
}

}  // namespace

void Show_Pitch_Value(const Pitches::Pitch& Pitch, bool Short) {
    const double size = Pitches::Log2_Of(Pitch);
    const double ratio = Pitches::Ratio_Of(Pitch);
    if (Pitch.Is_Rational()) {
        const Rational_Math_Lib::Rational r = Pitch.Exact();
        Put_Cut(std::to_string(r.Numerator) + "/" + std::to_string(r.Denominator) + " =" +
                Pitch_Functions::Primes_Image(Pitch) + " =" + Scale_Math::Float_Image(ratio, 11));
    } else {
        Put_Cut(Scale_Math::Float_Image(ratio, 11));
    }
    std::string size_line = "size is " + Scale_Math::Cents_Image(size, 11, false) + " cents, " +
                            Scale_Math::Float_Image(size * 301.0, 6) + " savarts/eptamerides";
    const int width = Scale_Win_Interface::Line_Width();
    if (width > 0 && static_cast<int>(size_line.size()) > width) size_line.resize(static_cast<size_t>(width));
    if (Short) {
        Put_Text_Line(size_line);
        return;
    }
    Put_Cut(size_line + ", or");

    Put_Cut(Comma_Line(size * 614.212638815, "schismas", 12, 0.001));
    Put_Cut(Comma_Line(size * 55.7976304839, "syntonic commas", 30, 0.0015));
    Put_Cut(Comma_Line(size * 51.1508725003, "Pythagorean commas", 30, 0.0015));

    const double hertz = ratio * Scale_Desktop::Base_Frequency;
    for (int32_t i = 1; i <= Calc_Values::Count(); ++i) {
        const std::string entry = Calc_Values::Message(i);
        const size_t end = entry.find('\n');
        const std::string name = end == std::string::npos ? std::string() : entry.substr(end + 1);
        double factor = 0.0;
        try {
            factor = Scale_Math::Float_Value(Text_View(entry.substr(0, end)));
        } catch (const Math_Exceptions::LEXICAL_ERROR&) {
            continue;  // an entry without a number shows nothing
        }
        const double value = factor > 0.0 ? size * factor : -factor / hertz;
        Put_Cut(Scale_Math::Float_Image(value, 6) + " " + name);
    }

    if (!(Pitch.Is_Rational() && Pitch.Exact() == Rational_Math_Lib::Rational{1, 1})) {
        const double octaves = std::abs(size);
        std::string line = Scale_Math::Float_Image(octaves, 10);
        const Scale_Math::Ratio_Found f = Scale_Math::Ratio_Within(octaves, 1200, 4.0e-8, Rational_Math_Lib::Rational{0, 1});
        if (f.Found) line += " =" + Rational_Math_Lib::Image(f.Ratio);
        if (octaves > 0.0) line += " octaves," + Scale_Math::Float_Image(1.0 / octaves, 10) + " / octave";
        else line += " octaves";
        Put_Cut(line);
    }
    if (Pitch.Is_Rational()) Put_Cut(Intervals::Name_Of_Pitch(Pitch));
}

void Show_Note_Names(const Pitches::Pitch& Pitch) {
    const int width = Scale_Win_Interface::Line_Width();
    for (int i = 0; i < Pitch_Notations::Code_Count; ++i) {
        const auto code = static_cast<Pitch_Notations::Notation_Code>(i);
        if (!Pitch_Notations::Is_Available(code) ||
            !Pitch_Notations::Has_Note_Name(Pitch, code, Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance))
            continue;
        std::string line = std::string(Pitch_Notations::Code_Text(code)) + ":";
        if (line.size() < 7) line.resize(7, ' ');
        line += Pitch_Notations::Note_Name(Pitch, code, Scale_Desktop::Offset_Pitch, Scale_Desktop::Tolerance);
        // The title from column 23, over a note name that is longer than 15 characters.
        line.resize(22, ' ');
        line += Pitch_Notations::Title_Of(code);
        if (width > 0 && static_cast<int>(line.size()) > width) line.resize(static_cast<size_t>(width));
        Put_Text_Line(line);
    }
}

}  // namespace Scale_Callbacks
