// Building the "Show Shifts" dialog.
#include "dialogs/analyse/shifts_dialog.hpp"

#include "dialogs/analyse/analyse_widgets.hpp"
#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/max_diff_box.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Shifts_Dialog_Pkg {

namespace {

// One instance serves the whole module. It sits in the unnamed namespace, so the handlers in the
// callbacks file reach it only through Shifts_Dialog().
Dialog_Base::Instance<Shifts_Dialog_Record> The_Dialog;

Gtk::Box* New_Row(int spacing) { return Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, spacing)); }

}  // namespace

Shifts_Dialog_Record* Shifts_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // Open returns false when there is nothing to build. Leaving here keeps the typed texts and
    // the chosen mode of a dialog that is already open, and stops the widgets below from being
    // added twice.
    if (!The_Dialog.Open({.title = "Show Shifts",
                          .help_subject = "SHOW SHIFTS",
                          .apply_focus = Dialog_Base::Apply_Focus::After,
                          .apply = Callbacks::Apply}))
        return;
    Shifts_Dialog_Record& dialog = *The_Dialog;
    dialog.set_resizable(true);
    // The border goes on the container around the button box, so it surrounds the whole button
    // area. The test covers a box that has no parent.
    if (Gtk::Widget* action_area = dialog.Button_Box->get_parent()) dynamic_cast<Gtk::Container&>(*action_area).set_border_width(10);
    dialog.Button_Box->set_spacing(5);
    dialog.Button_Box->set_homogeneous(true);

    Gtk::Box* parameter = New_Row(6);
    parameter->set_border_width(5);
    // Intervals_History is a namespace variable and outlives the window, so intervals applied
    // earlier are offered again when the dialog is next built.
    dialog.Intervals_Combo = Dialog_Base::New_History_Combo(Intervals_History, {"3/2", "5/4", "6/5", "9/8", "$0"},
                                                            "Enter intervals to add to scale pitches and show");
    // Entry and combo are both kept: Apply reads the text from the entry, while Remember_Entry
    // needs the combo.
    dialog.Intervals_Entry = &dialog.Intervals_Combo->Entry();
    parameter->pack_start(*Dialog_Base::New_Label_For("_Intervals:", *dialog.Intervals_Entry), false, false, 0);
    parameter->pack_start(*dialog.Intervals_Combo, true, true, 0);
    dialog.Add_Frame("Parameter").add(*parameter);

    auto* options = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    options->set_border_width(5);
    // All four mode buttons join this group, so one at a time is active. GTK makes the first
    // button of a group active, so "shifted by intervals" is the mode at opening; Apply reaches it
    // as the last case, without testing its button.
    Gtk::RadioButton::Group group;
    dialog.Shifted_Radio = Dialog_Base::New_Radio(group, "_Show scale pitches shifted by intervals");
    options->pack_start(*dialog.Shifted_Radio, false, false, 0);

    dialog.Close_Radio = Dialog_Base::New_Radio(group, "Show only if clos_e to other scale pitch",
                                                "Show shifted scale pitches only if closer to scale pitch than value of SET MAXDIFF");
    // Created empty: Update writes the text, at the end of building and at each refresh.
    dialog.Max_Diff_Label = Gtk::manage(new Gtk::Label());
    Gtk::Box* close_row = New_Row(0);
    close_row->pack_start(*dialog.Close_Radio, false, false, 0);
    close_row->pack_start(
        *Max_Diff_Box::New_Max_Diff_Box(*dialog.Max_Diff_Label, "Don't show if any pitch difference exceeds this. Click to change"),
        false, false, 3);
    options->pack_start(*close_row, false, false, 0);

    dialog.Nearest_Radio = Dialog_Base::New_Radio(group, "Show _nearest scale pitches",
                                                  "Show scale pitches nearest to the pitches incremented by intervals");
    options->pack_start(*dialog.Nearest_Radio, false, false, 0);

    dialog.Beat_Radio = Dialog_Base::New_Radio(group, "Show pitches with given _beat",
                                               "Show intervals that beat with scale pitches at given beat rate for above intervals");
    // The list belongs to Show Beats, so a beat frequency remembered here is offered there as
    // well.
    dialog.Beat_Combo = Dialog_Base::New_History_Combo(Beats_Dialog_Pkg::Beat_History, {"-2.0", "-1.0", "0.0", "1.0", "2.0"});
    dialog.Beat_Entry = &dialog.Beat_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Beat_Entry);
    dialog.Beat_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-forkhz"), Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*dialog.Beat_Combo, "Enter a beat frequency for the just interval(s) given above. "
                                                    "Negative means flatter than just");
    // The beat mode is off at opening and no toggle has been signalled yet, so the initial state
    // is set by hand. On_Beat_Toggled changes it from then on.
    dialog.Beat_Combo->set_sensitive(false);
    Gtk::Box* beat_row = New_Row(4);
    beat_row->pack_start(*dialog.Beat_Radio, false, false, 0);
    beat_row->pack_start(*Dialog_Base::New_Label_For("fre_quency:", *dialog.Beat_Entry), false, false, 0);
    beat_row->pack_start(*dialog.Beat_Combo, true, true, 0);
    options->pack_start(*beat_row, false, false, 0);
    dialog.Add_Frame("Options").add(*options);

    // Starts unticked each time the dialog is built, unlike the temperings option below, which
    // starts from Show_Temperings.
    const Dialog_Base::Check_Row reduce =
        Dialog_Base::New_Check_Row(Globals::Image_From_File("reduce.png"), "_Reduce results to range of one formal octave", {}, false);
    dialog.Reduce_Check = reduce.check;
    dialog.Temperings_Check = Analyse_Widgets::Add_Temperings_Check(dialog, Show_Temperings, {reduce.row});

    // On_Nearest_Toggled and On_Beat_Toggled dereference Shifts_Dialog() without a test, so they
    // are connected through While_Open rather than directly.
    dialog.Nearest_Radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Nearest_Toggled(); }));
    dialog.Beat_Radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Beat_Toggled(); }));

    dialog.Main_Entry = dialog.Intervals_Entry;
    // Works before the window is shown because Open has already set the instance. It must follow
    // the creation of Max_Diff_Label, which it writes.
    Callbacks::Update();
    dialog.Show();
}

// Builds or raises the dialog first, then fills it in. Nothing is applied: with "3/2" and "1.0"
// the texts just stand ready, and Apply would then send "show/beats shifts 1.0 3/2" if the reduce
// option is off.
void Show_In_Beat_Mode(const Window_Registry::Arguments& arguments) {
    Show_Dialog();
    // Fewer than two arguments mean a plain opening that leaves mode and texts alone. Further
    // arguments are ignored.
    if (arguments.size() < 2 || !The_Dialog) return;
    // Switching the mode runs On_Beat_Toggled, which enables the beat combo and moves the focus
    // there. If the beat mode was already on, no toggle is signalled and the combo is enabled
    // already.
    The_Dialog->Beat_Radio->set_active(true);
    The_Dialog->Intervals_Entry->set_text(arguments[0]);
    The_Dialog->Beat_Entry->set_text(arguments[1]);
}

void Install() {
    // The opener is Show_In_Beat_Mode and not Show_Dialog, because it handles both a call without
    // arguments and one with the two texts.
    The_Dialog.Install("Shifts_Dialog_Pkg", Show_In_Beat_Mode);
    The_Dialog.Register_Update("Shifts_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Shifts_Dialog_Pkg
