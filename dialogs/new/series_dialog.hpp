// The recurrent series and polynomial window: a scale from a linear recurrence (each term a fixed
// combination of the terms before it, from given initial values) or from a polynomial evaluated
// at the degree numbers 1, 2, 3 ... Both are POLYNOMIAL: OK and Apply queue its answers (the
// scale size, the order, each coefficient, then each initial value or, for a polynomial, one
// empty answer) and submit "polynomial" with "/series" for a recurrence and "/logarithmic" or
// "/cents" for the value kind. After a command that reported no error, warning or cancellation:
// the texts go into their histories, then "delete 0", "normalize" or else "unique" as chosen, and
// "show scale"; after one that did, none of them. "Find Polynomial _Root" queues the
// characteristic polynomial for "polynomial/solve"; "Sho_w Convergents" then lists the
// convergents of the root. The title follows the kind.
//
// The coefficient list offers the entries of "series.par" in the home directory (Read_Series),
// with completion by their names. A line there is one entry, read whole: the coefficients,
// optionally followed by names in parentheses separated by commas; "!" lines are comments; with
// the setting Series_Dialog_Coef_Excl, lines containing "PO)" (the pure-octave entries) are left
// out. An unreadable file gives the single entry "1 1 1 (Fibonacci)".
//
// Window registry: "Series_Dialog_Pkg", no arguments; and the service
// "Series_Dialog_Pkg.Show_Polynomial" (one argument, a coefficient text), which the beat-solving
// window uses: it sets Polynomial_Kind, opens this window, makes "_Linear values" active and
// writes the text into the coefficient entry. Stored: the width Series_Dialog_Size and the
// position Series_Dialog_Pos. Kept for the run: the kind and the three checks as last applied
// and the two histories. GUI thread only.
#pragma once

#include <gtkmm/entrycompletion.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_base.hpp"

namespace Series_Dialog_Pkg {

class Series_Dialog_Record : public Dialog_Base::Top_Level_Window {
public:
    Gtk::SpinButton* Size_Spin = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Coefficient_Combo = nullptr;
    Gtk::Entry* Coefficient_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Initial_Combo = nullptr;
    Gtk::Entry* Initial_Entry = nullptr;
    Gtk::Button* Clear_Button = nullptr;
    Gtk::Button* Random_Button = nullptr;
    Gtk::Button* Random_Increasing_Button = nullptr;
    Gtk::Label* Order_Label = nullptr;
    Gtk::Label* Values_Label = nullptr;
    Gtk::RadioButton* Linear_Radio = nullptr;
    Gtk::RadioButton* Logarithmic_Radio = nullptr;
    Gtk::RadioButton* Cents_Radio = nullptr;
    Gtk::RadioButton* Series_Radio = nullptr;
    Gtk::RadioButton* Polynomial_Radio = nullptr;
    Gtk::CheckButton* Delete_Unison_Check = nullptr;
    Gtk::CheckButton* Unique_Check = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    Gtk::Button* Find_Root_Button = nullptr;
    Gtk::Button* Convergents_Button = nullptr;
    Glib::RefPtr<Gtk::EntryCompletion> Completion;
};

// The open window, or nullptr.
Series_Dialog_Record* Series_Dialog();

// The kind last applied (True: polynomial); set before opening to open in that kind.
inline bool Polynomial_Kind = false;
inline bool Delete_Unison = true;
inline bool Remove_Duplicates = false;
inline bool Normalize_Result = false;
inline Hist_Combo_Pkg::History Coefficient_History;
inline Hist_Combo_Pkg::History Initial_History;

// One entry of the recurrence list: the whole line, and the completion keys of its names (for
// "1 1 1 (Fibonacci, Lucas)": "Fibonacci, Lucas" and "Lucas").
struct Series_Entry {
    std::string line;
    std::vector<std::string> keys;
};
// The completion keys of a line: the text after its first "(" (the whole line without one) up to
// the next ")", split at every ","; each key runs from its piece to the end of that text, with
// leading blanks removed. No ")": no keys.
std::vector<std::string> Completion_Keys(std::string_view line);
// The entries of the file, each line whole (LF or CR LF ends), empty and "!" lines skipped and,
// with Exclude_Pure_Octaves, every line containing "PO)"; nothing when it cannot be read.
std::optional<std::vector<Series_Entry>> Read_Series(const std::string& file, bool exclude_pure_octaves);

void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void Refresh_Kind();
// Low 0: non-decreasing values ("Ran_dom"); Low 1: increasing ("Random _Increasing").
void Fill_Random(int low);
// True when it submitted "polynomial/solve".
bool Find_Root();
void On_Show_Convergents();
void On_Clear();
}  // namespace Callbacks

}  // namespace Series_Dialog_Pkg
