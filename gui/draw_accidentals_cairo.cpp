#include "gui/draw_accidentals_cairo.hpp"

#include <sys/stat.h>

#include <array>
#include <map>
#include <vector>

#include "foundation/strings_edit_utf8.hpp"
#include "notation/draw_accidentals.hpp"

namespace Draw_Accidentals {

using Pitch_Notations::Notation_Code;

namespace {

// The kept Sagittal images by glyph number, and the conventional images of the clavier's forms.
struct Images {
    std::array<Cairo::RefPtr<Cairo::ImageSurface>, Last_Glyph + 1> Kept;
    // The pictures at twice the size by glyph number, read once (empty when a glyph has none).
    std::map<int, Cairo::RefPtr<Cairo::ImageSurface>> Sharp;
    Gtk::Widget* Layout_Widget = nullptr;
};

Images& The_Images() {
    static Images images;
    return images;
}

Cairo::RefPtr<Cairo::ImageSurface> Read_Png(const std::string& Path) {
    try {
        auto surface = Cairo::ImageSurface::create_from_png(Path);
        if (surface && surface->get_width() > 0 && surface->get_height() > 0) return surface;
    } catch (const std::exception&) {
    }
    return {};
}

// A conventional glyph's picture as its file holds it now: each drawing takes the file as it is
// (an edited picture shows at the next drawing), but the picture is decoded again only when the
// file's size or time of change differs from the last reading, not for each of the many names of
// one view. A file that cannot be read gives none.
Cairo::RefPtr<Cairo::ImageSurface> Current_Png(const std::string& Path) {
    struct Read {
        off_t Size = -1;
        struct timespec Changed{};
        Cairo::RefPtr<Cairo::ImageSurface> Image;
    };
    static std::map<std::string, Read, std::less<>> read;
    struct stat status{};
    if (::stat(Path.c_str(), &status) != 0) {
        read.erase(Path);
        return {};
    }
    Read& last = read[Path];
    if (!last.Image || last.Size != status.st_size || last.Changed.tv_sec != status.st_mtim.tv_sec ||
        last.Changed.tv_nsec != status.st_mtim.tv_nsec) {
        last.Image = Read_Png(Path);
        last.Size = status.st_size;
        last.Changed = status.st_mtim;
    }
    return last.Image;
}

// Installed before the first token is looked up: a Sagittal image is read once and kept.
void Ensure_Reader() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Set_Image_Reader([](const std::string& Path, int Glyph) {
        auto surface = Read_Png(Path);
        if (!surface) throw Persist_Exceptions::OPEN_ERROR("draw_accidentals_cairo:1");
        The_Images().Kept[static_cast<size_t>(Glyph)] = surface;
        return surface->get_width();
    });
}

std::string Utf8(std::string_view Latin1) { return Strings_Edit::UTF8::Handling::Latin1_To_UTF8(Latin1); }

// The one layout of Widget that its labels' texts are drawn with, made on first use and let go
// with the widget: a view that writes a name at each of many points makes one layout, not one a
// text. (Pango lays it out again when the widget's context changes.)
const char* const Text_Layout_Key = "orvel-label-layout";

Glib::RefPtr<Pango::Layout> Text_Layout(Gtk::Widget& Widget, const Pango::FontDescription& Font,
                                        const std::string& Utf8_Text) {
    auto* kept = static_cast<PangoLayout*>(g_object_get_data(G_OBJECT(Widget.gobj()), Text_Layout_Key));
    if (kept == nullptr) {
        kept = gtk_widget_create_pango_layout(Widget.gobj(), nullptr);
        g_object_set_data_full(G_OBJECT(Widget.gobj()), Text_Layout_Key, kept, g_object_unref);
    }
    Glib::RefPtr<Pango::Layout> layout = Glib::wrap(kept, true);
    const PangoFontDescription* font = pango_layout_get_font_description(kept);
    if (font == nullptr || !pango_font_description_equal(font, Font.gobj())) layout->set_font_description(Font);
    layout->set_text(Utf8_Text);
    return layout;
}

// A text at (X, Y) with a layout of Widget (or of the layout widget); X after it plus 1.
int Draw_Text(Gtk::Widget* Widget, const Pango::FontDescription& Font, const Cairo::RefPtr<Cairo::Context>& Cr,
              const std::string& Utf8_Text, int X, int Y) {
    if (Widget == nullptr) return X;
    auto layout = Text_Layout(*Widget, Font, Utf8_Text);
    Cr->move_to(X, Y);
    layout->show_in_cairo_context(Cr);
    int width = 0, height = 0;
    layout->get_pixel_size(width, height);
    return X + width + 1;
}

// The glyph's picture at twice its size (its file name with "@2x" before ".png") for a target of
// scale 2 or more, with that scale: it paints at the size of the small one with every pixel of the
// screen's. Empty for a target of scale 1 or a glyph without one.
Cairo::RefPtr<Cairo::ImageSurface> Sharp_Image(const Cairo::RefPtr<Cairo::Context>& Cr, int Glyph) {
    double x_scale = 1.0, y_scale = 1.0;
    cairo_surface_get_device_scale(Cr->get_target()->cobj(), &x_scale, &y_scale);
    if (x_scale < 2.0) return {};
    auto [found, fresh] = The_Images().Sharp.try_emplace(Glyph);
    if (fresh) {
        std::string path = Glyph_File_Name(Glyph, true);
        if (path.size() > 4) path.insert(path.size() - 4, "@2x");
        found->second = Read_Png(path);
        if (found->second) cairo_surface_set_device_scale(found->second->cobj(), 2.0, 2.0);
    }
    return found->second;
}

// The glyph in Cr's source colour, as the text beside it: its picture is the mask.
void Paint(const Cairo::RefPtr<Cairo::Context>& Cr, const Cairo::RefPtr<Cairo::ImageSurface>& Image, int X, int Top) {
    Cr->save();
    Cr->mask(Image, X, Top);
    Cr->restore();
}

// The accidental items drawn from X; Keep keeps the conventional images once read.
int Draw_Items(Gtk::Widget* Widget, const Pango::FontDescription& Font, const Cairo::RefPtr<Cairo::Context>& Cr,
               Notation_Code System, std::string_view Text, int X, int Y, bool Keep) {
    Ensure_Reader();
    const int top = Pitch_Notations::Uses_Sagittal_Symbols(System) ? Y - 3 : Y;
    const std::vector<Label_Item> items = Accidental_Items(Text, System, true);
    for (size_t i = 0; i < items.size(); ++i) {
        const Label_Item& item = items[i];
        Cairo::RefPtr<Cairo::ImageSurface> image;
        if (item.Glyph > Conventional_Glyphs) {
            image = The_Images().Kept[static_cast<size_t>(item.Glyph)];
        } else if (item.Glyph > 0) {
            image = Keep ? The_Images().Kept[static_cast<size_t>(item.Glyph)] : Cairo::RefPtr<Cairo::ImageSurface>();
            if (!image) {
                image = Keep ? Read_Png(Glyph_File_Name(item.Glyph, true)) : Current_Png(Glyph_File_Name(item.Glyph, true));
                if (Keep) The_Images().Kept[static_cast<size_t>(item.Glyph)] = image;
            }
        }
        if (!image) {
            // No glyph, or an image that cannot be read: the token's characters as text.
            for (char c : item.Text) X = Draw_Text(Widget, Font, Cr, Utf8(std::string_view(&c, 1)), X, Y);
            continue;
        }
        const Cairo::RefPtr<Cairo::ImageSurface> sharp = Sharp_Image(Cr, item.Glyph);
        Paint(Cr, sharp ? sharp : image, X, top);
        X += Item_Advance(items, i);
    }
    return X;
}

std::string Letters_Utf8(std::string_view Name, Notation_Code System, size_t Letters) {
    const std::string_view letters = Name.substr(0, Letters);
    const std::string label = Greek_Label(letters, System);
    return label == letters ? Utf8(letters) : label;
}

}  // namespace

int Draw_Accidental(Gtk::Widget& Widget, const Pango::FontDescription& Font, const Cairo::RefPtr<Cairo::Context>& Cr,
                    Notation_Code System, std::string_view Text, int X, int Y) {
    return Draw_Items(&Widget, Font, Cr, System, Text, X, Y, false);
}

int Draw_Note_Label_Cr(Gtk::Widget& Widget, const Pango::FontDescription& Font, const Cairo::RefPtr<Cairo::Context>& Cr,
                       Notation_Code System, std::string_view Name, int X, int Y) {
    const size_t letters = static_cast<size_t>(Letter_Part_Length(Name, System));
    if (letters > 0) X = Draw_Text(&Widget, Font, Cr, Letters_Utf8(Name, System, letters), X, Y);
    if (letters < Name.size()) X = Draw_Accidental(Widget, Font, Cr, System, Name.substr(letters), X, Y);
    return X;
}

int Draw_Note_Label(const Cairo::RefPtr<Cairo::Surface>& Drawable, Gtk::Widget& Widget,
                    const Pango::FontDescription& Font, Notation_Code System, std::string_view Name, int X, int Y) {
    const size_t letters = static_cast<size_t>(Letter_Part_Length(Name, System));
    if (letters > 0) {
        auto cr = Cairo::Context::create(Drawable);
        X = Draw_Text(&Widget, Font, cr, Letters_Utf8(Name, System, letters), X, Y);
    }
    if (letters < Name.size()) {
        auto cr = Cairo::Context::create(Drawable);
        X = Draw_Accidental(Widget, Font, cr, System, Name.substr(letters), X, Y);
    }
    return X;
}

void Set_Layout_Widget(Gtk::Widget* Widget) { The_Images().Layout_Widget = Widget; }

int Draw_Accidental_Gdk(const Cairo::RefPtr<Cairo::Context>& Cr, const Pango::FontDescription& Font,
                        Notation_Code System, std::string_view Text, int X, int Y) {
    return Draw_Items(The_Images().Layout_Widget, Font, Cr, System, Text, X, Y, true);
}

int Draw_Note_Label_Gdk(const Cairo::RefPtr<Cairo::Context>& Cr, const Pango::FontDescription& Font,
                        Notation_Code System, std::string_view Name, int X, int Y) {
    const size_t letters = static_cast<size_t>(Letter_Part_Length(Name, System));
    Gtk::Widget* widget = The_Images().Layout_Widget;
    if (letters > 0 && widget != nullptr) {
        auto layout = widget->create_pango_layout(Letters_Utf8(Name, System, letters));
        layout->set_font_description(Font);
        int width = 0, height = 0;
        layout->get_pixel_size(width, height);
        Cr->move_to(X, Y - height / 2 + 7);
        layout->show_in_cairo_context(Cr);
        X += width + 1;
    }
    if (letters < Name.size()) X = Draw_Accidental_Gdk(Cr, Font, System, Name.substr(letters), X, Y);
    return X;
}

void Forget_Images() {
    for (auto& image : The_Images().Kept) image.clear();
    The_Images().Sharp.clear();
}

}  // namespace Draw_Accidentals
