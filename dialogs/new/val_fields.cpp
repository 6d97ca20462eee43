// The val fields of the hobbit and dwarf dialogs.
#include "dialogs/new/val_fields.hpp"

#include "analysis/harmonicity.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/dialog_base.hpp"
#include "foundation/errors.hpp"
#include "foundation/string_utilities.hpp"
#include "foundation/text.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/oct_entry.hpp"
#include "gui/orvel_tooltips.hpp"
#include "settings/orvel_ini.hpp"

namespace Val_Fields {

namespace {

// Room for each text that the val search writes.
constexpr size_t Val_Text_Length = 512;

// The limit's text as a whole number of at least 1.
std::optional<int> Limit_Of(const Widgets& widgets) {
    const std::optional<int> limit = Orvel_Ini::Integer_Value(widgets.Limit_Entry->get_text().raw());
    // The optional is tested before it is read, since || stops at the first true operand. Zero and
    // negative numbers then end as the same nullopt as a text that is no whole number, so callers
    // have one case to handle.
    if (!limit || *limit < 1) return std::nullopt;
    return limit;
}

// The search writes into a blank-filled text and gives the position of the last character written,
// which is also the length to keep: "<12 19 28|" has last = 10, and the blanks after it are cut
// off. A negative position is raised to 0 first, as the cast to size_t would make it a huge length
// and keep the whole text.
std::string Written(const Text& text, int32_t last) { return text.chars.substr(0, static_cast<size_t>(std::max(last, 0))); }

}  // namespace

// Sets every pointer of widgets. Show_Vals, Val_Fits and Check_Val dereference them without a
// test, so this must have run before any of those is called.
void Build_Rows(Widgets& widgets, Gtk::Grid& table, Hist_Combo_Pkg::History& history, bool integer_period,
                std::string_view octave_tooltip) {
    table.set_column_spacing(3);
    widgets.Size_Spin = Dialog_Base::New_Spin(12, 1, Scale_Desktop::Max_Scale_Size(), 10, 0.5);
    table.attach(*Dialog_Base::New_Label_For("Scale si_ze:", *widgets.Size_Spin), 0, 0);
    table.attach(*widgets.Size_Spin, 1, 0);
    table.attach(*Globals::New_Label("tones"), 2, 0);

    // The whole combo goes into the table, but the record keeps only the text entry inside it, so
    // Octave_Entry is valid no longer than the combo is. The limit's combo below is handled the
    // same way.
    Oct_Entry_Pkg::Oct_Entry_Record* octave = Oct_Entry_Pkg::Gtk_New(integer_period);
    widgets.Octave_Entry = &Oct_Entry_Pkg::Get_Entry(*octave);
    Orvel_Tooltips::Set_Tooltip(*widgets.Octave_Entry, octave_tooltip);
    table.attach(*Dialog_Base::New_Label_For("Formal octa_ve (period):", *widgets.Octave_Entry), 0, 1);
    table.attach(*octave, 1, 1);

    Oct_Entry_Pkg::Oct_Entry_Record* limit = Oct_Entry_Pkg::Gtk_New(true);
    widgets.Limit_Entry = &Oct_Entry_Pkg::Get_Entry(*limit);
    // The desktop keeps the prime limit as an index into the primes, while this field and Limit_Of
    // work with the prime itself, hence the conversion.
    widgets.Limit_Entry->set_text(std::to_string(Harmonicity::Nth_Prime(Scale_Desktop::Prime_Limit_Index)));
    Orvel_Tooltips::Set_Tooltip(*widgets.Limit_Entry,
                                "Highest prime in the scale, if empty set the val interactively. Change default with SET LIMIT");
    table.attach(*Dialog_Base::New_Label_For("Prime _limit:", *widgets.Limit_Entry), 0, 2);
    table.attach(*limit, 1, 2);

    widgets.Val_Combo = Dialog_Base::New_History_Combo(
        history, {},
        "The standard val is the one set automatically here. Must have greatest common divisor of 1. Try incrementing or "
        "decrementing the values. 0 excludes the prime");
    widgets.Val_Entry = &widgets.Val_Combo->Entry();
    widgets.Val_Combo->set_hexpand(true);
    table.attach(*Dialog_Base::New_Label_For("_Val:", *widgets.Val_Entry), 0, 3);
    // Two columns wide, so that the val reaches below the "tones" label of row 0 and has room for
    // many elements.
    table.attach(*widgets.Val_Combo, 1, 3, 2, 1);

    widgets.Second_Best_Label = Gtk::manage(new Gtk::Label(""));
    widgets.Second_Best_Label->set_selectable(true);
    widgets.Second_Best_Label->set_halign(Gtk::ALIGN_START);
    widgets.Second_Best_Label->set_name("acci");
    Orvel_Tooltips::Set_Tooltip(*widgets.Second_Best_Label,
                                "Each value is the next best patent val element for consecutive primes, except the formal octave");
    table.attach(*Globals::New_Label("2nd best elements:"), 0, 4);
    table.attach(*widgets.Second_Best_Label, 1, 4, 2, 1);
}

// Works out both texts before it touches a widget. An unknown period, an unusable limit or one of
// the two caught errors leaves them at nullopt, which empties both fields, so values of an earlier
// division do not stay on display. Text typed into the val entry is replaced on every call.
std::optional<std::string> Show_Vals(Widgets& widgets, std::optional<double> period_octaves) {
    std::optional<std::string> patent_text, second_text;
    const std::optional<int> limit = Limit_Of(widgets);
    if (period_octaves && limit) {
        try {
            // The three texts get their full length beforehand because the search writes into them
            // in place. The third one is needed for the call but its content is not used here.
            const std::string blank(Val_Text_Length, ' ');
            Text patent(blank), second(blank), alternative(blank);
            const Harmonicity::Val_Search_Result found =
                Harmonicity::Val_Search(*period_octaves, widgets.Size_Spin->get_value(), *limit, patent, second, alternative);
            // Assigned only after the search has returned, so an error cannot leave one field
            // filled and the other empty.
            patent_text = Written(patent, found.Patent_Last);
            second_text = Written(second, found.Second_Last);
        } catch (const Math_Exceptions::COMPUTE_ERROR&) {
        } catch (const CONSTRAINT_ERROR&) {
        }
    }
    // set_text emits the entry's "changed" signal, so a handler that a dialog has connected to the
    // val entry runs from within this call.
    widgets.Val_Entry->set_text(patent_text.value_or(""));
    widgets.Second_Best_Label->set_text(second_text.value_or(""));
    return second_text;
}

std::string Elements(std::string_view val) {
    // The right end is trimmed first, then the left: "<12 19 28|" becomes "<12 19 28" and then "12
    // 19 28". A val typed without the signs comes through with the same elements.
    const Text_View trimmed = String_Utilities::Trim_Left('<', String_Utilities::Trim_Right('|', Text_View(val)));
    return std::string(trimmed.Chars());
}

bool Val_Fits(const Widgets& widgets) {
    const std::optional<int> limit = Limit_Of(widgets);
    if (!limit) return false;
    try {
        // With limit 5 the primes are 2, 3 and 5, so "<12 19 28|" with its three elements fits and
        // "<12 19|" does not. Only the number of elements is compared, not their values.
        return Callback_Support::Count_Items(Elements(widgets.Val_Entry->get_text().raw())) == Harmonicity::Prime_Index(*limit);
    } catch (const Harmonicity::ARGUMENT_ERROR&) {
        return false;  // no prime of the prime table
    }
}

void Check_Val(const Widgets& widgets, Gtk::Button& ok, Gtk::Button& apply) {
    const bool fits = Val_Fits(widgets);
    ok.set_sensitive(fits);
    apply.set_sensitive(fits);
}

void Queue_Answers(std::string_view limit, std::string_view val) {
    Callback_Support::Queue_Answer(limit);
    // Kept in a local string because the views queued in the loop point into it.
    const std::string elements = Elements(val);
    constexpr std::string_view separators = " :,\n\t";
    // An empty val, or one of separators only, gives npos here, so the limit is then the only
    // answer queued.
    size_t start = elements.find_first_not_of(separators);
    while (start != std::string::npos) {
        // For "12, 19" the first element ends at 2 and the next search skips both the comma and
        // the blank, so a run of separators queues no empty answer. At the last element end is
        // npos; the length passed to substr is then too large and is clamped to the end of the
        // text.
        const size_t end = elements.find_first_of(separators, start);
        Callback_Support::Queue_Answer(std::string_view(elements).substr(start, end - start));
        start = end == std::string::npos ? end : elements.find_first_not_of(separators, end);
    }
}

}  // namespace Val_Fields
