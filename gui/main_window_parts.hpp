// The builders of the main window's menus and toolbar, shared by the main window's own sources;
// the context-menu rows (Popup_Row, New_Popup_Item) serve the other windows' context menus too.
#pragma once

#include "gui/main_window.hpp"

namespace Main_Window_Pkg::Parts {

// The nine menus and their submenus, from the menu table, into the menu bar.
void Build_Menus(Main_Window_Record& window);
// Forgets the menu registry (the window is being destroyed).
void Forget_Menus();
// The toolbar, from the toolbar table (the window's Toolbar and its buttons).
void Build_Toolbar(Main_Window_Record& window);
// Connects a menu item's or tool button's signal to an action of the tables: "cmd:" a fixed
// command line, "line:" a composed one, "do:" a handler, "win:" the window of that name (Window_Registry), "Window not available"
// while none is registered.
void Connect_Action(Glib::SignalProxy<void> signal, std::string_view action);
// The accelerator of a key text of the tables ("Shift+Ctrl+O", "F6"): key 0 for an empty text.
struct Accelerator {
    guint key = 0;
    Gdk::ModifierType modifiers = Gdk::ModifierType(0);
};
Accelerator Parse_Keys(std::string_view keys);
// Binds the keys of a table text to the widget's signal in the group, shown beside a menu item's
// label; an empty or unknown key text binds nothing.
void Add_Accelerator(Gtk::Widget& widget, const char* signal, std::string_view keys,
                     const Glib::RefPtr<Gtk::AccelGroup>& group);

// A row of a context menu (command entry, output view, toolbar): its one-character code, its
// label (a stock identifier when Stock_Item), its picture ("stock:" and an identifier, "theme:"
// and an icon name, or a picture of "xpm"), the accelerator shown (GTK's form, "<Control>c"; only
// shown, not bound) and its tooltip.
struct Popup_Row {
    char code;  // '-' for a separator in the command entry's menu
    const char* label;
    bool stock_item;
    const char* image;
    const char* shown_keys;
    const char* tooltip;
};
Gtk::Image* Popup_Row_Image(const Popup_Row& row);
// A menu item of the row: label translated (a stock item's label), picture, shown accelerator.
Gtk::MenuItem* New_Popup_Item(const Popup_Row& row);
// Shows the keys (GTK's form) beside the item's label; an empty text shows none.
void Show_Accelerator(Gtk::MenuItem& item, const char* keys);

}  // namespace Main_Window_Pkg::Parts
