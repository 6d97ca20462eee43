// The search for the equal divisions whose patent vals temper a list of intervals out, and the
// projection of a scale by the best of them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "model/scale_math.hpp"
#include "model/tuning_math.hpp"

namespace Scale_Manipulations {

namespace {

// The most distinct primes of one interval, and the longest report line.
constexpr int32_t Interval_Primes = 15;
// A longer line is refused with CONSTRAINT_ERROR in Search, not cut short.
constexpr size_t Line_Capacity = 512;

// Filled once per interval before the search, so that trying a division costs only multiplications
// and roundings. The first count entries of both arrays belong together; the rest stay zero.
struct Interval_Factors {
    int32_t count = 0;
    std::array<int32_t, Interval_Primes> exponents{};
    std::array<double, Interval_Primes> sizes{};  // log2 of the primes
};

// The steps of the interval in the patent val of S steps to the octave.
int32_t Patent_Steps(const Interval_Factors& f, double s) {
    // Each prime is rounded by itself before the exponents are applied, so the result can differ
    // from rounding the size of the whole interval. For 81/80 = 2^-4 3^4 5^-1 and s = 10 the
    // primes map to 10, 16 and 23 steps, giving -40 + 64 - 23 = 1, although the interval is only
    // 0.18 step wide. With s = 12 it is -48 + 76 - 28 = 0, so the comma vanishes.
    int32_t steps = 0;
    for (int32_t k = 0; k < f.count; ++k)
        steps = Checked::Add(steps, Checked::Mul(f.exponents[static_cast<size_t>(k)],
                                                 Checked::Round(s * f.sizes[static_cast<size_t>(k)])));
    return steps;
}

// "h" when the division is consistent up to the largest numerator or denominator H, "p" up to
// the largest prime, else a blank.
char Consistency_Letter(int32_t h, int32_t p_max, double s) {
    const double step = 1.0 / std::fabs(s);
    // From 10001 on the test up to H is skipped and only the largest prime is tried. Below that, a
    // division that passes at H gets "p" when H is itself the largest prime.
    if (h >= 10001) return Tuning_Math::Is_Consistent(p_max, step) ? 'p' : ' ';
    if (Tuning_Math::Is_Consistent(h, step)) return h != p_max ? 'h' : 'p';
    return Tuning_Math::Is_Consistent(p_max, step) ? 'p' : ' ';
}

void Search(const Pitch_Array& intervals, double lo, const Division_Consumer& consumer) {
    std::vector<Interval_Factors> factors(static_cast<size_t>(intervals.Length()));
    int32_t h = 0;
    double d = 0.0;  // the largest change of an interval mapped to 0 steps, sign kept
    for (int32_t i = 0; i < intervals.Length(); ++i) {
        const Pitch& interval = intervals(intervals.First() + i);
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(interval);
        std::array<int32_t, Interval_Primes> primes{};
        Interval_Factors& f = factors[static_cast<size_t>(i)];
        f.count = Scale_Math::Factorize_Ratio(r.Numerator, r.Denominator, primes, f.exponents);
        for (int32_t k = 0; k < f.count; ++k) f.sizes[static_cast<size_t>(k)] = Scale_Math::Log2(primes[static_cast<size_t>(k)]);
        h = std::max({h, r.Numerator, r.Denominator});
        // An interval that vanishes changes by minus its own size, in octaves: about -0.0179 for
        // 81/80.
        const double change = 0.0 - Pitches::Log2_Of(interval);
        if (std::fabs(change) > std::fabs(d)) d = change;
    }
    Indexed_Vector<int32_t> prime_set(1, Max_Primes);
    const int32_t l = Harmonicity::Collect_Primes(intervals, prime_set);
    // Without primes there is no val to rate. Returning here also keeps prime_set, indexed from 1,
    // from being read at 0 and the mean below from dividing by l = 0.
    if (l == 0) {
        consumer(" any : 0, 0.0000 cents, diff. 0.0000 steps, 0.0000 cents");
        return;
    }
    const int32_t p_max = prime_set(l);
    std::vector<double> prime_sizes(static_cast<size_t>(l));
    for (int32_t i = 0; i < l; ++i) prime_sizes[static_cast<size_t>(i)] = Scale_Math::Log2(prime_set(i + 1));
    std::vector<int32_t> val(static_cast<size_t>(l));

    double best_rms = 1.0e9;
    double best_top = 1.0e9;
    int32_t n_rms = 0;
    int32_t n_top = 0;
    for (int32_t n = 1; n <= Max_Divisions; ++n) {
        Control_C::Check_Break_Sometimes();
        // N counts steps to the formal octave, s steps to 2/1. With 3/1 as formal octave lo is
        // 1.585, so n = 13 gives s = 8.20.
        const double s = n / lo;
        bool tempered = true;
        for (const Interval_Factors& f : factors)
            if (Patent_Steps(f, s) != 0) {
                tempered = false;
                break;
            }
        if (!tempered) continue;

        double top = 0.0;
        double squares = 0.0;
        for (int32_t i = 0; i < l; ++i) {
            const double exact = s * prime_sizes[static_cast<size_t>(i)];
            const int32_t v = Checked::Round(exact);
            val[static_cast<size_t>(i)] = v;
            // The relative error of the val entry. In 12 divisions of 2/1, prime 3 has 19 for
            // 19.020 (u = 0.0010) and prime 5 has 28 for 27.863 (u = -0.0049). For the primes 2, 3
            // and 5 that makes top 0.0049 and rms 0.0029.
            const double u = 1.0 - v / exact;
            top = std::max(top, std::fabs(u));
            squares += u * u;
        }
        const double rms = Scale_Math::Sqrt(squares / l);

        std::string line(1, Consistency_Letter(h, p_max, s));
        line += Int_Utilities::Image(n);
        line += " : max diff. ";
        line += Scale_Math::Width_Image(s * d, 9);
        line += " steps, ";
        line += Scale_Math::Cents_Image(d, 4, false);
        line += " c. <";
        line += Harmonicity::Vector_Image(std::span<const int32_t>(val));
        line += "| TOP-RMS err.";
        line += Scale_Math::Cents_Image(rms, 4, false);
        line += " TOP err.";
        line += Scale_Math::Cents_Image(top, 4, false);
        if (line.size() > Line_Capacity) throw CONSTRAINT_ERROR();

        // The margin keeps rounding noise from replacing an equally good smaller division. The two
        // measures are tracked apart and may choose different divisions.
        if (rms < best_rms - 0x1p-50) {
            best_rms = rms;
            n_rms = n;
        }
        if (top < best_top - 0x1p-50) {
            best_top = top;
            n_top = n;
        }
        // A consumer that returns false here ends the search at once, and the two closing lines
        // are not sent.
        if (!consumer(line)) return;
        Control_C::Check_Break();
    }
    // Catch_Optimal_Division recognises these lines by their exact opening text, so both places
    // must change together. The consumer's answer is ignored here: false after the first line does
    // not hold back the second.
    if (n_rms != 0) consumer("Optimal TOP-RMS patent val:" + Int_Utilities::Image(n_rms));
    if (n_top != 0) consumer("Optimal TOP patent val:" + Int_Utilities::Image(n_top));
}

}  // namespace

void Find_Divisions(const Pitch_Array& intervals, double lo, const Division_Consumer& consumer) {
    try {
        Search(intervals, lo, consumer);
    } catch (const Control_C::Control_C&) {
        // A cancellation must reach the caller as itself, so it is caught ahead of the general
        // handler. An Orvel_Error thrown by the consumer is translated like one from the search.
        throw;
    } catch (const Orvel_Error&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("pitch_functions", 668, "scale_manipulations", 900));
    }
}

// Division lines open with "h", "p" or a blank and so cannot match; they return true to let the
// search run on to its closing lines.
bool Catch_Optimal_Division(const std::string& line, Optimal_Division_Context& context) {
    const std::string_view wanted = context.Want_Top ? "Optimal TOP patent val:" : "Optimal TOP-RMS patent val:";
    if (line.compare(0, wanted.size(), wanted) != 0) return true;
    const int32_t n = Int_Utilities::Value(Text_View(std::string_view(line).substr(wanted.size())));
    if (n < 0) throw CONSTRAINT_ERROR();
    context.Result = n;
    return false;
}

void Project_Optimal_Division(Scale& s, const Pitch_Array& commas, bool want_top, const Pitch& formal_octave) {
    const double lo = Scale_Math::Log2(formal_octave.Ratio());
    Optimal_Division_Context context{want_top, 0};
    Find_Divisions(commas, lo, [&context](const std::string& line) { return Catch_Optimal_Division(line, context); });
    // Result stays 0 when no division up to Max_Divisions tempers out all the commas. The scale
    // has not been touched at this point.
    if (context.Result == 0) throw NO_SOLUTION(Raise_Point("scale_manipulations", 904));
    const double steps = context.Result / lo;
    if (!std::isfinite(steps) || steps < 0.0) throw CONSTRAINT_ERROR();
    Rounding_Context rounding{steps, 1.0 / steps, false, true, 0};
    Map_By_Patent_Val(s, rounding);
}

}  // namespace Scale_Manipulations
