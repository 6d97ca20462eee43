// What the relay engine shows in the relay window, and what it reads from its controls: the
// window implements this view and installs it while it is open (Set_View); without a view the
// engine runs all the same and shows nothing. Every call comes on the GUI thread and never while
// the sound lock is held.
#pragma once

#include <string>

namespace Relay_Dialog_Pkg::Callbacks {

class Relay_View {
public:
    virtual ~Relay_View() = default;
    // Copies the window's controls into the relay state and stores the settings (relay start).
    virtual void Read_Settings() {}
    // The relay button may be pressed.
    virtual void Set_Relay_Button_Sensitive(bool sensitive) = 0;
    // Relaying on or off: the button's image and label, the frames' sensitivity, All Notes Off.
    virtual void Show_Running(bool running) = 0;
    virtual void Set_Command_List_Label(const std::string& label) = 0;
    // The red "Scale is empty" label.
    virtual void Show_Empty_Scale(bool empty) = 0;
    // The program changed on the MIDI input (the sound windows show it).
    virtual void Refresh_Sound() {}
    // The multichannel file name entry's text (UTF-8) and its history.
    virtual std::string Mapping_File_Text() { return {}; }
    virtual void Add_To_History(const std::string& /*name*/) {}
    // The option controls made consistent after a change of method or multichannel mapping.
    virtual void Update_Method_Widgets() {}
    // The signature row and the notation label are sensitive exactly while auto mapping is on.
    virtual void Show_Auto_Mapping(bool /*on*/) {}
    // The checks "Respond to scale changes" and "Respond to mapping changes" set active.
    virtual void Show_Accept_Changes() {}
    // The key-signature list's index, 0 .. 14 (7: no sharps or flats).
    virtual int Signature_Index() { return 7; }
};

// The open window's view, or nullptr.
void Set_View(Relay_View* view);
Relay_View* View();

}  // namespace Relay_Dialog_Pkg::Callbacks
