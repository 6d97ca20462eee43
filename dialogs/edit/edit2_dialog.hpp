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
//   "Edit2_Dialog_Pkg.Report_Selection": the selected degree handed to the key dialog
//   ("Key_Dialog_Pkg.Take_Position_From_Editor"), "Edit2_Dialog_Pkg.Focus_Grid": the grid focused;
//   "Edit2_Dialog_Pkg.Close": Edit_Dialog_Pos stored and the window closed (the options window's
//   Apply); "Edit2_Dialog_Pkg.Auto_Reload" ("true" or "false"): its "Auto reload" switch set;
//   "Edit2_Dialog_Pkg.Create_Menu" (the grid's popup menu), "Edit2_Dialog_Pkg.Entry_Context_Menu"
//   (the value entry's), "Edit2_Dialog_Pkg.Html" and "Edit2_Dialog_Pkg.Excel" (the exports of the
//   open editor);
// it hands pitches to "Find_Pitch_Dialog_Pkg.Set_Pitch",
// "Calc_Dialog_Pkg.Insert_Expression", "Vector_Dialog_Pkg.Set_Pitch",
// "Location_Dialog_Pkg.Set_Intervals" and "Pb_Dialog_Pkg.Selected_Rows";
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

#include <gtkmm/menu.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/pitches.hpp"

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
    // The slider moved a pitch since it was last let go.
    bool Slider_Pending = false;
    // The first INTERVAL column takes its cells' background (made once per window).
    bool Interval_Background_Bound = false;
    // The icon the value entry shows for its prefix ("" none).
    std::string Entry_Icon;
    // The "edited" handler of each attribute column's renderer, for its present kind.
    std::vector<sigc::connection> Attribute_Edited;
    // The context menus of their last opening (each opening replaces its menu).
    std::unique_ptr<Gtk::Menu> Popup_Menu;
    std::unique_ptr<Gtk::Menu> Entry_Menu;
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
// The slider let go: a delayed slider reports its value; with Edit_Apply_Immediate the moves since
// the last release are applied once.
void Slider_Released();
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

// ---- Editing (edit2_dialog_editing.cpp) ----

// The degree of the grid's cursor row (0 at start).
inline int32_t Cursor_Degree = 0;
// Per degree 0 .. Count: selected at the last Flag_Selected.
std::vector<bool>& Selected_Flags();
// The walk over the selected rows: 3 flags them, 4 plays them, 5 stops them.
void For_Selected(int mode);
int32_t Count_Selected();
void Flag_Selected();
// Selects D's row (added to the selection in multiple mode), scrolled to 0.4 of the height.
void Select_Row(int32_t d);
void Reselect_Flagged(const std::vector<bool>& flags);
void Invert_Selection();
// The degree of the one selected row, else -1.
int32_t Selected_Degree();
void Update_Button_States();
void Play_Row(int32_t d);
void Stop_Row(int32_t d);
void Stop_Selected();
void On_Play_Toggled();
// The editing part of a selection change: notes stopped and started, the cursor degree, the
// buttons, the interval label, the periodicity-block and key dialogs told. Before: the flags
// of the selection before the change.
void Selection_Changed_Editing(const std::vector<bool>& before);
// Tells the key dialog the selected degree ("Key_Dialog_Pkg.Take_Position_From_Editor").
void Report_Selection();
void Update_Mode();
void On_Mode_Toggled();
void On_Entry_Changed();
bool On_Entry_Key(GdkEventKey* event);
void On_Clear();
void On_Row_Activated();
void Illegal_Pitch_Box(const std::string& text);
void Overflow_Box();
// True when the user did not confirm; on OK the line "set frequency" with F runs.
bool Ask_Base_Frequency(double f);
void On_Append();
void On_Insert();
void On_Replace();
// Degree of the row at Path := P, the rows and the slider refreshed, applied when immediate.
void Set_Edited_Pitch(const std::string& path, const Pitches::Pitch& p);
void On_Attribute_Edited(int k, const Glib::ustring& path, const Glib::ustring& text);
void On_Pitch_Edited(const Glib::ustring& path, const Glib::ustring& text);
void On_Degree_Edited(const Glib::ustring& path, const Glib::ustring& text);
// Attribute column K's renderer: editable with its handler for the kinds that give a pitch.
void Set_Column_Renderer(int k);
std::string Selected_Pitches_Text(int32_t first);
void Copy_Selection(bool to_clipboard);
void Paste_Pitches();
void Append_Selected();
void Delete_Rows(bool keep_selected);
void Unrationalize();
void Multiply_Selected(const Pitches::Pitch& f);
void Multiply_Selected_If_Any(const Pitches::Pitch& f);
void Rotate_To(int32_t d);
void Load_Scale_File(const std::string& name, bool remove_duplicates);
void Open_Scale_File();
void To_Find_Pitch();
void To_Calculator();
void To_Vector_Calculator();
void To_Locations();
void To_Command_Line();
void Control_Key(char c);
void Undo_Here();
bool On_Grid_Key(GdkEventKey* event);
bool On_Grid_Button_Press(GdkEventButton* event);
bool On_Grid_Button_Release(GdkEventButton* event);
void On_Remove();
void On_Sort();
// Connects the editing handlers of a window just built.
void Connect_Editing();

// ---- Menus, buttons and the drop (edit2_dialog_menus.cpp) ----

// The grid's popup menu, built from the selection, the clipboard and the options, popped up at
// the pointer; each item hands its code to On_Menu_Item, which destroys the menu afterwards.
void Create_Menu();
void On_Menu_Item(char code);
// The value entry's menu and its dispatcher.
void Entry_Context_Menu();
void On_Entry_Menu_Item(char code);
// Send and Compare apply first unless every edit was applied already.
void On_Send();
void On_Compare();
// A dropped uri-list: the first "file:" address of a scale file (".orv" in any case) loads into
// the editor; true when one did.
bool Drop_Uris(std::string_view text);
// Connects Send, Compare, Table, Excel and the drop target of a window just built.
void Connect_Menus();

// ---- Exports (edit2_dialog_exports.cpp) ----

// The HTML page of the grid in the home directory's "html" folder (HTML_Scale_Name), with the
// MIDI clip when HTML_Midi_Clip is on, then opened with "@browse".
void Html();
// The grid as a spreadsheet file that the user chooses.
void Excel();

}  // namespace Callbacks

}  // namespace Edit2_Dialog_Pkg
