// RATIO, RATIO/LIMITED, RATIO/SUPER, RATIO/SUPER/LIMITED and their /NOOUTPUT forms: the simple
// ratios nearest to a pitch, prime limit by prime limit.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_texts.hpp"
#include "analysis/prime_limit_ratios.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/approximate/scale_callbacks_ratio_lines.hpp"
#include "handlers/approximate/scale_callbacks_ratios.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/pitch_functions_means.hpp"
#include "model/scale_math.hpp"

namespace Scale_Callbacks {

using Pitches::Pitch;

// Approximates a pitch by ratios and reports them. Do_Ratio reads the target, then the command
// code picks a walk over rising prime limits, a single superpartient ratio, or a walk over
// superparticular ratios. All three hand their results to Report_Ratio, which stores the ratio in
// pitch memory 0, so after a walk that memory holds the last ratio reported. Lines are written
// between Begin_Output and End_Output, and a false return from Report_Ratio means the output was
// stopped and the walk must end.
Pitch Read_Ratio_Target(std::string_view text) {
    if (!text.empty() && (text.front() == 'F' || text.front() == 'f'))
        return Scale_Desktop::Pitch_Parameter_Alt_Syntax(text.substr(1));
    return Scale_Desktop::Pitch_Parameter(text);
}

std::string Ratio_Factors_Text(const Pitch& p) {
    std::string text = Pitch_Functions::Primes_Image(p);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    // The cut falls at a character count, not between factors, so a long text can end in the
    // middle of a factor: it is for display, not for reading back.
    if (text.size() > 79) text.resize(79);
    return text;
}

namespace {

// Stores Ratio in pitch memory 0 and, with Output, writes the "Limit" line for the prime
// Limit (none for 0), the ratio line and the distance line. False when the output was stopped.
bool Report_Ratio(const Pitch& ratio, const Pitch& target, bool output, int32_t limit) {
    // The store comes before the output test and the first line, so the ratio is kept both without
    // output and when the output is stopped.
    Scale_Desktop::Pitch_Memory(0) = ratio;
    if (!output) return true;
    if (limit != 0 && !Put_Output_Line("Limit" + Int_Utilities::Image(limit) + ":")) return false;
    const std::string line = Pitches::Image(ratio, true, 3) + " " +
                             Scale_Math::Cents_Image(Pitches::Log2_Of(ratio), 4, true) + ", " +
                             Ratio_Factors_Text(ratio) + "  " + Intervals::Name_Of_Pitch(ratio);
    if (!Put_Output_Line(line)) return false;
    // The distance is the base 2 logarithm of ratio / target: positive when the ratio lies above
    // the target, 0 on an exact hit.
    return Put_Output_Line("Distance: " +
                           Scale_Math::Cents_Image(Pitches::Log2_Of(Pitches::Divide(ratio, target)), 4, true));
}

// The best ratio per prime limit up to the limit text (all primes when empty).
void Prime_Limit_Walk(const Pitch& target, std::string_view limit_text, bool limited, bool output) {
    int32_t k = Harmonicity::Prime_Count();
    if (!limit_text.empty()) {
        const int32_t limit = Scale_Desktop::Positive_Parameter(limit_text);
        if (limit < 2) throw Math_Exceptions::ARGUMENT_ERROR("prime limit below 2");
        // A limit above the largest prime of the table never reaches Next_Prime or Prime_Index; k
        // then stays at the full count.
        if (limit <= Harmonicity::Nth_Prime(Harmonicity::Prime_Count()))
            k = Harmonicity::Prime_Index(Harmonicity::Next_Prime(limit));
    }
    const double t = Pitches::Log2_Of(target), r = Pitches::Ratio_Of(target);
    auto upper = [&](int32_t i) {
        return limited ? Harmonicity::Upper_Exponent_Limit(i) : std::numeric_limits<int32_t>::max();
    };
    auto lower = [&](int32_t i) {
        return limited ? Harmonicity::Lower_Exponent_Limit(i) : std::numeric_limits<int32_t>::min();
    };
    // Prime 2 has no entry in the primes list. Its bound goes to Search separately and is held to
    // 31 even in the forms without exponent limits.
    const int32_t two_limit = std::min(31, upper(1));
    std::vector<Prime_Limit_Ratios::Exponent_Range> primes;
    if (output) Scale_Win_Interface::Begin_Output(true);
    for (int32_t q = 1; q <= k; ++q) {
        // The list grows by one prime a round: empty at q = 1, {3} at q = 2, {3, 5} at q = 3. It
        // is extended before the search, so a round without a result still leaves its prime
        // available to the next.
        if (q > 1) primes.push_back({Harmonicity::Nth_Prime(q), lower(q), upper(q)});
        const Prime_Limit_Ratios::Best_Ratio best = Prime_Limit_Ratios::Search(t, r, primes, two_limit);
        if (!best.Found) continue;
        // From q = 2 on a best ratio is reported when the newly added prime takes part in it, so
        // 3/2 found again at limit 5 is not repeated.
        if (q == 1 || best.Limit_Exponent != 0) {
            const Pitch ratio = Pitches::From_Fraction(best.Numerator, best.Denominator);
            if (!Report_Ratio(ratio, target, output, Harmonicity::Nth_Prime(q))) break;
        }
        // With distance 0 no higher limit can come nearer, so the walk ends.
        if (best.Distance == 0.0) break;
    }
    if (output) Scale_Win_Interface::End_Output();
}

// RATIO/SUPER: (i + n) / i with i the first count coprime with n from n / (x - 1).
void Superpartient(const Pitch& target, std::string_view n_text, bool output) {
    const int32_t n = n_text.empty() ? 1 : Scale_Desktop::Positive_Parameter(n_text);
    const int32_t i = Pitch_Functions::First_Coprime_From(target, n);
    int32_t numerator = 0;
    // The count i grows as the target nears 1/1, so the sum can pass 32 bits. The test stands
    // before Begin_Output, so this failure leaves no output unit open and pitch memory 0
    // untouched.
    if (__builtin_add_overflow(i, n, &numerator)) throw Math_Exceptions::COMPUTE_ERROR("superpartient overflow");
    if (output) Scale_Win_Interface::Begin_Output(true);
    Report_Ratio(Pitches::From_Fraction(numerator, i), target, output, 0);
    if (output) Scale_Win_Interface::End_Output();
}

// RATIO/SUPER/LIMITED: the nearest superparticular ratio of each prime limit up to the limit.
void Superparticular_Walk(const Pitch& target, std::string_view limit_text) {
    const int32_t limit =
        limit_text.empty() ? std::numeric_limits<int32_t>::max() : Scale_Desktop::Positive_Parameter(limit_text);
    const double r = Pitches::Ratio_Of(target);
    Scale_Win_Interface::Begin_Output(true);
    // The walk starts from 2/1, the superparticular ratio with h = 1, and its distance |2 - r|.
    int32_t best_h = 1;
    double best = std::fabs(2.0 - r);
    bool going = true;
    if (limit > 1) going = Report_Ratio(Pitches::Octave, target, true, 2);
    for (int32_t p = 3; going && p <= 41; p += 2) {
        const int32_t count = Pitch_Functions::Superparticular_Of_Prime(p, 1).Count;
        if (count == 0) continue;  // an odd number that is no prime
        for (int32_t j = 1; j <= count; ++j) {
            Control_C::Check_Break_Sometimes();
            const int32_t h = Pitch_Functions::Superparticular_Of_Prime(p, j).N;
            // h stands for (h + 1) / h, so h = 4 is 5/4 or 1.25. The distance is a difference of
            // ratios, not of cents, and the strict comparison below keeps the earlier ratio on a
            // tie.
            const double d = std::fabs(1.0 + 1.0 / h - r);
            if (d < best) {
                best = d;
                best_h = h;
            }
        }
        // best_h carries over from the smaller primes, so the same ratio can be reported under
        // several limits. With limit 8 the last report is for 7: 9 is skipped, 11 is searched but
        // not reported, and then the loop ends.
        if (p <= limit) going = Report_Ratio(Pitches::From_Fraction(best_h + 1, best_h), target, true, p);
        going = going && limit >= p && best >= 1.0e-10;
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace

void Do_Ratio(std::string_view P1, std::string_view P2, Command_Codes::Command_Code Code) {
    using enum Command_Codes::Command_Code;
    const Pitch target = Read_Ratio_Target(P1);
    switch (Code) {
        case RATIO: Prime_Limit_Walk(target, P2, false, true); break;
        case RATIO_LIMITED: Prime_Limit_Walk(target, P2, true, true); break;
        case RATIO_NOOUTPUT: Prime_Limit_Walk(target, P2, false, false); break;
        case RATIO_LIMITED_NOOUTPUT: Prime_Limit_Walk(target, P2, true, false); break;
        // Here P2 is the n of (i + n) / i, whereas the walks read it as a prime limit.
        case RATIO_SUPER: Superpartient(target, P2, true); break;
        case RATIO_SUPER_NOOUTPUT: Superpartient(target, P2, false); break;
        case RATIO_SUPER_LIMITED: Superparticular_Walk(target, P2); break;
        default: break;
    }
}

}  // namespace Scale_Callbacks
