// The chord listing of CHORDS.
#include "desktop/scale_bounded_presentations_chords.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "analysis/chords.hpp"
#include "analysis/harmonicity.hpp"
#include "model/report_line.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Bounded::Presentations {

namespace {

// The column before the degrees of a chord of K notes.
int Degree_Column(int32_t k, bool utonal, int32_t highest) {
    // Three columns hold a separator and two digits; a range beyond 99 gets four per note.
    // Reciprocal chords have larger terms and so get more room.
    if (!utonal) return highest <= 99 ? 3 * k : 4 * k;
    return k <= 3 ? 5 * k : 6 * k + 4;
}

// The reciprocal chord of B, lcm (B) / B (i), joined by ":"; empty when the common multiple
// overflows.
std::string Reciprocal_Text(const std::vector<int32_t>& b) {
    try {
        // For 4:5:6 the multiple is 60, which gives 15:12:10.
        const int32_t lcm = Integer_Math::Lcm_Of_Array(b);
        std::vector<int32_t> r;
        r.reserve(b.size());
        for (int32_t v : b) r.push_back(lcm / v);
        return Report_Line::Joined(r, ':');
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // An overflow costs the line this one text; the chord is still listed.
        return {};
    }
}

}  // namespace

// Walks through the strictly ascending candidates a, derives from each the chord b that is
// measured against the scale, and writes those that pass. go_on keeps its value when nothing is
// listed.
void List_Chords(const Chord_Output& output, const Scale& s, const Chord_Search& search, bool& go_on) {
    const int32_t k = search.Size;
    const int32_t lo = search.Lowest, hi = search.Highest;
    // A range with fewer than k numbers holds no chord.
    if (k < 2 || lo < 1 || hi < lo || hi - lo + 1 < k) return;
    std::vector<int32_t> a(static_cast<size_t>(k)), b(static_cast<size_t>(k)), reduced(static_cast<size_t>(k));
    std::vector<int32_t> degree(static_cast<size_t>(k));
    for (int32_t i = 0; i < k; ++i) a[static_cast<size_t>(i)] = lo + i;
    const int column = Degree_Column(k, search.Utonal, hi);
    Pitch_Array intervals(1, k - 1);

    // The highest note moves last, so once it passes hi no candidate is left.
    while (a[static_cast<size_t>(k - 1)] <= hi) {
        Control_C::Check_Break_Sometimes();
        // The chord of this candidate: the harmonics themselves, or their reciprocal chord.
        if (search.Utonal) {
            // Since a ascends, b descends here: the other notes lie below b[0] and their degrees
            // go down from 0.
            const int32_t lcm = Integer_Math::Lcm_Of_Array(a);
            for (size_t i = 0; i < a.size(); ++i) b[i] = lcm / a[i];
        } else {
            b = a;
        }
        const int32_t g = Integer_Math::Gcd_Of_Array(b);
        // A multiple is dropped when its reduced form starts inside the range: with lo 4, 8:10:12
        // gives way to 4:5:6. With lo 5 it stays and is printed as 4:5:6.
        bool listed = !(g > 1 && b[0] / g >= lo);
        double squares = 0.0;
        degree[0] = 0;
        for (int32_t j = 1; listed && j < k; ++j) {
            const Pitch p = Pitches::From_Fraction(b[static_cast<size_t>(j)], b[0]);
            const Scale_Utilities::Nearest_Result nearest = Scale_Utilities::Nearest_Degree_Any_Period(s, p);
            const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
            if ((search.Constrained &&
                 !Harmonicity::Within_Exponent_Limits(r.Numerator, r.Denominator, search.Prime_Count)) ||
                nearest.Degree == degree[static_cast<size_t>(j - 1)]) {
                // No candidate with the same notes from j on can be listed: pack the notes below
                // note j against it, so that the next step moves note j or a higher one.
                for (int32_t i = 0; i < j; ++i) a[static_cast<size_t>(i)] = a[static_cast<size_t>(j)] - j + i;
                listed = false;
            } else if (search.Constrained && std::fabs(nearest.Deviation) > search.Max_Difference) {
                // A large deviation drops this candidate alone and leaves a as it is, because
                // other lower notes can bring note j nearer to a degree.
                listed = false;
            } else {
                degree[static_cast<size_t>(j)] = nearest.Degree;
                squares += nearest.Deviation * nearest.Deviation;
                // Intervals are measured from the first note. A chord that is listed has run
                // through the whole loop, so no interval of an earlier candidate remains.
                intervals(j) = p;
            }
        }
        if (listed) {
            for (size_t i = 0; i < b.size(); ++i) reduced[i] = b[i] / g;
            Report_Line::Line line(search.Line_Length);
            line.Put(1, Report_Line::Joined(reduced, ':'));
            line.Put(column + 1, Report_Line::Joined(degree, '-'));
            // The first note has no deviation, hence k - 1: deviations of 0.001 and 0.002 octave
            // give about 0.00158 octave, or 1.897 cents.
            line.Put(column + 3 * k + 4, " SD:" + Scale_Math::Cents_Image(std::sqrt(squares / (k - 1)), 3, false));
            if (k <= 5) line.Append(Reciprocal_Text(b));
            if (k >= 3) {
                const int32_t entry = Chords::Find_Chord(intervals);
                // Entry 0 means that the catalogue has no such chord.
                if (entry != 0) line.Append(" " + Chords::Chord_Name(entry).chars);
            }
            if (!output(line.Image())) {
                go_on = false;
                return;
            }
            go_on = true;
            if (search.Show_Note_Names) {
                std::string names;
                bool first_named = false;
                for (size_t i = 0; i < degree.size(); ++i) {
                    const std::string name = Pitch_Notations::Note_Name_Image(Pitch_Of(s, degree[i]), search.Notation,
                                                                              search.Offset, search.Tolerance);
                    if (i == 0) first_named = name.find_first_not_of(' ') != std::string::npos;
                    names += name;
                }
                // No name line is written when the first note has a blank name.
                if (first_named) {
                    Report_Line::Line name_line(search.Line_Length);
                    name_line.Put(3, names);
                    if (!output(name_line.Image())) {
                        go_on = false;
                        return;
                    }
                }
            }
        }
        // The next candidate in colexicographic order.
        int32_t i = 0;
        while (i < k - 1 && a[static_cast<size_t>(i)] + 1 >= a[static_cast<size_t>(i + 1)]) ++i;
        ++a[static_cast<size_t>(i)];
        for (int32_t m = 0; m < i; ++m) a[static_cast<size_t>(m)] = lo + m;
    }
}

}  // namespace Scale_Bounded::Presentations
