// Building the "Show String Lengths" dialog.
#include "dialogs/tools/string_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/scale_parameters.hpp"

namespace String_Dialog_Pkg {

namespace {

Dialog_Base::Instance<String_Dialog_Record> The_Dialog;

// The grid owns both widgets through Gtk::manage, so the returned pointer is good only as long as
// the dialog lives. Enter in any of these entries activates the dialog's default button.
Gtk::Entry* Attach_Row(Gtk::Grid& table, int row, std::string_view label, std::string_view tooltip) {
    auto* entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*entry);
    entry->set_hexpand(true);
    entry->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*entry, tooltip);
    Gtk::Label* text = Dialog_Base::New_Label_For(label, *entry);
    // One hint on the first label serves all five rows, as the lengths are meaningful only in a
    // common unit.
    if (row == 0) Orvel_Tooltips::Set_Tooltip(*text, "All sizes in same unit, mm. for example");
    table.attach(*text, 0, row);
    table.attach(*entry, 1, row);
    return entry;
}

}  // namespace

String_Dialog_Record* String_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open returns false, nothing below runs: no widgets are added and entries already on
    // screen keep their texts.
    if (!The_Dialog.Open({.title = "Show String Lengths", .help_subject = "SHOW STRINGLEN", .apply = Callbacks::Apply}))
        return;
    String_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    dialog.Scale_Length_Entry =
        Attach_Row(parameters, 0, "_Scale length:", "Active sounding length of the open string, from nut to bridge");
    dialog.Fret_Height_Entry = Attach_Row(parameters, 1, "_Fret height:", "Height of frets above fingerboard");
    dialog.Nut_Height_Entry = Attach_Row(parameters, 2, "_Nut height:", "Height of visible part of nut");
    dialog.Bridge_Height_Entry = Attach_Row(parameters, 3, "_Bridge height:", "Height of visible part of bridge nut");
    dialog.Length_Increment_Entry =
        Attach_Row(parameters, 4, "_Length increment:",
                   "Length difference between the tuned open string and straight zero tension string (elasticity)");

    auto* default_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Save_Default_Button = Calc_Button_Pkg::Gtk_New("Save as _Default", "strdef.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Save_Default_Button, "Save all these parameters to file string.par, overwriting it");
    // The file name is looked up at each click and not when the dialog is built, so a setting
    // changed in the meantime is followed.
    dialog.Save_Default_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Callbacks::Write_Parameter_File(Scale_Parameters::String_File()); }));
    default_row->pack_end(*dialog.Save_Default_Button, false, false, 6);
    dialog.Content().pack_start(*default_row, false, false, 0);

    Gtk::Frame& option = dialog.Add_Frame("Option");
    dialog.Monochord_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("_Monochord string lengths"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Monochord_Check,
                                "Show lengths proportional to the reciprocals of the frequencies, so without stretch "
                                "compensation");
    // While_Open wraps both handlers of this dialog, because they work on the record behind
    // The_Dialog and must not run without it.
    dialog.Monochord_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Monochord_Toggled(); }));
    option.add(*dialog.Monochord_Check);

    dialog.Main_Entry = dialog.Scale_Length_Entry;
    // Must come after the five rows have been attached, since it writes into their entries. Its
    // outcome is not tested: if the default file is missing, the dialog still opens and the values
    // can be typed in.
    Callbacks::Load_Parameters();
    dialog.Show();
}

// Registers Show_Dialog under the name by which other windows and menus open this dialog; nothing
// is built until then.
void Install() { The_Dialog.Install("String_Dialog_Pkg", Show_Dialog); }

}  // namespace String_Dialog_Pkg
