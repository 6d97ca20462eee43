// Building the "Reduce Pitches" dialog.
#include "dialogs/modify/reduce_dialog.hpp"

#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/xpm_icons.hpp"

namespace Reduce_Dialog_Pkg {

namespace {

// Builds a small form of one value entry and one check box, and keeps in the record the two
// widgets that Apply reads back. Also_Normalize, not the window, carries the check box's state
// from one opening to the next.
Dialog_Base::Instance<Reduce_Dialog_Record> The_Dialog;

}  // namespace

Reduce_Dialog_Record* Reduce_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Reduce Pitches", .help_subject = "REDUCE", .apply = Callbacks::Apply})) return;
    Reduce_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameter = dialog.Add_Table("Parameter");
    Oct_Entry_Pkg::Oct_Entry_Record* value = Oct_Entry_Pkg::Gtk_New(false);
    // The octave entry is a compound widget: the table takes the whole of it, while the record
    // keeps the inner text entry, from which Apply reads the value.
    dialog.Value_Entry = &Oct_Entry_Pkg::Get_Entry(*value);
    Orvel_Tooltips::Set_Tooltip(*dialog.Value_Entry, "Divide pitches in the current scale by this until they no longer exceed it");
    value->set_hexpand(true);
    parameter.attach(*Globals::New_Label("By value:"), 0, 0);
    parameter.attach(*value, 1, 0);

    Dialog_Base::Check_Row normalize =
        Dialog_Base::New_Check_Row(Globals::Image_From_Xpm(Xpm_Icons::Normalize_Icon), "Also _normalize",
                                   "Sort and reduce the current scale by 2/1 or the given value", Also_Normalize);
    normalize.check->set_border_width(2);
    // The row is what gets packed; the check inside it is what Apply needs.
    dialog.Normalize_Check = normalize.check;
    dialog.Content().pack_start(*normalize.row, false, false, 0);

    dialog.Main_Entry = dialog.Value_Entry;
    dialog.Show();
}

void Install() { The_Dialog.Install("Reduce_Dialog_Pkg", Show_Dialog); }

}  // namespace Reduce_Dialog_Pkg
