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
#include "support/x/x_input.hpp"

#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Xlib's macros collide with GoogleTest's and gtkmm's names: its headers come last.
#include <gdk/gdkx.h>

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

// The built program as a user starts it, with its own file: it runs until it ends by itself.
class Started_Program {
public:
    explicit Started_Program(const std::string& file) : Started_Program(std::vector<std::string>{file}) {}
    // The program with these arguments, in the test's working directory.
    explicit Started_Program(const std::vector<std::string>& arguments) {
        std::vector<std::string> text{TEMBRIX_EXECUTABLE};
        text.insert(text.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& t : text) argv.push_back(t.data());
        argv.push_back(nullptr);
        GError* error = nullptr;
        if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid_, &error)) {
            ADD_FAILURE() << error->message;
            g_error_free(error);
            ended_ = true;
            return;
        }
        g_child_watch_add(pid_, [](GPid child, gint status, gpointer data) {
            auto* self = static_cast<Started_Program*>(data);
            self->status_ = status;
            self->ended_ = true;
            g_spawn_close_pid(child);
        }, this);
    }
    ~Started_Program() {
        if (ended_) return;
        kill(pid_, SIGKILL);
        X_Input::Wait_Until([this] { return ended_; }, 5000);
    }
    bool Ended(int timeout_ms) { return X_Input::Wait_Until([this] { return ended_; }, timeout_ms); }
    int Exit_Code() const { return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1; }

private:
    GPid pid_ = 0;
    bool ended_ = false;
    int status_ = -1;
};

// A window closed as its title bar's close button asks (the window manager's WM_DELETE_WINDOW).
void Ask_To_Close(unsigned long id) {
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, id, False, NoEventMask, &event);
    XFlush(x);
}

// Whether the file was opened (by any process) within the time; the watch's events are used up.
bool Opened_Within(int watch, int timeout_ms) {
    return X_Input::Wait_Until([watch] {
        alignas(inotify_event) char buffer[4096];
        bool opened = false;
        for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
                opened = opened || (reinterpret_cast<inotify_event*>(at)->mask & IN_OPEN) != 0;
        return opened;
    }, timeout_ms);
}

// The built program started twice with its file, as the desktop's "open with" starts it: the first
// start asks for the devices (answered with Return) and writes its settings when its control panel
// is closed; the second start, with those settings, shows its splash first and the file's open
// comes meanwhile. Each start reads the file (it plays it; without a device it says why).
TEST_F(App, TheProgramStartedWithAFileReadsItAtTheFirstStartAndWithTheSettingsItWrote) {
    std::filesystem::create_directories(scratch_ + "/songs");
    const std::string file = scratch_ + "/songs/long.mid";
    std::filesystem::rename(Long_File(), file);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, file.c_str(), IN_OPEN), 0);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Started_Program program(file);
        if (start == 1) {
            const std::optional<X_Input::Shown> devices = X_Input::Wait_For_Window("MIDI Device Configuration");
            ASSERT_TRUE(devices) << "the first start asks for the devices";
            X_Input::Focus_Window(devices->id);
            X_Input::Tap(GDK_KEY_Return);
        }
        EXPECT_TRUE(Opened_Within(watch, 8000)) << "the file was not read";
        // The control panel, once the splash has gone.
        ASSERT_TRUE(Pump_Until([] { return X_Input::Window_Titled("Tembrix") && X_Input::Window_Titled("Tembrix: Note Display"); }, 8000));
        // A close asked while the start's load still runs is passed over (nothing ends the
        // program while a worker runs): the user asks again, as a second click on the close box.
        const unsigned long panel = X_Input::Window_Titled("Tembrix")->id;
        for (int ask = 0; ask < 8 && !program.Ended(0); ++ask) {
            Ask_To_Close(panel);
            program.Ended(1000);
        }
        ASSERT_TRUE(program.Ended(8000));
        EXPECT_EQ(program.Exit_Code(), 0);
        EXPECT_NE(Read_Text(Settings_File()).find("moc="), std::string::npos);
    }
    close(watch);
}

// A settings file that cannot be used (here a binary one) is no first start: the windows come
// without the configuration dialog, the control panel names the file and why its settings are
// not used, for the whole run (a playback's end keeps the line), and the quit leaves the file.
TEST_F(App, ASettingsFileThatCannotBeUsedIsNamedInTheControlPanelAndKept) {
    std::filesystem::create_directories(std::filesystem::path(Settings_File()).parent_path());
    const std::string binary("\x00\xffMThd\x13\x37\x80\x01[Tembrix]\n", 19);
    std::ofstream(Settings_File(), std::ios::binary) << binary;
    Start_App();
    EXPECT_EQ(Config_Dialog(), nullptr);
    ASSERT_TRUE(Pump_Until([] { return App_Windows_Exist(); }));
    const std::string notice = "The settings file " + Settings_File() +
                               " is not a settings file (it holds binary data): it is left as it is, the default "
                               "settings are used and this run's settings are not saved";
    EXPECT_TRUE(Pump_Until([&] { return Main_Text_List() == std::vector<std::string>{notice}; })) << Main_Text_List().size();
    const std::string file = Short_File();
    Player_Load_And_Play(file);
    ASSERT_TRUE(Pump_Until([] { return Seq_Get_State() == Seq_Status::Stop; }));
    Settle();
    EXPECT_EQ(Main_Text_List(), std::vector<std::string>{notice});
    Quit_App();
    EXPECT_EQ(Read_Text(Settings_File()), binary);
}

// Another owner's file of mode 000 in the user's own folder, which the user could replace: the
// program as that user starts without the configuration dialog, names the file with its
// reason, and its quit leaves the file as it was.
TEST_F(App, AnUnreadableSettingsFileIsNamedAndKept) {
    const std::string folder = std::filesystem::path(Settings_File()).parent_path().string();
    const std::string own = "[Tembrix]\nVersion=v0.24\nnwc=01000000\n";
    Player_Gui_Test::Other_User user(scratch_, folder);
    ASSERT_TRUE(user.Make_Unreadable(Settings_File(), own));
    {
        const Player_Gui_Test::Other_User::Acting acting(user);
        Start_App();
        EXPECT_EQ(Config_Dialog(), nullptr);
        ASSERT_TRUE(Pump_Until([] { return App_Windows_Exist(); }));
        EXPECT_TRUE(Pump_Until([] {
            const std::vector<std::string> list = Main_Text_List();
            return list.size() == 1 && list.front().find(Settings_File() + " cannot be read (Permission denied): it is left") !=
                                           std::string::npos;
        })) << (Main_Text_List().empty() ? std::string("no line") : Main_Text_List().front());
        Quit_App();
    }
    std::filesystem::permissions(Settings_File(), std::filesystem::perms::owner_read);
    EXPECT_EQ(Read_Text(Settings_File()), own);
}

// From outside, as a user meets it: the built program on a binary settings file shows its control
// panel without asking for the devices, and when it is closed the file is as it was.
TEST_F(App, TheProgramKeepsABinarySettingsFileAndAsksNothing) {
    std::filesystem::create_directories(std::filesystem::path(Settings_File()).parent_path());
    const std::string binary("\x00\xffMThd\x13\x37\x80\x01[Tembrix]\n", 19);
    std::ofstream(Settings_File(), std::ios::binary) << binary;
    Started_Program program(std::vector<std::string>{});
    ASSERT_TRUE(Pump_Until([] { return X_Input::Window_Titled("Tembrix") && X_Input::Window_Titled("Tembrix: Note Display"); }, 10000));
    EXPECT_FALSE(X_Input::Window_Titled("MIDI Device Configuration"));
    const unsigned long panel = X_Input::Window_Titled("Tembrix")->id;
    for (int ask = 0; ask < 8 && !program.Ended(0); ++ask) {
        Ask_To_Close(panel);
        program.Ended(1000);
    }
    ASSERT_TRUE(program.Ended(8000));
    EXPECT_EQ(program.Exit_Code(), 0);
    EXPECT_EQ(Read_Text(Settings_File()), binary);
}

// A named pipe in the settings file's place (no program writes into it) is no settings file: the
// built program is not held at its start waiting for a writer, shows its windows without the
// device dialog, and the pipe is still a pipe after it quit.
TEST_F(App, TheProgramIsNotHeldByAPipeInTheSettingsFilesPlace) {
    std::filesystem::create_directories(std::filesystem::path(Settings_File()).parent_path());
    ASSERT_EQ(mkfifo(Settings_File().c_str(), 0600), 0);
    Started_Program program(std::vector<std::string>{});
    ASSERT_TRUE(Pump_Until([] { return X_Input::Window_Titled("Tembrix") && X_Input::Window_Titled("Tembrix: Note Display"); }, 10000))
        << "the program shows no window";
    EXPECT_FALSE(X_Input::Window_Titled("MIDI Device Configuration"));
    const unsigned long panel = X_Input::Window_Titled("Tembrix")->id;
    for (int ask = 0; ask < 8 && !program.Ended(0); ++ask) {
        Ask_To_Close(panel);
        program.Ended(1000);
    }
    ASSERT_TRUE(program.Ended(8000));
    EXPECT_EQ(program.Exit_Code(), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(Settings_File()));
}

// Every argument names a file: one whose name begins with "-" (as a relative name can) is the
// file of that name in the working directory, never an option of the toolkit's that prints a
// usage and ends. The built program started with "-h.mid" reads that file and runs on.
TEST_F(App, AFileWhoseNameBeginsWithADashIsReadNotTakenForAnOption) {
    std::vector<std::string> text{"tembrix", "-h.mid", "--help", "song.mid", "/tmp/-x.mid", "-"};
    std::vector<char*> argv;
    for (std::string& t : text) argv.push_back(t.data());
    EXPECT_EQ(App_File_Arguments(int(argv.size()), argv.data()),
              (std::vector<std::string>{"tembrix", "./-h.mid", "./--help", "song.mid", "/tmp/-x.mid", "./-"}));

    Store_Config();
    const std::string file = scratch_ + "/-h.mid";
    std::filesystem::rename(Long_File(), file);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, file.c_str(), IN_OPEN), 0);
    Started_Program program(std::vector<std::string>{"-h.mid"});
    EXPECT_TRUE(Opened_Within(watch, 8000)) << "the file was not read";
    close(watch);
    ASSERT_TRUE(Pump_Until([] { return X_Input::Window_Titled("Tembrix") && X_Input::Window_Titled("Tembrix: Note Display"); }, 8000));
    EXPECT_FALSE(program.Ended(0)) << "it ended at once";
    const unsigned long panel = X_Input::Window_Titled("Tembrix")->id;
    for (int ask = 0; ask < 8 && !program.Ended(0); ++ask) {
        Ask_To_Close(panel);
        program.Ended(1000);
    }
    ASSERT_TRUE(program.Ended(8000));
    EXPECT_EQ(program.Exit_Code(), 0);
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

// A file that plays, then one handed over by a second start that cannot be read: the first was
// closed to make room, so the panel's file field no longer names it (Play would play nothing).
TEST_F(App, AFileThatCannotBePlayedEmptiesTheFileFieldOfTheFileItReplaced) {
    Store_Config();
    Start_App();
    const std::string good = Long_File();
    Player_Load_And_Play(good);
    ASSERT_TRUE(Pump_Until([&] { return Playing(good) && Main_File_Field() == good; }));
    const std::string bad = Write(Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 7});
    EXPECT_EQ(Run_Program({bad}), 0);
    EXPECT_TRUE(Pump_Until([&] {
        return !Player_Worker_Running() && Main_Text_List() == std::vector<std::string>{"Error reading header: " + bad};
    }));
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
    EXPECT_EQ(Main_File_Field(), "");
}

}  // namespace
