// Building the "Farey Approximation" dialog.
#include "dialogs/approximate/pitch_farey_dialog.hpp"

#include "gui/callback_support.hpp"
#include "gui/number_field.hpp"

namespace Pitch_Farey_Dialog_Pkg {

namespace {

// Builds the window's pitch, order and prime limit rows and the logarithmic option, storing the
// widgets in the record that the handlers fetch through Pitch_Farey_Dialog(). Two values outlive
// the window: Pitch_History feeds the combo and Last_Order the order spin, and On_Calculate
// updates both for the next window.
Dialog_Base::Instance<Pitch_Farey_Dialog_Record> The_Dialog;

}  // namespace

Pitch_Farey_Dialog_Record* Pitch_Farey_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Farey Approximation",
                          .help_subject = "RATIO/FAREY",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .apply = Callbacks::On_Calculate}))
        return;
    Pitch_Farey_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    dialog.Pitch_Combo = Dialog_Base::New_History_Combo(Pitch_History, {"%si", "%g", "%c", "$1", "$0"},
                                                        "Enter pitch to be approximated, prepend 'f' for linear factor");
    // This is the combo's own entry, not a second widget: On_Calculate reads the pitch here and
    // passes Pitch_Combo to the history.
    dialog.Pitch_Entry = &dialog.Pitch_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Pitch_Entry);
    dialog.Pitch_Combo->set_hexpand(true);
    table.attach(*Dialog_Base::New_Label_For("_Pitch:", *dialog.Pitch_Entry), 0, 0);
    table.attach(*dialog.Pitch_Combo, 1, 0);

    // Last_Order is the starting value: 48 at first, but after a Calculate with order 100 the next
    // window starts at 100.
    const Dialog_Base::Order_Row order = Dialog_Base::Attach_Order_Row(table, 1, Last_Order, 1000000, 10, 0.8);
    dialog.Order_Spin = order.spin;
    dialog.Get_From_Scale_Button = order.get_from_scale;
    const Dialog_Base::Prime_Limit_Row prime = Dialog_Base::Attach_Prime_Limit_Row(table, 2, "Prime _limit:");
    dialog.Prime_Label = prime.label;
    dialog.Prime_Entry = prime.entry;

    const Dialog_Base::Check_Row logarithmic =
        Dialog_Base::New_Check_Row(nullptr, "Lo_garithmic", "Take log of pitch first and exp of ratio afterwards", false);
    // The box starts unchecked, which agrees with a prime limit that is still sensitive, so
    // On_Logarithmic_Toggled need not be called while building.
    dialog.Logarithmic_Check = logarithmic.check;
    logarithmic.row->set_border_width(5);
    dialog.Add_Frame("Option").add(*logarithmic.row);

    dialog.Logarithmic_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Logarithmic_Toggled(); }));
    dialog.Get_From_Scale_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Get_From_Scale(); }));
    dialog.Main_Entry = dialog.Pitch_Entry;
    dialog.Show();
}

void Install() { The_Dialog.Install("Pitch_Farey_Dialog_Pkg", Show_Dialog); }

}  // namespace Pitch_Farey_Dialog_Pkg
