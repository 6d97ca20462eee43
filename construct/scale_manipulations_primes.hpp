// The prime exponents of the ratios of a tempering: the projections factorise their commas and
// kept ratios over one ascending list of primes (at most Max_Primes) and read the exponents by
// the primes' positions 1 .. n.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "construct/scale_manipulations.hpp"
#include "model/scale_math.hpp"

namespace Scale_Manipulations {

class Prime_Exponents {
public:
    // The first N primes of List (from its first index); CONSTRAINT_ERROR for N above
    // Max_Primes or beyond List.
    Prime_Exponents(const Indexed_Vector<int32_t>& list, int32_t n) : primes_(1, n) {
        if (n > Max_Primes || n > list.Length()) throw CONSTRAINT_ERROR();
        for (int32_t k = 1; k <= n; ++k) {
            primes_(k) = list(list.First() + k - 1);
            just_[static_cast<size_t>(k - 1)] = Scale_Math::Log2(primes_(k));
        }
    }

    int32_t Count() const noexcept { return primes_.Length(); }
    // The primes, indexed 1 .. n.
    const Indexed_Vector<int32_t>& Primes() const noexcept { return primes_; }
    // Log2 of prime K.
    double Just_Size(int32_t k) const { return just_.at(Index(k)); }
    // The exponent of prime K in the ratio last factorised.
    int32_t operator()(int32_t k) const { return exponents_.at(Index(k)); }

    // Factorises the exact pitch P over the primes; factors outside them are dropped.
    // Math_Exceptions::ARGUMENT_ERROR for a real pitch; COMPUTE_ERROR for the ratio 0.
    void Factorize(const Pitch& p) {
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
        Scale_Math::Factorize_Over(r.Numerator, r.Denominator, primes_.Items(),
                                   std::span<int32_t>(exponents_.data(), static_cast<size_t>(Count())));
    }

private:
    size_t Index(int32_t k) const {
        if (k < 1 || k > Count()) throw CONSTRAINT_ERROR();
        return static_cast<size_t>(k - 1);
    }

    Indexed_Vector<int32_t> primes_;
    std::array<double, Max_Primes> just_{};
    std::array<int32_t, Max_Primes> exponents_{};
};

}  // namespace Scale_Manipulations
