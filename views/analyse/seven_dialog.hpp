// The "Chromatic Clavier" window: the keyboard of the current scale (seven_dialog_callbacks.hpp)
// with its control rows (octaves, shift, instrument, hint line or tempo row, cents, volume, menu;
// notation, preset, base frequency, step offset, chord information, key map) and its buttons
// (Close, "_Mode...", "Ch_ord...", Sound, Help). One window at a time, registered as
// "Seven_Dialog_Pkg"; the computer keyboard and the mouse play it (seven_dialog_input.hpp) and its
// menu acts on the chord, the mode, the layout and the display (seven_dialog_menu.hpp).
//
// Settings read at opening: "Clav_Octaves" (1), "Clav_Oct_Shift" (0), "Clav_Dialog_Pos" (-1 -1:
// centred; used only when 0 <= x < the screen's width), "Clav_Dialog_Size" (800 350) and the
// loader's (Load_Clavier_Settings). Close stores the position; the title bar's close does not.
// The closing writes the size, the display flags, the tempo, the key file, the octaves and the
// shift. GUI thread only.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/radiomenuitem.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/window.h>

#include "gui/not_entry.hpp"
#include "views/view_area.hpp"

namespace Seven_Dialog_Pkg {

class Seven_Dialog_Record : public Gtk::Window {
public:
    Seven_Dialog_Record() = default;
    ~Seven_Dialog_Record() override;
    View_Area_Pkg::View_Area_Record* Keyboard = nullptr;
    Gtk::Box* Top_Row = nullptr;
    Gtk::SpinButton* Octaves_Spin = nullptr;
    Gtk::SpinButton* Shift_Spin = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::Box* Tempo_Row = nullptr;  // only while the arpeggiator's controls are shown
    Gtk::SpinButton* Tempo_Spin = nullptr;
    Gtk::ComboBoxText* Pattern_Menu = nullptr;
    Gtk::EventBox* Hint_Box = nullptr;
    Gtk::Label* Hint_Label = nullptr;  // only while a hint is shown
    Not_Entry_Pkg::Not_Entry_Record* Notation_Combo = nullptr;
    Gtk::Button* Notation_Button = nullptr;
    Gtk::Button* Preset_Button = nullptr;
    Gtk::Button* Freq_Button = nullptr;
    Gtk::EventBox* Step_Box = nullptr;
    Gtk::Label* Step_Label = nullptr;
    Gtk::Label* Info_Label = nullptr;
    Gtk::Label* Cents_Label = nullptr;
    Gtk::EventBox* Map_Box = nullptr;
    Gtk::Label* Map_Label = nullptr;
    Gtk::Button* Key_File_Button = nullptr;
    Gtk::Button* Menu_Button = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Mode_Button = nullptr;
    Gtk::Button* Chord_Button = nullptr;
    Gtk::Button* Sound_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    Gtk::Menu* Popup_Menu = nullptr;
    Gtk::RadioMenuItem* Pattern_Group_Item = nullptr;
    Gtk::RadioMenuItem* Indication_Group_Item = nullptr;
};

// The window, or nullptr while it is closed.
Seven_Dialog_Record* Instance();
void Destroy_Window();
// The start-up state: no window, the window and its refresh routines registered.
void Initialize_Module();

namespace Callbacks {

// The window's full-screen toggle state (false at every opening).
inline bool Full_Screen = false;
// The scale memory that "Copy chord to scale" fills ("Clav_Chord_Copy_Scale": below 1 gives 1,
// above the number of memories 1).
inline int Chord_Copy_Scale = 1;
// "Clav_List_Cents": the cents label shows the key under the pointer.
inline bool List_Cents = true;

// Stores "Clav_Dialog_Pos" and destroys the window (the Close button does the same).
void Close_Window();
// The hint line from the state; Show_Hint shows the translated text (creating the label).
void Update_Hint();
void Show_Hint(std::string_view Text);
// The hint the state asks for (empty: none); GUI-free.
std::string Hint_Text(bool Chord_Or_Chords_Window, bool Map_Active, bool Maps_R_Or_T, bool Maps_Y, int Note_Count);
// Builds or shows the tempo row (the hint line goes), and takes it away again.
void Show_Tempo_Row();
void Hide_Tempo_Row();
void Update_Instrument();
void Toggle_Full_Screen();
void Copy_Chord_To_Scale();
void Select_Key_File();
// The second row follows the notation system: the notation field shows the current system, and
// "P_reset" its compatible scale file in the tooltip and its sensitivity. Nothing while closed.
void Show_Notation();
// The buttons and boxes of the second row.
void On_Preset_Clicked();
bool On_Hint_Box_Press(unsigned Button);
bool On_Map_Box_Press(unsigned Button);
// The menu's dispatcher: the action of the first character, then the menu destroyed.
void Menu_Action(std::string_view Action);
// Builds the menu from the state and pops it up; Build_Menu only builds it.
void Create_Menu();
Gtk::Menu* Build_Menu();
// Gives the keyboard focus back to the octave spin button, nothing selected.
void Focus_Octaves();

}  // namespace Callbacks

}  // namespace Seven_Dialog_Pkg
