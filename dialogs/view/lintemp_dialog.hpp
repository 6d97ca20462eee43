// The "List of Regular Temperaments" window: searches the catalogue of named linear temperaments
// ("lintemp.par") and the list of higher-rank temperaments ("rankntemp.par" of the home
// directory) by name, generator, period, maximal evenness, step counts and pure-octave
// generator. Each search is a command whose output goes to the main window: "lineartemp/all_show"
// and then "directory/find" with the quoted path of "rankntemp.par" (name),
// "lineartemp/nearest", "lineartemp/period_show", "lineartemp/me_show", "lineartemp/steps_show"
// (exactly two counts) and "lineartemp/po_nearest"; an empty text runs nothing. Enter and the
// entry's search icon run the same search. The searched texts join their histories (not the
// period's) whether or not the command succeeded. "All _Rank-N" types "rankntemp.par" (quoted
// path) and raises the main window.
//
// The name list for completion: the first word of each catalogue name and the word after its
// comma, the name of each line of "rankntemp.par" (lintemp_names.hpp) and eight fixed names,
// sorted, each once. A missing or empty catalogue puts a red warning into the frame's label; a
// missing "rankntemp.par" only gives no names.
//
// Window registry: "Lintemp_Dialog_Pkg" with up to three arguments: "true" when the New Linear
// Temperament window opens it (that window becomes its parent; "false" or none: the main
// window), then the period and the generator written into the period and generator rows (also
// when the window was open already, which is then only presented). Kept for the run: the four
// histories. No settings. GUI thread only.
#pragma once

#include "dialogs/dialog_base.hpp"
#include "dialogs/view/lintemp_names.hpp"

namespace Lintemp_Dialog_Pkg {

class Lintemp_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Gtk::Label* Frame_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Name_Combo = nullptr;
    Gtk::Entry* Name_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Generator_Combo = nullptr;
    Gtk::Entry* Generator_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Evenness_Combo = nullptr;
    Gtk::Entry* Evenness_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Steps_Combo = nullptr;
    Gtk::Entry* Steps_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Po_Generator_Combo = nullptr;
    Gtk::Entry* Po_Generator_Entry = nullptr;
    Gtk::Entry* Period_Entry = nullptr;
    Gtk::Button* Rank_N_Button = nullptr;
    // The list buttons of rows 0 to 3.
    Gtk::Button* By_Name_Button = nullptr;
    Gtk::Button* By_Generator_Button = nullptr;
    Gtk::Button* By_Period_Button = nullptr;
    Gtk::Button* By_Evenness_Button = nullptr;
};

inline Hist_Combo_Pkg::History Name_History;
inline Hist_Combo_Pkg::History Generator_History;
inline Hist_Combo_Pkg::History Evenness_History;
inline Hist_Combo_Pkg::History Steps_History;

// The open window, or nullptr.
Lintemp_Dialog_Record* Lintemp_Dialog();
// Opens the window transient for the parent (nullptr: the main window), or presents it.
void Show_Dialog(Gtk::Window* parent);
// The names of the two catalogues and the fixed names, into Name_History.
void Fill_Name_History();
void Install();

namespace Callbacks {
void On_Rank_N_Clicked();
void On_Name_Search();
void On_Generator_Search();
void On_Period_Search();
void On_Evenness_Search();
void On_Steps_Search();
void On_Po_Generator_Search();
}  // namespace Callbacks

}  // namespace Lintemp_Dialog_Pkg
