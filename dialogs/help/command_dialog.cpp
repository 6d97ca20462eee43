// The List of Commands window: reading "commands.txt" into the tree, building the window, the
// selected command and what Insert and Execute do with it.
#include "dialogs/help/command_dialog.hpp"

#include <gtkmm/box.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/image.h>

#include <fstream>

#include "foundation/line_reader.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/calc_button.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/tree_view_sizing.hpp"
#include "gui/window_registry.hpp"
#include "gui/window_placement.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"

namespace Command_Dialog_Pkg {

namespace {

using Callback_Support::Guarded;

// The sole owner of the window, created empty at the first call. Initialize fills it and
// Destroy_Window empties it, so a pointer from Instance must not be kept across a return to the
// main loop, where a queued Destroy_Window may run.
std::unique_ptr<Command_Dialog_Record>& The_Window() {
    static std::unique_ptr<Command_Dialog_Record> window;
    return window;
}

void Replace_All(std::string& text, std::string_view what, std::string_view by) {
    // The search goes on behind the inserted text. The spans that replace a bracket contain that
    // bracket themselves, so searching from the old position would find it again and never end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
}

using Callback_Support::To_Program_Text;

// The visible text of the markup (the markup itself when it does not parse).
std::string Visible_Text(const std::string& markup) {
    // Pango allocates this text only when the parse succeeds, so the early return has nothing to
    // free; afterwards it is copied and given back with g_free.
    char* text = nullptr;
    if (!pango_parse_markup(markup.c_str(), -1, 0, nullptr, &text, nullptr, nullptr)) return markup;
    std::string visible(text);
    g_free(text);
    return visible;
}

// The button is managed, so the container it is packed into deletes it. An underscore in the label
// marks the mnemonic, and a null picture gives a button with text only.
Gtk::Button* New_Button(Gtk::Widget* picture, std::string_view label) {
    auto* button = Gtk::manage(new Gtk::Button(Orvel_Intl::Translate(label), true));
    if (picture != nullptr) {
        button->set_image(*picture);
        // Without this the desktop's settings may hide pictures on buttons that have a label.
        button->set_always_show_image(true);
    }
    return button;
}

}  // namespace

// Model_Columns is declared before Store in the class and is therefore built first; with the two
// members swapped, the store would be created from columns that do not exist yet.
Command_Dialog_Record::Command_Dialog_Record() : Store(Gtk::TreeStore::create(Model_Columns)) {}

Command_Dialog_Record* Instance() { return The_Window().get(); }

// The result is a count of characters, usable directly as a cut: "Load/Save x" gives 4, "Load"
// without a separator gives its length, also 4. A tab does not end the word here, so
// Parse_Commands takes the smaller of this and the tab's position.
std::size_t Word_End(std::string_view line) {
    const std::size_t end = line.find_first_of("/ ");
    return end == std::string_view::npos ? line.size() : end;
}

// For "Load\t[a&b]" the text is "[a&b]", which escapes to " [a&amp;b]"; then each bracket is
// wrapped in its own span while "a&amp;b" stays outside and takes the cell's italic style.
std::string Parameter_Markup(std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return {};
    std::string text;
    for (const char c : line.substr(tab + 1))
        if (c != '\t') text += c;
    // Escaping comes before the spans are added, since it would otherwise turn their own angle
    // brackets into visible text.
    std::string markup = " " + Glib::Markup::escape_text(Scale_Win_Interface::To_Display_Text(text)).raw();
    // A tab, not a blank, inside the span keeps the blank-separated words whole.
    Replace_All(markup, "]", "<span\tstyle=\"normal\">]</span>");
    // Neither span contains the other kind of bracket, so this pass leaves the spans of the pass
    // before it whole.
    Replace_All(markup, "[", "<span\tstyle=\"normal\">[</span>");
    return markup;
}

namespace {

// The command of a row's line, up to Cut, as shown.
std::string Command_Text(std::size_t cut, std::string_view line) {
    // The cut is a position in the line as read, so it is applied before the conversion to display
    // text and not to its result.
    return Scale_Win_Interface::To_Display_Text(line.substr(0, std::min(cut, line.size())));
}

// A new last row below Parent (the top level for none) with both its columns in one step: a row
// set column by column tells the store's followers of each change.
GtkTreeIter Append_Row(GtkTreeStore* store, GtkTreeIter* parent, std::size_t cut, std::string_view line) {
    // Both strings are named so that the pointers passed below stay valid during the call; the
    // store makes its own copies.
    const std::string command = Command_Text(cut, line);
    const std::string parameters = Parameter_Markup(line);
    GtkTreeIter row;
    // The position -1 appends the row. The numbers 0 and 1 are the columns in the order in which
    // Columns adds them, so a change of that order must be repeated here; the last -1 ends the
    // list.
    gtk_tree_store_insert_with_values(store, &row, parent, -1, 0, command.c_str(), 1, parameters.c_str(), -1);
    return row;
}

}  // namespace

void Set_Row(std::size_t cut, const Gtk::TreeRow& row, std::string_view line) {
    // Every window's store has these columns.
    static const Columns columns;
    row[columns.Command] = Command_Text(cut, line);
    row[columns.Parameters] = Parameter_Markup(line);
}

// Nothing here touches a widget: the result is plain data, which Read_Commands turns into rows.
// Rows are added to the tree as they are read, so an exception from Get_Line leaves the earlier
// ones in place.
void Parse_Commands(std::istream& file, Command_Tree& tree) {
    bool new_group = true;
    std::string whole;
    while (Line_Reader::Get_Line(file, whole, "commands.txt")) {
        // A long line is handled in pieces of Line_Piece characters, each a line of its own.
        for (std::size_t start = 0; start < whole.size() || (start == 0 && whole.empty()); start += Line_Piece) {
            // A line of 300 characters gives pieces starting at 0, 132 and 264, the last 36 long.
            // The loop's second condition lets an empty line in once, so that it can end the group
            // below.
            const std::string_view line = std::string_view(whole).substr(start, Line_Piece);
            if (line.empty()) {
                new_group = true;
                break;
            }
            // Each piece is judged by its own first character, and a skipped one leaves new_group
            // as it was.
            if (line.front() == '!') continue;
            // A failed find gives the largest possible value, so the smaller of the two is the
            // line's length when there is no tab, and the whole piece is then the command.
            const std::size_t tab = std::min(line.find('\t'), line.size());
            // The other branch calls back() on the groups, which needs at least one; this
            // condition guarantees it.
            if (new_group || tree.groups.empty()) {
                new_group = false;
                const std::size_t end = Word_End(line);
                // The tab limits the verb when the first blank lies among the parameters: in
                // "Load\tfile name" Word_End gives 9 and the tab is at 4, so the row shows "Load".
                // The reference is valid only until another group is added, since the vector may
                // then move its elements.
                Command_Row& group = tree.groups.emplace_back(Command_Row{std::string(line), std::min(end, tab), {}});
                // The group's row shows only the verb, so the full variant on the same line needs
                // a row of its own: "Load/Save x\tname" gives the group "Load" (cut 4) and the
                // child "Load/Save x" (cut 11).
                if (line.find('/') != std::string_view::npos && line.front() != '@')
                    group.children.push_back({std::string(line), tab, {}});
                if (end > 3 && line.substr(0, 3) == "Set")
                    tree.set_group = tree.groups.size() - 1;
                else if (end > 4 && line.substr(0, 4) == "Show")
                    tree.show_group = tree.groups.size() - 1;
            } else {
                tree.groups.back().children.push_back({std::string(line), tab, {}});
            }
        }
    }
}

// Parsing finishes, or fails, before the first row reaches the store. Both outcomes run the same
// fill, and the exception then goes on to Load_Commands, which reports it.
void Read_Commands(Command_Dialog_Record& window, std::istream& file) {
    Command_Tree tree;
    // The rows read before an overlong line are shown too.
    const auto fill = [&window, &tree] {
        Glib::RefPtr<Gtk::TreeStore> store = window.Store;
        Gtk::TreeView& view = window.Tree_View;
        // Filled apart from the view, which otherwise follows every row added, then its columns
        // fitted to the rows shown (the rows are of one height). The view forgets its search
        // column with its model.
        const int search = view.get_search_column();
        // The window's own reference keeps the store alive while the view has no model.
        view.unset_model();
        for (std::size_t g = 0; g < tree.groups.size(); ++g) {
            const Command_Row& group = tree.groups[g];
            GtkTreeIter row = Append_Row(store->gobj(), nullptr, group.cut, group.line);
            // The parent's iterator stays valid while children are added below it, as a tree
            // store's iterators persist until their row is removed.
            for (const Command_Row& child : group.children) Append_Row(store->gobj(), &row, child.cut, child.line);
            // An empty optional equals no index, so a file without such a group leaves the flag
            // false.
            if (tree.set_group == g) {
                // Kept for the menu's "Expand Set and Show", which runs long after the local tree
                // is gone. The iterator is usable as long as the row stays in the store, and the
                // flag tells whether it was ever set.
                window.Set_Group = Gtk::TreeIter(GTK_TREE_MODEL(store->gobj()), &row);
                window.Has_Set_Group = true;
            } else if (tree.show_group == g) {
                window.Show_Group = Gtk::TreeIter(GTK_TREE_MODEL(store->gobj()), &row);
                window.Has_Show_Group = true;
            }
        }
        // The model goes back first: setting it resets the search column, and the columns can only
        // be fitted to rows the view has.
        view.set_model(store);
        view.set_search_column(search);
        Tree_View_Sizing::Fit_Columns(view, Tree_View_Sizing::Rows::Fixed_Height);
    };
    try {
        Parse_Commands(file, tree);
    } catch (const Line_Reader::Line_Too_Long&) {
        // The rows must be shown before the exception leaves, because the tree that holds them
        // dies with this call.
        fill();
        throw;
    }
    fill();
}

// Assigning a new record would destroy an open window, so Load_Commands calls this only when
// Instance gives none. Widgets are built and given their starting state first, and the handlers
// are connected at the end, so that building does not set them off.
void Initialize() {
    The_Window() = std::make_unique<Command_Dialog_Record>();
    Command_Dialog_Record& window = *The_Window();
    Close_After = Orvel_Ini::Get_Boolean("Command_Close_Dialog", false);
    Show_Headers = Orvel_Ini::Get_Boolean("Command_Show_Headers", false);
    const std::string family = Orvel_Ini::Get_String("Command_List_Font", "Verdana");

    window.set_title(Orvel_Intl::Translate("List of Commands"));
    window.set_resizable(true);
    if (Globals::Accel_Group()) window.add_accel_group(Globals::Accel_Group());
    const auto [width, height] = Orvel_Ini::Get_Integer_Pair("Command_Dialog_Size", 650, 800);
    window.set_default_size(width, height);
    const auto [x, y] = Orvel_Ini::Get_Integer_Pair("Command_Dialog_Pos", -1, -1);
    // Only x decides: the default of -1, used when no position is stored, places the window at the
    // pointer.
    if (x < 0)
        Window_Placement::At_Pointer(window);
    else
        Window_Placement::At_Position(window, x, y);
    // The frame's close box destroys the window as the Close button does, without the position.
    window.signal_delete_event().connect(Guarded(
        [](GdkEventAny*) {
            // The window is still delivering this event, so its destruction waits until the main
            // loop is idle. Returning true keeps GTK from destroying it in the meantime.
            Glib::signal_idle().connect_once([] { Destroy_Window(); });
            return true;
        },
        true));

    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    window.add(*box);
    auto* buttons = Gtk::manage(new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL));
    buttons->set_layout(Gtk::BUTTONBOX_START);
    buttons->set_spacing(25);
    buttons->set_border_width(6);
    box->pack_start(*buttons, Gtk::PACK_SHRINK, 0);

    window.Insert_Button = New_Button(Globals::Image_From_File("terminal24.png"), "_Insert");
    // Insert and Execute start insensitive, as no row is selected yet; On_Selection_Changed
    // enables them.
    window.Insert_Button->set_sensitive(false);
    window.Insert_Button->set_can_default(true);
    Orvel_Tooltips::Set_Tooltip(*window.Insert_Button, "Copy command to the main window's command line and move the keyboard focus");
    window.Execute_Button = Globals::Stock_Button("gtk-execute");
    window.Execute_Button->set_sensitive(false);
    window.Execute_Button->set_can_default(true);
    Orvel_Tooltips::Set_Tooltip(*window.Execute_Button, "Execute the selected command with the default parameters, if any");
    window.Close_Button = Globals::Stock_Button("gtk-close");
    window.Help_Button = Globals::Stock_Button("gtk-help");
    window.Help_Button->set_can_default(true);
    Orvel_Tooltips::Set_Tooltip(*window.Help_Button, "Select a command, then click to get help for it. See also context menu in list");
    for (Gtk::Button* button : {window.Insert_Button, window.Execute_Button, window.Close_Button, window.Help_Button})
        buttons->pack_start(*button, Gtk::PACK_SHRINK, 0);
    // A widget can take the default only when it has can_default set and is already inside a
    // window, so this follows the packing.
    window.Insert_Button->grab_default();

    window.Scrolled.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    window.Scrolled.add(window.Tree_View);
    box->pack_start(window.Scrolled, Gtk::PACK_EXPAND_WIDGET, 0);

    Gtk::TreeView& view = window.Tree_View;
    view.set_model(window.Store);
    view.set_rules_hint(false);
    view.set_enable_search(true);
    view.set_search_column(window.Model_Columns.Command);
    view.set_headers_visible(Show_Headers);
    auto* command_cell = Gtk::manage(new Gtk::CellRendererText());
    auto* parameter_cell = Gtk::manage(new Gtk::CellRendererText());
    for (Gtk::CellRendererText* cell : {command_cell, parameter_cell}) {
        cell->property_ypad() = 0;
        cell->set_fixed_height_from_font(-1);
        cell->property_family() = family;
    }
    parameter_cell->property_style() = Pango::STYLE_ITALIC;
    window.Command_Column = Gtk::manage(new Gtk::TreeViewColumn());
    window.Command_Column->pack_start(*command_cell, true);
    // The command is bound to the plain text property, so it needs no escaping; the parameters are
    // bound to the markup property below, which is why Parameter_Markup must escape them.
    window.Command_Column->add_attribute(command_cell->property_text(), window.Model_Columns.Command);
    window.Parameters_Column = Gtk::manage(new Gtk::TreeViewColumn());
    window.Parameters_Column->pack_start(*parameter_cell, true);
    window.Parameters_Column->add_attribute(parameter_cell->property_markup(), window.Model_Columns.Parameters);
    window.Command_Header = Globals::New_Label("Command");
    Orvel_Tooltips::Set_Tooltip(*window.Command_Header, "Enter commands in the main window's command line");
    window.Parameters_Header = Globals::New_Label("Parameters");
    Orvel_Tooltips::Set_Tooltip(*window.Parameters_Header, "Parameters between [ ] are optional");
    window.Command_Column->set_widget(*window.Command_Header);
    window.Parameters_Column->set_widget(*window.Parameters_Header);
    // The header labels are shown one by one because the window's show_all does not reach widgets
    // set as column headers.
    window.Command_Header->show();
    window.Parameters_Header->show();
    for (Gtk::TreeViewColumn* column : {window.Command_Column, window.Parameters_Column}) {
        column->set_resizable(true);
        view.append_column(*column);
    }

    auto* bottom = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    box->pack_start(*bottom, Gtk::PACK_SHRINK, 1);
    auto* close_icon = Gtk::manage(new Gtk::Image());
    close_icon->set_from_icon_name("window-close", Gtk::ICON_SIZE_MENU);
    bottom->pack_start(*close_icon, Gtk::PACK_SHRINK, 1);
    window.Close_Check = Gtk::manage(new Gtk::CheckButton(Orvel_Intl::Translate("Close _dialog afterwards"), true));
    window.Close_Check->set_active(Close_After);
    Orvel_Tooltips::Set_Tooltip(*window.Close_Check, "Close this window after execute or insert");
    bottom->pack_start(*window.Close_Check, Gtk::PACK_SHRINK, 0);
    window.Menu_Button = Gtk::manage(new Gtk::Button());
    window.Menu_Button->set_image(*Globals::Image_From_File("menulist.png"));
    window.Menu_Button->set_relief(Gtk::RELIEF_NONE);
    window.Menu_Button->set_tooltip_text(Orvel_Intl::Translate("Open dialog menu") + "  Shift+F10");
    bottom->pack_end(*window.Menu_Button, Gtk::PACK_SHRINK, 0);

    window.Insert_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Insert_Clicked(); }));
    window.Execute_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Execute_Clicked(); }));
    window.Close_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Close_Clicked(); }));
    window.Help_Button->signal_clicked().connect(Guarded([] { Callbacks::On_Help_Clicked(); }));
    // On_Close_Toggled flips Close_After without looking at the box. The signal is therefore
    // connected after set_active, whose own toggle would otherwise leave the box and the variable
    // opposite.
    window.Close_Check->signal_toggled().connect(Guarded([] { Callbacks::On_Close_Toggled(); }));
    window.Menu_Button->signal_clicked().connect(Guarded([] { Callbacks::Popup_Menu(); }));
    view.get_selection()->signal_changed().connect(Guarded([] { Callbacks::On_Selection_Changed(); }));
    view.signal_row_activated().connect(
        Guarded([](const Gtk::TreeModel::Path&, Gtk::TreeViewColumn*) { Callbacks::On_Row_Activated(); }));
    view.signal_button_release_event().connect(Guarded(
        [](GdkEventButton* event) {
            // Other buttons return false and go on to further handling; the right button ends
            // here.
            if (event->button != 3) return false;
            Callbacks::Popup_Menu();
            return true;
        },
        false));
    // This signal is the keyboard's way to the menu, Shift+F10 or the Menu key, and returning true
    // reports it as handled.
    view.signal_popup_menu().connect(Guarded(
        [] {
            Callbacks::Popup_Menu();
            return true;
        },
        true));
    view.grab_focus();
}

// The file is opened before Initialize, so a missing one leaves no empty window behind. The window
// is shown only after the rows are in and the columns fitted.
void Load_Commands() {
    if (Command_Dialog_Record* window = Instance()) {
        Callback_Support::Present_Window(*window);
        return;
    }
    const std::string name = Scale_Home::Home_File("commands.txt");
    // Binary mode hands the line reader the file's bytes without any translation of line ends.
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        Callback_Support::File_Not_Found_Box("commands.txt");
        return;
    }
    Initialize();
    Command_Dialog_Record& window = *Instance();
    try {
        Read_Commands(window, file);
    } catch (const Line_Reader::Line_Too_Long&) {
        // What was read so far is shown.
        Scale_Win_Interface::Put_Error(Line_Reader::Too_Long_Text("commands.txt"), "");
    }
    window.show_all();
}

// The text is in display form, as stored in the row; callers that run it or pass it on as a
// command convert it with To_Program_Text first. No window and no selection both give an empty
// string.
std::string Selected_Command() {
    Command_Dialog_Record* window = Instance();
    if (window == nullptr) return {};
    Gtk::TreeIter row = window->Tree_View.get_selection()->get_selected();
    return row ? Glib::ustring((*row)[window->Model_Columns.Command]).raw() : std::string();
}

// The visible text " [a] [b]" gives true, as both words hold a bracket; " [a] b" gives false at
// "b". Without parameters the loop does not run and the result is true, so a bare command can be
// executed.
bool Parameters_Optional() {
    Command_Dialog_Record* window = Instance();
    if (window == nullptr) return false;
    Gtk::TreeIter row = window->Tree_View.get_selection()->get_selected();
    if (!row) return false;
    std::string text = To_Program_Text(Visible_Text(Glib::ustring((*row)[window->Model_Columns.Parameters]).raw()));
    if (text.size() > 128) text.resize(128);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        // A word of no length, such as the one before the leading blank that Parameter_Markup
        // adds, is passed over and not taken as a required parameter.
        if (end > start && text.substr(start, end - start).find('[') == std::string::npos) return false;
        start = end + 1;
    }
    return true;
}

// Works on a copy of the selected command, so nothing here depends on the list window once the
// copy is made. Execute empties the command line and runs the command; Insert only prepares the
// line for the user to complete.
void Use_Command(bool execute) {
    const std::string command = Selected_Command();
    Main_Window_Pkg::Main_Window_Record* main = Main_Window_Pkg::Main_Window;
    if (main != nullptr) Callback_Support::Present_Window(*main);
    if (execute) {
        Main_Window_Pkg::Set_Command_Line("");
        Callback_Support::Execute_Command(To_Program_Text(command));
        return;
    }
    std::string line;
    // The "@" gets no blank after it, so what the user types next joins it directly.
    if (command == "@")
        line = "@";
    else if (command.rfind("Iterate", 0) == 0)
        line = command + " \"" + (main != nullptr ? main->Command_Entry->get_text().raw() : std::string()) + "\" ";
    else if (command.rfind("Spawn", 0) == 0)
        line = command + " \"\"";
    else
        line = command + " ";
    Main_Window_Pkg::Set_Command_Line(line);
}

// Must not run inside a handler of the window's own widgets, as the reset deletes them; such
// handlers queue it for idle time. If it was queued twice, the second call finds no window and
// returns.
void Destroy_Window() {
    Command_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    int width = 0, height = 0;
    // The size is asked for while the window still exists. The two switches come from the
    // program-wide variables, which the handlers keep up to date.
    window->get_size(width, height);
    Orvel_Ini::Set_Integer_Pair("Command_Dialog_Size", width, height);
    Orvel_Ini::Set_Boolean("Command_Close_Dialog", Close_After);
    Orvel_Ini::Set_Boolean("Command_Show_Headers", Show_Headers);
    The_Window().reset();
}

Gtk::Button* New_List_Button() {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New("_List...", "gtk-index", true);
    // The List of Chords opened from here does not start sounding: its second argument sets its
    // Play off when the window is closed.
    button->signal_clicked().connect(Guarded([] { Window_Registry::Show("Chord_Play_Dialog_Pkg", {"1", "1"}); }));
    return button;
}

// The registry gets the opening function, so showing the window by this name either presents the
// open one or reads the file into a new one.
void Install() { Window_Registry::Register("Command_Dialog_Pkg", [] { Load_Commands(); }); }

}  // namespace Command_Dialog_Pkg
