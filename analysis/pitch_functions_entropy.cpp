/*
 * Measures how ambiguous an interval is, against a sorted table of simple ratios, and how rough
 * two sets of partials sound together. Setting an order enumerates the ratios, sorts them and
 * derives the bounds between neighbours; the entropy sum then walks those bounds. The table is
 * module state without locking, built on the first sum if it is empty, so building and summing
 * must stay on one thread. The dissonance sum uses none of this state.
 */
#include "analysis/pitch_functions_entropy.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/quick_sort.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"

namespace Pitch_Functions {

namespace {

namespace RML = Rational_Math_Lib;

constexpr int32_t Default_Order = 1500;

struct Entropy_Table {
    int32_t order = 0;
    std::vector<RML::Rational> ratios;  // ascending
    // bounds[k] lies below ratio k (0-based): minus infinity for the first ratio, else the size of
    // the mediant of ratios k - 1 and k.
    std::vector<double> bounds;
};

Entropy_Table table;
double sigma = 0.01;
// False until the setting has been read, so Entropy_Sigma loads it on first use. Harmonic_Entropy
// takes its deviation as an argument and does not read this value.
bool sigma_taken = false;

// The ratios of order N in the order of their enumeration (denominators ascending, then
// numerators), within the capacity of the order.
std::vector<RML::Rational> Enumerate(int32_t n) {
    std::vector<RML::Rational> ratios;
    if (n == 0) return ratios;
    const int32_t m = n > 0 ? n : Checked::Neg(n);
    // The Farey capacity can be met exactly: n = -5 gives -5 * -3 + 4 = 19, the number of reduced
    // ratios with both terms up to 5.
    const int64_t capacity = n > 0 ? Checked::Mul(9, n) : Checked::Add(Checked::Mul(n, Checked::Add(n, 2)), 4);
    for (int32_t i = 1; i <= m; ++i) {
        const int32_t top = n > 0 ? m / i : m;
        for (int32_t j = 1; j <= top; ++j) {
            Control_C::Check_Break_Sometimes();
            if (Integer_Math::Gcd(j, i) != 1) continue;
            if (static_cast<int64_t>(ratios.size()) >= capacity) throw CONSTRAINT_ERROR();
            ratios.push_back({j, i});
        }
    }
    return ratios;
}

}  // namespace

void Initialize_Entropy() {
    sigma = Scale_Parameters::Entropy_Sigma();
    sigma_taken = true;
}

double Entropy_Sigma() {
    if (!sigma_taken) Initialize_Entropy();
    return sigma;
}

int32_t Set_Entropy_Order(int32_t n) {
    // The old table goes first and the new one is built aside, so an exception leaves an empty
    // table that reports order n, not a half-filled one.
    table = Entropy_Table{};
    table.order = n;
    Entropy_Table built;
    built.order = n;
    built.ratios = Enumerate(n);
    Quick_Sort(built.ratios.begin(), built.ratios.end(), RML::Less, RML::Less_Or_Equal);
    const size_t count = built.ratios.size();
    if (count >= 2) {
        built.bounds.assign(count, -std::numeric_limits<double>::infinity());
        for (size_t k = 1; k < count; ++k) {
            const RML::Rational a = built.ratios[k - 1], c = built.ratios[k];
            // Between 1/1 and 3/2 the mediant is 4/3, a bound of about 0.415. A mediant lies
            // between its neighbours, so the bounds ascend with the ratios, as the entropy sum
            // needs.
            built.bounds[k] = std::log2(static_cast<double>(Checked::Add(a.Numerator, c.Numerator)) /
                                        static_cast<double>(Checked::Add(a.Denominator, c.Denominator)));
        }
    }
    table = std::move(built);
    return count < 2 ? 1 : static_cast<int32_t>(count);
}

int32_t Entropy_Order() { return table.order; }
int32_t Entropy_Count() { return static_cast<int32_t>(table.ratios.size()); }

double Harmonic_Entropy(const Pitches::Pitch& p, double s) {
    if (p.Ratio() == 0.0) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 2417));
    try {
        if (table.ratios.empty()) Set_Entropy_Order(Default_Order);
        const int32_t count = Entropy_Count();
        if (count < 2) throw CONSTRAINT_ERROR();
        // h is 1 / (s sqrt 2): about 70.7 for s = 0.01, so a bound one deviation from x enters as
        // 0.707.
        const double h = std::sqrt(2.0) * 0.5 / s;
        const double x = std::fabs(std::log2(p.Ratio()));
        // Positions from 1 as the bounds are numbered; the sum starts a third into the table and
        // never below the first bound.
        int32_t i = std::max(count / 3 - 1, 1);
        const auto phi = [&](int32_t k) {
            return Scale_Math::Normal_Distribution(h * (table.bounds[static_cast<size_t>(k - 1)] - x));
        };
        double v = phi(i);
        double sum = 0.0;
        bool seen = false;
        for (;;) {
            ++i;
            const double a = phi(i);
            const double d = a - v;
            // d is the mass between bounds i - 1 and i; tiny values are skipped, which also keeps
            // 0 out of the logarithm. A difference of 0 before any mass was seen means the peak is
            // still ahead, so the walk goes on; afterwards it means the mass is used up.
            if (d >= 5.0e-10) {
                sum -= d * std::log(d);
                seen = true;
                if (i == count) break;
            } else if ((d == 0.0 && seen) || i == count) {
                break;
            }
            v = a;
        }
        return sum;
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 2404));
    }
}

double Sensory_Dissonance(const Pitches::Pitch& p, const Indexed_Vector<double>& f, const Indexed_Vector<double>& a) {
    const int32_t last = std::min(f.Last(), a.Last());
    if (last < 0) throw CONSTRAINT_ERROR();
    const double r = p.Ratio();
    Indexed_Vector<double> g(a.First(), last);
    for (int32_t j = a.First(); j <= last; ++j) g(j) = f(j) * r;
    double sum = 0.0;
    for (int32_t i = f.First(); i <= last; ++i)
        for (int32_t j = a.First(); j <= last; ++j) {
            const double amplitude = std::min(a(i), a(j));
            const double f1 = g(j), f2 = f(i);
            const double distance = std::fabs(f1 - f2);
            // For partials at 440 and 460, s is about 0.00855 and the pair adds about 0.87 times
            // the smaller amplitude. Equal frequencies add 0, as both exponentials are then 1.
            const double s = 0.24 / (0.0207 * std::min(f1, f2) + 18.96);
            const double e1 = -3.51 * s * distance, e2 = -5.75 * s * distance;
            const double t1 = e1 < -88.0 ? 0.0 : 5.0 * std::exp(e1);
            const double t2 = e2 < -88.0 ? 0.0 : -5.0 * std::exp(e2);
            sum += (t1 + t2) * amplitude;
        }
    return sum;
}

}  // namespace Pitch_Functions
