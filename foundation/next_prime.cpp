#include "foundation/next_prime.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/integer_math.hpp"

int32_t Next_Prime(int32_t n) {
    if (n < 4) return n > 2 ? n : 2;
    int32_t candidate = n % 2 == 0 ? n + 1 : n;
    for (;; candidate += 2) {
        if (candidate % 3 == 0) continue;
        int32_t r = Integer_Math::Isqrt(candidate);
        if (r < 5) return candidate;  // odd, below 25 and not a multiple of 3
        if (candidate % 5 == 0 || candidate % 7 == 0) continue;
        bool composite = false;
        for (int32_t i = 5; i + 6 <= r; i += 6) {
            if (candidate % (i + 6) == 0 || candidate % (i + 8) == 0) {
                composite = true;
                break;
            }
        }
        if (!composite) return candidate;
    }
}

std::vector<int32_t> Primes_By_Sieve(int32_t count) {
    std::vector<int32_t> primes;
    if (count < 1) return primes;
    primes.reserve(static_cast<size_t>(count));
    primes.push_back(2);
    // The n-th prime is below n (ln n + ln ln n) from n = 6 on (Rosser and Schoenfeld).
    const double n = std::max(count, 6);
    const auto bound = static_cast<size_t>(n * (std::log(n) + std::log(std::log(n)))) + 1;
    // The odd numbers only: entry i stands for 2 i + 1.
    std::vector<uint8_t> composite(bound / 2 + 1, 0);
    for (size_t i = 1; i < composite.size() && primes.size() < static_cast<size_t>(count); ++i) {
        if (composite[i] != 0) continue;
        const size_t p = 2 * i + 1;
        primes.push_back(static_cast<int32_t>(p));
        for (size_t m = p * p / 2; m < composite.size(); m += p) composite[m] = 1;
    }
    return primes;
}
