// The lattice diagram of a just scale.
#include "handlers/analyse/scale_functions_lattice.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/int_utilities.hpp"
#include "foundation/next_prime.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "model/scale_math.hpp"
#include "model/scale_matrix.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;
using Scale_Callbacks::Lattice_Cells;
using Scale_Callbacks::Lattice_Degree;
using Scale_Callbacks::Line_Buffer;
using Scale_Utilities::Lattice_Capacity;

// Thrown inside the routine: there is no such lattice.
struct No_Such_Lattice {};
// Thrown inside the routine: the output procedure asked to stop.
struct Output_Ended {};

[[noreturn]] void No_Lattice() { throw No_Such_Lattice{}; }

void Put(const Output_Procedure& output, std::string_view line) {
    if (!output(line)) throw Output_Ended{};
}

// The depth as a prime, or 1 for none; no such lattice for anything else.
int32_t Depth_Prime(const Pitch& depth) {
    if (!depth.Is_Rational() || depth.Exact().Denominator != 1) No_Lattice();
    const int32_t k = depth.Exact().Numerator;
    if (k != 1 && Next_Prime(k) != k) No_Lattice();
    return k;
}

// The position (1 .. Count) of Prime in the ascending prime list; 0 when it is not there.
int32_t Index_Of(int32_t prime, const Scale_Utilities::Prime_List& primes, int32_t count) {
    const auto end = primes.begin() + count;
    const auto at = std::lower_bound(primes.begin(), end, prime);
    return at != end && *at == prime ? static_cast<int32_t>(at - primes.begin()) + 1 : 0;
}

// The exponents of Factor over the prime list (index 1 .. Count, entry 0 unused); a line
// "Prime not present:" for each of its primes that the list lacks.
std::vector<int32_t> Factor_Vector(const Pitch& factor, const Scale_Utilities::Prime_List& primes, int32_t count,
                                   const Output_Procedure& output) {
    if (!factor.Is_Rational()) No_Lattice();
    std::array<int32_t, 32> p{}, e{};
    const int32_t found = Scale_Math::Factorize_Ratio(factor.Exact().Numerator, factor.Exact().Denominator, p, e);
    std::vector<int32_t> vector(static_cast<size_t>(count) + 1, 0);
    for (int32_t j = 0; j < found; ++j) {
        const int32_t at = Index_Of(p[static_cast<size_t>(j)], primes, count);
        if (at == 0)
            Put(output, "Prime not present:" + Image(p[static_cast<size_t>(j)]));
        else
            vector[static_cast<size_t>(at)] = e[static_cast<size_t>(j)];
    }
    return vector;
}

// True when V and H are linearly independent: some two-by-two minor is not zero.
bool Span_A_Plane(const std::vector<int32_t>& v, const std::vector<int32_t>& h) {
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (int64_t{v[i]} * h[j] != int64_t{v[j]} * h[i]) return true;
    return false;
}

struct Range {
    int32_t Min = 0, Max = 0;  // always holds 0
    void Take(int32_t x) {
        Min = std::min(Min, x);
        Max = std::max(Max, x);
    }
    int64_t Span() const { return int64_t{Max} - Min; }
};

// Moves the line position on by N blanks; no such lattice past the buffer.
void Skip(Line_Buffer& buffer, int64_t n) {
    if (buffer.End + n > buffer.Length()) No_Lattice();
    buffer.End += static_cast<int>(n);
}

void Put_Cell(Line_Buffer& buffer, int32_t column, int32_t row, int32_t layer, const Lattice_Cells& cells) {
    if (buffer.End + cells.Cell_Width > buffer.Length()) No_Lattice();
    Scale_Callbacks::Put_Lattice_Cell(buffer, column, row, layer, cells);
}

// The written part of the line without its trailing blanks.
void Put_Trimmed(const Output_Procedure& output, const Line_Buffer& buffer) {
    std::string_view line = buffer.Written();
    const size_t last = line.find_last_not_of(' ');
    Put(output, last == std::string_view::npos ? std::string_view() : line.substr(0, last + 1));
}

bool Draw(const Output_Procedure& output, const Scale& s, const Lattice_Request& request) {
    const int32_t depth = Depth_Prime(request.Depth);

    const Scale_Bounded::Pitch_Array degrees = Scale_Bounded::To_Array(s);
    const int32_t n = degrees.Length();
    std::vector<Scale_Utilities::Lattice_Row> table(static_cast<size_t>(n));
    Scale_Utilities::Prime_List primes{};
    const Scale_Utilities::Lattice_Result listed = Scale_Utilities::Lattice_Table(degrees, table, primes);
    const int32_t count = listed.Prime_Count;
    auto exponent = [&](int32_t degree, int32_t prime_index) -> int32_t& {
        return table[static_cast<size_t>(degree - 1)][static_cast<size_t>(prime_index - 1)];
    };

    const std::vector<int32_t> v = Factor_Vector(request.Vertical, primes, count, output);
    const std::vector<int32_t> h = Factor_Vector(request.Horizontal, primes, count, output);

    // The depth prime's column, when the scale has that prime and neither factor does.
    const int32_t depth_index = depth == 1 ? 0 : Index_Of(depth, primes, count);
    if (depth_index != 0 && (v[static_cast<size_t>(depth_index)] != 0 || h[static_cast<size_t>(depth_index)] != 0))
        No_Lattice();
    const bool has_depth = depth_index != 0;

    // Primes of neither factor: the depth prime becomes the layers, the others are dropped.
    std::vector<int32_t> layer(static_cast<size_t>(n) + 1, 0);
    std::string unmapped;
    for (int32_t j = 1; j <= count; ++j) {
        if (v[static_cast<size_t>(j)] != 0 || h[static_cast<size_t>(j)] != 0) continue;
        bool used = false;
        for (int32_t d = 1; d <= n; ++d) {
            if (j == depth_index) layer[static_cast<size_t>(d)] = exponent(d, j);
            used = used || exponent(d, j) != 0;
            exponent(d, j) = 0;
        }
        if (j != depth_index && used) unmapped += Image(primes[static_cast<size_t>(j - 1)]);
    }
    if (!unmapped.empty()) Put(output, "Primes not mapped:" + unmapped);
    if (!listed.All_Rational) Put(output, "Floating point pitches not mapped");

    // The place of every degree: the coefficient of the vertical factor is its row, that of the
    // horizontal one its column.
    Lattice_Cells cells;
    Range rows, columns, layers;
    if (n > 0) {
        if (!Span_A_Plane(v, h)) No_Lattice();
        Scale_Matrix::Integer_Matrix m(1, count, 1, 2);
        for (int32_t j = 1; j <= count; ++j) {
            m(j, 1) = v[static_cast<size_t>(j)];
            m(j, 2) = h[static_cast<size_t>(j)];
        }
        Scale_Matrix::Integer_Vector b(1, count);
        for (int32_t d = 1; d <= n; ++d) {
            for (int32_t j = 1; j <= count; ++j) b(j) = exponent(d, j);
            const Scale_Matrix::Integer_Pair x = Scale_Matrix::Solve_Integer_Pair(m, b);
            Lattice_Degree placed;
            placed.Degree = d;
            placed.Y = x.X1;
            placed.X = x.X2;
            placed.Z = layer[static_cast<size_t>(d)];
            placed.Pitch = degrees(d);
            rows.Take(placed.Y);
            columns.Take(placed.X);
            layers.Take(placed.Z);
            cells.Degrees.push_back(placed);
        }
    }

    // The cell width: two columns for a symbol, three or four for a degree number, the longest
    // note name (even in a triangular diagram, so that half a cell is whole columns).
    const bool numbers = request.Notation && request.Tolerance == 0.0;
    const bool names = request.Notation && !numbers;
    int w = 2;
    if (numbers) {
        w = n > 99 || request.Triangular ? 4 : 3;
    } else if (names) {
        size_t longest = 0;
        for (int32_t d = 0; d <= n; ++d)
            longest = std::max(longest, Pitch_Notations::Note_Name_Image(d == 0 ? Pitches::Unison : degrees(d),
                                                                         request.Code, request.Offset,
                                                                         request.Tolerance)
                                            .size());
        w = std::max(2, static_cast<int>(std::min<size_t>(longest, 64)));
        if (request.Triangular && w % 2 != 0) ++w;
    }
    cells.Cell_Width = w;
    cells.Three_Dimensional = has_depth;
    cells.Number_Labels = numbers;
    cells.Name_Labels = names;
    cells.Notation = request.Code;
    cells.Offset = request.Offset;
    cells.Tolerance = request.Tolerance;

    const int64_t cols = columns.Span() + 1;
    const int64_t layer_count = layers.Span() + 1;
    const int64_t needed = request.Triangular ? ((rows.Span() * w) / 2 + cols * w) * layer_count
                                              : (cols * w + 2) * layer_count;
    const bool fits = needed <= int64_t{request.Line_Width} - w;
    const bool side_by_side = has_depth && fits;

    std::string header = "hor >" + Pitches::Image(request.Horizontal, true, 3) + " - ver ^" +
                         Pitches::Image(request.Vertical, true, 3);
    if (has_depth) header += (side_by_side ? " - hor >>" : " - ver ^^") + Pitches::Image(request.Depth, true, 3);
    Put(output, header);
    Put(output, " ");

    // A row ends with the last cell that fits within the line width (for cells of two columns:
    // as soon as the line position reaches the width less one; side by side, less two).
    Line_Buffer buffer(Line_Length() + 8);
    auto shift = [&](int64_t steps) {
        if (request.Triangular) Skip(buffer, (w * steps) / 2);
    };
    if (side_by_side) {
        for (int32_t r = rows.Max; r >= rows.Min; --r) {
            buffer.Clear();
            for (int32_t z = layers.Min; z <= layers.Max; ++z) {
                shift(int64_t{r} - rows.Min);
                for (int32_t c = columns.Min; c <= columns.Max && buffer.End + w <= request.Line_Width - 1; ++c)
                    Put_Cell(buffer, c, r, z, cells);
                shift(int64_t{rows.Max} - r);
                if (buffer.End + 2 > buffer.Length()) No_Lattice();
                Scale_Callbacks::Put_At(buffer, buffer.End + 1, request.Notation ? " !" : " |");
            }
            Put_Trimmed(output, buffer);
        }
    } else {
        for (int32_t z = layers.Max; z >= layers.Min; --z) {
            for (int32_t r = rows.Max; r >= rows.Min; --r) {
                buffer.Clear();
                shift(int64_t{r} - rows.Min);
                for (int32_t c = columns.Min; c <= columns.Max && buffer.End + w <= request.Line_Width; ++c)
                    Put_Cell(buffer, c, r, z, cells);
                Put_Trimmed(output, buffer);
            }
            if (z > layers.Min) Put(output, "----");
        }
    }
    return true;
}

}  // namespace

bool Show_Lattice(const Output_Procedure& output, const Scale& s, const Lattice_Request& request) {
    try {
        return Draw(output, s, request);
    } catch (const No_Such_Lattice&) {
        return false;
    } catch (const Output_Ended&) {
        return true;
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        return false;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        return false;
    } catch (const CONSTRAINT_ERROR&) {
        return false;
    }
}

}  // namespace Scale_Functions
