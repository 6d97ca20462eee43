// The interval-class reports: SHOW INTERVALS with its variants and SHOW/TOTAL INTERVALS.
#include "handlers/show/scale_functions_interval_lists.hpp"

#include <algorithm>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "desktop/pitch_functions.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/rational_math_lib.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "model/intervals.hpp"
#include "model/pitch_functions_images.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"

namespace Scale_Functions {

namespace {

using Scale_Intervals::Interval_Class;

// Names and attribute values start in this column. A name also needs column 44 blank in front of
// it, see put_name_or_value.
constexpr int Name_Column = 45;

// A blank line buffer of the reports' length with the last column written.
struct Line {
    // The buffer starts all blank, so columns skipped between two Put calls read as spaces.
    Text text{std::string(static_cast<size_t>(Line_Length()), ' ')};
    int last = 0;

    // The maximum keeps the rightmost column written, so fields may be put in any order without
    // shortening the line.
    void Put(int column, std::string_view image) {
        const int end = Scale_Callbacks::Put_At(text, column, image);
        last = std::max(last, end);
    }
    // The text up to its last non-blank character.
    std::string_view Trimmed() const {
        // The clamp keeps the cut inside the buffer whatever end column was recorded. The result
        // is a view into text, so it must be used while the Line still exists.
        size_t end = static_cast<size_t>(std::clamp(last, 0, text.Length()));
        while (end > 0 && text.chars[end - 1] == ' ') --end;
        return std::string_view(text.chars).substr(0, end);
    }
};

// The class label in columns 1 .. 5, "*" in column 3 for a size met in several classes.
void Put_Class(Line& line, int32_t c) {
    line.last = std::max(line.last, Scale_Format::Put_Degree(c, line.text));
    // The star goes in without moving last; the count and size that the caller puts next lie
    // further right.
    if (c == 0) line.text.chars[2] = '*';
}

// A count ending in column 8; a count of 100 or more starts at column 6.
void Put_Count(Line& line, int32_t count) {
    const std::string image = Int_Utilities::Image(count);
    // Right-aligns by starting at 9 minus the length: an image of 2 characters starts in column 7
    // and ends in column 8. The lower bound of 6 keeps the class label in columns 1 to 5 intact.
    line.Put(std::max(6, 9 - static_cast<int>(image.size())), image);
}

std::string Size_Text(const Pitch& p, bool unit) { return Pitches::Image(p, unit, 5); }
std::string Cents_Text(const Pitch& p) { return Scale_Math::Cents_Image(Pitches::Log2_Of(p), 3, true); }

// The sorted list of distinct differences of the /DIFFERENCE form, at most Room of them.
struct Difference_List {
    std::vector<Pitch> items;
    size_t room = 0;
    bool dropped = false;

    // Walks up the ascending items to the first one larger than d, which is where d belongs. An
    // equal item ends the search before the room is checked, so a duplicate neither takes a place
    // nor sets dropped.
    void Enter(const Pitch& d) {
        size_t place = items.size();
        for (size_t i = 0; i < items.size(); ++i) {
            if (Pitches::Equal(items[i], d)) return;
            if (Pitches::Less(d, items[i])) {
                place = i;
                break;
            }
        }
        // A full list gives up its largest entry, or d itself when d would come last, so it ends
        // up holding the smallest differences. With room 0 the second test returns before pop_back
        // could meet an empty vector. After pop_back the place is still at most the new size, so
        // the insertion below stays valid.
        if (items.size() >= room) {
            dropped = true;
            if (place >= items.size()) return;
            items.pop_back();
        }
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(place), d);
    }
};

// A line of the sorted differences or commas: the pitch with its cents, its prime factors and
// its name.
std::string Sorted_Line(const Pitch& p) {
    Text factors(std::string(80, ' '));
    const Pitch_Functions::Attribute_Result r =
        Pitch_Functions::Attribute_Of(p, Attribute::SEP_PRIMES, 1.0, 1.0, 1.0 / 12.0, factors);
    // Last below the first index means that no factors were written; the text is then empty and
    // not a run of blanks.
    const std::string text = r.Last >= factors.First() ? factors.chars.substr(0, static_cast<size_t>(r.Last - factors.First() + 1)) : "";
    return Pitch_Functions::Pitch_Image(p, 5) + "  " + text + "  " + Intervals::Name_Of_Pitch(p);
}

// Attributes for which the class report shows no value. put_name_or_value falls back to the
// interval name for them and switches the averages off.
bool Without_Value(Attribute a) {
    switch (a) {
        case Attribute::EXPONENTS: case Attribute::NONE: case Attribute::PITCH_BEND: case Attribute::PRIMES:
        case Attribute::SEP_PRIMES: case Attribute::VECTOR: case Attribute::INTERVAL: case Attribute::MULTIPLE:
        case Attribute::OTHER_SCALE: case Attribute::SUBMULTIPLE:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Works class by class: Make_Interval_Classes refills one shared table, and the chosen form prints
// from it while most and total collect the figures for the summary. The span form ends without a
// summary; the difference form ends with sorted lists unless every class has a single size.
void Show_Interval_Distribution(const Output_Procedure& output, const Scale& s, bool attribute, bool difference,
                                bool span, bool chord, const Interval_Settings& settings) {
    const int32_t n = Scale_Bounded::Length(s);
    // Besides having no class to list, a single note would make the divisor n - 1 of the summary
    // zero.
    if (n <= 1) return;
    const Attribute a = settings.A;
    Scale_Callbacks::Interval_Attribute_Context context;
    context.Scale = &s;
    context.Attributes = settings.Context;
    context.Notation = settings.Notation;
    context.Offset = settings.Offset;
    context.Tolerance = settings.Tolerance;
    context.Line_Length = 80;

    if (difference) {
        if (!output("Interval class, Difference:")) return;
    } else if (span) {
        if (!output("Interval class, Interval span, Span size, Gap to prev. class:")) return;
    } else {
        if (attribute && !output("Current attribute is " + Scale_Attribute::Attrib_Util::Image(a, 0))) return;
        if (!output("Interval class, Number of incidences, Size:")) return;
    }

    // The name, or with Attribute the attribute's text, from column 45.
    bool averages = attribute && !difference;
    // class_sum starts again at 0 for each class, total_sum runs over all of them. Both weight a
    // value by its count: a size met 3 times with value 2.0 adds 6.0.
    double class_sum = 0.0, total_sum = 0.0;
    // Fills the right part of a line. One interval without a numeric value clears averages for the
    // rest of the report, because a mean over part of the intervals would mislead; nothing sets it
    // back to true.
    auto put_name_or_value = [&](Line& line, const Pitch& size, int32_t c, int32_t count) {
        if (attribute && !Without_Value(a)) {
            if (a == Attribute::NOTATION) {
                averages = false;
                line.Put(Name_Column, Pitch_Notations::Note_Name(size, settings.Notation, settings.Offset, settings.Tolerance));
                return;
            }
            const Scale_Callbacks::Interval_Attribute v = Scale_Callbacks::Interval_Attribute_Image(size, c, a, context);
            if (v.Text.empty()) {
                averages = false;
            } else {
                class_sum += count * v.Value;
                total_sum += count * v.Value;
                line.Put(Name_Column, v.Text);
            }
            return;
        }
        if (attribute) averages = false;
        // A size text that runs past column 43 leaves no room for a separating blank, so the line
        // then goes without a name.
        if (line.last <= Name_Column - 2) line.Put(Name_Column, Intervals::Name_Of_Pitch(size));
    };

    // Room for n entries is enough for one class, since it has at most one interval from each of
    // the n degrees.
    std::vector<Interval_Class> table(static_cast<size_t>(n));
    Difference_List list;
    // Caps the sorted list at 6 entries per note: 72 for a 12-note scale.
    list.room = static_cast<size_t>(6) * static_cast<size_t>(n);
    int32_t most = 0, total = 0;
    // Starting at 1/1 makes the gap of the first class the size of its smallest interval.
    Pitch previous_largest = Pitches::Unison;
    for (int32_t c = 1; c <= n - 1; ++c) {
        const int32_t m = Scale_Intervals::Make_Interval_Classes(s, c, table, chord);
        most = std::max(most, m);
        total += m;
        // An empty class prints nothing and leaves previous_largest alone. The span form also
        // relies on this test, as it reads entries 0 and m - 1.
        if (m == 0) continue;
        if (span) {
            const Pitch smallest = table[0].Size;
            const Pitch largest = table[static_cast<size_t>(m - 1)].Size;
            Line line;
            Put_Class(line, c);
            line.Put(6, Scale_Math::Cents_Image(Pitches::Log2_Of(smallest), 4, false));
            line.Put(17, "..");
            line.Put(19, Scale_Math::Cents_Image(Pitches::Log2_Of(largest), 4, settings.Unit));
            line.Put(39, Pitch_Functions::Pitch_Image(Pitches::Divide(largest, smallest), 5));
            // The gap uses the largest size of the class before, so previous_largest may change
            // after this line but not earlier. If class 1 ends at 9/8 and class 2 begins at 32/27,
            // the gap is 256/243; overlapping classes give a quotient below 1/1.
            line.Put(74, Pitch_Functions::Pitch_Image(Pitches::Divide(smallest, previous_largest), 5));
            previous_largest = largest;
            if (!output(line.Trimmed())) return;
            continue;
        }
        if (difference) {
            // The table ascends by size, so m sizes give m - 1 differences, each above 1/1: 10/9
            // followed by 9/8 gives 81/80. A class with one size prints no line here.
            for (int32_t j = 1; j < m; ++j) {
                const Pitch d = Pitches::Divide(table[static_cast<size_t>(j)].Size, table[static_cast<size_t>(j - 1)].Size);
                Line line;
                Put_Class(line, c);
                line.Put(5, Size_Text(d, settings.Unit));
                if (d.Is_Rational()) line.Put(29, Cents_Text(d));
                put_name_or_value(line, d, c, 1);
                list.Enter(d);
                if (!output(line.Trimmed())) return;
            }
            continue;
        }
        class_sum = 0.0;
        for (int32_t j = 0; j < m; ++j) {
            const Interval_Class& e = table[static_cast<size_t>(j)];
            Line line;
            Put_Class(line, c);
            Put_Count(line, e.Count);
            line.Put(9, Size_Text(e.Size, settings.Unit));
            // A ratio gets its cents in a second column; a real pitch is already shown in cents by
            // Size_Text.
            if (e.Size.Is_Rational()) line.Put(29, Cents_Text(e.Size));
            put_name_or_value(line, e.Size, c, e.Count);
            if (!output(line.Trimmed())) return;
        }
        // Divides the weighted sum by n: with 7 notes, five intervals of value 2.0 and two of 1.0
        // give 12 / 7. A class with a single size gets no average line.
        if (averages && m > 1) {
            Line line;
            line.Put(10, "average =");
            line.Put(Name_Column, Scale_Math::Float_Image(class_sum / n, 6));
            if (!output(line.Trimmed())) return;
        }
    }

    if (span) return;
    // When every class has one size there are no differences to sort, and the difference form
    // falls through to the equal tempered message and the average below.
    if (difference && most != 1) {
        if (!list.items.empty()) {
            const std::string head = list.dropped ? "The smallest" : "All";
            if (!output(head + Int_Utilities::Image(static_cast<int32_t>(list.items.size())) +
                        " differences in sorted order:"))
                return;
            for (const Pitch& d : list.items)
                if (!output(Sorted_Line(d))) return;
        }
        // The commas are derived from ratios, so one real pitch in the scale suppresses this list.
        // It has the same cap of 6 per note as the differences.
        if (n > 2 && Scale_Bounded::Is_Rational(s)) {
            Scale commas(6 * n);
            Scale_Intervals::Comma_List(s, commas);
            const int32_t count = Scale_Bounded::Length(commas);
            if (!output("All" + Int_Utilities::Image(count) + " essential tempering commas in sorted order:")) return;
            for (int32_t i = 1; i <= count; ++i)
                if (!output(Sorted_Line(Scale_Bounded::Pitch_Of(commas, i)))) return;
        }
        return;
    }
    if (most == 1) {
        if (!output("Only one interval per interval class, scale is equal tempered")) return;
    } else if (!output("Highest number of different intervals for one interval class:" + Int_Utilities::Image(most))) {
        return;
    }
    // Gives the mean as a decimal and as a fraction: 7 notes with two sizes in each of the 6
    // classes have total 12, hence 12 / 6 = 2.
    if (!output("Average number of different intervals per interval class:" +
                Scale_Math::Float_Image(static_cast<double>(total) / (n - 1), 5) + " =" +
                Rational_Math_Lib::Image(Rational_Math_Lib::Make(total, n - 1))))
        return;
    // The divisor counts one interval from each of n degrees in each of n - 1 classes. Converting
    // n to double first keeps the product from overflowing int32_t.
    if (averages)
        output("Average attribute value for all intervals:" +
               Scale_Math::Float_Image(total_sum / (static_cast<double>(n) * (n - 1)), 5));
}

void Show_Interval_Total(const Output_Procedure& output, const Scale& s, bool chord, bool unit) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n <= 1) return;
    if (!output("Interval class (*: not unique), Number of incidences, Size:")) return;
    // Sized for the worst case, in which all n * (n - 1) intervals differ.
    std::vector<Interval_Class> table(static_cast<size_t>(n) * static_cast<size_t>(n - 1));
    // Class -1 asks for all classes in one table; a size that belongs to several comes back with
    // Class 0, which Put_Class marks with the star.
    const int32_t m = Scale_Intervals::Make_Interval_Classes(s, -1, table, chord);
    int32_t ambiguous = 0, incidences = 0;
    for (int32_t j = 0; j < m; ++j) {
        const Interval_Class& e = table[static_cast<size_t>(j)];
        Line line;
        Put_Class(line, e.Class);
        Put_Count(line, e.Count);
        line.Put(9, Size_Text(e.Size, unit));
        if (e.Size.Is_Rational()) {
            line.Put(27, Cents_Text(e.Size));
            line.Put(43, Intervals::Name_Of_Pitch(e.Size));
        }
        // Counts sizes and intervals separately: two starred sizes met 2 and 4 times give 2
        // ambiguous intervals with 6 incidences.
        if (e.Class == 0) {
            ++ambiguous;
            incidences += e.Count;
        }
        if (!output(line.Trimmed())) return;
    }
    if (m > 0 && !output("Number of different intervals:" + Int_Utilities::Image(m) + " =" +
                         Scale_Math::Float_Image(static_cast<double>(m) / (n - 1), 5) + " / class"))
        return;
    if (ambiguous > 0)
        output("Number of ambiguous intervals:" + Int_Utilities::Image(ambiguous) +
               ", number of incidences:" + Int_Utilities::Image(incidences));
}

}  // namespace Scale_Functions
