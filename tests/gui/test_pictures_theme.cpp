// The pictures of the home directory as the program shows them: the icon theme's icon where it
// has the picture's meaning (at the picture's size), the drawn picture where it lacks the name,
// and every drawn picture and glyph also at twice its size for screens of scale 2. The colour
// helper of the drawn views: its contrast, the readable forms of the drawings' fixed
// colours, and a colour the user set in the options before the theme's.
#include <gtkmm/cssprovider.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/image.h>
#include <gtkmm/window.h>

#include <filesystem>

#include "gui/theme_colours.hpp"
#include "gui/theme_icons.hpp"
#include "support/gui_session.hpp"

namespace {

using Pictures_Theme = Gui_Session;
using Globals::Colour16;

TEST_F(Pictures_Theme, APictureWithTheThemesMeaningShowsTheThemesIconAtThePicturesSize) {
    struct Case {
        const char* picture;
        const char* icon;
        int size;
    };
    const Case cases[] = {
        {"zoom-in.png", "zoom-in", 16},
        {"help-contents24.png", "help-browser", 24},
        {"font32.png", "preferences-desktop-font", 32},
        {"error.png", "dialog-error", 16},
    };
    for (const Case& c : cases) {
        Gtk::Image* image = Globals::Image_From_File(c.picture);
        ASSERT_EQ(image->get_storage_type(), Gtk::IMAGE_ICON_NAME) << c.picture;
        EXPECT_EQ(image->get_icon_name().raw(), c.icon);
        EXPECT_EQ(image->get_pixel_size(), c.size) << c.picture;
        delete image;
    }
    // Pictures of the program's own meaning stay drawn.
    for (const char* own : {"circle24.png", "clav.png", "fork16.png"}) {
        Gtk::Image* image = Globals::Image_From_File(own);
        EXPECT_EQ(image->get_storage_type(), Gtk::IMAGE_PIXBUF) << own;
        delete image;
    }
}

TEST_F(Pictures_Theme, EveryDrawnPictureAndGlyphHasItsPictureAtTwiceItsSize) {
    namespace fs = std::filesystem;
    int pairs = 0;
    for (const char* folder : {"xpm", "html"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(ORVEL_SOURCE_DIR) / "data" / folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".png" || name.find("@2x") != std::string::npos) continue;
            if (name.ends_with("-symbolic.symbolic.png")) {
                // A silhouette's symbolic form, which the toolkit scales to the size asked for:
                // drawn at twice the size of its picture.
                const fs::path own = entry.path().parent_path() / (name.substr(0, name.size() - 22) + ".png");
                ASSERT_TRUE(fs::exists(own)) << own;
                EXPECT_EQ(Gdk::Pixbuf::create_from_file(entry.path().string())->get_width(),
                          2 * Gdk::Pixbuf::create_from_file(own.string())->get_width()) << name;
                continue;
            }
            const fs::path sharp = entry.path().parent_path() / (entry.path().stem().string() + "@2x.png");
            ASSERT_TRUE(fs::exists(sharp)) << sharp;
            const Glib::RefPtr<Gdk::Pixbuf> small = Gdk::Pixbuf::create_from_file(entry.path().string());
            const Glib::RefPtr<Gdk::Pixbuf> large = Gdk::Pixbuf::create_from_file(sharp.string());
            EXPECT_EQ(large->get_width(), 2 * small->get_width()) << name;
            EXPECT_EQ(large->get_height(), 2 * small->get_height()) << name;
            ++pairs;
        }
    }
    EXPECT_GE(pairs, 590);  // 443 pictures and the glyphs
}

TEST_F(Pictures_Theme, ContrastAndReadableColoursFollowTheBackground) {
    EXPECT_NEAR(Theme_Colours::Contrast({0, 0, 0}, {65535, 65535, 65535}), 21.0, 1e-9);
    EXPECT_NEAR(Theme_Colours::Contrast({30000, 30000, 30000}, {30000, 30000, 30000}), 1.0, 1e-9);
    // Outside a painter: the light defaults, where the drawings' colours stay as they are.
    const Colour16 dark_blue{0, 0, 0xCCCC};
    EXPECT_EQ(Theme_Colours::Readable(dark_blue), dark_blue);
    // On a dark window the same blue is lightened just far enough, keeping its hue's order.
    Gtk::Window window;
    const Glib::RefPtr<Gtk::CssProvider> css = Gtk::CssProvider::create();
    css->load_from_data("window { background-color: #303030; color: #eeeeec; }");
    window.get_style_context()->add_provider(css, GTK_STYLE_PROVIDER_PRIORITY_USER);
    {
        const Theme_Colours::Painting painting(window);
        EXPECT_EQ(Theme_Colours::Current().Background, (Colour16{0x3030, 0x3030, 0x3030}));
        EXPECT_EQ(Theme_Colours::Current().Foreground, (Colour16{0xeeee, 0xeeee, 0xecec}));
        const Colour16 lighter = Theme_Colours::Readable(dark_blue);
        EXPECT_GE(Theme_Colours::Contrast(lighter, Theme_Colours::Current().Background), 3.0);
        EXPECT_LT(Theme_Colours::Contrast(lighter, Theme_Colours::Current().Background), 3.2);
        EXPECT_GT(lighter.blue, lighter.red);
        EXPECT_GE(Theme_Colours::Contrast(Theme_Colours::Readable(dark_blue, 4.5), Theme_Colours::Current().Background), 4.5);
    }
    EXPECT_EQ(Theme_Colours::Current().Background, (Colour16{65535, 65535, 65535}));
}

TEST_F(Pictures_Theme, AColourTheUserSetInTheOptionsComesBeforeTheThemes) {
    const Colour16 theme{100, 200, 300};
    EXPECT_EQ(Theme_Colours::Setting_Or("Circle_Text_Colour_Unset", theme), theme);
    Orvel_Ini::Set_String("Circle_Text_Colour_Unset", "#FF0000");
    EXPECT_EQ(Theme_Colours::Setting_Or("Circle_Text_Colour_Unset", theme), (Colour16{65535, 0, 0}));
    Orvel_Ini::Set_String("Circle_Text_Colour_Unset", "no colour");
    EXPECT_EQ(Theme_Colours::Setting_Or("Circle_Text_Colour_Unset", theme), theme);
}

}  // namespace
