// The "Set MIDI Controller Values" window: a number of sliders (the setting Controller_Count,
// at most 96), each bound to a controller 0 .. 95 chosen by number or name, whose moves send that
// controller's value on every enabled channel of the shared output; a bank spin button that
// sends bank select and then the program again; the output device and the instrument. The values
// shown are those of Scale_Sound's controller table; the window keeps none of its own. One
// window at a time; GUI thread only.
//
// Mended: a bank change forgets the channels' cached programs before the program is sent again,
// so that the program change making the bank take effect reaches every enabled channel.
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/button.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/scale.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/window.h>

#include <vector>

#include "dialogs/edit/controller_dialog_sliders.hpp"

namespace Controller_Dialog_Pkg {

struct Slider {
    Gtk::SpinButton* Number_Spin = nullptr;
    Gtk::ComboBoxText* Name_Combo = nullptr;
    Gtk::Scale* Value_Scale = nullptr;
    Glib::RefPtr<Gtk::Adjustment> Value_Adjustment;
};

class Controller_Dialog_Record : public Gtk::Window {
public:
    Controller_Dialog_Record();
    Gtk::Label* Device_Label = nullptr;
    Gtk::SpinButton* Bank_Spin = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::Button* Reset_Button = nullptr;
    Gtk::Button* Refresh_Button = nullptr;
    Gtk::Button* Close_Button = nullptr;
    std::vector<Slider> Sliders;  // index 0 is slider 1
    bool Bank_Connected = false;
};

// The number of sliders, fixed for the run once read from the settings.
int Controller_Count();
// Reads Controller_Count again (tests, as at start-up).
void Reset_Controller_Count();

Controller_Dialog_Record* Instance();
// Presents the open window or builds a new one.
void Initialize();
// Destroys the open window (its closing work runs).
void Destroy_Window();
void Install();

namespace Callbacks {
// The slider numbers from the settings, the values and the device.
void Refresh();
void Update_Instrument();
void Update_Sliders();
// Slider I (1-based) moved, its number changed, a name chosen in its list.
void Slider_Moved(int slider);
void Controller_Number_Changed(int slider);
void Controller_Name_Chosen(int slider);
void Bank_Changed();
void Reset_All();
void On_Close();
}  // namespace Callbacks

}  // namespace Controller_Dialog_Pkg
