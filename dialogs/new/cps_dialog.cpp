// Building the "New Combination Product Set" window.
#include "dialogs/new/cps_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Cps_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds the window that asks for factors, combination counts and a kind of product set, and
// connects it to its handlers. Stock factor sets go into Factors_History before the combo is made
// from it, and the two check buttons start from Cps_Normalize and Cps_Delete_Unison, which are not
// part of the window. The handlers are connected last, and Show_Dialog calls none of them itself.
// The starting values, the chosen kind and the greyed widgets must therefore agree with each other
// as they are written here.
Dialog_Base::Instance<Cps_Dialog_Record> The_Dialog;

// Shared by both count fields: whole numbers from 1 up to the given bound.
Gtk::SpinButton* New_Count_Spin(double value, double upper) {
    // The arguments after the value are lower, upper, step 1, page step 2 and page size 0. The
    // page size must stay 0, because GTK stops the value at upper minus page size. The last two
    // zeros are the climb rate and the number of decimals.
    auto* spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(value, 1, upper, 1, 2, 0), 0, 0));
    // Lets Enter in the field activate the window's default button.
    spin->set_activates_default(true);
    return spin;
}

}  // namespace

Cps_Dialog_Record* Cps_Dialog() { return The_Dialog.get(); }

// Runs each time the window is built, while the history is not part of the window; hence
// Add_If_Absent, and not a plain addition that would repeat the ten sets.
void Add_Default_Factors() {
    for (std::string_view factors : {"1 3 5 7 9 11 13 15 17", "1 3 5 7 9 11 13 15", "1 3 5 7 11 13 17", "1 3 5 7 9 11 13",
                                     "1 3 5 7 11 13", "1 3 5 7 9 11", "1 3 5 7 11", "1 3 5 7 9", "1 3 5 7", "1 3 5"})
        Hist_Combo_Pkg::Add_If_Absent(factors, Factors_History, false);
}

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Combination Product Set", .help_subject = "CPS", .apply = Callbacks::Apply})) return;
    Cps_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid* table = &dialog.Add_Table("Parameters");

    // Must come before the combo is made: New_History_Combo gets an empty list of defaults below,
    // so the stock sets reach it through Factors_History alone.
    Add_Default_Factors();
    dialog.Factors_Combo =
        Dialog_Base::New_History_Combo(Factors_History, {}, "Enter the factors to be multiplied to form tones, separated by spaces");
    // The combo's own entry, kept apart because the label, the "changed" signal and Main_Entry all
    // need the entry and not the combo around it.
    dialog.Factors_Entry = &dialog.Factors_Combo->Entry();
    dialog.Factors_Combo->set_hexpand(true);
    table->attach(*Dialog_Base::New_Label_For("_Factors:", *dialog.Factors_Entry), 0, 0);
    table->attach(*dialog.Factors_Combo, 1, 0, 2, 1);

    // The range is 1 .. 2 at first, with 2 chosen. These are fixed starting numbers, not derived
    // from factors, as none are entered yet.
    dialog.Combination_Spin = New_Count_Spin(2, 2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Combination_Spin, "Each combination will be made of this many factors");
    dialog.Combination_Label = Dialog_Base::New_Label_For("Com_bination count:", *dialog.Combination_Spin);
    table->attach(*dialog.Combination_Label, 0, 1);
    table->attach(*dialog.Combination_Spin, 1, 1);

    // Lower and upper bound are both 1, so there is nothing to choose yet. That suits the greying
    // below: a second count matters only for the "E_xpanded" kind, which takes a range of counts
    // and is not the one chosen at the start.
    dialog.Last_Combination_Spin = New_Count_Spin(1, 1);
    dialog.Last_Combination_Label = Globals::New_Label("Last combination count:");
    dialog.Last_Combination_Label->set_sensitive(false);
    dialog.Last_Combination_Spin->set_sensitive(false);
    table->attach(*dialog.Last_Combination_Label, 0, 2);
    table->attach(*dialog.Last_Combination_Spin, 1, 2);

    Gtk::RadioButton::Group numbers;
    // "C_ents" is made first and so starts active, as GTK activates the first button of a group.
    // The choice is not taken from any remembered value here.
    dialog.Cents_Radio = Dialog_Base::New_Radio(numbers, "C_ents", {});
    dialog.Linear_Radio = Dialog_Base::New_Radio(numbers, "_Linear values", {});
    auto* number_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
    number_row->pack_start(*dialog.Cents_Radio, false, false, 0);
    number_row->pack_start(*dialog.Linear_Radio, false, false, 0);
    table->attach(*Globals::New_Label("Numbers with dot are:"), 0, 3);
    table->attach(*number_row, 1, 3, 2, 1);

    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    dialog.Add_Frame("Kind").add(*kinds);
    // One group for all five kinds, so that exactly one is chosen. "Nor_mal CPS" comes first and
    // starts active; it gets no pointer in the record, so that kind is recognised by none of the
    // other four being active.
    Gtk::RadioButton::Group kind;
    kinds->pack_start(*Dialog_Base::New_Radio(kind, "Nor_mal CPS", {}), false, false, 0);
    dialog.Corner_Radio = Dialog_Base::New_Radio(
        kind, "Co_rner (utonal superstellated)",
        "Take all combinations by drawing with replacement to get factors more than once in a combination");
    dialog.Expanded_Radio = Dialog_Base::New_Radio(kind, "E_xpanded", "Take a range of combination counts instead of one");
    dialog.Stellated_Radio =
        Dialog_Base::New_Radio(kind, "_Stellated (first order)", "Add tones to make the incomplete otonal and utonal chords complete");
    dialog.Superstellated_Radio = Dialog_Base::New_Radio(
        kind, "S_uperstellated", "Continue adding tones until all newly formed chords by stellation are also complete");
    // Only the order in this list decides the order on screen; "Nor_mal CPS" was packed before and
    // stays on top.
    for (Gtk::RadioButton* radio : {dialog.Corner_Radio, dialog.Expanded_Radio, dialog.Stellated_Radio, dialog.Superstellated_Radio})
        kinds->pack_start(*radio, false, false, 0);

    auto* options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    options->set_border_width(5);
    dialog.Content().pack_start(*options, false, false, 0);
    auto* checks = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    options->pack_start(*checks, false, false, 0);
    // A Check_Row holds two widgets: the row, with picture and button, goes into the layout, and
    // the check button itself is kept in the record so that its state can be read.
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Cps_Normalize);
    const Dialog_Base::Check_Row unison = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("del1.png"), "_Delete 1/1 from result scale", "It's not part of a CPS, but one might keep it in",
        Cps_Delete_Unison);
    dialog.Normalize_Check = normalize.check;
    dialog.Delete_Unison_Check = unison.check;
    checks->pack_start(*normalize.row, false, false, 0);
    checks->pack_start(*unison.row, false, false, 0);
    dialog.Get_Scale_Button = Calc_Button_Pkg::Gtk_New("_Get Scale", "ins-copy.png");
    dialog.Get_Scale_Button->set_border_width(5);
    Orvel_Tooltips::Set_Tooltip(*dialog.Get_Scale_Button, "Use pitches from current scale as factors");
    // Packed from the end, so the button sits at the right edge while the check buttons stay at
    // the left.
    options->pack_end(*dialog.Get_Scale_Button, false, false, 0);

    // The factors entry starts empty: nothing to apply yet.
    dialog.Ok_Button->set_sensitive(false);
    dialog.Apply_Button->set_sensitive(false);

    // GTK emits "changed" for every change of the text, so typing, a choice from the list and text
    // set by code all reach Check_Factors.
    dialog.Factors_Entry->signal_changed().connect(Guarded([] { Callbacks::Check_Factors(); }));
    dialog.Combination_Spin->signal_value_changed().connect(Guarded([] { Callbacks::On_Combination_Changed(); }));
    dialog.Last_Combination_Spin->signal_value_changed().connect(Guarded([] { Callbacks::On_Last_Combination_Changed(); }));
    // "toggled" comes both when "E_xpanded" is chosen and when it is left, so this one connection
    // covers a switch to any other kind.
    dialog.Expanded_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Expanded_Toggled(); }));
    dialog.Get_Scale_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Get_Scale(); }));
    dialog.Main_Entry = dialog.Factors_Entry;
    dialog.Show();
}

// Registers the opening routine only; this window adds no update routine here.
void Install() { The_Dialog.Install("Cps_Dialog_Pkg", Show_Dialog); }

}  // namespace Cps_Dialog_Pkg
