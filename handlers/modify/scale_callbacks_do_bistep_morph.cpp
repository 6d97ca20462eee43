// BISTEP and MORPH: refitting the two step sizes of a scale, and moving a scale part of the way
// towards another one.
#include <cmath>
#include <exception>

#include "construct/scale_compare.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/random_numbers.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/modify/scale_callbacks_stretching.hpp"
#include "handlers/common/scale_callbacks_transform_support.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_utilities.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using namespace Transform_Support;
using Scale_Bounded::Scale;

// Runs a refit of the two step sizes of S; a scale without exactly two step sizes is refused
// with its own message, S unchanged.
template <class Operation>
void Two_Step_Sizes(Scale& s, Operation operation) {
    try {
        operation(s);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Scale does not have two step sizes");
        Globals::Scale_Changed = false;
    }
}

// A reference scale loaded from Argument; one without degrees cannot be searched for nearest
// degrees.
void Load_Reference(std::string_view argument, Scale& reference) {
    Load_Scale_Argument(argument, reference, false);
    if (reference.Count() == 0) throw Scale_Utilities::ARGUMENT_ERROR("an empty reference scale");
}

// The mean of a MORPH command by its table number (0, 2, 3, 4, 5).
SM::Morph_Kind Morph_Kind_Of(int mode) {
    switch (mode) {
        case 2: return SM::Morph_Kind::Arithmetic;
        case 3: return SM::Morph_Kind::Contraharmonic;
        case 4: return SM::Morph_Kind::Rms;
        case 5: return SM::Morph_Kind::Rhsm;
        default: return SM::Morph_Kind::Logarithmic;
    }
}

// The other scale of a MORPH command.
Scale Other_Scale(std::string_view argument) {
    Scale other(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(argument, other, false);
    // An empty memory would be morphed towards as if every degree were 1/1: refused, the current
    // scale untouched.
    if (other.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 1010));
    return other;
}

// The weight that brings A to T where the morph of Mode takes A towards B.
double Absolute_Weight(const Pitches::Pitch& a_pitch, const Pitches::Pitch& b_pitch, const Pitches::Pitch& t_pitch,
                       int mode) {
    const double a = a_pitch.Ratio(), b = b_pitch.Ratio(), t = t_pitch.Ratio();
    switch (mode) {
        case 2: return (t - a) / (b - a);
        case 3: return (t * a - a * a) / ((a - b) * t + b * b - a * a);
        case 4: return (t * t - a * a) / (b * b - a * a);
        case 5: return (a * a * b * b / (t * t) - a * a) / (b * b - a * a);
        default: {
            const double la = Pitches::Log2_Of(a_pitch), lb = Pitches::Log2_Of(b_pitch);
            return (Pitches::Log2_Of(t_pitch) - la) / (lb - la);
        }
    }
}

// Every real degree of S that equals (Pitches::Equal) an exact pitch of Known or an exact power
// of the octave takes that exact pitch.
void Restore_Exact_Degrees(Scale& s, const Scale& known) {
    for (int32_t i = 1; i <= s.Count(); ++i) {
        const Pitches::Pitch p = Scale_Bounded::Pitch_Of(s, i);
        if (p.Is_Rational()) continue;
        const double octaves = Pitches::Log2_Of(p);
        const double whole = std::round(octaves);
        if (std::fabs(octaves - whole) < 1.0e-9 && std::fabs(whole) <= 30.0) {
            const int32_t e = static_cast<int32_t>(whole);
            Scale_Bounded::Set_Pitch(s, i, e >= 0 ? Pitches::From_Fraction(1 << e, 1) : Pitches::From_Fraction(1, 1 << -e));
            continue;
        }
        for (int32_t k = 1; k <= known.Count(); ++k) {
            const Pitches::Pitch q = Scale_Bounded::Pitch_Of(known, k);
            if (q.Is_Rational() && Pitches::Equal(p, q)) {
                Scale_Bounded::Set_Pitch(s, i, q);
                break;
            }
        }
    }
}

// Morphs the current scale; a degree that cannot be computed refuses the weight.
void Morph_Current(const Scale& other, double weight, SM::Morph_Kind kind) {
    if (!std::isfinite(weight)) throw Math_Exceptions::ARGUMENT_ERROR("a weight that is no number");
    SM::Morph_Scales(Scale_Desktop::Current_Scale(), other, weight, kind);
}

}  // namespace

void Do_Bistep(std::string_view P1, std::string_view P2, bool Unique) {
    Scale reference(Scale_Desktop::Max_Scale_Size());
    Load_Reference(P1, reference);
    Two_Step_Sizes(Slot_Of(P2), [&](Scale& s) { SM::Bistep_Fit(s, reference, Unique); });
}

void Do_Bistep_Match(std::string_view P1, std::string_view P2) {
    Scale reference(Scale_Desktop::Max_Scale_Size());
    Scale_Bounded::Append(reference, Scale_Desktop::Pitch_Parameter(Text_View(P1)));
    Two_Step_Sizes(Slot_Of(P2), [&](Scale& s) { SM::Bistep_Fit(s, reference, true); });
}

void Do_Bistep_Factor(std::string_view P1, std::string_view P2) {
    Scale& target = Slot_Of(P2);
    const double factor = Scale_Desktop::Real_Parameter(Text_View(P1));
    if (!(factor > 0.0) || !std::isfinite(factor)) throw Scale_Desktop::PARAMETER_ERROR("a factor not above 0");
    Two_Step_Sizes(target, [&](Scale& s) { SM::Bistep_Factor(s, factor); });
}

void Do_Bistep_Permutation(std::string_view P1, std::string_view P2, bool Min_Abs) {
    const int32_t n = Scale_Desktop::Positive_Parameter(Text_View(P1));
    Scale reference(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P2, reference, false);
    Scale_Win_Interface::Begin_Output(true);
    try {
        SM::Best_Two_Interval_Permutation(Scale_Desktop::Current_Scale(), reference, n, Min_Abs);
    } catch (...) {
        Scale_Win_Interface::End_Output();
        throw;
    }
    Scale_Win_Interface::End_Output();
    Scale_Desktop::Clear_Description(0);
}

void Do_Morph(std::string_view P1, std::string_view P2, int Mode) {
    const Scale other = Other_Scale(P1);
    const double weight = Scale_Desktop::Real_Parameter(Text_View(P2));
    Morph_Current(other, weight, Morph_Kind_Of(Mode));
}

void Do_Morph_Absolute(std::string_view P1, std::string_view P2, std::string_view P3, int Mode) {
    Scale other = Other_Scale(P1);
    const int32_t degree = Scale_Desktop::Degree_Number(Text_View(P2));
    if (degree == 0) throw Scale_Bounded::POSITION_ERROR("degree 0 cannot be morphed");
    const Pitches::Pitch target = Scale_Desktop::Pitch_Parameter(Text_View(P3));
    Scale& current = Scale_Desktop::Current_Scale();
    if (degree < 0 || current.Count() == 0 || other.Count() == 0)
        throw Math_Exceptions::ARGUMENT_ERROR("no degree to bring to the target");
    const Pitches::Pitch a = Scale_Bounded::Pitch_Of(current, degree);
    const Pitches::Pitch b = Scale_Bounded::Pitch_Of(other, degree);
    const double weight = Absolute_Weight(a, b, target, Mode);
    Scale work = current;
    try {
        Morph_Current(other, weight, Morph_Kind_Of(Mode));
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        throw Math_Exceptions::ARGUMENT_ERROR("a degree that cannot be morphed");
    }
    Scale known(other.Count() + 1);
    Scale_Bounded::Copy(other, known);
    Scale_Bounded::Append(known, target);
    Restore_Exact_Degrees(current, known);
}

void Do_Morph_Mode(std::string_view P1, bool Anti) {
    Scale& current = Scale_Desktop::Current_Scale();
    const int32_t limit = Scale_Parameters::Max_ET_Mode();
    const Scale_Compare::Equal_Division na = Scale_Compare::Equal_Division_Of(current, limit);
    if (!na.Found) {
        Report_Error("Current scale is not an ET mode");
        Globals::Scale_Changed = false;
        return;
    }
    const Scale other = Other_Scale(P1);
    const Scale_Compare::Equal_Division nb = Scale_Compare::Equal_Division_Of(other, limit);
    if (!nb.Found) {
        Report_Error("Other scale is not an ET mode");
        Globals::Scale_Changed = false;
        return;
    }
    double weight;
    if (Anti) {
        if (na.N == nb.N) throw Scale_Utilities::ARGUMENT_ERROR("two scales of the same division");
        weight = static_cast<double>(nb.N) / static_cast<double>(nb.N - na.N);
    } else {
        weight = static_cast<double>(nb.N) / static_cast<double>(nb.N + na.N);
    }
    const Pitches::Pitch period = Scale_Bounded::Period(current);
    Morph_Current(other, weight, SM::Morph_Kind::Logarithmic);
    // The anti-mode of two equal divisions sends every degree to the unison: a period of no size
    // cannot be stretched back.
    if (std::fabs(Scale_Bounded::Period_Octaves(current)) > 1.0e-9) SM::Multiply_To_Period(current, period);
}

void Do_Morph_Egalize(std::string_view P1) {
    const Scale other = Other_Scale(P1);
    SM::Morph_Egalize(Scale_Desktop::Current_Scale(), other);
}

void Do_Morph_Random(std::string_view P1, std::string_view P2, std::string_view P3) {
    const Scale other = Other_Scale(P1);
    const double lowest = Scale_Desktop::Real_Parameter(Text_View(P2));
    const double highest = Scale_Desktop::Real_Parameter(Text_View(P3));
    const double weight = lowest + Random_Numbers::Uniform() * (highest - lowest);
    Morph_Current(other, weight, SM::Morph_Kind::Logarithmic);
}

}  // namespace Scale_Callbacks
