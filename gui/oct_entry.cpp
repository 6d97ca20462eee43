/*
 * Builds a combo box whose rows live in a list store of its own, filled at construction but
 * attached to the drop-down only when that first opens. Fill rewrites that same store in place, so
 * it works before and after the attachment. Gtk_New adds widget names and Enter handling to what
 * Initialize makes.
 */
#include "gui/oct_entry.hpp"

#include "analysis/harmonicity.hpp"
#include "gui/globals.hpp"
#include "gui/late_list.hpp"
#include "gui/number_field.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"

namespace Oct_Entry_Pkg {

const Oct_Entry_Record::Columns& Oct_Entry_Record::List_Columns() {
    static const Columns columns;
    return columns;
}

Oct_Entry_Record::Oct_Entry_Record(bool primes, bool at_least_99, bool empty_row) : Gtk::ComboBox(true) {
    list_ = Gtk::ListStore::create(List_Columns());
    // The list goes into the combo when its drop-down first opens (Late_List).
    Late_List::On_First_Popup(*this, [this] { return Glib::RefPtr<Gtk::TreeModel>(list_); });
    set_entry_text_column(List_Columns().text);
    Fill(primes, at_least_99, empty_row);
    // Must follow Fill, which puts back the text it found, here still the empty one of a new
    // entry.
    Get_Entry(*this).set_text(primes ? "2" : "2/1");
    Number_Field::Take_Decimal_Comma(Get_Entry(*this));
}

void Oct_Entry_Record::Fill(bool primes, bool at_least_99, bool empty_row) {
    const Columns& columns = List_Columns();
    const Glib::ustring kept = Get_Entry(*this).get_text();
    list_->clear();
    auto add = [&](const std::string& text) { (*list_->append())[columns.text] = text; };
    if (empty_row) add("");
    if (primes) {
        int32_t count = Harmonicity::Prime_Count();
        // Raises the count past the table's own when that is shorter: 60 primes become 99 rows.
        if (at_least_99 && count < 99) count = 99;
        for (int32_t n = 1; n <= count; ++n) add(std::to_string(Harmonicity::Nth_Prime(n)));
    } else {
        // A setting below 2 adds no rows here.
        for (int n = Orvel_Ini::Get_Integer("Octave_Entry_High", 6); n >= 2; --n) add(std::to_string(n) + "/1");
        const int low = Orvel_Ini::Get_Integer("Octave_Entry_Low", 26);
        // The floating 1200.0 keeps the fraction: m = 7 gives 171.42857143, where integer division
        // would give 171.
        for (int m = 2; m <= low; ++m) add(Globals::Trim_Leading_Blanks(Scale_Math::Float_Image(1200.0 / m, 8)));
        for (const char* reference : {"%n", "$0", "$1"}) add(reference);
    }
    Get_Entry(*this).set_text(kept);
}

Oct_Entry_Record* Initialize(bool primes, bool at_least_99, bool empty_row) {
    return Gtk::manage(new Oct_Entry_Record(primes, at_least_99, empty_row));
}

Oct_Entry_Record* Gtk_New(bool primes, bool at_least_99, bool empty_row) {
    Oct_Entry_Record* combo = Initialize(primes, at_least_99, empty_row);
    combo->set_name("list");
    Get_Entry(*combo).set_name("edit");
    Get_Entry(*combo).set_activates_default(true);
    return combo;
}

// The combo must have been built with an entry, since get_entry gives null otherwise.
Gtk::Entry& Get_Entry(Gtk::ComboBox& combo) { return *combo.get_entry(); }

}  // namespace Oct_Entry_Pkg
