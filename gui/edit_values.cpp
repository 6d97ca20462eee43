/*
 * Turns typed text into pitches and applies them to the working scale: appending, inserting,
 * replacing, editing a cell, moving, deleting and undoing. For the value entry, Read_Values makes
 * a list of checked pitches, Apply_Value combines each with a reference pitch that depends on the
 * entry mode, and the result is checked again before it is stored. Text is read and questions are
 * asked before Save_Backup, so unreadable text or a refusal leaves both the scale and its backup
 * alone. The backup holds one step, which Undo_Model exchanges with the working scale.
 */
#include "gui/edit_values.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/edit_grid.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Edit2_Dialog_Pkg::Callbacks {

using Pitches::Pitch;
using Scale_Attribute::Attribute;

namespace {

// Flag_Negatives must split the text into the same values as the scale reader does, since its
// flags are matched to them by position.
constexpr std::string_view Separators = " :,()\t\n\r";

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

[[noreturn]] void Illegal(std::string_view text) { throw Scale_Desktop::PARAMETER_ERROR(std::string(text)); }

// A pitch that is a usable scale degree: above 0 and finite.
const Pitch& Checked(const Pitch& p, std::string_view text) {
    // Written as a negated comparison so that a NaN is refused too: it fails every ordering test.
    if (!(p.Ratio() > 0.0) || !std::isfinite(p.Ratio())) Illegal(text);
    return p;
}

// Degrees 1 .. N of a scale as a list.
std::vector<Pitch> Degrees_Of(const Scale_Bounded::Scale& s) {
    // Degree 0 is left out; Read_Values relies on this to drop the 1 that it puts in front of its
    // chords.
    std::vector<Pitch> values;
    for (int32_t d = 1; d <= Scale_Bounded::Length(s); ++d) values.push_back(Scale_Bounded::Pitch_Of(s, d));
    return values;
}

// The text after its prefix.
std::string_view Rest(std::string_view text) { return text.empty() ? text : text.substr(1); }

bool Is_Shifting(const Edit_Request& r) {
    return r.Mode != Entry_Mode::Pitch;
}

// Hertz become a ratio to the base frequency: 660 over a base of 440 gives 1.5.
Pitch From_Hz(const Pitch& hz, double base_frequency) { return Pitches::Divide(hz, Pitches::From_Float(base_frequency)); }

// Every degree of S has a pitch above 0 and finite.
bool Usable(const Scale_Bounded::Scale& s) {
    try {
        // Degree 0 is tested as well, and a compute error while measuring a degree counts as
        // unusable rather than passing to the caller.
        for (int32_t d = 0; d <= Scale_Bounded::Length(s); ++d) {
            const double r = Scale_Bounded::Linear_Of(s, d);
            if (!(r > 0.0) || !std::isfinite(r)) return false;
        }
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        return false;
    }
    return true;
}

// Runs Step, which gives S a new base (degree 0 set, or a pitch inserted before it): the other
// degrees are then measured from that base, and one far from it may leave the range of reals
// (9/8 over a base of 2 ** -1031), while the step or afterwards. Such a step is refused with
// PARAMETER_ERROR, and S is as it was before it.
template <class Step>
void New_Base_Step(Scale_Bounded::Scale& s, std::string_view text, Step step) {
    Scale_Bounded::Scale kept(s.Max());
    Scale_Bounded::Copy(s, kept);
    // Stays false when the step throws, so a failed step and an unusable result both reach the
    // restoring copy below.
    bool usable = false;
    try {
        step();
        usable = Usable(s);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
    }
    if (usable) return;
    Scale_Bounded::Copy(kept, s);
    Illegal(text);
}

// Degree D of S := P, refused as New_Base_Step says when D is the base.
void Set_Degree(Scale_Bounded::Scale& s, int32_t d, const Pitch& p, std::string_view text) {
    // Only a new base can move the other degrees, so only degree 0 needs the copy and the check of
    // the whole scale.
    if (d == 0)
        New_Base_Step(s, text, [&] { Scale_Bounded::Set_Pitch(s, 0, p); });
    else
        Scale_Bounded::Set_Pitch(s, d, p);
}

}  // namespace

// ---- Values ----

Value_Form Form_Of(std::string_view text) {
    // Only the very first character decides, in either case: "F3/2" is a linear factor, but with a
    // blank in front it is a plain list. Empty text is also a list.
    if (text.empty()) return Value_Form::List;
    switch (std::tolower(static_cast<unsigned char>(text.front()))) {
        case 'e': return Value_Form::Expression;
        case 'f': return Value_Form::Linear;
        case 'l': return Value_Form::Logarithmic;
        case 'z': return Value_Form::Frequency;
        default: return Value_Form::List;
    }
}

// Skips the first character as the form's prefix and notes for each value whether it starts with a
// minus. For "z100 -50" and N = 2 the flags are false, true. The flags are used only for the
// logarithmic and frequency forms, which have such a prefix.
void Flag_Negatives(std::string_view text, int32_t n, std::vector<bool>& flags) {
    const std::string_view rest = Rest(text);
    flags.assign(static_cast<std::size_t>(std::max(n, 0)), false);
    std::size_t at = 0;
    for (int32_t i = 0; i < n; ++i) {
        at = rest.find_first_not_of(Separators, at);
        // When the text holds fewer values than N, the remaining flags keep their false.
        if (at == std::string_view::npos) break;
        flags[static_cast<std::size_t>(i)] = rest[at] == '-';
        at = rest.find_first_of(Separators, at);
        if (at == std::string_view::npos) break;
    }
}

Value_List Read_Values(std::string_view text, const Expression_Reader& expression) {
    Value_List list;
    list.Form = Form_Of(text);
    // The scratch scale has the capacity of the current scale, which bounds how many values one
    // entry can hold.
    Scale_Bounded::Scale values(Scale_Desktop::Current_Scale().Max());
    switch (list.Form) {
        case Value_Form::Expression:
            // An expression gives exactly one value, worked out by the caller's reader from the
            // text after the prefix.
            list.Values.push_back(Checked(expression(Rest(text)), text));
            break;
        case Value_Form::List:
            Scale_Desktop::Scale_From_Text(values, Text_View(std::string(text)), false);
            list.Values = Degrees_Of(values);
            break;
        default: {
            // The factors and frequencies as a chord on 1: decimals are exact ratios.
            std::string rest(Rest(text));
            // The signs are taken out because the values are read as positive ratios;
            // Flag_Negatives finds them again in the untouched text.
            rest.erase(std::remove(rest.begin(), rest.end(), '-'), rest.end());
            // A prefix with no value after it gives an empty list, not an error; Insert_Values and
            // Replace_Values then return without doing anything.
            if (rest.find_first_not_of(Separators) == std::string::npos) break;
            // The added 1 becomes degree 0: "f3/2 5/4" is read as "1 3/2 5/4" and leaves the
            // values 3/2 and 5/4.
            Scale_Desktop::Scale_From_Text(values, Text_View("1 " + rest), true);
            list.Values = Degrees_Of(values);
            break;
        }
    }
    Flag_Negatives(text, list.Count(), list.Minus);
    if (list.Form == Value_Form::Logarithmic) {
        // x octaves; a value written with a minus goes down.
        for (std::size_t i = 0; i < list.Values.size(); ++i) {
            // The number was read as a ratio but means octaves: "l1" becomes the pitch 2 and "l-1"
            // the pitch 1/2. From here on the list holds pitches for this form too.
            const double x = list.Values[i].Ratio();
            list.Values[i] = Checked(Pitches::From_Octaves(list.Minus[i] ? -x : x), text);
        }
    }
    // Covers all forms, so callers can divide by a value or take its logarithm.
    for (const Pitch& v : list.Values) Checked(v, text);
    return list;
}

std::string Value_Help() {
    return T("Enter one or more values to append, insert or replace. Prepend 'e' for expression, 'f' for linear factor, 'l' for log factor, 'z' for Hz. Prime exponent vector is between '|' and '>'. Double click non-editable column to copy pitch value here");
}

// Tries the text as one single pitch. If that works, the tooltip shows its value above the help;
// otherwise only the help remains and the icon shows which prefixed form was begun.
Entry_Feedback Feedback_Of(std::string_view text) {
    Entry_Feedback feedback;
    const std::string help = Value_Help();
    try {
        const Text_View view{std::string_view(text)};
        const Pitch v = Scale_Desktop::Pitch_Parameter(view);
        feedback.Value = v;
        // A reference is shown with the pitch it stands for, a ratio with its decimal value, and
        // any other pitch by its image alone.
        if (Scale_Desktop::Is_Pitch_Reference(view))
            feedback.Tooltip = std::string(text) + " =" + Pitches::Image(v, true, 3);
        else if (v.Is_Rational())
            feedback.Tooltip = Pitches::Image(v, true, 3) + " =" + Pitches::Image(Pitches::To_Float_Pitch(v), true, 3);
        else
            feedback.Tooltip = Pitches::Image(v, true, 3);
        feedback.Tooltip += "\n\n" + help;
    } catch (const Orvel_Error&) {
        feedback.Tooltip = help;
        feedback.Icon = "";
        // Empty text and a plain list that does not read as one pitch keep the empty icon.
        if (!text.empty()) {
            switch (Form_Of(text)) {
                case Value_Form::Frequency: feedback.Icon = "gtk-forkhz"; break;
                case Value_Form::Expression: feedback.Icon = "gtk-calc"; break;
                case Value_Form::Linear: feedback.Icon = "numberf.png"; break;
                case Value_Form::Logarithmic: feedback.Icon = "numberl.png"; break;
                case Value_Form::List: break;
            }
        }
    }
    return feedback;
}

// ---- Append, insert, replace ----

int32_t Selected_Count(const std::vector<bool>& selected) {
    return static_cast<int32_t>(std::count(selected.begin(), selected.end(), true));
}

// Gives -1 when nothing is flagged, so callers check the count before using it as a degree.
int32_t First_Flagged(const std::vector<bool>& selected) {
    const auto at = std::find(selected.begin(), selected.end(), true);
    return at == selected.end() ? -1 : static_cast<int32_t>(at - selected.begin());
}

// Adds or subtracts in linear frequency. With W = 1.5, 110 Hz and a base of 440 the shift is 0.25,
// giving 1.75, or 1.25 with a minus.
Pitch Shifted(const Pitch& w, const Pitch& hz, bool minus, double base_frequency) {
    const Pitch d = From_Hz(hz, base_frequency);
    if (!minus) return Pitches::Add(w, d);
    // A frequency taken away must leave one above 0: no pitch of 0, no reflected one.
    if (!(w.Ratio() > d.Ratio())) Illegal(Pitches::Image(d, false, 5));
    return Pitches::Absolute_Difference(w, d);
}

// Multiplies sizes in octaves. An 'l' value is stored as 2 to the power x, so its logarithm gives
// x back: 3/2 scaled by "l2" becomes twice as large an interval, 9/4.
Pitch Scaled(const Pitch& w, const Pitch& v) {
    return Pitches::From_Octaves(Pitches::Log2_Of(w) * Pitches::Log2_Of(v));
}

std::string Base_Frequency_Question(double f) {
    return T("Change the base frequency to ") + Scale_Math::Float_Image(f, 6) + T(" Hz?");
}

std::string Base_Frequency_Command(double f) { return "set frequency" + Scale_Math::Float_Image(f, 6); }

namespace {

// The flags for the degrees 0 .. Count of the working scale.
std::vector<bool> Flags_Within(const std::vector<bool>& selected) {
    // The result has one flag per degree 0 .. N whatever the length of the input: missing flags
    // are false and surplus ones dropped. Callers index it by degree without a further test.
    std::vector<bool> flags(static_cast<std::size_t>(Scale_Bounded::Length(Working_Scale())) + 1, false);
    for (std::size_t d = 0; d < flags.size() && d < selected.size(); ++d) flags[d] = selected[d];
    return flags;
}

// One value acting on a reference pitch W: scaled for 'l' and shifted for 'z' where the mode
// uses them, else W times the value.
Pitch Apply_Value(const Value_List& list, std::size_t i, const Pitch& w, bool scale_log, bool shift, double b) {
    // The two switches matter: "l2" on 3/2 gives 9/4 when scaled, but 6 when it is multiplied as
    // the pitch 4.
    if (scale_log && list.Form == Value_Form::Logarithmic) return Scaled(w, list.Values[i]);
    if (shift && list.Form == Value_Form::Frequency) return Shifted(w, list.Values[i], list.Minus[i], b);
    return Pitches::Multiply(w, list.Values[i]);
}

}  // namespace

Edit_Result Append_Values(const Edit_Request& r) {
    Edit_Result result;
    Scale_Bounded::Scale& s = Working_Scale();
    result.First_New = Scale_Bounded::Length(s) + 1;
    // Empty text repeats the last pitch, in every mode.
    if (r.Text.empty()) {
        Save_Backup();
        Scale_Bounded::Append(s, Scale_Bounded::Period(s));
        result.Done = true;
        return result;
    }
    // Read before the backup is taken, so text that throws does not cost the user the previous
    // undo step.
    const Value_List list = Read_Values(r.Text, r.Expression);
    Save_Backup();
    result.Done = true;
    const double b = r.Base_Frequency;
    if (r.Mode == Entry_Mode::Change) {
        // Taken before anything is appended, so the new degrees are not themselves used as
        // references.
        const std::vector<bool> flags = Flags_Within(r.Selected);
        for (std::size_t d = 0; d < flags.size(); ++d) {
            if (!flags[d]) continue;
            // Starts afresh at each flagged degree, then each value acts on the result before it:
            // 5/4 with "f6/5 5/4" appends 3/2 and 15/8.
            Pitch w = Scale_Bounded::Pitch_Of(s, static_cast<int32_t>(d));
            for (std::size_t i = 0; i < list.Values.size(); ++i) {
                w = Checked(Apply_Value(list, i, w, true, true, b), r.Text);
                Scale_Bounded::Append(s, w);
            }
        }
    } else {
        const bool interval = r.Mode == Entry_Mode::Interval;
        Pitch a = Pitches::Unison;
        // Interval mode starts from the present last pitch. In Pitch mode a frequency is
        // multiplied by 1 / base, which makes it a ratio: 660 at 440 gives 1.5.
        if (interval) a = Scale_Bounded::Period(s);
        else if (list.Form == Value_Form::Frequency) a = Pitches::Divide(Pitches::Unison, Pitches::From_Float(b));
        for (std::size_t i = 0; i < list.Values.size(); ++i) {
            const Pitch x = Checked(Apply_Value(list, i, a, false, interval, b), r.Text);
            Scale_Bounded::Append(s, x);
            // In Interval mode each new pitch is the reference for the next value; otherwise all
            // values share one.
            if (interval) a = x;
        }
    }
    result.Remember = true;
    result.Clear_Entry = r.Mode == Entry_Mode::Pitch;
    return result;
}

Edit_Result Insert_Values(const Edit_Request& r) {
    Edit_Result result;
    Scale_Bounded::Scale& s = Working_Scale();
    const Value_List list = Read_Values(r.Text, r.Expression);
    if (list.Values.empty()) return result;
    const double b = r.Base_Frequency;
    const int32_t count = Selected_Count(r.Selected);
    const int32_t n = Scale_Bounded::Length(s);
    // Without a selection and without a greater degree, the values go in before the last degree,
    // which therefore stays last.
    int32_t p = n;
    if (count >= 1) {
        p = First_Flagged(r.Selected);
    } else {
        // Only the first value decides the place; the others follow it directly, whatever their
        // size. In a scale 5/4, 3/2, 2 the value 4/3 finds P = 2. A frequency must become a ratio
        // before it can be compared.
        Pitch first = list.Values.front();
        if (list.Form == Value_Form::Frequency) first = From_Hz(first, b);
        for (int32_t d = 1; d <= n; ++d)
            if (Pitches::Greater(Scale_Bounded::Pitch_Of(s, d), first)) {
                p = d;
                break;
            }
    }
    Pitch w = Pitches::Unison;
    if (r.Mode == Entry_Mode::Change) {
        // Asked before Save_Backup: a refusal returns with Done unset and nothing changed.
        if (count >= 2 && !r.Ask(T("More than one degree selected, first one will be taken, continue?"))) return result;
        w = Scale_Bounded::Pitch_Of(s, p);
    } else if (r.Mode == Entry_Mode::Interval) {
        // An interval is measured up from the degree just below the place of insertion.
        w = Scale_Bounded::Pitch_Of(s, p - 1);
    } else if (list.Form == Value_Form::Frequency) {
        w = Pitches::Divide(Pitches::Unison, Pitches::From_Float(b));
    }
    Save_Backup();
    result.Done = true;
    for (std::size_t i = 0; i < list.Values.size(); ++i) {
        // In Change mode W stays the pitch found at P, so each value acts on that same pitch; this
        // differs from Append_Values, where the values build on each other.
        const Pitch x = Checked(Apply_Value(list, i, w, r.Mode == Entry_Mode::Change, Is_Shifting(r), b), r.Text);
        if (Scale_Bounded::Length(s) < p)
            Scale_Bounded::Append(s, x);
        else if (p == 0)
            New_Base_Step(s, r.Text, [&] { Scale_Bounded::Insert(s, 0, x); });
        else
            Scale_Bounded::Insert(s, p, x);
        if (r.Mode == Entry_Mode::Interval) w = x;
        ++p;
    }
    result.Remember = true;
    result.Clear_Entry = r.Mode == Entry_Mode::Pitch;
    return result;
}

Edit_Result Replace_Values(const Edit_Request& r) {
    Edit_Result result;
    Scale_Bounded::Scale& s = Working_Scale();
    Value_List list = Read_Values(r.Text, r.Expression);
    if (list.Values.empty()) return result;
    const double b = r.Base_Frequency;
    const bool hz = list.Form == Value_Form::Frequency;
    const int32_t count = Selected_Count(r.Selected);
    const int32_t n = list.Count();
    if (count == 0) {
        // Each value replaces the degree nearest to it.
        if (Scale_Bounded::Length(s) == 0) return result;
        Save_Backup();
        result.Done = true;
        // The nearest degree is sought in the scale as the earlier values have left it, so two
        // values may land on the same degree. That is why Changed is sorted and stripped of
        // duplicates afterwards.
        for (Pitch v : list.Values) {
            if (hz) v = Checked(From_Hz(v, b), r.Text);
            const int32_t d = Scale_Utilities::Nearest_Degree(s, v);
            Set_Degree(s, d, v, r.Text);
            result.Changed.push_back(d);
        }
        std::sort(result.Changed.begin(), result.Changed.end());
        result.Changed.erase(std::unique(result.Changed.begin(), result.Changed.end()), result.Changed.end());
        result.Clear_Entry = true;
        return result;
    }
    const bool change = r.Mode == Entry_Mode::Change;
    const bool interval = r.Mode == Entry_Mode::Interval;
    bool more = false;
    if (change && n > 1) {
        if (!r.Ask(T("More than one value given, first one will be taken, continue?"))) return result;
    } else if (!change && n > count) {
        // Remembers that surplus values were accepted; the entry is then not cleared, and its
        // unused values stay in view.
        more = true;
        if (!r.Ask(T(interval ? "Number of intervals is more than selected, continue?" : "Number of pitches is more than selected, continue?")))
            return result;
    } else if (!change && n < count) {
        if (!r.Ask(T(interval ? "Number of intervals is less than selected, replace all?" : "Number of pitches is less than selected, replace all?")))
            return result;
    }
    result.Remember = true;
    Save_Backup();
    result.Done = true;
    const std::vector<bool> flags = Flags_Within(r.Selected);
    // Change mode takes the first value for every row, as its question says.
    const auto values = static_cast<std::size_t>(change ? 1 : n);
    std::size_t k = 0;
    for (std::size_t d = 0; d < flags.size(); ++d) {
        if (!flags[d]) continue;
        // K stops at the last value, which then serves the remaining rows: two values on four rows
        // use the indexes 0, 1, 1, 1. The list is not empty here, so K is at least 1 and K - 1 is
        // a valid index.
        if (k < values) ++k;
        const std::size_t i = k - 1;
        const auto degree = static_cast<int32_t>(d);
        Pitch x;
        if (change)
            x = Apply_Value(list, i, Scale_Bounded::Pitch_Of(s, degree), true, true, b);
        else if (interval)
            x = Apply_Value(list, i, Scale_Bounded::Pitch_Of(s, degree - 1), false, true, b);
        else
            x = hz ? From_Hz(list.Values[i], b) : list.Values[i];
        Set_Degree(s, degree, Checked(x, r.Text), r.Text);
        result.Changed.push_back(degree);
        // Only a frequency stored in the base raises this question, and only if the caller
        // supplied a callback. B keeps its old value for the rows that follow.
        if (degree == 0 && hz && !interval && r.Ask_Base_Frequency) {
            const double f0 = list.Values.front().Ratio();
            double f = f0;
            if (change) f = list.Minus[i] ? b - f0 : f0 + b;
            r.Ask_Base_Frequency(f);
        }
    }
    result.Clear_Entry = r.Mode == Entry_Mode::Pitch && !more;
    return result;
}

// ---- Cell edits ----

bool Is_Editable_Kind(Attribute kind) {
    // These are the kinds that Cell_Pitch can turn back into a pitch; it refuses the others, so
    // the two switches must be kept in step.
    switch (kind) {
        case Attribute::EXPONENTS:
        case Attribute::FACTOR:
        case Attribute::FREQUENCY:
        case Attribute::RECIPROCAL:
        case Attribute::OCTAVE:
        case Attribute::INTERVAL:
            return true;
        default:
            return false;
    }
}

namespace {

// Must hold before Nearest_Integer is called, since converting a real outside the range of int32_t
// is undefined behaviour.
bool Whole_In_Range(double x) {
    return std::isfinite(x) && x == std::floor(x) && x >= std::numeric_limits<int32_t>::min() &&
           x <= std::numeric_limits<int32_t>::max();
}

int32_t Nearest_Integer(double x) { return static_cast<int32_t>(std::round(x)); }

}  // namespace

// The reverse of showing an attribute: finds the pitch that degree D needs for column K to read as
// the text. It stores nothing.
Pitch Cell_Pitch(Attribute kind, int k, std::string_view text, int32_t d) {
    const Text_View view{std::string_view(text)};
    try {
        switch (kind) {
            case Attribute::EXPONENTS:
                return Checked(Pitches::Value_Monzo(view), text);
            case Attribute::OCTAVE: {
                const double x = Scale_Math::Ratio_Value(view);
                // The number is in the column's unit, so dividing by the units per octave gives
                // octaves: 600 at 1200 per octave is 0.5.
                return Checked(Pitches::From_Octaves(x / Log_Unit_Of(k, kind)), text);
            }
            case Attribute::FREQUENCY: {
                const double w = Scale_Desktop::Ratio_Parameter(view);
                return Checked(Pitches::From_Float(w / Scale_Desktop::Base_Frequency), text);
            }
            case Attribute::FACTOR:
            case Attribute::RECIPROCAL: {
                const double w = Scale_Desktop::Ratio_Parameter(view);
                const double f = Linear_Factor_Of(k, kind);
                // A pitch of 0 (or below) has no size: it is refused rather than stored.
                if (!(w > 0.0) || !(f > 0.0)) Illegal(text);
                // Whole numbers keep an exact ratio: 3 with a factor of 2 gives 3/2. With 3.5 the
                // quotient is stored as the real number 1.75.
                Pitch p = Whole_In_Range(w) && Whole_In_Range(f) ? Pitches::From_Fraction(Nearest_Integer(w), Nearest_Integer(f))
                                                                 : Pitches::From_Float(w / f);
                if (kind == Attribute::RECIPROCAL) p = Pitches::Reciprocal(p);
                return Checked(p, text);
            }
            case Attribute::INTERVAL: {
                const Pitch i = Checked(Scale_Desktop::Pitch_Parameter(view), text);
                const int32_t step = Interval_Step_Of(k);
                const Pitch r = Scale_Bounded::Pitch_Of(Working_Scale(), d + step);
                // With a step above 0 the interval runs from D up to the other degree, so it is
                // divided out: 3/2 above and 6/5 typed give 5/4. With a negative step the
                // reference lies below: 9/8 and 10/9 give 5/4 by multiplying.
                return Checked(step < 1 ? Pitches::Multiply(r, i) : Pitches::Divide(r, i), text);
            }
            default:
                Illegal(text);
        }
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        // Passes on with the text it was raised with; other errors of the program are turned into
        // a PARAMETER_ERROR that carries the cell's text.
        throw;
    } catch (const Orvel_Error&) {
        Illegal(text);
    }
}

bool Set_Edited_Pitch_Model(int32_t d, const Pitch& p) {
    Checked(p, Pitches::Image(p, false, 5));
    const Pitch old = Scale_Bounded::Pitch_Of(Working_Scale(), d);
    // A ratio is not replaced by a value within 9e-8 octaves, about 0.0001 cents. Confirming 3/2
    // as the decimal 1.5 therefore keeps the exact ratio, and returning here leaves the backup
    // unspent.
    if (old.Is_Rational() && std::fabs(Pitches::Log2_Of(p) - Pitches::Log2_Of(old)) < 9e-8) return false;
    Save_Backup();
    Set_Degree(Working_Scale(), d, p, Pitches::Image(p, false, 5));
    return true;
}

bool Move_Degree(int32_t t, int32_t u) {
    Scale_Bounded::Scale& s = Working_Scale();
    const int32_t n = Scale_Bounded::Length(s);
    if (u < 0 || u == t || u > n + 1 || t < 0 || t > n) return false;
    Save_Backup();
    // One place past the end moves the degree there, and the later ones close up: A, B, C with T =
    // 1 and U = 4 becomes B, C, A. A target inside the scale exchanges the two instead: U = 3
    // gives C, B, A.
    if (u == n + 1) {
        Scale_Bounded::Append(s, Scale_Bounded::Pitch_Of(s, t));
        Scale_Bounded::Delete(s, t);
    } else {
        Scale_Bounded::Swap(s, t, u);
    }
    return true;
}

// ---- Selection actions ----

std::string Copy_Image(const Pitch& p) {
    const std::string image = Pitches::Image(p, false, 5);
    const std::size_t first = image.find_first_not_of(' ');
    // An image of blanks alone has no first character to cut from, so the result is empty.
    if (first == std::string::npos) return {};
    return image.substr(first, image.find_last_not_of(' ') - first + 1);
}

std::string Flagged_Pitches_Text(const std::vector<bool>& selected, int32_t first) {
    std::string text;
    const Scale_Bounded::Scale& s = Working_Scale();
    // Both limits are needed, as the selection may be shorter or longer than the scale. With First
    // = 1 the base is left out.
    for (int32_t d = std::max(first, 0); d <= Scale_Bounded::Length(s) && d < static_cast<int32_t>(selected.size()); ++d)
        if (selected[static_cast<std::size_t>(d)]) text += Pitches::Image(Scale_Bounded::Pitch_Of(s, d), false, 5);
    return text;
}

std::vector<std::string> Delete_Degrees(const std::vector<bool>& selected, bool keep_selected) {
    Scale_Bounded::Scale& s = Working_Scale();
    const std::vector<bool> flags = Flags_Within(selected);
    const int32_t n = Scale_Bounded::Length(s);
    std::vector<std::string> gone;
    Scale_Utilities::Selection keep;
    // Entry 0 of Keep stands for degree 1; the base is dealt with separately below.
    keep.First = 1;
    for (int32_t d = 1; d <= n; ++d) {
        // One comparison serves both uses: flagged degrees go when Keep_Selected is off, unflagged
        // ones when it is on. Their images are collected now, while the pitches can still be read.
        const bool goes = keep_selected != flags[static_cast<std::size_t>(d)];
        keep.Keep.push_back(!goes);
        if (goes) gone.push_back(Copy_Image(Scale_Bounded::Pitch_Of(s, d)));
    }
    const bool base_goes = !keep_selected && !flags.empty() && flags[0];
    Save_Backup();
    if (n >= 1) Scale_Utilities::Delete_Unselected(s, keep);
    // The base goes last, because removing it first would shift the numbering that Keep refers to.
    // It stays when no other degree is left to take its place.
    if (base_goes && Scale_Bounded::Length(s) >= 1) Scale_Bounded::Delete(s, 0);
    return gone;
}

void Unrationalize_Degrees(const std::vector<bool>& selected) {
    Scale_Bounded::Scale& s = Working_Scale();
    const std::vector<bool> flags = Flags_Within(selected);
    // With no flags at all, every degree from 1 on is converted; degree 0 is not touched in either
    // case.
    const bool all = Selected_Count(flags) == 0;
    Save_Backup();
    for (int32_t d = 1; d <= Scale_Bounded::Length(s); ++d)
        if (all || flags[static_cast<std::size_t>(d)])
            Scale_Bounded::Set_Pitch(s, d, Pitches::To_Float_Pitch(Scale_Bounded::Pitch_Of(s, d)));
}

void Multiply_Flagged(const std::vector<bool>& selected, const Pitch& f) {
    Scale_Bounded::Scale& s = Working_Scale();
    const std::vector<bool> flags = Flags_Within(selected);
    Save_Backup();
    // Runs downwards so that the base is changed last: the other degrees are measured from it, and
    // a new base would alter what is read for them.
    for (int32_t d = static_cast<int32_t>(flags.size()) - 1; d >= 0; --d)
        if (flags[static_cast<std::size_t>(d)])
            Scale_Bounded::Set_Pitch(s, d, Pitches::Multiply(Scale_Bounded::Pitch_Of(s, d), f));
}

Pitch Comma_Step() {
    const Pitch& memory = Scale_Desktop::Pitch_Memory(1);
    // A pitch in memory 1 takes precedence; a unison there counts as none, and the Edit_Microcomma
    // setting is used.
    if (!Pitches::Is_Unison(memory)) return memory;
    return Microcomma_Of(Settings.Edit_Microcomma);
}

// Exchanges the working scale and the backup, so a second call brings the undone state back.
Undo_Result Undo_Model(const std::vector<bool>& selected) {
    Undo_Result result;
    Scale_Bounded::Scale& w = Working_Scale();
    Scale_Bounded::Scale& b = Backup_Scale();
    Scale_Bounded::Scale kept(w.Max());
    Scale_Bounded::Copy(w, kept);
    result.Same_Count = Scale_Bounded::Length(w) == Scale_Bounded::Length(b);
    // The degrees can be compared one by one only when both scales have the same length; otherwise
    // Changed stays empty and Same_Count tells the caller so. The list holds flagged degrees that
    // differ, and must be made before the copies below.
    if (result.Same_Count) {
        const std::vector<bool> flags = Flags_Within(selected);
        for (int32_t d = 1; d <= Scale_Bounded::Length(w); ++d)
            if (flags[static_cast<std::size_t>(d)] &&
                !Pitches::Identical(Scale_Bounded::Pitch_Of(w, d), Scale_Bounded::Pitch_Of(b, d)))
                result.Changed.push_back(d);
    }
    Scale_Bounded::Copy(b, w);
    Scale_Bounded::Copy(kept, b);
    return result;
}

}  // namespace Edit2_Dialog_Pkg::Callbacks
