// The tonality diamond chart: see scale_functions_diamond.hpp.
#include "handlers/analyse/scale_functions_diamond.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/string_utilities.hpp"
#include "model/scale_format.hpp"

namespace Scale_Functions {

namespace {

// Because only odd parts below this bound count, the chart has at most 50 columns and 50 rows (1,
// 3 .. 99), however large the ratios of the scale are.
constexpr int32_t Odd_Bound = 100;  // odd parts from here on do not widen the chart

// Dropping the factors of 2 is what disregards octaves: 12 gives 3, and 3/2 and 3/4 both come to
// the pair 3, 1.
int32_t Odd_Part(int32_t n) {
    // Zero stays even however often it is halved, so without this exit the loop below would not
    // end.
    if (n == 0) return 0;
    while (n % 2 == 0) n /= 2;
    return n;
}

// Mapped is set by the row loop when it reaches a cell with the same reduced pair, and read after
// the last row to choose the closing message.
struct Charted {
    Pitch P;
    int32_t Num = 1;  // odd part of the numerator
    int32_t Den = 1;  // odd part of the denominator
    bool Mapped = false;
};

// Copies Image into Line from 0-based index From, never beyond the line's end.
void Put_At(std::string& line, size_t from, std::string_view image) {
    for (size_t i = 0; i < image.size() && from + i < line.size(); ++i) line[from + i] = image[i];
}

}  // namespace

// The exact degrees are first reduced to pairs of odd parts, the largest pairs fix the size of the
// chart, and each cell is then looked up among the pairs. Degree 0 is not collected; its place is
// the diagonal.
void Show_Diamond_Lattice(const Output_Procedure& output, const Scale& s, const Diamond_Request& request) {
    std::vector<Charted> degrees;
    bool all_rational = true;
    const Scale_Bounded::Pitch_Array list = Scale_Bounded::To_Array(s);
    for (int32_t i = 1; i <= Scale_Bounded::Length(s); ++i) {
        const Pitch& p = list(i);
        // A pitch that is not a ratio has no odd parts to chart, so it is left out here and
        // remembered only through the flag.
        if (!Pitches::Is_Rational(p)) {
            all_rational = false;
            continue;
        }
        const Rational_Math_Lib::Rational r = p.Exact();
        degrees.push_back({p, Odd_Part(r.Numerator), Odd_Part(r.Denominator), false});
    }

    // Starting from 1 leaves an empty scale with one cell, the origin.
    int32_t columns = 1;
    int32_t rows = 1;
    for (const Charted& d : degrees) {
        if (d.Num < Odd_Bound) columns = std::max(columns, d.Num);
        if (d.Den < Odd_Bound) rows = std::max(rows, d.Den);
    }

    auto name_of = [&](const Pitch& p) {
        return Pitch_Notations::Note_Name_Image(p, request.Code, request.Offset, request.Tolerance);
    };
    int width = 2;
    // The widest degree name sets the cell width, which never falls below the two characters of "
    // *".
    if (request.Notation)
        for (const Charted& d : degrees) width = std::max(width, static_cast<int>(name_of(d.P).size()));

    const size_t buffer_length = static_cast<size_t>(std::max(request.Line_Length, 0)) + 8;

    // Header: the odd labels, from the fifth column a cell; narrow cells leave out every
    // second label from 11 on, so that neighbouring labels do not touch.
    std::string header(buffer_length, ' ');
    size_t header_end = 0;
    for (int32_t k = 0; k <= (columns + 1) / 2; ++k) {
        if (width == 2 && k > 4 && k % 2 != 0) continue;
        Text label(std::string(12, ' '));
        const int last = String_Utilities::Put_Integer(2 * k + 1, label);
        const std::string image = label.chars.substr(0, static_cast<size_t>(last));
        // With cells of two characters the label 7 (k = 3) starts at index 5 + 3 x 2 = 11.
        const size_t from = 5 + static_cast<size_t>(k) * static_cast<size_t>(width);
        if (from >= buffer_length) break;
        Put_At(header, from, image);
        header_end = std::min(buffer_length, from + image.size());
        if (static_cast<int>(from + image.size()) >= request.Line_Width - 2) break;
    }
    if (!output(std::string_view(header).substr(0, header_end))) return;

    const std::string origin_name = request.Notation ? name_of(Pitches::Unison) : std::string();
    for (int32_t r = 1; r <= rows; r += 2) {
        std::string line(buffer_length, ' ');
        Text label(std::string(12, ' '));
        const int after = Scale_Format::Put_Degree(r, label);
        Put_At(line, 0, std::string_view(label.chars).substr(0, static_cast<size_t>(after)));
        size_t p = static_cast<size_t>(after);  // the cells begin at this 0-based index
        size_t end = std::min(p, buffer_length);
        // Cells beyond the buffer are not written but still mark their degrees as mapped.
        for (int32_t c = 1; c <= columns; c += 2) {
            const size_t cell_end = std::min(buffer_length, p + static_cast<size_t>(width));
            std::string cell;
            if (c == r) {
                cell = request.Notation ? origin_name : " 0";
            } else {
                // The reduced pair is compared: column 9, row 3 has g = 3 and looks for 3, 1, so a
                // degree 3/2 puts "." there and "*" in column 3, row 1.
                const int32_t g = std::gcd(c, r);
                bool found = false;
                // The search goes on after a hit, since several degrees may share one pair and
                // each needs its own mark.
                for (Charted& d : degrees)
                    if (d.Num == c / g && d.Den == r / g) {
                        d.Mapped = true;
                        found = true;
                    }
                if (found) {
                    if (g > 1) {
                        cell = " .";
                    } else {
                        const Pitch ratio = Pitches::From_Fraction(c, r);
                        if (request.Notation &&
                            Pitch_Notations::Has_Note_Name(ratio, request.Code, request.Offset, request.Tolerance))
                            cell = name_of(ratio);
                        else
                            cell = " *";
                    }
                }
            }
            if (p < buffer_length) {
                // Cutting the text to the cell keeps the columns aligned; the origin's name and
                // the name of c/r had no part in choosing the width and may be longer.
                Put_At(line, p, std::string_view(cell).substr(0, std::min(cell.size(), cell_end - p)));
                end = cell_end;
            }
            p += static_cast<size_t>(width);
        }
        line.resize(end);
        if (!output(line)) return;
    }

    for (const Charted& d : degrees) {
        // The pair 1, 1 occurs only on the diagonal, where no degree is marked, so octaves of 1/1
        // must be exempted here.
        if (!d.Mapped && !(d.Num == 1 && d.Den == 1)) {
            output(all_rational ? "Not all pitches mapped" : "Floating point pitches not mapped");
            return;
        }
    }
    if (!all_rational) output("Floating point pitches not mapped");
}

}  // namespace Scale_Functions
