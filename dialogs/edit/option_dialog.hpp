// The "User Options" window: one notebook with its tabs on the left, a page per group of options
// (index 0 "Out_put", 1 "_General", 2 "_Edit Dialog", 3 "Appro_ximation", 4 "_MIDI", 5 "_Synth",
// 6 "_Font", 7 "G_raph"), and the row OK, Apply, Cancel, Help ("SET"). OK applies the font and then
// every other page; Apply on the Font page applies the font alone, on any other page everything but
// the font.
// One window at a time; opening it again presents it without rebuilding it, so typed values stay.
// A page is built when it is first shown (the page the window opens at, before the window is
// shown); Apply and OK build the pages not shown yet before they read the pages, so that what they
// send does not depend on the pages the user looked at. A widget of a page not built yet is
// nullptr. The Font page's font chooser is made only when that page is shown: OK without it
// applies the main font unchanged. Each page's body scrolls; the window takes the natural size of
// the page built before it is shown and keeps it as later pages are built (they scroll when they
// need more room).
//
// Most options become SET lines at OK or Apply, run through Callback_Support::Execute_Command in
// the order of option_dialog_plan.hpp, each only when its value differs from the program's, the
// open windows refreshed once after the last; the toolbar, menu, window and scale-editor switches
// act at once through the main window's and the editor's routines (taking the check's state), and
// the Continuation switches run "set pause on/off" and "set onerror stop/cont" at once. The fields
// that show a setting follow it while the window is open (Shown_State: a SET typed, the toolbar's
// menu, another window), unless the user changed them; with the General page built the toolbar's
// menu makes its changes through that page's controls (Main_Window_Pkg::Callbacks::
// Options_Toolbar_Setter). While Apply runs, the button row is
// insensitive and the window refuses to close. Apply runs under a guard: whatever fails, the row
// becomes sensitive again and a scale editor it closed opens again (with Keep_Edits held, so the
// editor keeps its working copy); a failure other than a stopped command shows an error box.
//
// Window registry: "Option_Dialog_Pkg" (Focus: "0", "1", "2", "4", "6", "10", "13", "20", "23",
// "25", "30" as a text; Show); "Option_Dialog_Pkg.Set_Frequency_Text" (the base-frequency entry's text, while
// open). Refresh: "Option_Dialog_Pkg.Callbacks.Update_Frequency" (Update_Frequency_History, also
// while closed) and "Option_Dialog_Pkg.Callbacks.Update" (mapping, channels, directory; while open).
// The scale editor is reached through its registered names ("Edit2_Dialog_Pkg",
// "Edit2_Dialog_Pkg.Save_Position", ".Close", ".Fill_Grid", ".Toggle_Reverse",
// ".Show_Description", ".Auto_Reload", ".Html", ".Excel").
//
// Settings: Option_Dialog_Size ("w h", written as the window goes), the base-frequency history
// under "Option_Dialog_Freq_", Int_File, Open_Autoshow, Iconify_Dialogs, MIDI_Use_Warning and
// Plot_Output (as the window goes), Default_Synth, MIDI_Device_Id and Plot_Aft (at Apply),
// HTML_Scale_Img and HTML_Midi_Clip (at once), the scale editor's display group (as the window
// goes). GUI thread only.
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/entry.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/fontchooserwidget.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/textview.h>

#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_base.hpp"
#include "gui/att_entry.hpp"
#include "gui/hist_combo.hpp"
#include "gui/not_entry.hpp"
#include "gui/oct_entry.hpp"

namespace Option_Dialog_Pkg {

// A folder setting: a button showing the folder's name (the whole path as its tooltip) that asks
// for another folder through the program's file chooser (File_Chooser, kind "dir") on a click.
class Folder_Button : public Gtk::Button {
public:
    explicit Folder_Button(std::string title);
    // The folder shown, in the system's encoding.
    const std::string& Folder() const { return folder_; }
    void Set_Folder(const std::string& folder);

private:
    std::string title_;
    std::string folder_;
    Gtk::Label* name_ = nullptr;
};

// The pages' indices.
inline constexpr int Output_Page = 0;
inline constexpr int General_Page = 1;
inline constexpr int Edit_Page = 2;
inline constexpr int Approximation_Page = 3;
inline constexpr int Midi_Page = 4;
inline constexpr int Synth_Page = 5;
inline constexpr int Font_Page = 6;
inline constexpr int Graph_Page = 7;

class Option_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Option_Dialog_Record();

    Gtk::Notebook* Notebook = nullptr;
    // In index order: the notebook's pages (each an empty box until its page is built), the
    // pages' bodies and the scrolled windows holding them (nullptr until built), and which are built.
    std::vector<Gtk::Box*> Page_Holders;
    std::vector<Gtk::Box*> Page_Bodies;
    std::vector<Gtk::ScrolledWindow*> Page_Scrollers;
    std::vector<bool> Page_Built;

    // Output page.
    Hist_Combo_Pkg::Hist_Combo_Record* Frequency_Combo = nullptr;
    Gtk::Entry* Frequency_Entry = nullptr;
    Gtk::Box* Parameter_Row = nullptr;
    Gtk::Label* Parameter_Leading = nullptr;
    Gtk::Label* Parameter_Trailing = nullptr;
    Gtk::Entry* Parameter_Entry = nullptr;
    Gtk::Button* Parameter_Help = nullptr;
    Att_Entry_Pkg::Att_Entry_Record* Attribute_Combo = nullptr;
    Gtk::Entry* Attribute_Entry = nullptr;
    Not_Entry_Pkg::Not_Entry_Record* Notation_Combo = nullptr;
    Gtk::Entry* Notation_Entry = nullptr;
    Glib::RefPtr<Gtk::Adjustment> Tolerance_Adjustment;
    Gtk::SpinButton* Tolerance_Spin = nullptr;
    Gtk::Entry* Offset_Entry = nullptr;
    // The offset entry's completion of the shown notation's names, made when the entry first
    // takes the keyboard focus (nullptr before).
    Glib::RefPtr<Gtk::EntryCompletion> Offset_Completion;
    Gtk::Label* Offset_Name_Label = nullptr;
    Gtk::Label* Sagittal_Label = nullptr;
    Gtk::RadioButton* Pure_Radio = nullptr;
    Gtk::RadioButton* Mixed_Radio = nullptr;
    Gtk::RadioButton* Long_Radio = nullptr;
    Gtk::RadioButton* Short_Radio = nullptr;
    Gtk::CheckButton* Degree_Numbers_Check = nullptr;
    Gtk::CheckButton* Unit_Names_Check = nullptr;
    Gtk::CheckButton* Interval_Names_Check = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Int_File_Combo = nullptr;
    Gtk::Entry* Int_File_Entry = nullptr;
    Gtk::SpinButton* First_Degree_Spin = nullptr;
    Gtk::SpinButton* Interval_Steps_Spin = nullptr;
    Gtk::CheckButton* Pause_Check = nullptr;
    Gtk::CheckButton* Stop_On_Error_Check = nullptr;

    // Approximation page.
    Oct_Entry_Pkg::Oct_Entry_Record* Prime_Limit_Combo = nullptr;
    Gtk::Entry* Prime_Limit_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Maxdiff_Combo = nullptr;
    Gtk::Entry* Maxdiff_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Weighting_Combo = nullptr;
    Gtk::Entry* Weighting_Entry = nullptr;
    std::vector<Hist_Combo_Pkg::Hist_Combo_Record*> Coefficient_Combos;  // 0 .. N
    std::vector<Gtk::SpinButton*> Lower_Spins;                         // 1 .. N (0: nullptr)
    std::vector<Gtk::SpinButton*> Upper_Spins;                         // 1 .. N (0: nullptr)
    // The fill buttons, by the row they stand in (nullptr where a row has none).
    std::vector<Gtk::Button*> Coefficient_Buttons;  // 0 .. N
    std::vector<Gtk::Button*> Exponent_Buttons;     // 1 .. N (0: nullptr)

    // General page.
    Gtk::CheckButton* Autoshow_Check = nullptr;
    Gtk::CheckButton* Toolbar_Check = nullptr;
    Gtk::ComboBoxText* Toolbar_Style_Combo = nullptr;
    Gtk::CheckButton* All_Toolbuttons_Check = nullptr;
    Gtk::CheckButton* Notation_Combo_Check = nullptr;
    Gtk::CheckButton* Search_Entry_Check = nullptr;
    Gtk::CheckButton* Detach_Menus_Check = nullptr;
    Gtk::CheckButton* Iconify_Check = nullptr;
    Folder_Button* Directory_Chooser = nullptr;
    Gtk::Button* Home_Directory_Button = nullptr;
    Gtk::Button* Save_Directory_Button = nullptr;
    Gtk::Button* Seed_Button = nullptr;
    Gtk::Label* System_Language_Label = nullptr;  // nullptr without LC_ALL, LC_CTYPE and LANG
    Gtk::Button* Change_Parameters_Button = nullptr;
    Gtk::Button* Show_Parameters_Button = nullptr;
    Gtk::Button* Edit_Startup_Button = nullptr;

    // Edit Dialog page.
    Gtk::CheckButton* Hide_Ji_Check = nullptr;
    Gtk::CheckButton* Reverse_Check = nullptr;
    Gtk::CheckButton* Autoreload_Check = nullptr;
    Gtk::CheckButton* Show_Cents_Check = nullptr;
    Gtk::CheckButton* Int_Cents_Check = nullptr;
    Gtk::CheckButton* Show_Description_Check = nullptr;
    Gtk::CheckButton* Show_Name_Check = nullptr;
    Gtk::RadioButton* Ascii_Radio = nullptr;
    Gtk::RadioButton* Graphic_Radio = nullptr;
    Gtk::CheckButton* Midi_Clip_Check = nullptr;
    Gtk::Button* Html_Button = nullptr;
    Gtk::CheckButton* Col_Width_Check = nullptr;
    Gtk::Button* Excel_Button = nullptr;
    Gtk::TextView* Attribute_List_View = nullptr;
    Gtk::Label* Attribute_List_Error = nullptr;
    Att_Entry_Pkg::Att_Entry_Record* Add_Attribute_Combo = nullptr;
    Gtk::Entry* Add_Attribute_Entry = nullptr;

    // MIDI page.
    Hist_Combo_Pkg::Hist_Combo_Record* Reference_Combo = nullptr;
    Gtk::Entry* Reference_Entry = nullptr;
    Gtk::SpinButton* Reference_Key_Spin = nullptr;
    Gtk::Label* Reference_Key_Name = nullptr;
    Gtk::SpinButton* Middle_Key_Spin = nullptr;
    Gtk::Label* Middle_Key_Name = nullptr;
    Gtk::Entry* Exclude_Entry = nullptr;
    Gtk::Button* Save_Exclude_Button = nullptr;
    Gtk::CheckButton* Controller_Check = nullptr;
    Gtk::CheckButton* Pitch_Bend_Check = nullptr;
    Gtk::CheckButton* Program_Check = nullptr;
    Gtk::Button* Internal_Player_Button = nullptr;
    Gtk::Entry* Player_Entry = nullptr;
    Gtk::CheckButton* Use_Warning_Check = nullptr;
    Gtk::CheckButton* Restore_Controllers_Check = nullptr;

    // Synth page.
    Gtk::ComboBoxText* Model_Combo = nullptr;
    Gtk::Label* Synth_Title = nullptr;  // the first frame's red title, nullptr when "synth.par" was read
    Gtk::Entry* Search_Entry = nullptr;
    Gtk::Label* Search_Status = nullptr;
    Gtk::SpinButton* Device_Id_Spin = nullptr;
    Gtk::SpinButton* Preset_Spin = nullptr;
    Gtk::Label* Export_Status = nullptr;
    Gtk::Entry* Send_Player_Entry = nullptr;
    Gtk::Button* Export_All_Button = nullptr;
    Gtk::Button* Show_Dump_Button = nullptr;

    // Font page (the chooser nullptr until the page is shown).
    Gtk::FontChooserWidget* Font_Chooser = nullptr;
    Gtk::CheckButton* Graph_Font_Check = nullptr;
    Gtk::Label* Theme_Label = nullptr;  // nullptr where no theme label is shown
    Gtk::Button* Interface_Font_Button = nullptr;
    Gtk::Label* Background_Label = nullptr;

    // Graph page.
    Gtk::Label* Graph_Title = nullptr;  // the frame's red title, nullptr when gnuplot is there
    Gtk::ComboBoxText* Terminal_Combo = nullptr;
    std::vector<Gtk::Button*> Plot_File_Buttons;
    Gtk::Button* Show_Plot_Files_Button = nullptr;
    Gtk::SpinButton* Plot_Decimals_Spin = nullptr;
    Gtk::Label* Plot_Reminder = nullptr;  // nullptr without gnuplot

    // Set while Apply_Options runs (the button row is insensitive then).
    bool Applying = false;
};

// The open window, or nullptr.
Option_Dialog_Record* Option_Dialog();
// Opens the window at page Focus mod 10 with the focus on the control that Focus names (see the
// table in Show's comment in option_dialog.cpp). A negative Focus is refused (no window).
void Show(int focus);
// Registers the window, its services and its refresh routines.
void Install();
// Builds page Page (0 .. 7) of the open window, when it is not built yet, and fills it from the
// program's state; nothing while the window is closed.
void Build_Page(int page);
// Page Page as the notebook shows it: built (Build_Page), and on the Font page the font chooser
// made.
void Show_Page(int page);
// Builds every page not built yet (Apply and OK, before they read the pages); the font chooser is
// not made.
void Build_All_Pages();
// True when the open window's page Page is built.
bool Page_Is_Built(int page);
// Appends a notebook page: its tab the picture of Icon and the mnemonic label, the label named
// "booklabel"; the page itself an empty box until the page is built.
void Add_Page(Option_Dialog_Record& window, std::string_view label, std::string_view icon);
// Puts page Page's scrolling body into its empty box and gives the body, a vertical box that the
// page packs its frames into.
Gtk::Box& Add_Page_Body(Option_Dialog_Record& window, int page);

// Program-wide lists that outlive the window.
Hist_Combo_Pkg::History& Frequency_History();
Hist_Combo_Pkg::History& Int_File_History();
Hist_Combo_Pkg::History& Maxdiff_History();
Hist_Combo_Pkg::History& Weighting_History();
// 0 .. N (made with Prime_Count + 1 lists).
std::vector<Hist_Combo_Pkg::History>& Coefficient_Histories();
// The last reading of "editattr.par" by the Edit Dialog page found a line not in the format.
inline bool Attribute_List_Format_Error = false;

namespace Evaluate {

// Reads every page and applies it (OK and Apply), under the guard of the header comment.
void Apply_Options();
// Relabels the parameter row for the attribute of Text ("/": the current attribute); a text that
// is no keyword does nothing.
void Update_Attribute_Parameter(std::string_view text);
// "editattr.par" into the attribute list's view, its modified state cleared, the list parsed
// and the error line shown or hidden.
void Load_Attribute_List();
// The Synth page's model choice: "set synthesizer" and Default_Synth when another model is chosen.
void Default_Synth();
// The Font page's font: the main font, and its size in whole points as Main_Font_Size (without
// the page's chooser, the main font as it is).
void Apply_Font();

}  // namespace Evaluate

namespace Callbacks {

// OK and Apply sensitive exactly when the base frequency is not empty and the prime limit is a
// prime.
void Check_Values();
// The current directory into the General page's chooser (and the later pages' mapping and
// channel fields); nothing while the window is closed, nothing on a page not built yet.
void Update();
// The same for page Page alone (General, MIDI and Synth have such fields), as it is built.
void Update_Page(int page);
// The current base frequency (6 decimals) into the base-frequency history, open or closed.
void Update_Frequency_History();
// The lines of "basefreq.par" appended to the base-frequency history, each once (empty lines and
// "!" lines skipped); "261.625565" when the file cannot be read.
void Load_Frequency_List();
// "@edit" of the file when "edit.cmd" exists in the home directory.
void On_Edit_File(std::string_view name);
// "= " and the offset's note name in the chosen notation, or "= name of 1/1".
void Update_Offset_Name();
void On_Frequency_Activate();
void On_Save_Frequency();
void On_Clear_Frequency_History();
void On_Attribute_Changed();
void On_Save_Attribute();
void On_Notation_Changed();
// Fills the offset completion, once made, with the names of the notation the entry names.
void Fill_Offset_Completion();
void On_Notation_Selector();
void On_Pause_Toggled();
void On_Stop_On_Error_Toggled();
void On_Autoshow_Toggled();
void On_Iconify_Toggled();
void On_Toolbar_Toggled();
void On_Toolbar_Style_Changed();
void On_All_Toolbuttons_Toggled();
void On_Notation_Combo_Toggled();
void On_Search_Entry_Toggled();
void On_Detach_Menus_Toggled();
void On_Set_Home_Directory();
void On_Save_Directory();
void On_Change_Parameters();
void On_Show_Parameters();
void On_Add_Attribute();
// The MIDI page.
void On_Set_Internal_Player();
void On_Save_Exclude();
void On_Use_Warning_Toggled();
void On_Restore_Controllers_Toggled();
// The Synth page: the model list's row of the model (100: row 0), its tooltip, the search and
// the export frame's buttons.
void Select_Model_Row(int32_t model);
void On_Synth_Model_Changed();
void On_Synth_Search();
void On_Export_All();
void On_Show_Dump_Files();
// The Font and Graph pages.
void On_Graph_Font_Toggled();
void On_Plot_Terminal_Changed();
void On_Show_Plot_Files();
void On_Remove();

}  // namespace Callbacks

}  // namespace Option_Dialog_Pkg
