// The "New Scale by Interval Pattern" window: a scale from a step pattern of one character per
// step ("a a b a a a b"), one size per distinct symbol and a formal octave. Sizes are relative
// numbers that divide the formal octave in proportion, cents, or given intervals; in cents and
// given values the size of the highest symbol is derived from the formal octave. Relative and
// cents queue the formal octave and the sizes in ascending order of their symbols' codes and
// submit "mode/factor" with the pattern as step numbers (" 65 65 66" for "aab"); given values
// queue the number of steps and each step's interval and submit "input/interval"; then "show
// scale". While the user types, the window counts the tones, tells Myhill's property, repeating
// blocks and symmetry, and keeps each symbol's size when the pattern changes; the "Rewrite
// Pattern" frame rewrites it by parallel find and replace. The computing half is
// analysis/interval_pattern.hpp; this is the window.
//
// Apply refuses (nothing is queued, the window stays open on OK) while an error shows in red: a
// pattern longer than the scale capacity ("Overflow in scale size"), a step list longer than
// MODE/FACTOR takes on one line or, in given values, more steps than the answer queue holds
// ("Pattern too long"), more distinct symbols than the rows ("Too many different symbols,
// maximum is 31"), a character beyond the program's 8-bit text ("Illegal pattern"), relative
// sizes summing to 0 or less, or cents of the other steps exceeding the formal octave ("Step
// sizes exceed the formal octave"). Apply is the default button: Enter in the formal octave, a
// size or a value applies and keeps the window open. With "Apply imm_ediate" ticked, every edit
// of the pattern and every size change applies at once (without history entries).
//
// Settings: Interval_Pattern_Max_Symbols (the rows, default 31, at least 3, read once a run),
// Interval_Pattern_Step_Increment (1.0) and Interval_Pattern_Spin_Digits (8), read each time the
// window is built, and Interval_Pattern_Dialog_Size (600 550), the stored size.
//
// Window registry: "Pattern_Dialog_Pkg", optionally two arguments: a pattern that replaces the
// text of the pattern entry, then a formal octave that replaces the octave entry's (the New ET
// Mode window hands its mode so). Kept for the run: the size mode, the Apply-immediately state,
// the pattern history and the history that the Find and Replace entries share. GUI thread only.
#pragma once

#include <gtkmm/adjustment.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <vector>

#include "analysis/interval_pattern.hpp"
#include "dialogs/dialog_base.hpp"

namespace Pattern_Dialog_Pkg {

enum class Size_Modes { Relative, In_Cents, Given_Values };

class Pattern_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::Button* Get_From_Scale_Button = nullptr;
    Gtk::Button* Paste_Button = nullptr;
    Gtk::Button* Reverse_Button = nullptr;
    Gtk::Button* Swap_Button = nullptr;
    Gtk::CheckButton* Apply_Immediately_Check = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Pattern_Combo = nullptr;
    Gtk::Entry* Pattern_Entry = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Label* Status_Label = nullptr;
    Gtk::Label* Myhill_Label = nullptr;
    Gtk::Label* Symmetry_Label = nullptr;
    Gtk::Label* Sum_Label = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Find_Combo = nullptr;
    Gtk::Entry* Find_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Replace_Combo = nullptr;
    Gtk::Entry* Replace_Entry = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Find_And_Replace_Button = nullptr;
    Gtk::Box* Size_Buttons = nullptr;
    Gtk::Button* Get_From_Scale_1_Button = nullptr;
    Gtk::Button* Multiply_Button = nullptr;
    Gtk::Button* Divide_Button = nullptr;
    Gtk::Button* Add_One_Button = nullptr;
    Gtk::Button* Subtract_One_Button = nullptr;
    Gtk::Label* Sizes_Frame_Label = nullptr;
    Gtk::RadioButton* Relative_Radio = nullptr;
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::RadioButton* Given_Radio = nullptr;
    Gtk::Button* Fit_Mode_Button = nullptr;
    Gtk::Button* Fit_Keys_Button = nullptr;
    // One element of each a size row, rows 0 .. Max_Symbols - 1. A row is made when a pattern
    // first has that many symbols (Ensure_Size_Rows): the window opens with none, as an empty
    // pattern shows none, and most patterns need few of the rows.
    Gtk::Grid* Size_Rows = nullptr;
    double Size_Step = 1.0;  // the spin buttons' step and decimals, read when the window was built
    int Size_Digits = 8;
    std::vector<Gtk::Label*> Symbol_Labels;
    std::vector<Gtk::SpinButton*> Size_Spins;
    std::vector<Glib::RefPtr<Gtk::Adjustment>> Size_Adjustments;
    std::vector<Gtk::Entry*> Value_Entries;
};

// The open window, or nullptr.
Pattern_Dialog_Record* Pattern_Dialog();

// Kept for the run.
inline Size_Modes Size_Mode = Size_Modes::Relative;
inline bool Apply_Immediately = false;
inline Hist_Combo_Pkg::History Pattern_History;
inline Hist_Combo_Pkg::History Rewrite_History;

// The number of size rows: Interval_Pattern_Max_Symbols, read on the first call of the run.
int Max_Symbols();
// The decimals of the sizes, of the sum and of the values the window writes (read when built).
int Spin_Digits();
// Makes the size rows up to Count (at most Max_Symbols), hidden, with their handlers.
void Ensure_Size_Rows(Pattern_Dialog_Record& dialog, int count);

void Show_Dialog();
// Show_Dialog, then the first argument (when given) becomes the pattern, the second the formal
// octave.
void Show_With_Pattern(const Window_Registry::Arguments& arguments);
void Install();

namespace Callbacks {
// The pattern last analysed: its rows and properties (Symbol_Count 0 while too many symbols).
inline Interval_Pattern::Shape Current_Shape;

// Composes and submits the command; False when it refused (an error is on display). With
// Remember the pattern and rewrite histories take the texts after a command that succeeded.
bool Apply(bool remember);
// Re-reads the pattern: with Reset_Symbols the rows are assigned and preset anew and the
// properties recomputed; without, only the count, the sum and the derived size.
void Analyse(bool reset_symbols);
void On_Pattern_Changed();
void On_Size_Changed(int row);
void On_Value_Changed();
void On_Apply_Immediately_Toggled();
void On_Size_Mode_Toggled();
void On_Get_From_Scale();
void On_Paste();
void On_Reverse();
void On_Rewrite();
void On_Clear_Rewrite();
void On_Get_From_Scale_1();
void On_Swap_Sizes();
void On_Multiply_By_Memory();
void On_Divide_By_Memory();
void On_Add_One();
void On_Subtract_One();
}  // namespace Callbacks

}  // namespace Pattern_Dialog_Pkg
