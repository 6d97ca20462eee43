// Building the "Densify" dialog.
#include "dialogs/modify/densify_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Densify_Dialog_Pkg {

namespace {

// Owns the state shared by Show_Dialog and the handlers, which get at the widgets through
// Densify_Dialog().
Dialog_Base::Instance<Densify_Dialog_Record> The_Dialog;

}  // namespace

Densify_Dialog_Record* Densify_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Densify", .help_subject = "DOUBLE", .apply = Callbacks::Apply})) return;
    Densify_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    // The factor starts at 2, the smallest that adds tones, since 1 would keep their number.
    dialog.Factor_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(2, 2, 1000, 1, 5, 0), 0.2, 0));
    dialog.Factor_Spin->set_numeric(true);
    dialog.Factor_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Factor_Spin, "Multiply the number of tones by this number");
    // The box keeps the spin at its natural width in a column that the long method names make
    // wide.
    auto* factor_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    factor_box->pack_start(*dialog.Factor_Spin, false, false, 0);
    dialog.Factor_Label = Dialog_Base::New_Label_For("E_xpansion factor:", *dialog.Factor_Spin);
    parameters.attach(*dialog.Factor_Label, 0, 0);
    parameters.attach(*factor_box, 1, 0);

    dialog.Method_Combo = Gtk::manage(new Gtk::ComboBoxText());
    // Items are added in the order of Methods, so a row number is also the index there: row 2 is
    // "Harmonic means". The translated text cannot serve as a key.
    for (const Method& method : Methods) dialog.Method_Combo->append(Orvel_Intl::Translate(method.item));
    dialog.Method_Combo->set_active(0);
    parameters.attach(*Dialog_Base::New_Label_For("_Method:", *dialog.Method_Combo), 0, 1);
    parameters.attach(*dialog.Method_Combo, 1, 1);

    dialog.Method_Combo->signal_changed().connect(Callback_Support::Guarded([] { Callbacks::On_Method_Changed(); }));
    // Row 0 was chosen before the signal was connected, so the handler has not run yet. This call
    // sets the first state and must follow the creation of label, spin and drop-down.
    Callbacks::On_Method_Changed();
    dialog.Main_Entry = dialog.Factor_Spin;
    dialog.Show();
}

void Install() { The_Dialog.Install("Densify_Dialog_Pkg", Show_Dialog); }

}  // namespace Densify_Dialog_Pkg
