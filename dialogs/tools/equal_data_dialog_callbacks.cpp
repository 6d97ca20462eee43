// The handlers of the "Properties of Equal Temperament" dialog.
#include <string>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/tools/equal_data_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Equal_Data_Dialog_Pkg::Callbacks {

namespace {

// The field's upper bound when it holds a limit rather than a degree.
constexpr double Large_Bound = 1000000;
// The superparticular commas are searched up to this prime limit.
constexpr double Super_Bound = 41;

// True for the two options under which Fifth_Spin holds a scale degree. Under the others it holds
// a limit or, for the misfit numbers, is greyed.
bool Data_Option(const Equal_Data_Dialog_Record& dialog) {
    return dialog.Data_Radio->get_active() || dialog.Basic_Radio->get_active();
}

// GTK sets both bounds in one call, so the lower one is read and passed back unchanged. A value
// above the new upper bound is cut to it, which also emits value_changed.
void Set_Upper(Gtk::SpinButton& spin, double upper) {
    double lower = 0, old_upper = 0;
    spin.get_range(lower, old_upper);
    spin.set_range(lower, upper);
}

// An empty text switches the tooltip off; otherwise the information line would go on showing the
// one of the previous option.
void Set_Tooltip(Gtk::Widget& widget, std::string_view text) {
    if (text.empty())
        widget.set_has_tooltip(false);
    else
        Orvel_Tooltips::Set_Tooltip(widget, text);
}

// The fifth degree B of N steps in 2/1 for which twelve fifths exceed seven octaves by u steps,
// u in -5 .. 6.
int Basic_Fifth(int n) {
    // Adding 12 before the second remainder brings a negative n into 0 .. 11 as well.
    const int m = ((n % 12) + 12) % 12;
    // B must satisfy 12 * B = 7 * n + u, so u has to equal -7 * n modulo 12, which is the same as
    // 5 * n.
    int u = (5 * m) % 12;
    // Moves 7 .. 11 to -5 .. -1, which keeps the sum below divisible by 12. For n = 19, m is 7 and
    // u goes from 11 to -1, giving (133 - 1) / 12 = 11; for n = 17, u is 1 and the degree 10.
    if (u >= 7) u -= 12;
    return (7 * n + u) / 12;
}

}  // namespace

std::string Octave_Text() {
    const std::string text = Equal_Data_Dialog()->Octave_Entry->get_text().raw();
    return text.empty() ? "2" : text;
}

// For 2/1 in 12 steps this is 1 / 12, about 0.0833; for 3/1 in 13 steps it is 1.585 / 13, about
// 0.1219.
double Step_Size() {
    const std::string octave = Octave_Text();
    return Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(octave))) / Equal_Data_Dialog()->Division_Spin->get_value();
}

// Called by Update and directly by the degree field's signal, so it computes the step itself and
// handles an unreadable octave itself. Degree 7 of 12 steps in 2/1 is 7 / 12 of an octave, 700
// cents.
void Update_Fifth_Label() {
    Equal_Data_Dialog_Record& dialog = *Equal_Data_Dialog();
    if (!Data_Option(dialog)) {
        dialog.Fifth_Size_Label->set_text("");
        return;
    }
    try {
        dialog.Fifth_Size_Label->set_text(Scale_Math::Cents_Image(Step_Size() * dialog.Fifth_Spin->get_value(), 5, true));
    } catch (const Orvel_Error&) {
        dialog.Fifth_Size_Label->set_text("");
    }
}

void Update() {
    Equal_Data_Dialog_Record& dialog = *Equal_Data_Dialog();
    Gtk::SpinButton& fifth = *dialog.Fifth_Spin;
    try {
        // Computed before anything is changed: if the octave cannot be read, the range and value
        // of the fifth field stay as they were.
        const double step = Step_Size();
        if (dialog.Vanish_Radio->get_active()) {
            // Both values are in octaves. With Max_Diff at 0 and 12 steps in 2/1 the limit shown
            // is 2 / 12 of an octave, 200 cents.
            const double largest = Scale_Desktop::Max_Diff == 0.0 ? 2 * step : Scale_Desktop::Max_Diff;
            dialog.Info_Label->set_text(Orvel_Intl::Translate("Maximum comma size: ") + Scale_Math::Cents_Image(largest, 4, true));
            Set_Upper(fifth, Large_Bound);
        } else if (dialog.Super_Radio->get_active()) {
            // A larger number left by another option, say 100, comes down to 41; a smaller one is
            // kept.
            Set_Upper(fifth, Super_Bound);
            if (fifth.get_value() > Super_Bound) fifth.set_value(Super_Bound);
            dialog.Info_Label->set_text("");
        } else if (Data_Option(dialog)) {
            const int best = Scale_Math::Rounded_Quotient(Scale_Math::Log2(1.5), step);
            // The degree nearest to 2/1, which differs from the division when the formal octave is
            // another interval: 3/1 in 13 steps gives 8. The range and the basic fifth are based
            // on this degree, not on the division.
            const int octave = Scale_Math::Rounded_Quotient(1.0, step);
            // The bound is set before the value, or going from 12 to 31 steps would cut the best
            // fifth 18 to the old bound 12. The minimum of 1 covers steps so large that 2/1 rounds
            // to degree 0.
            Set_Upper(fifth, std::max(octave, 1));
            fifth.set_value(best);  // every update resets the field to the best fifth
            dialog.Info_Label->set_text(Orvel_Intl::Translate("Basic fifth degree: ") + Int_Utilities::Image(Basic_Fifth(octave)));
        } else {
            Set_Upper(fifth, Large_Bound);
            dialog.Info_Label->set_text("");
        }
    } catch (const Orvel_Error&) {
        // An unreadable formal octave or a step of zero: nothing to show.
        dialog.Info_Label->set_text("");
        dialog.Fifth_Size_Label->set_text("");
        return;
    }
    // Needed although the field has its own signal: a slightly changed octave can leave the best
    // degree at 7, which emits nothing, while its size in cents does change. Under the other
    // options the call empties the label.
    Update_Fifth_Label();
}

// A switch between two connected buttons runs this twice, so everything is derived from the
// present state of the buttons and none of it from which one sent the signal.
void On_Option_Toggled() {
    Equal_Data_Dialog_Record& dialog = *Equal_Data_Dialog();
    const bool consistent = dialog.Consistent_Radio->get_active();
    const bool misfit = dialog.Misfit_Radio->get_active();
    const bool storing = dialog.Super_Radio->get_active() || dialog.Vanish_Radio->get_active();
    // The search for consistent divisions covers many of them, and Apply sends no division with
    // it. In the same way the misfit command takes no fifth, so those widgets are greyed below.
    dialog.Division_Spin->set_sensitive(!consistent);
    dialog.Division_Label->set_sensitive(!consistent);
    dialog.Fifth_Label->set_sensitive(!misfit);
    dialog.Fifth_Spin->set_sensitive(!misfit);
    dialog.Fifth_Box->set_sensitive(!misfit);
    dialog.Steps_Label->set_sensitive(storing || dialog.Val_Radio->get_active());
    dialog.Steps_Spin->set_sensitive(storing);

    // These texts suit the data options. The misfit option changes only the help subject, since
    // its field is greyed.
    std::string_view label = "_Best fifth degree:";
    std::string_view field_tooltip = "Scale degree to use as alternative best fifth, if changed";
    std::string_view subject = "EQUALTEMP/DATA";
    std::string_view info_tooltip = {};
    // A limit set here may exceed the bound of a degree that the previous option left: the bound
    // is raised first, so that the value is not cut to the division's size.
    const auto set_limit = [&dialog](int value) {
        Set_Upper(*dialog.Fifth_Spin, Large_Bound);
        dialog.Fifth_Spin->set_value(value);
    };
    if (dialog.Vanish_Radio->get_active()) {
        label = "Prime _limit:";
        field_tooltip = "Maximum prime factor of the commas. If number not prime, next one assumed";
        subject = "EQUALTEMP/VANISH";
        info_tooltip = "Change with SET MAXDIFF or Edit:Options:Approximation. If it's 0.0 then the limit is 2 times the step size";
    } else if (dialog.Super_Radio->get_active()) {
        label = "Prime _limit:";
        field_tooltip = "Maximum prime factor of the commas. If number not prime, next one assumed";
        subject = "EQUALTEMP/SUPER";
    } else if (dialog.Val_Radio->get_active()) {
        label = "Prime _limit:";
        field_tooltip = "Maximum prime element of the val. If number not prime, next one assumed";
        subject = "EQUALTEMP/VAL";
        // The setting is an index into the primes, whereas the field and the command work with the
        // prime itself.
        set_limit(Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index));
    } else if (consistent) {
        label = "_Limit:";
        field_tooltip = "Minimum consistency limit harmonic";
        subject = "EQUALTEMP/CONSISTENT";
        set_limit(4);
    } else if (misfit) {
        subject = "EQUALTEMP/MISFIT";
    } else {
        info_tooltip = "Fifth for which the Pythagorean comma is -5 .. 6";
    }
    dialog.Fifth_Label->set_text_with_mnemonic(Orvel_Intl::Translate(label));
    Orvel_Tooltips::Set_Tooltip(*dialog.Fifth_Spin, field_tooltip);
    dialog.Set_Help_Subject(subject);
    Set_Tooltip(*dialog.Info_Event_Box, info_tooltip);
    // Comes last, because it fits the range to the new option and, for a data option, replaces a
    // limit left in the field by the best fifth.
    Update();
}

void Apply() {
    Equal_Data_Dialog_Record& dialog = *Equal_Data_Dialog();
    // The focus leaving a spin button gives it its typed value (the frame has taken the focused
    // one's before this runs).
    dialog.Division_Spin->grab_focus();
    // The division goes out as displayed text, so its decimals reach the command when the
    // fractional check is on, as in 12.50000.
    const std::string division = dialog.Division_Spin->get_text().raw();
    // The commands below append this with no blank written before it, so they depend on the text
    // Int_Utilities::Image returns to keep it apart from the preceding word.
    const std::string fifth = Int_Utilities::Image(dialog.Fifth_Spin->get_value_as_int());
    const std::string octave = Octave_Text();
    const std::string steps = dialog.Steps_Spin->get_text().raw();
    if (dialog.Consistent_Radio->get_active()) {
        Callback_Support::Execute_Command("equaltemp/consistent" + fifth + " " + octave);
    } else if (dialog.Vanish_Radio->get_active()) {
        // The stored commas are sorted, unless the command failed and stored nothing.
        if (Dialog_Base::Submit("equaltemp/vanish " + division + fifth + " " + octave + " " + steps,
                                Dialog_Base::Success_Test::Command_Failed))
            Callback_Support::Execute_Command("sort");
    } else if (dialog.Super_Radio->get_active()) {
        Callback_Support::Execute_Command("equaltemp/super " + division + fifth + " " + octave + " " + steps);
    } else if (dialog.Misfit_Radio->get_active()) {
        Callback_Support::Execute_Command("equaltemp/misfit " + division + " " + octave);
    } else if (dialog.Val_Radio->get_active()) {
        Callback_Support::Execute_Command("equaltemp/val " + division + " " + octave + fifth);
    } else {
        const bool basic = dialog.Basic_Radio->get_active();
        // Set only in this branch, so calculating with any of the other five options leaves the
        // data option for the next window alone.
        Full_Data = !basic;
        Callback_Support::Execute_Command((basic ? "equaltemp/shortdata " : "equaltemp/data ") + division + " " + octave + fifth);
    }
}

void On_Fractional_Toggled() {
    Equal_Data_Dialog_Record& dialog = *Equal_Data_Dialog();
    dialog.Division_Spin->set_digits(dialog.Fractional_Check->get_active() ? 5 : 0);
}

void On_Show_Notations_Clicked() {
    const double division = Equal_Data_Dialog()->Division_Spin->get_value();
    // Dividing by 1.0 rounds a fractional division to a whole number, so 18.7 asks for the
    // notations of 19.
    Callback_Support::Execute_Command("show notation" + Int_Utilities::Image(Scale_Math::Rounded_Quotient(division, 1.0)));
}

void On_Tips_Clicked() { Window_Registry::Show("Tip_Dialog_Pkg", {"-3"}); }

bool On_Info_Button_Press(GdkEventButton*) {
    // The options window at its field "Ma_ximum difference in cents:".
    Equal_Data_Dialog_Record* dialog = Equal_Data_Dialog();
    // The pointer is tested here because this handler is connected through Guarded, not through
    // While_Open like the other signal handlers.
    if (dialog != nullptr && dialog->Vanish_Radio->get_active()) Window_Registry::Show("Option_Dialog_Pkg", {"23"});
    return false;
}

}  // namespace Equal_Data_Dialog_Pkg::Callbacks
