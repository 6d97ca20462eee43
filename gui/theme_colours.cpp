/*
 * Reads a widget's theme colours into one static View_Colours and fits drawing colours to it. A
 * Painting fills that store through Of and later puts the former value back, so what Readable and
 * the two Set functions give depends on the Painting alive at the call. Components are 16 bits
 * wide here and become fractions of 1 only for Cairo and for the luminance.
 */
#include "gui/theme_colours.hpp"

#include <gtkmm/stylecontext.h>
#include <gtkmm/widget.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "settings/orvel_ini.hpp"

namespace Theme_Colours {

namespace {

View_Colours& Now() {
    static View_Colours colours;
    return colours;
}

// A colour of the style context's property, or nothing when it is missing or transparent.
std::optional<Globals::Colour16> Style_Property(Gtk::Widget& widget, const char* property) {
    GdkRGBA* colour = nullptr;
    gtk_style_context_get(gtk_widget_get_style_context(widget.gobj()), GTK_STATE_FLAG_NORMAL, property, &colour, nullptr);
    std::optional<Globals::Colour16> result;
    if (colour != nullptr) {
        if (colour->alpha > 0.0) result = Globals::To_Colour16(Gdk::RGBA(colour));
        // The style context hands out an allocated copy, which is freed also when a transparent
        // colour was passed over.
        gdk_rgba_free(colour);
    }
    return result;
}

double Linear(std::uint16_t component) {
    const double c = component / 65535.0;
    // Undoes the sRGB curve, as luminance adds up only in linear light: a component of 0.5 becomes
    // about 0.214.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Globals::Colour16 c) {
    return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue);
}

Globals::Colour16 Mix(Globals::Colour16 a, Globals::Colour16 b, double t) {
    auto mix = [t](std::uint16_t x, std::uint16_t y) {
        // With t from 0 to 1 the result stays between x and y and fits 16 bits: 65535 towards 0 at
        // 0.25 gives 49151.
        return static_cast<std::uint16_t>(std::lround(x + (static_cast<double>(y) - x) * t));
    };
    return {mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)};
}

Globals::Colour16 From_Unit(double red, double green, double blue) {
    auto component = [](double x) { return static_cast<std::uint16_t>(std::lround(std::clamp(x, 0.0, 1.0) * 65535.0)); };
    return {component(red), component(green), component(blue)};
}

}  // namespace

View_Colours Of(Gtk::Widget& widget) {
    View_Colours colours;
    if (const auto foreground = Style_Property(widget, GTK_STYLE_PROPERTY_COLOR)) colours.Foreground = *foreground;
    Gtk::Widget* holder = widget.get_toplevel();
    if (holder == nullptr) holder = &widget;
    if (const auto background = Style_Property(*holder, GTK_STYLE_PROPERTY_BACKGROUND_COLOR))
        colours.Background = *background;
    GdkRGBA accent;
    if (gtk_style_context_lookup_color(gtk_widget_get_style_context(widget.gobj()), "theme_selected_bg_color", &accent))
        colours.Accent = Globals::To_Colour16(Gdk::RGBA(&accent, true));
    return colours;
}

const View_Colours& Current() { return Now(); }

// The old colours are saved before the body replaces them, so Paintings may nest, provided that
// the inner one ends first.
Painting::Painting(Gtk::Widget& widget) : previous_(Now()) { Now() = Of(widget); }

Painting::~Painting() { Now() = previous_; }

double Contrast(Globals::Colour16 a, Globals::Colour16 b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Globals::Colour16 Readable(Globals::Colour16 colour, double ratio) {
    const Globals::Colour16 background = Now().Background;
    if (Contrast(colour, background) >= ratio) return colour;
    // At a luminance of 0.18 white and black stand out about equally (1.05 / 0.23 and 0.23 / 0.05,
    // both near 4.6), so the pole is the side with more room.
    const Globals::Colour16 pole = Luminance(background) < 0.18 ? Globals::Colour16{65535, 65535, 65535} : Globals::Colour16{};
    // The least step towards the pole that reads: contrast grows with it, so a bisection finds it.
    double low = 0.0, high = 1.0;
    // Sixteen halvings bring the step within 1/65536. The upper bound has either passed the test
    // or is still 1, so a ratio out of reach gives the pole itself.
    for (int i = 0; i < 16; ++i) {
        const double t = (low + high) / 2;
        (Contrast(Mix(colour, pole, t), background) >= ratio ? high : low) = t;
    }
    return Mix(colour, pole, high);
}

void Set_Foreground(const Cairo::RefPtr<Cairo::Context>& cr) {
    const Globals::Colour16 c = Now().Foreground;
    cr->set_source_rgb(c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
}

void Set_Readable(const Cairo::RefPtr<Cairo::Context>& cr, double red, double green, double blue, double alpha) {
    // Contrast is worked out for the opaque colour; alpha goes to Cairo unchanged.
    const Globals::Colour16 c = Readable(From_Unit(red, green, blue));
    cr->set_source_rgba(c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0, alpha);
}

Globals::Colour16 Setting_Or(std::string_view key, Globals::Colour16 theme) {
    Gdk::RGBA colour;
    const std::string text = Orvel_Ini::Get_String(key, "");
    // Text that is empty or that Gdk cannot parse as a colour gives way to the theme's.
    return !text.empty() && colour.set(text) ? Globals::To_Colour16(colour) : theme;
}

}  // namespace Theme_Colours
