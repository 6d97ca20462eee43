// The "2D Lattice Player" window: the current scale as a lattice of two generators
// (views/analyse/lat_play_geometry.hpp) drawn in a view area (lat_play_drawing.hpp) and played
// with the mouse (lat_play_player.hpp); the options of non-exact cells ("Only _just", "_Nearest
// by pitch", "Nearest by _degree") and of the labels ("Ce_nts", "D_egrees", "_Neither"), the
// instrument and notation labels, extra rows and columns and the shifted view, and Close, the
// geometry button, Sound, Save as (PNG) and Help. One window at a time; it follows the current
// scale and notation through the refresh after commands. GUI thread only.
//
// Window registry: "Lat_Play_Dialog_Pkg" with the horizontal and the vertical generator as pitch
// texts (a ratio "n/d", or cents) and, from the lattice dialog, "true" or "false" for the
// triangular geometry. An unreadable generator shows the pitch error box and opens nothing. A
// window that is open is redrawn for the generators given and its sounding notes retuned.
//
// A new window shows the view unshifted: the shifts of an earlier opening are cleared with the
// shift spin buttons, which start at 0.
//
// Settings: "Lattice_Dialog_Size" (-1 600, the natural width), "Lattice_Draw_Cents" (true),
// "Lattice_Draw_Degree" (false), "Lattice_Add_Extra" (0), all four written on closing; the
// drawing's colours, width and fonts (lat_play_drawing.hpp).
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/window.h>

#include "gui/calc_button.hpp"
#include "views/view_area.hpp"

namespace Lat_Play_Dialog_Pkg {

class Lat_Play_Dialog_Record : public Gtk::Window {
public:
    Lat_Play_Dialog_Record() = default;
    ~Lat_Play_Dialog_Record() override;
    View_Area_Pkg::View_Area_Record* Drawing_Area = nullptr;
    Gtk::RadioButton* Only_Just_Radio = nullptr;
    Gtk::RadioButton* Nearest_Pitch_Radio = nullptr;
    Gtk::RadioButton* Nearest_Degree_Radio = nullptr;
    Calc_Button_Pkg::Calc_Button_Record* Geometry_Button = nullptr;
    Gtk::SpinButton* Extra_Spin = nullptr;
    Gtk::EventBox* Notation_Label = nullptr;
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::RadioButton* Degrees_Radio = nullptr;
    Gtk::RadioButton* Neither_Radio = nullptr;
    Gtk::SpinButton* Shift_Horizontal_Spin = nullptr;
    Gtk::SpinButton* Shift_Vertical_Spin = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Sound_Button = nullptr;
    Gtk::Button* Save_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    // While set, a change of a shift spin button does not redraw.
    bool Shift_Redraw_Suppressed = false;
};

// The window, or nullptr while it is closed.
Lat_Play_Dialog_Record* Instance();
// Opens the window for the generators set (Lattice_State), or redraws and presents it.
void Show_Dialog();
void Destroy_Window();
// The start-up state: no window, the lattice and the player at their start values, the window
// registered.
void Initialize_Module();

namespace Callbacks {
// Places the degrees again and redraws; with Retune the sounding notes take their cells' new
// pitches. Nothing while the window is closed.
void Update(bool retune);
void Update_Instrument();
// The geometry button's label: the geometry a click switches to.
void Label_Geometry_Button();
// The full redraw of the open window.
void Draw_Lattice();
}  // namespace Callbacks

}  // namespace Lat_Play_Dialog_Pkg
