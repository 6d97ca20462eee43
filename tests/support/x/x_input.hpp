// Real input through the X server, as a user's hands give it: the server's pointer moved, its
// buttons pressed and let go, keys pressed and released (XTest), so that the toolkit gets the
// events from the server in their real order and its own handlers run first (a focused spin
// button takes key releases before a window's handler; a text view judges a drag over it in its
// own drag-motion handler). And what the server knows of the windows on the screen, the test's
// own or another program's: where a window titled so is, its pixels, the screen's pixels.
//
// Every call that sends input waits until the server has taken it (XSync) and lets the test's
// main loop run, so that a window of the test's own process has seen the events when the call
// returns. Key symbols are GDK's (GDK_KEY_a is the server's keysym of "a"). Xlib's headers stay in
// x_input.cpp: their macros (None, True, Status ...) collide with GoogleTest's and gtkmm's names.
#pragma once

#include <glibmm/refptr.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace Gdk {
class Pixbuf;
}
namespace Gtk {
class Widget;
class Window;
}  // namespace Gtk

namespace X_Input {

// A point of the screen, and a rectangle of it.
struct Point {
    int x = 0, y = 0;
};
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool Holds(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    Point Centre() const { return {x + width / 2, y + height / 2}; }
    bool operator==(const Area&) const = default;
};

// Lets the main loop run for the time, as a user's pause does.
void Wait(int milliseconds);
// Runs the main loop until Condition holds or Timeout_Ms have passed; whether it held.
bool Wait_Until(const std::function<bool()>& condition, int timeout_ms = 5000);
// A bound on waiting for the program, stretched as Wait_Until stretches its own in a sanitizer's
// build (several times slower): for a test's own polling loops.
int Stretched(int bound);

// Where the widget's point (relative to its allocation's top left corner) is on the screen, and
// the widget's area on the screen, in the screen's pixels (GDK_SCALE of them to one of the
// toolkit's). The widget must be realized.
Point Screen_Point(Gtk::Widget& widget, int x, int y);
Area Screen_Area(Gtk::Widget& widget);

// The pointer.
void Move_Pointer(Point to);
void Move_Pointer_To(Gtk::Widget& widget, int x, int y);
void Button(int button, bool down);
// A click of the button at the point (moved there first): pressed, then let go.
void Click(Point at, int button = 1);
void Click(Gtk::Widget& widget, int x, int y, int button = 1);
// A click in the middle of the widget.
void Click(Gtk::Widget& widget, int button = 1);
// A click whose release comes a hand's 50 ms after its press, however long the program takes
// over the press: both go to the server at once, with their times. (Click lets the press run
// first: a press that opens a long drop-down on a slow program then gets its release seconds
// later, which the drop-down takes as a choice of the row under the pointer.)
void Hand_Click(Point at, int button = 1);
// Button 1 pressed at From, moved to To in Steps motions with a pause between them (a drag's
// source starts the drag once the pointer has moved far enough), let go at To.
void Drag(Point from, Point to, int steps = 12, int pause_ms = 15);
// The pointer to the screen's far corner and every button let go: where a test leaves it.
void Rest_Pointer();

// The keyboard. Key presses or releases one key; Tap presses the modifiers (GDK_KEY_Control_L,
// GDK_KEY_Shift_L ...), presses and releases the key, and releases the modifiers.
void Key(unsigned keysym, bool down);
void Tap(unsigned keysym, std::initializer_list<unsigned> modifiers = {});
// Types the text key by key (printable ASCII; "\n" is Return, "\t" Tab), with Shift where the
// server's keyboard map needs it; a character beyond ASCII (the text is UTF-8) by a key that gives
// it (one of the map given it for the moment), as a user of a keyboard with that key types it;
// Pause_Ms between characters, as a typist's hands.
void Type_Text(const std::string& text, int pause_ms = 0);

// Pastes the text (UTF-8, any characters) as a user does: it goes onto the clipboard (the
// CLIPBOARD selection, offered through the server) and Ctrl+V is pressed; the focused field takes
// it in one insert when the toolkit has fetched it (the caller waits for the text to show).
void Paste_Text(const std::string& text);

// Gives the window the server's keyboard focus, as a user's click on its title does, and waits
// until the toolkit knows it has it; whether it came. Works with and without a window manager.
bool Focus(Gtk::Window& window, int timeout_ms = 3000);
// The same for a window of any program, by the server's id of it (Shown::id).
void Focus_Window(unsigned long id);

// Closes the window as its title bar's close button does: under a window manager that takes
// _NET_CLOSE_WINDOW the manager is asked, and it sends the window WM_DELETE_WINDOW; on a bare
// server the window is sent that message itself, as a manager would (through the server, so the
// toolkit's delete-event handlers run in their real order). Waits until the server has taken it.
void Close_Window(unsigned long id);
void Close(Gtk::Window& window);
// Asks the server for a new size of the window's inside, as a user's drag of its border does
// (a window manager takes the request and applies it within the window's size hints); waits
// until the server has taken the request.
void Resize(Gtk::Window& window, int width, int height);
// Whether a window manager runs on the server (one that names itself on the root window).
bool Window_Manager_Runs();

// A top-level window shown on the screen: the server's id of the program's window (not of a
// window manager's frame around it) and where its inside is.
struct Shown {
    unsigned long id = 0;
    Area area;
};
// The viewable window titled Title (_NET_WM_NAME or WM_NAME), of any program, under a window
// manager or not.
std::optional<Shown> Window_Titled(const std::string& title);
// Waits (running the main loop) until a window titled so is shown.
std::optional<Shown> Wait_For_Window(const std::string& title, int timeout_ms = 10000);
// Where the window of the id lies on the screen with its frame: the area of its ancestor that is a
// child of the root window (a window manager's frame, or the window itself on a bare server),
// borders included; nothing when the server knows no such window. Framed: whether a window
// manager's frame holds it.
std::optional<Area> Frame_Area(unsigned long id, bool* framed = nullptr);
// The server's id of the shown window (0 before it is realized).
unsigned long Window_Id(Gtk::Window& window);
// The screen's size, as the server has it.
Area Screen();
// The titles of every viewable top-level window: what a failing test names.
std::vector<std::string> Shown_Titles();
// What the server shows of the screen's area (the root window's pixels, every window on it), or
// nothing when it cannot be read.
Glib::RefPtr<Gdk::Pixbuf> Screen_Pixels(const Area& area);
Glib::RefPtr<Gdk::Pixbuf> Screen_Pixels();

}  // namespace X_Input
