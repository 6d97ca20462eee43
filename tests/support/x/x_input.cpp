#include "support/x/x_input.hpp"

#include <gdkmm/pixbuf.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include <algorithm>

// Xlib's macros collide with gtkmm's names: its headers come last.
#include <gdk/gdkx.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace X_Input {

namespace {

GdkDisplay* Gdk_Display() { return gdk_display_get_default(); }
Display* X() { return GDK_DISPLAY_XDISPLAY(Gdk_Display()); }
::Window Root() { return DefaultRootWindow(X()); }

// Lets every event that is pending run.
void Pump() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

// Waits until the server has taken what was sent, then lets the events it caused run.
void Delivered() {
    XSync(X(), False);
    Pump();
}

std::string Property_Text(::Window w, const char* name) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(X(), w, XInternAtom(X(), name, False), 0, 1024, False, AnyPropertyType, &actual, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 8) text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return text;
}

std::string Title_Of(::Window w) {
    std::string title = Property_Text(w, "_NET_WM_NAME");
    return title.empty() ? Property_Text(w, "WM_NAME") : title;
}

// Visits every viewable window below W that carries a title (a program's top-level window; under a
// window manager these lie inside its frames), with its area on the screen, until Visit says stop.
template <typename Visit>
bool For_Each_Titled(::Window w, Visit& visit) {
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(X(), w, &root, &parent, &children, &count)) return false;
    bool stopped = false;
    for (unsigned i = 0; i < count && !stopped; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(X(), children[i], &a) || a.map_state != IsViewable) continue;
        const std::string title = Title_Of(children[i]);
        if (!title.empty()) {
            int rx = 0, ry = 0;
            ::Window child = 0;
            XTranslateCoordinates(X(), children[i], Root(), 0, 0, &rx, &ry, &child);
            stopped = visit(Shown{children[i], {rx, ry, a.width, a.height}}, title);
        } else {
            stopped = For_Each_Titled(children[i], visit);
        }
    }
    if (children != nullptr) XFree(children);
    return stopped;
}

template <typename Visit>
void For_Each_Titled(Visit visit) {
    gdk_x11_display_error_trap_push(Gdk_Display());
    For_Each_Titled(Root(), visit);
    XSync(X(), False);
    gdk_x11_display_error_trap_pop_ignored(Gdk_Display());
}

// The shift of a colour mask's lowest bit, and its width.
int Shift_Of(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}
int Width_Of(unsigned long mask) {
    mask >>= Shift_Of(mask);
    int width = 0;
    while (mask & 1) {
        mask >>= 1;
        ++width;
    }
    return width;
}
guint8 Channel(unsigned long pixel, unsigned long mask) {
    const int width = Width_Of(mask);
    if (width == 0) return 0;
    const unsigned long value = (pixel & mask) >> Shift_Of(mask);
    return guint8(width >= 8 ? value >> (width - 8) : value * 255 / ((1ul << width) - 1));
}

}  // namespace

void Wait(int milliseconds) {
    const gint64 end = g_get_monotonic_time() + gint64(milliseconds) * 1000;
    while (g_get_monotonic_time() < end)
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
}

// A sanitizer's build runs the program several times slower (a drop-down of 800 rows takes
// seconds to come): the waits for what the program does are stretched alike. They are bounds, so
// a test that passes sooner is not slowed.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr gint64 Wait_Stretch = 5;
#else
constexpr gint64 Wait_Stretch = 1;
#endif

int Stretched(int bound) { return static_cast<int>(bound * Wait_Stretch); }

bool Wait_Until(const std::function<bool()>& condition, int timeout_ms) {
    const gint64 end = g_get_monotonic_time() + gint64(timeout_ms) * 1000 * Wait_Stretch;
    while (!condition()) {
        if (g_get_monotonic_time() >= end) return condition();
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
    }
    return true;
}

Point Screen_Point(Gtk::Widget& widget, int x, int y) {
    Gtk::Widget* top = widget.get_toplevel();
    int wx = 0, wy = 0;
    widget.translate_coordinates(*top, x, y, wx, wy);
    int ox = 0, oy = 0;
    top->get_window()->get_origin(ox, oy);
    // The toolkit counts in its own pixels, the server in the screen's: GDK_SCALE of them a pixel.
    const int scale = widget.get_scale_factor();
    return {(ox + wx) * scale, (oy + wy) * scale};
}

Area Screen_Area(Gtk::Widget& widget) {
    const Point corner = Screen_Point(widget, 0, 0);
    const int scale = widget.get_scale_factor();
    return {corner.x, corner.y, widget.get_allocated_width() * scale, widget.get_allocated_height() * scale};
}

void Move_Pointer(Point to) {
    XTestFakeMotionEvent(X(), -1, to.x, to.y, CurrentTime);
    Delivered();
}

void Move_Pointer_To(Gtk::Widget& widget, int x, int y) { Move_Pointer(Screen_Point(widget, x, y)); }

void Button(int button, bool down) {
    XTestFakeButtonEvent(X(), unsigned(button), down ? True : False, CurrentTime);
    Delivered();
}

void Click(Point at, int button) {
    Move_Pointer(at);
    Button(button, true);
    Button(button, false);
}

void Hand_Click(Point at, int button) {
    Move_Pointer(at);
    XTestFakeButtonEvent(X(), unsigned(button), True, CurrentTime);
    XTestFakeButtonEvent(X(), unsigned(button), False, 50);
    Delivered();
}

void Click(Gtk::Widget& widget, int x, int y, int button) { Click(Screen_Point(widget, x, y), button); }

void Click(Gtk::Widget& widget, int button) {
    Click(widget, widget.get_allocated_width() / 2, widget.get_allocated_height() / 2, button);
}

void Drag(Point from, Point to, int steps, int pause_ms) {
    Move_Pointer(from);
    Wait(pause_ms);
    Button(1, true);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        Wait(pause_ms);
        Move_Pointer({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    }
    Wait(pause_ms);
    Button(1, false);
}

void Rest_Pointer() {
    for (unsigned button = 1; button <= 3; ++button) XTestFakeButtonEvent(X(), button, False, CurrentTime);
    XWindowAttributes a;
    XGetWindowAttributes(X(), Root(), &a);
    XTestFakeMotionEvent(X(), -1, a.width - 1, a.height - 1, CurrentTime);
    Delivered();
}

void Key(unsigned keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(X(), keysym);
    if (code == 0) return;
    XTestFakeKeyEvent(X(), code, down ? True : False, CurrentTime);
    Delivered();
}

void Tap(unsigned keysym, std::initializer_list<unsigned> modifiers) {
    for (const unsigned modifier : modifiers) Key(modifier, true);
    Key(keysym, true);
    Key(keysym, false);
    for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m) Key(*m, false);
}

namespace {

// The code point of the UTF-8 character at Text[At], and At moved past it (a byte that starts no
// character is taken as itself).
unsigned Next_Character(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned first = byte(at);
    const std::size_t length = first < 0x80 ? 1 : (first >> 5) == 0x6 ? 2 : (first >> 4) == 0xE ? 3 : (first >> 3) == 0x1E ? 4 : 1;
    if (length == 1 || at + length > text.size()) {
        ++at;
        return first;
    }
    unsigned code = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (byte(at + i) & 0x3F);
    at += length;
    return code;
}

// A key of the server's keyboard map, with Shift where it stands on the key's second level.
void Tap_Mapped(unsigned keysym) {
    const KeyCode code = XKeysymToKeycode(X(), keysym);
    if (code == 0) return;
    // A character on the key's second level (upper case, most punctuation) needs Shift.
    const bool shifted = XkbKeycodeToKeysym(X(), code, 0, 0) != keysym && XkbKeycodeToKeysym(X(), code, 0, 1) == keysym;
    if (shifted) Tap(keysym, {XK_Shift_L});
    else Tap(keysym);
}

// Taps a key that gives Keysym: one of the map's when it has one, else a key without symbols
// that gets it for the tap and loses it again (the server tells the toolkit of each change of the
// map before the key's events).
void Tap_Character(unsigned keysym) {
    if (XKeysymToKeycode(X(), keysym) != 0) {
        Tap_Mapped(keysym);
        return;
    }
    int first = 0, last = 0;
    XDisplayKeycodes(X(), &first, &last);
    int per_code = 0;
    KeySym* map = XGetKeyboardMapping(X(), static_cast<KeyCode>(first), last - first + 1, &per_code);
    int spare = 0;
    for (int code = last; code >= first && spare == 0 && map != nullptr; --code) {
        bool empty = true;
        for (int k = 0; k < per_code; ++k) empty = empty && map[(code - first) * per_code + k] == NoSymbol;
        if (empty) spare = code;
    }
    if (map != nullptr) XFree(map);
    if (spare == 0) return;
    KeySym symbols[2] = {keysym, keysym};
    XChangeKeyboardMapping(X(), spare, 2, symbols, 1);
    XSync(X(), False);
    Wait(50);
    XTestFakeKeyEvent(X(), static_cast<KeyCode>(spare), True, CurrentTime);
    XTestFakeKeyEvent(X(), static_cast<KeyCode>(spare), False, CurrentTime);
    Delivered();
    Wait(50);
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(X(), spare, 2, none, 1);
    XSync(X(), False);
    Wait(20);
}

}  // namespace

void Type_Text(const std::string& text, int pause_ms) {
    for (std::size_t at = 0; at < text.size();) {
        const unsigned c = Next_Character(text, at);
        if (c >= 0x80) {
            // A character beyond ASCII: the key of a keyboard that has it (a key of the map
            // without symbols given the character for the moment), as a user of such a keyboard
            // types it.
            Tap_Character(c < 0x100 ? c : 0x01000000u | c);
        } else {
            unsigned keysym = c;
            if (c == '\n') keysym = XK_Return;
            if (c == '\t') keysym = XK_Tab;
            Tap_Mapped(keysym);
        }
        if (pause_ms > 0) Wait(pause_ms);
    }
}

void Paste_Text(const std::string& text) {
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, text.c_str(), static_cast<gint>(text.size()));
    // The server knows the owner once the toolkit has told it.
    Wait_Until([&] {
        gchar* held = gtk_clipboard_wait_for_text(clipboard);
        const bool same = held != nullptr && text == held;
        g_free(held);
        return same;
    }, 2000);
    Tap(XK_v, {XK_Control_L});
}

bool Focus(Gtk::Window& window, int timeout_ms) {
    window.present();
    Pump();
    if (window.get_window()) {
        gdk_window_focus(window.get_window()->gobj(), GDK_CURRENT_TIME);
        Delivered();
    }
    if (Wait_Until([&window] { return window.has_toplevel_focus(); }, timeout_ms / 2)) return true;
    // A bare server: no manager hands the focus over, the server's own focus is set.
    if (window.get_window()) {
        XSetInputFocus(X(), GDK_WINDOW_XID(window.get_window()->gobj()), RevertToParent, CurrentTime);
        Delivered();
    }
    return Wait_Until([&window] { return window.has_toplevel_focus(); }, timeout_ms / 2);
}

void Focus_Window(unsigned long id) {
    // A window manager hands the focus over when it is asked (_NET_ACTIVE_WINDOW); without one the
    // server's focus is set directly.
    const Atom active = XInternAtom(X(), "_NET_ACTIVE_WINDOW", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = active;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // from a pager: the manager obeys
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(X(), Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    gdk_x11_display_error_trap_push(Gdk_Display());
    XRaiseWindow(X(), id);
    XSetInputFocus(X(), id, RevertToParent, CurrentTime);
    XSync(X(), False);
    gdk_x11_display_error_trap_pop_ignored(Gdk_Display());
    Pump();
}

bool Window_Manager_Runs() {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool runs = false;
    gdk_x11_display_error_trap_push(Gdk_Display());
    if (XGetWindowProperty(X(), Root(), XInternAtom(X(), "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False, XA_WINDOW,
                           &actual, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        runs = count == 1 && *reinterpret_cast<const ::Window*>(data) != 0;
        XFree(data);
    }
    gdk_x11_display_error_trap_pop_ignored(Gdk_Display());
    return runs;
}

void Close_Window(unsigned long id) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    event.xclient.window = id;
    gdk_x11_display_error_trap_push(Gdk_Display());
    if (Window_Manager_Runs()) {
        // The manager's close: it sends the window WM_DELETE_WINDOW (or ends a window that takes none).
        event.xclient.message_type = XInternAtom(X(), "_NET_CLOSE_WINDOW", False);
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2;  // from a pager: the manager obeys
        XSendEvent(X(), Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        event.xclient.message_type = XInternAtom(X(), "WM_PROTOCOLS", False);
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(X(), "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(X(), id, False, NoEventMask, &event);
    }
    XSync(X(), False);
    gdk_x11_display_error_trap_pop_ignored(Gdk_Display());
    Pump();
}

void Resize(Gtk::Window& window, int width, int height) {
    if (!window.get_window()) return;
    gdk_x11_display_error_trap_push(Gdk_Display());
    XResizeWindow(X(), GDK_WINDOW_XID(window.get_window()->gobj()), static_cast<unsigned>(std::max(1, width)),
                  static_cast<unsigned>(std::max(1, height)));
    XSync(X(), False);
    gdk_x11_display_error_trap_pop_ignored(Gdk_Display());
    Pump();
}

void Close(Gtk::Window& window) {
    if (window.get_window()) Close_Window(GDK_WINDOW_XID(window.get_window()->gobj()));
}

std::optional<Shown> Window_Titled(const std::string& title) {
    std::optional<Shown> found;
    For_Each_Titled([&](const Shown& shown, const std::string& its_title) {
        if (its_title == title) found = shown;
        return found.has_value();
    });
    return found;
}

std::optional<Shown> Wait_For_Window(const std::string& title, int timeout_ms) {
    std::optional<Shown> found;
    Wait_Until([&] { return (found = Window_Titled(title)).has_value(); }, timeout_ms);
    return found;
}

std::optional<Area> Frame_Area(unsigned long id, bool* framed) {
    std::optional<Area> area;
    if (framed != nullptr) *framed = false;
    gdk_x11_display_error_trap_push(Gdk_Display());
    ::Window w = id;
    for (;;) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(X(), w, &root, &parent, &children, &count)) break;
        if (children != nullptr) XFree(children);
        if (parent == root || parent == 0) {
            XWindowAttributes a;
            if (XGetWindowAttributes(X(), w, &a))
                area = Area{a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
            if (framed != nullptr) *framed = w != id;
            break;
        }
        w = parent;
    }
    XSync(X(), False);
    gdk_x11_display_error_trap_pop_ignored(Gdk_Display());
    return area;
}

unsigned long Window_Id(Gtk::Window& window) {
    return window.get_window() ? GDK_WINDOW_XID(window.get_window()->gobj()) : 0;
}

Area Screen() { return {0, 0, DisplayWidth(X(), DefaultScreen(X())), DisplayHeight(X(), DefaultScreen(X()))}; }

std::vector<std::string> Shown_Titles() {
    std::vector<std::string> titles;
    For_Each_Titled([&](const Shown&, const std::string& title) {
        titles.push_back(title);
        return false;
    });
    return titles;
}

Glib::RefPtr<Gdk::Pixbuf> Screen_Pixels(const Area& wanted) {
    XWindowAttributes root{};
    XGetWindowAttributes(X(), Root(), &root);
    const int x0 = std::max(wanted.x, 0), y0 = std::max(wanted.y, 0);
    const int x1 = std::min(wanted.x + wanted.width, root.width), y1 = std::min(wanted.y + wanted.height, root.height);
    if (x1 <= x0 || y1 <= y0) return {};
    XSync(X(), False);
    gdk_x11_display_error_trap_push(Gdk_Display());
    XImage* image = XGetImage(X(), Root(), x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
    gdk_x11_display_error_trap_pop_ignored(Gdk_Display());
    if (image == nullptr) return {};
    const Glib::RefPtr<Gdk::Pixbuf> picture = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, x1 - x0, y1 - y0);
    for (int y = 0; y < y1 - y0; ++y) {
        guint8* row = picture->get_pixels() + y * picture->get_rowstride();
        for (int x = 0; x < x1 - x0; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            row[3 * x] = Channel(pixel, image->red_mask);
            row[3 * x + 1] = Channel(pixel, image->green_mask);
            row[3 * x + 2] = Channel(pixel, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return picture;
}

Glib::RefPtr<Gdk::Pixbuf> Screen_Pixels() {
    XWindowAttributes root{};
    XGetWindowAttributes(X(), Root(), &root);
    return Screen_Pixels(Area{0, 0, root.width, root.height});
}

}  // namespace X_Input
