// The "Calculate Equal Beating Linear Temperament" window (Tools > _Solve equal beating
// equation...): finds the generator g of a linear temperament of formal octave O in which the
// ratio r1, reached by N1 generator steps, and r2, reached by N2, beat at the rate ratio B
// (r2 : r1), or are equally mistuned, or one of them is pure. Each is approximated by
// t = g^N * O^m; the octave counts (m1, m2) come from the settings Solve_Beat_Oc1 and
// Solve_Beat_Oc2 when either is not 0, else from a search that makes the generators of the two
// pure ratios closest, the r1 one inside (0, O].
//
// The preview computes itself on every change of the formal octave, a ratio or a step count: the
// generators that make r1 ($2) and r2 ($3) pure, the equal-deviation generator ($1, with the name
// of a temperament of the list that has it) and the interval tempered out. An empty or 1/1
// formal octave, a ratio that does not read and a search that fails (a step count 0 with a ratio
// other than 1/1) clear the four labels and grey "_Show Beats"; a ratio in cents and both step
// counts 0 clear only the generator labels.
//
// The equal-beating polynomial x^s (q2 t2 - p2 - B (q1 t1 - p1)), s making every power
// non-negative, goes to POLYNOMIAL/SOLVE as queued answers (its degree as " 4", then each
// coefficient from the highest power down with 9 decimals), which stores its positive root in $0
// ("C_alculate", and "C_reate..." and "Horo_gram" while "_Beating ratio r2 : r1 above" is chosen);
// "Show _Polynomial" shows it in the polynomial window and "Show Pol_ynomial" the equal-deviation
// polynomial c x^(|N1|+|N2|) - d there ("Series_Dialog_Pkg.Show_Polynomial", the coefficients
// from the highest power down, integers as such). A ratio that is no exact ratio, an empty or
// 1/1 formal octave, a failed search and a polynomial of degree 0 report "Illegal parameter" and
// submit nothing; a pitch entry that does not read has shown its box and ends the action.
//
// Lines: "show/relative beats r2 r1", "multiply/relbeats r1 r2 B" ("," in B as "."),
// "copy/pitch <cents> 0" of the equal-deviation generator. "C_reate..." opens
// "Pyth_Dialog_Pkg.Set_Well_Formed" with the formal octave, the chosen memory ("$0" .. "$3"), the
// size (max (|N1|, |N2|) + 1 when that maximum is above 11, else empty: left alone) and the generators down;
// "Horo_gram" opens "Hora_Dialog_Pkg.Show_Horogram" with the sizes in octaves of the chosen memory
// and of the formal octave and " 0". The texts in use join the ratio history (shared by both
// combos) after each of these.
//
// Window registry: "Solve_Beat_Dialog_Pkg", no arguments. Kept for the run: the ratio history. No
// refresh routine, no settings written. GUI thread only.
#pragma once

#include <gtkmm/buttonbox.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "dialogs/dialog_base.hpp"
#include "foundation/rational_math_lib.hpp"
#include "model/pitches.hpp"

namespace Solve_Beat_Dialog_Pkg {

// Calculate_Button and Close_Button are the frame's.
class Solve_Beat_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::SpinButton* Steps2_Spin = nullptr;
    Gtk::SpinButton* Steps1_Spin = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Ratio1_Combo = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Ratio2_Combo = nullptr;
    Gtk::Entry* Ratio1_Entry = nullptr;
    Gtk::Entry* Ratio2_Entry = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::SpinButton* Beating_Spin = nullptr;
    Gtk::Button* Show_Beats_Button = nullptr;
    Gtk::Button* Beating_Polynomial_Button = nullptr;
    Gtk::Button* Invert_Button = nullptr;
    Gtk::Button* Multiply_Button = nullptr;
    Gtk::RadioButton* Pure_R1_Radio = nullptr;
    Gtk::RadioButton* Pure_R2_Radio = nullptr;
    Gtk::RadioButton* Equal_Deviation_Radio = nullptr;
    Gtk::RadioButton* Beating_Radio = nullptr;
    Gtk::Box* Deviation_Box = nullptr;
    Gtk::Button* Copy_Generator_Button = nullptr;
    Gtk::Button* Deviation_Polynomial_Button = nullptr;
    Gtk::Button* Create_Button = nullptr;
    Gtk::Button* Horogram_Button = nullptr;
    Gtk::Button* How_To_Button = nullptr;
    Gtk::Label* Generator1_Label = nullptr;
    Gtk::Label* Generator2_Label = nullptr;
    Gtk::Label* Deviation_Label = nullptr;
    Gtk::Label* Tempered_Label = nullptr;
};

// The open window, or nullptr.
Solve_Beat_Dialog_Record* Solve_Beat_Dialog();
// The history of both ratio combos; it outlives the window.
inline Hist_Combo_Pkg::History Ratio_History;

void Show_Dialog();
void Install();

namespace Callbacks {

enum class Polynomial_Kind { Equal_Beating, Equal_Deviation };

// The coefficients c(0) .. c(D) of a polynomial, c(k) that of x^k.
using Polynomial = std::vector<double>;

// The formal octave: 1/1 for an empty entry, else its pitch (Callback_Support::Get_Pitch, whose box
// has been shown when it raises SCALE_DESKTOP.PARAMETER_ERROR).
Pitches::Pitch Formal_Octave();
// The octave counts (m1, m2) of r1 and r2 for the step counts and the formal octave's size L
// (not 0). MATH_EXCEPTIONS.COMPUTE_ERROR when the search range cannot be formed.
std::pair<int32_t, int32_t> Find_Octave_Mapping(const Pitches::Pitch& r1, const Pitches::Pitch& r2, int32_t n1, int32_t n2,
                                                double l);
// The equal-beating and equal-deviation polynomials of exact ratios r1 = p1/q1 and r2 = p2/q2
// with the mapping, the beating ratio and the formal octave's ratio o.
Polynomial Equal_Beating_Polynomial(Rational_Math_Lib::Rational r1, Rational_Math_Lib::Rational r2, int32_t n1, int32_t n2,
                                    int32_t m1, int32_t m2, double b, double o);
Polynomial Equal_Deviation_Polynomial(Rational_Math_Lib::Rational r1, Rational_Math_Lib::Rational r2, int32_t n1, int32_t n2,
                                      int32_t m1, int32_t m2, double o);
// The coefficients from the highest power down, separated by blanks, after making the highest
// one positive and, when below 1, 1: integers as such, others with 9 decimals ("1 0 0 2 -8").
std::string Coefficient_Text(Polynomial c);

// The preview (the four result labels and pitch memories 1 to 3).
void Update_Results();
// The sensitivity of the actions from the step counts and the beating ratio.
void Update_Sensitivity();
// The ratio texts in use join the ratio history.
void Remember_Ratios();
// Builds the polynomial; Open: shows it in the polynomial window, else submits it to
// POLYNOMIAL/SOLVE. False when nothing was submitted or opened.
bool Make_Polynomial(bool open, Polynomial_Kind kind);

void On_Calculate();
void On_Show_Beats();
void On_Invert();
void On_Multiply();
void On_Copy_Generator();
void On_Deviation_Polynomial();
void On_Beating_Polynomial();
void On_Create();
void On_Horogram();
void On_How_To();

}  // namespace Callbacks

}  // namespace Solve_Beat_Dialog_Pkg
