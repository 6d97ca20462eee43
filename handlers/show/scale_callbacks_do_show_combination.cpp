// SHOW COMBINATION, SHOW/INTERVAL, /SMALLER, /BRIDGE and /SUBSET COMBINATION.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_patterns.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_name_utilities.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/show/scale_callbacks_combinations.hpp"
#include "handlers/common/scale_callbacks_computations.hpp"
#include "handlers/general/scale_callbacks_iterate.hpp"
#include "handlers/common/scale_callbacks_load_scale_argument.hpp"
#include "handlers/common/scale_functions.hpp"
#include "interpreter/command_registry.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Pitches::Pitch;
using Rational_Math_Lib::Rational;

// The longest line of the pair listing.
constexpr size_t Pair_Line_Length = 100;

// Cuts by bytes and never pads, so a shorter line comes back unchanged.
std::string Fitted(std::string line, size_t length) {
    if (line.size() > length) line.resize(length);
    return line;
}

// A pitch as the listings write it: ' 15/8', ' 701.955 cents'.
std::string Pitch_Text(const Pitch& p) { return Pitches::Image(p, true, 3); }

// The prime factors of X and their exponents, the box of exponent vectors between 1/1 and X.
struct Box {
    // Only the first K entries of each array count. Positive exponents belong to the numerator,
    // negative ones to the denominator. For 15/8 the primes 2, 3, 5 have exponents -3, 1, 1, so Lo
    // is -3, 0, 0 and Hi is 0, 1, 1, a box of 4 x 2 x 2 = 16 vectors.
    int32_t K = 0;
    std::array<int32_t, 32> Primes{};
    std::array<int32_t, 32> Exponents{};
    std::array<int32_t, 32> Lo{};
    std::array<int32_t, 32> Hi{};
};

// Multiplies R by P^E in checked 32-bit arithmetic; false when it overflows.
bool Multiply_Power(int32_t& n, int32_t& d, int32_t p, int32_t e) {
    // A negative exponent multiplies the denominator instead, so no division is needed. After an
    // overflow the side holds a wrapped value, and the caller must drop both numbers.
    int32_t& side = e > 0 ? n : d;
    for (int32_t i = 0; i < std::abs(e); ++i)
        if (__builtin_mul_overflow(side, p, &side)) return false;
    return true;
}

// The exact ratio of the vector V - Sign_Of_X x Exponents over the primes of B (V itself for 0,
// V over X for 1); false when it does not fit.
bool Ratio_Of(const Box& b, const std::array<int32_t, 32>& v, int32_t sign_of_x, Rational& r) {
    int32_t n = 1, d = 1;
    for (int32_t i = 0; i < b.K; ++i) {
        // With 1 the exponents of X are subtracted, which divides by X. For X = 15/8 and V = 5/4,
        // (-2, 0, 1) - (-3, 1, 1) = (1, -1, 0), or 2/3.
        const int32_t e = v[static_cast<size_t>(i)] - sign_of_x * b.Exponents[static_cast<size_t>(i)];
        if (!Multiply_Power(n, d, b.Primes[static_cast<size_t>(i)], e)) return false;
    }
    // Each prime went to one side only, so the ratio is already in lowest terms. R is left
    // untouched when the function fails.
    r = Rational{n, d};
    return true;
}

// Steps V to the next vector of the box, the first prime fastest; false after the last.
bool Next_Vector(const Box& b, std::array<int32_t, 32>& v) {
    // Counts like an odometer: a prime at its upper bound falls back to the lower one and carries
    // to the next. For 15/8, (0, 0, 0) is followed by (-3, 1, 0). V must start inside the box,
    // normally at Lo, and is back at Lo when the result is false.
    for (size_t i = 0; i < static_cast<size_t>(b.K); ++i) {
        if (v[i] < b.Hi[i]) {
            ++v[i];
            return true;
        }
        v[i] = b.Lo[i];
    }
    return false;
}

// Passes on only the K entries in use, since the rest of the array is padding.
bool Is_Bridge(const Box& b, const std::array<int32_t, 32>& v) {
    return b.K > 0 && Scale_Callbacks::Top_Prime_Once(std::span<const int32_t>(v.data(), static_cast<size_t>(b.K)));
}

// ' 5/4 + 6/5   major third + minor third', the sign of B's name turned when B is below 1/1.
std::string Pair_Line(const Pitch& a, const Pitch& b, char sign) {
    std::string line = Pitch_Text(a) + " " + sign + Pitch_Text(b) + "   ";
    if (a < Pitches::Unison) line += "- ";
    const std::string name_a = Intervals::Name_Of_Pitch(a);
    line += name_a.empty() ? std::string("x") : name_a;
    char named_sign = sign;
    // The ratios keep the given sign, and only the name part changes: "- 4/5" is named with "+",
    // because subtracting a descending interval adds the ascending one. Intervals without a name
    // appear as x and y.
    if (b < Pitches::Unison) named_sign = sign == '+' ? '-' : '+';
    line += std::string(" ") + named_sign + " ";
    const std::string name_b = Intervals::Name_Of_Pitch(b);
    line += name_b.empty() ? std::string("y") : name_b;
    return Fitted(line, Pair_Line_Length);
}

}  // namespace

// Looks for X as one scale pitch plus or minus up to ten times another. For each pitch P and power
// E it computes Y = X / P^E and searches Y in the scale. With X = 15/8, P = 5/4 and E = 1, Y is
// 3/2, so a scale holding both gives a line starting " 3/2 + 5/4".
void Show_Combination(const Scale_Callbacks::Output_Procedure& output, const Pitch& x, const Scale_Bounded::Scale& s) {
    Scale_Bounded::Pitch_Array a = Scale_Bounded::To_Array(s);
    // The lookup by Position_Of_Asc needs ascending pitches. Sorting the copy leaves the caller's
    // scale in its own order.
    Scale_Bounded::Sort_Pitches(a);
    if (!output("Combinations of " + Pitch_Functions::Pitch_Image(x, 5))) return;
    const size_t length = static_cast<size_t>(std::max(1, Line_Length()));
    for (int32_t i = a.First(); i <= a.Last(); ++i) {
        const Pitch& p = a(i);
        // Powers of 1/1 change nothing, and its size of 0 would be the divisor of the size ratio
        // at the end of the line.
        if (Pitches::Identical(p, Pitches::Unison)) continue;
        for (int32_t e = -10; e <= 10; ++e) {
            if (e == 0) continue;
            Pitch y;
            try {
                const Pitch r = Pitches::Power(p, e);
                // An added part must stay below X, so that the remaining Y lies above 1/1: for X =
                // 3/2, two times 5/4 is 25/16 and is skipped. Subtracted parts have no such limit.
                if (e > 0 && !(r < x)) continue;
                y = x / r;
            } catch (const Math_Exceptions::COMPUTE_ERROR&) {
                continue;  // a power beyond the range of pitches
            }
            // A position below the first index means that Y is not in the scale.
            const int32_t at = Scale_Utilities::Position_Of_Asc(y, a);
            if (at < a.First()) continue;
            const Pitch& q = a(at);
            const int32_t m = std::abs(e);
            const char sign = e > 0 ? '+' : '-';
            std::string line = Pitch_Text(q) + " " + sign + Pitch_Text(p);
            if (m > 1) line += "^" + std::to_string(m);
            if (q.Is_Rational() && p.Is_Rational()) {
                line += "   " + Intervals::Name_Of_Pitch(q) + " " + sign;
                if (m > 1) line += Int_Utilities::Image(m);
                line += " " + Intervals::Name_Of_Pitch(p);
            }
            // The size of Q relative to that of the whole multiple of P. For 3/2 and 5/4 with M =
            // 1 this is 0.584963 / 0.321928, about 1.817.
            line += " " + Scale_Math::Float_Image(Pitches::Log2_Of(q) / (m * Pitches::Log2_Of(p)), 6);
            if (!output(Fitted(line, length))) return;
        }
    }
}

// Splits X into A and B = X / A, where A runs over the ratios whose exponents lie between those of
// 1/1 and X. The first pass lists the pairs whose A fits a size window set by F; the second
// ignores F and picks the one simplest difference. X must be exact and not 1/1, and F must not be
// negative.
void Show_Combination_Pairs(const Scale_Callbacks::Output_Procedure& output, const Pitch& x, double f, bool bridge) {
    if (f < 0.0 || !x.Is_Rational() || Pitches::Is_Unison(x) || x.Exact().Numerator == 0)
        throw Math_Exceptions::ARGUMENT_ERROR("no exact interval to split");
    Box b;
    b.K = Scale_Math::Factorize_Ratio(x.Exact().Numerator, x.Exact().Denominator, b.Primes, b.Exponents);
    if (b.K == 0) throw Math_Exceptions::ARGUMENT_ERROR("no exact interval to split");
    // B always completes X itself; with Bridge only A's box shrinks to one step of the top prime.
    const Box whole = b;
    // The last entry is used as the top prime, so this relies on the factorization giving the
    // primes in ascending order.
    const size_t top = static_cast<size_t>(b.K - 1);
    if (bridge) b.Exponents[top] = b.Exponents[top] > 0 ? 1 : -1;
    for (size_t i = 0; i < static_cast<size_t>(b.K); ++i) {
        // Taking minimum and maximum against 0 orders the bounds for either sign of the exponent,
        // which Next_Vector needs to count upwards.
        b.Lo[i] = std::min(b.Exponents[i], 0);
        b.Hi[i] = std::max(b.Exponents[i], 0);
    }
    const Pitch& target = x;
    if (!output("Combinations of " + Pitch_Functions::Pitch_Image(target, 5))) return;

    const double lx = Pitches::Log2_Of(target);
    std::array<int32_t, 32> v = b.Lo;
    // A continue in a do loop jumps to the condition, so every skipped vector still advances V.
    // Turning this into another kind of loop must keep that step.
    do {
        Control_C::Check_Break_Sometimes();
        if (bridge && !Is_Bridge(b, v)) continue;
        double size = 0.0;
        for (size_t i = 0; i < static_cast<size_t>(b.K); ++i) size += v[i] * std::log2(static_cast<double>(b.Primes[i]));
        if (size == 0.0) continue;
        // A may range from F times X downwards to twice F times X upwards, both ends excluded. For
        // 3/2 with F = 1 that is about -702 to 1404 cents. For X below 1/1 the bounds trade
        // places, and F = 0 admits no pair at all.
        const bool inside = lx > 0.0 ? (-f * lx < size && size < 2.0 * f * lx) : (2.0 * f * lx < size && size < -f * lx);
        if (!inside) continue;
        Rational ar{}, br{};
        // A ratio that does not fit in 32 bits drops this pair only; the search goes on.
        if (!Ratio_Of(b, v, 0, ar)) continue;
        if (!Ratio_Of(whole, v, 1, br)) continue;  // A / X
        br = Rational{br.Denominator, br.Numerator};  // X / A
        Pitch pa = Pitches::From_Rational(ar);
        Pitch pb = Pitches::From_Rational(br);
        // This is the case A = X, where nothing is left for B.
        if (Pitches::Is_Unison(pb)) continue;
        char sign = '+';
        // A descending B is shown as the subtraction of its reciprocal. With X = 15/8 and A = 5/2,
        // B is 3/4 and the line reads " 5/2 - 4/3".
        if (pb < Pitches::Unison) {
            pb = Pitches::Reciprocal(pb);
            sign = '-';
        }
        if (!output(Pair_Line(pa, pb, sign))) return;
    } while (Next_Vector(b, v));

    // The pair A / B = X of the least complexity |n(A) - d(A)| + |n(B) - d(B)|.
    bool found = false;
    // Starts above every possible complexity, so the first valid pair is always taken.
    int64_t best = INT64_MAX;
    Pitch best_a, best_b;
    v = b.Lo;
    do {
        Control_C::Check_Break_Sometimes();
        if (bridge && !Is_Bridge(b, v)) continue;
        Rational ar{}, br{};
        if (!Ratio_Of(b, v, 0, ar)) continue;
        if (!Ratio_Of(whole, v, 1, br)) continue;  // A / X
        const Pitch pa = Pitches::From_Rational(ar);
        const Pitch pb = Pitches::From_Rational(br);
        if (!(pa > Pitches::Unison) || Pitches::Is_Unison(pb)) continue;
        // The numbers are widened to 64 bits before subtracting, so the differences and their sum
        // cannot overflow.
        const int64_t complexity = std::llabs(int64_t{ar.Numerator} - ar.Denominator) +
                                   std::llabs(int64_t{br.Numerator} - br.Denominator);
        // The strict comparison keeps the first of equally simple pairs. For 15/8 without Bridge,
        // 3/2 with 4/5 scores 1 + 1 = 2 and comes before 5/4 with 2/3, which also scores 2.
        if (complexity < best) {
            best = complexity;
            best_a = pa;
            best_b = pb;
            found = true;
        }
    } while (Next_Vector(b, v));
    // Some intervals have no such pair: for 2/1 the box holds only 1/1 and 2/1, and both are ruled
    // out.
    if (!found) return;
    if (!output("Simplest difference:")) return;
    static_cast<void>(output(Pair_Line(best_a, best_b, '-')));
}

// Finds sets of scale steps that add up to X by splitting the steps into two halves. All subset
// sums of the first half go into a sorted table, and for each subset of the second half the
// missing remainder is searched there. This takes about 2^(n/2) entries and as many searches
// instead of trying 2^n subsets.
void Show_Combination_Subsets(const Scale_Callbacks::Output_Procedure& output, const Pitch& x,
                              const Scale_Bounded::Scale& s) {
    const int32_t n = s.Count();
    if (n <= 1) return;
    // The table and the loop both grow as powers of two of the step count, and the subsets are
    // kept as bit masks, so the number of steps must be bounded before anything is allocated.
    if (n > Max_Subset_Steps) throw Math_Exceptions::ARGUMENT_ERROR("too many steps for the subset search");
    Scale_Bounded::Pitch_Array steps(0, n - 1);
    Scale_Utilities::Fill_Step_Intervals(s, 1, steps);
    std::vector<double> sizes(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) sizes[static_cast<size_t>(i)] = Pitches::Log2_Of(steps(i));

    // The first half: steps 0 .. h - 1 (bit i for step i); every subset's sum, ascending.
    const int32_t h = n / 2;
    struct Sum {
        double Key;
        uint32_t Bits;
    };
    std::vector<Sum> table(size_t{1} << h);
    table[0] = Sum{0.0, 0};
    // Each sum adds one step to a subset already computed, the one without the lowest bit: entry 6
    // (steps 1 and 2) is entry 4 plus step 1. The table is indexed by its bits here, so it may be
    // sorted only afterwards.
    for (uint32_t bits = 1; bits < table.size(); ++bits) {
        const int low = __builtin_ctz(bits);
        table[bits] = Sum{table[bits & (bits - 1)].Key + sizes[static_cast<size_t>(low)], bits};
    }
    Scale_Callbacks::Sort_By_Key(std::span<Sum>(table));

    // The steps largest first and their images, made once: a line lists its chosen steps in
    // this order.
    std::vector<int32_t> largest_first(static_cast<size_t>(n));
    std::vector<std::string> images(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        largest_first[static_cast<size_t>(i)] = i;
        images[static_cast<size_t>(i)] = Pitches::Image(steps(i), false, 3);
    }
    // The swapped arguments give descending order, and the stable sort keeps equal steps in scale
    // order.
    std::stable_sort(largest_first.begin(), largest_first.end(),
                     [&](int32_t a, int32_t b) { return Pitches::Less(steps(b), steps(a)); });

    if (!output("Combinations with sum " + Pitch_Functions::Pitch_Image(x, 5))) return;
    const double target = Pitches::Log2_Of(x);
    const int32_t second = n - h;  // steps h .. n - 1; step n - 1 is the lowest bit
    const uint64_t subsets = uint64_t{1} << second;
    // Bounds the list of earlier lines used to suppress repeats to the latest 2n, 14 for a scale
    // of 7 steps.
    const size_t remembered = static_cast<size_t>(2 * n);
    const size_t length = static_cast<size_t>(std::max(1, Line_Length()));
    std::deque<std::string> printed;
    for (uint64_t bits = 0; bits < subsets; ++bits) {
        Control_C::Check_Break_Sometimes();
        double sum = 0.0;
        for (int32_t j = 0; j < second; ++j)
            if (bits & (uint64_t{1} << j)) sum += sizes[static_cast<size_t>(n - 1 - j)];
        const double d = target - sum;
        int64_t low = 0, high = static_cast<int64_t>(table.size()) - 1;
        int64_t at = -1;
        while (low <= high) {
            const int64_t mid = (low + high) / 2;
            const double t = table[static_cast<size_t>(mid)].Key;
            // Sums of logarithms are rounded, so equality is tested within 1e-10 octave. The first
            // hit ends the search, so each subset of the second half yields at most one line.
            if (std::fabs(t - d) <= 1.0e-10) {
                at = mid;
                break;
            }
            if (t > d)
                high = mid - 1;
            else
                low = mid + 1;
        }
        if (at < 0) continue;
        uint64_t chosen = table[static_cast<size_t>(at)].Bits;
        // Brings both halves into one mask with bit i for step i. With 7 steps the first half
        // holds steps 0 to 2, and bits 0 to 3 of the second stand for steps 6 down to 3.
        for (int32_t j = 0; j < second; ++j)
            if (bits & (uint64_t{1} << j)) chosen |= uint64_t{1} << (n - 1 - j);
        if (chosen == 0) continue;  // the unison as the empty sum
        std::string line;
        for (const int32_t i : largest_first)
            if (chosen & (uint64_t{1} << i)) line += images[static_cast<size_t>(i)];
        line = Fitted(line, length);
        // Equal steps can stand in for each other and give the same text, which is printed once.
        // The comparison uses the line as cut, so a difference beyond the line length does not
        // count.
        if (std::find(printed.begin(), printed.end(), line) != printed.end()) continue;
        if (!output(line)) return;
        printed.push_back(line);
        if (printed.size() > remembered) printed.pop_front();
    }
}

}  // namespace Scale_Functions

namespace Scale_Callbacks {

namespace {

// Runs the command once per matching scale file when its scale argument is a file mask.
bool Iterated(std::string_view argument, const std::string& typed_command) {
    // True means that the command has been handed over to the iteration, and the caller must
    // return at once. The typed command carries the first parameter along, since only the scale
    // argument changes per file.
    if (!File_Name_Utilities::Has_Wildcards(Text_View(argument))) return false;
    Iterate_With_Counter(typed_command, argument);
    return true;
}

}  // namespace

void Do_Show_Combination(std::string_view P1, std::string_view P2) {
    if (Iterated(P2, "show combination " + std::string(P1))) return;
    const Pitches::Pitch x = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P2, work, false);
    // Parameters and scale are checked before Begin_Output, so an error here leaves no output
    // open.
    if (work.Count() == 0) throw Scale_Empty_Error(Raise_Point("scale_callbacks", 7410));
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Combination(Put_Output_Line, x, work);
    Scale_Win_Interface::End_Output();
}

void Do_Show_Combination_Interval(std::string_view P1, std::string_view P2) {
    if (Iterated(P2, "show/interval combination " + std::string(P1))) return;
    const Pitches::Pitch x = Pitches::Ascending(Scale_Desktop::Pitch_Parameter(Text_View(P1)));
    Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
    Load_Scale_Argument(P2, work, false);
    if (work.Count() <= 1) {
        Report_Error("Not enough pitches in the scale");
        return;
    }
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(work.Count()) + 1);
    // The table starts with one entry more than the scale has notes and is cut to the number of
    // classes found. The counts are sized after this, because both are read by the same index.
    table.resize(static_cast<size_t>(Scale_Intervals::Make_Interval_Classes(work, 1, table)));
    Scale_Win_Interface::Begin_Output(true);
    std::vector<int32_t> counts(table.size(), 0);
    if (!Scale_Intervals::Find_Combination(x, work, table, counts)) {
        // The output is closed first, so the warning stands outside the listing.
        Scale_Win_Interface::End_Output();
        Report_Warning("No solution");
        return;
    }
    if (!Put_Output_Line("Combination counts of" + Pitch_Functions::Pitch_Image(x, 5))) return;
    for (size_t k = 0; k < table.size(); ++k)
        if (!Put_Output_Line(Pitches::Image(table[k].Size, false, 3) + ":" + Int_Utilities::Image(counts[k]))) return;
    Scale_Win_Interface::End_Output();
}

void Do_Show_Combination_Smaller(std::string_view P1, std::string_view P2, bool Bridge) {
    const Pitches::Pitch x = Scale_Desktop::Pitch_Parameter(Text_View(P1));
    const double f = String_Utilities::Is_Blank(Text_View(P2)) ? 1.0 : Scale_Desktop::Ratio_Parameter(Text_View(P2));
    // Show_Combination_Pairs makes these checks too, but making them here raises the error before
    // output begins.
    if (f < 0.0 || !x.Is_Rational() || Pitches::Is_Unison(x))
        throw Math_Exceptions::ARGUMENT_ERROR("no exact interval to split");
    Scale_Win_Interface::Begin_Output(true);
    Scale_Functions::Show_Combination_Pairs(Put_Output_Line, x, f, Bridge);
    Scale_Win_Interface::End_Output();
}

void Do_Show_Combination_Subset(std::string_view P1, std::string_view P2) {
    if (Iterated(P2, "show/subset combination " + std::string(P1))) return;
    try {
        const Pitches::Pitch x = Scale_Desktop::Pitch_Parameter(Text_View(P1));
        Scale_Bounded::Scale work(Scale_Desktop::Max_Scale_Size());
        Load_Scale_Argument(P2, work, false);
        if (work.Count() <= 1) return;
        // Checked ahead of Begin_Output, since the handler below returns without End_Output. That
        // handler gives one message for every ARGUMENT_ERROR raised in the block.
        if (work.Count() > Scale_Functions::Max_Subset_Steps)
            throw Math_Exceptions::ARGUMENT_ERROR("too many steps for the subset search");
        Scale_Win_Interface::Begin_Output(true);
        Scale_Functions::Show_Combination_Subsets(Put_Output_Line, x, work);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        Report_Error("Too many intervals given");
        return;
    }
    Scale_Win_Interface::End_Output();
}

void Register_Combination_Show_Handlers() {
    using Command_Registry::Register_Routine;
    Register_Routine("Scale_Callbacks.Do_Show_Combination", &Do_Show_Combination);
    Register_Routine("Scale_Callbacks.Do_Show_Combination_Interval", &Do_Show_Combination_Interval);
    // The registered name and the function's name differ here: this entry serves the pair listing,
    // and its Bridge argument selects the restricted form.
    Register_Routine("Scale_Callbacks.Do_Show_Combination_Bridge", &Do_Show_Combination_Smaller);
    Register_Routine("Scale_Callbacks.Do_Show_Combination_Subset", &Do_Show_Combination_Subset);
}

}  // namespace Scale_Callbacks
