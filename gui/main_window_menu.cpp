// The main menu bar, built from the menu table (main_window_menu.def), and its tear-off items.
#include <gtkmm/accellabel.h>
#include <gtkmm/separatormenuitem.h>

#include <map>

#include "settings/scale_home.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/int_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "gui/xpm_icons.hpp"
#include "desktop/scale_desktop.hpp"

namespace Main_Window_Pkg {

namespace {

enum class Kind { Item, Stock, Check, Submenu, Separator, Tearoff };

struct Row {
    const char* menu;
    Kind kind;
    std::string_view label, icon, keys, action, tooltip;
};

constexpr Row Rows[] = {
#define ORVEL_MENU(Menu, K, Label, Icon, Keys, Action, Tooltip) {#Menu, Kind::K, Label, Icon, Keys, Action, Tooltip},
#include "gui/main_window_menu.def"
#undef ORVEL_MENU
};

// The menus of the bar, in order: label, accelerator (it opens the menu) and menu.
struct Bar_Item {
    const char* label;
    const char* keys;
    const char* menu;
};
constexpr Bar_Item Bar[] = {
    {"_File", "Alt+F", "File"},         {"_Edit", "Alt+E", "Edit"},     {"_Modify", "Alt+M", "Modify"},
    {"Com_bine", "Alt+B", "Combine"},   {"Appro_ximate", "Alt+X", "Approximate"},
    {"_View", "Alt+V", "View"},         {"_Analyse", "Alt+A", "Analyse"}, {"_Tools", "Alt+T", "Tools"},
    {"_Help", "Alt+H", "Help"},
};

// Every menu and its title (shown by a torn-off copy).
struct Menu_Name {
    const char* name;
    const char* title;
};
constexpr Menu_Name Menus[] = {
    {"File", "File Menu"}, {"New", "New Scale Creation"}, {"Edit", ""}, {"Modify", "Modify Scale"},
    {"Combine", ""},       {"Approximate", ""},            {"View", ""}, {"Scale_By", ""},
    {"More_Lists", ""},    {"Plots", ""},                  {"Font_Size", ""}, {"Analyse", ""},
    {"Tools", ""},         {"Help", ""},
};

// The menus that take a tear-off item when the menus are detachable, in this order.
constexpr const char* Tearoff_Menus[] = {"File", "Edit", "Modify", "Combine", "Approximate",
                                         "View", "Analyse", "Tools", "Help", "New"};

struct Menu_State {
    std::map<std::string, Gtk::Menu*, std::less<>> menus;
    std::vector<Menu_Entry> entries;
};

Menu_State& State() {
    static Menu_State state;
    return state;
}

std::string Quoted_Home_File(std::string_view name) { return "\"" + Scale_Home::Home_File(name) + "\""; }

// The command lines that the menu composes when it is built ("line:" actions): they name files
// of this run's home directory and the memory of the first undo slot.
std::string Composed_Line(std::string_view name) {
    if (name == "Assume_Rationals") return "assume " + Quoted_Home_File("intnam.par");
    if (name == "Type_Series") return "type " + Quoted_Home_File("series.par");
    if (name == "Show_Difference_Previous") return "show difference" + Int_Utilities::Image(Scale_Desktop::Scale_Count() + 1);
    if (name == "Browse_Document") return "@browse " + Quoted_Home_File("document.html");
    if (name == "Browse_Hexample") return "@browse " + Quoted_Home_File("hexample.html");
    return {};
}

void Set_Composed_Tooltip(Gtk::Widget& item, std::string_view name) {
    if (name == "Open_Any_Tooltip") {
        Orvel_Tooltips::Set_Tooltip(item, Orvel_Intl::Translate("Use any") +
                                              " (*.orv, *.kbm, *.cmd, *.mid, *.lst, *.seq, *.exe, *.zip, ..)");
    } else if (name == "Undo_Tooltip") {
        Orvel_Tooltips::Set_Tooltip(item, Orvel_Intl::Translate("Undo last current scale changing operation") + ". " +
                                              Orvel_Intl::Translate("Number of undo scales:") +
                                              Int_Utilities::Image(Scale_Desktop::Undo_Slots()));
    }
}

void Set_Tooltip(Gtk::Widget& item, std::string_view tooltip) {
    if (tooltip.empty()) return;
    if (tooltip.substr(0, 7) == "markup:")
        Orvel_Tooltips::Set_Tooltip_Markup(item, tooltip.substr(7));
    else if (tooltip.front() == '=')
        Set_Composed_Tooltip(item, tooltip.substr(1));
    else
        Orvel_Tooltips::Set_Tooltip(item, tooltip);
}

Gtk::Image* Icon_Image(std::string_view icon) {
    if (icon.empty()) return nullptr;
    if (icon.substr(0, 6) == "stock:") return Globals::Stock_Image(icon.substr(6), Gtk::ICON_SIZE_MENU);
    if (icon == "xpm:Intersect_Icon") return Globals::Image_From_Xpm(Xpm_Icons::Intersect_Icon);
    if (icon == "xpm:Union_Icon") return Globals::Image_From_Xpm(Xpm_Icons::Union_Icon);
    if (icon == "xpm:Normalize_Icon") return Globals::Image_From_Xpm(Xpm_Icons::Normalize_Icon);
    const std::size_t slash = icon.find('/');
    if (slash != std::string_view::npos) return Globals::Image_From_File(icon.substr(slash + 1), icon.substr(0, slash));
    return Globals::Image_From_File(icon, "xpm");
}

Gtk::MenuItem* Make_Item(Main_Window_Record& window, const Row& row) {
    const Menu_State& state = State();
    switch (row.kind) {
        case Kind::Separator: return Gtk::manage(new Gtk::SeparatorMenuItem());
        case Kind::Tearoff: return Gtk::manage(new Gtk::TearoffMenuItem());
        case Kind::Stock: return New_Menu_Item(Globals::Stock_Label(row.label), Globals::Stock_Image(row.label, Gtk::ICON_SIZE_MENU));
        case Kind::Item: return New_Menu_Item(Orvel_Intl::Translate(row.label), Icon_Image(row.icon));
        case Kind::Submenu: {
            auto* item = Gtk::manage(new Gtk::MenuItem(Orvel_Intl::Translate(row.label), true));
            item->set_submenu(*state.menus.find(row.action.substr(4))->second);
            return item;
        }
        case Kind::Check: {
            auto* item = Gtk::manage(new Gtk::CheckMenuItem(Orvel_Intl::Translate(row.label), true));
            if (row.action == "do:On_Command_History_Toggled") window.History_Check_Item = item;
            if (row.action == "do:On_Scale_Window_Toggled") window.Scale_Window_Check_Item = item;
            if (row.action == "do:On_Toolbar_Toggled") {
                window.Toolbar_Check_Item = item;
                item->set_active(Toolbar_Shown);
            }
            return item;
        }
    }
    return nullptr;
}

}  // namespace

Gtk::MenuItem* New_Menu_Item(std::string_view label, Gtk::Image* image) {
    auto* item = Gtk::manage(new Gtk::MenuItem());
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    if (image != nullptr) box->pack_start(*image, Gtk::PACK_SHRINK, 0);
    auto* text = Gtk::manage(new Gtk::AccelLabel(std::string(label), true));
    text->set_xalign(0.0f);
    text->set_accel_widget(*item);
    text->set_mnemonic_widget(*item);
    box->pack_start(*text, Gtk::PACK_EXPAND_WIDGET, 0);
    item->add(*box);
    return item;
}

const std::vector<Menu_Entry>& Menu_Entries() { return State().entries; }

Gtk::MenuItem* Find_Menu_Item(std::string_view menu, std::string_view label) {
    for (const Menu_Entry& entry : State().entries)
        if (entry.menu == menu && entry.label == label) return entry.item;
    return nullptr;
}

Gtk::Menu* Find_Menu(std::string_view menu) {
    const auto found = State().menus.find(menu);
    return found == State().menus.end() ? nullptr : found->second;
}

void Add_Tearoff_Items() {
    for (std::size_t i = 0; i < Tearoff_Items.size(); ++i) {
        Gtk::Menu* menu = Find_Menu(Tearoff_Menus[i]);
        if (menu == nullptr) continue;
        Tearoff_Items[i] = Gtk::manage(new Gtk::TearoffMenuItem());
        menu->prepend(*Tearoff_Items[i]);
    }
    if (Main_Window != nullptr) Main_Window->Menu_Bar->show_all();
}

void Remove_Tearoff_Items() {
    for (std::size_t i = 0; i < Tearoff_Items.size(); ++i) {
        if (Tearoff_Items[i] == nullptr) continue;
        if (Gtk::Menu* menu = Find_Menu(Tearoff_Menus[i])) menu->set_tearoff_state(false);
        delete Tearoff_Items[i];
        Tearoff_Items[i] = nullptr;
    }
}

namespace Parts {

void Build_Menus(Main_Window_Record& window) {
    Menu_State& state = State();
    state.menus.clear();
    state.entries.clear();
    for (const Menu_Name& name : Menus) {
        auto* menu = Gtk::manage(new Gtk::Menu());
        menu->set_accel_group(Globals::Accel_Group());
        if (*name.title != '\0') menu->set_title(Orvel_Intl::Translate(name.title));
        state.menus[name.name] = menu;
    }
    window.File_Menu = state.menus["File"];
    window.New_Menu = state.menus["New"];
    window.Edit_Menu = state.menus["Edit"];
    window.Modify_Menu = state.menus["Modify"];
    window.Combine_Menu = state.menus["Combine"];
    window.Approximate_Menu = state.menus["Approximate"];
    window.View_Menu = state.menus["View"];
    window.Analyse_Menu = state.menus["Analyse"];
    window.Tools_Menu = state.menus["Tools"];
    window.Help_Menu = state.menus["Help"];
    for (const Bar_Item& bar : Bar) {
        auto* item = Gtk::manage(new Gtk::MenuItem(Orvel_Intl::Translate(bar.label), true));
        item->set_submenu(*state.menus[bar.menu]);
        Add_Accelerator(*item, "activate", bar.keys, Globals::Accel_Group());
        window.Menu_Bar->append(*item);
    }
    for (const Row& row : Rows) {
        Gtk::MenuItem* item = Make_Item(window, row);
        const bool check_with_own_handler = row.kind == Kind::Check && row.action != "do:On_Toolbar_Toggled";
        if (!check_with_own_handler) Parts::Connect_Action(item->signal_activate(), row.action);
        Add_Accelerator(*item, "activate", row.keys, Globals::Accel_Group());
        state.menus[row.menu]->append(*item);
        Set_Tooltip(*item, row.tooltip);
        if (row.kind != Kind::Separator && row.kind != Kind::Tearoff)
            state.entries.push_back(Menu_Entry{row.menu, std::string(row.label), item});
    }
}

void Connect_Action(Glib::SignalProxy<void> signal, std::string_view action) {
    using Callback_Support::Guarded;
    const std::size_t colon = action.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view kind = action.substr(0, colon);
    std::string_view what = action.substr(colon + 1);
    // "do:" and "win:" may carry arguments after the name: "win:Name:first|second".
    Window_Registry::Arguments arguments;
    if (kind == "do" || kind == "win") {
        const std::size_t end = what.find(':');
        if (end != std::string_view::npos) {
            for (std::string_view rest = what.substr(end + 1);;) {
                const std::size_t bar = rest.find('|');
                arguments.emplace_back(rest.substr(0, bar));
                if (bar == std::string_view::npos) break;
                rest.remove_prefix(bar + 1);
            }
            what = what.substr(0, end);
        }
    }
    if (kind == "cmd" || kind == "line") {
        const std::string line = kind == "cmd" ? std::string(what) : Composed_Line(what);
        signal.connect(Guarded([line] { Callback_Support::Execute_Command(line); }));
    } else if (kind == "do") {
        signal.connect(Guarded([handler = Callbacks::Menu_Handler(what, arguments)] {
            if (handler) handler();
        }));
    } else if (kind == "win") {
        signal.connect(Guarded([window = std::string(what), arguments] { Window_Registry::Show(window, arguments); }));
    }
}

void Forget_Menus() {
    State().menus.clear();
    State().entries.clear();
}

void Add_Accelerator(Gtk::Widget& widget, const char* signal, std::string_view keys,
                     const Glib::RefPtr<Gtk::AccelGroup>& group) {
    const Accelerator accelerator = Parse_Keys(keys);
    if (accelerator.key == 0 || !group) return;
    widget.add_accelerator(signal, group, accelerator.key, accelerator.modifiers, Gtk::ACCEL_VISIBLE);
}

Accelerator Parse_Keys(std::string_view keys) {
    Accelerator accelerator;
    if (keys.empty()) return accelerator;
    unsigned modifiers = 0;
    // The modifiers before the last "+"; the key after it (the key itself may not be "+").
    for (std::size_t plus = keys.find('+'); plus != std::string_view::npos && plus + 1 < keys.size();
         plus = keys.find('+')) {
        const std::string_view modifier = keys.substr(0, plus);
        if (modifier == "Shift") modifiers |= GDK_SHIFT_MASK;
        if (modifier == "Ctrl") modifiers |= GDK_CONTROL_MASK;
        if (modifier == "Alt") modifiers |= GDK_MOD1_MASK;
        keys.remove_prefix(plus + 1);
    }
    accelerator.key = gdk_keyval_from_name(std::string(keys).c_str());
    if (accelerator.key == GDK_KEY_VoidSymbol) accelerator.key = 0;
    accelerator.modifiers = static_cast<Gdk::ModifierType>(modifiers);
    return accelerator;
}

}  // namespace Parts

}  // namespace Main_Window_Pkg
