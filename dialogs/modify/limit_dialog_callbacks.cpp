// The handlers of the "Limit" dialog.
#include <optional>
#include <string>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/modify/limit_dialog.hpp"
#include "foundation/checked.hpp"
#include "foundation/integer_math.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"
#include "handlers/common/scale_functions.hpp"
#include "handlers/general/scale_callbacks_attributes.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"

namespace Limit_Dialog_Pkg::Callbacks {

namespace {

using Scale_Attribute::Attribute;

// Turns the chosen kind, value and action into command lines, and reshapes the value field
// whenever the kind changes. Integer_Mode splits the kinds into two families: prime, odd and
// factor work on whole numbers, the rest on real attribute values. Toggle handlers first call
// Set_Widgets for the sensitivities, then the integer ones round the value and pass it to
// Set_Integer_Field. Apply sends the field's text as shown, so the number of digits set by these
// routines also decides what the command contains. On_Get_From_Scale goes the other way and fills
// the field from the current scale.
constexpr const char* Invalid_Attribute = "Invalid attribute for operation";

bool Integer_Mode(const Limit_Dialog_Record& dialog) {
    return dialog.Prime_Radio->get_active() || dialog.Odd_Radio->get_active() || dialog.Factor_Radio->get_active();
}

// The attribute that the entry names (its whole keyword, any case), or nothing.
std::optional<Attribute> Named_Attribute(const Limit_Dialog_Record& dialog) {
    try {
        // A name that is not known arrives as an exception and is turned into an empty result, so
        // each caller can report it in its own way: Apply through Put_Error, On_Get_From_Scale
        // with a box.
        return Scale_Attribute::Attrib_Util::Value(Text_View(dialog.Attribute_Entry->get_text().raw()));
    } catch (const Scale_Attribute::Attrib_Util::LEXICAL_ERROR&) {
        return std::nullopt;
    }
}

// The value field's integer at least 1, nearest to its value (halves away from zero); its range
// keeps the value within 32 bits.
int32_t Positive_Value(const Limit_Dialog_Record& dialog) {
    const int32_t n = Checked::Round(dialog.Value_Spin->get_value());
    // Coming from an attribute kind the value may be zero or negative: -3.2 rounds to -3 and 0.4
    // to 0, and both give 1.
    return n <= 0 ? 1 : n;
}

// The value field holds whole numbers from 1 on, stepping by Step, at N.
void Set_Integer_Field(Limit_Dialog_Record& dialog, double step, int32_t n) {
    const Glib::RefPtr<Gtk::Adjustment> adjustment = dialog.Value_Spin->get_adjustment();
    adjustment->set_step_increment(step);
    adjustment->set_lower(1.0);
    // Callers pass n of at least 1, so it fits the lower bound just set.
    adjustment->set_value(n);
    adjustment->changed();
    // Drops the five decimals left by an attribute kind, so that the text Apply reads is "7" and
    // not "7.00000".
    dialog.Value_Spin->set_digits(0);
}

// The prime limit, odd limit or attribute statistic of the current scale that the kind asks for.
double Scale_Value(const Limit_Dialog_Record& dialog, Attribute attribute) {
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    if (dialog.Prime_Radio->get_active()) return Harmonicity::Pitches_Prime_Limit(Scale_Bounded::To_Array(scale));
    if (dialog.Odd_Radio->get_active()) {
        const Harmonicity::Odd_Limit_Record odd = Harmonicity::Scale_Odd_Limits(Scale_Bounded::To_Array(scale));
        // Without exact ratios there is no odd part to report. The exception leaves the value
        // field untouched, because the caller sets it only after this function returns.
        if (odd.Not_Exact) throw Math_Exceptions::ARGUMENT_ERROR("an odd limit of real pitches");
        return odd.Highest_Odd_Part;
    }
    // Anything but Maximum attribute counts as a minimum. That holds because Set_Widgets makes the
    // Get button insensitive for the factor, equal and not equal kinds.
    const auto statistic = dialog.Max_Attr_Radio->get_active() ? Scale_Functions::Statistic::Maximum
                                                                : Scale_Functions::Statistic::Minimum;
    return Scale_Functions::Attribute_Statistic(scale, attribute, statistic, Scale_Callbacks::Current_Attribute_Context());
}

void Error_Box(Limit_Dialog_Record& dialog, std::string_view message) {
    Message_Box::Request box;
    box.kind = Message_Box::Kind::Error;
    // The message is translated here, so callers pass the plain text.
    box.message = Orvel_Intl::Translate(message);
    box.parent = &dialog;
    Message_Box::Show(box);
}

}  // namespace

void Apply() {
    Limit_Dialog_Record& dialog = *Limit_Dialog();
    const std::string value = Callback_Support::To_Program_Text(dialog.Value_Spin->get_text().raw());
    const std::string attribute = Callback_Support::To_Program_Text(dialog.Attribute_Entry->get_text().raw());
    const bool remove = dialog.Delete_Radio->get_active();
    // Stored before the attribute name is checked, so the choice is remembered even when nothing
    // is sent.
    Delete_Choice = remove;
    if (Integer_Mode(dialog)) {
        // Starts from the prime form, which the odd and factor kinds replace. Odd with Delete and
        // 15 in the field gives "limit/odd/delete 15".
        std::string verb = remove ? "limit/delete " : "limit ";
        if (dialog.Odd_Radio->get_active()) verb = remove ? "limit/odd/delete " : "limit/odd ";
        if (dialog.Factor_Radio->get_active()) verb = remove ? "limit/equal/delete " : "limit/equal ";
        Callback_Support::Execute_Command(verb + value);
        return;
    }
    const std::optional<Attribute> named = Named_Attribute(dialog);
    if (!named) {
        Scale_Win_Interface::Put_Error(Invalid_Attribute, "");
        return;
    }
    // Decided once, before any command runs, and used again for the pop. A second comparison after
    // "set attribute" could find the two equal and leave the push without its pop.
    const bool other = *named != Scale_Desktop::Current_Attribute;
    if (other) {
        Callback_Support::Execute_Command("push/attribute");
        Callback_Support::Execute_Command("set attribute " + attribute);
    }
    // The equal kind is the default and is replaced by the other three.
    std::string verb = "limit/attribute ";
    if (dialog.Max_Attr_Radio->get_active()) verb = "limit/max_attrib ";
    if (dialog.Min_Attr_Radio->get_active()) verb = "limit/min_attrib ";
    if (dialog.Not_Equal_Radio->get_active()) verb = "limit/not_attrib ";
    Callback_Support::Execute_Command(verb + value);
    if (other) Callback_Support::Execute_Command("pop/attribute");
}

void Set_Widgets() {
    Limit_Dialog_Record& dialog = *Limit_Dialog();
    const bool integers = Integer_Mode(dialog);
    dialog.Attribute_Box->set_sensitive(!integers);
    dialog.Unrationalize_Radio->set_sensitive(integers);
    if (!integers) {
        // The attribute commands have no unrationalize form. Delete stays chosen when the user
        // goes back to an integer kind.
        dialog.Delete_Radio->set_active(true);
        const Glib::RefPtr<Gtk::Adjustment> adjustment = dialog.Value_Spin->get_adjustment();
        adjustment->set_step_increment(0.01);
        adjustment->set_lower(-1000000.0);
        // The value is carried over and only shown differently: 5 becomes 5.00000.
        dialog.Value_Spin->set_digits(5);
    }
    // Only these four kinds have a figure that Scale_Value can take from the scale.
    dialog.Get_Button->set_sensitive(dialog.Prime_Radio->get_active() || dialog.Odd_Radio->get_active() ||
                                     dialog.Max_Attr_Radio->get_active() || dialog.Min_Attr_Radio->get_active());
}

void On_Integer_Kind_Toggled() {
    Limit_Dialog_Record& dialog = *Limit_Dialog();
    const bool prime = dialog.Prime_Radio->get_active();
    Set_Widgets();
    // The handler also runs when one of its radios is released. If the new kind is neither prime
    // nor factor, the field is left to that kind's own setup.
    if (!prime && !dialog.Factor_Radio->get_active()) return;
    int32_t n = Positive_Value(dialog);
    // Walks down to the nearest prime: 9 goes to 8 and then 7. The test for n > 1 ends the search,
    // so 1 stays 1.
    if (prime)
        while (n > 1 && !Integer_Math::Is_Prime(n)) --n;
    Set_Integer_Field(dialog, 1.0, n);
}

void On_Odd_Toggled() {
    Limit_Dialog_Record& dialog = *Limit_Dialog();
    Set_Widgets();
    if (!dialog.Odd_Radio->get_active()) return;
    int32_t n = Positive_Value(dialog);
    // An even positive number is at least 2, so the result stays at 1 or more: 8 gives 7 and 2
    // gives 1. With a step of 2 the arrows then stay on odd numbers.
    if (n % 2 == 0) --n;
    Set_Integer_Field(dialog, 2.0, n);
}

void On_Attribute_Kind_Toggled() { Set_Widgets(); }

void On_Get_From_Scale() {
    Limit_Dialog_Record& dialog = *Limit_Dialog();
    const bool attribute_kind = !dialog.Prime_Radio->get_active() && !dialog.Odd_Radio->get_active();
    const std::optional<Attribute> named = Named_Attribute(dialog);
    // The entry's text matters only to the attribute kinds. A wrong name there does not stop the
    // prime and odd limits from being fetched.
    if (attribute_kind && !named) {
        Error_Box(dialog, Invalid_Attribute);
        return;
    }
    double value = 0.0;
    try {
        // CENTS only fills the argument for the prime and odd kinds, where Scale_Value returns
        // before it looks at the attribute.
        value = Scale_Value(dialog, named.value_or(Attribute::CENTS));
    } catch (const Orvel_Error&) {
        Error_Box(dialog, "Limit in the scale is too high to be computed");
        return;
    }
    dialog.Value_Spin->set_value(value);
    dialog.Value_Spin->grab_focus();
}

}  // namespace Limit_Dialog_Pkg::Callbacks
