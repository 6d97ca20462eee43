// SHOW DATA in the lattice of prime exponents: the compactness of the scale (the distances
// between all its tones, 1/1 included, with and without the prime 2) and the table of the
// exponents of each prime that occurs, with the number of degrees whose prime limit it is.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/harmonicity.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/show_data/scale_functions_show_data.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;

std::string Real5(double x) { return Scale_Math::Float_Image(x, 5); }

// A row of the prime table: a buffer of the line width in which each piece is written from its
// column (counted from 1) and cut at the buffer's end; the row ends with the last piece.
class Row {
public:
    explicit Row(int width) : chars_(static_cast<size_t>(std::max(width, 0)), ' ') {}

    void Write(int column, std::string_view piece) {
        const size_t from = static_cast<size_t>(column - 1);
        if (from >= chars_.size()) return;
        const size_t n = std::min(piece.size(), chars_.size() - from);
        chars_.replace(from, n, piece.substr(0, n));
        end_ = from + n;
    }
    void Write_Degree_Label(int32_t prime) {
        Text label(chars_);
        const int last = Scale_Format::Put_Degree(prime, label);
        chars_ = label.chars;
        end_ = static_cast<size_t>(std::max(last, 0));
    }
    // The column after the last character written.
    int Next() const { return static_cast<int>(end_) + 1; }
    std::string Line() const { return chars_.substr(0, end_); }

private:
    std::string chars_;
    size_t end_ = 0;
};

}  // namespace

void Show_Data_Lattice_Compactness(Show_Data_Report& r) {
    if (r.N < 1) return;
    Control_C::Check_Break();
    // The pairs of the N + 1 tones.
    const double pairs = static_cast<double>(r.N) * (static_cast<double>(r.N) + 1.0) / 2.0;
    try {
        double c = Harmonicity::Lattice_Compactness(r.A, true);
        r.Put(Show_Data_Label("Lattice compactness") + Real5(c) + ", average" + Real5(c / pairs));
        Control_C::Check_Break();
        c = Harmonicity::Lattice_Compactness(r.A, false);
        r.Put(Show_Data_Label("Lattice compactness (without 2's)") + Real5(c) + ", average" + Real5(c / pairs));
    } catch (const Harmonicity::PRIME_ERROR&) {
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
    }
}

void Show_Data_Prime_Exponents(Show_Data_Report& r) {
    Control_C::Check_Break();
    std::vector<Scale_Utilities::Lattice_Row> table(static_cast<size_t>(r.N));
    Scale_Utilities::Prime_List primes{};
    Scale_Utilities::Lattice_Result lattice{};
    try {
        lattice = Scale_Utilities::Lattice_Table(r.A, table, primes);
    } catch (const Scale_Bounded::OVERFLOW&) {
        return;  // more distinct primes than the table holds
    }
    const int32_t np = lattice.Prime_Count;
    r.Put(Show_Data_Label("Number of different primes") + Image(np));
    if (np < 1 || !lattice.All_Rational) return;

    Indexed_Vector<int32_t> limits(1, np), at_limit(1, np);
    for (int32_t m = 1; m <= np; ++m) limits(m) = primes[static_cast<size_t>(m - 1)];
    try {
        Harmonicity::Prime_Limit_Counts(r.A, limits, at_limit);
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        return;
    } catch (const Scale_Functions::ARGUMENT_ERROR&) {
        return;
    }

    r.Put("Prime exponents' range, average, count, tones@limit:");
    int32_t sum_all = 0;       // the exponents of the primes other than 2, over all rows
    int32_t absolute_all = 0;  // their magnitudes
    for (int32_t m = 1; m <= np; ++m) {
        const int32_t prime = limits(m);
        int32_t low = 0, high = 0, count = 0;
        double sum = 0.0;
        for (int32_t i = 1; i <= r.N; ++i) {
            const int32_t e = table[static_cast<size_t>(i - 1)][static_cast<size_t>(m - 1)];
            if (i == 1 || e < low) low = e;
            if (i == 1 || e > high) high = e;
            sum += e;
            count += e < 0 ? -e : e;
            if (prime != 2) {
                sum_all += e;
                absolute_all += e < 0 ? -e : e;
            }
        }
        Row row(r.W);
        row.Write_Degree_Label(prime);
        row.Write(row.Next(), " " + Image(low) + " .." + Image(high));
        row.Write(22, Real5(sum / r.N));
        row.Write(32, Image(count));
        if (at_limit(m) != 0) row.Write(38, Image(at_limit(m)));
        r.Put(row.Line());
    }
    r.Put(Show_Data_Label("Average exponent except 2's") + Image(sum_all) + " /" + Image(r.N) + " =" +
          Real5(static_cast<double>(sum_all) / r.N));
    r.Put(Show_Data_Label("Average absolute exponent except 2's") + Image(absolute_all) + " /" + Image(r.N) + " =" +
          Real5(static_cast<double>(absolute_all) / r.N));
}

}  // namespace Scale_Functions
