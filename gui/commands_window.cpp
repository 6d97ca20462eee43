#include "gui/commands_window.hpp"

#include <gtkmm/box.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/separatormenuitem.h>

#include <algorithm>
#include <cmath>

#include "foundation/file_name_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/os_command.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"

namespace Commands_Window_Pkg {

namespace {

using Callback_Support::Guarded;

std::unique_ptr<Commands_Window_Record>& The_Record() {
    static std::unique_ptr<Commands_Window_Record> record;
    return record;
}

int Highlighted = -1;

using Callback_Support::To_Program_Text;

// A list of the record's columns made as GTK's own list store, not as gtkmm's type derived from
// it: every call of the list's model routines (each row's insertion, the view's walk over every
// row when it lets the list go) then runs in GTK alone instead of through gtkmm's wrappers, which
// were most of the cost of a command file's lines going into the history.
Glib::RefPtr<Gtk::ListStore> New_Lines(const Gtk::TreeModelColumnRecord& columns) {
    std::vector<GType> types(columns.types(), columns.types() + columns.size());
    return Glib::wrap(gtk_list_store_newv(static_cast<gint>(types.size()), types.data()));
}

void Put_Appended(Commands_Window_Record& record);

int Count(Commands_Window_Record& record) {
    Put_Appended(record);
    return static_cast<int>(record.Lines->children().size());
}

Gtk::TreeModel::iterator Row_Of(Commands_Window_Record& record, int line) {
    Put_Appended(record);
    return record.Lines->children()[static_cast<unsigned>(line)];
}

void Mark_High(Commands_Window_Record& record, int line, bool high) {
    if (line >= 0 && line < Count(record)) (*Row_Of(record, line))[record.Row.High] = high;
}

void Set_Highlight(Commands_Window_Record& record, int line) {
    if (line == Highlighted) return;
    Mark_High(record, Highlighted, false);
    Highlighted = line;
    Mark_High(record, line, true);
}

bool Has_Selection(Commands_Window_Record& record) { return record.List_View.get_selection()->count_selected_rows() > 0; }

// The selected lines' texts (UTF-8), in order.
std::vector<std::string> Selected_Texts(Commands_Window_Record& record) {
    std::vector<std::string> texts;
    for (const int line : Selected_Lines()) texts.push_back((*Row_Of(record, line))[record.Row.Text].operator Glib::ustring().raw());
    return texts;
}

// The lines as the history's text: each followed by a line feed.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

// The row (from 0) at Y pixels from the top of the row area, or -1 past the rows.
int Row_At(int y) {
    Commands_Window_Record* record = Commands_Window();
    const int height = Row_Height();
    if (record == nullptr || y < 0 || height <= 0) return -1;
    const int row = (y + static_cast<int>(std::lround(record->Scrolled.get_vadjustment()->get_value()))) / height;
    return row < Count(*record) ? row : -1;
}

void Remove_Highlight() {
    if (Commands_Window_Record* record = Commands_Window()) Set_Highlight(*record, -1);
}

void Present_Main_Window() {
    if (Main_Window_Pkg::Main_Window != nullptr) Main_Window_Pkg::Main_Window->present();
}

std::string Entry_Text() {
    return Main_Window_Pkg::Main_Window == nullptr ? std::string() : Main_Window_Pkg::Main_Window->Command_Entry->get_text().raw();
}

// The pointer's y in the list's row area, from an event of any of the view's windows.
int Row_Area_Y(Commands_Window_Record& record, double y_root) {
    Glib::RefPtr<Gdk::Window> rows = record.List_View.get_bin_window();
    if (!rows) return -1;
    int x = 0, y = 0;
    rows->get_origin(x, y);
    return static_cast<int>(std::floor(y_root)) - y;
}

void Build(Commands_Window_Record& record) {
    record.set_title(Orvel_Ini::Get_String("Main_Window_Title", "Orvel") + " " + Orvel_Intl::Translate("Command History"));
    record.set_resizable(true);
    if (Globals::Accel_Group()) record.add_accel_group(Globals::Accel_Group());
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Commands_Window_Size", 600, 180);
    record.set_default_size(width, height);
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Commands_Window_Pos", -1, -1);
    if (x < 0)
        record.move(18, 34);
    else
        record.move(x, y);
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    record.add(*box);
    record.Scrolled.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    record.Scrolled.add(record.List_View);
    box->pack_start(record.Scrolled, Gtk::PACK_EXPAND_WIDGET, 0);
    record.Wait_Label.set_markup("<b>" + Glib::Markup::escape_text(Orvel_Intl::Translate(Scale_Win_Interface::Please_Wait_Text)) + "</b>");
    box->pack_start(record.Wait_Label, Gtk::PACK_SHRINK, 2);
    record.List_View.grab_focus();
    record.Built = true;
}

void Scroll_Later(Commands_Window_Record& record) {
    if (record.Scroll_Pending) return;
    record.Scroll_Pending = true;
    Glib::signal_idle().connect_once([&record] {
        // The record may have gone (the main window's end) before the loop idled.
        if (Commands_Window() != &record) return;
        record.Scroll_Pending = false;
        if (const int rows = Count(record); rows > 0) record.List_View.scroll_to_row(Gtk::TreePath(std::to_string(rows - 1)));
    });
}

// The time that lines coming one after another wait to go into the list together.
constexpr gint64 Put_Interval_Us = 250000;

void Put_Appended(Commands_Window_Record& record) {
    record.Appended_Put.disconnect();
    if (record.Appended.empty()) return;
    std::vector<std::string> lines;
    lines.swap(record.Appended);
    const std::size_t rows = static_cast<std::size_t>(record.Lines->children().size());
    // Many rows at once go in while the view does not follow the list: the view's handling of one
    // inserted row costs far more than its walk over every row when it takes the list again
    // (both are a few rows' worth of GTK's own work per row, the handling some thirty times more).
    const bool apart = lines.size() >= 32 && lines.size() * 16 >= rows;
    std::vector<Gtk::TreePath> selected;
    if (apart) {
        selected = record.List_View.get_selection()->get_selected_rows();
        record.List_View.unset_model();
    }
    // Each row goes in with its text at once: the view learns of one new row, not of a new row and
    // then of its change.
    for (const std::string& line : lines) {
        GtkTreeIter row;
        gtk_list_store_insert_with_values(record.Lines->gobj(), &row, -1, record.Row.Text.index(), line.c_str(), -1);
    }
    if (apart) {
        record.List_View.set_model(record.Lines);
        for (const Gtk::TreePath& path : selected) record.List_View.get_selection()->select(path);
        // The view took the list at its top: it goes to the end before it is drawn again.
        if (record.Built) record.List_View.scroll_to_row(Gtk::TreePath(std::to_string(rows + lines.size() - 1)));
    }
    record.Last_Put = g_get_monotonic_time();
    if (record.Built) Scroll_Later(record);
}

// Lines put in after a quiet moment go in when the main loop next idles; those that follow within
// the interval wait for its end.
void Put_Later(Commands_Window_Record& record) {
    if (record.Appended_Put.connected()) return;
    auto put = Guarded(
        [&record] {
            if (Commands_Window() == &record) Put_Appended(record);
        });
    const gint64 since = g_get_monotonic_time() - record.Last_Put;
    if (since >= Put_Interval_Us)
        record.Appended_Put = Glib::signal_idle().connect([put] {
            put();
            return false;
        });
    else
        record.Appended_Put = Glib::signal_timeout().connect(
            [put] {
                put();
                return false;
            },
            static_cast<unsigned>((Put_Interval_Us - since) / 1000 + 1));
}

}  // namespace

Commands_Window_Record::Commands_Window_Record() {
    Lines = New_Lines(Row);
    List_View.set_name("com_history");
    List_View.set_model(Lines);
    List_View.set_headers_visible(false);
    List_View.set_enable_search(false);
    // Every row as high as the first: the view lays out and draws only the rows on the screen.
    Column.set_sizing(Gtk::TREE_VIEW_COLUMN_FIXED);
    Column.set_expand(true);
    Column.pack_start(Cell, true);
    // Rows as close as the lines of a text: no padding above and below the text and no space
    // between rows.
    Cell.set_padding(Cell.property_xpad(), 0);
    static const Glib::RefPtr<Gtk::CssProvider> no_separator = [] {
        Glib::RefPtr<Gtk::CssProvider> provider = Gtk::CssProvider::create();
        provider->load_from_data("treeview { -GtkTreeView-vertical-separator: 0; }");
        return provider;
    }();
    List_View.get_style_context()->add_provider(no_separator, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    Cell.property_cell_background() = "lightgrey";
    Column.add_attribute(Cell.property_text(), Row.Text);
    Column.add_attribute(Cell.property_cell_background_set(), Row.High);
    List_View.append_column(Column);
    List_View.set_fixed_height_mode(true);
    List_View.get_selection()->set_mode(Gtk::SELECTION_MULTIPLE);
    List_View.set_rubber_banding(true);
    List_View.add_events(Gdk::POINTER_MOTION_MASK | Gdk::POINTER_MOTION_HINT_MASK | Gdk::BUTTON_PRESS_MASK |
                         Gdk::BUTTON_RELEASE_MASK | Gdk::LEAVE_NOTIFY_MASK);
    List_View.drag_dest_set({Gtk::TargetEntry("text/uri-list")}, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY | Gdk::ACTION_MOVE);
    signal_delete_event().connect(Guarded([](GdkEventAny*) { return Callbacks::On_Delete(); }, true));
    signal_leave_notify_event().connect(Guarded(
        [](GdkEventCrossing*) {
            Callbacks::On_Leave();
            return false;
        },
        false));
    List_View.signal_motion_notify_event().connect(
        Guarded(
            [this](GdkEventMotion* event) {
                gdk_event_request_motions(event);
                return Callbacks::On_Motion(Row_Area_Y(*this, event->y_root));
            },
            false),
        false);
    // The list selects the row under a press; a press and release on one row without Shift or
    // Control is a click on that line all the same (it runs the line, as a click on the text did).
    List_View.signal_button_press_event().connect(Guarded(
                                                      [this](GdkEventButton* event) {
                                                          if (event->button == 1) {
                                                              Pressed_Row = Row_At(Row_Area_Y(*this, event->y_root));
                                                              Pressed_Plain = (event->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK)) == 0;
                                                          }
                                                          return event->button == 3;
                                                      },
                                                      false),
                                                  false);
    List_View.signal_button_release_event().connect(
        Guarded(
            [this](GdkEventButton* event) {
                if (event->button == 3) {
                    Callbacks::Popup_Menu(event->button, event->time);
                    return false;
                }
                const int y = Row_Area_Y(*this, event->y_root);
                const bool click = event->button == 1 && Pressed_Plain && Pressed_Row == Row_At(y);
                Pressed_Row = -1;
                return Callbacks::On_Button_Release(event->button, y, click);
            },
            false),
        false);
    List_View.signal_key_press_event().connect(Guarded(
                                                   [this](GdkEventKey* event) {
                                                       if (Callbacks::On_Key_Press(event->keyval, event->state)) return true;
                                                       // Control+C copies the selected lines, as it copied the selected text.
                                                       const bool copy = (event->state & GDK_CONTROL_MASK) != 0 &&
                                                                         (event->keyval == GDK_KEY_c || event->keyval == GDK_KEY_C);
                                                       if (!copy) return false;
                                                       if (Has_Selection(*this)) Callbacks::On_Menu_Item('P');
                                                       return true;
                                                   },
                                                   false),
                                               false);
    List_View.signal_popup_menu().connect(Guarded(
        [] {
            Callbacks::Popup_Menu(0, gtk_get_current_event_time());
            return true;
        },
        true));
    List_View.signal_drag_data_received().connect(Guarded(
        [](const Glib::RefPtr<Gdk::DragContext>& context, int, int, const Gtk::SelectionData& data, guint, guint time) {
            const bool usable = Main_Window_Pkg::Callbacks::Is_Usable_Drop(data);
            context->drag_finish(usable, false, time);
            if (usable) Callbacks::Process_Dropped_Uris(data.get_data_as_string());
        }));
}

Commands_Window_Record* Commands_Window() { return The_Record().get(); }

void Create_Record() {
    The_Record() = std::make_unique<Commands_Window_Record>();
    Highlighted = -1;
}

void Destroy_Record() {
    if (The_Record()) The_Record()->Appended_Put.disconnect();
    The_Record().reset();
    Highlighted = -1;
}

void Show_Window() {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    if (!record->Built) Build(*record);
    Set_Highlight(*record, -1);
    // The wait line is hidden before the window shows: the window is sized and drawn without it.
    record->get_child()->show_all();
    record->Wait_Label.hide();
    record->show();
    // The list's rows already show the left-arrow pointer: the history reads as a list.
    Scroll_To_End();
    Scroll_Later(*record);
}

void Hide_Window() {
    if (Commands_Window_Record* record = Commands_Window(); record != nullptr && record->Built) record->hide();
}

bool Is_Open() {
    Commands_Window_Record* record = Commands_Window();
    return record != nullptr && record->Built && record->get_visible();
}

void Append_Command(std::string_view text) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    std::string line(text);
    for (char& c : line)
        if (c == '\n') c = ' ';
    // The display's characters are counted for the column's width: measuring the text would
    // lay out every line, which the list's fixed rows avoid.
    const std::size_t characters = static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (characters > record->Widest) {
        record->Widest = characters;
        record->Column.set_fixed_width(static_cast<int>(characters + 2) * std::max(1, Globals::Output_Char_Width()));
    }
    record->Appended.push_back(std::move(line));
    Put_Later(*record);
}

void Put_Appended_Lines() {
    if (Commands_Window_Record* record = Commands_Window()) Put_Appended(*record);
}

void Scroll_To_End() {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    Glib::RefPtr<Gtk::Adjustment> scroll = record->Scrolled.get_vadjustment();
    scroll->set_value(scroll->get_upper() - scroll->get_page_size());
}

void Save_Geometry() {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr || !record->Built) return;
    int width = 0, height = 0;
    record->get_size(width, height);
    Orvel_Ini::Set_Integer_Pair("Commands_Window_Size", width, height);
    Callback_Support::Store_Frame_Position(*record, "Commands_Window_Pos");
}

void Show_Wait_Label() {
    if (Commands_Window_Record* record = Commands_Window(); record != nullptr && record->Built) record->Wait_Label.show();
}

void Hide_Wait_Label() {
    if (Commands_Window_Record* record = Commands_Window(); record != nullptr && record->Built) record->Wait_Label.hide();
}

std::string Text() {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return {};
    std::string text;
    Put_Appended(*record);
    for (const Gtk::TreeRow& row : record->Lines->children()) text += row.get_value(record->Row.Text).raw() + '\n';
    return text;
}

int Line_Count() {
    Commands_Window_Record* record = Commands_Window();
    return record == nullptr ? 0 : Count(*record);
}

void Clear() {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    // A new list replaces the old one: the view does not follow the removal of each row.
    record->Appended.clear();
    record->Appended_Put.disconnect();
    record->Lines = New_Lines(record->Row);
    record->List_View.set_model(record->Lines);
    record->Widest = 0;
    Highlighted = -1;
}

int Row_Height() {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr || Count(*record) == 0) return 0;
    Gdk::Rectangle area;
    record->List_View.get_background_area(Gtk::TreePath("0"), record->Column, area);
    return area.get_height();
}

int Line_At_Pointer(int y) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr || y < 0) return -1;
    const double scrolled = record->Scrolled.get_vadjustment()->get_value();
    const int line = Globals::Line_At_Y(y + static_cast<int>(std::lround(scrolled)), Row_Height());
    return line < Count(*record) ? line : -1;
}

std::string Line_Text(int line) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr || line < 0 || line >= Count(*record)) return {};
    return To_Program_Text((*Row_Of(*record, line))[record->Row.Text].operator Glib::ustring().raw());
}

std::vector<int> Selected_Lines() {
    std::vector<int> lines;
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return lines;
    for (const Gtk::TreePath& path : record->List_View.get_selection()->get_selected_rows()) lines.push_back(path[0]);
    std::sort(lines.begin(), lines.end());
    return lines;
}

void Select_Lines(int first, int after_last) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    const Glib::RefPtr<Gtk::TreeSelection> selection = record->List_View.get_selection();
    selection->unselect_all();
    after_last = std::min(after_last, Count(*record));
    if (first >= 0 && first < after_last)
        selection->select(Gtk::TreePath(std::to_string(first)), Gtk::TreePath(std::to_string(after_last - 1)));
}

int Highlighted_Line() { return Highlighted; }

namespace Callbacks {

namespace {

using Row = Main_Window_Pkg::Parts::Popup_Row;

constexpr Row Popup_Rows[] = {
    {'t', "gtk-goto-top", true, "", "<Control>Home", ""},
    {'b', "gtk-goto-bottom", true, "", "<Control>End", ""},
    {'-', "", false, "", "", ""},
    {'A', "gtk-select-all", true, "", "<Control>a", ""},
    {'C', "gtk-clear", true, "", "<Shift>F8", "Clear commands window"},
    {'P', "gtk-copy", true, "", "<Control>c", ""},
    {'U', "_Unselect", false, "unselect.png", "", ""},
    {'-', "", false, "", "", ""},
    {'E', "gtk-execute", true, "", "", ""},
    {'I', "_Insert in command line", false, "terminal.png", "",
     "Copy command to the main window's command line and move the keyboard focus"},
    {'S', "_Save selection to...", false, "theme:document-save-as", "", "Make a command file of the selected commands"},
    {'-', "", false, "", "", ""},
    {'f', "Set _font", false, "font.png", "", ""},
    {'-', "", false, "", "", ""},
    {'x', "E_xecute cmd file...", false, "script.png", "<Shift><Alt>at", "Execute script file with Orvel commands"},
    {'G', "_Jump to command line", false, "terminal.png", "", "Move keyboard focus to the command line"},
    {'L', "_List of commands", false, "stock:gtk-index", "<Control>l", "Explore commands in a tree"},
    {'-', "", false, "", "", ""},
    {'X', "gtk-close", true, "", "", ""},
};

bool Item_Sensitive(char code, Commands_Window_Record& record) {
    Glib::RefPtr<Gtk::Adjustment> scroll = record.Scrolled.get_vadjustment();
    const bool scrollable = scroll->get_upper() - scroll->get_lower() > scroll->get_page_size();
    const bool not_empty = Count(record) > 0;
    const bool has_selection = Has_Selection(record);
    const bool has_line = Highlighted >= 0;
    switch (code) {
        case 't':
        case 'b': return scrollable;
        case 'A':
        case 'C': return not_empty;
        case 'P': return (has_line || has_selection) && not_empty;
        case 'U':
        case 'S': return has_selection;
        case 'E':
        case 'I': return has_line || has_selection;
        default: return true;
    }
}

// The menu counts as closed once its item (if any) has run, so that leaving the window removes
// the highlight again. The menu object itself stays until the next one replaces it: an item's
// handler may still run (a file chooser's loop) when the loop idles.
void Forget_Popup_Later() {
    Glib::signal_idle().connect_once([] {
        Commands_Window_Record* record = Commands_Window();
        if (record == nullptr || !record->Popup_Shown || (record->Popup && record->Popup->get_visible())) return;
        record->Popup_Shown = false;
        Remove_Highlight();
    });
}

// The selected lines that are not empty.
std::vector<std::string> Selected_Pieces(Commands_Window_Record& record) {
    std::vector<std::string> pieces = Selected_Texts(record);
    std::erase(pieces, std::string());
    return pieces;
}

// Removes the selected lines.
void Erase_Selected(Commands_Window_Record& record) {
    const std::vector<int> lines = Selected_Lines();
    if (static_cast<int>(lines.size()) == Count(record)) {
        Clear();
        return;
    }
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) record.Lines->erase(Row_Of(record, *line));
}

}  // namespace

bool On_Motion(int y) {
    Commands_Window_Record* record = Commands_Window();
    if (record != nullptr) Set_Highlight(*record, Line_At_Pointer(y));
    return false;
}

void On_Leave() {
    Commands_Window_Record* record = Commands_Window();
    if (record != nullptr && !record->Popup_Shown) Set_Highlight(*record, -1);
}

bool On_Button_Release(unsigned button, int y, bool click) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return false;
    if (button == 3) {
        Popup_Menu(button, GDK_CURRENT_TIME);
        return false;
    }
    if (button != 1) return false;
    // A click leaves no selection (it replaces the one there was), as a click in a text does.
    if (click) record->List_View.get_selection()->unselect_all();
    if (Has_Selection(*record)) {
        Popup_Menu(button, GDK_CURRENT_TIME);
        Set_Highlight(*record, -1);
        return false;
    }
    const int line = Line_At_Pointer(y);
    if (line < 0) return false;
    Set_Highlight(*record, -1);
    Present_Main_Window();
    Callback_Support::Execute_Command(Line_Text(line));
    return true;
}

bool On_Key_Press(unsigned keyval, unsigned state) {
    if (keyval < 32 || keyval > 32767 || (state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0) return false;
    Scale_Win_Interface::Put_Message("Type commands here", "");
    Present_Main_Window();
    return true;
}

void Process_Dropped_Uris(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string uri(text.substr(start, end - start));
        start = end + 1;
        if (uri.empty() || uri.rfind("file:", 0) != 0) continue;
        std::string file;
        try {
            file = Glib::filename_from_uri(uri);
        } catch (const Glib::Error&) {
            continue;
        }
        const Text_View name(file);
        const bool listed = File_Name_Utilities::Has_Extension(name, "orv", false) ||
                            File_Name_Utilities::Has_Extension(name, "txt", false);
        if (listed || Os_Command::Is_Directory(file)) {
            // Quoted: a blank or a "/" in the name would split it or start a qualifier.
            if (const auto quoted = Callback_Support::Quoted_File_Name(file))
                Callback_Support::Execute_Command((listed ? "type " : "cd ") + *quoted);
        } else {
            Callback_Support::Open_File(file);
        }
    }
}

void Popup_Menu(unsigned button, guint32 time) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    auto menu = std::make_unique<Gtk::Menu>();
    for (const Row& row : Popup_Rows) {
        if (row.code == '-') {
            menu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
            continue;
        }
        Gtk::MenuItem* item = Main_Window_Pkg::Parts::New_Popup_Item(row);
        if (*row.tooltip != '\0') Orvel_Tooltips::Set_Tooltip(*item, row.tooltip);
        item->set_sensitive(Item_Sensitive(row.code, *record));
        item->signal_activate().connect(Guarded([code = row.code] { On_Menu_Item(code); }));
        menu->append(*item);
    }
    menu->signal_deactivate().connect(Guarded([] { Forget_Popup_Later(); }));
    menu->attach_to_widget(record->List_View);
    menu->show_all();
    if (button != 0 || time == GDK_CURRENT_TIME)
        menu->popup_at_pointer(nullptr);
    else
        menu->popup_at_widget(&record->List_View, Gdk::GRAVITY_NORTH_WEST, Gdk::GRAVITY_NORTH_WEST, nullptr);
    record->Popup = std::move(menu);
    record->Popup_Shown = true;
}

void On_Menu_Item(char code) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    const Glib::RefPtr<Gtk::TreeSelection> selection = record->List_View.get_selection();
    const bool has_selection = Has_Selection(*record);
    Glib::RefPtr<Gtk::Adjustment> scroll = record->Scrolled.get_vadjustment();
    switch (code) {
        case 't': scroll->set_value(scroll->get_lower()); break;
        case 'b': scroll->set_value(scroll->get_upper() - scroll->get_page_size()); break;
        case 'A': selection->select_all(); break;
        case 'C':
            if (has_selection) {
                Set_Highlight(*record, -1);
                Erase_Selected(*record);
            } else {
                Clear();
            }
            break;
        case 'P':
            if (!has_selection && Highlighted >= 0) Select_Lines(Highlighted, Highlighted + 1);
            Gtk::Clipboard::get()->set_text(Joined(Selected_Texts(*record)));
            break;
        case 'U':
            Set_Highlight(*record, -1);
            selection->unselect_all();
            break;
        case 'E':
            Use_Lines(false);
            if (Commands_Window() == record) selection->unselect_all();
            break;
        case 'I':
            Present_Main_Window();
            Use_Lines(true);
            break;
        case 'S': {
            Set_Highlight(*record, -1);
            if (!has_selection) break;
            File_Chooser::Request request;
            request.kind = "cmd";
            request.save = true;
            request.parent = record;
            const std::optional<std::string> name = File_Chooser::Select_File(request);
            // The chooser's own loop may have changed the selection: it is read again.
            if (name && Commands_Window() == record && Has_Selection(*record))
                Callback_Support::Save_Text(Joined(Selected_Texts(*record)), *name);
            break;
        }
        case 'f': Window_Registry::Show("Option_Dialog_Pkg", {"6"}); break;
        case 'x': Main_Window_Pkg::Callbacks::On_Execute_Command_File(); break;
        case 'G':
            Scale_Win_Interface::Flush_Output();
            Scale_Win_Interface::Show_Prompt_Line();
            if (Main_Window_Pkg::Main_Window != nullptr) Main_Window_Pkg::Main_Window->Command_Entry->grab_focus();
            Present_Main_Window();
            break;
        case 'L': Window_Registry::Show("Command_Dialog_Pkg"); break;
        case 'X':
            if (Main_Window_Pkg::Main_Window != nullptr) Main_Window_Pkg::Main_Window->History_Check_Item->set_active(false);
            break;
        default: break;
    }
}

void Use_Lines(bool insert) {
    Commands_Window_Record* record = Commands_Window();
    if (record == nullptr) return;
    const int line = Highlighted;
    const bool has_selection = Has_Selection(*record);
    const std::vector<std::string> pieces = Selected_Pieces(*record);
    Set_Highlight(*record, -1);
    if (has_selection) {
        if (pieces.empty()) return;
        if (insert) {
            Main_Window_Pkg::Set_Command_Line(Entry_Text() + pieces.front());
        } else {
            // Each runs to completion, with its refresh, before the next.
            for (const std::string& piece : pieces) Callback_Support::Execute_Command(To_Program_Text(piece));
        }
    } else if (insert) {
        Main_Window_Pkg::Set_Command_Line(Entry_Text() + Scale_Win_Interface::To_Display_Text(Line_Text(line)));
    } else if (line >= 0) {
        Callback_Support::Execute_Command(Line_Text(line));
    }
}

bool On_Delete() {
    if (Main_Window_Pkg::Main_Window != nullptr)
        Main_Window_Pkg::Main_Window->History_Check_Item->set_active(false);
    else
        Hide_Window();
    return true;
}

}  // namespace Callbacks

}  // namespace Commands_Window_Pkg
