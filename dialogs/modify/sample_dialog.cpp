// Building the "Sample" dialog.
#include "dialogs/modify/sample_dialog.hpp"

#include <algorithm>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Sample_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// The single window instance behind this dialog. Show_Dialog fills its fields, and the handlers
// reach the same widgets through Sample_Dialog().
Dialog_Base::Instance<Sample_Dialog_Record> The_Dialog;

// Joins the button to the caller's group, so the buttons made with one group exclude each other.
// The first one made starts active, and an empty tooltip means none is set.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    return radio;
}

// A label and a spin button side by side, insensitive until its mode is chosen.
Gtk::Box* New_Spin_Box(std::string_view label, Gtk::SpinButton& spin) {
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    auto* text = Gtk::manage(new Gtk::Label(Orvel_Intl::Translate(label)));
    box->pack_start(*text, false, false, 0);
    box->pack_start(spin, false, false, 0);
    box->set_sensitive(false);
    return box;
}

// The last argument of the adjustment, the page size, stays 0 because a spin button cannot reach
// its upper limit with a larger one. Enter in the field triggers the window's default button.
Gtk::SpinButton* New_Spin(double value, double lower, double upper, double step, double page, double climb, unsigned digits) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, lower, upper, step, page, 0), climb, digits));
    spin->set_activates_default(true);
    return spin;
}

}  // namespace

Sample_Dialog_Record* Sample_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // A false result ends the call before any widget is made, so a window that is already open
    // keeps its fields and its contents.
    if (!The_Dialog.Open({.title = "Sample", .help_subject = "SAMPLE\nSIEVE/RANDOM", .apply = Callbacks::Apply})) return;
    Sample_Dialog_Record& dialog = *The_Dialog;

    Gtk::Frame& parameter = dialog.Add_Frame("Parameter");
    dialog.Parameter_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    dialog.Parameter_Box->set_border_width(5);
    parameter.add(*dialog.Parameter_Box);
    dialog.Pattern_Combo = Dialog_Base::New_History_Combo(
        Pattern_History, {"2 2 1", "2 1 2", "2 1 1", "1 2 2", "1 2 1", "1 1 2", "3 1", "1 3", "2 1", "1 2", "3", "2"});
    dialog.Pattern_Entry = &dialog.Pattern_Combo->Entry();
    // The label starts empty because its text depends on the mode; Adjust_To_Mode sets it below,
    // before the window is shown.
    dialog.Parameter_Label = Dialog_Base::New_Label_For("", *dialog.Pattern_Entry);
    dialog.Parameter_Box->pack_start(*dialog.Parameter_Label, false, false, 0);
    dialog.Parameter_Box->pack_start(*dialog.Pattern_Combo, true, true, 0);

    Gtk::Frame& options = dialog.Add_Frame("Options");
    auto* lines = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    lines->set_border_width(5);
    options.add(*lines);
    Gtk::RadioButton::Group group;
    // Made first in the group, so this is the mode a new window starts with.
    dialog.According_Radio = New_Radio(group, "Accor_ding to pattern", {});
    dialog.Complement_Radio = New_Radio(group, "Co_mplement of pattern", "Take the complement of the resulting mode pattern");
    dialog.Random_Count_Radio =
        New_Radio(group, "_Random", "Select a given number of pitches at random where each gets the same chance");
    dialog.Random_Probability_Radio = New_Radio(group, "_Random", "Select pitches where each has the same probability of being kept");
    dialog.Spectrum_Radio = New_Radio(
        group, "Sp_ectrum sequence", "Select degrees by rounding down the product of scale degree and given fractional step plus offset");

    // The count runs over the scale as it is now; an empty scale still gives the range 1 to 1.
    const int notes = Scale_Desktop::Current_Length();
    // Keeps the upper limit at 1 or more, which std::clamp below needs, since its low bound may
    // not exceed its high one. With 12 notes the spin starts at 13 / 2 = 6, with 7 notes at 4;
    // with none, 0 is raised to 1.
    const int upper = std::max(1, notes);
    dialog.Count_Spin = New_Spin(std::clamp((notes + 1) / 2, 1, upper), 1, upper, 1, 6, 0.7, 0);
    dialog.Probability_Spin = New_Spin(0.5, 0, 1, 0.01, 0.1, 0, 6);
    dialog.Count_Box = New_Spin_Box("count:", *dialog.Count_Spin);
    dialog.Probability_Box = New_Spin_Box("selection probability:", *dialog.Probability_Spin);

    // Packs one row per call, so the order of the calls below is the order on screen. A null
    // second widget leaves the radio button alone in its row.
    const auto line = [lines](Gtk::Widget& radio, Gtk::Widget* beside) {
        auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
        row->pack_start(radio, false, false, 0);
        if (beside != nullptr) row->pack_start(*beside, false, false, 0);
        lines->pack_start(*row, false, false, 0);
    };
    line(*dialog.According_Radio, nullptr);
    line(*dialog.Complement_Radio, nullptr);
    line(*dialog.Random_Count_Radio, dialog.Count_Box);
    line(*dialog.Random_Probability_Radio, dialog.Probability_Box);
    line(*dialog.Spectrum_Radio, nullptr);

    // The first two radios need no handler: switching between them changes nothing that
    // Adjust_To_Mode sets, and leaving one of these three for them toggles the one left. A switch
    // between two of the three can run the handler twice, which does no harm because it works
    // everything out again from the radios.
    for (Gtk::RadioButton* radio : {dialog.Random_Count_Radio, dialog.Random_Probability_Radio, dialog.Spectrum_Radio})
        radio->signal_toggled().connect(Guarded([] { Callbacks::On_Mode_Toggled(); }));
    dialog.Main_Entry = dialog.Pattern_Entry;
    // Has to come after all the widgets exist, since it reads the radios and uses the boxes,
    // spins, label and entry without null checks.
    Callbacks::Adjust_To_Mode();
    dialog.Show();
}

void Install() { The_Dialog.Install("Sample_Dialog_Pkg", Show_Dialog); }

}  // namespace Sample_Dialog_Pkg
