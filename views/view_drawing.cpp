#include "views/view_drawing.hpp"

#include <gdkmm/rgba.h>
#include <pangomm/layout.h>

#include <string>

#include "settings/orvel_ini.hpp"

namespace View_Drawing {

std::optional<Globals::Colour16> Parse_Colour(std::string_view text) {
    Gdk::RGBA colour;
    if (text.empty() || !colour.set(std::string(text))) return std::nullopt;
    return Globals::To_Colour16(colour);
}

Globals::Colour16 Colour_Setting(std::string_view key, std::string_view default_text) {
    if (const std::optional<Globals::Colour16> set = Parse_Colour(Orvel_Ini::Get_String(key, default_text))) return *set;
    return Parse_Colour(default_text).value_or(Globals::Colour16{});
}

void Set_Source(const Cairo::RefPtr<Cairo::Context>& cr, Globals::Colour16 colour, double alpha) {
    cr->set_source_rgba(colour.red / 65536.0, colour.green / 65536.0, colour.blue / 65536.0, alpha);
}

Glib::RefPtr<Pango::Layout> Text_Layout(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font,
                                        std::string_view text) {
    Glib::RefPtr<Pango::Layout> layout = Pango::Layout::create(cr);
    layout->set_font_description(font);
    layout->set_text(std::string(text));
    return layout;
}

Text_Size Size_Of(const Glib::RefPtr<Pango::Layout>& layout) {
    Text_Size size;
    layout->get_pixel_size(size.width, size.height);
    return size;
}

Text_Size Show_Text(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font, std::string_view text,
                    double x, double y, Anchor anchor) {
    const Glib::RefPtr<Pango::Layout> layout = Text_Layout(cr, font, text);
    const Text_Size size = Size_Of(layout);
    if (anchor == Anchor::Centre) {
        x -= size.width / 2;
        y -= size.height / 2;
    }
    cr->move_to(x, y);
    layout->show_in_cairo_context(cr);
    return size;
}

}  // namespace View_Drawing
