// Building the "Stretch" dialog.
#include "dialogs/modify/stretch_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Stretch_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// The single window instance behind this dialog. Show_Dialog stores the widgets in it, and the
// handlers get at them through Stretch_Dialog().
Dialog_Base::Instance<Stretch_Dialog_Record> The_Dialog;

}  // namespace

Stretch_Dialog_Record* Stretch_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // A false result ends the call before any widget is made, so the fields of a window already
    // open are not overwritten.
    if (!The_Dialog.Open({.title = "Stretch", .help_subject = "STRETCH", .apply = Callbacks::Apply})) return;
    Stretch_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameter = dialog.Add_Table("Parameter");
    dialog.Interval_Combo =
        Dialog_Base::New_History_Combo(Interval_History, {"$0", "300.0", "400.0", "600.0", "2/1", "3/1", "4/1", "5/1", "6/1"},
                                       "Move each pitch with a value proportional to its scale degree");
    dialog.Interval_Entry = &dialog.Interval_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Interval_Entry);
    dialog.Interval_Combo->set_hexpand(true);
    dialog.Interval_Label = Dialog_Base::New_Label_For("_Interval:", *dialog.Interval_Entry);
    parameter.attach(*dialog.Interval_Label, 0, 0);
    parameter.attach(*dialog.Interval_Combo, 1, 0);

    Gtk::Grid& options = dialog.Add_Table("Options");
    Gtk::RadioButton::Group group;
    // Adds a button to the shared group and places it in the given row of the first column. The
    // lambda holds references to locals, so it must not outlive this function.
    const auto radio = [&group, &options](std::string_view label, std::string_view tooltip, int row) {
        auto* button = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
        if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
        options.attach(*button, 0, row);
        return button;
    };
    // First in the group and therefore active in a new window, which makes adding to the octave
    // the starting mode.
    dialog.Addition_Radio = radio("Give _addition to octave", {}, 0);
    dialog.New_Octave_Radio = radio("Give new octa_ve", {}, 1);
    dialog.Least_Squares_Radio =
        radio("_Least-squares match other scale:", "Minimize the squared difference with nearest pitches in other scale", 2);
    dialog.Minimax_Match_Radio =
        radio("_Minimax match other scale:", "Minimize highest absolute difference with nearest pitches in other scale", 3);
    dialog.Scale_Number_Spin = Scale_Spin_Pkg::Gtk_New("Enter scale number to act with");
    dialog.Scale_Number_Spin->set_sensitive(false);
    dialog.Scale_Number_Spin->set_valign(Gtk::ALIGN_CENTER);
    // Column 1, starting at row 2 and two rows high, so the one chooser stands beside both match
    // modes, which share it.
    options.attach(*dialog.Scale_Number_Spin, 1, 2, 1, 2);

    // The addition radio needs no handler of its own: a change of mode always involves at least
    // one of these three, either as the one left or as the one chosen.
    for (Gtk::RadioButton* mode : {dialog.New_Octave_Radio, dialog.Least_Squares_Radio, dialog.Minimax_Match_Radio})
        mode->signal_toggled().connect(Guarded([] { Callbacks::On_Option_Toggled(); }));
    // The size label describes the scale whose number is chosen, so it has to follow each change
    // of the number.
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Number_Spin)
        ->signal_value_changed()
        .connect(Guarded([] { Callbacks::On_Scale_Number_Changed(); }));

    dialog.Main_Entry = dialog.Interval_Entry;
    // Both calls use the finished widgets without a mode change having happened, so that label,
    // sensitivities and size label are right before the window appears.
    Callbacks::On_Option_Toggled();
    Callbacks::Refresh_Size_Label();
    dialog.Show();
}

void Install() {
    // The window routine and the refresh routine are registered under separate names; without the
    // second, the open window would not follow changes made elsewhere.
    The_Dialog.Install("Stretch_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Stretch_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Stretch_Dialog_Pkg
