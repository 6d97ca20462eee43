// The program's start, single instance and shutdown, in the test's process on its own session
// bus: the settings at a first start and at quit, a second start (the built tembrix) handing its
// file over, the workers that drop what comes while one runs, and the end of a playback.
#include <gtest/gtest.h>
#include <glibmm/convert.h>
#include <gtkmm/window.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app_fixture.hpp"
#include "player/gui/app.hpp"
#include "player/gui/config_dialog.hpp"
#include "player/gui/file_picker.hpp"
#include "player/gui/main_dialog.hpp"
#include "player/gui/settings_store.hpp"
#include "player/seq_engine.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;
using Player_Gui_Test::App_Fixture;

std::string Read_Text(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Playing(const std::string& path) { return Seq_Get_State() == Seq_Status::Play && Seq_File_Name() == path; }

bool Has_Line(const std::string& line) {
    const std::vector<std::string> lines = App_Debug_Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

using App = App_Fixture;

TEST_F(App, FirstStartWritesTheVersionAndAsksForTheDevicesThenQuitStoresThem) {
    Start_App();
    // The configuration dialog comes before any other window.
    ASSERT_NE(Config_Dialog(), nullptr);
    EXPECT_FALSE(App_Windows_Exist());
    std::string version;
    EXPECT_TRUE(Settings_Read_String(Settings_Subkey, "Version", version, 12));
    EXPECT_EQ(version, "v0.24");
    uint8_t record[32];
    EXPECT_FALSE(Settings_Read_Binary(Settings_Subkey, "moc", record, sizeof record));
    Config_End(1);
    ASSERT_TRUE(Pump_Until([] { return App_Windows_Exist(); }));
    EXPECT_NE(Main_Window(), nullptr);
    // Without a stored folder the picker shows the current directory.
    EXPECT_EQ(Picker_Folder(), std::filesystem::current_path().string() + "/");
    Quit_App();
    size_t size = 0;
    ASSERT_TRUE(Settings_Read_Binary(Settings_Subkey, "moc", record, sizeof record, &size));
    EXPECT_EQ(size, 32u);
    EXPECT_EQ(Config_From_Bytes(record, size), Config_Get());
    uint8_t view[4];
    EXPECT_TRUE(Settings_Read_Binary(Settings_Subkey, "nwc", view, sizeof view, &size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(Main_Window(), nullptr);
}

TEST_F(App, ASecondStartPlaysItsFileInTheFirstAndEndsAtOnce) {
    Store_Config();
    Start_App();
    ASSERT_TRUE(App_Windows_Exist());
    const std::string first = Long_File(), second = Long_File();
    Player_Load_And_Play(first);
    ASSERT_TRUE(Pump_Until([&] { return Playing(first); }));
    int64_t elapsed = 0;
    EXPECT_EQ(Run_Program({second}, &elapsed), 0);
    EXPECT_LT(elapsed, 5000);
    ASSERT_TRUE(Pump_Until([&] { return Playing(second) && !Player_Worker_Running(); }));
    Settle();
    EXPECT_EQ(Main_File_Field(), second);
    EXPECT_EQ(Main_State_Field(), "Play");
}

TEST_F(App, AFileHandedOverDuringTheFirstStartsDialogPlaysOnceTheWindowsExist) {
    Start_App();
    ASSERT_NE(Config_Dialog(), nullptr);
    const std::string file = Long_File();
    EXPECT_EQ(Run_Program({file}), 0);
    Pump_For(100);
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
    Config_End(1);
    ASSERT_TRUE(Pump_Until([&] { return Playing(file) && !Player_Worker_Running(); }));
    Settle();
    EXPECT_EQ(Main_File_Field(), file);
}

TEST_F(App, ASecondStartWithoutAFileDoesNothingVisible) {
    Store_Config();
    Start_App();
    const std::string file = Long_File();
    Player_Load_And_Play(file);
    ASSERT_TRUE(Pump_Until([&] { return Playing(file); }));
    Settle();
    const size_t windows = Gtk::Window::list_toplevels().size();
    std::vector<bool> shown;
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) shown.push_back(window->get_visible());
    EXPECT_EQ(Run_Program({}), 0);
    Pump_For(300);
    EXPECT_EQ(Gtk::Window::list_toplevels().size(), windows);
    std::vector<bool> now;
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) now.push_back(window->get_visible());
    EXPECT_EQ(now, shown);
    EXPECT_TRUE(Playing(file));
    EXPECT_EQ(Main_File_Field(), file);
}

TEST_F(App, ALoadWhileALoadRunsIsDropped) {
    // The lead-in keeps the first load's worker busy for a second.
    Store_Config([](Device_Config& config) { config.lead_in_ms = 1000; });
    Start_App();
    const std::string first = Long_File(), second = Long_File();
    std::vector<std::string> choices{first, second};
    Main_Set_Chooser([&]() -> std::optional<std::string> {
        const std::string chosen = choices.front();
        choices.erase(choices.begin());
        return chosen;
    });
    Main_Command(Main_Load);
    EXPECT_TRUE(Player_Worker_Running());
    Main_Command(Main_Load);
    EXPECT_TRUE(choices.empty());
    Settle();
    EXPECT_TRUE(Playing(first));
    EXPECT_EQ(Main_File_Field(), first);
}

TEST_F(App, OfTwoDroppedFilesTheFirstPlays) {
    Store_Config();
    Start_App();
    const std::string first = Long_File(), second = Long_File();
    // A drop comes as a list of URIs; one that names no local file does not count.
    Main_Drop_Uris({"http://example.org/a.mid", Glib::filename_to_uri(first), Glib::filename_to_uri(second)});
    Settle();
    EXPECT_TRUE(Playing(first));
}

TEST_F(App, StopDuringALoadAndFastForwardBeforeAPlaybackDoNothing) {
    Store_Config([](Device_Config& config) { config.lead_in_ms = 500; });
    Start_App();
    // FF with nothing playing reaches no playback: the file then plays from its start.
    Main_Command(Main_FF);
    const std::string file = Write(Smf0(Track().Event(0, {0x90, 60, 100}).Event(960, {0x90, 62, 100}).Event(480 * 60, {0x80, 60, 0}).End()));
    Player_Load_And_Play(file);
    Main_Command(Main_Stop);
    Settle();
    EXPECT_TRUE(Playing(file));
    // The second note is a second after the first: not skipped ten seconds on.
    ASSERT_TRUE(Pump_Until([&] { return Sent_Bytes().size() >= 2; }));
    const auto sent = Sent();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_GE(sent[1].time_us - sent[0].time_us, 900000);
}

TEST_F(App, APlaybackEndEmptiesTheTextListAndKeepsTheName) {
    Store_Config();
    Start_App();
    const std::string file = Short_File();
    Player_Load_And_Play(file);
    ASSERT_TRUE(Pump_Until([] { return Main_Text_List().size() == 2 || Seq_Get_State() == Seq_Status::Stop; }));
    ASSERT_TRUE(Pump_Until([] { return Seq_Get_State() == Seq_Status::Stop; }));
    Settle();
    EXPECT_TRUE(Main_Text_List().empty());
    EXPECT_EQ(Main_File_Field(), file);
    EXPECT_EQ(Main_State_Field(), "Stop");
}

TEST_F(App, ClosingThePanelWhilePlayingStopsClosesSavesAndEnds) {
    Store_Config([](Device_Config& config) { config.lead_out_ms = 1234; });
    Start_App();
    const std::string file = Long_File();
    Player_Load_And_Play(file);
    ASSERT_TRUE(Pump_Until([&] { return Playing(file); }));
    Settle();
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    event->any.window = GDK_WINDOW(g_object_ref(Main_Window()->get_window()->gobj()));
    gtk_main_do_event(event);
    gdk_event_free(event);
    ASSERT_TRUE(Pump_Until([] { return App_Has_Ended(); }));
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
    EXPECT_FALSE(device_.Output_Is_Open());
    EXPECT_EQ(Main_Window(), nullptr);
    uint8_t record[32];
    size_t size = 0;
    ASSERT_TRUE(Settings_Read_Binary(Settings_Subkey, "moc", record, sizeof record, &size));
    EXPECT_EQ(Config_From_Bytes(record, size)->lead_out_ms, 1234);
    EXPECT_NE(Read_Text(Settings_File()).find("curdir="), std::string::npos);
}

TEST_F(App, FilesThatCannotBePlayedAreReportedInTheDebugList) {
    Store_Config();
    Start_App();
    Player_Load_And_Play(scratch_ + "/missing.mid");
    Settle();
    EXPECT_TRUE(Has_Line("Error opening file"));
    Player_Load_And_Play(Write(Bytes{'M', 'T', 'h', 'x', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}));
    Settle();
    EXPECT_TRUE(Has_Line("Error reading header"));
    const std::vector<std::string> shown = Debug_List_Lines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Error reading header"), shown.end());
    // A path longer than the buffers is refused.
    Player_Load_And_Play("/" + std::string(300, 'a') + ".mid");
    Settle();
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
}

TEST_F(App, AFileOnTheCommandLineThatCannotBePlayedIsNamedWithItsReasonInTheControlPanel) {
    Store_Config();
    Start_App();
    ASSERT_NE(Main_Window(), nullptr);
    struct Case {
        Bytes content;
        const char* reason;
    };
    const Case cases[] = {
        {Bytes{'M', 'T', 'h', 'x', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}, "Error reading header"},  // malformed
        {Bytes{}, "Error reading header"},                                                       // empty
        {Bytes{0x00, 0xFF, 0x13, 0x37, 0x80, 0x7F, 0xC3, 0x28, 0x01, 0x02}, "Error reading header"},  // binary
    };
    for (const Case& c : cases) {
        const std::string file = Write(c.content);
        SCOPED_TRACE(file);
        // Handed over by a second start of the built program, as its command line gives it.
        EXPECT_EQ(Run_Program({file}), 0);
        const std::string line = std::string(c.reason) + ": " + file;
        EXPECT_TRUE(Pump_Until([&] { return !Player_Worker_Running() && Main_Text_List() == std::vector<std::string>{line}; }))
            << (Main_Text_List().empty() ? std::string("no line") : Main_Text_List().front());
        EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
    }
    Player_Load_And_Play(scratch_ + "/missing.mid");
    Settle();
    EXPECT_EQ(Main_Text_List(), std::vector<std::string>{"Error opening file: " + scratch_ + "/missing.mid"});
}

}  // namespace
