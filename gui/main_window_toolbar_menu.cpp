// The toolbar's context menu (which buttons and extras it shows, its style, the options), the
// iconifying of the other windows with the main window.
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/radiomenuitem.h>
#include <gtkmm/separatormenuitem.h>

#include <memory>

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_callbacks.hpp"
#include "gui/main_window_parts.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/shown_state.hpp"
#include "gui/window_registry.hpp"

namespace Main_Window_Pkg::Callbacks {

namespace {

using Callback_Support::Guarded;

std::unique_ptr<Gtk::Menu>& Toolbar_Menu() {
    static std::unique_ptr<Gtk::Menu> menu;
    return menu;
}

constexpr const char* Style_Labels[] = {"Buttons with _icons", "Buttons with _text", "_Buttons with icons and text"};

Gtk::CheckMenuItem* Check_Item(Gtk::Menu& menu, char code, const char* label, bool active, const char* tooltip) {
    auto* item = Gtk::manage(new Gtk::CheckMenuItem(Orvel_Intl::Translate(label), true));
    item->set_active(active);
    Orvel_Tooltips::Set_Tooltip(*item, tooltip);
    item->signal_activate().connect(Guarded([code] { On_Toolbar_Menu_Item(code); }));
    menu.append(*item);
    return item;
}

}  // namespace

bool On_Toolbar_Button_Release(const GdkEventButton* event) {
    if (event != nullptr && event->button == 3) Popup_Toolbar_Menu();
    return false;
}

void Popup_Toolbar_Menu() {
    Main_Window_Record& window = *Main_Window;
    auto menu = std::make_unique<Gtk::Menu>();
    Check_Item(*menu, 'A', "Show _all toolbuttons", All_Toolbuttons,
               "Show all available buttons, regardless of the Toolbutton_* orvel.ini entries");
    Check_Item(*menu, 'N', "Show _notation combo", Notation_Combo_Shown, "Show selector for choosing the current notation system");
    Check_Item(*menu, 'F', "Show _search entry", Find_Entry_Shown, "Show entry for searching by name in Orvel's lists");
    menu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
    Gtk::RadioMenuItem::Group group;
    window.Toolbar_Style_Item = nullptr;
    for (int style = 0; style < 3; ++style) {
        auto* item = Gtk::manage(new Gtk::RadioMenuItem(group, Orvel_Intl::Translate(Style_Labels[style]), true));
        item->set_active(style == Toolbar_Style);
        if (style == Toolbar_Style) window.Toolbar_Style_Item = item;
        // Each radio item reports its own activation; only the one that became active acts.
        item->signal_toggled().connect(Guarded([item] {
            if (item->get_active()) On_Toolbar_Menu_Item('i');
        }));
        menu->append(*item);
    }
    menu->append(*Gtk::manage(new Gtk::SeparatorMenuItem()));
    Gtk::MenuItem* options = Parts::New_Popup_Item({'O', "gtk-preferences", true, "", "<Alt>o", ""});
    Orvel_Tooltips::Set_Tooltip(*options, "Change any program settings");
    options->signal_activate().connect(Guarded([] { On_Toolbar_Menu_Item('O'); }));
    menu->append(*options);
    menu->attach_to_widget(*window.Toolbar);
    menu->show_all();
    menu->popup_at_pointer(nullptr);
    window.Toolbar_Popup_Menu = menu.get();
    Toolbar_Menu() = std::move(menu);
}

void On_Toolbar_Menu_Item(char code) {
    Main_Window_Record& window = *Main_Window;
    const bool options_open = Options_Toolbar_Setter && Options_Toolbar_Setter(code, 0, true);
    switch (code) {
        case 'A':
            if (options_open)
                Options_Toolbar_Setter('A', !All_Toolbuttons, false);
            else {
                All_Toolbuttons = !All_Toolbuttons;
                Show_Toolbuttons();
            }
            break;
        case 'N':
            if (options_open)
                Options_Toolbar_Setter('N', !Notation_Combo_Shown, false);
            else {
                Notation_Combo_Shown = !Notation_Combo_Shown;
                Show_Toolbar_Extras();
            }
            break;
        case 'F':
            Find_Entry_Shown = !Find_Entry_Shown;
            Show_Toolbar_Extras();
            break;
        case 'i': {
            int style = Toolbar_Style;
            if (window.Toolbar_Popup_Menu != nullptr)
                for (Gtk::Widget* child : window.Toolbar_Popup_Menu->get_children())
                    if (auto* radio = dynamic_cast<Gtk::RadioMenuItem*>(child); radio != nullptr && radio->get_active())
                        for (int s = 0; s < 3; ++s)
                            if (radio->get_label() == Orvel_Intl::Translate(Style_Labels[s])) style = s;
            Toolbar_Style = style;
            if (options_open)
                Options_Toolbar_Setter('i', style, false);
            else
                Set_Toolbar_Style();
            break;
        }
        case 'O': Window_Registry::Show("Option_Dialog_Pkg", {"1"}); break;
        default: break;
    }
    // A change made here directly is shown by the windows that show the switch.
    if (code != 'O') Shown_State::Refresh();
    if (Toolbar_Menu()) {
        Glib::signal_idle().connect_once([] {
            Toolbar_Menu().reset();
            if (Main_Window != nullptr) {
                Main_Window->Toolbar_Popup_Menu = nullptr;
                Main_Window->Toolbar_Style_Item = nullptr;
            }
        });
    }
}

bool On_Window_State_Event(const GdkEventWindowState* event) {
    // The states that count: the toolkit also reports focus and tiling, which are no change here.
    constexpr int Counted = GDK_WINDOW_STATE_WITHDRAWN | GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_MAXIMIZED |
                            GDK_WINDOW_STATE_STICKY | GDK_WINDOW_STATE_FULLSCREEN | GDK_WINDOW_STATE_ABOVE |
                            GDK_WINDOW_STATE_BELOW;
    const int state = event->new_window_state & Counted;
    // Only a change of the iconified state counts. A maximized (or otherwise placed) window keeps
    // that state while it is iconified and restored, so the other states are not asked to be
    // clear: the dialogs go and come back with a maximized main window too. A withdrawn window
    // (being hidden or closed) takes nothing along.
    if (!Iconify_Dialogs || (state & GDK_WINDOW_STATE_WITHDRAWN) != 0) return false;
    if ((event->changed_mask & GDK_WINDOW_STATE_ICONIFIED) == 0) return false;
    const bool iconified = (state & GDK_WINDOW_STATE_ICONIFIED) != 0;
    for (Gtk::Window* other : Gtk::Window::list_toplevels()) {
        if (other == Main_Window || !other->get_visible() || other->get_type_hint() == Gdk::WINDOW_TYPE_HINT_POPUP_MENU)
            continue;
        if (Iconify_Window)
            Iconify_Window(*other, iconified);
        else if (iconified)
            other->iconify();
        else
            other->deiconify();
    }
    return false;
}

}  // namespace Main_Window_Pkg::Callbacks
