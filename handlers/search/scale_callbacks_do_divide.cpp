// DIVIDE and DIVIDE/SUPER_LIMIT (every way to write an interval as a product of a number of
// superparticular steps, with the prime limit of each and the count) and DIVIDE/EGALIZE (the
// most even such division, which can become a scale).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/pitch_functions_searches.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/common/scale_callbacks_frame.hpp"
#include "handlers/common/scale_callbacks_prompts.hpp"
#include "handlers/search/scale_callbacks_searches.hpp"
#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Callbacks {

namespace {

namespace RML = Rational_Math_Lib;
using Pitches::Pitch;
using RML::Rational;

constexpr double Eps = 2.6645352591003757e-15;  // 3 * 2**-50
constexpr size_t Division_Text_Size = 256;
constexpr size_t Egalized_Text_Size = 2048;
constexpr int64_t Int32_Last = INT32_MAX;

// The size of the step (K+1)/K as a real.
double Step_Size(int64_t k) { return 1.0 + 1.0 / static_cast<double>(k); }

// R divided by the step (K+1)/K in Rest, reduced, as the 32-bit division of ratios gives it;
// false where that division overflows. R is reduced and above 1/1, 1 <= K < 2**31 - 1.
bool Divide_By_Step(Rational r, int64_t k, Rational& rest) {
    const int64_t g1 = std::gcd(int64_t{r.Numerator}, k + 1);
    const int64_t g2 = std::gcd(k, int64_t{r.Denominator});
    const int64_t numerator = (r.Numerator / g1) * (k / g2);
    const int64_t denominator = (r.Denominator / g2) * ((k + 1) / g1);
    if (numerator > Int32_Last || denominator > Int32_Last) return false;
    rest = Rational{static_cast<int32_t>(numerator), static_cast<int32_t>(denominator)};
    return true;
}

// The first K in (Below, Above] where Holds (K) is true, for a Holds that is false at Below and
// stays true from its first true on; Above when there is none. Guess, a K near the answer,
// saves steps: from it the search widens its steps until it brackets the answer, then halves.
template <class Predicate>
int64_t First_Where(Predicate holds, int64_t below, int64_t above, int64_t guess) {
    if (!holds(above)) return above;
    guess = std::clamp(guess, below + 1, above);
    if (holds(guess)) {
        above = guess;
        for (int64_t step = 1; guess - step > below; step *= 2) {
            if (!holds(guess - step)) {
                below = guess - step;
                break;
            }
            above = guess - step;
        }
    } else {
        below = guess;
        for (int64_t step = 1; guess + step < above; step *= 2) {
            if (holds(guess + step)) {
                above = guess + step;
                break;
            }
            below = guess + step;
        }
    }
    while (above - below > 1) {
        const int64_t middle = below + (above - below) / 2;
        (holds(middle) ? above : below) = middle;
    }
    return above;
}

// A K near 1 / X, for a real X, within the 64-bit range.
int64_t Reciprocal_Guess(double x) {
    return x > 0.0 && 1.0 / x < 4.0e18 ? static_cast<int64_t>(1.0 / x) : int64_t{1} << 62;
}

// The inverse of A modulo M (A and M coprime, M >= 1).
uint64_t Inverse_Modulo(uint64_t a, uint64_t m) {
    int64_t old_r = static_cast<int64_t>(a % m), r = static_cast<int64_t>(m), old_s = 1, s = 0;
    while (r != 0) {
        const int64_t quotient = old_r / r;
        old_r -= quotient * r;
        std::swap(old_r, r);
        old_s -= quotient * s;
        std::swap(old_s, s);
    }
    const int64_t mod = static_cast<int64_t>(m);
    return static_cast<uint64_t>(((old_s % mod) + mod) % mod);
}

// One enumeration of the superparticular divisions of an interval into N steps.
//
// Levels N down to 3 try their candidate steps (k+1)/k one by one: from the largest step below
// the rest on to smaller ones, until even B steps of the candidate's size fall short of the rest;
// a step larger than the one chosen above it is skipped, in one jump over all such. The last two
// steps are found directly. With the rest p/q reduced and d = p - q, (k+1)/k * (m+1)/m = p/q
// exactly when (d k - q) (d m - q) = p q, so the pairs with k <= m come from the divisors
// A = d k - q of p q up to its square root with A + q a multiple of d. With A = a1 a2 and
// B = p q / A = b1 b2 (a1 b1 = p, a2 b2 = q), X = (a1 + b2) / d and Y = (a2 + b1) / d are whole
// numbers and k = a2 X, k + 1 = a1 Y, m = b2 Y, m + 1 = b1 X: the prime limit of the two steps
// is that of p, q, X and Y.
//
// The rests are the 32-bit ratios that the steps leave: a candidate whose rest does not fit is
// abandoned, and the first such candidate, in the order the candidates are tried, writes the
// overflow warning. The arithmetic is 64-bit and checked, without exceptions: the steps of the
// last levels overflow by the million.
class Division_Enumeration {
public:
    Division_Enumeration(int32_t n, const Pitch& smallest, int32_t prime_limit)
        : n_(n), q_(smallest.Ratio()), limit_(prime_limit), stale_(n) {
        // A step (k+1)/k is at least Q exactly when k <= 1 / (Q - 1): for an exact Q = a/b that
        // is b / (a - b) in whole numbers, so that Q itself (16/15: k = 15) is always admitted.
        if (smallest.Is_Rational() && smallest.Exact().Numerator > smallest.Exact().Denominator) {
            const Rational e = smallest.Exact();
            kmax_ = int64_t{e.Denominator} / (int64_t{e.Numerator} - e.Denominator);
        } else if (!smallest.Is_Rational() && q_ > 1.0) {
            const double k = std::floor(1.0 / (q_ - 1.0));
            if (k < 2147483647.0) kmax_ = static_cast<int64_t>(k);
        }
    }

    // Lists the divisions of R; then the count line unless the listing was stopped.
    void Run(Rational r) {
        Divide_Rest(r, n_);
        if (!go_on_) return;
        if (overflow_)
            Put_Output_Line("Count is higher than or equal to" + Int_Utilities::Image(count_));
        else
            Put_Output_Line("Count is" + Int_Utilities::Image(count_));
    }

private:
    // Writes one finished division (levels N down to 1) when it is within the prime limit;
    // Last_Two_Limit, when not 0, is the prime limit of levels 2 and 1. The text and prime limit
    // of the levels above the ones changed since the last division are kept from it.
    void Write_Solution(int32_t last_two_limit) {
        text_end_.resize(static_cast<size_t>(n_) + 1, 0);
        level_limit_.resize(static_cast<size_t>(n_) + 1, 1);
        for (int32_t level = stale_; level >= 1; --level) {
            const size_t depth = static_cast<size_t>(n_ - level);
            const Rational s = Level(level);
            char image[Scale_Math::Rational_Image_Capacity];
            text_.resize(depth == 0 ? 0 : text_end_[depth - 1]);
            text_.append(image, Scale_Math::Rational_Image_Into(s, image));
            text_end_[depth] = text_.size();
            const int32_t step_limit = last_two_limit != 0 && level <= 2
                                           ? last_two_limit
                                           : Harmonicity::Ratio_Prime_Limit(s.Numerator, s.Denominator);
            level_limit_[depth] = std::max(depth == 0 ? 1 : level_limit_[depth - 1], step_limit);
        }
        stale_ = 0;
        const int32_t limit = level_limit_[static_cast<size_t>(n_ - 1)];
        if (limit > limit_) return;
        ++count_;
        line_.assign(text_, 0, std::min(text_.size(), Division_Text_Size));
        char digits[16];
        line_ += "   ";
        line_.append(digits, Scale_Math::Ratio_Digits::Put_Natural(static_cast<uint64_t>(limit), digits));
        line_ += "-limit";
        if (!Put_Output_Line(line_)) go_on_ = false;
    }

    // The last step R, when it is one and not larger than the step of level 2.
    void Last_Step(Rational r, int32_t last_two_limit) {
        if (q_ - RML::To_Long_Float(r) > Eps) return;
        if (!RML::Is_Superparticular(r, 1)) return;
        if (n_ > 1 && !RML::Less_Or_Equal(r, Level(2))) return;
        Set_Level(1, r);
        Write_Solution(last_two_limit);
    }

    // The steps of levels B .. 1 whose product is R, none larger than the step of level B + 1.
    void Divide_Rest(Rational r, int32_t b) {
        if (b == 1) return Last_Step(r, 0);
        const double ratio = RML::To_Long_Float(r);
        if (q_ - ratio > Eps) return;
        if (r.Numerator <= r.Denominator) return;  // no step above 1/1 multiplies to 1/1 or less
        const int64_t first = int64_t{r.Denominator} / (int64_t{r.Numerator} - r.Denominator) + 1;
        if (b == 2) return Last_Two_Steps(r, ratio, first);
        for (int64_t k = first; k <= kmax_; ++k) {
            if (k >= Int32_Last) return;
            const double size = Step_Size(k);
            if (std::pow(size + Eps, b) < ratio) return;  // smaller steps cannot reach R either
            if (b < n_ && size > Largest_Step(b)) {
                k = First_Not_Above(Largest_Step(b), k) - 1;
                continue;
            }
            Control_C::Check_Break_Sometimes();
            Rational rest;
            if (!Divide_By_Step(r, k, rest)) {
                if (!Overflowed()) return;
                continue;
            }
            Set_Level(b, Rational{static_cast<int32_t>(k + 1), static_cast<int32_t>(k)});
            Divide_Rest(rest, b - 1);
            if (!go_on_) return;
        }
    }

    // Levels 2 and 1 for the rest R (its size Ratio), level 2's candidates from First on: the
    // pairs found from the divisors, in the order of level 2's step, with the overflow warning
    // in its place when a candidate of this rest is the first to overflow.
    void Last_Two_Steps(Rational r, double ratio, int64_t first) {
        const int64_t p = r.Numerator, q = r.Denominator;
        // The candidates of level 2 run from First up to the first k where the step-by-step
        // search would stop: past kmax or 32 bits, or two steps of the size too small.
        auto stops = [&](int64_t k) {
            return k > kmax_ || k >= Int32_Last || std::pow(Step_Size(k) + Eps, 2) < ratio;
        };
        if (stops(first)) return;
        const int64_t end = First_Where(stops, first, Int32_Last, Reciprocal_Guess(std::sqrt(ratio) - 1.0 - Eps));
        int64_t from = first;
        if (n_ > 2 && Step_Size(from) > Largest_Step(2)) from = First_Not_Above(Largest_Step(2), from);
        if (from >= end) return;
        // No rest overflows while p k fits 32 bits (the denominator is below the numerator); past
        // that, the first that does is soon found, as only large common factors could save one.
        int64_t overflow_at = end;
        if (!overflow_) {
            for (int64_t k = std::max(from, Int32_Last / p + 1); k < end; ++k) {
                Control_C::Check_Break_Sometimes();
                Rational rest;
                if (!Divide_By_Step(r, k, rest)) {
                    overflow_at = k;
                    break;
                }
            }
        }
        Pair_Steps(p, q, from, end);
        const uint64_t d = static_cast<uint64_t>(p - q);
        for (const Pair& pair : pairs_) {
            if (pair.k > overflow_at && !overflow_) {
                if (!Overflowed()) return;
            }
            Control_C::Check_Break_Sometimes();
            const uint64_t b1 = static_cast<uint64_t>(p) / pair.a1, b2 = static_cast<uint64_t>(q) / pair.a2;
            const uint64_t x = (pair.a1 + b2) / d, y = (pair.a2 + b1) / d;
            const uint64_t m = b2 * y;
            if (m + 1 > static_cast<uint64_t>(Int32_Last)) continue;  // the rest overflows
            const int32_t limit = std::max({p_limit_, q_limit_, Integer_Math::Largest_Prime_Factor(static_cast<int32_t>(x)),
                                            Integer_Math::Largest_Prime_Factor(static_cast<int32_t>(y))});
            Set_Level(2, Rational{static_cast<int32_t>(pair.k + 1), static_cast<int32_t>(pair.k)});
            Last_Step(Rational{static_cast<int32_t>(m + 1), static_cast<int32_t>(m)}, limit);
            if (!go_on_) return;
        }
        if (overflow_at < end && !overflow_) Overflowed();
    }

    // A step (k+1)/k of level 2 that pairs with a last step: A = d k - q = A1 A2, A1 | p, A2 | q.
    struct Pair {
        int64_t k;
        uint64_t a1, a2;
        bool operator<(const Pair& other) const { return k < other.k; }
    };

    // Pairs_: in ascending order, the k from From to End (exclusive) for which (k+1)/k times a
    // step (m+1)/m, m >= k, is P/Q (reduced, above 1/1); P_Limit_ and Q_Limit_: the prime limits
    // of P and Q. The A = d k - q in range that divide P Q are found in whichever way is
    // shorter: each A of the right residue modulo d tried on P Q, or the divisors A1 of P each
    // matched with the divisors A2 of Q of the residue that A1 A2 needs.
    void Pair_Steps(int64_t p, int64_t q, int64_t from, int64_t end) {
        pairs_.clear();
        const uint64_t d = static_cast<uint64_t>(p - q);
        const uint64_t product = static_cast<uint64_t>(p) * static_cast<uint64_t>(q);
        uint64_t root = static_cast<uint64_t>(std::sqrt(static_cast<double>(product)));
        while (root * root > product) --root;
        while ((root + 1) * (root + 1) <= product) ++root;
        // Below 2**31, as P Q is below 2**62.
        const uint64_t lowest = d * static_cast<uint64_t>(from) - static_cast<uint64_t>(q);
        const uint64_t highest = std::min(root, d * static_cast<uint64_t>(end - 1) - static_cast<uint64_t>(q));
        const uint64_t minus_q = (d - static_cast<uint64_t>(q) % d) % d;  // -q modulo d
        auto take = [&](uint64_t a1, uint64_t a2) {
            pairs_.push_back({static_cast<int64_t>((a1 * a2 + static_cast<uint64_t>(q)) / d), a1, a2});
        };
        auto by_residue = [&] {
            p_limit_ = Integer_Math::Largest_Prime_Factor(static_cast<int32_t>(p));
            q_limit_ = Integer_Math::Largest_Prime_Factor(static_cast<int32_t>(q));
            if (lowest > highest) return;
            const uint64_t shift = (minus_q + d - lowest % d) % d;  // lowest + shift = -q modulo d
            for (uint64_t a = lowest + shift; a <= highest; a += d) {
                if (product % a != 0) continue;
                const uint64_t a1 = std::gcd(a, static_cast<uint64_t>(p));
                take(a1, a / a1);
            }
        };
        const uint64_t in_range = lowest > highest ? 0 : (highest - lowest) / d + 1;
        if (in_range <= 64) return by_residue();
        // The divisors of each side up to Highest, with their residues modulo d: for P the
        // residue of the inverse, for Q its own, carried along as the prime powers multiply.
        p_divisors_.clear();
        q_divisors_.clear();
        for (const int64_t side : {p, q}) {
            const bool of_p = side == p;
            std::vector<Divisor>& divisors = of_p ? p_divisors_ : q_divisors_;
            divisors.push_back({1, 1 % d});
            Integer_Math::Factorize(static_cast<int32_t>(side), factors_);
            (of_p ? p_limit_ : q_limit_) = factors_.Count == 0 ? 1 : factors_.Prime[static_cast<size_t>(factors_.Count - 1)];
            for (int32_t i = 0; i < factors_.Count; ++i) {
                const uint64_t prime = static_cast<uint64_t>(factors_.Prime[static_cast<size_t>(i)]);
                const uint64_t factor = of_p ? Inverse_Modulo(prime, d) : prime % d;
                const size_t count = divisors.size();
                for (size_t j = 0; j < count; ++j) {
                    Divisor x = divisors[j];
                    for (int32_t e = 1; e <= factors_.Exponent[static_cast<size_t>(i)] && x.value <= highest / prime; ++e) {
                        x = {x.value * prime, x.residue * factor % d};
                        divisors.push_back(x);
                    }
                }
            }
        }
        if (in_range <= p_divisors_.size() + q_divisors_.size()) return by_residue();
        // Q's divisors chained by residue in a hash table.
        int bits = 1;
        while ((size_t{1} << bits) < 2 * q_divisors_.size()) ++bits;
        heads_.assign(size_t{1} << bits, -1);
        next_.resize(q_divisors_.size());
        auto slot = [bits](uint64_t residue) { return static_cast<size_t>((residue * 0x9E3779B97F4A7C15u) >> (64 - bits)); };
        for (size_t i = 0; i < q_divisors_.size(); ++i) {
            int32_t& head = heads_[slot(q_divisors_[i].residue)];
            next_[i] = head;
            head = static_cast<int32_t>(i);
        }
        for (const Divisor& a1 : p_divisors_) {
            // A1 A2 = -q modulo d: A2 = -q / A1.
            const uint64_t wanted = minus_q * a1.residue % d;
            for (int32_t i = heads_[slot(wanted)]; i >= 0; i = next_[static_cast<size_t>(i)]) {
                const Divisor& a2 = q_divisors_[static_cast<size_t>(i)];
                if (a2.residue != wanted) continue;
                const uint64_t a = a1.value * a2.value;
                if (a >= lowest && a <= highest) take(a1.value, a2.value);
            }
        }
        std::sort(pairs_.begin(), pairs_.end());
    }

    // The largest step size admitted below level B + 1: its step's, with the tolerance.
    double Largest_Step(int32_t b) { return RML::To_Long_Float(Level(b + 1)) + Eps; }

    // The first K from Above_From on whose step size is not above Largest (Above_From's is).
    static int64_t First_Not_Above(double largest, int64_t above_from) {
        return First_Where([largest](int64_t k) { return Step_Size(k) <= largest; }, above_from, Int32_Last,
                           Reciprocal_Guess(largest - 1.0));
    }

    // The step chosen on level B (N: the first step). Only the levels the search reaches are
    // stored, so a large N costs nothing until the steps get that far.
    Rational& Level(int32_t b) {
        const size_t depth = static_cast<size_t>(n_ - b);
        if (depth >= steps_.size()) steps_.resize(depth + 1, Rational{1, 1});
        return steps_[depth];
    }

    void Set_Level(int32_t b, Rational s) {
        Level(b) = s;
        stale_ = std::max(stale_, b);
    }

    // Notes an overflow; the first writes the warning line. False when the listing must end.
    bool Overflowed() {
        if (overflow_) return go_on_;
        overflow_ = true;
        if (!Put_Output_Line("numerical overflow occurred; will continue")) go_on_ = false;
        return go_on_;
    }

    int32_t n_;
    double q_;
    int64_t kmax_ = INT32_MAX;
    int32_t limit_;
    std::vector<Rational> steps_;  // element d: the step of level N - d
    int32_t count_ = 0;
    bool overflow_ = false;
    bool go_on_ = true;
    // The written text: element d of Text_End_ is where level N - d's step ends in Text_, of
    // Level_Limit_ the prime limit of levels N .. N - d; both hold for the levels above Stale_.
    int32_t stale_;
    std::string text_;
    std::vector<size_t> text_end_;
    std::vector<int32_t> level_limit_;
    std::string line_;
    // The work of Pair_Steps, kept from one rest to the next.
    struct Divisor {
        uint64_t value, residue;
    };
    std::vector<Pair> pairs_;
    std::vector<Divisor> p_divisors_, q_divisors_;
    std::vector<int32_t> heads_, next_;
    Integer_Math::Factor_List factors_{12};
    int32_t p_limit_ = 1, q_limit_ = 1;
};

// The exact interval of a division: above 1/1, else ARGUMENT_ERROR.
Rational Dividend(const Pitch& p) {
    if (!p.Is_Rational() || RML::Less_Or_Equal(p.Exact(), Rational{1, 1}))
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("scale_callbacks", 6310));
    return p.Exact();
}

}  // namespace

void Show_Superparticular_Divisions(const Pitch& interval, int32_t n, const Pitch& smallest, int32_t prime_limit) {
    const Rational r = Dividend(interval);
    Division_Enumeration enumeration(n, smallest, prime_limit);
    try {
        enumeration.Run(r);
    } catch (const Control_C::Control_C&) {
        Report_Cancelled();
    }
}

void Do_Divide(std::string_view P1, std::string_view P2, std::string_view P3, bool Super_Limit) {
    const Pitch interval = Scale_Desktop::Pitch_Parameter(P1);
    const int32_t n = Scale_Desktop::Degree_Number(P2);
    if (n < 1) Illegal_Parameter(6330);
    Pitch smallest = Pitches::Unison;
    int32_t prime_limit = INT32_MAX;
    if (!P3.empty()) {
        if (Super_Limit)
            prime_limit = Scale_Desktop::Positive_Parameter(P3);
        else
            smallest = Scale_Desktop::Pitch_Parameter(P3);
    }
    Dividend(interval);
    Scale_Win_Interface::Begin_Output(true);
    Show_Superparticular_Divisions(interval, n, smallest, prime_limit);
    Scale_Win_Interface::End_Output();
}

void Do_Divide_Egalize(std::string_view P1, std::string_view P2, std::string_view P3) {
    Pitch interval;
    int32_t n = 0, slot = -1;
    Checked([&] {
        interval = Scale_Desktop::Pitch_Parameter(P1);
        n = Scale_Desktop::Degree_Number(P2);
        if (n < 1) Illegal_Parameter(6350);
        if (!P3.empty()) slot = Scale_Desktop::Checked_Scale_Number(P3);
    });
    if (n > Scale_Desktop::Max_Scale_Size()) throw Scale_Bounded::OVERFLOW(Raise_Point("scale_callbacks", 6353));
    Dividend(interval);
    Scale_Bounded::Pitch_Array steps(1, n);
    bool found = false;
    Checked([&] { found = Pitch_Functions::Superparticular_Division(interval, n, steps); });
    Scale_Win_Interface::Begin_Output(true);
    if (found) {
        std::string text;
        for (int32_t i = 1; i <= n; ++i) text += Pitches::Image(steps(i), false, 0);
        text += "  " + Int_Utilities::Image(Harmonicity::Pitches_Prime_Limit(steps)) + "-limit";
        if (text.size() > Egalized_Text_Size) text.resize(Egalized_Text_Size);
        if (!Put_Output_Line(text)) return;
        if (slot >= 0) {
            Scale_Utilities::Set_From_Steps(steps, Scale_Desktop::Slot(slot));
            Scale_Desktop::Clear_Description(slot);
            if (slot == 0) Globals::Scale_Changed = true;
        }
    }
    Scale_Win_Interface::End_Output();
}

}  // namespace Scale_Callbacks
