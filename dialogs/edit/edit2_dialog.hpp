// The scale editor window "Edit Current Scale": the working scale of gui/edit_grid as a grid,
// one row per degree (Deg, Pitch, Cents, the current attribute, the columns of "editattr.par",
// Name), a description line, the value frame (the value entry in a history combo, the slider
// on the last selected row, the mode switches and the editing buttons) and the button row (OK,
// Apply, Send, Compare, Table, Excel, Re_load, Cancel, Help). One window at a time; GUI thread
// only.
//
// OK and Apply copy the working scale and the description into the current scale with one undo
// entry, refresh the open windows and run "show scale" (with Edit_Autoassume first the line
// assume "<home>/intnam.par"); OK, Apply and Cancel store Edit_Dialog_Pos; the close box drops
// the unapplied edits. The window's removal stores Edit_Dialog_Size and the editor's settings and
// stops the notes that sound.
//
// Registered names ("Edit2_Dialog_Pkg" and its services, opened through the window registry):
//   "Edit2_Dialog_Pkg" (present: "true" or "false"): Show_Dialog;
//   "Edit2_Dialog_Pkg.Save_Position": stores Edit_Dialog_Pos of the open window;
//   "Edit2_Dialog_Pkg.Fill_Grid", "Edit2_Dialog_Pkg.Update", "Edit2_Dialog_Pkg.Toggle_Reverse",
//   "Edit2_Dialog_Pkg.Show_Description": the grid's routines of those names;
//   "Edit2_Dialog_Pkg.Close": Edit_Dialog_Pos stored and the window closed (the options window's
//   Apply); "Edit2_Dialog_Pkg.Auto_Reload" ("true" or "false"): its "Auto reload" switch set;
// and the refresh routines "Edit2_Dialog_Pkg.Callbacks.Update" (while "Auto reload" is on),
// "Edit2_Dialog_Pkg.Callbacks.Update_Notation" and "Edit2_Dialog_Pkg.Callbacks.Update_Instrument".
// The options window sets Edit2_Dialog_Pkg::Callbacks::Keep_Edits (gui/edit_grid) while it
// builds the window again.
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/entry.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/scale.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>

#include <vector>

#include "dialogs/dialog_base.hpp"
#include "gui/hist_combo.hpp"
#include "gui/play_button.hpp"

namespace Edit2_Dialog_Pkg {

class Edit2_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Button* Remove_Button = nullptr;
    Gtk::Button* Append_Button = nullptr;
    Gtk::Button* Replace_Button = nullptr;
    Gtk::Button* Insert_Button = nullptr;
    Gtk::Button* Send_Button = nullptr;
    Gtk::Button* Compare_Button = nullptr;
    Gtk::Button* Table_Button = nullptr;
    Gtk::Button* Excel_Button = nullptr;
    Gtk::Button* Reload_Button = nullptr;
    Gtk::Button* Sort_Button = nullptr;
    Gtk::Button* Undo_Button = nullptr;
    Gtk::Button* Open_Button = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Menu_Button = nullptr;
    Gtk::Frame* Description_Frame = nullptr;
    Gtk::Entry* Description_Entry = nullptr;
    // The grid: a store of 2C + 9 columns (gui/edit_grid) used as a flat list.
    Glib::RefPtr<Gtk::TreeStore> Store;
    int Store_Columns = 0;
    Gtk::TreeView* View = nullptr;
    Glib::RefPtr<Gtk::TreeSelection> Selection;
    Gtk::TreeViewColumn* Deg_Column = nullptr;
    Gtk::TreeViewColumn* Pitch_Column = nullptr;
    Gtk::TreeViewColumn* Cents_Column = nullptr;
    Gtk::TreeViewColumn* Name_Column = nullptr;
    std::vector<Gtk::TreeViewColumn*> Attribute_Columns;   // 0 .. C
    std::vector<Gtk::Label*> Attribute_Labels;             // 0 .. C
    std::vector<Gtk::CellRendererText*> Attribute_Renderers;
    Gtk::CellRendererText* Deg_Renderer = nullptr;
    Gtk::CellRendererText* Pitch_Renderer = nullptr;
    Gtk::CellRendererText* Cents_Renderer = nullptr;
    Gtk::CellRendererText* Name_Renderer = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::Label* Deg_Label = nullptr;
    Gtk::Label* Pitch_Label = nullptr;
    Gtk::Label* Cents_Label = nullptr;
    Gtk::Label* Selection_Label = nullptr;
    Gtk::Label* Value_Title = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Value_Combo = nullptr;
    Gtk::Entry* Value_Entry = nullptr;
    Glib::RefPtr<Gtk::Adjustment> Slider_Adjustment;
    Gtk::Scale* Slider = nullptr;
    Gtk::RadioButton* Pitch_Radio = nullptr;
    Gtk::RadioButton* Interval_Radio = nullptr;
    Gtk::RadioButton* Change_Radio = nullptr;
    Play_Button_Pkg::Play_Button_Record* Play_Button = nullptr;
    Gtk::CheckButton* Multiple_Check = nullptr;
    Gtk::CheckButton* Apply_Immediate_Check = nullptr;
    Gtk::CheckButton* Auto_Reload_Check = nullptr;
    // The slider's "value_changed" connection, blocked while the grid moves the slider.
    sigc::connection Slider_Connection;
    // Edit_Slider_Delayed: the slider reports its value only when released.
    bool Slider_Delayed = false;
    // The first INTERVAL column takes its cells' background (made once per window).
    bool Interval_Background_Bound = false;
};

// The open editor, or nullptr.
Edit2_Dialog_Record* Edit2_Dialog();
// Opens the editor (Present: bring an open one to the front and focus the value entry).
void Show_Dialog(bool present);
// Registers the window, its services and its refresh routines.
void Install();
// The history of the value entry, kept for the whole run.
Hist_Combo_Pkg::History& Value_History();

namespace Callbacks {

// Building: the model's Init_Model, the switches set from the settings, the slider connected.
void Init_Editor();
// Rebuilds the whole grid from the working scale.
void Fill_Grid();
// Refreshes the open editor from the current scale (rows kept when N is unchanged).
void Update();
// The description from the current scale, column 0's header, all rows refreshed.
void Update_Description();
// Every row's cells rewritten.
void Refresh_Rows();
// Writes the row of degree D (and, with Dependents, the INTERVAL cells that depend on it).
void Write_Row(int32_t d, bool dependents);
// The row of a degree, or an invalid iterator.
Gtk::TreeModel::iterator Find_Row(int32_t d);
int32_t Degree_Of_Row(const Gtk::TreeModel::iterator& row);
// Column 0 follows the current attribute.
void Update_Attribute_Column();
// Selects the row nearest to the value entry's pitch (Edit_Auto_Select); the entry's pitch
// errors pass.
void Select_Nearest_Pitch();
// The slider follows degree D (the last degree sets its range).
void Sync_Slider(int32_t d, bool block);
void Slider_Moved();
void Show_Description();
// A click on the Deg header: the order flips and Edit_Reverse with it.
void Toggle_Reverse();
// Stores Edit_Dialog_Pos of the open window.
void Save_Position();
void Update_Instrument();
// What OK (Close true) and Apply do through the dialog frame: the working scale and the
// description applied (OK with Edit_Apply_Immediate only the description), Edit_Dialog_Pos
// stored; Apply gives the value entry the focus. The frame destroys the window after OK.
void Apply_Closing(bool close);
// The buttons' and switches' handlers.
void On_OK();
void On_Apply();
void On_Close();
void On_Reload();
void On_Window_Removed();
void On_Apply_Immediate_Toggled();
void On_Auto_Reload_Toggled();
void On_Multiple_Toggled();
void On_Degree_Header_Clicked();
void On_Selection_Changed();

}  // namespace Callbacks

}  // namespace Edit2_Dialog_Pkg
