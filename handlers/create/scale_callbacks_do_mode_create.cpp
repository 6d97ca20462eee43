// The MODE forms that build a scale from a mode's step pattern: one interval per step size,
// asked (MODE/CREATE), taken from a scale (MODE/SCALE) or solved from target intervals
// (MODE/SOLVE); the equal-tempered mode, the weighted division of a period, the mode of a
// linear sequence, the mode in every key of the current scale and the scale of note names.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "construct/make_scale.hpp"
#include "construct/scale_manipulations.hpp"
#include "desktop/scale_bounded_presentations.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/create/scale_callbacks_patterns.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/modes.hpp"
#include "model/scale_math.hpp"
#include "model/scale_matrix.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Callbacks {

using Pitches::Pitch;
using Scale_Bounded::Scale;

// Looks the text up through Find_Mode, which fills a buffer of Max_Scale_Size steps, then keeps
// only the part in use. Sizes holds the distinct step sizes in ascending order: steps 2 2 1 2 2 2
// 1 give Sizes 1 2. The commands below ask or take one value per entry of Sizes, so their values
// run parallel to it.
Resolved_Mode Resolve_Mode(std::string_view text) {
    Resolved_Mode mode;
    Modes::Step_Array out(1, Scale_Desktop::Max_Scale_Size());
    Modes::Found_Mode found{};
    try {
        found = Modes::Find_Mode(text, 0, out);
    } catch (const Modes::ILLEGAL_PATTERN&) {
        throw Make_Scale::ILLEGAL_PATTERN(Raise_Point("scale_callbacks", 3601));
    } catch (const Modes::OVERFLOW&) {
        throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 3603));
    }
    // A match without a single step counts as not found, so callers can rely on at least one step.
    if (found.Matches == 0 || found.Last < out.First()) throw Make_Scale::MODE_NOT_FOUND(Raise_Point("scale_callbacks", 3605));
    // Trimmed to the steps found, because the loops below run to Steps.Last() and the capacity
    // checks use Steps.Length().
    mode.Steps = Modes::Step_Array(1, found.Last);
    for (int32_t i = 1; i <= found.Last; ++i) mode.Steps(i) = out(i);
    mode.Start = found.Start;
    mode.Matches = found.Matches;
    for (int32_t i = 1; i <= found.Last; ++i) mode.Sizes.push_back(out(i));
    // The sort has to come first: unique drops only neighbouring duplicates, and Size_Index
    // searches Sizes by bisection.
    std::sort(mode.Sizes.begin(), mode.Sizes.end());
    mode.Sizes.erase(std::unique(mode.Sizes.begin(), mode.Sizes.end()), mode.Sizes.end());
    return mode;
}

namespace {

// Position of a step size in Sizes, counted from 0, and so in the parallel intervals or weights.
// The step must come from the same mode; for another value lower_bound would give the next larger
// size or a position past the end.
size_t Size_Index(const Resolved_Mode& mode, int32_t step) {
    return static_cast<size_t>(std::lower_bound(mode.Sizes.begin(), mode.Sizes.end(), step) - mode.Sizes.begin());
}

// The current scale becomes the mode: from 1/1 each step multiplies by the interval of its size.
void Build_Mode(const Resolved_Mode& mode, const std::vector<Pitch>& intervals, const Scale* reference) {
    Scale result(Scale_Desktop::Max_Scale_Size());
    // Tested before the first degree is appended, with the current scale still untouched.
    if (mode.Steps.Length() > result.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 3620));
    Pitch running = Pitches::Unison;
    for (int32_t k = 1; k <= mode.Steps.Last(); ++k) {
        // Degrees are running products and 1/1 itself is not stored. With 16/15 for 1 step and 9/8
        // for 2, the steps 2 2 1 give 9/8, 81/64 and 27/20; the last product closes the scale.
        running = running * intervals[Size_Index(mode, mode.Steps(k))];
        Scale_Bounded::Append(result, running);
    }
    // Only Solve_Mode_Steps passes a reference, its target scale. This works on the result before
    // it is copied to the current scale.
    if (reference != nullptr) Scale_Manipulations::Assume_Ratios(result, *reference, false);
    Scale_Bounded::Copy(result, Scale_Desktop::Current_Scale());
    Scale_Desktop::Clear_Description(0);
    Warn_More_Mode_Matches(mode.Matches, true);
}

std::string Steps_Prompt(std::string_view head, int32_t size, std::string_view tail) {
    return std::string(head) + Int_Utilities::Image(size) + std::string(tail);
}

}  // namespace

// Solving is passed on whole, as Solve_Mode_Steps has its own Checked frame. Otherwise each
// distinct step size gets one interval, from the given scale or, when that text is empty, from the
// user.
void Do_Mode_Create(std::string_view Scale_Text, std::string_view Mode, bool Solve) {
    if (Solve) {
        Solve_Mode_Steps(Scale_Text, Mode);
        return;
    }
    Checked([&] {
        Scale work(Scale_Desktop::Max_Scale_Size());
        const bool loaded = !Scale_Text.empty();
        if (loaded) {
            Load_Scale_Argument(Scale_Text, work, false);
            // An empty scale has no intervals to give: every step would be the unison.
            if (Scale_Bounded::Length(work) == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 3638));
        }
        // Resolved ahead of the questions: they are put once per entry of Sizes, and an unknown
        // mode fails before anything is asked.
        const Resolved_Mode mode = Resolve_Mode(Mode);
        std::vector<Pitch> intervals;
        // Sizes ascend, so degree 1 of the loaded scale goes to the smallest step, degree 2 to the
        // next, and so on.
        for (size_t j = 0; j < mode.Sizes.size(); ++j) {
            if (loaded)
                intervals.push_back(Scale_Bounded::Pitch_Of(work, static_cast<int32_t>(j + 1)));
            else
                intervals.push_back(
                    Scale_Desktop::Pitch_Parameter(Ask(Steps_Prompt("Enter interval for", mode.Sizes[j], " steps: "))));
        }
        Build_Mode(mode, intervals, nullptr);
    });
}

// Finds the interval of each step size from target intervals by solving linear equations in
// octaves, one row per target and one unknown per size. For sizes 1 and 2 with targets 3/2 (counts
// 1 and 3) and 2/1 (counts 2 and 5), the solution is about 0.0752 and 0.1699 octaves, the sizes of
// 256/243 and 9/8.
void Solve_Mode_Steps(std::string_view Scale_Text, std::string_view Mode) {
    Checked([&] {
        Scale target(Scale_Desktop::Max_Scale_Size());
        Load_Scale_Argument(Scale_Text, target, false);
        if (Scale_Bounded::Length(target) == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 3650));
        const Resolved_Mode mode = Resolve_Mode(Mode);
        const int32_t n = static_cast<int32_t>(mode.Sizes.size());
        // The matrix must be square, so the number of targets has to equal the number of distinct
        // sizes; each mismatch has its own message.
        if (Scale_Bounded::Length(target) < n) {
            Report_Error("Number of target intervals less than number of different mode steps");
            return;
        }
        if (Scale_Bounded::Length(target) > n) {
            Report_Error("Number of target intervals more than number of different mode steps");
            return;
        }
        Scale_Matrix::Real_Matrix counts(1, n, 1, n, 0.0);
        Scale_Matrix::Real_Vector sizes(1, n, 0.0);
        for (int32_t r = 1; r <= n; ++r) {
            const std::string interval = Pitches::Image(Scale_Bounded::Pitch_Of(target, r), true, 3);
            for (int32_t j = 1; j <= n; ++j)
                counts(r, j) = Scale_Desktop::Ratio_Parameter(Ask(Steps_Prompt(
                    "Enter count of interval of", mode.Sizes[static_cast<size_t>(j - 1)], " steps making" + interval + ": ")));
            // Taken in octaves, a logarithmic measure, so that a product of intervals becomes the
            // sum that the row expresses.
            sizes(r) = Scale_Bounded::Octaves_Of(target, r);
        }
        std::vector<Pitch> intervals;
        try {
            Scale_Matrix::Pivot_Vector pivots(1, n, 0);
            Scale_Matrix::Lu_Decompose(counts, pivots);
            const Scale_Matrix::Real_Vector x = Scale_Matrix::Lu_Solve(counts, pivots, sizes);
            for (int32_t j = 1; j <= n; ++j) {
                // An infinite or undefined value must not be turned into a pitch.
                if (!std::isfinite(x(j))) throw Make_Scale::NO_SOLUTION(Raise_Point("scale_callbacks", 3672));
                intervals.push_back(Pitches::From_Octaves(x(j)));
            }
        } catch (const Control_C::Control_C&) {
            // An interruption by the user passes on unchanged; this clause stands before the
            // general one so that it is not reported as "No solution".
            throw;
        } catch (const Orvel_Error&) {
            Report_Error("No solution");
            return;
        }
        // Kept outside the try block, so that an overflow while building is not reported as "No
        // solution".
        Build_Mode(mode, intervals, &target);
    });
}

// Mode_Scale takes the mode text itself and fills the current scale; the number of matches it
// returns is kept for the warning after the description is cleared.
void Do_Mode_Equal(std::string_view Mode) {
    int32_t matches;
    try {
        matches = Make_Scale::Mode_Scale(Scale_Desktop::Current_Scale(), Mode);
    } catch (const CONSTRAINT_ERROR&) {
        throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 3690));
    }
    Scale_Desktop::Clear_Description(0);
    Warn_More_Mode_Matches(matches, true);
}

// Divides the period logarithmically in proportion to a factor for each step size. With period
// 2/1, steps 2 2 1 and factors 1 for 1 step and 2 for 2 steps, the total is 5 and the degrees are
// 2^(2/5), 2^(4/5) and 2/1.
void Do_Mode_Factor(std::string_view Mode) {
    try {
        const Pitch period = Scale_Desktop::Pitch_Parameter(Ask("Enter octave: "));
        const Resolved_Mode mode = Resolve_Mode(Mode);
        std::vector<double> weights;
        for (const int32_t d : mode.Sizes)
            weights.push_back(Scale_Desktop::Ratio_Parameter(Ask(Steps_Prompt("Enter factor for", d, " steps: "))));
        double total = 0.0;
        // Summed over the steps and not over Sizes, so a size that occurs several times counts
        // each time.
        for (int32_t k = 1; k <= mode.Steps.Last(); ++k) total += weights[Size_Index(mode, mode.Steps(k))];
        // The total is the divisor of every exponent below.
        if (total == 0.0) throw Make_Scale::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 3705));
        Scale result(Scale_Desktop::Max_Scale_Size());
        if (mode.Steps.Length() > result.Max()) throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 3707));
        double running = 0.0;
        // Stops one step short: the last degree is appended as the period itself, which keeps it
        // exact instead of a floating-point power.
        for (int32_t k = 1; k < mode.Steps.Last(); ++k) {
            running += weights[Size_Index(mode, mode.Steps(k))];
            Scale_Bounded::Append(result, Pitches::Power_Float(period, running / total));
        }
        Scale_Bounded::Append(result, period);
        Scale_Bounded::Copy(result, Scale_Desktop::Current_Scale());
        Scale_Desktop::Clear_Description(0);
        Warn_More_Mode_Matches(mode.Matches, true);
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", 3718));
    }
}

// An empty offset counts as 0. Range errors and overflows, whether from reading the parameters or
// from the generator, all leave as ARGUMENT_ERROR, and the description is then not cleared.
void Do_Mode_Sequence(std::string_view Size, std::string_view Slope, std::string_view Offset) {
    try {
        const int32_t n = Scale_Desktop::Checked_Degree_Number(Size);
        const double a = Scale_Desktop::Whole_Ratio_Parameter(Slope);
        const double b = Offset.empty() ? 0.0 : Scale_Desktop::Whole_Ratio_Parameter(Offset);
        Make_Scale::Sequence_Mode(Scale_Desktop::Current_Scale(), n, a, b);
    } catch (const CONSTRAINT_ERROR&) {
        throw Make_Scale::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 3730));
    } catch (const Scale_Bounded::OVERFLOW&) {
        throw Make_Scale::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 3732));
    }
    Scale_Desktop::Clear_Description(0);
}

// Stores the mode in each key of the current scale, one key per scale memory from 1 up to the
// number of degrees. An empty scale does nothing.
void Do_Mode_Key(std::string_view Mode, bool Complement) {
    const int32_t n = Scale_Desktop::Current_Length();
    if (n == 0) return;
    Scale work(Scale_Desktop::Max_Scale_Size());
    Scale_Bounded::Copy(Scale_Desktop::Current_Scale(), work);
    Scale key(Scale_Desktop::Max_Scale_Size());
    for (int32_t i = 1; i <= n; ++i) {
        // Tested on each pass, so the keys stored before the memories run out remain.
        if (i > Scale_Desktop::Scale_Count()) {
            Report_Error("No more scale memories");
            return;
        }
        // Each key is reduced before it is stored: a mode that does not fit stores nothing.
        Scale_Bounded::Copy(work, key);
        Make_Scale::Mark_Mode_Degrees(key, Mode, Complement);
        Scale_Bounded::Copy(key, Scale_Desktop::Slot(i));
        Scale_Desktop::Clear_Description(i);
        // The rotation accumulates in work: pass i starts from the scale rotated i - 1 times.
        // Marking is done on the copy in key, so work keeps all its degrees for the next pass.
        Scale_Bounded::Rotate(work, 1);
    }
}

// Reads note names separated by blanks, looks each one up in the current scale and rebuilds the
// scale from their pitches in the order typed, relative to the first. Names standing for 3/2 and
// 15/8 give the single degree 5/4.
void Do_Mode_Notation(std::string_view Typed) {
    const std::string unquoted = String_Utilities::Strip_Quotes(Text_View(Typed)).Str();
    const std::string_view Names = unquoted;
    if (Scale_Desktop::Current_Length() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 3760));
    const Scale& current = Scale_Desktop::Current_Scale();
    // One place more than a scale can hold, since the first name becomes 1/1 and is not stored as
    // a degree.
    Scale_Bounded::Pitch_Array named(1, Scale_Desktop::Max_Scale_Size() + 1);
    int32_t count = 0;
    for (size_t i = 0;;) {
        i = Names.find_first_not_of(" \t", i);
        if (i == std::string_view::npos) break;
        // After the last name find_first_of returns npos, which min turns into the end of the
        // text.
        const size_t end = std::min(Names.find_first_of(" \t", i), Names.size());
        const std::string name(Names.substr(i, end - i));
        i = end;
        int32_t degree;
        try {
            degree = Scale_Bounded::Presentations::Degree_Of_Name(Text_View(name), current, Scale_Desktop::Offset_Pitch,
                                                                  Scale_Desktop::Tolerance,
                                                                  Pitch_Notations::Current_Notation);
        } catch (const Scale_Bounded::Presentations::NOT_FOUND&) {
            Report_Error("Note name was not found");
            // The result is copied only after every name has been found, so at this point the
            // current scale is still as it was.
            Globals::Scale_Changed = false;
            return;
        }
        if (count == named.Last()) throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 3778));
        named(++count) = Scale_Bounded::Pitch_Of(current, degree);
    }
    if (count == 0) Illegal_Parameter(3781);
    // The first named pitch becomes the base.
    Scale result(Scale_Desktop::Max_Scale_Size());
    // Starts at the second name; a single name therefore gives a scale without degrees.
    for (int32_t k = 2; k <= count; ++k) Scale_Bounded::Append(result, named(k) / named(1));
    Scale_Bounded::Copy(result, Scale_Desktop::Current_Scale());
}

}  // namespace Scale_Callbacks
