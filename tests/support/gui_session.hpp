// A fixture for tests of the GTK program in-process: the toolkit (on the X server that test.sh
// starts), a private home directory with the shipped data files, the main window made as the
// program makes it, the start-up procedure, and the command lines that Execute_Command is handed
// recorded in Lines (and run), the answers that windows queue for the commands' prompts
// (Callback_Support::Queue_Answer) in Queued. Message boxes are recorded in Boxes and answered from Answers
// (OK when none is queued); the file chooser's requests are recorded in Choosers and answered
// from Chosen (cancelled when none is queued).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogs/file/open2_dialog.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "dialogs/help/tip_dialog.hpp"
#include "foundation/control_c.hpp"
#include "settings/orvel_ini.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "interpreter/scale_callbacks_startup.hpp"
#include "settings/scale_home.hpp"
#include "interpreter/scale_user_command.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "interpreter/string_command_buffer.hpp"
#include "gui/callback_support.hpp"
#include "gui/file_chooser.hpp"
#include "gui/globals.hpp"
#include "gui/main_loop.hpp"
#include "gui/main_window.hpp"
#include "gui/main_window_front_end.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_program.hpp"
#include "gui/window_registry.hpp"
#include "orvel_build_paths.h"
#include "support/temporary_directory.hpp"

namespace Gui_Test {

// The size a toplevel window had on the X server when it was mapped, recorded by Record_Mapped_Sizes
// (0 x 0 when it was not mapped since).
struct Mapped_Size {
    int width = 0;
    int height = 0;
};
inline const char* const Mapped_Size_Key = "orvel-test-mapped-size";

inline Mapped_Size Size_When_Mapped(Gtk::Window& window) {
    if (const auto* size = static_cast<const Mapped_Size*>(g_object_get_data(G_OBJECT(window.gobj()), Mapped_Size_Key)))
        return *size;
    return {};
}

// Records for every toplevel window of the program the size it had when the X server mapped it (its
// map event). A window that is mapped at one size and then asks for another skips its first frame:
// the toolkit draws nothing while it waits for the server (or a window manager) to answer the new
// size, and the window shows black, or whatever was beneath it, until the answer comes.
inline void Record_Mapped_Sizes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_signal_add_emission_hook(
        g_signal_lookup("map-event", GTK_TYPE_WIDGET), 0,
        [](GSignalInvocationHint*, guint count, const GValue* values, gpointer) -> gboolean {
            if (count < 1) return TRUE;
            auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
            if (!GTK_IS_WINDOW(widget) || !gtk_widget_is_toplevel(widget)) return TRUE;
            GdkWindow* window = gtk_widget_get_window(widget);
            if (window == nullptr) return TRUE;
            g_object_set_data_full(G_OBJECT(widget), Mapped_Size_Key,
                                   new Mapped_Size{gdk_window_get_width(window), gdk_window_get_height(window)},
                                   [](gpointer size) { delete static_cast<Mapped_Size*>(size); });
            return TRUE;
        },
        nullptr, nullptr);
}

// Starts the toolkit once for the test program.
inline void Start_Toolkit() {
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    static char name[] = "test_gui";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    char** vector = arguments;
    Orvel_Program::Initialize_Toolkit(&count, &vector);
    Record_Mapped_Sizes();
}

// Puts the program's own file chooser in place of the recording one that Gui_Session installs (a test
// of the chooser's window).
inline void Use_The_Programs_File_Chooser() { Open2_Dialog_Pkg::Install(); }

// Lets every pending event run.
inline void Pump() { Main_Loop::Process_Pending_Events(); }

// A key event of the widget's window, delivered to the widget as the toolkit would.
inline bool Press_Key(Gtk::Widget& widget, guint keyval, guint state = 0) {
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    event->key.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.state = state;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys, &count) &&
        count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        g_free(keys);
    }
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    const bool handled = gtk_widget_event(widget.gobj(), event);
    gdk_event_free(event);
    Pump();
    return handled;
}

// Makes the widget its window's focus and delivers the focus-in event as the toolkit does when
// the window is active. The X server gives the window the keyboard focus on its own schedule (and
// not at all while another window holds it), so a test that relies on the event sends it itself.
inline void Give_Focus(Gtk::Widget& widget) {
    widget.grab_focus();
    Pump();
    if (!widget.has_focus()) {
        GdkEvent* event = gdk_event_new(GDK_FOCUS_CHANGE);
        event->focus_change.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
        event->focus_change.send_event = TRUE;
        event->focus_change.in = TRUE;
        gtk_widget_send_focus_change(widget.gobj(), event);
        gdk_event_free(event);
        Pump();
    }
}

// Keeps a text view's selection inside this process. A realized view offers its selection as the
// X server's PRIMARY selection, and when another program takes that (another test selecting text
// on the same server) the view's own selection is cleared, as X wants; tests that select text and
// then act on it must not depend on what runs beside them.
// The view offers it again each time it is realized, so the offer is withdrawn then too; before
// the view is unrealized (when it withdraws the offer itself) the offer is given back.
inline void Keep_Selection_Local(Gtk::TextView& view) {
    const auto primary = [&view] { return gtk_widget_get_clipboard(GTK_WIDGET(view.gobj()), GDK_SELECTION_PRIMARY); };
    const auto withdraw = [&view, primary] { gtk_text_buffer_remove_selection_clipboard(view.get_buffer()->gobj(), primary()); };
    if (gtk_widget_get_realized(GTK_WIDGET(view.gobj()))) withdraw();
    view.signal_realize().connect(withdraw, true);
    view.signal_unrealize().connect([&view, primary] { gtk_text_buffer_add_selection_clipboard(view.get_buffer()->gobj(), primary()); }, false);
}

// Lets the toolkit lay out and draw the window of the widget (its frame clock runs on its own
// schedule, not only when events are pending).
inline void Settle(Gtk::Widget& widget) {
    if (Gtk::Widget* top = widget.get_toplevel(); top != nullptr && top->get_mapped()) gtk_test_widget_wait_for_draw(top->gobj());
    Pump();
}

// Saves what the widget draws into an image of its own (gtk_widget_draw) as a PNG file; false when
// it cannot. This is the drawing alone, for a test of a view's own PNG export: it is drawn whatever
// the screen shows, so it proves nothing about a window on screen (Shows_On_Screen does).
inline bool Save_Widget_Png(Gtk::Widget& widget, const std::string& path) {
    Settle(widget);
    // The events that settling lets run can queue a new layout (the X server's answer to the
    // window's size, say), and the toolkit draws nothing while one is pending; the window's next
    // frame lays it out, and the picture is taken at once after that frame, before anything else
    // runs.
    if (Gtk::Widget* top = widget.get_toplevel(); top != nullptr && top->get_mapped()) gtk_test_widget_wait_for_draw(top->gobj());
    const int width = widget.get_allocated_width();
    const int height = widget.get_allocated_height();
    if (width <= 1 || height <= 1) return false;
    Cairo::RefPtr<Cairo::ImageSurface> surface = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, width, height);
    {
        Cairo::RefPtr<Cairo::Context> context = Cairo::Context::create(surface);
        context->set_source_rgb(1, 1, 1);
        context->paint();
        gtk_widget_draw(widget.gobj(), context->cobj());
    }
    surface->write_to_png(path);
    return true;
}

// Lets the main loop run until the window's frame clock has drawn a frame (its after-paint) or
// until the time is out; false then. A window whose frame clock is frozen (waiting for the answer
// to a size it asked for) draws no frame, and the wait says so instead of hanging.
inline bool Wait_For_Frame(Gtk::Widget& widget, int timeout_ms = 5000) {
    if (!widget.get_mapped()) return false;
    GdkFrameClock* clock = gtk_widget_get_frame_clock(widget.gobj());
    if (clock == nullptr) return false;
    bool painted = false;
    const gulong handler = g_signal_connect_swapped(clock, "after-paint", G_CALLBACK(+[](bool* done) { *done = true; }), &painted);
    gtk_widget_queue_draw(widget.gobj());
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_PAINT);
    const gint64 end = g_get_monotonic_time() + gint64(timeout_ms) * 1000;
    while (!painted && g_get_monotonic_time() < end) {
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
    }
    g_signal_handler_disconnect(clock, handler);
    return painted;
}

// The window's pixels as the X server shows them: the window is presented, its next frame is
// awaited (at most 5 s) and the toolkit's drawing flushed to the server, then the pixels of its
// GdkWindow are read back from the server (gdk_pixbuf_get_from_window). This is what the user
// sees, not a drawing of the widgets of its own: a window that skips its frames reads back as
// whatever the server holds there (black on a bare Xvfb). Empty when the window is not mapped.
inline Glib::RefPtr<Gdk::Pixbuf> Screen_Picture(Gtk::Window& window) {
    if (!window.get_visible()) window.show();
    window.present();
    Pump();
    // A busy X server maps a new window late.
    for (int i = 0; i < 500 && !window.get_mapped(); ++i) {
        g_usleep(10000);
        Pump();
    }
    if (!window.get_mapped()) return {};
    Wait_For_Frame(window);
    gdk_display_sync(gdk_display_get_default());
    GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window.gobj()));
    if (gdk_window == nullptr) return {};
    const int width = gdk_window_get_width(gdk_window);
    const int height = gdk_window_get_height(gdk_window);
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_window, 0, 0, width, height);
    if (pixels == nullptr) return {};
    return Glib::wrap(pixels);
}

// The number of distinct colours of a picture (counting stops at limit).
inline int Colour_Count(const Glib::RefPtr<Gdk::Pixbuf>& picture, int limit = 16) {
    std::vector<guint32> seen;
    const int channels = picture->get_n_channels();
    for (int y = 0; y < picture->get_height(); ++y) {
        const guint8* row = picture->get_pixels() + y * picture->get_rowstride();
        for (int x = 0; x < picture->get_width(); ++x) {
            const guint8* p = row + x * channels;
            const guint32 colour = (guint32(p[0]) << 16) | (guint32(p[1]) << 8) | p[2];
            if (std::find(seen.begin(), seen.end(), colour) == seen.end()) {
                seen.push_back(colour);
                if (static_cast<int>(seen.size()) >= limit) return limit;
            }
        }
    }
    return static_cast<int>(seen.size());
}

// The one check of a window test that the window shows on screen: its picture as the X server
// shows it after its first frame (Screen_Picture) is of the window's allocated size and holds at
// least Min_Colours colours. The picture is written to Path as a PNG (for a person to look at).
inline ::testing::AssertionResult Shows_On_Screen(Gtk::Window& window, const std::string& path, int min_colours = 2) {
    const Glib::RefPtr<Gdk::Pixbuf> picture = Screen_Picture(window);
    if (!picture) return ::testing::AssertionFailure() << "the window \"" << window.get_title() << "\" is not mapped";
    picture->save(path, "png");
    const int width = window.get_allocated_width();
    const int height = window.get_allocated_height();
    if (picture->get_width() != width || picture->get_height() != height)
        return ::testing::AssertionFailure() << "the server shows " << picture->get_width() << " x " << picture->get_height()
                                             << " of a window of " << width << " x " << height;
    if (const Mapped_Size mapped = Size_When_Mapped(window); mapped.width != width || mapped.height != height)
        return ::testing::AssertionFailure() << "the window \"" << window.get_title() << "\" was mapped at " << mapped.width
                                             << " x " << mapped.height << " and then asked for " << width << " x " << height
                                             << ": its first frame waits for the server's answer (" << path << ")";
    const int colours = Colour_Count(picture, min_colours);
    if (colours < min_colours)
        return ::testing::AssertionFailure() << "the window \"" << window.get_title() << "\" shows " << colours
                                             << " colour(s) on screen (" << path << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace Gui_Test

class Gui_Session : public ::testing::Test {
protected:
    Temporary_Directory home;
    Temporary_Directory work;
    std::vector<std::string> lines;             // every line handed to Execute_Command
    std::vector<std::string> queued;            // every answer queued for a prompt, in order
    std::vector<Message_Box::Request> boxes;    // every message box shown
    std::deque<Message_Box::Button> answers;    // the answers to the next boxes
    std::vector<File_Chooser::Request> choosers;             // every file chooser run
    std::deque<std::optional<std::string>> chosen;           // the names chosen next

    // What the settings file holds before the program starts (none by default).
    virtual std::string Settings() { return {}; }
    // The program's arguments.
    virtual std::vector<std::string> Arguments() { return {}; }

    void SetUp() override {
        Gui_Test::Start_Toolkit();
        namespace fs = std::filesystem;
        fs::copy(ORVEL_SOURCE_DIR "/data", home.Path(), fs::copy_options::recursive);
        fs::remove(home.Path() / "orvel.ini");
        if (!Settings().empty()) home.Write("orvel.ini", Settings());
        previous_ = fs::current_path();
        fs::current_path(work.Path());
        setenv("ORVEL_HOME", home.Path().c_str(), 1);
        Main_Loop::Reset();
        String_Command_Buffer::Clear();
        Main_Window_Front_End::Install();
        Scale_Win_Interface::Reset_State();
        Scale_Callbacks::Command_Failed = Scale_Callbacks::Command_Warned = Scale_Callbacks::Command_Cancelled = false;
        Scale_Callbacks::Initialize_Modules();
        Orvel_Program::Load_Theme();
        Message_Box::Set_Answerer([this](const Message_Box::Request& request) {
            boxes.push_back(request);
            if (answers.empty()) return Message_Box::OK;
            const Message_Box::Button answer = answers.front();
            answers.pop_front();
            return answer;
        });
        Window_Registry::Clear();
        Window_Registry::Register_All_Windows();
        Window_Registry::Register_All_Views();
        File_Chooser::Install([this](const File_Chooser::Request& request) -> std::optional<std::string> {
            choosers.push_back(request);
            if (chosen.empty()) return std::nullopt;
            std::optional<std::string> name = chosen.front();
            chosen.pop_front();
            return name;
        });
        Main_Window_Pkg::Create();
        Callback_Support::Present_Window(Window());
        Gui_Test::Pump();
        Gui_Test::Keep_Selection_Local(*Window().Output_View);
        Callback_Support::Record_Commands(&lines, true);
        Callback_Support::Record_Answers(&queued);
        Scale_Callbacks::Startup(Arguments(), true);
        Gui_Test::Pump();
    }

    void TearDown() override {
        for (sigc::connection& watch : watches_) watch.disconnect();
        Callback_Support::Record_Commands(nullptr, true);
        Callback_Support::Record_Answers(nullptr);
        Scale_User_Command::Cancel_Prompt();
        Window_Registry::Close_All();
        Gui_Test::Pump();
        while (Control_C::Enable_Count() > 0) Control_C::Disable();
        // The help window opens from any Help button, the tips window from the Help menu and
        // the topic tips; they go with the session.
        Help_Dialog_Pkg::Destroy_Window();
        Tip_Dialog_Pkg::Destroy_Window();
        Main_Window_Pkg::Destroy();
        Globals::Clear_Update_Routines();
        Globals::Set_Relay_Running_Query({});
        Message_Box::Set_Answerer({});
        File_Chooser::Install({});
        Main_Loop::Reset();
        Gui_Test::Pump();
        std::filesystem::current_path(previous_);
        unsetenv("ORVEL_HOME");
        Scale_Home::Initialize();
    }

    Main_Window_Pkg::Main_Window_Record& Window() { return *Main_Window_Pkg::Main_Window; }
    Gtk::Entry& Entry() { return *Window().Command_Entry; }

    // Types the text into the command entry and presses Enter.
    void Type(const std::string& text) {
        Entry().set_text(text);
        Entry().activate();
        Gui_Test::Pump();
    }
    // Presses a key in the command entry.
    bool Key(guint keyval, guint state = 0) { return Gui_Test::Press_Key(Entry(), keyval, state); }
    // Fires an accelerator of the program's group, as the main window does for a key press.
    bool Accelerate(guint keyval, guint state = 0) {
        const bool fired = gtk_accel_groups_activate(G_OBJECT(Window().gobj()), keyval, GdkModifierType(state));
        Gui_Test::Pump();
        return fired;
    }

    // Runs Act once the program waits for the answer to a question (the pager, a command's
    // question), from inside that wait.
    void When_Asked(std::function<void()> act) {
        watches_.push_back(Glib::signal_timeout().connect(
            [act = std::move(act)] {
                if (!Main_Window_Front_End::Installed().Waiting_For_Answer()) return true;
                act();
                return false;
            },
            10));
    }

    std::string Output() { return Window().Output_Buffer->get_text().raw(); }
    std::string Status() { return Window().Status_Label->get_text().raw(); }
    bool Status_Shows_Error() { return Window().Status_Box->get_style_context()->has_class(Globals::Status_Error_Class); }
    bool Error_Image_Shown() { return Window().Status_Error_Image->get_visible(); }
    // The settings file as the program wrote it, read back through the settings module.
    void Reload_Settings() { Orvel_Ini::Load(); }
    // Registers a window that records the arguments it is opened with.
    std::vector<Window_Registry::Arguments>& Fake_Window(const std::string& name) {
        std::vector<Window_Registry::Arguments>& opened = fakes_[name];
        Window_Registry::Register(name, [&opened](const Window_Registry::Arguments& arguments) { opened.push_back(arguments); });
        return opened;
    }

private:
    std::map<std::string, std::vector<Window_Registry::Arguments>> fakes_;
    std::filesystem::path previous_;
    std::vector<sigc::connection> watches_;
};
