// Building the "Pitch Calculator" window and its services of the window registry.
#include "dialogs/tools/calc_dialog.hpp"

#include <gtkmm/scrolledwindow.h>
#include <gtkmm/viewport.h>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/handle_box.hpp"
#include "gui/toolbar.hpp"
#include "settings/orvel_ini.hpp"
#include "desktop/scale_desktop.hpp"

namespace Calc_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Owns the one calculator window. The builders below get the record as a parameter; Open_Dialog
// and Insert_Expression go through this instance.
Dialog_Base::Instance<Calc_Dialog_Record> The_Dialog;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// A label widget takes precedence over the title, and with neither the frame has no label. A title
// is translated here and so is passed untranslated, while the text of a label widget is the
// caller's to translate. The frame is managed: the container it is packed into becomes its owner.
Gtk::Frame& New_Frame(Gtk::Widget* label_widget, std::string_view title) {
    auto* frame = Gtk::manage(new Gtk::Frame());
    if (label_widget != nullptr)
        frame->set_label_widget(*label_widget);
    else if (!title.empty())
        frame->set_label(T(title));
    frame->set_border_width(4);
    frame->set_shadow_type(Gtk::SHADOW_IN);
    return *frame;
}

// The order of the Append calls is the order of the buttons on the bar. Memories and Constants
// each run a fixed command; the other four go to handlers, as they work on the current expression
// or its result.
void Build_Toolbar(Calc_Dialog_Record& dialog) {
    Gtk::Toolbar* bar = Toolbar_Pkg::Gtk_New();
    dialog.Attributes_Button =
        Toolbar_Pkg::Append_Button(*bar, "att24.png", "Attributes", "Show all pitch attributes for this expression's result");
    dialog.Memories_Button = Toolbar_Pkg::Append_Button(*bar, "shmem.png", "Memories", "Show all pitch memories in main window");
    dialog.Constants_Button = Toolbar_Pkg::Append_Stock_Button(*bar, "gtk-help", "Constants", "$");
    Toolbar_Pkg::Append_Separator(*bar);
    dialog.Add_Button = Toolbar_Pkg::Append_Stock_Button(*bar, "gtk-add", {}, "Calculate and add the result to the current scale");
    // The number is joined on after the translation, so the text looked up does not contain it.
    dialog.Copy_Button = Toolbar_Pkg::Append_Stock_Button(*bar, "gtk-copy", {}, T("Copy the result to pitch memory") + " 1");
    dialog.Vector_Button = Toolbar_Pkg::Append_Button(*bar, "ratio24.png", "Vector", "Copy the result to the Ratio Vector Calculator");
    Toolbar_Pkg::Append_Right_Icon(*bar, "calculator48.png");

    dialog.Attributes_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Attributes(); }));
    Callback_Support::Connect_Button_Command(*dialog.Memories_Button, "catalog/pitch");
    Callback_Support::Connect_Button_Command(*dialog.Constants_Button, "help $");
    dialog.Add_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Add(); }));
    dialog.Copy_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Copy(); }));
    dialog.Vector_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Vector(); }));
    dialog.Content().pack_start(*bar, false, false, 0);
}

// Makes a scrollable table with one row per entry of Operators: a cell to click with the operator
// and, next to it, its description. The worked example of the row is the cell's tooltip.
void Build_Palette(Calc_Dialog_Record& dialog) {
    Gtk::Frame& frame = New_Frame(nullptr, "Operations (click to insert)");
    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    // Without horizontal scrolling the window must be at least as wide as the table; only the
    // height can shrink, with a scroll bar appearing when needed.
    scrolled->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // The viewport must use the scrolled window's own adjustments, otherwise the scroll bar would
    // not move the table.
    auto* viewport = Gtk::manage(new Gtk::Viewport(scrolled->get_hadjustment(), scrolled->get_vadjustment()));
    viewport->set_shadow_type(Gtk::SHADOW_NONE);
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_border_width(1);
    table->set_column_spacing(12);
    // One index serves the table row, the entry of Operators and the entry of Operator_Cells, so a
    // cell's position in the record tells which operator it stands for.
    for (int i = 0; i < Operator_Count; ++i) {
        const Operator_Row& row = Operators[static_cast<size_t>(i)];
        // A label has no window of its own and receives no button presses, so it is wrapped in an
        // event box that does.
        auto* cell = Gtk::manage(new Gtk::EventBox());
        cell->set_name("calc");
        auto* label = Gtk::manage(new Gtk::Label(row.op));
        label->set_name("calc");
        cell->add(*label);
        Orvel_Tooltips::Set_Tooltip(*cell, row.example);
        // The cell pointer is captured by value, as the loop variable is gone by the time of a
        // click. Every cell shares one handler, which learns from this argument which cell was
        // pressed.
        cell->signal_button_press_event().connect(
            Guarded([cell](GdkEventButton* event) { return Callbacks::On_Operator_Press(*cell, event); }, false));
        Gtk::Label* description = Globals::New_Label(row.description);
        // Both parts expand in both directions, so the rows spread over the extra space when the
        // window is enlarged.
        for (Gtk::Widget* part : {static_cast<Gtk::Widget*>(cell), static_cast<Gtk::Widget*>(description)}) {
            part->set_hexpand(true);
            part->set_vexpand(true);
        }
        table->attach(*cell, 0, i);
        table->attach(*description, 1, i);
        dialog.Operator_Cells[static_cast<size_t>(i)] = cell;
    }
    viewport->add(*table);
    scrolled->add(*viewport);
    frame.add(*scrolled);
    dialog.Content().pack_start(frame, true, true, 0);
}

// Builds three rows inside one frame: the entry with its help button, the choice of how numbers
// with a dot are read, and the buttons that act on the expression.
void Build_Expression_Area(Calc_Dialog_Record& dialog) {
    dialog.Expression_Combo = Dialog_Base::New_History_Combo(Expression_History, {"$0", "$1"});
    // The entry inside the combo, not a separate widget. It is the one that Insert_Expression and
    // the registry services read and write.
    dialog.Expression_Entry = &dialog.Expression_Combo->Entry();
    Gtk::Entry& entry = *dialog.Expression_Entry;
    auto* title = Gtk::manage(new Gtk::Label(T("E_xpression"), true));
    // The frame's title is an ordinary label, so its underlined letter only moves the focus to the
    // entry once the two are tied together here.
    title->set_mnemonic_widget(entry);
    Gtk::Frame& frame = New_Frame(title, {});
    // Replaces the shadow that New_Frame has set.
    frame.set_shadow_type(Gtk::SHADOW_ETCHED_IN);
    // The rows sit in a handle box: the user can drag them off the window by its handle.
    auto* rows = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 1));

    auto* first = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    entry.set_width_chars(60);
    entry.set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-calc"), Gtk::ENTRY_ICON_SECONDARY);
    entry.set_icon_tooltip_text(T("Evaluate the pitch expression"), Gtk::ENTRY_ICON_SECONDARY);
    // A click on the icon does the same as the dialog's apply action: both call Calculate(false).
    // The position is ignored because only the secondary icon is set.
    entry.signal_icon_press().connect(
        Guarded([](Gtk::EntryIconPosition, const GdkEventButton*) { Callbacks::Calculate(false); }));
    Orvel_Tooltips::Set_Tooltip(entry, "Enter an arithmetical pitch expression");
    first->pack_start(*dialog.Expression_Combo, true, true, 0);
    first->pack_start(*Globals::New_Help_Text_Button("Expressions"), false, false, 0);
    rows->pack_start(*first, false, false, 0);

    auto* second = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    second->pack_start(*Globals::New_Label("Numbers with dot are:"), false, false, 2);
    // One group for both buttons, so exactly one reading is on: 1.0 means one cent with the first,
    // and 1.5 means 3/2 with the second. Linear_Dot_Numbers only gives the initial choice; no
    // handler is connected here that would write a change back to it.
    Gtk::RadioButton::Group group;
    dialog.Cents_Radio = Dialog_Base::New_Radio(group, "C_ents", T("Like") + " 1.0 = 2^1/1200");
    dialog.Linear_Radio = Dialog_Base::New_Radio(group, "_Linear values", T("Like") + " 1.5 = 3/2");
    (Linear_Dot_Numbers ? dialog.Linear_Radio : dialog.Cents_Radio)->set_active(true);
    second->pack_start(*dialog.Cents_Radio, false, false, 0);
    second->pack_start(*dialog.Linear_Radio, false, false, 0);
    rows->pack_start(*second, false, false, 1);

    auto* third = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    third->set_spacing(6);
    third->set_layout(Gtk::BUTTONBOX_END);
    dialog.Set_Attribute_Button = Calc_Button_Pkg::Gtk_New("_Set As Attribute", "setatt.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Set_Attribute_Button,
                                "Set the above expression which should have $1 as pitch operand as the current attribute");
    dialog.Enclose_Button = Calc_Button_Pkg::Gtk_New("E_nclose", "remain.png");
    Orvel_Tooltips::Set_Tooltip(*dialog.Enclose_Button, "Put expression between parentheses");
    dialog.Clear_Button = Globals::Stock_Button("gtk-clear");
    for (Gtk::Button* button : {dialog.Set_Attribute_Button, dialog.Enclose_Button, dialog.Clear_Button})
        third->pack_start(*button, false, false, 0);
    dialog.Set_Attribute_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Set_As_Attribute(); }));
    dialog.Enclose_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Enclose(); }));
    dialog.Clear_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Clear(); }));
    rows->pack_start(*third, false, false, 0);

    // The handle box wraps the rows and not the frame, so the frame with its title stays in the
    // window when the rows are dragged off.
    frame.add(*Handle_Box_Pkg::New(*rows));
    dialog.Content().pack_start(frame, false, false, 0);
}

void Build_Output_Row(Calc_Dialog_Record& dialog) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    dialog.Output_Format_Combo = Gtk::manage(new Gtk::ComboBoxText());
    // The items must stay in the order of the values of Calc_Output, because the next statement
    // uses that value as an index: 0 selects "None" and 4 selects "Names". An item put in between
    // would shift the meaning of those after it.
    for (const char* item : {"None", "Short", "Long", "All", "Names"}) dialog.Output_Format_Combo->append(T(item));
    // Done before Show_Dialog connects the "changed" handler, so showing the current setting does
    // not count as a choice by the user.
    dialog.Output_Format_Combo->set_active(static_cast<int>(Scale_Desktop::Calc_Output));
    // This text is markup, so a translation put into it must be valid markup too. The names are
    // padded to five characters inside the fixed-width tags to line up the colons.
    const std::string tooltip = T("Choose the type of output.") + "\n\n" +                                  //
                                "<tt>None </tt>: " + T("no output, only copy result to $0") + "\n" +        //
                                "<tt>Short</tt>: " + T("show result and interval name") + "\n" +            //
                                "<tt>Long </tt>: " + T("show result in various units defined in calcval.par") + "\n" +
                                "<tt>All  </tt>: " + T("show result in various units and all its attribute values") + "\n" +
                                "<tt>Names</tt>: " + T("show note names of result in all notation systems");
    Orvel_Tooltips::Set_Tooltip_Markup(*dialog.Output_Format_Combo, tooltip);
    row->pack_start(*Dialog_Base::New_Label_For("Output _format:", *dialog.Output_Format_Combo), false, false, 6);
    row->pack_start(*dialog.Output_Format_Combo, false, false, 0);
    row->pack_end(*Globals::New_Help_Text_Button("SET CALC_OUTPUT"), false, false, 4);
    dialog.Content().pack_start(*row, false, false, 0);
}

void Build_Result_Frame(Calc_Dialog_Record& dialog) {
    Gtk::Frame& frame = New_Frame(nullptr, "Result ($0)");
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    // The loop runs over the addresses of the two record fields, so that both labels get the same
    // look and each is stored in its own field.
    for (Gtk::Label** slot : {&dialog.Result_Value_Label, &dialog.Result_Size_Label}) {
        auto* label = Gtk::manage(new Gtk::Label());
        label->set_xalign(0.0);
        label->set_yalign(0.25);
        label->set_margin_start(2);
        label->set_margin_end(2);
        // Lets the user select and copy the result with the mouse.
        label->set_selectable(true);
        label->set_name("acci");
        *slot = label;
    }
    Orvel_Tooltips::Set_Tooltip(*dialog.Result_Value_Label, "The result value is stored in pitch memory 0");
    row->pack_start(*dialog.Result_Value_Label, true, true, 0);
    row->pack_start(*dialog.Result_Size_Label, true, true, 1);
    frame.add(*row);
    dialog.Content().pack_start(frame, false, false, 0);
}

// The open window; the services open it first when it is closed.
Calc_Dialog_Record& Open_Dialog() {
    // Show_Dialog leaves an open window as it is and otherwise builds one, so the dereference that
    // follows has a window to refer to.
    Show_Dialog();
    return *The_Dialog;
}

// What the registry runs to show this window. The window opens even without arguments; with them,
// only the first is used.
void Show_With_Selection(const Window_Registry::Arguments& arguments) {
    Calc_Dialog_Record& dialog = Open_Dialog();
    if (arguments.empty()) return;
    Gtk::Entry& entry = *dialog.Expression_Entry;
    // Appended after a blank, so it does not run together with what is already there: "3/2 +" and
    // "5/4" give "3/2 + 5/4".
    entry.set_text(entry.get_text() + " " + arguments.front());
    // A position of -1 means the end of the text, so typing goes on after the added part.
    entry.set_position(-1);
}

}  // namespace

// Each row holds the operator, an example, a description and the text to insert. The inserted text
// has blanks on both sides for an operator between two operands, but only a trailing one for a
// prefix operator. "-" occurs twice, as " - " for division and "- " for the reciprocal, so a row
// must be identified by its index and not by its operator. Two examples worked out: the mediant of
// 9/8 and 5/4 is (9 + 5) / (8 + 4) = 14/12 = 7/6; for bimod, (3/2 - 1) / (3/2 + 1) = 1/5 and (5/4
// - 1) / (5/4 + 1) = 1/9, whose ratio is 9/5.
const std::array<Operator_Row, Operator_Count> Operators = {{
    {"+", "4/3+3/2 = 2/1", "multiplication (logarithmic addition)", " + "},
    {"-", "3/2-4/3 = 9/8", "division (logarithmic subtraction)", " - "},
    {"*", "3/2*2 = 9/4", "power (right operand is pitch)", " * "},
    {"^", "8^1/3 = 2", "power (right operand is linear value)", " ^ "},
    {"\\", "2\\3 = 400.0 cents", "root (logarithmic division)", " \\ "},
    {"|", "5|2 = 5/4", "reduction (modulo)", " | "},
    {"plus", "2 plus 3 = 5", "linear addition", " plus "},
    {"min", "5/4 min 6/5 = 1/20", "linear subtraction (also shows difference frequency)", " min "},
    {"div", "lin 9.0 div 3 = 2.0", "logarithmic ratio (logarithm where right operand is base)", " div "},
    {"round", "3/2 round 2\\31 = 696.774 cents", "round to logarithmic multiple of right operand", " round "},
    {"trunc", "3/2 trunc 1.0 = 701.0 cents", "truncate to logarithmic multiple of right operand", " trunc "},
    {"great", "2 great 3 = 3", "greater one of the operands", " great "},
    {"less", "2 less 3 = 2", "lesser one of the operands", " less "},
    {"med", "9/8 med 5/4 = 7/6", "mediant (has rational operands)", " med "},
    {"phi", "9/8 phi 5/4 = 287.867 cents", "golden mediant (has rational operands)", " phi "},
    {"bimod", "3/2 bimod 5/4 = 9/5", "ratio of bimodular approximations (approximate size ratio)", " bimod "},
    {"-", "-4/3 = 3/4", "reciprocal (inversion)", "- "},
    {"abs", "abs 1/4 = 4", "make above 1/1 (logarithmic absolute value)", "abs "},
    {"lin", "1/2+lin2.5 = 5/4", "interpret right operand as linear value", "lin "},
    {"num", "num 5/4 = 5", "numerator (has rational operand)", "num "},
    {"den", "den 5/4 = 4", "denominator (has rational operand)", "den "},
}};

Calc_Dialog_Record* Calc_Dialog() { return The_Dialog.get(); }

void Show_Dialog() {
    // The row of buttons is chosen here, and the lines below rely on it: Button_Box and
    // Calculate_Button are used without a test.
    if (!The_Dialog.Open({.title = "Pitch Calculator",
                          .help_subject = "CALCULATE",
                          .buttons = Dialog_Base::Button_Row::Calculate,
                          .default_button = Dialog_Base::Default_Button::Calculate,
                          .calculate_closes = true,
                          .apply = [] { Callbacks::Calculate(false); },
                          .on_remove = Callbacks::On_Remove}))
        return;
    Calc_Dialog_Record& dialog = *The_Dialog;
    dialog.set_resizable(true);
    // The natural width, the stored height.
    dialog.set_default_size(-1, Orvel_Ini::Get_Integer(Size_Key, Default_Height));
    dialog.Button_Box->set_layout(Gtk::BUTTONBOX_SPREAD);
    Orvel_Tooltips::Set_Tooltip(*dialog.Calculate_Button, "Calculate and store result in pitch memory $0");

    // Each builder packs its part at the end of the content, so the order of these five calls is
    // the order from top to bottom. Only the palette expands, so it takes up the extra height.
    Build_Toolbar(dialog);
    Build_Palette(dialog);
    Build_Expression_Area(dialog);
    Build_Output_Row(dialog);
    Build_Result_Frame(dialog);

    // Connected only now that all parts exist, so the texts and choices set while building run
    // neither handler.
    dialog.Output_Format_Combo->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Output_Format_Changed(); }));
    dialog.Expression_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::Update_Sensitivity(); }));
    dialog.Main_Entry = dialog.Expression_Entry;
    // No change has been signalled yet, so the state of the buttons and the result frame are
    // brought up to date by hand before the window appears.
    Callbacks::Update_Sensitivity();
    Callbacks::Show_Result();
    dialog.Show();
}

// Adds at the end of the expression, wherever the cursor is: "3/2" and " + " give "3/2 + ". The
// window must be open, as The_Dialog is dereferenced without a test.
void Insert_Expression(std::string_view text) {
    Gtk::Entry& entry = *The_Dialog->Expression_Entry;
    entry.set_text(entry.get_text() + Glib::ustring(std::string(text)));
    // A plain grab_focus would select the whole text, and the next key typed would then replace
    // the expression.
    entry.grab_focus_without_selecting();
    entry.set_position(-1);
}

// Registers the window itself and four services by which other parts of the program reach the
// expression without including this header. All of them open the calculator when needed.
void Install() {
    The_Dialog.Install("Calc_Dialog_Pkg", Show_With_Selection);
    Window_Registry::Register("Calc_Dialog_Pkg.Insert_Expression", [](const Window_Registry::Arguments& arguments) {
        // Must come first, since Insert_Expression needs an open window. Without an argument the
        // window opens and nothing is added.
        Open_Dialog();
        Insert_Expression(arguments.empty() ? std::string() : arguments.front());
    });
    Window_Registry::Register("Calc_Dialog_Pkg.Set_Expression", [](const Window_Registry::Arguments& arguments) {
        Gtk::Entry& entry = *Open_Dialog().Expression_Entry;
        // Replaces the expression, where the service above extends it; without an argument the
        // entry is cleared.
        entry.set_text(arguments.empty() ? std::string() : arguments.front());
        entry.set_position(-1);
    });
    Window_Registry::Register("Calc_Dialog_Pkg.Send_Expression", [](const Window_Registry::Arguments& arguments) {
        // The argument is the registry name of the window that is to receive the expression.
        // Without it the calculator is not opened either.
        if (arguments.empty()) return;
        const std::string text = Callback_Support::To_Program_Text(Open_Dialog().Expression_Entry->get_text().raw());
        // The receiving window gets the expression as its only argument.
        Window_Registry::Show(arguments.front(), {text});
    });
    Window_Registry::Register("Calc_Dialog_Pkg.Remember_Expression", [] {
        Calc_Dialog_Record& dialog = Open_Dialog();
        // Puts the entry's present text into the history that the combo was built on in
        // Build_Expression_Area, so that it is on offer the next time the window is built.
        Hist_Combo_Pkg::Remember_Entry(*dialog.Expression_Combo, Expression_History);
    });
}

}  // namespace Calc_Dialog_Pkg
