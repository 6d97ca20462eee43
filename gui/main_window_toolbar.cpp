// The main window's toolbar, built from the toolbar table (main_window_toolbar.def), and the
// operations that show its buttons and extras by the settings.
#include <gtkmm/menu.h>
#include <gtkmm/separatortoolitem.h>

#include "settings/orvel_ini.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/toolbar.hpp"

namespace Main_Window_Pkg {

namespace {

struct Tool_Row {
    Gtk::ToolButton* Main_Window_Record::*field;  // nullptr for a separator
    std::string_view icon, label, tooltip, hint, action, setting;
    bool shown_by_default;
};

constexpr Tool_Row Tool_Rows[] = {
#define ORVEL_TOOL(Field, Icon, Label, Tooltip, Hint, Action, Setting, Default) \
    {&Main_Window_Record::Field, Icon, Label, Tooltip, Hint, Action, Setting, Default},
#define ORVEL_TOOL_SEPARATOR() {nullptr, "", "", "", "", "", "", false},
#include "gui/main_window_toolbar.def"
#undef ORVEL_TOOL
#undef ORVEL_TOOL_SEPARATOR
};

Gtk::ToolButton* Make_Button(const Tool_Row& row) {
    Gtk::Image* image = nullptr;
    std::string label = Orvel_Intl::Translate(row.label);
    bool use_underline = false;
    if (row.icon.substr(0, 6) == "stock:") {
        const std::string_view id = row.icon.substr(6);
        image = Globals::Stock_Image(id, Gtk::ICON_SIZE_LARGE_TOOLBAR);
        label = Globals::Stock_Label(id);
        use_underline = true;
    } else if (row.icon.substr(0, 12) == "stock-image:") {
        image = Globals::Stock_Image(row.icon.substr(12), Gtk::ICON_SIZE_LARGE_TOOLBAR);
    } else if (row.icon.substr(0, 6) == "theme:") {
        image = Gtk::manage(new Gtk::Image());
        image->set_from_icon_name(std::string(row.icon.substr(6)), Gtk::ICON_SIZE_LARGE_TOOLBAR);
    } else {
        image = Globals::Image_From_File(row.icon, "xpm");
    }
    // The button gets its label, picture and underline together: a tool button builds its
    // contents again after each of them set one by one. Each button is as wide as its own label,
    // so that the whole row fits the window.
    GObject* object = G_OBJECT(g_object_new(GTK_TYPE_TOOL_BUTTON, "label", label.c_str(), "use-underline", use_underline,
                                            "icon-widget", image == nullptr ? nullptr : image->gobj(), nullptr));
    auto* button = Gtk::manage(Glib::wrap(GTK_TOOL_BUTTON(object)));
    button->set_homogeneous(false);
    const std::string tooltip(row.tooltip);
    if (tooltip.rfind("markup:", 0) == 0)
        button->set_tooltip_markup(Orvel_Intl::Translate(tooltip.substr(7)) + std::string(row.hint));
    else
        Orvel_Tooltips::Set_Tooltip(*button, Orvel_Intl::Translate(tooltip) + std::string(row.hint));
    return button;
}

// The overflow menu's stand-in for the tool item at the end. The toolbar shows its overflow
// arrow only for items that have a menu entry, and a tool item of widgets of its own has none:
// in a window too narrow for them the notation field and the find entry were out of reach, and
// ticking "Show search entry" showed nothing. Their entries: the notation selector, and the
// command line offered with "show items " for the pattern. Built anew each time the toolbar
// asks, after the switches.
constexpr const char* Extras_Proxy_Id = "orvel-toolbar-extras";

bool Make_Extras_Proxy(Gtk::ToolItem& item) {
    using Callback_Support::Guarded;
    std::vector<Gtk::MenuItem*> entries;
    if (Notation_Combo_Shown) {
        auto* notation = Gtk::make_managed<Gtk::MenuItem>(Orvel_Intl::Translate("_Notation system..."), true);
        notation->signal_activate().connect(Guarded([] { Callback_Support::Set_Notation(Main_Window, false); }));
        entries.push_back(notation);
    }
    if (Find_Entry_Shown) {
        auto* find = Gtk::make_managed<Gtk::MenuItem>(Orvel_Intl::Translate("_Search names..."), true);
        find->signal_activate().connect(Guarded([] { Set_Command_Line("show items "); }));
        entries.push_back(find);
    }
    if (entries.empty()) {
        gtk_tool_item_set_proxy_menu_item(item.gobj(), Extras_Proxy_Id, nullptr);
    } else if (entries.size() == 1) {
        entries[0]->show();
        item.set_proxy_menu_item(Extras_Proxy_Id, *entries[0]);
    } else {
        auto* both = Gtk::make_managed<Gtk::MenuItem>(Orvel_Intl::Translate("Notation and search"));
        auto* menu = Gtk::make_managed<Gtk::Menu>();
        for (Gtk::MenuItem* entry : entries) menu->append(*entry);
        menu->show_all();
        both->set_submenu(*menu);
        both->show();
        item.set_proxy_menu_item(Extras_Proxy_Id, *both);
    }
    return true;
}

// The tool item at the end: the notation combo and the find entry, centred vertically.
void Build_Extras(Main_Window_Record& window) {
    using Callback_Support::Guarded;
    auto* item = Gtk::manage(new Gtk::ToolItem());
    auto* outer = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    auto* column = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_VERTICAL, 0));
    auto* row = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 0));
    item->add(*outer);
    outer->pack_start(*column, false, false, 0);
    column->pack_start(*row, true, false, 0);
    window.Toolbar_Extras_Row = row;
    window.Find_Entry = Gtk::manage(new Gtk::Entry());
    window.Find_Entry->set_width_chars(13);
    window.Find_Entry->set_icon_from_icon_name("edit-find", Gtk::ENTRY_ICON_SECONDARY);
    window.Find_Entry->set_icon_activatable(true, Gtk::ENTRY_ICON_SECONDARY);
    window.Find_Entry->signal_activate().connect(Guarded([] { Callbacks::On_Find(); }));
    window.Find_Entry->signal_icon_press().connect(
        Guarded([](Gtk::EntryIconPosition, const GdkEventButton*) { Callbacks::On_Find(); }));
    Orvel_Tooltips::Set_Tooltip(*window.Find_Entry,
                                "Search for a name pattern in one Orvel's lists, wildcards are * and ?, for example: schism*");
    row->pack_start(*window.Find_Entry, true, false, 0);
    item->signal_create_menu_proxy().connect([item] { return Make_Extras_Proxy(*item); }, false);
    window.Toolbar->append(*item);
}

}  // namespace

namespace Parts {

void Build_Toolbar(Main_Window_Record& window) {
    window.Toolbar = Toolbar_Pkg::Gtk_New();
    for (const Tool_Row& row : Tool_Rows) {
        if (row.field == nullptr) {
            window.Toolbar->append(*Gtk::manage(new Gtk::SeparatorToolItem()));
            continue;
        }
        Gtk::ToolButton* button = Make_Button(row);
        window.*row.field = button;
        // "stop": the stop action is one of the entry handlers, connected with them.
        Parts::Connect_Action(button->signal_clicked(), row.action);
        window.Toolbar->append(*button);
    }
    // Stop's own accelerator; the other buttons' hints name the keys of their menu items.
    window.Tool_Stop->add_accelerator("clicked", Globals::Accel_Group(), GDK_KEY_F5, Gdk::ModifierType(0),
                                      Gtk::ACCEL_VISIBLE);
    Build_Extras(window);
}

}  // namespace Parts

void Show_Toolbuttons() {
    Main_Window_Record* window = Main_Window;
    if (window == nullptr) return;
    if (All_Toolbuttons) {
        for (Gtk::Widget* item : window->Toolbar->get_children()) item->show_all();
        if (Toolbar_Shown)
            window->Toolbar->show();
        else
            window->Toolbar->hide();
        Show_Toolbar_Extras();
        return;
    }
    // Only hides: a button that its setting hides stays hidden until every button is shown.
    for (const Tool_Row& row : Tool_Rows) {
        if (row.field == nullptr || row.setting.empty()) continue;
        if (!Orvel_Ini::Get_Boolean(row.setting, row.shown_by_default)) (window->*row.field)->hide();
    }
}

Not_Entry_Pkg::Not_Entry_Record& Notation_Field(Main_Window_Record& window) {
    if (window.Notation_Combo != nullptr) return *window.Notation_Combo;
    Not_Entry_Pkg::Not_Entry_Record* combo = Not_Entry_Pkg::Gtk_New(false);
    Not_Entry_Pkg::Get_Entry(*combo).set_width_chars(6);
    Not_Entry_Pkg::On_Changed(*combo);
    // Made while a prompt waits, it is as insensitive as the menus.
    combo->set_sensitive(window.Menu_Bar->get_sensitive());
    window.Toolbar_Extras_Row->pack_start(*combo, true, false, 0);
    window.Toolbar_Extras_Row->reorder_child(*combo, 0);
    combo->show_all();
    combo->hide();
    window.Notation_Combo = combo;
    return *combo;
}

void Show_Toolbar_Extras() {
    Main_Window_Record* window = Main_Window;
    if (window == nullptr) return;
    if (Notation_Combo_Shown) Notation_Field(*window).show();
    else if (window->Notation_Combo != nullptr) window->Notation_Combo->hide();
    window->Find_Entry->set_visible(Find_Entry_Shown);
    // The overflow menu's stand-in follows the switches.
    if (GtkWidget* item = gtk_widget_get_ancestor(GTK_WIDGET(window->Find_Entry->gobj()), GTK_TYPE_TOOL_ITEM))
        gtk_tool_item_rebuild_menu(GTK_TOOL_ITEM(item));
    window->Toolbar->queue_resize();
}

void Set_Toolbar_Style() {
    Main_Window_Record* window = Main_Window;
    if (window == nullptr) return;
    static constexpr Gtk::ToolbarStyle Styles[] = {Gtk::TOOLBAR_ICONS, Gtk::TOOLBAR_TEXT, Gtk::TOOLBAR_BOTH};
    window->Toolbar->set_toolbar_style(Styles[std::clamp(Toolbar_Style, 0, 2)]);
}

}  // namespace Main_Window_Pkg
