// The text fields of the windows that take one number or pitch ("1.5", "3/2", "701.955"): where
// the user's locale writes decimals with a comma (its radix character, Os_Command::
// Decimal_Separator), a comma typed or pasted into such a field goes in as the point, as the spin
// buttons of decimals take it (gui/spin_input.hpp). The command line that the window composes
// from the field then carries the point, which every reader of numbers takes ("1,5" is no number
// there), and so does the history that keeps the line. A field that holds a vector of exponents
// (a "|") keeps its commas, which part the exponents. Fields of texts, names, patterns and lists
// (where a comma parts the items) are not marked and keep what is typed. GUI thread.
#pragma once

#include <gtkmm/entry.h>

namespace Number_Field {

// Marks Entry as a field of one number or pitch.
void Take_Decimal_Comma(Gtk::Entry& entry);
// Whether Entry is so marked.
bool Takes_Decimal_Comma(const Gtk::Entry& entry);

}  // namespace Number_Field
