// CONVERGENTS and its /SEMI, /CENTS and /LOGARITHMIC forms: the convergents (and intermediate
// fractions) of a number, or of a size relative to a period, each with its continued fraction
// and its error.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/approximate/scale_callbacks_ratios.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Scale_Callbacks {

namespace {

// W with 10 decimals and a two-digit signed exponent, right-aligned in 20 characters:
// "    -1.2345678901E-03".
std::string Error_Image(double w) {
    // The text of printf's "%.10E", with a "." under any locale.
    char buffer[64];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, w, std::chars_format::scientific, 10).ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (w >= 0.0) text = " " + text;
    if (text.size() < 20) text.insert(0, 20 - text.size(), ' ');
    return text;
}

double Value_Of(std::string_view text, bool cents, bool log) {
    if (log) return Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter_Alt_Syntax(text));
    if (cents) return Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(text));
    if (!text.empty() && (text.front() == 'c' || text.front() == 'C'))
        return Pitches::Ratio_Of(Scale_Desktop::Pitch_Parameter(text.substr(1)));
    return Scale_Desktop::Ratio_Parameter(text);
}

}  // namespace

void Do_Convergents(std::string_view P1, std::string_view P2, std::string_view P3, bool Cents, bool Log, bool Semi) {
    double x = 0.0, e = 0.0;
    try {
        double period = 1.0;
        if (!P2.empty())
            period = Pitches::Log2_Of(Log ? Scale_Desktop::Pitch_Parameter_Alt_Syntax(P2)
                                          : Scale_Desktop::Pitch_Parameter(P2));
        if (!P3.empty()) e = Scale_Desktop::Whole_Real_Parameter(P3);
        x = Value_Of(P1, Cents, Log) / period;
        if (!std::isfinite(x)) throw Math_Exceptions::COMPUTE_ERROR("convergents value");
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        Report_Error("Expression overflow");
        return;
    }
    // No fraction of 32-bit terms comes near a value beyond their range: only the error is shown.
    const double ax = std::fabs(x);
    if (ax >= 2147483647.0) {
        Report_Error("Expression overflow");
        return;
    }
    Scale_Win_Interface::Begin_Output(true);
    if (!Put_Output_Line(Scale_Math::Float_Image(x, 16))) {
        Scale_Win_Interface::End_Output();
        return;
    }
    const int64_t t = static_cast<int64_t>(std::floor(ax));
    const double f = ax - static_cast<double>(t);
    const bool upper_half = f >= 0.5;
    const long double walked = upper_half ? 1.0L / f : 1.0L / (1.0L - f);
    const int64_t sign = x < 0.0 ? -1 : 1;
    // Writes one pair a/b (approximating f); False to end the walk.
    auto put = [&](const Scale_Math::Chain_Fraction& c) {
        const int64_t a = upper_half ? c.Denominator : int64_t{c.Numerator} - c.Denominator;
        const int64_t b = c.Numerator;
        const int64_t whole = a + t * b;
        if (whole > std::numeric_limits<int32_t>::max() || b > std::numeric_limits<int32_t>::max())
            return false;  // the fraction no longer fits: the list ends here
        const Rational_Math_Lib::Rational q =
            Rational_Math_Lib::Make(static_cast<int32_t>(sign * whole), static_cast<int32_t>(b));
        const double w = Rational_Math_Lib::To_Long_Float(q) - x;
        if (e > std::fabs(w)) return false;
        const char mark = std::fabs(w) < 1.1102230246251565e-16 ? '=' : (w < 0.0 ? '-' : '+');
        std::string line(1, mark);
        line += c.Intermediate ? "s  " : " " + Int_Utilities::Image(c.Quotient);
        line += ": " + Scale_Math::Rational_Image(q) + "  " + Scale_Math::Continued_Fraction_Image(q) + " " +
                Error_Image(w);
        return Put_Output_Line(line);
    };
    try {
        Scale_Math::Walk_Chain_Fractions(walked, Semi, put);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // A numerator or denominator passed 32 bits: the list ends without a message.
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
