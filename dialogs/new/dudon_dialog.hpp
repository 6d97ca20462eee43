// The "New Dudon Scale" dialog: the Dudon scale of one or more commas (or other rational
// intervals), for several the merged scales of each. OK and Apply submit "cps/dudon " followed
// by the entry's text as typed. Only after it reported nothing: the text goes into the history,
// then "normalize" and "discard/smallest" (the comma, or the smallest of the commas, leaves the
// scale) as chosen, and "show scale". After a failure
// nothing more runs, so the scale the user had stays as it was. Ticking "_Discard the comma"
// ticks the normalize check too. The popdown offers the superparticular commas of at least 22/21
// whose largest prime is 5 to 31, by that prime and ascending.
//
// Window registry: "Dudon_Dialog_Pkg", no arguments. Kept for the run: the comma history and the
// two checks (normalize as last applied, discard as last toggled). GUI thread only.
#pragma once

#include <cstdint>

#include "dialogs/dialog_base.hpp"

namespace Dudon_Dialog_Pkg {

class Dudon_Dialog_Record : public Dialog_Base::Dialog_Window {
public:
    Hist_Combo_Pkg::Hist_Combo_Record* Comma_Combo = nullptr;
    Gtk::Entry* Comma_Entry = nullptr;
    Gtk::CheckButton* Normalize_Check = nullptr;
    Gtk::CheckButton* Discard_Check = nullptr;
};

// The open dialog, or nullptr.
Dudon_Dialog_Record* Dudon_Dialog();
inline Hist_Combo_Pkg::History Dudon_Comma_History;
inline bool Dudon_Normalize = false;
inline bool Dudon_Discard = false;

// Adds to Dudon_Comma_History, just before its last (empty) row and unless it holds them, the
// superparticular ratios (n+1)/n with n of at least 21 whose largest prime factor is P, in
// ascending order ("25/24", "81/80" for 5).
void Add_Default_Commas(int32_t p);
void Show_Dialog();
void Install();

namespace Callbacks {
void Apply();
void On_Discard_Toggled();
}  // namespace Callbacks

}  // namespace Dudon_Dialog_Pkg
