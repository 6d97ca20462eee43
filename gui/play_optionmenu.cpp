/*
 * Offers the play patterns as rows of a chooser and turns a row number back into a pattern. The
 * pattern's number is the index into one table of texts, used for the rows as well as the hover
 * text. Mode_Of_Row has to get the same with_repeat as the Gtk_New call that made the chooser, or
 * the last rows are misread.
 */
#include "gui/play_optionmenu.hpp"

#include "foundation/orvel_intl.hpp"
#include "gui/orvel_tooltips.hpp"

namespace Play_Optionmenu_Pkg {

namespace {

struct Mode_Text {
    const char* shown;
    const char* meaning;  // empty: no line in the hover text
};

// The order must match Play_Mode, since the enumerator's value is the index here.
constexpr Mode_Text Modes[] = {
    {"Ascending", "Play ascending"},
    {"Descending", "Play descending"},
    {"Ascending-Descending", "Play ascending and then descending"},
    {"Plain Course", "Play bell change-ringing sequence, like Plain Bob Minor"},
    {"Random", "Play randomly selected tones"},
    {"Random change", "Play random tones without repeating last tone"},
    {"Random change", "Play random tones without repeating last and 2nd last tone"},
    {"Repeat", ""},
    {"Off", ""},
};

}  // namespace

Gtk::ComboBoxText* Gtk_New(bool with_repeat) {
    auto* chooser = Gtk::manage(new Gtk::ComboBoxText(false));
    for (int mode = 0; mode <= static_cast<int>(Play_Mode::OFF); ++mode) {
        if (mode == static_cast<int>(Play_Mode::REPEAT) && !with_repeat) continue;
        std::string shown = Orvel_Intl::Translate(Modes[mode].shown);
        // Two patterns share one table text; the suffix, added after translation, tells their rows
        // apart.
        if (mode == static_cast<int>(Play_Mode::RANDOM_CHANGE2)) shown += " II";
        chooser->append(shown);
    }
    return chooser;
}

Play_Mode Mode_Of_Row(int row, bool with_repeat) {
    // Closes the gap of the skipped row: without "Repeat", row 7 becomes 8, OFF. A row of -1,
    // nothing chosen, passes through as a value that is no enumerator.
    if (!with_repeat && row >= static_cast<int>(Play_Mode::REPEAT)) ++row;
    return static_cast<Play_Mode>(row);
}

void Set_Mode_Tooltip(Gtk::Widget& widget, std::string_view extra) {
    std::string text = Orvel_Intl::Translate("Select mode:") + "\n";
    for (int mode = 0; mode <= static_cast<int>(Play_Mode::RANDOM_CHANGE2); ++mode) {
        if (mode > 0) text += ";\n";
        text += Orvel_Intl::Translate(Modes[mode].meaning);
    }
    if (!extra.empty()) text = Orvel_Intl::Translate(extra) + "\n\n" + text;
    Orvel_Tooltips::Set_Tooltip(widget, text);
}

}  // namespace Play_Optionmenu_Pkg
