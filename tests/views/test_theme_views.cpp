// The drawn views and the pictures on the desktop's theme, as the X server shows them: the main
// window, the tone circle, the triad player (its plane with the note names, and its rulers) and
// the Modes window's list are photographed (PNG files in the test's working directory, named
// after the theme), and the text of each differs from its background by a contrast ratio of at
// least 4.5. The same tests run three times (CMakeLists.txt): under the default theme, under
// GTK_THEME=Adwaita:dark and at GDK_SCALE=2, where no picture of the toolbar is the small one
// enlarged.
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/toolbutton.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "gui/theme_colours.hpp"
#include "gui/window_registry.hpp"
#include "support/gui_session.hpp"
#include "support/widget_tree.hpp"
#include "model/scale_math.hpp"
#include "views/analyse/circle_dialog.hpp"
#include "views/analyse/hora_dialog.hpp"
#include "views/analyse/triad_dialog.hpp"
#include "views/modify/mode_dialog.hpp"

namespace {

using Globals::Colour16;

Colour16 At(const Glib::RefPtr<Gdk::Pixbuf>& picture, int x, int y) {
    const guint8* p = picture->get_pixels() + y * picture->get_rowstride() + x * picture->get_n_channels();
    return {static_cast<std::uint16_t>(p[0] * 257), static_cast<std::uint16_t>(p[1] * 257),
            static_cast<std::uint16_t>(p[2] * 257)};
}

// The name of the theme the tests run on, for the pictures' file names.
std::string Theme_Name() {
    const char* theme = std::getenv("GTK_THEME");
    std::string name = theme != nullptr && *theme != '\0' ? theme : "Adwaita";
    for (char& c : name)
        if (c == ':') c = '-';
    const char* scale = std::getenv("GDK_SCALE");
    if (scale != nullptr && std::string(scale) == "2") name += "-x2";
    return name;
}

bool Dark_Theme() {
    const char* theme = std::getenv("GTK_THEME");
    return theme != nullptr && std::string(theme).find(":dark") != std::string::npos;
}

// What a rectangle of the screen's picture shows: its commonest colour (the ground), how many of
// its pixels are the text's colour Ink (the full strokes of its letters and lines, within a few
// levels), and how many are darker than the ground by far (black drawn on a dark theme).
struct Region_Colours {
    Colour16 Background;
    int Ink_Pixels = 0;
    int Darker_Pixels = 0;
};

double Luminance(Colour16 c) { return Theme_Colours::Contrast(c, {}) * 0.05 - 0.05; }

Region_Colours Measure(const Glib::RefPtr<Gdk::Pixbuf>& picture, const Gdk::Rectangle& r, Colour16 ink) {
    std::map<std::uint64_t, int> counts;
    auto key = [](Colour16 c) { return (std::uint64_t(c.red) << 32) | (std::uint64_t(c.green) << 16) | c.blue; };
    for (int y = r.get_y(); y < r.get_y() + r.get_height(); ++y)
        for (int x = r.get_x(); x < r.get_x() + r.get_width(); ++x) ++counts[key(At(picture, x, y))];
    std::uint64_t commonest = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count <= most) continue;
        most = count;
        commonest = colour;
    }
    Region_Colours result;
    result.Background = {static_cast<std::uint16_t>(commonest >> 32), static_cast<std::uint16_t>(commonest >> 16 & 0xFFFF),
                         static_cast<std::uint16_t>(commonest & 0xFFFF)};
    const double ground = Luminance(result.Background);
    for (int y = r.get_y(); y < r.get_y() + r.get_height(); ++y)
        for (int x = r.get_x(); x < r.get_x() + r.get_width(); ++x) {
            const Colour16 c = At(picture, x, y);
            if (std::abs(c.red - ink.red) + std::abs(c.green - ink.green) + std::abs(c.blue - ink.blue) < 3 * 8 * 257)
                ++result.Ink_Pixels;
            if (Luminance(c) < ground * 0.5) ++result.Darker_Pixels;
        }
    return result;
}

// The place of a widget in its toplevel's picture, in the picture's pixels.
Gdk::Rectangle Place_In(Gtk::Widget& widget, Gtk::Window& window, int scale) {
    int x = 0, y = 0;
    widget.translate_coordinates(window, 0, 0, x, y);
    return Gdk::Rectangle(x * scale, y * scale, widget.get_allocated_width() * scale, widget.get_allocated_height() * scale);
}

class Theme_Views : public Gui_Session {
protected:
    void TearDown() override {
        Circle_Dialog_Pkg::Destroy_Window();
        Triad_Dialog_Pkg::Destroy_Window();
        Mode_Dialog_Pkg::Destroy_Window();
        Hora_Dialog_Pkg::Destroy_Window();
        Gui_Session::TearDown();
    }
    // The window's picture from the X server, written to "NAME-THEME.png".
    Glib::RefPtr<Gdk::Pixbuf> Photograph(Gtk::Window& window, const std::string& name) {
        const Glib::RefPtr<Gdk::Pixbuf> picture = Gui_Test::Screen_Picture(window);
        if (picture) picture->save((work.Path() / (name + "-" + Theme_Name() + ".png")).string(), "png");
        return picture;
    }
    int Scale() { return Window().get_scale_factor(); }
};

TEST_F(Theme_Views, TheToneCirclesTextReadsOnTheThemesBackground) {
    Type("equaltemp 12");
    Circle_Dialog_Pkg::Show_Dialog();
    Circle_Dialog_Pkg::Circle_Dialog_Record* window = Circle_Dialog_Pkg::Instance();
    ASSERT_NE(window, nullptr);
    Gui_Test::Settle(*window);
    const Glib::RefPtr<Gdk::Pixbuf> picture = Photograph(*window, "tone-circle");
    ASSERT_TRUE(picture);
    const int scale = picture->get_width() / std::max(1, window->get_allocated_width());
    EXPECT_EQ(scale, Scale());
    const Gdk::Rectangle area = Place_In(*window->Area, *window, scale);
    ASSERT_GT(area.get_height(), 60 * scale);
    // The note names, the ticks and the texts are drawn in the theme's foreground.
    const Theme_Colours::View_Colours theme = Theme_Colours::Of(*window->Area);
    const Region_Colours shown = Measure(picture, area, theme.Foreground);
    EXPECT_LT(Theme_Colours::Contrast(shown.Background, theme.Background), 1.1) << "the view's ground is the theme's";
    EXPECT_GT(shown.Ink_Pixels, 50 * scale * scale);
    EXPECT_GE(Theme_Colours::Contrast(theme.Foreground, shown.Background), 4.5) << Theme_Name();
    if (Dark_Theme()) {
        EXPECT_LT(Luminance(shown.Background), 0.1) << "a dark ground";
        EXPECT_LT(shown.Darker_Pixels, 10) << "nothing drawn black on the dark ground";
    }
}

// The texts of a view in its window's picture: its ground the theme's, its ink the text colour
// Ink, at least Least pixels of it, and a contrast of 4.5 between the two; on a dark theme a dark
// ground with nothing drawn black on it.
void Expect_Readable(const Glib::RefPtr<Gdk::Pixbuf>& picture, const Gdk::Rectangle& place, Colour16 ink, int least,
                     const std::string& what) {
    SCOPED_TRACE(what);
    const Region_Colours shown = Measure(picture, place, ink);
    EXPECT_GT(shown.Ink_Pixels, least) << "the texts are drawn in the theme's text colour";
    EXPECT_GE(Theme_Colours::Contrast(ink, shown.Background), 4.5) << Theme_Name();
    if (Dark_Theme()) {
        EXPECT_LT(Luminance(shown.Background), 0.1) << "a dark ground";
        EXPECT_LT(shown.Darker_Pixels, 10) << "nothing drawn black on the dark ground";
    }
}

// The triad player's plane with its note names, and its two cents rulers.
TEST_F(Theme_Views, TheTriadPlayersNamesAndRulersReadOnTheThemesBackground) {
    Type("equaltemp 12");
    Window_Registry::Show("Triad_Dialog_Pkg");
    Triad_Dialog_Pkg::Triad_Dialog_Record* window = Triad_Dialog_Pkg::Instance();
    ASSERT_NE(window, nullptr);
    window->Names_Check->set_active(true);
    Gui_Test::Pump();
    Gui_Test::Settle(*window);
    const Glib::RefPtr<Gdk::Pixbuf> picture = Photograph(*window, "triads");
    ASSERT_TRUE(picture);
    const int scale = picture->get_width() / std::max(1, window->get_allocated_width());
    EXPECT_EQ(scale, Scale());
    const Gdk::Rectangle plane = Place_In(*window->Area, *window, scale);
    ASSERT_GT(plane.get_height(), 100 * scale);
    Expect_Readable(picture, plane, Theme_Colours::Of(*window->Area).Foreground, 40 * scale * scale, "the plane's names");
    for (View_Ruler::Ruler* ruler : {&window->H_Ruler, &window->V_Ruler}) {
        View_Area_Pkg::View_Area_Record& strip = ruler->Area();
        Expect_Readable(picture, Place_In(strip, *window, scale), Theme_Colours::Of(strip).Foreground, 20 * scale * scale,
                        ruler == &window->H_Ruler ? "the horizontal ruler" : "the vertical ruler");
    }
}

// The Modes window's list of the modes of a 12-tone scale.
TEST_F(Theme_Views, TheModesListReadsOnTheThemesBackground) {
    Type("equaltemp 12");
    Mode_Dialog_Pkg::Show_Dialog();
    Gui_Test::Pump();
    Mode_Dialog_Pkg::Mode_Dialog_Record* window = Mode_Dialog_Pkg::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->Mode_View, nullptr);
    window->Selection->unselect_all();
    Gui_Test::Settle(*window);
    const Glib::RefPtr<Gdk::Pixbuf> picture = Photograph(*window, "modes");
    ASSERT_TRUE(picture);
    const int scale = picture->get_width() / std::max(1, window->get_allocated_width());
    const Gdk::Rectangle list = Place_In(*window->Mode_View, *window, scale);
    const Gdk::Rectangle shown(list.get_x(), list.get_y(), std::min(list.get_width(), picture->get_width() - list.get_x()),
                               std::min(list.get_height(), picture->get_height() - list.get_y()));
    ASSERT_GT(shown.get_height(), 100 * scale);
    Expect_Readable(picture, shown, Theme_Colours::Of(*window->Mode_View).Foreground, 100 * scale * scale, "the modes");
}

TEST_F(Theme_Views, TheMainWindowsOutputReadsOnTheThemesBackground) {
    Type("equaltemp 12");
    Type("show");
    const Glib::RefPtr<Gdk::Pixbuf> picture = Photograph(Window(), "main-window");
    ASSERT_TRUE(picture);
    const int scale = picture->get_width() / std::max(1, Window().get_allocated_width());
    const Gdk::Rectangle output = Place_In(*Window().Output_View, Window(), scale);
    const Gdk::Rectangle top(output.get_x(), output.get_y(), output.get_width(), std::min(output.get_height(), 120 * scale));
    const Colour16 ink = Theme_Colours::Of(*Window().Output_View).Foreground;
    const Region_Colours shown = Measure(picture, top, ink);
    EXPECT_GT(shown.Ink_Pixels, 20 * scale * scale);
    EXPECT_GE(Theme_Colours::Contrast(ink, shown.Background), 4.5) << Theme_Name();
    if (Dark_Theme()) {
        EXPECT_LT(Luminance(shown.Background), 0.1) << "a dark ground";
    }
}

// The horogram of the just fifth, as its callers open it: its ground is the theme's, its numbers,
// legend and title are in the theme's text colour on it, and the cents labels around the last
// ring lie apart, the period's "1200.0" at the top beside the spokes' ends.
TEST_F(Theme_Views, TheHorogramReadsOnTheThemesBackgroundAndItsLabelsLieApart) {
    const double fifth = std::log2(1.5);
    Window_Registry::Show("Hora_Dialog_Pkg.Show_Horogram", {Scale_Math::Float_Image(fifth, 16), "1", "0"});
    Hora_Dialog_Pkg::Hora_Dialog_Record* window = Hora_Dialog_Pkg::Instance();
    ASSERT_NE(window, nullptr);
    Gui_Test::Settle(*window);
    const Glib::RefPtr<Gdk::Pixbuf> picture = Photograph(*window, "horogram");
    ASSERT_TRUE(picture);
    const int scale = picture->get_width() / std::max(1, window->get_allocated_width());
    const Gdk::Rectangle area = Place_In(*window->Area, *window, scale);
    ASSERT_GT(area.get_height(), 100 * scale);
    const Theme_Colours::View_Colours theme = Theme_Colours::Of(*window->Area);
    Expect_Readable(picture, area, theme.Foreground, 200 * scale * scale, "the horogram");
    EXPECT_LT(Theme_Colours::Contrast(Measure(picture, area, theme.Foreground).Background, theme.Background), 1.1)
        << "the horogram's ground is the theme's";
    // The labels, on the first picture and on one of twice as many rings, where the last ring's
    // spokes (53 of them) lie closer at the top than its labels are wide: the generator's sizes
    // i x 701.955 cents reduced into the octave, to a decimal.
    for (const double factor : {1.0, 0.6}) {
        SCOPED_TRACE(factor);
        window->Scale_Slider->set_value(factor);
        Gui_Test::Pump();
        const std::vector<Hora_Dialog_Pkg::Label_Box>& labels = Hora_Dialog_Pkg::Horogram_State.Labels;
        ASSERT_GT(labels.size(), 10u);
        auto shown = [&labels](const std::string& text) {
            return std::any_of(labels.begin(), labels.end(), [&text](const auto& l) { return l.Text == text; });
        };
        EXPECT_TRUE(shown("1200.0"));
        char generator[16];
        std::snprintf(generator, sizeof generator, "%.1f", 1200 * fifth);
        EXPECT_TRUE(shown(generator)) << generator;
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const auto &a = labels[i], &b = labels[j];
                EXPECT_FALSE(a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height)
                    << a.Text << " at " << a.X << "," << a.Y << " covers " << b.Text << " at " << b.X << "," << b.Y;
            }
        // Every label lies within the area.
        for (const auto& l : labels) {
            EXPECT_GE(l.X, 0) << l.Text;
            EXPECT_LE(l.X + l.Width, window->Area->get_allocated_width()) << l.Text;
            EXPECT_GE(l.Y, 0) << l.Text;
            EXPECT_LE(l.Y + l.Height, window->Area->get_allocated_height()) << l.Text;
        }
    }
    Photograph(*window, "horogram-rings");
}

// The pictures drawn as silhouettes (the note of "Try", the sound settings' "Notes Off" and the
// mouse beside "Mouse action:") on the screen: enough of each picture's pixels differ from the
// button's or the window's ground by a contrast of 3 at least, under each theme.
TEST_F(Theme_Views, TheSoundSettingsPicturesStandOutFromTheirGround) {
    Window_Registry::Show("Sound_Dialog_Pkg");
    Gtk::Window* window = nullptr;
    for (Gtk::Window* w : Gtk::Window::list_toplevels())
        if (w->get_title() == "MIDI Sound Settings" && w->get_visible()) window = w;
    ASSERT_NE(window, nullptr);
    Gui_Test::Settle(*window);
    const Glib::RefPtr<Gdk::Pixbuf> picture = Photograph(*window, "sound-settings");
    ASSERT_TRUE(picture);
    const int scale = picture->get_width() / std::max(1, window->get_allocated_width());
    std::vector<Gtk::Widget*> widgets;
    Gui_Test::Walk_Widgets(*window, widgets);
    std::map<std::string, Gtk::Widget*> pictures;
    for (Gtk::Widget* w : widgets) {
        if (auto* tool = dynamic_cast<Gtk::ToolButton*>(w); tool != nullptr && tool->get_label() == "Notes Off")
            pictures["Notes Off"] = tool->get_icon_widget();
        if (auto* button = dynamic_cast<Gtk::Button*>(w); button != nullptr && Gui_Test::Button_Label(*button) == "T_ry") {
            std::vector<Gtk::Widget*> inside;
            Gui_Test::Walk_Widgets(*button, inside);
            for (Gtk::Widget* i : inside)
                if (dynamic_cast<Gtk::Image*>(i) != nullptr) pictures["Try"] = i;
        }
        if (auto* label = dynamic_cast<Gtk::Label*>(w); label != nullptr && label->get_text() == "Mouse action:")
            if (auto* row = dynamic_cast<Gtk::Container*>(label->get_parent()))
                for (Gtk::Widget* i : row->get_children())
                    if (dynamic_cast<Gtk::Image*>(i) != nullptr) pictures["Mouse action"] = i;
    }
    ASSERT_EQ(pictures.size(), 3u);
    for (const auto& [what, image] : pictures) {
        SCOPED_TRACE(what);
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->get_mapped());
        const Gdk::Rectangle place = Place_In(*image, *window, scale);
        ASSERT_LE(place.get_x() + place.get_width(), picture->get_width());
        ASSERT_LE(place.get_y() + place.get_height(), picture->get_height());
        const Colour16 ground = Measure(picture, place, {}).Background;
        int standing_out = 0;
        for (int y = place.get_y(); y < place.get_y() + place.get_height(); ++y)
            for (int x = place.get_x(); x < place.get_x() + place.get_width(); ++x)
                if (Theme_Colours::Contrast(At(picture, x, y), ground) >= 3.0) ++standing_out;
        EXPECT_GE(standing_out, 25 * scale * scale) << Theme_Name() << ": of " << place.get_width() << " x " << place.get_height();
    }
    window->close();
    Gui_Test::Pump();
}

// Each of the toolbar's drawn pictures on the screen: at scale 2 it is the picture drawn at twice
// the size (shown at the small one's size), as the pixels show: they match the large file laid
// over the button's ground better than the small file enlarged.
TEST_F(Theme_Views, TheToolbarsPicturesAreDrawnForTheScreensScale) {
    const Glib::RefPtr<Gdk::Pixbuf> picture = Photograph(Window(), "toolbar");
    ASSERT_TRUE(picture);
    const int scale = Scale();
    ASSERT_NE(Window().Toolbar, nullptr);
    int drawn = 0;
    for (int i = 0; i < Window().Toolbar->get_n_items(); ++i) {
        Gtk::ToolItem* item = Window().Toolbar->get_nth_item(i);
        std::vector<Gtk::Image*> images;
        std::vector<Gtk::Widget*> pending{item};
        while (!pending.empty()) {
            Gtk::Widget* w = pending.back();
            pending.pop_back();
            if (auto* image = dynamic_cast<Gtk::Image*>(w)) images.push_back(image);
            if (auto* container = dynamic_cast<Gtk::Container*>(w))
                for (Gtk::Widget* child : container->get_children()) pending.push_back(child);
        }
        for (Gtk::Image* image : images) {
            if (!image->get_mapped()) continue;
            const Gtk::ImageType type = image->get_storage_type();
            if (type == Gtk::IMAGE_ICON_NAME) continue;  // the icon theme's, drawn by the toolkit
            if (scale == 1) {
                EXPECT_EQ(type, Gtk::IMAGE_PIXBUF);
                ++drawn;
                continue;
            }
            ASSERT_EQ(type, Gtk::IMAGE_SURFACE) << "a picture of scale 1 on a screen of scale 2";
            cairo_surface_t* surface = nullptr;
            g_object_get(image->gobj(), "surface", &surface, nullptr);
            ASSERT_NE(surface, nullptr);
            double sx = 0, sy = 0;
            cairo_surface_get_device_scale(surface, &sx, &sy);
            EXPECT_EQ(sx, 2.0);
            const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
            // The picture's pixels on the screen: centred in the image widget.
            const Gdk::Rectangle place = Place_In(*image, Window(), scale);
            const int x0 = place.get_x() + (place.get_width() - w) / 2, y0 = place.get_y() + (place.get_height() - h) / 2;
            ASSERT_LE(x0 + w, picture->get_width());
            ASSERT_LE(y0 + h, picture->get_height());
            const Colour16 ground = At(picture, std::max(0, x0 - 1), std::max(0, y0 - 1));
            // The large picture and the small one enlarged, each laid over the ground.
            cairo_surface_flush(surface);
            const unsigned char* data = cairo_image_surface_get_data(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            double sharp_error = 0, blown_error = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const Colour16 shown = At(picture, x0 + x, y0 + y);
                    auto over = [&](int px, int py) {
                        const unsigned char* p = data + py * stride + 4 * px;  // premultiplied B G R A
                        const double a = p[3] / 255.0;
                        return std::array<double, 3>{p[2] + (1 - a) * ground.red / 257.0, p[1] + (1 - a) * ground.green / 257.0,
                                                     p[0] + (1 - a) * ground.blue / 257.0};
                    };
                    // The small picture's pixel is the mean of the large one's 2 x 2 block.
                    std::array<double, 3> blown{0, 0, 0};
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const auto c = over((x & ~1) + dx, (y & ~1) + dy);
                            for (int k = 0; k < 3; ++k) blown[k] += c[k] / 4;
                        }
                    const auto sharp = over(x, y);
                    const double s[3] = {shown.red / 257.0, shown.green / 257.0, shown.blue / 257.0};
                    for (int k = 0; k < 3; ++k) {
                        sharp_error += std::abs(s[k] - sharp[k]);
                        blown_error += std::abs(s[k] - blown[k]);
                    }
                }
            EXPECT_LT(sharp_error, blown_error) << "picture " << i << " of the toolbar is enlarged";
            cairo_surface_destroy(surface);
            ++drawn;
        }
    }
    EXPECT_GT(drawn, 5);
}

}  // namespace
