// The play pattern of the players and its chooser: a drop-down list of the patterns' names (the
// row "Repeat" only when the window asks for it), with a hover text that explains them.
#pragma once

#include <gtkmm/comboboxtext.h>

#include <string_view>

namespace Play_Optionmenu_Pkg {

enum class Play_Mode { ASC, DESC, ASC_DESC, PLAIN, RANDOM, RANDOM_CHANGE, RANDOM_CHANGE2, REPEAT, OFF };

// A new chooser (managed) with no row chosen. Without the repeat row "Off" is row 7, with it 8.
Gtk::ComboBoxText* Gtk_New(bool with_repeat);
// The mode of a row of a chooser made with or without the repeat row.
Play_Mode Mode_Of_Row(int row, bool with_repeat);
// "Select mode:" and the seven explained patterns, one a line; after the translated Extra and an
// empty line when Extra is not empty.
void Set_Mode_Tooltip(Gtk::Widget& widget, std::string_view extra);

}  // namespace Play_Optionmenu_Pkg
