// Building the "Insert Rational Approximations" dialog.
#include "dialogs/approximate/insert_approx_dialog.hpp"

#include <string>

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/max_diff_box.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Approx_Ins_Dialog_Pkg {

namespace {

// Opens a window through The_Dialog, fills it with rows of widgets and leaves pointers to them in
// the record. The handlers in Callbacks get that record back from Approx_Ins_Dialog() and read the
// typed texts from it, so a widget they use has to be stored before they can run. Install ties
// Show_Dialog and Callbacks::Update to the window registry, which is how the dialog is opened and
// refreshed from elsewhere.
Dialog_Base::Instance<Approx_Ins_Dialog_Record> The_Dialog;

Gtk::Box* New_Row() {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    row->set_border_width(2);
    return row;
}

}  // namespace

Approx_Ins_Dialog_Record* Approx_Ins_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // Callbacks::Apply takes a close flag, hence apply_closing: with true it reads both entries,
    // destroys the window and then submits. When Open returns false, no widgets are built.
    if (!The_Dialog.Open({.title = "Insert Rational Approximations",
                          .help_subject = "APPROXIMATE/INSERT",
                          .apply_closing = Callbacks::Apply}))
        return;
    Approx_Ins_Dialog_Record& dialog = *The_Dialog;
    Orvel_Tooltips::Set_Tooltip(*dialog.Ok_Button, "Insert the rational approximations in the current scale");
    Orvel_Tooltips::Set_Tooltip(*dialog.Apply_Button, "Apply and show the current scale afterwards");

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // A missing parent, or one that is not a frame, makes the cast yield nullptr, and the border
    // is then left as it is.
    if (auto* frame = dynamic_cast<Gtk::Frame*>(table.get_parent())) frame->set_border_width(4);
    dialog.Pitch_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Pitch_Entry);
    dialog.Pitch_Entry->set_activates_default(true);
    dialog.Pitch_Entry->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Pitch_Entry, "Enter pitch to be approximated");
    table.attach(*Dialog_Base::New_Label_For("_Pitch:", *dialog.Pitch_Entry), 0, 0);
    table.attach(*dialog.Pitch_Entry, 1, 0);
    Oct_Entry_Pkg::Oct_Entry_Record* primes = Oct_Entry_Pkg::Gtk_New(true);
    // The limit field is a composite: the grid gets the whole of primes, while Limit_Entry points
    // at the text entry inside it, for the handlers to read and the label's mnemonic to reach.
    dialog.Limit_Entry = &Oct_Entry_Pkg::Get_Entry(*primes);
    // The setting is an index into the primes, not a prime, so it is converted before it is shown.
    // The handlers read this text back as the limit itself.
    dialog.Limit_Entry->set_text(std::to_string(Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index)));
    Orvel_Tooltips::Set_Tooltip(*dialog.Limit_Entry, "Prime limit for approximation. Click Change Approximation "
                                                     "Settings button to change default value");
    table.attach(*Dialog_Base::New_Label_For("Prime _limit:", *dialog.Limit_Entry), 0, 1);
    table.attach(*primes, 1, 1);

    Gtk::Box* settings_row = New_Row();
    dialog.Change_Settings_Button = Calc_Button_Pkg::Gtk_New("Chan_ge Approximation Settings", "apprpref24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Change_Settings_Button,
                                "Adjust maximum difference and exponent limits, smaller ranges give faster result");
    dialog.Best_Button = Calc_Button_Pkg::Gtk_New("_Best to Ratio Vector", "ratio24.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Best_Button,
                                "Show nearest approximation with given limit in Ratio Vector Calculator (may take while)");
    settings_row->pack_start(*dialog.Change_Settings_Button, false, false, 0);
    settings_row->pack_end(*dialog.Best_Button, false, false, 0);
    dialog.Content().pack_start(*settings_row, false, false, 0);

    // This text is a placeholder: Callbacks::Update replaces it before the window is shown.
    dialog.Max_Diff_Label = Gtk::manage(new Gtk::Label("Max diff."));
    dialog.Max_Diff_Label->set_margin_start(4);
    dialog.Max_Diff_Label->set_margin_end(4);
    dialog.Content().pack_start(
        *Max_Diff_Box::New_Max_Diff_Box(*dialog.Max_Diff_Label,
                                        "Approximations in range of pitch plus and minus this value will be inserted"),
        false, false, 0);

    Gtk::Box* clear_row = New_Row();
    dialog.Clear_Button = Calc_Button_Pkg::Gtk_New("Clea_r Scale", "gtk-clear", true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Clear_Button, "Make the current scale empty");
    // Clearing needs no handler in Callbacks, as the button is tied straight to the command line
    // "clear".
    Callback_Support::Connect_Button_Command(*dialog.Clear_Button, "clear");
    dialog.Window_Stop_Button = Globals::New_Stop_Button("Stop the current computation");
    clear_row->pack_start(*dialog.Clear_Button, false, false, 0);
    clear_row->pack_end(*dialog.Window_Stop_Button, false, false, 0);
    dialog.Content().pack_start(*clear_row, false, false, 0);

    dialog.Change_Settings_Button->signal_clicked().connect(
        The_Dialog.While_Open([] { Max_Diff_Box::On_Change_Settings(); }));
    // On_Best_To_Ratio_Vector dereferences Approx_Ins_Dialog() without a null test, so it relies
    // on being run through While_Open.
    dialog.Best_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Best_To_Ratio_Vector(); }));

    dialog.Main_Entry = dialog.Pitch_Entry;
    // Update writes through Max_Diff_Label, so it must follow the label's creation. Running it
    // ahead of Show gives the window the current difference from the start.
    Callbacks::Update();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Approx_Ins_Dialog_Pkg", Show_Dialog);
    // A refresh may come with no window open; Update tests for that and returns.
    The_Dialog.Register_Update("Approx_Ins_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Approx_Ins_Dialog_Pkg
