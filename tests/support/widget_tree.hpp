// Walks over the widgets of a window as a test reads them: every widget below one, and the label
// a button shows.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/container.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>

#include <string>
#include <vector>

namespace Gui_Test {

// Every widget below Widget, itself first, depth first; with Submenus, a menu item's submenu
// counts as its child.
inline void Walk_Widgets(Gtk::Widget& widget, std::vector<Gtk::Widget*>& out, bool submenus = false) {
    out.push_back(&widget);
    if (auto* item = dynamic_cast<Gtk::MenuItem*>(&widget); submenus && item != nullptr)
        if (Gtk::Menu* submenu = item->get_submenu()) Walk_Widgets(*submenu, out, submenus);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children()) Walk_Widgets(*child, out, submenus);
}

// A button's label: its own, or that of the first label inside it (the program's picture buttons).
inline std::string Button_Label(Gtk::Button& button) {
    if (!button.get_label().empty()) return button.get_label().raw();
    std::vector<Gtk::Widget*> widgets;
    Walk_Widgets(button, widgets);
    for (Gtk::Widget* widget : widgets)
        if (auto* label = dynamic_cast<Gtk::Label*>(widget)) return label->get_label().raw();
    return {};
}

}  // namespace Gui_Test
