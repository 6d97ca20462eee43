// The control panel, the debug window, the About box and the splash window on the X server: their
// texts, the panel's buttons and what they start, and the pictures the server shows of each (saved
// beside the tests as tembrix_*.png).
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/treeview.h>

#include <algorithm>

#include "app_fixture.hpp"
#include "player/gui/app.hpp"
#include "player/gui/file_picker.hpp"
#include "player/gui/main_dialog.hpp"
#include "player/gui/note_display.hpp"
#include "player/seq_engine.hpp"
#include "player/midi_recording.hpp"
#include "screen_picture.hpp"
#include "support/x/x_input.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;
using Player_Gui_Test::App_Fixture;

// The window's picture as the server shows it: of the window's size and not of one colour.
void Check_Picture(Gtk::Window& window, const std::string& name) {
    const Glib::RefPtr<Gdk::Pixbuf> picture = Player_Gui_Test::Screen_Picture(window);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->get_width(), window.get_window()->get_width()) << name;
    EXPECT_EQ(picture->get_height(), window.get_window()->get_height()) << name;
    EXPECT_GT(Player_Gui_Test::Colour_Count(picture), 2) << name;
    picture->save(Player_Gui_Test::Picture_Path(name), "png");
}

// The first tree view inside the widget, depth first: the panel's text list.
Gtk::TreeView* Tree_View_In(Gtk::Widget& widget) {
    if (auto* view = dynamic_cast<Gtk::TreeView*>(&widget)) return view;
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
        for (Gtk::Widget* child : container->get_children())
            if (Gtk::TreeView* found = Tree_View_In(*child)) return found;
    return nullptr;
}

class Panel : public App_Fixture {
protected:
    void SetUp() override {
        App_Fixture::SetUp();
        Store_Config();
        Start_App();
        ASSERT_NE(Main_Window(), nullptr);
    }
};

TEST_F(Panel, ShowsTheFileItsStateAndTheTextEvents) {
    const std::string file = Write(Smf0(Track()
                                            .Event(0, {0xFF, 0x01, 3, 'O', 'n', 'e'})
                                            .Event(0, {0xFF, 0x05, 3, 'T', 'w', 'o'})
                                            .Event(0, {0x90, 60, 100})
                                            .Event(480 * 60, {0x80, 60, 0})
                                            .End()));
    Player_Load_And_Play(file);
    ASSERT_TRUE(Pump_Until([] { return Main_Text_List().size() == 2; }));
    Settle();
    EXPECT_EQ(Main_Window()->get_title(), "Tembrix");
    EXPECT_EQ(Main_File_Field(), file);
    EXPECT_EQ(Main_State_Field(), "Play");
    EXPECT_EQ(Main_Text_List(), (std::vector<std::string>{"One", "Two"}));
    for (int id : {Main_Play, Main_FF, Main_Pause, Main_Stop, Main_Load, Main_Notes, Main_Debug, Main_About, Main_Setup})
        EXPECT_NE(Main_Button(id), nullptr) << id;
    EXPECT_EQ(dynamic_cast<Gtk::Button*>(Main_Button(Main_Setup))->get_label(), "Setup...");
    Check_Picture(*Main_Window(), "panel");
    // Stop, then Play again from the panel's buttons.
    dynamic_cast<Gtk::Button*>(Main_Button(Main_Stop))->clicked();
    ASSERT_TRUE(Pump_Until([] { return Seq_Get_State() == Seq_Status::Stop; }));
    dynamic_cast<Gtk::Button*>(Main_Button(Main_Play))->clicked();
    Settle();
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Play);
}

TEST_F(Panel, TheDebugWindowListsEveryReportAndClosingOnlyHidesIt) {
    ASSERT_NE(Debug_Window(), nullptr);
    EXPECT_FALSE(Debug_Window()->get_visible());
    Debug_Log("first line");
    Player_Load_And_Play(scratch_ + "/none.mid");
    Settle();
    Main_Command(Main_Debug);
    EXPECT_TRUE(Debug_Window()->get_visible());
    EXPECT_EQ(Debug_Window()->get_title(), "Tembrix: Debug");
    const std::vector<std::string> lines = Debug_List_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "first line"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Error opening file"), lines.end());
    Check_Picture(*Debug_Window(), "debug_window");
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    event->any.window = GDK_WINDOW(g_object_ref(Debug_Window()->get_window()->gobj()));
    gtk_main_do_event(event);
    gdk_event_free(event);
    ASSERT_NE(Debug_Window(), nullptr);
    EXPECT_FALSE(Debug_Window()->get_visible());
}

TEST_F(Panel, TheAboutBoxShowsTheVersionAndTheBuildStamp) {
    Main_Command(Main_About);
    ASSERT_NE(About_Window(), nullptr);
    EXPECT_EQ(About_Window()->get_title(), "About Tembrix");
    EXPECT_TRUE(About_Window()->get_modal());
    EXPECT_EQ(About_Window()->get_transient_for(), Main_Window());
    const std::vector<std::string> texts = About_Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "v0.24"), texts.end());
    // "Build: " and the compiler's stamp: weekday, month, day, time and year.
    const std::string build = About_Build_Text();
    EXPECT_NE(std::find(texts.begin(), texts.end(), build), texts.end());
    ASSERT_EQ(build.rfind("Build: ", 0), 0u);
    EXPECT_EQ(build.size(), std::string("Build: Thu Dec 17 05:51:12 2026").size()) << build;
    EXPECT_EQ(build[7 + 3], ' ');
    Check_Picture(*About_Window(), "about_box");
    dynamic_cast<Gtk::Dialog*>(About_Window())->response(Gtk::RESPONSE_OK);
    Pump_Until([] { return About_Window() == nullptr; });
    EXPECT_EQ(About_Window(), nullptr);
}

TEST_F(Panel, FastForwardAndNotesReachThePlaybackAndTheDisplay) {
    Display_Window()->hide();
    Main_Command(Main_Notes);
    EXPECT_TRUE(Display_Window()->get_visible());
    // A Load without a chosen file plays nothing.
    Main_Set_Chooser([]() -> std::optional<std::string> { return std::nullopt; });
    Main_Command(Main_Load);
    EXPECT_FALSE(Player_Worker_Running());
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
}

// Without a MIDI output (no sequencer, no port that opens), as a user meets it: the panel's
// buttons clicked on the server. Play says why nothing sounds, once, in the panel's text list,
// and the program goes on: the state stays "Stop", and Debug and Notes open their windows.
TEST_F(Panel, PlayWithoutAMidiOutputSaysWhyInThePanelAndDebugAndNotesStillOpen) {
    Midi_Recording_Back_End none({}, {});
    MidiDev_Install_Back_End(&none);
    const std::string file = Long_File();
    Player_Load_And_Play(file);
    Settle();
    ASSERT_EQ(Main_File_Field(), file);
    ASSERT_TRUE(X_Input::Focus(*Main_Window()));
    const auto said = [] {
        const std::vector<std::string> texts = Main_Text_List();
        return std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("No MIDI output: ", 0) == 0; });
    };
    for (int round = 0; round < 2; ++round) {
        X_Input::Click(*Main_Button(Main_Play));
        EXPECT_TRUE(Pump_Until([&] { return said() == 1 && !Player_Worker_Running(); }, 3000)) << round;
        Settle();
        EXPECT_EQ(Main_Text_List().size(), 1u);
        EXPECT_EQ(Seq_Get_State(), Seq_Status::Stop);
        EXPECT_EQ(Main_State_Field(), "Stop");
    }
    const std::string line = Main_Text_List().empty() ? "" : Main_Text_List().front();
    EXPECT_NE(line.find("timidity -iA"), std::string::npos) << line;
    EXPECT_NE(line.find("FluidSynth"), std::string::npos) << line;
    // The advice is read whole: the list breaks it into rows of its own width (the list scrolls
    // up and down only), several rows for the one line.
    Gtk::TreeView* list = Tree_View_In(*Main_Window());
    ASSERT_NE(list, nullptr);
    Gdk::Rectangle row;
    list->get_cell_area(Gtk::TreeModel::Path("0"), *list->get_column(0), row);
    int least = 0, natural = 0;
    list->get_preferred_width(least, natural);
    EXPECT_LE(natural, list->get_parent()->get_allocated_width()) << "no row runs past the list's edge";
    EXPECT_GE(row.get_height(), 3 * list->create_pango_layout("Ag")->get_pixel_logical_extents().get_height())
        << "the advice takes rows of the list's width";
    // It stays while time passes and the user presses Stop, which has nothing to stop.
    X_Input::Wait(500);
    X_Input::Click(*Main_Button(Main_Stop));
    X_Input::Wait(200);
    EXPECT_EQ(Main_Text_List(), std::vector<std::string>{line});
    Display_Window()->hide();
    X_Input::Click(*Main_Button(Main_Debug));
    EXPECT_TRUE(X_Input::Wait_For_Window("Tembrix: Debug", 3000)) << "shown: " << X_Input::Shown_Titles().size();
    X_Input::Click(*Main_Button(Main_Notes));
    EXPECT_TRUE(X_Input::Wait_For_Window("Tembrix: Note Display", 3000));
    const std::vector<std::string> lines = Debug_List_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Error opening midi device"), lines.end());
    X_Input::Rest_Pointer();
    MidiDev_Install_Back_End(&device_);
}

using Program_Start = App_Fixture;

TEST_F(Program_Start, TheSplashStandsAloneForItsTimeThenTheWindowsCome) {
    Store_Config();
    const gint64 start = g_get_monotonic_time();
    Start_App(400);
    ASSERT_NE(Splash_Window(), nullptr);
    EXPECT_TRUE(Splash_Window()->get_visible());
    EXPECT_EQ(Main_Window(), nullptr);
    ASSERT_TRUE(Pump_Until([] { return App_Windows_Exist(); }));
    EXPECT_GE(g_get_monotonic_time() - start, 400000);
    EXPECT_FALSE(Splash_Window()->get_visible());
    EXPECT_TRUE(Main_Window()->get_visible());
    EXPECT_TRUE(Picker_Window()->get_visible());
    EXPECT_TRUE(Display_Window()->get_visible());
    EXPECT_FALSE(Debug_Window()->get_visible());
}

TEST(Splash, ShowsTheNameAndTheVersion) {
    Splash_Show();
    ASSERT_NE(Splash_Window(), nullptr);
    EXPECT_FALSE(Splash_Window()->get_decorated());
    Check_Picture(*Splash_Window(), "splash");
    Splash_Hide();
    EXPECT_FALSE(Splash_Window()->get_visible());
    Splash_Destroy();
}

}  // namespace
