/*
 * Keeps a combo's drop-down in step with the caller's history list. A change goes into the list
 * first, and Show_List then rebuilds the rows from it. Remember_Entry runs through Add_To_History
 * into Set_History, while Reset_History calls Show_List directly.
 */
#include "gui/hist_combo.hpp"

namespace Hist_Combo_Pkg {

namespace {

void Show_List(Hist_Combo_Record& combo, const History& list) {
    combo.remove_all();
    for (const std::string& item : list) combo.append(item);
}

}  // namespace

Hist_Combo_Record* Gtk_New(History& list) {
    auto* combo = Gtk::manage(new Hist_Combo_Record());
    Gtk::Entry& entry = combo->Entry();
    entry.set_name("edit");
    entry.set_text("");
    entry.set_activates_default(true);
    entry.grab_focus();
    Set_History(*combo, list);
    return combo;
}

void Set_History(Hist_Combo_Record& combo, History& list) {
    // Copied before the rows are rebuilt and put back afterwards, so the typed text survives.
    const Glib::ustring text = combo.Entry().get_text();
    if (list.empty()) list.emplace_back();
    Show_List(combo, list);
    combo.Entry().set_text(text);
}

void Add_To_History(std::string_view text, Hist_Combo_Record& combo, History& list) {
    // A text held already is not moved to the front.
    if (Contains(list, text)) return;
    list.emplace(list.begin(), text);
    Set_History(combo, list);
}

void Remember_Entry(Hist_Combo_Record& combo, History& list) {
    Add_To_History(combo.Entry().get_text().raw(), combo, list);
}

void Reset_History(Hist_Combo_Record& combo, History& list) {
    Clear_History(list);
    Show_List(combo, list);
}

}  // namespace Hist_Combo_Pkg
