// What the toolkit would otherwise work out again for every window that opens, kept once for
// the whole run:
//
// - the icons of the dialogs: the icon theme keeps the icons it has read only while a widget
//   shows them, and the last 32 others; the main window's menus show more than that, so every
//   window that opened after a menu read and decoded its button pictures again, and rendered the
//   symbolic arrows and the spin buttons' signs through the SVG reader. Pin_Icons looks the
//   dialogs' icons up once and holds them, so that the theme's look-ups find them read. It runs
//   again whenever the theme changes (a new search path or icon theme empties the theme's cache);
// - the check and radio marks of the toolkit's own theme (Adwaita): its style rules recolour the
//   marks' pictures, read anew through the SVG reader, every time the style of a marked button
//   is worked out, which in a dialog of a few check boxes cost as much as the rest of its first
//   frame; under that theme the same pictures are named through the icon theme, read once;
// - a drop-down list's width, measured over all its rows for every size the layout asks of it:
//   measured once when it first shows and kept while its rows and font stay;
// - the entries' invisible character: an entry whose character is not set searches the font for
//   one at every change of its style (the focus, the window's activity), with a text layout per
//   candidate. The program shows no hidden text, so every entry gets the character that search
//   finds first in the usual fonts.
//
// Install runs once the toolkit has started (GUI thread). Pin_Icons_When_Idle pins the icons
// once the main loop is idle; the program asks for it when its start is done and the main loop
// runs, since the events that the start handles on its way (a file read looks for a break key)
// would otherwise pin them before the first frame.
#pragma once

namespace Toolkit_Caches {

void Install();

// Looks up and holds the dialogs' icons in the current icon theme (the old ones let go).
void Pin_Icons();
// Lets the held icons go (the program's end does it too).
void Release_Icons();

// Pins the icons when the main loop is next idle.
void Pin_Icons_When_Idle();

// How many icons are held (tests).
int Pinned_Icons();

// Whether the check and radio marks are named through the icon theme (under the toolkit's own
// theme, from Install on); a test turns it off to compare the theme's own marks.
bool Marks_Through_Icon_Theme();
void Set_Marks_Through_Icon_Theme(bool on);

}  // namespace Toolkit_Caches
