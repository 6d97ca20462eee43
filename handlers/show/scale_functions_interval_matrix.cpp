// The wide tabular interval reports: the attribute lines of a scale and of its intervals, and the
// interval matrix with its variants. Rows are built field by field with Field_Row, which wraps
// them at the console's line width.
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/scale_intervals.hpp"
#include "foundation/int_utilities.hpp"
#include "handlers/common/scale_callbacks_listing.hpp"
#include "handlers/show/scale_functions_interval_lists.hpp"
#include "model/scale_math.hpp"
#include "settings/scale_parameters.hpp"

namespace Scale_Functions {

// The row holds the line width and 60 more characters; longer texts are cut.
Field_Row::Field_Row(const Output_Procedure& output, int line_width)
    : output_(output), width_(line_width), row_(static_cast<size_t>(std::max(line_width, 0) + 60), ' ') {}

// The field is first written into the spare room behind the line width and the width is tested
// afterwards, so a field that reaches it can be moved to the next line in one piece. With a width
// of 80, a field ending in column 78 stays and one ending in column 79 moves.
bool Field_Row::Put_Field(std::string_view text, int width) {
    const int length = static_cast<int>(row_.size());
    const int start = last_;
    const int room = std::max(length - start, 0);
    const int copied = std::min(static_cast<int>(text.size()), room);
    std::copy_n(text.begin(), copied, row_.begin() + start);
    last_ = start + copied;
    // Pads when the whole field width fits in the buffer; otherwise the text stays unpadded. Text
    // longer than width is not cut to it.
    if (last_ - start < width && start + width <= length) {
        std::fill(row_.begin() + last_, row_.begin() + start + width, ' ');
        last_ = start + width;
    }
    if (last_ < width_ - 1) return true;
    // The row so far goes out; the field that reached the width starts the next line.
    const bool go_on = output_(std::string_view(row_).substr(0, static_cast<size_t>(start)));
    // Moves the field to the front and makes last_ its length. The fill afterwards removes what is
    // left of the old line, which would otherwise show up behind shorter later fields.
    std::copy(row_.begin() + start, row_.begin() + last_, row_.begin());
    last_ -= start;
    std::fill(row_.begin() + last_, row_.end(), ' ');
    // The row is already consistent for the next line here, whatever the output answered.
    return go_on;
}

// An empty row gives no blank line and counts as success. The row is not cleared, so Start has to
// be called before the next one is built; the padding of the last field is written too.
bool Field_Row::Finish() {
    if (last_ <= 0) return true;
    return output_(std::string_view(row_).substr(0, static_cast<size_t>(last_)));
}

void Field_Row::Start(int column) {
    std::fill(row_.begin(), row_.end(), ' ');
    last_ = std::clamp(column, 0, static_cast<int>(row_.size()));
}

// Must follow Start, which would blank it. Fields put later overwrite the label where they
// overlap: with fields starting after column 7, a label of 9 characters loses its last two.
void Field_Row::Put_Label(std::string_view text) {
    std::copy_n(text.begin(), std::min(text.size(), row_.size()), row_.begin());
}

// Does not test the line width; the next Put_Field does. A mark on a full buffer is dropped.
void Field_Row::Put_Mark(char mark) {
    if (last_ >= static_cast<int>(row_.size())) return;
    row_[static_cast<size_t>(last_)] = mark;
    ++last_;
}

namespace {

int Width_Of(const std::string& text) { return static_cast<int>(text.size()); }

// The rank (1 .. m) of P among the ascending sizes of Table; 0 when it is none of them.
int32_t Rank_Of(const std::vector<Scale_Intervals::Interval_Class>& table, int32_t m, const Pitch& p) {
    // Needs the first m entries in ascending order. The binary search starts a millionth below the
    // ratio, so that rounding cannot skip the matching entry, and Equal then decides inside that
    // narrow window: for 1.5 it covers 1.4999985 to 1.5000015.
    const auto end = table.begin() + m;
    const double x = Pitches::Ratio_Of(p);
    auto at = std::lower_bound(table.begin(), end, x * (1.0 - 1.0e-6),
                               [](const Scale_Intervals::Interval_Class& e, double v) { return e.Size.Ratio() < v; });
    for (; at != end && at->Size.Ratio() <= x * (1.0 + 1.0e-6); ++at)
        if (Pitches::Equal(at->Size, p)) return static_cast<int32_t>(at - table.begin()) + 1;
    // Falls back to a full scan for an entry that Equal accepts although its ratio lies outside
    // the window.
    for (auto e = table.begin(); e != end; ++e)
        if (Pitches::Equal(e->Size, p)) return static_cast<int32_t>(e - table.begin()) + 1;
    return 0;
}

}  // namespace

// Runs twice over the same values: first to find the widest text of each column, then to print.
// Each text is therefore computed twice, and an exception raised for a value comes before any line
// is written.
void Show_Int_Att_Line(const Output_Procedure& output, const Scale& s, int line_width, bool scale,
                       const Interval_Settings& settings) {
    const int32_t n = Scale_Bounded::Length(s);
    const Attribute a = settings.A;
    // Holds the mode on the current root degree, so its degree k is the interval from r to r + k.
    // The context points to this object, so each Rotate also changes what the attribute is
    // computed from.
    Scale rotated = s;
    Scale_Callbacks::Interval_Attribute_Context context;
    context.Scale = &rotated;
    context.Attributes = settings.Context;
    context.Notation = settings.Notation;
    context.Offset = settings.Offset;
    context.Tolerance = settings.Tolerance;
    context.Line_Length = Line_Length();
    auto value = [&](int32_t k) {
        return Scale_Callbacks::Interval_Attribute_Image(Scale_Bounded::Pitch_Of(rotated, k), k, a, context).Text;
    };
    auto label = [&](int32_t d) { return Pitches::Image(Scale_Bounded::Pitch_Of(s, d), false, 1); };

    // Entry 0 is the width of the row labels, entry k that of column k.
    std::vector<int> w(static_cast<size_t>(n + 1), 0);
    for (int32_t d = 0; d < n; ++d) w[0] = std::max(w[0], Width_Of(label(d)));
    // The scale form needs the first mode alone; for an empty scale the measuring loop does not
    // run.
    const int32_t rows = scale ? std::min(n, 1) : n;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t k = 1; k <= n; ++k) w[static_cast<size_t>(k)] = std::max(w[static_cast<size_t>(k)], Width_Of(value(k)));
        Scale_Bounded::Rotate(rotated, 1);
    }
    // Needed before printing: the scale form has rotated once by now and would otherwise show the
    // second mode.
    rotated = s;

    if (!output("Current attribute is " + Scale_Attribute::Attrib_Util::Image(a, 0))) return;
    Field_Row row(output, line_width);
    if (scale) {
        for (int32_t k = 1; k <= n; ++k)
            if (!row.Put_Field(value(k), w[static_cast<size_t>(k)])) return;
        row.Finish();
        return;
    }
    for (int32_t r = 0; r < n; ++r) {
        row.Start(0);
        if (!row.Put_Field(label(r), w[0])) return;
        row.Put_Mark(':');
        for (int32_t k = 1; k <= n; ++k)
            if (!row.Put_Field(value(k), w[static_cast<size_t>(k)])) return;
        if (!row.Finish()) return;
        Scale_Bounded::Rotate(rotated, 1);
    }
    // The closing row holds the label of the period and no values.
    row.Start(0);
    if (!row.Put_Field(label(n), w[0])) return;
    row.Finish();
}

// Fixes the column widths first, then writes a heading of degree numbers, one row per root degree,
// the period's label and, for the deviation forms, two summary rows. In a cell rank goes before
// deviations, and those before frequency.
void Show_Int_Line(const Output_Procedure& output, const Scale& s, bool cents, bool rank, double base_frequency,
                   bool et_diff, bool transpose, bool frequency, int32_t k_steps, int line_width) {
    const int32_t n = Scale_Bounded::Length(s);
    if (n == 0) return;
    const int decimals = Scale_Parameters::Matrix_Decimals();
    auto label_of = [&](const Pitch& p) {
        return cents ? Scale_Math::Cents_Image(Pitches::Log2_Of(p), decimals, false) : Pitches::Image(p, false, decimals);
    };
    const bool deviations = et_diff || transpose;
    Scale rotated = s;

    std::vector<int> w(static_cast<size_t>(n + 1), 0);
    for (int32_t d = 0; d <= n; ++d) w[0] = std::max(w[0], Width_Of(label_of(Scale_Bounded::Pitch_Of(s, d))));
    std::vector<Scale_Intervals::Interval_Class> table;
    int32_t m = 0;
    int rank_width = 0;
    if (frequency) {
        w[1] = decimals + 6;
    } else if (rank) {
        // A single note has the period as its one interval, so the table is filled by hand.
        // Otherwise it has room for n intervals from each of n roots.
        if (n == 1) {
            table.push_back({1, Scale_Bounded::Period(s), 1});
            m = 1;
        } else {
            table.resize(static_cast<size_t>(n) * static_cast<size_t>(n));
            m = Scale_Intervals::Make_Interval_Classes(s, -2, table);
        }
        rank_width = Width_Of(Int_Utilities::Image(m));
    } else {
        for (int32_t r = 0; r < n; ++r) {
            for (int32_t k = 1; k <= n; ++k)
                w[static_cast<size_t>(k)] =
                    std::max(w[static_cast<size_t>(k)], Width_Of(label_of(Scale_Bounded::Pitch_Of(rotated, k))));
            Scale_Bounded::Rotate(rotated, 1);
        }
        // Puts the first mode back for the printing loop; the other branches have not rotated it.
        rotated = s;
    }
    // The deviation and frequency forms share one width for all columns, the plain matrix fits
    // each column to its own texts.
    auto width_of = [&](int32_t k) {
        if (rank) return rank_width;
        if (deviations || frequency) return w[1];
        return w[static_cast<size_t>(k)];
    };

    Field_Row row(output, line_width);
    // Skips the label column and the place of the colon, so that the numbers stand above their
    // columns.
    row.Start(w[0] + 1);
    for (int32_t k = 1; k <= n; ++k)
        if (!row.Put_Field(Int_Utilities::Image(k), width_of(k))) return;
    if (!row.Finish()) return;

    // The step is in octaves: a period of one octave in 12 steps gives 1/12, or 100 cents. The n
    // used for 0 cannot be zero after the return at the top.
    const double step = et_diff ? Scale_Bounded::Period_Octaves(s) / (k_steps == 0 ? n : k_steps) : 0.0;
    std::vector<double> sum(static_cast<size_t>(n + 1), 0.0), high(static_cast<size_t>(n + 1), 0.0);
    for (int32_t r = 0; r < n; ++r) {
        row.Start(0);
        if (!row.Put_Field(label_of(Scale_Bounded::Pitch_Of(s, r)), w[0])) return;
        row.Put_Mark(':');
        for (int32_t k = 1; k <= n; ++k) {
            std::string text;
            if (rank) {
                text = Int_Utilities::Image(Rank_Of(table, m, Scale_Bounded::Pitch_Of(rotated, k)));
            } else if (deviations) {
                const double d = Scale_Bounded::Octaves_Of(s, r + k) - Scale_Bounded::Octaves_Of(s, r);
                // With that step, 3/2 is 0.58496 octaves and the nearest multiple is 7/12 =
                // 0.58333, which leaves about 1.955 cents. The transposition form subtracts the
                // scale's own degree k instead.
                double j = et_diff ? d - Scale_Math::Nearest_Multiple(d, step) : d - Scale_Bounded::Octaves_Of(s, k);
                // Rounding noise becomes an exact zero before it is printed and added to the sums.
                if (std::abs(j) < 1.0e-9) j = 0.0;
                text = Scale_Math::Cents_Image(j, decimals, false);
                // Column n is the period from every root and deviates by nothing, so its sum and
                // maximum stay at 0.0 in the summary rows.
                if (k < n) {
                    sum[static_cast<size_t>(k)] += std::abs(j);
                    high[static_cast<size_t>(k)] = std::max(high[static_cast<size_t>(k)], std::abs(j));
                }
            } else if (frequency) {
                // From 9/8 to 5/4 is 10/9; against a first degree of 9/8 that is -0.01389, or
                // about -6.11 at a base frequency of 440.
                double v = Scale_Bounded::Linear_Of(s, r + k) / Scale_Bounded::Linear_Of(s, r) -
                           Scale_Bounded::Linear_Of(s, k);
                if (std::abs(v) < 1.0e-9) v = 0.0;
                text = Scale_Math::Float_Image(v * base_frequency, decimals);
            } else {
                text = label_of(Scale_Bounded::Pitch_Of(rotated, k));
            }
            if (!row.Put_Field(text, width_of(k))) return;
        }
        if (!row.Finish()) return;
        // Keeps rotated on the same root as r. The deviation and frequency cells read the scale
        // itself and do not depend on it.
        Scale_Bounded::Rotate(rotated, 1);
    }
    if (!rank) {
        row.Start(0);
        if (!row.Put_Field(label_of(Scale_Bounded::Period(s)), w[0])) return;
        if (!row.Finish()) return;
    }
    if (!deviations || n <= 1) return;
    // First pass the mean of the absolute deviations over the n roots, second pass the largest
    // one.
    for (const bool average : {true, false}) {
        row.Start(w[0] + 1);
        row.Put_Label(average ? "Avg. abs." : "High.abs.");
        for (int32_t k = 1; k <= n; ++k) {
            const double v = average ? sum[static_cast<size_t>(k)] / n : high[static_cast<size_t>(k)];
            if (!row.Put_Field(Scale_Math::Cents_Image(v, decimals, false), w[1])) return;
        }
        if (!row.Finish()) return;
    }
}

}  // namespace Scale_Functions
