// The fretboard chart of FRETBOARD and its lookups of string names.
#include "handlers/analyse/scale_functions_fretboard.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/scale_intervals_searches.hpp"
#include "foundation/control_c.hpp"
#include "notation/pitch_notations_reading.hpp"

namespace Scale_Functions {

namespace {

// The note name of P without its leading blanks ("" when it has none).
std::string Plain_Name(const Pitch& p, Pitch_Notations::Notation_Code code, const Pitch& offset, double tolerance) {
    // Note_Name_Image may pad with blanks. For an all-blank name both searches give npos, so the
    // name ends up empty.
    std::string name = Pitch_Notations::Note_Name_Image(p, code, offset, tolerance);
    name.erase(0, name.find_first_not_of(' '));
    if (const size_t end = name.find_last_not_of(' '); end != std::string::npos) name.erase(end + 1);
    else name.clear();
    return name;
}

// Writes Text into Line from column Column (1-based), within the line's length.
void Put_At(std::string& line, int64_t column, std::string_view text) {
    // Each character is clipped by itself, so a text that starts left of column 1 or runs past the
    // end loses just the part outside and the line never grows.
    for (size_t i = 0; i < text.size(); ++i) {
        const int64_t c = column + static_cast<int64_t>(i);
        if (c < 1 || c > static_cast<int64_t>(line.size())) continue;
        line[static_cast<size_t>(c - 1)] = text[i];
    }
}

// A non-negative remainder.
int64_t Mod(int64_t a, int64_t n) {
    // The % operator truncates toward zero, so a negative remainder is moved up by n: -5 with n =
    // 12 gives 7. N must be above 0.
    const int64_t r = a % n;
    return r < 0 ? r + n : r;
}

// Notes 1 to 9 show as digits, 10 to 35 as a to z, so 10 is a and 35 is z. From 36 on they share
// the asterisk.
char Note_Symbol(int32_t j) {
    if (j <= 9) return static_cast<char>('0' + j);
    if (j <= 35) return static_cast<char>('a' + (j - 10));
    return '*';
}

int32_t Checked_Degree(int64_t d) {
    if (d < INT32_MIN || d > INT32_MAX) throw CONSTRAINT_ERROR();
    return static_cast<int32_t>(d);
}

}  // namespace

int32_t String_Degree(std::string_view text, const Scale& s, Pitch_Notations::Notation_Code code,
                      const Pitch& offset) {
    // Name and degrees are read in the same base system and compared by their parsed numbers, not
    // as text. Degrees without a name are skipped before their name is parsed.
    const Pitch_Notations::Notation_Code base = Pitch_Notations::Equal_Base_System(code);
    try {
        const int wanted = Pitch_Notations::Parse_Note_Name(text, base);
        const int32_t n = Scale_Bounded::Length(s);
        for (int32_t i = 0; i < n; ++i) {
            const Pitch p = Scale_Bounded::Pitch_Of(s, i);
            if (!Pitch_Notations::Has_Note_Name(p, base, offset, 1.0)) continue;
            if (Pitch_Notations::Parse_Note_Name(Pitch_Notations::Note_Name_Image(p, base, offset, 1.0), base) ==
                wanted)
                return i;
        }
        // A valid name that no degree carries ends here and does not fall through to the number
        // reading below, which is for texts the name parser rejects.
        throw NO_STRING_ERROR("scale_functions:fretboard");
    } catch (const Math_Exceptions::LEXICAL_ERROR&) {
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
    }
    // Not a note name: a whole number, possibly signed, is the degree itself.
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    if (first == std::string_view::npos) throw ARGUMENT_ERROR("scale_functions:fretboard");
    std::string_view digits = text.substr(first, last - first + 1);
    // std::from_chars accepts a leading minus but no plus, so the plus is taken off first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t degree = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), degree);
    // The whole token must be consumed, so 3x is refused, as is a number beyond 32 bits.
    if (status != std::errc() || end != digits.data() + digits.size() || digits.empty())
        throw ARGUMENT_ERROR("scale_functions:fretboard");
    return degree;
}

Fretboard_Strings Read_Strings(std::string_view text, const Scale& s, Pitch_Notations::Notation_Code code,
                               const Pitch& offset) {
    Fretboard_Strings strings;
    // A 64-bit n keeps the raising below in 64-bit arithmetic; Checked_Degree then tests the
    // result before it is stored.
    const int64_t n = Scale_Bounded::Length(s);
    size_t i = 0;
    while (static_cast<int>(strings.Degrees.size()) < Max_Strings) {
        i = text.find_first_not_of(" ,", i);
        if (i == std::string_view::npos) break;
        // The last token has no separator after it; npos is cut back to the text's size.
        const size_t end = std::min(text.find_first_of(" ,", i), text.size());
        int64_t d = String_Degree(text.substr(i, end - i), s, code, offset);
        i = end;
        if (!strings.Degrees.empty()) {
            const int64_t previous = strings.Degrees.back();
            // Raised by whole periods until it lies above the string before.
            if (d <= previous && n > 0) d += n * ((previous - d) / n + 1);
            // Show_Fretboard uses this gap as a lower bound for the frets it wants, so that a
            // string can reach the pitch of the next one. With n = 12, a 2 after a 7 was raised to
            // 14, a gap of 7; an equal 7 becomes 19.
            strings.Largest_Gap = Checked_Degree(std::max<int64_t>(strings.Largest_Gap, d - previous));
        }
        strings.Degrees.push_back(Checked_Degree(d));
    }
    return strings;
}

void Show_Fretboard(const Output_Procedure& output, const Scale& s, const Scale& w, const Fretboard_Request& request) {
    const int32_t n = Scale_Bounded::Length(s);
    const int32_t m = Scale_Bounded::Length(w);
    if (m == 0 || n == 0 || request.Strings.Degrees.empty()) return;
    const int32_t t = request.Tonic;

    std::string header = "Fretboard positions of";
    for (int32_t j = 1; j <= m; ++j) header += Pitches::Image(Scale_Bounded::Pitch_Of(w, j), false, 1);
    header += ":";
    if (static_cast<int>(header.size()) > request.Line_Length) header.resize(static_cast<size_t>(request.Line_Length));
    if (!output(header)) return;
    Control_C::Check_Break();

    // The strings, lowered by whole periods until the tonic is not below the lowest one.
    std::vector<int64_t> strings(request.Strings.Degrees.begin(), request.Strings.Degrees.end());
    // The division rounds up: with n = 12, a tonic of 2 and a lowest string of 16, all strings
    // drop by 24 and the lowest becomes -8. Gaps stay the same, and so do the matches below, which
    // count modulo n.
    if (t < strings.front()) {
        const int64_t lower = n * ((strings.front() - t + n - 1) / n);
        for (int64_t& d : strings) d -= lower;
    }

    // Every note as steps above the tonic.
    const double x = std::abs(Scale_Bounded::Period_Octaves(s)) * request.Tolerance / (2.0 * n);
    // Entry 0 stays 0, as note 0 is the tonic itself.
    std::vector<int64_t> o(static_cast<size_t>(m) + 1, 0);
    bool exact = true;
    for (int32_t j = 1; j <= m; ++j) {
        // The limit x is the tolerance as a fraction of half an average scale step. For a period
        // of one octave, n = 12 and a tolerance of 1/3 it is 1/72 octave, about 16.7 cents.
        const Scale_Intervals::Search_Result r =
            Scale_Intervals::Steps_To_Nearest(s, Scale_Bounded::Pitch_Of(w, j), t, x);
        if (r.Steps == Scale_Intervals::No_Steps) {
            output("No match found");
            return;
        }
        o[static_cast<size_t>(j)] = r.Steps;
        if (r.Deviation != 0.0) exact = false;
    }
    if (!exact && !output("Match is not exact")) return;

    // The names shown on the frets.
    const Pitch tonic = Scale_Bounded::Pitch_Of(s, t);
    std::vector<std::string> names(static_cast<size_t>(m) + 1);
    // Three columns hold a wire, a dash and a one-character symbol.
    int cell = 3;
    if (request.Notation) {
        size_t longest = 0;
        // Measuring the names of all steps of the division, and not just those of the notes shown,
        // keeps the cell width from depending on the chosen notes alone.
        const int division = Pitch_Notations::Division_Of(request.Code);
        if (division > 0) {
            const double period = Pitch_Notations::Period_Value_Of(request.Code);
            for (int k = 0; k < division; ++k) {
                const Pitch step = Pitches::Pitch::Make_Real(std::exp2(k * period / division));
                longest = std::max(longest, Plain_Name(step, request.Code, request.Offset, 0.3333).size());
            }
        }
        for (int32_t j = 0; j <= m; ++j) {
            const Pitch p = Scale_Bounded::Pitch_Of(w, j) * tonic;
            longest = std::max(longest, Plain_Name(p, request.Code, request.Offset, request.Tolerance).size());
        }
        // One column more than the longest name: a name never runs into the wire after it.
        cell = std::max<int>(3, 2 + static_cast<int>(longest));
        for (int32_t j = 0; j <= m; ++j) {
            const Pitch p = tonic * Scale_Bounded::Pitch_Of(s, Checked_Degree(o[static_cast<size_t>(j)]));
            names[static_cast<size_t>(j)] = Plain_Name(p, request.Code, request.Offset, 1.0);
        }
    }
    // At least one full period is wanted, more if a gap between strings is larger, but no more
    // than the line width allows. With width 80 and cell 3 the cap is 24, so n = 12 with a gap of
    // 5 gives 12 frets and n = 31 gives 24.
    const int frets = std::max(0, std::min(std::max(request.Strings.Largest_Gap, n), (request.Line_Width - 6) / cell));

    // The ruler: the last digit of fret f below 100 in column 7 + f * cell.
    std::string ruler(static_cast<size_t>(9 + (frets + 1) * cell + 8), ' ');
    Put_At(ruler, 6, "0");
    size_t ruler_end = 6;
    for (int f = 1; f <= frets; ++f) {
        const std::string image = " " + std::to_string(f);
        // Two-digit numbers start one column earlier so that last digits stay evenly spaced: with
        // cell 3 the 9 stands in column 34 and the 0 of 10 in column 37.
        const int64_t column = f <= 9 ? 6 + int64_t{f} * cell : 5 + int64_t{f} * cell;
        Put_At(ruler, column, image);
        ruler_end = static_cast<size_t>(column) + image.size() - 1;
    }
    ruler.resize(ruler_end);
    if (!output(ruler) || !output(" ")) return;

    // The line ends with the wire of the last fret.
    const size_t width = static_cast<size_t>(9 + frets * cell);
    std::vector<bool> claimed(static_cast<size_t>(m) + 1, false);
    // The unsigned index is tested before it is decremented, which lets the loop run from the
    // highest string down to 0 without wrapping.
    for (size_t k = strings.size(); k-- > 0;) {
        std::string line(width, ' ');
        Put_At(line, 1,
               Plain_Name(Scale_Bounded::Pitch_Of(s, Checked_Degree(strings[k])), request.Code, request.Offset, 1.0));
        bool has_claim = false;
        for (int f = 0; f <= frets; ++f) {
            // Steps of this fret above the tonic, negative below it.
            const int64_t r = strings[k] + f - t;
            for (int32_t j = 0; j <= m; ++j) {
                // Comparing modulo n finds a note in every period: with n = 12 a note 7 steps up
                // also matches r = 19 and r = -5. The first match wins, so of notes whole periods
                // apart the lowest number is shown.
                if (Mod(r - o[static_cast<size_t>(j)], n) != 0) continue;
                // The open string's text ends in column 7, before the double bar in columns 8 and
                // 9, if it fills its cell. Fretted text starts two columns after the wire on its
                // left.
                const int64_t column = f == 0 ? 10 - cell : 11 + int64_t{f - 1} * cell;
                if (request.Notation)
                    Put_At(line, column, names[static_cast<size_t>(j)]);
                else
                    Put_At(line, column, std::string(1, o[static_cast<size_t>(j)] == 0 ? 'O' : Note_Symbol(j)));
                // A string claims at most one note, the first from the open string upward that no
                // higher string has claimed. The closing message therefore needs at least m + 1
                // strings, the tonic counting as a note.
                if (!claimed[static_cast<size_t>(j)] && !has_claim) {
                    claimed[static_cast<size_t>(j)] = true;
                    has_claim = true;
                }
                break;
            }
        }
        Put_At(line, 8, "|");
        for (int i = 0; i <= frets; ++i) Put_At(line, 9 + int64_t{i} * cell, "|");
        // This has to come after names and wires, since it turns each blank left from column 6 on
        // into string, even one inside a note name.
        for (size_t c = 6; c <= width; ++c)
            if (line[c - 1] == ' ') line[c - 1] = '-';
        if (!output(line)) return;
    }
    if (std::all_of(claimed.begin(), claimed.end(), [](bool c) { return c; })) {
        if (!output(" ")) return;
        output("Notes on different strings");
    }
}

}  // namespace Scale_Functions
