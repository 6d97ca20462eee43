// Shifting part of a scale: by an interval, by a frequency or string-length difference, onto a
// target scale, and re-basing on one of its degrees.
#include "construct/scale_manipulations.hpp"
#include "foundation/control_c.hpp"
#include "model/factor_pitch.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

using Scale_Bounded::Pitch_Of;
using Scale_Bounded::Set_Pitch;

// The pitch of T nearest to P in any period of T, its 1/1 (degree 0) and the degrees of the
// periods below and above among them, so that every degree of a scale is matched to what lies
// nearest to it. ARGUMENT_ERROR "scale_utilities:301" for an empty T, as for the first period.
class Nearest_Target {
public:
    explicit Nearest_Target(const Scale& t) : t_(t), sizes_(t) {
        if (t.Count() == 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_utilities", 301));
    }
    Pitch operator()(const Pitch& p) {
        return Pitch_Of(t_, Scale_Utilities::Nearest_Degree_Any_Period(sizes_, p).Degree);
    }

private:
    const Scale& t_;
    Scale_Utilities::Degree_Octaves sizes_;
};

// Adds F to the frequency ratio of degrees K .. N (Lengths: to the reciprocal of the ratio), the
// base too for K = 0. Message is the raise point of every failure.
void Shift_Linear(Scale& s, const Factors::Factor& f, int32_t k, bool lengths, int message) {
    try {
        if (Factors::To_Long_Float(f) <= -1.0) throw CONSTRAINT_ERROR();
        if (Factors::Is_Zero(f)) return;
        // Ratio R shifted by F in the domain chosen.
        const auto shifted = [&](const Pitch& r) {
            if (!lengths) return Factor_Pitch::To_Pitch(Factors::Add(Factor_Pitch::To_Factor(r), f));
            const Pitch length = Factor_Pitch::To_Pitch(Factors::Add(Factor_Pitch::To_Factor(Pitches::Reciprocal(r)), f));
            return Pitches::Reciprocal(length);
        };
        Scale work = s;
        for (int32_t i = std::max(k, 1); i <= work.Count(); ++i) Set_Pitch(work, i, shifted(Pitch_Of(work, i)));
        if (k == 0) Set_Pitch(work, 0, shifted(Pitches::Unison));
        s = std::move(work);
    } catch (const Control_C::Control_C&) {
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_manipulations", message));
    }
}

}  // namespace

void Shift_Pitches(Scale& s, const Pitch& x, int32_t k) {
    if (k < 0) throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_bounded", 145));
    Scale work = s;
    if (k == 1) {
        // A base moved to 1/X raises every degree, the period included, by X.
        Set_Pitch(work, 0, Pitches::Reciprocal(x));
    } else if (k == 0) {
        Scale_Bounded::Insert(work, 1, Pitches::Unison);
        for (int32_t i = 1; i <= work.Count(); ++i) Set_Pitch(work, i, Pitches::Multiply(Pitch_Of(work, i), x));
    } else {
        Scale_Bounded::Normalize(work);
        for (int32_t i = k; i <= work.Count(); ++i) Set_Pitch(work, i, Pitches::Multiply(Pitch_Of(work, i), x));
    }
    s = std::move(work);
}

void Shift_Frequencies(Scale& s, const Factors::Factor& f, int32_t k) { Shift_Linear(s, f, k, false, 1359); }

void Shift_Lengths(Scale& s, const Factors::Factor& f, int32_t k) { Shift_Linear(s, f, k, true, 1335); }

void Shift_Key(Scale& s, int32_t k) {
    if (k == 0) return;
    if (k < 0 || k > s.Count()) throw Scale_Bounded::POSITION_ERROR(Raise_Point("scale_bounded", 145));
    Scale work = s;
    const Pitch p = Pitch_Of(work, k);
    Set_Pitch(work, 0, p);
    for (int32_t i = 1; i <= work.Count() - 1;) {
        if (Pitches::Is_Unison(Pitch_Of(work, i)))
            Scale_Bounded::Delete(work, i);
        else
            ++i;
    }
    Scale_Bounded::Insert(work, 1, Pitches::Reciprocal(p));
    s = std::move(work);
}

void Shift_Match(Scale& s, const Scale& t, int32_t k) {
    const int32_t n = s.Count();
    Nearest_Target nearest(t);
    Pitch q = Pitches::Unison;
    for (int32_t i = k; i <= n; ++i) {
        const Pitch p = Pitch_Of(s, i);
        q = Pitches::Multiply(q, Pitches::Divide(nearest(p), p));
    }
    if (Pitches::Is_Unison(q)) return;
    Shift_Pitches(s, Pitches::Power_Float(q, 1.0 / (n - k + 1)), k);
}

void Shift_Minimax(Scale& s, const Scale& t, int32_t k) {
    Pitch low = Pitches::From_Float(1.0e10);
    Pitch high = Pitches::From_Float(1.0e-10);
    Nearest_Target nearest(t);
    for (int32_t i = k; i <= s.Count(); ++i) {
        const Pitch p = Pitch_Of(s, i);
        const Pitch r = Pitches::Divide(nearest(p), p);
        if (Pitches::Less(r, low)) low = r;
        if (Pitches::Greater(r, high)) high = r;
    }
    const Pitch x = Pitches::Multiply(low, Pitches::Sqrt(Pitches::Divide(high, low)));
    if (!Pitches::Is_Unison(x)) Shift_Pitches(s, x, k);
}

}  // namespace Scale_Manipulations
