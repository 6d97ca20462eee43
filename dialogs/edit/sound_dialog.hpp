// The "MIDI Sound Settings" window: the output device, the General MIDI program (with a short
// history walked by two arrow buttons and a try tone), the default velocity, octave doubling,
// the pitch-bend options, the excluded output channels and the play mode of the virtual keys.
// The program section, the velocity row and the play-mode table sit in handle boxes (the user
// drags them off the window by their handle and back), and both drop-down lists offer a tear-off
// item, whose window is titled "MIDI Output Device" or "MIDI Program". It edits the sound state
// of Scale_Sound; a new output device takes effect the next time the
// shared output is opened, and the window says so. One window at a time; GUI thread only.
//
// Apply: the device choice, then "set exclude <text>" when the channel text differs from the
// SET EXCLUDE list, then the program. Closing stores MIDI_Program, MIDI_Velocity, MIDI_Pc_Apply,
// MIDI_Oct_Double, MIDI_Play_Mode and MIDI_Out_Port; Cancel keeps the changes made at once
// (velocity, octave doubling, the bend options, the play mode, an applied program).
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/combobox.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/scale.h>
#include <gtkmm/scalebutton.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/treestore.h>
#include <gtkmm/window.h>

#include <string>

#include "dialogs/edit/sound_dialog_history.hpp"

namespace Sound_Dialog_Pkg {

struct Program_Columns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<int> Program;
    Gtk::TreeModelColumn<Glib::ustring> Family;
    Gtk::TreeModelColumn<Glib::ustring> Name;
    Program_Columns() {
        add(Program);
        add(Family);
        add(Name);
    }
};

class Sound_Dialog_Record : public Gtk::Window {
public:
    Sound_Dialog_Record();
    ~Sound_Dialog_Record() override;
    Gtk::ComboBoxText* Device_Combo = nullptr;
    Gtk::SpinButton* Program_Spin = nullptr;
    Program_Columns Columns;
    Glib::RefPtr<Gtk::TreeStore> Program_Store;
    Gtk::ComboBox* Program_Combo = nullptr;
    Gtk::Scale* Velocity_Scale = nullptr;
    Gtk::ScaleButton* Volume_Button = nullptr;
    // The window's velocity controls sit on their own adjustment, kept equal to the shared one
    // in both directions while the window exists.
    Glib::RefPtr<Gtk::Adjustment> Velocity_Local;
    sigc::connection Velocity_Link;
    Gtk::RadioButton* Staccato_Radio = nullptr;
    Gtk::RadioButton* Legato_Radio = nullptr;
    Gtk::RadioButton* Move_Over_Radio = nullptr;
    Gtk::CheckButton* Octave_Check = nullptr;
    Gtk::CheckButton* Block_Check = nullptr;
    Gtk::CheckButton* Bend_Always_Check = nullptr;
    Gtk::CheckButton* Apply_Check = nullptr;
    Gtk::Entry* Exclude_Entry = nullptr;
    Gtk::Box* Bend_Always_Box = nullptr;
    Gtk::Button* Try_Button = nullptr;
    Gtk::Button* Back_Button = nullptr;
    Gtk::Button* Forward_Button = nullptr;
    Gtk::Button* History_Button = nullptr;
    Gtk::Button* Ok_Button = nullptr;
    Gtk::Button* Apply_Button = nullptr;
    Gtk::Button* Cancel_Button = nullptr;
    Gtk::ToolButton* Freq_Tool = nullptr;
    Gtk::ToolButton* Controller_Tool = nullptr;
    Gtk::ToolButton* Notes_Off_Tool = nullptr;
    Gtk::ToolButton* Relay_Tool = nullptr;
};

// The window, or nullptr while it is closed.
Sound_Dialog_Record* Instance();
// Presents the open window or builds a new one from the current sound state.
void Show_Dialog();
// Destroys the open window (its closing work runs).
void Destroy_Window();
// Registers the window and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
void Apply_Program();
void Program_List_Changed();
void Program_Value_Changed();
void Step_Program_History(Program_Ring::Direction direction);
void Clear_History();
void Select_Program_In_List(int program);
// The channel entry shows the SET EXCLUDE list (the refresh after a command).
void Update_Excluded_Channels();
void On_Close();
}  // namespace Callbacks

}  // namespace Sound_Dialog_Pkg
