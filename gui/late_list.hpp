// A drop-down list whose rows go into its combo box only when the drop-down first opens. A
// combo box makes a menu item for every row of its list as soon as it has the list (its
// drop-down menu is built whole), which for a long list (the notation systems, the octaves and
// primes) is a good part of the first frame of every window that holds such a field, though
// few users ever open the drop-down. The rows stay in the caller's list meanwhile; the arrow
// stays sensitive while the combo has no list yet. GUI thread only.
#pragma once

#include <gtkmm/combobox.h>
#include <gtkmm/treemodel.h>

#include <functional>

namespace Late_List {

// When the drop-down of Combo first opens (a click on its arrow, Alt+Down, Space on a combo
// without an entry, or a program's popup), List's model goes into the combo before the
// drop-down is sized and shown: for a click, at the press on the arrow, before the combo's own
// handler of the press opens its menu. The combo must outlive nothing of List but itself.
void On_First_Popup(Gtk::ComboBox& combo, std::function<Glib::RefPtr<Gtk::TreeModel>()> list);

}  // namespace Late_List
