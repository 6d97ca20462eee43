// Building the "Properties of Equal Temperament" dialog.
#include "dialogs/tools/equal_data_dialog.hpp"

#include <gtkmm/separator.h>

#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/pitches.hpp"
#include "model/scale_bounded.hpp"

namespace Equal_Data_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Holds the one dialog of this kind. The builder, the registry functions and, through
// Equal_Data_Dialog(), the callbacks all work on this instance.
Dialog_Base::Instance<Equal_Data_Dialog_Record> The_Dialog;

}  // namespace

Equal_Data_Dialog_Record* Equal_Data_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Properties of Equal Temperament",
                          .help_subject = "EQUALTEMP/DATA",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .calculate_closes = true,
                          .stop_tooltip = "Stop displaying more results",
                          .apply = Callbacks::Apply}))
        return;
    Equal_Data_Dialog_Record& dialog = *The_Dialog;
    dialog.get_action_area()->set_border_width(10);
    dialog.get_action_area()->set_spacing(5);
    // "T_ips" between Close and Help.
    dialog.Tips_Button = Calc_Button_Pkg::Gtk_New("T_ips", "light24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Tips_Button, "Show all tips about the equal temperament data command");
    // pack_start alone would put the button behind those already packed at the start; the
    // reordering moves it to position 3, counted from 0.
    dialog.Button_Box->pack_start(*dialog.Tips_Button, true, true, 0);
    dialog.Button_Box->reorder_child(*dialog.Tips_Button, 3);

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    table.set_column_spacing(3);
    // The 1 is only a starting value. Both branches at the end of this function set another
    // number, so the change always emits the signal that runs Update.
    dialog.Division_Spin = Dialog_Base::New_Spin(1, 1, 100000, 10, 0.5);
    Orvel_Tooltips::Set_Tooltip(*dialog.Division_Spin, "Number of equal steps to divide the formal octave by");
    dialog.Division_Label = Dialog_Base::New_Label_For("_Division:", *dialog.Division_Spin);
    table.attach(*dialog.Division_Label, 0, 0);
    table.attach(*dialog.Division_Spin, 1, 0);
    // The check starts off, matching a division shown without decimals. Its row also takes the
    // notations button, so both sit beside the division.
    const Dialog_Base::Check_Row fractional = Dialog_Base::New_Check_Row(
        Globals::Image_From_File("decimal.png"), "F_ractional division", "Toggle decimal digits for the division", false);
    dialog.Fractional_Check = fractional.check;
    dialog.Show_Notations_Button = Calc_Button_Pkg::Gtk_New("Show _Notations", "pen16.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_Notations_Button, "Show list of available notations for this division");
    fractional.row->pack_start(*dialog.Show_Notations_Button, false, false, 0);
    table.attach(*fractional.row, 2, 0);

    // The composite widget goes into the table, while the record keeps only the text entry inside
    // it, which is what the callbacks read and the label's mnemonic leads to.
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Interval to divide in equal steps. Can be any value, %n is current formal octave");
    table.attach(*Dialog_Base::New_Label_For("_Formal octave:", *dialog.Octave_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    // 7 and 11 are provisional. Under a data option Update replaces the upper bound by the degree
    // nearest to 2/1 and the value by the best fifth.
    dialog.Fifth_Spin = Dialog_Base::New_Spin(7, 1, 11, 2, 0.2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Fifth_Spin, "Scale degree to use as alternative best fifth, if changed");
    dialog.Fifth_Label = Dialog_Base::New_Label_For("_Best fifth degree:", *dialog.Fifth_Spin);
    dialog.Fifth_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Fifth_Size_Label = Gtk::manage(new Gtk::Label(""));
    // Lets the user select the computed cents with the mouse and copy them.
    dialog.Fifth_Size_Label->set_selectable(true);
    dialog.Fifth_Box->pack_start(*dialog.Fifth_Size_Label, false, false, 0);
    table.attach(*dialog.Fifth_Label, 0, 2);
    table.attach(*dialog.Fifth_Spin, 1, 2);
    table.attach(*dialog.Fifth_Box, 2, 2);

    dialog.Steps_Spin = Dialog_Base::New_Spin(0, -10000000, 10000000, 10, 0.5);
    // Starts greyed because a new window opens with one of the two data options, which take no
    // number of steps. On_Option_Toggled enables it for the storing options.
    dialog.Steps_Spin->set_sensitive(false);
    Orvel_Tooltips::Set_Tooltip(*dialog.Steps_Spin, "Number of consistent steps for the vanishing options, 0 means interval vanishes");
    dialog.Steps_Label = Dialog_Base::New_Label_For("Number of ste_ps:", *dialog.Steps_Spin);
    dialog.Steps_Label->set_sensitive(false);
    table.attach(*dialog.Steps_Label, 0, 3);
    table.attach(*dialog.Steps_Spin, 1, 3);

    // A label has no window of its own to receive button presses, so the event box around it
    // catches the click on this line and carries its tooltip.
    dialog.Info_Event_Box = Gtk::manage(new Gtk::EventBox());
    dialog.Info_Label = Gtk::manage(new Gtk::Label(""));
    dialog.Info_Event_Box->add(*dialog.Info_Label);
    Orvel_Tooltips::Set_Tooltip(*dialog.Info_Event_Box, "Formal fifth with which the Pythagorean comma is -5 .. 6 steps");
    dialog.Content().pack_start(*dialog.Info_Event_Box, false, false, 0);

    auto* options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    dialog.Add_Frame("Options").add(*options);
    // One group runs through all seven buttons, including the two storing options packed in a
    // separate box further down, so that choosing any of them releases the others.
    Gtk::RadioButton::Group group;
    dialog.Data_Radio = Dialog_Base::New_Radio(group, "Show _equal temperament data", {});
    dialog.Basic_Radio = Dialog_Base::New_Radio(group, "Show _only basic equal temperament data", "Like possible 5L 2s diatonic ones, etc.");
    dialog.Misfit_Radio = Dialog_Base::New_Radio(group, "Show _misfit numbers starting at given division",
                                    "Also show relative prime errors, TOP and TOP-RMS errors, etc.");
    dialog.Consistent_Radio =
        Dialog_Base::New_Radio(group, "Show consis_tent divisions", "Show all divisions consistent in the given or higher harmonic limit");
    dialog.Val_Radio =
        Dialog_Base::New_Radio(group, "Show _val", "Show patent val, second best val and second best elements with given prime limit");
    (Callbacks::Full_Data ? dialog.Data_Radio : dialog.Basic_Radio)->set_active(true);
    for (Gtk::RadioButton* radio : {dialog.Data_Radio, dialog.Basic_Radio, dialog.Misfit_Radio, dialog.Consistent_Radio, dialog.Val_Radio})
        options->pack_start(*radio, false, false, 0);
    options->pack_start(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), false, false, 2);
    // This row puts the two storing options on the left and, at its right end, the button that
    // displays the scale they fill.
    auto* storing = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    options->pack_start(*storing, false, false, 0);
    auto* storing_options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    storing->pack_start(*storing_options, false, false, 0);
    dialog.Vanish_Radio = Dialog_Base::New_Radio(group, "S_tore intervals vanishing in this ET in current scale",
                                    "Vanishing means that these rational intervals have a consistent representation of 0 steps");
    dialog.Super_Radio = Dialog_Base::New_Radio(group, "Store superparticular _commas vanishing in this ET in current scale",
                                   "Vanishing means that these intervals correspond to 0 steps, superparticular means of form n+1/n");
    storing_options->pack_start(*dialog.Vanish_Radio, false, false, 0);
    storing_options->pack_start(*dialog.Super_Radio, false, false, 0);
    dialog.Show_Button = Calc_Button_Pkg::Gtk_New("Sho_w", "watch.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Show_Button, "Show current scale in main window  F6");
    // The button sends its command directly and needs no handler among the callbacks; it neither
    // reads nor changes the fields.
    Callback_Support::Connect_Button_Command(*dialog.Show_Button, "show scale");
    storing->pack_end(*dialog.Show_Button, false, false, 0);

    // The signals are connected after the data option has been restored, so that choice does not
    // run On_Option_Toggled. It need not: the labels, tooltips, sensitivity and help subject set
    // above already fit both data options.
    dialog.Tips_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Tips_Clicked(); }));
    dialog.Show_Notations_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Show_Notations_Clicked(); }));
    dialog.Division_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
    dialog.Octave_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
    // Only the cents label depends on a changed degree. Running Update here instead would put the
    // best fifth back over each degree the user chooses.
    dialog.Fifth_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update_Fifth_Label(); }));
    dialog.Fractional_Check->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Fractional_Toggled(); }));
    // Basic_Radio has none: a switch to or from it runs the handler of the other button.
    for (Gtk::RadioButton* radio : {dialog.Data_Radio, dialog.Misfit_Radio, dialog.Super_Radio, dialog.Val_Radio,
                                    dialog.Vanish_Radio, dialog.Consistent_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Option_Toggled(); }));
    dialog.Info_Event_Box->add_events(Gdk::BUTTON_PRESS_MASK);
    // The last false connects the handler ahead of the widget's default one.
    dialog.Info_Event_Box->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return Callbacks::On_Info_Button_Press(event); }, false), false);

    // The current scale's division and period, through the fields' own signals.
    const Scale_Bounded::Scale& scale = Scale_Desktop::Current_Scale();
    // A scale of one degree or none gives no usable division; then 12 is taken and the formal
    // octave stays as the entry started. A scale of 31 degrees with period 2/1 gives division 31
    // and that period as the octave.
    if (Scale_Bounded::Length(scale) > 1) {
        // Setting the fields must follow the building of all widgets and the connections: Update
        // reads the radio buttons and writes the fifth field and both computed labels. It runs
        // after the division and again after the octave, so the labels end up matching the pair.
        dialog.Division_Spin->set_value(Scale_Bounded::Length(scale));
        dialog.Octave_Entry->set_text(Globals::Trim_Leading_Blanks(Pitches::Image(Scale_Bounded::Period(scale), false, 6)));
    } else {
        dialog.Division_Spin->set_value(12);
    }
    dialog.Main_Entry = dialog.Division_Spin;
    dialog.Show();
}

// Vanish_Radio is activated after Show_Dialog, when its handler is connected, so the field label,
// help subject and information line follow. The_Dialog is tested because Show_Dialog can return
// without building anything. Without an argument, or with one other than "true", the option stays
// as it is.
void Show_With_Option(const Window_Registry::Arguments& arguments) {
    Show_Dialog();
    if (!arguments.empty() && arguments.front() == "true" && The_Dialog) The_Dialog->Vanish_Radio->set_active(true);
}

void Install() {
    // Show_With_Option is installed rather than Show_Dialog, so that the registry's arguments
    // reach the dialog.
    The_Dialog.Install("Equal_Data_Dialog_Pkg", Show_With_Option);
    // Update also depends on Scale_Desktop::Max_Diff, whose changes no field of this dialog
    // signals; under this name other code can ask for the recomputation.
    The_Dialog.Register_Update("Equal_Data_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Equal_Data_Dialog_Pkg
