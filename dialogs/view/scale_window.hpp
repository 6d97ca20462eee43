// The Scale window: one scale slot at a time (the current scale, a memory or an undo slot) as the
// plain SHOW SCALE listing in a text view of its own, rebuilt after every command. A notebook with
// a tab per low slot number (the last tab shows every slot from its number on) and a spin button
// choose the slot; a popup menu and a row of buttons play, load, input, copy, swap and analyse it,
// mostly by composing command lines.
//
// Registered as "Scale_Window_Pkg" with the argument "show" (build when closed, then list) or
// "close" (store Scale_Window_Size and Scale_Window_Pos, destroy); only the main window's check
// item for it opens and closes it, and its Close button and close box uncheck that item. Its
// refresh routine is "Scale_Window_Pkg.Show_Scale_Memory".
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/menu.h>
#include <gtkmm/notebook.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/textview.h>
#include <gtkmm/window.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Scale_Window_Pkg {

class Scale_Window_Record : public Gtk::Window {
public:
    Gtk::Notebook* Notebook = nullptr;
    std::vector<Gtk::Box*> Pages;
    Gtk::ScrolledWindow* Scroller = nullptr;
    Gtk::TextView* Text_View = nullptr;
    std::vector<Gtk::Label*> Tab_Labels;
    Gtk::Image* Undo_Icon = nullptr;
    Gtk::SpinButton* Scale_Nr = nullptr;
    Gtk::Label* Attribute_Label = nullptr;
    Gtk::EventBox* Attribute_Box = nullptr;
    Gtk::CheckButton* Note_Names_Check = nullptr;
    Gtk::EventBox* Notation_Label = nullptr;
    Gtk::CheckButton* Word_Wrap_Check = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Menu_Button = nullptr;
    Gtk::Button* Play_Button = nullptr;
    Gtk::Button* Browse_Button = nullptr;
    Gtk::Button* Open_Button = nullptr;
    Gtk::Button* Copy_Button = nullptr;
    Gtk::Button* Swap_Button = nullptr;
    std::unique_ptr<Gtk::Menu> Popup;
};

// The open window, null while closed.
Scale_Window_Record* Window();
// The slot last shown; whether the note names are listed; word wrapping. Kept while closed.
inline int32_t Selected = 0;
inline bool Show_Note_Names = true;
inline bool Word_Wrap = false;
// The index of the last tab: min (Scale_Count + Undo_Slots, Scale_Window_Tabs), read as the
// window is built.
int Last_Tab();
int Current_Page();

void Initialize();
// Brings the open window up to date with its spin button (returns at once when closed).
void Show_Scale_Memory();
void Close();
// The page's slot into the spin button (a page below the last tab is its own slot; the last tab
// its label's number).
void Select_Page(int page);
// Builds and pops up the popup menu (kept in Popup until the next one).
void Popup_Menu();
// The popup's items by their label, for the tests (null when absent).
Gtk::MenuItem* Popup_Item(std::string_view label);
// The selected slot's pitches in one line on the clipboard; the text stays as it was.
void Copy_Pitch_Line();
// Asks for a scale file and loads it into the selected slot.
void Load_Scale();

void Install();

}  // namespace Scale_Window_Pkg
