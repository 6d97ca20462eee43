// No window shows a toolkit identifier as text: every window the main menu opens is opened as a
// user opens it, every popup menu that needs no data of the user's is built (each widget's
// popup-menu key, each "Menu" button, the file chooser's Menu inside its own loop), and then every
// label of every window and menu that exists (the main menu and its submenus among them) is read:
// none may begin with "gtk-", the form of a stock identifier that found no label.
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>

#include <glibmm/main.h>

#include <set>
#include <string>
#include <vector>

#include "dialogs/file/open2_dialog.hpp"
#include "gui/main_window.hpp"
#include "support/gui_session.hpp"
#include "support/widget_tree.hpp"

namespace {

struct Menu_Row {
    const char* menu;
    const char* label;
    const char* action;
};

// The rows of the main menu as the program builds it.
const std::vector<Menu_Row>& Menu_Rows() {
    static const std::vector<Menu_Row> rows = {
#define ORVEL_MENU(Menu, Kind, Label, Icon, Keys, Action, Tooltip) {#Menu, Label, Action},
#include "gui/main_window_menu.def"
#undef ORVEL_MENU
    };
    return rows;
}

// Every widget below Widget, itself first; a menu item's submenu counts as its child.
void Walk(Gtk::Widget& widget, std::vector<Gtk::Widget*>& out) { Gui_Test::Walk_Widgets(widget, out, true); }

// Every widget of every toplevel window that exists now (each menu lives in a window of its own).
std::vector<Gtk::Widget*> All_Widgets() {
    std::vector<Gtk::Widget*> out;
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) Walk(*window, out);
    return out;
}

// The labels that show a stock identifier, with the title of their window.
std::set<std::string> Raw_Identifiers() {
    std::set<std::string> found;
    for (Gtk::Widget* widget : All_Widgets())
        if (auto* label = dynamic_cast<Gtk::Label*>(widget); label != nullptr && label->get_text().raw().starts_with("gtk-")) {
            auto* top = dynamic_cast<Gtk::Window*>(label->get_toplevel());
            found.insert(label->get_text().raw() + " in \"" + (top != nullptr ? top->get_title().raw() : std::string()) + "\"");
        }
    return found;
}

// Builds the popup menus that need nothing of the user: the popup-menu key on every widget that
// has a window of its own, and a click on every "Menu" button. The events pumped after each can
// destroy widgets further down the list (a file chooser rebuilds its path bar once its folder is
// read), and gtkmm deletes a managed widget's C++ object then: each widget is held by a reference
// to its toolkit object, which outlives the destruction (no longer realized, it is passed over).
void Build_Popup_Menus(const std::vector<Gtk::Widget*>& widgets) {
    std::vector<GtkWidget*> held;
    held.reserve(widgets.size());
    for (Gtk::Widget* widget : widgets) held.push_back(GTK_WIDGET(g_object_ref(widget->gobj())));
    for (GtkWidget* object : held) {
        if (!gtk_widget_get_realized(object) || !gtk_widget_get_visible(object)) continue;
        Gtk::Widget* widget = Glib::wrap(object);
        if (auto* button = dynamic_cast<Gtk::Button*>(widget); button != nullptr && Gui_Test::Button_Label(*button) == "Menu") {
            button->clicked();
        } else if (widget->get_can_focus()) {
            gboolean handled = FALSE;
            g_signal_emit_by_name(widget->gobj(), "popup-menu", &handled);
        }
        Gui_Test::Pump();
    }
    for (GtkWidget* object : held) g_object_unref(object);
}

// Every menu that the popups left shown goes, with the grab it holds on the pointer and the
// keyboard: the tests after this one meet windows with the server's input.
void Pop_Down_Menus() {
    for (Gtk::Widget* widget : All_Widgets())
        if (auto* menu = dynamic_cast<Gtk::Menu*>(widget); menu != nullptr && menu->get_visible()) menu->popdown();
    Gui_Test::Pump();
    if (GdkDisplay* display = gdk_display_get_default())
        if (GdkSeat* seat = gdk_display_get_default_seat(display)) gdk_seat_ungrab(seat);
    Gui_Test::Pump();
}

class Menu_Labels : public Gui_Session {};

TEST_F(Menu_Labels, No_Window_Or_Menu_Shows_A_Stock_Identifier) {
    int opened = 0;
    for (const Menu_Row& row : Menu_Rows()) {
        if (!std::string_view(row.action).starts_with("win:")) continue;
        Gtk::MenuItem* item = Main_Window_Pkg::Find_Menu_Item(row.menu, row.label);
        ASSERT_NE(item, nullptr) << row.menu << " > " << row.label;
        item->activate();
        Gui_Test::Pump();
        ++opened;
    }
    EXPECT_GE(opened, 100);
    // The main menus are filled when they are first shown.
    for (const Menu_Row& row : Menu_Rows()) ASSERT_NE(Main_Window_Pkg::Find_Menu(row.menu), nullptr) << row.menu;
    // The Scale window has a check item of its own.
    Main_Window_Pkg::Find_Menu_Item("View", "_Scale window")->activate();
    Gui_Test::Pump();
    Build_Popup_Menus(All_Widgets());
    EXPECT_EQ(Raw_Identifiers(), std::set<std::string>());
    Pop_Down_Menus();
}

TEST_F(Menu_Labels, The_File_Choosers_Menu_Shows_No_Stock_Identifier) {
    Gui_Test::Use_The_Programs_File_Chooser();
    bool seen = false;
    std::set<std::string> found;
    // The chooser runs a loop of its own: its menu is built and read from inside that loop, then
    // the chooser is cancelled.
    sigc::connection watch = Glib::signal_timeout().connect(
        [&] {
            for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                // The program's chooser, not a dialog that an earlier test of the process left.
                auto* chooser = dynamic_cast<Open2_Dialog_Pkg::Open_Dialog_Record*>(window);
                if (chooser == nullptr || !chooser->get_mapped()) continue;
                std::vector<Gtk::Widget*> widgets;
                Walk(*chooser, widgets);
                Build_Popup_Menus(widgets);
                found = Raw_Identifiers();
                seen = true;
                for (Gtk::Widget* widget : widgets)
                    if (auto* button = dynamic_cast<Gtk::Button*>(widget); button != nullptr && Gui_Test::Button_Label(*button) == "_Cancel")
                        button->clicked();
                return false;
            }
            return true;
        },
        20);
    Main_Window_Pkg::Find_Menu_Item("File", "O_pen scale...")->activate();
    Gui_Test::Pump();
    watch.disconnect();
    ASSERT_TRUE(seen);
    EXPECT_EQ(found, std::set<std::string>());
}

}  // namespace
