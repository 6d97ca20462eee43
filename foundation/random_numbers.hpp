// The program's random numbers: one program-wide MT19937 generator (the published 32-bit Mersenne
// Twister) shared by the GUI thread and the player threads; every operation holds one lock, so
// draws never interleave. Until it is seeded, the first draw seeds it with 5489, so every run
// draws the same sequence until a reset. The distributions are coded here, so their values are
// the same on every platform.
#pragma once

#include <array>
#include <cstdint>

namespace Random_Numbers {

// One generator with its draws; not synchronised. The program-wide one is reached through the
// functions below.
class Generator {
public:
    // A double uniformly distributed in [0, 1), from two outputs (53 random bits).
    double Uniform();
    // A standard normal deviate (Marsaglia's polar method; values come in pairs, the second kept
    // for the next call).
    double Normal();
    // A value uniformly distributed in Low .. High without modulo bias; CONSTRAINT_ERROR when
    // Low > High. Low = High draws nothing.
    int32_t Random_Integer(int32_t low, int32_t high);
    // Re-seeds from the current time and drops a kept normal deviate.
    void Reset();
    // Re-seeds with Seed, taken as an unsigned 32-bit pattern, and drops a kept normal deviate.
    void Reset_With_Seed(int32_t seed);

private:
    static constexpr int State_Size = 624;
    static constexpr uint32_t Default_Seed = 5489;

    uint32_t Next();
    void Seed(uint32_t seed);
    void Regenerate();

    std::array<uint32_t, State_Size> state_{};
    int index_ = State_Size;  // the next state word; State_Size when the words must be regenerated
    bool seeded_ = false;
    bool have_cached_ = false;
    double cached_ = 0.0;
};

// The program-wide generator.
double Uniform();
double Normal();
int32_t Random_Integer(int32_t low, int32_t high);
void Reset();
void Reset_With_Seed(int32_t seed);

}  // namespace Random_Numbers
