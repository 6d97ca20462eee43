// Building the "Interval Approximation" dialog.
#include "dialogs/approximate/approx_ls_dialog.hpp"

#include <string>

#include "desktop/scale_desktop.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "model/scale_math.hpp"

namespace Approx_Ls_Dialog_Pkg {

namespace {

// Builds the dialog's widgets afresh at an opening, fills them from the state kept in the header's
// inline variables and connects them to the handlers in Callbacks. The_Dialog holds the one
// instance, and the handlers reach the widgets through the record that Approx_Ls_Dialog returns,
// so each pointer they use has to be set before they can run. Callbacks::Apply writes the method
// flags and Max_Diff, and the next Show_Dialog reads them back. Install makes the dialog known
// under its registry name.
Dialog_Base::Instance<Approx_Ls_Dialog_Record> The_Dialog;

Gtk::Label* Row_Label(std::string_view text, Gtk::Widget& widget) {
    Gtk::Label* label = Dialog_Base::New_Label_For(text, widget);
    label->set_margin_start(1);
    label->set_margin_end(1);
    return label;
}

// A box with the button at its end (margin 2).
Gtk::Box* End_Box(Gtk::Button& button) {
    // The box is managed, so the container it is attached to owns it and no caller deletes it. It
    // expands and packs from the end, which keeps the button at the right edge of its column
    // however wide the window gets.
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box->set_hexpand(true);
    box->pack_end(button, false, false, 2);
    return box;
}

}  // namespace

Approx_Ls_Dialog_Record* Approx_Ls_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // The lambda fixes single_iteration to false, so this route gives the iterated line, while
    // Single_Button below passes true. When Open returns false nothing is built and The_Dialog is
    // not dereferenced.
    if (!The_Dialog.Open({.title = "Interval Approximation",
                          .help_subject = "APPROXIMATE/LEASTSQUARE\nAPPROXIMATE/MINIMAX\nAPPROXIMATE/INTERVALS\nPERMUTE/INTERVALS",
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply = [] { Callbacks::Apply(false); }}))
        return;
    Approx_Ls_Dialog_Record& dialog = *The_Dialog;
    // Apply is the default button of this dialog; taking the flag from OK keeps it from becoming
    // the window's default widget.
    dialog.Ok_Button->set_can_default(false);
    Orvel_Tooltips::Set_Tooltip(*dialog.Ok_Button, "Do iterated optimisation with the given parameters to the current "
                                                   "scale (except for permutation) and close");
    Orvel_Tooltips::Set_Tooltip(*dialog.Apply_Button,
                                "Do iterated optimisation with the given parameters to the current scale (except for permutation)");

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    dialog.Scale_Selector = Scale_Spin_Pkg::Gtk_New("Scale which contains the consonance targets");
    dialog.Input_Button = Calc_Button_Pkg::Gtk_New("_Input", "gtk-new", true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Input_Button, "Open the input dialog for this scale");
    // The label is tied to the spin button inside the selector, because the selector itself is a
    // Gtk::Box, which takes no keyboard focus for the mnemonic.
    table.attach(*Row_Label("Consonant intervals _scale:", Scale_Spin_Pkg::Get_Spin_Button(*dialog.Scale_Selector)), 0, 0);
    table.attach(*dialog.Scale_Selector, 1, 0);
    table.attach(*End_Box(*dialog.Input_Button), 2, 0);

    // The history outlives the window, so this loop meets its own entries at a second opening;
    // adding only absent texts keeps them from being doubled.
    for (const char* text : {"24.0000", "20.0000", "16.0000", "15.0000", "10.0000", "6.0000", "5.0000", "2.0000"})
        Hist_Combo_Pkg::Add_If_Absent(text, Max_Diff_History, false);
    // This is the desktop's Max_Diff, not the dialog's variable of the same name used unqualified
    // below. Zero means there is no value worth offering, so it is left out of the list.
    if (Scale_Desktop::Max_Diff != 0.0)
        Hist_Combo_Pkg::Add_If_Absent(Globals::Trim_Leading_Blanks(Scale_Math::Cents_Image(Scale_Desktop::Max_Diff, 4, false)),
                                      Max_Diff_History, false);
    // The combo is made after the additions above, so the history already holds them when it is
    // handed over.
    dialog.Max_Diff_Combo = Hist_Combo_Pkg::Gtk_New(Max_Diff_History);
    // The entry belongs to the combo. The pointer is only a shortcut for the handlers and is valid
    // as long as the combo is.
    dialog.Max_Diff_Entry = &dialog.Max_Diff_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Max_Diff_Entry);
    dialog.Max_Diff_Entry->set_width_chars(16);
    // Max_Diff is in octaves and is shown in cents with 4 decimals: the initial 1/120 gives 1200 /
    // 120 = "10.0000". A ratio typed earlier therefore comes back as cents, 81/80 as "21.5063".
    dialog.Max_Diff_Entry->set_text(Globals::Trim_Leading_Blanks(Scale_Math::Cents_Image(Max_Diff, 4, false)));
    Orvel_Tooltips::Set_Tooltip(*dialog.Max_Diff_Entry,
                                "Threshold for correspondence of intervals for approximation, in cents or as ratio");
    dialog.Locations_Button = Calc_Button_Pkg::Gtk_New("Show _Locations", "loc.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Locations_Button,
                                "Show locations in the current scale of the consonant intervals with this maximum difference");
    table.attach(*Row_Label("Ma_ximum difference:", *dialog.Max_Diff_Entry), 0, 1);
    table.attach(*dialog.Max_Diff_Combo, 1, 1);
    table.attach(*End_Box(*dialog.Locations_Button), 2, 1);

    Gtk::Frame& options = dialog.Add_Frame("Options");
    auto* grid = Gtk::manage(new Gtk::Grid());
    options.add(*grid);
    auto* optimize = Globals::New_Label("Optimize:");
    optimize->set_margin_start(1);
    optimize->set_margin_end(1);
    grid->attach(*optimize, 0, 0);
    // All four radio buttons are made with this one group, so activating one releases the others.
    // The lines that restore the method and the handler that reads it both rely on that.
    Gtk::RadioButton::Group group;
    dialog.Least_Squares_Radio = Dialog_Base::New_Radio(
        group, "L_east squares error", "Minimize the sum of squared errors for intervals inside formal octave range");
    dialog.Minimax_Radio = Dialog_Base::New_Radio(
        group, "_Minimax error", "Minimize the highest absolute error for intervals inside formal octave range");
    dialog.Octave_Radio = Dialog_Base::New_Radio(group, "LS error _with octave extension",
                                                 "Minimize the sum of squared errors with formal octave extension");
    dialog.Permutation_Radio = Dialog_Base::New_Radio(
        group, "_Best interval permutation with octave extension",
        "Takes permutation with highest count of approximated intervals with formal octave extension. Always one "
        "execution. Warning: execution time grows exponentially with number of different intervals");
    dialog.Minimax_Radio->set_hexpand(true);
    // The rows follow the order of the list, 0 to 3 in column 1, beside the "Optimize:" label in
    // column 0.
    int row = 0;
    for (Gtk::RadioButton* radio :
         {dialog.Least_Squares_Radio, dialog.Minimax_Radio, dialog.Octave_Radio, dialog.Permutation_Radio})
        grid->attach(*radio, 1, row++);
    // The later calls win, since activating a button of the group releases the one before. With
    // only Permutation set, least squares is activated first and then gives way. Callbacks::Apply
    // takes the three flags from this same group, so it leaves at most one of them true.
    dialog.Least_Squares_Radio->set_active(!Minimax && !Octave_Extension);
    if (Minimax) dialog.Minimax_Radio->set_active(true);
    if (Octave_Extension) dialog.Octave_Radio->set_active(true);
    if (Permutation) dialog.Permutation_Radio->set_active(true);

    auto* bottom = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    bottom->set_border_width(2);
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_spacing(6);
    dialog.Single_Button = Calc_Button_Pkg::Gtk_New("A_pply Single Iteration", "gtk-apply", true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Single_Button,
                                "Apply one iteration of least-squares optimization with the given parameters to the current scale");
    buttons->pack_start(*dialog.Single_Button, false, false, 0);
    buttons->pack_start(*Callback_Support::New_Undo_Button("Undo last current scale changing operation"), false, false, 0);
    buttons->pack_start(*Callback_Support::New_Difference_Button(), false, false, 0);
    bottom->pack_end(*buttons, false, false, 5);
    dialog.Content().pack_start(*bottom, false, false, 0);

    // Choosing another scale number can change whether the chosen scale is empty, so Update has to
    // run again to set the buttons.
    Scale_Spin_Pkg::Get_Adjustment(*dialog.Scale_Selector)
        ->signal_value_changed()
        .connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
    // The click handlers dereference Approx_Ls_Dialog() without a test, so they need the dialog to
    // exist; they are connected through While_Open for that reason.
    dialog.Input_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Input(); }));
    dialog.Locations_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Show_Locations(); }));
    dialog.Single_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::Apply(true); }));
    dialog.Main_Entry = dialog.Max_Diff_Entry;
    // Runs once by hand because no signal has come yet: the buttons must match the initially
    // selected scale before the window appears. The selector and the three buttons it touches have
    // to exist by now.
    Callbacks::Update();
    dialog.Show();
}

void Install() {
    // The window and its refresh routine are registered under separate names. A refresh does not
    // depend on the window being open, which is why Update tests for nullptr itself.
    The_Dialog.Install("Approx_Ls_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Approx_Ls_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Approx_Ls_Dialog_Pkg
