// Building the "Shift Linear" dialog.
#include "dialogs/modify/movelen_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Movelen_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds the Shift Linear window: a part entry and first position, one radio pair for the meaning
// of the part and one for the operation. Show_Dialog fills the record's widget pointers, and the
// handlers later read the state back through Movelen_Dialog(). The two pairs are independent
// groups, and together they select one of the four rows of Lines.
Dialog_Base::Instance<Movelen_Dialog_Record> The_Dialog;

// Adds a radio to the group and packs it into the column. GTK makes the first radio of an empty
// group active, so the order of the calls decides the starting choice.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, Gtk::Box& column, std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate(label), true));
    Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    column.pack_start(*radio, false, false, 0);
    return radio;
}

Gtk::Box& New_Column(Gtk::Box& parent) {
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    parent.pack_start(*column, false, false, 0);
    return *column;
}

}  // namespace

Movelen_Dialog_Record* Movelen_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // A false result means there is no new window to fill, so nothing is added or connected a
    // second time.
    if (!The_Dialog.Open({.title = "Shift Linear", .help_subject = "MOVE/FREQUENCY", .apply = Callbacks::Apply})) return;
    Movelen_Dialog_Record& dialog = *The_Dialog;

    Gtk::Frame& parameter = dialog.Add_Frame("Parameter");
    auto* inside = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4));
    inside->set_border_width(5);
    parameter.add(*inside);
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_row_spacing(4);
    table->set_column_spacing(6);
    inside->pack_start(*table, false, false, 0);

    dialog.Part_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Part_Entry);
    dialog.Part_Entry->set_activates_default(true);
    dialog.Part_Entry->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Part_Entry, "Enter relative addition to frequencies/string lengths (> -1.0) or new octave");
    dialog.Part_Label = Dialog_Base::New_Label_For("_Part:", *dialog.Part_Entry);
    table->attach(*dialog.Part_Label, 0, 0);
    table->attach(*dialog.Part_Entry, 1, 0);

    // Whole numbers from 0 to 1000000, in steps of 1 and pages of 10; with 0 decimals the text
    // Apply reads shows no fraction.
    dialog.Position_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(0, 0, 1000000, 1, 10, 0), 0, 0));
    dialog.Position_Spin->set_activates_default(true);
    // The box keeps the spin at its natural width; attached directly, it would fill the grid
    // column that the expanding entry widens.
    auto* position_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    position_box->pack_start(*dialog.Position_Spin, false, false, 0);
    dialog.Position_Label = Dialog_Base::New_Label_For("First po_sition:", *dialog.Position_Spin);
    table->attach(*dialog.Position_Label, 0, 1);
    table->attach(*position_box, 1, 1);

    inside->pack_start(*Globals::New_Label("Parameter is"), false, false, 0);
    Gtk::Box& parameter_is = New_Column(*inside);
    // One group object for each question; a shared one would let a choice of operation switch off
    // the choice of parameter.
    Gtk::RadioButton::Group parameter_group;
    dialog.Relative_Radio =
        New_Radio(parameter_group, parameter_is, "_Relative part", "Frequency or string length part is relative to that of 1/1");
    dialog.New_Octave_Radio =
        New_Radio(parameter_group, parameter_is, "_New octave", "Change by such amount as to give the specified formal octave");

    Gtk::Frame& operation = dialog.Add_Frame("Operation");
    auto* operation_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    operation_box->set_border_width(5);
    operation.add(*operation_box);
    Gtk::Box& operations = New_Column(*operation_box);
    Gtk::RadioButton::Group operation_group;
    dialog.Frequency_Radio =
        New_Radio(operation_group, operations, "Shift _frequency", "Change the scale by making an addition to frequencies");
    dialog.Reciprocal_Radio = New_Radio(operation_group, operations, "Shift r_eciprocal frequency (string length)",
                                        "Change the scale by making an addition to 1 / frequencies");

    // One radio of each pair is enough, because choosing the other turns this one off and so
    // toggles it too. They are connected last, so no handler runs while widgets are still null;
    // the labels and Help subject set above already fit the radios that start active.
    dialog.Relative_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Relative_Toggled(); }));
    dialog.Frequency_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Frequency_Toggled(); }));
    dialog.Main_Entry = dialog.Part_Entry;
    dialog.Show();
}

void Install() { The_Dialog.Install("Movelen_Dialog_Pkg", Show_Dialog); }

}  // namespace Movelen_Dialog_Pkg
