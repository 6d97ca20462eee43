// The listing of shifted pitches: every degree of the scale times each shift pitch, in cents.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "handlers/analyse/scale_functions_beats.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Scale_Callbacks::Line_Buffer;
using Scale_Callbacks::Put_At;

// Lists one row for each degree 0 .. n and one column for each shift pitch, with the results
// written in cents. The shifts are first read and checked as a whole, then each row computes its
// pitches, optionally replaces them by the nearest scale pitches and reduces them to the period.
// The pitches of the current row are kept until its end, because the optional line of note names
// is built from them.
constexpr int First_Value_Column = 20;
constexpr int Value_Width = 13;

// Shifts count from 1: the first starts in column 20, the second in 33.
int Value_Column(int32_t j) { return First_Value_Column + Value_Width * (j - 1); }

}  // namespace

void Show_Interval_Shifts(const Output_Procedure& output, const Scale& s, const Scale& shifts, const Shift_Listing& listing) {
    const int32_t n = Scale_Bounded::Length(s);
    const int32_t m = Scale_Bounded::Length(shifts);
    const bool beats = listing.Beat != 0.0;
    std::vector<Pitch> a;
    std::vector<double> numerator, denominator;
    for (int32_t j = 1; j <= m; ++j) {
        a.push_back(Scale_Bounded::Pitch_Of(shifts, j));
        if (beats) {
            // Only ratios beat at a rate that the formula can aim at.
            if (!a.back().Is_Rational()) throw Math_Exceptions::ARGUMENT_ERROR();
            const Rational_Math_Lib::Rational r = Pitches::Rational_Value(a.back());
            numerator.push_back(static_cast<double>(r.Numerator));
            denominator.push_back(static_cast<double>(r.Denominator));
        }
    }
    // A single column has the whole rest of the line and can show more decimals; several must fit
    // into 13 characters each.
    const int decimals = m == 1 ? 8 : 5;
    const Pitch period = Scale_Bounded::Period(s);
    const bool reduce = listing.Reduced && !Pitches::Is_Unison(period);

    Line_Buffer line(Line_Length());
    Put_At(line, 1, listing.Nearest ? "Nearest pitches to" : beats ? "Pitches beating at" : "Pitches shifted by");
    for (int32_t j = 1; j <= m && Value_Column(j) <= line.Length(); ++j)
        Put_At(line, Value_Column(j), Pitches::Image(a[static_cast<size_t>(j - 1)], true, 3));
    if (!output(line.Written())) return;

    std::vector<Pitch> last(static_cast<size_t>(m), Pitches::Unison);
    std::vector<bool> has_last(static_cast<size_t>(m), false);
    for (int32_t k = 0; k <= n; ++k) {
        const Pitch p = Scale_Bounded::Pitch_Of(s, k);
        line.Clear();
        const int label = listing.Index ? Scale_Format::Put_Degree(k, line.Line) : 0;
        // Put_Degree writes straight into the characters of the line, so its end is carried over
        // by hand.
        line.End = std::max(line.End, label);
        const int cents_end = Put_At(line, label + 1, Scale_Math::Cents_Image(Pitches::Log2_Of(p), 3, false));
        Put_At(line, cents_end + 1, ": ");
        for (int32_t j = 1; j <= m; ++j) {
            const size_t i = static_cast<size_t>(j - 1);
            Pitch q = Pitches::Multiply(p, a[i]);
            if (beats) {
                // Solves denominator x q - numerator x p = beat for q. For the shift 3/2, p = 1
                // and a beat of 0.01 this is 3.01 / 2 = 1.505, and 2 x 1.505 - 3 x 1 gives the
                // 0.01 back. The beat is thus measured in units of the frequency of 1/1.
                const double ratio = (numerator[i] * Pitches::Ratio_Of(p) + listing.Beat) / denominator[i];
                if (!(ratio > 0.0)) {
                    // A beat so far below the partial that no pitch gives it.
                    Put_At(line, Value_Column(j), "********");
                    // The entry of the row before is still in last, so it is marked as not usable
                    // for the names.
                    has_last[i] = false;
                    continue;
                }
                q = Pitches::From_Float(ratio);
            }
            const Pitch r = Scale_Utilities::Nearest_Pitch(s, q);
            // The distance in octaves must be taken before q is replaced by the nearest pitch,
            // which would make it 0, and before the reduction moves q. Distances under 1.0e-9
            // become 0, so exact hits also pass a Max_Diff of 0.
            double d = std::abs(Pitches::Log2_Of(q) - Pitches::Log2_Of(r));
            if (d < 1.0e-9) d = 0.0;
            if (listing.Nearest) q = r;
            if (reduce) q = Pitches::Reduce_Either_Side(q, period);
            if (!(listing.Present && d > listing.Max_Diff))
                Put_At(line, Value_Column(j), Scale_Math::Cents_Image(Pitches::Log2_Of(q), decimals, false));
            last[i] = q;
            has_last[i] = true;
        }
        if (!output(line.Written())) return;

        if (listing.Names) {
            std::string names = " " + Pitch_Notations::Note_Name_Image(p, listing.Notation, listing.Offset, listing.Tolerance);
            // A name ending in a blank stands for a pitch without a name. It stops the loop, and
            // the test below then leaves out the whole line. The leading blank ensures that back
            // is never called on an empty string.
            for (int32_t j = 1; j <= m && names.back() != ' '; ++j) {
                const size_t i = static_cast<size_t>(j - 1);
                names += has_last[i] ? Pitch_Notations::Note_Name_Image(last[i], listing.Notation, listing.Offset,
                                                                        listing.Tolerance)
                                     : std::string(" ");
            }
            if (static_cast<int>(names.size()) > line.Length()) names.resize(static_cast<size_t>(line.Length()));
            if (!names.empty() && names.back() != ' ' && !output(names)) return;
        }
    }
}

}  // namespace Scale_Functions
