// The fields that the hobbit and dwarf dialogs share: the scale size, the formal octave (period),
// the prime limit, the val with its history and the second-best elements. The dialog itself
// works out the division's patent val (one element per prime up to the limit, each the nearest
// whole number of steps, as Harmonicity::Val_Search writes it: "<12 19 28|") and the next best
// element of each prime; the val may be edited, and OK and Apply stay sensitive only while it has
// exactly one element per prime up to the limit. A limit that is no whole number of at least 1,
// or no prime of the prime table, makes them insensitive. The commands ask for the limit and the
// val's elements in prompts: Queue_Answers queues them in that order.
//
// A val is typed with or without its "<" and "|"; its elements are separated by blanks, ":",
// ",", line feeds or tabs. GUI thread only.
#pragma once

#include <gtkmm/button.h>
#include <gtkmm/grid.h>
#include <gtkmm/label.h>
#include <gtkmm/spinbutton.h>

#include <optional>
#include <string>
#include <string_view>

#include "gui/hist_combo.hpp"

namespace Val_Fields {

struct Widgets {
    Gtk::SpinButton* Size_Spin = nullptr;
    Gtk::Entry* Octave_Entry = nullptr;
    Gtk::Entry* Limit_Entry = nullptr;
    Hist_Combo_Pkg::Hist_Combo_Record* Val_Combo = nullptr;
    Gtk::Entry* Val_Entry = nullptr;
    Gtk::Label* Second_Best_Label = nullptr;
};

// Rows 0 to 4 of the table: "Scale si_ze:" (1 .. Max_Scale_Size, 12) with "tones"; "Formal
// octa_ve (period):", an octave combo (the prime form, "2", with Integer_Period, else the octave
// form, "2/1") with the tooltip; "Prime _limit:", the prime combo holding the current prime limit;
// "_Val:", the history combo on the list; "2nd best elements:". Connects no handler.
void Build_Rows(Widgets& widgets, Gtk::Grid& table, Hist_Combo_Pkg::History& history, bool integer_period,
                std::string_view octave_tooltip);

// The patent val of the size spin's division of a period of that many octaves, up to the
// limit's text, into the val entry, and its second-best elements into the label; both empty when
// the period is unknown (nullopt), the limit is no whole number of at least 1 or the search
// overflows. Gives the second-best elements, or nullopt.
std::optional<std::string> Show_Vals(Widgets& widgets, std::optional<double> period_octaves);

// The val without its trailing "|" and then its leading "<".
std::string Elements(std::string_view val);
// True when the val entry has one element per prime up to the limit (a limit of at least 1 that
// is a prime of the prime table).
bool Val_Fits(const Widgets& widgets);
// OK and Apply sensitive exactly when Val_Fits.
void Check_Val(const Widgets& widgets, Gtk::Button& ok, Gtk::Button& apply);
// Queues the limit's text (also when empty), then each element of the val.
void Queue_Answers(std::string_view limit, std::string_view val);

}  // namespace Val_Fields
