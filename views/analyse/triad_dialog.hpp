// The triad player window ("Triad_Dialog_Pkg", Analyse > T_riad player): the current scale as a
// square pitch plane over one period, the play mode, the odd limit of the diagonals, the note
// names, the two information lines and the snapping, closing, sound and help buttons. One window
// at a time; the point, the chords and the geometry are views/analyse/triad_player.hpp and
// triad_plane.hpp. GUI thread only.
//
// Settings: "Triad_Dialog_Size" (-1 600), "Triad_Draw_Name" (false, written on closing),
// "Triad_Show_Numbers" (true: the information frame shown), "Graph_Font" ("Courier New 10").
// Above the plane and left of it, the cents rulers of X and Y (views/view_ruler.hpp): over the
// range of the plane, with a mark that follows the pointer over it.
// Colours follow the desktop's theme (gui/theme_colours.hpp): the plane lies on the theme's ground
// of views ("theme_base_color", white on a light theme), the note names and notes are in its text
// colour, the frame, grid and diagonals keep their blue and purple made readable on the ground,
// and the checkerboard is light blue on a light ground and a dark blue on a dark one.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/frame.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/togglebutton.h>
#include <gtkmm/window.h>
#include <pangomm/fontdescription.h>

#include "views/view_area.hpp"
#include "views/view_ruler.hpp"

namespace Triad_Dialog_Pkg {

class Triad_Dialog_Record : public Gtk::Window {
public:
    Triad_Dialog_Record() = default;
    ~Triad_Dialog_Record() override;
    View_Area_Pkg::View_Area_Record* Area = nullptr;
    // In cents: X from X_Scale x 1200 at the left to the period at the right; Y from the period at
    // the top to Y_Scale x 1200 at the bottom.
    View_Ruler::Ruler H_Ruler{View_Ruler::Orientation::Horizontal};
    View_Ruler::Ruler V_Ruler{View_Ruler::Orientation::Vertical};
    Gtk::ToggleButton* Snap_Button = nullptr;
    Gtk::SpinButton* Limit_Spin = nullptr;
    Gtk::CheckButton* Names_Check = nullptr;
    Gtk::EventBox* Notation_Label = nullptr;
    Gtk::EventBox* Instrument_Label = nullptr;
    Gtk::ComboBoxText* Mode_Combo = nullptr;
    Gtk::Frame* Numbers_Frame = nullptr;
    Gtk::Label* X_Label = nullptr;
    Gtk::Label* X_Scale_Label = nullptr;
    Gtk::Label* Y_Label = nullptr;
    Gtk::Label* Y_Scale_Label = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Sound_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    Pango::FontDescription Name_Font;
    // What the area says instead of the plane when it cannot be drawn (empty while it is drawn).
    std::string Skip_Note;
};

// The window, or nullptr while it is closed.
Triad_Dialog_Record* Instance();
// Opens the window (an empty scale and a 1/1 octave show their boxes instead), or presents it.
void Show_Dialog();
void Destroy_Window();
// The start-up state: no window, the player's state at its start values, the window registered.
void Initialize_Module();

namespace Callbacks {
// The plane drawn again (after commands); nothing while the window is closed.
void Update();
void Update_Instrument();
}  // namespace Callbacks

}  // namespace Triad_Dialog_Pkg
