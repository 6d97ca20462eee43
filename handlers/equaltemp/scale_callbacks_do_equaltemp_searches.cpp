// The equal-temperament searches: the endless lists of EQUALTEMP/CONSISTENT and /UNIQUE, and
// /VANISH and /SUPERVANISH, which fill the current scale with the ratios that a division maps to
// a given number of steps.
#include <cmath>
#include <string>

#include "analysis/mapped_ratios.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/equaltemp/scale_callbacks_equaltemp.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitch_functions_means.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks {

namespace {

// The lines of the lists are composed in a buffer of 80 characters: what passes it is cut.
constexpr size_t Line_Capacity = 80;

// The largest prime whose superparticular ratios are tabled.
constexpr int32_t Last_Tabled_Prime = 41;

std::string Img(int32_t n) { return Int_Utilities::Image(n); }

void Append_Cut(std::string& line, std::string_view text) {
    line += text;
    if (line.size() > Line_Capacity) line.resize(Line_Capacity);
}

[[noreturn]] void Illegal(int point) { throw Scale_Desktop::PARAMETER_ERROR(Raise_Point("scale_callbacks", point)); }

// The size of an interval in octaves, made positive; PARAMETER_ERROR (reported as "Illegal
// parameter") for an interval that has no logarithm or divides nothing (1/1).
double Interval_Octaves(double ratio) {
    if (!(ratio > 0.0)) Illegal(5651);
    const double octaves = std::fabs(Scale_Math::Log2(ratio));
    if (!(octaves > 0.0) || !std::isfinite(octaves)) Illegal(5653);
    return octaves;
}

// Appends to Target every superparticular ratio whose largest prime is 2 or a prime up to Limit
// (up to the last tabled prime) that divisions of Step octaves map to Steps steps, table by
// table.
void Append_Superparticular_Ratios(Scale_Bounded::Scale& target, double step, int32_t limit, int32_t steps) {
    for (int32_t p = 2; p <= Last_Tabled_Prime && (p == 2 || p <= limit); ++p) {
        const int32_t count = Pitch_Functions::Superparticular_Of_Prime(p, 1).Count;  // 0: no prime
        int32_t previous = 0;
        for (int32_t i = 1; i <= count; ++i) {
            Control_C::Check_Break_Sometimes();
            const int32_t n = Pitch_Functions::Superparticular_Of_Prime(p, i).N;
            if (n == previous) continue;  // an entry that the table lists twice is taken once
            previous = n;
            if (Scale_Math::Equal_Steps_Of_Ratio(n + 1, n, step) == steps)
                Scale_Bounded::Append(target, Pitches::From_Fraction(n + 1, n));
        }
    }
}

}  // namespace

void Do_Equaltemp_Consistent(std::string_view P1, std::string_view P2, std::string_view P3, bool Unique) {
    const int32_t limit = Scale_Desktop::Positive_Parameter(P1);
    const double ratio = P2.empty() ? 2.0 : Scale_Desktop::Pitch_Parameter(P2).Ratio();
    const int32_t first = Unique && !P3.empty() ? Scale_Desktop::Positive_Parameter(P3) : 2;
    const double octaves = Interval_Octaves(ratio);
    // The consistency level is shown unless the octave is divided for an even limit.
    const bool with_level = ratio != 2.0 || limit % 2 != 0;
    Scale_Win_Interface::Begin_Output(true);
    for (int32_t m = first;; ++m) {
        Control_C::Check_Break_Sometimes();
        const double step = octaves / m;
        std::string line;
        if (Unique) {
            const int32_t unique_limit = Tuning_Math::Unique_Limit(step, m, false);
            if (unique_limit >= limit) Append_Cut(line, Img(m) + ": unique limit =" + Img(unique_limit));
        } else if (Tuning_Math::Is_Consistent(limit, step)) {
            Append_Cut(line, Img(m) + ": limit =" + Img(Tuning_Math::Consistency_Limit(limit, step)));
            if (with_level)
                Append_Cut(line, ", level of" + Img(limit) + " =" + Tuning_Math::Consistency_Level_Image(step, limit));
        }
        if (!line.empty()) {
            Scale_Win_Interface::Put_Line(line + ", step =" + Scale_Math::Cents_Image(step, 8, true));
            Control_C::Check_Break();
        }
        if (m == INT32_MAX) break;
    }
    Scale_Win_Interface::End_Output();
}

void Do_Equaltemp_Vanish(std::string_view P1, std::string_view P2, std::string_view P3, bool Super) {
    // Everything is read before the current scale is emptied.
    const double divisions = Scale_Desktop::Ratio_Parameter(P1);
    const int32_t limit = Scale_Desktop::Positive_Parameter(P2);
    // The third parameter holds the interval and, after its first blank, the number of steps; it
    // may stand in double quotes.
    const std::string_view rest = Scale_Desktop::Trim(String_Utilities::Strip_Quotes(Text_View(P3))).Chars();
    const size_t blank = rest.find(' ');
    const std::string_view interval = rest.substr(0, blank);
    const std::string_view degree = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    const double ratio = interval.empty() ? 2.0 : Scale_Desktop::Ratio_Parameter(interval);
    const int32_t steps = Scale_Desktop::Trim(degree).Is_Empty() ? 0 : Scale_Desktop::Degree_Number(degree);
    const std::string_view failure = Super ? "Not a prime or too high a prime number" : "Illegal parameter";
    try {
        if (!(divisions > 0.0)) Illegal(5668);
        const double step = Interval_Octaves(ratio) / divisions;
        if (!(step > 0.0)) Illegal(5670);
        if (Super) {
            Scale_Desktop::Clear_Scale("");
            Append_Superparticular_Ratios(Scale_Desktop::Current_Scale(), step, limit, steps);
            if (limit > Last_Tabled_Prime + 1) Report_Error(failure);
            return;
        }
        // The box (the steps of every prime) is formed before the scale changes.
        const double width = Scale_Desktop::Max_Diff != 0.0 ? Scale_Desktop::Max_Diff : step;
        Mapped_Ratios::Box box(step, Mapped_Ratios::Prime_Count_For(limit), steps, width);
        Scale_Desktop::Clear_Scale("");
        Scale_Bounded::Scale& target = Scale_Desktop::Current_Scale();
        Scale_Win_Interface::Show_Please_Wait();
        Mapped_Ratios::For_Each_Ratio(box, [&](Mapped_Ratios::Rational r) {
            Scale_Bounded::Append(target, Pitches::From_Rational(r));
        });
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error(failure);
        return;
    }
    if (!Command_Failed) Scale_Win_Interface::Flush_Output();
}

}  // namespace Scale_Callbacks
