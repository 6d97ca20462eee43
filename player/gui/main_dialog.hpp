// The player's control panel "Tembrix" (the main dialog): the file name, the sequencer's state, the
// list of the file's text events, the transport buttons (Play, FF, Pause, Stop), Load and the
// buttons that open the note display, the debug window, the About box and the configuration
// dialog. Beside it: the debug window "Tembrix: Debug", a list that collects every message of the
// player (hidden at start; closing only hides it), the About box "About Tembrix" and the splash
// window shown at start. All of them belong to the GUI thread.
//
// The fields and the text list are kept here also while the dialog does not exist (before the
// windows are made at a first start), and the dialog shows them when it is made. Minimising the
// dialog minimises the other windows of the program; restoring it restores them.
#pragma once

#include <gtkmm/window.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tembrix {

// The controls' ids, by which the dialog's commands go.
enum Main_Control : int {
    Main_OK = 1,
    Main_Cancel = 2,
    Main_Stop = 1001,
    Main_Play = 1002,
    Main_Pause = 1003,
    Main_Load = 1004,
    Main_FF = 1005,
    Main_Setup = 1016,
    Main_Debug = 1019,
    Main_Notes = 1020,
    Main_About = 1021,
};

inline constexpr const char* Player_Version = "v0.24";

// ---- Main dialog ------------------------------------------------------------------------------

void Main_Create_Dialog();
Gtk::Window* Main_Window();
void Main_Destroy();
// The file name field.
void Main_Show_File_Name(const std::string& path);
void Main_Set_File_Field(const std::string& text);
// The state field.
void Main_Set_State_Field(const std::string& text);
void Main_Add_Text(const std::string& text);
void Main_Clear_Text_List();
std::string Main_File_Field();
std::string Main_State_Field();
std::vector<std::string> Main_Text_List();
// A command by control id, as the dialog's buttons run it.
void Main_Command(int id);
// The first file of a drop is played.
void Main_Drop_Files(const std::vector<std::string>& paths);
// A drop as it comes, a list of URIs: those of local files are the drop's files.
void Main_Drop_Uris(const std::vector<std::string>& uris);
// The dialog "MIDI File" of .mid and .kar files (any case), starting at the last choice; true when
// a file was chosen, then in Path.
bool Main_Choose_File(Gtk::Window& owner, std::string& path);
// What Load asks instead of the file chooser (the tests); empty: the chooser.
void Main_Set_Chooser(std::function<std::optional<std::string>()> chooser);
// The dialog's button of a control id (nullptr when none).
Gtk::Widget* Main_Button(int id);
// What minimising and restoring the dialog does to the other windows.
void Main_Follow_Iconify(bool iconified);

// ---- Debug window -----------------------------------------------------------------------------

void Debug_Create_Window();
Gtk::Window* Debug_Window();
void Debug_Show();
void Debug_Destroy();
// Appends a line and scrolls to it (GUI thread).
void Debug_Add_Line(const std::string& text);
// Appends the lines of the player's debug list (App_Debug_Lines) that the window does not show yet.
void Debug_Sync();
std::vector<std::string> Debug_List_Lines();

// ---- About box and splash ---------------------------------------------------------------------

// "Build: " and the build's time stamp (weekday, month, day, time and year).
std::string About_Build_Text();
// The About box, modal over Owner; OK or closing ends it.
void About_Show(Gtk::Window* owner);
Gtk::Window* About_Window();
void About_Destroy();
// The texts the About box shows.
std::vector<std::string> About_Texts();
void Splash_Show();
void Splash_Hide();
void Splash_Destroy();
Gtk::Window* Splash_Window();

}  // namespace Tembrix
