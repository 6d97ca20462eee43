// The handlers of the main window: the command entry (Enter, the history keys, the keys shared
// with the output view, its context menu, mouse and focus), the stop action of the Stop button,
// the Break key and F5, the close box, the find entry, and the menu items that run a handler of
// their own instead of a fixed command line. GUI thread only; connected through the guard of
// Callback_Support.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/selectiondata.h>
#include <gtkmm/widget.h>
#include <gtkmm/window.h>

#include "gui/window_registry.hpp"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Main_Window_Pkg::Callbacks {

// True while the output view is editable: the entry does not take the focus on pointer entry.
inline bool Output_Editing = false;

// ---- The command entry ----

// Enter: the entry's text without carriage returns and line feeds, made valid UTF-8, through
// Callback_Support::Execute_Command (an empty line too).
void On_Entry_Activate();
// Keys the entry did not use: Up and Down walk the command history (with Control they scroll the
// output view); Left and Right are consumed; Break stops; Alt+n pops up File > New while the
// menu bar is sensitive; every other key goes to Handle_Navigation_Key. True when consumed.
bool On_Entry_Key_Press(const GdkEventKey* event);
// The keys shared by the command entry, the output view and the wait for an answer: scrolling
// the output view, Escape and Alt+BackSpace empty the entry, F3 presents the main window, Alt+F9
// iconifies, Alt+F10 maximizes, Alt+F5 unmaximizes.
void Handle_Navigation_Key(guint key, bool alt, bool control);
// The stop action: a break request, the pending prompt cancelled, the focus to the entry, the
// scale-number question closed.
void On_Stop_Clicked();
// The history's current line into the entry, the cursor at its end.
void Show_History_Command();

bool On_Entry_Button_Press(const GdkEventButton* event);
bool On_Entry_Button_Release(const GdkEventButton* event);
bool On_Entry_Popup_Menu();
bool On_Entry_Enter_Notify(const GdkEventCrossing* event);
bool On_Entry_Focus_In(const GdkEventFocus* event);
// The entry's context menu, built anew each time; its items dispatch on a one-character code.
void Popup_Entry_Menu();
void On_Entry_Menu_Item(char code);

// Makes the window transient for the main window, enters prompt mode and shows it.
void Show_Over_Main_Window(Gtk::Window& window);
// Destroys the scale-number question when it is open (it comes with the scale memories'
// subsystem; until then there is none).
void Close_Scale_Number_Dialog();

// ---- Main window ----

// The close box: the quit sequence; the event counts as handled.
bool On_Delete(const GdkEventAny* event);
// The find entry's Enter and icon: runs "show items " and its text, then empties it.
void On_Find();
// Sizes above 2 points become the main font's size; smaller ones change nothing.
void Set_Font_Size(int size);
// View > Font size: one point smaller (-1) or larger (+1); back to the start-up size.
void Step_Font_Size(int step);
void Normal_Font_Size();

// ---- The output view ----

// Pixels of scrolling per pixel of pointer movement while the middle button drags the text
// (Main_Window_Motion, default 2.5; read by Read_Motion_Factor at start-up).
inline double Motion_Factor = 2.5;
void Read_Motion_Factor();
// Keys in the view, before its own handling: Break stops (not consumed); Alt+n pops up File >
// New; Page Up, Page Down, Home and End with Control and every key with Alt go to
// Handle_Navigation_Key (consumed); a printable key without Control while the text is not being
// edited writes "Type any command below here" and focuses the command entry, the key itself
// consumed; other keys are the view's.
bool On_Output_Key_Press(const GdkEventKey* event);
// The middle button drags the text: its press starts the drag (the pointer becomes a double
// arrow), each motion scrolls by the pointer's vertical step times Motion_Factor (25 with Shift or
// Control), up to either end and never past it, its release restores the text pointer. The
// right button's press is consumed and its release opens the context menu.
bool On_Output_Button_Press(const GdkEventButton* event);
bool On_Output_Motion(const GdkEventMotion* event);
bool On_Output_Button_Release(const GdkEventButton* event);
bool On_Output_Popup_Menu();
// One step of the middle-button drag to the pointer's vertical position Y (root coordinates).
void Drag_Output_To(double y, bool fast);
// What the context menu's items depend on.
struct Output_Menu_State {
    bool scrollable = false;     // the text is longer than the view
    bool not_empty = false;      // the buffer holds a character
    bool selected = false;       // a non-empty selection
    bool paste_allowed = false;  // text on the clipboard while the output is being edited
    std::string clipboard_text;
};
Output_Menu_State Current_Output_Menu_State();
// The output view's context menu, built anew each time; its items dispatch on a one-character
// code ("H" top, "E" end, "S" select all, "a" clear, "c" copy, "V" paste, "d" edit with @edit,
// "t" save, "f" close the output file, "M" text editing, "w" word wrap, "1" and "v" to the
// calculators, "s" open the selected file, "i" search the selection, "-" "+" "0" font sizes, "F"
// the options' font page, "l" and "I" the scale on a line, "6" maximize, "5" unmaximize).
void Popup_Output_Menu();
void On_Output_Menu_Item(char code);
// The private temporary file that "Edit with @edit" writes (empty before its first use), and its
// removal when the main window goes.
std::string Output_Edit_File();
void Forget_Output_Edit_File();
// File > Save window text: the chooser titled with the buffer's lines and characters; ".txt" is
// added to a name without an extension.
void On_Save_Window_Text();

// ---- The toolbar's menu and the window state ----

// The right button's release on the toolbar opens its context menu; never consumed.
bool On_Toolbar_Button_Release(const GdkEventButton* event);
// The toolbar's context menu, built anew each time: "A" all toolbuttons, "N" the notation combo,
// "F" the search entry, "i" the style of the active radio item (icons, text, both), "O" the
// options window at its first page.
void Popup_Toolbar_Menu();
void On_Toolbar_Menu_Item(char code);
// The options window's seam while it is open: asked with Query true whether it is open (then it
// shows the change itself: its check button for "A" and "N", its style selector for "i"), called
// with Query false and the new value to make the change. Empty while no options window exists.
inline std::function<bool(char code, int value, bool query)> Options_Toolbar_Setter;
// The main window's state changes: with Iconify_Dialogs, iconifying the main window iconifies
// every other visible top-level window and showing it again restores them; other state changes
// (maximized, full screen) do nothing. Never consumed.
bool On_Window_State_Event(const GdkEventWindowState* event);
// How a window is iconified (true) or restored; empty: the toolkit's (tests record it).
inline std::function<void(Gtk::Window&, bool)> Iconify_Window;

// ---- Dropped files and text ----

// Makes the widget a drop target for "STRING", "text/plain" and "text/uri-list" (copy or move),
// its drops handled by On_Entry_Drag_Data_Received for the command entry (Entry) and by
// On_Drag_Data_Received for the main window and the output view. The widget's own drag-motion
// and drag-drop handlers do not run, so that every widget takes a drop once and alike.
void Make_Drop_Target(Gtk::Widget& widget, bool entry);
// True for data that can be taken: not empty, 8 bits a unit.
bool Is_Usable_Drop(const Gtk::SelectionData& data);
// A drop that is not usable fails; otherwise it succeeds (the source keeps its data) and the text
// is processed: by Process_Dropped_Text, on the command entry by Process_Entry_Drop.
void On_Drag_Data_Received(const Glib::RefPtr<Gdk::DragContext>& context, const Gtk::SelectionData& data, guint time);
void On_Entry_Drag_Data_Received(const Glib::RefPtr<Gdk::DragContext>& context, const Gtk::SelectionData& data,
                                 guint time);
// Each line of the text, in order: a "file:" address is a file (a scale file "load" into the
// next scale memory from 0 on, then Show_Scale; a sequence file the retuning window; a folder
// "cd"; another file Open_File and the Command History window); an "http" text "@browse" in
// double quotes when it is a plain http:// or https:// address (else the one-line error); any
// other line "append/line" and the Command History window. Two or more scale files show the
// Command History window too.
void Process_Dropped_Text(std::string_view text);
// The text without its outer blanks is opened by Open_File when its extension is 3 or 4 letters
// (and it is no "file:" address); otherwise the whole text goes to Process_Dropped_Text.
void Process_Entry_Drop(std::string_view text);

// ---- The menu's and the toolbar's own actions ----

// The File menu's item for the last command file: its position, and the longest name it keeps.
inline constexpr int Command_File_Item_Position = 16;
inline constexpr std::size_t Recent_Command_File_Capacity = 512;
// The longest description that Save_Scale_As takes from the chooser.
inline constexpr std::size_t Description_Capacity = 512;
// The full name of the last command file, which the File menu's item runs.
inline std::string Recent_Command_File;

// The file chooser for a kind ("all", "orv", "kbm", "mid"); the chosen file opened by its kind.
void Open_With_Chooser(std::string_view kind);
// File > Save scale: without a file name known yet as Save_Scale_As; else the name written to
// the output view and "save/keep_text %orv".
void On_Save_Scale();
// The chooser in save mode for a scale file, offering the current scale's description for
// editing; the edited description is stored and "save/keep_text" and the name submitted.
void Save_Scale_As();
// Sends the current scale's tuning to the synthesizer; then, unless the model writes a text
// file, the Command History window.
void On_Send_Synth_Tuning();
// The chooser for a directory ("cd") and for a text file that takes the output ("file").
void On_Change_Directory();
void On_File_Output();
// The chooser for a command file (starting in the home directory's "cmd" when no folder is kept
// for command files); the chosen file becomes the recent command file and Cmd_File_Hist, and
// is opened by its kind.
void On_Execute_Command_File();
// Replaces the File menu's item for the last command file by one for File at position 16:
// "_@" and its simple name (" ..." after it when it takes parameters), the tooltip "Execute "
// and the full name; an empty name changes nothing.
void Set_Recent_Command_File(std::string_view file);
void On_Recent_Command_File();
// Help at the first word of the output view's selection (leading blanks skipped), else of the
// command entry's text.
void Show_Help_Topic();
// File > New > Scale: asks whether to clear a scale that is not empty, then the scale editor.
void On_New_Scale();
// The View check items.
void On_Command_History_Toggled();
void On_Scale_Window_Toggled();

// The handler of a "do:" action of the menu and toolbar tables, with the arguments written after
// its name; an empty function for an unknown name.
std::function<void()> Menu_Handler(std::string_view name, const Window_Registry::Arguments& arguments = {});

}  // namespace Main_Window_Pkg::Callbacks
