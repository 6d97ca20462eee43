// The note display, the window "Tembrix: Note Display": what the playing file does on each of the
// 16 channels (the instrument's name, the sounding notes as bars on a 128-note scale or as keys of
// a 128-key keyboard, the pan, seven controller meters and the pitch bend), with tempo, time, bar
// and beat, the largest polyphony, the synthesiser mode's icon, the file's last three text events
// and the GS dot picture. Clicks mute and solo channels, change programs and the tempo, choose
// instruments and drum kits from menus and switch the view.
//
// Everything is drawn into one 640 x 400 canvas (canvas.hpp) that reaches the screen when the
// window paints. The drawing operations below are called by the playback state's operations
// (playback_state.hpp, through Display_Hooks) on the playback thread, and by the window itself on
// the GUI thread; each takes the display lock (State_Guard) for its whole work, and the window
// takes it to copy the canvas to the screen. A thread other than the GUI thread never touches a
// widget: what it draws is repainted when the GUI thread's dispatcher hands the changed rectangle
// to the window. Every drawing operation does nothing while no display window exists.
//
// What the user does goes to the playback thread as commands of the command port
// (seq_engine.hpp: Player_Post_Program, Player_Post_Controller, Player_Post_Mute, ...); their effects
// come back through the state operations.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/menu.h>
#include <gtkmm/window.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "player/gui/canvas.hpp"
#include "player/player_hooks.hpp"

namespace Tembrix {

inline constexpr int Display_Width = 640;
inline constexpr int Display_Height = 400;

// The click areas' ids.
inline constexpr int Area_Channel_Name = 200;  // + row 0 to 15
inline constexpr int Area_Note_Area = 220;
inline constexpr int Area_Tempo = 230;
inline constexpr int Area_Mute_Lamp = 240;     // + row 0 to 15

// The view menu's items.
inline constexpr int Menu_Bar_Display = 40001;
inline constexpr int Menu_Keyboard_Display = 40002;

// ---- The window (GUI thread) -------------------------------------------------------------------

// Makes and shows the window at (0, 0), its client area 640 x 400 and never larger, owned by
// Owner (none: nullptr), with the picture Background tiled behind everything when it can be read
// (a name relative to the current directory; without it the display is black), its click areas
// and its instrument menus, in the view of the setting (view_setting.hpp). False when the window
// exists already.
bool Display_Create_Window(Gtk::Window* owner, const std::string& background = "tembrix.bmp");
// Shows the window and brings it to the front.
void Display_Show();
// The display as at start: the canvas cleared, no text lines, no bends, no channel drawn yet,
// and the status drawn (labels, values, mode icon, dot-picture frame, mute lamps, ruler).
void Display_Reset();
// Closes the window and releases the canvas and the menus.
void Display_Release();
// The window (nullptr when there is none).
Gtk::Window* Display_Window();
// What a file dropped on the window is handed to (the first file of a drop).
void Display_Set_Drop_Handler(std::function<void(const std::string& path)> handler);

// ---- Drawing (any thread) ----------------------------------------------------------------------

// One note in the current view; velocity 0 erases it (the keyboard view shows the key released).
// The first note of a channel in the keyboard view draws the channel's keyboard first.
void Display_Draw_Note(int channel, int note, int velocity);
// The controller's meter, or the pan meter for controller 10; a value of 255 draws nothing.
void Display_Show_Controller(int channel, int controller, int value);
void Display_Draw_Channel_Name(int channel, int program);
void Display_Show_Pitch_Bend(int channel, int bend);
void Display_Draw_Mute_Lamp(int channel, bool muted);
void Display_Show_Tempo(int bpm);
void Display_Show_Time(int seconds);
void Display_Show_Bar_Beat(int bar, int beat);
void Display_Show_Time_Signature(int beats_per_bar);
void Display_Show_Max_Poly(int count);
void Display_Draw_Mode_Icon(int mode);
void Display_Draw_Bitmap(const std::array<uint16_t, 16>& rows);
void Display_Add_Text_Line(const std::string& text);
// The bar view (0) or the keyboard view (1), kept in the setting too: the ruler, the keyboards of
// the channels that have drawn notes and every sounding note are drawn again.
void Display_Set_View(int view);
int Display_Get_View();

// ---- Menus and clicks (GUI thread) -------------------------------------------------------------

void Display_Build_Instrument_Menus();
void Display_Destroy_Instrument_Menus();
// Left click on a name: a drum channel's kit menu, else the family of the channel's program
// (none while the program is not set). Trigger is the click that opens it (or nullptr).
void Display_Family_Menu(int channel, const GdkEvent* trigger);
// Right click on a name: a drum channel's kit menu, else the whole instrument menu.
void Display_Instrument_Menu(int channel, const GdkEvent* trigger);
// A command of a click area: its id, the code of click_areas.hpp and the position in the area.
void Display_Command(int id, int code, int x, int y);
// The popup menu that is open (nullptr when none).
Gtk::Menu* Display_Open_Menu();

// ---- For the window's tests --------------------------------------------------------------------

// The canvas; read it with the display lock held.
Canvas& Display_Canvas();
// The three text lines (79 characters each once used) and how many are used.
std::array<std::string, 3> Display_Text_Lines();
int Display_Text_Lines_Used();

// The player's hooks with the note display's drawing in place (playback_state.hpp calls them):
// the program's hooks derive from it and add the debug list and the main dialog.
class Display_Hooks : public Player_Hooks {
public:
    void Display_Draw_Note(int channel, int note, int velocity) override;
    void Display_Show_Controller(int channel, int controller, int value) override;
    void Display_Draw_Channel_Name(int channel) override;
    void Display_Show_Pitch_Bend(int channel) override;
    void Display_Draw_Mute_Lamp(int channel) override;
    void Display_Show_Tempo(int bpm) override;
    void Display_Show_Time(int seconds) override;
    void Display_Show_Bar_Beat(int bar, int beat) override;
    void Display_Show_Time_Signature(int beats_per_bar) override;
    void Display_Draw_Mode_Icon(int mode) override;
    void Display_Draw_Bitmap(const std::array<uint16_t, 16>& rows) override;
    void Display_Show_Max_Poly(int count) override;
    void Display_Add_Text_Line(int meta_type, const std::string& text) override;
    void Display_Reset() override;
};

}  // namespace Tembrix
