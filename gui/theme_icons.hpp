// The icon theme's icons and the screen's scale for the pictures of the home directory
// (Globals::Image_From_File). A picture of "xpm" that gui/theme_icons.def names shows the icon
// theme's icon of that name at the picture's size where the theme itself has it (not only the
// program's own picture, which the theme's search path also offers); on a screen of scale 2 a
// drawn picture shows from its file drawn at twice the size ("@2x" before ".png") where there is
// one, never the small one enlarged. A picture drawn in ink alone (tools/make_icons.py) comes
// with a symbolic form beside it ("note.png" and "note-symbolic.symbolic.png"), which the
// toolkit paints in the text colour of the widget that shows it, as it paints the theme's
// symbolic icons: it reads on a dark theme's buttons as on a light one's. GUI thread only.
#pragma once

#include <string>
#include <string_view>

namespace Globals {

// The icon theme's name for the picture of "xpm" ("zoom-in.png" -> "zoom-in") when
// gui/theme_icons.def names one and the theme itself has it; empty otherwise.
std::string Theme_Icon_Name(std::string_view picture);
// The icon name of the picture's symbolic form ("note.png" -> "note-symbolic") when "xpm" holds
// one; empty otherwise.
std::string Symbolic_Icon_Name(std::string_view picture);
// The scale of the screen's pixels (GDK_SCALE): 2 where a picture unit takes 2 by 2 pixels.
int Screen_Scale();

}  // namespace Globals
