// The player as a program: one instance per user desktop, its start and shutdown, and the short
// worker threads that load, play and quit, so that the GUI thread never waits for the device or
// the lead-in.
//
// One Gtk::Application with the id App_Id that handles open: a second start hands its file to the
// running instance over D-Bus (the "open" of the first instance plays it, replacing what plays)
// and ends; a second start without a file does nothing visible. The first instance loads the
// settings (a first start runs the configuration dialog before any other window), shows the
// splash for a second, makes its windows (main dialog, debug window, file picker, note display)
// and plays the file of its command line.
//
// Threads: at most one worker runs at a time (the worker flag); a request that comes while one
// runs (a second file, Play, Quit) is dropped, not queued. Workers and the playback thread reach
// the windows only through App_Post, which hands work to the GUI thread through a dispatcher; the
// player's hooks (App_Hooks) post the main dialog's fields and the debug list's lines that way.
// Quitting stops and closes the file on a worker, then the GUI thread destroys the windows, saves
// the settings and ends the application.
#pragma once

#include <giomm/application.h>
#include <gtkmm/application.h>

#include <functional>
#include <string>
#include <vector>

#include "player/gui/note_display.hpp"

namespace Tembrix {

inline constexpr const char* App_Id = "org.korva.Tembrix";

struct App_Options {
    int splash_ms = 1000;                    // how long the splash stands alone at start
    std::string background = "tembrix.bmp";  // the note display's background picture
};

// Runs Work on the GUI thread, after what was posted before it (any thread). Before App_Init_Post
// (or once the application ended) the work is dropped.
void App_Post(std::function<void()> work);
// Makes the dispatcher of App_Post (on the GUI thread).
void App_Init_Post();
// Runs what is posted now (GUI thread; the dispatcher does it too).
void App_Run_Posted();

// The player's hooks of the program: the note display's drawing, the debug list and the main
// dialog (posted to the GUI thread).
class App_Hooks : public Display_Hooks {
public:
    void Debug_Add_Line(const std::string& line) override;
    void Main_Set_State_Field(const std::string& name) override;
    void Main_Show_File_Name(const std::string& path) override;
    void Main_Add_Text(const std::string& text) override;
    void Main_Clear_Text_List() override;
};

// Every line of the debug list so far, or those from line From on (any thread).
std::vector<std::string> App_Debug_Lines(size_t from = 0);

// The application with its start, open and activate handlers.
Glib::RefPtr<Gtk::Application> App_Create(const App_Options& options = {});
// The program: the application run on the command line; 0 at its end. Every argument is a file
// to play, never an option: one that begins with "-" ("-h.mid") is taken as the file of that
// name in the current directory.
int App_Main(int argc, char** argv);
// The arguments as App_Main hands them to the application: each that begins with "-" with "./"
// before it.
std::vector<std::string> App_File_Arguments(int argc, char** argv);

// The first instance's start (the application's startup): hooks, player, settings, then (after
// the configuration dialog at a first start) the windows.
void App_Start();
// Plays Path in this instance (the application's open): now when the windows exist, else once
// they do.
void App_Open(const std::string& path);
// Splash, main dialog, debug window, file picker, note display, then the display reset.
void App_Create_Windows();
void App_Destroy_Windows();
// On the GUI thread: the windows destroyed, the settings saved, the application ended.
void App_Quit();
// True once the windows exist (and until they are destroyed).
bool App_Windows_Exist();
// True once App_Quit has run.
bool App_Has_Ended();

// ---- The workers (called on the GUI thread) ---------------------------------------------------

// The worker flag cleared and the sequencer initialised (state Free).
void Player_Init();
// Paths longer than Path_Limit are refused; ignored while a worker runs.
void Player_Load_And_Play(const std::string& path);
void Player_Play();
// No thread: a playback is stopped when no worker runs.
void Player_Stop();
void Player_Quit();
bool Player_Worker_Running();
// Waits until no worker thread runs any more (for the tests and the end of the program).
void Player_Wait_Idle();

}  // namespace Tembrix
