// The List of Chords window: opening it and building its widgets.
#include "views/view/chord_play_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/image.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/viewport.h>

#include <algorithm>
#include <string>

#include "analysis/chords.hpp"
#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/file_access.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/toolbar.hpp"
#include "gui/tree_view_sizing.hpp"
#include "gui/window_registry.hpp"
#include "gui/chord_play_hooks.hpp"
#include "gui/window_placement.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "views/analyse/seven_dialog_chord.hpp"
#include "views/view_window.hpp"

namespace Chord_Play_Dialog_Pkg {

namespace {

// Holds the one window of this kind. It is empty while the window is closed, which Instance
// reports as null.
View_Window::Single_Window<Chord_Play_Dialog_Record> The_Window;
// The number of tone columns. Initialize_Module reads it from the settings, and a window keeps the
// count it was built with.
int The_Tone_Count = 8;

using Orvel_Intl::Translate;

// The image of N with its leading blank (" 3").
std::string Blank_Image(int n) { return " " + std::to_string(n); }

// Adds one text column to the list. The sort column is given apart from the shown one, so that a
// column of formatted text can sort by a number held elsewhere in the row. T is the type of the
// shown column.
template <typename T>
Gtk::TreeViewColumn* Add_Column(Chord_Play_Dialog_Record& window, std::string_view title, const std::string& font,
                                const Gtk::TreeModelColumn<T>& shown, int sort_column, bool expand) {
    auto* renderer = Gtk::manage(new Gtk::CellRendererText());
    renderer->property_ypad() = 0;
    renderer->property_family() = font;
    auto* column = Gtk::manage(new Gtk::TreeViewColumn(Translate(title)));
    column->pack_start(*renderer, expand);
    // The renderer's text property accepts number columns too, as GObject converts the value to a
    // string.
    column->add_attribute(*renderer, "text", shown);
    column->set_sort_column(sort_column);
    column->set_resizable(true);
    column->set_reorderable(true);
    window.Chord_View->append_column(*column);
    return column;
}

// Packs the button row from the end of the window's box, so it stays at the bottom although
// Initialize calls this before the other parts are added.
void Build_Buttons(Chord_Play_Dialog_Record& window, Gtk::Box& box) {
    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    box.pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    window.Close_Button = Globals::Stock_Button("gtk-close");
    window.Tetrachord_Button = Calc_Button_Pkg::Gtk_New("_Tetrachord", "pyramid24.png");
    // The button acts on a selected chord, and at this point the list has not even been built.
    window.Tetrachord_Button->set_sensitive(false);
    Orvel_Tooltips::Set_Tooltip(*window.Tetrachord_Button, "Open Tetrachord Player with selected chord");
    // The sound button is not kept in the record, as this window does not address it again after
    // placing it.
    Gtk::Button* sound = Globals::New_Sound_Button("_Sound");
    Orvel_Tooltips::Set_Tooltip(*sound, "Change MIDI sound settings, output device and playing mode");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    for (Gtk::Button* button : {window.Close_Button, window.Tetrachord_Button, sound, window.Help_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
}

void Build_Toolbar(Chord_Play_Dialog_Record& window, Gtk::Box& box) {
    Gtk::Toolbar* toolbar = Toolbar_Pkg::Gtk_New();
    box.pack_start(*toolbar, Gtk::PACK_SHRINK, 0);
    // The shortcut is appended after translation, so the translated sentence need not contain the
    // key names.
    window.Previous_Button = Toolbar_Pkg::Append_Stock_Button(
        *toolbar, "gtk-go-back", "", Translate("Previous inversion; move root downwards") + "  Cursor left");
    window.Next_Button = Toolbar_Pkg::Append_Stock_Button(
        *toolbar, "gtk-go-forward", "", Translate("Next inversion; move root upwards") + "  Cursor right");
    Toolbar_Pkg::Append_Separator(*toolbar);
    window.Append_Button = Toolbar_Pkg::Append_Stock_Button(
        *toolbar, "gtk-add", "", Translate("Append the selected chord to the current scale") + "  Ctrl+A");
    window.Copy_Button =
        Toolbar_Pkg::Append_Stock_Button(*toolbar, "gtk-copy", "", "Copy the selected chord to the current scale");
    window.Merge_Button =
        Toolbar_Pkg::Append_Button(*toolbar, "union24.png", "Merge", "Merge the selected chord with the current scale");
    Toolbar_Pkg::Append_Separator(*toolbar);
    window.Find_Button =
        Toolbar_Pkg::Append_Stock_Button(*toolbar, "gtk-find", "", "Open chord presence dialog for selected name");
    window.Play_Button = Gtk::manage(new Gtk::ToggleToolButton(*Globals::Image_From_File("note.png"), Translate("Play")));
    // Playing outlives the window, so a reopened window resumes the former mode. The registered
    // opener can clear it beforehand to make a new window start silent.
    window.Play_Button->set_active(Callbacks::Playing);
    Orvel_Tooltips::Set_Tooltip(*window.Play_Button,
                                Translate("Play via MIDI, up and down keys browse, (shift plus) left and right keys "
                                          "cycle through inversions") +
                                    "  Ctrl+L");
    toolbar->append(*window.Play_Button);
    Toolbar_Pkg::Append_Separator(*toolbar);
    window.Locations_Button =
        Toolbar_Pkg::Append_Button(*toolbar, "loc24.png", "Locations", "Find locations of the chord in the current scale");
    Toolbar_Pkg::Append_Right_Icon(*toolbar, "chord48.png");
}

// Builds the list with its columns and restores which of them are shown. The rows come later, from
// Fill_List, which needs the store, view and columns made here.
void Build_List(Chord_Play_Dialog_Record& window, Gtk::Box& box) {
    const std::string font = Orvel_Ini::Get_String("Chord_List_Font", "Verdana");
    auto* scroller = Gtk::manage(new Gtk::ScrolledWindow());
    scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    box.pack_start(*scroller, Gtk::PACK_EXPAND_WIDGET, 0);
    window.Chord_Store = Gtk::TreeStore::create(window.Columns);
    window.Chord_View = Gtk::manage(new Gtk::TreeView(window.Chord_Store));
    // Browse mode keeps one row selected and does not let a click clear it, which suits stepping
    // through chords with the cursor keys.
    window.Chord_View->get_selection()->set_mode(Gtk::SELECTION_BROWSE);
    scroller->add(*window.Chord_View);
    // The rows can be dragged as tree rows, and the target flag limits them to widgets of this
    // same program.
    window.Chord_View->enable_model_drag_source({Gtk::TargetEntry("GTK_TREE_MODEL_ROW", Gtk::TARGET_SAME_APP, 0)},
                                                Gdk::BUTTON1_MASK, Gdk::ACTION_MOVE);
    const Chord_Columns& c = window.Columns;
    Add_Column(window, "Notes", font, c.Notes, c.Notes.index(), true);
    Add_Column(window, "Names", font, c.Names, c.Names.index(), true);
    window.Size_Column = Add_Column(window, "Size", font, c.Size, c.Size.index(), true);
    window.Size_Column->set_max_width(65);
    // The shown cents are text, in which "1200" would sort before "386". The column therefore
    // sorts by Range, the number Fill_List stores beside it.
    window.Cents_Column = Add_Column(window, "Cents", font, c.Cents, c.Range.index(), true);
    window.Limit_Column = Add_Column(window, "Limit", font, c.Limit, c.Limit.index(), false);
    // The three flags are kept in Callbacks as well as applied to the columns, so that the
    // settings and the visible state start out equal.
    Callbacks::Size_Shown = Orvel_Ini::Get_Boolean("Chord_Size_Show", false);
    Callbacks::Cents_Shown = Orvel_Ini::Get_Boolean("Chord_Cents_Show", true);
    Callbacks::Limit_Shown = Orvel_Ini::Get_Boolean("Chord_Lim_Show", false);
    window.Size_Column->set_visible(Callbacks::Size_Shown);
    window.Cents_Column->set_visible(Callbacks::Cents_Shown);
    window.Limit_Column->set_visible(Callbacks::Limit_Shown);
    window.Chord_View->set_enable_search(true);
    // The setting counts columns from 1 and the model from 0: the default 2 becomes 1. The clamp
    // turns a setting of 0, which gives -1, into 0, and a setting of 9 into 5, so a bad number
    // cannot name a missing column.
    const int search = Orvel_Ini::Get_Integer("Chord_Search_Column", 2) - 1;
    window.Chord_View->set_search_column(std::clamp(search, 0, 5));
    Callbacks::Headers_Shown = Orvel_Ini::Get_Boolean("Chord_Show_Headers", true);
    window.Chord_View->set_headers_visible(Callbacks::Headers_Shown);
}

// The lines of the selected chord wrap, so that a chord of many tones does not widen the window.
void Build_Info_Lines(Chord_Play_Dialog_Record& window, Gtk::Box& box) {
    auto* outer = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*outer, Gtk::PACK_SHRINK, 0);
    auto* lines = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    outer->pack_start(*lines, Gtk::PACK_EXPAND_WIDGET, 0);
    auto* first = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    lines->pack_start(*first, Gtk::PACK_SHRINK, 3);
    window.Cents_Line_Label = Gtk::manage(new Gtk::Label());
    // Selectable text lets the user copy the chord from the window.
    window.Cents_Line_Label->set_selectable(true);
    window.Cents_Line_Label->set_line_wrap(true);
    // Text set as this label's markup is parsed by Pango, so "&" and "<" in it must be escaped.
    window.Cents_Line_Label->set_use_markup(true);
    // The widget name is what a style sheet can select. This label and the note names share
    // "edit", while the ratios use "acci".
    window.Cents_Line_Label->set_name("edit");
    first->pack_start(*window.Cents_Line_Label, Gtk::PACK_SHRINK, 0);
    window.Name_Label = Gtk::manage(new Gtk::Label());
    window.Name_Label->set_selectable(true);
    window.Name_Label->set_line_wrap(true);
    first->pack_start(*window.Name_Label, Gtk::PACK_SHRINK, 18);
    window.Menu_Button = Calc_Button_Pkg::Gtk_New("Menu", "menulist.png");
    window.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    Orvel_Tooltips::Set_Tooltip(*window.Menu_Button, Translate("Open dialog menu") + "  Shift+F10");
    // Packed from the end, the menu button keeps to the right edge however long the name beside it
    // is.
    first->pack_end(*window.Menu_Button, Gtk::PACK_SHRINK, 0);
    auto* second = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    lines->pack_start(*second, Gtk::PACK_SHRINK, 0);
    // A plain label has no window of its own for pointer events, so the note names sit in an event
    // box that can receive them.
    window.Names_Box = Gtk::manage(new Gtk::EventBox());
    window.Note_Names_Label = Gtk::manage(new Gtk::Label());
    window.Note_Names_Label->set_selectable(true);
    window.Note_Names_Label->set_line_wrap(true);
    window.Note_Names_Label->set_name("edit");
    window.Names_Box->add(*window.Note_Names_Label);
    second->pack_start(*window.Names_Box, Gtk::PACK_SHRINK, 0);
    window.Ratio_Label = Gtk::manage(new Gtk::Label());
    window.Ratio_Label->set_selectable(true);
    window.Ratio_Label->set_line_wrap(true);
    window.Ratio_Label->set_name("acci");
    second->pack_start(*window.Ratio_Label, Gtk::PACK_SHRINK, 15);
}

// A check button (managed) with a mnemonic label and a tooltip.
Gtk::CheckButton* New_Check(std::string_view label, std::string_view tooltip) {
    // The second argument makes an underscore in the label mark the mnemonic key, so the
    // underscore must survive translation.
    auto* check = Gtk::manage(new Gtk::CheckButton(Translate(label), true));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*check, tooltip);
    return check;
}

// Builds the row of just-chord choices and restores their state. The Farey order decides the label
// and tooltip of the first check button.
void Build_Just_Row(Chord_Play_Dialog_Record& window, Gtk::Box& row) {
    row.pack_start(*Globals::Stock_Image("gtk-ratio", Gtk::ICON_SIZE_MENU), Gtk::PACK_SHRINK, 0);
    const std::string tip =
        Translate("Show and play the chord below. Tempered chords can be approximated via orvel.ini: Chord_Farey_Order");
    // An order of 0 means no approximation, and the text says so. With an order of 20 the label
    // ends in "Farey order=20" and the tooltip in " 20", so the setting can be read off the
    // window.
    Callbacks::Farey_Order = Orvel_Ini::Get_Integer("Chord_Farey_Order", 0);
    if (Callbacks::Farey_Order == 0) {
        window.Just_Check = Gtk::manage(new Gtk::CheckButton(Translate("Make _just chord (0=off):"), true));
        Orvel_Tooltips::Set_Tooltip(*window.Just_Check, tip + Translate(". Now no approximation"));
    } else {
        window.Just_Check = Gtk::manage(new Gtk::CheckButton(
            Translate("Make _just chord (0=off), Farey order=") + std::to_string(Callbacks::Farey_Order), true));
        Orvel_Tooltips::Set_Tooltip(*window.Just_Check, tip + Blank_Image(Callbacks::Farey_Order));
    }
    row.pack_start(*window.Just_Check, Gtk::PACK_SHRINK, 0);
    // The decimals and first-ratio choices share a box that the record keeps, so one call on it
    // reaches both. The velocities check stays outside, as it is not tied to just chords.
    window.Just_Options_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    row.pack_start(*window.Just_Options_Box, Gtk::PACK_SHRINK, 8);
    window.Just_Options_Box->pack_start(*Globals::Image_From_File("decimal.png"), Gtk::PACK_SHRINK, 0);
    window.Decimals_Check = New_Check("Show deci_mals", "Allow non-integer values in order to temper the chord");
    // Decimals and First_Ratio_Unison are held in Callbacks and outlive the window, so the check
    // buttons take their state from there when it is built again.
    window.Decimals_Check->set_active(Callbacks::Decimals);
    window.Just_Options_Box->pack_start(*window.Decimals_Check, Gtk::PACK_SHRINK, 0);
    auto* anchor = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    window.Just_Options_Box->pack_start(*anchor, Gtk::PACK_SHRINK, 8);
    anchor->pack_start(*Globals::Image_From_File("anchor.png"), Gtk::PACK_SHRINK, 0);
    window.First_Ratio_Check =
        New_Check("First ratio = _1/1", "First ratio will be the chord's root, otherwise ratios are relative to base frequency");
    window.First_Ratio_Check->set_active(Callbacks::First_Ratio_Unison);
    anchor->pack_start(*window.First_Ratio_Check, Gtk::PACK_SHRINK, 0);
    row.pack_start(*Globals::Image_From_File("vol16.png"), Gtk::PACK_SHRINK, 0);
    window.Velocities_Check = New_Check("Set _velocities", "Set the volumes of the tones individually");
    row.pack_start(*window.Velocities_Check, Gtk::PACK_SHRINK, 0);
}

// A spin button (managed) of the tone rows on the adjustment.
// The tone spins' settings, read where the table and the velocities' row are made.
struct Tone_Spin_Settings {
    // The initializers read the settings whenever an object is made, so the velocity row sees the
    // values of the moment it is built. The structured bindings take the members by position, so a
    // change in their order must be repeated in both places that unpack them.
    int width = Orvel_Ini::Get_Integer("Chord_Spin_Width", 6);
    bool colons = Orvel_Ini::Get_Boolean("Chord_Show_Colons", true);
    double climb = Orvel_Ini::Get_Float("Chord_Climb_Rate", 0.02);
};

// Zero digits makes the spin show whole numbers. The adjustment is passed in and also kept in the
// record, so its value can be read or set without the widget.
Gtk::SpinButton* New_Tone_Spin(const Glib::RefPtr<Gtk::Adjustment>& adjustment, double climb, int width) {
    auto* spin = Gtk::manage(new Gtk::SpinButton(adjustment, climb, 0));
    spin->set_numeric(true);
    spin->set_width_chars(width);
    return spin;
}

Gtk::Label* New_Separator(Chord_Play_Dialog_Record& window, Gtk::Box& row, const char* text) {
    auto* label = Gtk::manage(new Gtk::Label(text));
    row.pack_start(*label, Gtk::PACK_SHRINK, 0);
    // The separators of the number, denominator and velocity rows go into one vector in the order
    // they are made: numerator and denominator by turns, then the velocity ones when that row is
    // built.
    window.Separators.push_back(label);
    return label;
}

// The stock flag tells whether the image is a stock icon's name, such as "gtk-clear", or a file,
// such as "div24.png".
Gtk::Button* New_Table_Button(std::string_view label, std::string_view image, bool stock, std::string_view tooltip) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image, stock);
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// Lays out the tone rows in a grid: numerators in row 0, a line in row 1, denominators in row 2
// and velocities in row 3. Column 0 has the labels, column 1 a box per row, and columns 2 to 4 the
// buttons. Tone i has index i - 1 in the vectors of spins and adjustments.
void Build_Tone_Table(Chord_Play_Dialog_Record& window) {
    window.Tone_Table = Gtk::manage(new Gtk::Grid());
    Gtk::Grid& table = *window.Tone_Table;
    table.attach(*Globals::New_Label("Nums:"), 0, 0);
    table.attach(*Globals::New_Label("Dens:"), 0, 2);
    window.Vel_Label = Globals::New_Label("Vel:");
    table.attach(*window.Vel_Label, 0, 3);
    window.Nums_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    window.Dens_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    window.Vel_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    table.attach(*window.Nums_Row, 1, 0);
    table.attach(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_HORIZONTAL)), 1, 1);
    table.attach(*window.Dens_Row, 1, 2);
    table.attach(*window.Vel_Row, 1, 3);

    const auto [width, colons, climb] = Tone_Spin_Settings{};
    // Each tone starts from the global velocity, read once here, and after that has a value of its
    // own.
    const double velocity = Globals::Velocity_Adjustment()->get_value();
    const int count = Tone_Count();
    for (int i = 1; i <= count; ++i) {
        // A numerator of 0 switches the tone off. The upper bound is the largest 32-bit signed
        // integer, so the value fits an int.
        window.Num_Adjustments.push_back(Gtk::Adjustment::create(0, 0, 2147483647, 1, 10, 0));
        window.Num_Spins.push_back(New_Tone_Spin(window.Num_Adjustments.back(), climb, width));
        window.Nums_Row->pack_start(*window.Num_Spins.back(), Gtk::PACK_SHRINK, 2);
        // A denominator starts at 1 and cannot go below it, so a ratio made from it does not
        // divide by zero.
        window.Den_Adjustments.push_back(Gtk::Adjustment::create(1, 1, 2147483647, 1, 10, 0));
        window.Den_Spins.push_back(New_Tone_Spin(window.Den_Adjustments.back(), climb, width));
        window.Dens_Row->pack_start(*window.Den_Spins.back(), Gtk::PACK_SHRINK, 2);
        // A colon stands between two tones and not after the last: with three tones each row gets
        // two.
        if (colons && i < count) {
            New_Separator(window, *window.Nums_Row, ":");
            New_Separator(window, *window.Dens_Row, ":");
        }
        Orvel_Tooltips::Set_Tooltip(*window.Num_Spins.back(),
                                    Translate("Numerator of tone nr.") + Blank_Image(i) + Translate(" (0=off)"));
        Orvel_Tooltips::Set_Tooltip(*window.Den_Spins.back(), Translate("Denominator of tone nr.") + Blank_Image(i));
        // Only the adjustment is made here. The velocity has its value from the start, while its
        // spin button waits for Make_Velocity_Spins.
        window.Vel_Adjustments.push_back(Gtk::Adjustment::create(velocity, 0, 127, 1, 5, 0));
    }
    // The first tone is the root, so its range begins at 1 instead of 0. Taking the front element
    // needs at least one tone, which Initialize_Module guarantees.
    window.Num_Adjustments.front()->set_lower(1);
    // This replaces the tooltip from the loop, whose "(0=off)" does not hold for the root.
    Orvel_Tooltips::Set_Tooltip(*window.Num_Spins.front(), "Numerator of tone nr. 1 (root)");

    window.Nums_Clear_Button = New_Table_Button("", "gtk-clear", true, "Clear the chord numerators");
    table.attach(*window.Nums_Clear_Button, 2, 0);
    window.Dens_Clear_Button =
        New_Table_Button("", "gtk-clear", true, "Clear the chord denominators. Number in orvel.ini: Chord_Spinbuttons");
    table.attach(*window.Dens_Clear_Button, 2, 2);
    window.Prime_Up_Button = New_Table_Button("", "gtk-go-up", true, "Move one lowest prime from denominators to numerators");
    table.attach(*window.Prime_Up_Button, 3, 0);
    window.Prime_Down_Button =
        New_Table_Button("", "gtk-go-down", true, "Move one lowest prime from numerators to denominators");
    table.attach(*window.Prime_Down_Button, 3, 2);
    window.Invert_Button = New_Table_Button("_Invert", "div24.png", false, "Set just chord to its inverse");
    window.Invert_Button->set_border_width(2);
    // The button spans rows 0 and 1, next to the numerators and the line, which leaves row 2 of
    // the same column for the Get Scale button.
    table.attach(*window.Invert_Button, 4, 0, 1, 2);
    int number = Orvel_Ini::Get_Integer("Chord_Get_Scale", 0);
    // A number outside the scale memories means the current scale.
    if (number < 0 || number > Scale_Desktop::Scale_Count()) number = 0;
    // The corrected number is stored, so the button's action and its tooltip refer to the same
    // scale, with 0 for the current one.
    Callbacks::Get_Scale_Number = number;
    window.Get_Scale_Button =
        New_Table_Button("_Get Scale", "ins-copy.png", false,
                         number == 0 ? Translate("Get rational pitches from current scale")
                                     : "Get rational pitches from scale no." + Blank_Image(number));
    window.Get_Scale_Button->set_border_width(2);
    table.attach(*window.Get_Scale_Button, 4, 2);
    window.Vel_Clear_Button = New_Table_Button("", "gtk-clear", true, "Set all velocities to 0");
    table.attach(*window.Vel_Clear_Button, 2, 3);
    window.Vel_First_Button = New_Table_Button("", "template24.png", false, "Set all velocities to first");
    table.attach(*window.Vel_First_Button, 3, 3);
    for (Gtk::Widget* w : {static_cast<Gtk::Widget*>(window.Nums_Clear_Button), static_cast<Gtk::Widget*>(window.Dens_Clear_Button),
                           static_cast<Gtk::Widget*>(window.Vel_Clear_Button)})
        w->set_margin_start(2), w->set_margin_end(2);
}

}  // namespace

// Builds the velocity spins the first time they are wanted and returns at once on later calls, so
// the row is not filled twice. They work on the adjustments made with the tone table, so
// velocities set before then are kept.
void Make_Velocity_Spins(Chord_Play_Dialog_Record& window) {
    if (!window.Vel_Spins.empty()) return;
    const auto [width, colons, climb] = Tone_Spin_Settings{};
    // The count comes from the adjustments and not from Tone_Count, so each spin has an adjustment
    // to work on.
    const int count = static_cast<int>(window.Vel_Adjustments.size());
    for (int i = 1; i <= count; ++i) {
        window.Vel_Spins.push_back(New_Tone_Spin(window.Vel_Adjustments[static_cast<size_t>(i - 1)], climb, width));
        window.Vel_Row->pack_start(*window.Vel_Spins.back(), Gtk::PACK_SHRINK, 2);
        Orvel_Tooltips::Set_Tooltip(*window.Vel_Spins.back(), "Velocity for tone nr." + Blank_Image(i));
        if (colons && i < count) New_Separator(window, *window.Vel_Row, ".");
    }
    // New GTK widgets start hidden, and the window may already be on screen by now, so the spins
    // and separators are shown one by one.
    for (Gtk::Widget* child : window.Vel_Row->get_children()) child->show();
    // The keys are connected last because the spins must exist for it.
    Callbacks::Connect_Velocity_Keys(window);
}

namespace {

// Builds the division's spin button and below it a slider for the fractional part. Both start from
// Callbacks::Division, which outlives the window.
void Build_Division(Chord_Play_Dialog_Record& window, Gtk::Box& column) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    column.pack_start(*row, Gtk::PACK_SHRINK, 0);
    Gtk::Label* label = Globals::New_Label("_Division:");
    row->pack_start(*label, Gtk::PACK_SHRINK, 0);
    const double division = Callbacks::Division;
    // The range starts at 1 and the arrows move by 0.1, while four digits are shown, so finer
    // values can be typed in.
    window.Division_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(division, 1, 2147483647, 0.1, 1, 0), 1, 4));
    window.Division_Spin->set_numeric(true);
    window.Division_Spin->set_width_chars(10);
    // The label cannot take the focus, so its mnemonic is directed to the spin button.
    label->set_mnemonic_widget(*window.Division_Spin);
    row->pack_start(*window.Division_Spin, Gtk::PACK_SHRINK, 0);
    window.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    row->pack_end(*window.Instrument_Label, Gtk::PACK_SHRINK, 0);
    // A slider stops at its upper bound less the page size. For a division of 12 it therefore runs
    // from 12 to 12.99999 and does not reach 13, which would be the next whole division.
    window.Fraction_Adjustment = Gtk::Adjustment::create(division, division, division + 1, 0.01, 0.05, 0.00001);
    Callbacks::Slider_Delayed = Orvel_Ini::Get_Boolean("Chord_Slider_Delayed", true);
    window.Fraction_Slider = Gtk::manage(new Gtk::Scale(window.Fraction_Adjustment, Gtk::ORIENTATION_HORIZONTAL));
    window.Fraction_Slider->set_draw_value(false);
    Orvel_Tooltips::Set_Tooltip(*window.Fraction_Slider,
                                "Fractional part of number of tones per octave. No delayed response in orvel.ini: "
                                "Chord_Slider_Delayed 0");
    column.pack_start(*window.Fraction_Slider, Gtk::PACK_SHRINK, 4);
}

// The options in one column: the just-chord options, the tone rows, then the equal division's
// check buttons and its division row below them (side by side the window would be some 1,700
// pixels wide at its natural size, wider than many screens).
void Build_Options(Chord_Play_Dialog_Record& window, Gtk::Box& box) {
    // The grid has a single column and four rows: just options, tone rows, approximation and
    // division.
    auto* table = Gtk::manage(new Gtk::Grid());
    box.pack_start(*table, Gtk::PACK_SHRINK, 1);
    auto* just = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    Build_Just_Row(window, *just);
    table->attach(*just, 0, 0);
    Build_Tone_Table(window);
    // The tone rows in a scrolled area as wide as the window allows: eight tones with their
    // buttons ask some 1,400 pixels, more than many screens have; they scroll sideways there.
    auto* tones = Gtk::manage(new Gtk::ScrolledWindow());
    // Scrolling is sideways only. Without a vertical bar the area takes the full height of the
    // tone rows.
    tones->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_NEVER);
    // The area asks for the table's natural width, so the scrollbar appears just when the window
    // has less room than that.
    tones->set_propagate_natural_width(true);
    // An overlay bar would lie on top of the lowest tone row, while an ordinary one takes a place
    // of its own.
    tones->set_overlay_scrolling(false);
    // The viewport is made by hand so that its frame can be removed. It uses the scroller's
    // adjustments, which is what makes the scrollbar move it.
    auto* viewport = Gtk::manage(new Gtk::Viewport(tones->get_hadjustment(), tones->get_vadjustment()));
    viewport->set_shadow_type(Gtk::SHADOW_NONE);
    viewport->add(*window.Tone_Table);
    tones->add(*viewport);
    // The record keeps the scroller because the table inside it does not show which part is
    // visible.
    window.Tone_Scroller = tones;
    table->attach(*tones, 0, 1);
    auto* approximate = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    approximate->pack_start(*Globals::Image_From_File("eqapp.png"), Gtk::PACK_SHRINK, 0);
    window.Approximate_Check = New_Check("_Approximate by ET", "Take chord's approximation in the division below");
    approximate->pack_start(*window.Approximate_Check, Gtk::PACK_SHRINK, 0);
    window.Consistent_Check = New_Check("Consist_ent",
                                        "Use consistent approximation for rational chords instead of nearest "
                                        "approximation, using the division below");
    approximate->pack_start(*window.Consistent_Check, Gtk::PACK_SHRINK, 3);
    // The two labels start empty and take up almost no room until a text is set.
    window.Et_Label_1 = Gtk::manage(new Gtk::Label());
    approximate->pack_start(*window.Et_Label_1, Gtk::PACK_SHRINK, 1);
    window.Et_Label_2 = Gtk::manage(new Gtk::Label());
    approximate->pack_start(*window.Et_Label_2, Gtk::PACK_SHRINK, 4);
    table->attach(*approximate, 0, 2);
    auto* division = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    // The expanding row gives the slider the whole width, which makes fine movements easier.
    division->set_hexpand(true);
    Build_Division(window, *division);
    table->attach(*division, 0, 3);
}

// Fills the store apart from the view, which otherwise follows every row added, then fits the
// columns to what they show (one row height serves for all).
void Fill_List(Chord_Play_Dialog_Record& window) {
    const Chord_Columns& c = window.Columns;
    // An iterator is kept instead of a selection, since the view has no model while the rows are
    // added. Tree store iterators stay valid as more rows are appended.
    Gtk::TreeModel::iterator remembered;
    // The view forgets its search column with its model.
    const int search = window.Chord_View->get_search_column();
    window.Chord_View->unset_model();
    try {
        const int32_t count = Chords::Count();
        // Catalogue entries are numbered from 1 to count, both included.
        for (int32_t n = 1; n <= count; ++n) {
            Gtk::TreeModel::Row row = *window.Chord_Store->append();
            row[c.Notes] = Scale_Win_Interface::To_Display_Text(Chords::Chord_Pitch_Text(n));
            row[c.Names] = Scale_Win_Interface::To_Display_Text(Chords::Chord_Name(n).chars);
            row[c.Size] = Chords::Chord_Size(n);
            row[c.Cents] = Scale_Win_Interface::To_Display_Text(Chords::Chord_Image(n));
            // Range has no column of its own. It holds the number by which the Cents column sorts.
            row[c.Range] = Chords::Chord_Span(n);
            row[c.Limit] = Chords::Chord_Prime_Limit(n);
            // The entry number ties the row to its chord, as its position changes when the user
            // sorts the list.
            row[c.Entry] = n;
            if (n == Callbacks::Last_Entry) remembered = row;
        }
        // An empty catalogue gets one message row: the reason why the file was not used if there
        // is one, else that it was not found.
        if (count == 0) {
            // A file that is there but gives nothing says what is wrong with it.
            const std::optional<std::string> why = File_Access::Why_Not_Used(Scale_Home::Home_File("chordnam.par"));
            (*window.Chord_Store->append())[c.Names] =
                why ? "(" + Scale_Win_Interface::To_Display_Text(*why) + ")" : "(chordnam.par " + Translate("not found") + ")";
        }
    } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
        (*window.Chord_Store->append())[c.Names] = Translate("(error in format of ") + "chordnam.par)";
        // After a format error no chord is selected, even if the remembered one had been read
        // before the error came.
        remembered = {};
    }
    window.Chord_View->set_model(window.Chord_Store);
    window.Chord_View->set_search_column(search);
    // The columns are fitted once, after the model is back, as they are measured by its contents.
    Tree_View_Sizing::Fit_Columns(*window.Chord_View, Tree_View_Sizing::Rows::Fixed_Height);
    // Selecting comes after the model is attached, because the selection belongs to the view.
    if (remembered) {
        window.Chord_View->get_selection()->select(remembered);
        // The alignment puts the chord about 40 percent down the visible part, so its neighbours
        // on both sides can be seen.
        window.Chord_View->scroll_to_row(window.Chord_Store->get_path(remembered), 0.4);
    }
}

}  // namespace

Chord_Play_Dialog_Record::~Chord_Play_Dialog_Record() = default;

int Tone_Count() { return The_Tone_Count; }

// Null while no window is open, so callers test the result.
Chord_Play_Dialog_Record* Instance() { return The_Window.Get(); }

// Builds a fresh window from top to bottom. The order matters: the parts are packed in the order
// of the calls, except the buttons at the bottom, Fill_List needs the view from Build_List, and
// Initialize_Player comes last, when the widgets and rows exist.
void Initialize(Chord_Play_Dialog_Record& window) {
    window.set_title(Translate("List of Chords"));
    window.set_resizable(true);
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Chord_Dialog_Size", -1, 640);
    // A width of -1, the default, leaves it to GTK to use the natural width.
    window.set_default_size(width, height);
    if (Globals::Accel_Group()) window.add_accel_group(Globals::Accel_Group());
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    Build_Buttons(window, *box);
    Build_Toolbar(window, *box);
    Build_List(window, *box);
    Build_Info_Lines(window, *box);
    Build_Options(window, *box);
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Chord_Dialog_Pos", -1, -1);
    // A negative x, as in the default, means that no position is stored, and the window is
    // centred.
    if (x < 0) {
        Window_Placement::Centred(window);
    } else {
        Window_Placement::At_Position(window, x, y);
    }
    Fill_List(window);
    // The list takes the focus so that the cursor keys browse the chords straight away.
    window.Chord_View->grab_focus();
    Callbacks::Initialize_Player(window);
}

// For an open window, present decides whether it comes to the front. A window that has to be
// created is shown in either case.
void Show_Dialog(bool present) {
    if (The_Window.Get()) {
        if (present) The_Window.Present();
        return;
    }
    Initialize(The_Window.Make());
    The_Window.Present();
}

// Does nothing when the window is closed, so Initialize_Module can call it without a test.
void Destroy_Window() {
    Chord_Play_Dialog_Record* window = The_Window.Get();
    if (window == nullptr) return;
    // The record leaves the holder first but lives on in this pointer, so On_Remove still has the
    // widgets to work with. It is deleted after that call.
    std::unique_ptr<Chord_Play_Dialog_Record> gone = The_Window.Release();
    Callbacks::On_Remove(*gone);
    gone.reset();
}

// Puts the player back to its starting state and registers its hooks and services. It can be run
// again, since an open window is closed first.
void Initialize_Module() {
    // The window goes before the state is reset, because its tone columns were built for the old
    // count and its widgets show the old values.
    Destroy_Window();
    The_Tone_Count = Orvel_Ini::Get_Integer("Chord_Spinbuttons", 8);
    // The root needs a column of its own.
    if (The_Tone_Count < 1) The_Tone_Count = 8;
    Callbacks::Inversion = 0;
    Callbacks::Transposition = Callbacks::Octave_Offset = 0.0;
    Callbacks::Playing = Callbacks::Just_Mode = Callbacks::Et_Mode = false;
    // The entry number 1 makes Fill_List select the first chord when the window is first opened.
    Callbacks::Last_Entry = 1;
    Callbacks::First_Ratio_Unison = true;
    Callbacks::Decimals = false;
    // Build_Division takes this value for both the spin button and the start of the slider's
    // range.
    Callbacks::Division = 12.0;
    Callbacks::Memory_Held = false;
    Callbacks::Sounding_Count = 0;
    Callbacks::Clear_Memories();
    Scale_Bounded::Clear(Callbacks::Chord());
    // The windows that feed the player a chord (the Morph window's preview).
    Chord_Play_Hooks::Install({[](const Scale_Bounded::Scale& chord) { Callbacks::Set_Chord(chord); },
                               [] { Callbacks::Refresh_From_Spins(); }});
    // The clavier takes every chord of the player (it does nothing while it is closed).
    Chord_Play_Hooks::Install_Clavier(
        [](const Scale_Bounded::Scale& chord) { Seven_Dialog_Pkg::Callbacks::Set_Chord_Pitches(chord); });
    // Lets other dialogs open the list by name, without calling this code directly. Just the
    // second argument is looked at, and a call with fewer arguments opens the window as usual.
    Window_Registry::Register("Chord_Play_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        // The "_List..." buttons of other dialogs: a window opened from them starts silent.
        const bool silent = arguments.size() >= 2 && (arguments[1] == "1" || arguments[1] == "true");
        // Playing is cleared only when no window is open yet, so a request from another dialog
        // does not silence one in use. It must happen before Show_Dialog, as the toolbar's Play
        // button copies the flag while it is built.
        if (silent && Instance() == nullptr) Callbacks::Playing = false;
        Show_Dialog(true);
    });
    // The two arguments of the common routine type are ignored, as the player makes no difference
    // between kinds of update.
    Globals::Register_Update_Routine("Chord_Play_Dialog_Pkg.Callbacks.Update", [](bool, bool) { Callbacks::Update(); });
    Globals::Register_Update_Routine("Chord_Play_Dialog_Pkg.Callbacks.Update_Instrument", [](bool, bool) {
        // The routine stays registered while the window is closed, hence the test before the label
        // is used.
        if (Chord_Play_Dialog_Record* window = Instance()) Inst_Label_Pkg::Update(*window->Instrument_Label);
    });
}

}  // namespace Chord_Play_Dialog_Pkg
