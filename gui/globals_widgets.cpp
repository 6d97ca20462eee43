// The Help and Stop buttons that dialogs carry, the fonts of drawings and widgets, and the
// screen's width.
#include <gdk/gdk.h>

#include <cmath>

#include "foundation/control_c.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/calc_button.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/linked_velocity.hpp"
#include "gui/main_window.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/window_registry.hpp"
#include "settings/orvel_ini.hpp"
#include "sound/scale_sound.hpp"

namespace Globals {

Gtk::Button* Stock_Button(std::string_view stock_id) {
    auto* button = Gtk::manage(new Gtk::Button(Stock_Label(stock_id), true));
    if (Gtk::Image* picture = Stock_Image(stock_id, Gtk::ICON_SIZE_BUTTON)) {
        button->set_image(*picture);
        // Without this GTK may leave the picture out, as its settings can hide images on buttons
        // that have a label.
        button->set_always_show_image(true);
    }
    return button;
}

namespace {

void Connect_Help(Gtk::Button& button, std::string_view subject) {
    Orvel_Tooltips::Set_Tooltip(button, subject);
    // The handler may hold the button by reference because it is connected to that button's own
    // signal and goes away with it.
    button.signal_clicked().connect(Callback_Support::Guarded([&button] { On_Help_Clicked(button); }));
}

}  // namespace

Gtk::Button* New_Help_Button(std::string_view subject) {
    Gtk::Button* button = Stock_Button("gtk-help");
    Connect_Help(*button, subject);
    return button;
}

Gtk::Button* New_Help_Text_Button(std::string_view subject) {
    std::string label = Stock_Label("gtk-help");
    // This button is made without mnemonics, so an underscore would be shown as a character:
    // "_Help" has to become "Help".
    std::erase(label, '_');
    auto* button = Gtk::manage(new Gtk::Button(label));
    Connect_Help(*button, subject);
    return button;
}

// The topic is read back from the tooltip at the time of the click, so changing a help button's
// tooltip changes the help it asks for.
void On_Help_Clicked(Gtk::Button& button) { Window_Registry::Show("Help_Dialog_Pkg", {button.get_tooltip_text().raw()}); }

namespace {

// The mark of a window's own Stop button.
constexpr const char* Stop_Button_Key = "orvel-stop-button";

}  // namespace

Gtk::Button* New_Stop_Button(std::string_view tooltip) {
    Gtk::Button* button = Stock_Button("gtk-stop");
    Orvel_Tooltips::Set_Tooltip(*button, tooltip);
    button->signal_clicked().connect(Callback_Support::Guarded([] { On_Stop_Clicked(); }));
    // Holds_Stop_Button looks for this mark; the 1 serves just as a pointer that is not null.
    g_object_set_data(G_OBJECT(button->gobj()), Stop_Button_Key, GINT_TO_POINTER(1));
    return button;
}

// Searches depth first and stops at the first marked button. A hidden widget ends the search of
// its whole branch, so a Stop button inside a hidden box does not count.
bool Holds_Stop_Button(Gtk::Widget& widget) {
    if (!widget.get_visible()) return false;
    if (g_object_get_data(G_OBJECT(widget.gobj()), Stop_Button_Key) != nullptr) return true;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Holds_Stop_Button(*child)) return true;
    return false;
}

void On_Stop_Clicked() { Control_C::Request_Break(); }

Gtk::Button* New_Sound_Button(std::string_view label) {
    Gtk::Button* button = Calc_Button_Pkg::Gtk_New(label, "propsound.png");
    button->set_tooltip_text(Orvel_Intl::Translate("Change MIDI sound settings, output device and playing mode") + "  Ctrl+G");
    button->signal_clicked().connect(Callback_Support::Guarded([] { Window_Registry::Show("Sound_Dialog_Pkg"); }));
    return button;
}

// One adjustment shared by all callers, created at the first call from the current default
// velocity. The page size is 0 because GTK limits the value to the upper bound less the page size;
// with a page of 10, 127 could not be reached.
Glib::RefPtr<Gtk::Adjustment> Velocity_Adjustment() {
    static Glib::RefPtr<Gtk::Adjustment> velocity;
    if (!velocity) {
        velocity = Gtk::Adjustment::create(Scale_Sound::Default_Velocity(), 0, 127, 1, 10, 0);
        velocity->signal_value_changed().connect(Callback_Support::Guarded([] {
            Scale_Sound::Set_Default_Velocity(static_cast<int>(std::lround(velocity->get_value())));
        }));
    }
    return velocity;
}

// GTK signals a change only when the value differs, so going to 0 and back makes the listeners run
// again. At 80 they see 0 and then 80, and the default velocity passes through 0 on the way.
void Refresh_Velocity() {
    Glib::RefPtr<Gtk::Adjustment> a = Velocity_Adjustment();
    const double v = a->get_value();
    a->set_value(0);
    a->set_value(v);
}

// Gives a caller its own adjustment, kept equal to the shared one in both directions. The
// comparisons end the echo: if own goes from 64 to 90, it sets shared to 90, whose handler finds
// own already at 90 and stops.
Glib::RefPtr<Gtk::Adjustment> Linked_Velocity_Adjustment(sigc::connection& link) {
    Glib::RefPtr<Gtk::Adjustment> shared = Velocity_Adjustment();
    Glib::RefPtr<Gtk::Adjustment> own = Gtk::Adjustment::create(shared->get_value(), 0, 127, 1, 10, 0);
    Gtk::Adjustment* self = own.get();  // its own handler must not keep it alive
    own->signal_value_changed().connect(Callback_Support::Guarded([shared, self] {
        if (shared->get_value() != self->get_value()) shared->set_value(self->get_value());
    }));
    // Drops the link of an earlier call, so that reusing the same connection does not leave the
    // old adjustment following. The new handler holds own, which therefore lives at least until
    // the link is disconnected.
    link.disconnect();
    link = shared->signal_value_changed().connect(Callback_Support::Guarded([shared, own] {
        if (shared->get_value() != own->get_value()) own->set_value(shared->get_value());
    }));
    return own;
}

std::string Widget_Font_Name() {
    Main_Window_Pkg::Main_Window_Record* window = Main_Window_Pkg::Main_Window;
    Gtk::Widget* widget = window != nullptr && window->Toolbar != nullptr && window->Toolbar->get_n_items() > 0
                              ? static_cast<Gtk::Widget*>(window->Toolbar->get_nth_item(0))
                              : nullptr;
    if (widget == nullptr) return {};
    PangoFontDescription* font = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(widget->gobj()), GTK_STATE_FLAG_NORMAL, "font", &font, nullptr);
    if (font == nullptr) return {};
    // The style context hands over a newly allocated description; false makes the wrapper take it
    // without a further copy and free it.
    return Pango::FontDescription(font, false).to_string();
}

Pango::FontDescription Graph_Font(std::string_view key, std::string_view default_font) {
    if (Font_From_Text) {
        Pango::FontDescription font = Main_Font();
        // Sizes are in Pango units, 1024 to the point: a 10 point font is 10240, and taking off
        // 2048 leaves 8 points.
        if (key == "Graph_Font_Small") font.set_size(font.get_size() - 2 * PANGO_SCALE);
        return font;
    }
    return Pango::FontDescription(Orvel_Ini::Get_String(key, default_font));
}

int Screen_Width() {
    GdkWindow* root = gdk_get_default_root_window();
    return root == nullptr ? 0 : gdk_window_get_width(root);
}

}  // namespace Globals
