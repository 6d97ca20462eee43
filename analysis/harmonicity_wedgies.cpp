// Wedgies of comma lists, wedge products of vals and the vals of an equal division.
//
// A wedgie entry is an r x r minor of the exponent matrix of r commas. The minors are formed by
// fraction-free (Bareiss) elimination in 128-bit integers, which gives the same integers as the
// sum over all permutations in O(r**3) instead of r! products, so a dozen commas take
// microseconds; a minor (or an intermediate minor of the elimination) beyond its range is the
// overflow error.
#include <algorithm>
#include <numeric>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "analysis/harmonicity_internal.hpp"
#include "foundation/checked.hpp"
#include "foundation/next_prime.hpp"
#include "foundation/string_utilities.hpp"
#include "model/scale_math.hpp"

namespace Harmonicity {

namespace {

using Internal::Argument_Error;

constexpr const char* Unit = "harmonicity-wedgies";

using Wide = __int128;

Wide Checked_Mul(Wide a, Wide b) {
    Wide r;
    if (__builtin_mul_overflow(a, b, &r)) Argument_Error(Unit, 31);
    return r;
}

Wide Checked_Sub(Wide a, Wide b) {
    Wide r;
    if (__builtin_sub_overflow(a, b, &r)) Argument_Error(Unit, 37);
    return r;
}

// The determinant of the r x r matrix M (row-major, destroyed) by Bareiss elimination with row
// exchanges: after step k every entry below and right of the pivot is a (k + 2)-rowed minor of
// the matrix, so each division is exact.
Wide Determinant(std::vector<Wide>& m, int r) {
    auto at = [&m, r](int i, int j) -> Wide& { return m[static_cast<size_t>(i * r + j)]; };
    Wide sign = 1;
    Wide previous = 1;
    for (int k = 0; k < r; ++k) {
        if (at(k, k) == 0) {
            int pivot = k + 1;
            while (pivot < r && at(pivot, k) == 0) ++pivot;
            if (pivot == r) return 0;
            for (int j = k; j < r; ++j) std::swap(at(k, j), at(pivot, j));
            sign = -sign;
        }
        for (int i = k + 1; i < r; ++i) {
            for (int j = k + 1; j < r; ++j)
                at(i, j) = Checked_Sub(Checked_Mul(at(i, j), at(k, k)), Checked_Mul(at(i, k), at(k, j))) / previous;
            at(i, k) = 0;
        }
        previous = at(k, k);
    }
    return sign * at(r - 1, r - 1);
}

// C (d, r), or Limit + 1 when it is larger than Limit.
int64_t Combinations_Up_To(int32_t d, int32_t r, int64_t limit) {
    int64_t c = 1;
    for (int32_t i = 1; i <= r; ++i) {
        c = c * (d - r + i) / i;  // exact: the product of i consecutive numbers over i!
        if (c > limit) return limit + 1;
    }
    return c;
}

}  // namespace

std::string Vector_Image(std::span<const int32_t> entries) {
    std::string text;
    for (int32_t e : entries) {
        if (e < 0) text += ' ';
        text += Internal::Image(e);
    }
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Vector_Image(const Indexed_Vector<int32_t>& entries) { return Vector_Image(entries.Items()); }

void Normalize_Vector(std::span<int32_t> entries) {
    if (std::all_of(entries.begin(), entries.end(), [](int32_t e) { return e == 0; })) return;
    int32_t divisor = Scale_Math::Gcd_Of_Array(entries);
    const auto first = std::find_if(entries.begin(), entries.end(), [](int32_t e) { return e != 0; });
    if (*first < 0) divisor = Checked::Neg(divisor);
    for (int32_t& e : entries) e = Checked::Div(e, divisor);
}

int32_t Wedgie_Entries(const Scale_Bounded::Pitch_Array& commas, Indexed_Vector<int32_t>& entries, bool complement) {
    const int32_t r = commas.Length();
    if (r == 0) return 0;
    // The exponent matrix over F(1 .. 20), one row per comma.
    std::vector<int32_t> primes(Wedgie_Primes);
    for (int32_t i = 1; i <= Wedgie_Primes; ++i) primes[static_cast<size_t>(i - 1)] = Nth_Prime(i);
    std::vector<std::vector<int32_t>> rows;
    int32_t d = 0;
    for (int32_t k = commas.First(); k <= commas.Last(); ++k) {
        const Rational_Math_Lib::Rational c = Internal::Exact_Value(commas(k), Unit, 101);
        std::vector<int32_t> row(Wedgie_Primes);
        Scale_Math::Ratio_Rest rest{};
        try {
            rest = Scale_Math::Factorize_Over(c.Numerator, c.Denominator, primes, row);
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
            Argument_Error(Unit, 107);  // the comma 0
        }
        if (rest.Numerator != 1 || rest.Denominator != 1) Internal::Prime_Error(Unit, 109);
        for (int32_t i = Wedgie_Primes; i > d; --i)
            if (row[static_cast<size_t>(i - 1)] != 0) d = i;
        rows.push_back(std::move(row));
    }
    // More commas than primes in use have no combination of columns.
    if (r > d) Argument_Error(Unit, 115);
    const int64_t count = Combinations_Up_To(d, r, Max_Wedgie_Entries);
    if (count > Max_Wedgie_Entries) Argument_Error(Unit, 117);
    if (!entries.Contains(1) || !entries.Contains(count)) throw CONSTRAINT_ERROR();

    // The combinations of r columns out of 1 .. d in lexicographic order.
    std::vector<int32_t> column(static_cast<size_t>(r));
    std::iota(column.begin(), column.end(), 1);
    std::vector<Wide> minor(static_cast<size_t>(r) * static_cast<size_t>(r));
    std::vector<int32_t> list;
    for (;;) {
        for (int32_t i = 0; i < r; ++i)
            for (int32_t j = 0; j < r; ++j)
                minor[static_cast<size_t>(i * r + j)] =
                    rows[static_cast<size_t>(i)][static_cast<size_t>(column[static_cast<size_t>(j)] - 1)];
        const Wide value = Determinant(minor, r);
        if (value > INT32_MAX || value < -Wide{INT32_MAX}) Argument_Error(Unit, 131);
        int32_t entry = static_cast<int32_t>(value);
        if (complement)
            for (int32_t c : column)
                if (c % 2 == 1) entry = -entry;
        list.push_back(entry);
        // The next combination: raise the rightmost position that can be raised.
        int32_t i = r - 1;
        while (i >= 0 && column[static_cast<size_t>(i)] >= d - r + i + 1) --i;
        if (i < 0) break;
        ++column[static_cast<size_t>(i)];
        for (int32_t j = i + 1; j < r; ++j) column[static_cast<size_t>(j)] = column[static_cast<size_t>(j - 1)] + 1;
    }
    if (complement) std::reverse(list.begin(), list.end());
    Normalize_Vector(list);
    for (size_t i = 0; i < list.size(); ++i) entries(static_cast<int64_t>(i) + 1) = list[i];
    return static_cast<int32_t>(list.size());
}

Wedgie_Result Wedgie(const Scale_Bounded::Pitch_Array& commas, bool complement, Text& target) {
    Indexed_Vector<int32_t> entries(1, Max_Wedgie_Entries);
    const int32_t count = Wedgie_Entries(commas, entries, complement);
    std::span<const int32_t> used = entries.Items().first(static_cast<size_t>(count));
    const std::string brackets(static_cast<size_t>(commas.Length()), '<');
    const std::string bars(static_cast<size_t>(commas.Length()), '|');
    const std::string text = brackets + Vector_Image(used) + bars;
    const bool no_zero = std::none_of(used.begin(), used.end(), [](int32_t e) { return e == 0; });
    return {no_zero, String_Utilities::Copy(Text_View(text), target)};
}

std::string Wedge_Product(const Indexed_Vector<int32_t>& v, const Indexed_Vector<int32_t>& w) {
    if (!v.Same_Range(w)) throw CONSTRAINT_ERROR();
    std::vector<int32_t> list;
    for (int32_t i = v.First(); i <= v.Last(); ++i)
        for (int32_t j = i + 1; j <= v.Last(); ++j)
            list.push_back(Checked::Sub(Checked::Mul(v(i), w(j)), Checked::Mul(w(i), v(j))));
    Normalize_Vector(list);
    return "<<" + Vector_Image(list) + "||";
}

Val_Search_Result Val_Search(double a, double b, int32_t limit, Text& patent, Text& second, Text& alternative) {
    const double s = a / b;
    std::vector<int32_t> patent_val, second_val;
    size_t worst = 0;
    double worst_error = 0.0;
    for (int32_t p = 2, k = 0; k < 600; p = ::Next_Prime(p + 1), ++k) {
        const double x = Scale_Math::Log2(p);
        const int32_t nearest = Scale_Math::Rounded_Quotient(x, s);
        patent_val.push_back(nearest);
        second_val.push_back(Scale_Math::Second_Nearest_Quotient(x, s));
        const double error = std::fabs(nearest * s - x);
        if (k == 0 || error > worst_error) {
            worst = static_cast<size_t>(k);
            worst_error = error;
        }
        if (p >= limit) break;
    }
    std::vector<int32_t> alternative_val = patent_val;
    alternative_val[worst] = second_val[worst];
    auto write = [](const std::vector<int32_t>& val, Text& target) {
        Internal::Target_Writer out(target);
        for (int32_t e : val) out.Put(Internal::Image(e));
        target(target.First()) = '<';
        out.Put("|");
        return out.Last();
    };
    Val_Search_Result result{};
    result.Patent_Last = write(patent_val, patent);
    result.Second_Last = write(second_val, second);
    result.Alternative_Last = write(alternative_val, alternative);
    return result;
}

}  // namespace Harmonicity
