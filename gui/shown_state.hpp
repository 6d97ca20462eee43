// What an open window shows of the program's state (a setting, the current scale, the size of a
// scale memory, a value the window derives from them) kept up to date while the window is open, so
// that one state is shown wherever it shows and a window's OK, which sends its fields, keeps what
// was changed elsewhere (by a typed command, the toolbar's menu, another window).
//
// A window registers each such widget with Follow, naming the widget's source: a function that
// gives the value the widget shows for the program's state now (the value the window puts there
// when it is built). Follow sets the widget from its source at once; Refresh sets it again from its
// source whenever the source gives another value, until the widget is destroyed:
// - a field (entry, spin button, check or radio button, drop-down) follows its source only while
//   it holds the value Refresh (or Follow) last gave it, or the value its source gave at the last
//   Refresh (the program's value then): a value the user has typed or chosen stays, and the field
//   follows again once it holds one of those. A window that sets a followed field itself (one
//   field derived from another) says so with Set_By_Window, so that its value counts as given,
//   not as typed;
// - a label always follows.
// Setting a widget runs its handlers as the user's change would (a check's "toggled", a field's
// "changed"): a window's handler that acts on such a change acts on the value the program holds
// already. A source that fails (raises) leaves its widget as it is.
//
// Refresh runs at the end of every refresh of the open windows (Globals::Refresh_Open_Dialogs,
// after every command and after a window's change of the scale) and after the program's own
// changes that run no command (the toolbar's menu, the View menu's toolbar switch). GUI thread
// only.
#pragma once

#include <gtkmm/combobox.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/spinbutton.h>
#include <gtkmm/togglebutton.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Shown_State {

// Texts are UTF-8, as the widgets hold them.
void Follow(Gtk::Entry& entry, std::function<std::string()> source);
void Follow(Gtk::SpinButton& spin, std::function<double()> source);
void Follow(Gtk::Label& label, std::function<std::string()> source);
void Follow(Gtk::ToggleButton& toggle, std::function<bool()> source);
// The drop-down's active row (-1: none).
void Follow(Gtk::ComboBox& combo, std::function<int()> source);
// A group of radio buttons as one field: the index of the active one in Buttons.
void Follow(std::vector<Gtk::RadioButton*> buttons, std::function<int()> source);

// The followed field's present value is the window's own (set by the window from another
// field), not typed: it follows its source again from here on.
void Set_By_Window(Gtk::Widget& widget);

// Every followed widget set from its source where it follows and the source gives another value.
void Refresh();

// The followed widgets alive, and whether the widget is one of them (tests).
std::size_t Followed_Count();
bool Is_Followed(const Gtk::Widget& widget);

}  // namespace Shown_State
