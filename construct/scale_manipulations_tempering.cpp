// Tempering by prime sizes: the last step of every projection, which re-tunes the primes of the
// exact degrees, and the tempering by a typed val.
#include <array>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "construct/scale_manipulations.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/string_utilities_token_scanner.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Manipulations {

void Apply_Prime_Sizes(Scale& s, const Indexed_Vector<int32_t>& primes, const Indexed_Vector<double>& sizes) {
    const int32_t n = primes.Length();
    if (sizes.Length() != n || n > Max_Primes) throw CONSTRAINT_ERROR();
    std::array<int32_t, Max_Primes> p{};
    std::array<double, Max_Primes> q{};
    std::array<double, Max_Primes> just{};
    for (int32_t k = 0; k < n; ++k) {
        p[static_cast<size_t>(k)] = primes(primes.First() + k);
        q[static_cast<size_t>(k)] = sizes(sizes.First() + k);
        just[static_cast<size_t>(k)] = Scale_Math::Log2(p[static_cast<size_t>(k)]);
    }
    const std::span<const int32_t> prime_list(p.data(), static_cast<size_t>(n));
    std::array<int32_t, Max_Primes> e{};
    const std::span<int32_t> exponents(e.data(), static_cast<size_t>(n));

    Scale work = s;
    for (int32_t i = 1; i <= work.Count(); ++i) {
        const Pitch pitch = Scale_Bounded::Pitch_Of(work, i);
        // A zero ratio has no prime factors to re-tune.
        if (!pitch.Is_Rational() || pitch.Exact().Numerator == 0) continue;
        Scale_Math::Factorize_Over(pitch.Exact().Numerator, pitch.Exact().Denominator, prime_list, exponents);
        Pitch correction = Pitches::Unison;
        double shift = 0.0;
        for (int32_t k = 0; k < n; ++k) {
            const int32_t ek = e[static_cast<size_t>(k)];
            if (ek == 0) continue;
            if (q[static_cast<size_t>(k)] != 0.0)
                shift += (q[static_cast<size_t>(k)] - just[static_cast<size_t>(k)]) * ek;
            else
                correction = Pitches::Divide(correction,
                                             Pitches::Power(Pitches::From_Integer(p[static_cast<size_t>(k)]), ek));
        }
        correction = Pitches::Multiply(correction, Pitches::From_Octaves(shift));
        if (Pitches::Is_Unison(correction)) continue;
        const Pitch tempered = Pitches::Multiply(pitch, correction);
        // A size below the smallest real would make the degree the ratio 0, which has no size:
        // a range error, as a size beyond the largest real is an overflow.
        if (tempered.Ratio() == 0.0) throw CONSTRAINT_ERROR();
        Scale_Bounded::Set_Pitch(work, i, tempered);
    }
    s = std::move(work);
}

void Project_Val(Scale& s, Text_View val_text, const Pitch& period) {
    std::vector<int32_t> primes;
    std::vector<double> sizes;
    try {
        String_Utilities::Token_Scanner tokens(val_text.Length());
        String_Utilities::Start(tokens, val_text);
        for (;;) {
            String_Utilities::Next_Token(tokens, " \t");
            if (String_Utilities::Token_Length(tokens) == 0) break;
            if (primes.size() == static_cast<size_t>(Max_Primes))
                throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 748));
            primes.push_back(Harmonicity::Nth_Prime(static_cast<int32_t>(primes.size()) + 1));
            sizes.push_back(Scale_Math::Ratio_Value(String_Utilities::Token(tokens).View()));
        }
        if (primes.empty() || (primes.size() == 1 && Pitches::Identical(period, Pitches::Octave))) return;

        // The entry of the period's prime, when the period is one of the val's primes; else the
        // entry of 2.
        size_t reference = 0;
        const double ratio = period.Ratio();
        if (Long_Float_Utilities::Is_Integral(ratio))
            for (size_t k = 0; k < primes.size(); ++k)
                if (static_cast<double>(primes[k]) == ratio) reference = k;
        const double v_ref = sizes[reference];
        if (v_ref == 0.0) throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 767));
        // The reference prime gets the period's size exactly, not through the quotient.
        const double e = Pitches::Log2_Of(period);
        for (size_t k = 0; k < sizes.size(); ++k) sizes[k] = k == reference ? e : sizes[k] * e / v_ref;
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 776));
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 776));
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        throw Scale_Utilities::ARGUMENT_ERROR(Raise_Point("scale_manipulations", 776));
    }
    Apply_Prime_Sizes(s, Indexed_Vector<int32_t>(1, primes), Indexed_Vector<double>(1, sizes));
}

}  // namespace Scale_Manipulations
