// The handlers of the recurrent series and polynomial window.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/new/series_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/random_numbers.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/factors.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"

namespace Series_Dialog_Pkg::Callbacks {

namespace {

// Turns the texts and choices of the window into queued answers and commands, and keeps its
// widgets in step with the chosen kind. Refresh_Kind runs on edits and decides whether OK and
// Apply are available, so Apply can rely on matching counts. Apply and Find_Root queue their
// answers before giving the command, in the order in which it asks for them. On_Show_Convergents
// builds on Find_Root, and Fill_Random writes into the initial entry, which triggers Refresh_Kind
// again.
std::string Text_Of(Gtk::Entry& entry) { return entry.get_text().raw(); }

// The start value of Fill_Random: the entry's whole text as one natural number, blanks allowed
// around it; none for anything else, a number too large for an integer included.
std::optional<int32_t> Natural_Number(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // With at least one non-blank present, the second search cannot fail; " 12 " has first 1 and
    // last 2, which leaves "12".
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so comparing end with the end of the
    // text rejects "1 1" and "3a". The parser accepts a minus sign, hence the check of the first
    // character, which turns away "-3".
    if (error != std::errc{} || end != text.data() + text.size() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    return value;
}

// The verb of POLYNOMIAL for the kind and the value kind.
std::string Verb(const Series_Dialog_Record& dialog, bool polynomial) {
    // Linear values add no qualifier. The radio group allows one active button, so at most one
    // suffix is appended, as in "polynomial/series/cents".
    std::string verb = polynomial ? "polynomial" : "polynomial/series";
    if (dialog.Logarithmic_Radio->get_active()) verb += "/logarithmic";
    if (dialog.Cents_Radio->get_active()) verb += "/cents";
    return verb;
}

}  // namespace

void Refresh_Kind() {
    Series_Dialog_Record& dialog = *Series_Dialog();
    const int m = Callback_Support::Count_Items(Text_Of(*dialog.Coefficient_Entry));
    const int n = Callback_Support::Count_Items(Text_Of(*dialog.Initial_Entry));
    const bool polynomial = dialog.Polynomial_Radio->get_active();
    // A recurrence of order n has n + 1 coefficients: "1 1 1" with "1 1" gives m = 3 and n = 2 and
    // fits. Without n > 0, a single coefficient and an empty initial entry would fit as well.
    const bool fits = n > 0 && m == n + 1;
    // A polynomial takes no initial values, so their count does not hold the buttons back.
    dialog.Ok_Button->set_sensitive(polynomial || fits);
    dialog.Apply_Button->set_sensitive(polynomial || fits);
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Initial_Combo), static_cast<Gtk::Widget*>(dialog.Random_Button),
                                static_cast<Gtk::Widget*>(dialog.Random_Increasing_Button)})
        widget->set_sensitive(!polynomial);
    double lower = 0, upper = 0;
    // set_range replaces both bounds, so the present upper one is read first and handed back
    // unchanged.
    dialog.Size_Spin->get_range(lower, upper);
    std::string tooltip = Orvel_Intl::Translate("Enter the coefficients of the terms, separated by spaces, first may not be 0.") +
                          "\n1 2 3 " + Orvel_Intl::Translate("means");
    if (polynomial) {
        dialog.set_title(Orvel_Intl::Translate("New Polynomial Scale"));
        dialog.Values_Label->set_text(Orvel_Intl::Translate("Coefficients are"));
        dialog.Size_Spin->set_range(1, upper);
        tooltip += ": x^2 + 2x + 3. ";
    } else {
        dialog.set_title(Orvel_Intl::Translate("New Linear Recurrence Series Scale"));
        dialog.Values_Label->set_text(Orvel_Intl::Translate("Initial values are"));
        tooltip += ": x[n] := 2x[n-1] + 3x[n-2]. ";
        if (fits) {
            // The size may not fall below the number of initial values: with 14 of them, a size of
            // 12 is raised to 14. While the counts do not fit, the bounds stay as they were.
            dialog.Size_Spin->set_range(n, upper);
            if (dialog.Size_Spin->get_value_as_int() < n) dialog.Size_Spin->set_value(n);
        }
    }
    tooltip += Orvel_Intl::Translate(
        "Type a name for entry completion. orvel.ini: Series_Dialog_Coef_Excl 1 removes pure octave entries from list");
    Orvel_Tooltips::Set_Tooltip(*dialog.Coefficient_Entry, tooltip);
    // One less than the number of coefficients, so "1 1 1" shows 2; an empty entry shows nothing
    // instead of -1.
    dialog.Order_Label->set_text(m > 0 ? Orvel_Intl::Translate("Order:") + Int_Utilities::Image(m - 1) : "");
}

void Apply() {
    Series_Dialog_Record& dialog = *Series_Dialog();
    const std::vector<std::string> coefficients = Callback_Support::Split_Items(Text_Of(*dialog.Coefficient_Entry));
    const std::vector<std::string> initial = Callback_Support::Split_Items(Text_Of(*dialog.Initial_Entry));
    // These four are stored before the command runs, so they are kept even if it fails, whereas
    // the histories below grow only after success.
    Polynomial_Kind = dialog.Polynomial_Radio->get_active();
    Delete_Unison = dialog.Delete_Unison_Check->get_active();
    Remove_Duplicates = dialog.Unique_Check->get_active();
    Normalize_Result = dialog.Normalize_Check->get_active();
    // As POLYNOMIAL asks: the scale size, the order, each coefficient, then each initial value
    // (a polynomial: one empty answer, its further parameter's default).
    Callback_Support::Queue_Answer(Text_Of(*dialog.Size_Spin));
    // The order tells the command how many coefficients follow. Size 12 with "1 1 1" and "1 1"
    // queues 12, 2, then 1 1 1, then 1 1.
    Callback_Support::Queue_Number(static_cast<int>(coefficients.size()) - 1);
    for (const std::string& coefficient : coefficients) Callback_Support::Queue_Answer(coefficient);
    if (Polynomial_Kind) {
        Callback_Support::Queue_Answer("");
    } else {
        for (const std::string& value : initial) Callback_Support::Queue_Answer(value);
    }
    // Leaving here also protects the scale at hand: after a failed command, "delete 0" and the
    // rest would change a scale this window did not make.
    if (!Dialog_Base::Submit(Verb(dialog, Polynomial_Kind))) return;
    Hist_Combo_Pkg::Remember_Entry(*dialog.Coefficient_Combo, Coefficient_History);
    if (!Polynomial_Kind) Hist_Combo_Pkg::Remember_Entry(*dialog.Initial_Combo, Initial_History);
    // It addresses the pitch by its index, so it runs before the commands that may rearrange the
    // scale.
    if (Delete_Unison) Callback_Support::Execute_Command("delete 0");
    if (Normalize_Result) {
        Callback_Support::Execute_Command("normalize");
    } else if (Remove_Duplicates) {
        Callback_Support::Execute_Command("unique");
    }
    Callback_Support::Show_Scale();
}

bool Find_Root() {
    Series_Dialog_Record& dialog = *Series_Dialog();
    const std::vector<std::string> coefficients = Callback_Support::Split_Items(Text_Of(*dialog.Coefficient_Entry));
    const std::size_t m = coefficients.size();
    // A single coefficient is a constant and has no root to look for.
    if (m < 2) return false;
    const bool polynomial = dialog.Polynomial_Radio->get_active();
    // The recurrence a0 x[n] = a1 x[n-1] + ... + ak x[n-k] has the characteristic polynomial
    // a0 x^k - a1 x^(k-1) - ... - ak: the coefficients after the first change sign.
    std::vector<std::string> rest;
    // The numbers are all converted before anything is queued, so an item that is no number leaves
    // no stray answers behind for a later command.
    for (std::size_t i = 1; i < m; ++i) {
        double value = 0;
        try {
            value = Factors::Value(coefficients[i]).Value;
        } catch (const Orvel_Error&) {
            return false;  // not a number: nothing to solve
        }
        // For a recurrence "1 1 1" becomes 1, -1, -1, that is x^2 - x - 1; as a polynomial the
        // same text keeps its signs and means x^2 + x + 1.
        rest.push_back(Scale_Math::Float_Image(polynomial ? value : -value, 12));
    }
    Callback_Support::Queue_Number(static_cast<int>(m) - 1);
    Callback_Support::Queue_Answer(coefficients.front());
    for (const std::string& value : rest) Callback_Support::Queue_Answer(value);
    // Cents values take the logarithmic form too, as only the linear button is tested. True below
    // means the command was given, not that it succeeded.
    Callback_Support::Execute_Command(dialog.Linear_Radio->get_active() ? "polynomial/solve" : "polynomial/solve/logarithmic");
    return true;
}

void On_Show_Convergents() {
    // The order of the tests matters: success concerns the command just run, so it is asked only
    // if Find_Root gave one.
    if (!Find_Root() || !Dialog_Base::Succeeded()) return;
    // Read only after the solve has succeeded. A ratio of 1.618 in this memory selects $0, one of
    // 0.618 selects $1.
    const bool above_unison = Scale_Desktop::Pitch_Memory(0).Ratio() >= 1.0;
    Callback_Support::Execute_Command(above_unison ? "convergents/logarithmic $0" : "convergents/logarithmic $1");
}

void Fill_Random(int low) {
    Series_Dialog_Record& dialog = *Series_Dialog();
    // Widened before taking the absolute value, because the smallest 32-bit integer has no
    // positive counterpart in 32 bits. A setting of -4 acts like 4.
    const int64_t setting = std::llabs(static_cast<int64_t>(Orvel_Ini::Get_Integer("Series_Random_Max", 4)));
    // The lower limit of 1 keeps low <= high for increasing values, and lets the loop below end:
    // with steps of 0 alone the last value would stay 0 for ever.
    const int32_t high = static_cast<int32_t>(std::clamp<int64_t>(setting, 1, std::numeric_limits<int32_t>::max()));
    const int k = Callback_Support::Count_Items(Text_Of(*dialog.Coefficient_Entry)) - 1;
    if (k < 1) return;
    std::optional<int32_t> start;
    // With one value to fill, the entry is ignored; a start of 0 would be the whole series and the
    // loop would never end.
    if (k > 1) start = Natural_Number(Text_Of(*dialog.Initial_Entry));
    std::vector<int64_t> values;
    // Values never decrease and start at 0 or more, so a last value of 0 means that all are 0, and
    // the draw is repeated.
    do {
        values.clear();
        int64_t value = start.value_or(0);
        // A given start is itself the first value; without one, the first value is already a
        // random step up from 0. Start 3 with k = 3 and steps 2 and 0 gives 3 5 5.
        if (start) values.push_back(value);
        while (static_cast<int>(values.size()) < k) {
            value += Random_Numbers::Random_Integer(low, high);
            values.push_back(value);
        }
    } while (values.back() == 0);
    // Room for 5 characters a value and 32 more; a value beyond it shows as asterisks to its end.
    const std::size_t room = 5 * static_cast<std::size_t>(k) + 32;
    std::string text;
    for (const int64_t value : values) {
        const std::string image = " " + std::to_string(value);
        if (text.size() + image.size() > room) {
            // The text never exceeds room at this point, so the unsigned subtraction cannot wrap
            // around.
            text.append(room - text.size(), '*');
            break;
        }
        text += image;
    }
    // Each value brought a leading blank, and the first is dropped here; k is at least 1, so there
    // is one to drop. The new text has k items, which makes the counts fit and enables OK.
    dialog.Initial_Entry->set_text(text.substr(1));
}

void On_Clear() {
    Series_Dialog_Record& dialog = *Series_Dialog();
    // Each cleared text triggers Refresh_Kind; with both counts at 0 a recurrence can no longer be
    // applied.
    dialog.Coefficient_Entry->set_text("");
    dialog.Initial_Entry->set_text("");
    dialog.Coefficient_Entry->grab_focus();
}

}  // namespace Series_Dialog_Pkg::Callbacks
