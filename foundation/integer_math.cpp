#include "foundation/integer_math.hpp"

#include <cmath>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"

namespace Integer_Math {

namespace {

std::string Point(int number) { return Raise_Point("integer_math_lib", number, "integer_math", 3); }

[[noreturn]] void Compute_Error(int number) { throw Math_Exceptions::COMPUTE_ERROR(Point(number)); }
[[noreturn]] void Argument_Error(int number) { throw Math_Exceptions::ARGUMENT_ERROR(Point(number)); }


}  // namespace

int32_t Gcd(int32_t a, int32_t b) {
    int32_t x = Checked::Abs(a);
    if (b == 0) return x;
    int32_t y = Checked::Abs(b);
    while (x != 0 && y != 0) {
        x %= y;
        if (x == 0) break;
        y %= x;
    }
    return x == 0 ? y : x;
}

int32_t Gcd_Of_Array(std::span<const int32_t> v) {
    if (v.empty()) throw CONSTRAINT_ERROR();
    int32_t g = Checked::Abs(v[0]);
    for (size_t i = 1; i < v.size(); ++i) g = Gcd(g, v[i]);
    return g;
}

int32_t Lcm(int32_t a, int32_t b) {
    try {
        int32_t g = b == 0 ? Checked::Abs(a) : Gcd(a, b);
        return Checked::Mul(b, Checked::Div(a, g));
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(137);
    }
}

int32_t Lcm_Of_Array(std::span<const int32_t> v) {
    if (v.empty()) throw CONSTRAINT_ERROR();
    int32_t l = v[0];
    for (size_t i = 1; i < v.size(); ++i) l = Lcm(l, v[i]);
    return l;
}

bool Divides(int32_t a, int32_t b) { return Checked::Rem(b, a) == 0; }

bool Congruent(int32_t a, int32_t b, int32_t m) { return Checked::Mod(a, m) == Checked::Mod(b, m); }

int32_t Isqrt(int32_t n) {
    if (n < 0) Argument_Error(159);
    if (n == 0) return 0;
    try {
        // Newton's method from above: X decreases until N / X is no longer below it.
        int32_t x = n;
        for (;;) {
            int32_t d = Checked::Sub(Checked::Div(n, x), x);
            if (d >= 0) return x;
            x = Checked::Add(x, Checked::Div(Checked::Sub(d, 1), 2));
        }
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(173);
    }
}

bool Is_Square(int32_t n) {
    if (n < 0 || n == 2) return false;
    if (n == 0) return true;
    int32_t x = n;
    for (;;) {
        int32_t q = n / x;
        if (q == x) return n % x == 0;
        int32_t d = q - x;
        if (d >= -1) return false;
        x += d / 2;
    }
}

bool Is_Prime(int32_t n) {
    if (n == 2 || n == 3) return true;
    if (n <= 1 || n % 2 == 0 || n % 3 == 0) return false;
    int32_t r = Isqrt(n);
    if (r < 5) return true;
    if (n % 5 == 0 || n % 7 == 0) return false;
    // Trial divisors 6k - 1 and 6k + 1 from 11 and 13 up to the square root.
    for (int32_t i = 5;; i += 6) {
        if (r < i + 6) return true;
        if (n % (i + 6) == 0 || n % (i + 8) == 0) return false;
    }
}

bool Is_Within_Prime_Limit(int32_t n, int32_t l) {
    if (n < 2 || l < 2) return true;
    int32_t rest = n;
    Divide_Out(rest, 2);
    if (rest == 1) return true;
    if (rest % 3 == 0) {
        Divide_Out(rest, 3);
        if (rest == 1) return l >= 3;
    }
    int32_t r = Isqrt(n);
    for (int32_t i = 5;; i += 2) {
        if (r < i || rest < i) return l >= rest;  // the rest is 1 or a prime
        if (l < i) return false;                   // the rest has a prime factor >= i
        Divide_Out(rest, i);
        if (rest == 1) return true;
    }
}

bool Is_Ratio_Within_Prime_Limit(int32_t numerator, int32_t denominator, int32_t l) {
    return Is_Within_Prime_Limit(numerator, l) && Is_Within_Prime_Limit(denominator, l);
}

void Factorize(int32_t n, Factor_List& list) {
    if (n < 0) Argument_Error(39);
    list.Count = 0;
    if (n < 2) return;
    int32_t rest = n;
    auto put = [&list](int32_t prime, int32_t exponent) {
        if (list.Count >= list.Max) Compute_Error(58);
        list.Prime[static_cast<size_t>(list.Count)] = prime;
        list.Exponent[static_cast<size_t>(list.Count)] = exponent;
        ++list.Count;
    };
    if (rest % 2 == 0) put(2, Divide_Out(rest, 2));
    if (rest % 3 == 0) put(3, Divide_Out(rest, 3));
    const int32_t root = Isqrt(n);
    for (int32_t j = 5; j <= root && j <= rest; j += 2) {
        if (rest % j == 0) put(j, Divide_Out(rest, j));
        Control_C::Check_Break_Sometimes();
    }
    if (rest > 1) put(rest, 1);
}

int32_t Integer_Root(int32_t a, int32_t k) {
    if (k < 1) throw CONSTRAINT_ERROR();
    if (a < 0) Argument_Error(182);
    if (a == 0) return 0;
    double x = std::pow(static_cast<double>(a), 1.0 / k);
    if (!Checked::Fits_Integer(x)) Compute_Error(195);
    int32_t r = Checked::Round(x);  // at least 1, since A >= 1
    int32_t power = r;
    try {
        // Once past A the power only grows, so the loop stops there.
        for (int32_t i = 1; i < k && power <= a && r > 1; ++i) power = Checked::Mul(power, r);
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(195);
    }
    if (power != a) Argument_Error(191);
    return r;
}

int32_t Totient(int32_t n) {
    if (n < 0) Argument_Error(260);
    if (n < 3) return n == 0 ? 0 : 1;
    int32_t t = n;
    int32_t rest = n;
    if (rest % 2 == 0) {
        t = n / 2;
        Divide_Out(rest, 2);
    }
    if (rest % 3 == 0) {
        t = t / 3 * 2;
        Divide_Out(rest, 3);
    }
    // Candidates 6k - 1 and 6k + 1; once a candidate's square passes the rest, the rest is 1
    // or a prime.
    for (int32_t p = 5; static_cast<int64_t>(p) * p <= rest; p += 6) {
        for (int32_t c : {p, p + 2}) {
            if (rest % c == 0) {
                t = t / c * (c - 1);
                Divide_Out(rest, c);
            }
        }
    }
    if (rest > 1) t = t / rest * (rest - 1);
    return t;
}

int32_t Factorial(int32_t n) {
    if (n < 0) Argument_Error(282);
    int32_t f = 1;
    try {
        for (int32_t i = 2; i <= n; ++i) f = Checked::Mul(f, i);
    } catch (const CONSTRAINT_ERROR&) {
        Compute_Error(293);
    }
    return f;
}

}  // namespace Integer_Math
