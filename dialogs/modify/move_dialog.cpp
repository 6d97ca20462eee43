// Building the "Move" dialog.
#include "dialogs/modify/move_dialog.hpp"

#include <algorithm>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Move_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds the window for moving a scale by an interval, to a new octave, by a scale pitch or to
// match another scale. Show_Dialog lays out the parameter fields and the five option radios,
// stores them in the dialog record and connects their signals. The handlers are not triggered by
// the construction itself, so Adjust_To_Mode and Refresh_Size_Label are called at the end, just
// before the window is shown. Install registers both the opening routine and an update routine for
// the window.
Dialog_Base::Instance<Move_Dialog_Record> The_Dialog;

}  // namespace

Move_Dialog_Record* Move_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Move", .help_subject = "MOVE", .apply = Callbacks::Apply})) return;
    Move_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    dialog.Interval_Combo = Dialog_Base::New_History_Combo(Interval_History, {"$0", "6/1", "5/1", "4/1", "3/1", "2/1"},
                                                          "Enter interval to move by, or new octave");
    // The entry inside the combo, kept separately because the comma handling and the label both
    // work on the entry and not on the combo.
    dialog.Interval_Entry = &dialog.Interval_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Interval_Entry);
    dialog.Interval_Combo->set_hexpand(true);
    dialog.Interval_Label = Dialog_Base::New_Label_For("", *dialog.Interval_Entry);
    parameters.attach(*dialog.Interval_Label, 0, 0);
    parameters.attach(*dialog.Interval_Combo, 1, 0);

    // An empty scale has length 0, and the spin's starting value of 1 would then lie above its
    // range. With 12 notes the range is 0 to 12, with none it is 0 to 1.
    const int upper = std::max(1, Scale_Desktop::Current_Length());
    dialog.Degree_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(1, 0, upper, 1, 6, 0), 0.7, 0));
    // Makes the spin ignore typed characters that cannot be part of a number.
    dialog.Degree_Spin->set_numeric(true);
    dialog.Degree_Spin->set_activates_default(true);
    auto* degree_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    degree_box->pack_start(*dialog.Degree_Spin, false, false, 0);
    dialog.Degree_Label = Dialog_Base::New_Label_For("", *dialog.Degree_Spin);
    parameters.attach(*dialog.Degree_Label, 0, 1);
    parameters.attach(*degree_box, 1, 1);

    Gtk::Grid& options = dialog.Add_Table("Options");
    Gtk::RadioButton::Group group;
    // The group is captured by reference because each new button joins it and updates it. The
    // label keeps its underscore through translation, and the final true turns that into the
    // keyboard mnemonic.
    const auto radio = [&group, &options](std::string_view label, std::string_view tooltip, int row) {
        auto* button = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
        Orvel_Tooltips::Set_Tooltip(*button, tooltip);
        options.attach(*button, 0, row);
        return button;
    };
    dialog.Interval_Radio = radio("Give _interval", "Increase the pitches with the given interval", 0);
    dialog.Octave_Radio = radio("Give new octa_ve", "Increase the pitches with the same interval so formal octave becomes the new octave", 1);
    dialog.Scale_Pitch_Radio = radio("Move by _scale pitch", "Decrease the pitches with the given scale pitch", 2);
    dialog.Least_Squares_Radio =
        radio("_Least-squares match other scale:", "Minimize the squared difference with nearest pitches in other scale", 3);
    dialog.Minimax_Radio =
        radio("_Minimax match other scale:", "Minimize highest absolute difference with nearest pitches in other scale", 4);
    dialog.Scale_Spin = Scale_Spin_Pkg::Gtk_New("Enter scale number to act with");
    // The first radio, Give interval, starts active and does not use a scale number.
    dialog.Scale_Spin->set_sensitive(false);
    dialog.Scale_Spin->set_valign(Gtk::ALIGN_CENTER);
    // One spin serves both match options: it spans rows 3 and 4 and is centred between them.
    options.attach(*dialog.Scale_Spin, 1, 3, 1, 2);

    dialog.Degree_Spin->get_adjustment()->signal_value_changed().connect(Guarded([] { Callbacks::On_Degree_Changed(); }));
    // Give interval has no handler of its own. Entering or leaving it always toggles one of the
    // other four radios, and those are all connected.
    dialog.Octave_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Octave_Toggled(); }));
    for (Gtk::RadioButton* mode : {dialog.Scale_Pitch_Radio, dialog.Least_Squares_Radio, dialog.Minimax_Radio})
        mode->signal_toggled().connect(Guarded([] { Callbacks::On_Mode_Toggled(); }));
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Spin)
        ->signal_value_changed()
        .connect(Guarded([] { Callbacks::On_Scale_Number_Changed(); }));

    // Comes after every widget pointer has been set and before the window appears.
    Callbacks::Adjust_To_Mode();
    Callbacks::Refresh_Size_Label();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Move_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Move_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Move_Dialog_Pkg
