/*
 * Builds an entry field that takes a generator and its period, either from a drop-down list or by
 * completing a typed temperament name. Two list stores, filled together on first request and
 * shared by later fields, feed the combo and its entry's completion. Both use the same three text
 * columns, but in a different order: generator, period, name in the drop-down and name, generator,
 * period in the completion. A completed name therefore has to be turned into a generator by the
 * match handler, while a drop-down choice puts the generator into the entry directly and leaves
 * its period to be read from the active row.
 */
#include "gui/fifth_entry.hpp"

#include <gtkmm/cellrenderertext.h>

#include "analysis/lintemps.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/number_field.hpp"
#include "interpreter/scale_win_interface.hpp"

namespace Fifth_Entry_Pkg {

namespace {

struct Shared_Lists {
    Glib::RefPtr<Gtk::ListStore> drop_down;
    Glib::RefPtr<Gtk::ListStore> completion;
};

// The stores start out null, and a null store is what makes the list getters below build them.
Shared_Lists& Lists() {
    static Shared_Lists lists;
    return lists;
}

void Add(const Glib::RefPtr<Gtk::ListStore>& list, const std::string& a, const std::string& b = {}, const std::string& c = {}) {
    const Gtk::TreeModel::Row row = *list->append();
    row[List_Columns().first] = a;
    row[List_Columns().second] = b;
    row[List_Columns().third] = c;
}

// Replaces both stores at once. If the catalogue count raises, count stays 0 and both loops over
// the entries are skipped.
void Build_Lists() {
    Shared_Lists& lists = Lists();
    lists.drop_down = Gtk::ListStore::create(List_Columns());
    lists.completion = Gtk::ListStore::create(List_Columns());
    int32_t count = 0;
    try {
        count = Lintemps::Count();
    } catch (const Orvel_Error&) {
        // A faulty catalogue leaves its rows out; the fixed rows are always there.
    }
    Add(lists.drop_down, "");
    Add(lists.drop_down, "$0");
    Add(lists.drop_down, "%g", "%n");
    auto texts = [](int32_t n) {
        const auto [generator, period] = Lintemps::Get_Generator(n);
        return std::make_pair(Pitch_Text(generator), Pitch_Text(period));
    };
    for (int32_t n = 1; n <= count; ++n) {
        const auto [generator, period] = texts(n);
        Add(lists.drop_down, generator, period, Scale_Win_Interface::To_Display_Text(Lintemps::Entry_Name(n)));
    }
    Add(lists.drop_down, "$0", "$1", "(from CALCULATE)");
    Add(lists.drop_down, "$2", "$3", "(from CALCULATE)");
    Add(lists.drop_down, "2^18/31", "2/1", "(example of ET step)");
    // Here the entries come in Sorted_Entry order, not by number as in the drop-down.
    for (int32_t k = 1; k <= count; ++k) {
        const int32_t n = Lintemps::Sorted_Entry(k);
        const auto [generator, period] = texts(n);
        const std::string name = Scale_Win_Interface::To_Display_Text(Lintemps::Entry_Name(n));
        // One row for each of the names the comma separates, until an empty one.
        for (std::size_t start = 0; start <= name.size();) {
            // Without a further comma the end of the name is taken. For "A, B": start 0 finds the
            // comma at 1 and adds "A"; start 2 gives " B", trimmed to "B"; start then becomes 5,
            // past the size 4, and the loop ends.
            const std::size_t comma = std::min(name.find(',', start), name.size());
            const std::string part = Globals::Trim_Leading_Blanks(std::string_view(name).substr(start, comma - start));
            if (part.empty()) break;
            Add(lists.completion, part, generator, period);
            start = comma + 1;
        }
    }
}

}  // namespace

const Columns& List_Columns() {
    static const Columns columns;
    return columns;
}

Glib::RefPtr<Gtk::ListStore> Drop_Down_List() {
    if (!Lists().drop_down) Build_Lists();
    return Lists().drop_down;
}

Glib::RefPtr<Gtk::ListStore> Completion_List() {
    if (!Lists().completion) Build_Lists();
    return Lists().completion;
}

// Fields already made hold references to their old stores and keep showing them; only the next
// request builds new ones.
void Forget_Lists() { Lists() = Shared_Lists{}; }

std::string Pitch_Text(const Pitches::Pitch& pitch) {
    std::string text = Globals::Trim_Leading_Blanks(Pitches::Image(pitch, false, 11));
    // A text without a point, such as a ratio, must leave here, or 11/10 would lose its last zero.
    if (text.find('.') == std::string::npos) return text;
    // "701.95500000000" becomes "701.955"; "1200.00000000000" is cut to "1200." and then gets one
    // zero back, "1200.0", so the point survives.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text += '0';
    return text;
}

Fifth_Combo_Record::Fifth_Combo_Record(const Glib::RefPtr<Gtk::ListStore>& list)
    : Gtk::ComboBox(Glib::RefPtr<Gtk::TreeModel>(list), true) {
    set_entry_text_column(List_Columns().first);
    set_name("list");
    // A generator (a pitch) or the name of a temperament, which holds no comma.
    Number_Field::Take_Decimal_Comma(*get_entry());
    // Three cells: generator and period without expanding, the name taking the rest.
    clear();
    // The default text cell had to be cleared first, or the generator would show twice.
    for (const Gtk::TreeModelColumn<Glib::ustring>* column : {&List_Columns().first, &List_Columns().second, &List_Columns().third}) {
        auto* cell = Gtk::manage(new Gtk::CellRendererText());
        cell->property_ypad() = 0;
        pack_start(*cell, column == &List_Columns().third);
        add_attribute(cell->property_text(), *column);
    }
}

Field Gtk_New() {
    using Callback_Support::Guarded;
    Field field;
    field.combo = Gtk::manage(new Fifth_Combo_Record(Drop_Down_List()));
    Fifth_Combo_Record& combo = *field.combo;
    Gtk::Entry& entry = Get_Entry(combo);
    entry.set_name("edit");
    // Connected ahead of the default handler, so that a handled Escape goes no further and does
    // not also close a surrounding dialog.
    entry.signal_key_press_event().connect(
        Guarded([&entry](GdkEventKey* event) { return On_Key_Press(entry, event); }, false), false);
    field.completion = Gtk::EntryCompletion::create();
    field.completion->set_model(Completion_List());
    field.completion->set_text_column(List_Columns().first);
    field.completion->pack_start(List_Columns().second, false);
    field.completion->pack_start(List_Columns().third, false);
    // Must run before GTK's own handler, which would put the matched name into the entry;
    // returning true holds that one back.
    field.completion->signal_match_selected().connect(
        Guarded([&combo](const Gtk::TreeModel::iterator& row) { return On_Match_Selected(combo, row); }, false), false);
    field.completion->set_inline_completion(true);
    entry.set_completion(field.completion);
    entry.set_activates_default(true);
    return field;
}

Gtk::Entry& Get_Entry(Gtk::ComboBox& combo) { return *combo.get_entry(); }

// Gives the period of the chosen drop-down row. Typing in the entry leaves no row active, so "<>"
// marks that case apart from a row whose period is empty, such as "$0".
std::string Selected_Value(Gtk::ComboBox& combo) {
    const Gtk::TreeModel::iterator row = combo.get_active();
    if (!row) return "<>";
    return (*row)[List_Columns().second].operator Glib::ustring().raw();
}

bool On_Key_Press(Gtk::Entry& entry, const GdkEventKey* event) {
    if (event->keyval != GDK_KEY_Escape) return false;
    entry.set_text("");
    return true;
}

bool On_Match_Selected(Fifth_Combo_Record& combo, const Gtk::TreeModel::iterator& row) {
    try {
        if (combo.Period_Entry != nullptr) {
            Gtk::Entry& entry = Get_Entry(combo);
            const Glib::RefPtr<Gtk::EntryCompletion> completion = entry.get_completion();
            // Inline completion is off while the text is set, so that it cannot extend the
            // generator to a name beginning with the same characters.
            completion->set_inline_completion(false);
            entry.set_text((*row)[List_Columns().second].operator Glib::ustring());
            completion->set_inline_completion(true);
            combo.Period_Entry->set_text((*row)[List_Columns().third].operator Glib::ustring());
            // Called last, when both entries already hold the new values.
            if (combo.After_Match) combo.After_Match();
        }
        Scale_Win_Interface::Process_Pending_Events();
        return true;
    } catch (...) {
        Callback_Support::Fatal_Error_Box(std::current_exception());
        return false;
    }
}

}  // namespace Fifth_Entry_Pkg
