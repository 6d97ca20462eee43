// The main menu bar, built from the menu table (main_window_menu.def), and its tear-off items.
#include <gtkmm/accellabel.h>
#include <gtkmm/separatormenuitem.h>

#include <algorithm>
#include <map>
#include <set>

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

// The menus are filled on first need: a menu's items are made the first time it opens (its
// "show", just before the toolkit sizes and places it), when a lookup asks for them, or when an
// accelerator of one of its items is pressed. Until then each accelerator of the menu is held by
// a stand-in in the accelerator group, so that every accelerator works from the start.
struct Menu_State {
    std::map<std::string, Gtk::Menu*, std::less<>> menus;
    std::set<std::string, std::less<>> filled;
    // Every item in table order (a separator and a tear-off row have none); an item is null
    // until its menu is filled.
    std::vector<Menu_Entry> entries;
    std::vector<int> entry_of_row;  // -1 for a row without an entry
    // The items made before their menu (the check items, which the window uses from the start).
    std::map<std::size_t, Gtk::MenuItem*> made_early;
    // The texts composed when the menus are built ("line:" actions and "=" tooltips), by row.
    std::map<std::size_t, std::string> composed;
    // The stand-ins of the accelerators, by menu, and the group that holds them.
    std::map<std::string, std::vector<GClosure*>, std::less<>> stand_ins;
    Glib::RefPtr<Gtk::AccelGroup> group;
    Main_Window_Record* window = nullptr;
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

// The tooltips that the menu composes when it is built ("=" tooltips).
std::string Composed_Tooltip(std::string_view name) {
    if (name == "Open_Any_Tooltip")
        return Orvel_Intl::Translate("Use any") + " (*.orv, *.kbm, *.cmd, *.mid, *.lst, *.seq, *.exe, *.zip, ..)";
    if (name == "Undo_Tooltip")
        return Orvel_Intl::Translate("Undo last current scale changing operation") + ". " +
               Orvel_Intl::Translate("Number of undo scales:") + Int_Utilities::Image(Scale_Desktop::Undo_Slots());
    return {};
}

bool Composes_Tooltip(const Row& row) { return !row.tooltip.empty() && row.tooltip.front() == '='; }
bool Composes_Line(const Row& row) { return row.action.substr(0, 5) == "line:"; }

void Set_Tooltip(Gtk::Widget& item, const Row& row, std::size_t index) {
    const std::string_view tooltip = row.tooltip;
    if (tooltip.empty()) return;
    if (tooltip.substr(0, 7) == "markup:")
        Orvel_Tooltips::Set_Tooltip_Markup(item, tooltip.substr(7));
    else if (Composes_Tooltip(row)) {
        const std::string& text = State().composed[index];
        if (!text.empty()) Orvel_Tooltips::Set_Tooltip(item, text);
    } else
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
    switch (row.kind) {
        case Kind::Separator: return Gtk::manage(new Gtk::SeparatorMenuItem());
        case Kind::Tearoff: return Gtk::manage(new Gtk::TearoffMenuItem());
        case Kind::Stock: return New_Menu_Item(Globals::Stock_Label(row.label), Globals::Stock_Image(row.label, Gtk::ICON_SIZE_MENU));
        case Kind::Item: return New_Menu_Item(Orvel_Intl::Translate(row.label), Icon_Image(row.icon));
        case Kind::Submenu: {
            auto* item = Gtk::manage(new Gtk::MenuItem(Orvel_Intl::Translate(row.label), true));
            item->set_submenu(*State().menus.find(row.action.substr(4))->second);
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

// An item's action and tooltip; its accelerator is added when it goes into its menu.
void Prepare_Item(Gtk::MenuItem& item, const Row& row, std::size_t index) {
    const bool check_with_own_handler = row.kind == Kind::Check && row.action != "do:On_Toolbar_Toggled";
    if (Composes_Line(row)) {
        const std::string line = State().composed[index];
        item.signal_activate().connect(Callback_Support::Guarded([line] { Callback_Support::Execute_Command(line); }));
    } else if (!check_with_own_handler) {
        Parts::Connect_Action(item.signal_activate(), row.action);
    }
    Set_Tooltip(item, row, index);
}

void Fill_Menu(std::string_view name);

// A stand-in of an accelerator pressed before its item's menu was filled: it fills the menu and
// then does what the item's own accelerator does, activating the item when it can be activated
// (it and the menus above it sensitive).
gboolean On_Stand_In(GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer data) {
    const auto index = static_cast<std::size_t>(GPOINTER_TO_SIZE(data));
    return Callback_Support::Guarded(
        [index] {
            const Row& row = Rows[index];
            Fill_Menu(row.menu);
            const int entry = State().entry_of_row[index];
            Gtk::MenuItem* item = entry < 0 ? nullptr : State().entries[static_cast<std::size_t>(entry)].item;
            if (item == nullptr || !gtk_widget_can_activate_accel(GTK_WIDGET(item->gobj()), g_signal_lookup("activate", GTK_TYPE_MENU_ITEM)))
                return false;
            item->activate();
            return true;
        },
        false)();
}

void Add_Stand_In(std::size_t index) {
    const Parts::Accelerator accelerator = Parts::Parse_Keys(Rows[index].keys);
    if (accelerator.key == 0) return;
    GClosure* closure = g_cclosure_new(G_CALLBACK(On_Stand_In), GSIZE_TO_POINTER(index), nullptr);
    gtk_accel_group_connect(State().group->gobj(), accelerator.key, GdkModifierType(accelerator.modifiers),
                            GtkAccelFlags(0), closure);
    State().stand_ins[Rows[index].menu].push_back(closure);
}

void Remove_Stand_Ins(std::string_view menu) {
    Menu_State& state = State();
    const auto found = state.stand_ins.find(menu);
    if (found == state.stand_ins.end()) return;
    const std::vector<GClosure*> closures = std::move(found->second);
    state.stand_ins.erase(found);
    for (GClosure* closure : closures) gtk_accel_group_disconnect(state.group->gobj(), closure);
}

// Makes the items of the menu (once) and puts them into it, after a tear-off item that may
// already be there.
void Fill_Menu(std::string_view name) {
    Menu_State& state = State();
    if (state.window == nullptr || state.filled.count(name) != 0) return;
    const auto menu = state.menus.find(name);
    if (menu == state.menus.end()) return;
    state.filled.emplace(name);
    // The menu above a submenu first: its item attaches the submenu, so that the submenu's items
    // can be activated only as far as the menus above them can (not while the menus are disabled).
    for (const Row& row : Rows)
        if (row.kind == Kind::Submenu && row.action.substr(4) == name) Fill_Menu(row.menu);
    Remove_Stand_Ins(name);
    for (std::size_t index = 0; index < std::size(Rows); ++index) {
        const Row& row = Rows[index];
        if (row.menu != name) continue;
        Gtk::MenuItem* item = nullptr;
        if (const auto early = state.made_early.find(index); early != state.made_early.end()) {
            item = early->second;
            state.made_early.erase(early);
        } else {
            item = Make_Item(*state.window, row);
            Prepare_Item(*item, row, index);
        }
        Parts::Add_Accelerator(*item, "activate", row.keys, Globals::Accel_Group());
        menu->second->append(*item);
        item->show_all();
        if (const int entry = state.entry_of_row[index]; entry >= 0) state.entries[static_cast<std::size_t>(entry)].item = item;
    }
}

void Fill_All_Menus() {
    for (const Menu_Name& name : Menus) Fill_Menu(name.name);
}

}  // namespace

Gtk::MenuItem* New_Menu_Item(std::string_view label, Gtk::Image* image) {
    auto* item = Gtk::manage(new Gtk::MenuItem());
    auto* box = Gtk::manage(new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL, 6));
    if (image != nullptr) {
        // A theme icon is drawn at the menu's size even when the theme has it only larger (the
        // "edit-clear" of a bare Adwaita is 48 pixels), so the item is as tall as its neighbours.
        if (image->get_storage_type() == Gtk::IMAGE_ICON_NAME) {
            int width = 16, height = 16;
            Gtk::IconSize::lookup(Gtk::ICON_SIZE_MENU, width, height);
            image->set_pixel_size(std::max(width, height));
        }
        box->pack_start(*image, Gtk::PACK_SHRINK, 0);
    }
    auto* text = Gtk::manage(new Gtk::AccelLabel(std::string(label), true));
    text->set_xalign(0.0f);
    text->set_accel_widget(*item);
    text->set_mnemonic_widget(*item);
    box->pack_start(*text, Gtk::PACK_EXPAND_WIDGET, 0);
    item->add(*box);
    return item;
}

const std::vector<Menu_Entry>& Menu_Entries() {
    Fill_All_Menus();
    return State().entries;
}

Gtk::MenuItem* Find_Menu_Item(std::string_view menu, std::string_view label) {
    for (const Menu_Entry& entry : State().entries)
        if (entry.menu == menu && entry.label == label) {
            Fill_Menu(menu);
            return entry.item;
        }
    return nullptr;
}

Gtk::Menu* Find_Menu(std::string_view menu) {
    const auto found = State().menus.find(menu);
    if (found == State().menus.end()) return nullptr;
    Fill_Menu(menu);
    return found->second;
}

void Add_Tearoff_Items() {
    const Menu_State& state = State();
    for (std::size_t i = 0; i < Tearoff_Items.size(); ++i) {
        const auto menu = state.menus.find(Tearoff_Menus[i]);
        if (menu == state.menus.end()) continue;
        Tearoff_Items[i] = Gtk::manage(new Gtk::TearoffMenuItem());
        menu->second->prepend(*Tearoff_Items[i]);
    }
    if (Main_Window != nullptr) Main_Window->Menu_Bar->show_all();
}

void Remove_Tearoff_Items() {
    const Menu_State& state = State();
    for (std::size_t i = 0; i < Tearoff_Items.size(); ++i) {
        if (Tearoff_Items[i] == nullptr) continue;
        if (const auto menu = state.menus.find(Tearoff_Menus[i]); menu != state.menus.end())
            menu->second->set_tearoff_state(false);
        delete Tearoff_Items[i];
        Tearoff_Items[i] = nullptr;
    }
}

namespace Parts {

void Build_Menus(Main_Window_Record& window) {
    Forget_Menus();
    Menu_State& state = State();
    state.window = &window;
    state.group = Globals::Accel_Group();
    for (const Menu_Name& name : Menus) {
        auto* menu = Gtk::manage(new Gtk::Menu());
        menu->set_accel_group(Globals::Accel_Group());
        if (*name.title != '\0') menu->set_title(Orvel_Intl::Translate(name.title));
        // Filled as it opens: "show" comes before the toolkit measures and places the menu.
        menu->signal_show().connect(Callback_Support::Guarded([menu_name = std::string(name.name)] { Fill_Menu(menu_name); }));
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
    for (std::size_t index = 0; index < std::size(Rows); ++index) {
        const Row& row = Rows[index];
        if (Composes_Line(row)) state.composed[index] = Composed_Line(row.action.substr(5));
        if (Composes_Tooltip(row)) state.composed[index] = Composed_Tooltip(row.tooltip.substr(1));
        const bool has_entry = row.kind != Kind::Separator && row.kind != Kind::Tearoff;
        state.entry_of_row.push_back(has_entry ? static_cast<int>(state.entries.size()) : -1);
        if (has_entry) state.entries.push_back(Menu_Entry{row.menu, std::string(row.label), nullptr});
        Add_Stand_In(index);
        if (row.kind == Kind::Check) {
            Gtk::MenuItem* item = Make_Item(window, row);
            Prepare_Item(*item, row, index);
            state.made_early[index] = item;
        }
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
    Menu_State& state = State();
    // The items made early whose menu never opened are in no container.
    for (const auto& [index, item] : state.made_early) delete item;
    for (const Menu_Name& name : Menus) Remove_Stand_Ins(name.name);
    state = Menu_State{};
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
