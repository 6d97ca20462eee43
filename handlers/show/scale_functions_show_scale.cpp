// The SHOW SCALE listings: one line per degree, and the whole scale on a few wrapped lines.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "analysis/harmonicity.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text_characters.hpp"
#include "handlers/common/scale_callbacks_computations.hpp"
#include "handlers/common/scale_functions.hpp"
#include "model/intervals.hpp"
#include "model/scale_format.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"
#include "notation/pitch_notations.hpp"

namespace Scale_Functions {

namespace {

// Copies Image into Line from column Column (cut at the line's end, between two characters of a
// name beyond ASCII); the last column written.
[[gnu::always_inline]] inline int Put_At(std::string_view image, Text& line, int column) {
    if (column > line.Last()) return line.Last();
    const size_t room = static_cast<size_t>(line.Last() - column + 1);
    const size_t n = image.size() <= room ? image.size() : Text_Characters::Within_Bytes(image, room).size();
    Scale_Format::Copy_Short(line.chars.data() + (column - line.First()), image.data(), n);
    return column + static_cast<int>(n) - 1;
}

// The first End characters at Chars up to the last that is not a blank.
[[gnu::always_inline]] inline std::string_view Trimmed(const char* chars, size_t end) {
    while (end > 0 && chars[end - 1] == ' ') --end;
    return std::string_view(chars, end);
}

// A line of blanks whose columns up to Written have been written: the text up to its last
// non-blank character.
[[gnu::always_inline]] inline std::string_view Trimmed(const Text& line, int written) {
    return Trimmed(line.chars.data(), static_cast<size_t>(std::clamp(written - line.First() + 1, 0, line.Length())));
}

// A pitch of another scale or a step interval: the ratio, or its size in cents.
std::string Other_Pitch_Image(const Pitch& q, bool cents) {
    if (!cents && q.Is_Rational()) return Pitches::Image(q, false, 3);
    return Scale_Math::Width_Image(1200.0 * Pitches::Log2_Of(q), 9);
}

std::string Summary_Line(const char* label, double sum, int32_t divisor) {
    return std::string(label) + Scale_Math::Width_Image(sum / divisor, 9) + "  Sum :" + Scale_Math::Width_Image(sum, 9);
}

// The room that List_Centred_With_Cents needs: Put_Cents_Attribute's 30 columns from 29 on.
constexpr int Centred_Line_Room = 60;
// The CENTS values that Put_Short_Cents_Attribute writes: 10**10 and above, with 6 decimals, are
// not short.
constexpr uint64_t Short_Cents_Limit = 10000000000u;

// The lines of Show_Scale for its common form: index on, no attribute header, pitches not in
// cents but centred, the CENTS attribute, names on or off; Line is blank, of Centred_Line_Room
// columns or more, from column 1 on. It writes the same lines as the general loop. Instead of
// blanking every column that the last line wrote, it blanks only the columns this line may leave
// unwritten: those before the CENTS value (29) and those between that value and the name, where
// the pitch's image does not reach. All other columns up to the line's end are written by this
// line: the label, the pitch's image, the value and the name each cover one run of columns.
void List_Centred_With_Cents(const Output_Procedure& output, const Scale& s, const Scale_Listing& listing, Text& line) {
    constexpr int value_column = 29;
    const int32_t n = Scale_Bounded::Length(s);
    const bool unit = listing.Unit, with_names = listing.Name;
    const int decimals = listing.Decimals;
    namespace Short = Decimal_Image::Short;
    // The line's size and place, taken once: the writes into its characters would otherwise
    // have them read again after each.
    char* const chars = line.chars.data();
    const int line_last = line.Last();
    Scale_Math::Image_Buffer image_buffer;
    // The CENTS text of a value that is not written in place, made on the first need: most
    // listings have none.
    std::optional<Text> value;
    std::string name_room;
    for (int32_t i = listing.First; i <= n; ++i) {
        std::memset(chars, ' ', value_column - 1);
        const int col = Scale_Format::Put_Degree(i, line);
        const Pitch p = Scale_Bounded::Pitch_Of(s, i);
        const double octaves = Pitches::Log2_Of(p);
        const double cents = 1200.0 * octaves;
        // The CENTS value from one exact scaling of the cents to 6 decimals, when that value is
        // short; a real pitch whose image has at most 6 decimals takes its image from it too.
        uint64_t twice = 0;
        const bool short_value =
            Short::Words && Short::Twice_Scaled_Magnitude(cents, 6, twice) && twice < 2 * Short_Cents_Limit - 1;
        const bool one_scaling = short_value && !p.Is_Rational() && static_cast<unsigned>(decimals) <= 6;
        int last;
        if (p.Is_Rational()) {
            // A ratio image's first separator is its "/": written in place where Put_Aligned_At
            // would copy it, which is always inside the line (the label ends by column 12, and
            // the image has at most 22 characters).
            size_t slash = Scale_Math::Rational_Image_Slash(p.Exact());
            const int start = Scale_Format::Aligned_Start(slash, col);
            const char* const end = Scale_Math::Rational_Image_Into(p.Exact(), chars + (start - 1), slash);
            last = static_cast<int>(end - chars);
        } else {
            // A cents image has no "/", and its first "." is at the buffer's point when it has one.
            std::string_view image;
            if (one_scaling)
                image = Scale_Math::Short_Cents_Image_Into(cents, Short::Rounded_From_Twice(twice, 6, decimals), decimals,
                                                           unit, image_buffer);
            if (image.empty()) image = Scale_Math::Cents_Image_Into(octaves, decimals, unit, image_buffer);
            last = image_buffer.point < image.size() && image[image_buffer.point] == '.'
                       ? Scale_Format::Put_Aligned_At(image, image_buffer.point, line, col)
                       : Scale_Format::Put_Aligned(Text_View(image), line, col);
        }
        const int pitch_last = std::max(col, last);
        int end;
        if (short_value) {
            // A value of its own, which the long routines never see: it can stay out of memory.
            Attribute_Value short_cents;
            Put_Short_Cents_Attribute(cents, Short::Rounded_From_Twice(twice, 6, 6), chars + (value_column - 1),
                                      value_column, short_cents);
            end = short_cents.Last;
        } else if (Attribute_Value v; Put_Cents_Attribute(octaves, line, value_column, v)) {
            end = v.Last;
        } else {
            if (!value) value.emplace(std::string(80, ' '));
            v = Cents_Attribute_Of(octaves, *value);
            end = value_column - 1;
            if (v.Last >= value->First())
                end = Put_At(std::string_view(value->chars).substr(0, static_cast<size_t>(v.Last - value->First() + 1)),
                             line, value_column);
        }
        int written = std::max(pitch_last, end);
        const int name_column = std::max(end + 2, 40);
        // The columns between the value and the name that the pitch's image leaves unwritten.
        const int gap_last = std::min(name_column - 1, line_last);
        // Most often the one column after the value.
        if (written == gap_last - 1)
            chars[written] = ' ';
        else if (written < gap_last)
            std::memset(chars + written, ' ', static_cast<size_t>(gap_last - written));
        if (with_names && p.Is_Rational()) {
            const std::string_view name = Intervals::Name_Of_Ratio(p.Exact(), name_room);
            if (!name.empty()) written = std::max(written, Put_At(name, line, name_column));
        }
        // Written lies in the line, whose first column is 1.
        if (!output(Trimmed(chars, static_cast<size_t>(written)))) return;
    }
}

// The line buffer of a listing: the string of the last listing, taken over by the next, so that
// a listing that an iteration runs once per file does not make and drop a buffer each time. A
// listing that starts while another holds that string (from the event pump) finds the spare
// empty and makes its own; whichever ends last leaves its string as the spare.
class Lent_Line {
public:
    explicit Lent_Line(size_t length) {
        line.chars.swap(spare_);
        line.chars.assign(length, ' ');
    }
    ~Lent_Line() { line.chars.swap(spare_); }
    Lent_Line(const Lent_Line&) = delete;
    Lent_Line& operator=(const Lent_Line&) = delete;

    Text line;

private:
    static inline std::string spare_;
};

}  // namespace

void Show_Scale(const Output_Procedure& output, const Scale& s, const Scale_Listing& listing) {
    const int32_t n = Scale_Bounded::Length(s);
    const Attribute a = listing.A;
    Attribute_Context context = listing.Context;
    context.Common_Multiple = Common_Multiple(s, a);
    Scale_Bounded::Pitch_Array steps;
    if (a == Attribute::INTERVAL) {
        steps = Scale_Bounded::Pitch_Array(0, n);
        Scale_Utilities::Fill_Step_Intervals(s, listing.Int_Steps, steps);
    }
    if (listing.Attr && !output("Current attribute is " + Scale_Attribute::Attrib_Util::Image(a, 0))) return;

    // One line buffer for all lines; every column a line writes lies at or before Written, and
    // only those columns are blanked again for the next line.
    Lent_Line lent(static_cast<size_t>(Line_Length()));
    Text& line = lent.line;
    // The common listing, each degree with its label, its pitch on the centre column and its
    // CENTS value, takes a loop of its own: see List_Centred_With_Cents.
    if (listing.Index && !listing.Attr && !listing.Cents && listing.Centered && a == Attribute::CENTS &&
        line.Length() >= Centred_Line_Room) {
        List_Centred_With_Cents(output, s, listing, line);
        return;
    }
    // The sums are shown only under the attribute header: other listings need not add them.
    Scale_Callbacks::Attribute_Sums sums(n);
    Text value(std::string(80, ' '));
    Scale_Math::Image_Buffer image_buffer;
    char ratio_image[Scale_Math::Rational_Image_Capacity];
    size_t slash = 0;
    // The image of an exact pitch as Pitches::Image gives it, written into the buffer above, and
    // the index of its "/" in Slash.
    const auto exact_image = [&ratio_image, &slash](const Pitch& p) {
        const char* const end = Scale_Math::Rational_Image_Into(p.Exact(), ratio_image, slash);
        return std::string_view(ratio_image, static_cast<size_t>(end - ratio_image));
    };
    // The attribute's text when it is not in the value buffer, and the room of composed names.
    std::string made;
    std::string name_room;
    // The listing's settings and the line's columns, taken once: the calls of the loop would
    // otherwise have them read again for every line.
    const bool index = listing.Index, attr = listing.Attr, cents = listing.Cents, centered = listing.Centered;
    const bool unit = listing.Unit, with_names = listing.Name;
    const int decimals = listing.Decimals;
    const int line_first = line.First(), line_last = line.Last();
    int written = line_first - 1;
    for (int32_t i = listing.First; i <= n; ++i) {
        if (written >= line_first) std::fill_n(line.chars.begin(), std::min(written, line_last) - line_first + 1, ' ');
        const int col = index ? Scale_Format::Put_Degree(i, line) : 0;
        written = col;
        const Pitch p = Scale_Bounded::Pitch_Of(s, i);
        // The size in octaves, taken once for the pitch's image and the CENTS attribute.
        const double octaves = attr ? 0.0 : Pitches::Log2_Of(p);
        if (!attr) {
            int last;
            if (cents && centered)
                last = Scale_Format::Put_Cents(octaves, 20, line, col, unit, decimals);
            else if (cents)
                last = Put_At(Scale_Math::Cents_Image_Into(octaves, decimals, unit, image_buffer), line, col + 1);
            else if (centered && !p.Is_Rational()) {
                // Pitches::Image of a real pitch, from the size already known. A cents image has
                // no "/", and its first "." is at the buffer's point when it has one.
                const std::string_view image = Scale_Math::Cents_Image_Into(octaves, decimals, unit, image_buffer);
                last = image_buffer.point < image.size() && image[image_buffer.point] == '.'
                           ? Scale_Format::Put_Aligned_At(image, image_buffer.point, line, col)
                           : Scale_Format::Put_Aligned(Text_View(image), line, col);
            } else if (centered) {
                // A ratio image's first separator is its "/".
                const std::string_view image = exact_image(p);
                last = Scale_Format::Put_Aligned_At(image, slash, line, col);
            }
            else if (p.Is_Rational())
                last = Put_At(exact_image(p), line, col + 1);
            else
                last = Put_At(Pitches::Image(p, unit, decimals), line, col + 1);
            written = std::max(written, last);
        }
        const int start = attr ? col + 1 : 29;
        int end = start - 1;
        // The attribute's text: in Made, or in the value buffer.
        std::string_view text;
        switch (a) {
            case Attribute::NOTATION:
                text = made = Pitch_Notations::Note_Name(p, listing.Notation, listing.Offset, listing.Tolerance);
                break;
            case Attribute::OTHER_SCALE:
                if (listing.Other != nullptr)
                    text = made = Other_Pitch_Image(Scale_Bounded::Pitch_Of(*listing.Other, i), cents);
                break;
            case Attribute::INTERVAL:
                if (i >= 0) text = made = Other_Pitch_Image(steps(i), cents);
                break;
            default: {
                Attribute_Value v;
                if (a == Attribute::CENTS && !attr && Put_Cents_Attribute(octaves, line, start, v)) {
                    end = v.Last;
                    break;
                }
                v = a == Attribute::CENTS && !attr ? Cents_Attribute_Of(octaves, value)
                                                   : Attribute_Of(s, p, i, a, value, context);
                if (v.Last >= value.First())
                    text = std::string_view(value.chars).substr(0, static_cast<size_t>(v.Last - value.First() + 1));
                if (attr) Scale_Callbacks::Add_To_Attribute_Sums(sums, v.Real_Value, i);
                break;
            }
        }
        if (!text.empty()) end = Put_At(text, line, start);
        written = std::max(written, end);
        if (with_names && p.Is_Rational()) {
            const std::string_view name = Intervals::Name_Of_Ratio(p.Exact(), name_room);
            if (!name.empty()) written = std::max(written, Put_At(name, line, std::max(end + 2, a == Attribute::NONE ? 28 : 40)));
        }
        if (!output(Trimmed(line, written))) return;
    }

    if (!listing.Attr || !Scale_Attribute::Is_Numeric(a) || n <= 0) return;
    if (!output(Summary_Line("Average of attributes 0..n-1 :", sums.Without_Last, n))) return;
    if (!output(Summary_Line("Average of attributes 0..n   :", sums.All, n + 1))) return;
    if (n > 1 && !output(Summary_Line("Average of attributes 1..n-1 :", sums.Inner, n - 1))) return;
    output(Summary_Line("Average of attributes 1..n   :", sums.Without_First, n));
}

void Show_Interval(const Output_Procedure& output, const Scale& s, const Scale_Listing& listing) {
    const int32_t n = Scale_Bounded::Length(s);
    const Attribute a = listing.A;
    Scale_Bounded::Pitch_Array steps(0, n);
    Scale_Utilities::Fill_Step_Intervals(s, listing.Int_Steps, steps);
    Attribute_Context context = listing.Context;
    context.Common_Multiple = 0;
    if (a == Attribute::MULTIPLE || a == Attribute::SUBMULTIPLE) {
        // A multiple that cannot be formed leaves 0: the attribute then has no common base.
        try {
            context.Common_Multiple = a == Attribute::MULTIPLE ? Harmonicity::Denominators_Lcm(steps)
                                                               : Harmonicity::Numerators_Lcm(steps);
        } catch (const Orvel_Error&) {
            context.Common_Multiple = 0;
        }
    }
    Scale_Bounded::Pitch_Array others;
    if (a == Attribute::OTHER_SCALE && listing.Other != nullptr) {
        others = Scale_Bounded::Pitch_Array(0, n);
        Scale_Utilities::Fill_Step_Intervals(*listing.Other, listing.Int_Steps, others);
    }
    // The size of the same span in the equal division of the period into n steps.
    const double equal_span =
        n > 0 ? std::abs(static_cast<double>(listing.Int_Steps)) * Scale_Bounded::Period_Octaves(s) / n : 0.0;
    if (listing.Attr && !output("Current attribute is " + Scale_Attribute::Attrib_Util::Image(a, 0))) return;

    Scale_Callbacks::Attribute_Sums sums(n);
    Text value(std::string(80, ' '));
    Text line(std::string(static_cast<size_t>(Line_Length()), ' '));
    for (int32_t k = std::max(listing.First, 0); k <= n; ++k) {
        std::fill(line.chars.begin(), line.chars.end(), ' ');
        const Pitch interval = steps(k);
        const double octaves = Pitches::Log2_Of(interval);
        int p = listing.Index ? Scale_Format::Put_Degree(k, line) : 0;
        if (!listing.Attr) {
            const std::string image = listing.Cents ? Scale_Math::Cents_Image(octaves, 4, listing.Unit)
                                                    : Pitches::Image(interval, listing.Unit, 4);
            int last;
            if (listing.Centered && listing.Cents)
                last = Scale_Format::Put_Cents(octaves, 20, line, p, listing.Unit, 4);
            else if (listing.Centered)
                last = Scale_Format::Put_Aligned(image, line, p);
            else
                last = Put_At(image, line, p + 1);
            p = std::max(p, last);
        }
        const int column = listing.Attr ? p + 1 : 29;
        double v = 0.0;
        bool counted = true;
        std::string text;
        switch (a) {
            case Attribute::CENTS: case Attribute::INTERVAL:
                v = 1200.0 * octaves;
                p = std::max(p, Scale_Format::Put_Cents(octaves, 38 - column, line, column, false, 4));
                break;
            case Attribute::DIFF_ET:
                v = n > 0 ? (octaves - equal_span) * 1200.0 : 0.0;
                // Rounding noise must not show as "-0".
                if (std::abs(v) < 1.0e-9) v = 0.0;
                // Nine characters, as the same deviation in SHOW SCALE's attribute column.
                text = Scale_Math::Width_Image(v, 9);
                break;
            case Attribute::NOTATION:
                counted = false;
                text = Pitch_Notations::Note_Name(interval, listing.Notation, listing.Offset, listing.Tolerance);
                break;
            case Attribute::OTHER_SCALE:
                if (!others.Is_Empty()) {
                    const Pitch q = others(k);
                    v = 1200.0 * Pitches::Log2_Of(q);
                    text = Other_Pitch_Image(q, listing.Cents);
                }
                break;
            default: {
                const Attribute_Value r = Attribute_Of(s, interval, k, a, value, context);
                v = r.Real_Value;
                if (r.Last >= value.First()) text = value.chars.substr(0, static_cast<size_t>(r.Last - value.First() + 1));
                break;
            }
        }
        if (!text.empty()) p = std::max(p, Put_At(text, line, column));
        if (counted) Scale_Callbacks::Add_To_Attribute_Sums(sums, v, k);
        int written = p;
        if (listing.Name) {
            if (interval.Is_Rational() && p <= 40) {
                const int start = a == Attribute::NONE ? 30 : p >= 37 ? p + 2 : 39;
                const std::string name = Intervals::Name_Of_Ratio(interval.Exact());
                if (!name.empty()) written = std::max(written, Put_At(name, line, start));
            }
        } else if (a == Attribute::NONE) {
            written = std::min(written, 28);
        }
        if (!output(Trimmed(line, written))) return;
    }

    if (!listing.Attr || !Scale_Attribute::Is_Numeric(a) || n <= 0) return;
    if (!output(Summary_Line("Average of attributes 0..n-1 :", sums.Without_Last, n))) return;
    if (!output(Summary_Line("Average of attributes 0..n   :", sums.All, n + 1))) return;
    if (n > 1 && !output(Summary_Line("Average of attributes 1..n-1 :", sums.Inner, n - 1))) return;
    output(Summary_Line("Average of attributes 1..n   :", sums.Without_First, n));
}

void Show_Scale_Line(const Output_Procedure& output, const Scale& s, bool cents, int32_t first, int width, int32_t k,
                     bool interval, bool notation, Pitch_Notations::Notation_Code code, const Pitch& offset,
                     double tolerance, int decimals) {
    const int32_t n = Scale_Bounded::Length(s);
    if (notation) first = std::min(first, 0);
    const int32_t from = interval ? std::max(first, 1) : first;
    Scale_Bounded::Pitch_Array steps;
    if (interval && n >= 0) {
        steps = Scale_Bounded::Pitch_Array(0, n);
        Scale_Utilities::Fill_Step_Intervals(s, k, steps);
    }
    std::string buffer;
    for (int32_t i = from; i <= n; ++i) {
        const Pitch item = interval ? steps(i) : Scale_Bounded::Pitch_Of(s, i);
        std::string piece;
        if (notation) {
            if (Pitch_Notations::Has_Note_Name(item, code, offset, tolerance)) {
                piece = Pitch_Notations::Pitch_Name(item, code, offset, tolerance);
                if (piece.size() >= 2 && piece.ends_with(".0")) piece.resize(piece.size() - 2);
            } else {
                piece = " __";
            }
        } else if (cents) {
            piece = " " + String_Utilities::Trim(' ', Text_View(Scale_Math::Cents_Image(Pitches::Log2_Of(item), decimals, false))).Str();
        } else {
            piece = Pitches::Image(item, false, decimals);
        }
        // Every item begins with a blank: a negative image brings none of its own.
        if (piece.empty() || piece[0] != ' ') piece.insert(0, 1, ' ');
        const size_t before = buffer.size();
        buffer += piece;
        if (static_cast<int>(buffer.size()) >= width - 1 && before > 0) {
            // The line ends before the last item, which starts the next line.
            if (!output(buffer.substr(0, before + 1))) return;
            buffer.erase(0, before);
        }
    }
    if (!buffer.empty()) output(buffer);
}

}  // namespace Scale_Functions
