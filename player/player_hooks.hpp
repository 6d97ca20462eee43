// What the player tells its windows: the debug list, the main dialog's fields and text list, and
// the note display's elements. The core (file reader, device layer, playback state, interpreter,
// engine) calls them through the one installed Player_Hooks; the default does nothing, which is
// what a build without windows runs with (the tests, the benchmark, the fuzz targets).
//
// Debug_Log may be called from any thread (the GUI thread, a worker, the playback thread), so an
// installed Debug_Add_Line must be thread-safe. The Display_ operations are called by the state
// operations of playback_state.hpp with the display lock held, the Main_ operations without it (so
// that they may wait for the GUI thread, which takes that lock to paint); both on the playback
// thread during a playback, on the thread that resets the display or opens a file otherwise.
// A change of the sequencer's state is shown (Main_Set_State_Field and its line of the debug
// list) under the engine's state lock, so that the names come in the order of the changes: those
// two must not wait for another thread (post the text to the GUI thread) nor call the engine.
// Install the hooks once, before any playback; they must outlive every call.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Tembrix {

class Player_Hooks {
public:
    virtual ~Player_Hooks() = default;

    // The debug list: one line per message of the player.
    virtual void Debug_Add_Line(const std::string& line) { (void)line; }

    // The main dialog: the state field, the file name field, the list of the file's text events.
    virtual void Main_Set_State_Field(const std::string& name) { (void)name; }
    virtual void Main_Show_File_Name(const std::string& path) { (void)path; }
    virtual void Main_Add_Text(const std::string& text) { (void)text; }
    virtual void Main_Clear_Text_List() {}

    // The note display: each redraws the one element that changed (the values stand in View_State).
    virtual void Display_Draw_Note(int channel, int note, int velocity) { (void)channel, (void)note, (void)velocity; }
    virtual void Display_Show_Controller(int channel, int controller, int value) {
        (void)channel, (void)controller, (void)value;
    }
    virtual void Display_Draw_Channel_Name(int channel) { (void)channel; }
    virtual void Display_Show_Pitch_Bend(int channel) { (void)channel; }
    virtual void Display_Draw_Mute_Lamp(int channel) { (void)channel; }
    virtual void Display_Show_Tempo(int bpm) { (void)bpm; }
    virtual void Display_Show_Time(int seconds) { (void)seconds; }
    virtual void Display_Show_Bar_Beat(int bar, int beat) { (void)bar, (void)beat; }
    virtual void Display_Show_Time_Signature(int beats_per_bar) { (void)beats_per_bar; }
    virtual void Display_Draw_Mode_Icon(int mode) { (void)mode; }
    virtual void Display_Draw_Bitmap(const std::array<uint16_t, 16>& rows) { (void)rows; }
    virtual void Display_Show_Max_Poly(int count) { (void)count; }
    virtual void Display_Add_Text_Line(int meta_type, const std::string& text) { (void)meta_type, (void)text; }
    virtual void Display_Reset() {}
};

// Installs Hooks (nullptr: the defaults, which do nothing).
void Install_Hooks(Player_Hooks* hooks);
Player_Hooks& Hooks();

// One line of the debug list.
void Debug_Log(const std::string& line);

}  // namespace Tembrix
