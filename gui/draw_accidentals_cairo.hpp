// Drawing note names with accidental glyphs (the cairo half of Draw_Accidentals; the cutting of
// names and the glyph tables are notation/draw_accidentals.hpp). Letters are drawn as Pango
// text, each accidental token as its PNG image from the home directory's folder "html" at the
// token's fixed advance, in the colour of the text (the image is the mask of Cr's source); on a
// target of scale 2 the image drawn at twice the size (its file name with "@2x" before ".png")
// where there is one. A token whose image is missing or unreadable is drawn as text, never left
// as a gap. Every routine returns the x position after the last item drawn; Y is the top of the
// text. Texts are Latin-1 (the Greek letters of Greek_Label excepted). GUI thread only.
//
// The two forms that take no widget draw their text with the layout widget of
// Set_Layout_Widget (the clavier's); they keep every conventional image they have read.
#pragma once

#include <gtkmm.h>

#include <string_view>

#include "notation/pitch_notations.hpp"

namespace Draw_Accidentals {

// An accidental text at (X, Y) on Cr; Widget makes the Pango layouts of its text characters.
int Draw_Accidental(Gtk::Widget& Widget, const Pango::FontDescription& Font, const Cairo::RefPtr<Cairo::Context>& Cr,
                    Pitch_Notations::Notation_Code System, std::string_view Text, int X, int Y);
// A whole note name on a cairo context the caller owns (the tone circle).
int Draw_Note_Label_Cr(Gtk::Widget& Widget, const Pango::FontDescription& Font, const Cairo::RefPtr<Cairo::Context>& Cr,
                       Pitch_Notations::Notation_Code System, std::string_view Name, int X, int Y);
// A whole note name on a surface, with a context of its own for each of the two parts (the
// lattice and triad players, the tonality diamond).
int Draw_Note_Label(const Cairo::RefPtr<Cairo::Surface>& Drawable, Gtk::Widget& Widget,
                    const Pango::FontDescription& Font, Pitch_Notations::Notation_Code System,
                    std::string_view Name, int X, int Y);

// The clavier's forms: text with the layout widget, conventional images read once and kept;
// the letter part is centred on Y + 7.
void Set_Layout_Widget(Gtk::Widget* Widget);
int Draw_Accidental_Gdk(const Cairo::RefPtr<Cairo::Context>& Cr, const Pango::FontDescription& Font,
                        Pitch_Notations::Notation_Code System, std::string_view Text, int X, int Y);
int Draw_Note_Label_Gdk(const Cairo::RefPtr<Cairo::Context>& Cr, const Pango::FontDescription& Font,
                        Pitch_Notations::Notation_Code System, std::string_view Name, int X, int Y);

// Forgets the images the drawing keeps (after Draw_Accidentals::Initialize, which renumbers the
// Sagittal glyphs).
void Forget_Images();

}  // namespace Draw_Accidentals
