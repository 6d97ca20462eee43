// The Scale window opened from the View menu on a fresh settings file (no Main_Font_Name): its
// listing shows the main font, a fixed-width one, so that the ratio and cents columns of the
// degree lines stand one above the other.
#include <gtkmm/textview.h>

#include <string>
#include <vector>

#include "gui/globals.hpp"
#include "gui/main_window.hpp"
#include "settings/orvel_ini.hpp"
#include "support/gui_session.hpp"

namespace {

// The text view of the listing (found by its name) in a shown window, or nullptr.
Gtk::TextView* Find_Listing(Gtk::Widget& widget) {
    if (auto* view = dynamic_cast<Gtk::TextView*>(&widget);
        view != nullptr && view->get_name() == std::string(Globals::Scale_Window_Text_Name))
        return view;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Gtk::TextView* found = Find_Listing(*child)) return found;
    return nullptr;
}

class Scale_Window_Font : public Gui_Session {};

TEST_F(Scale_Window_Font, On_A_Fresh_Settings_File_The_Listing_Is_In_The_Main_Font) {
    ASSERT_EQ(Orvel_Ini::Find_Key("Main_Font_Name"), 0);
    Type("equaltemp 12");
    Main_Window_Pkg::Find_Menu_Item("View", "_Scale window")->activate();
    Gui_Test::Pump();
    Gtk::TextView* listing = nullptr;
    Gtk::Window* shown = nullptr;
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_visible() && window != &Window())
            if (Gtk::TextView* found = Find_Listing(*window)) listing = found, shown = window;
    ASSERT_NE(listing, nullptr);
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(*shown, work.File("scale_window_font.png")));
    const Pango::FontDescription font = listing->get_pango_context()->get_font_description();
    EXPECT_EQ(font.get_family(), Globals::Main_Font().get_family());
    // A fixed-width font: a narrow and a wide letter take the same room.
    const auto width = [listing](const char* text) {
        int x = 0;
        int y = 0;
        listing->create_pango_layout(text)->get_pixel_size(x, y);
        return x;
    };
    EXPECT_EQ(width("iiiiiiiiii"), width("WWWWWWWWWW"));
    EXPECT_EQ(width("1/1 111.1"), width("9/8 203.9"));
}

}  // namespace
