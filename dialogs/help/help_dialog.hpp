// The help window: the text of a help subject from the help file (Orvel_Help) as plain text, a
// subject entry with completion, and a history of the subjects seen (String_Help_Buffer) to go
// back and forward through. A click on a word of the text copies it into the entry, a double
// click looks it up. Every Help button of the program opens it at its subject; it also opens the
// help file in the browser, the List of Commands and the tips window. One window at a time; GUI
// thread only.
//
// A subject may be abbreviated or a command line: its first qualifier is dropped ("show/line
// scale" looks up "show scale"); an empty one, one that begins with "/" and one that matches no
// topic show the list of topics. With no help file (no topics) no window opens: the
// file-not-found box names "help.htm". A help file whose count line holds no number shows an
// error box once and then counts as having no topics.
//
// The window's size is stored as "Help_Dialog_Size" whenever it goes away; its position as
// "Help_Dialog_Pos" only by the Close button. The history and the completion list outlive the
// window.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>
#include <gtkmm/toolbutton.h>
#include <gtkmm/window.h>

#include <string>
#include <string_view>

namespace Help_Dialog_Pkg {

class Help_Dialog_Record : public Gtk::Window {
public:
    Gtk::Button* Top_Button = nullptr;
    Gtk::Button* Bottom_Button = nullptr;
    Gtk::ToolButton* Back_Button = nullptr;
    Gtk::ToolButton* Forward_Button = nullptr;
    Gtk::ScrolledWindow* Scrolled = nullptr;
    Gtk::TextView* Text_View = nullptr;
    Gtk::Entry* Subject_Entry = nullptr;
    Glib::RefPtr<Gdk::Cursor> Arrow_Cursor;
    // The other buttons, for the handlers and the tests.
    Gtk::ToolButton* Home_Button = nullptr;
    Gtk::ToolButton* Index_Button = nullptr;
    Gtk::ToolButton* Browse_Button = nullptr;
    Gtk::ToolButton* Tip_Button = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Close_Button = nullptr;
};

// The heading of the list of topics.
inline constexpr std::string_view Item_List_Heading = "Help is available for the following items:";

// The window, or nullptr while none is open.
Help_Dialog_Record* Instance();
// Opens the window at Subject (program text), or brings the open one to the front and shows
// Subject in it.
void Gtk_New(std::string_view subject);
// The key of a subject: the subject with the text from its first "/" or line feed up to, not
// including, the next blank cut out ("show/line scale" gives "show scale").
std::string Key_Of(std::string_view subject);
// The word of Line around Column (from 0): the run of characters other than white space there,
// without any of ".,:;()" and the double quote; empty on white space or beyond the line.
std::string Word_At(std::string_view line, std::size_t column);
// Shows the list of topics, empties the entry and adds the empty subject to the history.
void Show_Item_List();
// Shows the history's current subject (after Back or Forward).
void Show_Current_Topic();
// The completion list of the subject entry (built once per run).
Glib::RefPtr<Gtk::ListStore> Subject_Store();
// The text the window shows, in the program's encoding.
std::string Shown_Text();
// Destroys the window at once, storing its size (and, with Store_Position, its position).
void Destroy_Window(bool store_position = false);
// Registers the window with the window registry ("Help_Dialog_Pkg", one argument: the subject).
void Install();

namespace Callbacks {
void On_Back_Clicked();
void On_Forward_Clicked();
void On_Home_Clicked();
void On_Index_Clicked();
void On_Browse_Clicked();
void On_Tip_Clicked();
void On_Subject_Activate();
void On_Clear_Clicked();
void On_Top_Clicked();
void On_Bottom_Clicked();
void On_Close_Clicked();
// Button presses on the text view (coordinates of its text window); true when consumed.
bool On_Button_Press(GdkEventButton* event);
bool On_Motion_Notify(GdkEventMotion* event);
// Keys in the subject entry; true when consumed.
bool On_Key_Press(GdkEventKey* event);
void Look_Up_Entry();
void Update_Scroll_Buttons();
}  // namespace Callbacks

}  // namespace Help_Dialog_Pkg
