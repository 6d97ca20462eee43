// Building the "Calculate Equal Beating Linear Temperament" window.
#include "dialogs/tools/solve_beat_dialog.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Solve_Beat_Dialog_Pkg {

namespace {

// The single window of this dialog. Show_Dialog fills it, and the signal handlers below are
// wrapped by its While_Open.
Dialog_Base::Instance<Solve_Beat_Dialog_Record> The_Dialog;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

Gtk::Button* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, bool stock = false) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image, stock);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// Shared by both step fields, so they have the same limits, -1000 to 1000. Negative steps are
// accepted, and the field starts at 1.
Gtk::SpinButton* New_Step_Spin(std::string_view tooltip) {
    Gtk::SpinButton* spin = Dialog_Base::New_Spin(1, -1000, 1000, 10, 1.0);
    Orvel_Tooltips::Set_Tooltip(*spin, tooltip);
    return spin;
}

// Built empty. The text can be selected, so that a value shown in it can be copied.
Gtk::Label* New_Result_Label() {
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_selectable(true);
    label->set_halign(Gtk::ALIGN_START);
    return label;
}

// A label of a translated text followed by an untranslated one with the mnemonic.
Gtk::Label* New_Label_Of(std::string_view translated, std::string_view rest, Gtk::Widget& widget) {
    // Only the first part goes through the translation, which keeps names such as r1 the same in
    // each language. The underscore may stand in either part, because the joined text is read for
    // the mnemonic.
    auto* label = Gtk::manage(new Gtk::Label(T(translated) + std::string(rest), true));
    label->set_halign(Gtk::ALIGN_START);
    // The label itself takes no input; without this its mnemonic would have no field to move the
    // focus to.
    label->set_mnemonic_widget(widget);
    return label;
}

}  // namespace

Solve_Beat_Dialog_Record* Solve_Beat_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // When Open returns false the function ends before a widget is added, so the building below is
    // done only for a new window. The help subject holds two entries parted by a line break.
    if (!The_Dialog.Open({.title = "Calculate Equal Beating Linear Temperament",
                          .help_subject = "POLYNOMIAL/SOLVE\nMULTIPLY/RELBEATS",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .calculate_closes = true,
                          .apply = Callbacks::On_Calculate}))
        return;
    // The record's base parts, such as Calculate_Button and Button_Box, exist already at this
    // point; the rest of the function adds the dialog's own widgets and stores pointers to those
    // the handlers need.
    Solve_Beat_Dialog_Record& dialog = *The_Dialog;
    dialog.set_resizable(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Calculate_Button, "Calculate generator for above beating ratio and store it in pitch memory $0");
    // The how-to opens the tips, not the help window: a label and picture of its own beside Help.
    dialog.How_To_Button = Calc_Button_Pkg::Gtk_New("Ho_w To", "light.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.How_To_Button, "How to use this dialog");
    dialog.Button_Box->pack_start(*dialog.How_To_Button, true, true, 0);

    // The parameters and the preview.
    Gtk::Grid& table = dialog.Add_Table("Parameters");
    table.set_column_spacing(5);
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    // The octave field is a composite widget: the whole of it goes into the table, while the
    // tooltip, the mnemonic and the change signal belong to the entry inside.
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry,
                                "Enter interval > 1/1 for the formal octave. May be empty if no octave repetition is involved");
    // Connected before the other fields exist. Setting the octave's text further down in this
    // function would run Update_Results on a record that is only half built.
    dialog.Octave_Entry->signal_changed().connect(The_Dialog.While_Open(Callbacks::Update_Results));
    table.attach(*Dialog_Base::New_Label_For("_Formal octave:", *dialog.Octave_Entry), 0, 0);
    table.attach(*octave, 1, 0);

    // Both ratio combos use the same Ratio_History. The list of common ratios is passed only here;
    // the second combo passes an empty one.
    dialog.Ratio1_Combo = Dialog_Base::New_History_Combo(
        Ratio_History, {"9", "7", "6", "5", "4", "3", "2", "19/16", "17/16", "15/8", "13/8", "11/8", "9/8", "9/7", "9/5", "8/5", "7/6",
                        "7/5", "7/4", "7/3", "6/5", "5/3", "5/4", "4/3", "3/2"},
        "Enter first ratio to reach by generator steps");
    dialog.Ratio1_Entry = &dialog.Ratio1_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Ratio1_Entry);
    dialog.Ratio1_Combo->set_hexpand(true);
    dialog.Ratio2_Combo = Dialog_Base::New_History_Combo(Ratio_History, {}, "Enter second ratio to reach by generator steps");
    dialog.Ratio2_Entry = &dialog.Ratio2_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Ratio2_Entry);
    // The mnemonics are the digits 1 and 2 in the untranslated part, so they are the same in each
    // language.
    table.attach(*New_Label_Of("Ratio", " r_1:", *dialog.Ratio1_Entry), 0, 1);
    table.attach(*dialog.Ratio1_Combo, 1, 1);
    table.attach(*New_Label_Of("Ratio", " r_2:", *dialog.Ratio2_Entry), 0, 2);
    table.attach(*dialog.Ratio2_Combo, 1, 2);
    dialog.Show_Beats_Button =
        New_Button("_Show Beats", "beats24.png",
                   "Show relative beats of these ratios in current scale. To see this for the current parameters first click Create...");
    // Starts disabled, and nothing further down in this function enables it.
    dialog.Show_Beats_Button->set_sensitive(false);
    // One column wide and two rows high, so the button stands beside both ratios, to which it
    // applies.
    table.attach(*dialog.Show_Beats_Button, 2, 1, 1, 2);

    dialog.Steps1_Spin = New_Step_Spin("Enter number of generator steps for 1/1 to ratio 1, also called mapping");
    dialog.Steps2_Spin = New_Step_Spin("Enter number of generator steps for 1/1 to ratio 2, also called mapping");
    Gtk::Label* steps1 = Dialog_Base::New_Label_For("G_enerator steps to r1:", *dialog.Steps1_Spin);
    Gtk::Label* steps2 = Dialog_Base::New_Label_For("Ge_nerator steps to r2:", *dialog.Steps2_Spin);
    Orvel_Tooltips::Set_Tooltip(*steps1, "This is called the mapping");
    Orvel_Tooltips::Set_Tooltip(*steps2, "This is called the mapping");
    // Each of these stands in the third column, on the row of the step count it goes with.
    dialog.Generator1_Label = New_Result_Label();
    dialog.Generator2_Label = New_Result_Label();
    table.attach(*steps1, 0, 3);
    table.attach(*dialog.Steps1_Spin, 1, 3);
    table.attach(*dialog.Generator1_Label, 2, 3);
    table.attach(*steps2, 0, 4);
    table.attach(*dialog.Steps2_Spin, 1, 4);
    table.attach(*dialog.Generator2_Label, 2, 4);

    // Starts at -1, one of the two equal beating values, and is shown with five decimals. The last
    // number of the adjustment, the page size, must stay 0: a larger one would lower the highest
    // value that can be reached below 1000.
    dialog.Beating_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(-1, -1000, 1000, 1, 2, 0), 1.0, 5));
    // Enter in this field presses the window's default button, which is Calculate here.
    dialog.Beating_Spin->set_activates_default(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Beating_Spin,
                                "Enter beat frequency quotient of second to first, +/-1.0 is equal beating. + is Meta and - is Synch "
                                "when signs are opposite, when equal other way around");
    dialog.Invert_Button = New_Button("_Invert", "div1.png", "Invert Beating ratio");
    table.attach(*New_Label_Of("_Beating ratio", " r2 : r1:", *dialog.Beating_Spin), 0, 5);
    table.attach(*dialog.Beating_Spin, 1, 5);
    table.attach(*dialog.Invert_Button, 2, 5);

    dialog.Tempered_Label = New_Result_Label();
    // Wrapping keeps a long result from forcing the window wider.
    dialog.Tempered_Label->set_line_wrap(true);
    auto* tempered_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    tempered_box->pack_start(*dialog.Tempered_Label, false, false, 0);
    table.attach(*Globals::New_Label("Interval tempered out:"), 0, 6);
    table.attach(*tempered_box, 1, 6, 2, 1);

    dialog.Deviation_Label = New_Result_Label();
    // Text set on this label is read as Pango markup, so a literal "<" or "&" in it has to be
    // escaped.
    dialog.Deviation_Label->set_use_markup(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Deviation_Label, "Generator for r1 and r2 to be equally off ($1)");
    auto* deviation_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    deviation_row->pack_start(*dialog.Deviation_Label, false, false, 0);
    // A label holding just a line break is two lines high. It keeps the row at that height while
    // the result is empty or has one line, so the rows below do not jump when the text changes.
    deviation_row->pack_end(*Gtk::manage(new Gtk::Label("\n")), false, false, 0);
    table.attach(*Globals::New_Label("Equal deviation generator:"), 0, 7);
    table.attach(*deviation_row, 1, 7, 2, 1);

    dialog.Deviation_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 12));
    // The memory name and its mnemonic stay outside the translated text. The joined string is a
    // temporary that lives until New_Button returns. The last argument marks the image as a stock
    // name, unlike the picture files of the other buttons.
    dialog.Copy_Generator_Button = New_Button(T("Copy to") + " _$0", "gtk-copy",
                                              "Copy the equal deviation generator to $0 if a value is shown. Can click Horogram button "
                                              "afterwards",
                                              true);
    dialog.Deviation_Polynomial_Button =
        New_Button("Show Pol_ynomial", "polyn.png",
                   "Open dialog to interactively find roots or create scale with the equal deviation polynomial");
    dialog.Deviation_Box->pack_start(*dialog.Copy_Generator_Button, false, false, 0);
    dialog.Deviation_Box->pack_start(*dialog.Deviation_Polynomial_Button, false, false, 0);
    table.attach(*dialog.Deviation_Box, 0, 8, 3, 1);
    // Tab runs through the ratios, the steps and the beating ratio before it reaches Show Beats,
    // although that button stands beside the ratios. The result labels can take the focus, being
    // selectable, and are left out. A widget added to the table needs a place in this list, or Tab
    // passes it by.
    const std::vector<Gtk::Widget*> chain = {dialog.Ratio1_Combo, dialog.Ratio2_Combo, dialog.Steps1_Spin,     dialog.Steps2_Spin,
                                             dialog.Beating_Spin, dialog.Invert_Button, dialog.Show_Beats_Button, dialog.Deviation_Box};
    table.set_focus_chain(chain);

    // Which generator "C_reate..." and "Horo_gram" use.
    Gtk::Frame& make = dialog.Add_Frame("Make or Show Temperament");
    auto* make_table = Gtk::manage(new Gtk::Grid());
    make_table->set_column_spacing(5);
    make.add(*make_table);
    make_table->attach(*Globals::New_Label("Use generator with:"), 0, 0);
    // All four radio buttons join this group, so choosing one releases the others.
    Gtk::RadioButton::Group group;
    // The tooltips name the pitch memory of each generator, from top to bottom $2, $3, $1 and $0.
    dialog.Pure_R1_Radio = Dialog_Base::New_Radio(group, "_Pure r1", T("Generator to exact") + " r1 ($2)");
    dialog.Pure_R2_Radio = Dialog_Base::New_Radio(group, "P_ure r2", T("Generator to exact") + " r2 ($3)");
    dialog.Equal_Deviation_Radio =
        Dialog_Base::New_Radio(group, "Equal _deviation of r1 and r2", "Generator for r1 and r2 to be equally off ($1)");
    dialog.Beating_Radio = Dialog_Base::New_Radio(group, "_Beating ratio r2 : r1 above", "Generator for above beating ratio ($0)");
    int row = 0;
    // Puts the radio buttons in rows 0 to 3 of the second column, the first beside the "Use
    // generator with:" label.
    for (Gtk::RadioButton* radio : {dialog.Pure_R1_Radio, dialog.Pure_R2_Radio, dialog.Equal_Deviation_Radio, dialog.Beating_Radio})
        make_table->attach(*radio, 1, row++);
    // GTK makes the first button of a group active, so the default has to be set here. It is the
    // generator in $0, the one Calculate stores. No handler is connected to these buttons in this
    // function.
    dialog.Beating_Radio->set_active(true);
    auto* make_buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_VERTICAL));
    make_buttons->set_spacing(3);
    make_buttons->set_layout(Gtk::BUTTONBOX_START);
    dialog.Create_Button = New_Button("C_reate...", "genscale.png", "Create a Pythagorean scale or regular temperament");
    dialog.Horogram_Button = New_Button("Horo_gram", "hora.png", "Show horogram for the selected type of result");
    make_buttons->pack_start(*dialog.Create_Button, false, false, 0);
    make_buttons->pack_start(*dialog.Horogram_Button, false, false, 0);
    // Spans three of the four radio rows, so the two stacked buttons do not stretch the first row.
    make_table->attach(*make_buttons, 2, 0, 1, 3);

    auto* polynomial_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    auto* polynomial_buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    polynomial_buttons->set_spacing(12);
    polynomial_buttons->set_layout(Gtk::BUTTONBOX_START);
    dialog.Beating_Polynomial_Button =
        New_Button("Show _Polynomial", "polyn.png",
                   "Open dialog to interactively find roots or create scale with the equal beating polynomial");
    dialog.Multiply_Button = New_Button("M_ultiply", "mult24.png", "Multiply the current scale to achieve above beating ratio r2 : r1");
    polynomial_buttons->pack_start(*dialog.Beating_Polynomial_Button, false, false, 0);
    polynomial_buttons->pack_start(*dialog.Multiply_Button, false, false, 0);
    polynomial_row->pack_start(*polynomial_buttons, false, false, 5);
    // Packed into the window's content itself, below the frame, because these two buttons do not
    // belong to the choice of generator made there.
    dialog.Content().pack_start(*polynomial_row, false, false, 3);

    // The handlers; the ratio entries last, so that building runs no preview.
    const auto connect = [](Gtk::Button* button, void (*handler)()) { button->signal_clicked().connect(The_Dialog.While_Open(handler)); };
    // The helper takes plain functions without captured state. The_Dialog lives as long as the
    // program, so the lambda can use it without capturing it.
    connect(dialog.How_To_Button, Callbacks::On_How_To);
    connect(dialog.Show_Beats_Button, Callbacks::On_Show_Beats);
    connect(dialog.Invert_Button, Callbacks::On_Invert);
    connect(dialog.Copy_Generator_Button, Callbacks::On_Copy_Generator);
    connect(dialog.Deviation_Polynomial_Button, Callbacks::On_Deviation_Polynomial);
    connect(dialog.Create_Button, Callbacks::On_Create);
    connect(dialog.Horogram_Button, Callbacks::On_Horogram);
    connect(dialog.Beating_Polynomial_Button, Callbacks::On_Beating_Polynomial);
    connect(dialog.Multiply_Button, Callbacks::On_Multiply);
    // The signal is that of the adjustment, which is sent for a value set by code as well as for
    // one typed or stepped.
    for (Gtk::SpinButton* spin : {dialog.Steps1_Spin, dialog.Steps2_Spin})
        spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] {
            // A new step count affects both which buttons can be used and the previewed values, so
            // both updates run.
            Callbacks::Update_Sensitivity();
            Callbacks::Update_Results();
        }));
    // Only the sensitivity follows the beating ratio; a change here does not run the preview
    // again.
    dialog.Beating_Spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open(Callbacks::Update_Sensitivity));
    for (Gtk::Entry* entry : {dialog.Ratio1_Entry, dialog.Ratio2_Entry})
        entry->signal_changed().connect(The_Dialog.While_Open(Callbacks::Update_Results));
    // Set before Show, so the window knows its main field when it appears.
    dialog.Main_Entry = dialog.Ratio1_Entry;
    // Comes last, when all widgets are in place and connected.
    dialog.Show();
}

// Registers the dialog under its window name with Show_Dialog as the function that opens it.
void Install() { The_Dialog.Install("Solve_Beat_Dialog_Pkg", Show_Dialog); }

}  // namespace Solve_Beat_Dialog_Pkg
