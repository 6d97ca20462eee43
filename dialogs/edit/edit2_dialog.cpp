// The scale editor window's construction: every widget in its order, the store of 2C + 9
// columns, the registered names.
#include "dialogs/edit/edit2_dialog.hpp"

#include <gtkmm/buttonbox.h>
#include <gtkmm/image.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>

#include <cmath>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/edit_grid.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/ok_check.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_placement.hpp"
#include "settings/orvel_ini.hpp"

namespace Edit2_Dialog_Pkg {

using Callback_Support::Guarded;
namespace C = Callbacks;

namespace {

// The one editor window. It tests false while closed, and Edit2_Dialog() then returns null.
Dialog_Base::Instance<Edit2_Dialog_Record> The_Dialog;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The key suffix of a button's tooltip: ". orvel.ini: " and the key, untranslated.
std::string With_Key(std::string_view tooltip, std::string_view key) {
    // For Edit_Table_Button the tooltip ends in ". orvel.ini: Edit_Table_Button", which tells the
    // user which setting shows or hides the button.
    return T(tooltip) + ". orvel.ini: " + std::string(key);
}

// A size in octaves from a pitch setting, or the fallback when it does not read.
double Slider_Setting(std::string_view key, std::string_view default_text, double fallback) {
    // Log2_Of gives octaves, the unit of the slider, in which 50 cents are 50 / 1200 = 0.0417. A
    // setting that raises Orvel_Error yields the fallback, so a mistyped value does not keep the
    // editor from opening; other exceptions pass through.
    try {
        return Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(Orvel_Ini::Get_String(key, default_text))));
    } catch (const Orvel_Error&) {
        return fallback;
    }
}

// Empty text is not sent through translation; the attribute columns start with such a header.
Gtk::Label* Header_Label(std::string_view text, std::string_view tooltip) {
    auto* label = Gtk::manage(new Gtk::Label(text.empty() ? std::string() : T(text)));
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*label, T(tooltip));
    // A widget placed in a tree view column header has to be shown explicitly, or the header stays
    // blank.
    label->show();
    return label;
}

Gtk::CellRendererText* Text_Renderer(int ypad) {
    auto* renderer = Gtk::manage(new Gtk::CellRendererText());
    renderer->property_ypad() = ypad;
    return renderer;
}

// Appends a column that shows one model column and may sort by another. Pitch text needs this: as
// text "2/1" comes before "3/2", although it is the larger interval, so the caller passes the
// numeric size column for sorting.
Gtk::TreeViewColumn* Add_Column(Edit2_Dialog_Record& w, Gtk::Label& header, Gtk::CellRendererText& renderer, int text_column,
                                int sort_column) {
    auto* column = Gtk::manage(new Gtk::TreeViewColumn());
    column->set_resizable(true);
    // The renderer must be packed before add_attribute can bind it to a model column.
    column->pack_start(renderer, true);
    column->set_widget(header);
    w.View->append_column(*column);
    column->add_attribute(renderer, "text", text_column);
    // A negative sort column leaves the header without sorting.
    if (sort_column >= 0) column->set_sort_column(sort_column);
    column->set_reorderable(true);
    return column;
}

// The pitch memories 2 .. Pitches_Count that are not 1/1, from the highest down, then $1 and $0,
// at the end of the value history where they are missing.
void Add_Memory_Defaults() {
    Hist_Combo_Pkg::History& history = Value_History();
    // With five memories of which only 3 and 5 differ from 1/1, the entries are "$5", "$3", "$1"
    // and "$0". The loop stops at 2 because $1 and $0 are offered whatever they hold.
    for (int32_t m = Scale_Desktop::Pitches_Count(); m >= 2; --m)
        if (!Pitches::Is_Unison(Scale_Desktop::Pitch_Memory(m)))
            Hist_Combo_Pkg::Add_If_Absent("$" + std::to_string(m), history, true);
    // The history outlives the window, so adding only what is absent keeps a second opening from
    // doubling the entries.
    Hist_Combo_Pkg::Add_If_Absent("$1", history, true);
    Hist_Combo_Pkg::Add_If_Absent("$0", history, true);
}

// Creates the model behind the grid. Its width depends on Column_Count, so Read_Columns must have
// run before.
void Build_Store(Edit2_Dialog_Record& w) {
    const int c = C::Column_Count;
    // Every column starts as a string; the lines below replace the types of those that have to
    // sort as numbers.
    std::vector<GType> types(static_cast<std::size_t>(Callbacks::Model_Column_Count(c)), G_TYPE_STRING);
    // An integer degree sorts 10 after 9, which text would not do.
    types[0] = G_TYPE_INT;
    types[C::Size_Column] = G_TYPE_DOUBLE;
    // Runs through c inclusive: column 0 is the current attribute and 1 .. c are the further ones,
    // the same range for which Build_Grid makes view columns.
    for (int k = 0; k <= c; ++k) types[static_cast<std::size_t>(C::Value_Column(k))] = G_TYPE_DOUBLE;
    w.Store_Columns = static_cast<int>(types.size());
    // The column count is known only at run time, hence the C function that takes an array of
    // types. Glib::wrap takes over the reference that the C call returns.
    w.Store = Glib::wrap(gtk_tree_store_newv(w.Store_Columns, types.data()));
}

// Creates all the buttons of the bottom row, hidden ones included, so that their members are valid
// pointers whatever the settings say.
void Build_Button_Row(Edit2_Dialog_Record& w) {
    auto* row = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    row->set_spacing(25);
    row->set_border_width(6);
    row->set_layout(Gtk::BUTTONBOX_END);
    // Packed from the end, so the row stays at the bottom although it is built before the frames
    // above it.
    w.Content().pack_end(*row, false, false, 0);
    w.Button_Box = row;
    const auto add = [row](Gtk::Button* button, bool shown, void (*handler)()) {
        row->pack_start(*button, true, true, 0);
        // Without this a later show_all would bring back a button that the settings hide.
        button->set_no_show_all(!shown);
        button->set_visible(shown);
        // A null handler leaves the button unconnected here, as for Send, Compare, Table and
        // Excel.
        if (handler != nullptr) button->signal_clicked().connect(Guarded([handler] { handler(); }));
        return button;
    };
    w.Ok_Button = add(Globals::Stock_Button("gtk-ok"), true, C::On_OK);
    w.Ok_Button->set_can_default(true);
    w.Apply_Button = add(Globals::Stock_Button("gtk-apply"), true, C::On_Apply);
    Orvel_Tooltips::Set_Tooltip(*w.Apply_Button, T("Copy the values in the list and description to the current scale"));
    // Send is shown unless its setting turns it off; Compare, Table and Excel appear only when
    // theirs turn them on.
    w.Send_Button = add(Calc_Button_Pkg::Gtk_New("_Send", "gtk-convert", true), Orvel_Ini::Get_Boolean("Edit_Send_Button", true), nullptr);
    Orvel_Tooltips::Set_Tooltip(*w.Send_Button, With_Key("Copy to current scale and send dump to instrument. See Edit:Options:Synth", "Edit_Send_Button"));
    w.Compare_Button = add(Calc_Button_Pkg::Gtk_New("Co_mpare", "comp24.png"), Orvel_Ini::Get_Boolean("Edit_Comp_Button", false), nullptr);
    Orvel_Tooltips::Set_Tooltip(*w.Compare_Button, T("Apply and compare to scales with same size. orvel.ini: Edit_Comp_Button"));
    w.Table_Button = add(Calc_Button_Pkg::Gtk_New("_Table", "text-html24.png"), Orvel_Ini::Get_Boolean("Edit_Table_Button", false), nullptr);
    Orvel_Tooltips::Set_Tooltip(*w.Table_Button, With_Key("Write HTML table to file, open in browser, then can print or play MIDI-clip", "Edit_Table_Button"));
    w.Excel_Button = add(Calc_Button_Pkg::Gtk_New("E_xcel", "spreadsheet24.png"), Orvel_Ini::Get_Boolean("Edit_Excel_Button", false), nullptr);
    Orvel_Tooltips::Set_Tooltip(*w.Excel_Button, With_Key("Write scale and attributes to a .xls spreadsheet", "Edit_Excel_Button"));
    w.Reload_Button = add(Calc_Button_Pkg::Gtk_New("Re_load", "updata.png"), true, C::On_Reload);
    Orvel_Tooltips::Set_Tooltip(*w.Reload_Button, T("Copy current scale back here to undo any changes since last apply"));
    w.Cancel_Button = add(Globals::Stock_Button("gtk-cancel"), true, C::On_Close);
    // The lambda captures nothing, which lets it convert to the plain function pointer that add
    // takes.
    w.Help_Button = add(Globals::Stock_Button("gtk-help"), true, [] { Callback_Support::Show_Topic_Tip(156, "editattr.par"); });
}

void Build_Description(Edit2_Dialog_Record& w) {
    w.Description_Frame = Gtk::manage(new Gtk::Frame());
    auto* label = Gtk::manage(new Gtk::Label(T("_Description"), true));
    w.Description_Frame->set_label_widget(*label);
    w.Description_Frame->set_border_width(1);
    w.Description_Frame->set_shadow_type(Gtk::SHADOW_IN);
    w.Description_Entry = Gtk::manage(new Gtk::Entry());
    w.Description_Entry->set_has_frame(false);
    // Enter in the description presses the window's default button, which Build_Value_Frame makes
    // Append.
    w.Description_Entry->set_activates_default(true);
    // The underlined letter in the frame's title moves the focus to the entry; a label used as
    // frame title has no such target by itself.
    label->set_mnemonic_widget(*w.Description_Entry);
    Orvel_Tooltips::Set_Tooltip(*w.Description_Entry,
                                T("This description will be stored when you save the scale. One line, no length limit. Command is SET DESCRIPTION"));
    w.Description_Frame->add(*w.Description_Entry);
    w.Content().pack_start(*w.Description_Frame, false, false, 0);
}

void Build_Grid(Edit2_Dialog_Record& w) {
    auto* scrolled = Gtk::manage(new Gtk::ScrolledWindow());
    scrolled->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    scrolled->set_shadow_type(Gtk::SHADOW_ETCHED_IN);
    w.Content().pack_start(*scrolled, true, true, 0);
    // Must come before the view, which is constructed on this store.
    Build_Store(w);
    w.View = Gtk::manage(new Gtk::TreeView(w.Store));
    w.View->set_enable_search(true);
    w.View->set_headers_clickable(true);
    w.View->set_rubber_banding(Orvel_Ini::Get_Boolean("Edit_Rubber_Banding", true));
    w.View->set_name("edit");
    scrolled->add(*w.View);
    w.Selection = w.View->get_selection();

    const int ypad = Orvel_Ini::Get_Integer("Edit_Ypad", 0);
    const std::string pitch_font = Orvel_Ini::Get_String("Edit_Pitch_Font", "");
    // The name font falls back on the general widget font, while the pitch font has an empty
    // default.
    const std::string name_font = Orvel_Ini::Get_String("Edit_Name_Font", Globals::Widget_Font_Name());
    w.Deg_Renderer = Text_Renderer(ypad);
    w.Pitch_Renderer = Text_Renderer(ypad);
    w.Cents_Renderer = Text_Renderer(ypad);
    w.Name_Renderer = Text_Renderer(ypad);
    // An empty setting leaves the renderer's own font in place.
    if (!pitch_font.empty()) w.Pitch_Renderer->property_font() = pitch_font;
    if (!name_font.empty()) w.Name_Renderer->property_font() = name_font;
    const int c = C::Column_Count;

    w.Deg_Label = Header_Label("Deg", "Scale degree number. Click on column header to sort by column. Double click to change degree number to swap pitches");
    // The order of these calls is the order of the columns on screen until the user drags them.
    w.Deg_Column = Add_Column(w, *w.Deg_Label, *w.Deg_Renderer, 0, 0);
    w.Deg_Column->signal_clicked().connect(Guarded([] { C::On_Degree_Header_Clicked(); }));
    w.Pitch_Label = Header_Label("Pitch", "Scale pitch. Double click on values to edit them");
    // Shows model column 1 but sorts by the numeric size, as the Cents column does too, so both
    // headers give the same order.
    w.Pitch_Column = Add_Column(w, *w.Pitch_Label, *w.Pitch_Renderer, 1, C::Size_Column);
    w.Cents_Label = Header_Label("Cents", "Pitch value in cents. Click on column header to sort by column");
    w.Cents_Column = Add_Column(w, *w.Cents_Label, *w.Cents_Renderer, 3, C::Size_Column);
    // The background comes from a colour column of the model, so each row can have its own.
    w.Cents_Column->add_attribute(*w.Cents_Renderer, "cell-background", C::Cents_Colour_Column(c));
    w.Cents_Column->set_visible(C::Settings.Edit_Show_Cents);
    // Makes c + 1 columns, with c = 3 for instance four. The three vectors grow together, so index
    // k means the same attribute in each of them.
    for (int k = 0; k <= c; ++k) {
        Gtk::Label* label =
            Header_Label("", k == 0 ? "This column shows the current attribute. Click on header to sort by this attribute" : "");
        Gtk::CellRendererText* renderer = Text_Renderer(ypad);
        w.Attribute_Labels.push_back(label);
        w.Attribute_Renderers.push_back(renderer);
        w.Attribute_Columns.push_back(Add_Column(w, *label, *renderer, C::Text_Column(k), C::Sort_Column(k)));
    }
    auto* name_label = Header_Label("Name", "");
    // Names sort by their own text, so one model column serves for display and for sorting.
    w.Name_Column = Add_Column(w, *name_label, *w.Name_Renderer, C::Name_Column(c), C::Name_Column(c));
    w.Name_Column->set_visible(C::Settings.Edit_Show_Name);
    w.Selection->signal_changed().connect(The_Dialog.While_Open([] { C::On_Selection_Changed(); }));
}

// Builds the frame below the grid: value entry, slider, switches and editing buttons. The
// description and the grid are packed from the start before it, which puts it under them.
void Build_Value_Frame(Edit2_Dialog_Record& w) {
    auto* frame = Gtk::manage(new Gtk::Frame());
    w.Value_Title = Gtk::manage(new Gtk::Label(""));
    frame->set_label_widget(*w.Value_Title);
    w.Content().pack_start(*frame, false, false, 0);
    auto* rows = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    frame->add(*rows);

    // Row 1: the value entry and Clear.
    auto* first = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    // Done before the combo box is made from the history, so that its list includes the memories.
    Add_Memory_Defaults();
    w.Value_Combo = Hist_Combo_Pkg::Gtk_New(Value_History());
    // The entry belongs to the combo box; only its address is kept here, and it serves as the
    // window's main entry as well.
    w.Value_Entry = &w.Value_Combo->Entry();
    w.Main_Entry = w.Value_Entry;
    Orvel_Tooltips::Set_Tooltip(*w.Value_Entry,
                                T("Enter one or more values to append, insert or replace. Prepend 'e' for expression, 'f' for linear factor, 'l' for log factor, 'z' for Hz. Prime exponent vector is between '|' and '>'. Double click non-editable column to copy pitch value here"));
    first->pack_start(*w.Value_Combo, true, true, 0);
    w.Clear_Button = Calc_Button_Pkg::Gtk_New("_Clear", "gtk-clear", true);
    first->pack_end(*w.Clear_Button, false, false, 1);
    rows->pack_start(*first, false, false, 0);

    // Row 2: the slider on the last selected pitch, in octaves.
    const double step = Slider_Setting("Edit_Slider_Step", "0.5", 0.5 / 1200.0);
    const double page = Slider_Setting("Edit_Slider_Page", "50.0", 50.0 / 1200.0);
    // The top of 1.01 octaves is 1212 cents, slightly more than an octave.
    w.Slider_Adjustment = Gtk::Adjustment::create(0.0, 0.0, 1.01, step, page, 0.0);
    w.Slider = Gtk::manage(new Gtk::Scale(w.Slider_Adjustment, Gtk::ORIENTATION_HORIZONTAL));
    w.Slider->set_draw_value(false);
    // Read while the window is built, so a change in the settings shows at the next opening.
    w.Slider_Delayed = Orvel_Ini::Get_Boolean("Edit_Slider_Delayed", false);
    Orvel_Tooltips::Set_Tooltip(*w.Slider, T("Adjust last selected pitch.") + "\n" + T("Step increment in orvel.ini") +
                                               ": Edit_Slider_Step 0.5\n" + T("Delayed response in orvel.ini") +
                                               ": Edit_Slider_Delayed 1");
    rows->pack_start(*w.Slider, false, true, 1);

    // Row 3: the kind of value, the switches, the selection information, Menu and the instrument.
    auto* third = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    third->pack_start(*Globals::New_Label("New value is:"), false, false, 3);
    // One group shared by the three radio buttons makes them exclusive, so a new value is taken in
    // a single sense: pitch, interval or change.
    Gtk::RadioButton::Group group;
    w.Pitch_Radio = Dialog_Base::New_Radio(group, "_Pitch", "New values are pitches to be added or changed at the selected position");
    w.Interval_Radio = Dialog_Base::New_Radio(group, "I_nterval", "New values are intervals to be added or changed at the selected position. Tip: set attribute to INTERVAL and reload");
    w.Change_Radio = Dialog_Base::New_Radio(group, "Chan_ge ", "New values are the pitches at selected positions incremented by the given value");
    for (Gtk::RadioButton* radio : {w.Pitch_Radio, w.Interval_Radio, w.Change_Radio}) third->pack_start(*radio, false, false, 0);
    third->pack_start(*Gtk::manage(new Gtk::Separator(Gtk::ORIENTATION_VERTICAL)), false, false, 6);
    third->pack_start(*Globals::Image_From_File("selrows.png"), false, false, 0);
    w.Multiple_Check = Gtk::manage(new Gtk::CheckButton(T("_Multiple selection"), true));
    third->pack_start(*w.Multiple_Check, false, false, 3);
    // The call returns two widgets: the box goes into the row, while the check inside it is the
    // one to keep for reading and setting the state.
    const Ok_Check_Pkg::Ok_Check immediate = Ok_Check_Pkg::Gtk_New();
    w.Apply_Immediate_Check = immediate.check;
    Orvel_Tooltips::Set_Tooltip(*immediate.check, T("Apply any change immediately to the current scale"));
    third->pack_start(*immediate.box, false, false, 4);
    third->pack_start(*Globals::Image_From_File("updata16.png"), false, false, 0);
    w.Auto_Reload_Check = Gtk::manage(new Gtk::CheckButton(T("Auto reload")));
    Orvel_Tooltips::Set_Tooltip(*w.Auto_Reload_Check, T("Reload automatically when current scale changes, overwriting your edits"));
    third->pack_start(*w.Auto_Reload_Check, false, false, 3);
    w.Selection_Label = Gtk::manage(new Gtk::Label(""));
    // Lets the user select the text and copy it.
    w.Selection_Label->set_selectable(true);
    w.Selection_Label->set_name("instrument");
    third->pack_start(*w.Selection_Label, true, true, 0);
    w.Menu_Button = Calc_Button_Pkg::Gtk_New("Menu", "menulist.png");
    w.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    Orvel_Tooltips::Set_Tooltip(*w.Menu_Button, T("Show menu") + "  Shift+F10");
    // The first widget packed from the end lies outermost, so Menu is at the right edge and the
    // instrument label to its left.
    third->pack_end(*w.Menu_Button, false, false, 0);
    w.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    third->pack_end(*w.Instrument_Label, false, false, 0);
    rows->pack_start(*third, false, false, 0);

    // Row 4: the editing buttons.
    auto* fourth = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    fourth->set_layout(Gtk::BUTTONBOX_SPREAD);
    // Like the helper for the bottom row, it builds hidden buttons too and guards them against
    // show_all, but it connects no handler.
    const auto add = [fourth](Gtk::Button* button, std::string_view tooltip, bool shown) {
        fourth->pack_start(*button, true, true, 0);
        Orvel_Tooltips::Set_Tooltip(*button, tooltip);
        button->set_no_show_all(!shown);
        button->set_visible(shown);
        return button;
    };
    w.Append_Button = add(Calc_Button_Pkg::Gtk_New("A_ppend", "gtk-add", true), T("Append given values to the scale, if none copy last"), true);
    w.Insert_Button = add(Calc_Button_Pkg::Gtk_New("_Insert", "insert.png"), T("Insert given values at the selected position, or in order if none are selected"), true);
    w.Replace_Button = add(Calc_Button_Pkg::Gtk_New("_Replace", "update.png"), T("Replace selected pitch with the given value, or nearest pitch if none are selected"), true);
    w.Remove_Button = add(Globals::Stock_Button("gtk-remove"), T("Remove the selected pitches. See also context menu in list"), true);
    // Shown by default, while Open below is hidden until its setting asks for it.
    w.Sort_Button = add(Globals::Stock_Button("gtk-sort-ascending"), T("Sort pitch values in ascending order. See also context menu in list. orvel.ini: Edit_Sort_Button"),
                        Orvel_Ini::Get_Boolean("Edit_Sort_Button", true));
    w.Undo_Button = add(Globals::Stock_Button("gtk-undo"), T("Undo last change here, except with slider"), true);
    w.Open_Button = add(Calc_Button_Pkg::Gtk_New("_Open", "gtk-open", true),
                        With_Key("Load a scale from file. You can also drag and drop .orv files", "Edit_Open_Button"),
                        Orvel_Ini::Get_Boolean("Edit_Open_Button", false));
    // Packed directly and not through add, so neither a tooltip nor a visibility setting is
    // applied to it here.
    w.Play_Button = Play_Button_Pkg::Gtk_New("Pla_y", "note.png", "");
    w.Play_Button->set_border_width(0);
    fourth->pack_start(*w.Play_Button, true, true, 0);
    rows->pack_start(*fourth, false, false, 1);
    // Has to precede grab_default, which GTK refuses for a widget that cannot be a default.
    w.Append_Button->set_can_default(true);
    w.Append_Button->grab_default();
}

// Edit_Dialog_Pos when its x lies on the screen; else the window stays centred.
void Place(Edit2_Dialog_Record& w) {
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Edit_Dialog_Pos", -1, -1);
    const Glib::RefPtr<Gdk::Screen> screen = Gdk::Screen::get_default();
    // The default of -1 fails the first test, so nothing is moved without a stored position. A
    // stored x of 2500 on a screen 1920 wide is ignored too, which keeps the window from opening
    // out of sight.
    if (x >= 0 && screen && x < screen->get_width()) Window_Placement::At_Position(w, x, y);
}

}  // namespace

Edit2_Dialog_Record* Edit2_Dialog() { return The_Dialog.get(); }

Hist_Combo_Pkg::History& Value_History() {
    // Created at the first call and kept for the whole run, so values entered earlier are still
    // offered after the editor has been closed and opened again.
    static Hist_Combo_Pkg::History history;
    return history;
}

// Opens the editor, or deals with one already open: present raises it and focuses the value entry,
// while false leaves the open window as it is. When nothing is open, the window is built and
// presented whatever the argument.
void Show_Dialog(bool present) {
    if (The_Dialog) {
        if (present) {
            Callback_Support::Present_Window(*The_Dialog);
            if (The_Dialog->Value_Entry != nullptr) The_Dialog->Value_Entry->grab_focus();
        }
        return;
    }
    // The settings are read before anything is built: Build_Store takes its width from
    // Column_Count, and Build_Grid looks at C::Settings for the visibility of the Cents and Name
    // columns.
    C::Read_Columns();
    C::Load_Editor_Settings();
    C::Read_Window_Settings();
    The_Dialog.Open({.title = "Edit Current Scale",
                     .placement = Dialog_Base::Placement::Centre,
                     .geometry = Dialog_Base::Geometry::Size,
                     .size_key = "Edit_Dialog_Size",
                     .default_width = 1000,
                     .default_height = 618,
                     .buttons = Dialog_Base::Button_Row::None,
                     .default_button = Dialog_Base::Default_Button::None,
                     .apply_closing = C::Apply_Closing,
                     .on_remove = C::On_Window_Removed});
    Edit2_Dialog_Record& w = *The_Dialog;
    C::Editor_Window_Open = true;
    w.set_resizable(true);
    // Overrides the centred placement given to Open when a usable position is stored.
    Place(w);
    Build_Button_Row(w);
    Build_Description(w);
    Build_Grid(w);
    Build_Value_Frame(w);
    // This call and the three after it take no window argument and work on the open editor, so
    // every widget must have been built by now. Filling comes before Connect_Editing and
    // Connect_Menus.
    C::Init_Editor();
    C::Fill_Grid();
    C::Connect_Editing();
    C::Connect_Menus();
    w.Value_Entry->grab_focus();
    Callback_Support::Present_Window(w);
}

// Makes the editor reachable by name for the other windows, which therefore need no direct
// dependency on it. Each name stays registered whether or not an editor is open, so routines that
// touch widgets check for the window first.
void Install() {
    Window_Registry::Register("Edit2_Dialog_Pkg", [](const Window_Registry::Arguments& arguments) {
        // No argument, or any first argument other than "false", presents the window.
        Show_Dialog(arguments.empty() || arguments.front() != "false");
    });
    Window_Registry::Register_Closer([] { The_Dialog.Close(); });
    Window_Registry::Register("Edit2_Dialog_Pkg.Save_Position", [] { C::Save_Position(); });
    Window_Registry::Register("Edit2_Dialog_Pkg.Fill_Grid", [] { C::Fill_Grid(); });
    Window_Registry::Register("Edit2_Dialog_Pkg.Update", [] { C::Update(); });
    Window_Registry::Register("Edit2_Dialog_Pkg.Toggle_Reverse", [] { C::Toggle_Reverse(); });
    Window_Registry::Register("Edit2_Dialog_Pkg.Show_Description", [] { C::Show_Description(); });
    // The options window: its position stored and the window closed; its "Auto reload" switch
    // set ("true" or "false").
    Window_Registry::Register("Edit2_Dialog_Pkg.Close", [] {
        // Comes before Close, because the position can only be taken from a window that still
        // exists.
        C::Save_Position();
        The_Dialog.Close();
    });
    Window_Registry::Register("Edit2_Dialog_Pkg.Auto_Reload", [](const Window_Registry::Arguments& arguments) {
        Edit2_Dialog_Record* w = Edit2_Dialog();
        // Any argument other than "true" switches it off; without an argument, or without an open
        // editor, the call is ignored.
        if (w != nullptr && !arguments.empty()) w->Auto_Reload_Check->set_active(arguments[0] == "true");
    });
    // Multiple selection ("true"/"false") and apply-immediately ("true"/"false") of the open editor.
    Window_Registry::Register("Edit2_Dialog_Pkg.Selection_Options", [](const Window_Registry::Arguments& arguments) {
        Edit2_Dialog_Record* w = Edit2_Dialog();
        if (w == nullptr) return;
        // The arguments are checked one by one, so a call with a single argument changes the
        // multiple selection and leaves apply-immediately as it was.
        if (arguments.size() > 0) w->Multiple_Check->set_active(arguments[0] == "true");
        if (arguments.size() > 1) w->Apply_Immediate_Check->set_active(arguments[1] == "true");
    });
    // The key dialog asks for the selected degree and for the grid's focus.
    Window_Registry::Register("Edit2_Dialog_Pkg.Report_Selection", [] {
        if (Edit2_Dialog() != nullptr) C::Report_Selection();
    });
    Window_Registry::Register("Edit2_Dialog_Pkg.Focus_Grid", [] {
        if (Edit2_Dialog() != nullptr) Edit2_Dialog()->View->grab_focus();
    });
    using Routine = void (*)();
    // Routines that make sense only with an open editor; the loop below wraps each in the same
    // check, so a new entry in the table is guarded without further work.
    const std::pair<const char*, Routine> open_editor_routines[] = {{"Edit2_Dialog_Pkg.Create_Menu", C::Create_Menu},
                                                                    {"Edit2_Dialog_Pkg.Entry_Context_Menu", C::Entry_Context_Menu},
                                                                    {"Edit2_Dialog_Pkg.Html", C::Html},
                                                                    {"Edit2_Dialog_Pkg.Excel", C::Excel}};
    // The function pointer is copied into each lambda, because the registered call outlives this
    // loop and its table.
    for (const auto& [name, routine] : open_editor_routines)
        Window_Registry::Register(name, [run = routine] {
            if (Edit2_Dialog() != nullptr) run();
        });
    The_Dialog.Register_Update("Edit2_Dialog_Pkg.Callbacks.Update", C::Update);
    // The registered name speaks of notation, but the routine run is the one that updates the
    // description.
    The_Dialog.Register_Update("Edit2_Dialog_Pkg.Callbacks.Update_Notation", C::Update_Description);
    The_Dialog.Register_Update("Edit2_Dialog_Pkg.Callbacks.Update_Instrument", C::Update_Instrument);
}

}  // namespace Edit2_Dialog_Pkg
