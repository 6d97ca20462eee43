// What the views' painters share beside their area (views/view_area.hpp): the colours of the
// settings, and texts laid out in the fonts of drawings. The fonts themselves come from
// Globals::Graph_Font ("Graph_Font", "Graph_Font_Small", each view with its own default text).
// Texts are UTF-8, as the toolkit takes them. GUI thread only.
#pragma once

#include <cairomm/context.h>
#include <pangomm/context.h>
#include <pangomm/fontdescription.h>
#include <pangomm/layout.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "gui/globals.hpp"

namespace View_Drawing {

// ---- Colours ----

// The colour that the setting Key names ("#3BC03B", "light blue", any form that GDK reads); the
// default text when the setting is missing or cannot be read; black when neither can.
Globals::Colour16 Colour_Setting(std::string_view key, std::string_view default_text);
// The colour of a name or "#RRGGBB" text, or nothing.
std::optional<Globals::Colour16> Parse_Colour(std::string_view text);
// The colour as the source of Cr: each 16-bit component divided by 65536, with the alpha.
void Set_Source(const Cairo::RefPtr<Cairo::Context>& cr, Globals::Colour16 colour, double alpha = 1.0);

// ---- Texts ----

// A layout of the text in the font for Cr's target.
Glib::RefPtr<Pango::Layout> Text_Layout(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font,
                                        std::string_view text);

struct Text_Size {
    int width = 0;
    int height = 0;
};
// The size of the layout's logical extent in whole pixels.
Text_Size Size_Of(const Glib::RefPtr<Pango::Layout>& layout);

// Where (x, y) lies on the text: its top left corner, or its centre.
enum class Anchor { Top_Left, Centre };
// Shows the text in the font and Cr's source colour with its anchor at (x, y); returns its size.
Text_Size Show_Text(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font, std::string_view text,
                    double x, double y, Anchor anchor = Anchor::Top_Left);

// Texts laid out in the fonts of a view's pictures and kept from one picture to the next: a view
// that writes the same texts in each picture (the horogram's ring of 1,000 cents labels) lays a
// text out again only when the text or its font changes, or the drawing's context does (its
// transformation, as on a screen of another scale factor, or its font options). Begin starts
// each picture; a layout that the last picture did not use is let go then.
class Text_Cache {
public:
    Text_Cache();
    ~Text_Cache();
    Text_Cache(const Text_Cache&) = delete;
    Text_Cache& operator=(const Text_Cache&) = delete;

    // Starts a picture drawn on Cr: the layouts follow its context.
    void Begin(const Cairo::RefPtr<Cairo::Context>& cr);
    // The text laid out in the font, as Text_Layout lays it out for the Cr of Begin.
    const Glib::RefPtr<Pango::Layout>& Layout(const Pango::FontDescription& font, std::string_view text);
    Text_Size Size(const Pango::FontDescription& font, std::string_view text);
    // Shows the text in the font with its top left corner at (x, y), in Cr's source colour.
    void Show(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font, std::string_view text,
              double x, double y);

    // The layouts kept, and those made since the cache was (tests).
    std::size_t Kept() const;
    std::size_t Made() const { return made_; }

private:
    struct Entry;
    struct Font_Texts;
    struct Drawing_Context;
    Entry& Find(const Pango::FontDescription& font, std::string_view text);

    Glib::RefPtr<Pango::Context> context_;
    std::unique_ptr<Drawing_Context> drawn_on_;
    unsigned picture_ = 0;
    std::size_t made_ = 0;
    std::vector<Font_Texts> fonts_;
};

}  // namespace View_Drawing
