// Building the "Find Superparticular Divisions" window.
#include "dialogs/tools/divide_dialog.hpp"

#include "desktop/scale_desktop.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Divide_Dialog_Pkg {

namespace {

// The functions below share this one instance; the callbacks, in their own source file, reach the
// window only through Divide_Dialog().
Dialog_Base::Instance<Divide_Dialog_Record> The_Dialog;

}  // namespace

Divide_Dialog_Record* Divide_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open gives false the function leaves without building a field, so the dereference after
    // it happens only once Open has succeeded.
    if (!The_Dialog.Open({.title = "Find Superparticular Divisions",
                          .help_subject = "DIVIDE",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .calculate_closes = true,
                          .stop_tooltip = "Stop displaying more results",
                          .apply_focus = Dialog_Base::Apply_Focus::Before,
                          .apply = Callbacks::Apply}))
        return;
    Divide_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    dialog.Ratio_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Ratio_Entry);
    dialog.Ratio_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
    // Enter in this field triggers the window's default button, which the settings above make
    // Calculate.
    dialog.Ratio_Entry->set_activates_default(true);
    dialog.Ratio_Entry->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Ratio_Entry, "Ratio to be divided by superparticular (n+1)/n ratios, must be > 1");
    table.attach(*Dialog_Base::New_Label_For("Interval _ratio:", *dialog.Ratio_Entry), 0, 0);
    // The ratio spans columns 1 and 2; the minimum size two rows below leaves column 2 free for
    // its note.
    table.attach(*dialog.Ratio_Entry, 1, 0, 2, 1);

    dialog.Count_Spin = Dialog_Base::New_Spin(Callbacks::Last_Count, 2, Scale_Desktop::Max_Scale_Size(), 2, 0);
    // Packed into a box without expand or fill, the spin button keeps its natural width instead of
    // stretching with the table column.
    auto* count_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    count_box->pack_start(*dialog.Count_Spin, false, false, 0);
    table.attach(*Dialog_Base::New_Label_For("Subinterval cou_nt:", *dialog.Count_Spin), 0, 1);
    table.attach(*count_box, 1, 1);

    dialog.Minimum_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Minimum_Entry);
    Orvel_Tooltips::Set_Tooltip(*dialog.Minimum_Entry,
                                "Minimum interval size, enter ratio or cents. Not possible in combination with prime limit");
    table.attach(*Dialog_Base::New_Label_For("_Minimum size:", *dialog.Minimum_Entry), 0, 2);
    table.attach(*dialog.Minimum_Entry, 1, 2);
    table.attach(*Globals::New_Label("empty = none"), 2, 2);

    // The helper builds the whole row; only its entry is kept, because Apply reads it and
    // On_Even_Toggled greys it.
    const Dialog_Base::Prime_Limit_Row prime = Dialog_Base::Attach_Prime_Limit_Row(table, 3, "_Prime limit:");
    dialog.Prime_Limit_Entry = prime.entry;
    Orvel_Tooltips::Set_Tooltip(*dialog.Prime_Limit_Entry,
                                "Don't show divisions containing a higher prime factor. Not possible in combination with minimum size");

    Dialog_Base::Radio_Column options(dialog, "Options");
    // The callbacks look only at Even_Radio. All_Radio is kept so that it can be made active
    // below: a radio button is switched off by activating another one of its group.
    dialog.All_Radio = options.Add("Show all possible _divisions");
    dialog.Even_Radio = options.Add("Show the most _even division",
                                    "Show the superparticular intervals which differ the least from each other. "
                                    "See HELP if you want to store it in a scale");
    // Connected before the option is restored, so that a window opened in even mode starts with
    // the restriction entries greyed.
    dialog.Even_Radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Even_Toggled(); }));
    (Callbacks::Most_Even ? dialog.Even_Radio : dialog.All_Radio)->set_active(true);

    dialog.Main_Entry = dialog.Ratio_Entry;
    // Show comes last, when the fields exist, the signal is connected and the previous option is
    // restored.
    dialog.Show();
}

// Ties Show_Dialog to the registry name under which the window can be opened.
void Install() { The_Dialog.Install("Divide_Dialog_Pkg", Show_Dialog); }

}  // namespace Divide_Dialog_Pkg
