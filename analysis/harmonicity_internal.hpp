// Shared by the bodies of Harmonicity (not for other modules): the raise points and the prime
// factorisation of one ratio.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/harmonicity.hpp"
#include "foundation/text.hpp"
#include "model/pitches.hpp"

namespace Harmonicity::Internal {

[[noreturn]] void Argument_Error(const char* unit, int point);
[[noreturn]] void Prime_Error(const char* unit, int point);

// The exact value of P; a real pitch is HARMONICITY.ARGUMENT_ERROR of the given point.
Rational_Math_Lib::Rational Exact_Value(const Pitches::Pitch& p, const char* unit, int point);

// The distinct primes of n d in ascending order with their exponents (positive in n, negative
// in d). A ratio of two 32-bit integers has at most 15 distinct primes.
struct Ratio_Factors {
    static constexpr int Capacity = 24;
    int32_t Count = 0;
    int32_t Prime[Capacity] = {};
    int32_t Exponent[Capacity] = {};
};
// CONSTRAINT_ERROR for a negative n or d (0 counts as no factor).
Ratio_Factors Factorize(int32_t n, int32_t d);

// Writes texts into a caller's fixed target from its first index; CONSTRAINT_ERROR when a text
// does not fit (what fits is written).
class Target_Writer {
public:
    explicit Target_Writer(Text& target) : target_(target), last_(target.First() - 1) {}
    void Put(std::string_view text) {
        for (char c : text) {
            target_(last_ + 1) = c;
            ++last_;
        }
    }
    // The last index written (the target's first index - 1 when nothing is).
    int32_t Last() const { return last_; }

private:
    Text& target_;
    int32_t last_;
};

// The image of an integer in lists: a leading blank when it is not negative (" 3", "-3").
inline std::string Image(int32_t value) {
    std::string image(value < 0 ? 0 : 1, ' ');
    image += std::to_string(value);
    return image;
}

}  // namespace Harmonicity::Internal
