/*
 * Draws random numbers from a Mersenne Twister. Next hands out scrambled words of a state table,
 * which Regenerate renews when it is used up, and the uniform, normal and integer draws are built
 * on Next. The free functions share one generator under a mutex, so a draw in one thread moves the
 * sequence on for the others.
 */
#include "foundation/random_numbers.hpp"

#include <chrono>
#include <cmath>
#include <mutex>

#include "foundation/errors.hpp"

namespace Random_Numbers {

void Generator::Seed(uint32_t seed) {
    state_[0] = seed;
    for (uint32_t i = 1; i < State_Size; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
    // Marks the table as used up, so the next draw regenerates it first.
    index_ = State_Size;
    seeded_ = true;
}

void Generator::Regenerate() {
    constexpr int shift = 397;
    for (int i = 0; i < State_Size; ++i) {
        const uint32_t y = (state_[i] & 0x80000000u) | (state_[(i + 1) % State_Size] & 0x7fffffffu);
        // Works in place and in ascending order: once i + shift wraps round, it reads entries
        // already renewed in this pass.
        state_[i] = state_[(i + shift) % State_Size] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
    }
    index_ = 0;
}

uint32_t Generator::Next() {
    if (index_ >= State_Size) {
        if (!seeded_) Seed(Default_Seed);
        Regenerate();
    }
    uint32_t y = state_[index_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

double Generator::Uniform() {
    const uint32_t high = Next() >> 5;  // 27 bits
    const uint32_t low = Next() >> 6;   // 26 bits
    // Joins 27 and 26 bits into a 53-bit integer and divides by 2**53, so the result can be 0 but
    // not 1.
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

double Generator::Normal() {
    if (have_cached_) {
        have_cached_ = false;
        return cached_;
    }
    double u1, u2, s;
    // Takes points inside the unit circle only, and not its centre, where the logarithm has no
    // finite value. Each accepted point gives two normal values; the second waits for the next
    // call.
    do {
        u1 = 2.0 * Uniform() - 1.0;
        u2 = 2.0 * Uniform() - 1.0;
        s = u1 * u1 + u2 * u2;
    } while (!(s > 0.0 && s < 1.0));
    const double f = std::sqrt(-2.0 * std::log(s) / s);
    cached_ = u2 * f;
    have_cached_ = true;
    return u1 * f;
}

int32_t Generator::Random_Integer(int32_t low, int32_t high) {
    if (low > high) throw CONSTRAINT_ERROR();
    if (low == high) return low;
    // Unsigned arithmetic wraps, so the full 32-bit range gives 0 here.
    const uint32_t k = static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1u;
    uint32_t g;
    if (k == 0) {
        g = Next();  // the range covers all 2**32 values
    } else {
        const uint32_t f = UINT32_MAX % k;
        // True when k divides 2**32. For k = 6, f is 3, and the four highest words are drawn
        // again.
        if (f == k - 1) {
            g = Next() % k;
        } else {
            // Reject the top partial block so that every value is equally likely.
            do g = Next();
            while (g > UINT32_MAX - 1u - f);
            g %= k;
        }
    }
    return static_cast<int32_t>(static_cast<uint32_t>(low) + g);
}

void Generator::Reset() {
    const uint64_t t = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Seed(static_cast<uint32_t>(t ^ (t >> 32)));
    // Otherwise the next Normal would return a value left from the old sequence.
    have_cached_ = false;
}

void Generator::Reset_With_Seed(int32_t seed) {
    Seed(static_cast<uint32_t>(seed));
    have_cached_ = false;
}

namespace {

std::mutex guard;

Generator& The_Generator() {
    static Generator generator;
    return generator;
}

}  // namespace

double Uniform() {
    std::lock_guard lock(guard);
    return The_Generator().Uniform();
}

double Normal() {
    std::lock_guard lock(guard);
    return The_Generator().Normal();
}

int32_t Random_Integer(int32_t low, int32_t high) {
    std::lock_guard lock(guard);
    return The_Generator().Random_Integer(low, high);
}

void Reset() {
    std::lock_guard lock(guard);
    The_Generator().Reset();
}

void Reset_With_Seed(int32_t seed) {
    std::lock_guard lock(guard);
    The_Generator().Reset_With_Seed(seed);
}

}  // namespace Random_Numbers
