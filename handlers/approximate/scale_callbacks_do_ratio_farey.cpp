// RATIO/FAREY (best fractions of bounded denominator), RATIO/STERN (the Stern-Brocot descent)
// and RATIO/PARENTS and RATIO/CHILDREN (the neighbours of a ratio in that tree).
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analysis/pitch_functions_texts.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/approximate/scale_callbacks_ratio_lines.hpp"
#include "handlers/approximate/scale_callbacks_ratios.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"

namespace Scale_Callbacks {

using Pitches::Pitch;
using Rational_Math_Lib::Rational;

namespace {

// The largest prime factor of every number 1 .. Size (1 for 1), by a sieve.
std::vector<int32_t> Largest_Prime_Factors(int32_t size) {
    // One entry more than size, so that a number is its own index.
    std::vector<int32_t> table(static_cast<size_t>(size) + 1, 1);
    for (int32_t p = 2; p <= size; ++p) {
        if (table[static_cast<size_t>(p)] != 1) continue;  // p has a smaller prime factor
        // Primes come in ascending order and overwrite smaller ones, so the largest remains: 12 is
        // set to 2, then to 3.
        for (int32_t m = p; m <= size; m += p) table[static_cast<size_t>(m)] = p;
    }
    return table;
}

// A search that can be resumed. X, Logarithmic and Limit, and Factors where a limit applies, must
// be set before the first Best_Up_To; the best and the examined count build on them, so a new
// target needs a new object.
struct Farey_Search {
    double X;              // the ratio, or the size in octaves
    bool Logarithmic;
    int32_t Limit;         // the prime limit, 1 for none
    std::vector<int32_t> Factors;
    Rational Best{0, 1};
    int32_t Best_L = 0;    // the unreduced numerator and denominator of the best
    int32_t Best_I = 1;

    // A number is within the limit when its largest prime factor is: with limit 5, 12 passes (3)
    // and 14 fails (7). Numbers outside the table, including 0 and negative ones, are put to
    // Integer_Math instead, so an empty or short table does not lose them.
    bool Within(int32_t n) const {
        if (Limit == 1) return true;
        if (n >= 1 && static_cast<size_t>(n) < Factors.size()) return Factors[static_cast<size_t>(n)] <= Limit;
        return Integer_Math::Is_Within_Prime_Limit(n, Limit);
    }

    double Best_Distance = 1.0;  // of the best so far; a fraction must come nearer than 1
    int32_t Examined = 0;        // the denominators 1 .. Examined have been tried

    // The best l/i for i up to Bound: the nearest, and of equally near ones the one of the
    // largest i (6/4 before 3/2). Each call tries only the denominators that are new to it, so
    // the bounds 1, 2, ..., n one after another cost what n alone costs.
    void Best_Up_To(int32_t bound) {
        for (int32_t i = Examined + 1; i <= bound; ++i) {
            Control_C::Check_Break_Sometimes();
            // Set before the limit tests, so a denominator that they reject counts as tried and is
            // not visited again.
            Examined = i;
            if (!Within(i)) continue;
            const double lx = std::round(X * i);
            // Tested while still a double, because converting a value beyond 32 bits to int32_t is
            // undefined.
            if (std::fabs(lx) > 2147483647.0) throw Math_Exceptions::COMPUTE_ERROR("farey numerator overflow");
            const int32_t l = static_cast<int32_t>(lx);
            if (!Within(l)) continue;
            const double d = std::fabs(X - static_cast<double>(l) / i);
            // The comparison admits equality, so for X = 1.5 the pair 6, 4 replaces 3, 2 while
            // Best remains 3/2. Callers compare Best to notice a change; the beat rate uses the
            // unreduced pair.
            if (d < 1.0 && d <= Best_Distance) {
                Best_Distance = d;
                Best = Rational_Math_Lib::Make(l, i);
                Best_L = l;
                Best_I = i;
            }
        }
    }
};

// Stores a result that is not 0 in pitch memory 0 and, with Output, writes its two lines. False
// when the output was stopped.
bool Farey_Report(const Farey_Search& s, const Pitch& target, bool output) {
    // A ratio of 0 is no pitch, but in the logarithmic form 0 octaves is a valid result, the
    // unison.
    if (s.Best.Numerator == 0 && !s.Logarithmic) return true;  // no fraction of this target
    // In the logarithmic form the fraction is a part of an octave: 7/12 becomes the pitch
    // 2^(7/12).
    const Pitch result = s.Logarithmic ? Pitches::From_Octaves(Rational_Math_Lib::To_Long_Float(s.Best))
                                       : Pitches::From_Rational(s.Best);
    Scale_Desktop::Pitch_Memory(0) = result;
    if (!output) return true;
    const double beat = s.Logarithmic
                            ? Scale_Desktop::Base_Frequency * std::fabs(Pitches::Ratio_Of(target) - Pitches::Ratio_Of(result))
                            : Scale_Desktop::Base_Frequency * std::fabs(s.Best_I * s.X - s.Best_L);
    if (!Put_Output_Line(Pitch_Functions::Pitch_Image(result, 5) + Pitch_Functions::Primes_Image(result) + "  " +
                         Pitch_Functions::Fraction_Image(result)))
        return false;
    const double m = Pitches::Log2_Of(Pitches::Divide(result, target));
    std::string line = "Distance: " + Scale_Math::Cents_Image(m, 3, true) + ", Beat:" +
                       Scale_Math::Float_Image(beat, 4) + " Hz";
    // Both values fall with the distance m in octaves and with the denominator; an exact 3/2 gives
    // 0.5 twice. The second divisor is four times the first, so it yields the same value at twice
    // the distance.
    if (result.Is_Rational()) {
        const double d = Pitches::Rational_Value(result).Denominator;
        line += ", Certainties:" + Scale_Math::Float_Image(std::exp2(-m * m / 0.000103874043) / d, 4) + " " +
                Scale_Math::Float_Image(std::exp2(-m * m / 0.000415496172) / d, 4);
    }
    const int width = Scale_Win_Interface::Line_Width();
    if (width > 0 && line.size() > static_cast<size_t>(width)) line.resize(static_cast<size_t>(width));
    return Put_Output_Line(line);
}

}  // namespace

void Do_Ratio_Farey(std::string_view P1, std::string_view P2, std::string_view P3, bool No_Output, bool Limited,
                    bool Logarithmic) {
    const Pitch target = Read_Ratio_Target(P1);
    const int32_t n = Scale_Desktop::Positive_Parameter(P2);
    Farey_Search s;
    // 1 doubles as the mark for no limit, so a limit given as 1 restricts nothing.
    s.Limit = (Limited || !P3.empty()) ? Scale_Desktop::Positive_Parameter(P3) : 1;
    s.Logarithmic = Logarithmic;
    s.X = Logarithmic ? std::fabs(Pitches::Log2_Of(target)) : Pitches::Ratio_Of(target);
    const bool output = !No_Output;
    if (output) Scale_Win_Interface::Begin_Output(true);
    if (s.Limit != 1) {
        // The largest numerator to expect is compared with the limit: n = 8 and X = 1.5 give 12,
        // so a limit of 13 brings the warning. The search goes on afterwards unless the output was
        // stopped.
        if (output && std::ceil(n * s.X) < s.Limit && !Put_Output_Line("Warning: prime limit too high to be a constraint")) {
            Scale_Win_Interface::End_Output();
            return;
        }
        // The table is meant to reach the largest numerator or denominator, whichever is greater,
        // and is capped at 15000. Within handles numbers beyond it, so the cap limits memory and
        // not the search. The minimum is taken before the cast, which keeps the value in range.
        const double whole = std::round(std::max(s.X, 1.0) * std::min(n, 10000));
        const int32_t u = static_cast<int32_t>(std::min(15000.0, whole + 1.0));
        s.Factors = Largest_Prime_Factors(u);
    }
    // One call covers all denominators up to n. No output unit was begun on this path, so there is
    // none to end.
    if (No_Output) {
        s.Best_Up_To(n);
        Farey_Report(s, target, false);
        return;
    }
    bool reported = false;
    Rational last{0, 1};
    for (int32_t k = 1; k <= n; ++k) {
        s.Best_Up_To(k);
        // The first bound is always reported, later ones when the reduced fraction changed; 6/4
        // after 3/2 therefore writes nothing.
        if (k == 1 || !(s.Best.Numerator == last.Numerator && s.Best.Denominator == last.Denominator)) {
            if (!Farey_Report(s, target, true)) break;
            last = s.Best;
            reported = true;
        }
        if (reported) {
            const Pitch result = s.Logarithmic ? Pitches::From_Octaves(Rational_Math_Lib::To_Long_Float(s.Best))
                                               : (s.Best.Numerator == 0 ? Pitches::Unison : Pitches::From_Rational(s.Best));
            // An exact hit ends the loop early: for 5/4 with n = 100 it stops at k = 4.
            if (Pitches::Equal(result, target)) break;
        }
    }
    Scale_Win_Interface::End_Output();
}

void Do_Ratio_Stern(std::string_view P1, std::string_view P2) {
    const Pitch target = Scale_Desktop::Pitch_Parameter(P1);
    const int32_t steps = P2.empty() ? 0 : Scale_Desktop::Natural_Parameter(P2);
    // No step count, or 0, means no bound. Limit and counter are 64 bits wide, so the counter can
    // pass any 32-bit step count.
    const int64_t limit = steps == 0 ? std::numeric_limits<int64_t>::max() : steps;
    const double r = Pitches::Ratio_Of(target);
    Scale_Win_Interface::Begin_Output(true);
    Rational current{1, 1};
    // A large ratio starts at its whole part instead of climbing from 1/1: 100.5 begins at 100/1.
    // The range test guards the cast below it.
    if (r > 16.0) {
        if (r >= 2147483647.0) throw Math_Exceptions::COMPUTE_ERROR("stern-brocot start overflow");
        current = Rational{static_cast<int32_t>(std::floor(r)), 1};
    }
    // The bounds enclose all positive ratios. 1/0 stands for infinity and is no valid fraction, so
    // it is used for its numerator and denominator in the sums below and not turned into a pitch.
    Rational lower{0, 1}, upper{1, 0};
    bool spine = true;
    std::string turn = " ";
    for (int64_t step = 1;; ++step) {
        Control_C::Check_Break_Sometimes();
        const Pitch node = Pitches::From_Rational(current);
        if (current.Numerator != 0) {
            Scale_Desktop::Pitch_Memory(0) = node;
            std::string line = turn + " " + Pitches::Image(node, true, 3) + " " +
                               Scale_Math::Cents_Image(Pitches::Log2_Of(node), 4, true);
            if (current.Numerator <= 1000000) line += " " + Ratio_Factors_Text(node);
            line += "  " + Pitch_Functions::Fraction_Image(node);
            if (!Put_Output_Line(line) ||
                !Put_Output_Line("Distance: " +
                                 Scale_Math::Cents_Image(Pitches::Log2_Of(Pitches::Divide(node, target)), 3, true) +
                                 ", difference: " + Scale_Math::Float_Image(Pitches::Ratio_Of(node) - r, 8)))
                break;
        }
        // This must precede the comparison with r, which would otherwise send an exact hit to the
        // left.
        if (Pitches::Equal(node, target)) break;
        if (step >= limit) break;
        if (Pitches::Ratio_Of(node) < r) {
            lower = current;
            turn = "R";
            // Until the first left turn the upper bound is still 1/0, so the next node is the next
            // whole number. For 2.5 the nodes are 1/1, 2/1 and 3/1; the turn left then adds 2/1
            // and 3/1 to 5/2.
            if (spine) {
                if (current.Numerator == std::numeric_limits<int32_t>::max())
                    throw Math_Exceptions::COMPUTE_ERROR("stern-brocot overflow");
                current = Rational_Math_Lib::Make(current.Numerator + 1, current.Denominator);
                continue;
            }
        } else {
            upper = current;
            turn = "L";
        }
        spine = false;
        // Numerators and denominators are added in 64 bits, as two 32-bit values can exceed 32
        // bits, and are tested before being narrowed.
        const int64_t num = int64_t{lower.Numerator} + upper.Numerator;
        const int64_t den = int64_t{lower.Denominator} + upper.Denominator;
        if (num > std::numeric_limits<int32_t>::max() || den > std::numeric_limits<int32_t>::max())
            throw Math_Exceptions::COMPUTE_ERROR("stern-brocot overflow");
        current = Rational_Math_Lib::Make(static_cast<int32_t>(num), static_cast<int32_t>(den));
    }
    Scale_Win_Interface::End_Output();
}

void Do_Ratio_Children(std::string_view P1, bool Parents, bool Children) {
    const Rational r = Pitches::Rational_Value(Scale_Desktop::Pitch_Parameter(P1));
    Scale_Win_Interface::Begin_Output(true);
    auto group = [](const Scale_Math::Stern_Brocot_Pair& pair) {
        std::string line;
        // Count tells how many members of the pair are to be read; a member with numerator 0 is
        // left out of the line.
        if (pair.Count >= 1 && pair.First.Numerator != 0) line = Scale_Math::Rational_Image(pair.First);
        if (pair.Count == 2 && pair.Second.Numerator != 0)
            line += line.empty() ? Scale_Math::Rational_Image(pair.Second)
                                 : "  " + Scale_Math::Rational_Image(pair.Second).substr(1);
        // A group with nothing to show writes no line and counts as success, so the children still
        // follow empty parents.
        return line.empty() || Put_Output_Line(line);
    };
    if (r.Numerator != 0) {
        bool going = true;
        if (Parents) going = group(Scale_Math::Stern_Brocot_Parents(r));
        if (going && Children) group(Scale_Math::Stern_Brocot_Children(r));
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
