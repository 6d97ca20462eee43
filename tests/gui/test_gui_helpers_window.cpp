// The shared GUI helpers that need the main window: the colours read from its style, pictures
// and their replacement, the program's stock icons as named icons, the Help and Stop buttons, the
// fonts of drawings and the instrument labels.
#include <gtkmm/cssprovider.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/window.h>

#include "gui/inst_label.hpp"
#include "gui/theme_icons.hpp"
#include "support/gui_session.hpp"

namespace {

using Gui_Helpers = Gui_Session;

TEST_F(Gui_Helpers, InitColoursDerivesTheErrorBackgroundFromTheStatusBackground) {
    // 60000 of 65535 is 233.4630... of 255.
    const Glib::RefPtr<Gtk::CssProvider> css = Gtk::CssProvider::create();
    css->load_from_data("#main_status_box { background-color: rgb(233.46303501, 233.46303501, 233.46303501); }");
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), css, GTK_STYLE_PROVIDER_PRIORITY_USER + 20);
    Globals::Init_Colours();
    Gtk::StyleContext::remove_provider_for_screen(Gdk::Screen::get_default(), css);
    EXPECT_EQ(Globals::Status_Bg(), (Globals::Colour16{60000, 60000, 60000}));
    EXPECT_EQ(Globals::Status_Error_Bg(), (Globals::Colour16{48000, 48000, 48000}));
    // The colours of drawings.
    EXPECT_EQ(Globals::Dark_Blue(), (Globals::Colour16{0, 0, 0x8b8b}));
    EXPECT_EQ(Globals::Dark_Grey(), (Globals::Colour16{0xa9a9, 0xa9a9, 0xa9a9}));
    EXPECT_EQ(Globals::Red(), (Globals::Colour16{64000, 0, 0}));
}

TEST_F(Gui_Helpers, APictureThatCannotBeReadShowsMinus2AndAMissingFileTheToolkitsMissingImage) {
    home.Write("xpm/broken.png", "not a picture");
    Gtk::Image* broken = Globals::Image_From_File("broken.png");
    const Glib::RefPtr<Gdk::Pixbuf> minus = Gdk::Pixbuf::create_from_file(home.File("xpm/minus2.png"));
    ASSERT_EQ(broken->get_storage_type(), Gtk::IMAGE_PIXBUF);
    const Glib::RefPtr<Gdk::Pixbuf> shown = broken->get_pixbuf();
    ASSERT_EQ(shown->get_width(), minus->get_width());
    ASSERT_EQ(shown->get_height(), minus->get_height());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(shown->get_pixels()), shown->get_byte_length()),
              std::string(reinterpret_cast<const char*>(minus->get_pixels()), minus->get_byte_length()));
    Gtk::Image* missing = Globals::Image_From_File("no such picture.png");
    EXPECT_EQ(missing->get_storage_type(), Gtk::IMAGE_ICON_NAME);
    EXPECT_EQ(missing->property_icon_name().get_value(), "image-missing");
    // A drawn picture that the icon theme does not replace.
    Gtk::Image* good = Globals::Image_From_File("circle24.png");
    EXPECT_EQ(good->get_storage_type(), Gtk::IMAGE_PIXBUF);
    for (Gtk::Image* image : {broken, missing, good}) delete image;
}

TEST_F(Gui_Helpers, TheProgramsStockIconsAreNamedIconsOfTheHomeDirectorysPictures) {
    const Glib::RefPtr<Gtk::IconTheme> theme = Gtk::IconTheme::get_default();
    const std::pair<const char*, const char*> icons[] = {
        {"orvel-32", "orvel32"}, {"gtk-calc", "calculator"},     {"gtk-forkhz", "forkhz"},    {"gtk-ratio", "ratio"},
        {"gtk-select-all", "select-all"}, {"gtk-sound", "note16"}, {"gtk-undo-history", "undohist"}};
    for (const auto& [stock, name] : icons) {
        EXPECT_EQ(Globals::Stock_Icon_Name(stock), name);
        EXPECT_TRUE(theme->lookup_icon(name, 16, Gtk::IconLookupFlags(0))) << name;
        Gtk::Image* image = Globals::Stock_Image(stock, Gtk::ICON_SIZE_MENU);
        ASSERT_NE(image, nullptr) << stock;
        // A silhouette (the sound button's note) shows its symbolic form, in the theme's text colour.
        const std::string symbolic = Globals::Symbolic_Icon_Name(std::string(name) + ".png");
        EXPECT_EQ(image->property_icon_name().get_value(), symbolic.empty() ? std::string(name) : symbolic);
        delete image;
    }
    EXPECT_EQ(Globals::Stock_Icon_Name("gtk-open"), "");
    // The default icon is the picture at the dialog size, and a shown window hands it to the X
    // server (a name alone, the picture being no theme's, would give the window no icon).
    const std::vector<Glib::RefPtr<Gdk::Pixbuf>> defaults = Gtk::Window::get_default_icon_list();
    ASSERT_EQ(defaults.size(), 1u);
    int width = 0;
    int height = 0;
    gtk_icon_size_lookup(GTK_ICON_SIZE_DIALOG, &width, &height);
    EXPECT_EQ(defaults[0]->get_width(), width);
    EXPECT_EQ(defaults[0]->get_height(), height);
    Gtk::Window shown;
    shown.show();
    Gui_Test::Pump();
    GdkAtom type = GDK_NONE;
    gint format = 0;
    gint length = 0;
    guchar* data = nullptr;
    ASSERT_TRUE(gdk_property_get(shown.get_window()->gobj(), gdk_atom_intern_static_string("_NET_WM_ICON"), GDK_NONE, 0,
                                 1 << 20, FALSE, &type, &format, &length, &data));
    // Width and height, then a pixel a long.
    EXPECT_EQ(static_cast<size_t>(length), (2u + static_cast<size_t>(width * height)) * sizeof(long));
    g_free(data);
    // The search path holds the home directory's picture folder once, whatever the number of starts.
    Globals::Register_Stock_Icons();
    const std::vector<Glib::ustring> path = theme->get_search_path();
    EXPECT_EQ(std::count(path.begin(), path.end(), Glib::ustring(Scale_Home::Home_Subdir_File("xpm", ""))), 1);
}

TEST_F(Gui_Helpers, AHelpButtonOpensTheHelpAtItsTooltipOfTheMoment) {
    std::vector<Window_Registry::Arguments>& help = Fake_Window("Help_Dialog_Pkg");
    Gtk::Button* button = Globals::New_Help_Button("stretch");
    EXPECT_EQ(button->get_tooltip_text(), "stretch");
    button->clicked();
    button->set_tooltip_text("equaltemp\nshow scale");
    button->clicked();
    EXPECT_EQ(help, (std::vector<Window_Registry::Arguments>{{"stretch"}, {"equaltemp\nshow scale"}}));
    Gtk::Button* text = Globals::New_Help_Text_Button("pitches");
    EXPECT_EQ(text->get_label(), "Help");
    text->clicked();
    EXPECT_EQ(help.back(), Window_Registry::Arguments{"pitches"});
    delete button;
    delete text;
}

TEST_F(Gui_Helpers, AStopButtonRequestsABreakOnly) {
    Gtk::Button* stop = Globals::New_Stop_Button("Stop the search");
    EXPECT_EQ(stop->get_tooltip_text(), "Stop the search");
    Entry().set_text("kept");
    Control_C::Enable();
    stop->clicked();
    EXPECT_TRUE(Control_C::Break_Requested());
    Control_C::Disable();
    EXPECT_EQ(Entry().get_text(), "kept");
    delete stop;
}

// The main font as it was, set again when the test ends: the font's style rules stay on the
// screen, and a later test of the same program would read the main output's font from them.
struct Main_Font_Kept {
    const Pango::FontDescription saved = Globals::Main_Font();
    Main_Font_Kept() = default;
    Main_Font_Kept(const Main_Font_Kept&) = delete;
    Main_Font_Kept& operator=(const Main_Font_Kept&) = delete;
    ~Main_Font_Kept() { Globals::Set_Main_Font(saved); }
};

TEST_F(Gui_Helpers, GraphFontIsTheMainFontWithFontFromTextElseTheSetting) {
    const Main_Font_Kept kept;
    Globals::Set_Main_Font(Pango::FontDescription("Sans 10"));
    Orvel_Ini::Set_String("Graph_Font_Small", "Serif 7");
    Globals::Font_From_Text = true;
    EXPECT_EQ(Globals::Graph_Font("Graph_Font_Small", "Sans 8").to_string(), "Sans 8");
    EXPECT_EQ(Globals::Graph_Font("Graph_Font", "Sans 10").to_string(), "Sans 10");
    Globals::Font_From_Text = false;
    EXPECT_EQ(Globals::Graph_Font("Graph_Font_Small", "Sans 8").to_string(), "Serif 7");
    EXPECT_EQ(Globals::Graph_Font("Graph_Font", "Courier New 10").to_string(), "Courier New 10");
    EXPECT_GT(Globals::Screen_Width(), 0);
    EXPECT_FALSE(Globals::Widget_Font_Name().empty());
}

TEST_F(Gui_Helpers, TheScaleWindowsTextTakesTheMainFontOnePointSmaller) {
    Gtk::Window window;
    Gtk::TextView scale_text;
    scale_text.set_name(std::string(Globals::Scale_Window_Text_Name));
    Gtk::TextView other;
    Gtk::Box box;
    box.add(scale_text);
    box.add(other);
    window.add(box);
    const Main_Font_Kept kept;
    Globals::Set_Main_Font(Pango::FontDescription("Serif 12"));
    const Pango::FontDescription font = scale_text.get_style_context()->get_font();
    EXPECT_EQ(font.get_family(), "Serif");
    EXPECT_EQ(font.get_size(), 11 * PANGO_SCALE);
    EXPECT_NE(other.get_style_context()->get_font().get_size(), 11 * PANGO_SCALE) << "only the named view";
    Globals::Set_Main_Font(Pango::FontDescription("Serif 14"));
    EXPECT_EQ(scale_text.get_style_context()->get_font().get_size(), 13 * PANGO_SCALE) << "applied again";
}

// A Scale window's text view takes the main font one point smaller from a rule of its own, for
// it alone; a main font set later holds over it.
TEST_F(Gui_Helpers, AScaleWindowsOwnRuleGivesTheMainFontOnePointSmallerUntilAFontIsSet) {
    Gtk::Window window;
    Gtk::TextView scale_text;
    scale_text.set_name(std::string(Globals::Scale_Window_Text_Name));
    window.add(scale_text);
    const Main_Font_Kept kept;
    Globals::Set_Main_Font(Pango::FontDescription("Serif 12"));
    Globals::Apply_Scale_Text_Font(scale_text);
    EXPECT_EQ(scale_text.get_style_context()->get_font().get_family(), "Serif");
    EXPECT_EQ(scale_text.get_style_context()->get_font().get_size(), 11 * PANGO_SCALE);
    Globals::Set_Main_Font(Pango::FontDescription("Monospace 16"));
    const Pango::FontDescription later = scale_text.get_style_context()->get_font();
    EXPECT_EQ(later.get_family(), "Monospace");
    EXPECT_EQ(later.get_size(), 15 * PANGO_SCALE) << "the main font's rules hold over the view's own";
    // A view made after that takes the font in force, whatever its own rule held before.
    Gtk::TextView next;
    next.set_name(std::string(Globals::Scale_Window_Text_Name));
    Globals::Apply_Scale_Text_Font(next);
    EXPECT_EQ(next.get_style_context()->get_font().get_size(), 15 * PANGO_SCALE);
}

TEST_F(Gui_Helpers, ButtonOneOnAnInstrumentLabelOpensTheSoundSettings) {
    std::vector<Window_Registry::Arguments>& sound = Fake_Window("Sound_Dialog_Pkg");
    GdkEventButton press{};
    press.type = GDK_BUTTON_PRESS;
    press.button = 3;
    EXPECT_FALSE(Inst_Label_Pkg::On_Button_Press(&press));
    EXPECT_TRUE(sound.empty());
    press.button = 1;
    EXPECT_FALSE(Inst_Label_Pkg::On_Button_Press(&press));
    EXPECT_EQ(sound, std::vector<Window_Registry::Arguments>{{"false"}});
}

}  // namespace
