// The "New Euler-Fokker Genus" window: the genus of a list of primary intervals, one per
// dimension, each up to its multiplicity (or, for the corner kind, every product up to one upper
// bound), with an optional formal octave; normal, lower-triangle or corner kind. While the user
// types, the preview counts the tones and the degree of the normal genus; OK, Apply, "_Show
// Lattice" and "_2D Play" stay insensitive until the counts agree (as many multiplicities as
// intervals, or one bound) and the octave field holds at most one item.
//
// Applying queues the answers of EULERFOKKER (the number of intervals with its leading blank;
// per interval the interval and, except for the corner kind, its multiplicity, an empty answer
// when the multiplicities have run out; for the corner kind the bound; then the formal octave)
// and submits "eulerfokker", "eulerfokker/triangle" or "eulerfokker/corner". Only after a
// command that reported no error: the three entries go into their histories (the second into the
// bound history for the corner kind, else the multiplicity history), then "normalize" with the
// first interval when the octave was empty or "normalize %n" otherwise, as chosen, and
// "show scale". "_Show Lattice" then runs "lattice" with the intervals; "_2D Play" opens the 2D
// lattice player on the first two intervals. "All _Rank-N" runs TYPE on the home directory's
// "rankntemp.par", whose data lines the interval history offers (each line whole).
//
// Window registry: "Efg_Dialog_Pkg", no arguments. It opens "Lat_Play_Dialog_Pkg" with the two
// factors as texts (the second "1/1" for one interval). Kept for the run: the four histories and
// the normalize check as last applied; across runs the window's width, the setting
// "Euler_Fokker_Dialog_Size". GUI thread only.
#pragma once

#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>

#include <string>

#include "dialogs/dialog_base.hpp"

namespace Efg_Dialog_Pkg {

class Efg_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Label* Second_Label = nullptr;
    Gtk::Label* Octave_Hint_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Intervals_Combo = nullptr;
    Gtk::Entry* Intervals_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Second_Combo = nullptr;
    Gtk::Entry* Second_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Octave_Combo = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Label* Tones_Label = nullptr;
    Gtk::Label* Degree_Label = nullptr;
    Gtk::RadioButton* Normal_Radio = nullptr;
    Gtk::RadioButton* Triangle_Radio = nullptr;
    Gtk::RadioButton* Corner_Radio = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    Gtk::Button* Lattice_Button = nullptr;
    Gtk::Button* Play_2D_Button = nullptr;
    Gtk::Button* Rank_N_Button = nullptr;
};

// The open dialog, or nullptr.
Efg_Dialog_Record* Efg_Dialog();
inline Hist_Combo_Pkg::History Efg_Intervals_History;
inline Hist_Combo_Pkg::History Efg_Multiplicity_History;
inline Hist_Combo_Pkg::History Efg_Bound_History;
inline Hist_Combo_Pkg::History Efg_Octave_History;
inline bool Efg_Normalize = false;

// The window's stored width and its default.
inline constexpr std::string_view Size_Key = "Euler_Fokker_Dialog_Size";
inline constexpr int Default_Width = 600;

// The preview of the normal genus: the number of tones and the degree of the multiplicities'
// text (plain items), Octaves items of formal octave and the normalize option; (1 - correction, 0)
// when an item is no integer or a product or sum leaves 32 bits. The tones lose one when there is
// no octave and no normalizing.
struct Genus_Size {
    int64_t Tones;
    int64_t Degree;
};
Genus_Size Count_Genus(std::string_view multiplicities, int octaves, bool normalize);

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void Update_Info();
void Kind_Changed();
std::string Primary_Intervals_Text();
void On_Show_Lattice();
void On_Play_2D();
}  // namespace Callbacks

}  // namespace Efg_Dialog_Pkg
