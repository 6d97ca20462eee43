// Building the "New Dwarf Scale" dialog.
#include "dialogs/new/dwarf_dialog.hpp"

#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Dwarf_Dialog_Pkg {

namespace {

// Builds the dialog's widgets once Open has succeeded and ties them to the handlers in Callbacks.
// Val_Fields::Build_Rows lays out the input fields, then the copy button is added and the signals
// are connected. An edit of size, period or limit leads to Compute_Val, an edit of the val to
// On_Val_Changed. The order matters: fields, then signals, then the first computation.
Dialog_Base::Instance<Dwarf_Dialog_Record> The_Dialog;

}  // namespace

Dwarf_Dialog_Record* Dwarf_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Dwarf Scale",
                          .help_subject = "DWARF",
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply_closing = Callbacks::Apply}))
        return;
    Dwarf_Dialog_Record& dialog = *The_Dialog;
    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // This has to come before the connections below: they dereference Size_Spin, Octave_Entry and
    // Limit_Entry, members from Val_Fields::Widgets that start elsewhere than in this routine.
    Val_Fields::Build_Rows(dialog, table, Val_History, true, "Interval of repetition, highest tone. Must be an integer number");
    dialog.Copy_Val_Button = Calc_Button_Pkg::Gtk_New("_Copy Val to Project Dialog", "slide24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Copy_Val_Button, "Open the Project dialog and copy the given val to it");
    table.attach(*dialog.Copy_Val_Button, 0, 5, 2, 1);

    dialog.Size_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Compute_Val(); }));
    dialog.Octave_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::Compute_Val(); }));
    dialog.Limit_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::Compute_Val(); }));
    dialog.Copy_Val_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Copy_Val_Clicked(); }));
    // The connections above react to later edits, so this call by hand computes the vals for the
    // starting values.
    Callbacks::Compute_Val();
    // Only now, so that OK and Apply start sensitive.
    dialog.Val_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Val_Changed(); }));
    dialog.Main_Entry = dialog.Size_Spin;
    dialog.Show();
}

void Install() { The_Dialog.Install("Dwarf_Dialog_Pkg", Show_Dialog); }

}  // namespace Dwarf_Dialog_Pkg
