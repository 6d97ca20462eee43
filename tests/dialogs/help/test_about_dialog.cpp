// The about box: one box however often it is opened, its texts, the command-line button, the
// melody of the logo and the name (mouse button 1 only), the import button and its picture.
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>

#include <functional>
#include <memory>

#include "dialogs/dialog_session.hpp"
#include "dialogs/help/about_dialog.hpp"
#include "gui/callback_support_play.hpp"
#include "sound/midi_io.hpp"
#include "sound/midi_virtual_device.hpp"
#include "sound/scale_sound.hpp"

namespace {

// A clock on which every sleep is over at once; On_Sleep runs at each sleep.
class Instant_Clock final : public Callback_Support::Player_Clock {
public:
    // May be left empty. A test sets it to act in the middle of a melody, since the player sleeps
    // between its notes.
    std::function<void()> On_Sleep;
    Callback_Support::Player_Time Now() override { return now_; }
    void Sleep(Callback_Support::Player_Time time) override {
        // Time moves on by the full sleep, so the player sees its waits fulfilled without any real
        // delay. A zero or negative sleep leaves the clock where it is, so it never runs
        // backwards, but the hook still runs.
        if (time > Callback_Support::Player_Time::zero()) now_ += time;
        if (On_Sleep) On_Sleep();
    }

private:
    Callback_Support::Player_Time now_{};
};

// Visits a widget before its children and goes depth first, so results come in the order of the
// containers. The visitor must not destroy the widget it is given, because its children are asked
// for afterwards.
void Walk(Gtk::Widget& widget, const std::function<void(Gtk::Widget&)>& visit) {
    visit(widget);
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children()) Walk(*child, visit);
}

class About_Box : public Gui_Session {
protected:
    void SetUp() override {
        Gui_Session::SetUp();
        // The fixture keeps its own share of the device, so a test can read what was sent while
        // the sound code uses the same object.
        device_ = std::make_shared<Midi_Virtual_Device::Virtual_Device>();
        device_->Add_Output_Port({"Synth A:Port 1"});
        // The virtual back end goes in before Scale_Sound starts up, so that start-up meets this
        // device and not the machine's own.
        Midi_IO::Install_Back_End(device_);
        Scale_Sound::Start_Up();
        clock_ = std::make_shared<Instant_Clock>();
        Callback_Support::Set_Player_Clock(clock_);
    }
    void TearDown() override {
        // The box goes first, while the sound, the back end and the session it may use still
        // exist; the rest of SetUp is then undone.
        About_Dialog_Pkg::Destroy_Dialog();
        Callback_Support::Set_Player_Clock(nullptr);
        Scale_Sound::Finalize();
        Midi_IO::Install_Back_End(nullptr);
        Gui_Session::TearDown();
    }

    void Open_From_Menu() {
        // The real menu item is activated, so the handler behind the menu is tested along with the
        // box.
        Main_Window_Pkg::Find_Menu_Item("Help", "_About Orvel")->activate();
        Gui_Test::Pump();
    }
    About_Dialog_Pkg::About_Dialog_Record& Box() {
        About_Dialog_Pkg::About_Dialog_Record* box = About_Dialog_Pkg::Instance();
        // Throwing ends the test with a message, where a null pointer would bring down the whole
        // run. The reference is good only until the box closes.
        if (box == nullptr) throw std::runtime_error("the about box is not open");
        return *box;
    }
    std::vector<std::string> Label_Texts() {
        std::vector<std::string> texts;
        // Labels inside buttons are collected too, since a button is itself a container.
        Walk(Box(), [&](Gtk::Widget& w) {
            if (auto* label = dynamic_cast<Gtk::Label*>(&w)) texts.push_back(label->get_text().raw());
        });
        return texts;
    }
    bool Has_Label(const std::string& text) {
        const std::vector<std::string> texts = Label_Texts();
        // The whole text has to match, line breaks included; a part of a label does not count.
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The event boxes: the name's, then the logo's.
    std::vector<Gtk::EventBox*> Event_Boxes() {
        // The pointers belong to the box and must not be used after it has closed.
        std::vector<Gtk::EventBox*> boxes;
        Walk(Box(), [&](Gtk::Widget& w) {
            if (auto* box = dynamic_cast<Gtk::EventBox*>(&w)) boxes.push_back(box);
        });
        return boxes;
    }
    Gtk::Button& Button_Labelled(const std::string& text) {
        Gtk::Button* found = nullptr;
        Walk(Box(), [&](Gtk::Widget& w) {
            auto* button = dynamic_cast<Gtk::Button*>(&w);
            // The first match wins; later buttons are passed over.
            if (button == nullptr || found != nullptr) return;
            // The inner walk finds the label even when the button holds a picture and a text in a
            // box of their own, where the button's own label property would not give it.
            Walk(*button, [&](Gtk::Widget& inner) {
                if (auto* label = dynamic_cast<Gtk::Label*>(&inner); label != nullptr && label->get_text().raw() == text) found = button;
            });
        });
        if (found == nullptr) throw std::runtime_error("no button " + text);
        return *found;
    }
    // Delivers a press of the mouse button to the widget as the toolkit would.
    static bool Press(Gtk::Widget& widget, guint button) {
        GdkEvent* event = gdk_event_new(GDK_BUTTON_PRESS);
        // Freeing the event also releases its window, so the event needs a reference of its own.
        // The widget must already be realized, or there is no window to refer to.
        event->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
        event->button.send_event = TRUE;
        event->button.button = button;
        // An event made by hand carries no device, so the pointer of the default seat is set as
        // its source.
        gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
        const bool handled = gtk_widget_event(widget.gobj(), event);
        gdk_event_free(event);
        Gui_Test::Pump();
        return handled;
    }
    std::size_t Note_Ons() {
        std::size_t count = 0;
        // The mask drops the channel: 0x93 becomes 0x90, so note-ons on all sixteen channels
        // count. A note-on with velocity 0 means note-off in MIDI and is left out.
        for (const auto& m : device_->Sent())
            if (m.bytes.size() == 3 && (m.bytes[0] & 0xF0) == 0x90 && m.bytes[2] > 0) ++count;
        return count;
    }

    std::shared_ptr<Midi_Virtual_Device::Virtual_Device> device_;
    std::shared_ptr<Instant_Clock> clock_;
};

TEST_F(About_Box, OpenedTwiceItIsOneBox) {
    Open_From_Menu();
    About_Dialog_Pkg::About_Dialog_Record* first = &Box();
    EXPECT_TRUE(first->get_visible());
    Open_From_Menu();
    // Comparing addresses shows that the second call brought back the same object and did not
    // build a fresh one.
    EXPECT_EQ(&Box(), first);
    int about_windows = 0;
    // The count goes over all top-level windows, so it would also find a second box that
    // Instance() does not know of.
    for (Gtk::Window* w : Gtk::Window::list_toplevels())
        if (w->get_visible() && w->get_name() == "about") ++about_windows;
    EXPECT_EQ(about_windows, 1);
    EXPECT_EQ(Box().get_title(), "About Orvel");
    EXPECT_FALSE(Box().get_resizable());
}

TEST_F(About_Box, ItShowsTheVersionsTheNameAndTheInstallDirectory) {
    Open_From_Menu();
    EXPECT_TRUE(Has_Label("Version 1.0.0\nCommand language version 1.0"));
    EXPECT_TRUE(Has_Label("ORVEL"));
    EXPECT_TRUE(Has_Label("Install dir"));
    EXPECT_TRUE(Has_Label("Thereafter do:"));
    EXPECT_TRUE(Has_Label(Scale_Home::Home_File("")));
    const std::vector<Gtk::EventBox*> boxes = Event_Boxes();
    // The size is asserted before the boxes are indexed.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->get_tooltip_text(), "Every tuning deserves to be heard!");
}

TEST_F(About_Box, TheCommandLineButtonLeavesHelpInTheEntryAndClosesTheBox) {
    Open_From_Menu();
    Entry().set_text("something typed");
    Button_Labelled("The command line offers extra functions which are not present in menus!").clicked();
    Gui_Test::Pump();
    EXPECT_EQ(About_Dialog_Pkg::Instance(), nullptr);
    EXPECT_EQ(Entry().get_text(), "help");
    // Position 4 is just behind the four letters of "help", ready for Enter or for more typing.
    EXPECT_EQ(Entry().get_position(), 4);
    EXPECT_EQ(Status(), "Press Enter ...");
    // The command is only placed in the entry; nothing has run yet.
    EXPECT_TRUE(lines.empty());
    // It can be opened again afterwards.
    Open_From_Menu();
    EXPECT_NE(About_Dialog_Pkg::Instance(), nullptr);
}

TEST_F(About_Box, AnyResponseClosesTheBox) {
    // The casts give both values one type, which the braced list needs. The second value is what
    // the window's close box sends.
    for (int response : {int(Gtk::RESPONSE_CLOSE), int(Gtk::RESPONSE_DELETE_EVENT)}) {
        Open_From_Menu();
        Box().response(response);
        Gui_Test::Pump();
        EXPECT_EQ(About_Dialog_Pkg::Instance(), nullptr) << response;
    }
}

TEST_F(About_Box, MouseButtonOneOnTheLogoOrTheNamePlaysAMelody) {
    Open_From_Menu();
    // The box must be laid out on the screen first, because Press needs the window of the widget.
    Gui_Test::Settle(Box());
    const std::vector<Gtk::EventBox*> boxes = Event_Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    struct Case {
        std::size_t box;  // 0 the name, 1 the logo
        guint button;
        bool plays;
    };
    for (const Case& c : {Case{1, 3, false}, Case{0, 2, false}, Case{1, 1, true}, Case{0, 1, true}}) {
        // Emptied before each press, so notes of an earlier case are not counted for a later one.
        device_->Clear_Sent();
        // The handler reports the press as not handled even when it plays, so the toolkit may pass
        // it on.
        EXPECT_FALSE(Press(*boxes[c.box], c.button));
        EXPECT_EQ(Note_Ons() > 0, c.plays) << c.box << " " << c.button;
        // With the instant clock the melody is over when Press returns, and by then it must have
        // given up its hold on the output and closed the port.
        EXPECT_EQ(Scale_Sound::Output_Users(), 0);
        EXPECT_EQ(device_->Open_Outputs(), 0);
    }
}

// By a user's hands through the X server: a right click on the logo plays nothing, a left click
// plays the melody; a click on the command-line button closes the box and leaves "help" in the
// command entry with the keyboard focus, so that the Enter typed next runs HELP.
TEST_F(About_Box, RealClicksPlayFromTheLogoAndLeadToTheCommandLine) {
    Open_From_Menu();
    ASSERT_TRUE(Ready_For_Hands(Box()));
    Gtk::EventBox& logo = *Event_Boxes().at(1);
    device_->Clear_Sent();
    X_Input::Click(logo, 3);
    EXPECT_EQ(Note_Ons(), 0u) << "the right button";
    X_Input::Click(logo, 1);
    // A real click arrives through the X server some time later, so the notes are waited for.
    EXPECT_TRUE(X_Input::Wait_Until([&] { return Note_Ons() > 0; }, 3000));
    X_Input::Click(Button_Labelled("The command line offers extra functions which are not present in menus!"));
    ASSERT_TRUE(X_Input::Wait_Until([] { return About_Dialog_Pkg::Instance() == nullptr; }, 3000));
    EXPECT_EQ(Entry().get_text(), "help");
    // The box has just gone, so the main window is given the focus before the entry is expected to
    // have it.
    ASSERT_TRUE(X_Input::Focus(Window()));
    ASSERT_TRUE(X_Input::Wait_Until([&] { return Entry().has_focus(); }, 2000));
    X_Input::Tap(GDK_KEY_Return);
    EXPECT_TRUE(X_Input::Wait_Until([&] { return !lines.empty(); }, 3000));
    EXPECT_EQ(lines, std::vector<std::string>{"help"});
    X_Input::Rest_Pointer();
}

TEST_F(About_Box, ClosingTheBoxWhileItsMelodyPlaysIsSafe) {
    Open_From_Menu();
    Gui_Test::Settle(Box());
    bool closed = false;
    clock_->On_Sleep = [&] {
        // The hook runs at every sleep, and handling events may lead to another one; the flag lets
        // the box be closed just once.
        if (closed || About_Dialog_Pkg::Instance() == nullptr) return;
        closed = true;
        Box().response(Gtk::RESPONSE_CLOSE);
        // The melody lets the pending events run: the box goes while the melody goes on.
        Scale_Win_Interface::Process_Pending_Events();
    };
    Press(*Event_Boxes()[1], 1);
    // The hook refers to a local variable of this test, so it is taken off before that variable
    // goes out of scope.
    clock_->On_Sleep = nullptr;
    EXPECT_TRUE(closed);
    EXPECT_EQ(About_Dialog_Pkg::Instance(), nullptr);
    // More than one note shows that the melody went on after its box was gone.
    EXPECT_GT(Note_Ons(), 1u);
    EXPECT_EQ(Scale_Sound::Output_Users(), 0);
}

TEST_F(About_Box, TheImportButtonRunsTheFileMenusImport) {
    Open_From_Menu();
    // The empty answer stands for a cancelled chooser, so the first click only proves that a
    // chooser of kind "zip" is asked for.
    chosen = {std::nullopt};
    Button_Labelled("Import scales.zip").clicked();
    Gui_Test::Pump();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].kind, "zip");
    // Once a scales.zip lies in the work folder, the button leads to an import command with the
    // bare file name.
    work.Write("scales.zip", "");
    Button_Labelled("Import scales.zip").clicked();
    Gui_Test::Pump();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "import/zip scales.zip");
}

TEST_F(About_Box, APictureOfTheBox) {
    Open_From_Menu();
    const std::string path = work.File("about_box.png");
    EXPECT_TRUE(Gui_Test::Shows_On_Screen(Box(), path));
    // The picture is copied out only when the variable is set. Overwriting is allowed because
    // copy_file would otherwise fail on a picture from an earlier run.
    if (const char* keep = getenv("ORVEL_KEEP_PNG_ABOUT_BOX"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
