// The "Microtuning MIDI Relay" window: the user's control of the real-time relay. It chooses
// the input device and channel, the thru options, the retuning method, the velocity curve and
// the other relay options, the multichannel mapping files and the automatic key-signature
// mapping, and it switches relaying on and off. Its controls are copied into the relay state and
// stored as settings when relaying starts and when the window closes; the window is the relay
// engine's view while it is open. Relaying never outlives the window. One window at a time; GUI
// thread only.
//
// A malformed relay command list shows the format box and opens no window. The Close button
// stores the window's position (Relay_Dialog_Pos) as well; the window manager's close does not.
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/window.h>

#include "dialogs/tools/relay_dialog_settings.hpp"
#include "gui/calc_button.hpp"
#include "gui/hist_combo.hpp"
#include "gui/play_button.hpp"
#include "sound/relay_view.hpp"

namespace Relay_Dialog_Pkg {

class Relay_Dialog_Record : public Gtk::Window, public Callbacks::Relay_View {
public:
    Relay_Dialog_Record();
    Gtk::Frame* Device_Frame = nullptr;
    Gtk::Frame* Channel_Frame = nullptr;
    Gtk::Notebook* Settings_Notebook = nullptr;
    Gtk::ComboBoxText* Device_Combo = nullptr;
    Gtk::SpinButton* Channel_Spin = nullptr;
    Gtk::CheckButton* Omni_Check = nullptr;
    Gtk::CheckButton* Excluded_Thru_Check = nullptr;
    Gtk::CheckButton* Program_Check = nullptr;
    Gtk::RadioButton* Normal_Radio = nullptr;
    Gtk::RadioButton* Light_Radio = nullptr;
    Gtk::RadioButton* Heavy_Radio = nullptr;
    Gtk::RadioButton* Fixed_Radio = nullptr;
    Gtk::CheckButton* Bend_Check = nullptr;
    Gtk::CheckButton* Controller_Check = nullptr;
    Gtk::CheckButton* Scale_Check = nullptr;
    Gtk::CheckButton* Mapping_Check = nullptr;
    Gtk::CheckButton* Auto_Mapping_Check = nullptr;
    Gtk::EventBox* Notation_Label = nullptr;
    Gtk::Box* Signature_Box = nullptr;
    Gtk::ComboBoxText* Signature_Combo = nullptr;
    Gtk::CheckButton* Multi_Mapping_Check = nullptr;
    Gtk::Box* Mapping_File_Box = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Mapping_File_Combo = nullptr;
    Gtk::Button* Folder_Button = nullptr;
    Gtk::CheckButton* Multi_Octave_Check = nullptr;
    Gtk::Box* Swapping_Box = nullptr;
    Gtk::CheckButton* No_Swapping_Check = nullptr;
    Gtk::CheckButton* No_Overlap_Check = nullptr;
    Gtk::CheckButton* Poly_After_Check = nullptr;
    Gtk::RadioButton* Bend_Radio = nullptr;
    Gtk::RadioButton* Mts_Radio = nullptr;
    Gtk::CheckButton* Local_Control_Check = nullptr;
    Gtk::CheckButton* Thru_All_Check = nullptr;
    Play_Button_Pkg::Play_Button_Record* Relay_Button = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Command_List_Button = nullptr;
    Gtk::Label* Empty_Scale_Label = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* All_Notes_Off_Button = nullptr;
    Gtk::Label* Output_Label = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Controllers_Button = nullptr;
    Gtk::Button* Mapping_Button = nullptr;
    // The relay button's image file and label now ("disconnect.png" / "connect.png").
    std::string Relay_Image;

    // ---- Relay_View ----
    void Read_Settings() override;
    void Set_Relay_Button_Sensitive(bool sensitive) override;
    void Show_Running(bool running) override;
    void Set_Command_List_Label(const std::string& label) override;
    void Show_Empty_Scale(bool empty) override;
    void Refresh_Sound() override;
    std::string Mapping_File_Text() override;
    void Add_To_History(const std::string& name) override;
    void Update_Method_Widgets() override;
    void Show_Auto_Mapping(bool on) override;
    void Show_Accept_Changes() override;
    int Signature_Index() override;

    // The controls' values, as Read_Settings copies them.
    Callbacks::Relay_Controls Controls() const;
    // Set while the window itself changes a control, so that its handler does nothing.
    bool Updating = false;
};

Relay_Dialog_Record* Instance();
// The mapping-file names entered in this run (it survives closing the window).
Hist_Combo_Pkg::History& Mapping_History();
// Presents the open window or builds a new one.
void Initialize();
// Destroys the window as the window manager does (relaying stopped, the settings stored, the
// position not).
void Destroy_Window();
void Install();

namespace Callbacks {
void Update_Sound();
void On_Close_Clicked();
void On_Omni_Toggled();
void On_No_Swapping_Toggled();
void On_MTS_Toggled();
void On_Thru_All_Toggled();
void On_Select_Mapping_File();
void On_Notation_Label_Pressed(const GdkEventButton* event);
void On_Edit_Command_List();
void On_Remove();
}  // namespace Callbacks

}  // namespace Relay_Dialog_Pkg
