// The listing of the moment-of-symmetry sets on the chain of one generator of an equal division.
#include <algorithm>
#include <limits>
#include <utility>
#include <string>

#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "handlers/common/scale_functions.hpp"
#include "model/modes.hpp"
#include "model/scale_format.hpp"

namespace Scale_Functions {

namespace {

// The degree label of Ordinal ("  1: ").
std::string Ordinal_Label(int32_t ordinal) {
    Text label(std::string(16, ' '));
    const int last = Scale_Format::Put_Degree(ordinal, label);
    return label.chars.substr(0, static_cast<size_t>(last));
}

// Counts bytes, and throws on a line that is too long instead of cutting it; lines already written
// stay written.
std::string Checked_Line(std::string line) {
    if (static_cast<int>(line.size()) > Line_Length()) throw CONSTRAINT_ERROR(Raise_Point("scale_functions", 5312));
    return line;
}

}  // namespace

// Adds one degree of the generator chain per pass and lists the set whenever its steps have at
// most two sizes. For n = 12 and generator 7 the chain runs 7, 2, 9, 4, 11, 6 and gives sets of 2,
// 3, 5 and 7 notes; the sets of 4 and 6 have three step sizes and are passed over. False means
// that output asked to stop.
bool Show_Moment_Of_Sym(const Output_Procedure& output, int32_t n, int32_t generator, int32_t tones, bool full,
                        bool with_header) {
    if (n < 1) throw CONSTRAINT_ERROR(Raise_Point("scale_functions", 5290));
    // Coprimality guarantees the end of the endless loop below: the chain then reaches every
    // degree, and a full set has only steps of 1. With n = 1 no generator qualifies, so that
    // always throws.
    if (generator < 1 || generator >= n || Integer_Math::Gcd(n, generator) != 1)
        throw ARGUMENT_ERROR(Raise_Point("scale_functions", 5292));
    Indexed_Vector<bool> selected(0, n, false);
    selected(0) = true;
    selected(n) = true;
    Modes::Step_Array steps(1, n);
    int32_t position = generator;
    int32_t ordinal = 0;
    bool header_written = false;
    for (;;) {
        Control_C::Check_Break_Sometimes();
        selected(position) = true;
        position += generator;
        // Both terms are below n, so one subtraction brings the sum back into range.
        if (position >= n) position -= n;
        // The steps between successive selected degrees 0 .. N.
        int32_t count = 0;
        int32_t previous = 0;
        for (int32_t d = 1; d <= n; ++d) {
            if (!selected(d)) continue;
            // The array is reused between passes; only entries 1 .. count belong to this one.
            steps(++count) = d - previous;
            previous = d;
        }
        // Two sizes at most: the first step's and the first other one met.
        const int32_t first_size = steps(1);
        int32_t first_count = 0, other_size = 0, other_count = 0;
        bool third = false, within_two = true;
        for (int32_t i = 1; i <= count && !third; ++i) {
            within_two = within_two && (steps(i) == 1 || steps(i) == 2);
            if (steps(i) == first_size) {
                ++first_count;
            } else if (other_count == 0 || steps(i) == other_size) {
                other_size = steps(i);
                ++other_count;
            } else {
                third = true;
            }
        }
        if (third) continue;
        int32_t large = first_count, small = other_count;
        // Counts were taken in order of appearance. Steps 2 5 5 give first_count 1 and other_count
        // 2, and the swap makes that 2L 1s.
        if (other_count > 0 && first_size < other_size) std::swap(large, small);
        // Sets that the filters below hide are numbered too, so a label does not depend on the
        // filters.
        ++ordinal;
        // The pattern is copied out only for a set that may be shown: the walk itself allocates
        // nothing per pass.
        const bool wanted = tones == 0 || tones == count;
        Modes::Step_Array pattern;
        if (wanted) {
            pattern = Modes::Step_Array(1, count);
            for (int32_t i = 1; i <= count; ++i) pattern(i) = steps(i);
        }
        if (wanted && (!full || Modes::Is_Maximally_Even(pattern))) {
            // Written only with the first set shown, so a generator without any leaves no bare
            // header.
            if (with_header && !header_written) {
                header_written = true;
                if (!output("Generator" + Int_Utilities::Image(generator) + ":")) return false;
            }
            std::string line = Ordinal_Label(ordinal);
            for (int32_t d = 0; d <= n; ++d)
                if (selected(d)) line += Int_Utilities::Image(d);
            line += " =" + Int_Utilities::Image(large) + "L " + std::to_string(small) + "s";
            if (!output(Checked_Line(std::move(line)))) return false;
            std::string second = "(" + std::to_string(count) + ")";
            second.resize(std::max<size_t>(second.size(), 5), ' ');
            second += Modes::Steps_Image(pattern, 0, false) + " " + Modes::Find_Steps(pattern);
            if (!output(Checked_Line(std::move(second)))) return false;
        }
        // Once all steps are 1 or 2, further degrees could only split the 2s, so the walk ends
        // here.
        if (within_two || ordinal == std::numeric_limits<int32_t>::max()) return true;
    }
}

}  // namespace Scale_Functions
