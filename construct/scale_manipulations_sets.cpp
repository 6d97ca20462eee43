#include <vector>

#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

namespace {

using Pitches::Pitch;
using Scale_Bounded::Pitch_Of;
using Scale_Bounded::Scale;
using Scale_Utilities::Nearest_Degree;

// Deletes from S every degree whose containment in B is Contained.
void Delete_Where(Scale& s, const Scale& b, bool contained) {
    Scale result = s;
    int32_t i = 1;
    while (i <= result.Count()) {
        if (Scale_Bounded::Contains(Pitch_Of(result, i), b) == contained)
            Scale_Bounded::Delete(result, i);
        else
            ++i;
    }
    Scale_Bounded::Copy(result, s);
}

}  // namespace

void Merge_Scales(Scale& s, const Scale& b) {
    Scale result(Checked::Add(s.Count(), b.Count()));
    Scale_Bounded::Copy(s, result);
    for (int32_t j = 1; j <= b.Count(); ++j) Scale_Bounded::Append(result, Pitch_Of(b, j));
    Scale_Utilities::Remove_Duplicates(result, 1.0e-10);
    Scale_Bounded::Copy(result, s);
}

void Remove_Common(Scale& s, const Scale& b) { Delete_Where(s, b, true); }

void Keep_Common(Scale& s, const Scale& b) { Delete_Where(s, b, false); }

void Extend_Scale(Scale& s, int32_t n) {
    const int32_t count = s.Count();
    if (n == count) return;
    Scale result(s.Max());
    if (n < count) {
        // The first N degrees as they read, whatever the stored form.
        Scale_Bounded::Copy(s, result);
        Scale_Bounded::Normalize(result);
        Scale_Bounded::Set_Length(result, n);
    } else {
        Scale_Bounded::Set_Length(result, n);
        for (int32_t j = 1; j <= n; ++j) Scale_Bounded::Set_Pitch(result, j, Pitch_Of(s, j));
    }
    Scale_Bounded::Copy(result, s);
}

void Select_Nearest(Scale& s, const Scale& m) {
    const int32_t k = m.Count();
    if (k == 0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 1098));
    // A quarter of a cent: a model degree halfway between two degrees (or up to this much below
    // halfway) goes to the upper one.
    const Pitch q = Pitches::From_Octaves(0.00020833333333333335);
    Scale result(s.Max());
    Scale_Bounded::Set_Length(result, k);
    for (int32_t j = 1; j <= k; ++j) {
        const Pitch model = Pitch_Of(m, j);
        const Pitch raised = Pitches::Multiply(model, q);
        const int32_t a = Nearest_Degree(s, Pitches::Multiply(raised, q));
        const int32_t b = Nearest_Degree(s, raised);
        const int32_t chosen = a == b ? b : Nearest_Degree(s, model);
        Scale_Bounded::Set_Pitch(result, j, Pitch_Of(s, chosen));
    }
    Scale_Bounded::Copy(result, s);
}

void Replace_By_Model(Scale& s, const Scale& m) {
    const int32_t n = s.Count();
    const int32_t k = m.Count();
    // Which model degrees are the nearest of some degree of S.
    std::vector<bool> chosen(static_cast<size_t>(k) + 1, false);
    for (int32_t j = 1; j <= n; ++j) chosen[static_cast<size_t>(Nearest_Degree(m, Pitch_Of(s, j)))] = true;
    // r(i): the degree of S nearest to such a model degree i, else 0.
    std::vector<int32_t> r(static_cast<size_t>(k) + 1, 0);
    for (int32_t i = 1; i <= k; ++i)
        if (chosen[static_cast<size_t>(i)]) r[static_cast<size_t>(i)] = Nearest_Degree(s, Pitch_Of(m, i));
    Scale result = s;
    for (int32_t i = 1; i <= k; ++i) {
        const int32_t c = r[static_cast<size_t>(i)];
        if (c != 0 && (i == 1 || c != r[static_cast<size_t>(i - 1)]))
            Scale_Bounded::Set_Pitch(result, c, Pitch_Of(m, Nearest_Degree(m, Pitch_Of(result, c))));
    }
    Scale_Bounded::Copy(result, s);
}

void Delete_By_Model(Scale& s, const Scale& m) {
    const int32_t n = s.Count();
    Scale_Utilities::Selection keep{1, std::vector<bool>(static_cast<size_t>(n), true)};
    for (int32_t j = 1; j <= m.Count(); ++j) keep.Keep[static_cast<size_t>(Nearest_Degree(s, Pitch_Of(m, j)) - 1)] = false;
    if (n > 0) keep.Keep[static_cast<size_t>(n - 1)] = true;
    Scale_Utilities::Delete_Unselected(s, keep);
}

}  // namespace Scale_Manipulations
