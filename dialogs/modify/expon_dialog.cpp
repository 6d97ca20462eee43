// Building the "Exponentiate" dialog.
#include "dialogs/modify/expon_dialog.hpp"

#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Expon_Dialog_Pkg {

namespace {

// The single window of this dialog. Apply finds the two entries through Expon_Dialog(), so both
// pointers must be set before the window is shown.
Dialog_Base::Instance<Expon_Dialog_Record> The_Dialog;

}  // namespace

Expon_Dialog_Record* Expon_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // A false result ends the function before any widget is made, so the table is built once per
    // window.
    if (!The_Dialog.Open({.title = "Exponentiate", .help_subject = "EXPONENTIATE", .apply = Callbacks::Apply})) return;
    Expon_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    dialog.Power_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Power_Entry);
    dialog.Power_Entry->set_activates_default(true);
    // Lets the entry, and with it the second table column, take up the extra width.
    dialog.Power_Entry->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Power_Entry, "Raise base-log of pitches in current scale to this power");
    parameters.attach(*Dialog_Base::New_Label_For("_Power:", *dialog.Power_Entry), 0, 0);
    parameters.attach(*dialog.Power_Entry, 1, 0);

    Oct_Entry_Pkg::Oct_Entry_Record* base = Oct_Entry_Pkg::Gtk_New(false);
    // The base field is a composite widget. Its inner entry is kept for Apply, the tooltip and the
    // label's mnemonic, while the composite itself goes into the table.
    dialog.Base_Entry = &Oct_Entry_Pkg::Get_Entry(*base);
    Orvel_Tooltips::Set_Tooltip(*dialog.Base_Entry, "Base for exponentiation, must be >= 1. As pitch, it will remain the same");
    parameters.attach(*Dialog_Base::New_Label_For("_Base:", *dialog.Base_Entry), 0, 1);
    parameters.attach(*base, 1, 1);

    dialog.Main_Entry = dialog.Power_Entry;
    dialog.Show();
}

void Install() { The_Dialog.Install("Expon_Dialog_Pkg", Show_Dialog); }

}  // namespace Expon_Dialog_Pkg
