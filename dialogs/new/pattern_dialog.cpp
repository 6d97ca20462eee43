// Building the "New Scale by Interval Pattern" window.
#include "dialogs/new/pattern_dialog.hpp"

#include <gtkmm/scrolledwindow.h>

#include <algorithm>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/ok_check.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/orvel_ini.hpp"

namespace Pattern_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// The one instance of the window. The handlers connected below capture no dialog pointer, and code
// outside this unit reaches the record through Pattern_Dialog.
Dialog_Base::Instance<Pattern_Dialog_Record> The_Dialog;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// With stock set, the image argument is a stock name such as "gtk-ratio" instead of a picture file
// such as "swap.png".
Gtk::Button* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, bool stock = false) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image, stock);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// The group is passed by reference because the first button made fills it and the following ones
// join it; that makes them exclude each other.
Gtk::RadioButton* New_Radio(Gtk::RadioButton::Group& group, std::string_view label, std::string_view tooltip) {
    auto* radio = Gtk::manage(new Gtk::RadioButton(group, T(label), true));
    Orvel_Tooltips::Set_Tooltip(*radio, tooltip);
    return radio;
}

// The rows of the Parameters frame: the pattern, its buttons, the formal octave, the status and
// sum, and the Apply-immediately switch with the property labels.
void Build_Parameters(Pattern_Dialog_Record& dialog) {
    // The grid has three columns. The pattern row uses them as a label and a combo two columns
    // wide, while the buttons, the status and the switch each span all three.
    Gtk::Grid& table = dialog.Add_Table("Parameters");

    dialog.Pattern_Combo = Dialog_Base::New_History_Combo(
        Pattern_History, {"a a b a c a b", "a a b a a a b", "a a b a b", "a a b a a", "a a b"},
        "Each identical character represents an identical one step interval in the scale. Spaces and commas are "
        "ignored. Pattern can be copied from File:New:Mode dialog. Step presets for 0..9,<,=,>,?,@,e,f,i,p,r,z,W,others "
        "= 1. Maximum in orvel.ini: Interval_Pattern_Max_Symbols");
    // The combo's inner entry is kept separately, since the label's mnemonic, the change handler
    // and Show_With_Pattern all address the entry and not the combo around it.
    dialog.Pattern_Entry = &dialog.Pattern_Combo->Entry();
    dialog.Pattern_Combo->set_hexpand(true);
    table.attach(*Dialog_Base::New_Label_For("_Interval pattern:", *dialog.Pattern_Entry), 0, 0);
    table.attach(*dialog.Pattern_Combo, 1, 0, 2, 1);

    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_layout(Gtk::BUTTONBOX_START);
    buttons->set_spacing(6);
    dialog.Get_From_Scale_Button =
        New_Button("_Get From Scale", "ins-copy.png", "Get the one step interval pattern and formal octave from the current scale unless it's empty");
    dialog.Paste_Button = Globals::Stock_Button("gtk-paste");
    dialog.Reverse_Button = Calc_Button_Pkg::Gtk_New("Rever_se", "flip.png");
    for (Gtk::Button* button : {dialog.Get_From_Scale_Button, dialog.Paste_Button, dialog.Reverse_Button})
        buttons->pack_start(*button, false, false, 0);
    table.attach(*buttons, 0, 1, 3, 1);

    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    // Only the inner entry is remembered; the whole octave widget is what goes into the grid.
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry, "Interval of repetition, highest tone. Press Enter to activate");
    table.attach(*Dialog_Base::New_Label_For("Formal octa_ve (period):", *dialog.Octave_Entry), 0, 2, 2, 1);
    table.attach(*octave, 2, 2);

    dialog.Status_Label = Globals::New_Label("");
    dialog.Sum_Label = Globals::New_Label("");
    // A selectable label lets the user mark the sum and copy it.
    dialog.Sum_Label->set_selectable(true);
    Orvel_Tooltips::Set_Tooltip(*dialog.Sum_Label, "Sum of the relative step sizes for the given interval pattern");
    // A row of their own across the table: a long red message wraps there instead of widening
    // the labels' column and squeezing the pattern beside it.
    dialog.Status_Label->set_line_wrap(true);
    // Wrapping alone does not limit the width a label asks for; the limit of 40 characters does.
    dialog.Status_Label->set_max_width_chars(40);
    auto* status_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 12));
    status_row->pack_start(*dialog.Status_Label, false, false, 0);
    status_row->pack_end(*dialog.Sum_Label, false, false, 0);
    table.attach(*status_row, 0, 3, 3, 1);

    auto* immediate_row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 12));
    const Ok_Check_Pkg::Ok_Check immediate = Ok_Check_Pkg::Gtk_New();
    dialog.Apply_Immediately_Check = immediate.check;
    // The remembered state is set before Connect adds the toggled handler, so opening the window
    // does not run it.
    dialog.Apply_Immediately_Check->set_active(Apply_Immediately);
    Orvel_Tooltips::Set_Tooltip(*dialog.Apply_Immediately_Check, "Apply any change immediately to the current scale");
    dialog.Myhill_Label = Globals::New_Label("");
    dialog.Symmetry_Label = Globals::New_Label("");
    immediate_row->pack_start(*immediate.box, false, false, 0);
    // Widgets packed from the end are placed from the right edge inwards: the symmetry label comes
    // outermost and the Myhill label to its left.
    immediate_row->pack_end(*dialog.Symmetry_Label, false, false, 0);
    immediate_row->pack_end(*dialog.Myhill_Label, false, false, 0);
    table.attach(*immediate_row, 0, 4, 3, 1);
}

// The "Rewrite Pattern" frame: Find and Replace on one shared history, clear and
// find-and-replace.
void Build_Rewrite(Pattern_Dialog_Record& dialog) {
    Gtk::Grid& table = dialog.Add_Table("Rewrite Pattern");
    dialog.Find_Combo = Dialog_Base::New_History_Combo(
        Rewrite_History,
        {"2:4:6:8:A:C:E:G:I", "1:2:3:4:5:6:7:8:9", "bc:a:b", "a:b:c", "ab:ba", "a:b", "13", "12", "11", "BB", "BA", "AB",
         "AA", "3", "2", "S", "M", "L", "i", "f", "C", "B", "A"},
        "Search this in the interval pattern, case sensitive. Colons separate multiple parallel find strings. Spaces and "
        "commas are ignored");
    dialog.Find_Entry = &dialog.Find_Combo->Entry();
    // Names the same history as the Find combo and passes no presets of its own, since the list
    // was already given there.
    dialog.Replace_Combo = Dialog_Base::New_History_Combo(
        Rewrite_History, {},
        "Replace with this in the interval pattern. Colons separate multiple parallel replace strings. Press Enter to "
        "activate. Spaces and commas are ignored");
    dialog.Replace_Entry = &dialog.Replace_Combo->Entry();
    // Enter in these two entries must run the rewrite, which Connect ties to their activate
    // signal, and not press the window's default button, Apply.
    for (Gtk::Entry* entry : {dialog.Find_Entry, dialog.Replace_Entry}) entry->set_activates_default(false);
    dialog.Find_Combo->set_hexpand(true);
    dialog.Replace_Combo->set_hexpand(true);

    dialog.Clear_Button = Globals::Stock_Button("gtk-clear");
    Orvel_Tooltips::Set_Tooltip(*dialog.Clear_Button, "Clear the Find and Replace entries and history");
    dialog.Find_And_Replace_Button = Globals::Stock_Button("gtk-find-and-replace");
    Orvel_Tooltips::Set_Tooltip(*dialog.Find_And_Replace_Button,
                                "Find and replace all occurrences in the interval pattern, case sensitive. Parallel "
                                "transformations can be done by separating find and replace strings by colons, for "
                                "example a:b:c and bc:a:b, i.e. an L-system");
    table.attach(*Dialog_Base::New_Label_For(T("_Find") + ":", *dialog.Find_Entry), 0, 0);
    table.attach(*dialog.Find_Combo, 1, 0);
    table.attach(*dialog.Clear_Button, 2, 0);
    table.attach(*Dialog_Base::New_Label_For(T("_Replace") + ":", *dialog.Replace_Entry), 0, 1);
    table.attach(*dialog.Replace_Combo, 1, 1);
    table.attach(*dialog.Find_And_Replace_Button, 2, 1);
    // The Tab key follows this chain instead of the grid's order, in which Clear would come
    // directly after Find. One can thus go from Find to Replace and on to the button that performs
    // the rewrite.
    table.set_focus_chain({dialog.Find_Combo, dialog.Replace_Combo, dialog.Find_And_Replace_Button, dialog.Clear_Button});
}

// One size row: the symbol in bold, the spin button of a relative size or cents, the entry of a
// given interval. The row's widgets are shown by the analysis alone.
void Build_Size_Row(Pattern_Dialog_Record& dialog, int row) {
    // The row number serves both as the grid row and as the index into the four vectors filled at
    // the end, so rows must be built in sequence, each with the current vector size as its number.
    // Ensure_Size_Rows sees to that.
    Gtk::Grid& table = *dialog.Size_Rows;
    const double step = dialog.Size_Step;
    auto* label = Gtk::manage(new Gtk::Label());
    label->set_margin_start(8);
    label->set_margin_end(8);
    // The arguments are value, lower and upper bound, step, page step and page size. The page step
    // depends on the step: a step of 0.1 gives 1.0, a step of 1.0 gives 2.0. The page size stays
    // 0, as a larger one would put the upper bound out of reach.
    Glib::RefPtr<Gtk::Adjustment> adjustment = Gtk::Adjustment::create(1.0, 0.0, 1000000.0, step, step < 1.0 ? 1.0 : 2.0, 0.0);
    // Spin_Digits has limited the digits to 0..20, so the cast to an unsigned type never meets a
    // negative number.
    auto* spin = Gtk::manage(new Gtk::SpinButton(adjustment, 0.2, static_cast<guint>(dialog.Size_Digits)));
    spin->set_numeric(true);
    spin->set_activates_default(true);
    spin->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*spin,
                                "Specify the size for the left interval symbol. orvel.ini: Interval_Pattern_Step_Increment "
                                "1.0 and Interval_Pattern_Spin_Digits 8");
    auto* value = Gtk::manage(new Gtk::Entry());
    value->set_activates_default(true);
    value->set_hexpand(true);
    Orvel_Tooltips::Set_Tooltip(*value, "Enter the interval for the left interval symbol");
    // With this flag a show_all on the window passes the widgets by, so unused rows stay out of
    // sight. The casts give the list one common element type, which the three different pointers
    // lack.
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(label), static_cast<Gtk::Widget*>(spin), static_cast<Gtk::Widget*>(value)}) {
        widget->set_no_show_all(true);
        widget->hide();
    }
    table.attach(*label, 0, row);
    table.attach(*spin, 1, row);
    table.attach(*value, 2, row);
    // The row is captured by value, so the handler knows which size changed. The starting value
    // 1.0 was set before this connection and therefore triggers nothing.
    adjustment->signal_value_changed().connect(Guarded([row] { Callbacks::On_Size_Changed(row); }));
    // Carries no row number, unlike the spin button's handler; the octave entry runs the same
    // function.
    value->signal_changed().connect(Guarded([] { Callbacks::On_Value_Changed(); }));
    // All four vectors grow together, so one index reaches the label, spin button, adjustment and
    // entry of the same symbol. Ensure_Size_Rows takes the size of this first one as the number of
    // rows built.
    dialog.Symbol_Labels.push_back(label);
    dialog.Size_Spins.push_back(spin);
    dialog.Size_Adjustments.push_back(adjustment);
    dialog.Value_Entries.push_back(value);
}

// The sizes frame: the size mode, the size rows and their buttons in a scrolled area.
void Build_Sizes(Pattern_Dialog_Record& dialog) {
    Gtk::Frame& frame = dialog.Add_Frame("", true);
    // A label of its own replaces the frame's empty title, and its pointer is kept in the record.
    // Cents and given values share the "Absolute" title.
    dialog.Sizes_Frame_Label = Gtk::manage(new Gtk::Label(T(Size_Mode == Size_Modes::Relative ? "Relative Step Sizes" : "Absolute Step Sizes")));
    frame.set_label_widget(*dialog.Sizes_Frame_Label);
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 4));
    box->set_border_width(5);
    frame.add(*box);

    auto* modes = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 10));
    // One group for the three radio buttons: activating the remembered mode below switches the
    // other two off.
    Gtk::RadioButton::Group group;
    dialog.Relative_Radio =
        New_Radio(group, "Re_lative", "The interval sizes will be proportional to the given numbers and the formal octave");
    dialog.Cents_Radio = New_Radio(group, "In cen_ts",
                                   "The interval sizes will be interpreted as cents and the interval with the highest ASCII "
                                   "value symbol implied by the formal octave");
    dialog.Given_Radio = New_Radio(group, "Given val_ues",
                                   "The intervals can be given as ratios or in cents and the interval with the highest ASCII "
                                   "value symbol implied by the formal octave");
    (Size_Mode == Size_Modes::In_Cents       ? dialog.Cents_Radio
     : Size_Mode == Size_Modes::Given_Values ? dialog.Given_Radio
                                             : dialog.Relative_Radio)
        ->set_active(true);
    modes->pack_start(*Globals::New_Label("Sizes are:"), false, false, 0);
    for (Gtk::RadioButton* radio : {dialog.Relative_Radio, dialog.Cents_Radio, dialog.Given_Radio}) modes->pack_start(*radio, false, false, 0);
    box->pack_start(*modes, false, false, 0);

    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    // No horizontal scrolling, so the area is always as wide as its contents need; only the height
    // is cut off and scrolled.
    scrolled->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // Room for four size rows at the least, so that the stored size shows more than two.
    scrolled->set_min_content_height(150);
    box->pack_start(*scrolled, true, true, 0);
    auto* inside = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    scrolled->add(*inside);
    auto* rows = Gtk::manage(new Gtk::Grid());
    rows->set_row_spacing(2);
    rows->set_column_spacing(4);
    rows->set_hexpand(true);
    inside->pack_start(*rows, true, true, 0);
    dialog.Size_Rows = rows;
    // The grid, the step and the digits must be in the record before the first call of
    // Build_Size_Row, which reads all three. The rows themselves are made later, as the pattern
    // calls for them.
    dialog.Size_Step = Orvel_Ini::Get_Float("Interval_Pattern_Step_Increment", 1.0);
    dialog.Size_Digits = Spin_Digits();

    dialog.Size_Buttons = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 2));
    dialog.Get_From_Scale_1_Button = New_Button("Get From Scale _1", "ins-copy.png",
                                                "Get sizes from successive one step intervals in scale 1, assuming octave equivalence");
    dialog.Swap_Button = New_Button("S_wap first two sizes", "swap.png", "Exchange the top two size values");
    dialog.Multiply_Button = New_Button("All _x $0", "product.png", "Multiply all sizes by pitch memory 0");
    dialog.Divide_Button = New_Button("All _/ $0", "gtk-ratio", "Divide all sizes by pitch memory 0", true);
    dialog.Add_One_Button = New_Button("1", "plus2.png", "Add 1 to all sizes");
    dialog.Subtract_One_Button = New_Button("1", "minus2.png", "Subtract 1 from all sizes");
    for (Gtk::Button* button : {dialog.Get_From_Scale_1_Button, dialog.Swap_Button, dialog.Multiply_Button, dialog.Divide_Button,
                                dialog.Add_One_Button, dialog.Subtract_One_Button})
        dialog.Size_Buttons->pack_start(*button, false, false, 0);
    // The order counts. The buttons inside are shown first, then the box is exempted from show_all
    // and hidden. A plain show of the box later reveals all six at once; with the exemption set
    // first, this show_all would have had no effect.
    dialog.Size_Buttons->show_all();
    dialog.Size_Buttons->set_no_show_all(true);
    dialog.Size_Buttons->hide();
    inside->pack_start(*dialog.Size_Buttons, false, false, 0);
}

// The two buttons that fit equal temperaments to the mode just made.
void Build_Fit_Buttons(Pattern_Dialog_Record& dialog) {
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_layout(Gtk::BUTTONBOX_START);
    buttons->set_spacing(6);
    buttons->set_border_width(5);
    // The tooltip is joined from two separately translated pieces.
    dialog.Fit_Mode_Button = New_Button("Fit to _Mode", "modeapp24.png",
                                        T("Show equal temperament approximations with identical octave") + T(". Click Apply first"));
    dialog.Fit_Keys_Button = New_Button("Fit All _Keys to Mode", "iterapp24.png",
                                        "Same as left button but show for all keys of the current scale. Click Apply first");
    // These two buttons run a command line directly and have no function in Callbacks, which is
    // why Connect does not mention them.
    Callback_Support::Connect_Button_Command(*dialog.Fit_Mode_Button, "fit/mode");
    Callback_Support::Connect_Button_Command(*dialog.Fit_Keys_Button, "iterate/key fit/mode");
    buttons->pack_start(*dialog.Fit_Mode_Button, false, false, 0);
    buttons->pack_start(*dialog.Fit_Keys_Button, false, false, 0);
    dialog.Content().pack_start(*buttons, false, false, 0);
}

// Runs after the four Build functions, since it dereferences the pointers they store. Two groups
// of signals are connected elsewhere: those of the size rows in Build_Size_Row, because rows may
// be added later, and those of the size modes at the end of Show_Dialog.
void Connect(Pattern_Dialog_Record& dialog) {
    using namespace Callbacks;
    dialog.Pattern_Entry->signal_changed().connect(Guarded([] { On_Pattern_Changed(); }));
    dialog.Octave_Entry->signal_changed().connect(Guarded([] { On_Value_Changed(); }));
    dialog.Apply_Immediately_Check->signal_toggled().connect(Guarded([] { On_Apply_Immediately_Toggled(); }));
    dialog.Get_From_Scale_Button->signal_clicked().connect(Guarded([] { On_Get_From_Scale(); }));
    dialog.Paste_Button->signal_clicked().connect(Guarded([] { On_Paste(); }));
    dialog.Reverse_Button->signal_clicked().connect(Guarded([] { On_Reverse(); }));
    // The rewrite can be started in three ways, by Enter in either entry or by the button, and all
    // run the same handler.
    dialog.Find_Entry->signal_activate().connect(Guarded([] { On_Rewrite(); }));
    dialog.Replace_Entry->signal_activate().connect(Guarded([] { On_Rewrite(); }));
    dialog.Find_And_Replace_Button->signal_clicked().connect(Guarded([] { On_Rewrite(); }));
    dialog.Clear_Button->signal_clicked().connect(Guarded([] { On_Clear_Rewrite(); }));
    dialog.Get_From_Scale_1_Button->signal_clicked().connect(Guarded([] { On_Get_From_Scale_1(); }));
    dialog.Swap_Button->signal_clicked().connect(Guarded([] { On_Swap_Sizes(); }));
    dialog.Multiply_Button->signal_clicked().connect(Guarded([] { On_Multiply_By_Memory(); }));
    dialog.Divide_Button->signal_clicked().connect(Guarded([] { On_Divide_By_Memory(); }));
    dialog.Add_One_Button->signal_clicked().connect(Guarded([] { On_Add_One(); }));
    dialog.Subtract_One_Button->signal_clicked().connect(Guarded([] { On_Subtract_One(); }));
}

}  // namespace

// The record stays with The_Dialog, so callers must not delete the pointer, and they must expect
// null when there is no window.
Pattern_Dialog_Record* Pattern_Dialog() { return The_Dialog.get(); }

int Max_Symbols() {
    // Read once, at the first call, and then fixed for the rest of the run, so a later change of
    // the setting has no effect on it. A setting that is too small, zero or negative is raised to
    // the least number allowed.
    static const int rows = std::max(Orvel_Ini::Get_Integer("Interval_Pattern_Max_Symbols", Interval_Pattern::Default_Max_Symbols),
                                     Interval_Pattern::Least_Max_Symbols);
    return rows;
}

// Unlike Max_Symbols this reads the setting at each call. A value outside the range is pulled to
// its nearest end: 25 becomes 20, the most a GTK spin button displays, and -3 becomes 0.
int Spin_Digits() { return std::clamp(Orvel_Ini::Get_Integer("Interval_Pattern_Spin_Digits", 8), 0, 20); }

// Rows are only ever added here. With 3 rows present, a count of 5 builds rows 3 and 4, and a
// count of 2 builds none. A count above Max_Symbols is cut to it, so a caller may get fewer rows
// than it asked for.
void Ensure_Size_Rows(Pattern_Dialog_Record& dialog, int count) {
    const int rows = std::min(count, Max_Symbols());
    for (int row = static_cast<int>(dialog.Symbol_Labels.size()); row < rows; ++row) Build_Size_Row(dialog, row);
}

// Opens the window and builds its contents only when Open returns true; otherwise nothing is built
// or connected a second time.
void Show_Dialog() {
    if (!The_Dialog.Open({.title = "New Scale by Interval Pattern",
                          .help_subject = "MODE/FACTOR\nINPUT/INTERVAL",
                          .placement = Dialog_Base::Placement::Centre,
                          .geometry = Dialog_Base::Geometry::Size,
                          .size_key = "Interval_Pattern_Dialog_Size",
                          .default_width = 600,
                          .default_height = 550,
                          .default_button = Dialog_Base::Default_Button::Apply,
                          .apply_checked = [] { return Callbacks::Apply(true); }}))
        return;
    Pattern_Dialog_Record& dialog = *The_Dialog;
    // The pattern of a window closed before is not this one's: its rows are not made here, and
    // a handler that runs before the first analysis must find none.
    Callbacks::Current_Shape = {};
    // The builders run in the order in which the frames appear from top to bottom. Connect follows
    // when all widgets exist, and the first analysis comes after Show.
    Build_Parameters(dialog);
    Build_Rewrite(dialog);
    Build_Sizes(dialog);
    Build_Fit_Buttons(dialog);
    Connect(dialog);
    dialog.Main_Entry = dialog.Pattern_Entry;
    dialog.Show();
    // The rows for the (empty) pattern; only then do the size modes answer, so that a window
    // built in a remembered mode runs no handler.
    Callbacks::Analyse(true);
    // The Relative button needs no handler, since any change of mode toggles at least one of these
    // two. Going from Relative to cents runs the handler once; going from cents to given values
    // runs it twice, once for each button.
    dialog.Cents_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Size_Mode_Toggled(); }));
    dialog.Given_Radio->signal_toggled().connect(Guarded([] { Callbacks::On_Size_Mode_Toggled(); }));
}

// The entry point for other windows, such as the mode dialog's menu, which passes a pattern and an
// octave. Arguments go by position and may be missing: with none the entries stay as they are,
// with one only the pattern is set.
void Show_With_Pattern(const Window_Registry::Arguments& arguments) {
    Show_Dialog();
    // Show_Dialog may leave no window behind, so the instance is tested before its entries are
    // used.
    if (!The_Dialog) return;
    // The handlers are connected by now, so setting the text runs On_Pattern_Changed just as
    // typing would.
    if (arguments.size() >= 1) The_Dialog->Pattern_Entry->set_text(arguments[0]);
    if (arguments.size() >= 2) The_Dialog->Octave_Entry->set_text(arguments[1]);
}

// The name must match the string given to Window_Registry::Show by the mode dialog's menu.
void Install() { The_Dialog.Install("Pattern_Dialog_Pkg", Show_With_Pattern); }

}  // namespace Pattern_Dialog_Pkg
