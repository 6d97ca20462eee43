// The "Tonality Diamond" window: the current scale as a tonality diamond (the cells of the
// ratios of its numerator and denominator identities) in a drawing area, three text lines in a
// frame below it, the choice between ratios and note names, and the buttons that tilt or mirror
// the graph, change the sound settings and save the picture. One window at a time, opened from
// Analyse > Tonality diamond, from three new-scale dialogs and from the lattice dialog. GUI
// thread only.
//
// This module builds the window and reads the settings it is built from:
//   "Diamond_Dialog_Size" 850 700     the window's size;
//   "Diamond_Dialog_Chord" (true)     Callbacks::Show_Chord: the frame's second line, the chord;
//   "Diamond_Show_Numbers" (true)     the frame shown at all;
//   "Diamond_Dialog_Max" (32)         Callbacks::Max_Factors, read at start-up, named in the
//                                     "_Ratios" tooltip;
//   "Graph_Font" ("Courier New 9"), "Graph_Font_Small" ("Courier New 8"): Name_Font, Small_Font.
// Ratio_Font is "Courier New 10". Enter in the window tilts the graph (the Tilt button is the
// default). The diamond's computation, drawing, playing and refresh belong to the handlers of
// Diamond_Dialog_Pkg::Callbacks (views/analyse/diamond_dialog_callbacks.cpp; the diamond itself is
// views/analyse/diamond_model.hpp): the grid is the area's picture, the sounding cells its
// overlay. Registered as "Diamond_Dialog_Pkg".
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/window.h>
#include <pangomm/fontdescription.h>

#include <vector>

#include "foundation/pos_set.hpp"
#include "views/analyse/diamond_model.hpp"
#include "views/view_area.hpp"

namespace Diamond_Dialog_Pkg {

class Diamond_Dialog_Record : public Gtk::Window {
public:
    Diamond_Dialog_Record() = default;
    View_Area_Pkg::View_Area_Record* Drawing_Area = nullptr;
    Glib::RefPtr<Gdk::Window> Drawing_Window;   // the area's window, taken once the window is shown
    Pango::FontDescription Ratio_Font;
    Pango::FontDescription Name_Font;
    Pango::FontDescription Small_Font;
    Gtk::Frame* Info_Frame = nullptr;
    Gtk::Label* Info_Label_1 = nullptr;
    Gtk::Label* Info_Label_2 = nullptr;         // nullptr unless Callbacks::Show_Chord
    Gtk::Label* Info_Label_3 = nullptr;
    Gtk::Button* Tilt_Button = nullptr;
    Gtk::EventBox* Notation_Label = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::RadioButton* Names_Radio = nullptr;    // "_Note names"
    // The other controls the handlers connect.
    Gtk::RadioButton* Ratios_Radio = nullptr;   // "_Ratios"
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Mirror_Button = nullptr;
    Gtk::Button* Sound_Button = nullptr;
    Gtk::Button* Save_Button = nullptr;
};

// The handlers' state that the construction reads and sets.
namespace Callbacks {
// The most factors (identities) of the diamond: the setting "Diamond_Dialog_Max", read at
// start-up; a value below 1 or above 268435455 leaves the default 32.
int Max_Factors();
// Note names instead of ratios in the cells, kept for the run.
inline bool Show_Names = false;
// The frame shows the sounding chord (its second line): the setting "Diamond_Dialog_Chord",
// read when the window is built.
inline bool Show_Chord = true;

// The window's handlers' start, once its widgets exist and it is shown: nothing sounds, the
// colours read, the hand cursor, the frame hidden without "Diamond_Show_Numbers", the diamond
// computed, the MIDI output opened (held until the window closes); the handlers connected.
void Init_Diamond(Diamond_Dialog_Record& window);
// The window's closing work, before it is destroyed: every sounding cell silenced, the output
// given back, "Diamond_Dialog_Size" written.
void On_Destroy(Diamond_Dialog_Record& window);
// After a command that changed the scale or the notation: the diamond computed and drawn anew.
void Update();
void Update_Instrument();

// The buttons' work.
void On_Tilt_Clicked();
void On_Mirror_Clicked();
void On_Names_Toggled();
// The mouse over the drawing area at (Px, Py) with the modifier and button state.
void On_Press(int px, int py, unsigned state);
void On_Release(unsigned state);
void On_Motion(int px, int py, unsigned state);

// The state kept for the run (the flags outlive the window).
const Diamond& Current_Diamond();
const Layout& Current_Layout();
bool Tilted();
bool Mirrored();
// The sounding cells (column, row) in the order they were struck, and the cell sounding on a
// channel slot 0 .. 15 (None when none).
const Pos_Set::Position_Set& Selection();
inline constexpr Pos_Set::Position None{-2147483647 - 1, -2147483647 - 1};
Pos_Set::Position Channel_Cell(int slot);

// The whole picture of the current diamond for an area of Width x Height, without the sounding
// cells: the grid's outline, its cells with their ratios (or note names, laid out with Widget)
// and the message line. The layout is kept for the pointer.
void Draw_Diamond(const Cairo::RefPtr<Cairo::Context>& cr, int width, int height, const Pango::FontDescription& ratio_font,
                  const Pango::FontDescription& small_font, const Pango::FontDescription& name_font, Gtk::Widget* widget);
// The start-up state: not tilted, not mirrored, nothing sounding.
void Reset_State();
// The diamond of the current scale computed anew (as Update does without a window).
void Compute_Diamond();
}  // namespace Callbacks

inline constexpr int Default_Max_Factors = 32;
inline constexpr int Highest_Max_Factors = 268435455;

// The window, or nullptr while it is closed.
Diamond_Dialog_Record* Instance();
// Presents the open window; otherwise builds and shows a new one.
void Show_Dialog();
// Destroys the open window; nothing when none is open.
void Destroy_Window();
// The start-up state: no window, "Diamond_Dialog_Max" read, note names off.
void Initialize_Module();

}  // namespace Diamond_Dialog_Pkg
