#include "model/pitch_functions_roots.hpp"

#include <cmath>

#include "foundation/roots.hpp"
#include "model/pitch_functions_means.hpp"

namespace Pitch_Functions {

namespace {

constexpr int Tries = 32;
constexpr double Width = 1000.0;

// Roots::Find on Low .. High, the interval halved towards Low after each try that finds no sign
// change or cannot evaluate the function; the failure of the last try passes.
template <class F>
double Search(F&& f, double low, double high) {
    for (int tries = Tries;; ) {
        try {
            return Roots::Find(f, low, high);
        } catch (const Roots::ROOT_NOT_FOUND&) {
            if (--tries == 0) throw;
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            if (--tries == 0) throw;
        }
        high = (high + low) / 2.0;
    }
}

// x ** e; Numerics::ARGUMENT_ERROR for a negative x and an e that is not whole.
double Real_Power(double x, double e) {
    if (x < 0.0 && std::trunc(e) != e) throw Numerics::ARGUMENT_ERROR();
    return std::pow(x, e);
}

}  // namespace

Pitches::Pitch Integer_Polynomial_Root(const Indexed_Vector<double>& c, double start, bool octaves) {
    const int32_t first = c.First(), last = c.Last();
    if (first < 0 || c.Is_Empty()) throw CONSTRAINT_ERROR();
    // Horner's scheme on the powers First .. Last taken from x**0 on, and its derivative: the
    // powers below First are absent, so a First above 0 removes the root 0 and nothing else.
    const auto evaluate = [&c, first, last](double x) {
        double p = c(last), d = 0.0;
        for (int32_t k = last - 1; k >= first; --k) {
            d = d * x + p;
            p = p * x + c(k);
        }
        return Roots::Value_And_Derivative{p, d};
    };
    double low = start, high = start + Width;
    if (start == 0.0 && octaves) {
        low = -128.0;
        high = 872.0;
    }
    double root;
    try {
        root = Search(evaluate, low, high);
    } catch (const Roots::ROOT_NOT_FOUND&) {
        throw NO_ROOT(Raise_Point("pitch_functions", 1497));
    } catch (const Roots::ITERATIONS_EXCEEDED&) {
        throw NO_ROOT(Raise_Point("pitch_functions", 1497));
    }
    if (octaves) return Pitches::From_Octaves(root);
    return Real_Pitch(root);
}

Pitches::Pitch Polynomial_Root(const Indexed_Vector<double>& c, const Indexed_Vector<double>& e, double start) {
    if (c.Last() != e.Last() || !c.Contains(0)) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 1530));
    const auto evaluate = [&c, &e](double x) {
        double value = c(0), derivative = 0.0;
        for (int32_t i = e.First(); i <= e.Last(); ++i) {
            value += c(i) * Real_Power(x, e(i));
            if (x != 0.0) derivative += c(i) * e(i) * Real_Power(x, e(i) - 1.0);
        }
        return Roots::Value_And_Derivative{value, derivative};
    };
    double root;
    try {
        root = Search(evaluate, start, start + Width);
    } catch (const Roots::ROOT_NOT_FOUND&) {
        throw NO_ROOT(Raise_Point("pitch_functions", 1547));
    } catch (const Roots::ITERATIONS_EXCEEDED&) {
        throw NO_ROOT(Raise_Point("pitch_functions", 1547));
    } catch (const Numerics::ARGUMENT_ERROR&) {
        throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("pitch_functions", 1551));
    }
    try {
        return Real_Pitch(root);
    } catch (const CONSTRAINT_ERROR&) {
        throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("pitch_functions", 1549));
    }
}

}  // namespace Pitch_Functions
