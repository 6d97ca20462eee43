// Building the "New Square Tonality Diamond" dialog.
#include "dialogs/new/square_dialog.hpp"

#include <gtkmm/grid.h>

#include "dialogs/new/cps_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Square_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Builds the window for a diamond made from a list of factors and connects its buttons to the
// handlers in Callbacks. Show_Dialog fills the record held here, and Square_Dialog() hands out the
// same record or nullptr. The factor history belongs to Cps_Dialog_Pkg, so both dialogs offer the
// same list. Install ties the registered name to Show_Dialog.
Dialog_Base::Instance<Square_Dialog_Record> The_Dialog;

Gtk::Button* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, void (*action)()) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    // The function pointer is captured by value because the click comes long after this function
    // has returned and its parameters are gone.
    button->signal_clicked().connect(Guarded([action] { action(); }));
    return button;
}

}  // namespace

Square_Dialog_Record* Square_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // False means there is no new record to fill, so nothing below runs and widgets are not added
    // a second time.
    if (!The_Dialog.Open({.title = "New Square Tonality Diamond", .help_subject = "SQUARE", .apply = Callbacks::Apply})) return;
    Square_Dialog_Record& dialog = *The_Dialog;

    auto* factors_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    factors_row->set_border_width(5);
    dialog.Add_Frame("Parameters").add(*factors_row);
    // Comes before the combo, which is made from this history, so that the default factors are
    // already in the list.
    Cps_Dialog_Pkg::Add_Default_Factors();
    dialog.Factors_Combo = Dialog_Base::New_History_Combo(Cps_Dialog_Pkg::Factors_History, {},
                                                         "Enter factors to be multiplied by each other's reciprocals, separate by spaces");
    dialog.Factors_Entry = &dialog.Factors_Combo->Entry();
    factors_row->pack_start(*Dialog_Base::New_Label_For("_Factors:", *dialog.Factors_Entry), false, false, 0);
    factors_row->pack_start(*dialog.Factors_Combo, true, true, 0);

    auto* kinds = Gtk::manage(new Gtk::Grid());
    kinds->set_row_spacing(2);
    kinds->set_column_spacing(6);
    kinds->set_border_width(5);
    dialog.Add_Frame("Kind").add(*kinds);
    Gtk::RadioButton::Group group;
    // Only the upper and lower buttons are kept in the record: the full square is the case in
    // which neither of them is active. Being first in the group, this one starts active.
    auto* square = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("Normal _square"), true));
    dialog.Upper_Radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("_Upper triangular part"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Upper_Radio, "Only create the tones above the diagonal of the diamond");
    dialog.Lower_Radio = Gtk::manage(new Gtk::RadioButton(group, Orvel_Intl::Translate("_Lower triangular part"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Lower_Radio, "Only create the tones below the diagonal of the diamond");
    int row = 0;
    // The first pair names its type so that the type of the list can be deduced; the other two are
    // converted to it. The row counter puts each picture beside its button, in the order of this
    // list.
    for (const auto& [image, radio] : {std::pair{"diam16.png", square}, {"diamu.png", dialog.Upper_Radio}, {"diamd.png", dialog.Lower_Radio}}) {
        kinds->attach(*Globals::Image_From_File(image), 0, row);
        kinds->attach(*radio, 1, row);
        ++row;
    }

    // The flag is passed in, while the record keeps just the check button; the row around it
    // serves only for layout.
    const Dialog_Base::Check_Row normalize = Dialog_Base::New_Normalize_Check(Square_Normalize);
    dialog.Normalize_Check = normalize.check;
    normalize.row->set_border_width(5);
    dialog.Content().pack_start(*normalize.row, false, false, 0);

    dialog.Get_Scale_Button = New_Button("_Get Scale", "ins-copy.png", "Use pitches from current scale as factors", Callbacks::On_Get_Scale);
    auto* scale_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    scale_row->set_border_width(5);
    scale_row->pack_start(*dialog.Get_Scale_Button, false, false, 0);
    dialog.Content().pack_start(*scale_row, false, false, 0);

    auto* actions = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    actions->set_border_width(5);
    actions->set_spacing(10);
    dialog.Show_Diagram_Button = New_Button("Show _Diagram", "diamw.png",
                                            "Apply and show the diamond in the main window. Only for rational factors",
                                            Callbacks::On_Show_Diagram);
    dialog.Open_Play_Button = New_Button("Open _Play dialog", "diam.png", "Apply and play the scale in the Tonality Diamond dialog",
                                         Callbacks::On_Open_Play);
    actions->pack_start(*dialog.Show_Diagram_Button, false, false, 0);
    actions->pack_start(*dialog.Open_Play_Button, false, false, 0);
    // Packed from the end, so these two buttons sit at the bottom of the content area, below the
    // rows packed from the start.
    dialog.Content().pack_end(*actions, false, false, 0);

    dialog.Main_Entry = dialog.Factors_Entry;
    // Last, so that the window appears with all its widgets in place and its main entry already
    // named.
    dialog.Show();
}

void Install() { The_Dialog.Install("Square_Dialog_Pkg", Show_Dialog); }

}  // namespace Square_Dialog_Pkg
