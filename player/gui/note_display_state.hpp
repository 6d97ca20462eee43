// The note display's own state, shared by its drawing (note_display.cpp) and its menus and clicks
// (note_display_menus.cpp); nothing else includes it. Whatever the playback thread reads (the
// canvas, the fonts, the pictures, the flags and counters) is read and written under the display
// lock; the widgets and menus belong to the GUI thread.
#pragma once

#include <glibmm/dispatcher.h>
#include <gtkmm/checkmenuitem.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/menu.h>
#include <gtkmm/window.h>
#include <pango/pangocairo.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "player/gui/canvas.hpp"
#include "player/gui/click_areas.hpp"
#include "player/playback_state.hpp"

namespace Tembrix {

namespace Display_Detail {

// The window: the drawing area that shows the canvas, and the dispatcher through which any thread
// asks the GUI thread to repaint what changed.
class Note_Window : public Gtk::Window {
public:
    Note_Window();
    Gtk::DrawingArea area;
    Glib::Dispatcher repaint;
};

// An item of an instrument or kit menu: its id (bank * 256 + program + 1), or 0 for a separator.
struct Menu_Entry {
    int id;
    std::string name;
};

// The menus of one synthesiser mode: index 0 GS (every mode but XG), 1 XG.
struct Mode_Menus {
    std::vector<Menu_Entry> kit_entries;
    std::array<std::vector<Menu_Entry>, 16> family_entries;
    std::unique_ptr<Gtk::Menu> kits;
    std::unique_ptr<Gtk::Menu> instruments;
    std::map<int, Gtk::CheckMenuItem*> kit_items;
    std::map<int, Gtk::CheckMenuItem*> instrument_items;
};

struct State {
    bool created = false;  // under the display lock
    Canvas canvas;
    std::unique_ptr<Note_Window> window;
    Click_Areas areas;
    std::function<void(const std::string&)> drop;

    // Text: a font map and context of the display's own, used under the display lock only.
    PangoFontMap* font_map = nullptr;
    PangoContext* text_context = nullptr;
    PangoFontDescription* name_font = nullptr;   // "Arial" 17 pixels bold
    PangoFontDescription* digit_font = nullptr;  // "Courier New" 15 pixels bold
    PangoFontDescription* value_font = nullptr;  // "Arial" 15 pixels bold

    Glib::RefPtr<Gdk::Pixbuf> mode_icons[3];  // GM, GS, XG
    Glib::RefPtr<Gdk::Pixbuf> dot_frame;
    Glib::RefPtr<Gdk::Pixbuf> program_icon;

    std::array<bool, Channel_Count> used{};
    std::array<int32_t, Channel_Count> bend{};
    std::array<std::string, 3> lines;
    int lines_used = 0;
    int beat_lamps = 0;
    int view = 0;

    // Menus (GUI thread).
    Mode_Menus menus[2];
    Gtk::Menu* open_menu = nullptr;
    std::unique_ptr<Gtk::Menu> passing_menu;  // a menu made for one opening (a family, the views)
    Gtk::CheckMenuItem* ticked = nullptr;
    bool ticking = false;  // the tick is being set or removed: the item's activation is no choice
    int menu_channel = 0;
    bool menu_xg = false;
};

State& Display();

// What the menus need of a channel, read from View_State: bank bytes read as 0 when not set, and
// the drum flag (also an XG channel on bank MSB 126 or 127 with LSB 0).
struct Channel_View {
    int program;
    int msb;
    int lsb;
    int mode;
    bool drum;
};
Channel_View Read_Channel(int channel);

}  // namespace Display_Detail

}  // namespace Tembrix
