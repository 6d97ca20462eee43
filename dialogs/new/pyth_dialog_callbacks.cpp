// The handlers of the "New Linear Temperament" window.
#include <cmath>
#include <numeric>

#include "desktop/scale_desktop.hpp"
#include "dialogs/new/pyth_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_math.hpp"
#include "model/scale_math_fractions.hpp"
#include "model/scale_utilities.hpp"
#include "settings/orvel_ini.hpp"

namespace Pyth_Dialog_Pkg::Callbacks {

namespace {

// Turns the window's entries, spin buttons and radios into queued prompt answers and a
// "lineartemp" command line, and keeps the widgets in step with each other while they are edited.
// Handlers that compute with the pitches go through Read_Pitches, which wraps
// Get_Generator_And_Period and gives nothing for an unreadable text, so they stop before changing
// an entry. Apply queues the answers before it submits, and sends the extension and notation
// commands only after a command that passed. The window is reached through Dialog(), which
// dereferences the pointer, so it must be open when a handler runs.
Pyth_Dialog_Record& Dialog() { return *Pyth_Dialog(); }

int Value(Gtk::SpinButton* spin) { return spin->get_value_as_int(); }

// A pitch in an entry: no unit, 6 decimals, no surrounding blanks ("2/1", "600.000000").
std::string Entry_Text(const Pitches::Pitch& pitch) {
    const std::string image = Pitches::Image(pitch, false, 6);
    const std::size_t first = image.find_first_not_of(' ');
    // An image of blanks alone must leave here: substr with npos as its start throws
    // std::out_of_range.
    if (first == std::string::npos) return {};
    return image.substr(first, image.find_last_not_of(' ') - first + 1);
}

// Generator and period, or nothing after the box of a text that is no pitch expression.
std::optional<std::pair<Pitches::Pitch, Pitches::Pitch>> Read_Pitches() {
    // Only these two exceptions become an empty result. Another one goes on to the caller, and
    // most callers make this call outside their own try block.
    try {
        return Get_Generator_And_Period();
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
    } catch (const Scale_Desktop::PITCH_NO_ERROR&) {
    }
    return std::nullopt;
}

// The whole number of a text with blanks around it, or nothing.
std::optional<int> Whole_Number(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    // Both ends are cut before the conversion, so " 7 " is read as "7".
    return Orvel_Ini::Integer_Value(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

}  // namespace

// The generator is evaluated first, so when both texts are bad its error is the one raised. It has
// no default, while a period of blanks does. Callers that don't want the exceptions use
// Read_Pitches.
std::pair<Pitches::Pitch, Pitches::Pitch> Get_Generator_And_Period() {
    Pyth_Dialog_Record& dialog = Dialog();
    const Pitches::Pitch generator =
        Callback_Support::Get_Pitch_Expression(Callback_Support::To_Program_Text(dialog.Generator_Entry->get_text().raw()), &dialog);
    const std::string period = Callback_Support::To_Program_Text(dialog.Period_Entry->get_text().raw());
    // An empty period answers the prompt with its default, 2/1.
    if (period.find_first_not_of(' ') == std::string::npos) return {generator, Pitches::Octave};
    return {generator, Callback_Support::Get_Pitch_Expression(period, &dialog)};
}

// Follows the fractions that approximate x and returns the first denominator that is at least the
// minimum. For x = 0.58496 (3/2 in a 2/1 period) the convergents have denominators 1, 2, 5, 12,
// 41: a minimum of 6 gives 12. With intermediate fractions 4/7 comes in between and the answer is
// 7.
int32_t Convergent_Denominators(double x, int32_t minimum, bool intermediate) {
    int32_t found = 1;
    Scale_Math::Walk_Convergents(x, intermediate, [&](int32_t, int32_t denominator) {
        found = denominator;
        // True asks for the next fraction. If the walk ends before the minimum is reached, as it
        // can for a simple x such as 1/2, the last denominator seen is returned, which is then
        // below the minimum.
        return denominator < minimum;
    });
    return found;
}

// False means that the input was refused and nothing was queued. True means that the command was
// submitted, not that it succeeded: that outcome is in "passed" and decides only about the
// follow-up commands.
bool Apply() {
    Pyth_Dialog_Record& dialog = Dialog();
    const int size = Value(dialog.Size_Spin);
    const int down = Value(dialog.Down_Spin);
    const int wolves = Value(dialog.Wolves_Spin);
    const std::string generator_text = Callback_Support::To_Program_Text(dialog.Generator_Entry->get_text().raw());
    const std::string period_text = Callback_Support::To_Program_Text(dialog.Period_Entry->get_text().raw());
    const std::string degree_text = dialog.Degree_Entry->get_text().raw();
    const bool well_formed = dialog.Well_Formed_Radio->get_active();
    const bool max_even = dialog.Max_Even_Radio->get_active();
    const bool equal_beating = dialog.Equal_Beating_Radio->get_active();

    // The pitches are evaluated here for the checks and the follow-up commands. The main command
    // gets the texts as typed, not these values.
    const std::optional<std::pair<Pitches::Pitch, Pitches::Pitch>> pitches = Read_Pitches();
    if (!pitches) return false;
    const auto [generator, period] = *pitches;
    if (equal_beating && !Pitches::Is_Rational(generator)) {
        Message_Box::Request box;
        box.kind = Message_Box::Kind::Error;
        box.message = Orvel_Intl::Translate("For temperaments calculated from beats the formal fifth must be rational");
        box.parent = &dialog;
        Message_Box::Show(box);
        return false;
    }

    // The answers must stand in the order in which the command asks: size, period, degree (plain
    // kind only), generator, then the count down and, for two sizes, the count up. Both refusals
    // come before this line, so a refused input leaves no stray answers for a later command.
    Callback_Support::Queue_Number(size);
    Callback_Support::Queue_Answer(period_text);
    // This condition must agree with the choice of the plain "lineartemp" line below. Only that
    // form is given a degree; an extra or missing answer would shift the ones after it.
    if (wolves == 1 && !well_formed && !max_even && !equal_beating) Callback_Support::Queue_Answer(degree_text);
    Callback_Support::Queue_Answer(generator_text);
    std::string line;
    if (equal_beating) {
        // Equal beating takes this fixed answer in place of the number down.
        Callback_Support::Queue_Answer("1/1");
        line = "lineartemp/equalbeats";
    } else {
        Callback_Support::Queue_Number(down);
        if (well_formed) {
            line = "lineartemp/wellformed";
        } else if (max_even) {
            line = "lineartemp/full";
        } else if (wolves == 1) {
            line = "lineartemp";
        } else {
            // The steps left over after those down and the wolves go up: size 12 with 3 down and 2
            // wolves queues 7.
            Callback_Support::Queue_Number(size - down - wolves);
            line = "lineartemp/two_size";
        }
    }
    const bool passed = Dialog_Base::Submit(line, Dialog_Base::Success_Test::Command_Failed);
    // Stored even when the command failed.
    Last_Size = size;
    // The window may be gone meanwhile (the command lets events run): its states were read before.
    const bool extend = dialog.Extend_Check->get_active();
    const bool lt_notation = dialog.Lt_Notation_Check->get_active();
    Extend_To_Octave = extend;
    Set_Lt_Notation = lt_notation;
    if (passed) {
        // A period of 1/1 has no factor: nothing to extend.
        const double octaves = std::abs(Pitches::Log2_Of(period));
        if (Extend_To_Octave && !Pitches::Is_Unison(period) && octaves > 0.0) {
            // The number of periods that comes closest to one octave: a period of 600 cents is 0.5
            // octave and gives 2. A 2/1 period gives 1, and then no extension is sent.
            const int32_t factor = Scale_Math::Rounded_Reciprocal(octaves);
            if (factor != 1) Dialog_Base::Submit("extend/relative" + Int_Utilities::Image(factor), Dialog_Base::Success_Test::None);
        }
        if (Set_Lt_Notation) {
            const int32_t nearest = Scale_Utilities::Nearest_Degree(Scale_Desktop::Current_Scale(), generator);
            // The degree must have no factor in common with the size, or steps of it would not
            // reach every degree. With size 12 a nearest degree of 7 is kept, while 6 (common
            // factor 6) is replaced by 1.
            const int32_t degree = Scale_Math::Gcd(nearest, size) == 1 ? nearest : 1;
            Dialog_Base::Submit("set lt_pars" + Int_Utilities::Image(degree) + " n " + Int_Utilities::Image(-down) + " %n",
                                Dialog_Base::Success_Test::None);
            // Sent after "set lt_pars", so the parameters are in place when the notation is
            // chosen.
            Dialog_Base::Submit("set notation lt", Dialog_Base::Success_Test::None);
        }
    }
    Callback_Support::Show_Scale();
    return true;
}

void On_Remove() {
    // Saves the variable that Apply sets, not the check box: a tick changed but not applied is not
    // kept.
    Orvel_Ini::Set_Boolean("Lineartemp_Extend", Extend_To_Octave);
}

void Check_Degree() {
    Pyth_Dialog_Record& dialog = Dialog();
    const int size = Value(dialog.Size_Spin);
    const std::optional<int> k = Whole_Number(dialog.Degree_Entry->get_text().raw());
    bool valid = false;
    // Zero passes for every size. Otherwise the degree must lie below the size and be coprime to
    // it: for size 12, 5 and 7 pass, but 6 and 12 do not. Text that is no whole number leaves
    // "valid" false.
    if (k) valid = *k == 0 || (*k > 0 && *k < size && std::gcd(*k, size) == 1);
    dialog.Ok_Button->set_sensitive(valid);
    dialog.Apply_Button->set_sensitive(true);
}

// Keeps down + wolves within the size, so that the number up shown in the label does not go below
// zero.
void Update_Counts() {
    Pyth_Dialog_Record& dialog = Dialog();
    const int size = Value(dialog.Size_Spin);
    int down = Value(dialog.Down_Spin);
    int wolves = Value(dialog.Wolves_Spin);
    const Glib::RefPtr<Gtk::Adjustment> down_adjustment = dialog.Down_Spin->get_adjustment();
    const Glib::RefPtr<Gtk::Adjustment> wolves_adjustment = dialog.Wolves_Spin->get_adjustment();
    down_adjustment->set_upper(std::max(0, size - wolves));
    // The lower limit of 1 keeps the range usable for a size of 1, where size - 1 would be 0.
    wolves_adjustment->set_upper(std::max(1, size - 1));
    // A new upper limit does not itself move a value that is now too high, so the value is lowered
    // here. If the size drops from 12 to 5 with 6 down and 1 wolf, down becomes 4 and the number
    // up is 0. The local copy is changed as well, because the label is computed from it.
    if (down > size - wolves) {
        down = std::max(0, size - wolves);
        dialog.Down_Spin->set_value(down);
    }
    if (wolves > size - 1) {
        wolves = std::max(1, size - 1);
        dialog.Wolves_Spin->set_value(wolves);
    }
    dialog.Up_Label->set_text(Orvel_Intl::Translate("Number up:") + Int_Utilities::Image(size - wolves - down));
}

void On_Kind_Toggled() {
    Pyth_Dialog_Record& dialog = Dialog();
    const bool shaped = dialog.Well_Formed_Radio->get_active() || dialog.Max_Even_Radio->get_active();
    const bool beating = dialog.Equal_Beating_Radio->get_active();
    // The plain kind is what remains when none of the three radios is active.
    const bool regular = !shaped && !beating;
    // For the shaped kinds the size is only a lower bound: Generator_Changed replaces it with a
    // denominator that fits the generator.
    dialog.Size_Label->set_text_with_mnemonic(Orvel_Intl::Translate(shaped ? "Minimum scale si_ze:" : "Scale si_ze:"));
    if (beating || shaped) {
        // Zero satisfies Check_Degree whatever the size, so the disabled entry can't hold a degree
        // that a later size makes invalid.
        dialog.Degree_Entry->set_text("0");
        dialog.Wolves_Spin->set_value(1);
    }
    if (beating) {
        // Apply queues no number down for equal beating, but still puts this value in the notation
        // parameters.
        dialog.Down_Spin->set_value(0);
        dialog.Generator_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
    } else {
        dialog.Generator_Entry->set_icon_from_icon_name("", Gtk::ENTRY_ICON_SECONDARY);
    }
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Degree_Label), static_cast<Gtk::Widget*>(dialog.Degree_Entry),
                                static_cast<Gtk::Widget*>(dialog.Wolves_Spin), static_cast<Gtk::Widget*>(dialog.Wolves_Label)})
        widget->set_sensitive(regular);
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Down_Spin), static_cast<Gtk::Widget*>(dialog.Find_Temperament_Button),
                                static_cast<Gtk::Widget*>(dialog.Half_Way_Button)})
        widget->set_sensitive(!beating);
}

void Generator_Changed() {
    Pyth_Dialog_Record& dialog = Dialog();
    const bool well_formed = dialog.Well_Formed_Radio->get_active();
    // The plain and equal beating kinds keep the size that the user entered.
    if (!well_formed && !dialog.Max_Even_Radio->get_active()) return;
    const std::optional<std::pair<Pitches::Pitch, Pitches::Pitch>> pitches = Read_Pitches();
    if (!pitches) return;
    try {
        const auto [generator, period] = *pitches;
        const Pitches::Pitch reduced = Pitches::Reduce_Either_Side(generator, period);
        // The generator as a fraction of the period: 3/2 in 2/1 gives 0.58496.
        const double x = Pitches::Log2_Of(reduced) / Pitches::Log2_Of(period);
        // Written as a negated range test so that it also rejects NaN, which a period of 1/1 can
        // produce by dividing zero by zero.
        if (!(x >= 0.0 && x <= 1.0)) return;
        // The present size is the minimum of the search and counts as a match: with 3/2 and 2/1 a
        // size of 12 stays 12. The floor of 2 keeps the search from ending at a denominator of 1.
        dialog.Size_Spin->set_value(Convergent_Denominators(x, std::max(Value(dialog.Size_Spin), 2), well_formed));
    } catch (const Orvel_Error&) {
        // A range, overflow or argument failure of the search: the size stays.
    }
}

void On_Generator_Combo_Changed() {
    Pyth_Dialog_Record& dialog = Dialog();
    const std::string value = Fifth_Entry_Pkg::Selected_Value(*dialog.Generator_Combo);
    if (!value.empty() && value != "<>") dialog.Period_Entry->set_text(value);
}

// The tooltips hold the value that pitch memory 0 has now, so this must run again after that
// memory changes.
void Set_Generator_Tooltips() {
    Pyth_Dialog_Record& dialog = Dialog();
    const std::string memory = Pitches::Image(Scale_Desktop::Pitch_Memory(0), true, 3);
    Orvel_Tooltips::Set_Tooltip(*dialog.Generator_Entry,
                                Orvel_Intl::Translate("This interval is chained to form the scale.\nType a temperament name to get "
                                                      "a selectable completion list.\nFormat of dropdown list: generator period "
                                                      "(name).\n") +
                                    "$0 =" + memory + Orvel_Intl::Translate(", %g = current scale's smallest generator") +
                                    Orvel_Intl::Translate(". Clear with Esc"));
    Orvel_Tooltips::Set_Tooltip(*dialog.Calculate_Button,
                                "$0 =" + memory + "\n" + Orvel_Intl::Translate("Open Pitch Calculator to calculate formal fifth"));
}

void On_Adjust_Clicked() {
    Pyth_Dialog_Record& dialog = Dialog();
    const std::optional<std::pair<Pitches::Pitch, Pitches::Pitch>> pitches = Read_Pitches();
    if (!pitches) return;
    try {
        auto [generator, period] = *pitches;
        const double octaves = Pitches::Log2_Of(period);
        double factor = 1.0;
        // Below 1.5 octaves the period becomes 1/m of an octave; from there on it becomes the
        // nearest whole-number ratio.
        if (octaves < 1.5) {
            const int32_t m = Scale_Math::Rounded_Reciprocal(octaves);
            // Stretches the generator in proportion to the period. At 1190 cents m is 1 and the
            // factor 1200/1190, about 1.0084, so a generator of 700 cents becomes about 705.88.
            factor = 1.0 / (octaves * m);
            period = m == 1 ? Pitches::Octave : Pitches::From_Octaves(1.0 / m);
        } else {
            const double value = period.Ratio();
            // The upper limit keeps the rounded value within int32_t: anything below 2147483647.5
            // rounds to at most 2147483647.
            if (value < 2147483647.5 && value >= 0.5) {
                const int32_t n = static_cast<int32_t>(std::floor(value + 0.5));
                period = Pitches::From_Integer(n);
                factor = n / value;
            }
        }
        // F = 1 (a pure period already, or 1/m octave): the generator stays as typed.
        if (std::abs(factor - 1.0) > 1.0e-12) generator = Pitches::Power_Float(generator, factor);
        // Both entries are written after the arithmetic, so an exception there can't leave a new
        // period beside an old generator.
        dialog.Period_Entry->set_text(Entry_Text(period));
        dialog.Generator_Entry->set_text(Entry_Text(generator));
    } catch (const Orvel_Error&) {
        // A period at or below 1/1 or an overflow of the arithmetic: nothing changes.
    }
}

void On_Invert_Clicked() {
    Pyth_Dialog_Record& dialog = Dialog();
    const std::optional<std::pair<Pitches::Pitch, Pitches::Pitch>> pitches = Read_Pitches();
    if (!pitches) return;
    try {
        // Period divided by generator: 3/2 with a period of 2/1 becomes 4/3. The division comes
        // before set_text, so the entry keeps its text when it throws.
        dialog.Generator_Entry->set_text(Entry_Text(Pitches::Divide(pitches->second, pitches->first)));
    } catch (const Orvel_Error&) {
    }
}

void On_Half_Way_Clicked() {
    Pyth_Dialog_Record& dialog = Dialog();
    // Integer division rounds the half down: size 12 with 1 wolf gives 5 down, which leaves 6 up.
    dialog.Down_Spin->set_value((Value(dialog.Size_Spin) - Value(dialog.Wolves_Spin)) / 2);
}

void On_Copy_Clicked() {
    Pyth_Dialog_Record& dialog = Dialog();
    const std::string generator = Callback_Support::To_Program_Text(dialog.Generator_Entry->get_text().raw());
    const std::string period = Callback_Support::To_Program_Text(dialog.Period_Entry->get_text().raw());
    // An empty period does not stand for 2/1 here: nothing is copied unless both texts are
    // present.
    if (generator.empty() || period.empty()) return;
    Callback_Support::Execute_Command("copy/pitch " + generator + " 0");
    Callback_Support::Execute_Command("copy/pitch " + period + " 1");
}

void On_Calculate_Clicked() {
    // The entry holds a reference to pitch memory 0, not a number, so its value is whatever that
    // memory holds when the entry is evaluated.
    Dialog().Generator_Entry->set_text("$0");
    Window_Registry::Show("Calc_Dialog_Pkg");
}

void On_Find_Temperament_Clicked() {
    Pyth_Dialog_Record& dialog = Dialog();
    Window_Registry::Show("Lintemp_Dialog_Pkg",
                          {"true", dialog.Period_Entry->get_text().raw(), dialog.Generator_Entry->get_text().raw()});
}

void On_Horogram_Clicked() {
    Pyth_Dialog_Record& dialog = Dialog();
    const std::optional<std::pair<Pitches::Pitch, Pitches::Pitch>> pitches = Read_Pitches();
    if (!pitches) return;
    Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram",
                          {Scale_Math::Float_Image(Pitches::Log2_Of(pitches->first), 16),
                           Scale_Math::Float_Image(Pitches::Log2_Of(pitches->second), 16),
                           Int_Utilities::Image(Value(dialog.Down_Spin))});
}

void On_Convergents_Clicked() {
    Pyth_Dialog_Record& dialog = Dialog();
    const std::optional<std::pair<Pitches::Pitch, Pitches::Pitch>> pitches = Read_Pitches();
    if (!pitches) return;
    const double p = Pitches::Log2_Of(pitches->second);
    // Guards the division below against a period of zero size.
    if (p == 0.0 || Pitches::Is_Unison(pitches->second)) return;
    const std::string v = Scale_Math::Float_Image(std::abs(Pitches::Log2_Of(pitches->first) / p), 16);
    // The maximally even kind lists plain convergents and the others use the "/semi" form.
    // Generator_Changed likewise leaves out the intermediate fractions for that kind.
    if (dialog.Max_Even_Radio->get_active())
        Callback_Support::Execute_Command("convergents" + v);
    else
        Callback_Support::Execute_Command("convergents/semi" + v + " 2/1 1.0E-10");
}

}  // namespace Pyth_Dialog_Pkg::Callbacks
