// The 2D lattice player's drawing with cairo and Pango: the full redraw (Draw_Lattice), which lays
// the view out (views/analyse/lat_play_geometry.hpp), paints every cell, numbers the rows and
// columns of the rectangular view, labels the generators and reports unmapped pitches or primes;
// and one cell in its normal or sounding state (Draw_Cell_State), which the redraw queue of the
// player uses. A cell is filled by how many degrees sit on it (none: grey, or blank in only-just
// mode; one: white; two or more: light blue; sounding: red, or a white-to-red gradient), outlined,
// and labelled with its nearest degree's note name, its cents or degree numbers, its ratio and its
// deviation. The column numbers stand centred in the band above the rows (the layout's top
// margin), the row numbers and the vertical generator's label against the right edge; every one of
// them lies wholly inside the view, its letters (their ink, whatever room the font leaves around
// them) two pixels from the top and right edges, which are the window's.
//
// Widget makes the Pango layouts and the accidental glyphs of the note names; the drawings go to
// Cr (the view's picture). A math error while the view is laid out or its cells drawn ends the
// redraw with "No such lattice" in red; other errors pass. GUI thread only.
//
// Settings read by Read_Drawing_Settings: "Lattice_Clr_Play_Near" ("#A90000"),
// "Lattice_Clr_White" ("#FFFDF0"), "Lattice_Clr_Grey" ("#A0A0A0"), "Lattice_Dialog_Width" (1.0,
// the outline width), "Graph_Font" ("Courier New 10"), "Graph_Font_Small" ("Courier New 8"),
// "Graph_Font_Small_Bold" ("Courier New Bold 8").
#pragma once

#include <cairomm/context.h>
#include <cairomm/pattern.h>
#include <gtkmm/widget.h>
#include <pangomm/fontdescription.h>

#include <string>
#include <vector>

#include "gui/globals.hpp"

namespace Lat_Play_Dialog_Pkg::Callbacks {

// What a full redraw wrote into a cell (recorded while Record_Texts is on, for the tests).
enum class Text_Kind { Name, Label, Ratio, Degree, Deviation };
struct Cell_Text {
    int Col = 0;
    int Row = 0;
    Text_Kind Kind = Text_Kind::Name;
    std::string Text;
};

struct Drawing_State_Record {
    Pango::FontDescription Name_Font;
    Pango::FontDescription Small_Font;
    Pango::FontDescription Small_Bold_Font;
    Globals::Colour16 Play_Near_Colour{};
    Globals::Colour16 White_Colour{};
    Globals::Colour16 Grey_Colour{};
    double Line_Width = 1.0;
    Cairo::RefPtr<Cairo::LinearGradient> Sounding_Gradient;
    bool Draw_Cents = true;
    bool Draw_Degrees = false;
    // The message line of the last full redraw ("" when none), and how many full redraws ran.
    std::string Message;
    int Redraws = 0;
    bool Record_Texts = false;
    std::vector<Cell_Text> Texts;
};
inline Drawing_State_Record Drawing_State;

// The fonts, colours and outline width of the settings.
void Read_Drawing_Settings();

// The full redraw of a drawing area of Width x Height pixels.
void Draw_Lattice(Gtk::Widget& widget, const Cairo::RefPtr<Cairo::Context>& cr, int width, int height);
// A cell in its sounding or normal state (its normal state as the full redraw draws it).
void Draw_Cell_State(Gtk::Widget& widget, const Cairo::RefPtr<Cairo::Context>& cr, int col, int row, bool sounding);

}  // namespace Lat_Play_Dialog_Pkg::Callbacks
