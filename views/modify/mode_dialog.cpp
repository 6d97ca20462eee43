// The Modes window: opening it and building its widgets.
#include "views/modify/mode_dialog.hpp"

#include <gdkmm/pixbuf.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/image.h>

#include <algorithm>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/modes.hpp"
#include "settings/orvel_ini.hpp"
#include "gui/window_registry.hpp"
#include "views/analyse/seven_dialog_callbacks.hpp"
#include "views/view_window.hpp"

namespace Mode_Dialog_Pkg {

namespace {

// The code opens, builds and closes the single Modes window that this holder owns. Show_Dialog
// makes the record, Initialize runs the four builders, which store their widgets in it, and
// Connect_Handlers then attaches the handlers; Callbacks::Update fills the list before the window
// is presented. Both ways of closing run Close_Down while the widgets still exist, and afterwards
// update the Seven_Dialog_Pkg window. The list and selection state lives in Callbacks rather than
// in the window, so it is reset here when a window is built and when the module starts.
View_Window::Single_Window<Mode_Dialog_Record> The_Window;

// Prepare and Stored_Size are given the same defaults, so the wrap width of the names is worked
// out from the same fallback as the window's size.
inline constexpr int Default_Width = 780;
inline constexpr int Default_Height = 600;

// A cell renderer of the list (managed): no room above and below its text.
Gtk::CellRendererText* New_Renderer() {
    // A managed renderer belongs to the column it is packed into, so nothing here deletes it.
    auto* renderer = Gtk::manage(new Gtk::CellRendererText());
    renderer->property_ypad() = 0;
    return renderer;
}

// A column of the list (managed by the view) showing the model column through the renderer's
// Property ("text" or "markup"), sorted by it, resizable and reorderable.
template <typename T>
Gtk::TreeViewColumn* Add_Column(Gtk::TreeView& view, std::string_view title, Gtk::CellRendererText* renderer,
                                const char* property, const Gtk::TreeModelColumn<T>& column) {
    auto* shown = Gtk::manage(new Gtk::TreeViewColumn(Orvel_Intl::Translate(title)));
    shown->pack_start(*renderer, true);
    shown->add_attribute(*renderer, property, column);
    // Sorting by a header click changes the order of the rows, so a row's position does not
    // identify its catalogue entry; the Entry column does.
    shown->set_sort_column(column);
    shown->set_resizable(true);
    // The user can drag columns to other places, so code must reach a column through its pointer
    // and not through a fixed position.
    shown->set_reorderable(true);
    view.append_column(*shown);
    return shown;
}

// The list is the only part of the vertical box packed to expand, so it takes the height that the
// other rows leave. The columns appear at first in the order in which they are added here.
void Build_List(Mode_Dialog_Record& window, Gtk::Box& box, const std::string& steps_font, int stored_width) {
    window.Scroller = Gtk::manage(new Gtk::ScrolledWindow());
    window.Scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    box.pack_start(*window.Scroller, Gtk::PACK_EXPAND_WIDGET, 0);
    // The store is laid out by the same column record that the views' attributes refer to below; a
    // record of another window would not do.
    window.Mode_Store = Gtk::ListStore::create(window.Columns);
    window.Mode_View = Gtk::manage(new Gtk::TreeView(window.Mode_Store));
    window.Scroller->add(*window.Mode_View);
    window.Selection = window.Mode_View->get_selection();
    // Single selection still allows no row to be selected, so handlers must cope with an empty
    // selection.
    window.Selection->set_mode(Gtk::SELECTION_SINGLE);
    window.Mode_View->set_enable_search(true);

    Gtk::CellRendererText* steps = New_Renderer();
    if (!steps_font.empty()) steps->property_font() = steps_font;
    Add_Column(*window.Mode_View, "Interval steps", steps, "text", window.Columns.Steps);

    window.Names_Renderer = New_Renderer();
    window.Names_Renderer->property_wrap_mode() = Pango::WRAP_WORD;
    // The stored width stands in for the real one, because the window has not been laid out yet.
    window.Names_Renderer->property_wrap_width() =
        Names_Wrap_Width(stored_width, Callbacks::Show_Size, Callbacks::Show_Props);
    // The names are read as Pango markup, so a literal ampersand or less-than sign must be escaped
    // before it goes into the store.
    Gtk::TreeViewColumn* names = Add_Column(*window.Mode_View, "Names", window.Names_Renderer, "markup", window.Columns.Names);
    names->set_expand(true);

    // The model holds integers here; GTK converts them to text for the renderer, while sorting
    // still compares them as numbers, so 9 comes before 10.
    window.Size_Column = Add_Column(*window.Mode_View, "Size", New_Renderer(), "text", window.Columns.Size);

    Gtk::CellRendererText* properties = New_Renderer();
    properties->property_font() = "Courier 9";
    // The title stays empty because a label takes its place below, which can carry the tooltip
    // with the legend.
    window.Props_Column = Add_Column(*window.Mode_View, "", properties, "text", window.Columns.Properties);
    Gtk::Label* header = Globals::New_Label("Properties");
    Orvel_Tooltips::Set_Tooltip(*header, Properties_Legend);
    // A widget placed in a column header has to be shown by itself, or the header stays blank.
    header->show();
    window.Props_Column->set_widget(*header);
}

// The row below the list: the selected mode's degrees and note names, the status and the menu.
// The status and the menu go below the names when the window is too narrow for all of them, so
// that a long mode never widens the window.
void Build_Labels(Mode_Dialog_Record& window, Gtk::Box& box) {
    auto* mode = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    window.Degrees_Label = Gtk::manage(new Gtk::Label());
    // Selectable text lets the user mark and copy the degrees.
    window.Degrees_Label->set_selectable(true);
    Orvel_Tooltips::Set_Tooltip(*window.Degrees_Label,
                                "Scale degrees of the selected mode. Use the MODE command on the command line to apply any "
                                "mode not in the list");
    mode->pack_start(*window.Degrees_Label, Gtk::PACK_SHRINK, 0);
    window.Names_Label = Gtk::manage(new Gtk::Label());
    window.Names_Label->set_selectable(true);
    mode->pack_start(*window.Names_Label, Gtk::PACK_SHRINK, 16);

    auto* status = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    window.Menu_Button = Calc_Button_Pkg::Gtk_New("Menu", "menulist.png");
    window.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    Orvel_Tooltips::Set_Tooltip(*window.Menu_Button, Orvel_Intl::Translate("Apply mode menu") + "  Shift+F10");
    // Widgets packed at the end fill the row from the right, so the button packed first stands
    // outermost and the status label to its left.
    status->pack_end(*window.Menu_Button, Gtk::PACK_SHRINK, 0);
    window.Status_Label = Gtk::manage(new Gtk::Label());
    status->pack_end(*window.Status_Label, Gtk::PACK_SHRINK, 4);
    // Both halves are complete before they are handed over, and the wrapping row decides whether
    // they share a line.
    box.pack_start(*View_Window::New_Wrapping_Row(*mode, *status), Gtk::PACK_SHRINK, 4);
}

// The options row: the complement and the first degree, and the search.
void Build_Options(Mode_Dialog_Record& window, Gtk::Box& box) {
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box.pack_start(*row, Gtk::PACK_SHRINK, 0);

    window.Complement_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    row->pack_start(*window.Complement_Box, Gtk::PACK_SHRINK, 4);
    window.Complement_Box->pack_start(*Globals::Image_From_File("tile.png"), Gtk::PACK_SHRINK, 0);
    // The second argument makes the underscore mark the shortcut letter, here Alt+O.
    window.Complement_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("C_omplement of mode"), true));
    Orvel_Tooltips::Set_Tooltip(*window.Complement_Check, "Select the missing notes instead and vice versa");
    window.Complement_Box->pack_start(*window.Complement_Check, Gtk::PACK_SHRINK, 0);
    Gtk::Label* first = Globals::New_Label("First _degree:");
    window.Complement_Box->pack_start(*first, Gtk::PACK_SHRINK, 12);
    // The values run from 0 to 11 in steps of 1 and pages of 5, without decimals. As wrapping is
    // switched on below, a step up from 11 gives 0.
    window.First_Degree_Spin = Gtk::manage(new Gtk::SpinButton(Gtk::Adjustment::create(0, 0, 11, 1, 5, 0), 0.5, 0));
    window.First_Degree_Spin->set_numeric(true);
    window.First_Degree_Spin->set_wrap(true);
    window.First_Degree_Spin->set_width_chars(7);
    // Enter in this field activates the window's default widget.
    window.First_Degree_Spin->set_activates_default(true);
    // When the picture cannot be loaded the pointer is empty, and the field simply has no icon.
    if (const Glib::RefPtr<Gdk::Pixbuf> picture = Globals::Pixbuf_From_File("transpose.png"))
        window.First_Degree_Spin->set_icon_from_pixbuf(picture, Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*window.First_Degree_Spin, "Select a different first note than specified in the mode");
    // The label's shortcut letter moves the focus to the field, so this has to wait until the
    // field exists.
    first->set_mnemonic_widget(*window.First_Degree_Spin);
    window.Complement_Box->pack_start(*window.First_Degree_Spin, Gtk::PACK_SHRINK, 0);

    window.Search_Box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    // The search takes all the width that the complement controls leave over.
    row->pack_end(*window.Search_Box, Gtk::PACK_EXPAND_WIDGET, 4);
    Gtk::Label* search = Globals::New_Label("_Search:");
    window.Search_Box->pack_start(*search, Gtk::PACK_SHRINK, 0);
    // Unlike the spin button, this entry does not activate the default widget, which leaves Enter
    // free to start a search.
    window.Search_Entry = Gtk::manage(new Gtk::Entry());
    window.Search_Entry->set_width_chars(32);
    window.Search_Entry->set_icon_from_icon_name("edit-find", Gtk::ENTRY_ICON_SECONDARY);
    // Only an activatable icon sends a signal when it is clicked.
    window.Search_Entry->set_icon_activatable(true, Gtk::ENTRY_ICON_SECONDARY);
    window.Search_Entry->set_icon_tooltip_text(
        Orvel_Intl::Translate("Search next mode in list fuzzy matching name or text pattern, e.g. mixo*"),
        Gtk::ENTRY_ICON_SECONDARY);
    Orvel_Tooltips::Set_Tooltip(*window.Search_Entry,
                                "Enter a name or search pattern, wildcards are * and ?, for example whole*. Press Enter to "
                                "activate");
    search->set_mnemonic_widget(*window.Search_Entry);
    window.Search_Box->pack_start(*window.Search_Entry, Gtk::PACK_EXPAND_WIDGET, 0);
}

// The row is packed from the end of the box, so it stays at the bottom although Initialize builds
// it first.
void Build_Buttons(Mode_Dialog_Record& window, Gtk::Box& box) {
    Gtk::ButtonBox* buttons = View_Window::New_Button_Box();
    box.pack_end(*buttons, Gtk::PACK_SHRINK, 0);
    window.Ok_Button = Globals::Stock_Button("gtk-ok");
    // GTK lets a widget become the window's default only when this is set.
    window.Ok_Button->set_can_default(true);
    window.Apply_Button = Globals::Stock_Button("gtk-apply");
    window.Undo_Button = Callback_Support::New_Undo_Button("Undo last current scale changing operation");
    window.Cancel_Button = Globals::Stock_Button("gtk-cancel");
    window.Help_Button = Globals::New_Help_Button("MODE");
    // The order of this list is the order in the row; a new button must be added here as well, or
    // it never enters the window.
    for (Gtk::Button* button :
         {window.Ok_Button, window.Apply_Button, window.Undo_Button, window.Cancel_Button, window.Help_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
}

}  // namespace

Mode_Dialog_Record* Instance() { return The_Window.Get(); }

int Names_Wrap_Width(int window_width, bool show_size, bool show_props) {
    // Multiplying before dividing keeps the precision of whole numbers: 785 gives 549, while
    // dividing first would give 546. A width of 780 gives 546, and 421 with both columns shown.
    int width = window_width * 7 / 10;
    if (show_size) width -= 40;
    if (show_props) width -= 85;
    return width;
}

void Initialize(Mode_Dialog_Record& window) {
    const std::string steps_font = Orvel_Ini::Get_String("Mode_Steps_Font", "");
    View_Window::Prepare(window, "Mode_Dialog_Size", Default_Width, Default_Height);
    const int stored_width = View_Window::Stored_Size("Mode_Dialog_Size", Default_Width, Default_Height).first;

    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    Build_Buttons(window, *box);
    Build_List(window, *box, steps_font, stored_width);
    Build_Labels(window, *box);
    Build_Options(window, *box);
    window.Mode_View->grab_focus();

    View_Window::Place(window, "Mode_Dialog_Pos");
    // The handlers are reached through the record's widget pointers, so all four builders must
    // have run by now.
    Callbacks::Connect_Handlers(window);
    Callbacks::Copy_Clavier = Orvel_Ini::Get_Boolean("Mode_Dialog_Copy_Clavier", false);
    Callbacks::Focus_Clavier = Orvel_Ini::Get_Boolean("Mode_Dialog_Focus_Clavier", false);
    // A size of 0 differs from that of any scale that gets past the check in Show_Dialog, so the
    // next Update refills the new list instead of only showing the selection again.
    Callbacks::List_Size = 0;
    // The connections of a new window start unblocked, and the flag must agree with them.
    Callbacks::Handlers_Blocked = false;
    Callbacks::Last_Row = -1;
    Callbacks::Row_Count = 0;
    // This shows the contents but not the window itself, which appears only when Show_Dialog
    // presents it.
    box->show_all();
}

void Show_Dialog() {
    // The check answers true when the scale is empty, which ends the opening here.
    if (Callback_Support::Check_Not_Empty("First open (File:Open) or create (File:New) a scale", false)) return;
    // The catalogue is examined only when a new window is needed; an open one goes straight to the
    // update and is raised.
    if (!The_Window.Get()) {
        int count = 0;
        try {
            count = Modes::Count();
        } catch (const Persist_Exceptions::INVALID_FILE_DATA&) {
            // A damaged catalogue is emptied for the run: it has no modes to offer.
            count = 0;
        }
        if (count == 0) {
            Callback_Support::Unused_Data_File_Box("modenam.par");
            return;
        }
        Initialize(The_Window.Make());
        // The routine holds no pointer to the window: Callbacks::Update looks up the open one and
        // does nothing when there is none. Its two arguments are not used.
        Globals::Register_Update_Routine("Mode_Dialog_Pkg.Callbacks.Update", [](bool, bool) { Callbacks::Update(); });
    }
    // This also runs for a window that is already open, so raising it brings the list in line with
    // the current scale.
    Callbacks::Update();
    The_Window.Present();
}

void Destroy_Window() {
    Mode_Dialog_Record* window = The_Window.Get();
    if (window == nullptr) return;
    // The closing work stores the window's size, so it needs the window alive.
    Callbacks::Close_Down(*window);
    The_Window.Destroy();
    // By now Instance answers nullptr, so the other window is updated with this one already gone.
    Seven_Dialog_Pkg::Callbacks::Update(true, true);
}

void Close_Window() {
    Mode_Dialog_Record* window = The_Window.Get();
    if (window == nullptr) return;
    Callbacks::Close_Down(*window);
    // The window is closed from now on; its widgets go once the signal that closes it is over.
    Mode_Dialog_Record* gone = The_Window.Release().release();
    // Deletion waits for the main loop, so without this the window would stay visible until then.
    gone->hide();
    // The closure is the sole owner from here on. Deleting at once would destroy the widget whose
    // signal handler is still running; the idle call comes after that handler has returned.
    // Meanwhile Show_Dialog may already make a new window.
    Glib::signal_idle().connect_once([gone] { delete gone; });
    Seven_Dialog_Pkg::Callbacks::Update(true, true);
}

void Initialize_Module() {
    // This must come before the flags are cleared, because closing an open window stores them in
    // the settings and would otherwise store false for each.
    Destroy_Window();
    Callbacks::Copy_Clavier = Callbacks::Focus_Clavier = Callbacks::Show_Size = Callbacks::Show_Props = false;
    Callbacks::List_Size = Callbacks::Row_Count = 0;
    Callbacks::Last_Row = -1;
    Callbacks::Handlers_Blocked = false;
    Callbacks::First_Degree = Callbacks::Step_Count = Callbacks::Reduced_First = 0;
    Callbacks::Note_Text.clear();
    // The steps are indexed from 1, and the upper bound is at least 1, so the array has an element
    // even when the largest mode size is 0.
    Callbacks::Mode_Steps = Modes::Step_Array(1, std::max(Modes::Max_Mode_Size(), 1));
    Window_Registry::Register("Mode_Dialog_Pkg", [] { Show_Dialog(); });
}

}  // namespace Mode_Dialog_Pkg
