// Building the "Show Distance" dialog.
#include "dialogs/analyse/distance_dialog.hpp"

#include "dialogs/analyse/analyse_widgets.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/small_labels.hpp"

namespace Distance_Dialog_Pkg {

namespace {

Dialog_Base::Instance<Distance_Dialog_Record> The_Dialog;

}  // namespace

Distance_Dialog_Record* Distance_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // Here Apply takes no close flag, so it is passed as the plain apply routine. A false result
    // leaves nothing to build.
    if (!The_Dialog.Open({.title = "Show Distance",
                          .help_subject = "SHOW DISTANCE",
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    Distance_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    // The listed intervals are the start values of the history, which outlives the dialog and is
    // shared by later ones.
    dialog.Pitch_Combo = Dialog_Base::New_History_Combo(Pitch_History, {"3/2", "5/4", "6/5", "9/8", "$0"},
                                                        "Enter the pitch or interval to find the nearest scale pitches for");
    dialog.Pitch_Entry = &dialog.Pitch_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Pitch_Entry);
    dialog.Pitch_Combo->set_hexpand(true);
    parameters.attach(*Dialog_Base::New_Label_For("_Pitch:", *dialog.Pitch_Entry), 0, 0);
    parameters.attach(*dialog.Pitch_Combo, 1, 0);

    dialog.Degree_Spin = Dialog_Base::New_Spin(0, -1000000, 1000000, 10, 0);
    Orvel_Tooltips::Set_Tooltip(*dialog.Degree_Spin, "Degree to find the nearest interval starting on that position");
    // Starts at degree 0 like the spin beside it, because the change handler does not run until
    // the degree first changes.
    dialog.Degree_Note = Note_Label_Pkg::Gtk_New(0);
    auto* degree_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    degree_box->pack_start(*dialog.Degree_Spin, false, false, 0);
    degree_box->pack_start(*dialog.Degree_Note, false, false, 3);
    degree_box->set_hexpand(true);
    parameters.attach(*Dialog_Base::New_Label_For("From _degree:", *dialog.Degree_Spin), 0, 1);
    parameters.attach(*degree_box, 1, 1);

    dialog.Temperings_Check = Analyse_Widgets::Add_Temperings_Check(dialog, false);

    // The signal comes from the adjustment, so the note follows the spin's value. A number being
    // typed does not move the note until the spin takes it over, for instance on Enter or when the
    // focus leaves.
    dialog.Degree_Spin->get_adjustment()->signal_value_changed().connect(
        The_Dialog.While_Open([] { Callbacks::On_Degree_Changed(); }));

    dialog.Main_Entry = dialog.Pitch_Entry;
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Distance_Dialog_Pkg", Show_Dialog);
    // A separate refresh is needed because the note at an unchanged degree can become another one
    // when the scale or the notation changes, and the spin gives no signal then.
    The_Dialog.Register_Update("Distance_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Distance_Dialog_Pkg
