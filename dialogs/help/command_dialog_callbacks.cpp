// The List of Commands window's handlers: its buttons, the selection, a row activated and the
// popup menu (built anew each time; its items dispatch on a one-character code).
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/separatormenuitem.h>

#include "dialogs/help/command_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"

namespace Command_Dialog_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;
using Row = Main_Window_Pkg::Parts::Popup_Row;

// Rows hold display text, while help and the interpreter are given program text. Without a
// selection the result is empty.
std::string Program_Command() { return Callback_Support::To_Program_Text(Selected_Command()); }

void Open_Help() { Window_Registry::Show("Help_Dialog_Pkg", {Program_Command()}); }

// Closing from inside a button's own handler: the window goes when the handler has returned.
void Destroy_Later() {
    // An idle call runs once, after the current event is done. Destroy_Window looks the window up
    // itself, so nothing is captured that could be gone by then.
    Glib::signal_idle().connect_once([] { Destroy_Window(); });
}

// The common end of the Insert and Execute buttons: Insert becomes the default again, and leaving
// help mode makes a row activation insert once more. The window is looked up afresh after the
// command has run, and its absence is accepted.
void After_Use() {
    Command_Dialog_Record* window = Instance();
    if (window != nullptr) window->Insert_Button->grab_default();
    Help_Mode = false;
    if (Close_After) Destroy_Later();
}

// The code links a row to its case in On_Menu_Item; a code without a case there does nothing when
// chosen. Rows 'i' and 'h' have no tooltip here because Popup_Menu picks theirs by the selection,
// and '-' gives a separator.
constexpr Row Popup_Rows[] = {
    {'t', "gtk-goto-top", true, "", "<Control>Home", ""},
    {'b', "gtk-goto-bottom", true, "", "<Control>End", ""},
    {'-', "", false, "", "", ""},
    {'i', "_Insert in command line", false, "terminal.png", "", ""},
    {'e', "gtk-execute", true, "", "", "Execute the selected command with the default parameters, if any"},
    {'h', "gtk-help", true, "", "", ""},
    {'H', "Sho_w help", false, "help-contents.png", "", "Show help text for the selected command in main window"},
    {'-', "", false, "", "", ""},
    {'s', "_Show column headers", false, "", "", ""},
    {'c', "_Collapse all", false, "rleft16.png", "", ""},
    {'x', "E_xpand all", false, "rright16.png", "", ""},
    {'X', "Exp_and Set and Show", false, "rright16.png", "", ""},
};

}  // namespace

void On_Insert_Clicked() {
    Use_Command(false);
    After_Use();
}

void On_Execute_Clicked() {
    Use_Command(true);
    After_Use();
}

void On_Close_Clicked() {
    Command_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    // The position is stored only on this path, and before the destruction is queued;
    // Destroy_Window itself stores the size but not the position.
    Callback_Support::Store_Frame_Position(*window, "Command_Dialog_Pos");
    Destroy_Later();
}

void On_Help_Clicked() {
    Open_Help();
    if (Command_Dialog_Record* window = Instance()) window->Help_Button->grab_default();
    // From now on activating a row opens its help, until Insert or Execute is clicked.
    Help_Mode = true;
}

void On_Close_Toggled() { Close_After = !Close_After; }

void On_Selection_Changed() {
    Command_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const bool selected = static_cast<bool>(window->Tree_View.get_selection()->get_selected());
    // This is false without a selection, so Execute is never enabled when Insert is not. It also
    // decides which of the two the Enter key triggers as the default button.
    const bool optional = Parameters_Optional();
    window->Insert_Button->set_sensitive(selected);
    window->Execute_Button->set_sensitive(optional);
    (optional ? window->Execute_Button : window->Insert_Button)->grab_default();
}

void On_Row_Activated() {
    // Help mode stays on here, so the user can activate one row after another and read the help of
    // each.
    if (Help_Mode) {
        Open_Help();
        return;
    }
    Use_Command(false);
    if (Close_After) Destroy_Later();
}

void Popup_Menu() {
    Command_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    const std::string command = Selected_Command();
    const bool selected = static_cast<bool>(window->Tree_View.get_selection()->get_selected());
    auto menu = std::make_unique<Gtk::Menu>();
    for (const Row& row : Popup_Rows) {
        if (row.code == '-') {
            menu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
            continue;
        }
        Gtk::MenuItem* item = nullptr;
        if (row.code == 's') {
            auto* check = Gtk::manage(new Gtk::CheckMenuItem(Orvel_Intl::Translate(row.label), true));
            // Setting the check mark activates the item, so this precedes the connection of
            // On_Menu_Item below; otherwise opening the menu with the headers shown would flip
            // Show_Headers.
            check->set_active(Show_Headers);
            item = check;
        } else {
            item = Main_Window_Pkg::Parts::New_Popup_Item(row);
        }
        switch (row.code) {
            case 'i':
                Orvel_Tooltips::Set_Tooltip(*item, command == "Iterate"
                                                       ? "Make Iterate command with the one given on the command line"
                                                       : "Copy command to the main window's command line and move the keyboard focus");
                item->set_sensitive(selected);
                break;
            case 'e': item->set_sensitive(Parameters_Optional()); break;
            case 'h':
                if (selected)
                    item->set_tooltip_text(Orvel_Intl::Translate("Open help text for ") + command);
                else
                    Orvel_Tooltips::Set_Tooltip(*item, "Open help text for the selected command");
                break;
            default: break;
        }
        // Rows 'i' and 'h' received their tooltip in the switch, which this must not replace.
        if (row.code != 'i' && row.code != 'h' && *row.tooltip != '\0') Orvel_Tooltips::Set_Tooltip(*item, row.tooltip);
        item->signal_activate().connect(Guarded([code = row.code] { On_Menu_Item(code); }));
        menu->append(*item);
    }
    // Attaching ties the menu to the tree's window and screen; a null event then makes GTK use the
    // one being handled.
    menu->attach_to_widget(window->Tree_View);
    menu->show_all();
    menu->popup_at_pointer(nullptr);
    // The record must own the menu, as it stays open after this function returns and would vanish
    // with the local pointer. The assignment also deletes the menu of the previous opening.
    window->Popup = std::move(menu);
}

void On_Menu_Item(char code) {
    Command_Dialog_Record* window = Instance();
    if (window == nullptr) return;
    Glib::RefPtr<Gtk::Adjustment> scroll = window->Scrolled.get_vadjustment();
    Gtk::TreeView& view = window->Tree_View;
    switch (code) {
        case 't': scroll->set_value(scroll->get_lower()); break;
        // The largest value a scroll position can take is the upper end less one page: with an
        // upper end of 1000 and a page of 300 the last page starts at 700.
        case 'b': scroll->set_value(scroll->get_upper() - scroll->get_page_size()); break;
        case 'i': Use_Command(false); break;
        case 'e': Use_Command(true); break;
        case 'h': On_Help_Clicked(); break;
        // Runs the help command through the interpreter, whereas 'h' opens the separate help
        // window.
        case 'H': Callback_Support::Execute_Command("help " + Program_Command()); break;
        case 's':
            Show_Headers = !Show_Headers;
            view.set_headers_visible(Show_Headers);
            break;
        case 'c': view.collapse_all(); break;
        case 'x': view.expand_all(); break;
        case 'X':
            // The flag is tested first because an iterator that was never set names no row to take
            // a path from. The true argument opens the rows below the group as well.
            if (window->Has_Set_Group) view.expand_row(window->Store->get_path(window->Set_Group), true);
            if (window->Has_Show_Group) view.expand_row(window->Store->get_path(window->Show_Group), true);
            break;
        default: break;
    }
}

}  // namespace Command_Dialog_Pkg::Callbacks
