/*
 * Does arithmetic on factors and reads them from text; the four binary operations share Combine,
 * which tries the ratios first and falls back on the doubles. Arithmetic results are built through
 * From_Ratio or From_Long_Float, so Value is filled in for exact factors too and the fallback can
 * read either operand. Exactness lost in one step comes back only when a later real result snaps
 * to One.
 */
#include "model/factors.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/scale_math.hpp"

namespace Factors {

namespace {

namespace R = Rational_Math_Lib;

// The exact operation while both operands are exact, the real one otherwise or on overflow.
template <typename Exact_Op, typename Real_Op>
Factor Combine(Factor a, Factor b, int number, Exact_Op exact, Real_Op real) {
    if (a.Exact && b.Exact) {
        try {
            return From_Ratio(exact(a.Ratio, b.Ratio));
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            // The integers overflowed: fall through to the reals.
        } catch (const CONSTRAINT_ERROR&) {
            throw Math_Exceptions::COMPUTE_ERROR(Raise_Point("factors", number));
        }
    }
    // Reached with a real operand or after an overflow: 65536 times 65536 exceeds 32 bits and
    // becomes the real 4294967296.0.
    return From_Long_Float(real(a.Value, b.Value));
}

}  // namespace

R::Rational To_Rational(Factor f) {
    if (!f.Exact) throw Math_Exceptions::ARGUMENT_ERROR(Raise_Point("factors", 28));
    return f.Ratio;
}

Factor From_Long_Float(double x) {
    // NaN fails this comparison and so stays a real factor.
    if (std::fabs(x - 1.0) < One_Tolerance) return One;
    return {false, x, {}};
}

Factor From_Ratio(R::Rational r) { return {true, R::To_Long_Float(r), r}; }

Factor From_Integer(int32_t n) { return From_Ratio(R::To_Rational(n)); }

Factor Multiply(Factor a, Factor b) {
    return Combine(a, b, 64, R::Multiply, [](double x, double y) { return x * y; });
}

Factor Divide(Factor a, Factor b) {
    return Combine(a, b, 78, R::Divide, [](double x, double y) { return x / y; });
}

Factor Add(Factor a, Factor b) {
    return Combine(a, b, 92, R::Add, [](double x, double y) { return x + y; });
}

Factor Subtract(Factor a, Factor b) {
    return Combine(a, b, 106, R::Subtract, [](double x, double y) { return x - y; });
}

Factor Negate(Factor a) {
    if (a.Exact) return From_Ratio(R::Negate(a.Ratio));
    return From_Long_Float(-a.Value);
}

bool Is_One(Factor f) {
    if (f.Exact) return f.Ratio == One.Ratio;
    return std::fabs(f.Value - 1.0) < One_Tolerance;
}

Factor Value(Text_View text) {
    // A comma is the decimal point of real texts, so "1,5" must not read as the ratio 1.
    std::string ratio_text(text.Chars());
    std::replace(ratio_text.begin(), ratio_text.end(), ',', '.');
    try {
        return From_Ratio(R::Value(ratio_text, false));
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
    }
    try {
        return {false, Scale_Math::Float_Value(text), {}};
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
    } catch (const CONSTRAINT_ERROR&) {
    }
    // Reached when neither reading succeeds. A CONSTRAINT_ERROR of the real reading ends here as
    // LEXICAL_ERROR, but one raised by the ratio reading leaves directly.
    throw Math_Exceptions::LEXICAL_ERROR(Raise_Point("factors", 152));
}

double Value_To_Long_Float(Text_View text) { return Value(text).Value; }

Factor Whole_Value(Text_View text) {
    // Value alone would take "1,5" as the real 1.5, so this check must come first.
    if (!Scale_Math::Is_Whole_Ratio(text)) throw Math_Exceptions::LEXICAL_ERROR(Raise_Point("factors", 153));
    return Value(text);
}

}  // namespace Factors
