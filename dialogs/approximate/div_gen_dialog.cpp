// Building the "Find Linear Temperament Approximation" dialog.
#include "dialogs/approximate/div_gen_dialog.hpp"

#include <string>

#include "analysis/generator_steps.hpp"
#include "analysis/harmonicity.hpp"
#include "dialogs/max_diff_box.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Div_Gen_Dialog_Pkg {

namespace {

// Builds the dialog window and ties its widgets to the handlers in Callbacks. Show_Dialog asks
// The_Dialog to open, fills the window from top to bottom and stores in the record each widget
// that a handler reads or changes later. Signals are connected near the end, after the fields have
// their first texts, so that filling the window starts no calculation. From then on an edit of a
// text or of the step count runs Show_Result, while the buttons run their own handlers.
// Pitch_History and First_Only live outside the record and carry over from one window to the next.
Dialog_Base::Instance<Div_Gen_Dialog_Record> The_Dialog;

Gtk::Label* Row_Label(std::string_view text, Gtk::Widget& widget) {
    Gtk::Label* label = Dialog_Base::New_Label_For(text, widget);
    label->set_margin_start(2);
    label->set_margin_end(2);
    return label;
}

// The calls below with stock set to true pass a GTK icon name such as gtk-go-down as the image;
// the calls that leave it false pass the name of an image file such as reset0.png.
Gtk::Button* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, bool stock = false) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image, stock);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// The box is managed, so the container it is packed into owns it and no caller deletes it. It
// serves both the try buttons and the action buttons, which gives the two rows the same spacing.
Gtk::ButtonBox* New_Button_Box() {
    auto* box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    box->set_spacing(6);
    box->set_layout(Gtk::BUTTONBOX_START);
    return box;
}

}  // namespace

// The handlers reach the widgets through this pointer. Callbacks::Update tests it for nullptr,
// because a refresh can come while no window exists; the other handlers use it at once and
// therefore must run only while the window is open.
Div_Gen_Dialog_Record* Div_Gen_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // A false result means there is nothing to build here, so the widgets and texts of a window
    // that is already open are left as they are.
    if (!The_Dialog.Open({.title = "Find Linear Temperament Approximation",
                          .help_subject = "DIVIDE/GENERATOR",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .stop_tooltip = "Stop displaying more results",
                          .apply = Callbacks::On_Calculate}))
        return;
    Div_Gen_Dialog_Record& dialog = *The_Dialog;

    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // Nth_Prime counts from 1, hence the inclusive upper bound. The history outlives the window,
    // so this loop and the next run again on the same list at each new window; adding only absent
    // entries keeps "5/3", for example, from appearing twice after a second opening.
    for (int32_t i = 1; i <= Harmonicity::Prime_Count(); ++i)
        Hist_Combo_Pkg::Add_If_Absent(std::to_string(Harmonicity::Nth_Prime(i)), Pitch_History, true);
    for (const char* text : {"9", "5/3", "7/3", "7/5", "11/3", "11/5", "11/7", "13/3", "13/5", "13/7"})
        Hist_Combo_Pkg::Add_If_Absent(text, Pitch_History, true);
    Hist_Combo_Pkg::Add_If_Absent("$0", Pitch_History, false);
    // The combo is made from the history, so the history receives its standard entries first.
    dialog.Pitch_Combo = Hist_Combo_Pkg::Gtk_New(Pitch_History);
    dialog.Pitch_Entry = &dialog.Pitch_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Pitch_Entry);
    dialog.Pitch_Combo->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Pitch_Entry, "Enter pitch to be approximated");
    table.attach(*Row_Label("_Pitch:", *dialog.Pitch_Entry), 0, 0);
    table.attach(*dialog.Pitch_Combo, 1, 0);

    // Two things come back together: the combo, which the table will hold, and the completion. The
    // record keeps the completion in a RefPtr and so holds a reference to it, while the widget
    // pointers are plain ones that own nothing.
    const Fifth_Entry_Pkg::Field field = Fifth_Entry_Pkg::Gtk_New();
    dialog.Generator_Combo = field.combo;
    dialog.Generator_Completion = field.completion;
    dialog.Generator_Entry = &Fifth_Entry_Pkg::Get_Entry(*field.combo);
    Orvel_Tooltips::Set_Tooltip(*dialog.Generator_Entry,
                                "Generator to be used or approximated by linear temperaments. Type a temperament name "
                                "to get a selectable completion list. Format of list: generator period (name). Clear with Esc");
    table.attach(*Row_Label("_Generator or name:", *dialog.Generator_Combo), 0, 1);
    table.attach(*dialog.Generator_Combo, 1, 1);

    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    // With 2/1 the period is 1.0 in the base 2 logarithms that the handlers calculate with.
    dialog.Octave_Entry->set_text("2/1");
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Interval of repetition, highest tone");
    table.attach(*Row_Label("_Formal octave:", *dialog.Octave_Entry), 0, 2);
    table.attach(*octave, 1, 2);
    // A chosen completion fills the formal octave with the temperament's period.
    dialog.Generator_Combo->Period_Entry = dialog.Octave_Entry;

    Gtk::Frame& try_frame = dialog.Add_Frame("Try");
    auto* try_column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    try_frame.add(*try_column);
    auto* steps_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    // The range comes from Generator_Steps, which also searches for the previous and next count,
    // instead of being repeated here as numbers.
    dialog.Steps_Spin = Dialog_Base::New_Spin(0, Generator_Steps::Lowest_Steps, Generator_Steps::Highest_Steps, 10, 0);
    // Letters cannot be typed here, so Read_Inputs takes the count as a number and needs no
    // failure case for this field.
    dialog.Steps_Spin->set_numeric(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Steps_Spin,
                                "Set number of generator steps for octave reduced result. No influence on calculation");
    // Show_Result fills this label and empties it again when an input does not read. Being
    // selectable, its text can be copied.
    dialog.Result_Label = Globals::New_Label("");
    dialog.Result_Label->set_selectable(true);
    dialog.Result_Label->set_margin_start(6);
    dialog.Result_Label->set_margin_end(6);
    steps_row->pack_start(*Row_Label("Genera_tor steps:", *dialog.Steps_Spin), false, false, 0);
    steps_row->pack_start(*dialog.Steps_Spin, false, false, 0);
    steps_row->pack_start(*dialog.Result_Label, false, false, 0);
    try_column->pack_start(*steps_row, false, false, 0);
    auto* try_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    try_row->set_border_width(2);
    dialog.Try_Box = New_Button_Box();
    dialog.Previous_Button = New_Button("Pre_vious", "gtk-go-down",
                                        "Get previous result with difference within the given maximum difference below", true);
    dialog.Next_Button = New_Button("_Next", "gtk-go-up",
                                    "Get next result with difference within the given maximum difference below", true);
    // Only "Set to" is looked up for translation. The mnemonic 0 is appended afterwards, so it is
    // the same in each language.
    dialog.Zero_Button = New_Button(Orvel_Intl::Translate("Set to") + " _0", "reset0.png", "Set generator steps to zero");
    dialog.Exact_Button = New_Button("Set Gen. E_xact", "tempslid.png",
                                     "Set the generator to give no difference with this step count");
    for (Gtk::Button* button : {dialog.Previous_Button, dialog.Next_Button, dialog.Zero_Button, dialog.Exact_Button})
        dialog.Try_Box->pack_start(*button, false, false, 0);
    // Nothing has been calculated yet, so the four buttons start greyed as one group. Show_Result
    // makes the box sensitive once the inputs read. The step count sits in the row above, outside
    // this box, and can be changed at any time.
    dialog.Try_Box->set_sensitive(false);
    try_row->pack_start(*dialog.Try_Box, false, false, 0);
    try_column->pack_start(*try_row, false, false, 0);

    Gtk::Frame& options_frame = dialog.Add_Frame("Options");
    auto* options_column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    options_frame.add(*options_column);
    dialog.First_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Show _first result only"), true));
    // The choice goes back into First_Only in On_Calculate, so a tick that is changed without a
    // calculation does not reach the next window.
    dialog.First_Check->set_active(First_Only);
    Orvel_Tooltips::Set_Tooltip(*dialog.First_Check, "Only show the first approximation with nonzero generator steps");
    options_column->pack_start(*dialog.First_Check, false, false, 0);
    auto* diff_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Max_Diff_Label = Globals::New_Label("");
    dialog.Max_Diff_Label->set_margin_start(2);
    dialog.Max_Diff_Label->set_margin_end(2);
    Orvel_Tooltips::Set_Tooltip(*dialog.Max_Diff_Label,
                                "Maximum difference for the pitch approximation. Click button to change");
    dialog.Change_Button = New_Button("Chan_ge", "apprpref24.png", "Change the maximum difference in the approximation settings");
    diff_row->pack_start(*dialog.Max_Diff_Label, false, false, 0);
    diff_row->pack_start(*dialog.Change_Button, false, false, 0);
    options_column->pack_start(*diff_row, false, false, 0);

    auto* actions_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    actions_row->set_border_width(3);
    // This box is not kept in the record because its buttons are not greyed with the inputs; their
    // handlers check the texts when clicked and report what does not read.
    Gtk::ButtonBox* actions = New_Button_Box();
    dialog.Near_Button = New_Button("Near Generat_or", "tempnams24.png",
                                    "Show nearest generator from temperament list for the above generator and formal octave");
    dialog.Horogram_Button = New_Button("Ho_rogram", "hora.png", "Show horogram for the given generator and period");
    dialog.Convergents_Button =
        New_Button("Sho_w Convergents", "conv24.png", "Calculate the convergents for the given generator and period");
    for (Gtk::Button* button : {dialog.Near_Button, dialog.Horogram_Button, dialog.Convergents_Button})
        actions->pack_start(*button, false, false, 0);
    actions_row->pack_end(*actions, false, false, 5);
    dialog.Content().pack_start(*actions_row, false, false, 0);

    for (Gtk::Entry* entry : {dialog.Pitch_Entry, dialog.Generator_Entry, dialog.Octave_Entry})
        entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::Show_Result(); }));
    // Previous, Next and Set to 0 only change the spin and rely on this connection to renew the
    // result line. Setting the count it already has emits no signal, and the line is then already
    // right.
    dialog.Steps_Spin->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Show_Result(); }));
    dialog.Previous_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Previous(); }));
    dialog.Next_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Next(); }));
    dialog.Zero_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Set_Zero(); }));
    dialog.Exact_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Set_Exact(); }));
    dialog.Change_Button->signal_clicked().connect(The_Dialog.While_Open([] { Max_Diff_Box::On_Change_Settings(); }));
    dialog.Near_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Near_Generator(); }));
    dialog.Horogram_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Horogram(); }));
    dialog.Convergents_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Show_Convergents(); }));
    dialog.Main_Entry = dialog.Pitch_Entry;
    // The maximum difference label was created empty. This gives it its text before the window is
    // shown, through the same routine that later refreshes use.
    Callbacks::Update();
    // A chosen row with a period rewrites the formal octave, and the changed signal of that entry
    // then runs Show_Result with the new period.
    dialog.Generator_Combo->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Generator_Selected(); }));
    // No result at opening: the entries' first texts were set before their handlers.
    dialog.Show();
}

void Install() {
    // Both names are looked up as text, so a change here has to be made wherever they are used.
    // The first opens the window, the second renews the maximum difference label of an open one.
    The_Dialog.Install("Div_Gen_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Div_Gen_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Div_Gen_Dialog_Pkg
