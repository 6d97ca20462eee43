#include "views/analyse/lat_play_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "desktop/scale_desktop.hpp"
#include "foundation/errors.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/draw_accidentals_cairo.hpp"
#include "gui/theme_colours.hpp"
#include "model/scale_bounded.hpp"
#include "model/scale_math.hpp"
#include "notation/pitch_notations.hpp"
#include "views/analyse/lat_play_geometry.hpp"
#include "views/analyse/lat_play_player.hpp"
#include "settings/orvel_ini.hpp"
#include "views/view_drawing.hpp"

namespace Lat_Play_Dialog_Pkg::Callbacks {

namespace {

Drawing_State_Record& D = Drawing_State;
const Lattice_State_Record& L = Lattice_State;

constexpr Globals::Colour16 Light_Blue{0xADAD, 0xD8D8, 0xE6E6};
constexpr Globals::Colour16 Label_Green{0, 0x9000, 0x1000};
constexpr Globals::Colour16 Black{0, 0, 0};

std::string Trimmed(std::string_view text) { return Globals::Trim_Leading_Blanks(text); }

void Record(int col, int row, Text_Kind kind, const std::string& text) {
    if (D.Record_Texts) D.Texts.push_back({col, row, kind, text});
}

// What a cell's text is drawn as: the font and colour of each kind.
enum class Pen { Small_Black, Small_Blue, Name_Blue, Note_Name };
// Room around a stamp for the pixels of glyphs that reach beyond their text's extent.
constexpr int Slack = 2;

// A text drawn once onto a small picture of its own and painted wherever it is shown again.
struct Stamp {
    Cairo::RefPtr<Cairo::Surface> Picture;
    View_Drawing::Text_Size Size;       // of the text
    View_Drawing::Text_Size Room{};     // of the picture
};

// The text layouts of one drawing context and the stamps of the texts shown so far: a full
// redraw shows thousands of texts, most of them many times (note names, cents of degrees).
struct Pens {
    Pens(Gtk::Widget& widget, const Cairo::RefPtr<Cairo::Context>& cr)
        : Widget(widget),
          Target(cr->get_target()),
          Small(View_Drawing::Text_Layout(cr, D.Small_Font, "")),
          Name(View_Drawing::Text_Layout(cr, D.Name_Font, "")) {}
    Gtk::Widget& Widget;
    Cairo::RefPtr<Cairo::Surface> Target;
    Glib::RefPtr<Pango::Layout> Small;
    Glib::RefPtr<Pango::Layout> Name;
    std::map<int, std::string> Names;
    std::map<std::pair<Pen, std::string>, Stamp> Stamps;

    const std::string& Name_Of(int degree) {
        auto at = Names.find(degree);
        if (at == Names.end()) at = Names.emplace(degree, Scale_Desktop::Note_Name_Of_Degree(degree)).first;
        return at->second;
    }

    const Stamp& Stamp_Of(Pen pen, const std::string& text) {
        auto at = Stamps.find({pen, text});
        if (at != Stamps.end()) return at->second;
        const Glib::RefPtr<Pango::Layout>& layout = pen == Pen::Small_Black || pen == Pen::Small_Blue ? Small : Name;
        layout->set_text(text);
        Stamp stamp{{}, View_Drawing::Size_Of(layout)};
        // A note name's accidentals are pictures of their own advance: its width is known once
        // it is drawn.
        const int width = stamp.Size.width + (pen == Pen::Note_Name ? 4 * stamp.Size.height + 16 : 0);
        stamp.Room = {width + 2 * Slack, stamp.Size.height + 2 * Slack};
        stamp.Picture = Cairo::Surface::create(Target, Cairo::CONTENT_COLOR_ALPHA, stamp.Room.width, stamp.Room.height);
        const Cairo::RefPtr<Cairo::Context> cr = Cairo::Context::create(stamp.Picture);
        View_Drawing::Set_Source(cr, pen == Pen::Small_Black || pen == Pen::Note_Name ? Black : Globals::Dark_Blue());
        if (pen == Pen::Note_Name) {
            stamp.Size.width = Draw_Accidentals::Draw_Note_Label_Cr(Widget, D.Name_Font, cr, Pitch_Notations::Current_Notation,
                                                                    text, Slack, Slack) - Slack;
        } else {
            cr->move_to(Slack, Slack);
            layout->show_in_cairo_context(cr);
        }
        return Stamps.emplace(std::make_pair(pen, text), stamp).first->second;
    }

    // Shows the text with its top left corner at (X, Y); returns its size.
    View_Drawing::Text_Size Show(const Cairo::RefPtr<Cairo::Context>& cr, Pen pen, const std::string& text, int x, int y) {
        const Stamp& stamp = Stamp_Of(pen, text);
        cr->set_source(stamp.Picture, x - Slack, y - Slack);
        cr->rectangle(x - Slack, y - Slack, stamp.Room.width, stamp.Room.height);
        cr->fill();
        return stamp.Size;
    }
};

View_Drawing::Text_Size Measure(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font,
                                const std::string& text) {
    return View_Drawing::Size_Of(View_Drawing::Text_Layout(cr, font, text));
}

void Trace_Outline(const Cairo::RefPtr<Cairo::Context>& cr, int col, int row) {
    const std::vector<Point> corners = Cell_Outline(col, row);
    cr->move_to(corners[0].X, corners[0].Y);
    for (size_t i = 1; i < corners.size(); ++i) cr->line_to(corners[i].X, corners[i].Y);
    cr->close_path();
}

void Draw_Cell(const Cairo::RefPtr<Cairo::Context>& cr, Pens& pens, int col, int row, bool sounding) {
    const int w = L.Lattice_Layout.Cell_Width, h = L.Lattice_Layout.Cell_Height;
    const Nearest n = Nearest_Degree(col, row);
    const int matches = Matches(col, row);
    if (matches == 0 && !L.Show_Nearest) return;
    const Point o = Cell_Origin(col, row);
    cr->save();
    if (matches == 0) {
        View_Drawing::Set_Source(cr, sounding ? D.Play_Near_Colour : D.Grey_Colour);
    } else if (sounding && D.Sounding_Gradient) {
        D.Sounding_Gradient->set_matrix(Cairo::translation_matrix(-o.X, -o.Y));
        cr->set_source(D.Sounding_Gradient);
    } else {
        View_Drawing::Set_Source(cr, matches == 1 ? D.White_Colour : Light_Blue);
    }
    Trace_Outline(cr, col, row);
    cr->fill_preserve();
    View_Drawing::Set_Source(cr, sounding ? D.White_Colour : Globals::Dark_Blue());
    cr->set_line_width(D.Line_Width);
    cr->stroke();

    const int ty = h > 42 ? o.Y + h / 2 - 6 : h > 30 ? o.Y + h / 2 + 1 : o.Y + h / 2 - 10;
    const std::string& name = pens.Name_Of(n.Reduced);
    pens.Show(cr, Pen::Note_Name, name, o.X + 1, ty + 1);
    Record(col, row, Text_Kind::Name, name);

    int label_width = 0;
    if (h > 30 && w > 20 && (D.Draw_Cents || D.Draw_Degrees)) {
        const std::string label = D.Draw_Cents ? Trimmed(Scale_Math::Cents_Image(Degree_Size(n.Reduced), 2, false))
                                               : Trimmed(Int_Utilities::Image(n.Reduced)) + " " +
                                                     Int_Utilities::Image(n.Unwrapped);
        const View_Drawing::Text_Size size = pens.Stamp_Of(Pen::Small_Black, label).Size;
        pens.Show(cr, Pen::Small_Black, label, o.X + 2, ty - size.height - 2);
        label_width = size.width;
        Record(col, row, Text_Kind::Label, label);
    }
    if (h > 42) {
        int ty2 = ty;
        if (matches >= 1) {
            const std::string ratio =
                Trimmed(Pitches::Image(Scale_Bounded::Pitch_Of(Scale_Desktop::Current_Scale(), n.Reduced), true, 3));
            ty2 = ty + pens.Stamp_Of(Pen::Small_Black, ratio).Size.height / 2 + 8;
            pens.Show(cr, Pen::Small_Black, ratio, o.X + 2, ty2);
            Record(col, row, Text_Kind::Ratio, ratio);
        } else if (label_width >= w) {
            const std::string degree = Trimmed(Int_Utilities::Image(n.Reduced));
            ty2 = ty + (pens.Stamp_Of(Pen::Name_Blue, degree).Size.height - 2) / 2 + 8;
            pens.Show(cr, Pen::Name_Blue, degree, o.X + 2, ty2);
            Record(col, row, Text_Kind::Degree, degree);
        }
        if (std::fabs(n.Deviation) > 1.0e-8 && D.Draw_Cents) {
            const std::string deviation = Trimmed(Scale_Math::Cents_Image(n.Deviation, 2, false));
            const View_Drawing::Text_Size size = pens.Stamp_Of(Pen::Small_Blue, deviation).Size;
            if (size.width < w - 18) {
                pens.Show(cr, Pen::Small_Blue, deviation, o.X + w - size.width - 2, ty2);
                Record(col, row, Text_Kind::Deviation, deviation);
            }
        }
    }
    cr->restore();
}

void Show_Message(const Cairo::RefPtr<Cairo::Context>& cr, const std::string& text, Globals::Colour16 colour, double y) {
    D.Message = text;
    View_Drawing::Set_Source(cr, Theme_Colours::Readable(colour));
    cr->set_font_size(12.0);
    cr->move_to(4.0, y);
    cr->show_text(text);
}

// The pixels that a text's letters cover (its ink), relative to the top left corner of its
// layout: fonts differ in the room they leave above and beside their letters.
struct Ink {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

Ink Ink_Of(const Cairo::RefPtr<Cairo::Context>& cr, const Pango::FontDescription& font, const std::string& text) {
    Pango::Rectangle ink, logical;
    View_Drawing::Text_Layout(cr, font, text)->get_pixel_extents(ink, logical);
    return {ink.get_x(), ink.get_y(), ink.get_width(), ink.get_height()};
}

// Room kept between the letters of the numbers and labels and the view's edges.
constexpr int Edge_Room = 2;

// The top of a text's layout that sets its letters in the band from Top to Top + Band, centred,
// and never nearer the band's top than Edge_Room.
double Centred_In_Band(const Ink& ink, int top, int band) {
    return std::max(top + (band - ink.Height) / 2, top + Edge_Room) - ink.Y;
}

// The left of a text's layout whose letters end Edge_Room before the view's right edge.
double Against_Right_Edge(const Ink& ink, int width) { return width - Edge_Room - (ink.X + ink.Width); }

// The top of a text's layout whose letters start at Y, moved down or up as far as needed to lie
// wholly inside the view's height.
double Inside_Height(const Ink& ink, double y, int height) {
    const double top = std::min(y + ink.Y, double(height - Edge_Room - ink.Height));
    return std::max(top, double(Edge_Room)) - ink.Y;
}

// The column numbers in the band above the rows (Top_Margin) and the row numbers in the strip
// right of the columns, the generators' labels beside them; each wholly inside the view, its
// letters Edge_Room from its top and right edges.
void Draw_Numbers_And_Labels(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    const Layout_Record& l = L.Lattice_Layout;
    if (!L.Triangular) {
        Theme_Colours::Set_Foreground(cr);
        if (l.Area_Height > 40) {
            for (int c = l.Col_Min; c <= l.Col_Max; ++c) {
                const std::string text = Trimmed(Int_Utilities::Image(c));
                const int wt = Measure(cr, D.Small_Bold_Font, text).width;
                if (wt < l.Cell_Width)
                    View_Drawing::Show_Text(cr, D.Small_Bold_Font, text, (l.Cell_Width - wt) / 2 + (c - l.Col_Min) * l.Cell_Width,
                                            Centred_In_Band(Ink_Of(cr, D.Small_Bold_Font, text), 0, l.Top_Margin));
            }
        }
        for (int r = l.Row_Min; r <= l.Row_Max; ++r) {
            const std::string text = Trimmed(Int_Utilities::Image(r));
            const View_Drawing::Text_Size size = Measure(cr, D.Small_Bold_Font, text);
            if (size.height < l.Cell_Height) {
                const Ink ink = Ink_Of(cr, D.Small_Bold_Font, text);
                View_Drawing::Show_Text(
                    cr, D.Small_Bold_Font, text, Against_Right_Edge(ink, width),
                    Inside_Height(ink, l.Area_Height - (r - l.Row_Min) * l.Cell_Height - l.Cell_Height / 2 + 2, height));
            }
        }
    }
    View_Drawing::Set_Source(cr, Theme_Colours::Readable(Label_Green));
    const std::string horizontal = Trimmed(Pitches::Image(L.Horizontal_Generator, false, 3));
    const Ink horizontal_ink = Ink_Of(cr, D.Small_Font, horizontal);
    View_Drawing::Show_Text(cr, D.Small_Font, horizontal, -l.Col_Min * l.Cell_Width,
                            L.Triangular ? Inside_Height(horizontal_ink, -1.0, height)
                                         : Centred_In_Band(horizontal_ink, 0, std::max(l.Top_Margin, 1)));
    const std::string vertical = Trimmed(Pitches::Image(L.Vertical_Generator, false, 3));
    const Ink vertical_ink = Ink_Of(cr, D.Small_Font, vertical);
    View_Drawing::Show_Text(cr, D.Small_Font, vertical, Against_Right_Edge(vertical_ink, width),
                            Inside_Height(vertical_ink, l.Area_Height + (l.Row_Min - 1) * l.Cell_Height + 3, height));
}

// The end of a redraw that found no lattice to draw.
void No_Such_Lattice(const Cairo::RefPtr<Cairo::Context>& cr) {
    Layout_Record& l = Lattice_State.Lattice_Layout;
    l.Cell_Width = l.Cell_Height = 100;
    Show_Message(cr, Orvel_Intl::Translate("No such lattice"), Globals::Red(), l.Area_Height);
}

}  // namespace

void Read_Drawing_Settings() {
    D.Name_Font = Globals::Graph_Font("Graph_Font", "Courier New 10");
    D.Small_Font = Globals::Graph_Font("Graph_Font_Small", "Courier New 8");
    D.Small_Bold_Font = Globals::Graph_Font("Graph_Font_Small_Bold", "Courier New Bold 8");
    D.Play_Near_Colour = View_Drawing::Colour_Setting("Lattice_Clr_Play_Near", "#A90000");
    D.White_Colour = View_Drawing::Colour_Setting("Lattice_Clr_White", "#FFFDF0");
    D.Grey_Colour = View_Drawing::Colour_Setting("Lattice_Clr_Grey", "#A0A0A0");
    D.Line_Width = Orvel_Ini::Get_Float("Lattice_Dialog_Width", 1.0);
}

void Draw_Lattice(Gtk::Widget& widget, const Cairo::RefPtr<Cairo::Context>& cr, int width, int height) {
    ++D.Redraws;
    Player_State.Drawn = false;
    Remove_Drain();
    D.Message.clear();
    D.Texts.clear();
    Layout_Record& l = Lattice_State.Lattice_Layout;
    try {
        Compute_Layout(width, height);
        D.Sounding_Gradient = Cairo::LinearGradient::create(0, 0, 0, l.Cell_Height);
        D.Sounding_Gradient->add_color_stop_rgb(0.0, D.White_Colour.red / 65536.0, D.White_Colour.green / 65536.0,
                                                D.White_Colour.blue / 65536.0);
        D.Sounding_Gradient->add_color_stop_rgb(1.0, 1, 0, 0);
        Pens pens(widget, cr);
        for (int row = l.Row_Min; row <= l.Row_Max; ++row) {
            int first = l.Col_Min, last = l.Col_Max;
            if (L.Triangular && L.Show_Nearest) {
                first = l.Col_Min + (l.Row_Min - row) / 2;
                last = l.Col_Max + (l.Row_Max - row) / 2;
            }
            for (int col = first; col <= last; ++col) Draw_Cell(cr, pens, col, row, false);
        }
        Draw_Numbers_And_Labels(cr, width, height);
        if (!L.Show_Nearest && !L.All_Mapped)
            Show_Message(cr, Orvel_Intl::Translate("Not all pitches mapped"), Globals::Red(), height - 5);
        else if (!L.Unmapped_Primes.empty())
            Show_Message(cr, Orvel_Intl::Translate("Primes not mapped:") + L.Unmapped_Primes,
                         Theme_Colours::Current().Foreground, height - 5);
    } catch (const Math_Exceptions::ARGUMENT_ERROR&) {
        No_Such_Lattice(cr);
        return;
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        No_Such_Lattice(cr);
        return;
    }
    Player_State.Drawn = true;
    Show_Sounding(Player_State.Sounding);
}

void Draw_Cell_State(Gtk::Widget& widget, const Cairo::RefPtr<Cairo::Context>& cr, int col, int row, bool sounding) {
    try {
        Pens pens(widget, cr);
        Draw_Cell(cr, pens, col, row, sounding);
    } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        // The lattice no longer has this cell's pitch: it is left as it is.
    }
}

}  // namespace Lat_Play_Dialog_Pkg::Callbacks
