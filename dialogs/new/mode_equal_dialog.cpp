// Building the "New ET Mode" window and filling its mode list.
#include "dialogs/new/mode_equal_dialog.hpp"

#include <gtkmm/entrycompletion.h>
#include <gtkmm/grid.h>
#include <gtkmm/liststore.h>

#include <algorithm>

#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/inst_label.hpp"
#include "gui/main_loop.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/modes.hpp"
#include "settings/orvel_ini.hpp"

namespace Mode_Equal_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// Holds the one window. It is empty while the window is closed, so handlers test it or fetch the
// pointer anew instead of keeping a reference.
Dialog_Base::Instance<Mode_Equal_Dialog_Record> The_Dialog;

std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// Shared by the icon inside the search entry and by the Next button, since both run the same
// forward search.
constexpr std::string_view Search_Tooltip = "Search next mode in list fuzzy matching name or text pattern, e.g. mixo*";
constexpr std::string_view Previous_Tooltip = "Search previous mode in list fuzzy matching name or text pattern, e.g. mixo*";
constexpr std::string_view Properties_Legend =
    "P = proper, SP = strictly proper, N = not proper, M = Myhill's property, B = block repeats, G = generated, "
    "ME = maximal even, DE = distributional even, D3 = 3-distributional even, T3 = trivalent, I = self-inverse, "
    "S = symmetrical";

// An empty tooltip leaves the button without one, as for Expand All and Collapse All. With stock
// true the image argument is an icon name such as "gtk-go-up" and not a picture file.
Gtk::Button* New_Button(std::string_view label, std::string_view image, std::string_view tooltip, bool stock = false) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, image, stock);
    if (!tooltip.empty()) Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    return button;
}

// A text renderer without vertical space around its text.
Gtk::CellRendererText* New_Renderer() {
    // Managed, so the column that packs the renderer owns it; a pointer kept elsewhere is good
    // only as long as that column lives.
    auto* renderer = Gtk::manage(new Gtk::CellRendererText());
    renderer->property_ypad() = 0;
    return renderer;
}

// A column of the renderer showing the model column's text, sorted by it.
Gtk::TreeViewColumn* New_Column(std::string_view title, Gtk::CellRendererText* renderer, const Gtk::TreeModelColumnBase& text) {
    auto* column = Gtk::manage(new Gtk::TreeViewColumn(T(title)));
    column->pack_start(*renderer, true);
    column->add_attribute(renderer->property_text(), text);
    // A click on the header sorts the store itself, level by level: groups among themselves,
    // children inside their group. After that a row's position says nothing about its catalogue
    // entry, so code that looks for an entry must compare the index column.
    column->set_sort_column(text);
    return column;
}

// Packs the list as the part of the window that takes the spare height; the rows packed after it
// do not expand. It also sets Mode_Selection, which Connect needs.
void Build_List(Mode_Equal_Dialog_Record& dialog) {
    const Mode_Columns& columns = Columns();
    // Filled before the view has it: a store filled under its view has the view follow every
    // row inserted and every value set.
    dialog.Mode_Store = Gtk::TreeStore::create(columns);
    Fill_List(dialog.Mode_Store);
    dialog.Mode_Scroller = Gtk::manage(new Gtk::ScrolledWindow());
    // The vertical bar stays on show at any number of rows, so opening and closing groups does not
    // change the width left for the columns.
    dialog.Mode_Scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_ALWAYS);
    dialog.Mode_View = Gtk::manage(new Gtk::TreeView(dialog.Mode_Store));
    dialog.Mode_View->set_enable_search(true);
    // This is GTK's own type-ahead, started by typing while the list has the focus. It is separate
    // from the search entry and does not go through Search_Mode.
    dialog.Mode_View->set_search_column(columns.name);
    dialog.Mode_Scroller->add(*dialog.Mode_View);
    dialog.Content().pack_start(*dialog.Mode_Scroller, true, true, 0);
    Gtk::TreeView& view = *dialog.Mode_View;

    // "n": the division, right-aligned by column 4.
    Gtk::CellRendererText* division = New_Renderer();
    dialog.Division_Column = Gtk::manage(new Gtk::TreeViewColumn());
    // The header is a label of its own so that it can carry a tooltip. A column does not show a
    // widget given to it, hence the show() call; without it the header would stay blank.
    dialog.Division_Header = Gtk::manage(new Gtk::Label("n"));
    dialog.Division_Header->show();
    Orvel_Tooltips::Set_Tooltip(*dialog.Division_Header, "Division, sum of interval steps");
    dialog.Division_Column->set_widget(*dialog.Division_Header);
    dialog.Division_Column->pack_start(*division, true);
    dialog.Division_Column->add_attribute(division->property_text(), columns.division);
    // The alignment is read from the model for each row. Fill_List stores 0.98 with each mode,
    // which puts the numbers close to the right edge with a small gap.
    dialog.Division_Column->add_attribute(division->property_xalign(), columns.alignment);
    dialog.Division_Column->set_resizable(true);
    dialog.Division_Column->set_alignment(0.4f);
    dialog.Division_Column->set_sort_column(columns.division);
    dialog.Division_Column->set_sort_indicator(true);
    view.append_column(*dialog.Division_Column);

    Gtk::CellRendererText* steps = New_Renderer();
    // Only a non-empty setting replaces the view's own font.
    if (const std::string font = Orvel_Ini::Get_String("Mode_Steps_Font", ""); !font.empty()) steps->property_font() = font;
    dialog.Steps_Column = New_Column("Interval steps", steps, columns.steps);
    dialog.Steps_Column->set_resizable(true);
    dialog.Steps_Column->set_reorderable(true);
    view.append_column(*dialog.Steps_Column);

    // The renderer and its column are kept outside the record, because the wrap width can be set
    // only once the column has a real width. On_Remove sets both pointers back to null.
    Names_Renderer = New_Renderer();
    // The wrap mode alone has no effect: GTK wraps only when a wrap width is set too, which
    // Complete_Search does after the window is laid out.
    Names_Renderer->property_wrap_mode() = Pango::WRAP_WORD;
    Names_Column = New_Column("Names", Names_Renderer, columns.name);
    Names_Column->set_expand(true);
    Names_Column->set_resizable(true);
    Names_Column->set_reorderable(true);
    view.append_column(*Names_Column);

    dialog.Size_Column = New_Column("Size", New_Renderer(), columns.size);
    dialog.Size_Column->set_resizable(false);
    dialog.Size_Column->set_min_width(25);
    dialog.Size_Column->set_max_width(60);
    dialog.Size_Column->set_reorderable(true);
    view.append_column(*dialog.Size_Column);

    Gtk::CellRendererText* properties = New_Renderer();
    properties->property_font() = "Courier 9";
    dialog.Properties_Column = New_Column("", properties, columns.properties);
    // As with the division, a label replaces the plain title so that the legend of the letters can
    // hang on it as a tooltip.
    auto* header = Gtk::manage(new Gtk::Label(T("Properties")));
    header->show();
    Orvel_Tooltips::Set_Tooltip(*header, Properties_Legend);
    dialog.Properties_Column->set_widget(*header);
    dialog.Properties_Column->set_expand(true);
    dialog.Properties_Column->set_resizable(true);
    // GTK lets the last column of a view grow past its maximum width to fill spare room, so the 60
    // pixels bind only while another column stands after this one.
    dialog.Properties_Column->set_max_width(60);
    dialog.Properties_Column->set_reorderable(true);
    view.append_column(*dialog.Properties_Column);

    dialog.Mode_Selection = view.get_selection();
    // Single mode allows an empty selection, which the handlers count on: with no row selected,
    // the typed text decides which mode is on show. It also lets get_selected() return one row or
    // none.
    dialog.Mode_Selection->set_mode(Gtk::SELECTION_SINGLE);
}

// Creates the labels that Show_Note_Names and Update_Instrument write to, so it must run before
// the first refresh. The two name labels are selectable, so their text can be copied.
void Build_Names_Row(Mode_Equal_Dialog_Record& dialog) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    row->set_border_width(3);
    dialog.Et_Names_Label = Gtk::manage(new Gtk::Label());
    dialog.Et_Names_Label->set_selectable(true);
    dialog.Et_Names_Label->set_xalign(0.0f);
    dialog.Current_Names_Label = Gtk::manage(new Gtk::Label());
    dialog.Current_Names_Label->set_selectable(true);
    dialog.Current_Names_Label->set_line_wrap(true);
    dialog.Current_Names_Label->set_xalign(0.0f);
    dialog.Instrument_Label = Inst_Label_Pkg::Gtk_New();
    row->pack_start(*dialog.Et_Names_Label, true, true, 0);
    row->pack_start(*dialog.Current_Names_Label, true, true, 0);
    row->pack_end(*dialog.Instrument_Label, false, false, 0);
    dialog.Content().pack_start(*row, false, false, 0);
}

Gtk::ButtonBox* New_Button_Box() {
    auto* box = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    box->set_layout(Gtk::BUTTONBOX_START);
    box->set_spacing(4);
    return box;
}

// Lays out a grid of two rows, with the labels in column 0 and the controls in column 1. Each
// label is made after its entry because New_Label_For takes the entry it belongs to.
void Build_Table(Mode_Equal_Dialog_Record& dialog) {
    auto* table = Gtk::manage(new Gtk::Grid());
    table->set_row_spacing(4);
    table->set_column_spacing(6);
    table->set_border_width(5);
    dialog.Content().pack_start(*table, false, false, 0);

    // Row 0: the formal octave, the players, expand and collapse, the menu.
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    // One child that expands is enough to make its whole grid column take the spare width.
    row->set_hexpand(true);
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(false);
    // The composite widget goes into the row, but the record keeps the text entry inside it, which
    // is what the handlers read and listen to.
    dialog.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    dialog.Octave_Entry->set_width_chars(12);
    Orvel_Tooltips::Set_Tooltip(*dialog.Octave_Entry,
                                "Can be changed to other value even if mode is intended for an octave scale. Default = 2/1");
    row->pack_start(*octave, false, false, 0);
    Gtk::ButtonBox* players = New_Button_Box();
    // The underscore is GTK's mark for the mnemonic letter. The two play buttons use P and Y, so
    // that they do not compete for one key.
    dialog.Play_Up_Button = New_Button("_Play", "mplay.png", "Play mode ascending, somewhat randomly");
    dialog.Play_Down_Button = New_Button("Pla_y", "mrplay.png", "Play mode descending, somewhat randomly");
    players->pack_start(*dialog.Play_Up_Button, false, false, 0);
    players->pack_start(*dialog.Play_Down_Button, false, false, 0);
    row->pack_start(*players, false, false, 0);
    Gtk::ButtonBox* groups = New_Button_Box();
    dialog.Expand_Button = New_Button("E_xpand All", "rright.png", "");
    dialog.Collapse_Button = New_Button("Co_llapse All", "rleft.png", "");
    groups->pack_start(*dialog.Expand_Button, false, false, 0);
    groups->pack_start(*dialog.Collapse_Button, false, false, 0);
    row->pack_start(*groups, false, false, 0);
    dialog.Menu_Button = Calc_Button_Pkg::Gtk_New("Menu", "menulist.png");
    dialog.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    // The key name is appended after the translation, so only the sentence before it has to be in
    // the message catalogue.
    dialog.Menu_Button->set_tooltip_text(T("Open dialog menu") + "  Shift+F10");
    row->pack_end(*dialog.Menu_Button, false, false, 0);
    table->attach(*Dialog_Base::New_Label_For("_Formal octave:", *dialog.Octave_Entry), 0, 0);
    table->attach(*row, 1, 0);

    // Row 1: the search.
    dialog.Search_Row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    dialog.Search_Row->set_hexpand(true);
    // The history outlives the window: Apply adds to Search_History, and the combo of the next
    // window is built from the same list.
    dialog.Search_Combo = Hist_Combo_Pkg::Gtk_New(Search_History);
    dialog.Search_Entry = &dialog.Search_Combo->Entry();
    Orvel_Tooltips::Set_Tooltip(*dialog.Search_Entry,
                                "Search for a name pattern or sequence of ET steps, wildcards are * and ? Or enter steps to "
                                "create any mode. Or do Get from scale option in menu and change it");
    // This is the starting icon. On_Search_Changed swaps or removes it as the text changes, but a
    // press runs the forward search whichever icon is shown.
    dialog.Search_Entry->set_icon_from_icon_name("edit-find", Gtk::ENTRY_ICON_SECONDARY);
    dialog.Search_Entry->set_icon_tooltip_text(T(Search_Tooltip), Gtk::ENTRY_ICON_SECONDARY);
    dialog.Search_Row->pack_start(*dialog.Search_Combo, true, true, 0);
    dialog.Search_Buttons = New_Button_Box();
    dialog.Previous_Button = New_Button("Pre_vious", "gtk-go-up", Previous_Tooltip, true);
    dialog.Next_Button = New_Button("_Next", "gtk-go-down", Search_Tooltip, true);
    dialog.Search_Buttons->pack_start(*dialog.Previous_Button, false, false, 0);
    dialog.Search_Buttons->pack_start(*dialog.Next_Button, false, false, 0);
    // Off until the entry holds something other than white space; On_Search_Changed switches them.
    dialog.Search_Buttons->set_sensitive(false);
    dialog.Search_Row->pack_start(*dialog.Search_Buttons, false, false, 0);
    dialog.Search_Label = Dialog_Base::New_Label_For("Other _mode/search:", *dialog.Search_Entry);
    table->attach(*dialog.Search_Label, 0, 1);
    table->attach(*dialog.Search_Row, 1, 1);
}

// The button row: the frame's OK, Apply, Cancel and Help, with Undo (when asked) and Merge put
// after Apply.
void Complete_Button_Row(Mode_Equal_Dialog_Record& dialog) {
    // Position 2 is the place after OK (0) and Apply (1). With the Undo button, Undo takes 2 and
    // the increment sends Merge to 3; without it Merge takes 2. A button is packed at the end
    // first and then moved, as reorder_child works only on a child already in the box.
    int position = 2;
    if (Orvel_Ini::Get_Boolean("Mode_Equal_Undo_Button", false)) {
        dialog.Undo_Button = Callback_Support::New_Undo_Button("Undo last current scale changing operation");
        dialog.Button_Box->pack_start(*dialog.Undo_Button, true, true, 0);
        dialog.Button_Box->reorder_child(*dialog.Undo_Button, position++);
    }
    dialog.Merge_Button = New_Button("_Merge", "union24.png", "Merge the selected mode with the current scale");
    dialog.Button_Box->pack_start(*dialog.Merge_Button, true, true, 0);
    dialog.Button_Box->reorder_child(*dialog.Merge_Button, position);
}

// Must follow all the builders, since it dereferences the widgets they create. The lambdas capture
// nothing, so no connection holds on to a particular window.
void Connect(Mode_Equal_Dialog_Record& dialog) {
    dialog.Merge_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Merge_Clicked(); }));
    dialog.Play_Up_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::Play_Mode(true); }));
    dialog.Play_Down_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::Play_Mode(false); }));
    dialog.Expand_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Expand_Clicked(); }));
    dialog.Collapse_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Collapse_Clicked(); }));
    dialog.Menu_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Menu_Button_Clicked(); }));
    dialog.Previous_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Previous_Clicked(); }));
    dialog.Next_Button->signal_clicked().connect(The_Dialog.While_Open([] { Callbacks::On_Next_Clicked(); }));
    dialog.Octave_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Octave_Changed(); }));
    dialog.Search_Entry->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Search_Changed(); }));
    // This signal passes arguments that the handler has no use for. The outer lambda drops them,
    // and the inner one makes the test for an open window itself.
    dialog.Search_Entry->signal_icon_press().connect([](Gtk::EntryIconPosition, const GdkEventButton*) {
        Guarded([] {
            if (The_Dialog) Callbacks::On_Search_Icon_Pressed();
        })();
    });
    dialog.Mode_Selection->signal_changed().connect(The_Dialog.While_Open([] { Callbacks::On_Selection_Changed(); }));
    dialog.Mode_View->signal_row_activated().connect([](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) {
        Guarded([] {
            if (The_Dialog) Callbacks::On_Row_Activated();
        })();
    });
    // The final false connects the handler ahead of the view's own. By default gtkmm connects
    // after it, and the view's own press handler may end the event before that. Returning true
    // ends the event here; false lets the view go on with its normal selecting.
    dialog.Mode_View->signal_button_press_event().connect(
        Guarded([](GdkEventButton* event) { return The_Dialog && Callbacks::On_Button_Press(event); }, false), false);
    dialog.Mode_View->signal_button_release_event().connect(
        Guarded([](GdkEventButton* event) { return The_Dialog && Callbacks::On_Button_Release(event); }, false), false);
    // GTK sends this signal for the keyboard's ways of asking for a menu, such as Shift+F10. The
    // result says whether a menu was shown.
    dialog.Mode_View->signal_popup_menu().connect(Guarded([] { return The_Dialog && Callbacks::On_Popup_Menu(); }, false),
                                                   false);
}

// The words of the names for the search entry's completion (once a run), and the wrap width of
// the names.
void Complete_Search(Mode_Equal_Dialog_Record& dialog) {
    if (Name_Words.empty()) {
        // Splits each name at blanks, commas, colons and parentheses. "Major, Ionian" gives
        // "Major", then an empty word between the comma and the blank, then "Ionian". The size
        // test drops the empty word, and words of a single byte as well.
        for (int32_t n = 1; n <= Modes::Count(); ++n) {
            const std::string name = Modes::Mode_Name(n);
            std::size_t start = 0;
            while (start < name.size()) {
                const std::size_t end = name.find_first_of(" ,:()", start);
                const std::string word = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
                if (word.size() > 1) Hist_Combo_Pkg::Insert_Sorted(Scale_Win_Interface::To_Display_Text(word), Name_Words);
                // The last word ends without a separator. Without this break, end + 1 would wrap
                // from npos to 0 and the loop would start the same name again without end.
                if (end == std::string::npos) break;
                start = end + 1;
            }
        }
    }
    struct Word_Columns : Gtk::TreeModelColumnRecord {
        Gtk::TreeModelColumn<Glib::ustring> word;
        Word_Columns() { add(word); }
    };
    // Static, so one column record serves the word list of each window built during the run.
    static const Word_Columns columns;
    Glib::RefPtr<Gtk::ListStore> words = Gtk::ListStore::create(columns);
    for (const std::string& word : Name_Words) (*words->append())[columns.word] = word;
    // The local pointers may go at the end of the function: the completion holds a reference to
    // the word store, and the entry holds one to the completion.
    Glib::RefPtr<Gtk::EntryCompletion> completion = Gtk::EntryCompletion::create();
    completion->set_model(words);
    // This call also adds the renderer that draws the words in the popup. GTK's default match
    // compares the whole text of the entry with the start of each word, ignoring case.
    completion->set_text_column(columns.word);
    dialog.Search_Entry->set_completion(completion);
    dialog.Search_Entry->set_text("");
    // The width is real only after layout, so the caller runs the pending events first. A column
    // of 300 pixels wraps at 298. The lower limit of 1 matters for a very narrow column: a width
    // of 1 would give -1, which GTK takes as no wrapping.
    if (Names_Column != nullptr && Names_Renderer != nullptr)
        Names_Renderer->property_wrap_width() = std::max(1, Names_Column->get_width() - 2);
}

}  // namespace

// Built at the first call and shared from then on, so the store, the view and the handlers agree
// on the column numbers. An object at namespace level would be set up before gtkmm itself has
// started.
const Mode_Columns& Columns() {
    static const Mode_Columns columns;
    return columns;
}

// The pointer is good only until the window closes. Callers fetch it again after running a command
// or pending events, as either can close the window.
Mode_Equal_Dialog_Record* Mode_Equal_Dialog() { return The_Dialog.get(); }

// A change of division starts a new group, even when that division came up before: divisions 5, 5,
// 7, 5 give a group 5 with one child, a group 7 and a second group 5.
void Fill_List(const Glib::RefPtr<Gtk::TreeStore>& store) {
    const Mode_Columns& columns = Columns();
    const int32_t count = Modes::Count();
    // Only the steps text is set in this row. Its index stays 0, which is no catalogue entry, so
    // handlers test Modes::Count() before they trust a selected row.
    if (count == 0) {
        (*store->append())[columns.steps] = "(modenam.par " + T("not found") + ")";
        return;
    }
    // Each row goes in with all its values in one step (setting them one by one told the store's
    // users of a change of the row for each).
    GtkTreeStore* tree = store->gobj();
    int32_t previous = 0;
    bool grouped = false;
    // An iterator of a tree store stays good as long as its row exists, so the copy taken from a
    // group's first row can serve as parent for the rows that follow.
    GtkTreeIter group;
    for (int32_t n = 1; n <= count; ++n) {
        const int32_t division = Modes::Mode_Division(n);
        // The grouped flag covers the very first row. With previous alone, a first division of 0
        // would count as a continuation and use a parent iterator that was never set.
        const bool first = division != previous || !grouped;
        const std::string steps = Scale_Win_Interface::To_Display_Text(Modes::Mode_Steps_Image(n));
        const std::string name = Scale_Win_Interface::To_Display_Text(Modes::Mode_Name(n));
        const std::string properties = Modes::Mode_Properties(n);
        GtkTreeIter row;
        // The compiler does not check these arguments: a value must have the C type of the column
        // named before it, and the list must end with -1. The float column takes 0.98 as a double,
        // as C passes floats to variadic functions. The -1 after the parent means append. The
        // store copies the strings, so the locals need to live only through the call.
        gtk_tree_store_insert_with_values(tree, &row, first ? nullptr : &group, -1, columns.division.index(), division,
                                          columns.steps.index(), steps.c_str(), columns.name.index(), name.c_str(),
                                          columns.index.index(), n, columns.alignment.index(), 0.98, columns.size.index(),
                                          Modes::Mode_Size(n), columns.properties.index(), properties.c_str(), -1);
        if (first) {
            group = row;
            grouped = true;
            previous = division;
        }
    }
}

void Show_Dialog() {
    // True means that the window was there already and has been presented, so nothing may be
    // packed into it again. False means that a new frame stands ready for the contents below.
    if (!The_Dialog.Open({.title = "New ET Mode",
                          .help_subject = "MODE/EQUAL",
                          .placement = Dialog_Base::Placement::Centre,
                          .geometry = Dialog_Base::Geometry::Size,
                          .size_key = "Mode_Equal_Dialog_Size",
                          .default_width = 820,
                          .default_height = 600,
                          .default_button = Dialog_Base::Default_Button::Ok,
                          .apply_closing = [](bool close) { Callbacks::Apply(true, close); },
                          .on_remove = [] { Callbacks::On_Remove(); }}))
        return;
    Mode_Equal_Dialog_Record& dialog = *The_Dialog;
    dialog.set_resizable(true);
    // The packing order is the order on screen from top to bottom: the list, the names, then the
    // table.
    Build_List(dialog);
    Build_Names_Row(dialog);
    Build_Table(dialog);
    Complete_Button_Row(dialog);
    Connect(dialog);

    dialog.Mode_View->grab_focus();
    // Nothing is selected and the search entry is empty: no mode on show yet.
    Callbacks::Show_Note_Names();
    const int32_t count = Modes::Count();
    // With an empty catalogue there is only the "not found" row, so the headers offer no sorting.
    dialog.Mode_View->set_headers_clickable(count != 0);
    Callbacks::Set_Notation_On_Apply = Orvel_Ini::Get_Boolean("Mode_Equal_Set_Sys", false);
    Callbacks::Show_Size = Orvel_Ini::Get_Boolean("Mode_Equal_Show_Size", true);
    Callbacks::Show_Props = Orvel_Ini::Get_Boolean("Mode_Equal_Show_Props", true);
    dialog.Size_Column->set_visible(Callbacks::Show_Size);
    dialog.Properties_Column->set_visible(Callbacks::Show_Props);
    dialog.Mode_View->columns_autosize();
    // The cursor and the completion are skipped here, since there is neither a mode to select nor
    // a name to take words from.
    if (count == 0) {
        dialog.Expand_Button->set_sensitive(false);
        dialog.Collapse_Button->set_sensitive(false);
        dialog.Show();
        dialog.Mode_View->grab_focus();
        return;
    }
    // Only the last use of Expand All or Collapse All is remembered; groups opened one by one are
    // not.
    if (Expanded) dialog.Mode_View->expand_all();
    // The selection starts empty: a view without a cursor selects its first row when it takes
    // the focus, so it gets its cursor there now, unselected.
    const int32_t last_index = Callbacks::Last_Index;
    dialog.Mode_View->set_cursor(Gtk::TreeModel::Path("0"));
    dialog.Mode_Selection->unselect_all();
    Callbacks::Last_Index = last_index;
    dialog.Show();
    dialog.Mode_View->grab_focus();
    // Lets GTK lay the window out, so that the Names column has its width when Complete_Search
    // reads it. The user may close the window meanwhile, hence the new test instead of the old
    // reference.
    Main_Loop::Process_Pending_Events();
    if (The_Dialog) Complete_Search(*The_Dialog);
}

void Install() {
    // Only registers names and functions; no window is built here. The two update functions do
    // nothing while the window is closed, so they may be called at any time.
    The_Dialog.Install("Mode_Equal_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Mode_Equal_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
    The_Dialog.Register_Update("Mode_Equal_Dialog_Pkg.Callbacks.Update_Instrument", Callbacks::Update_Instrument);
}

}  // namespace Mode_Equal_Dialog_Pkg
