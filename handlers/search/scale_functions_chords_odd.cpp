// The chords of an odd limit that a scale contains (CHORDS/ODD_LIMIT).
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/scale_intervals_searches.hpp"
#include "analysis/scale_intervals_structure.hpp"
#include "foundation/control_c.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/integer_math.hpp"
#include "handlers/search/scale_functions_searches.hpp"
#include "model/report_line.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

constexpr int32_t Max_Chord_Notes = 32;

uint32_t Odd_Part(uint32_t a) { return a >> std::countr_zero(a); }

// The greatest common divisor of two odd numbers.
uint32_t Odd_Gcd(uint32_t a, uint32_t b) {
    while (a != b) {
        if (a > b) a = Odd_Part(a - b);
        else b = Odd_Part(b - a);
    }
    return a;
}

// The odd limit of the ratio a/b in lowest terms: the larger of its odd numerator and
// denominator once their common factor is divided out.
uint32_t Odd_Limit(uint32_t a, uint32_t b) {
    const uint32_t oa = Odd_Part(a), ob = Odd_Part(b);
    return std::max(oa, ob) / Odd_Gcd(oa, ob);
}

// The period of S as a whole number: degree n when its ratio is an integer; else 0.
int32_t Whole_Period(const Scale& s) {
    const Pitch p = Scale_Bounded::Period(s);
    if (p.Is_Rational()) {
        const Rational_Math_Lib::Rational r = Pitches::Rational_Value(p);
        return r.Denominator == 1 && r.Numerator >= 2 ? r.Numerator : 0;
    }
    const double x = p.Ratio();
    const double whole = std::round(x);
    return whole >= 2.0 && whole < 1.0e9 && std::fabs(x - whole) <= 1.0e-9 * whole ? static_cast<int32_t>(whole) : 0;
}

// The harmonics that may join a chord on root R: above R and up to M, not a period multiple
// (E) of another candidate, and within the odd limit L of R.
void Candidates(int32_t r, int32_t m, int32_t e, int32_t limit, std::vector<int32_t>& out) {
    out.clear();
    for (int32_t h = r + 1; h <= m; ++h) {
        if ((h & 4095) == 0) Control_C::Check_Break_Sometimes();
        if (e != 0 && h % e == 0 && h / e >= r) continue;
        if (Odd_Limit(static_cast<uint32_t>(h), static_cast<uint32_t>(r)) > static_cast<uint32_t>(limit)) continue;
        out.push_back(h);
    }
}

struct Chord {
    std::vector<int32_t> Harmonics, Degrees;
    std::vector<double> Deviations;
};

// Adds to C, greedily, the candidates from position From on that the scale has above degree S.
// True when one was added.
bool Extend(Chord& c, const std::vector<int32_t>& candidates, size_t from, const Scale& s, int32_t start,
            const Odd_Chord_Search& search) {
    bool added = false;
    const int32_t root = c.Harmonics.front();
    for (size_t i = from; i < candidates.size() && static_cast<int32_t>(c.Harmonics.size()) < Max_Chord_Notes; ++i) {
        const int32_t h = candidates[i];
        bool fits = true;
        for (size_t q = 1; q < c.Harmonics.size() && fits; ++q)
            fits = Odd_Limit(static_cast<uint32_t>(h), static_cast<uint32_t>(c.Harmonics[q])) <=
                   static_cast<uint32_t>(search.Odd_Limit);
        if (!fits) continue;
        const Scale_Intervals::Search_Result found = Scale_Intervals::Find_Interval_From(
            s, Pitches::From_Float(static_cast<double>(h) / root), start, search.Max_Difference);
        if (found.Steps == Scale_Intervals::No_Steps) continue;
        c.Harmonics.push_back(h);
        c.Degrees.push_back(start + found.Steps);
        c.Deviations.push_back(found.Deviation);
        added = true;
    }
    return added;
}

// The largest chord on root R from degree S in lowest terms, or none (fewer than two notes).
bool Chord_On(int32_t r, const std::vector<int32_t>& candidates, const Scale& s, int32_t start,
              const Odd_Chord_Search& search, Chord& c) {
    c.Harmonics.assign(1, r);
    c.Degrees.assign(1, start);
    c.Deviations.assign(1, 0.0);
    Extend(c, candidates, 0, s, start, search);
    while (c.Harmonics.size() >= 2) {
        if (Integer_Math::Gcd_Of_Array(c.Harmonics) == 1) return true;
        // A common factor: the chord belongs to a smaller root. Drop its last note and look on.
        const int32_t last = c.Harmonics.back();
        c.Harmonics.pop_back();
        c.Degrees.pop_back();
        c.Deviations.pop_back();
        const size_t next = static_cast<size_t>(std::upper_bound(candidates.begin(), candidates.end(), last) -
                                                candidates.begin());
        if (!Extend(c, candidates, next, s, start, search)) return false;
    }
    return false;
}

std::string Chord_Line(const Chord& c, int32_t line_length) {
    Report_Line::Line line(line_length);
    line.Put(1, Report_Line::Joined(c.Degrees, '-'));
    const std::string harmonics = Report_Line::Joined(c.Harmonics, ':');
    if (line.Last() > 12) line.Append(" " + harmonics);
    else line.Put(14, harmonics);
    if (c.Deviations.back() != 0.0) {
        if (line.Last() > 24) line.Append("  diff. ");
        else line.Put(26, "diff. ");
        for (size_t i = 1; i < c.Deviations.size(); ++i)
            line.Append(Scale_Math::Cents_Image(c.Deviations[i], 3, false) + (i + 1 < c.Deviations.size() ? "," : ""));
    }
    return line.Image();
}

}  // namespace

void Show_Chords_Odd(const Output_Procedure& output, const Scale& s, const Odd_Chord_Search& search) {
    const int32_t n = Scale_Bounded::Length(s);
    const int32_t limit = search.Odd_Limit;
    if (n == 0 || limit < 2) return;
    if (!Scale_Utilities::Is_Ascending(s)) throw ARGUMENT_ERROR(Raise_Point("scale_functions", 4401));
    int32_t first = 0, last = n - 1;
    if (search.Start >= 0) {
        first = last = search.Start;
    } else if (Scale_Intervals::Is_Equal_Stepped(s)) {
        // The listing goes on with degree 0 whatever the output answers.
        output("Scale is equal tempered, only showing first degree.");
        last = 0;
    }
    const int64_t square = static_cast<int64_t>(limit) * limit;
    if (square > INT32_MAX) throw CONSTRAINT_ERROR(Raise_Point("scale_functions", 4410));
    const int32_t m = static_cast<int32_t>(square);
    const int32_t e = Whole_Period(s);

    int32_t count = 0;
    // The candidates of each root do not depend on the start degree: with several start degrees
    // they are kept for the next ones, up to a bound on the memory they take.
    constexpr size_t Max_Kept = size_t{1} << 23;
    const bool keep = last > first && m <= (1 << 20);
    std::vector<std::vector<int32_t>> kept(keep ? static_cast<size_t>(m) : 0);
    std::vector<bool> is_kept(kept.size(), false);
    size_t kept_size = 0;
    std::vector<int32_t> scratch;
    Chord chord;
    for (int32_t start = first; start <= last; ++start) {
        for (int32_t r = 1; r < m; ++r) {
            Control_C::Check_Break_Sometimes();
            const std::vector<int32_t>* candidates = &scratch;
            if (keep && is_kept[static_cast<size_t>(r)]) {
                candidates = &kept[static_cast<size_t>(r)];
            } else {
                Candidates(r, m, e, limit, scratch);
                if (keep && kept_size + scratch.size() <= Max_Kept) {
                    kept_size += scratch.size();
                    kept[static_cast<size_t>(r)] = scratch;
                    is_kept[static_cast<size_t>(r)] = true;
                }
            }
            if (!Chord_On(r, *candidates, s, start, search, chord)) continue;
            ++count;
            if (!output(Chord_Line(chord, search.Line_Length))) return;
            if (!search.Show_Note_Names) continue;
            std::string names;
            for (int32_t d : chord.Degrees)
                names += Pitch_Notations::Note_Name_Image(Scale_Bounded::Pitch_Of(s, d), search.Notation,
                                                          search.Offset, search.Tolerance);
            if (names.empty() || names.back() == ' ') continue;
            Report_Line::Line line(search.Line_Length);
            line.Put(2, names);
            if (!output(line.Image())) return;
        }
    }
    output("Total of" + Int_Utilities::Image(count));
}

}  // namespace Scale_Functions
