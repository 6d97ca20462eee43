// The "Densify" dialog (Modify > Densi_fy...): inserts pitches between neighbouring pitches of the
// current scale by one of sixteen methods (Methods, in the order of the drop-down): means of
// several kinds (DOUBLE) and Farey-tree parents and children (EXTEND/PARENTS and its variants).
// A method that takes the expansion factor appends it after one blank ("double/geometric 1 2");
// the methods with a fixed factor set it to 2 and grey it. The Help subject and the drop-down's
// hover text (the formula, squares raised) follow the method.
//
// Window registry: "Densify_Dialog_Pkg", no arguments. Nothing is kept between openings. GUI
// thread only.
#pragma once

#include <gtkmm/comboboxtext.h>
#include <gtkmm/spinbutton.h>

#include <array>
#include <string_view>

#include "dialogs/dialog_base.hpp"

namespace Densify_Dialog_Pkg {

// How a method treats the expansion factor.
enum class Factor { Enabled, Two_Disabled, Disabled };

struct Method {
    std::string_view item;      // the drop-down's text (English)
    std::string_view command;   // the line's fixed part
    bool with_factor;           // the factor follows after one blank
    std::string_view help;      // the Help subject
    Factor factor;
    std::string_view formula;   // the hover text; "^2" shows as a raised 2
};

inline constexpr std::array<Method, 16> Methods = {{
    {"Geometric means: logarithmic pitch average", "double/geometric 1", true, "DOUBLE", Factor::Enabled, "sqrt(a * b)"},
    {"Arithmetic means: linear pitch average", "double/arithmetic 1", true, "DOUBLE", Factor::Enabled, "(a + b) / 2"},
    {"Harmonic means", "double/harmonic 1", true, "DOUBLE", Factor::Enabled, "2 * a * b / (a + b)"},
    {"Subcontrary to harmonic means", "double/subc_harmonic 1", true, "DOUBLE", Factor::Enabled, "(a^2 + b^2) / (a + b)"},
    {"Root mean square means", "double/rms 1", true, "DOUBLE", Factor::Enabled, "sqrt((a^2 + b^2) / 2)"},
    {"Root harmonic square means", "double/rhsm 1", true, "DOUBLE", Factor::Enabled, "sqrt(2 * a^2 * b^2 / (a^2 + b^2))"},
    {"First subcontrary to geometric means", "double/sub1_geometric", false, "DOUBLE", Factor::Two_Disabled,
     "((b - a) + sqrt((a - b)^2 + 4a^2)) / 2"},
    {"Second subcontrary to geometric means", "double/sub2_geometric", false, "DOUBLE", Factor::Two_Disabled,
     "((a - b) + sqrt((a - b)^2 + 4b^2)) / 2"},
    {"Logarithmic means", "double/logarithmic", false, "DOUBLE", Factor::Two_Disabled, "((b * log(a) + a * log(b)) / (a + b)"},
    {"Counterlogarithmic means", "double/counter_log", false, "DOUBLE", Factor::Two_Disabled,
     "((a * log(a) + b * log(b)) / (a + b)"},
    {"Mediants", "double/mediant", false, "DOUBLE", Factor::Two_Disabled, "(num(a) + num(b)) / (den(a) + den(b))"},
    {"Golden mediants", "double/golden", false, "DOUBLE", Factor::Two_Disabled,
     "(num(a) + phi * num(b)) / (den(a) + phi * den(b))"},
    {"Epimoric means", "double/epiden 1", true, "DOUBLE", Factor::Two_Disabled, "(2 * a * b - a - b) / (a + b - 2)"},
    {"Farey tree parent fractions", "extend/parents", false, "EXTEND/PARENTS", Factor::Disabled, "Only for rational pitches"},
    {"Farey tree child fractions", "extend/children", false, "EXTEND/CHILDREN", Factor::Disabled, "Only for rational pitches"},
    {"Farey tree parent and child fractions", "extend/parents/children", false, "EXTEND/PARENTS/CHILDREN", Factor::Disabled,
     "Only for rational pitches"},
}};

class Densify_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Factor_Label = nullptr;
    Gtk::SpinButton* Factor_Spin = nullptr;
    Gtk::ComboBoxText* Method_Combo = nullptr;
};

// The open dialog, or nullptr.
Densify_Dialog_Record* Densify_Dialog();

void Show_Dialog();
void Install();

namespace Callbacks {
// Submits the line of the chosen method (nothing for no method).
void Apply();
// Help subject, the factor's state and the formula follow the method.
void On_Method_Changed();
}  // namespace Callbacks

}  // namespace Densify_Dialog_Pkg
