// Building the "Discard or Split" dialog.
#include "dialogs/modify/discard_dialog.hpp"

#include <gtkmm/grid.h>
#include <gtkmm/separator.h>

#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/scale_spin.hpp"

namespace Discard_Dialog_Pkg {

namespace {

// Holds the one window of this dialog. Show_Dialog fills it, the signal handlers are wrapped by
// its While_Open, and the callbacks reach the widgets through Discard_Dialog().
Dialog_Base::Instance<Discard_Dialog_Record> The_Dialog;

}  // namespace

Discard_Dialog_Record* Discard_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open returns false nothing below runs, so the widgets and signal connections are not
    // made a second time.
    if (!The_Dialog.Open({.title = "Discard or Split", .help_subject = "DISCARD", .apply = Callbacks::Apply})) return;
    Discard_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameter");
    // Interval_History is a namespace variable, not a member of the window, which is why
    // remembered intervals are still there when the dialog is built again.
    dialog.Interval_Combo =
        Dialog_Base::New_History_Combo(Interval_History, {"256/255", "$w", "$s", "$y", "$q", "$p", "$o", "$k", "$d"});
    // The entry belongs to the combo. Both pointers are kept because the callbacks read and write
    // the text through the entry, while Remember_Entry needs the combo.
    dialog.Interval_Entry = &dialog.Interval_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Interval_Entry);
    dialog.Interval_Combo->set_hexpand(true);
    dialog.Interval_Label = Dialog_Base::New_Label_For("_Interval:", *dialog.Interval_Entry);
    parameters.attach(*dialog.Interval_Label, 0, 0);
    parameters.attach(*dialog.Interval_Combo, 1, 0);

    Dialog_Base::Radio_Column options(dialog, "Options");
    // The first button of a radio group starts out active, so adding this one first makes it the
    // opening mode.
    dialog.Smaller_Radio = options.Add("Discard _smaller or equal");
    dialog.Equal_Radio = options.Add("Discard _equal", "Only discard pitches where the step interval equals the given one");
    dialog.Smallest_Radio = options.Add("Discard s_mallest", "Only discard pitches at the smallest scale step");
    dialog.Rank_Radio = options.Add("Discard size _rank",
                                    "Only discard pitches in the given rank of scale step size, so smallest is rank 1, etc.");
    dialog.Nonsuper_Radio = options.Add("Discard _non-superparticular",
                                        "Discard pitches with a rational non-superparticular interval to the previous pitch");
    // The temper row: the option, then the scale whose pitches stay fixed.
    dialog.Temper_Radio =
        options.Add("_Temper smallest", "Temper out smallest interval while keeping pitches in the given scale fixed");
    auto* temper_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    // Add has already packed the button into the options box, and a GTK widget can have only one
    // parent, so it must come out before it joins the row. gtkmm keeps a managed widget alive
    // across the removal, and its radio group does not depend on the parent.
    options.Box().remove(*dialog.Temper_Radio);
    temper_row->pack_start(*dialog.Temper_Radio, false, false, 0);
    dialog.Scale_Number_Spin = Scale_Spin_Pkg::Gtk_New("Scale which contains a set of pitches to keep fixed under the tempering");
    Gtk::Label* fixed = Dialog_Base::New_Label_For("using _fixed pitches in scale:", Scale_Spin_Pkg::Get_Spin_Button(*dialog.Scale_Number_Spin));
    temper_row->pack_start(*fixed, false, false, 0);
    temper_row->pack_start(*dialog.Scale_Number_Spin, true, true, 0);
    dialog.Scale_Number_Spin->set_sensitive(false);
    options.Box().pack_start(*temper_row, false, false, 0);
    options.Box().pack_start(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), false, false, 3);
    dialog.Upwards_Radio = options.Add("Insert _upwards", "Insert the interval upwards in intervals where it fits");
    dialog.Downwards_Radio = options.Add("Insert down_wards", "Insert the interval downwards in intervals where it fits");
    dialog.Mediant_Radio =
        options.Add("Insert me_diants", "Insert mediants where rational intervals are larger than or equal to the given interval");
    dialog.Golden_Radio = options.Add("Insert _golden mediants",
                                      "Insert golden mediants where rational intervals are larger than or equal to the given interval");
    // The first option has no handler: leaving it or coming back toggles one of these.
    for (Gtk::RadioButton* mode : {dialog.Equal_Radio, dialog.Smallest_Radio, dialog.Rank_Radio, dialog.Nonsuper_Radio,
                                   dialog.Temper_Radio, dialog.Upwards_Radio, dialog.Downwards_Radio, dialog.Mediant_Radio,
                                   dialog.Golden_Radio})
        mode->signal_toggled().connect(The_Dialog.While_Open([mode] { Callbacks::On_Mode_Toggled(*mode); }));
    // A new scale number goes through the same Update as the registered refresh.
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Number_Spin)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::On_Scale_Number_Changed(); }));

    dialog.Main_Entry = dialog.Interval_Entry;
    // Must follow the creation of all option buttons, the label and the scale spin, since it
    // dereferences them without a test.
    Callbacks::Adjust_To_Mode();
    // Adjust_To_Mode calls Update only for the two options that show the smallest step. The
    // opening option is not one of them, so the scale spin needs this call of its own.
    Callbacks::Update();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Discard_Dialog_Pkg", Show_Dialog);
    // The refresh is registered once, independently of any window, so Update checks for an open
    // dialog itself.
    The_Dialog.Register_Update("Discard_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Discard_Dialog_Pkg
