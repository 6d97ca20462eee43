// The equal-division searches of DIVIDE: /FIND, /ALL_FIND and /REL_FIND (the divisions that
// approximate an interval), /CONSISTENT and /LIMIT_CONS (the divisions whose patent val maps a
// list of just intervals consistently, with the val's TOP and TOP-RMS errors), and /RANGE (the
// divisions with a degree between two pitches).
#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "analysis/pitch_functions_divisions.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/search/scale_callbacks_searches.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Callbacks {

namespace {

using Pitches::Pitch;

// The arrays passed to Factorize_Ratio have this length. Fifteen is enough for a ratio of two
// positive 32-bit integers: their product is below 2**62, the first 15 primes multiply to about
// 6.1e17, and a sixteenth takes the product past that bound.
constexpr int32_t Max_Interval_Primes = 15;
constexpr int32_t Max_Val_Primes = 192;
constexpr int32_t Max_Harmonic_Checked = 10000;
constexpr double Tie = 8.881784197001252e-16;  // 4 * 2**-52: nearer than this is no better

// The integer nearest to V, halves away from zero; COMPUTE_ERROR outside the 32-bit range.
int32_t Nearest(double v) {
    // The added constant is the largest double below 0.5. Adding 0.5 itself would turn
    // 0.49999999999999994 into 1, whereas here it truncates to 0, and 0.5 still gives 1 because
    // the sum rounds up to 1.0.
    const double t = v < 0.0 ? std::trunc(v - 0.49999999999999994) : std::trunc(v + 0.49999999999999994);
    // Written as a negated range test so that a NaN fails it too. It has to come before the cast,
    // which is undefined for a value that does not fit.
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", 6120));
    return static_cast<int32_t>(t);
}

// One interval of the consistent search: its size and its primes with their exponents.
struct Factored {
    // In octaves (log2), the unit of the errors computed from it.
    double Size;
    std::vector<int32_t> Primes, Exponents;
};

Pitch Period_Or_Octave(std::string_view text) {
    return text.empty() ? Pitches::Octave : Scale_Desktop::Pitch_Parameter(text);
}

}  // namespace

// Tries each division n of the period in turn. The val is the rounded number of steps of each
// prime, and an interval's step count is the sum of its exponents times those val entries. A
// division is listed only if it passes the step count, the limit and the maximum error, where a
// max_error of 0 means no bound. The intervals must be rational, which Sc_Divide_Find checks
// beforehand.
void List_Consistent_Divisions(const std::vector<Pitch>& intervals, double period, double max_error, int32_t steps,
                               bool step_count, bool limit) {
    const double lp = std::log2(period);
    std::vector<Factored> factored;
    int32_t highest = 0;  // the largest numerator or denominator
    std::set<int32_t> all_primes;
    for (const Pitch& p : intervals) {
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
        int32_t primes[Max_Interval_Primes], exponents[Max_Interval_Primes];
        int32_t count = 0;
        try {
            count = Scale_Math::Factorize_Ratio(r.Numerator, r.Denominator, primes, exponents);
        } catch (const Orvel_Error&) {
            throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", 6131));
        }
        Factored f{Pitches::Log2_Of(p), {}, {}};
        for (int32_t i = 0; i < count; ++i) {
            f.Primes.push_back(primes[i]);
            f.Exponents.push_back(exponents[i]);
            all_primes.insert(primes[i]);
        }
        factored.push_back(std::move(f));
        highest = std::max({highest, r.Numerator, r.Denominator});
    }
    if (all_primes.size() > static_cast<size_t>(Max_Val_Primes))
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", 6140));
    // No primes means that the list is empty or holds nothing but 1/1. This exit must precede
    // primes.back(), which needs an element, and it also lets 1/1 get its line when the period is
    // 1/1.
    if (all_primes.empty()) {
        Put_Output_Line(" any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents");
        return;
    }
    // A period of 1/1 has no steps to count in (the listing of one interval refuses it alike).
    if (lp == 0.0) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 6145));
    // The set yields its members in ascending order. Both back(), as the largest prime, and the
    // binary search below depend on that.
    const std::vector<int32_t> primes(all_primes.begin(), all_primes.end());
    const int32_t prime_limit = primes.back();
    std::vector<double> log_primes;
    for (int32_t p : primes) log_primes.push_back(std::log2(static_cast<double>(p)));
    // The position in Primes of every prime of every interval.
    std::vector<std::vector<size_t>> places;
    for (const Factored& f : factored) {
        std::vector<size_t> at;
        for (int32_t p : f.Primes)
            at.push_back(static_cast<size_t>(std::lower_bound(primes.begin(), primes.end(), p) - primes.begin()));
        places.push_back(std::move(at));
    }

    const size_t k_count = primes.size();
    std::vector<int32_t> val(k_count), counts(factored.size());
    double best_rms = 1.0e9, best_top = 1.0e9;
    int32_t best_rms_n = 0, best_top_n = 0;
    for (int32_t n = 1; n <= Pitch_Functions::Max_Division; ++n) {
        Control_C::Check_Break_Sometimes();
        // Steps per octave, so multiplying by a log2 size gives steps and dividing steps by it
        // gives octaves. For 12 divisions of 2/1 x is 12, and prime 3 gets Nearest(19.02) = 19.
        const double x = n / lp;
        for (size_t j = 0; j < k_count; ++j) val[j] = Nearest(x * log_primes[j]);
        bool skip = false;
        for (size_t i = 0; i < factored.size(); ++i) {
            int64_t s = 0;
            // With the val 12, 19 for the primes 2 and 3, the interval 3/2 maps to 19 - 12 = 7
            // steps. The sum is kept in 64 bits so that the range test below sees the true value
            // before it is narrowed.
            for (size_t e = 0; e < places[i].size(); ++e) s += int64_t{val[places[i][e]]} * factored[i].Exponents[e];
            if (s > INT32_MAX || s < INT32_MIN) throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("scale_callbacks", 6163));
            counts[i] = static_cast<int32_t>(s);
            if (step_count && counts[i] != steps) skip = true;
        }
        char tag = ' ';
        if (!skip) {
            const double step = 1.0 / x;
            // The tag records how far consistency reaches: 'h' up to the highest number in the
            // ratios, 'p' up to the largest prime. For 9/8 these are 9 and 3, so a division that
            // fails at 9 is tried again at 3. When both are the same number a failed test is not
            // repeated, and a highest number above Max_Harmonic_Checked is not tested at all
            // unless it is itself the prime limit.
            const bool up_to_highest = highest <= Max_Harmonic_Checked && Tuning_Math::Is_Consistent(highest, step);
            if (up_to_highest)
                tag = prime_limit == highest ? 'p' : 'h';
            else if (prime_limit != highest || highest > Max_Harmonic_Checked)
                tag = Tuning_Math::Is_Consistent(prime_limit, step) ? 'p' : ' ';
            if (limit && tag != 'p') skip = true;
        }
        double worst = 0.0;
        if (!skip) {
            for (size_t i = 0; i < factored.size(); ++i) {
                const double e = counts[i] / x - factored[i].Size;
                // Compared by magnitude but stored with its sign, so the line shows whether the
                // worst interval is too wide or too narrow.
                if (std::fabs(e) > std::fabs(worst)) worst = e;
            }
            if (max_error != 0.0 && std::fabs(worst) > max_error) skip = true;
        }
        if (skip) {
            Control_C::Check_Break();
            continue;
        }
        std::string line(1, tag);
        line += Int_Utilities::Image(n) + " :";
        // One count can stand for the whole list here: either there is a single interval, or the
        // step filter has made all counts equal. A count of 0 takes the other branch and is
        // printed without a size in cents.
        if ((step_count || factored.size() == 1) && counts.back() != 0) {
            line += Int_Utilities::Image(counts.back()) + "," + Scale_Math::Cents_Image(counts.back() / x, 4, true) + ",";
        } else {
            for (int32_t s : counts) line += " " + Int_Utilities::Image(s);
            line += ",";
        }
        // worst is in octaves, and multiplying by x turns it into steps. For 3/2 in 12 divisions
        // of the octave it is 7/12 - 0.58496 = -0.00163, which is -0.0196 steps or -1.955 cents.
        line += " max diff. " + Scale_Math::Trimmed_Float_Image(worst * x, 9) + " steps, " +
                Scale_Math::Cents_Image(worst, 4, false) + " c.";
        try {
            std::string val_text;
            for (int32_t r : val) val_text += Int_Utilities::Image(r);
            // Image puts a blank before a number that is not negative, and the opening bracket
            // takes its place, as in "<12 19|". A negative first entry has no blank to replace, so
            // the bracket is inserted.
            if (val_text[0] == ' ')
                val_text[0] = '<';
            else
                val_text.insert(0, 1, '<');
            double squares = 0.0, top = 0.0;
            for (size_t j = 0; j < k_count; ++j) {
                // The relative error of the prime's val entry, which weights each prime by its
                // log2 size. For the val 12, 19 it is 0 for prime 2 and 1 - 19/19.01955 = 0.00103
                // for prime 3, giving a TOP error of about 1.23 cents and a TOP-RMS error of about
                // 0.87.
                const double w = 1.0 - val[j] / (x * log_primes[j]);
                squares += w * w;
                top = std::max(top, std::fabs(w));
            }
            const double rms = std::sqrt(squares / static_cast<double>(k_count));
            const std::string errors = " TOP-RMS err." + Scale_Math::Cents_Image(rms, 4, false) + " TOP err." +
                                       Scale_Math::Cents_Image(top, 4, false);
            line += " " + val_text + "|" + errors;
            // A later division must win by more than Tie, so rounding noise cannot displace an
            // equally good smaller one. Skipped divisions never get here, which confines both
            // optima to the listed ones.
            if (rms < best_rms - Tie) {
                best_rms = rms;
                best_rms_n = n;
            }
            if (top < best_top - Tie) {
                best_top = top;
                best_top_n = n;
            }
        } catch (const Orvel_Error&) {
            // The line goes out as far as it was built.
        }
        Text_Characters::Cut(line, 512);
        if (!Put_Output_Line(line)) return;
    }
    // Zero means that no listed division set a best value, and then the summary line is left out.
    if (best_rms_n != 0 && !Put_Output_Line("Optimal TOP-RMS patent val:" + Int_Utilities::Image(best_rms_n))) return;
    if (best_top_n != 0) Put_Output_Line("Optimal TOP patent val:" + Int_Utilities::Image(best_top_n));
}

// P1 is the interval or list of intervals, P2 the period and P3 an optional bound that All
// ignores. Parameters are parsed and checked before Begin_Output, so a bad one raises its error
// before the listing starts.
void Sc_Divide_Find(std::string_view P1, std::string_view P2, std::string_view P3, bool All, bool Consistent,
                    bool Limit_Cons) {
    const Pitch period = Period_Or_Octave(P2);
    double value = 0.0;
    int32_t steps = 0;
    bool step_count = false;
    if (!P3.empty() && !All) {
        // A bound below 1/1 has a negative logarithm and is raised to 0.
        if (!Consistent)
            value = std::max(0.0, Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(P3)));
        else if (String_Utilities::Index_Set("./$%", Text_View(P3)) != 0)
            value = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(P3));
        else {
            steps = Scale_Desktop::Degree_Number(P3);
            step_count = true;
        }
    }
    const std::string interval_text(String_Utilities::Strip_Quotes(Text_View(P1)).Chars());
    if (!Consistent) {
        const Pitch interval = Scale_Desktop::Pitch_Parameter(interval_text);
        Scale_Win_Interface::Begin_Output(true);
        Pitch_Functions::Show_Divisions(Put_Output_Line, interval, Pitches::Ratio_Of(period), value, All, false);
        Scale_Win_Interface::End_Output();
        return;
    }
    Scale_Bounded::Scale list(Scale_Desktop::Max_Scale_Size());
    Parse_Pitch_List(list, interval_text);
    std::vector<Pitch> intervals;
    for (int32_t d = 1; d <= Scale_Bounded::Length(list); ++d) intervals.push_back(Scale_Bounded::Pitch_Of(list, d));
    // The search works on prime factors, so a pitch that is not a ratio is refused.
    for (const Pitch& p : intervals)
        if (!p.Is_Rational()) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 6105));
    Scale_Win_Interface::Begin_Output(true);
    List_Consistent_Divisions(intervals, Pitches::Ratio_Of(period), value, steps, step_count, Limit_Cons);
    Scale_Win_Interface::End_Output();
}

void Do_Divide_Rel_Find(std::string_view P1, std::string_view P2, std::string_view P3) {
    const Pitch period = Period_Or_Octave(P3);
    const double tolerance = Scale_Desktop::Ratio_Parameter(P2);
    const Pitch interval = Scale_Desktop::Pitch_Parameter(P1);
    Scale_Win_Interface::Begin_Output(true);
    Pitch_Functions::Show_Divisions(Put_Output_Line, interval, Pitches::Ratio_Of(period), tolerance, false, true);
    Scale_Win_Interface::End_Output();
}

// For each division this finds the lowest degree i not below P1 and the highest degree j not above
// P2, and prints a line if there is at least one such degree. Equal bounds are allowed; a period
// of 1/1 is refused because its step would be zero.
void Do_Divide_Range(std::string_view P1, std::string_view P2, std::string_view P3) {
    const Pitch lower = Scale_Desktop::Pitch_Parameter(P1);
    const Pitch upper = Scale_Desktop::Pitch_Parameter(P2);
    const Pitch period = Period_Or_Octave(P3);
    const double lp = std::fabs(Pitches::Log2_Of(period)), lo = Pitches::Log2_Of(lower), hi = Pitches::Log2_Of(upper);
    if (lp == 0.0 || lo > hi) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 6210));
    Scale_Win_Interface::Begin_Output(true);
    for (int32_t n = 1; n <= Pitch_Functions::Max_Division; ++n) {
        Control_C::Check_Break_Sometimes();
        const double step = lp / n;
        // Rounding may land just outside the range, and one step inward corrects that. From 3/2 to
        // 8/5 in 12 divisions of the octave, 7.02 rounds to 7, which lies below 3/2, so i becomes
        // 8; 8.14 rounds to 8 and j stays. Tie keeps a degree that misses its bound by rounding
        // error alone.
        int32_t i = Scale_Math::Rounded_Quotient(lo, step);
        if (i * step < lo - Tie) ++i;
        int32_t j = Scale_Math::Rounded_Quotient(hi, step);
        if (j * step > hi + Tie) --j;
        if (j < i) continue;
        std::string line = Int_Utilities::Image(n) + " :" + Int_Utilities::Image(i);
        if (j == i) {
            line += "," + Scale_Math::Cents_Image(i * step, 4, true);
            // Reduces the degree to the smallest division that contains it: degree 8 of 12 has the
            // common divisor 4 and is marked as belonging to 3. Degree 0 gives gcd(n, 0) = n and
            // so reduces to 1.
            const int32_t g = std::gcd(n, std::abs(i));
            if (g != 1) line += " (=" + Int_Utilities::Image(n / g) + ")";
        } else {
            line += " .." + Int_Utilities::Image(j) + "," + Scale_Math::Cents_Image(i * step, 4, false) + " .." +
                    Scale_Math::Cents_Image(j * step, 4, true);
        }
        if (!Put_Output_Line(line)) return;
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
