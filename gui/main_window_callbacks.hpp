// The handlers of the main window: the command entry (Enter, the history keys, the keys shared
// with the output view, its context menu, mouse and focus), the stop action of the Stop button,
// the Break key and F5, the close box, the find entry, and the menu items that run a handler of
// their own instead of a fixed command line. GUI thread only; connected through the guard of
// Callback_Support.
#pragma once

#include <gdk/gdk.h>
#include <gtkmm/window.h>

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
// The File menu's item for the last command file ("_@" and its simple name, " ..." when it takes
// parameters) at position 16; an empty name changes nothing.
void Set_Command_File_Item(std::string_view file);
// Sizes above 2 points become the main font's size; smaller ones change nothing.
void Set_Font_Size(int size);
// View > Font size: one point smaller (-1) or larger (+1); back to the start-up size.
void Step_Font_Size(int step);
void Normal_Font_Size();

// The handler of a menu item's "do:" action; an empty function for an unknown name.
std::function<void()> Menu_Handler(std::string_view name);

}  // namespace Main_Window_Pkg::Callbacks
