// An entry's completion whose list goes in when the entry's text first changes. While a
// completion has a list, the toolkit realizes the list of the completion's popup and measures
// its rows each time the entry is laid out, the first frame of its window included, though the
// popup shows only once the user changes the text. The completion itself is made and attached
// at once: it follows every change of the text from the first on, and meets its list there
// before it looks for matches. GUI thread only.
#pragma once

#include <gtkmm/entry.h>
#include <gtkmm/entrycompletion.h>
#include <gtkmm/treemodel.h>

#include <functional>

namespace Late_Completion {

// Gives Entry a new completion of the texts in Text_Column of Model; Model goes into it at the
// entry's first change of text (at once when the entry holds a text already). The completion,
// for its other settings.
Glib::RefPtr<Gtk::EntryCompletion> Attach(Gtk::Entry& entry, const Glib::RefPtr<Gtk::TreeModel>& model, int text_column);

// Gives Entry an inline completion of the texts in Text_Column of the model that Model gives,
// made when the entry first takes the keyboard focus (given it, clicked, reached by the
// keyboard, or its window made active with the focus on it): the entry cannot be typed in
// before. Set_Up, when given, sets the new completion up further before it is attached.
void On_First_Focus(Gtk::Entry& entry, std::function<Glib::RefPtr<Gtk::TreeModel>()> model, int text_column,
                    std::function<void(const Glib::RefPtr<Gtk::EntryCompletion>&)> set_up = {});

}  // namespace Late_Completion
