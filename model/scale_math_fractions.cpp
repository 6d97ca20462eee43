/*
 * Expands rationals and reals into continued fraction terms, turns terms back into rationals or
 * text, and steps through the fractions that approach a number. Callers supply the space for
 * terms, and a 0 in the last place marks an expansion that filled it. The walks hand fractions one
 * by one to an action, which ends the walk by returning false; the denominator list and the search
 * up to a limit are such actions. Stern-Brocot parents and children come from editing the last
 * term of an exact expansion. Numerators and denominators are computed in 64 bits and compared
 * with the 32-bit limit before they are narrowed.
 */
#include "model/scale_math_fractions.hpp"

#include <cmath>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/int_utilities.hpp"
#include "model/scale_math.hpp"

namespace Scale_Math {

namespace {

namespace R = Rational_Math_Lib;

// A larger term means that the remainder before it was below 1 / 20000000 = 5.0e-8; expansions of
// reals stop there.
constexpr int32_t Term_Cap = 20000000;
constexpr int64_t Max_Int = 2147483647;
constexpr long double Whole_Slack = 1.0e-10L;  // far below 1 / Term_Cap

std::string Point(int number) { return Raise_Point("scale_math", number); }

// The floor of a real as an integer when it fits; false for a NaN, an infinity or a large value.
bool Whole_Floor(double x, int32_t& whole) {
    // The test is written negated so that a NaN, which fails both comparisons, is turned away too.
    // The cast below is defined only for values in this range.
    const double f = std::floor(x);
    if (!(f >= -2147483648.0 && f <= 2147483647.0)) return false;
    whole = static_cast<int32_t>(f);
    return true;
}

// The walk over the candidates of X; the action learns whether a candidate is a convergent.
// Message is the raising point of an X outside 0 .. 1.
template <typename Action>
void Walk(double x, bool intermediate, const std::string& message, Action action) {
    if (!(x >= 0.0 && x <= 1.0)) throw Math_Exceptions::ARGUMENT_ERROR(message);
    // Y in 0.5 .. 1 has the first partial quotient 1; the candidates p/q of Y are (q - p)/q for X.
    const bool mirrored = x < 0.5;
    // For x = 0.4 the walk runs on y = 0.6 with terms 1, 1, 2 and convergents 1/1, 1/2, 3/5, which
    // are handed on as 0/1, 1/2, 2/5. Since y is at most 1, p does not exceed q and q - p is not
    // negative.
    const double y = mirrored ? 1.0 - x : x;
    auto hand_on = [&](int64_t p, int64_t q, bool convergent) {
        return action(static_cast<int32_t>(mirrored ? q - p : p), static_cast<int32_t>(q), convergent);
    };
    double m = 1.0 / y;
    int32_t a = 1;
    int64_t p_before = 1, p_last = 0, q_before = 0, q_last = 1;
    for (;;) {
        if (intermediate) {
            // Intermediate fractions come before the convergent they lead to, which keeps the
            // denominators from falling. For x = 0.4 the order is 0/1, 1/2, 1/3, 2/5.
            for (int32_t i = 1; i < a; ++i) {
                const int64_t p = p_before + i * p_last, q = q_before + i * q_last;
                if (p > Max_Int || q > Max_Int || !hand_on(p, q, false)) return;
            }
        }
        const int64_t p = a * p_last + p_before, q = a * q_last + q_before;
        if (p > Max_Int || q > Max_Int || !hand_on(p, q, true)) return;
        p_before = p_last;
        p_last = p;
        q_before = q_last;
        q_last = q;
        m = 1.0 / (m - a);
        if (!std::isfinite(m) || !Whole_Floor(m, a) || a < 1 || a > Term_Cap) return;
    }
}

}  // namespace

int32_t Continued_Fraction(Rational r, std::span<int32_t> terms) {
    if (terms.empty()) throw Math_Exceptions::ARGUMENT_ERROR(Point(672));
    const Rational f = R::Fraction_Part(r);
    int32_t n = f.Numerator, d = f.Denominator;
    if (n == 0) return 0;
    for (size_t k = 0;; ++k) {
        const int32_t a = d / n;
        const int32_t rest = d - a * n;
        terms[k] = a;
        // Filling the last place overwrites its term with 0, even if the expansion ends exactly
        // there. A complete result therefore needs one place more than it has terms.
        if (k + 1 == terms.size()) {
            terms[k] = 0;
            return static_cast<int32_t>(k + 1);
        }
        // Here n is smaller than d, so the final quotient of a complete expansion is at least 2.
        // Stern_Brocot_Parents relies on this.
        if (rest == 0) return static_cast<int32_t>(k + 1);
        d = n;
        n = rest;
    }
}

int32_t Real_Continued_Fraction(double x, std::span<int32_t> terms) {
    if (terms.empty()) throw Math_Exceptions::ARGUMENT_ERROR(Point(703));
    double f = x - std::floor(x);
    int32_t a = 0;
    size_t k = 0;
    for (;;) {
        // On the first pass a is 0 and f is inverted as it stands. A whole x gives 1 / 0, an
        // infinity, and so no terms.
        f = 1.0 / (f - a);
        if (!std::isfinite(f) || !Whole_Floor(f, a) || a > Term_Cap) break;
        terms[k++] = a;
        if (k == terms.size()) {
            terms[k - 1] = 0;
            return static_cast<int32_t>(k);
        }
    }
    // A closing 1 is folded into the term before it, since 1/(2 + 1/1) equals 1/3: terms 2, 1
    // become 3. A lone 1 has no term to join.
    if (k >= 2 && terms[k - 1] == 1) {
        --k;
        ++terms[k - 1];
    }
    return static_cast<int32_t>(k);
}

Rational Rational_Of_Terms(std::span<const int32_t> terms, int32_t i) {
    int64_t p_before = 1, p = 0, q_before = 0, q = 1;
    for (int32_t a : terms) {
        // This also rejects a list that ends in the 0 of a cut expansion.
        if (a == 0) throw Math_Exceptions::ARGUMENT_ERROR(Point(740));
        // Each factor is at most 2^31 in magnitude, so the 64-bit sums cannot overflow before the
        // range test. Terms 2, 3 give 1/2 and then 3/7, and with i = 1 the result is 10/7.
        const int64_t p_next = a * p + p_before, q_next = a * q + q_before;
        if (p_next > Max_Int || q_next > Max_Int || p_next < -Max_Int || q_next < -Max_Int)
            throw Math_Exceptions::COMPUTE_ERROR(Point(754));
        p_before = p;
        p = p_next;
        q_before = q;
        q = q_next;
    }
    return R::Add(R::To_Rational(i), R::Make(static_cast<int32_t>(p), static_cast<int32_t>(q)));
}

std::string Terms_Image(std::span<const int32_t> terms, int32_t i) {
    auto digits = [](int32_t n) {
        std::string image = Int_Utilities::Image(n);
        return image[0] == ' ' ? image.substr(1) : image;
    };
    std::string text = "[" + digits(i) + ";";
    for (size_t k = 0; k < terms.size(); ++k) {
        if (k > 0) text += ",";
        // Only a 0 in the last place is shown as dots: terms 1, 2, 0 after a whole part of 0 read
        // "[0;1,2,...]".
        text += k + 1 == terms.size() && terms[k] == 0 ? "..." : digits(terms[k]);
    }
    text += "]";
    if (text.size() > 256) throw CONSTRAINT_ERROR();
    return text;
}

std::string Continued_Fraction_Image(Rational r) {
    int32_t terms[40];
    const int32_t count = Continued_Fraction(r, terms);
    return Terms_Image(std::span<const int32_t>(terms, static_cast<size_t>(count)), R::Floor(r));
}

std::string Real_Continued_Fraction_Image(double x) {
    const int32_t whole = Floor(x);
    int32_t terms[20];
    const int32_t count = Real_Continued_Fraction(x, terms);
    return Terms_Image(std::span<const int32_t>(terms, static_cast<size_t>(count)), whole);
}

int32_t Continued_Fraction_Length(Rational r) {
    int32_t terms[40];
    return Continued_Fraction(r, terms);
}

void Walk_Convergents(double x, bool intermediate, const Convergent_Action& action) {
    Walk(x, intermediate, Point(821), [&action](int32_t p, int32_t q, bool) { return action(p, q); });
}

void Walk_Chain_Fractions(long double x, bool intermediate, const Chain_Fraction_Action& action) {
    int64_t h_before = 0, h = 1, k_before = 1, k = 0;  // h(i-2), h(i-1), k(i-2), k(i-1)
    // Going out of range raises an error here, whereas Walk just ends.
    auto checked = [](int64_t v) {
        if (v > Max_Int) throw Math_Exceptions::COMPUTE_ERROR(Point(1011));
        return static_cast<int32_t>(v);
    };
    // The first term is taken as 1 whatever x is, so the walk opens with 1/1. For x = 1.6 the
    // convergents are 1/1, 2/1, 3/2, 8/5.
    int64_t a = 1;
    for (;;) {
        if (intermediate)
            for (int64_t j = 1; j < a; ++j)
                if (!action({static_cast<int32_t>(a), checked(h_before + j * h), checked(k_before + j * k), true})) return;
        const int64_t h_next = h_before + a * h, k_next = k_before + a * k;
        if (!action({static_cast<int32_t>(a), checked(h_next), checked(k_next), false})) return;
        h_before = h;
        h = h_next;
        k_before = k;
        k = k_next;
        const long double rest = x - static_cast<long double>(a);
        // The rest can be negative when the slack below lifted x to the next whole number; the
        // expansion is complete then as well.
        if (!(rest > 0.0L)) return;
        x = 1.0L / rest;
        // Testing before the cast keeps infinite and huge values away from the conversion to an
        // integer.
        if (!(x <= static_cast<long double>(Term_Cap) + 1.0L)) return;
        // A value a rounding error below a whole number is that number: its expansion ends
        // here, instead of one term less followed by 1 and a term far beyond the cap.
        a = static_cast<int64_t>(std::floor(x + Whole_Slack));
        if (a > Term_Cap || a < 1) return;
    }
}

int Convergent_Denominators_Image(double x, int32_t multiplier, Text& text) {
    const int first = text.First(), last = text.Last();
    if (first < 1) throw CONSTRAINT_ERROR();
    // The position of the last character written, starting one before the text so that nothing
    // written is recognisable at the end.
    int written = first - 1;
    auto put = [&text](int at, const std::string& image) {
        text.chars.replace(static_cast<size_t>(at - text.First()), image.size(), image);
    };
    Walk(x - std::floor(x), false, Raise_Point("scale_math", 821, "scale_math", 903), [&](int32_t, int32_t q, bool) {
        if (q == 1) return true;
        if (multiplier == 0) throw CONSTRAINT_ERROR();
        const int64_t divisions = int64_t{q} * multiplier;
        if (divisions > Max_Int || divisions < -Max_Int) return false;
        const std::string image = Int_Utilities::Image(static_cast<int32_t>(divisions));
        const int end = written + static_cast<int>(image.size());
        // An image that does not fit is left out whole, never cut.
        if (end <= last) {
            put(written + 1, image);
            written = end;
        }
        // Goes on only while at least two places are free, enough for a space and one digit.
        return end < last - 1;
    });
    if (written < first && last - first + 1 >= 2) {
        put(first, " 1");
        return first + 1;
    }
    return written;
}

Convergent Convergent_At_Limit(double x, int32_t limit, bool intermediate) {
    Convergent result{0, 1};
    Walk(x, intermediate, Raise_Point("scale_math", 821, "scale_math", 931), [&](int32_t p, int32_t q, bool convergent) {
        // Intermediate fractions below the limit are passed over, but the first candidate to reach
        // it is kept, of either kind. For x = 0.4 and limit 3 the result is 1/3 with intermediates
        // and 2/5 without. If the walk ends earlier, the last convergent stays.
        if (q >= limit || convergent) result = {p, q};
        return q < limit;
    });
    return result;
}

Ratio_Found Ratio_Within(double x, int32_t limit, double tolerance, Rational default_ratio) {
    const Rational r = R::Nearest_Approximation(x, limit);
    if (std::fabs(x - R::To_Long_Float(r)) <= tolerance) return {true, r};
    return {false, default_ratio};
}

std::string Ratio_Image_Within(double x, int32_t limit, double tolerance) {
    auto image = [](Rational r) { return " (" + R::Image(r, false) + " )"; };
    // A failure in the arithmetic gives the same empty text as finding no ratio close enough.
    try {
        Rational r = R::Nearest_Approximation(x, limit);
        if (std::fabs(x - R::To_Long_Float(r)) <= tolerance) return image(r);
        if (x <= 1.0 / (limit + 0.5)) {
            // Below every ratio 1/n within the limit: try 1/n beyond it.
            const double n = 1.0 / x;
            // With limit 10 and x = 0.05 this tries 1/20. An n too large for 32 bits, or the
            // infinity from x = 0, falls back to 0/1.
            r = n >= 2147483647.0 ? R::Make(0, 1) : R::Reciprocal_Of_Integer(Checked::Round(n));
            if (std::fabs(x - R::To_Long_Float(r)) <= tolerance) return image(r);
        }
    } catch (const CONSTRAINT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    }
    return {};
}

namespace {

// The exact expansion of R in 50 places, for the Stern-Brocot relations.
struct Expansion {
    int32_t whole;
    std::vector<int32_t> terms;
};

Expansion Expand(Rational r) {
    // Fifty places are never filled: an expansion of n terms ending in 2 or more has a denominator
    // of at least the Fibonacci number F(n + 2), and F(47) = 2971215073 exceeds 32 bits. So no 0
    // marker can reach the code that edits the last term.
    std::vector<int32_t> terms(50);
    terms.resize(static_cast<size_t>(Continued_Fraction(r, terms)));
    return {R::Floor(r), terms};
}

}  // namespace

Stern_Brocot_Pair Stern_Brocot_Parents(Rational r) {
    if (R::Is_Zero(r)) return {0, {}, {}};
    Expansion e = Expand(r);
    if (e.terms.empty()) return {1, R::Subtract(r, R::To_Rational(1)), {}};
    // Lowering a last term of 1 would leave a 0, which Rational_Of_Terms refuses.
    if (e.terms.back() == 1) throw Math_Exceptions::ARGUMENT_ERROR(Point(1001));
    // One parent drops the last term, the other lowers it by one. For 3/7 = [0;2,3] they are [0;2]
    // = 1/2 and [0;2,2] = 2/5, whose numerators and denominators add up to 3/7.
    const Rational first = Rational_Of_Terms(std::span<const int32_t>(e.terms).first(e.terms.size() - 1), e.whole);
    --e.terms.back();
    return {2, first, Rational_Of_Terms(e.terms, e.whole)};
}

Stern_Brocot_Pair Stern_Brocot_Children(Rational r) {
    if (R::Is_Zero(r)) return {0, {}, {}};
    Expansion e = Expand(r);
    if (e.terms.empty()) {
        // A whole number r yields a single child, r - 1/2, written as [r - 1;2]: 3 gives 5/2.
        const int32_t two[] = {2};
        return {1, Rational_Of_Terms(two, Checked::Sub(e.whole, 1)), {}};
    }
    if (e.terms.size() >= 50) throw CONSTRAINT_ERROR();
    Stern_Brocot_Pair pair{0, {}, {}};
    // The first child's last term grows by one: at the largest term that child is out of range.
    if (e.terms.back() == INT32_MAX) return pair;
    std::vector<int32_t> longer = e.terms;
    ++longer.back();
    // The second child uses that a last term t equals t - 1 followed by 1, and raises that 1 to 2.
    // For 3/7 the children are [0;2,4] = 4/9 and [0;2,2,2] = 5/12.
    std::vector<int32_t> split = e.terms;
    --split.back();
    split.push_back(2);
    try {
        pair.First = Rational_Of_Terms(longer, e.whole);
        // Count rises after each success, so a second child out of range still leaves the first
        // one usable.
        pair.Count = 1;
        pair.Second = Rational_Of_Terms(split, e.whole);
        pair.Count = 2;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    }
    return pair;
}

}  // namespace Scale_Math
