// The reduction of a scale to a mode of its degrees.
#include "construct/make_scale_mark_mode.hpp"

#include <algorithm>

#include "foundation/errors.hpp"
#include "foundation/indexed_array.hpp"
#include "model/modes.hpp"
#include "model/scale_utilities.hpp"

namespace Make_Scale {

namespace {

struct Looked_Up {
    Modes::Found_Mode found;
    Modes::Step_Array steps;
};

// The mode for a scale of N degrees; the failures of the catalogue become those of Make_Scale.
Looked_Up Look_Up(std::string_view pattern, int32_t n) {
    Looked_Up result{{0, 0, 0}, Modes::Step_Array(1, std::max(n, Modes::Max_Mode_Size()))};
    try {
        result.found = Modes::Find_Mode(pattern, n, result.steps);
    } catch (const Modes::ILLEGAL_PATTERN&) {
        throw ILLEGAL_PATTERN(Raise_Point("make_scale", 2811));
    } catch (const Orvel_Error&) {
        throw WRONG_MODE_SIZE(Raise_Point("make_scale", 2813));
    }
    return result;
}

}  // namespace

int32_t Mark_Mode_Degrees(Scale& s, std::string_view pattern, bool complement) {
    const int32_t n = Scale_Bounded::Length(s);
    Scale_Utilities::Selection keep;
    keep.First = 1;
    keep.Keep.assign(static_cast<size_t>(std::max(n, 0)), complement);

    const Looked_Up mode = Look_Up(pattern, n);
    const int32_t steps = mode.found.Matches == 0 ? 0 : mode.found.Last - mode.steps.First() + 1;
    if (steps <= 0) throw MODE_NOT_FOUND(Raise_Point("make_scale", 2820));

    int64_t sum = 0;
    for (int32_t k = mode.steps.First(); k <= mode.found.Last; ++k) {
        sum += mode.steps(k);
        if (n <= 0) continue;
        int64_t degree = sum % n;
        if (degree < 0) degree += n;
        if (degree == 0) degree = n;
        keep.Keep[static_cast<size_t>(degree - 1)] = !complement;
    }
    if (sum != n) throw WRONG_MODE_SIZE(Raise_Point("make_scale", 2829));

    const Pitches::Pitch period = Scale_Bounded::Period(s);
    Scale_Bounded::Rotate(s, mode.found.Start);
    Scale_Utilities::Delete_Unselected(s, keep);
    // The complement leaves out degree 0 and the period, which belong to every mode: the period
    // comes back as the last degree.
    if (complement) Scale_Bounded::Append(s, period);
    return mode.found.Matches;
}

}  // namespace Make_Scale
