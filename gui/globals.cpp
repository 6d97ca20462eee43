#include "gui/globals.hpp"

#include <gtk/gtk.h>
#include <gtkmm/cssprovider.h>
#include <gdkmm/pixbufloader.h>
#include <glibmm/fileutils.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/stylecontext.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "settings/orvel_ini.hpp"
#include "settings/scale_home.hpp"
#include "foundation/decimal_image.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/main_window.hpp"
#include "gui/stock_items.hpp"
#include "gui/theme_icons.hpp"

namespace Globals {

namespace {

struct Gui_State {
    Glib::RefPtr<Gtk::AccelGroup> accel_group;
    Colour16 status_bg{0xffff, 0xffff, 0xffff};
    Colour16 status_error_bg{0xcccc, 0xcccc, 0xcccc};
    Pango::FontDescription main_font;
    int line_height = 0;
    int char_width = 0;
    bool font_measured = false;  // the two measures above are those of the main font as it is
    std::string icon_path;  // the folder of the program's own icons in the icon theme's search path
    Colour16 output_base{0xffff, 0xffff, 0xffff};
    Colour16 dark_blue{0, 0, 0x8b8b};
    Colour16 dark_grey{0xa9a9, 0xa9a9, 0xa9a9};
    Glib::RefPtr<Gtk::CssProvider> status_css;
    Glib::RefPtr<Gtk::CssProvider> font_css;
    std::string font_rules;  // the rules that font_css holds
    Glib::RefPtr<Gtk::CssProvider> scale_text_css;  // the Scale windows' text views' own rule
    std::string scale_text_rules;                    // the rule that scale_text_css holds
};

Gui_State& State() {
    static Gui_State state;
    return state;
}

// The program's own style rules come after the theme and the theme file "orvelrc".
constexpr guint Own_Style_Priority = GTK_STYLE_PROVIDER_PRIORITY_USER + 10;

Glib::RefPtr<Gtk::CssProvider> Installed_Provider(Glib::RefPtr<Gtk::CssProvider>& provider) {
    if (!provider) {
        provider = Gtk::CssProvider::create();
        Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), provider, Own_Style_Priority);
    }
    return provider;
}

// The numbers of a style sheet have a "." whatever the locale (the parser reads no other), and six
// decimals as before.
std::string Css_Number(double x) { return Decimal_Image::Fixed(x, 6); }

std::string Css_Colour(Colour16 c) {
    return "rgb(" + Css_Number(c.red / 257.0) + "," + Css_Number(c.green / 257.0) + "," + Css_Number(c.blue / 257.0) + ")";
}

// The CSS declarations of a Pango font description.
std::string Css_Font(const Pango::FontDescription& font) {
    std::string css;
    const Pango::FontMask set = font.get_set_fields();
    if ((set & Pango::FONT_MASK_FAMILY) && !font.get_family().empty())
        css += "font-family: \"" + std::string(font.get_family()) + "\";";
    if ((set & Pango::FONT_MASK_SIZE) && font.get_size() > 0) {
        const double size = static_cast<double>(font.get_size()) / PANGO_SCALE;
        css += "font-size: " + Css_Number(size) + (font.get_size_is_absolute() ? "px;" : "pt;");
    }
    if (set & Pango::FONT_MASK_STYLE) {
        switch (font.get_style()) {
            case Pango::STYLE_ITALIC: css += "font-style: italic;"; break;
            case Pango::STYLE_OBLIQUE: css += "font-style: oblique;"; break;
            default: css += "font-style: normal;"; break;
        }
    }
    if (set & Pango::FONT_MASK_WEIGHT) css += "font-weight: " + std::to_string(static_cast<int>(font.get_weight())) + ";";
    return css;
}

Gdk::RGBA Style_Colour(GtkWidget* widget, const char* property) {
    GdkRGBA* colour = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(widget), GTK_STATE_FLAG_NORMAL, property, &colour, nullptr);
    Gdk::RGBA result;
    if (colour != nullptr) {
        result = Glib::wrap(colour, true);
        gdk_rgba_free(colour);
    }
    return result;
}

Pango::FontDescription Style_Font(GtkWidget* widget) {
    PangoFontDescription* font = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(widget), GTK_STATE_FLAG_NORMAL, "font", &font, nullptr);
    if (font == nullptr) return Pango::FontDescription();
    return Pango::FontDescription(font, false);  // takes the description over
}

// The program's stock icons: named icons of the icon theme, found as the pictures of the home
// directory's "xpm" folder, which Register_Stock_Icons adds to the theme's search path (an icon
// name is the file name without ".png").
struct Stock_Icon_File {
    const char* id;
    const char* icon_name;
};

constexpr Stock_Icon_File Own_Stock_Icons[] = {
    {"orvel-32", "orvel32"},      {"gtk-calc", "calculator"},     {"gtk-forkhz", "forkhz"},
    {"gtk-ratio", "ratio"},       {"gtk-select-all", "select-all"}, {"gtk-sound", "note16"},
    {"gtk-undo-history", "undohist"},
};

const Stock_Icon_File* Own_Stock_Icon(std::string_view stock_id) {
    for (const Stock_Icon_File& icon : Own_Stock_Icons)
        if (stock_id == icon.id) return &icon;
    return nullptr;
}

Colour16 Named_Colour(const char* name, Colour16 fallback) {
    Gdk::RGBA colour;
    return colour.set(name) ? To_Colour16(colour) : fallback;
}

}  // namespace

Glib::RefPtr<Gtk::AccelGroup> Accel_Group() { return State().accel_group; }
void Set_Accel_Group(Glib::RefPtr<Gtk::AccelGroup> group) { State().accel_group = std::move(group); }

// ---- Colours ----

Colour16 To_Colour16(const Gdk::RGBA& colour) {
    auto component = [](double x) { return static_cast<std::uint16_t>(std::lround(std::clamp(x, 0.0, 1.0) * 65535.0)); };
    return {component(colour.get_red()), component(colour.get_green()), component(colour.get_blue())};
}

Gdk::RGBA To_Rgba(Colour16 colour) {
    Gdk::RGBA rgba;
    rgba.set_rgba_u(colour.red, colour.green, colour.blue);
    return rgba;
}

Colour16 Error_Background(Colour16 normal, float factor) {
    auto scaled = [factor](std::uint16_t component) {
        const float x = static_cast<float>(component) * factor;
        return static_cast<std::uint16_t>(std::lround(std::clamp(x, 0.0f, 65535.0f)));
    };
    return {scaled(normal.red), scaled(normal.green), scaled(normal.blue)};
}

void Init_Colours() {
    Gui_State& state = State();
    const float factor = static_cast<float>(Orvel_Ini::Get_Float("Main_Status_Error_Bg", 0.8));
    Main_Window_Pkg::Main_Window_Record* window = Main_Window_Pkg::Main_Window;
    if (window != nullptr) {
        // The status box draws no background of its own: what shows behind it is the window's.
        Gdk::RGBA background = Style_Colour(GTK_WIDGET(window->Status_Box->gobj()), "background-color");
        if (background.get_alpha() == 0.0) background = Style_Colour(GTK_WIDGET(window->gobj()), "background-color");
        if (background.get_alpha() == 0.0) background.set_rgba(1.0, 1.0, 1.0);
        state.status_bg = To_Colour16(background);
        state.main_font = Style_Font(GTK_WIDGET(window->Output_View->gobj()));
        // The text background of the output view, behind the drawings of other windows.
        Glib::RefPtr<Gtk::StyleContext> style = window->Output_View->get_style_context();
        style->context_save();
        style->add_class("view");
        Gdk::RGBA base = Style_Colour(GTK_WIDGET(window->Output_View->gobj()), "background-color");
        style->context_restore();
        if (base.get_alpha() != 0.0) state.output_base = To_Colour16(base);
    }
    state.status_error_bg = Error_Background(state.status_bg, factor);
    // The rule goes to the status box alone, the only widget that it matches: a rule added to
    // the screen would make the style of every widget be computed again.
    if (!state.status_css) state.status_css = Gtk::CssProvider::create();
    state.status_css->load_from_data("#main_status_box." + std::string(Status_Error_Class) + " { background-color: " +
                                     Css_Colour(state.status_error_bg) + "; background-image: none; }");
    static constexpr const char* Carries_Status_Css = "orvel-status-css";
    if (window != nullptr && window->Status_Box->get_data(Carries_Status_Css) == nullptr) {
        window->Status_Box->get_style_context()->add_provider(state.status_css, Own_Style_Priority);
        window->Status_Box->set_data(Carries_Status_Css, state.status_css->gobj());
    }
    state.font_measured = false;
    Open_Autoshow = Orvel_Ini::Get_Boolean("Open_Autoshow", false);
    Font_From_Text = Orvel_Ini::Get_Boolean("Font_From_Text", false);
}

Colour16 Status_Bg() { return State().status_bg; }
Colour16 Status_Error_Bg() { return State().status_error_bg; }
Colour16 Red() { return {64000, 0, 0}; }
Colour16 Output_Base() { return State().output_base; }
Colour16 Dark_Blue() { return State().dark_blue; }
Colour16 Dark_Grey() { return State().dark_grey; }

// ---- Fonts ----

namespace {

// The rule of the Scale windows' text views: the font one point smaller (by their widget name,
// so that a Scale window opened later takes it as well).
std::string Scale_Text_Rule(const Pango::FontDescription& font) {
    Pango::FontDescription smaller = font;
    if ((font.get_set_fields() & Pango::FONT_MASK_SIZE) && font.get_size() > PANGO_SCALE)
        smaller.set_size(font.get_size() - PANGO_SCALE);
    return "#" + std::string(Scale_Window_Text_Name) + " { " + Css_Font(smaller) + " }";
}

}  // namespace

void Set_Main_Font(const Pango::FontDescription& font) {
    Gui_State& state = State();
    state.main_font = font;
    const std::string declarations = Css_Font(font);
    std::string rules = "#main_output, #main_entry, #main_status, #com_history { " + declarations + " } " + Scale_Text_Rule(font);
    // The same rules again change no style: loading them would only make every widget's style
    // be computed anew.
    if (!state.font_css || rules != state.font_rules) {
        Installed_Provider(state.font_css)->load_from_data(rules);
        state.font_rules = std::move(rules);
    }
    state.font_measured = false;
}

void Apply_Scale_Text_Font(Gtk::Widget& view) {
    Gui_State& state = State();
    if (!state.scale_text_css) state.scale_text_css = Gtk::CssProvider::create();
    std::string rule = Scale_Text_Rule(state.main_font);
    if (rule != state.scale_text_rules) {
        state.scale_text_css->load_from_data(rule);
        state.scale_text_rules = std::move(rule);
    }
    // Below the main font's rules: once a font is set, those rules hold here as well.
    view.get_style_context()->add_provider(state.scale_text_css, Own_Style_Priority - 1);
}

const Pango::FontDescription& Main_Font() { return State().main_font; }

std::string Main_Font_Name() { return State().main_font.to_string(); }

void Measure_Output_Font() {
    Main_Window_Pkg::Main_Window_Record* window = Main_Window_Pkg::Main_Window;
    if (window == nullptr) return;
    int width = 0, height = 0;
    window->Output_View->create_pango_layout("Wp")->get_pixel_size(width, height);
    State().line_height = height;
    window->Output_View->create_pango_layout("W")->get_pixel_size(width, height);
    State().char_width = width;
    State().font_measured = true;
}

namespace {

// The measures are taken when first asked for after a change of the font.
const Gui_State& Measured() {
    if (!State().font_measured) Measure_Output_Font();
    return State();
}

}  // namespace

int Output_Line_Height() { return Measured().line_height; }
int Output_Char_Width() { return Measured().char_width; }

int Line_At_Y(int y, int line_height) {
    if (y < 0 || line_height <= 0) return -1;
    const int within = y % line_height;
    if (within == 0 || line_height - within == 1) return -1;
    return y / line_height;
}

int Line_At_Y(int y) { return Line_At_Y(y, Output_Line_Height()); }

// ---- Pictures ----

void Register_Stock_Icons() {
    Gui_State& state = State();
    state.dark_grey = Named_Colour("dark grey", state.dark_grey);
    state.dark_blue = Named_Colour("dark blue", state.dark_blue);
    const std::string folder = Scale_Home::Home_Subdir_File("xpm", "");
    const Glib::RefPtr<Gtk::IconTheme> theme = Gtk::IconTheme::get_default();
    std::vector<Glib::ustring> path = theme->get_search_path();
    // The folder of an earlier home directory (tests change it) leaves the search path.
    if (!state.icon_path.empty()) std::erase(path, Glib::ustring(state.icon_path));
    path.emplace_back(folder);
    theme->set_search_path(path);
    state.icon_path = folder;
}

std::string Stock_Icon_Name(std::string_view stock_id) {
    const Stock_Icon_File* own = Own_Stock_Icon(stock_id);
    return own == nullptr ? std::string() : own->icon_name;
}

void Set_Window_Icon() {
    // The picture itself, at the dialog icon size: for an icon name the toolkit sends the window
    // manager only the sizes that an icon theme lists for it, and a picture of the theme's search
    // path has none, so a window would get no icon at all.
    int width = 48;
    int height = 48;
    gtk_icon_size_lookup(GTK_ICON_SIZE_DIALOG, &width, &height);
    Glib::RefPtr<Gdk::Pixbuf> icon;
    try {
        icon = Gtk::IconTheme::get_default()->load_icon("orvel32", std::max(width, height), Gtk::ICON_LOOKUP_FORCE_SIZE);
    } catch (const Glib::Error&) {
        return;  // no picture: the windows keep the toolkit's default
    }
    if (icon) Gtk::Window::set_default_icon(icon);
}

Gtk::Image* Stock_Image(std::string_view stock_id, Gtk::IconSize size) {
    if (const Stock_Icon_File* own = Own_Stock_Icon(stock_id)) {
        auto* image = Gtk::manage(new Gtk::Image());
        const std::string symbolic = Symbolic_Icon_Name(std::string(own->icon_name) + ".png");
        image->set_from_icon_name(symbolic.empty() ? std::string(own->icon_name) : symbolic, size);
        return image;
    }
    const Stock_Items::Stock_Item* item = Stock_Items::Find(stock_id);
    if (item == nullptr || item->icon_name.empty()) return nullptr;
    // A symbolic icon of the table (a silhouette, painted in the theme's text colour) where the
    // theme has it, else the theme's regular icon of the name.
    std::string icon(item->icon_name);
    if (icon.ends_with("-symbolic") && !Gtk::IconTheme::get_default()->has_icon(icon)) icon.resize(icon.size() - 9);
    auto* image = Gtk::manage(new Gtk::Image());
    image->set_from_icon_name(icon, size);
    return image;
}

std::string Stock_Label(std::string_view stock_id) { return Stock_Items::Label(stock_id); }

namespace {

// A picture file read once: a PNG file (the menus' and buttons' pictures) is decoded by the PNG
// loader straight away, since finding the format of each file by its contents costs as much
// again; any other goes through the toolkit's general reader.
Glib::RefPtr<Gdk::Pixbuf> Read_Picture(const std::string& path) {
    try {
        const bool png = path.size() > 4 && g_ascii_strcasecmp(path.c_str() + path.size() - 4, ".png") == 0;
        if (!png) return Gdk::Pixbuf::create_from_file(path);
        const std::string bytes = Glib::file_get_contents(path);
        const Glib::RefPtr<Gdk::PixbufLoader> loader = Gdk::PixbufLoader::create("png");
        loader->write(reinterpret_cast<const guint8*>(bytes.data()), bytes.size());
        loader->close();
        return loader->get_pixbuf();
    } catch (const Glib::Error&) {
        return {};
    }
}

}  // namespace

Glib::RefPtr<Gdk::Pixbuf> Pixbuf_From_File(std::string_view name, std::string_view subdirectory) {
    // The pictures never change while the program runs, and a picture is shared by the images
    // that show it (the menus and the toolbar show many of the same): each file is read once.
    static std::map<std::string, Glib::RefPtr<Gdk::Pixbuf>, std::less<>> read;
    const std::string path = Scale_Home::Home_Subdir_File(subdirectory, name);
    if (const auto found = read.find(path); found != read.end()) return found->second;
    Glib::RefPtr<Gdk::Pixbuf> picture = Read_Picture(path);
    if (picture) read.emplace(path, picture);
    return picture;
}

namespace {

// The pictures that the desktop's icon theme shows by a name of its own.
struct Theme_Icon {
    std::string_view picture;
    const char* icon_name;
};

constexpr Theme_Icon Theme_Icons[] = {
#define ORVEL_THEME_ICON(picture, icon) {picture, icon},
#include "gui/theme_icons.def"
#undef ORVEL_THEME_ICON
};

Gtk::Image* Missing_Image() {
    auto* missing = Gtk::manage(new Gtk::Image());
    missing->set_from_icon_name("image-missing", Gtk::ICON_SIZE_MENU);
    return missing;
}

}  // namespace

std::string Theme_Icon_Name(std::string_view picture) {
    for (const Theme_Icon& icon : Theme_Icons) {
        if (icon.picture != picture) continue;
        // The theme's own icon, not the program's picture that the search path also offers
        // under that name.
        const Gtk::IconInfo info = Gtk::IconTheme::get_default()->lookup_icon(icon.icon_name, 16, Gtk::IconLookupFlags(0));
        if (!info) return {};
        const std::string file = info.get_filename();
        const std::string& own = State().icon_path;
        if (file.empty() || (!own.empty() && file.starts_with(own))) return {};
        return icon.icon_name;
    }
    return {};
}

std::string Symbolic_Icon_Name(std::string_view picture) {
    if (picture.size() <= 4 || !picture.ends_with(".png")) return {};
    const std::string stem(picture.substr(0, picture.size() - 4));
    const std::string file = Scale_Home::Home_Subdir_File("xpm", stem + "-symbolic.symbolic.png");
    return Glib::file_test(file, Glib::FILE_TEST_IS_REGULAR) ? stem + "-symbolic" : std::string();
}

int Screen_Scale() {
    GdkScreen* screen = gdk_screen_get_default();
    return screen == nullptr ? 1 : std::max(1, gdk_window_get_scale_factor(gdk_screen_get_root_window(screen)));
}

Gtk::Image* Image_From_File(std::string_view name, std::string_view subdirectory) {
    const std::string path = Scale_Home::Home_Subdir_File(subdirectory, name);
    if (!Glib::file_test(path, Glib::FILE_TEST_EXISTS)) return Missing_Image();
    Glib::RefPtr<Gdk::Pixbuf> picture = Pixbuf_From_File(name, subdirectory);
    if (subdirectory == "xpm") {
        if (const std::string icon = Theme_Icon_Name(name); !icon.empty()) {
            // The theme's icon at the picture's size: the menus and toolbars keep their measures.
            auto* themed = Gtk::manage(new Gtk::Image());
            themed->set_from_icon_name(icon, Gtk::ICON_SIZE_MENU);
            themed->set_pixel_size(picture ? picture->get_width() : 16);
            return themed;
        }
        // A picture drawn in ink alone shows in the theme's text colour, as the theme's
        // symbolic icons do: black on a dark button would not be seen.
        if (const std::string icon = Symbolic_Icon_Name(name); !icon.empty()) {
            auto* symbolic = Gtk::manage(new Gtk::Image());
            symbolic->set_from_icon_name(icon, Gtk::ICON_SIZE_MENU);
            symbolic->set_pixel_size(picture ? picture->get_width() : 16);
            return symbolic;
        }
    }
    if (!picture) picture = Pixbuf_From_File("minus2.png", "xpm");
    if (!picture) return Missing_Image();
    if (Screen_Scale() >= 2 && name.size() > 4) {
        // On a screen of scale 2 the picture drawn at twice the size, where there is one, shown
        // at the size of the small one: every pixel of the screen drawn, none enlarged.
        std::string sharp_name(name);
        sharp_name.insert(sharp_name.size() - 4, "@2x");
        const Glib::RefPtr<Gdk::Pixbuf> sharp = Pixbuf_From_File(sharp_name, subdirectory);
        if (sharp && sharp->get_width() == 2 * picture->get_width()) {
            cairo_surface_t* surface = gdk_cairo_surface_create_from_pixbuf(sharp->gobj(), 2, nullptr);
            auto* image = Gtk::manage(new Gtk::Image());
            gtk_image_set_from_surface(image->gobj(), surface);
            cairo_surface_destroy(surface);
            return image;
        }
    }
    return Gtk::manage(new Gtk::Image(picture));
}

Gtk::Image* Image_From_Xpm(const char* const* data) {
    return Gtk::manage(new Gtk::Image(Gdk::Pixbuf::create_from_xpm_data(data)));
}

// ---- Widgets and texts ----

Gtk::Label* New_Label(std::string_view text) {
    const std::string translated = Orvel_Intl::Translate(text);
    const bool mnemonic = text.find('_') != std::string_view::npos;
    auto* label = Gtk::manage(new Gtk::Label(translated, mnemonic));
    label->set_xalign(0.0f);
    label->set_yalign(0.5f);
    return label;
}

std::string Trim_Leading_Blanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

}  // namespace Globals
