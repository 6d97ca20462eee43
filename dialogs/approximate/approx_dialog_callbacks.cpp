// The handlers of the "Approximate" dialog.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/scale_desktop.hpp"
#include "dialogs/approximate/approx_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/scale_spin.hpp"
#include "gui/window_registry.hpp"
#include "handlers/common/scale_callbacks_settings.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/scale_attribute.hpp"
#include "model/scale_math.hpp"

namespace Approx_Dialog_Pkg::Callbacks {

namespace {

using Scale_Attribute::Attribute;
using Orvel_Intl::Translate;

// The prime limit as typed: a whole decimal number of 0 or more, blanks around it allowed.
std::optional<int32_t> Whole_Number(std::string_view text) {
    // Blanks are cut at both ends only, so " 7 " gives 7, while "7 5" stops the parse at the inner
    // blank and is refused. Text that is empty or all blanks has no first character to find and
    // returns nullopt before substr could be given npos.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // from_chars takes no leading plus sign, so one is removed by hand: "+7" becomes "7". A lone
    // "+" leaves an empty text, which fails below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the whole text, so "7a" fails although 7 was read, and a number beyond
    // int32_t fails through the error code. The test for '-' also catches "-0", whose value alone
    // would pass, and "+-0".
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '-' || value < 0)
        return std::nullopt;
    return value;
}

// An attribute that APPROXIMATE can weigh and optimise: a numeric one up to WILSON.
bool Usable(Attribute a) { return a <= Attribute::WILSON && Scale_Attribute::Is_Numeric(a); }

void Illegal_Parameter() { Scale_Win_Interface::Put_Error("Illegal parameter", ""); }

}  // namespace

// Builds the command from left to right: first the qualifiers, then their arguments in the fixed
// order D or K, then N. With a limit of 7 and weighting it sends "approximate/limited/weighted 7".
// Every refused input returns before Execute_Command, so no partial line is sent. The dialog must
// exist, as the pointer is dereferenced without a test.
void Apply() {
    Approx_Dialog_Record& dialog = *Approx_Dialog();
    const double resolution = dialog.Resolution_Spin->get_value();
    // The option states are stored before any input is checked, so a refused limit or octave still
    // leaves them as the next window's starting states.
    Limited = dialog.Limited_Check->get_active();
    Consistent = dialog.Consistent_Check->get_active();
    Floats_Only = dialog.Floats_Only_Check->get_active();
    Simplify = dialog.Simplify_Check->get_active();
    Weighted = dialog.Weighted_Check->get_active();

    std::string line = "approximate";
    int32_t limit = 0;
    if (Limited) {
        const std::optional<int32_t> typed =
            Whole_Number(Callback_Support::To_Program_Text(dialog.Limit_Entry->get_text().raw()));
        if (!typed) return Illegal_Parameter();
        // Prime_Limit changes only here, after a successful parse. A refused text, or an Apply
        // without the limit, keeps the earlier number.
        limit = *typed;
        Prime_Limit = limit;
        line += "/limited";
    }
    if (Consistent) line += "/consistent";
    if (Floats_Only) line += "/floats_only";
    if (Simplify) line += "/mould";
    if (Weighted && !Consistent) line += "/weighted";
    // Co_nsistent is tested first, so D takes the place of K should both options be on.
    // On_Simplify_Toggled normally keeps them apart by clearing Co_nsistent.
    if (Consistent) {
        Pitches::Pitch octave;
        try {
            octave = Callback_Support::Get_Pitch(
                Callback_Support::To_Program_Text(dialog.Octave_Entry->get_text().raw()), &dialog);
        } catch (const Scale_Desktop::PARAMETER_ERROR&) {
            return;  // the box has said what is wrong
        }
        // A formal octave of size 0 (1/1) has no steps per 2/1.
        const double size = Pitches::Log2_Of(octave);
        // The condition is written as a negated "good" case so that a ratio that is not a number,
        // for which every comparison is false, is refused as well.
        if (!(size != 0.0 && octave.Ratio() > 0.0)) return Illegal_Parameter();
        try {
            // Converts steps per formal octave to steps per 2/1. A resolution of 13 with 3/1 gives
            // 13 / 1.584963, about 8.202087; with 2/1 the size is 1 and the resolution goes
            // through unchanged.
            line += " " + Scale_Math::Float_Image(resolution / size, 6);
        } catch (const Orvel_Error&) {
            return Illegal_Parameter();
        }
    } else if (Simplify) {
        line += " " + std::to_string(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Comma_Scale));
    }
    if (Limited) line += " " + std::to_string(limit);
    Callback_Support::Execute_Command(line);
}

// Takes the two states as arguments, so Update and On_Limited_Toggled share it. It shows the
// difference line for either option, but only the limit makes the combo usable.
void Set_Limit_Widgets(bool limited, bool simplify) {
    Approx_Dialog_Record* dialog = Approx_Dialog();
    if (dialog == nullptr) return;
    dialog->Limit_Combo->set_sensitive(limited);
    if (limited || simplify) {
        dialog->Max_Diff_Label->set_text(Scale_Desktop::Max_Diff == 0.0
                                             ? Translate("Maximum difference: none")
                                             : Translate("Maximum difference: ") +
                                                   Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, true));
        dialog->Max_Diff_Label->show();
    } else {
        dialog->Max_Diff_Label->hide();
    }
}

// Derives the widgets' state from the check buttons and the desktop settings, so it can be
// repeated at any time. Without an open dialog it does nothing, which a refresh from outside
// needs.
void Update() {
    Approx_Dialog_Record* dialog = Approx_Dialog();
    if (dialog == nullptr) return;
    Set_Limit_Widgets(dialog->Limited_Check->get_active(), dialog->Simplify_Check->get_active());
    const bool consistent = dialog->Consistent_Check->get_active();
    dialog->Resolution_Spin->set_sensitive(consistent);
    dialog->Steps_Box->set_sensitive(consistent);
    // This must come before the state of the weighting is read below, so that "weighted" is true
    // whenever "consistent" is. Switching Co_nsistent off makes the check usable again but does
    // not clear it.
    if (consistent) dialog->Weighted_Check->set_active(true);
    dialog->Weighted_Check->set_sensitive(!consistent);
    const bool weighted = dialog->Weighted_Check->get_active();
    const bool simplify = dialog->Simplify_Check->get_active();
    if (!consistent && !weighted && !simplify) {
        dialog->Attribute_Box->hide();
    } else {
        dialog->Attribute_Label->set_text(Translate("Current attribute is ") +
                                          Scale_Attribute::Attrib_Util::Image(Scale_Desktop::Current_Attribute, 0));
        dialog->Attribute_Box->show();
    }
    if (consistent || weighted) {
        dialog->Weighting_Label->set_text(Translate("Current weighting factor is ") +
                                          Scale_Math::Float_Image(Scale_Callbacks::Weighting_Factor, 6));
        dialog->Weighting_Label->show();
    } else {
        dialog->Weighting_Label->hide();
    }
    // With none of the three options on, no attribute is needed and any current one will do.
    // Otherwise Usable compares by position in the enumeration, so the order of the Attribute
    // values up to WILSON matters here.
    const bool usable = (!consistent && !weighted && !simplify) || Usable(Scale_Desktop::Current_Attribute);
    dialog->Attribute_Label->set_name(usable ? "" : "red_text");
    Scale_Spin_Pkg::On_Value_Changed(*dialog->Comma_Scale);
    const bool enabled = usable && (!simplify || Scale_Spin_Pkg::Get_Scale_Number(*dialog->Comma_Scale) != 0);
    dialog->Ok_Button->set_sensitive(enabled);
    dialog->Apply_Button->set_sensitive(enabled);
}

// The prime limit affects neither the attribute line nor OK and Apply, so the limit widgets are
// refreshed without a full Update.
void On_Limited_Toggled() {
    Approx_Dialog_Record& dialog = *Approx_Dialog();
    const bool active = dialog.Limited_Check->get_active();
    dialog.Limit_Combo->set_sensitive(active);
    Set_Limit_Widgets(active, dialog.Simplify_Check->get_active());
}

void On_Simplify_Toggled() {
    Approx_Dialog_Record& dialog = *Approx_Dialog();
    const bool active = dialog.Simplify_Check->get_active();
    dialog.Comma_Scale->set_sensitive(active);
    for (Gtk::CheckButton* check : {dialog.Limited_Check, dialog.Consistent_Check, dialog.Floats_Only_Check})
        check->set_sensitive(!active);
    // Switching Simplify off again makes the three checks usable but does not bring back their
    // earlier states. Weighted is left alone in both directions.
    if (active)
        for (Gtk::CheckButton* check : {dialog.Limited_Check, dialog.Consistent_Check, dialog.Floats_Only_Check})
            check->set_active(false);
    // Comes last so that it works from the cleared checks. Called earlier, it could still see
    // Co_nsistent on and force the weighting on.
    Update();
}

// Returning false lets GTK pass the event on to other handlers, also after the left button (1) has
// opened the window.
bool On_Attribute_Clicked(const GdkEventButton* event) {
    if (event != nullptr && event->button == 1) Window_Registry::Show("Option_Dialog_Pkg", {"20"});
    return false;
}

}  // namespace Approx_Dialog_Pkg::Callbacks
