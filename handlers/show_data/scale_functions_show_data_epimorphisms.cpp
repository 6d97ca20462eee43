// SHOW DATA's last block: the vals near the patent val of the equal division of the period into
// N steps that map the N degrees onto the N step classes one to one. A val that maps every
// degree j to j steps makes the scale JI-epimorphic, one that is one to one only modulo N
// weakly epimorphic. The vals are tried like an odometer over a box around the patent val; the
// search gives up after a million vals with a line that says so.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Scale_Functions {

namespace {

// The most vals one search tries.
constexpr int64_t Max_Vals = 1000000;

// The whole number nearest to X, halves away from zero, computed as the search box needs it.
int64_t Nearest(double x) {
    constexpr double Almost_Half = 0.49999999999999994;
    return static_cast<int64_t>(x >= 0.0 ? x + Almost_Half : x - Almost_Half);
}

int64_t Magnitude(int64_t x) { return x < 0 ? -x : x; }

std::string Val_Text(const std::vector<int64_t>& v, const std::vector<int64_t>& patent) {
    std::string text = "<";
    for (int64_t e : v) text += (e >= 0 ? " " : "") + std::to_string(e);
    text += "|";
    if (v == patent) text += " = patent";
    return text;
}

struct Search_Box {
    std::vector<int32_t> primes;                // P(1 .. L)
    std::vector<std::vector<int32_t>> exponent;  // exponent[j - 1][k - 1] of P(k) in A(j)
    std::vector<int64_t> patent, low, high;
};

// The primes of the scale, the exponents of every degree and the box around the patent val.
// False when some degree is the unison (the block then has no line).
bool Set_Up(const Show_Data_Report& r, Search_Box& box) {
    const Indexed_Vector<int32_t> spans = Harmonicity::Prime_Exponent_Spans(r.A);
    for (int32_t k = 1; k <= Harmonicity::Fixed_Count; ++k)
        if (spans(k) != 0) box.primes.push_back(Harmonicity::Nth_Prime(k));
    const size_t l = box.primes.size();
    for (int32_t j = 1; j <= r.N; ++j) {
        if (Pitches::Is_Unison(r.A(j))) return false;
        const Pitches::Rational q = Pitches::Rational_Value(r.A(j));
        std::vector<int32_t> e(l);
        Scale_Math::Factorize_Over(q.Numerator, q.Denominator, box.primes, e);
        box.exponent.push_back(std::move(e));
    }

    const bool big = l > 18 || r.N > 35;
    int64_t m = big ? 0 : 3;
    const double factor = big ? 1.0 : l <= 5 ? 0.91 : l <= 8 ? 0.955 : 0.978;
    const double step = Pitches::Log2_Of(r.A(r.N)) / r.N;
    for (size_t k = 0; k < l; ++k) {
        const int64_t v = Scale_Math::Rounded_Quotient(Scale_Math::Log2(box.primes[k]), step);
        if (!big && box.primes[k] > 50) m = 1;
        const int64_t a = v < 0 ? -v : v;
        int64_t lower = std::max(Magnitude(Nearest(factor * static_cast<double>(v))), a - m);
        if (lower == 0) lower = 1;
        const int64_t upper = std::min(a + m, Magnitude(Nearest(static_cast<double>(v) / factor)));
        box.patent.push_back(v);
        box.low.push_back(v < 0 ? -upper : lower);
        box.high.push_back(v < 0 ? -lower : upper);
    }
    // A prime that is itself a degree maps to that degree's number.
    for (int32_t j = 1; j <= r.N; ++j) {
        const double value = r.A(j).Ratio();
        for (size_t k = 0; k < l; ++k) {
            if (value == static_cast<double>(box.primes[k])) {
                box.low[k] = j;
                box.high[k] = j;
                break;
            }
        }
    }
    return true;
}

struct Mapping {
    bool accepted;
    bool exact;
};

// Whether V maps the degrees onto the step classes one to one, and whether each degree j onto j.
Mapping Try_Val(const Search_Box& box, const std::vector<int64_t>& v, int32_t n, std::vector<char>& hit) {
    std::fill(hit.begin(), hit.end(), 0);
    bool exact = true;
    for (int32_t j = 1; j <= n; ++j) {
        const std::vector<int32_t>& e = box.exponent[static_cast<size_t>(j - 1)];
        int64_t s = 0;
        for (size_t k = 0; k < e.size(); ++k) s += e[k] * v[k];
        if (s >= 1 && s <= n) {
            if (hit[static_cast<size_t>(s)]) return {false, false};
            hit[static_cast<size_t>(s)] = 1;
            if (s != j) exact = false;
        } else {
            const int64_t rest = ((s % n) + n) % n;
            if (rest == 0) return {false, false};
            hit[static_cast<size_t>(rest)] = 1;
            exact = false;
        }
    }
    for (int32_t s = 1; s <= n; ++s)
        if (!hit[static_cast<size_t>(s)]) return {false, false};
    return {true, exact};
}

// The next val: the last position counts fastest; a position that has reached its bound
// restarts above its left neighbour's value (or at its own low end) and carries to the left.
// False when the first position is exhausted.
bool Next_Val(const Search_Box& box, std::vector<int64_t>& v) {
    size_t i = v.size() - 1;
    if (v[i] < box.high[i]) {
        ++v[i];
        return true;
    }
    while (v[i] >= box.high[i]) {
        if (i == 0) return false;
        const int64_t left = v[i - 1] >= box.high[i - 1] ? box.low[i - 1] : v[i - 1];
        v[i] = std::max(left + 1, box.low[i]);
        --i;
    }
    ++v[i];
    return true;
}

void Search(Show_Data_Report& r) {
    Search_Box box;
    if (!Set_Up(r, box)) return;
    if (box.primes.empty()) return;
    Control_C::Check_Break();
    std::vector<int64_t> v = box.low;
    std::vector<char> hit(static_cast<size_t>(r.N) + 1);
    for (int64_t tried = 1;; ++tried) {
        Control_C::Check_Break_Sometimes();
        const Mapping m = Try_Val(box, v, r.N, hit);
        if (m.accepted)
            r.Put((m.exact ? "Scale is JI-epimorphic with val: " : "Scale is weakly epimorphic with val: ") +
                  Val_Text(v, box.patent));
        if (!Next_Val(box, v)) return;
        if (tried == Max_Vals) {
            r.Put("JI-epimorphism search stopped after" + Int_Utilities::Image(static_cast<int32_t>(Max_Vals)) +
                  " vals, before the end");
            return;
        }
    }
}

}  // namespace

void Show_Data_JI_Epimorphisms(Show_Data_Report& r) {
    if (!(r.Oct > 0.0) || !r.Unique || r.N < 1) return;
    try {
        Search(r);
    } catch (const Harmonicity::PRIME_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        r.Put("** Overflow during computation of JI-epimorphism **");
    }
}

}  // namespace Scale_Functions
