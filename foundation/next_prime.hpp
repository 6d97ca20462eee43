// The smallest prime not below a number, by trial division, and the first primes, by a sieve.
// Used to size prime tables and by the scale generators.
#pragma once

#include <cstdint>
#include <vector>

// The smallest prime that is at least N; 2 for every N below 2. Never fails: 2147483647 is
// itself prime.
int32_t Next_Prime(int32_t n);

// The first Count primes in ascending order (none for Count < 1), by the sieve of Eratosthenes
// over a bound that the Count-th prime stays below; Count at most 100,000,000.
std::vector<int32_t> Primes_By_Sieve(int32_t count);
