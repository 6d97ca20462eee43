// Building the "New Harmonic Scale" window, and the count of its tones.
#include "dialogs/new/harm_dialog.hpp"

#include "construct/make_scale.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_math.hpp"
#include "model/scale_utilities.hpp"

namespace Harm_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

Dialog_Base::Instance<Harm_Dialog_Record> The_Dialog;

// The last adjustment argument, the page size, must stay 0: GTK limits a value to the upper bound
// less the page size, so any other number would put the top of the range out of reach. Five digits
// match the five decimals used in the command line.
Gtk::SpinButton* New_Spin(double value, double lower, double upper, double page) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, lower, upper, 1, page, 0), 1.0, 5));
    spin->set_numeric(true);
    return spin;
}

// The group is passed by reference and grows with each button made. The first button made in an
// empty group starts active, so the order of the calls decides the default.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    return radio;
}

// A value as HARMONIC reads it: a number, decimals as an exact ratio.
Pitches::Pitch Value_Of(const std::string& text) { return Scale_Desktop::Pitch_Or_Zero_Parameter(Text_View(text), true); }

}  // namespace

// The count comes from really building the scale in a local object, so the current scale is not
// touched. First and last pass through the same five-decimal text that Apply writes, and so are
// rounded in the same way as in the command. Exceptions are left to Update_Count, which turns them
// into a red message.
int32_t Tone_Count(double first, double last, const std::string& step, bool arithmetic, bool surd, bool normalize) {
    const Pitches::Pitch low = Value_Of(Scale_Math::Float_Image(first, 5));
    const Pitches::Pitch high = Value_Of(Scale_Math::Float_Image(last, 5));
    const Pitches::Pitch third = Value_Of(step);
    // The capacity is that of the desktop's scales, so too long a series overflows here as well.
    Scale_Bounded::Scale scale(Scale_Desktop::Max_Scale_Size());
    if (surd) {
        Make_Scale::Surd_Division(scale, low, high, third);
    } else {
        // The arguments stand in another order than for Surd_Division: last, step, first. Swapping
        // them would compile without a warning, since all three have the same type.
        Make_Scale::Harmonic_Division(scale, high, third, low, false, arithmetic);
    }
    // The length is read after this step, so the count includes whatever the reduction does to the
    // scale.
    if (normalize) Scale_Utilities::Set_Period(scale, Pitches::Octave);
    return Scale_Bounded::Length(scale);
}

Harm_Dialog_Record* Harm_Dialog() { return The_Dialog.get(); }

// The widgets are built with the values kept from the last Apply, then the signals are connected,
// and only then does Set_Kind run once by hand to fill the label, the range and the count. Setting
// up the fields therefore starts no counting on a window that is not complete.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Harmonic Scale", .help_subject = "HARMONIC", .apply = Callbacks::Apply})) return;
    Harm_Dialog_Record& dialog = *The_Dialog;
    Gtk::Grid& table = dialog.Add_Table("Parameters");

    dialog.First_Spin = New_Spin(Harm_First, 0, 1000000, 10);
    dialog.First_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.First_Spin, "The first harmonic goes to degree 0, if not higher than the last harmonic");
    dialog.Last_Spin = New_Spin(Harm_Last, 0, 1000000, 10);
    dialog.Last_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Last_Spin, "May be lower than first harmonic, then the scale will be subharmonic");
    dialog.Swap_Button = Calc_Button_Pkg::Gtk_New("S_wap", "swap.png");
    table.attach(*Dialog_Base::New_Label_For("_First harmonic:", *dialog.First_Spin), 0, 0);
    table.attach(*dialog.First_Spin, 1, 0);
    table.attach(*dialog.Swap_Button, 2, 0, 1, 2);
    table.attach(*Dialog_Base::New_Label_For("_Last harmonic:", *dialog.Last_Spin), 0, 1);
    table.attach(*dialog.Last_Spin, 1, 1);

    // The lower bound of 1 suits the skip step. Set_Kind lowers it to 0 for the constant term of a
    // surd scale and raises it again afterwards.
    dialog.Step_Spin = New_Spin(1, 1, 100000, 5);
    // The history outlives the window, so the presets are added only if absent; otherwise each
    // opening would add them again.
    for (std::string_view step : {"5", "4", "3", "2", "3/2", "1", "1/2", "1/3", "1/4", "1/5"})
        Hist_Combo_Pkg::Add_If_Absent(step, Harm_Step_History, false);
    dialog.Step_Combo = Dialog_Base::New_History_Combo(
        Harm_Step_History, {}, "This term is added as a frequency factor to each successive tone. Must be a positive value");
    dialog.Step_Entry = &dialog.Step_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Step_Entry);
    dialog.Step_Entry->set_width_chars(10);
    dialog.Step_Entry->set_text("1");
    dialog.Step_Label = Dialog_Base::New_Label_For("_Step:", *dialog.Step_Spin);
    // The spin button and the combo share one table cell. Show_Step_Widget keeps one of them
    // visible: the combo for the arithmetic kind, the spin button for the other two.
    auto* step_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    step_box->pack_start(*dialog.Step_Spin, false, false, 0);
    step_box->pack_start(*dialog.Step_Combo, false, false, 0);
    table.attach(*dialog.Step_Label, 0, 2);
    table.attach(*step_box, 1, 2);

    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    dialog.Add_Frame("Kind").add(*kinds);
    Gtk::RadioButton::Group group;
    dialog.Skip_Radio = New_Radio(group, "Step means s_kip harmonics", "Can be fractional number, must be >= 1");
    dialog.Arithmetic_Radio = New_Radio(group, "Step is common _difference of arithmetic sequence",
                                        "Can be fractional number, must be >= 0. Scale is then an arithmetic sequence");
    dialog.Surd_Radio =
        New_Radio(group, "S_urd harmonic scale", "Takes square root of harmonic numbers and adds a constant");
    // The kept kind must be put on the radios before Set_Kind runs, because Set_Kind overwrites
    // both flags from the radios. The skip kind needs no line, as the first radio of the group is
    // already active.
    if (Harm_Arithmetic) dialog.Arithmetic_Radio->set_active(true);
    if (Harm_Surd) dialog.Surd_Radio->set_active(true);
    for (Gtk::RadioButton* radio : {dialog.Skip_Radio, dialog.Arithmetic_Radio, dialog.Surd_Radio})
        kinds->pack_start(*radio, false, false, 0);

    Gtk::Frame& count = dialog.Add_Frame("");
    count.set_shadow_type(Gtk::SHADOW_IN);
    dialog.Count_Label = Gtk::manage(new Gtk::Label());
    count.add(*dialog.Count_Label);

    auto* options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    options->set_border_width(5);
    dialog.Content().pack_start(*options, false, false, 0);
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Harm_Normalize);
    dialog.Normalize_Check = normalize.check;
    options->pack_start(*normalize.row, false, false, 0);
    dialog.Play_Button = Calc_Button_Pkg::Gtk_New("Open _Play dialog", "diam.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Play_Button, "Apply and play the scale in the Tonality Diamond dialog");
    options->pack_end(*dialog.Play_Button, false, false, 0);

    for (Gtk::SpinButton* spin : {dialog.First_Spin, dialog.Last_Spin, dialog.Step_Spin})
        spin->signal_value_changed().connect(Guarded([] { Callbacks::Update_Count(); }));
    dialog.Step_Entry->signal_changed().connect(Guarded([] { Callbacks::Update_Count(); }));
    dialog.Normalize_Check->signal_toggled().connect(Guarded([] { Callbacks::Update_Count(); }));
    // Two of the three radios are enough: choosing the skip kind switches one of these off, which
    // also emits toggled. A change between the arithmetic and surd kinds runs the handler twice,
    // and the second run sees the final state.
    dialog.Arithmetic_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Kind_Toggled(); }));
    dialog.Surd_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Kind_Toggled(); }));
    dialog.Swap_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Swap(); }));
    dialog.Play_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Open_Play(); }));
    // This also makes the first count, through Update_Count, so Count_Label and the step widgets
    // must exist by now.
    Callbacks::Set_Kind();
    dialog.Main_Entry = dialog.First_Spin;
    dialog.Show();
    // This comes after Show so that its choice of the visible step widget is the last word on
    // visibility.
    Callbacks::Show_Step_Widget();
}

void Install() { The_Dialog.Install("Harm_Dialog_Pkg", Show_Dialog); }

}  // namespace Harm_Dialog_Pkg
