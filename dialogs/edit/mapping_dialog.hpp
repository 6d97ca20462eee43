// The window "Edit MIDI Keyboard Mapping": the current keyboard mapping (Scale_Desktop::Current_Map)
// as fields (size, key for 1/1, reference frequency and key, formal-octave degree, the range of
// retuned keys) and one row per map position (its key and the degree it plays). OK and Apply store
// the validated fields straight into the current mapping (no command line), then Apply runs
// "show mapping", Adjust "set adjustment", View "send/frequency" and Send the synthesizer dump;
// Open runs "load/map" with the chosen file; Save As writes the fields, unapplied, as a ".kbm"
// file (mapping_dialog_fields.hpp). Registered as "Mapping_Dialog_Pkg" (no arguments); its
// refresh routines are "Mapping_Dialog_Pkg.Callbacks.Update" (after a mapping change: the window
// refilled from the mapping) and "Mapping_Dialog_Pkg.Callbacks.Update_Scale" (the rows' tooltips,
// after a scale or notation change). The window keeps its height in Mapping_Dialog_Size (default
// 680, 600 wide). GUI thread only.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/frame.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/toolbutton.h>

#include <array>

#include "dialogs/dialog_base.hpp"
#include "gui/hist_combo.hpp"

namespace Mapping_Dialog_Pkg {

class Mapping_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Button* Ok_Button = nullptr;
    Gtk::Button* Apply_Button = nullptr;
    Gtk::Button* Cancel_Button = nullptr;
    Gtk::Label* First_Key_Name = nullptr;
    Gtk::Label* Last_Key_Name = nullptr;
    Gtk::Label* Reference_Key_Name = nullptr;
    Gtk::Label* Middle_Key_Name = nullptr;
    Gtk::Box* Fill_Box = nullptr;
    Gtk::SpinButton* Size_Spin = nullptr;
    Gtk::SpinButton* First_Key_Spin = nullptr;
    Gtk::SpinButton* Last_Key_Spin = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Frequency_Combo = nullptr;
    Gtk::Entry* Frequency_Entry = nullptr;
    Gtk::SpinButton* Reference_Key_Spin = nullptr;
    Gtk::SpinButton* Middle_Key_Spin = nullptr;
    Gtk::SpinButton* Octave_Degree_Spin = nullptr;
    Gtk::Frame* Mapping_Frame = nullptr;
    Gtk::Grid* Mapping_Table = nullptr;
    Gtk::Box* Shift_Box = nullptr;
    std::array<Gtk::Label*, 128> Key_Labels{};
    std::array<Gtk::Entry*, 128> Degree_Entries{};
    Gtk::Label* Reference_Label = nullptr;
    // The tool buttons and the buttons of the fields.
    Gtk::ToolButton* Open_Button = nullptr;
    Gtk::ToolButton* Save_Button = nullptr;
    Gtk::ToolButton* Adjust_Button = nullptr;
    Gtk::ToolButton* Send_Button = nullptr;
    Gtk::ToolButton* View_Button = nullptr;
    Gtk::Button* Get_From_Scale_Button = nullptr;
    Gtk::Button* Octave_Down_Button = nullptr;
    Gtk::Button* Octave_Up_Button = nullptr;
    Gtk::Button* Base_Frequency_Button = nullptr;
    Gtk::Button* Set_A4_Button = nullptr;
    Gtk::Button* Minus_Button = nullptr;
    Gtk::Button* Plus_Button = nullptr;
    std::array<Gtk::Button*, 4> Range_Buttons{};  // "128", " 88", " 61", " 49"
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Fill_Button = nullptr;
    Gtk::Button* Fill_Degrees_Button = nullptr;
    Gtk::Button* Random_Fill_Button = nullptr;
};

// The open window, or nullptr.
Mapping_Dialog_Record* Mapping_Dialog();
// The reference-frequency list shared with the options window; it outlives the window.
Hist_Combo_Pkg::History& Frequency_History();
// Adds Standard_Pitch (when set), the lines of "mapfreq.par" (or "440.000000" without it) and the
// remembered "Mapping_Dialog_Freq_" entries to the list, each only when absent.
void Fill_Frequency_History();

void Show_Dialog();
void Install();

namespace Callbacks {
// The window's fields into the current mapping after their checks (boxes on failure); True when
// stored.
bool Apply();
// The window refilled from the current mapping (nothing while closed).
void Update();
// The rows' tooltips again (nothing while closed).
void Refresh_Tooltips();
// Rebuilds the rows for a map size.
void Set_Row_Count(int size);
// Writes the window's fields to the mapping file Name, with the description; failures in boxes.
void Write_Mapping_File(const std::string& name, std::string_view description);
// The rows built, the size the table was built for, the rows kept on a rebuild.
inline int Shown_Last_Row = -1;
inline int Table_Size = 0;
inline int Filled_Rows = 0;
inline double Degree_Zero_Frequency = 0.0;
}  // namespace Callbacks

}  // namespace Mapping_Dialog_Pkg
