// EQUALTEMP and the commands that divide an interval into a scale.
#include <cmath>
#include <string>

#include "analysis/scale_intervals_coherence.hpp"
#include "analysis/harmonicity.hpp"
#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "handlers/equaltemp/equaltemp_report.hpp"
#include "handlers/equaltemp/scale_callbacks_equaltemp.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;

Pitch Pitch_Or(std::string_view text, const Pitch& default_pitch) {
    return text.empty() ? default_pitch : Scale_Desktop::Pitch_Parameter(text);
}

// The interval a command divides (empty: 2/1). A unison has no size to divide: its steps would
// all be unisons, and no step count of a size could be taken from them.
Pitch Divided_Interval(std::string_view text) {
    const Pitch interval = Pitch_Or(text, Pitches::Octave);
    if (Pitches::Is_Unison(interval)) throw Scale_Utilities::ARGUMENT_ERROR("a unison to divide");
    return interval;
}

// A degree number of at least 1 within 0 .. Max_Scale_Size (OVERFLOW above).
int32_t Division_Count(std::string_view text) {
    const int32_t n = Scale_Desktop::Checked_Degree_Number(text);
    if (n < 1) Illegal_Parameter(5131);
    return n;
}

// The number of divisions of the reports: a degree number of at least 1, or else a real ratio.
struct Divisions {
    // Holds a whole count as a double as well, so the reports take one type. Whole remembers which
    // parse succeeded and decides whether /MISFIT can count upward.
    double Value;
    bool Whole;
};

Divisions Division_Parameter(std::string_view text) {
    int32_t n = 0;
    try {
        // The degree number is tried first, and only its PARAMETER_ERROR leads to the ratio parse.
        // A number that parses but is below 1 is rejected after the try block and not read again
        // as a ratio.
        n = Scale_Desktop::Degree_Number(text);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return {Scale_Desktop::Ratio_Parameter(text), false};
    }
    if (n < 1) Illegal_Parameter(5169);
    return {static_cast<double>(n), true};
}

// EQUALTEMP/DATA, /SHORTDATA and /MISFIT n [interval] [fifth]; /MISFIT reports on n, n + 1, ...
// until the user stops the output.
void Show_Report(std::string_view P1, std::string_view P2, std::string_view P3, bool Short, bool Misfit) {
    // Declared outside the Checked call because the output below needs them. All parameters are
    // parsed there, before Begin_Output.
    Divisions n{};
    double ratio = 0.0;
    int32_t fifth = 0;
    Checked([&] {
        n = Division_Parameter(P1);
        ratio = Divided_Interval(P2).Ratio();
        // 0 stands for no fifth given; the report then keeps its own best fifth.
        fifth = P3.empty() ? 0 : Scale_Desktop::Degree_Number(P3);
    });
    bool go_on = true;
    Scale_Win_Interface::Begin_Output(true);
    // A real division count has no successor to step to, so /MISFIT then gives one report like the
    // other forms. The fifth is passed as 0 because the /MISFIT report leaves out the lines that
    // would adopt it.
    if (!Misfit || !n.Whole) {
        Equaltemp_Report::Do_Show(n.Value, ratio, Misfit ? 0 : fifth, Short, Misfit, go_on);
    } else {
        for (int32_t m = static_cast<int32_t>(n.Value);; ++m) {
            Equaltemp_Report::Do_Show(m, ratio, 0, false, true, go_on);
            // INT32_MAX is tested before the loop increments m, since going past it would be
            // signed overflow. The output can also be stopped at the blank line between two
            // reports.
            if (!go_on || m == INT32_MAX) break;
            if (!Put_Output_Line(" ")) break;
        }
    }
    Scale_Win_Interface::End_Output();
}

// EQUALTEMP/VAL n [interval] [limit]; the limit defaults to the limit prime in use, the one SET
// LIMIT chose (not the settings file's prime count, which SET LIMIT leaves alone).
void Show_Val(std::string_view P1, std::string_view P2, std::string_view P3) {
    Divisions n{};
    double size = 0.0;
    int32_t limit = 0;
    Checked([&] {
        n = Division_Parameter(P1);
        // The size is passed in octaves (log2), whereas Show_Report passes the plain ratio to
        // Do_Show.
        size = Pitches::Log2_Of(Divided_Interval(P2));
        // Need not be a prime: Show_Val_Data moves it up with Next_Prime, so 10 becomes the
        // 11-limit.
        limit = P3.empty() ? Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index)
                           : Scale_Desktop::Positive_Parameter(P3);
    });
    bool done = true;
    Scale_Win_Interface::Begin_Output(true);
    Equaltemp_Report::Show_Val_Data(limit, n.Value, size, done);
    Scale_Win_Interface::End_Output();
}

}  // namespace

// Val is tested first, then Data; Short and Misfit have an effect only in the report. Without
// either, a scale is made, and the third parameter is a scale number with To_Scale and a note
// count without it.
void Do_Equaltemp(std::string_view P1, std::string_view P2, std::string_view P3, int Data, bool Short, bool Misfit,
                  bool To_Scale, bool Val) {
    if (Val) return Show_Val(P1, P2, P3);
    if (Data != 0) return Show_Report(P1, P2, P3, Short, Misfit);
    Checked([&] {
        // Slot 0 is the current scale. With To_Scale the default is slot 1, and the number must
        // not exceed the present scale count, which is checked before the slot is taken.
        const int32_t slot = To_Scale ? (P3.empty() ? 1 : Scale_Desktop::Checked_Scale_Number(P3)) : 0;
        if (To_Scale && slot > Scale_Desktop::Scale_Count()) Illegal_Parameter(5150);
        const Pitch interval = Divided_Interval(P2);
        Scale_Bounded::Scale& target = Scale_Desktop::Slot(slot);
        int32_t n = 0;
        bool whole = true;
        try {
            n = Scale_Desktop::Degree_Number(P1);
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
            whole = false;
        }
        // The third parameter is read as a count only when it is not already the scale number. A
        // count of 0 is accepted, a negative one is not.
        auto count_or = [&](int32_t default_count) {
            if (To_Scale || P3.empty()) return default_count;
            const int32_t count = Scale_Desktop::Degree_Number(P3);
            if (count < 0) Illegal_Parameter(5165);
            return count;
        };
        if (whole) {
            if (n < 1) Illegal_Parameter(5169);
            Make_Scale::Equal_Division(target, n, count_or(n), interval);
        } else {
            const double x = Scale_Desktop::Ratio_Parameter(P1);
            // Written as a negated comparison so that a NaN is refused along with zero and
            // negative values.
            if (!(x > 0.0)) Illegal_Parameter(5173);
            // The default count is rounded up, so 12.5 divisions give 13 notes.
            Make_Scale::Equal_Division_Real(target, x, count_or(Scale_Math::Ceiling(x)), interval);
        }
        // Comes last, so an exception during parsing or construction leaves the old description in
        // place.
        Scale_Desktop::Clear_Description(slot);
    });
}

void Do_Equaltemp_Fractional(std::string_view P1, std::string_view P2) {
    Checked([&] {
        const int32_t n = Division_Count(P1);
        const Pitch interval = Divided_Interval(P2);
        const double r = std::sqrt(interval.Ratio());
        int32_t a = 0;
        try {
            // The n parts are split in the proportion r to 1, with r the square root of the
            // interval's ratio. For 12 and 2/1: 12 * 1.41421 / 2.41421 = 7.03, so a = 7 and the
            // last argument below is 7 - 12 = -5. As r / (r + 1) lies between 0 and 1, a stays
            // within 0 .. n.
            a = Scale_Math::Rounded_Quotient(n * r, r + 1.0);
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            Illegal_Parameter(5188);
        }
        Make_Scale::Fractional_Division(Scale_Desktop::Current_Scale(), n, interval, a, static_cast<double>(a) - n);
        Scale_Desktop::Clear_Description(0);
    });
}

void Do_Equaltemp_Freq(std::string_view P1, std::string_view P2, std::string_view P3, bool Frequency,
                       bool Logarithmic) {
    Checked([&] {
        const int32_t n = Division_Count(P1);
        // A unison is allowed at either end here, unlike in Divided_Interval, because only the
        // distance between the two pitches must not vanish.
        const Pitch high = Pitch_Or(P2, Pitches::Octave);
        const Pitch low = Pitch_Or(P3, Pitches::Unison);
        // From a pitch to itself there is nothing to divide.
        if (Pitches::Equal(high, low)) throw Scale_Utilities::ARGUMENT_ERROR("a range of no size");
        // P3.empty() lets the construction tell an omitted lower pitch from an explicit 1/1, which
        // give the same value of low.
        Make_Scale::Range_Division(Scale_Desktop::Current_Scale(), n, low, high, P3.empty(), Frequency, Logarithmic);
        Scale_Desktop::Clear_Description(0);
    });
}

void Do_Equaltemp_Diff(std::string_view P1, std::string_view P2) {
    const int32_t n = Scale_Desktop::Degree_Number(P1);
    if (n < 2) Illegal_Parameter(5205);
    const Pitch interval = Divided_Interval(P2);
    auto ask = [](const std::string& prompt, int32_t default_value) {
        return Ask_Or<int32_t>(prompt, default_value, Scale_Desktop::Integer_Parameter);
    };
    const int32_t k = ask("Enter difference interval class [1]: ", 1);
    // A class of 0 would make the logarithm below that of 0, since 2^0 - 1 = 0.
    if (k < 1) Illegal_Parameter(5213);
    const double step = Pitches::Log2_Of(interval) / n;
    // Two tones k steps apart, the lower of frequency 1, have the difference tone 2^(k * step) -
    // 1. Its pitch in steps, rounded, is the suggested target. For 12 steps to the octave and k =
    // 1 that is log2(0.05946) * 12 = -48.86, so -49; for k = 7 it is -12. The absolute value
    // serves intervals below 1/1, whose steps are negative.
    const int32_t t = Scale_Math::Rounded_Quotient(Scale_Math::Log2(std::fabs(std::exp2(k * step) - 1.0)), step);
    // Negative classes are normal, as the difference tone often lies below the lower tone, so the
    // answer has no lower bound here.
    const int32_t target_class = ask("Enter target interval class [" + Plain_Image(t) + "]: ", t);
    const int32_t exclude = ask("Enter target position to exclude [0]: ", 0);
    double deviation;
    try {
        deviation = Make_Scale::Differential_Equal_Temperament(Scale_Desktop::Current_Scale(), n, interval, k,
                                                               target_class, exclude);
    } catch (const Make_Scale::NO_SOLUTION&) {
        Report_Warning("No solution");
        // Leaves before the description is cleared and before any output is begun.
        return;
    }
    Scale_Desktop::Clear_Description(0);
    Scale_Win_Interface::Begin_Output(true);
    // The return value also serves as a signal: a value above 1.0e10 is not a deviation but means
    // the scale was made monotonic. It must be tested before the value is printed in cents.
    if (deviation > 1.0e10)
        Scale_Win_Interface::Put_Line("Scale was made monotonic");
    else if (deviation == 0.0)
        Scale_Win_Interface::Put_Line("Scale is fully coherent");
    else {
        // The image of a positive deviation begins with the blank of its sign; a negative one does not.
        const std::string image = Scale_Math::Cents_Image(deviation, 4, true);
        Scale_Win_Interface::Put_Line("One interval's deviation is" + std::string(image.starts_with(' ') ? "" : " ") +
                                      image);
    }
    // Measured anew on the finished scale for the same class k, apart from the deviation reported
    // above. A scale that is coherent but for one interval gets no warning.
    const Scale_Intervals::Coherence coherence =
        Scale_Intervals::Differential_Coherence(Scale_Desktop::Current_Scale(), k);
    if (!coherence.Coherent && !coherence.Coherent_But_One)
        Scale_Win_Interface::Put("Scale is not differentially coherent, try other parameters");
    Scale_Win_Interface::End_Output();
}

// Each handler is registered under its qualified name as a string, with a pointer of its own
// parameter list. Renaming a function therefore does not change the name it is registered under.
void Register_Equaltemp_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Equaltemp", &Do_Equaltemp);
    Register_Routine("Scale_Callbacks.Do_Equaltemp_Fractional", &Do_Equaltemp_Fractional);
    Register_Routine("Scale_Callbacks.Do_Equaltemp_Freq", &Do_Equaltemp_Freq);
    Register_Routine("Scale_Callbacks.Do_Equaltemp_Diff", &Do_Equaltemp_Diff);
    Register_Routine("Scale_Callbacks.Do_Equaltemp_Consistent", &Do_Equaltemp_Consistent);
    Register_Routine("Scale_Callbacks.Do_Equaltemp_Vanish", &Do_Equaltemp_Vanish);
}

}  // namespace Scale_Callbacks
