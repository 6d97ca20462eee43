// The catalogue chords that a scale contains (CHORDS/MATCH).
#include "handlers/search/scale_functions_chord_match.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analysis/chords.hpp"
#include "analysis/scale_intervals_searches.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "model/report_line.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

// The matching tolerance in octaves.
double Match_Tolerance(const Scale& s, const Chord_Match_Search& search) {
    // The floor keeps a Max_Difference of 0 usable, since pitches that differ only by rounding
    // still match.
    if (search.Constrained) return std::max(search.Max_Difference, 1.0e-6);
    const int32_t n = Scale_Bounded::Length(s);
    // N must not be 0 here; Show_Chords returns before the call when it is. Twelve notes to the
    // octave give 1/48 = 0.0208, so the floor of 0.0417 applies; five notes give 1/20 = 0.05,
    // which is used.
    const double quarter = std::fabs(Scale_Bounded::Octaves_Of(s, n)) / (4.0 * n);
    return std::max(quarter, 0.04166667);
}

bool Size_Passes(int32_t filter, int32_t size) {
    return filter == 0 || filter == size || (filter < 0 && size >= -filter);
}

}  // namespace

// Roots run in the outer loop and catalogue entries in the inner one, so the lines come grouped by
// root. When the output answers false the listing ends at once, without the total line.
void Show_Chords(const Output_Procedure& output, const Scale& s, const Chord_Match_Search& search) {
    if (!Scale_Utilities::Is_Ascending(s)) throw ARGUMENT_ERROR(Raise_Point("scale_functions", 3201));
    const int32_t n = Scale_Bounded::Length(s);
    // An empty scale or a root beyond the last degree ends quietly, with no line written, not even
    // the total.
    if (n == 0 || search.Root >= n) return;
    const double tolerance = Match_Tolerance(s, search);
    int32_t first = 0, last = n - 1;
    if (search.Root >= 0) {
        first = last = search.Root;
    } else if (Scale_Intervals::Is_Equal_Stepped(s)) {
        if (!output("Scale is equal tempered, only showing first degree.")) return;
        // With equal steps each degree has the same intervals above it, so the other roots would
        // only repeat the chords of degree 0.
        last = 0;
    }
    const int32_t count = Chords::Count();
    // One buffer serves every entry; only positions 1 to the count returned for an entry belong to
    // it. The lower bound of 1 keeps the array non-empty when the catalogue has no chords.
    Scale_Bounded::Pitch_Array buffer(1, std::max(Chords::Max_Chord_Size(), 1));
    int32_t found = 0;
    std::set<int32_t> distinct;
    std::vector<int32_t> degrees;
    std::vector<double> deviations;
    for (int32_t r = first; r <= last; ++r) {
        for (int32_t i = 1; i <= count; ++i) {
            Control_C::Check_Break_Sometimes();
            if (search.Pattern && !Chords::Name_Matches(i, *search.Pattern)) continue;
            if (!Size_Passes(search.Size, Chords::Chord_Size(i))) continue;
            const int32_t top = Chords::Get_Chord_Pitches(i, buffer);
            // Degrees starts with the root while Deviations does not, so Degrees is one longer for
            // a complete chord.
            degrees.assign(1, r);
            deviations.clear();
            bool complete = true, exact = true;
            for (int32_t k = 1; k <= top && complete; ++k) {
                // Each tone is sought from the root, not from the tone before it, so errors do not
                // add up along the chord. Steps of 4 and 7 on root 2 give 2-6-9.
                const Scale_Intervals::Search_Result hit = Scale_Intervals::Find_Interval_From(s, buffer(k), r, tolerance);
                if (hit.Steps == Scale_Intervals::No_Steps) {
                    complete = false;
                    break;
                }
                degrees.push_back(r + hit.Steps);
                deviations.push_back(hit.Deviation);
                // The comparison with zero is strict: one tone that is off by the least amount
                // makes the line show the deviations of all tones.
                exact = exact && hit.Deviation == 0.0;
            }
            if (!complete) continue;
            // The chord part runs up to the name and ends in the blanks before it.
            std::string chord = Chords::Chord_Pitch_Text(i);
            while (!chord.empty() && (chord.back() == ' ' || chord.back() == '\t')) chord.pop_back();
            std::string line = Report_Line::Joined(degrees, '-') + ": " + Chords::Chord_Name(i).chars + "   " + chord;
            if (!exact) {
                line += " diff. ";
                for (size_t k = 0; k < deviations.size(); ++k)
                    line += (k == 0 ? "" : ",") + Scale_Math::Cents_Image(deviations[k], 3, false);
            }
            // A chord's name may hold characters beyond ASCII: the line ends between two of them.
            Text_Characters::Cut(line, static_cast<size_t>(std::max(search.Line_Length, 0)));
            ++found;
            // The set holds entry numbers, so an entry found on three roots adds three to Found
            // but one to the unique count.
            distinct.insert(i);
            if (!output(line)) return;
            Control_C::Check_Break();
            if (search.Show_Note_Names) {
                std::string names;
                for (int32_t d : degrees) {
                    const Pitch p = Scale_Bounded::Pitch_Of(s, d);
                    names += Pitch_Notations::Has_Note_Name(p, search.Notation, search.Offset, search.Tolerance)
                                 ? Pitch_Notations::Note_Name_Image(p, search.Notation, search.Offset, search.Tolerance)
                                 : std::string(" __");
                }
                if (!output(names)) return;
            }
        }
    }
    output("Total of" + Int_Utilities::Image(found) + " with" + Int_Utilities::Image(static_cast<int32_t>(distinct.size())) +
           " unique");
}

}  // namespace Scale_Functions
