/*
 * Builds the drop-down list behind a note-name entry. One column record, shared through
 * List_Columns, ties the two halves together: Gtk_New binds the cells to its columns, and Fill
 * creates a list store with the same columns and writes the rows. A completion has to come from
 * Gtk_New first, and each later Fill swaps in a whole new list.
 */
#include "gui/offset_completion.hpp"

#include "interpreter/scale_win_interface.hpp"
#include "model/pitches.hpp"
#include "model/scale_math.hpp"

namespace Offset_Completion_Pkg {

namespace {

std::string Trimmed(const std::string& text) {
    // Without this early return the npos of an all-blank text would reach substr, which throws.
    // For "  C " first and last are both 2, so one character is kept.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

const Columns& List_Columns() {
    static const Columns columns;
    return columns;
}

Glib::RefPtr<Gtk::EntryCompletion> Gtk_New() {
    Glib::RefPtr<Gtk::EntryCompletion> completion = Gtk::EntryCompletion::create();
    // Setting the text column also packs its text cell, so the cents cell packed next stands to
    // the right of the name.
    completion->set_text_column(List_Columns().name);
    completion->pack_start(List_Columns().cents, false);
    return completion;
}

void Fill(Pitch_Notations::Notation_Code notation, const Glib::RefPtr<Gtk::EntryCompletion>& completion) {
    const Columns& columns = List_Columns();
    Glib::RefPtr<Gtk::ListStore> list = Gtk::ListStore::create(columns);
    const int divisions = Pitch_Notations::Division_Of(notation);
    // This test also keeps a division count of zero out of the quotient below.
    if (divisions > 1) {
        const double step = Pitch_Notations::Period_Value_Of(notation) / divisions;
        const bool words = Pitch_Notations::Is_Pythagorean_Based(notation);
        auto add = [&](const std::string& name, const std::string& cents) {
            const Gtk::TreeModel::Row row = *list->append();
            row[columns.name] = name;
            row[columns.cents] = cents;
        };
        for (int k = 0; k < divisions; ++k) {
            // Multiplied afresh from k, so rounding errors do not add up over the steps. With a
            // period of 1 octave and 12 divisions, k = 1 gives 1/12 octave, 100 cents; the period
            // itself gets no row.
            const double size = k * step;
            const std::string names = Scale_Win_Interface::To_Display_Text(Trimmed(
                Pitch_Notations::Note_Name(Pitches::From_Octaves(size), notation, Pitches::Unison, 0.3333)));
            if (names.empty()) continue;
            const std::string cents = Scale_Math::Cents_Image(size, 3, false);
            const std::size_t blank = names.find(' ');
            if (words || blank == std::string::npos) {
                add(names, cents);
                continue;
            }
            // A text such as "C# Db" has its blank at 2 and gives the rows "C#" and "Db", both
            // with the same cents.
            add(names.substr(0, blank), cents);
            const std::size_t rest = names.find_first_not_of(' ', blank);
            if (rest != std::string::npos) add(names.substr(rest), cents);
        }
    }
    completion->set_model(list);
}

}  // namespace Offset_Completion_Pkg
