#include "foundation/next_prime.hpp"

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
