/*
 * Finds the prime limits of sets of ratios and tests whether a set is a complete genus. Trial
 * division over a prime table, built once on first use, turns numerators and denominators into
 * exponents. The largest of these for each prime add up to its span, and the genus test compares
 * the tone count that the spans imply with the pitches at hand. The limit functions factorise
 * through Integer_Math instead, so a prime beyond the table stops the span and genus functions but
 * not them.
 */
#include "analysis/harmonicity_filters.hpp"

#include <algorithm>
#include <string>

#include "foundation/integer_math.hpp"
#include "foundation/next_prime.hpp"
#include "foundation/string_utilities.hpp"
#include "model/pitches.hpp"

namespace Harmonicity {

namespace {

const std::array<int32_t, Fixed_Prime_Count>& Fixed_Table() {
    static const std::array<int32_t, Fixed_Prime_Count> table = [] {
        std::array<int32_t, Fixed_Prime_Count> primes{};
        int32_t p = 1;
        // The search resumes just above the last prime found: from p = 1 the entries are
        // Next_Prime(2) = 2, Next_Prime(3) = 3, Next_Prime(4) = 5.
        for (int32_t& entry : primes) entry = p = Next_Prime(p + 1);
        return primes;
    }();
    return table;
}

int32_t Largest_Prime_Factor(int32_t a) {
    if (a < 0) throw ARGUMENT_ERROR(Raise_Point("harmonicity", 131));
    Integer_Math::Factor_List factors(10);
    Integer_Math::Factorize(a, factors);
    // Relies on the factors coming in ascending order, so that the last one is the largest.
    return factors.Count == 0 ? 1 : factors.Prime[static_cast<size_t>(factors.Count - 1)];
}

}  // namespace

int32_t Fixed_Prime(int i) {
    if (i < 1 || i > Fixed_Prime_Count) throw ARGUMENT_ERROR(Raise_Point("harmonicity", 60));
    return Fixed_Table()[static_cast<size_t>(i - 1)];
}

void Factorize_Fixed(int32_t a, Prime_Exponents& exponents) {
    if (a < 1) throw ARGUMENT_ERROR(Raise_Point("harmonicity", 101));
    exponents.fill(0);
    const auto& primes = Fixed_Table();
    for (size_t i = 0; i < primes.size() && a > 1; ++i)
        while (a % primes[i] == 0) {
            a /= primes[i];
            ++exponents[i];
        }
    // What is left has only primes beyond the table, such as 1171; the exponents found so far stay
    // in the array.
    if (a > 1) throw PRIME_ERROR(Raise_Point("harmonicity", 109));
}

int32_t Ratio_Prime_Limit(int32_t numerator, int32_t denominator) {
    return std::max(Largest_Prime_Factor(numerator), Largest_Prime_Factor(denominator));
}

int32_t Pitches_Prime_Limit(const Scale_Bounded::Pitch_Array& pitches) {
    int32_t limit = 1;
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i) {
        const Pitches::Pitch& p = pitches(i);
        if (!p.Is_Rational()) continue;
        try {
            limit = std::max(limit, Ratio_Prime_Limit(p.Exact().Numerator, p.Exact().Denominator));
        } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
            throw ARGUMENT_ERROR(Raise_Point("harmonicity", 152));
        }
    }
    return limit;
}

Prime_Exponents Prime_Exponent_Spans(const Scale_Bounded::Pitch_Array& pitches) {
    Prime_Exponents up{}, down{}, exponents{};
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i) {
        const Pitches::Pitch& p = pitches(i);
        if (!p.Is_Rational()) throw ARGUMENT_ERROR(Raise_Point("harmonicity", 252));
        Factorize_Fixed(p.Exact().Numerator, exponents);
        for (size_t j = 0; j < up.size(); ++j) up[j] = std::max(up[j], exponents[j]);
        Factorize_Fixed(p.Exact().Denominator, exponents);
        for (size_t j = 0; j < down.size(); ++j) down[j] = std::max(down[j], exponents[j]);
    }
    // For 3/2 and 4/3 the prime 2 gets 2 + 1 = 3 and the prime 3 gets 1 + 1 = 2.
    for (size_t j = 0; j < up.size(); ++j) up[j] += down[j];
    return up;
}

int Genus_Test(const Scale_Bounded::Pitch_Array& pitches, Text& text) {
    const Prime_Exponents spans = Prime_Exponent_Spans(pitches);
    int32_t tones = 1;
    for (int32_t span : spans)
        if (__builtin_mul_overflow(tones, span + 1, &tones)) return 0;
    int32_t others = 0;
    for (int32_t i = pitches.First(); i <= pitches.Last(); ++i)
        if (!Pitches::Is_Unison(pitches(i))) ++others;
    // Spans of 2 and 1 imply 3 * 2 = 6 tones, so five pitches besides 1/1 are enough.
    if (others < tones - 1) return 0;
    std::string genus;
    for (size_t j = 0; j < spans.size(); ++j)
        if (spans[j] > 0) genus += " " + std::to_string(Fixed_Table()[j]) + "^" + std::to_string(spans[j]);
    return String_Utilities::Copy(genus, text);
}

}  // namespace Harmonicity
