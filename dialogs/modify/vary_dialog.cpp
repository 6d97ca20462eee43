// Building the "Vary Randomly" dialog.
#include "dialogs/modify/vary_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"

namespace Vary_Dialog_Pkg {

namespace {


// Builds the "Vary Randomly" window and seeds its distribution and check buttons from
// Callbacks::Flags. The starting states are set before the signals are connected, so these
// connections run no handler during that set-up. Show_Dialog then calls On_Distribution_Toggled
// itself, because that handler supplies the deviation's label and tooltip. The target needs no
// such call: the window starts with pitches, which go with the unit "cents" and a usable
// constraint.
Dialog_Base::Instance<Vary_Dialog_Record> The_Dialog;

// A row of the options table: its label, then the buttons side by side.
void Add_Radio_Row(Gtk::Grid& table, int row, std::string_view label, std::initializer_list<Gtk::RadioButton*> buttons) {
    table.attach(*Globals::New_Label(label), 0, row);
    int column = 1;
    for (Gtk::RadioButton* button : buttons) table.attach(*button, column++, row);
}

}  // namespace

Vary_Dialog_Record* Vary_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open returns false the routine stops before The_Dialog is dereferenced or a widget is
    // made.
    if (!The_Dialog.Open({.title = "Vary Randomly", .help_subject = "VARY", .apply = Callbacks::Apply})) return;
    Vary_Dialog_Record& dialog = *The_Dialog;
    // Read only here. Apply writes the flags, so options changed and then abandoned without Apply
    // are not there at the next opening.
    const Callbacks::Option_Flags& flags = Callbacks::Flags;

    Gtk::Grid& parameter = dialog.Add_Table("Parameter");
    dialog.Deviation_Combo = Dialog_Base::New_History_Combo(Deviation_History, {"10.0", "2.0", "1.0", "0.0"});
    // The entry is part of the combo, not a widget of its own: only the combo is attached to the
    // table, and this pointer is good no longer than the combo.
    dialog.Deviation_Entry = &dialog.Deviation_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Deviation_Entry);
    dialog.Deviation_Entry->set_text("0.0");
    dialog.Deviation_Combo->set_hexpand(true);
    // Created without text, which On_Distribution_Toggled fills in at the end; what matters here
    // is the tie between the label and its entry.
    dialog.Deviation_Label = Dialog_Base::New_Label_For("", *dialog.Deviation_Entry);
    dialog.Unit_Label = Globals::New_Label("cents");
    parameter.attach(*dialog.Deviation_Label, 0, 0);
    parameter.attach(*dialog.Deviation_Combo, 1, 0);
    parameter.attach(*dialog.Unit_Label, 2, 0);

    Gtk::Grid& options = dialog.Add_Table("Options");
    // The first button made in a GTK group starts active, so "_Pitches" must stay first. No flag
    // holds the target, and nothing below sets it.
    Gtk::RadioButton::Group targets;
    dialog.Pitches_Radio = Dialog_Base::New_Radio(targets, "_Pitches");
    dialog.Intervals_Radio = Dialog_Base::New_Radio(targets, "_Intervals");
    dialog.Frequencies_Radio = Dialog_Base::New_Radio(targets, "_Frequencies");
    Add_Radio_Row(options, 0, "Add random value to:", {dialog.Pitches_Radio, dialog.Intervals_Radio, dialog.Frequencies_Radio});
    Gtk::RadioButton::Group distributions;
    dialog.Uniform_Radio = Dialog_Base::New_Radio(distributions, "_Uniform", "Use a uniform statistical distribution");
    dialog.Exponential_Radio = Dialog_Base::New_Radio(distributions, "_Exponential", "Use an exponential statistical distribution");
    dialog.Gaussian_Radio = Dialog_Base::New_Radio(distributions, "_Gaussian", "Use a Gaussian (normal) statistical distribution");
    Add_Radio_Row(options, 1, "Distribution:", {dialog.Uniform_Radio, dialog.Exponential_Radio, dialog.Gaussian_Radio});
    // The remembered distribution ends active.
    if (!flags.Gaussian) dialog.Uniform_Radio->set_active(true);
    // At most one of the two flags is set, as Apply reads both from one radio group. With neither
    // set, "_Uniform" stays active.
    if (flags.Exponential) dialog.Exponential_Radio->set_active(true);
    if (flags.Gaussian) dialog.Gaussian_Radio->set_active(true);

    const Dialog_Base::Check_Row constrain =
        Dialog_Base::New_Check_Row(Globals::Image_From_File("constrint.png"), "Con_strain interval variation",
                                   "Make the one step interval changes not exceed the given deviation", flags.Constrained);
    const Dialog_Base::Check_Row octave = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("vary.png"), "_Vary formal octave too", "Otherwise the formal octave (period) stays the same", flags.Vary_Octave);
    dialog.Constrain_Check = constrain.check;
    dialog.Vary_Octave_Check = octave.check;
    // Four columns wide: the label's column 0 and the columns 1 to 3 that the three buttons of a
    // radio row take.
    options.attach(*constrain.row, 0, 2, 4, 1);
    options.attach(*octave.row, 0, 3, 4, 1);

    // "_Pitches" needs no connection: a change to or from it also switches one of these two. Going
    // from "_Intervals" back to "_Pitches" turns "_Intervals" off, which emits its "toggled".
    for (Gtk::RadioButton* target : {dialog.Intervals_Radio, dialog.Frequencies_Radio})
        target->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Target_Toggled(); }));
    // "_Uniform" is left out for the same reason: choosing it turns one of these two off.
    for (Gtk::RadioButton* distribution : {dialog.Exponential_Radio, dialog.Gaussian_Radio})
        distribution->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Distribution_Toggled(); }));

    dialog.Main_Entry = dialog.Deviation_Entry;
    Callbacks::On_Distribution_Toggled();
    dialog.Show();
}

void Install() { The_Dialog.Install("Vary_Dialog_Pkg", Show_Dialog); }

}  // namespace Vary_Dialog_Pkg
