// The tone circle window: the current scale as points on a circle in the order of a generator,
// with their step sizes, note names, transpositions and the lines of chosen intervals; in its
// second mode, the temperament radar, how far the fifths and thirds of a temperament deviate.
// One window at a time, opened from Analyse > Tone circle and from the New Temperament dialog
// (which first sets Callbacks::Radar_Mode). GUI thread only.
//
// This module builds the window: its controls with their labels, tooltips, first values and
// ranges, and the settings they are built from:
//   "Circle_Slider_Delayed" (true)  the scaling slider reports its value only when released;
//   "Circle_Dialog_Size" 700 600    the window's size;
//   "Circle_Draw_Bottom" (false)    "1/1 Be_low" on;
//   "Circle_Draw_Cents" (true)      "Show cent _values" on.
// The generator spin runs from 1 to the current scale's size less 1, the transposition spin from
// 0 to that (0 for an empty scale), both wrapping; the generator, the scaling factor, the inverse
// flag and the line mode are the handlers' state, which outlives the window (Callbacks below),
// and so does the history of the interval entry, which always offers "6/5", "5/4", "4/3", "3/2"
// and "2/1". Drawing, the two modes, the mouse and the settings written at close belong to the
// handlers of Circle_Dialog_Pkg::Callbacks (views/analyse/circle_dialog_callbacks.hpp).
//
// Window registry: "Circle_Dialog_Pkg" (the Analyse menu's "_Tone circle"), with the argument
// "radar" as the temperament radar (the New Temperament window's button).
#pragma once

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/window.h>
#include <pangomm/fontdescription.h>

#include <string>

#include "gui/calc_button.hpp"
#include "gui/hist_combo.hpp"
#include "gui/window_registry.hpp"
#include "views/view_area.hpp"
#include "views/view_drawing.hpp"
#include "views/view_slider.hpp"

namespace Circle_Dialog_Pkg {

class Circle_Dialog_Record : public Gtk::Window {
public:
    Circle_Dialog_Record() = default;
    View_Area_Pkg::View_Area_Record* Area = nullptr;
    Glib::RefPtr<Gdk::Window> Area_Window;   // the area's window, taken once the window is shown
    Pango::FontDescription Label_Font;       // "Courier 10": note names
    Pango::FontDescription Graph_Font_Description;  // setting "Graph_Font" ("Sans 10")
    Pango::FontDescription Small_Font_Description;  // setting "Graph_Font_Small" ("Sans 8")
    // The step sizes' texts laid out, kept from one picture to the next (a scale of many notes
    // repeats its few step sizes all round the circle).
    View_Drawing::Text_Cache Step_Texts;
    Gtk::CheckButton* Names_Check = nullptr;        // "Show _note names"
    Calc_Button_Pkg::Calc_Button_Record* Radar_Button = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::EventBox* Notation_Label = nullptr;
    Gtk::Label* Transpose_Info_Label = nullptr;
    Gtk::Label* Minus_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Interval_Combo = nullptr;
    Gtk::Grid* Lines_Table = nullptr;
    Gtk::Box* Transpose_Box = nullptr;
    View_Slider_Pkg::View_Slider_Record* Scale_Slider = nullptr;
    Gtk::Label* View_Label = nullptr;
    Gtk::ComboBoxText* Interval_1_Combo = nullptr;
    Gtk::ComboBoxText* Interval_2_Combo = nullptr;
    Gtk::CheckButton* Inverse_Check = nullptr;
    Gtk::SpinButton* Generator_Spin = nullptr;
    Gtk::SpinButton* Transpose_Spin = nullptr;
    Gtk::RadioButton* Either_Radio = nullptr;
    Gtk::RadioButton* Range_Radio = nullptr;
    Gtk::CheckButton* Below_Check = nullptr;        // "1/1 Be_low"
    // The other controls the handlers connect.
    Gtk::CheckButton* Cents_Check = nullptr;        // "Show cent _values"
    Gtk::RadioButton* Both_Radio = nullptr;         // "If _both present"
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Refresh_Button = nullptr;
    Gtk::Button* Sound_Button = nullptr;
    Gtk::Button* Save_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
};

// The intervals that the interval entry's history always offers, in this order.
inline constexpr const char* Offered_Intervals[] = {"6/5", "5/4", "4/3", "3/2", "2/1"};

// The handlers' state that the construction reads, kept for the whole run.
namespace Callbacks {
// The temperament radar instead of the tone circle.
inline bool Radar_Mode = false;
inline int Generator = 1;
inline double Scale_Factor = 1.0;
// Interval 2 follows the octave inverse of interval 1.
inline bool Show_Inverse = false;
// The line mode: "If _either present", "If in _range"; neither: "If _both present".
inline bool Show_Either = false;
inline bool Show_Range = false;
}  // namespace Callbacks

// The window, or nullptr while it is closed.
Circle_Dialog_Record* Instance();
// The history of the interval entry (the texts typed there), kept for the run.
Hist_Combo_Pkg::History& Interval_History();
// Presents the open window; otherwise builds and shows a new one on the current scale.
void Show_Dialog();
// The window registry's form ("Circle_Dialog_Pkg"): the argument "radar" opens it as the
// temperament radar (an open tone circle switches to it).
void Show_Dialog(const Window_Registry::Arguments& arguments);
// Destroys the open window; nothing when none is open.
void Destroy_Window();
// The start-up state: no window, an empty interval history, the handlers' first values.
void Initialize_Module();

}  // namespace Circle_Dialog_Pkg
