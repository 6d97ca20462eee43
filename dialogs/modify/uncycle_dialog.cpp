// Building the "Uncycle" dialog.
#include "dialogs/modify/uncycle_dialog.hpp"

#include <cstdlib>
#include <numeric>

#include "desktop/scale_desktop.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "model/scale_bounded.hpp"
#include "notation/pitch_notations.hpp"

namespace Uncycle_Dialog_Pkg {

namespace {

// Opens the "Uncycle" window with values taken from the notation's parameters, or with defaults
// when these do not suit the current scale. Show_Dialog first gives the spin buttons provisional
// bounds from the notation's division; Callbacks::Update then sets the bounds from the length of
// the scale and settles the label and the buttons. The same routine serves later changes of the
// degree and the refresh registered by Install.
Dialog_Base::Instance<Uncycle_Dialog_Record> The_Dialog;

// Mind the argument order: here the upper bound comes second and the lower bound last, while
// New_Spin takes the lower bound first.
Gtk::SpinButton* Parameter_Spin(double value, double upper, double climb, std::string_view tooltip, double lower) {
    Gtk::SpinButton* spin = Dialog_Base::New_Spin(value, lower, upper, 10, climb);
    spin->set_numeric(true);
    Orvel_Tooltips::Set_Tooltip(*spin, tooltip);
    return spin;
}

}  // namespace

Uncycle_Dialog_Record* Uncycle_Dialog() { return The_Dialog.get(); }

// The sign tests are needed because std::gcd(0, 1) is 1: without them degree 0 would pass for a
// scale of one note. With n = 12, degree 7 passes (divisor 1) and degree 8 does not (divisor 4).
bool Is_Generator(int d, int n) { return n > 0 && d > 0 && std::gcd(d, n) == 1; }

void Show_Dialog() {
    if (!The_Dialog.Open({.title = "Uncycle", .help_subject = "UNCYCLE", .apply = Callbacks::Apply})) return;
    Uncycle_Dialog_Record& dialog = *The_Dialog;

    // The starting values from the linear-temperament notation's parameters.
    int generator = 0, division = 0, down = 0;
    Pitches::Pitch period;
    Pitch_Notations::Lt_Parameters(generator, division, down, period);
    // Keeps the % below from dividing by zero, and the provisional upper bounds from falling under
    // 1.
    if (division < 1) division = 1;
    // In C++ the result of % takes the sign of the dividend, hence the added division and the
    // second %: generator -5 with division 12 gives -5, then 7, then 7.
    const int reduced = (generator % division + division) % division;
    const int n = Scale_Bounded::Length(Scale_Desktop::Current_Scale());
    int degree = 1;
    int below = 0;
    // Tested against the length of the scale, not the division: a reduced generator of 7 from
    // division 12 fails on a scale of 7 notes, and degree 1 with down 0 stays.
    if (Is_Generator(reduced, n)) {
        degree = reduced;
        below = std::abs(down);
    }

    Gtk::Grid& parameters = dialog.Add_Table("Parameters");
    dialog.Degree_Spin = Parameter_Spin(degree, division, 0.2, "The degree which is the generator, can have no common divisor with the division", 1);
    dialog.Generator_Label = Gtk::manage(new Gtk::Label(""));
    dialog.Generator_Label->set_selectable(true);
    dialog.Generator_Label->set_halign(Gtk::ALIGN_START);
    parameters.attach(*Dialog_Base::New_Label_For("Formal fifth _degree:", *dialog.Degree_Spin), 0, 0);
    parameters.attach(*dialog.Degree_Spin, 1, 0);
    parameters.attach(*dialog.Generator_Label, 2, 0);
    dialog.Down_Spin = Parameter_Spin(below, division, 0.1, "Number of generators in downward direction from 1/1", 0);
    parameters.attach(*Dialog_Base::New_Label_For("_Number of fifths down:", *dialog.Down_Spin), 0, 1);
    parameters.attach(*dialog.Down_Spin, 1, 1);

    // Only the degree is watched, since the label and the buttons depend on it and the scale;
    // Update bounds the down count but never reads it.
    dialog.Degree_Spin->get_adjustment()->signal_value_changed().connect(The_Dialog.While_Open([] { Callbacks::Update(); }));
    dialog.Main_Entry = dialog.Degree_Spin;
    Callbacks::Update();
    dialog.Show();
}

void Install() {
    The_Dialog.Install("Uncycle_Dialog_Pkg", Show_Dialog);
    The_Dialog.Register_Update("Uncycle_Dialog_Pkg.Callbacks.Update", Callbacks::Update);
}

}  // namespace Uncycle_Dialog_Pkg
