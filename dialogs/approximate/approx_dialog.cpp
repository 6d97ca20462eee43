// Building the "Approximate" dialog.
#include "dialogs/approximate/approx_dialog.hpp"

#include <gtkmm/buttonbox.h>

#include <string>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/max_diff_box.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Approx_Dialog_Pkg {

namespace {

Dialog_Base::Instance<Approx_Dialog_Record> The_Dialog;

// Label and tooltip are passed untranslated, and only the label is translated here. The tick is
// set before the caller can connect a handler, so the initial state signals nothing to the dialog.
Gtk::CheckButton* New_Check(std::string_view label, std::string_view tooltip, bool active) {
    auto* check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate(label), true));
    Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    check->set_active(active);
    return check;
}

// A label of column 2: a margin of 3, the mnemonic of the input on its right.
Gtk::Label* Column_Label(std::string_view text, Gtk::Widget& input) {
    // New_Label_For ties the underlined letter of the text to the given input, so Alt with that
    // letter moves the focus there.
    Gtk::Label* label = Dialog_Base::New_Label_For(text, input);
    label->set_margin_start(3);
    label->set_margin_end(3);
    return label;
}

// A status line: margins of 5 across and 1 up and down, empty.
Gtk::Label* Status_Label(std::string_view tooltip) {
    // Starts without text; the status lines are filled in later by the callbacks. An empty tooltip
    // is skipped, which the attribute line uses because its tooltip sits on the box around it.
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_xalign(0.0);
    label->set_margin_start(5);
    label->set_margin_end(5);
    label->set_margin_top(1);
    label->set_margin_bottom(1);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*label, tooltip);
    return label;
}

}  // namespace

Approx_Dialog_Record* Approx_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // Returning here leaves an open dialog as it is. Once Open has succeeded, Approx_Dialog()
    // gives the new record, so the callbacks at the end of building can already use it.
    if (!The_Dialog.Open({.title = "Approximate", .help_subject = "APPROXIMATE", .apply = Callbacks::Apply})) return;
    Approx_Dialog_Record& dialog = *The_Dialog;

    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_row_spacing(2);
    table->set_column_spacing(2);
    table->set_border_width(5);
    dialog.Add_Frame("Options").add(*table);

    // Row 1: consistency with a resolution of equal steps per formal octave.
    dialog.Consistent_Check = New_Check(
        "Co_nsistent", "Only replace with consistent ratios in the given prime limit and resolution. Will also be weighted",
        Consistent);
    // Starts at the length of the current scale and accepts 0 to 100000000, with five decimals, so
    // a fractional number of steps such as 12.5 can be entered. The arrows move by 1 and the page
    // keys by 10. The last value, the page size, is 0 so that the full upper limit can be reached.
    dialog.Resolution_Spin = Gtk::manage(new Gtk::SpinButton(
        Gtk::Adjustment::create(Scale_Desktop::Current_Length(), 0, 100000000, 1, 10, 0), 0.2, 5));
    dialog.Resolution_Spin->set_width_chars(9);
    // Enter in this field triggers the window's default button, as if that button had been
    // clicked.
    dialog.Resolution_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Resolution_Spin, "Number of equal steps in the formal octave");
    Oct_Entry_Pkg::Oct_Entry_Record* octaves = Oct_Entry_Pkg::Gtk_New(false);
    // The octave widget wraps an entry. The record keeps the inner entry for its text, while the
    // outer widget is what gets packed below.
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octaves);
    dialog.Octave_Entry->set_text("%n");
    dialog.Octave_Entry->set_width_chars(12);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Formal octave for the given number of equal steps");
    // Holds the "steps per" label and the octave input, so one sensitivity switch covers both.
    dialog.Steps_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    Gtk::Label* per = Dialog_Base::New_Label_For("steps _per", *dialog.Octave_Entry);
    per->set_margin_start(6);
    per->set_margin_end(6);
    dialog.Steps_Box->pack_start(*per, false, false, 0);
    dialog.Steps_Box->pack_start(*octaves, true, true, 0);
    // Set by hand to match the initial tick, since no toggle has been signalled at this point.
    dialog.Steps_Box->set_sensitive(Consistent);
    table->attach(*dialog.Consistent_Check, 0, 0);
    table->attach(*Column_Label("Resol_ution:", *dialog.Resolution_Spin), 1, 0);
    table->attach(*dialog.Resolution_Spin, 2, 0);
    table->attach(*dialog.Steps_Box, 3, 0);

    // Row 2: the prime limit.
    dialog.Limited_Check = New_Check("Li_mited", "Constrain the results by prime limit and maximum difference", Limited);
    Oct_Entry_Pkg::Oct_Entry_Record* primes = Oct_Entry_Pkg::Gtk_New(true);
    // Both levels are kept: the outer widget as Limit_Combo and its text field as Limit_Entry.
    dialog.Limit_Combo = primes;
    dialog.Limit_Entry = &Oct_Entry_Pkg::Get_Entry(*primes);
    dialog.Limit_Entry->set_width_chars(7);
    // A Prime_Limit of 0 means that none has been chosen here, and the limit of the approximation
    // settings is shown instead, looked up by its index among the primes. A Prime_Limit of 7 shows
    // "7" whatever the settings say.
    dialog.Limit_Entry->set_text(
        std::to_string(Prime_Limit != 0 ? Prime_Limit : Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index)));
    // This tooltip is assembled at run time because it names the highest prime available, the one
    // whose index is Prime_Count(). Its pieces are therefore translated one by one before they are
    // joined.
    Orvel_Tooltips::Set_Tooltip(
        *dialog.Limit_Entry,
        Orvel_Intl::Translate(
            "Prime limit for approximation. Click Change Approximation Settings button to change default value") +
            "\n" + Orvel_Intl::Translate("Highest prime:") + " " +
            std::to_string(Harmonicity::Nth_Prime(Harmonicity::Prime_Count())) +
            Orvel_Intl::Translate(", set by Prime_Count in orvel.ini"));
    table->attach(*dialog.Limited_Check, 0, 1);
    table->attach(*Column_Label("Prime _limit:", *dialog.Limit_Entry), 1, 1);
    table->attach(*primes, 2, 1);

    // Row 3: weighting.
    dialog.Weighted_Check = New_Check(
        "_Weighted", "Optimize weighted sum of difference and attribute value instead of attribute only", Weighted);
    table->attach(*dialog.Weighted_Check, 0, 2);

    // Row 4: simplification by the commas of a scale memory.
    dialog.Simplify_Check = New_Check("Simplify ratios _by commas in",
                                      "Optimize attribute value by adding and subtracting commas (unison vectors), "
                                      "possibly increasing compactness of the lattice",
                                      Simplify);
    dialog.Comma_Scale = Scale_Spin_Pkg::Gtk_New("Scale which contains the given commas");
    // The scale number matters only for simplification, so it starts enabled only when that option
    // does.
    dialog.Comma_Scale->set_sensitive(Simplify);
    table->attach(*dialog.Simplify_Check, 0, 3);
    // The chooser is a composite widget. The label points at the spin button inside it, which is
    // the part that can take the focus.
    table->attach(*Column_Label("sca_le:", Scale_Spin_Pkg::Get_Spin_Button(*dialog.Comma_Scale)), 1, 3);
    // Spans columns 2 and 3, since this row has no fourth widget.
    table->attach(*dialog.Comma_Scale, 2, 3, 2, 1);

    // Row 5: floats only.
    auto* floats = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 3));
    dialog.Floats_Only_Check = New_Check("_Floats only", "Don't approximate pitches that are already rational", Floats_Only);
    floats->pack_start(*Globals::Image_From_File("decimal2.png"), false, false, 0);
    floats->pack_start(*dialog.Floats_Only_Check, false, false, 0);
    table->attach(*floats, 0, 4, 2, 1);

    // The buttons: the settings, undo, and the difference with the previous scale.
    auto* buttons_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    buttons_row->set_border_width(2);
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_spacing(5);
    buttons->set_border_width(5);
    // Keeps the buttons together at the left when the window grows, although the box itself takes
    // the extra width.
    buttons->set_layout(Gtk::BUTTONBOX_START);
    dialog.Change_Settings_Button = Calc_Button_Pkg::Gtk_New("Change Approximation S_ettings", "apprpref24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Change_Settings_Button, "Change the settings for the options Limited and Weighted");
    buttons->pack_start(*dialog.Change_Settings_Button, false, false, 0);
    buttons->pack_start(*Callback_Support::New_Undo_Button("Undo last current scale changing operation"), false, false, 0);
    buttons->pack_start(*Callback_Support::New_Difference_Button(), false, false, 0);
    buttons_row->pack_start(*buttons, true, true, 0);
    // Packed without expansion; the status row further down expands and takes the spare height
    // instead.
    dialog.Content().pack_start(*buttons_row, false, false, 0);

    // The status lines, and the Stop button of a long APPROXIMATE.
    auto* status_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    status_row->set_border_width(2);
    auto* lines = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    dialog.Max_Diff_Label = Status_Label("Click above button to change");
    dialog.Attribute_Label = Status_Label({});
    // A plain GTK label has no window of its own and receives no mouse clicks. The event box
    // around it does, which makes the attribute line clickable.
    dialog.Attribute_Box = Gtk::manage(new Gtk::EventBox());
    dialog.Attribute_Box->add(*dialog.Attribute_Label);
    // Button presses must be requested explicitly, or the handler connected below might not be
    // told of them.
    dialog.Attribute_Box->add_events(Gdk::BUTTON_PRESS_MASK);
    Orvel_Tooltips::Set_Tooltip(*dialog.Attribute_Box, "Only attribute with numeric value can be used. Click to change");
    dialog.Weighting_Label = Status_Label("Click above button to change");
    lines->pack_start(*dialog.Max_Diff_Label, false, false, 0);
    lines->pack_start(*dialog.Attribute_Box, false, false, 0);
    lines->pack_start(*dialog.Weighting_Label, false, false, 0);
    status_row->pack_start(*lines, true, true, 0);
    auto* stop_column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    stop_column->set_border_width(5);
    dialog.Window_Stop_Button = Globals::New_Stop_Button("Stop the current computation");
    // Packed from the end of a vertical column, so the button stays at the bottom beside the
    // status lines when the row gets taller.
    stop_column->pack_end(*dialog.Window_Stop_Button, false, false, 0);
    status_row->pack_end(*stop_column, false, false, 0);
    dialog.Content().pack_start(*status_row, true, true, 0);

    // The handlers come after the initial states, so building runs none of them.
    dialog.Consistent_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
    // Consistent and Weighted need no handler of their own: a change of either just refreshes the
    // dialog through Update. Limited and Simplify have separate handlers.
    dialog.Weighted_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
    dialog.Limited_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Limited_Toggled(); }));
    dialog.Simplify_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Simplify_Toggled(); }));
    // The number's signal comes from the adjustment inside the chooser, so typing a number and
    // using its arrows both lead to Update.
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Comma_Scale)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
    dialog.Change_Settings_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Max_Diff_Box::On_Change_Settings(); }));
    // The false passed to connect makes this handler run before GTK's default one. Its return
    // value then decides whether the press goes any further: true ends the handling, false lets it
    // continue.
    dialog.Attribute_Box->signal_button_press_event().connect(
        Callback_Support::Guarded([](GdkEventButton* event) { return Callbacks::On_Attribute_Clicked(event); }, false),
        false);

    // Called after all widgets exist and before the window appears, so the limit row is not seen
    // in an unfinished state.
    Callbacks::Set_Limit_Widgets(true, true);
    dialog.Show();
    // Runs once by hand because the handlers react only to changes, and the window would otherwise
    // open without the first refresh.
    Callbacks::Update();
}

void Install() {
    // Registers the opener under the dialog's name, and below it Update under a name of its own,
    // so a refresh does not go through Show_Dialog.
    The_Dialog.Install("Approx_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Approx_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Approx_Dialog_Pkg
