// Building the "Egalize" dialog.
#include "dialogs/modify/egalize_dialog.hpp"

#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Egalize_Dialog_Pkg {

namespace {

// The single window that Show_Dialog fills and Apply reads through Egalize_Dialog().
Dialog_Base::Instance<Egalize_Dialog_Record> The_Dialog;

}  // namespace

Egalize_Dialog_Record* Egalize_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Egalize", .help_subject = "EGALIZE", .apply = Callbacks::Apply})) return;
    Egalize_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameter = dialog.Add_Table("Parameter");
    // Starts at 0.5 within -1000 to 1000, moves by 0.01 per step and 1 per page, and shows four
    // decimals. The final 0 is the page size; a larger one would lower the highest value that can
    // be reached.
    dialog.Factor_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(0.5, -1000, 1000, 0.01, 1, 0), 0.2, 4));
    // Enter in the spin then triggers the window's default button.
    dialog.Factor_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Factor_Spin,
                                "A value less than 1.0 will make the scale more even; 1.0 will leave it the same");
    parameter.attach(*Globals::New_Label("Factor:"), 0, 0);
    parameter.attach(*dialog.Factor_Spin, 1, 0);

    dialog.Main_Entry = dialog.Factor_Spin;
    dialog.Show();
}

void Install() { The_Dialog.Install("Egalize_Dialog_Pkg", Show_Dialog); }

}  // namespace Egalize_Dialog_Pkg
