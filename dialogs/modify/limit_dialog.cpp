// Building the "Limit" dialog.
#include "dialogs/modify/limit_dialog.hpp"

#include <gtkmm/image.h>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "gui/att_entry.hpp"
#include "gui/calc_button.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_attribute.hpp"

namespace Limit_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;
using Scale_Attribute::Attribute;

// Builds the window for limiting a scale and connects its widgets to the handlers in Callbacks.
// Show_Dialog creates the value field, the kind radios, the attribute row and the action radios in
// that order, storing each widget that the handlers need in the dialog record. Signals are
// connected only after the starting values are in place, so building does not run the handlers.
// Callbacks::Set_Widgets is then called once by hand to bring the sensitivities in line with the
// starting kind. The starting action comes from Callbacks::Delete_Choice, which outlives the
// window.
Dialog_Base::Instance<Limit_Dialog_Record> The_Dialog;

// The attribute the field starts with: the current one when it gives one number per pitch,
// else cents.
std::string Initial_Attribute() {
    // Read once, when the window is built. If the current attribute is NONE, for example, the
    // field starts with the name of CENTS.
    const Attribute a = Scale_Desktop::Current_Attribute;
    const bool usable = Scale_Attribute::Is_Numeric(a) && a != Attribute::NONE && a != Attribute::INTERVAL &&
                        a != Attribute::OTHER_SCALE;
    return Scale_Attribute::Attrib_Util::Image(usable ? a : Attribute::CENTS, 2);
}

// The value the field starts with: the prime limit of the approximation settings.
double Initial_Value() { return Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index); }

// A picture and a radio button in a row of the table.
void Attach_Row(Gtk::Grid& table, Gtk::Image* picture, Gtk::RadioButton& radio, int row) {
    // Both widgets go into the same row, picture in column 0 and radio in column 1. The picture is
    // dereferenced, so it must not be null.
    table.attach(*picture, 0, row);
    table.attach(radio, 1, row);
}

}  // namespace

Limit_Dialog_Record* Limit_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // The rest fills a newly opened window, so a false result from Open must end the routine here.
    if (!The_Dialog.Open({.title = "Limit", .help_subject = "LIMIT", .apply = Callbacks::Apply})) return;
    Limit_Dialog_Record& dialog = *The_Dialog;

    auto* value_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    value_row->set_border_width(5);
    dialog.Add_Frame("Parameter").add(*value_row);
    // The last argument of the adjustment, the page size, has to be 0: GTK subtracts it from the
    // upper bound, and Highest_Value could not be reached otherwise. The step is 1 and the page
    // step 10, with no decimals, which suits the prime kind that the window starts in.
    dialog.Value_Spin = Gtk::manage(new Gtk::SpinButton(
        Gtk::Adjustment::create(Initial_Value(), Lowest_Value, Highest_Value, 1, 10, 0), 0.7, 0));
    dialog.Value_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Value_Spin, "Enter a minimum or maximum value for prime limit or attribute");
    dialog.Get_Button = Calc_Button_Pkg::Gtk_New("_Get From Scale", "ins-copy.png");
    dialog.Get_Button->set_border_width(2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Get_Button, "Get the corresponding limit or attribute max/min from current scale");
    value_row->pack_start(*Dialog_Base::New_Label_For("_Limit value:", *dialog.Value_Spin), false, false, 0);
    value_row->pack_start(*dialog.Value_Spin, true, true, 0);
    value_row->pack_start(*dialog.Get_Button, false, false, 6);

    Gtk::Grid& kinds = dialog.Add_Table("Number is");
    // The kinds and the actions use separate groups, so choosing one never releases the other. The
    // first button of a GTK group starts active, which makes Maximum prime the starting kind.
    Gtk::RadioButton::Group kind_group;
    using Dialog_Base::New_Radio;
    dialog.Prime_Radio = New_Radio(kind_group, "Maximum _prime", "Do action below if prime limit is higher than the given limit");
    dialog.Odd_Radio = New_Radio(kind_group, "_Maximum odd number", "Do action below if odd limit is higher than the given limit");
    dialog.Factor_Radio = New_Radio(kind_group, "_Factor", "Do action below if pitch ratio contains the given integer number");
    dialog.Max_Attr_Radio = New_Radio(kind_group, "Maximum _attribute", "Delete if attribute value is higher than the given limit");
    dialog.Min_Attr_Radio = New_Radio(kind_group, "Minimum a_ttribute", "Delete if attribute value is smaller than the given limit");
    dialog.Equal_Radio = New_Radio(kind_group, "E_qual attribute", "Delete if attribute value is unequal to the given limit");
    dialog.Not_Equal_Radio = New_Radio(kind_group, "Not _equal attribute", "Delete if attribute value is equal to the given limit");
    kinds.attach(*dialog.Prime_Radio, 0, 0);
    kinds.attach(*dialog.Odd_Radio, 1, 0);
    kinds.attach(*dialog.Factor_Radio, 2, 0);
    kinds.attach(*dialog.Max_Attr_Radio, 0, 1);
    kinds.attach(*dialog.Min_Attr_Radio, 1, 1);
    kinds.attach(*dialog.Equal_Radio, 2, 1);
    kinds.attach(*dialog.Not_Equal_Radio, 3, 1);

    dialog.Attribute_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    dialog.Attribute_Box->set_border_width(5);
    Att_Entry_Pkg::Att_Entry_Record* attributes = Att_Entry_Pkg::Gtk_New(false, false);
    // Points at the entry inside the composite widget. Only the composite is packed into the row,
    // and the entry lives as long as it does.
    dialog.Attribute_Entry = &Att_Entry_Pkg::Get_Entry(*attributes);
    dialog.Attribute_Entry->set_text(Initial_Attribute());
    dialog.Attribute_Box->pack_start(*Dialog_Base::New_Label_For("Attri_bute:", *dialog.Attribute_Entry), false, false, 0);
    dialog.Attribute_Box->pack_start(*attributes, true, true, 0);
    dialog.Attribute_Box->set_sensitive(false);
    dialog.Content().pack_start(*dialog.Attribute_Box, false, false, 0);

    Gtk::Grid& actions = dialog.Add_Table("Action");
    Gtk::RadioButton::Group action_group;
    dialog.Delete_Radio = New_Radio(action_group, "_Delete");
    dialog.Unrationalize_Radio = New_Radio(action_group, "_Unrationalize, change to floating");
    auto* remove = Gtk::manage(new Gtk::Image());
    remove->set_from_icon_name("list-remove", Gtk::ICON_SIZE_BUTTON);
    Attach_Row(actions, remove, *dialog.Delete_Radio, 0);
    Attach_Row(actions, Globals::Image_From_File("unrat.png"), *dialog.Unrationalize_Radio, 1);
    (Callbacks::Delete_Choice ? dialog.Delete_Radio : dialog.Unrationalize_Radio)->set_active(true);

    // A radio's "toggled" fires when it is released as well as when it is chosen. That is why
    // Equal and Not equal need no handler: entering them from another kind releases a radio that
    // has one, and a switch between the two changes neither the sensitivities nor the field.
    for (Gtk::RadioButton* kind : {dialog.Prime_Radio, dialog.Factor_Radio})
        kind->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Integer_Kind_Toggled(); }));
    dialog.Odd_Radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Odd_Toggled(); }));
    for (Gtk::RadioButton* kind : {dialog.Max_Attr_Radio, dialog.Min_Attr_Radio})
        kind->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Attribute_Kind_Toggled(); }));
    // The handlers dereference Limit_Dialog() without a null test, so each is connected through
    // While_Open instead of directly.
    dialog.Get_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Get_From_Scale(); }));

    dialog.Main_Entry = dialog.Value_Spin;
    // Has to follow the creation of the attribute row, the actions and the Get button, because it
    // dereferences all of them.
    Callbacks::Set_Widgets();
    dialog.Show();
}

// No update routine is registered along with the dialog. The starting value and attribute are
// therefore read at opening, and a later change of scale reaches the value field through the Get
// button.
void Install() { The_Dialog.Install("Limit_Dialog_Pkg", Show_Dialog); }

}  // namespace Limit_Dialog_Pkg
