/*
 * Reads colours out of setting texts and lays out and paints texts with Pango on cairo contexts.
 * The free functions build a new layout at each call, while Text_Cache keeps layouts between
 * pictures, grouped by font and looked up by text. Begin has to run before Layout, Size or Show:
 * it makes the Pango context that new layouts need and sets the picture number that Find stamps on
 * each entry it hands out. The next Begin keeps the entries with the latest stamp, or drops them
 * all when the drawing context changed.
 */
#include "views/view_drawing.hpp"

#include <gdkmm/rgba.h>
#include <pango/pangocairo.h>
#include <pangomm/layout.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "settings/orvel_ini.hpp"

namespace View_Drawing {

std::optional<Globals::Colour16> Parse_Colour(std::string_view text) {
    Gdk::RGBA colour;
    if (text.empty() || !colour.set(std::string(text))) return std::nullopt;
    return Globals::To_Colour16(colour);
}

Globals::Colour16 Colour_Setting(std::string_view key, std::string_view default_text) {
    // A setting that is present but unreadable gives nothing here, and the default text is then
    // parsed by itself.
    if (const std::optional<Globals::Colour16> set = Parse_Colour(Orvel_Ini::Get_String(key, default_text))) return *set;
    return Parse_Colour(default_text).value_or(Globals::Colour16{});
}

void Set_Source(const Cairo::RefPtr<Cairo::Context>& cr, Globals::Colour16 colour, double alpha) {
    // Division by 65536 puts 32768 at exactly 0.5 and the largest component, 65535, at about
    // 0.99998, just under full intensity.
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
        // Integer division keeps whole coordinates whole: a text 15 pixels wide moves 7 to the
        // left, not 7.5.
        x -= size.width / 2;
        y -= size.height / 2;
    }
    cr->move_to(x, y);
    layout->show_in_cairo_context(cr);
    return size;
}

struct Text_Cache::Entry {
    Glib::RefPtr<Pango::Layout> Layout;
    // Measured once when the layout is made, so that asking for the size again costs only the
    // lookup.
    Text_Size Size;
    unsigned Picture = 0;  // the last picture that used it
};

struct Text_Cache::Font_Texts {
    // Looked up by the text's view, without a copy of it.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    Pango::FontDescription Font;
    // The transparent equal_to<> is needed beside the transparent hash; without both, find would
    // not take a string_view.
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> Texts;
};

// What Pango reads from a cairo context to lay texts out for it (pango_cairo_update_context): its
// transformation and the font options of the context and of its target, with the target's device
// scale and the fonts installed (the font map's serial) beside them.
struct Text_Cache::Drawing_Context {
    // Takes a snapshot: cairo copies its values into objects owned here, so a later Begin can
    // compare them when this Cr is gone.
    explicit Drawing_Context(const Cairo::RefPtr<Cairo::Context>& cr) {
        cairo_get_matrix(cr->cobj(), &Matrix);
        cairo_surface_t* target = cairo_get_target(cr->cobj());
        cairo_surface_get_device_scale(target, &Scale_X, &Scale_Y);
        cairo_get_font_options(cr->cobj(), Options.get());
        cairo_surface_get_font_options(target, Target_Options.get());
        Fonts = pango_font_map_get_serial(pango_cairo_font_map_get_default());
    }
    // The numbers are compared exactly and the translation counts too, so a picture drawn at
    // another offset also has its texts laid out again.
    bool operator==(const Drawing_Context& other) const {
        return Matrix.xx == other.Matrix.xx && Matrix.yx == other.Matrix.yx && Matrix.xy == other.Matrix.xy &&
               Matrix.yy == other.Matrix.yy && Matrix.x0 == other.Matrix.x0 && Matrix.y0 == other.Matrix.y0 &&
               Scale_X == other.Scale_X && Scale_Y == other.Scale_Y &&
               cairo_font_options_equal(Options.get(), other.Options.get()) &&
               cairo_font_options_equal(Target_Options.get(), other.Target_Options.get()) && Fonts == other.Fonts;
    }
    struct Options_Free {
        void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
    };
    using Options_Ptr = std::unique_ptr<cairo_font_options_t, Options_Free>;
    cairo_matrix_t Matrix{};
    double Scale_X = 0.0, Scale_Y = 0.0;
    Options_Ptr Options{cairo_font_options_create()};
    Options_Ptr Target_Options{cairo_font_options_create()};
    unsigned Fonts = 0;
};

Text_Cache::Text_Cache() = default;
Text_Cache::~Text_Cache() = default;

void Text_Cache::Begin(const Cairo::RefPtr<Cairo::Context>& cr) {
    // Updating the layouts' context from Cr changes its serial each time, which would lay every
    // kept layout out again: it is updated only when what it takes from Cr changed, and every
    // layout is made anew then.
    auto now = std::make_unique<Drawing_Context>(cr);
    if (!context_ || !drawn_on_ || !(*now == *drawn_on_)) {
        if (!context_) context_ = Glib::wrap(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        pango_cairo_update_context(cr->cobj(), context_->gobj());
        drawn_on_ = std::move(now);
        // Layouts made for the old context go, and with them whatever references Layout returned.
        fonts_.clear();
    } else {
        // The picture number still is that of the last picture here, which is why it is raised
        // only afterwards. With the number at 3, an entry stamped 2 goes and one stamped 3 stays;
        // the new picture then stamps 4.
        for (Font_Texts& font : fonts_)
            std::erase_if(font.Texts, [this](const auto& entry) { return entry.second.Picture != picture_; });
    }
    ++picture_;
}

// Returns the entry for the text in the font, making it on first use. The reference is into the
// cache, and a later Begin may erase what it refers to.
Text_Cache::Entry& Text_Cache::Find(const Pango::FontDescription& font, std::string_view text) {
    Font_Texts* texts = nullptr;
    // At most one group can match, since a group is added only when none has the font.
    for (Font_Texts& candidate : fonts_)
        if (candidate.Font == font) texts = &candidate;
    if (texts == nullptr) texts = &fonts_.emplace_back(Font_Texts{font, {}});
    auto found = texts->Texts.find(text);
    if (found == texts->Texts.end()) {
        Glib::RefPtr<Pango::Layout> layout = Pango::Layout::create(context_);
        layout->set_font_description(font);
        layout->set_text(std::string(text));
        const Text_Size size = Size_Of(layout);
        // The stamp 0 is only a filler: the new entry gets the present picture's number below, as
        // a found one does.
        found = texts->Texts.emplace(std::string(text), Entry{std::move(layout), size, 0}).first;
        ++made_;
    }
    found->second.Picture = picture_;
    return found->second;
}

// A caller that needs the layout beyond the next Begin should copy the RefPtr, not hold the
// reference.
const Glib::RefPtr<Pango::Layout>& Text_Cache::Layout(const Pango::FontDescription& font, std::string_view text) {
    return Find(font, text).Layout;
}

Text_Size Text_Cache::Size(const Pango::FontDescription& font, std::string_view text) { return Find(font, text).Size; }

void Text_Cache::Show(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font,
                      std::string_view text, double x, double y) {
    const Glib::RefPtr<Pango::Layout>& layout = Find(font, text).Layout;
    cr->move_to(x, y);
    layout->show_in_cairo_context(cr);
}

// Counts texts that the present picture has not used as well, as they stay until the next Begin.
std::size_t Text_Cache::Kept() const {
    std::size_t kept = 0;
    for (const Font_Texts& font : fonts_) kept += font.Texts.size();
    return kept;
}

}  // namespace View_Drawing
