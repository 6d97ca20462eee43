// The real program (build/orvel) as a user starts it on a bare X server (Xvfb, no window manager),
// with a fresh home, its windows seen and its toolbar clicked through the server itself: the
// server's pointer (XTest) and the pixels the server shows (read back from its root window).
#include <gtkmm/label.h>
#include <gtkmm/toolbar.h>
#include <gtkmm/toolbutton.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/console_process.hpp"
#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

// Xlib's macros (None, Status, True ...) collide with GoogleTest's and gtkmm's names: its headers
// come last.
#include <gdk/gdkx.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

namespace {

using X_Input::Area;
using X_Input::Shown;

// The real program (build/orvel) started with a fresh home of its own on the test's X server, as a
// user starts it: nothing of the test process's toolkit settings that the program sets itself
// (GDK_GL) goes with it. It is ended with the object.
class Started_Orvel {
public:
    explicit Started_Orvel(const std::string& home, const std::vector<std::string>& arguments = {}) {
        const char* own = std::getenv("GDK_GL");
        const std::optional<std::string> kept = own ? std::optional<std::string>(own) : std::nullopt;
        unsetenv("GDK_GL");
        started_ = Console_Process::Start_Program(ORVEL_BINARY_DIR "/orvel", arguments, "", home, std::nullopt);
        if (kept) setenv("GDK_GL", kept->c_str(), 1);
    }
    ~Started_Orvel() {
        if (Running()) {
            kill(started_.pid, SIGTERM);
            for (int i = 0; i < 50 && Running(); ++i) g_usleep(100000);
            if (Running()) kill(started_.pid, SIGKILL);
        }
        Console_Process::Finish_Program(started_);  // waits for it unless it was reaped already
    }
    Started_Orvel(const Started_Orvel&) = delete;
    Started_Orvel& operator=(const Started_Orvel&) = delete;
    // Whether the program still runs; once it has ended it is reaped, and its id is no longer used.
    bool Running() {
        if (started_.pid == 0) return false;
        if (waitpid(started_.pid, nullptr, WNOHANG) == 0) return true;
        started_.pid = 0;
        return false;
    }

private:
    Console_Process::Started started_;
};


// What the X server knows of the windows on the screen and shows of them, through the test's own
// connection to it. A window that goes away while it is asked about is passed over (the
// requests are trapped), as the tooltips come and go.
class X_Server {
public:
    X_Server() : gdk_(gdk_display_get_default()), x_(GDK_DISPLAY_XDISPLAY(gdk_)), root_(DefaultRootWindow(x_)) {}

    // The tooltip shown on the screen: a viewable override-redirect window of the tooltip type.
    std::optional<Area> Tooltip() {
        std::optional<Area> found;
        const Atom type = XInternAtom(x_, "_NET_WM_WINDOW_TYPE", False);
        const Atom tooltip = XInternAtom(x_, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
        For_Each_Viewable([&](::Window w, const XWindowAttributes& a) {
            if (found || !a.override_redirect) return;
            Atom actual = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(x_, w, type, 0, 16, False, XA_ATOM, &actual, &format, &count, &after, &data) == Success &&
                data != nullptr) {
                const Atom* atoms = reinterpret_cast<const Atom*>(data);
                for (unsigned long i = 0; i < count; ++i)
                    if (atoms[i] == tooltip) found = Area_Of(w, a);
                XFree(data);
            }
        });
        return found;
    }
    // The visual of the window, and the screen's own.
    VisualID Visual_Of(const Shown& window) {
        XWindowAttributes a{};
        gdk_x11_display_error_trap_push(gdk_);
        const bool known = XGetWindowAttributes(x_, window.id, &a) != 0;
        gdk_x11_display_error_trap_pop_ignored(gdk_);
        return known && a.visual != nullptr ? XVisualIDFromVisual(a.visual) : 0;
    }
    VisualID Screen_Visual() { return XVisualIDFromVisual(DefaultVisual(x_, DefaultScreen(x_))); }

private:
    template <typename Visit>
    void For_Each_Viewable(Visit visit) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        gdk_x11_display_error_trap_push(gdk_);
        if (XQueryTree(x_, root_, &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count; ++i) {
                XWindowAttributes a;
                if (XGetWindowAttributes(x_, children[i], &a) && a.map_state == IsViewable) visit(children[i], a);
            }
            if (children != nullptr) XFree(children);
        }
        gdk_x11_display_error_trap_pop_ignored(gdk_);
    }
    Area Area_Of(::Window w, const XWindowAttributes& a) {
        int rx = 0, ry = 0;
        ::Window child = 0;
        XTranslateCoordinates(x_, w, root_, 0, 0, &rx, &ry, &child);
        return {rx, ry, a.width, a.height};
    }

    GdkDisplay* gdk_;
    Display* x_;
    ::Window root_;
};

// Lets the test's own main loop run for the time, while the program runs on its own.
void Pause(int milliseconds) {
    const gint64 end = g_get_monotonic_time() + gint64(milliseconds) * 1000;
    while (g_get_monotonic_time() < end)
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(5000);
}

// The first label inside the widget, or nullptr.
Gtk::Label* Label_In(Gtk::Widget& widget) {
    if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) return label;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Gtk::Label* found = Label_In(*child)) return found;
    return nullptr;
}

// The widget's place inside its toplevel window.
Area Area_In_Window(Gtk::Widget& widget) {
    int x = 0, y = 0;
    widget.translate_coordinates(*widget.get_toplevel(), 0, 0, x, y);
    return {x, y, widget.get_allocated_width(), widget.get_allocated_height()};
}

// The part of the area inside the picture.
Area Inside(const Area& area, const Glib::RefPtr<Gdk::Pixbuf>& picture) {
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    const int x1 = std::min(area.x + area.width, picture->get_width()), y1 = std::min(area.y + area.height, picture->get_height());
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

guint32 Pixel_At(const Glib::RefPtr<Gdk::Pixbuf>& picture, int x, int y) {
    const guint8* p = picture->get_pixels() + y * picture->get_rowstride() + x * picture->get_n_channels();
    return (guint32(p[0]) << 16) | (guint32(p[1]) << 8) | p[2];
}

// The number of distinct colours of the picture's area outside Left_Out (counting stops at Limit).
int Colours_In(const Glib::RefPtr<Gdk::Pixbuf>& picture, const Area& whole, const std::optional<Area>& left_out, int limit) {
    const Area area = Inside(whole, picture);
    std::vector<guint32> seen;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (left_out && left_out->Holds(x, y)) continue;
            const guint32 colour = Pixel_At(picture, x, y);
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) {
                seen.push_back(colour);
                if (static_cast<int>(seen.size()) >= limit) return limit;
            }
        }
    return static_cast<int>(seen.size());
}

// The pixels of the area that differ from its most common colour (the ink of the text on it),
// those inside any of Left_Out not counted.
int Ink_In(const Glib::RefPtr<Gdk::Pixbuf>& picture, const Area& whole, const std::vector<Area>& left_out) {
    const Area area = Inside(whole, picture);
    std::map<guint32, int> counts;
    auto counted = [&](int x, int y) {
        for (const Area& out : left_out)
            if (out.Holds(x, y)) return false;
        return true;
    };
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (counted(x, y)) ++counts[Pixel_At(picture, x, y)];
    int total = 0, most = 0;
    for (const auto& [colour, count] : counts) {
        total += count;
        most = std::max(most, count);
    }
    return total - most;
}

// The pixels of the area in which two pictures differ, those inside any of Left_Out not counted;
// Where: the differing points, for a person to look at.
int Differences_In(const Glib::RefPtr<Gdk::Pixbuf>& a, const Glib::RefPtr<Gdk::Pixbuf>& b, const Area& whole,
                   const std::vector<Area>& left_out, std::string* where = nullptr) {
    const Area area = Inside(Inside(whole, a), b);
    int differing = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            bool out = false;
            for (const Area& o : left_out) out = out || o.Holds(x, y);
            if (out || Pixel_At(a, x, y) == Pixel_At(b, x, y)) continue;
            if (where != nullptr && differing < 20) *where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            ++differing;
        }
    return differing;
}

// A user starts the program on a bare X server (no window manager) with a fresh home, clicks the
// toolbar's Relay button with the server's pointer and leaves the pointer on it, so that the
// button's tooltip shows: meanwhile the server shows the relay window drawn (many colours, not the
// one colour of a window that no frame reached) and the main window's toolbar labels as they were
// before the click. Where the toolbar's buttons are is measured on the test's own main window,
// made from the same start-up and theme; the click opening the relay window shows it was right.
class Program_On_Screen : public Gui_Session {};

TEST_F(Program_On_Screen, TheRelayWindowAndTheToolbarAreDrawnWhileTheRelayButtonsTooltipIsShown) {
    // The places of the Relay button, the toolbar and its labels inside the main window.
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    Gtk::Widget& relay_button = *Window().Tool_Relay->get_child();
    const Area button = Area_In_Window(relay_button);
    const Area toolbar = Area_In_Window(*Window().Tool_Relay->get_parent());
    Gtk::Label* relay_label = Label_In(relay_button);
    ASSERT_NE(relay_label, nullptr) << "the Relay button shows its label";
    const Area label = Area_In_Window(*relay_label);
    // The test's own windows leave the screen to the program's.
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) window->hide();
    Gui_Test::Pump();

    X_Server server;
    X_Input::Move_Pointer({1279, 1023});  // off every window, in the corner of the 1280 x 1024 screen
    Temporary_Directory program_home;
    std::filesystem::copy(ORVEL_SOURCE_DIR "/data", program_home.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(program_home.Path() / "orvel.ini");
    Started_Orvel orvel(program_home.Path().string());

    // The main window shows, its toolbar labels drawn and settled. The strip of the labels is
    // the toolbar's width at the height of the Relay button's label: every label of the row.
    std::optional<Shown> main;
    Glib::RefPtr<Gdk::Pixbuf> before;
    Area labels;
    for (int i = 0; i < X_Input::Stretched(300); ++i) {
        Pause(100);
        ASSERT_TRUE(orvel.Running()) << "the program ended";
        if (!main) main = X_Input::Window_Titled("Orvel");
        if (!main) continue;
        labels = {main->area.x + toolbar.x, main->area.y + label.y, toolbar.width, label.height};
        const Glib::RefPtr<Gdk::Pixbuf> now = X_Input::Screen_Pixels();
        if (!now) continue;
        if (before && Ink_In(now, labels, {}) > 0 && Differences_In(before, now, labels, {}) == 0) break;
        before = now;
    }
    ASSERT_TRUE(main) << "no main window \"Orvel\" was shown";
    ASSERT_TRUE(before);
    ASSERT_GT(Ink_In(before, labels, {}), 0) << "the toolbar's labels were drawn before the click";

    // The pointer comes to rest on the button, its tooltip shows; the click; the pointer stays.
    const Area on_screen_button{main->area.x + button.x, main->area.y + button.y, button.width, button.height};
    X_Input::Move_Pointer({on_screen_button.x + button.width / 2, on_screen_button.y + button.height / 2});
    for (int i = 0; i < X_Input::Stretched(200) && !server.Tooltip(); ++i) Pause(50);
    ASSERT_TRUE(server.Tooltip()) << "the Relay button shows its tooltip with the pointer resting on it";
    X_Input::Button(1, true);
    X_Input::Button(1, false);
    std::optional<Shown> relay;
    for (int i = 0; i < X_Input::Stretched(200) && !relay; ++i) {
        Pause(50);
        relay = X_Input::Window_Titled("Microtuning MIDI Relay");
    }
    ASSERT_TRUE(relay) << "the click on the Relay button opens the relay window";
    for (int i = 0; i < X_Input::Stretched(200) && !server.Tooltip(); ++i) Pause(50);
    ASSERT_TRUE(server.Tooltip()) << "the tooltip comes back after the click, the pointer resting on the button";
    // The user looks while the tooltip stays up.
    Pause(1500);
    const std::optional<Area> tooltip = server.Tooltip();
    const Glib::RefPtr<Gdk::Pixbuf> during = X_Input::Screen_Pixels();
    ASSERT_TRUE(tooltip && tooltip == server.Tooltip()) << "the tooltip is still shown, where it was";
    ASSERT_TRUE(during);
    // The relay window where the picture shows it: placed at the pointer, it may have settled a
    // few pixels from where it first came once its size was known.
    relay = X_Input::Window_Titled("Microtuning MIDI Relay");
    ASSERT_TRUE(relay) << "the relay window is still shown";
    // The pictures stay in the build tree for a person to look at.
    const std::filesystem::path kept = ORVEL_BINARY_DIR "/pictures/orvel_program";
    std::filesystem::create_directories(kept);
    before->save((kept / "screen_before_click.png").string(), "png");
    during->save((kept / "screen_with_tooltip.png").string(), "png");

    // Both windows take the screen's own visual: a window of another one (the visual GDK would
    // choose for OpenGL, with a colormap of its own) opened beneath the tooltip raised over it
    // showed nothing of what was drawn into it until it was uncovered.
    EXPECT_EQ(server.Visual_Of(*main), server.Screen_Visual()) << "the main window's visual";
    EXPECT_EQ(server.Visual_Of(*relay), server.Screen_Visual()) << "the relay window's visual";
    EXPECT_GE(Colours_In(during, relay->area, tooltip, 16), 16)
        << "the relay window is not drawn while the tooltip is shown (" << kept.string() << ")";
    // The labels of the other buttons are as they were; the Relay button itself is lit under the
    // pointer (its edge a few pixels beyond it), and the tooltip and the relay window may cover
    // some of the strip.
    const Area lit{on_screen_button.x - 4, on_screen_button.y - 4, on_screen_button.width + 8, on_screen_button.height + 8};
    const std::vector<Area> left_out = {lit, *tooltip, relay->area};
    const int ink = Ink_In(before, labels, left_out);
    std::string where;
    EXPECT_LE(Differences_In(before, during, labels, left_out, &where), ink / 10)
        << "the toolbar's labels are not drawn while the tooltip is shown, at" << where << " (" << kept.string() << ")";
}

// A user starts the program with a command file that writes more lines than the output view
// keeps (a scale of 1,000 equal steps listed 110 times: 110,330 lines, past its 100,000): once the
// file has run (its last line opens a FILE copy, which the test sees come), the view's text area
// shows text (many pixels off its background colour, not one colour), at its end, and again at its
// top after Ctrl+Home and at its end after Ctrl+End, keys pressed in the text (clicked into
// first) as a user presses them. Where the view is inside the main window is measured on the test's own main
// window, made from the same start-up and theme.
TEST_F(Program_On_Screen, AnOutputViewPastItsBoundStaysPainted) {
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    const Area view = Area_In_Window(*Window().Output_View);
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) window->hide();
    Gui_Test::Pump();

    X_Input::Move_Pointer({1279, 1023});
    Temporary_Directory program_home;
    std::filesystem::copy(ORVEL_SOURCE_DIR "/data", program_home.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(program_home.Path() / "orvel.ini");
    const std::filesystem::path commands = work.File("listings.cmd");
    {
        std::ofstream file(commands);
        file << "equaltemp 1000\n";
        for (int i = 0; i < 110; ++i) file << "show scale\n";
        file << "file written.txt\nclose\n";
    }
    Started_Orvel orvel(program_home.Path().string(), {commands.string()});
    const std::filesystem::path written = work.File("written.txt");
    for (int i = 0; i < X_Input::Stretched(1200) && !std::filesystem::exists(written); ++i) {
        Pause(50);
        ASSERT_TRUE(orvel.Running()) << "the program ended";
    }
    ASSERT_TRUE(std::filesystem::exists(written)) << "the command file did not run to its end";
    std::optional<Shown> main;
    for (int i = 0; i < X_Input::Stretched(100) && !main; ++i) {
        Pause(50);
        main = X_Input::Window_Titled("Orvel");
    }
    ASSERT_TRUE(main) << "no main window \"Orvel\" was shown";
    const std::filesystem::path kept = ORVEL_BINARY_DIR "/pictures/orvel_program";
    std::filesystem::create_directories(kept);
    // The text area as the server shows it, once it has held still (the view lays out and
    // scrolls in steps after a long output).
    const Area text{main->area.x + view.x, main->area.y + view.y, view.width, view.height};
    const auto settled_picture = [&] {
        Glib::RefPtr<Gdk::Pixbuf> before;
        for (int i = 0; i < X_Input::Stretched(100); ++i) {
            Pause(100);
            const Glib::RefPtr<Gdk::Pixbuf> now = X_Input::Screen_Pixels();
            if (now && before && Differences_In(before, now, text, {}) == 0) return now;
            before = now;
        }
        return before;
    };
    // A click into the text, where the keys go (the command entry keeps Ctrl+Home and Ctrl+End
    // for its own cursor).
    X_Input::Click({main->area.x + view.x + view.width / 2, main->area.y + view.y + view.height / 2});
    const struct {
        const char* where;
        unsigned key;
    } places[] = {{"at its end", 0}, {"at its top (Ctrl+Home)", GDK_KEY_Home}, {"at its end (Ctrl+End)", GDK_KEY_End}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        if (place.key != 0) X_Input::Tap(place.key, {GDK_KEY_Control_L});
        const Glib::RefPtr<Gdk::Pixbuf> picture = settled_picture();
        ASSERT_TRUE(picture);
        picture->save((kept / (std::string("long_output_") + std::to_string(&place - places) + ".png")).string(), "png");
        EXPECT_GE(Colours_In(picture, text, std::nullopt, 2), 2) << "the text area shows one colour (" << kept.string() << ")";
        EXPECT_GT(Ink_In(picture, text, {}), 500) << "the text area shows no text (" << kept.string() << ")";
    }
    EXPECT_TRUE(orvel.Running());
}

}  // namespace
