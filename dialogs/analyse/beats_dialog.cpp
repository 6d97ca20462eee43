// Building the "Show Beats" dialog.
#include "dialogs/analyse/beats_dialog.hpp"

#include "dialogs/analyse/analyse_widgets.hpp"
#include "gui/calc_button.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Beats_Dialog_Pkg {

namespace {

// The single holder of the dialog record, through which opening, signal wrapping and registration
// below all go.
Dialog_Base::Instance<Beats_Dialog_Record> The_Dialog;

}  // namespace

Beats_Dialog_Record* Beats_Dialog() { return The_Dialog.get(); }

// Builds the dialog in a fixed order: widgets first, then saved settings, signal connections, the
// first updates, and showing last. When Open returns false the function ends before any widget is
// made.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Show Beats",
                          .help_subject = "SHOW BEATS",
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    // The record keeps plain pointers. The managed widgets belong to the containers they are
    // packed into, so these pointers must not be used after the dialog is gone.
    Beats_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameter = dialog.Add_Table("Parameter");
    dialog.Intervals_Combo = Dialog_Base::New_History_Combo(
        Intervals_History, {"10:12:15", "6:8:9", "4:5:6", "6/5", "5/4", "3/2"},
        "Enter one or more rational intervals to show beat rates of. Can be copied from List of chords");
    // Points into the combo box, so the callbacks can reach the text without going through the
    // combo.
    dialog.Intervals_Entry = &dialog.Intervals_Combo->Entry();
    dialog.Intervals_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
    dialog.Intervals_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Intervals_Box->pack_start(*dialog.Intervals_Combo, true, true, 0);
    dialog.Intervals_Box->set_hexpand(true);
    parameter.attach(*Dialog_Base::New_Label_For("Just _intervals:", *dialog.Intervals_Entry), 0, 0);
    parameter.attach(*dialog.Intervals_Box, 1, 0);
    const Analyse_Widgets::From_Scale_Row from_scale = Analyse_Widgets::New_From_Scale_Row();
    dialog.From_Scale_Check = from_scale.check;
    dialog.Scale_Spin = from_scale.scale_spin;
    parameter.attach(*from_scale.row, 0, 1, 2, 1);

    Gtk::Grid& options = dialog.Add_Table("Options");
    // One group object is shared by the six calls of the helper below, which makes the buttons
    // exclude each other.
    Gtk::RadioButton::Group group;
    const auto radio = [&group, &options](std::string_view label, std::string_view tooltip, int row) {
        Gtk::RadioButton* button = Dialog_Base::New_Radio(group, label, tooltip);
        options.attach(*button, 0, row);
        return button;
    };
    dialog.Absolute_Radio = radio("Show absolute _frequencies", "Show frequencies depending on base frequency", 0);
    dialog.Relative_Radio = radio("Show _relative frequencies", "Show quotients of beat frequencies and base frequency", 1);
    dialog.Percent_Radio =
        radio("Show beats as p_ercentage to pitch", "Show frequency quotients with respect to the scale pitches times 100", 2);
    dialog.Mapping_Radio = radio("Show beat frequencies for _keyboard mapping",
                                 "Show frequencies at each mapped key (using map frequency). See View: Keyboard mapping", 3);
    dialog.Metronome_Radio = radio("Show _metronome counts",
                                   "Show metronome markings for multiple cycles of beats depending on base frequency", 4);
    dialog.Tests_Radio = radio("Show equal _beating tuning tests", "Show list of Nix tests for current scale", 5);
    // The form saved last; at most one of them is set.
    if (!Show_Tests && !Show_Relative) dialog.Absolute_Radio->set_active(true);
    const std::pair<Gtk::RadioButton*, bool> saved[] = {{dialog.Relative_Radio, Show_Relative},
                                                        {dialog.Percent_Radio, Show_Percent},
                                                        {dialog.Mapping_Radio, Show_Mapping},
                                                        {dialog.Metronome_Radio, Show_Metronome},
                                                        {dialog.Tests_Radio, Show_Tests}};
    for (const auto& [button, set] : saved)
        if (set) button->set_active(true);

    Gtk::Grid& calculate = dialog.Add_Table("Calculate pitches from given beat frequency");
    dialog.Degree_Spin = Dialog_Base::New_Spin(0, -10000, 10000, 10, 0.1);
    Orvel_Tooltips::Set_Tooltip(*dialog.Degree_Spin, "Calculate for the interval beginning at this position");
    dialog.Degree_Spin->set_halign(Gtk::ALIGN_START);
    calculate.attach(*Dialog_Base::New_Label_For("Scale _degree:", *dialog.Degree_Spin), 0, 0);
    calculate.attach(*dialog.Degree_Spin, 1, 0);
    dialog.Beat_Combo = Dialog_Base::New_History_Combo(Beat_History, {"-2.0", "-1.0", "0.0", "1.0", "2.0"});
    dialog.Beat_Entry = &dialog.Beat_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Beat_Entry);
    dialog.Beat_Combo->set_hexpand(true);
    // Created without text, because the unit depends on the chosen form; Update_Beat_Unit is
    // called further down, once the widgets it may need exist.
    dialog.Unit_Label = Gtk::manage(new Gtk::Label());
    auto* beat_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    beat_row->pack_start(*dialog.Beat_Combo, true, true, 0);
    beat_row->pack_start(*dialog.Unit_Label, false, false, 0);
    calculate.attach(*Dialog_Base::New_Label_For("Beat fre_quency:", *dialog.Beat_Entry), 0, 1);
    calculate.attach(*beat_row, 1, 1);
    dialog.Upper_Label = Gtk::manage(new Gtk::Label());
    dialog.Lower_Label = Gtk::manage(new Gtk::Label());
    // Selectable, so that a result can be marked with the mouse and copied in part. Both
    // alignments are set: halign places the label in its cell, xalign the text inside the label.
    for (Gtk::Label* line : {dialog.Upper_Label, dialog.Lower_Label}) {
        line->set_selectable(true);
        line->set_halign(Gtk::ALIGN_START);
        line->set_xalign(0.0);
    }
    calculate.attach(*dialog.Upper_Label, 0, 2, 2, 1);
    calculate.attach(*dialog.Lower_Label, 0, 3, 2, 1);
    dialog.Result_Buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    dialog.Result_Buttons->set_spacing(6);
    dialog.Result_Buttons->set_layout(Gtk::BUTTONBOX_START);
    dialog.Copy_Button = Calc_Button_Pkg::Gtk_New("Co_py", "gtk-copy", true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Copy_Button, "Copy the upper line's cents values to the clipboard");
    dialog.Add_Button = Globals::Stock_Button("gtk-add");
    Orvel_Tooltips::Set_Tooltip(*dialog.Add_Button, "Add the upper line's cents values to the current scale");
    dialog.Show_Shifts_Button = Calc_Button_Pkg::Gtk_New("_Show Shifts", "shifts24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_Shifts_Button, "Open Show Shifts dialog to show whole scale");
    for (Gtk::Button* button : {dialog.Copy_Button, dialog.Add_Button, dialog.Show_Shifts_Button})
        dialog.Result_Buttons->pack_start(*button, false, false, 0);
    // There is no result to copy, add or show at first. Disabling the box disables its three
    // buttons together, so they need no separate handling.
    dialog.Result_Buttons->set_sensitive(false);
    calculate.attach(*dialog.Result_Buttons, 0, 4, 2, 1);

    dialog.Temperings_Check = Analyse_Widgets::Add_Temperings_Check(dialog, Show_Temperings);

    // One handler serves both entries here and the three form buttons below. It is connected only
    // after the fields have received their starting values, so filling them does not call it.
    const auto recompute = The_Dialog.While_Open([] { Callbacks::Update_Beat_Unit(); });
    dialog.Intervals_Entry->signal_changed().connect(recompute);
    dialog.Beat_Entry->signal_changed().connect(recompute);
    dialog.Degree_Spin->get_adjustment()->signal_value_changed().connect(
        The_Dialog.While_Open([] { Callbacks::On_Degree_Changed(); }));
    dialog.From_Scale_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Toggled(); }));
    // Scale_Spin is a box around the chooser and has no value signal of its own, so the handler is
    // attached to the adjustment inside it.
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Spin)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Number_Changed(); }));
    dialog.Copy_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Copy(); }));
    dialog.Add_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Add(); }));
    dialog.Show_Shifts_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Show_Shifts(); }));

    // These calls need the finished record: each widget pointer set above must be valid before the
    // callbacks run, so new widgets belong before this point.
    Callbacks::Update();
    Callbacks::Update_Beat_Unit();
    // Only these three change the unit: a switch to or from one of them toggles it.
    for (Gtk::RadioButton* form : {dialog.Absolute_Radio, dialog.Relative_Radio, dialog.Percent_Radio})
        form->signal_toggled().connect(recompute);

    dialog.Main_Entry = dialog.Intervals_Entry;
    dialog.Show();
}

void Show_With_Intervals(const Window_Registry::Arguments& arguments) {
    Show_Dialog();
    // Only the first argument is used, and without one the entry keeps its text. The holder is
    // tested again because Show_Dialog can return without having built a dialog. Where the new
    // text differs, the entry's changed signal also recomputes the beats.
    if (!arguments.empty() && The_Dialog) The_Dialog->Intervals_Entry->set_text(arguments.front());
}

// Has to run before the dialog can be opened or updated through these names. The strings are
// lookup keys that the compiler does not check, so renaming a callback in C++ leaves its key
// unchanged.
void Install() {
    The_Dialog.Install("Beats_Dialog_Pkg", Show_With_Intervals);
    The_Dialog.Register_Update("Beats_Dialog_Pkg.Callbacks.Update_Beat_Unit", Callbacks::Update_Beat_Unit);
    The_Dialog.Register_Update("Beats_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Beats_Dialog_Pkg
