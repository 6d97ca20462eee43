// Where intervals lie in a scale: the chord search with its totals, difference tones on the
// degrees, and the degree pairs within a range.
#include "handlers/analyse/scale_functions_locations.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "analysis/scale_intervals_circles.hpp"
#include "analysis/scale_intervals_searches.hpp"
#include "foundation/indexed_array.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Scale_Functions {

namespace {

using Int_Utilities::Image;
using Scale_Callbacks::Line_Buffer;
using Scale_Callbacks::Put_At;

// Each of the three listings walks the roots of one period, tallies what it finds in local
// counters and closes with totals taken from those counters, so nothing carries over from one call
// to the next. Degree numbers are printed as they come, possibly below 0 or past the period, and
// are folded into 0 .. n - 1 by Modulo only to index the coverage counts or to place a degree on
// the generator chain. The chord search and the range listing write while they search; the
// difference listing fills a whole table first, because its column widths depend on every row.
// When the output procedure answers False the listing returns at once, so totals appear only after
// a complete listing.
constexpr int32_t Max_Candidates = 6;

// The C++ remainder takes the sign of A, so a negative one is lifted by N: for n = 12, -3 gives
// remainder -3 and result 9. N must be above 0.
int32_t Modulo(int32_t a, int32_t n) {
    const int32_t r = a % n;
    return r < 0 ? r + n : r;
}

// The note name of degree D without the blanks before it.
std::string Note_Name(const Scale& s, int32_t d, const Location_Options& o) {
    const std::string name =
        Pitch_Notations::Note_Name_Image(Scale_Bounded::Pitch_Of(s, d), o.Notation, o.Offset, o.Name_Tolerance);
    const size_t start = name.find_first_not_of(' ');
    // A name made of blanks only counts as no name and gives the empty string, which Names_Line
    // tests for.
    return start == std::string::npos ? std::string() : name.substr(start);
}

// The note names of the degrees, from column 2, one blank apart; empty when one name is.
std::string Names_Line(const Scale& s, const std::vector<int32_t>& degrees, const Location_Options& o) {
    std::string line;
    for (int32_t d : degrees) {
        const std::string name = Note_Name(s, d, o);
        // One nameless degree drops the whole line, so a line of names has one name for each
        // degree of its location, root first.
        if (name.empty()) return {};
        line += " " + name;
    }
    return line;
}

// The chain position of size X on the chain of generator G within period P (both positive
// octaves): 0 .. n - 1 upwards, -1 .. -(n - 1) downwards, 0 when X is on neither.
int32_t Chain_Position(double x, double g, double p, int32_t n) {
    // The steps add up rounding errors, so sizes are compared within 1.0e-5 octave (0.012 cent)
    // instead of for equality.
    constexpr double Near = 1.0e-5;
    double y = 0.0;
    // Stacks the generator upwards, folding into one period. With g = 7/12, p = 1 and n = 7 the
    // stops are 0, 7, 2, 9, 4, 11 and 6 twelfths, so x = 2/12 gives position 2. The upward chain
    // is tried first and wins when X is on both.
    for (int32_t i = 0; i < n; ++i) {
        if (std::fabs(x - y) < Near) return i;
        y = std::fmod(y + g, p);
    }
    // The downward chain starts from the period, which stands for the same place as 0. In the
    // example above x = 5/12 is on no upward stop, but the first step down gives 1 - 7/12 = 5/12
    // and so position -1.
    y = p;
    for (int32_t i = 1; i < n; ++i) {
        y = std::fmod(y - g, p);
        if (y < 0.0) y += p;
        if (std::fabs(x - y) < Near) return -i;
    }
    return 0;
}

// The generator of a scale made by one generator, or none.
Scale_Intervals::Generator_Found Scale_Generator(const Scale& s, int32_t n) {
    std::vector<Scale_Intervals::Interval_Class> table(static_cast<size_t>(n) * static_cast<size_t>(n - 1));
    const int32_t classes = Scale_Intervals::Make_Interval_Classes(s, -1, table);
    // A scale of n degrees has n - 1 interval classes below the period. With n - 1 entries there
    // is one size for each class, as in an equal scale, and the first entry serves as generator.
    // Twice as many entries, such as 12 for n = 7, point to two sizes a class, and the generator
    // is then looked for among them.
    if (classes == n - 1) return {true, Pitches::Log2_Of(table[0].Size)};
    if (classes == 2 * n - 2 && n > 3)
        return Scale_Intervals::Generator_Of_Classes(n, std::span<const Scale_Intervals::Interval_Class>(
                                                            table.data(), static_cast<size_t>(classes)));
    return {};
}

// "Minimal covered scale size:" of the degrees of a location; false when the output stops.
bool Generator_Span(const Output_Procedure& output, const Scale& s, const std::vector<int32_t>& degrees) {
    // The answer tells only whether the output goes on: a scale without a generator, or one of
    // unsuitable size, writes nothing and still gives true.
    const int32_t n = Scale_Bounded::Length(s);
    // The lower bound keeps Scale_Generator from reading the first entry of an empty table, since
    // n = 1 asks for 1 x 0 entries. The upper bound limits the table, which grows with the square
    // of n, to 120 x 119 entries. Degrees must not be empty because front and back of the
    // positions are read below.
    if (n < 2 || n > 120 || degrees.empty()) return true;
    Scale_Intervals::Generator_Found g;
    try {
        g = Scale_Generator(s, n);
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
        return true;
    }
    if (!g.Found) return true;
    // The absolute values here and for the degrees let a falling scale be handled like a rising
    // one, as Chain_Position needs positive sizes.
    const double p = std::fabs(Scale_Bounded::Period_Octaves(s));
    std::vector<int32_t> positions;
    for (int32_t d : degrees)
        positions.push_back(Chain_Position(std::fabs(Scale_Bounded::Octaves_Of(s, Modulo(d, n))), g.Size, p, n));
    std::sort(positions.begin(), positions.end());
    int32_t gap = 0;
    for (size_t i = 1; i < positions.size(); ++i) gap = std::max(gap, positions[i] - positions[i - 1]);
    // The distance between the outermost positions plus the widest gap between neighbours.
    // Positions 0, 1 and 4 have the widest gap 3 and give 4 - 0 + 3 = 7. A single position gives
    // 0.
    const int32_t span = positions.back() - positions.front() + gap;
    return output("Minimal covered scale size:  " + Image(span) + "  (generator:" + Scale_Math::Cents_Image(g.Size, 4, true) +
                  ")");
}

}  // namespace

double Location_Tolerance(const Scale& s, double tolerance) {
    const double n = static_cast<double>(Scale_Bounded::Length(s));
    const double p = std::fabs(Scale_Bounded::Period_Octaves(s));
    return p > 1.0e-5 ? tolerance * p / (2.0 * n) : tolerance / (2.0 * n);
}

void Show_Interval_Location(const Output_Procedure& output, const Scale& s, const Scale& intervals,
                            const Location_Options& o) {
    const int32_t n = Scale_Bounded::Length(s);
    const int32_t m = Scale_Bounded::Length(intervals);
    if (n == 0 || m == 0) return;
    // In octaves, and computed only after the test for n = 0 because it divides by n. For 12
    // degrees, a period of one octave and the tolerance 1/3 it is 1/72 octave, about 16.7 cents.
    const double t = Location_Tolerance(s, o.Name_Tolerance);
    const int length = Line_Length();

    // In the subset case the intervals found differ from location to location, so each line names
    // its own in the label and no common header is written.
    if (!o.Subset) {
        std::string header = "Locations of";
        for (int32_t k = 1; k <= m; ++k) header += Pitches::Image(Scale_Bounded::Pitch_Of(intervals, k), false, 3);
        if (!output(header + ":")) return;
    }

    std::vector<Indexed_Vector<int32_t>> steps;
    std::vector<Indexed_Vector<double>> deviations;
    for (int32_t k = 0; k < m; ++k) {
        // Candidates are numbered from 1, as are the entries of index, so count[k] is both the
        // number of candidates of interval k and the last valid index.
        steps.emplace_back(1, Max_Candidates, 0);
        deviations.emplace_back(1, Max_Candidates, 0.0);
    }
    std::vector<int32_t> count(static_cast<size_t>(m), 0);
    std::vector<int32_t> index(static_cast<size_t>(m), 1);
    std::vector<int32_t> coverage(static_cast<size_t>(n), 0);
    std::vector<std::vector<int32_t>> patterns;
    // Bounds the memory and the linear search for patterns: 2 intervals in 12 degrees leave room
    // for 36. When a new pattern no longer fits, collecting stops and the pattern total is left
    // out at the end, as it would be too low.
    const size_t pattern_room = static_cast<size_t>(m + 1) * static_cast<size_t>(n);
    bool patterns_full = false;
    int32_t locations = 0, matched = 0;
    int64_t subset_sizes = 0;
    // The label width starts at 5 and only grows, since lines are written as they are found; a
    // line already written may have a narrower label than a later one.
    size_t width = 5;
    double total_deviation = 0.0, largest_chord = 0.0, largest_single = 0.0;
    std::vector<int32_t> last_degrees;

    for (int32_t d = 0; d < n; ++d) {
        std::vector<size_t> taking;  // the intervals taking part at D
        bool missing = false;
        for (int32_t k = 0; k < m; ++k) {
            const size_t kk = static_cast<size_t>(k);
            count[kk] = Scale_Intervals::Interval_Locations(s, Scale_Bounded::Pitch_Of(intervals, k + 1), d, t, steps[kk],
                                                            deviations[kk]);
            if (count[kk] > 0)
                taking.push_back(kk);
            else
                missing = true;
        }
        // Without Subset one interval without a candidate rules the root out, so below this line
        // taking holds all the intervals in order, and a place in taking is also the number of the
        // interval.
        if (taking.empty() || (missing && !o.Subset)) continue;
        for (size_t k : taking) index[k] = 1;
        // One pass for each combination of candidates. Candidate counts of 2 and 3 give 6
        // locations at the same root, each counted separately in the totals.
        for (;;) {
            ++locations;
            matched += static_cast<int32_t>(taking.size());
            if (!o.Total) {
                std::string label;
                if (o.Subset) {
                    for (size_t k : taking) label += Pitches::Image(Scale_Bounded::Pitch_Of(intervals, static_cast<int32_t>(k) + 1), true, 3);
                    subset_sizes += static_cast<int64_t>(taking.size());
                } else {
                    // Joins the steps by hyphens, which replace the first character of each later
                    // image: steps 4 and 7 read 4-7. Plain k can index steps here because no
                    // interval is missing in this case.
                    for (size_t k = 0; k < taking.size(); ++k) {
                        std::string image = Image(steps[k](index[k]));
                        if (k > 0) image[0] = '-';
                        label += image;
                    }
                }
                width = std::max(width, label.size());
                label.resize(width, ' ');
                std::string text = label + ":" + Image(d);
                std::vector<int32_t> degrees{d};
                bool any_deviation = false;
                // The root counts as covered too, and a degree a whole number of periods from the
                // root adds to the same counter again.
                ++coverage[static_cast<size_t>(d)];
                for (size_t k : taking) {
                    const int32_t degree = d + steps[k](index[k]);
                    degrees.push_back(degree);
                    text += " -" + Image(degree);
                    ++coverage[static_cast<size_t>(Modulo(degree, n))];
                    if (deviations[k](index[k]) != 0.0) any_deviation = true;
                }
                // A pattern is the list of steps without the root, so the same chord shape on
                // several roots is kept once.
                if (!o.Subset && !patterns_full) {
                    std::vector<int32_t> pattern;
                    for (size_t k = 0; k < taking.size(); ++k) pattern.push_back(steps[k](index[k]));
                    if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end()) {
                        if (patterns.size() < pattern_room)
                            patterns.push_back(pattern);
                        else
                            patterns_full = true;
                    }
                }
                if (static_cast<int>(text.size()) > length) text.resize(static_cast<size_t>(length));
                if (any_deviation) {
                    // The differences need 8 characters for their heading and about 7 for each
                    // interval. When the rest of the line is shorter, the location is written by
                    // itself and the differences go on a line of their own.
                    if (length - static_cast<int>(text.size()) < 8 + 7 * m) {
                        if (!output(text)) return;
                        text.clear();
                    }
                    text += "  diff. ";
                    double chord = 0.0;
                    bool first = true;
                    for (size_t k : taking) {
                        const double dev = deviations[k](index[k]);
                        chord += std::fabs(dev);
                        largest_single = std::max(largest_single, std::fabs(dev));
                        // A full line ends only the writing. The deviation has already been added
                        // to the chord and compared with the largest, so the totals cover
                        // intervals that are not shown.
                        if (static_cast<int>(text.size()) >= length) continue;
                        if (!first) text += ",";
                        text += dev == 0.0 ? std::string(" 0.0") : Scale_Math::Cents_Image(dev, 4, false);
                        first = false;
                    }
                    total_deviation += chord;
                    largest_chord = std::max(largest_chord, chord);
                    if (static_cast<int>(text.size()) > length) text.resize(static_cast<size_t>(length));
                }
                if (!output(text)) return;
                if (o.Names) {
                    const std::string names = Names_Line(s, degrees, o);
                    if (!names.empty() && !output(names)) return;
                }
                last_degrees = degrees;
            }
            // The odometer: the first interval's candidate changes fastest.
            size_t pos = 0;
            while (pos < taking.size()) {
                const size_t k = taking[pos];
                // Moves to the next candidate of this interval; past the last one it returns to 1
                // and the next interval moves on. With counts 2 and 2 the order is (1,1), (2,1),
                // (1,2), (2,2). When all of them have returned to 1, pos reaches the end and the
                // root is finished.
                if (++index[k] <= count[k]) break;
                index[k] = 1;
                ++pos;
            }
            if (pos == taking.size()) break;
        }
    }

    if (!output("Total of" + Count_Percent_Image(locations, n))) return;
    if (!output("Total intervals matched:" + Image(matched))) return;
    // With Total the coverage, patterns and deviations were never collected. Without locations the
    // averages below would divide by zero.
    if (o.Total || locations == 0) return;
    if (o.Subset) {
        const double a = static_cast<double>(subset_sizes) / static_cast<double>(locations);
        if (!output("Average matched size:" + Scale_Math::Float_Image(a, 5) + " =" +
                    Scale_Math::Float_Image(100.0 * a / static_cast<double>(m), 2) + " %"))
            return;
    }
    int32_t covered = 0, more = 0, highest = 0;
    for (int32_t c : coverage) {
        if (c > 0) ++covered;
        if (c > 1) ++more;
        highest = std::max(highest, c);
    }
    if (!output("Covered degrees :" + Count_Percent_Image(covered, n))) return;
    if (!output("More than once  :" + Count_Percent_Image(more, n))) return;
    if (!output("Highest coverage:" + Image(highest))) return;
    if (!o.Subset && !patterns_full && !output("Interval class patterns:" + Image(static_cast<int32_t>(patterns.size()))))
        return;
    if (total_deviation > 0.0) {
        const auto cents = [](double x) { return Scale_Math::Cents_Image(x, 4, true); };
        if (!output("Total absolute difference:" + cents(total_deviation))) return;
        if (!output("Average absolute difference per chord   :" + cents(total_deviation / locations))) return;
        if (!output("Highest absolute difference per chord   :" + cents(largest_chord))) return;
        if (!output("Average absolute difference per interval:" + cents(total_deviation / matched))) return;
        if (!output("Highest absolute difference per interval:" + cents(largest_single))) return;
    }
    // Only the last location written is measured. The answer is not needed, since nothing follows.
    Generator_Span(output, s, last_degrees);
}

void Show_Location_Difference(const Output_Procedure& output, const Scale& s, const std::vector<int32_t>& classes,
                              double max_difference) {
    const int32_t n = Scale_Bounded::Length(s);
    const size_t c = classes.size();
    struct Entry {
        bool Filled = false;
        int32_t Degree = 0;
        double Deviation = 0.0;
    };
    // One row more than there are degrees: row n shows the root again a period higher.
    std::vector<std::vector<Entry>> table(static_cast<size_t>(n) + 1, std::vector<Entry>(c));
    std::vector<bool> has_deviation(c, false);
    int32_t found = 0;
    if (n > 0) {
        for (int32_t r = 0; r <= n; ++r) {
            for (size_t j = 0; j < c; ++j) {
                // The difference of the two ratios, not of their sizes: 3/2 over 1/1 gives 1/2, an
                // octave below the root. Equal pitches give 0, which has no logarithm and no
                // nearest degree, so the entry stays empty.
                const Pitch tone = Pitches::Absolute_Difference(Scale_Bounded::Pitch_Of(s, r + classes[j]),
                                                                Scale_Bounded::Pitch_Of(s, r));
                if (tone.Ratio() == 0.0) continue;
                const Scale_Utilities::Nearest_Result near = Scale_Utilities::Nearest_Degree_Any_Period(s, tone);
                // Rounding noise counts as an exact hit; otherwise it would print a difference and
                // widen the whole column.
                const double dev = std::fabs(near.Deviation) < 1.0e-10 ? 0.0 : near.Deviation;
                if (std::fabs(dev) > max_difference) continue;
                table[static_cast<size_t>(r)][j] = {true, near.Degree, dev};
                if (dev != 0.0) has_deviation[j] = true;
                // Row n is shown but not counted, so that the total is out of n degrees for each
                // class.
                if (r < n) ++found;
            }
        }
    }
    std::string header = std::string("Locations of difference tones for interval class") + (c > 1 ? "es" : "");
    for (int32_t k : classes) header += Image(k);
    if (!output(header + ":")) return;
    const int length = Line_Length();
    for (int32_t r = 0; r <= (n > 0 ? n : 0); ++r) {
        Line_Buffer line(length);
        int last = Scale_Format::Put_Degree(r, line.Line);
        line.End = last;
        int column = last + 1;
        for (size_t j = 0; j < c; ++j) {
            const Entry& e = n > 0 ? table[static_cast<size_t>(r)][j] : Entry{};
            if (e.Filled) {
                std::string item = Image(e.Degree);
                if (e.Deviation != 0.0) item += " dif. " + Scale_Math::Cents_Image(e.Deviation, 4, false) + " c.";
                Put_At(line, column, item);
            }
            // A column with any deviation is 20 wide in every row to hold the "dif." text, the
            // others 5, so entries stay aligned whatever a single row contains.
            column += has_deviation[j] ? 20 : 5;
        }
        if (!output(line.Written())) return;
        if (n == 0) return;
    }
    output("Total of" + Count_Percent_Image(found, n * static_cast<int32_t>(c)));
}

void Show_Location_Range(const Output_Procedure& output, const Scale& s, const Pitch& a, const Pitch& b,
                         const Location_Options& o) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0) return;
    if (!output("Interval locations in range" + Pitches::Image(a, false, 3) + " .." + Pitches::Image(b, false, 3) + ":"))
        return;
    const double low = Pitches::Log2_Of(a), high = Pitches::Log2_Of(b);
    std::vector<int32_t> coverage(static_cast<size_t>(n), 0);
    int32_t locations = 0;
    size_t width = 5;
    const auto put_location = [&](int32_t root, int32_t offset) {
        ++locations;
        ++coverage[static_cast<size_t>(root)];
        // The upper degree is folded into the period: in 12 degrees, root 10 with offset 7 prints
        // 17 and counts for degree 5.
        ++coverage[static_cast<size_t>(Modulo(root + offset, n))];
        std::string label = Image(offset);
        width = std::max(width, label.size());
        label.resize(width, ' ');
        if (!output(label + ":" + Image(root) + " -" + Image(root + offset))) return false;
        if (o.Names && !output(" " + Note_Name(s, root, o) + " " + Note_Name(s, root + offset, o))) return false;
        return true;
    };
    for (int32_t r = 0; r < n; ++r) {
        const double x = Scale_Bounded::Octaves_Of(s, r);
        const auto inside = [&](int32_t i) {
            const double y = Scale_Bounded::Octaves_Of(s, r + i);
            // Both ends belong to the range and there is no tolerance, so a bound equal to a scale
            // interval depends on the last bits of the logarithms.
            return x + low <= y && y <= x + high;
        };
        // Scans three periods up, then three down. The downward scan starts at -1 so that offset 0
        // is not listed twice.
        for (int32_t i = 0; i <= 3 * n; ++i)
            if (inside(i) && !put_location(r, i)) return;
        for (int32_t i = -1; i >= -3 * n; --i)
            if (inside(i) && !put_location(r, i)) return;
    }
    if (!output("Total of" + Count_Percent_Image(locations, n))) return;
    if (locations == 0) return;
    int32_t covered = 0, more = 0, highest = 0;
    for (int32_t c : coverage) {
        if (c > 0) ++covered;
        if (c > 1) ++more;
        highest = std::max(highest, c);
    }
    if (!output("Covered degrees:" + Count_Percent_Image(covered, n))) return;
    if (!output("More than once :" + Count_Percent_Image(more, n))) return;
    output("Highest coverage:" + Image(highest));
}

}  // namespace Scale_Functions
