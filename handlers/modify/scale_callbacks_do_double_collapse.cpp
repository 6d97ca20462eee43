// DOUBLE, COLLAPSE, DISCARD and EGALIZE: thin handlers over the scale manipulations.
#include "analysis/harmonicity.hpp"
#include "analysis/scale_intervals.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_callbacks_transform_support.hpp"
#include "handlers/modify/scale_callbacks_transforms.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace SM = Scale_Manipulations;
using namespace Transform_Support;

// Runs a DISCARD form. The harmonicity that chooses between two close degrees has weights for a
// table of primes only: a ratio with a prime beyond it cannot be weighed.
template <class Operation>
void Discarding(int32_t slot, Operation operation) {
    // The harmonicity failure alone is translated here; another exception from the operation
    // passes to the caller unchanged.
    try {
        // The slot travels as a number, not a reference, because it is needed twice: for the scale
        // handed to the operation and for the length step at the end.
        operation(Scale_Desktop::Slot(slot));
    } catch (const Harmonicity::PRIME_ERROR&) {
        throw Harmonicity::ARGUMENT_ERROR("a prime beyond the harmonicity table");
    }
    // Reached after a completed operation only, since both ways of failing leave by an exception.
    Scale_Desktop::Length_Or_Forget(slot);
}

}  // namespace

// The meaning of P2 depends on Mean. For Golden and Mediant it is the start degree and the number
// of parts stays 2; for the other kinds it is the number of parts. So P2 = 3 gives parts 2, start
// 3 with Golden, but parts 3, start 0 otherwise. The cast is unchecked, so callers must pass the
// number of an existing Mean_Kind.
void Do_Double(std::string_view P1, std::string_view P2, std::string_view P3, int Mean) {
    const auto kind = static_cast<SM::Mean_Kind>(Mean);
    const bool two_parts = kind == SM::Mean_Kind::Golden || kind == SM::Mean_Kind::Mediant;
    const int32_t span = Degree_Or(P1, 1);
    int32_t parts = 2;
    int32_t start = 0;
    if (two_parts)
        start = Natural_Degree_Or(P2, 0);
    else if (!P2.empty())
        parts = Scale_Desktop::Positive_Parameter(Text_View(P2));
    // A given P3 wins over a start degree that a two-part mean took from P2.
    if (!P3.empty()) start = Natural_Degree_Or(P3, 0);
    try {
        SM::Double_Steps(Scale_Desktop::Current_Scale(), span, kind, parts, start);
    } catch (const Scale_Utilities::ARGUMENT_ERROR&) {
        // A refusal is reported, not thrown, so the handler returns normally and has to clear the
        // changed flag itself.
        Report_Error(kind == SM::Mean_Kind::Mediant ? "Scale has not all rational pitches" : "Invalid argument for operation");
        Globals::Scale_Changed = false;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        // A mean that needs exact ratios met a real pitch.
        Report_Error(kind == SM::Mean_Kind::Mediant ? "Scale has not all rational pitches" : "Invalid argument for operation");
        Globals::Scale_Changed = false;
    } catch (const CONSTRAINT_ERROR&) {
        // A range failure inside the manipulation becomes an ordinary parameter error, because the
        // degrees came from the user's text.
        throw Scale_Desktop::PARAMETER_ERROR("a degree out of range");
    }
}

// The span, 1 when P1 is empty, is read before the slot text, so a malformed span is refused
// first.
void Do_Collapse(std::string_view P1, std::string_view P2) {
    const int32_t span = Degree_Or(P1, 1);
    SM::Collapse(Slot_Of(P2), span);
}

void Do_Collapse_All(std::string_view P1) { SM::Collapse_All(Slot_Of(P1), Scale_Desktop::Max_Scale_Size()); }

// Builds the comma list of the current scale in a local scale and copies it to the target last.
// The target may be the current scale itself, which must stay intact while it is being read, and a
// failed search leaves the target as it was.
void Do_Collapse_Commas(std::string_view P1) {
    Scale_Bounded::Scale& target = Slot_Of(P1);
    Scale_Bounded::Scale commas(Scale_Desktop::Max_Scale_Size());
    try {
        Scale_Intervals::Comma_List(Scale_Desktop::Current_Scale(), commas);
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
        // Commas are found between exact ratios only.
        throw Scale_Utilities::ARGUMENT_ERROR("a scale with a real pitch has no comma list");
    }
    Scale_Bounded::Copy(commas, target);
}

void Do_Collapse_Erect(std::string_view P1, bool Add) { SM::Erect(Slot_Of(P1), Add); }

// The interval is read before the slot is looked up. Discarding runs the lambda at once, so
// capturing the local interval by reference holds.
void Do_Discard(std::string_view P1, std::string_view P2, bool Equal) {
    const Pitches::Pitch interval = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    Discarding(Checked_Slot(P2), [&](Scale_Bounded::Scale& s) {
        if (Equal)
            SM::Discard_Equal(s, interval);
        else
            SM::Discard_Pitches(s, interval);
    });
}

void Do_Discard_Nonsuper(std::string_view P1) {
    Discarding(Checked_Slot(P1), [](Scale_Bounded::Scale& s) { SM::Discard_Non_Superparticular(s); });
}

// The rank has to read as a positive number; the refusal comes before the slot text is examined.
void Do_Discard_Ranking(std::string_view P1, std::string_view P2) {
    const int32_t rank = Scale_Desktop::Positive_Parameter(Text_View(P1));
    Discarding(Checked_Slot(P2), [&](Scale_Bounded::Scale& s) { SM::Discard_Ranking(s, rank); });
}

void Do_Discard_Smallest(std::string_view P1) {
    Discarding(Checked_Slot(P1), [](Scale_Bounded::Scale& s) { SM::Discard_Smallest(s); });
}

// Does not go through Discarding, because its failures differ: the absence of a solution is a
// warning about the scales, not an error in an argument.
void Do_Discard_Temper(std::string_view P1, std::string_view P2) {
    Scale_Bounded::Scale kept(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P1, kept, false);
    const int32_t slot = Checked_Slot(P2);
    try {
        SM::Discard_Temper(Scale_Desktop::Slot(slot), kept);
    } catch (const SM::NO_SOLUTION&) {
        // Both exceptions mean the same to the user. The early return also skips the length step,
        // since no degrees were discarded.
        Report_Warning("No solution");
        Globals::Scale_Changed = false;
        return;
    } catch (const SM::UNBOUNDED_SIMPLEX&) {
        Report_Warning("No solution");
        Globals::Scale_Changed = false;
        return;
    }
    Scale_Desktop::Length_Or_Forget(slot);
}

void Do_Egalize(std::string_view P1, std::string_view P2) {
    // The text is read as a ratio but carried as a double, so the manipulation works with a
    // floating-point factor.
    const double factor = Scale_Desktop::Whole_Ratio_Parameter(Text_View(P1));
    const int32_t slot = Checked_Slot(P2);
    SM::Egalize(Scale_Desktop::Slot(slot), factor);
}

void Do_Egalize_Schroter(std::string_view P1) { SM::Egalize_Proportional(Scale_Desktop::Slot(Checked_Slot(P1))); }

}  // namespace Scale_Callbacks
