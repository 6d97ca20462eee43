// Building the "Show Convergents" window.
#include "dialogs/tools/conv_dialog.hpp"

#include <gtkmm/buttonbox.h>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/handle_box.hpp"
#include "gui/number_field.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Conv_Dialog_Pkg {

namespace {

// The single slot through which the window is opened, reached and guarded: Show_Dialog fills it,
// Conv_Dialog hands out its content, and the signal handlers are connected through it.
Dialog_Base::Instance<Conv_Dialog_Record> The_Dialog;

Gtk::ButtonBox* New_Button_Box(Gtk::ButtonBoxStyle layout, int spacing) {
    auto* box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    box->set_layout(layout);
    box->set_spacing(spacing);
    return box;
}

// Packs the button at its natural size, so buttons stand in a box in the order of the calls. An
// empty tooltip sets none.
Gtk::Button* New_Button(Gtk::ButtonBox& box, std::string_view label, std::string_view stock, std::string_view tooltip,
                        Gtk::IconSize size = Gtk::ICON_SIZE_BUTTON) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, stock, true, size);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    box.pack_start(*button, false, false, 0);
    return button;
}

Gtk::Button* New_Stock(Gtk::ButtonBox& box, std::string_view stock, std::string_view tooltip) {
    Gtk::Button* button = Globals::Stock_Button(stock);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    box.pack_start(*button, false, false, 0);
    return button;
}

// Starts empty; Update writes a fraction into it, or an empty text when the ratio has no such
// neighbour.
Gtk::Label* New_Value_Label() {
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_hexpand(true);
    return label;
}

// Both halves get the same width however long their fractions are, so each value stays on its own
// side of the column when the texts change.
Gtk::Box* New_Row(Gtk::Label& left, Gtk::Label& right) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    row->set_homogeneous(true);
    row->pack_start(left, true, true, 0);
    row->pack_start(right, true, true, 0);
    return row;
}

}  // namespace

// The handlers dereference this result unchecked. Code that continues after something able to
// close the window must call it again and test for nullptr, as On_Calculate does after its
// command.
Conv_Dialog_Record* Conv_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // Open returns false when there is nothing to build, so the widgets below are made once for
    // each window. Calculate may also close the window, which On_Calculate has to allow for.
    if (!The_Dialog.Open({.title = "Show Convergents",
                          .help_subject = "CONVERGENTS",
                          .placement = Dialog_Base::Placement::Centre,
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .calculate_closes = true,
                          .apply = Callbacks::On_Calculate}))
        return;
    Conv_Dialog_Record& dialog = *The_Dialog;
    using Callback_Support::Guarded;
    dialog.set_resizable(true);
    // Calculate_Button and Button_Box belong to the frame, so they can be used only after Open has
    // succeeded.
    Orvel_Tooltips::Set_Tooltip(*dialog.Calculate_Button, "Show convergents in main window and set ratio to the last convergent");
    dialog.Horogram_Button = Calc_Button_Pkg::Gtk_New("Horo_gram", "hora.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Horogram_Button, "Show horogram for the given factor or its log");
    // Packing appends the button at the end; the reordering then moves it to index 1, the second
    // place in the row.
    dialog.Button_Box->pack_start(*dialog.Horogram_Button, true, true, 0);
    dialog.Button_Box->reorder_child(*dialog.Horogram_Button, 1);

    // The parameters: the factor, the base and the factor's kind.
    Gtk::Grid& table = dialog.Add_Table("Parameters");
    // The table sits in a handle box: the user can drag it off the window by its handle.
    if (auto* frame = dynamic_cast<Gtk::Bin*>(table.get_parent())) {
        // Removing the table drops the reference held by its frame. The extra reference keeps the
        // table alive until the handle box holds it, and the matching release below leaves the
        // ownership balanced. A parent that is no Gtk::Bin leaves the table where it is.
        table.reference();
        frame->remove();
        frame->add(*Handle_Box_Pkg::New(table));
        table.unreference();
    }
    dialog.Factor_Combo = Dialog_Base::New_History_Combo(Factor_History, {"$f", "%g", "%1", "$1", "$0"},
                                                         "Enter a number whose convergents will be shown, as decimal or ratio");
    // A shortcut to the entry inside the combo: the handlers read and write the text through it,
    // while the history is updated through the combo.
    dialog.Factor_Entry = &dialog.Factor_Combo->Entry();
    Number_Field::Take_Decimal_Comma(*dialog.Factor_Entry);
    dialog.Factor_Combo->set_hexpand(true);
    auto* factor_box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    factor_box->pack_start(*dialog.Factor_Combo, true, true, 0);
    dialog.Clear_Button = Globals::Stock_Button("gtk-clear");
    factor_box->pack_start(*dialog.Clear_Button, false, false, 0);
    table.attach(*Dialog_Base::New_Label_For("_Factor:", *dialog.Factor_Entry), 0, 0);
    table.attach(*factor_box, 1, 0);

    dialog.Base_Combo = Oct_Entry_Pkg::Gtk_New(false);
    dialog.Base_Entry = &Oct_Entry_Pkg::Get_Entry(*dialog.Base_Combo);
    // An empty base is meaningful: Read_Factor then divides by 1.0, which leaves the factor's own
    // value unchanged.
    dialog.Base_Entry->set_text("");
    Orvel_Tooltips::Set_Tooltip(*dialog.Base_Entry, "Enter a positive number for the logarithm's base (formal octave)");
    dialog.Base_Label = Dialog_Base::New_Label_For("_Base:", *dialog.Base_Entry);
    // Matches the Linear kind chosen below, for which the base has no effect. It is set by hand
    // because On_Factor_Kind_Toggled is not connected yet.
    dialog.Base_Label->set_sensitive(false);
    dialog.Base_Combo->set_sensitive(false);
    table.attach(*dialog.Base_Label, 0, 1);
    table.attach(*dialog.Base_Combo, 1, 1);

    auto* kinds = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    // The shared group keeps one radio active at a time. Factor_Kind depends on that: it tests
    // three of them and takes Linear for the rest.
    Gtk::RadioButton::Group group;
    dialog.Linear_Radio = Dialog_Base::New_Radio(group, "Linear _value", "Value with decimal point is linear factor and not cents");
    dialog.Linear_Cents_Radio = Dialog_Base::New_Radio(group, "Li_near value as cents",
                                                       "Interpret value with a decimal point as cents and convert to linear value");
    dialog.Cents_Radio = Dialog_Base::New_Radio(group, "C_ents", "Logarithmic value in cents or ratio, use the Base entry to set the log base");
    dialog.Exponential_Radio = Dialog_Base::New_Radio(
        group, "Exponen_tial value (pitch)", "First take logarithm of the factor, if it becomes negative the reciprocal will be taken");
    for (Gtk::RadioButton* radio : {dialog.Linear_Radio, dialog.Linear_Cents_Radio, dialog.Cents_Radio, dialog.Exponential_Radio})
        kinds->pack_start(*radio, false, false, 0);
    // Chosen before the toggled handlers are connected, so none of them runs on a half-built
    // window.
    dialog.Linear_Radio->set_active(true);
    table.attach(*Globals::New_Label("Factor is:"), 0, 2);
    table.attach(*kinds, 1, 2);

    // The options of the command.
    Gtk::Frame& actions = dialog.Add_Frame("Actions");
    // Read only by On_Calculate, which adds "/semi" to the command; the navigator's own walk of
    // the convergents does not change with it.
    dialog.Semi_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Show _semi-convergents too"), true));
    Orvel_Tooltips::Set_Tooltip(*dialog.Semi_Check, "Shown with 's', they precede the full convergents");
    actions.add(*dialog.Semi_Check);

    // The navigator.
    Gtk::Frame& navigate = dialog.Add_Frame("Navigate Stern-Brocot Tree", true);
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 3));
    column->set_border_width(3);
    navigate.add(*column);

    Gtk::ButtonBox* steps = New_Button_Box(Gtk::BUTTONBOX_START, 6);
    dialog.Previous_Button = New_Button(*steps, "Previo_us Convergent", "gtk-go-back", "Change ratio to the factor's previous convergent");
    dialog.Next_Button = New_Button(*steps, "Ne_xt Convergent", "gtk-go-forward", "Change ratio to the factor's next convergent");
    // Empty until Show_Convergent writes the number of the convergent it has put into the ratio
    // entry.
    dialog.Position_Label = Gtk::manage(new Gtk::Label());
    Orvel_Tooltips::Set_Tooltip(*dialog.Position_Label, "Position of ratio in the convergents list for above factor");
    steps->pack_start(*dialog.Position_Label, false, false, 8);
    column->pack_start(*steps, false, false, 0);

    // The column places the ratio between its neighbours: the parents' buttons and values above
    // it, the children's values and buttons below. The values mirror each other so that the
    // fractions stand next to the ratio.
    Gtk::ButtonBox* parents = New_Button_Box(Gtk::BUTTONBOX_SPREAD, 0);
    dialog.Left_Parent_Button = New_Button(*parents, "_Left Parent", "gtk-go-back", "Replace with left fraction's parent below");
    dialog.Right_Parent_Button = New_Button(*parents, "Right _Parent", "gtk-go-forward", "Replace with right fraction's parent below");
    column->pack_start(*parents, false, false, 0);
    dialog.Left_Parent_Label = New_Value_Label();
    dialog.Right_Parent_Label = New_Value_Label();
    column->pack_start(*New_Row(*dialog.Left_Parent_Label, *dialog.Right_Parent_Label), true, true, 0);

    auto* ratio_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 5));
    // This text is the navigator's current ratio; no separate copy is kept. Get_Ratio parses it,
    // Set_Ratio replaces it, and each change of it leads to Update.
    dialog.Ratio_Entry = Gtk::manage(new Gtk::Entry());
    Number_Field::Take_Decimal_Comma(*dialog.Ratio_Entry);
    dialog.Ratio_Entry->set_width_chars(25);
    dialog.Ratio_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*dialog.Ratio_Entry, "Enter positive ratio to show Farey parents and children of");
    Gtk::Label* ratio_label = Dialog_Base::New_Label_For("_Ratio:", *dialog.Ratio_Entry);
    ratio_label->set_halign(Gtk::ALIGN_END);
    // Holds the decimal value and the difference from the factor; Update blanks it when the ratio
    // or the factor cannot be read.
    dialog.Ratio_Value_Label = Gtk::manage(new Gtk::Label());
    ratio_row->pack_start(*ratio_label, false, false, 0);
    ratio_row->pack_start(*dialog.Ratio_Entry, false, false, 0);
    ratio_row->pack_start(*dialog.Ratio_Value_Label, false, false, 0);
    column->pack_start(*ratio_row, false, false, 0);

    dialog.Left_Child_Label = New_Value_Label();
    dialog.Right_Child_Label = New_Value_Label();
    column->pack_start(*New_Row(*dialog.Left_Child_Label, *dialog.Right_Child_Label), true, true, 0);
    Gtk::ButtonBox* children = New_Button_Box(Gtk::BUTTONBOX_SPREAD, 0);
    dialog.Left_Child_Button = New_Button(*children, "Left Chil_d", "gtk-go-back", "Replace with left fraction's child above", Gtk::ICON_SIZE_MENU);
    dialog.Right_Child_Button =
        New_Button(*children, "R_ight Child", "gtk-go-forward", "Replace with right fraction's child above", Gtk::ICON_SIZE_MENU);
    column->pack_start(*children, false, false, 0);

    Gtk::ButtonBox* tools = New_Button_Box(Gtk::BUTTONBOX_START, 6);
    dialog.Add_Tone_Button = New_Stock(*tools, "gtk-add", "Add the tone to the current scale");
    // Built without New_Button because its tooltip is composed: the sentence is translated first
    // and the memory number added after it, so the number is no part of the translated text.
    dialog.Copy_To_Memory_Button = Calc_Button_Pkg::Gtk_New("Copy to $_0", "gtk-copy", true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Copy_To_Memory_Button, Orvel_Intl::Translate("Copy the result to pitch memory") + " 0");
    tools->pack_start(*dialog.Copy_To_Memory_Button, false, false, 0);
    // The empty tooltip makes New_Stock set none here.
    dialog.Clipboard_Button = New_Stock(*tools, "gtk-copy", {});
    dialog.Undo_Ratio_Button = New_Stock(*tools, "gtk-undo", "Return the previous value");
    column->pack_start(*tools, false, false, 0);

    // The handlers.
    const auto connect = [](Gtk::Button* button, void (*handler)()) { button->signal_clicked().connect(The_Dialog.While_Open(handler)); };
    // The handlers use the window without testing for it, so they are connected through While_Open
    // and not directly.
    connect(dialog.Horogram_Button, Callbacks::On_Horogram);
    connect(dialog.Clear_Button, Callbacks::On_Clear_Factor);
    connect(dialog.Previous_Button, Callbacks::On_Previous_Convergent);
    connect(dialog.Next_Button, Callbacks::On_Next_Convergent);
    connect(dialog.Left_Parent_Button, Callbacks::On_Left_Parent);
    connect(dialog.Right_Parent_Button, Callbacks::On_Right_Parent);
    connect(dialog.Left_Child_Button, Callbacks::On_Left_Child);
    connect(dialog.Right_Child_Button, Callbacks::On_Right_Child);
    connect(dialog.Add_Tone_Button, Callbacks::On_Add_Tone);
    connect(dialog.Copy_To_Memory_Button, Callbacks::On_Copy_To_Memory);
    connect(dialog.Clipboard_Button, Callbacks::On_Copy_Clipboard);
    connect(dialog.Undo_Ratio_Button, Callbacks::On_Undo_Ratio);
    // One change of kind emits the signal twice, for the radio going off and for the one going on.
    // The handler only derives sensitivity from the current state, so running twice does no harm.
    for (Gtk::RadioButton* radio : {dialog.Linear_Radio, dialog.Linear_Cents_Radio, dialog.Cents_Radio, dialog.Exponential_Radio})
        radio->signal_toggled().connect(The_Dialog.While_Open(Callbacks::On_Factor_Kind_Toggled));
    dialog.Ratio_Entry->signal_activate().connect(The_Dialog.While_Open(Callbacks::On_Ratio_Activate));
    // Setting an entry's text from code emits this signal as well. Set_Ratio therefore refreshes
    // the navigator by itself, and Update must never write to one of these three entries, or it
    // would call itself again.
    for (Gtk::Entry* entry : {dialog.Factor_Entry, dialog.Ratio_Entry, dialog.Base_Entry})
        entry->signal_changed().connect(The_Dialog.While_Open(Callbacks::Update));
    // The fresh entries have emitted nothing since the connection, so the first state is computed
    // here. With an empty ratio the step, add and copy buttons start insensitive.
    Callbacks::Update();
    dialog.Main_Entry = dialog.Factor_Entry;
    // Comes last, so the window appears complete and with its sensitivities already set.
    dialog.Show();
}

// Applies the arguments in the order factor, kind, base, press, so that the press sees the
// finished state. For example {"1200/7", "C_ents", "", "true"} enters 1200/7 as cents, clears the
// base and calculates.
void Show_With(const Window_Registry::Arguments& arguments) {
    Show_Dialog();
    Conv_Dialog_Record* dialog = Conv_Dialog();
    if (dialog == nullptr) return;
    if (arguments.size() > 0 && !arguments[0].empty()) dialog->Factor_Entry->set_text(arguments[0]);
    if (arguments.size() > 1 && !arguments[1].empty()) {
        // The argument is the untranslated label with its underscore. It is translated before the
        // comparison because the radios carry translated labels; a label that matches none leaves
        // the choice as it is.
        for (Gtk::RadioButton* radio : {dialog->Linear_Radio, dialog->Linear_Cents_Radio, dialog->Cents_Radio, dialog->Exponential_Radio})
            if (radio->get_label() == Orvel_Intl::Translate(arguments[1])) radio->set_active(true);
    }
    // Unlike the two arguments before it, an empty text is written too, which clears a base left
    // from earlier use.
    if (arguments.size() > 2) dialog->Base_Entry->set_text(arguments[2]);
    // Emits the same signal as a press by the user. This must stay the last step, since
    // calculating can close the window and leave the pointer dangling.
    if (arguments.size() > 3 && arguments[3] == "true") dialog->Calculate_Button->clicked();
}

// The name is the key by which the window registry finds this window; callers elsewhere depend on
// its spelling.
void Install() {
    The_Dialog.Install("Conv_Dialog_Pkg", Show_With);
}

}  // namespace Conv_Dialog_Pkg
