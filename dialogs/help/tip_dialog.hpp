// The tips window: the usage tips of "tips.par" (Orvel_Tips) one at a time (a given number or a
// random one not shown before), all of them one below the other, or the tips about SHOW DATA or
// EQUALTEMP/DATA. From it the user asks for another tip, for all tips in the window or as the page
// "tips.html" in the web browser, and for help on the word selected in a tip (F1). One window at a
// time; GUI thread only.
//
// Opening it without tips (no "tips.par", or a count of 0) opens nothing and shows the
// file-not-found box for "tips.par". A tip number above the count shows "(Tip not found)", a
// damaged file "Error in file format", in the window. A tip shown alone is marked seen in
// Scale_Desktop::Tips_Shown, which the TIP command shares.
//
// The window's size is stored as "Tip_Dialog_Size" whenever it goes away; its position as
// "Tip_Dialog_Pos" only by the Close button.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/dialog.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/textview.h>
#include <gtkmm/toolbutton.h>

#include <string>
#include <string_view>

namespace Tip_Dialog_Pkg {

class Tip_Dialog_Record : public Gtk::Dialog {
public:
    Gtk::ScrolledWindow* Scroller = nullptr;
    Gtk::TextView* Text_View = nullptr;
    // The buttons, for the handlers and the tests.
    Gtk::Button* Another_Button = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    Gtk::ToolButton* Another_Tool = nullptr;
    Gtk::ToolButton* Show_All_Tool = nullptr;
    Gtk::ToolButton* Browse_Tool = nullptr;
};

// What Show_Tip shows besides one tip.
inline constexpr int Random_Tip = 0;
inline constexpr int All_Tips = -1;
inline constexpr int Show_Data_Tips = -2;
inline constexpr int Equaltemp_Data_Tips = -3;

// A tip that holds this word is left out of the SHOW DATA list even when it mentions SHOW DATA:
// such a tip is about the equal-temperament figures and belongs to that list.
inline constexpr std::string_view Show_Data_Exclusion = "EQUALTEMP/DATA";

// The separator between tips: two line feeds, 78 blanks and two line feeds, struck through.
std::string Separator();

// The window, or nullptr while none is open.
Tip_Dialog_Record* Instance();
// Opens the window and shows what Number asks for (see Show_Tip), or refills the open one and
// brings it to the front.
void Gtk_New(int number);
// Number > 0: that tip; 0: a random tip not seen before (at most ten draws, the last one taken
// whatever it is); -1: all tips; -2: the tips about SHOW DATA; -3: the tips about EQUALTEMP/DATA.
void Show_Tip(int number);
// Writes every tip into the page "tips.html" of the home directory; false after the error box
// when it cannot be written (the old page stays).
bool Write_Tips_Page(const std::string& path);
// The text the window shows (UTF-8, as the tips file holds it).
std::string Shown_Text();
// Destroys the window at once, storing its size (and, with Store_Position, its position).
void Destroy_Window(bool store_position = false);
// Registers the window with the window registry ("Tip_Dialog_Pkg", one argument: the number).
void Install();

namespace Callbacks {
void On_Close();
void On_Another_Tip();
void On_Show_All();
void On_Browse();
// Opens the help window at the first word of the selected text, or at TIP without one.
void On_Help();
// Keys of the window; true when consumed.
bool On_Key_Press(GdkEventKey* event);
}  // namespace Callbacks

}  // namespace Tip_Dialog_Pkg
