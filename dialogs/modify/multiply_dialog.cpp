// Building the "Multiply" dialog.
#include "dialogs/modify/multiply_dialog.hpp"

#include <gtkmm/grid.h>

#include "gui/number_field.hpp"
#include "gui/scale_spin.hpp"

namespace Multiply_Dialog_Pkg {

namespace {

// Builds the Multiply window around one entry whose meaning depends on the mode: a factor, a new
// octave or a maximum difference. Show_Dialog restores the mode from New_Octave, lets
// Callbacks::Adjust_To_Mode dress the entry for it, and only then connects the mode radios.
// Install makes the window and its refresh known by name.
Dialog_Base::Instance<Multiply_Dialog_Record> The_Dialog;

}  // namespace

Multiply_Dialog_Record* Multiply_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Multiply", .help_subject = "MULTIPLY", .apply = Callbacks::Apply})) return;
    Multiply_Dialog_Record& dialog = *The_Dialog;

    auto* parameter = Gtk::manage(new Gtk::Grid());
    parameter->set_column_spacing(6);
    parameter->set_border_width(5);
    dialog.Add_Frame("Parameter", true).add(*parameter);
    // The combo below starts with the factor list, so the difference list gets its defaults here.
    // This runs each time the window is built, and adding only what is absent avoids duplicates.
    for (std::string_view text : {"$k", "10.000", "256/255", "2.0000", "1.0000"})
        Hist_Combo_Pkg::Add_If_Absent(text, Difference_History, false);
    dialog.Factor_Combo = Dialog_Base::New_History_Combo(Factor_History, {"$0", "300.0", "400.0", "600.0", "2/1", "3/1", "4/1", "5/1", "6/1"});
    // The entry belongs to the combo, so this pointer is valid only as long as the combo is.
    dialog.Factor_Entry = &dialog.Factor_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Factor_Entry);
    dialog.Factor_Combo->set_hexpand(true);
    dialog.Factor_Label = Dialog_Base::New_Label_For("", *dialog.Factor_Entry);
    parameter->attach(*dialog.Factor_Label, 0, 0);
    parameter->attach(*dialog.Factor_Combo, 1, 0);

    Gtk::Grid& options = dialog.Add_Table("Options");
    Gtk::RadioButton::Group group;
    // Captures by reference are enough, as the lambda is called only during this function.
    const auto radio = [&group, &options](std::string_view label, std::string_view tooltip, int row) {
        Gtk::RadioButton* button = Dialog_Base::New_Radio(group, label, tooltip);
        options.attach(*button, 0, row);
        return button;
    };
    dialog.Factor_Radio = radio("Give multi_plication factor", {}, 0);
    dialog.New_Octave_Radio = radio("Give new octa_ve", {}, 1);
    dialog.Least_Squares_Radio =
        radio("_Least-squares match other scale:", "Minimize the squared difference with nearest pitches in other scale", 2);
    dialog.Minimax_Match_Radio =
        radio("_Minimax match other scale:", "Minimize highest absolute difference with nearest pitches in other scale", 3);
    (New_Octave ? dialog.New_Octave_Radio : dialog.Factor_Radio)->set_active(true);
    // Row 2 is the row of the least-squares radio; the one number serves both match modes. A radio
    // inserted above must shift both rows.
    dialog.Scale_Number_Spin = Dialog_Base::Attach_Scale_Number(options, 2, "Enter scale number to act with");
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Number_Spin)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Number_Changed(); }));

    dialog.Main_Entry = dialog.Factor_Entry;
    // Called directly because the mode radios are not connected yet: restoring the mode above ran
    // no handler, so New_Octave was not rewritten during the build.
    Callbacks::Adjust_To_Mode();
    Callbacks::Update();
    // Every change of mode toggles one of these three.
    for (Gtk::RadioButton* mode : {dialog.New_Octave_Radio, dialog.Least_Squares_Radio, dialog.Minimax_Match_Radio})
        mode->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Mode_Toggled(); }));
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Multiply_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Multiply_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Multiply_Dialog_Pkg
