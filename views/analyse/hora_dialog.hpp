// The horogram window ("Hora_Dialog_Pkg.Show_Horogram", opened by the temperament, approximation
// and tool dialogs with three texts: the generator's and the period's sizes in octaves and the
// number of generators to go down from 1/1; followed by the sliders window through
// "Hora_Dialog_Pkg.Store_Generator" and "Hora_Dialog_Pkg.Set_Steps_Down"): the rings of the scale sizes that the generator
// builds in the period (views/analyse/horogram_geometry.hpp), the options of cents, maximally
// even sizes, skipping, steps down and scale marks, the scaling slider, and Close, Save as and
// Help. One window at a time. GUI thread only.
//
// Settings: "Horogram_Dialog_Size" (600 600), "Horogram_Cents" (true, written on closing),
// "Horogram_Dialog_Distance" (29.0), "Horogram_Dialog_Width" (2.0),
// "Horogram_Dialog_Spoke_Width" (the circle width), "Horogram_Dialog_Digits" (1; a negative
// count is taken as 0), "Graph_Font" ("Sans Bold 8"), "Max_ET_Mode".
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/scale.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/window.h>
#include <pangomm/fontdescription.h>

#include <string>
#include <vector>

#include "views/analyse/horogram_geometry.hpp"
#include "views/view_area.hpp"
#include "views/view_drawing.hpp"

namespace Hora_Dialog_Pkg {

class Hora_Dialog_Record : public Gtk::Window {
public:
    Hora_Dialog_Record() = default;
    ~Hora_Dialog_Record() override;
    View_Area_Pkg::View_Area_Record* Area = nullptr;
    Gtk::SpinButton* Steps_Spin = nullptr;
    Gtk::SpinButton* Skip_Spin = nullptr;
    Gtk::CheckButton* Cents_Check = nullptr;
    Gtk::CheckButton* Me_Check = nullptr;
    Gtk::CheckButton* Degrees_Check = nullptr;
    Gtk::Scale* Scale_Slider = nullptr;
    Gtk::Button* Close_Button = nullptr;
    Gtk::Button* Save_Button = nullptr;
    Gtk::Button* Help_Button = nullptr;
    // The texts of the last picture, laid out (views/view_drawing.hpp).
    View_Drawing::Text_Cache Texts;
};

// A cents label of the last picture: its text and the rectangle it covers, in the area's pixels.
struct Label_Box {
    std::string Text;
    double X = 0.0, Y = 0.0, Width = 0.0, Height = 0.0;
};

struct Horogram_State_Record {
    double Generator = 0.0;
    double Period = 0.0;
    bool Show_Cents = true;
    bool Me_Only = false;
    bool Degree_Arrows = false;
    double Scale_Factor = 1.0;
    bool Resize_Hint = true;
    double Ring_Distance = 29.0;
    double Circle_Width = 2.0;
    double Spoke_Width = 2.0;
    int Digits = 1;
    Pango::FontDescription Font;
    Horogram_Geometry::Classification Class;
    int Rings = 0;           // of the last layout
    int Drawings = 0;        // pictures drawn since the start of the run (tests)
    std::vector<int> Drawn;  // the ring sizes of the last picture
    std::vector<Label_Box> Labels;  // the cents labels of the last picture, none overlapping
};
inline Horogram_State_Record Horogram_State;

Hora_Dialog_Record* Instance();
// Generator and period in octaves (absolute values; the generator reduced into the period), the
// steps down; a period of at most 1e-10 shows "A 1/1 octave cannot be used" and changes nothing.
void Show_Horogram(double generator, double period, int steps);
// The temperament by sliders window's services ("Hora_Dialog_Pkg.Store_Generator" with the
// generator's and the period's sizes in octaves, "Hora_Dialog_Pkg.Set_Steps_Down" with the
// count), registered at start-up: after each of its evaluations the horogram's generator and
// period (taken as Show_Horogram takes them; a period of at most 1e-10 is ignored) and a redraw
// of the open window; its down count set into the open window's Steps_Spin. Closed, the window
// keeps the generator for the next Show_Horogram and ignores the count.
void Store_Generator(double generator, double period);
void Set_Steps_Down(int steps);
void Destroy_Window();
void Initialize_Module();

namespace Callbacks {
// Classifies the generator again and redraws; nothing while the window is closed.
void Update();
// The slider's value: redraws only when the number of rings changes.
void Set_Scale_Factor(double factor);
}  // namespace Callbacks

}  // namespace Hora_Dialog_Pkg
