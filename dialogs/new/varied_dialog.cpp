// Building the "New Varied Interval Scale" window, and its range of first intervals.
#include "dialogs/new/varied_dialog.hpp"

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/factor_pitch.hpp"

namespace Varied_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Owns the one window of this kind; the handlers reach it through Varied_Dialog().
Dialog_Base::Instance<Varied_Dialog_Record> The_Dialog;

// The group is passed by reference because each new button joins it; handing the same group to all
// five calls is what makes the kinds exclude each other.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    return radio;
}

Gtk::SpinButton* New_Step_Spin(double value, std::string_view tooltip) {
    // The page size, the last number, is 0 because GTK takes it off the upper bound of what can be
    // reached. The arrows move by 1, but four decimals are shown, so a step such as 0.5 can be
    // typed. Negative steps are allowed, as the denominator's initial -1 needs.
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, -1000000, 1000000, 1, 10, 0), 0.6, 4));
    spin->set_width_chars(8);
    spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*spin, tooltip);
    return spin;
}

std::string Trimmed_Image(const Pitches::Pitch& p) {
    std::string image = Pitches::Image(p, true, 3);
    // Takes off leading blanks, so that the hint has single blanks around its bounds. For an image
    // of blanks only, the search gives npos and everything is erased.
    image.erase(0, image.find_first_not_of(' '));
    return image;
}

}  // namespace

// The bounds follow from the sum of an arithmetic series: N steps that run evenly from a first to
// a last one add up to N * (first + last) / 2. When the last step has shrunk to nothing, the first
// is 2 * total / N, which is the far bound; when the first is nothing, it is 1/1. The total is O -
// 1 for frequencies, log O for logarithms and 1/O - 1 for lengths. A first interval beyond these
// bounds makes the steps change direction within the scale.
std::string Monotonic_Range(int kind, int n, const std::string& octave) {
    using Factors::Factor;
    const Pitches::Pitch o = Scale_Desktop::Pitch_Parameter(octave);
    const Factor one = Factors::One;
    // Computed as an exact fraction, 1/6 for N = 12, so that ratios stay ratios. N must not be 0;
    // the division spin starts at 1.
    const Factor two_over_n = Factors::Divide(Factors::Two, Factors::From_Integer(n));
    Pitches::Pitch high = o;
    // For N = 2 all three formulas come down to O itself. Leaving them out keeps O as it was read,
    // where the logarithmic branch would turn it into a real number.
    if (n != 2) {
        if (kind == 1) {
            // For O = 2/1 and N = 12 this is 2 to the power 1/6, or 200 cents. Such a root is in
            // general no ratio, hence a real pitch.
            high = Pitches::Pitch::Make_Real(std::exp2(2.0 * Pitches::Log2_Of(o) / n));
        } else if (kind == 0) {
            // For O = 2/1 and N = 12: 1 + 1/6 * (2 - 1) = 7/6.
            high = Factor_Pitch::To_Pitch(one + two_over_n * (Factor_Pitch::To_Factor(o) - one));
        } else {
            // The frequency formula applied to string lengths, then inverted back to an interval.
            // For O = 2/1 and N = 12: 1 / (1 + 1/6 * (1/2 - 1)) = 1 / (11/12) = 12/11.
            high = Factor_Pitch::To_Pitch(one / (one + two_over_n * (one / Factor_Pitch::To_Factor(o) - one)));
        }
    }
    Pitches::Pitch low = Pitches::Unison;
    // With a formal octave below 1/1 the computed bound lies below unison too: O = 1/2 and N = 12
    // give 11/12 for the frequencies, shown as "11/12 .. 1/1".
    if (high < low) std::swap(low, high);
    return Orvel_Intl::Translate("Monotonic range:") + " " + Trimmed_Image(low) + " .. " + Trimmed_Image(high);
}

Varied_Dialog_Record* Varied_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Varied Interval Scale",
                          .help_subject = Equaltemp_Subjects,
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    Varied_Dialog_Record& dialog = *The_Dialog;
    Gtk::Grid& table = dialog.Add_Table("Parameters");

    dialog.Division_Spin = Gtk::manage(
        new Gtk::SpinButton(Gtk::Adjustment::create(12, 1, Scale_Desktop::Max_Scale_Size(), 1, 10, 0), 0.6, 0));
    dialog.Division_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Division_Spin, "Number of intervals to divide the formal octave by");
    table.attach(*Dialog_Base::New_Label_For("_Division:", *dialog.Division_Spin), 0, 0);
    table.attach(*dialog.Division_Spin, 1, 0);

    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    dialog.Octave_Entry->set_width_chars(14);
    table.attach(*Dialog_Base::New_Label_For("_Formal octave:", *dialog.Octave_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    dialog.First_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.First_Entry);
    dialog.First_Entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.First_Entry, "If omitted, the frequency, log frequency or length steps are equal. So "
                                                     "becoming a harmonic, equal tempered or subharmonic scale");
    dialog.First_Label = Dialog_Base::New_Label_For("First _interval:", *dialog.First_Entry);
    dialog.Range_Label = Gtk::manage(new Gtk::Label());
    // Reserves 220 pixels of width, so the column does not collapse when Update_Range empties the
    // hint; -1 leaves the height to the label.
    dialog.Range_Label->set_size_request(220, -1);
    dialog.Range_Label->set_selectable(true);
    table.attach(*dialog.First_Label, 0, 2);
    table.attach(*dialog.First_Entry, 1, 2);
    table.attach(*dialog.Range_Label, 2, 2);

    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    dialog.Add_Frame("Kind").add(*kinds);
    Gtk::RadioButton::Group kind;
    dialog.Frequency_Radio = New_Radio(kind, "Fre_quency series", "Interval frequency ratios are an arithmetic series");
    dialog.Logarithm_Radio = New_Radio(kind, "_Logarithm series", "Logarithmic interval sizes are an arithmetic series");
    dialog.Length_Radio = New_Radio(kind, "_String length series", "Inverse of interval frequency ratios are an arithmetic series");
    dialog.Over_Under_Radio = New_Radio(kind, "_Varied over/undertone series",
                                        "Numerators and denominators are varied simultaneously by the given steps");
    dialog.Most_Equal_Radio = New_Radio(kind, "_Most equal over/undertone series",
                                        "Linear fractional transformation as equal temperament approximation");
    // The two spins and their labels share one box, so Update_Range can switch all four with a
    // single call.
    dialog.Steps_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    dialog.Num_Step_Spin = New_Step_Spin(1, "Increment of the numerator for successive scale degrees");
    dialog.Den_Step_Spin = New_Step_Spin(-1, "Increment of the denominator for successive scale degrees");
    dialog.Steps_Box->pack_start(*Dialog_Base::New_Label_For("n_um step:", *dialog.Num_Step_Spin), false, false, 0);
    dialog.Steps_Box->pack_start(*dialog.Num_Step_Spin, false, false, 0);
    dialog.Steps_Box->pack_start(*Dialog_Base::New_Label_For("d_en step:", *dialog.Den_Step_Spin), false, false, 0);
    dialog.Steps_Box->pack_start(*dialog.Den_Step_Spin, false, false, 0);
    auto* over_under_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
    over_under_row->pack_start(*dialog.Over_Under_Radio, false, false, 0);
    over_under_row->pack_start(*dialog.Steps_Box, false, false, 0);
    for (Gtk::Widget* row : std::initializer_list<Gtk::Widget*>{dialog.Frequency_Radio, dialog.Logarithm_Radio,
                                                                dialog.Length_Radio, over_under_row, dialog.Most_Equal_Radio})
        kinds->pack_start(*row, false, false, 0);
    // The position in this array is the kind's number, so the order must agree with Varied_Kind
    // and with the tests in On_Kind_Toggled.
    Gtk::RadioButton* const radios[] = {dialog.Frequency_Radio, dialog.Logarithm_Radio, dialog.Length_Radio,
                                        dialog.Over_Under_Radio, dialog.Most_Equal_Radio};
    // Restores the last kind, for instance 3 for the varied over/undertone series; a number
    // outside the array falls back to the first button. This is done before the handlers are
    // connected, so it does not run On_Kind_Toggled while the window is half built.
    radios[Varied_Kind >= 0 && Varied_Kind <= 4 ? Varied_Kind : 0]->set_active(true);

    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Varied_Normalize);
    dialog.Normalize_Check = normalize.check;
    normalize.row->set_border_width(5);
    dialog.Content().pack_start(*normalize.row, false, false, 0);

    for (Gtk::RadioButton* radio : radios) radio->signal_toggled().connect(Guarded([] { Callbacks::On_Kind_Toggled(); }));
    dialog.Division_Spin->signal_value_changed().connect(Guarded([] { Callbacks::Update_Range(); }));
    dialog.Octave_Entry->signal_changed().connect(Guarded([] { Callbacks::Update_Range(); }));
    // Nothing has fired a handler so far, so the hint, the sensitivity of the fields and the help
    // subject get their first state here.
    Callbacks::Update_Range();
    dialog.Main_Entry = dialog.Division_Spin;
    dialog.Show();
}

void Install() { The_Dialog.Install("Varied_Dialog_Pkg", Show_Dialog); }

}  // namespace Varied_Dialog_Pkg
