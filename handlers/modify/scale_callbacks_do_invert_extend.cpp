// INVERT, FLIP, EXTEND, EXCHANGE and EXPONENTIATE: thin handlers over the scale manipulations.
#include <cmath>

#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_transform_support.hpp"
#include "handlers/modify/scale_callbacks_transforms.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using namespace Transform_Support;
using Scale_Bounded::Scale;

// The most pitches a chord of EXTEND/CHORD may have.
constexpr int32_t Max_Chord_Pitches = 19;

// Declared noreturn so that a function with a result, such as Position_Slot, may end a path with
// this call instead of a return.
[[noreturn]] void Position_Error() { throw Scale_Bounded::POSITION_ERROR("a refused degree"); }

// Runs Read; a reader's refusal of the text, or a negative result, is an illegal position.
template <class Reader>
int32_t Position(Reader read) {
    // The reader is a callable, so that its parsing happens inside the try block; a value computed
    // by the caller beforehand would throw past it. Zero is accepted, -1 is refused, and the upper
    // bound is left to the code that knows the scale.
    int32_t d = 0;
    try {
        d = read();
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        Position_Error();
    }
    if (d < 0) Position_Error();
    return d;
}

// The slot of a degree-taking INVERT form: a malformed slot text is an illegal position too.
Scale& Position_Slot(std::string_view text) {
    // Slot_Of returns a reference into the scale memories, so the caller changes the chosen slot
    // directly.
    try {
        return Slot_Of(text);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        Position_Error();
    }
}

// Runs a step rearrangement whose range failures are illegal positions.
template <class Operation>
void As_Position(Operation operation) {
    // Exceptions other than this argument error keep their type on the way to the caller.
    try {
        operation();
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Position_Error();
    }
}

// The base of EXPONENTIATE: empty = 2/1; it must lie above 1/1.
Pitches::Pitch Exponent_Base(std::string_view text) {
    const Pitches::Pitch base = text.empty() ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(Text_View(text));
    // Written as a negated comparison so that a NaN logarithm is refused as well. A base of 1/1
    // has logarithm 0 and fails; 3/2, at about 0.585, passes.
    if (!(Pitches::Log2_Of(base) > 0.0)) throw Scale_Utilities::ARGUMENT_ERROR("a base not above 1/1");
    return base;
}

}  // namespace

// The parameters shift with the form. With Interval, P1 is the degree of the mirror and P2 the
// slot. Without it, an empty P1 inverts the whole current scale and leaves P2 and P3 unread;
// otherwise P1 and P2 are the two degrees and P3 is the slot.
void Do_Invert(std::string_view P1, std::string_view P2, std::string_view P3, bool Interval) {
    if (Interval) {
        const int32_t k = Position([&] { return Scale_Desktop::Degree_Number(Text_View(P1)); });
        Scale& s = Position_Slot(P2);
        As_Position([&] { Scale_Utilities::Mirror_Steps(s, k); });
        return;
    }
    if (P1.empty()) {
        Scale_Utilities::Invert(Scale_Desktop::Current_Scale());
        return;
    }
    const int32_t i = Position([&] { return Scale_Desktop::Degree_Number(Text_View(P1)); });
    // The second degree may be left out and then counts as 0.
    const int32_t j = Position([&] { return Degree_Or(P2, 0); });
    Scale& s = Position_Slot(P3);
    As_Position([&] { Scale_Utilities::Invert_Between(s, i, j); });
}

void Do_Invert_Repeat(std::string_view P1, std::string_view P2) {
    const int32_t k = Scale_Desktop::Degree_Number(Text_View(P1));
    // A group needs at least one step, so 0 and negative numbers are illegal positions. Text that
    // does not read keeps its parameter error here, because the number is not read through
    // Position.
    if (k < 1) Position_Error();
    Scale_Utilities::Reverse_Step_Groups(Slot_Of(P2), k);
}

// The merge needs the original and its inversion side by side, so the inversion is made on a copy
// while the slot keeps the original pitches until the merge.
void Do_Invert_Merge(std::string_view P1) {
    Scale& s = Slot_Of(P1);
    Scale mirror(Scale_Desktop::Max_Scale_Size());
    Scale_Bounded::Copy(s, mirror);
    Scale_Utilities::Invert(mirror);
    SM::Merge_Scales(s, mirror);
}

void Do_Invert_Arithmetic(std::string_view P1, bool Harmonic) {
    Scale& s = Slot_Of(P1);
    if (Harmonic)
        SM::Invert_Harmonic(s);
    else
        SM::Invert_Arithmetic(s);
}

void Do_Flip(std::string_view P1, std::string_view P2, std::string_view P3) {
    const int32_t p = Scale_Desktop::Positive_Parameter(Text_View(P1));
    const int32_t q = Scale_Desktop::Positive_Parameter(Text_View(P2));
    const int32_t slot = Checked_Slot(P3);
    // A refused prime is reported and not thrown, so the changed flag has to be cleared by hand
    // before the normal return.
    try {
        SM::Flip_Primes(Scale_Desktop::Slot(slot), p, q);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        Report_Error("Not a prime or too high a prime number");
        Globals::Scale_Changed = false;
    }
}

// With Absolute, P1 is a pitch to be reached; with Relative, a ratio to the current length;
// otherwise the new number of notes itself. The slot is checked before P1 is read in each form.
void Do_Extend(std::string_view P1, std::string_view P2, bool Relative, bool Absolute) {
    const int32_t slot = Checked_Slot(P2);
    Scale& s = Scale_Desktop::Slot(slot);
    if (Absolute) {
        const Pitches::Pitch p = Scale_Desktop::Pitch_Parameter(Text_View(P1));
        // A period that does not rise would never carry the degrees up to the target, and the
        // search would run on to the capacity. Such a scale is left as it is.
        if (Scale_Bounded::Period_Octaves(s) > 0.0) {
            // Finds the first degree that is not below the target, starting at the present size,
            // so this form does not shorten a scale. With 12 equal steps to 2/1 and a target of
            // 3/1, about 1902 cents, degree 19 at 1900 cents is still below and the search stops
            // at 20.
            int32_t i = s.Count();
            while (i < Scale_Desktop::Max_Scale_Size() && Pitches::Less(Scale_Bounded::Pitch_Of(s, i), p)) ++i;
            SM::Extend_Scale(s, i);
            // An exact target replaces the approximation that reached it.
            if (Pitches::Equal(Scale_Bounded::Period(s), p)) Scale_Bounded::Set_Pitch(s, i, p);
        }
    } else {
        int32_t count;
        if (Relative) {
            // Three halves of 12 notes give 18; three halves of 7 give 10.5, which the rounding
            // below turns into 11.
            const double product = Scale_Desktop::Ratio_Parameter(Text_View(P1)) * Scale_Desktop::Current_Length();
            // The negated test refuses NaN along with negative products.
            if (!(product >= 0.0)) throw Scale_Desktop::PARAMETER_ERROR("a negative note count");
            // Must come before the conversion to an integer, which is undefined for a double
            // outside the range of int32_t.
            if (product > Scale_Desktop::Max_Scale_Size()) throw Scale_Bounded::OVERFLOW("a note count beyond the capacity");
            count = static_cast<int32_t>(std::floor(product + 0.5));
        } else {
            count = Scale_Desktop::Natural_Parameter(Text_View(P1));
        }
        // An empty scale has no period to continue.
        if (s.Count() == 0 && count > 0) throw Scale_Empty_Error("nothing to extend");
        SM::Extend_Scale(s, count);
    }
    Scale_Desktop::Length_Or_Forget(slot);
}

// The chord is read into a small scale of its own, which limits it to Max_Chord_Pitches, and is
// normalized before it is handed over as an array.
void Do_Extend_Chord(std::string_view P1, std::string_view P2) {
    const int32_t k = Scale_Desktop::Positive_Parameter(Text_View(P1));
    Scale chord(Max_Chord_Pitches);
    Scale_Desktop::Scale_From_Text(chord, String_Utilities::Strip_Quotes(Text_View(P2)), false);
    Scale_Bounded::Normalize(chord);
    SM::Extend_Chord(Scale_Desktop::Current_Scale(), Scale_Bounded::To_Array(chord), k);
}

void Do_Extend_Children(std::string_view P1) {
    const int32_t slot = Checked_Slot(P1);
    SM::Extend_Children(Scale_Desktop::Slot(slot));
}

void Do_Extend_Parents(std::string_view P1) {
    const int32_t slot = Checked_Slot(P1);
    SM::Extend_Parents(Scale_Desktop::Slot(slot));
}

// Children and parents are both derived from the untouched original, each in its own copy; running
// one on the result of the other would give a different set. The slot is replaced by the merged
// result at the very end, so an exception on the way leaves it as it was.
void Do_Extend_Children_Parents(std::string_view P1) {
    Scale& s = Scale_Desktop::Slot(Checked_Slot(P1));
    Scale parents(Scale_Desktop::Max_Scale_Size());
    Scale_Bounded::Copy(s, parents);
    Scale children = s;
    SM::Extend_Children(children);
    SM::Extend_Parents(parents);
    SM::Merge_Scales(children, parents);
    s = std::move(children);
}

void Do_Exchange_Pos(std::string_view P1, std::string_view P2, std::string_view P3, bool Interval) {
    const int32_t i = Position([&] { return Scale_Desktop::Degree_Number(Text_View(P1)); });
    const int32_t j = Position([&] { return Scale_Desktop::Degree_Number(Text_View(P2)); });
    Scale& s = Scale_Desktop::Slot(Checked_Slot(P3));
    // Both upper bounds are checked here because Position knows nothing of the scale's size. The
    // last degree, equal to the count, is still allowed.
    if (i > s.Count() || j > s.Count()) Position_Error();
    if (Interval) {
        // Steps are numbered from 1: step i leads from degree i - 1 to degree i.
        if (i < 1 || j < 1) Position_Error();
        As_Position([&] { SM::Exchange_Steps(s, i, j); });
    } else {
        // Degree 0 is not refused by the checks above; it is up to Swap to accept it or to fail,
        // and its argument error becomes an illegal position.
        As_Position([&] { Scale_Bounded::Swap(s, i, j); });
    }
}

void Do_Exchange_Equal(std::string_view P1, std::string_view P2, std::string_view P3) {
    const Pitches::Pitch a = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const Pitches::Pitch b = Scale_Desktop::Pitch_Parameter(Text_View(P2));
    Scale& s = Scale_Desktop::Slot(Checked_Slot(P3));
    // An empty slot counts as a bad parameter here, and is found after both intervals have been
    // read.
    if (s.Count() == 0) throw Scale_Desktop::PARAMETER_ERROR("an empty scale");
    SM::Exchange_Equal_Steps(s, a, b);
}

// Both forms work on the current scale. The plain form needs an exponent and does not look at P3;
// the logarithmic form takes 1 for a missing exponent and reads a first degree from P3.
void Do_Exponentiate(std::string_view P1, std::string_view P2, std::string_view P3, bool Logarithmic) {
    Scale& s = Scale_Desktop::Current_Scale();
    if (!Logarithmic) {
        const double x = Scale_Desktop::Real_Parameter(Text_View(P1));
        SM::Exponentiate(s, x, Exponent_Base(P2));
        return;
    }
    const double x = P1.empty() ? 1.0 : Scale_Desktop::Real_Parameter(Text_View(P1));
    const Pitches::Pitch base = Exponent_Base(P2);
    const int32_t first = Natural_Degree_Or(P3, 0);
    SM::Exponentiate_Logarithmic(s, x, base, first);
}

}  // namespace Scale_Callbacks
