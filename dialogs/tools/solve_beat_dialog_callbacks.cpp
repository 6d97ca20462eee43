// The handlers of the equal-beating window and its solver: the octave mapping, the preview and
// the two polynomials whose positive root is the generator.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/lintemps.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/solve_beat_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/long_float_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/intervals.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"

namespace Solve_Beat_Dialog_Pkg::Callbacks {

namespace {

using Rational_Math_Lib::Rational;

// A formal octave whose size is below this is taken as 1/1: nothing repeats at it.
constexpr double Least_Octave_Size = 1e-11;

// Dereferences without a test, so it may run only while the window is open. Handlers that touch
// the window again after running a command or opening another window compare Solve_Beat_Dialog()
// with nullptr first.
Solve_Beat_Dialog_Record& Dialog() { return *Solve_Beat_Dialog(); }

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

std::string Text_Of(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

// A spin button's value taken to the nearest integer, halves away from zero.
int32_t Steps(Gtk::SpinButton& spin) { return static_cast<int32_t>(std::lround(spin.get_value())); }

// The preview's own way of ending early: only the generator labels are cleared.
struct Stop_Preview {};

// A memory number above the present count is skipped silently, so the preview can still fill its
// labels when fewer memories exist. On_Horogram makes the same test before it reads one.
void Set_Memory(int32_t m, const Pitches::Pitch& p) {
    if (m <= Scale_Desktop::Pitches_Count()) Scale_Desktop::Pitch_Memory(m) = p;
}

// The generator that makes the ratio pure with the octave count: (r / O^m)^(1/N) moved into the
// formal octave on its side of 1/1; exact for one step up or down.
Pitches::Pitch Pure_Generator(const Pitches::Pitch& r, const Pitches::Pitch& o, int32_t m, int32_t n) {
    // Solves r = g^N * O^m for g. For 5/4 with N = 4, O = 2/1 and m = -2 the rest is 5/4 * 4 = 5,
    // and its fourth root 1.4953 is a fifth of about 696.6 cents. N must not be 0; Update_Results
    // tests that before each call.
    const Pitches::Pitch rest = Pitches::Divide(r, Pitches::Power(o, m));
    // For N = 1 or -1 the exponent 1/N equals N itself, so the integer power does the same work
    // and a rational rest stays rational. A root has to go through the floating-point power.
    const Pitches::Pitch g = std::abs(n) == 1 ? Pitches::Power(rest, n) : Pitches::Power_Float(rest, 1.0 / n);
    return Pitches::Reduce_Either_Side(g, o);
}

// The tooltip gives the octave count in use along with the name of the setting that presets it, so
// a user who wants another mapping can see which value to change.
void Show_Generator(Gtk::Label& label, const Pitches::Pitch& g, std::string_view ratio, int32_t m, std::string_view key) {
    label.set_text(Scale_Math::Cents_Image(Pitches::Log2_Of(g), 6, true));
    label.set_tooltip_text(T("Generator to exact") + std::string(ratio) + "\n" + T("Octave mapping:") + Int_Utilities::Image(m) +
                           ". Preset in orvel.ini: " + std::string(key));
}

void Clear_Generator(Gtk::Label& label) {
    label.set_text("");
    label.set_tooltip_text("");
}

// The name goes into set_markup, where a bare "&" or "<" would be read as markup. Working
// character by character keeps the "&" of an entity just written from being escaped again.
std::string Escaped(std::string_view name) {
    std::string text;
    for (char c : name) {
        if (c == '&')
            text += "&amp;";
        else if (c == '>')
            text += "&gt;";
        else if (c == '<')
            text += "&lt;";
        else
            text += c;
    }
    return text;
}

void Illegal_Parameter() { Scale_Win_Interface::Put_Error("Illegal parameter", ""); }

// Memories 1 to 3 are filled by Update_Results, memory 0 by POLYNOMIAL/SOLVE. A caller that gets 0
// must therefore have run the solver first, as On_Create and On_Horogram do. The r1 generator,
// memory 2, is also the answer when none of the three tested buttons is active.
int32_t Generator_Memory() {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    if (dialog.Pure_R2_Radio->get_active()) return 3;
    if (dialog.Equal_Deviation_Radio->get_active()) return 1;
    if (dialog.Beating_Radio->get_active()) return 0;
    return 2;
}

}  // namespace

Pitches::Pitch Formal_Octave() {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    const std::string text = Text_Of(*dialog.Octave_Entry);
    if (text.empty()) return Pitches::Unison;
    return Callback_Support::Get_Pitch(text, &dialog);
}

std::pair<int32_t, int32_t> Find_Octave_Mapping(const Pitches::Pitch& r1, const Pitches::Pitch& r2, int32_t n1, int32_t n2,
                                                double l) {
    // One preset that is not 0 switches off the search for both ratios: with 3 and 0 the result is
    // (3, 0), the 0 being taken as a real octave count.
    const int32_t preset1 = Orvel_Ini::Get_Integer("Solve_Beat_Oc1", 0);
    const int32_t preset2 = Orvel_Ini::Get_Integer("Solve_Beat_Oc2", 0);
    if (preset1 != 0 || preset2 != 0) return {preset1, preset2};
    const double s1 = Pitches::Log2_Of(r1);
    const double s2 = Pitches::Log2_Of(r2);
    struct Range {
        int64_t lo, hi;
    };
    // The octave counts to try for one ratio: around both N - X and -X / N, widened by |X| and 8.
    const auto range_of = [](double size, int32_t n, double l) {
        const double x = size / l;
        // Written as a negated range test so that NaN, which fails every comparison, is rejected
        // too. The limits are those of a value that still rounds into 32 bits.
        if (!(x > -2147483648.5 && x < 2147483647.5)) throw Math_Exceptions::COMPUTE_ERROR("octave mapping out of range");
        const int64_t k = std::llround(std::fabs(x));
        const double a = n - x;
        const double c = -x / n;
        // A step count 0 with the ratio 1/1 makes -X / N the quotient 0/0, which is NaN; the range
        // then rests on N - X alone. With any other ratio the quotient is infinite.
        const double low = std::isnan(c) ? a : std::min(a, c);
        const double high = std::isnan(c) ? a : std::max(a, c);
        return Range{int64_t(Scale_Math::Floor(low)) - k - 8, int64_t(Scale_Math::Ceiling(high)) + k + 8};
    };
    const Range one = range_of(s1, n1, l);
    const Range two = range_of(s2, n2, l);
    std::pair<int32_t, int32_t> result{0, 0};
    if (one.lo > one.hi) return result;
    // Only the counts whose generator lies in (0, L] count: those between -X1 and N1 - X1. Outside
    // them the test below fails anyway, so the search keeps its order and its result; a tiny
    // formal octave (X1 in the millions) then costs no more than a usual one.
    int64_t first = one.lo, last = one.hi;
    // For 3/2 with N1 = 1 and O = 2/1, X1 is 0.585, so the useful counts lie between -0.585 and
    // 0.415 and the loop runs from -2 to 2. The extra count on each side absorbs rounding; the
    // exact test is the one on g in the loop. With N1 = 0 the formula for g has no divisor, so the
    // range stays whole.
    if (n1 != 0) {
        const double x1 = s1 / l;
        first = std::max(first, int64_t(std::floor(std::min(-x1, n1 - x1))) - 1);
        last = std::min(last, int64_t(std::ceil(std::max(-x1, n1 - x1))) + 1);
    }
    double best = 1e20;
    for (int64_t i = first; i <= last; ++i) {
        // Here i is the number of octaves added to r1 before the division by N1, the opposite sign
        // of m1 in t = g^N * O^m; hence the negation when the result is stored. For 3/2 (N1 = 1)
        // and 5/4 (N2 = 4), i = 0 gives g = 0.585, and j = 2 gives the closest h, (2 + 0.322) / 4
        // = 0.580, so the mapping is (0, -2).
        const double g = n1 == 0 ? l : (double(i) * l + s1) / n1;
        if (!(g > 0.0 && g <= l) || two.lo > two.hi) continue;
        // |g - h| falls towards the count j nearest to g and rises beyond it; over a very wide
        // range only the counts around that one are tried.
        int64_t from = two.lo, to = two.hi;
        if (n2 != 0 && to - from > 100000) {
            // This is h = g solved for j: with g = 0.585, N2 = 4 and the size 0.322 of 5/4 it
            // gives 2.018, so j = 2. Two counts on each side leave room for rounding.
            const double nearest = std::round((g * n2 - s2) / l);
            from = std::max(from, int64_t(nearest) - 2);
            to = std::min(to, int64_t(nearest) + 2);
        }
        for (int64_t j = from; j <= to; ++j) {
            const double h = n2 == 0 ? l : (double(j) * l + s2) / n2;
            // Only a candidate better by a margin replaces the best: the first of equals stays.
            if (std::fabs(g - h) <= best - 1e-11) {
                best = std::fabs(g - h);
                // The test comes before the casts, since narrowing a 64-bit count that does not
                // fit would silently give another mapping.
                if (-i < INT32_MIN || -i > INT32_MAX || -j < INT32_MIN || -j > INT32_MAX)
                    throw Math_Exceptions::COMPUTE_ERROR("octave mapping out of range");
                result = {int32_t(-i), int32_t(-j)};
            }
        }
    }
    return result;
}

void Update_Sensitivity() {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    const int32_t n1 = Steps(*dialog.Steps1_Spin);
    const int32_t n2 = Steps(*dialog.Steps2_Spin);
    const double b = dialog.Beating_Spin->get_value();
    // A step count 0 or a beating ratio 0 would take a term out of the equal-beating equation, so
    // both actions on that polynomial need all three values.
    dialog.Calculate_Button->set_sensitive(n1 != 0 && n2 != 0 && b != 0.0);
    dialog.Beating_Polynomial_Button->set_sensitive(n1 != 0 && n2 != 0 && b != 0.0);
    // The beating ratio plays no part here: the equal-deviation generator and its polynomial
    // depend on the step counts, the ratios and the formal octave alone.
    dialog.Deviation_Box->set_sensitive(n1 != 0 && n2 != 0);
    dialog.Invert_Button->set_sensitive(b != 0.0);
    dialog.Multiply_Button->set_sensitive(b != 0.0);
}

// Runs as one pass that fills labels and memories as it goes and leaves by exception when it
// cannot go on. Stop_Preview clears the two generator labels and leaves "Show Beats" as it was; an
// Orvel_Error clears all four labels and greys that button.
void Update_Results() {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    try {
        const int32_t n1 = Steps(*dialog.Steps1_Spin);
        const int32_t n2 = Steps(*dialog.Steps2_Spin);
        // Tested before any entry is read: with no steps at all there is no generator to find,
        // whatever the ratios are. The two labels that the Stop_Preview handler leaves alone are
        // emptied here.
        if (n1 == 0 && n2 == 0) {
            dialog.Deviation_Label->set_text("");
            dialog.Tempered_Label->set_text("");
            throw Stop_Preview{};
        }
        const Pitches::Pitch o = Formal_Octave();
        const double l = Pitches::Log2_Of(o);
        // A 1/1 formal octave repeats nothing: no mapping and no reduction into it.
        if (std::fabs(l) < Least_Octave_Size) throw Math_Exceptions::COMPUTE_ERROR("formal octave 1/1");
        const Pitches::Pitch r1 = Scale_Desktop::Pitch_Parameter(Text_Of(*dialog.Ratio1_Entry));
        const Pitches::Pitch r2 = Scale_Desktop::Pitch_Parameter(Text_Of(*dialog.Ratio2_Entry));
        // Both texts have been read by now, so a size in cents ends the preview without greying
        // "Show Beats". The button is enabled only after this test, and a failure further down
        // greys it again.
        if (!r1.Is_Rational() || !r2.Is_Rational()) throw Stop_Preview{};
        dialog.Show_Beats_Button->set_sensitive(true);
        const auto [m1, m2] = Find_Octave_Mapping(r1, r2, n1, n2, l);
        Pitches::Pitch g1 = Pitches::Unison;
        Pitches::Pitch g2 = Pitches::Unison;
        if (n1 != 0) {
            g1 = Pure_Generator(r1, o, m1, n1);
            Show_Generator(*dialog.Generator1_Label, g1, " r1 ($2).", m1, "Solve_Beat_Oc1");
            Set_Memory(2, g1);
        } else {
            Clear_Generator(*dialog.Generator1_Label);
        }
        if (n2 != 0) {
            g2 = Pure_Generator(r2, o, m2, n2);
            Show_Generator(*dialog.Generator2_Label, g2, " r2 ($3).", m2, "Solve_Beat_Oc2");
            Set_Memory(3, g2);
        } else {
            Clear_Generator(*dialog.Generator2_Label);
        }
        Pitches::Pitch e = g1;
        if (n1 == 0) {
            e = g2;
        } else if (n2 != 0) {
            // Moving the generator by d changes r1 by N1 * d and r2 by N2 * d, so equal deviations
            // need the way from g1 to g2 divided in inverse proportion to the step counts. With N1
            // = 1 and N2 = 4 the share is 0.8: from 701.955 towards 696.578 cents it gives
            // 697.654, where 3/2 and 5/4 are both off by about 4.3 cents.
            const double share = double(std::abs(n2)) / (double(std::abs(n1)) + double(std::abs(n2)));
            e = Pitches::Multiply(g1, Pitches::Power_Float(Pitches::Divide(g2, g1), share));
        }
        // The cents stand first in the label and a blank follows them when a name is added.
        // On_Copy_Generator reads the number back from this text, so a change of the layout must
        // be made in both places.
        const std::string cents = Scale_Math::Cents_Image(Pitches::Log2_Of(e), 10, true);
        Lintemps::Found found{0, false};
        try {
            found = Lintemps::Find(e, o);
        } catch (const Orvel_Error&) {
            // No list of temperaments: the generator alone.
        }
        if (found.Found)
            dialog.Deviation_Label->set_markup(cents + " \n <b>" + Escaped(Lintemps::Entry_Name(found.Index)) + "</b>");
        else
            dialog.Deviation_Label->set_text(cents);
        Set_Memory(1, e);
        // Both powers contain N1 * N2 generator steps, so the generator cancels and only formal
        // octaves remain: the quotient is what the temperament takes as 1/1. For 3/2 (1 step) and
        // 5/4 (4 steps) it is (3/2)^4 / (5/4) = 81/20, reduced by octaves to 81/80.
        Pitches::Pitch t = Pitches::Divide(Pitches::Power(r1, n2), Pitches::Power(r2, n1));
        t = Pitches::Reduce(Pitches::Ascending(t), o);
        // Above half the formal octave the complement O / t is the smaller interval and is
        // tempered out just as well, so that one is shown.
        if (Pitches::Greater(t, Pitches::Sqrt(o))) t = Pitches::Divide(o, t);
        dialog.Tempered_Label->set_text(Pitches::Image(t, true, 3) + "  " + Intervals::Name_Of_Pitch(t));
    } catch (const Stop_Preview&) {
        Clear_Generator(*dialog.Generator1_Label);
        Clear_Generator(*dialog.Generator2_Label);
    } catch (const Orvel_Error&) {
        Clear_Generator(*dialog.Generator1_Label);
        Clear_Generator(*dialog.Generator2_Label);
        dialog.Deviation_Label->set_text("");
        dialog.Tempered_Label->set_text("");
        dialog.Show_Beats_Button->set_sensitive(false);
    }
}

// Both texts join the history before either list is refilled. The combos share it, so refilling
// the first one earlier would leave the second ratio out of its list.
void Remember_Ratios() {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    Hist_Combo_Pkg::Remember_Entry(*dialog.Ratio1_Combo, Ratio_History);
    Hist_Combo_Pkg::Remember_Entry(*dialog.Ratio2_Combo, Ratio_History);
    Hist_Combo_Pkg::Set_History(*dialog.Ratio1_Combo, Ratio_History);
    Hist_Combo_Pkg::Set_History(*dialog.Ratio2_Combo, Ratio_History);
}

// The shift s lifts negative exponents to 0 without changing the positive roots. For 3/2 (N1 = 1,
// m1 = 0), 5/4 (N2 = 4, m2 = -2), B = 1 and O = 2 it is 0, and the terms are x^4 - 2x - 2, whose
// positive root 1.4945 is a fifth of about 695.6 cents.
Polynomial Equal_Beating_Polynomial(Rational r1, Rational r2, int32_t n1, int32_t n2, int32_t m1, int32_t m2, double b, double o) {
    const int32_t s = -std::min({0, n1, n2});
    const int32_t a = n1 + s;
    const int32_t c2 = n2 + s;
    const int32_t degree = std::max({a, c2, s});
    Polynomial c(size_t(degree) + 1, 0.0);
    c[s] = b * r1.Numerator - r2.Numerator;
    c[a] = -b * r1.Denominator * std::pow(o, m1);
    // Added rather than assigned, since with equal step counts this power already holds the r1
    // term, and with N2 = 0 and N1 not negative the constant.
    c[c2] = c[c2] + r2.Denominator * std::pow(o, m2);
    const double at_a = c[a];
    const double at_b = c[c2];
    // Dividing all terms by one number keeps the roots. A negative coefficient counts as below 1
    // too, so in the example above everything is divided by -2 and the polynomial becomes -0.5 x^4
    // + x + 1.
    if (at_a < 1.0) {
        c[s] /= at_a;
        c[c2] /= at_a;
        c[a] = 1.0;
    } else if (at_b < 1.0) {
        c[s] /= at_b;
        c[a] /= at_b;
        c[c2] = 1.0;
    }
    return c;
}

// Only the highest and the constant term are set, so the positive root is (d / c)^(1 / (|N1| +
// |N2|)). It is the generator that Update_Results finds by dividing the way between the two pure
// ones. The step counts must not both be 0, or the two terms would share one element;
// Make_Polynomial rejects that case.
Polynomial Equal_Deviation_Polynomial(Rational r1, Rational r2, int32_t n1, int32_t n2, int32_t m1, int32_t m2, double o) {
    const int32_t degree = std::abs(n1) + std::abs(n2);
    Polynomial c(size_t(degree) + 1, 0.0);
    const double p1 = r1.Numerator, q1 = r1.Denominator, p2 = r2.Numerator, q2 = r2.Denominator;
    // With steps in the same direction, equal deviations of opposite sign cancel in the product of
    // the two ratios. For 3/2 and 5/4 with N = 1 and 4 and the mapping (0, -2), a is 2 * 4 / 4 = 2
    // and the constant 15: 2x^5 - 15, with the root 1.4963 or 697.65 cents.
    if ((n1 >= 0) == (n2 >= 0)) {
        const double a = q1 * q2 * std::pow(o, m1 + m2);
        const double constant = p1 * p2;
        c[degree] = a;
        c[0] = constant;
        if (a < 1.0) {
            c[0] = constant / a;
            c[degree] = 1.0;
        }
    } else {
        // With steps in opposite directions the deviations cancel in the quotient instead, so the
        // octave counts are subtracted. Where p * q1 is below 1 both terms are divided by it,
        // which leaves the root alone.
        const double p = std::pow(o, m1 - m2);
        if (p * q1 < 1.0) {
            c[degree] = p1 * q2 / (p * q1);
            c[0] = p2;
        } else {
            c[degree] = p1 * q2;
            c[0] = p * q1 * p2;
        }
    }
    // Exchanging the two terms turns the root into its reciprocal, so the root is never below 1.
    // For 3/2 up one step and 4/3 down one with the mapping (0, 1) the terms are 9 and 4;
    // exchanged they give 4x^2 - 9 with the root 3/2.
    if (c[degree] > c[0]) std::swap(c[degree], c[0]);
    c[0] = -c[0];
    return c;
}

// Works on its own copy, so the caller's coefficients keep their sign and scale. The polynomial
// -0.5 x^4 + x + 1 is first negated, then divided by 0.5, and reads "1 0 0 -2 -2".
std::string Coefficient_Text(Polynomial c) {
    const size_t d = c.size() - 1;
    if (c[d] < 0.0)
        for (double& value : c) value = -value;
    // A highest coefficient of 0 is left alone, since dividing by it would spoil all the others.
    if (c[d] < 1.0 && c[d] != 0.0) {
        const double top = c[d];
        for (double& value : c) value /= top;
    }
    std::string text;
    for (size_t k = c.size(); k-- > 0;) {
        const double value = c[k];
        const std::string image = Long_Float_Utilities::Is_Integral(value) ? Int_Utilities::Image(int32_t(std::lround(value)))
                                                                            : Scale_Math::Float_Image(value, 9);
        if (!text.empty()) text += " ";
        text += Globals::Trim_Leading_Blanks(image);
    }
    return text;
}

// Everything that can be rejected is worked out inside the try block, before the first answer is
// queued. A failure therefore leaves no stray answers behind for a later command to take as its
// own.
bool Make_Polynomial(bool open, Polynomial_Kind kind) {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    Polynomial c;
    try {
        const double b = dialog.Beating_Spin->get_value();
        const int32_t n1 = Steps(*dialog.Steps1_Spin);
        const int32_t n2 = Steps(*dialog.Steps2_Spin);
        const Pitches::Pitch octave = Formal_Octave();
        const double o = octave.Ratio();
        const Pitches::Pitch r1 = Callback_Support::Get_Pitch(Text_Of(*dialog.Ratio1_Entry), &dialog);
        const Pitches::Pitch r2 = Callback_Support::Get_Pitch(Text_Of(*dialog.Ratio2_Entry), &dialog);
        // Placed after all three pitches have been read: a text that does not read never enters
        // the history, while readable ratios do even if no polynomial follows from them.
        Remember_Ratios();
        const double l = Pitches::Log2_Of(octave);
        // No mapping without a formal octave, and no polynomial of degree 0.
        if (std::fabs(l) < Least_Octave_Size || (n1 == 0 && n2 == 0)) throw Math_Exceptions::ARGUMENT_ERROR("no polynomial");
        const auto [m1, m2] = Find_Octave_Mapping(r1, r2, n1, n2, l);
        const Rational exact1 = Pitches::Rational_Value(r1);
        const Rational exact2 = Pitches::Rational_Value(r2);
        c = kind == Polynomial_Kind::Equal_Beating ? Equal_Beating_Polynomial(exact1, exact2, n1, n2, m1, m2, b, o)
                                                   : Equal_Deviation_Polynomial(exact1, exact2, n1, n2, m1, m2, o);
        // The powers of the formal octave can overflow when the octave counts are large; an
        // infinite or NaN coefficient is reported instead of being sent on.
        for (double value : c)
            if (!std::isfinite(value)) throw Math_Exceptions::COMPUTE_ERROR("coefficient out of range");
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return false;  // the pitch reader's box said why
    } catch (const Orvel_Error&) {
        Illegal_Parameter();
        return false;
    }
    if (open) {
        Window_Registry::Show("Series_Dialog_Pkg.Show_Polynomial", {Coefficient_Text(c)});
        return true;
    }
    const int32_t degree = int32_t(c.size()) - 1;
    Callback_Support::Queue_Number(degree);
    // Powers that do not occur are sent as zeros, because the solver counts on one answer for each
    // power from the degree down to 0.
    for (int32_t k = degree; k >= 0; --k) Callback_Support::Queue_Answer(Scale_Math::Float_Image(c[size_t(k)], 9));
    Callback_Support::Execute_Command("polynomial/solve");
    return true;
}

void On_Calculate() { Make_Polynomial(false, Polynomial_Kind::Equal_Beating); }

void On_Show_Beats() {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    Callback_Support::Execute_Command("show/relative beats " + Text_Of(*dialog.Ratio2_Entry) + " " + Text_Of(*dialog.Ratio1_Entry));
    if (Solve_Beat_Dialog() != nullptr) Remember_Ratios();
}

void On_Invert() {
    Gtk::SpinButton& spin = *Dialog().Beating_Spin;
    const double b = spin.get_value();
    if (b != 0.0) spin.set_value(1.0 / b);
}

void On_Multiply() {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    const std::string r1 = Text_Of(*dialog.Ratio1_Entry);
    const std::string r2 = Text_Of(*dialog.Ratio2_Entry);
    // The arguments are separated by blanks only, so an empty ratio would move the following ones
    // into its place.
    if (r1.empty() || r2.empty()) return;
    // Takes the text shown in the spin button, not its value, so the command gets the digits the
    // user sees.
    std::string beating = Text_Of(*dialog.Beating_Spin);
    std::replace(beating.begin(), beating.end(), ',', '.');
    Callback_Support::Execute_Command("multiply/relbeats " + r1 + " " + r2 + " " + beating);
}

void On_Copy_Generator() {
    // For a label that starts with "697.65" and names a temperament on its next line, only the
    // part up to the first blank goes into the command. An empty label, as left by a failed
    // preview, sends nothing.
    const std::string shown = Dialog().Deviation_Label->get_text().raw();
    const size_t first = shown.find_first_not_of(' ');
    if (first == std::string::npos) return;
    const std::string text = shown.substr(first, shown.find_last_not_of(' ') - first + 1);
    const size_t blank = text.find(' ');
    Callback_Support::Execute_Command("copy/pitch " + text.substr(0, blank == std::string::npos ? text.size() : blank + 1) + " 0");
    if (Solve_Beat_Dialog() != nullptr) Remember_Ratios();
}

void On_Deviation_Polynomial() { Make_Polynomial(true, Polynomial_Kind::Equal_Deviation); }

void On_Beating_Polynomial() { Make_Polynomial(true, Polynomial_Kind::Equal_Beating); }

void On_Create() {
    Solve_Beat_Dialog_Record& dialog = Dialog();
    // The step counts are read before anything runs, because the window may be gone once the
    // solver has been called.
    const int32_t n1 = Steps(*dialog.Steps1_Spin);
    const int32_t n2 = Steps(*dialog.Steps2_Spin);
    const int32_t most = std::max(std::abs(n1), std::abs(n2));
    // The lowest of the step counts tells how far the chain must reach below its start: with N1 =
    // 1 and N2 = -13 it is 13 down and the size 14, with 1 and 4 it is 0 down and the size is left
    // empty.
    const int32_t down = -std::min({0, n1, n2});
    // The solver has to run before the next window opens, since that window is handed only the
    // name "$0" and would otherwise find an earlier value there.
    if (dialog.Beating_Radio->get_active() && !Make_Polynomial(false, Polynomial_Kind::Equal_Beating)) return;
    if (Solve_Beat_Dialog() == nullptr) return;
    const std::string generator = "$" + std::to_string(Generator_Memory());
    Window_Registry::Show("Pyth_Dialog_Pkg.Set_Well_Formed", {Dialog().Octave_Entry->get_text().raw(), generator,
                                                              most > 11 ? std::to_string(most + 1) : std::string(), std::to_string(down)});
    if (Solve_Beat_Dialog() == nullptr) return;
    Remember_Ratios();
    Dialog().Close_Button->grab_focus();
}

void On_Horogram() {
    if (Dialog().Beating_Radio->get_active() && !Make_Polynomial(false, Polynomial_Kind::Equal_Beating)) return;
    if (Solve_Beat_Dialog() == nullptr) return;
    // Read after the solver has run, so that memory 0 holds the new root. Unlike On_Create, this
    // handler passes the generator's size itself and not the memory's name.
    const int32_t k = Generator_Memory();
    Pitches::Pitch o;
    try {
        o = Formal_Octave();
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return;
    }
    const double l = Pitches::Log2_Of(o);
    // A formal octave of 1/1 has no size to divide into rings, and a memory beyond the present
    // count cannot be read; both end the action without a message.
    if (std::fabs(l) <= Least_Octave_Size || k > Scale_Desktop::Pitches_Count()) return;
    Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram", {Scale_Math::Float_Image(Pitches::Log2_Of(Scale_Desktop::Pitch_Memory(k)), 16),
                                                            Scale_Math::Float_Image(l, 16), Int_Utilities::Image(0)});
    if (Solve_Beat_Dialog() != nullptr) Remember_Ratios();
}

void On_How_To() { Callback_Support::Show_Topic_Tip(166, "Tools:Solve equal"); }

}  // namespace Solve_Beat_Dialog_Pkg::Callbacks
