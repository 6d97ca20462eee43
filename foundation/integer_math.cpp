#include "foundation/integer_math.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/checked.hpp"
#include "foundation/control_c.hpp"

namespace Integer_Math {

namespace {

std::string Point(int number) { return Raise_Point("integer_math_lib", number, "integer_math", 3); }

[[noreturn]] void Compute_Error(int number) { throw Math_Exceptions::COMPUTE_ERROR(Point(number)); }
[[noreturn]] void Argument_Error(int number) { throw Math_Exceptions::ARGUMENT_ERROR(Point(number)); }

// ---- Prime factors of 32-bit numbers ------------------------------------------------------------
//
// A number below Table_Size is factored by its table of smallest prime factors. A larger one is
// divided by the primes up to Trial_Limit (by multiplying with their inverses modulo 2**32, which
// tells divisibility without a division); what is left then has at most two prime factors, since
// the cube of the next prime exceeds 2**31. It is prime when no prime up to its square root
// divides it or when the Miller-Rabin test with the bases 2, 7 and 61 (exact below 4.7e9) passes;
// otherwise Pollard's method in Brent's form splits it. Every number costs a few microseconds at
// most, where trial division up to the square root took some 20,000 divisions for a large prime.

constexpr uint32_t Table_Size = 1u << 16;
constexpr uint32_t Trial_Limit = 1291;  // 1297 ** 3 > 2 ** 31

struct Trial_Divisor {
    uint32_t prime;
    uint32_t inverse;  // prime * inverse = 1 modulo 2 ** 32
    uint32_t bound;    // n is a multiple of prime exactly when n * inverse <= bound
};

struct Small_Primes {
    std::vector<uint16_t> smallest;  // the smallest prime factor of 2 .. Table_Size - 1
    std::vector<Trial_Divisor> trial;  // the odd primes up to Trial_Limit

    Small_Primes() : smallest(Table_Size, 0) {
        for (uint32_t p = 2; p < Table_Size; ++p) {
            if (smallest[p] != 0) continue;
            for (uint32_t m = p; m < Table_Size; m += p)
                if (smallest[m] == 0) smallest[m] = static_cast<uint16_t>(p);
        }
        for (uint32_t p = 3; p <= Trial_Limit; p += 2) {
            if (smallest[p] != p) continue;
            uint32_t inverse = p;  // Newton's iteration doubles the correct low bits each time
            for (int i = 0; i < 4; ++i) inverse *= 2u - p * inverse;
            trial.push_back({p, inverse, UINT32_MAX / p});
        }
    }
};

const Small_Primes& Primes() {
    static const Small_Primes primes;
    return primes;
}

uint32_t Multiply_Mod(uint32_t a, uint32_t b, uint32_t m) { return static_cast<uint32_t>(uint64_t{a} * b % m); }

// Whether odd N > A is a strong probable prime to base A.
bool Strong_Probable_Prime(uint32_t n, uint32_t a) {
    uint32_t d = n - 1;
    int s = 0;
    while ((d & 1u) == 0) {
        d >>= 1;
        ++s;
    }
    uint32_t x = 1;
    for (uint32_t base = a % n, e = d; e != 0; e >>= 1) {
        if ((e & 1u) != 0) x = Multiply_Mod(x, base, n);
        base = Multiply_Mod(base, base, n);
    }
    if (x == 1 || x == n - 1) return true;
    for (int i = 1; i < s; ++i) {
        x = Multiply_Mod(x, x, n);
        if (x == n - 1) return true;
    }
    return false;
}

bool Passes_Miller_Rabin(uint32_t n) {
    return Strong_Probable_Prime(n, 2) && Strong_Probable_Prime(n, 7) && Strong_Probable_Prime(n, 61);
}

uint32_t Gcd_Unsigned(uint32_t a, uint32_t b) {
    while (b != 0) {
        const uint32_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// A factor of N other than 1 and N, for an N with two prime factors (Pollard and Brent).
uint32_t Split(uint32_t n) {
    for (uint32_t c = 1;; ++c) {
        auto next = [n, c](uint32_t v) { return static_cast<uint32_t>((uint64_t{v} * v + c) % n); };
        uint32_t x = 2, y = 2, saved = 2, product = 1, g = 1;
        for (uint32_t run = 1; g == 1; run *= 2) {
            x = y;
            for (uint32_t i = 0; i < run; ++i) y = next(y);
            for (uint32_t done = 0; done < run && g == 1; done += 32) {
                saved = y;
                for (uint32_t i = 0; i < 32 && i < run - done; ++i) {
                    y = next(y);
                    product = Multiply_Mod(product, x > y ? x - y : y - x, n);
                }
                g = Gcd_Unsigned(product, n);
            }
        }
        if (g == n) {  // the batch overshot: step through it one at a time
            do {
                saved = next(saved);
                g = Gcd_Unsigned(x > saved ? x - saved : saved - x, n);
            } while (g == 1);
        }
        if (g != n) return g;
    }
}

// Calls Put (prime, exponent) for the prime factors of N in ascending order (none for N < 2).
template <class Put>
void Prime_Factors(uint32_t n, Put&& put) {
    if (n < 2) return;
    const Small_Primes& primes = Primes();
    auto from_table = [&](uint32_t rest) {
        while (rest > 1) {
            const uint32_t p = primes.smallest[rest];
            int32_t exponent = 0;
            while (rest % p == 0) {
                rest /= p;
                ++exponent;
            }
            put(p, exponent);
        }
    };
    if ((n & 1u) == 0) {
        const int zeros = __builtin_ctz(n);
        put(2, zeros);
        n >>= zeros;
    }
    for (const Trial_Divisor& t : primes.trial) {
        if (n < Table_Size) return from_table(n);
        if (t.prime * t.prime > n) return put(n, 1);  // no factor up to its square root
        if (n * t.inverse > t.bound) continue;
        int32_t exponent = 0;
        do {
            n /= t.prime;
            ++exponent;
        } while (n * t.inverse <= t.bound);
        put(t.prime, exponent);
    }
    if (n < Table_Size) return from_table(n);
    if (Passes_Miller_Rabin(n)) return put(n, 1);
    const uint32_t root = static_cast<uint32_t>(Isqrt(static_cast<int32_t>(n)));
    if (root * root == n) return put(root, 2);
    const uint32_t f = Split(n);
    const uint32_t low = std::min(f, n / f), high = std::max(f, n / f);
    put(low, 1);
    put(high, 1);
}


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
    // The root in doubles is within one of the integer root (N has at most 31 bits, a double
    // 53); the steps after it make it exact.
    int64_t x = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (x * x > n) --x;
    while ((x + 1) * (x + 1) <= n) ++x;
    return static_cast<int32_t>(x);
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
    Control_C::Check_Pending_Break();
    list.Count = 0;
    Prime_Factors(static_cast<uint32_t>(n), [&list](uint32_t prime, int32_t exponent) {
        if (list.Count >= list.Max || list.Count >= Factor_List::Slots) Compute_Error(58);
        list.Prime[static_cast<size_t>(list.Count)] = static_cast<int32_t>(prime);
        list.Exponent[static_cast<size_t>(list.Count)] = exponent;
        ++list.Count;
    });
}

int32_t Largest_Prime_Factor(int32_t n) {
    if (n < 0) Argument_Error(39);
    uint32_t largest = 1;
    Prime_Factors(static_cast<uint32_t>(n), [&largest](uint32_t prime, int32_t) { largest = prime; });
    return static_cast<int32_t>(largest);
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
