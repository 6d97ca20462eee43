// Building the "Key To Mapping" dialog.
#include "dialogs/edit/key_mapping_dialog.hpp"

#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Key_Mapping_Dialog_Pkg {

namespace {

// The one record of this dialog, reached by all three functions below; it stays private to this
// file, so other code gets at it through Key_Mapping_Dialog.
Dialog_Base::Instance<Key_Mapping_Dialog_Record> The_Dialog;

}  // namespace

Key_Mapping_Dialog_Record* Key_Mapping_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // Widgets are added only after Open answers true; on false the function ends with nothing
    // built or shown.
    if (!The_Dialog.Open({.title = "Key To Mapping", .help_subject = "KEY/MAPPING", .apply = Callbacks::Apply})) return;
    Key_Mapping_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // A managed widget belongs to the container it is attached to, so the pointer kept in the
    // record must not be deleted.
    dialog.Signature_Combo = Gtk::make_managed<Gtk::ComboBoxText>();
    for (std::string_view text : Signature_Texts) dialog.Signature_Combo->append(std::string(text));
    // Row numbers follow the order of Signature_Texts, with 0 for its first text, and the rows
    // must exist before one can be selected.
    dialog.Signature_Combo->set_active(Signature_Row);
    dialog.Signature_Combo->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Signature_Combo, "Select number of sharps or flats");
    table.attach(*Dialog_Base::New_Label_For("_Signature:", *dialog.Signature_Combo), 0, 0);
    table.attach(*dialog.Signature_Combo, 1, 0);

    dialog.Notation_Combo = Not_Entry_Pkg::Gtk_New(false);
    Gtk::Entry& notation_entry = Not_Entry_Pkg::Get_Entry(*dialog.Notation_Combo);
    notation_entry.set_width_chars(7);
    Not_Entry_Pkg::On_Changed_Show_Title(*dialog.Notation_Combo);
    // The label is tied to the entry inside the combo, so Alt+N leads to the text field.
    table.attach(*Dialog_Base::New_Label_For("_Notation system:", notation_entry), 0, 1);
    table.attach(*dialog.Notation_Combo, 1, 1);

    // The button at the foot of a column that spans both rows.
    auto* column = Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, 0);
    dialog.Show_Mapping_Button = Calc_Button_Pkg::Gtk_New("Show _Mapping", "midi24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_Mapping_Button,
                                "Show reference frequency and keyboard mapping in main window  Ctrl+Alt+K");
    Callback_Support::Connect_Button_Command(*dialog.Show_Mapping_Button, "show mapping");
    dialog.Show_Mapping_Button->set_halign(Gtk::ALIGN_CENTER);
    column->pack_end(*dialog.Show_Mapping_Button, false, false, 0);
    column->set_hexpand(true);
    // Column 2, row 0, one column wide and two rows high: the box stands beside both parameter
    // rows, and pack_end keeps the button at its bottom.
    table.attach(*column, 2, 0, 1, 2);

    dialog.Show();
}

void Install() { The_Dialog.Install("Key_Mapping_Dialog_Pkg", Show_Dialog); }

}  // namespace Key_Mapping_Dialog_Pkg
