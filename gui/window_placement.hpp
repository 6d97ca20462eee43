// Where the program's windows go on the screen.
//
// Every top-level window lies wholly on the screen (on the work area of the monitor it opens on),
// its window manager's frame included: Keep_On_Screen, installed once at start-up, watches every
// top-level window the toolkit maps and moves one whose frame reaches past the work area back
// onto it, when it is first shown (the frame a window manager adds comes then) and whenever its
// frame changes size (a window whose contents grow after it opened). A window the user drags
// partly off the screen is left where the user put it.
//
// At_Pointer takes the place of the toolkit's "at the mouse" position, Centred of its "centre":
// the window opens centred on the pointer (on the screen), moved inward where it would reach past
// the work area, and never over the main window's command entry: a click or the keys meant for
// the entry would land in it. Such a window goes just below the entry, or just above it,
// whichever keeps it on the screen and moves it less; when neither fits it stays where the screen
// lets it. A window at a position the user stored keeps that position (on the screen).
//
// On a server without a window manager a press of a pointer button in one of the program's
// windows gives that window the keyboard, as a manager's click does: the keys typed after a click
// on the command entry go to the entry, not to the window opened last.
#pragma once

#include <gtkmm/window.h>

namespace Window_Placement {

// Installs the watch over every top-level window (once; later calls do nothing).
void Keep_On_Screen();

// Places the window at the pointer when it is shown next (the first time, or after it was hidden).
void At_Pointer(Gtk::Window& window);
// The same, centred on the screen instead of the pointer: clear of the command entry as well.
void Centred(Gtk::Window& window);
// The window at the position given (the user's stored one), in place of either of those.
void At_Position(Gtk::Window& window, int x, int y);

// How the window is placed when it is shown: by none of these, at the pointer, centred, or at a
// given position.
enum class Placed { None, Pointer, Centre, Given };
Placed How(Gtk::Window& window);

// A rectangle of the screen in the toolkit's coordinates.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Overlaps(const Area& other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
};

// Where a frame of the size opens for the pointer at (Pointer_X, Pointer_Y): its top-left corner,
// inside Screen, clear of Avoid where the screen leaves room (Avoid's width 0: nothing to avoid).
std::pair<int, int> Pointer_Place(int width, int height, int pointer_x, int pointer_y, const Area& screen, const Area& avoid);

// The top-left corner that puts Frame wholly inside Screen, moving it as little as possible (a
// frame larger than the screen goes to the screen's top-left corner).
std::pair<int, int> Inside(const Area& frame, const Area& screen);

}  // namespace Window_Placement
