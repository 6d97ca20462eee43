#include "player/gui/app.hpp"

#include <giomm/file.h>
#include <glibmm/dispatcher.h>
#include <glibmm/main.h>

#include <atomic>
#include <cstdio>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "player/gui/config_dialog.hpp"
#include "player/gui/file_picker.hpp"
#include "player/gui/guarded.hpp"
#include "player/gui/main_dialog.hpp"
#include "player/gui/settings_store.hpp"
#include "player/picker_rules.hpp"
#include "player/playback_state.hpp"
#include "player/seq_engine.hpp"

namespace Tembrix {

namespace {

// ---- Posting to the GUI thread ----------------------------------------------------------------

std::mutex Post_Mutex;
std::deque<std::function<void()>> Posted;
Glib::Dispatcher* Dispatcher = nullptr;  // made on the GUI thread, never destroyed

std::mutex Debug_Mutex;
std::vector<std::string> Debug_Lines;

// ---- The application --------------------------------------------------------------------------

App_Options Options;
Glib::RefPtr<Gtk::Application> Application;
App_Hooks Hooks_Of_App;
bool Windows_Exist = false;
bool Ended = false;
bool Started = false;
std::string Pending_Path;  // a file opened before the windows exist

// ---- The workers ------------------------------------------------------------------------------

std::atomic<bool> Worker_Flag{false};
std::mutex Worker_Mutex;
std::condition_variable Worker_Ended;
int Workers_Alive = 0;

// Starts Work on a thread of its own; the worker flag is set before and Work clears it.
void Start_Worker(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(Worker_Mutex);
        ++Workers_Alive;
    }
    std::thread([work = std::move(work)] {
        Guarded([&] { work(); });
        std::lock_guard<std::mutex> lock(Worker_Mutex);
        --Workers_Alive;
        Worker_Ended.notify_all();
    }).detach();
}

// The file handed over before the windows existed plays once they do.
void Open_Pending() {
    if (Pending_Path.empty()) return;
    const std::string path = Pending_Path;
    Pending_Path.clear();
    Player_Load_And_Play(path);
}

}  // namespace

void App_Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(Post_Mutex);
    if (Dispatcher == nullptr) return;
    Posted.push_back(std::move(work));
    Dispatcher->emit();
}

void App_Init_Post() {
    if (Dispatcher != nullptr) return;
    Dispatcher = new Glib::Dispatcher;
    Dispatcher->connect([] { Guarded([] { App_Run_Posted(); }); });
}

void App_Run_Posted() {
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> lock(Post_Mutex);
            if (Posted.empty()) return;
            work = std::move(Posted.front());
            Posted.pop_front();
        }
        Guarded([&] { work(); });
    }
}

// ---- Hooks ------------------------------------------------------------------------------------

void App_Hooks::Debug_Add_Line(const std::string& line) {
    {
        std::lock_guard<std::mutex> lock(Debug_Mutex);
        Debug_Lines.push_back(line);
    }
    App_Post([] { Debug_Sync(); });
}

void App_Hooks::Main_Set_State_Field(const std::string& name) {
    App_Post([name] { Tembrix::Main_Set_State_Field(name); });
}

void App_Hooks::Main_Show_File_Name(const std::string& path) {
    App_Post([path] { Tembrix::Main_Show_File_Name(path); });
}

void App_Hooks::Main_Add_Text(const std::string& text) {
    App_Post([text] { Tembrix::Main_Add_Text(text); });
}

void App_Hooks::Main_Clear_Text_List() {
    App_Post([] {
        Tembrix::Main_Clear_Text_List();
        // A settings file that cannot be used stays named for the whole run.
        if (const std::string notice = Settings_Notice(); !notice.empty()) Tembrix::Main_Add_Text(notice);
    });
}

std::vector<std::string> App_Debug_Lines(size_t from) {
    std::lock_guard<std::mutex> lock(Debug_Mutex);
    if (from >= Debug_Lines.size()) return {};
    return std::vector<std::string>(Debug_Lines.begin() + std::ptrdiff_t(from), Debug_Lines.end());
}

// ---- Start and shutdown -----------------------------------------------------------------------

Glib::RefPtr<Gtk::Application> App_Create(const App_Options& options) {
    Options = options;
    Application = Gtk::Application::create(App_Id, Gio::APPLICATION_HANDLES_OPEN);
    Application->signal_startup().connect([] {
        Guarded([] {
            Application->hold();
            App_Start();
        });
    });
    // A start without a file shows nothing new.
    Application->signal_activate().connect([] {});
    Application->signal_open().connect([](const Gio::Application::type_vec_files& files, const Glib::ustring&) {
        Guarded([&] {
            if (files.empty()) return;
            const std::string path = files.front()->get_path();
            if (!path.empty()) App_Open(path);
        });
    });
    return Application;
}

std::vector<std::string> App_File_Arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i] != nullptr ? argv[i] : "";
        arguments.push_back(i > 0 && !argument.empty() && argument.front() == '-' ? "./" + argument : argument);
    }
    return arguments;
}

int App_Main(int argc, char** argv) {
    Glib::RefPtr<Gtk::Application> application = App_Create();
    // The command line names files (a file's name is never taken for an option of the toolkit's).
    std::vector<std::string> arguments = App_File_Arguments(argc, argv);
    std::vector<char*> files;
    for (std::string& argument : arguments) files.push_back(argument.data());
    files.push_back(nullptr);
    const int status = application->run(argc, files.data());
    Player_Wait_Idle();
    return status;
}

void App_Start() {
    if (Started) return;
    Started = true;
    App_Init_Post();
    Install_Hooks(&Hooks_Of_App);
    Player_Init();
    // A first start asks for the devices; a settings file that cannot be used is no first start
    // (the control panel says why the defaults are used).
    const bool found = Settings_Load();
    const std::string notice = Settings_Notice();
    if (!notice.empty()) std::fprintf(stderr, "tembrix: %s\n", notice.c_str());
    if (found || !notice.empty()) App_Create_Windows();
    else Config_Run_Dialog(nullptr, [] { App_Create_Windows(); });
}

void App_Open(const std::string& path) {
    if (Ended) return;
    if (!Windows_Exist) Pending_Path = path;
    else Player_Load_And_Play(path);
}

void App_Create_Windows() {
    const auto make = [] {
        Main_Create_Dialog();
        Debug_Create_Window();
        Picker_Create_Window(Main_Window());
        Display_Create_Window(Main_Window(), Options.background);
        Display_Set_Drop_Handler([](const std::string& path) { Player_Load_And_Play(path); });
        App_Reset_Display();
        Windows_Exist = true;
        // The splash stood alone for a while: the file named on the command line came meanwhile.
        Open_Pending();
    };
    Splash_Show();
    if (Options.splash_ms <= 0) {
        Splash_Hide();
        make();
        return;
    }
    // The splash stands alone for its time, then the windows come; the main loop runs meanwhile.
    Glib::signal_timeout().connect_once([make] { Guarded([&] {
        Splash_Hide();
        if (!Ended) make();
    }); }, unsigned(Options.splash_ms));
}

void App_Destroy_Windows() {
    Display_Release();
    Picker_Save_Folder();
    Picker_Destroy();
    Debug_Destroy();
    Config_Destroy();
    About_Destroy();
    Main_Destroy();
    Splash_Destroy();
    Windows_Exist = false;
}

void App_Quit() {
    if (Ended) return;
    App_Destroy_Windows();
    Settings_Save();
    Ended = true;
    if (Application) {
        Application->release();
        Application->quit();
    }
}

bool App_Windows_Exist() { return Windows_Exist; }
bool App_Has_Ended() { return Ended; }

// ---- The workers ------------------------------------------------------------------------------

void Player_Init() {
    Worker_Flag.store(false);
    Seq_Init();
}

void Player_Load_And_Play(const std::string& path) {
    if (path.size() > Path_Limit) {
        Debug_Log("File name too long: " + path.substr(0, 64) + "...");
        return;
    }
    bool expected = false;
    if (!Worker_Flag.compare_exchange_strong(expected, true)) return;
    Start_Worker([path] {
        Player_Stop_And_Close();
        if (Seq_Get_State() == Seq_Status::Free) Seq_Open(path);
        if (Seq_Get_State() == Seq_Status::Stop) Seq_Play();
        Worker_Flag.store(false);
    });
}

void Player_Play() {
    bool expected = false;
    if (!Worker_Flag.compare_exchange_strong(expected, true)) return;
    Start_Worker([] {
        if (Seq_Get_State() == Seq_Status::Stop) Seq_Play();
        Worker_Flag.store(false);
    });
}

void Player_Stop() {
    if (!Worker_Flag.load() && Seq_Get_State() == Seq_Status::Play) Seq_Stop();
}

void Player_Quit() {
    bool expected = false;
    if (!Worker_Flag.compare_exchange_strong(expected, true)) return;
    // The flag stays set: nothing else may start once the program ends.
    Start_Worker([] {
        Player_Stop_And_Close();
        App_Post([] { App_Quit(); });
    });
}

bool Player_Worker_Running() { return Worker_Flag.load(); }

void Player_Wait_Idle() {
    std::unique_lock<std::mutex> lock(Worker_Mutex);
    Worker_Ended.wait(lock, [] { return Workers_Alive == 0; });
}

}  // namespace Tembrix
