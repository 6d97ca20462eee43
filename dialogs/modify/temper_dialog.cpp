// Building the "Temper" dialog.
#include "dialogs/modify/temper_dialog.hpp"

#include <gtkmm/buttonbox.h>

#include "analysis/scale_intervals.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_bounded.hpp"

namespace Temper_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// The single window instance behind this dialog. Show_Dialog fills its fields and connects the
// handlers, which are kept apart in Callbacks.
Dialog_Base::Instance<Temper_Dialog_Record> The_Dialog;

// The drop-down of the comma entry, from scratch: the fixed references, then the essential
// tempering commas of the current scale in their order, each once, before the empty row.
void Fill_Comma_History() {
    // The list depends on the current scale, so it is emptied at each build; otherwise commas of a
    // scale used earlier would remain on offer.
    Hist_Combo_Pkg::Clear_History(Comma_History);
    for (const char* reference : {"$y", "$u", "$s", "$r", "$q", "%si"}) Hist_Combo_Pkg::Add_If_Absent(reference, Comma_History, true);
    // Given room for as many commas as the largest scale has pitches, as the result is written
    // into this bounded scale.
    Scale_Bounded::Scale commas(Scale_Desktop::Max_Scale_Size());
    try {
        Scale_Intervals::Comma_List(Scale_Desktop::Current_Scale(), commas);
    } catch (const Scale_Intervals::ARGUMENT_ERROR&) {
        // The fixed references were added before the attempt, so they are still offered when the
        // scale yields no commas.
        return;  // a scale with a real pitch has no commas to offer
    }
    // Positions in a scale count from 1 and the last one is included; with no commas the loop does
    // not run. The text loses its leading blanks before it is compared and stored, so that padding
    // does not make equal commas look different.
    for (int32_t i = 1; i <= Scale_Bounded::Length(commas); ++i)
        Hist_Combo_Pkg::Add_If_Absent(Globals::Trim_Leading_Blanks(Pitches::Image(Scale_Bounded::Pitch_Of(commas, i), true, 3)),
                                      Comma_History, true);
}

// Adds the hover text to a button made of label and picture. The tooltip is set unconditionally,
// so callers are expected to pass a real text.
Gtk::Button* Picture_Button(std::string_view label, std::string_view picture, std::string_view tooltip) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, picture);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// A row below the frames: a button box with 6 pixels between its buttons.
void Add_Button_Row(Temper_Dialog_Record& dialog, std::initializer_list<Gtk::Button*> buttons) {
    auto* box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    box->set_spacing(6);
    box->set_layout(Gtk::BUTTONBOX_START);
    box->set_border_width(3);
    // The buttons appear in the order of the list, gathered at the start of the row by the layout
    // set above.
    for (Gtk::Button* button : buttons) box->pack_start(*button, false, false, 0);
    dialog.Content().pack_start(*box, false, false, 0);
}

// A text entry with the ratio picture at its end.
void Show_Ratio_Icon(Gtk::Entry& entry) {
    entry.set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
}

}  // namespace

Temper_Dialog_Record* Temper_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // A false result ends the call here, so neither the comma list nor the widgets of a window
    // already open are rebuilt.
    if (!The_Dialog.Open({.title = "Temper", .help_subject = "PROJECT/TEMPER", .apply = Callbacks::Apply})) return;
    Temper_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    // Must run before the combo is created, because the combo is built from this history. It
    // happens when the window is built, so the commas belong to the scale that is current at that
    // moment.
    Fill_Comma_History();
    dialog.Comma_Combo = Hist_Combo_Pkg::Gtk_New(Comma_History);
    dialog.Comma_Combo->set_hexpand(true);
    // The entry is part of the combo and is owned by it; the field is a shortcut for the handlers
    // and must not be used after the window is gone.
    dialog.Comma_Entry = &dialog.Comma_Combo->Entry();
    Show_Ratio_Icon(*dialog.Comma_Entry);
    Orvel_Tooltips::Set_Tooltip(*dialog.Comma_Entry,
                                "Enter one or more commas to temper out. Ratios in the dropdown list are the essential tempering "
                                "commas of the current scale");
    dialog.Clear_Commas_Button = Globals::Stock_Button("gtk-clear");
    parameters.attach(*Dialog_Base::New_Label_For("Co_mma(s):", *dialog.Comma_Entry), 0, 0);
    parameters.attach(*dialog.Comma_Combo, 1, 0);
    parameters.attach(*dialog.Clear_Commas_Button, 2, 0);

    dialog.Untempered_Combo = Oct_Entry_Pkg::Gtk_New(true, false, true);
    dialog.Untempered_Entry = &Oct_Entry_Pkg::Get_Entry(*dialog.Untempered_Combo);
    Number_Field::Take_Decimal_Comma(*dialog.Untempered_Entry);
    // Clears whatever text the new combo came with, so the field starts out empty.
    dialog.Untempered_Entry->set_text("");
    Show_Ratio_Icon(*dialog.Untempered_Entry);
    // Created without a text, unlike the comma label above, which is fixed.
    dialog.Untempered_Label = Dialog_Base::New_Label_For("", *dialog.Untempered_Entry);
    dialog.Clear_Untempered_Button = Globals::Stock_Button("gtk-clear");
    parameters.attach(*dialog.Untempered_Label, 0, 1);
    parameters.attach(*dialog.Untempered_Combo, 1, 1);
    parameters.attach(*dialog.Clear_Untempered_Button, 2, 1);

    Gtk::Frame& tempering = dialog.Add_Frame("Tempering");
    auto* methods = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    methods->set_border_width(5);
    tempering.add(*methods);
    Gtk::RadioButton::Group group;
    // Makes a radio in the shared group and packs it below the ones before, so the order of the
    // calls is the order on screen. The lambda refers to the local group and is meant for use
    // during building.
    const auto method = [&group, methods](std::string_view label, std::string_view tooltip) {
        Gtk::RadioButton* radio = Dialog_Base::New_Radio(group, label, tooltip);
        methods->pack_start(*radio, false, false, 0);
        return radio;
    };
    dialog.Same_Radio =
        method("_Same for each prime", "Temper primes equal, independent of size. To see which numbers are prime, use SHOW PRIMES");
    dialog.Logarithmic_Radio =
        method("_Logarithmic proportional", "Temper primes proportional to their logarithm. To see them use SHOW PRIMES");
    dialog.Minimax_Radio = method("Minima_x primes error",
                                  "Temper primes with minimax logarithmic (cents) error. See CALCULATE/MINIMAX for linear temperaments");
    dialog.Msr_Radio = method("Minimax s_uperparticular ratios error (MSR)",
                              "Temper primes with minimax logarithmic error for the p/(p-1) ratios (p=prime). See CALCULATE/MINIMAX "
                              "for linear temperaments");
    dialog.Frobenius_Radio =
        method("Fro_benius", "Temper primes with smallest tempering matrix norm (Frobenius norm, Moore-Penrose pseudoinverse)");
    dialog.Rms_Top_Radio = method("Frobenius log-weighted (_RMS-TOP)",
                                  "Temper primes weighted by 1/log(p) to smallest Frobenius norm. See CALCULATE/RMS_TOP for linear "
                                  "temperaments");
    dialog.Top_Radio = method("_Tenney optimal (TOP)",
                              "Temper primes with minimax proportional logarithmic error. See CALCULATE/TOP for linear temperaments");
    dialog.Opt_Et_Rms_Radio = method("O_ptimal TOP-RMS standard val",
                                     "Temper primes by the optimal standard val with best TOP-RMS error. See DIVIDE/CONSISTENT");
    dialog.Opt_Et_Top_Radio =
        method("Optimal TOP stan_dard val", "Temper primes by the optimal standard val with best TOP error. See DIVIDE/CONSISTENT");
    // The weighted method shares its row with the button for its coefficients, so it cannot go
    // through the lambda above. It is still made with the same group and therefore excludes the
    // other methods.
    auto* last_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    dialog.Weighted_Radio = Dialog_Base::New_Radio(group, "_Weighted", "Temper primes proportional to their harmonicity coefficient");
    dialog.Coefficients_Button = Picture_Button("Change Prime Co_efficients", "apprpref24.png",
                                                "The harmonic coefficients also used for rational approximation");
    last_row->pack_start(*dialog.Weighted_Radio, false, false, 0);
    last_row->pack_start(*dialog.Coefficients_Button, false, false, 0);
    methods->pack_start(*last_row, false, false, 0);

    // The remembered method: "_Same for each prime" unless a flag names another.
    const Callbacks::Method_Flags& flags = Callbacks::Flags;
    // Activating a radio releases the others of its group, so this choice stands until a flag in
    // the table overrides it. With Top set, for example, "_Same for each prime" goes on first and
    // off again when the loop reaches Top_Radio.
    dialog.Same_Radio->set_active(true);
    // Pairs each method that has a flag with its radio. "_Same for each prime" has none and is
    // what remains when all are false. A new method needs a row here, or it would not be restored
    // in the next window.
    const std::pair<Gtk::RadioButton*, bool> remembered[] = {
        {dialog.Logarithmic_Radio, flags.Logarithmic}, {dialog.Minimax_Radio, flags.Minimax},
        {dialog.Msr_Radio, flags.Msr},                 {dialog.Frobenius_Radio, flags.Frobenius},
        {dialog.Rms_Top_Radio, flags.Rms_Top},         {dialog.Top_Radio, flags.Top},
        {dialog.Opt_Et_Rms_Radio, flags.Opt_Et_Rms},   {dialog.Opt_Et_Top_Radio, flags.Opt_Et_Top},
        {dialog.Weighted_Radio, flags.Weighted},
    };
    // If more than one flag were set, the last one in the table would win, because each activation
    // undoes the one before.
    for (const auto& [radio, active] : remembered)
        if (active) radio->set_active(true);

    dialog.Undo_Button = Callback_Support::New_Undo_Button("Undo last current scale changing operation");
    dialog.Multiply_Button = Picture_Button("M_ultiply", "mult24.png",
                                            "Open the Multiply dialog to stretch or shrink the tempered scale in order to obtain a pure "
                                            "octave or other interval (POTT or POTE tuning)");
    // The two rows are added one after the other, so this one stands above the row with the
    // difference buttons.
    Add_Button_Row(dialog, {dialog.Undo_Button, dialog.Multiply_Button});
    dialog.Difference_Button = Callback_Support::New_Difference_Button();
    dialog.Show_Differences_Button = Picture_Button("Show _Interval Differences", "shintdif24.png",
                                                    "Show useful intervals to temper out in ascending size in main window");
    // This button sends a fixed command line that uses nothing from the dialog, so it works
    // whatever has been entered or chosen.
    Callback_Support::Connect_Button_Command(*dialog.Show_Differences_Button, "show/difference/total intervals");
    Add_Button_Row(dialog, {dialog.Difference_Button, dialog.Show_Differences_Button});

    // Connected after the remembered method has been set, so restoring it does not run the handler
    // on a half-built window. Switching between two of the other methods does not call it;
    // choosing or leaving either of these two does.
    for (Gtk::RadioButton* optimal : {dialog.Opt_Et_Rms_Radio, dialog.Opt_Et_Top_Radio})
        optimal->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::On_Method_Toggled(); }));
    dialog.Clear_Commas_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Clear_Commas_Clicked(); }));
    dialog.Clear_Untempered_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Clear_Untempered_Clicked(); }));
    dialog.Coefficients_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Coefficients_Clicked(); }));
    dialog.Multiply_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Multiply_Clicked(); }));

    dialog.Main_Entry = dialog.Comma_Entry;
    // Makes up for the signals that were not yet connected when the method was restored: the
    // handler runs once for the starting method, after all the widgets exist and before the window
    // is shown.
    Callbacks::On_Method_Toggled();
    dialog.Show();
}

// Registers Show_Dialog under the dialog's name. No refresh routine is registered here, so the
// comma list is not refilled by this file while the window stays open.
void Install() { The_Dialog.Install("Temper_Dialog_Pkg", Show_Dialog); }

}  // namespace Temper_Dialog_Pkg
