// Mode scales: the current equal division reduced to the degrees of a mode (or to the degrees a
// mode leaves out), the equal-tempered mode within 2/1 of a step pattern, and the mode of an
// integer sequence floor (k A + B).
#include <cmath>
#include <vector>

#include "construct/make_scale.hpp"
#include "foundation/control_c.hpp"
#include "model/modes.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

constexpr const char* Unit = "make_scale-modes";

// 2/1 raised to R / T; exactly 2/1 when R = T.
Pitch Octave_Fraction(int64_t r, int64_t t) {
    // Taken on the last degree of both callers, where the sum divided by itself must close the
    // scale on an exact 2/1 and not on a floating-point power.
    if (r == t) return Pitches::Octave;
    return Pitches::Power_Float(Pitches::Octave, static_cast<double>(r) / static_cast<double>(t));
}

}  // namespace

int32_t Mark_Mode_Degrees(Scale& s, std::string_view pattern, bool complement) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n < 1) throw WRONG_MODE_SIZE(Raise_Point(Unit, 29));
    Modes::Step_Array steps(1, n);
    Modes::Found_Mode found{};
    try {
        found = Modes::Find_Mode(pattern, n, steps);
    } catch (const Modes::ILLEGAL_PATTERN&) {
        throw ILLEGAL_PATTERN(Raise_Point(Unit, 35));
    } catch (const Modes::NO_CATALOGUE&) {
        // Passed on ahead of the general handler, so that a missing catalogue or a user break is
        // not reported as a wrong mode size.
        throw;
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw WRONG_MODE_SIZE(Raise_Point(Unit, 39));
    }
    if (found.Matches == 0 || found.Last < steps.First()) throw MODE_NOT_FOUND(Raise_Point(Unit, 41));
    Scale_Utilities::Selection keep;
    keep.First = 1;
    // Every degree starts as left out, or as kept for the complement; the loop below flips the
    // ones the mode reaches.
    keep.Keep.assign(static_cast<size_t>(n), complement);
    int64_t sum = 0;
    for (int32_t i = steps.First(); i <= found.Last; ++i) {
        sum += steps(i);
        // With N = 12 the steps 2 2 1 2 2 2 1 reach 2 4 5 7 9 11 12. The last leaves remainder 0
        // and becomes degree 12; a negative sum such as -3 leaves -3 and becomes 9.
        int64_t degree = sum % n;
        if (degree <= 0) degree += n;
        keep.Keep[static_cast<size_t>(degree - 1)] = !complement;
    }
    // Checked before S is first touched, so a mode of the wrong size leaves the scale as it was.
    if (sum != n) throw WRONG_MODE_SIZE(Raise_Point(Unit, 52));
    // Read before the deletion, which in the complement case removes degree N.
    const Pitch period = Scale_Bounded::Period(s);
    // The marks count from the mode's starting degree, so the rotation has to come before the
    // deletion.
    if (found.Start != 0) Scale_Bounded::Rotate(s, found.Start);
    Scale_Utilities::Delete_Unselected(s, keep);
    // The degrees a mode leaves out never hold the period: it closes them again.
    if (complement) Scale_Bounded::Append(s, period);
    return found.Matches;
}

// Overwrites the caller's steps with their running sums: 2 2 1 becomes 2 4 5, giving 2/1 raised to
// 2/5, 4/5 and 1.
void Mode_From_Steps(Scale& s, Modes::Step_Array& steps) {
    if (steps.Is_Empty()) throw MODE_NOT_FOUND(Raise_Point(Unit, 62));
    if (steps.Length() > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 63));
    int32_t sum = 0;
    for (int32_t i = steps.First(); i <= steps.Last(); ++i) {
        if (__builtin_add_overflow(sum, steps(i), &sum)) throw CONSTRAINT_ERROR(Raise_Point(Unit, 66));
        steps(i) = sum;
    }
    const int32_t total = steps(steps.Last());
    if (total < 1) throw ARGUMENT_ERROR(Raise_Point(Unit, 70));
    // Built apart from S, which changes only once every degree has been formed.
    Scale result(s.Max());
    try {
        for (int32_t i = steps.First(); i <= steps.Last(); ++i) Scale_Bounded::Append(result, Octave_Fraction(steps(i), total));
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 77));
    }
    Scale_Bounded::Copy(result, s);
}

int32_t Mode_Scale(Scale& s, std::string_view pattern) {
    Modes::Step_Array steps(1, s.Max());
    Modes::Found_Mode found{};
    try {
        found = Modes::Find_Mode(pattern, 0, steps);
    } catch (const Modes::ILLEGAL_PATTERN&) {
        throw ILLEGAL_PATTERN(Raise_Point(Unit, 88));
    } catch (const Modes::OVERFLOW&) {
        throw CONSTRAINT_ERROR(Raise_Point(Unit, 90));
    }
    // Cut to the steps found, since the last sum serves as the divisor. Without a match it is
    // empty, and Mode_From_Steps throws MODE_NOT_FOUND.
    Modes::Step_Array mode(1, found.Matches == 0 ? 0 : found.Last);
    for (int32_t i = 1; i <= mode.Last(); ++i) mode(i) = steps(i);
    Mode_From_Steps(s, mode);
    return found.Matches;
}

void Sequence_Mode(Scale& s, int32_t count, double a, double b) {
    try {
        if (count < 1) throw CONSTRAINT_ERROR(Raise_Point(Unit, 100));
        if (count > s.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point(Unit, 101));
        std::vector<int32_t> v(static_cast<size_t>(count));
        // For a count of 4, A = 1.5 and B = 0.5 the values are 2 3 5 6, so the degrees are 2/1
        // raised to 2/6, 3/6, 5/6 and 1.
        for (int32_t k = 1; k <= count; ++k) v[static_cast<size_t>(k - 1)] = Scale_Math::Floor(k * a + b);
        const int32_t last = v.back();
        // The last value divides all the others, so it cannot be 0.
        if (last == 0) throw Math_Exceptions::COMPUTE_ERROR(Raise_Point(Unit, 105));
        Scale result(s.Max());
        for (const int32_t value : v) Scale_Bounded::Append(result, Octave_Fraction(value, last));
        Scale_Bounded::Copy(result, s);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw ARGUMENT_ERROR(Raise_Point(Unit, 112));
    }
}

}  // namespace Make_Scale
