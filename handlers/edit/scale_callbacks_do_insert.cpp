// The INSERT family and REPLACE/RATE_EQUAL. The handlers read their parameters, check them and
// call one operation of Scale_Bounded or Scale_Manipulations; every check runs before the scale
// changes.
#include <cmath>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/edit/scale_callbacks_additions.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Scale;

[[noreturn]] void Illegal_Position(int point) {
    throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_callbacks", point));
}

// A position of the current scale, 0 .. Count + 1; "Illegal position" otherwise.
int32_t Position(std::string_view degree) {
    const int32_t k = Scale_Desktop::Degree_Number(degree);
    if (k < 0 || k > Scale_Desktop::Current_Scale().Count() + 1) Illegal_Position(1301);
    return k;
}

}  // namespace

void Do_Insert(std::string_view Degree, std::string_view Pitch_Text, bool Interval, bool Inverse) {
    Scale& s = Scale_Desktop::Current_Scale();
    const int32_t k = Position(Degree);
    const Pitch p = Scale_Desktop::Pitch_Parameter(Pitch_Text);
    if (Interval && !Inverse) {
        // The new pitch goes above degree K: position K + 1 must still lie within the scale.
        if (k > s.Count()) Illegal_Position(1302);
        Scale_Bounded::Insert(s, k + 1, Scale_Bounded::Pitch_Of(s, k) * p);
    } else if (Interval) {
        Scale_Bounded::Insert(s, k, Scale_Bounded::Pitch_Of(s, k) / p);
    } else {
        Scale_Bounded::Insert(s, k, p);
    }
}

void Do_Insert_Frequency(std::string_view Degree, std::string_view Frequency) {
    const int32_t k = Position(Degree);
    const double f = Scale_Desktop::Whole_Ratio_Parameter(Frequency);
    const double r = f / Scale_Desktop::Base_Frequency;
    if (!std::isfinite(f) || !std::isfinite(r) || f < 0.0 || r < 0.0) Illegal_Parameter(1303);
    Scale_Bounded::Insert(Scale_Desktop::Current_Scale(), k, Pitches::From_Float(r));
}

void Do_Insert_Nearest(std::string_view Pitch_Text, std::string_view Key) {
    const Pitch p = Scale_Desktop::Pitch_Parameter(Pitch_Text);
    const Pitch q = Key.empty() ? p : Scale_Desktop::Pitch_Parameter(Key);
    Scale_Manipulations::Insert_Before(Scale_Desktop::Current_Scale(), p, q);
}

void Do_Insert_Largest(std::string_view Pitch_Text) {
    const Pitch g = Scale_Desktop::Pitch_Parameter(Pitch_Text);
    Scale& s = Scale_Desktop::Current_Scale();
    if (s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 1304));
    Scale_Manipulations::Insert_Largest(s, g);
}

void Do_Insert_Split(std::string_view Pitch_Text, bool Inverse) {
    // The size of the split is taken upward: 8/9 splits like 9/8.
    const Pitch g = Pitches::Ascending(Scale_Desktop::Pitch_Parameter(Pitch_Text));
    Scale_Manipulations::Insert_Split(Scale_Desktop::Current_Scale(), g, Inverse);
}

void Do_Insert_Ranking(std::string_view Rank, bool Inverse) {
    const int32_t k = Scale_Desktop::Degree_Number(Rank);
    if (k < 1) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 1305));
    Scale_Manipulations::Insert_Ranking(Scale_Desktop::Current_Scale(), k, Inverse);
}

void Do_Insert_Golden(std::string_view Least, bool Golden) {
    const Pitch m = Pitches::Ascending(Scale_Desktop::Pitch_Parameter(Least));
    Scale_Manipulations::Insert_Mediants(Scale_Desktop::Current_Scale(), m, Golden);
}

void Do_Insert_Rate_Equal(std::string_view Degree, std::string_view A, std::string_view B, bool Replace) {
    Scale& s = Scale_Desktop::Current_Scale();
    const int32_t k = Scale_Desktop::Degree_Number(Degree);
    const Pitch a = Scale_Desktop::Pitch_Parameter(A);
    const Pitch b = Scale_Desktop::Pitch_Parameter(B);
    // An empty scale has no degree to retune.
    if (Replace && s.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 1307));
    Pitch upper;
    Checked([&] { upper = Scale_Bounded::Pitch_Of(s, k); });
    // Both intervals must be exact ratios: their partial numbers give the beat rates.
    const Pitches::Rational rb = Pitches::Rational_Value(b);
    static_cast<void>(Pitches::Rational_Value(a));
    const Pitches::Rational rr = Pitches::Rational_Value(a / b);
    const Pitch lower = Scale_Utilities::Nearest_Pitch(s, upper / a);
    const Pitch t = upper / lower;

    Pitch tone;
    if (Pitches::Equal(t, a)) {
        tone = lower * b;
    } else {
        // x = tone / lower such that |db x - nb| = |dr T - nr x|: the beats of lower to tone
        // (near b) and of tone to upper (near a/b) have one rate; the slower solution wins.
        const double T = t.Ratio();
        const double nb = rb.Numerator, db = rb.Denominator, nr = rr.Numerator, dr = rr.Denominator;
        const double x1 = (dr * T + nb) / (nr + db);
        double x = x1;
        if (nr != db) {
            const double x2 = (dr * T - nb) / (nr - db);
            if (std::abs(dr * T - nr * x2) < std::abs(nb - db * x1)) x = x2;
        }
        if (!std::isfinite(x) || x < 0.0) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 1306));
        tone = lower * Pitches::From_Float(x);
    }
    if (Replace)
        Scale_Bounded::Set_Pitch(s, Scale_Utilities::Nearest_Degree(s, tone), tone);
    else
        Scale_Manipulations::Insert_Before(s, tone, tone);
}

}  // namespace Scale_Callbacks
