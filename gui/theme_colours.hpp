// The colours of the drawn views from the desktop's theme, so that a view reads on a light and on
// a dark theme alike. A view takes its text and line colour (foreground), its ground
// (background) and its highlight (accent) from the widget's style context; a colour that the user
// set in the options (a key of "orvel.ini") stays as set. The fixed colours the drawings use for
// meaning (red wolf fifths, blue thirds) keep their hue and are lightened or darkened only as far
// as needed to read on the theme's background (Readable).
//
// The view being painted: View_Area_Pkg runs each painter inside a Painting of its widget, so that
// the drawing routines reach the colours through Current() without a widget of their own. Outside
// a painter, Current() gives the light defaults (black on white, dark blue accent). GUI thread only.
#pragma once

#include <cairomm/context.h>

#include <string_view>

#include "gui/globals.hpp"

namespace Gtk {
class Widget;
}

namespace Theme_Colours {

struct View_Colours {
    Globals::Colour16 Foreground{0, 0, 0};
    Globals::Colour16 Background{65535, 65535, 65535};
    Globals::Colour16 Accent{0, 0, 0xCCCC};
};

// The colours of Widget's style context: the text colour ("color"), the background of the window
// that holds it (a drawing area has none of its own in the usual themes) and the theme's colour of
// selected text as accent ("theme_selected_bg_color"), each with the light default where the
// theme gives none.
View_Colours Of(Gtk::Widget& widget);

// The colours of the view being painted (see above).
const View_Colours& Current();

// Makes Of(Widget) the current colours while it lives; the previous ones return after it.
class Painting {
public:
    explicit Painting(Gtk::Widget& widget);
    ~Painting();
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

private:
    View_Colours previous_;
};

// The contrast ratio of two colours (1 to 21) by their relative luminance (WCAG 2).
double Contrast(Globals::Colour16 a, Globals::Colour16 b);

// Colour as the drawing gives it for a light ground, moved towards white (on a dark background)
// or black (on a light one) until it differs from the current background by at least Ratio (3,
// what lines and large marks need; texts take the foreground); a
// colour that already does is returned as it is, so a light theme shows the drawing unchanged.
Globals::Colour16 Readable(Globals::Colour16 colour, double ratio = 3.0);

// Cr's source: the current foreground; a drawing's fixed colour (0..1 components) made Readable.
void Set_Foreground(const Cairo::RefPtr<Cairo::Context>& cr);
void Set_Readable(const Cairo::RefPtr<Cairo::Context>& cr, double red, double green, double blue, double alpha = 1.0);

// The colour the user set in the options under Key; else Theme (a colour of Current()).
Globals::Colour16 Setting_Or(std::string_view key, Globals::Colour16 theme);

}  // namespace Theme_Colours
