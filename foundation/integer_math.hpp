// Integer number theory on 32-bit signed integers: gcd and lcm, divisibility and congruence,
// integer square roots, primality, prime factorisation, prime limits, exact integer roots,
// Euler's totient and factorials. Every function is pure and takes a few microseconds at most;
// the factorisation honours a pending cancellation request (Control_C).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/errors.hpp"

namespace Integer_Math {

// The prime factorisation of a number: the distinct primes in ascending order, each with its
// exponent. The capacity Max is fixed when the list is made; slots 0 .. Count - 1 are in use.
// A 32-bit value has at most nine distinct prime factors, so the slots are held in place (a
// factorisation allocates nothing) and a Max above nine never limits a list.
struct Factor_List {
    static constexpr int32_t Slots = 9;
    explicit Factor_List(int32_t max) : Max(max) {}

    int32_t Max;
    std::array<int32_t, Slots> Prime{};
    std::array<int32_t, Slots> Exponent{};
    int32_t Count = 0;
};

// Greatest common divisor of abs A and abs B; Gcd (A, 0) = abs A, Gcd (0, 0) = 0.
// CONSTRAINT_ERROR for -2147483648.
int32_t Gcd(int32_t a, int32_t b);
// Gcd folded over the elements from the first; CONSTRAINT_ERROR for an empty array.
int32_t Gcd_Of_Array(std::span<const int32_t> v);
// (A / Gcd (A, B)) * B, so the sign follows A * B; 0 when either is 0. Overflow, Lcm (0, 0)
// and -2147483648 are COMPUTE_ERROR.
int32_t Lcm(int32_t a, int32_t b);
// Lcm folded over the elements from the first; CONSTRAINT_ERROR for an empty array.
int32_t Lcm_Of_Array(std::span<const int32_t> v);
// True when B is a multiple of A; CONSTRAINT_ERROR for A = 0.
bool Divides(int32_t a, int32_t b);
// A mod M = B mod M, mod taking the sign of M; CONSTRAINT_ERROR for M = 0.
bool Congruent(int32_t a, int32_t b, int32_t m);
// The largest integer whose square is not above N; ARGUMENT_ERROR for N < 0.
int32_t Isqrt(int32_t n);
// True when N is a perfect square (0 and 1 included); false for N < 0.
bool Is_Square(int32_t n);
// True when N is prime; false for N <= 1.
bool Is_Prime(int32_t n);
// True when every prime factor of N is at most L; true whenever N < 2 or L < 2.
bool Is_Within_Prime_Limit(int32_t n, int32_t l);
// True when numerator and denominator are both within the prime limit L (Is_Within_Prime_Limit).
bool Is_Ratio_Within_Prime_Limit(int32_t numerator, int32_t denominator, int32_t l);
// Fills List with the prime factorisation of N (Count 0 for N < 2). ARGUMENT_ERROR for N < 0;
// COMPUTE_ERROR when List has too few slots (the list is then partly filled);
// Control_C::Control_C when a cancellation request is pending.
void Factorize(int32_t n, Factor_List& list);
// The largest prime factor of N, 1 for N < 2; ARGUMENT_ERROR for N < 0.
int32_t Largest_Prime_Factor(int32_t n);
// The R >= 0 with R ** K = A, for K >= 1. ARGUMENT_ERROR when A < 0 or A is not a perfect K-th
// power; COMPUTE_ERROR when out of range; CONSTRAINT_ERROR for K < 1.
int32_t Integer_Root(int32_t a, int32_t k);
// Euler's totient: how many of 1 .. N are coprime to N; 0 for N = 0. ARGUMENT_ERROR for N < 0.
int32_t Totient(int32_t n);
// Divides every factor P (P >= 2) out of N (N != 0) and returns how many there were.
// Inline, so that a call with a constant P divides by a fixed divisor (a multiplication).
inline int32_t Divide_Out(int32_t& n, int32_t p) {
    int32_t exponent = 0;
    while (n % p == 0) {
        n /= p;
        ++exponent;
    }
    return exponent;
}
// N! (1 for N < 2). ARGUMENT_ERROR for N < 0; COMPUTE_ERROR for N > 12.
int32_t Factorial(int32_t n);

}  // namespace Integer_Math
