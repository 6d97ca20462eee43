// Building the "Collapse" dialog.
#include "dialogs/modify/collapse_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Collapse_Dialog_Pkg {

namespace {

// Holds the one dialog of this package. The handlers take no argument and reach the widgets
// through Collapse_Dialog(), which reads it.
Dialog_Base::Instance<Collapse_Dialog_Record> The_Dialog;

// The command line is fixed when the button is made, so a click passes by Apply and ignores both
// the class and the check button.
Gtk::Button* Command_Button(std::string_view label, std::string_view picture, std::string_view tooltip, std::string line) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, picture);
    button->set_border_width(3);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    Callback_Support::Connect_Button_Command(*button, std::move(line));
    return button;
}

}  // namespace

Collapse_Dialog_Record* Collapse_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open answers false, nothing is built and the widget pointers are left alone.
    if (!The_Dialog.Open({.title = "Collapse", .help_subject = "COLLAPSE", .apply = Callbacks::Apply})) return;
    Collapse_Dialog_Record& dialog = *The_Dialog;

    Gtk::Frame& parameter = dialog.Add_Frame("Parameter");
    // A frame takes a single child, so the rows go into this column.
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4));
    column->set_border_width(5);
    parameter.add(*column);
    // Label and spin share this box so that greying the box greys both.
    dialog.Class_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    // Whole classes from 1 to 100000, starting at 1, in steps of 1 or pages of 10. The page size
    // stays 0 because a larger one would lower the highest value that can be reached. The range
    // does not depend on the size of the current scale.
    dialog.Class_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(1, 1, 100000, 1, 10, 0), 0.05, 0));
    dialog.Class_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Class_Spin, "Replace scale with all its intervals of this class");
    dialog.Class_Box->pack_start(*Gtk::manage(new Gtk::Label(Orvel_Intl::Translate("Interval class:"))), false, false, 0);
    dialog.Class_Box->pack_start(*dialog.Class_Spin, false, false, 0);
    column->pack_start(*dialog.Class_Box, false, false, 0);
    dialog.All_Classes_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("_All interval classes"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.All_Classes_Check, "Instead of one, take all classes 1..n");
    column->pack_start(*dialog.All_Classes_Check, false, false, 0);

    auto* buttons = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Erect_Button = Command_Button("_Erect", "uncollapse.png", "Do the reverse, add pitches up to become consecutive intervals",
                                         "collapse/erect");
    dialog.Commas_Button = Command_Button("_Get Tempering Commas", "comma24.png",
                                          "Replace current rational scale with its essential tempering commas", "collapse/commas");
    buttons->pack_start(*dialog.Erect_Button, false, false, 0);
    buttons->pack_end(*dialog.Commas_Button, false, false, 0);
    dialog.Content().pack_start(*buttons, false, false, 0);

    // No first call is needed here: the check button starts clear and the class box sensitive,
    // which already agree. A change to either starting state would need one.
    dialog.All_Classes_Check->signal_toggled().connect(Callback_Support::Guarded([] { Callbacks::On_All_Classes_Toggled(); }));
    dialog.Main_Entry = dialog.Class_Spin;
    dialog.Show();
}

void Install() { The_Dialog.Install("Collapse_Dialog_Pkg", Show_Dialog); }

}  // namespace Collapse_Dialog_Pkg
