// Tones played on a machine without a MIDI sequencer (no /dev/snd), with the output device that
// the program itself chooses at start (no device of the test's own): nothing sounds and nothing
// fails, and the status line says once why nothing sounds. The Chromatic Clavier is played as a
// user plays it, by the X server's pointer and keyboard (XTest), and the program goes on.
#include <gdk/gdkkeysyms.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/label.h>
#include <gtkmm/toolbutton.h>

#include <filesystem>
#include <string>

#include "support/gui_session.hpp"
#include "support/x/x_input.hpp"

namespace {

Gtk::Window* Shown_Window(const std::string& title) {
    for (Gtk::Window* window : Gtk::Window::list_toplevels())
        if (window->get_mapped() && window->get_title().raw() == title) return window;
    return nullptr;
}

// The widget's largest drawing area: the clavier's keyboard.
Gtk::DrawingArea* Largest_Drawing_Area(Gtk::Widget& widget) {
    Gtk::DrawingArea* found = dynamic_cast<Gtk::DrawingArea*>(&widget);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Gtk::DrawingArea* area = Largest_Drawing_Area(*child);
                area != nullptr && (found == nullptr || area->get_allocated_width() * area->get_allocated_height() >
                                                            found->get_allocated_width() * found->get_allocated_height()))
                found = area;
    return found;
}

// The first label inside the widget, depth first.
Gtk::Label* Label_In(Gtk::Widget& widget) {
    if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) return label;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Gtk::Label* found = Label_In(*child)) return found;
    return nullptr;
}

class Without_Sequencer : public Gui_Session {
protected:
    // The toolbar's Play button, which opens the clavier; the clavier once it is shown.
    Gtk::Window* Open_Clavier() {
        g_signal_emit_by_name(Window().Tool_Play->gobj(), "clicked");
        Gtk::Window* clavier = nullptr;
        X_Input::Wait_Until([&] { return (clavier = Shown_Window("Chromatic Clavier")) != nullptr; });
        return clavier;
    }
    bool Says_No_Output() { return Status().rfind("No MIDI output: ", 0) == 0; }
    void TearDown() override {
        X_Input::Rest_Pointer();
        Gui_Session::TearDown();
    }
};

TEST_F(Without_Sequencer, TheChromaticClavierPlayedByMouseAndKeyboardSoundsNothingAndTheProgramGoesOn) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound device; the test needs one without";
    Type("equaltemp 12");
    EXPECT_FALSE(Says_No_Output()) << Status();
    Gtk::Window* clavier = Open_Clavier();
    ASSERT_NE(clavier, nullptr) << "the toolbar's Play button opens the clavier";
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*clavier));
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(*clavier, work.File("clavier_without_sequencer.png")));
    // The first window that plays says why nothing will sound, and what to start.
    EXPECT_TRUE(Says_No_Output()) << Status();
    EXPECT_NE(Status().find("timidity -iA"), std::string::npos) << Status();
    EXPECT_NE(Status().find("FluidSynth"), std::string::npos) << Status();
    Gtk::DrawingArea* keys = Largest_Drawing_Area(*clavier);
    ASSERT_NE(keys, nullptr);
    const int width = keys->get_allocated_width(), height = keys->get_allocated_height();

    // A click on the keyboard's lower half (a white key), held for a moment, then let go.
    for (const int x : {width / 3, width / 2}) {
        X_Input::Move_Pointer_To(*keys, x, height * 4 / 5);
        X_Input::Button(1, true);
        X_Input::Wait(50);
        X_Input::Button(1, false);
        EXPECT_TRUE(boxes.empty()) << boxes.front().message;
        EXPECT_FALSE(Main_Loop::Quit_Requested());
    }

    // The computer keyboard: the clavier has the keyboard's focus, and a letter plays a key.
    ASSERT_TRUE(X_Input::Focus(*clavier));
    for (const unsigned key : {GDK_KEY_c, GDK_KEY_d, GDK_KEY_t}) X_Input::Tap(key);
    EXPECT_TRUE(boxes.empty()) << boxes.front().message;
    EXPECT_FALSE(Main_Loop::Quit_Requested());

    // The program goes on: the main window answers a command line.
    Type("show scale");
    EXPECT_FALSE(Scale_Callbacks::Command_Failed);
    EXPECT_NE(Output().find("12:"), std::string::npos) << Output();

    // Said once: the clavier closed and opened again plays as silently and says nothing more.
    Scale_Win_Interface::Clear_Status();
    clavier->close();
    ASSERT_TRUE(X_Input::Wait_Until([] { return Shown_Window("Chromatic Clavier") == nullptr; }));
    clavier = Open_Clavier();
    ASSERT_NE(clavier, nullptr);
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(*clavier));
    EXPECT_FALSE(Says_No_Output()) << Status();
    EXPECT_TRUE(boxes.empty()) << boxes.front().message;
}

// The advice is kept until the user acts and can be read whole: the toolbar's Play clicked
// through the X server opens the clavier, which says why nothing sounds; lines that run after it
// without the user (as a window's own next command) leave it on the status line; the pointer
// resting on the status line shows the whole advice in the tooltip, and the status line itself
// shows it whole on its lines; the user's click into the command entry and a command typed there
// clear it.
TEST_F(Without_Sequencer, TheAdviceStaysUntilTheUserActsAndItsTooltipHoldsItWhole) {
    if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound device; the test needs one without";
    Type("equaltemp 12");
    Window().present();
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    ASSERT_TRUE(X_Input::Focus(Window()));
    X_Input::Click(*Window().Tool_Play);
    Gtk::Window* clavier = nullptr;
    ASSERT_TRUE(X_Input::Wait_Until([&] { return (clavier = Shown_Window("Chromatic Clavier")) != nullptr; }));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Says_No_Output(); })) << Status();
    const std::string advice = Status();
    EXPECT_NE(advice.find("then choose it in the sound settings"), std::string::npos) << advice;
    for (const char* line : {"show scale", "equaltemp 19", "show scale"}) {
        Callback_Support::Execute_Command(line);
        Gui_Test::Pump();
        EXPECT_EQ(Status(), advice) << "after " << line;
    }
    // The status line is narrower than the advice: it goes on to a second line and shows it whole
    // (nothing cut with "..."), and its tooltip says it all too.
    Gtk::Label& status = *Window().Status_Label;
    ASSERT_TRUE(Gui_Test::Wait_For_Frame(Window()));
    EXPECT_FALSE(pango_layout_is_ellipsized(status.get_layout()->gobj())) << "the advice is cut: " << advice;
    {
        // On as many lines as the advice needs at the status line's width and font (an earlier
        // test may have changed the font's size).
        Glib::RefPtr<Pango::Layout> one_line = status.create_pango_layout(status.get_text());
        int text_width = 0, text_height = 0;
        one_line->get_pixel_size(text_width, text_height);
        if (text_width > status.get_allocated_width()) {
            EXPECT_GE(status.get_layout()->get_line_count(), 2) << "the advice is longer than the status line is wide";
        }
    }
    {
        // The status line as the screen shows it holds its lines.
        int line_width = 0, line_height = 0;
        status.get_layout()->get_pixel_size(line_width, line_height);
        EXPECT_GE(X_Input::Screen_Area(status).height, line_height) << "the label's lines fit in it";
    }
    X_Input::Focus(Window());
    X_Input::Move_Pointer_To(status, 20, status.get_allocated_height() / 2);
    std::string tip;
    X_Input::Wait_Until([&] {
        for (Gtk::Window* window : Gtk::Window::list_toplevels())
            if (window->get_mapped() && window->get_type_hint() == Gdk::WINDOW_TYPE_HINT_TOOLTIP)
                if (auto* label = Label_In(*window)) tip = label->get_text().raw();
        return !tip.empty();
    }, 5000);
    EXPECT_EQ(tip, advice);
    // The user's click into the command entry, then a command typed there.
    X_Input::Click(Entry());
    X_Input::Type_Text("show scale\n");
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Status().empty(); }, 3000)) << Status();
}

}  // namespace
