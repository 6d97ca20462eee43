/*
 * Runs the application under test inside the test's own process and gives the tests the means to
 * drive it. SetUp moves settings and working directory into the scratch folder, Store_Config and
 * Start_App bring the application up, and TearDown ends it if a test has not. There is no separate
 * loop thread here: windows, posted work and child exits advance only while Pump_Until iterates
 * the default main context, so the other waits are built on it.
 */
#include "app_fixture.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "player/gui/app.hpp"
#include "player/gui/config_dialog.hpp"
#include "player/gui/settings_store.hpp"
#include "player/play_clock.hpp"
#include "player/seq_engine.hpp"

namespace Player_Gui_Test {

using namespace Tembrix;
using namespace Player_Test;

namespace {
// Taken during static initialisation, before SetUp changes the working directory to the scratch
// folder.
const std::string Start_Folder = std::filesystem::current_path().string();
}  // namespace

std::string Picture_Path(const std::string& name) { return Start_Folder + "/tembrix_" + name + ".png"; }

namespace {
constexpr uid_t Nobody = 65534;
}  // namespace

Other_User::Other_User(const std::string& scratch, const std::string& folder) : root_(::geteuid() == 0) {
    std::filesystem::create_directories(folder);
    if (!root_) return;
    namespace fs = std::filesystem;
    // Walks from the folder up to scratch, giving each level mode 0711: for /tmp/s and /tmp/s/a/b
    // that is b, a, then s. The length test ends the walk if the folder does not lie below
    // scratch.
    for (fs::path at = folder; !at.empty() && at.string().size() >= scratch.size(); at = at.parent_path()) {
        fs::permissions(at, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        if (at == fs::path(scratch)) break;
    }
    if (::chown(folder.c_str(), Nobody, Nobody) != 0) ADD_FAILURE() << "cannot give " << folder << " to nobody";
}

bool Other_User::Make_Unreadable(const std::string& path, const std::string& content) const {
    // The temporary stream is closed at the end of this statement, so the content is written out
    // before the mode goes to 000.
    std::ofstream(path, std::ios::binary) << content;
    return ::chmod(path.c_str(), 0) == 0;
}

// Only the calling thread changes identity. Threads it starts meanwhile inherit the new one, while
// those already running keep theirs.
Other_User::Acting::Acting(const Other_User& user) : switched_(user.root_) {
    if (!switched_) return;
    ::setfsgid(Nobody);
    ::setfsuid(Nobody);
}

Other_User::Acting::~Acting() {
    if (!switched_) return;
    ::setfsuid(0);
    ::setfsgid(0);
}

void App_Fixture::SetUp() {
    Player_Fixture::SetUp();
    Clock_Install_Source(nullptr);
    config_home_ = scratch_ + "/config";
    std::filesystem::create_directories(config_home_);
    // Children inherit this variable, so a program started by Run_Program uses the same settings
    // folder.
    setenv("XDG_CONFIG_HOME", config_home_.c_str(), 1);
    ASSERT_EQ(chdir(scratch_.c_str()), 0);
}

void App_Fixture::TearDown() {
    if (App_Windows_Exist() && !App_Has_Ended()) {
        // A quit has no effect while a worker runs, so the worker must finish first.
        Player_Wait_Idle();
        Player_Quit();
        Pump_Until([] { return App_Has_Ended(); });
    }
    Player_Wait_Idle();
    App_Run_Posted();
    // The windows of a test that started no application.
    Config_Destroy();
    Pump_For(20);
    Player_Fixture::TearDown();
}

void App_Fixture::Store_Config(void (*change)(Device_Config&)) {
    Device_Config config;
    config.reset_type = uint16_t(Reset_Type::None);
    config.lead_in_ms = 0;
    config.lead_out_ms = 0;
    if (change != nullptr) change(config);
    const auto bytes = Config_To_Bytes(config);
    ASSERT_TRUE(Settings_Write_String(Settings_Subkey, "Version", Settings_Version));
    ASSERT_TRUE(Settings_Write_Binary(Settings_Subkey, "moc", bytes.data(), bytes.size()));
}

void App_Fixture::Start_App(int splash_ms) {
    App_Options options;
    options.splash_ms = splash_ms;
    options.background = TEMBRIX_SOURCE_DIR "/player/pictures/tembrix.bmp";
    Glib::RefPtr<Gtk::Application> application = App_Create(options);
    ASSERT_TRUE(application->register_application());
    ASSERT_FALSE(application->is_remote());
    // With a splash the call returns without pumping, and the test runs the loop itself.
    if (splash_ms == 0) Pump_For(50);
}

void App_Fixture::Quit_App() {
    Player_Wait_Idle();
    App_Run_Posted();
    Player_Quit();
    ASSERT_TRUE(Pump_Until([] { return App_Has_Ended(); }));
    Player_Wait_Idle();
}

// Ready events are drained before Done is tested, and Done before the deadline, so even a timeout
// of 0 gives one full pass.
bool App_Fixture::Pump_Until(const std::function<bool()>& done, int timeout_ms) {
    const gint64 end = g_get_monotonic_time() + gint64(timeout_ms) * 1000;
    for (;;) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        if (done()) return true;
        if (g_get_monotonic_time() > end) return false;
        g_usleep(2000);
    }
}

void App_Fixture::Pump_For(int ms) {
    const gint64 end = g_get_monotonic_time() + gint64(ms) * 1000;
    // The limit lies a second beyond the wanted time, so normally the condition ends the wait: 20
    // ms runs with a limit of 1020.
    Pump_Until([end] { return g_get_monotonic_time() > end; }, ms + 1000);
}

void App_Fixture::Settle() {
    Player_Wait_Idle();
    Pump_For(20);
    App_Run_Posted();
}

int App_Fixture::Run_Program(const std::vector<std::string>& arguments, int64_t* elapsed_ms) {
    std::vector<std::string> argv_text{TEMBRIX_EXECUTABLE};
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer into argv_text, which must not change or go away before the spawn.
    for (std::string& text : argv_text) argv.push_back(text.data());
    argv.push_back(nullptr);
    GPid pid = 0;
    GError* error = nullptr;
    const gint64 start = g_get_monotonic_time();
    if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid, &error)) {
        ADD_FAILURE() << "cannot start " << TEMBRIX_EXECUTABLE << ": " << error->message;
        g_error_free(error);
        return -1;
    }
    struct Result {
        bool done = false;
        int status = 0;
    } result;
    // The watch keeps the address of the local result, which is why the loop is run again after a
    // kill, to let the exit arrive before returning.
    g_child_watch_add(pid, [](GPid child, gint status, gpointer data) {
        auto* r = static_cast<Result*>(data);
        r->status = status;
        r->done = true;
        g_spawn_close_pid(child);
    }, &result);
    if (!Pump_Until([&] { return result.done; }, 20000)) {
        ADD_FAILURE() << "the second start did not end";
        kill(pid, SIGKILL);
        Pump_Until([&] { return result.done; }, 5000);
        return -1;
    }
    if (elapsed_ms != nullptr) *elapsed_ms = (g_get_monotonic_time() - start) / 1000;
    // A child ended by a signal has no exit code and gives -1.
    return WIFEXITED(result.status) ? WEXITSTATUS(result.status) : -1;
}

std::string App_Fixture::Long_File() {
    // At 960 ticks a second, 480 * 120 = 57600 ticks last 60 seconds.
    return Write(Smf0(Track().Event(0, {0x90, 60, 100}).Event(480 * 120, {0x80, 60, 0}).End()));
}

std::string App_Fixture::Short_File() {
    return Write(Smf0(Track()
                          .Event(0, {0xFF, 0x01, 5, 'H', 'e', 'l', 'l', 'o'})
                          .Event(0, {0xFF, 0x01, 5, 'W', 'o', 'r', 'l', 'd'})
                          .Event(0, {0x90, 60, 100})
                          .Event(96, {0x80, 60, 0})
                          .End()));
}

}  // namespace Player_Gui_Test
