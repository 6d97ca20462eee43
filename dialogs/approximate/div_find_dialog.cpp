// Building the "Find Equal Temperament Approximation" dialog.
#include "dialogs/approximate/div_find_dialog.hpp"

#include <string>

#include "analysis/harmonicity.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Div_Find_Dialog_Pkg {

namespace {

// Builds the search dialog's inputs and its seven mode buttons, then lets Callbacks::Set_Mode
// supply everything that depends on the mode. The pitch label, difference label and hint are
// therefore created empty and get their texts only at the end of Show_Dialog. The_Dialog holds the
// one instance, which the handlers fetch through Div_Find_Dialog. Only the pitch history survives
// the window; the mode and the other entries start anew at each opening.
Dialog_Base::Instance<Div_Find_Dialog_Record> The_Dialog;

// A label of the table's first column, bound to the widget.
Gtk::Label* Row_Label(std::string_view text, Gtk::Widget& widget) {
    Gtk::Label* label = Dialog_Base::New_Label_For(text, widget);
    label->set_margin_start(2);
    label->set_margin_end(2);
    return label;
}

}  // namespace

Div_Find_Dialog_Record* Div_Find_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // The Help subject follows the mode (Set_Mode).
    if (!The_Dialog.Open({.title = "Find Equal Temperament Approximation",
                          .help_subject = "DIVIDE/FIND",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .stop_tooltip = "Stop displaying more results",
                          .apply = Callbacks::On_Calculate}))
        return;
    Div_Find_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // Nth_Prime counts from 1, so the loop includes Prime_Count itself. The history is kept
    // between openings, and adding only absent texts leaves the primes in it once.
    for (int32_t i = 1; i <= Harmonicity::Prime_Count(); ++i)
        Hist_Combo_Pkg::Add_If_Absent(std::to_string(Harmonicity::Nth_Prime(i)), Pitch_History, true);
    dialog.Pitch_Combo = Hist_Combo_Pkg::Gtk_New(Pitch_History);
    dialog.Pitch_Entry = &dialog.Pitch_Combo->Entry();
    dialog.Pitch_Entry->set_width_chars(36);
    dialog.Pitch_Combo->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Pitch_Entry,
                                "Interval to be approximated in an equal temperament. Can also be a list of commas c.q. "
                                "intervals with consistent and vanish options. Enter a low and high value for the range option");
    // The text stays empty here since it changes with the mode ("_Pitch:", "_Pitches:" or "_Pitch
    // range:"). The label is bound to the entry inside the combo now, so Set_Mode only has to
    // replace the text and the mnemonic still leads to the entry.
    dialog.Pitch_Label = Row_Label("", *dialog.Pitch_Entry);
    dialog.Get_From_Scale_Button = Calc_Button_Pkg::Gtk_New("_Get From Scale", "ins-copy.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Get_From_Scale_Button, "Get pitches from current scale");
    table.attach(*dialog.Pitch_Label, 0, 0);
    table.attach(*dialog.Pitch_Combo, 1, 0);
    table.attach(*dialog.Get_From_Scale_Button, 2, 0);

    // Two different objects are kept apart: the record is the widget that goes into the table,
    // while the dialog stores only the entry inside it, which is what the handlers read and what
    // the label is bound to.
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Interval of repetition, highest tone");
    table.attach(*Row_Label("_Formal octave:", *dialog.Octave_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    dialog.Difference_Entry = Gtk::manage(new Gtk::Entry());
    // This entry holds a single number, so a decimal comma can be accepted in it.
    Number_Field::Take_Decimal_Comma(*dialog.Difference_Entry);
    // Enter in this entry presses the window's default button, which is Calculate here.
    dialog.Difference_Entry->set_activates_default(true);
    dialog.Difference_Label = Row_Label("", *dialog.Difference_Entry);
    // The hint sits in the third column beside the difference entry and tells what an empty entry
    // means, in the modes where Set_Mode gives it a text.
    dialog.Hint_Label = Globals::New_Label("");
    dialog.Hint_Label->set_margin_start(2);
    dialog.Hint_Label->set_margin_end(2);
    table.attach(*dialog.Difference_Label, 0, 2);
    table.attach(*dialog.Difference_Entry, 1, 2);
    table.attach(*dialog.Hint_Label, 2, 2);

    // No button is activated in this function. As long as none of the other six is active,
    // Active_Mode answers Better, so that is the mode the dialog opens in. A new mode needs a
    // button here, a place in the signal loop below, and a case in Active_Mode, Texts_Of and
    // On_Calculate.
    Dialog_Base::Radio_Column options(dialog, "Options");
    dialog.Better_Radio = options.Add("Show successively _better approximating divisions",
                               "Show successively better higher divisions, or all divisions with maximum difference, until "
                               "the Stop button is clicked");
    dialog.Relative_Radio = options.Add("Show all divisions with the relative _maximum difference");
    dialog.Nearest_Radio = options.Add("Show all divisions with the _nearest approximation");
    dialog.Consistent_Radio = options.Add("Show all divisions with the consis_tent approximation",
                                   "Consistent means sum of the step approximations of the constituent primes should match "
                                   "degree numbers. With more than one interval you can also see in which ETs they are all "
                                   "the given number of steps");
    dialog.Limit_Radio = options.Add("Show prime _limit consistent divisions with the consistent approximation",
                              "Show only those divisions which are consistent in the prime limit of the given interval(s). "
                              "With more than one interval it takes the highest limit");
    dialog.Vanish_Radio = options.Add("Show all divisions in which interval(s) _vanish",
                               "Enter one or more (small) intervals and see in which ETs they all vanish (represented by 0 "
                               "steps)");
    dialog.Range_Radio = options.Add("Show all divisions with pitches inside interval _range",
                              "Show the degree(s) in the given range for successive divisions");

    dialog.Convergents_Button = Dialog_Base::Add_Convergents_Button(dialog);

    // Activating the first mode deactivates another, whose signal runs.
    for (Gtk::RadioButton* radio : {dialog.Relative_Radio, dialog.Nearest_Radio, dialog.Consistent_Radio, dialog.Limit_Radio,
                                    dialog.Vanish_Radio, dialog.Range_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open([] { Callbacks::Set_Mode(); }));
    // Both handlers dereference the dialog without a test, so like the mode signals they are
    // connected through While_Open.
    dialog.Get_From_Scale_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Get_From_Scale(); }));
    dialog.Convergents_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Convergents(); }));
    dialog.Main_Entry = dialog.Pitch_Entry;
    // Called by hand because no toggle has happened yet. It writes to the labels, the hint and the
    // difference entry and reads the radio buttons, so it must come after all of them are made and
    // before the window is shown with blank labels.
    Callbacks::Set_Mode();
    dialog.Show();
}

// No update routine is registered: nothing shown here follows the current scale, which is read
// only at the moment "_Get From Scale" is clicked.
void Install() { The_Dialog.Install("Div_Find_Dialog_Pkg", Show_Dialog); }

}  // namespace Div_Find_Dialog_Pkg
