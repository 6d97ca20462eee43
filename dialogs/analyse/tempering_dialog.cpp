// Building the "Show Temperings" dialog.
#include "dialogs/analyse/tempering_dialog.hpp"

#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/analyse_widgets.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Tempering_Dialog_Pkg {

namespace {

// The single instance. The handlers live in another file and reach it through Tempering_Dialog().
Dialog_Base::Instance<Tempering_Dialog_Record> The_Dialog;

}  // namespace

Tempering_Dialog_Record* Tempering_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When this returns false, the window keeps its present contents; going on would add a second
    // set of widgets to it.
    if (!The_Dialog.Open({.title = "Show Temperings",
                          .help_subject = "SHOW TEMPERINGS",
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    Tempering_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameter = dialog.Add_Table("Parameter");
    // The history is the one of Show Beats, so intervals remembered by either dialog are offered
    // in both.
    dialog.Intervals_Combo =
        Dialog_Base::New_History_Combo(Beats_Dialog_Pkg::Intervals_History, {"10:12:15", "6:8:9", "4:5:6", "4:5", "2:3"},
                                       "Enter intervals for scale intervals to be compared against");
    dialog.Intervals_Entry = &dialog.Intervals_Combo->Entry();
    dialog.Clear_Button = Globals::Stock_Button("gtk-clear");
    // Combo and clear button share this box so that On_Scale_Toggled can disable them together
    // while a scale number supplies the intervals.
    dialog.Intervals_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 4));
    dialog.Intervals_Combo->set_valign(Gtk::ALIGN_CENTER);
    dialog.Clear_Button->set_valign(Gtk::ALIGN_CENTER);
    dialog.Intervals_Box->pack_start(*dialog.Intervals_Combo, true, true, 0);
    dialog.Intervals_Box->pack_start(*dialog.Clear_Button, false, false, 0);
    dialog.Intervals_Box->set_hexpand(true);
    parameter.attach(*Dialog_Base::New_Label_For("_Intervals:", *dialog.Intervals_Entry), 0, 0);
    parameter.attach(*dialog.Intervals_Box, 1, 0);
    const Analyse_Widgets::From_Scale_Row from_scale = Analyse_Widgets::New_From_Scale_Row();
    dialog.From_Scale_Check = from_scale.check;
    dialog.Scale_Spin = from_scale.scale_spin;
    parameter.attach(*from_scale.row, 0, 1, 2, 1);

    Gtk::Grid& options = dialog.Add_Table("Options");
    // Cents_Radio joins first, and GTK makes the first button of a group active, so cents is the
    // unit at opening. Apply adds no qualifier for it.
    Gtk::RadioButton::Group group;
    dialog.Cents_Radio = Dialog_Base::New_Radio(group, "Show in c_ents");
    dialog.Units_Radio = Dialog_Base::New_Radio(group, "Show in Temperament _Units",
                                                "One TU is 1/720 Pythagorean comma and approximately 1/660 syntonic comma");
    dialog.Comma_Radio = Dialog_Base::New_Radio(group, "Show in co_mma fractions or cents",
                                                "Show as simple fractions of the syntonic or Pythagorean comma, otherwise as cents");
    options.attach(*dialog.Cents_Radio, 0, 0);
    options.attach(*dialog.Units_Radio, 0, 1);
    options.attach(*dialog.Comma_Radio, 0, 2);
    // Show_Sums supplies the initial tick, so the choice of the last Apply that passed its
    // empty-input test returns. The unit buttons are not remembered and start at cents again.
    const Dialog_Base::Check_Row sums =
        Dialog_Base::New_Check_Row(Globals::Image_From_File("sum.png"), "Show sum of _deviations per scale degree",
                                   "Show absolute sums and averages of deviations from the given intervals instead", Show_Sums);
    dialog.Sums_Check = sums.check;
    options.attach(*sums.row, 0, 3);

    // The handlers are connected after the ticks are set, so building the dialog does not run
    // them. They dereference the dialog without a test and are therefore wrapped in While_Open.
    dialog.Clear_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Clear(); }));
    dialog.From_Scale_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Toggled(); }));
    // Scale_Spin is a box and has no value signal of its own, so the handler listens to the
    // adjustment behind the number.
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Spin)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Number_Changed(); }));

    dialog.Main_Entry = dialog.Intervals_Entry;
    // Writes the size label for the starting number. The intervals entry is left alone, because
    // Use_Scale_Intervals is not called here.
    Scale_Spin_Pkg::On_Value_Changed(*dialog.Scale_Spin);
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Tempering_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Tempering_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Tempering_Dialog_Pkg
