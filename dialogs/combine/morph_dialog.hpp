// The "Morph" window (Combine > M_orph...): a proportional average, degree by degree, of the
// current scale and a scale memory by one of eight methods, one line each (the factor as the
// spin button shows it, a decimal comma sent as a point):
//   Geometric means: logarithmic pitch average   "morph/geometric <memory> <factor>"
//   Arithmetic means: linear pitch average       "morph/arithmetic <memory> <factor>"
//   Subcontrary to harmonic means                "morph/subc_harmonic <memory> <factor>"
//   Root mean square (RMS) means                 "morph/rms <memory> <factor>"
//   Root harmonic square (RHSM) means            "morph/rhsm <memory> <factor>"
//   Geometric means most equal average           "morph/egalize <memory>"     no factor
//   Mode steps addition                          "morph/mode <memory>"        no factor
//   Mode steps subtraction                       "morph/anti_mode <memory>"   no factor
// No success test, history or follow-up; the factor is kept for the run and starts the next
// window.
//
// Slider mode ("Use _slider and show result in List of Chords"): the factor's range becomes
// Morph_Dialog_Lower to Morph_Dialog_Upper (settings, default -1.0 and 2.0; the factor moved into
// it), the List of Chords player opens, and every change of the factor, the memory or the method
// hands the averaged scale to the player (Chord_Play_Hooks::Set_Chord) without a command and
// without changing any scale; a method without a factor gives way to the geometric mean. While a
// mouse button holds the slider the averaging waits for its release. A factor at which a degree
// cannot be averaged hands nothing. Leaving slider mode restores the range -1.0 to 10000.0 and
// lets the player rebuild its own chord (Chord_Play_Hooks::Refresh_From_Spins).
//
// The status line "size: 12 tones, current scale: 7" turns red when both are empty. Refresh:
// "Morph_Dialog_Pkg.Callbacks.Update" (scale group): the status line and the preview. The width
// is stored under Morph_Dialog_Size (default 500).
//
// Window registry: "Morph_Dialog_Pkg", no arguments; it opens "Chord_Play_Dialog_Pkg" with "1".
// GUI thread only.
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/scale.h>
#include <gtkmm/spinbutton.h>

#include <array>
#include <string_view>

#include "construct/scale_manipulations.hpp"
#include "dialogs/dialog_base.hpp"

namespace Morph_Dialog_Pkg {

class Morph_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::SpinButton* With_Spin = nullptr;
    Gtk::SpinButton* Factor_Spin = nullptr;
    Gtk::Label* Size_Label = nullptr;
    Gtk::ComboBoxText* Method_Combo = nullptr;
    Gtk::CheckButton* Slider_Check = nullptr;
    Gtk::Scale* Slider = nullptr;
    // True while a mouse button holds the slider.
    bool Slider_Held = false;
};

// The methods in the order of the method combo: its text (English), the line's verb, whether the
// line carries the factor, and the mean of the preview.
struct Method {
    std::string_view text;
    std::string_view verb;
    bool with_factor;
    Scale_Manipulations::Morph_Kind mean;
};
using Mean_Kind = Scale_Manipulations::Morph_Kind;
inline constexpr std::array<Method, 8> Methods = {{
    {"Geometric means: logarithmic pitch average", "morph/geometric", true, Mean_Kind::Logarithmic},
    {"Arithmetic means: linear pitch average", "morph/arithmetic", true, Mean_Kind::Arithmetic},
    {"Subcontrary to harmonic means", "morph/subc_harmonic", true, Mean_Kind::Contraharmonic},
    {"Root mean square (RMS) means", "morph/rms", true, Mean_Kind::Rms},
    {"Root harmonic square (RHSM) means", "morph/rhsm", true, Mean_Kind::Rhsm},
    {"Geometric means most equal average", "morph/egalize", false, Mean_Kind::Logarithmic},
    {"Mode steps addition", "morph/mode", false, Mean_Kind::Logarithmic},
    {"Mode steps subtraction", "morph/anti_mode", false, Mean_Kind::Logarithmic},
}};

// The open window, or nullptr.
Morph_Dialog_Record* Morph_Dialog();
// The adjustment of the factor spin button and the slider, made anew with each window.
inline Glib::RefPtr<Gtk::Adjustment> Factor_Adjustment;
// The factor of the last line sent; a new window starts with it.
inline double Last_Factor = 0.5;
// The factor's range outside slider mode.
inline constexpr double Lowest_Factor = -1.0;
inline constexpr double Highest_Factor = 10000.0;

void Show_Dialog();
// Registers the window and its refresh routine.
void Install();

namespace Callbacks {
void Apply();
// The status line, then Update_Preview.
void Update();
// In slider mode: the averaged scale to the List of Chords player.
void Update_Preview();
void On_Method_Changed();
void On_Slider_Toggled();
}  // namespace Callbacks

}  // namespace Morph_Dialog_Pkg
