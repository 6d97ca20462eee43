/*
 * Builds a combo box with an entry in which an attribute keyword can be picked or typed, each row
 * pairing the keyword with a translated note. The constructor walks the fixed keyword table, keeps
 * the attributes that the numeric filter lets through and fills one list store, which serves both
 * the drop-down and the entry's completion. Each change of the entry then looks the text up as a
 * keyword and, when it is one, shows that attribute's description as the tooltip.
 */
#include "gui/att_entry.hpp"

#include <gtkmm/cellrenderertext.h>
#include <gtkmm/entrycompletion.h>

#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/late_completion.hpp"
#include "gui/late_list.hpp"
#include "model/scale_attribute.hpp"

namespace Att_Entry_Pkg {

namespace {

using Scale_Attribute::Attribute;

// With the filter on, NONE, INTERVAL and OTHER_SCALE stay out whatever Is_Numeric says of them.
bool Listed(Attribute a, bool numeric_only) {
    if (!numeric_only) return true;
    return a != Attribute::NONE && a != Attribute::INTERVAL && a != Attribute::OTHER_SCALE &&
           Scale_Attribute::Is_Numeric(a);
}

// Expects text that is already escaped, since the tags it inserts must survive as markup: "a^2 +
// b^2" becomes "a<sup>2</sup> + b<sup>2</sup>". The search can resume at the same position because
// the replacement holds no "^2".
std::string Superscripts(std::string text) {
    for (std::size_t at = text.find("^2"); at != std::string::npos; at = text.find("^2", at))
        text.replace(at, 2, "<sup>2</sup>");
    return text;
}

}  // namespace

// Rows appear in this order. Every keyword must be one that Attrib_Util::Value accepts, as the
// constructor doesn't catch its LEXICAL_ERROR, and the array size must follow the number of
// keywords: too few would leave empty ones at the end.
const std::array<std::string_view, 67> List_Order = {
    "bp",         "cents",     "convergents", "copfr",       "denominator", "depth",     "diff_et",     "dissonance",
    "doremi",     "duodecimal", "entropy",    "epiden",      "epimericity", "et_step",   "exponents",   "expression",
    "factor",     "fm_car",    "fm_mod",      "fraction",    "frequency",   "fusc",      "gradus",      "harmon",
    "height",     "hmean",     "interval",    "inv_harmon",  "length",      "limit",     "lim_odd",     "log_fract",
    "mann",       "max",       "mean",        "midi_note",   "min",         "multiple",  "none",        "notation",
    "octave",     "odd",       "other_scale", "perry",       "pitch_bend",  "primes",    "prooijen",    "reciprocal",
    "rectangular", "reduced",  "rhsm",        "semitone",    "sep_primes",  "step_diff", "stern",       "submultiple",
    "sullivan",   "tenney",    "te_norm",     "t3_norm",     "triangle",    "tr_log",    "twelve",      "vector",
    "vogel",      "weil",      "wilson",
};

const Att_Entry_Record::Columns& Att_Entry_Record::List_Columns() {
    static const Columns columns;
    return columns;
}

Att_Entry_Record::Att_Entry_Record(bool numeric_only, bool show_parameter) : Gtk::ComboBox(true) {
    const Columns& columns = List_Columns();
    list_ = Gtk::ListStore::create(columns);
    for (std::string_view keyword : List_Order) {
        const Attribute a = Scale_Attribute::Attrib_Util::Value(keyword);
        if (!Listed(a, numeric_only)) continue;
        const Gtk::TreeModel::Row row = *list_->append();
        row[columns.keyword] = std::string(keyword);
        // The flag changes only this note and its italics; the tooltip gives the description in
        // either case.
        row[columns.note] = Orvel_Intl::Translate(show_parameter ? Scale_Attribute::Description::Parameter_Name(a)
                                                                 : Scale_Attribute::Description::Description_Of(a));
    }
    // The list goes into the combo when its drop-down first opens, and the completion into the
    // entry when it first takes the focus (a menu item a row, and a completion window, would
    // otherwise be made before the window that holds the field first shows).
    Late_List::On_First_Popup(*this, [this] { return Glib::RefPtr<Gtk::TreeModel>(list_); });
    set_entry_text_column(columns.keyword);
    set_name("list");
    auto* note = Gtk::manage(new Gtk::CellRendererText());
    if (show_parameter) note->property_style() = Pango::STYLE_ITALIC;
    pack_start(*note, false);
    add_attribute(note->property_text(), columns.note);

    Late_Completion::On_First_Focus(
        Get_Entry(*this), [this] { return Glib::RefPtr<Gtk::TreeModel>(list_); }, columns.keyword.index(),
        [](const Glib::RefPtr<Gtk::EntryCompletion>& completion) {
            completion->pack_start(List_Columns().note, false);
        });
    // Typing raises this signal as well as picking a row, so the handler also meets unfinished
    // keywords.
    signal_changed().connect(Callback_Support::Guarded([this] { Show_Description(*this); }));
}

Att_Entry_Record* Gtk_New(bool numeric_only, bool show_parameter) {
    // A managed widget is deleted by the container it is added to, so the caller must not delete
    // it.
    return Gtk::manage(new Att_Entry_Record(numeric_only, show_parameter));
}

// The combo must have been made with an entry, otherwise get_entry gives null.
Gtk::Entry& Get_Entry(Gtk::ComboBox& combo) { return *combo.get_entry(); }

// Text that is empty or no keyword leaves the previous tooltip in place.
void Show_Description(Att_Entry_Record& combo) {
    const std::string text = Get_Entry(combo).get_text().raw();
    if (text.empty()) return;
    try {
        const Attribute a = Scale_Attribute::Attrib_Util::Value(text);
        combo.set_tooltip_markup(
            Superscripts(Glib::Markup::escape_text(Orvel_Intl::Translate(Scale_Attribute::Description::Description_Of(a)))));
    } catch (const Scale_Attribute::Attrib_Util::LEXICAL_ERROR&) {
    }
}

}  // namespace Att_Entry_Pkg
