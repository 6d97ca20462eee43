// The handlers of the "Show Beats" dialog.
#include <gtkmm/clipboard.h>

#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/beats_dialog.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/string_utilities.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"
#include "model/scale_bounded.hpp"

namespace Beats_Dialog_Pkg {

// Turns what is typed and chosen in the Show Beats window into commands and into the live result
// lines. Update_Beat_Unit is the centre: it computes from the entries, the degree and the option
// buttons, keeps the result in the dialog's Shown and fills both labels, from which On_Copy and
// On_Add then take their text. Update feeds the same path by writing the intervals entry. Apply
// stores the options and histories before it sends anything. Update and Update_Beat_Unit may be
// called with the window closed; the other handlers use the dialog unchecked and need it open.
std::string Scale_Intervals_Text(int32_t memory) {
    const Scale_Bounded::Scale& s = Scale_Desktop::Slot(memory);
    std::string text;
    // The blank goes only before a second or later pitch, so 5/4 and 3/2 give "5/4 3/2". A scale
    // of length 0 gives an empty text.
    for (int32_t k = 1; k <= Scale_Bounded::Length(s); ++k)
        text += (text.empty() ? "" : " ") + Globals::Trim_Leading_Blanks(Pitches::Image(Scale_Bounded::Pitch_Of(s, k), false, 1));
    return text;
}

namespace Callbacks {

namespace {

// GTK hands out UTF-8, while the commands and Compute take the program's own form of the text.
std::string Entry_Text(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

// The unit the option buttons give the typed rate.
Beating_Pitches::Rate_Unit Unit_Of(const Beats_Dialog_Record& dialog) {
    // The absolute, mapping, metronome and test forms have no rate unit of their own and all fall
    // through to Hertz.
    if (dialog.Relative_Radio->get_active()) return Beating_Pitches::Rate_Unit::Relative;
    if (dialog.Percent_Radio->get_active()) return Beating_Pitches::Rate_Unit::Percent;
    return Beating_Pitches::Rate_Unit::Hertz;
}

// A line of the result, wrapped when it is longer than 80 characters.
void Show_Line(Gtk::Label& label, const std::string& line) {
    // The length is counted in bytes: 80 still stays on one line, 81 wraps. The width of -1 lifts
    // the limit that an earlier long line left on the label.
    const bool wrap = line.size() > 80;
    label.set_line_wrap(wrap);
    label.set_max_width_chars(wrap ? 80 : -1);
    label.set_text(line);
}

void Remember_Beat(Beats_Dialog_Record& dialog) { Hist_Combo_Pkg::Remember_Entry(*dialog.Beat_Combo, Beat_History); }

}  // namespace

void Apply() {
    Beats_Dialog_Record& dialog = *Beats_Dialog();
    const bool from_scale = dialog.From_Scale_Check->get_active();
    const std::string intervals = Entry_Text(*dialog.Intervals_Entry);
    // Stored before the early return below, so OK or Apply without intervals still keeps the
    // options for the next window.
    Show_Relative = dialog.Relative_Radio->get_active();
    Show_Percent = dialog.Percent_Radio->get_active();
    Show_Mapping = dialog.Mapping_Radio->get_active();
    Show_Metronome = dialog.Metronome_Radio->get_active();
    Show_Tests = dialog.Tests_Radio->get_active();
    Show_Temperings = dialog.Temperings_Check->get_active();
    if (!from_scale && intervals.empty()) return;

    // Before the command, whatever it makes of them.
    Hist_Combo_Pkg::Remember_Entry(*dialog.Intervals_Combo, Intervals_History);
    // The italic prompt for a missing entry does not count as an error here; only the red status
    // keeps the rate out of the history.
    if (!Dialog_Base::Shows_Error(*dialog.Upper_Label)) Remember_Beat(dialog);

    // At most one radio button is active, so the order of the tests does not matter. With Relative
    // on, the commands become "show/relative beats 5/4 3/2" or, for memory 5, "show/relative/scale
    // beats 5".
    const char* form = Show_Relative    ? "/relative"
                       : Show_Percent   ? "/pbp"
                       : Show_Mapping   ? "/mapping"
                       : Show_Metronome ? "/metronome"
                       : Show_Tests     ? "/test"
                                        : "";
    // Read before the first command, since a command lets events run and the window may close
    // meanwhile. From here on only local copies and the stored options are used.
    const std::string number = std::to_string(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin));
    Callback_Support::Execute_Command(from_scale ? "show" + std::string(form) + "/scale beats " + number
                                                 : "show" + std::string(form) + " beats " + intervals);
    // The temperings of the same intervals, whatever the beats made of them.
    if (Show_Temperings)
        Callback_Support::Execute_Command(from_scale ? "show/scale temperings  " + number : "show temperings " + intervals);
}

void Update() {
    Beats_Dialog_Record* dialog = Beats_Dialog();
    if (dialog == nullptr) return;
    // Done whether or not the check button is on, so the size label also follows changes of the
    // scale memories while the intervals are typed.
    Scale_Spin_Pkg::On_Value_Changed(*dialog->Scale_Spin);
    if (dialog->From_Scale_Check->get_active()) {
        // Through the entry's "changed": the lines follow.
        dialog->Intervals_Entry->set_text(Scale_Intervals_Text(Scale_Spin_Pkg::Get_Scale_Number(*dialog->Scale_Spin)));
        // Shows a long list from its first pitch.
        dialog->Intervals_Entry->set_position(0);
    }
}

void Update_Beat_Unit() {
    Beats_Dialog_Record* dialog = Beats_Dialog();
    if (dialog == nullptr) return;
    // Drops the style name a former error left, or a good line would stay red. The buttons and the
    // lower line are reset too, because only the Lines outcome below turns them on again.
    dialog->Upper_Label->set_name("");
    dialog->Result_Buttons->set_sensitive(false);
    dialog->Lower_Label->set_text("");
    const Beating_Pitches::Rate_Unit unit = Unit_Of(*dialog);
    switch (unit) {
        case Beating_Pitches::Rate_Unit::Relative:
            // The icon belongs to the Hertz form alone, so the other two units must remove what
            // that form may have set.
            dialog->Beat_Entry->unset_icon(Gtk::ENTRY_ICON_SECONDARY);
            Orvel_Tooltips::Set_Tooltip(*dialog->Beat_Combo, "Enter a relative beat frequency for the just interval(s) given above. "
                                                             "Negative means flatter than just");
            dialog->Unit_Label->set_text(Orvel_Intl::Translate("times"));
            break;
        case Beating_Pitches::Rate_Unit::Percent:
            dialog->Beat_Entry->unset_icon(Gtk::ENTRY_ICON_SECONDARY);
            Orvel_Tooltips::Set_Tooltip(*dialog->Beat_Combo, "Enter a beat frequency ratio in percents for the just interval(s) "
                                                             "given above. Negative means flatter than just");
            dialog->Unit_Label->set_text("%");
            break;
        case Beating_Pitches::Rate_Unit::Hertz:
            dialog->Beat_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-forkhz"), Gtk::ENTRY_ICON_SECONDARY);
            Orvel_Tooltips::Set_Tooltip(*dialog->Beat_Combo, "Enter a beat frequency for the just interval(s) given above. "
                                                             "Negative means flatter than just");
            dialog->Unit_Label->set_text(Orvel_Intl::Translate("Hertz"));
            break;
    }
    // Kept in the dialog and not in a local, so that On_Add later appends exactly the pitches
    // shown.
    dialog->Shown = Beating_Pitches::Compute(
        Scale_Desktop::Current_Scale(), Beating_Pitches::Nearest_Degree(dialog->Degree_Spin->get_value()),
        Entry_Text(*dialog->Intervals_Entry), Entry_Text(*dialog->Beat_Entry), unit, Scale_Desktop::Base_Frequency);
    const Beating_Pitches::Result& shown = dialog->Shown;
    switch (shown.outcome) {
        case Beating_Pitches::Outcome::Lines:
            Show_Line(*dialog->Upper_Label, shown.Upper_Line());
            Show_Line(*dialog->Lower_Label, shown.Lower_Line());
            dialog->Result_Buttons->set_sensitive(true);
            break;
        case Beating_Pitches::Outcome::No_Intervals:
        case Beating_Pitches::Outcome::No_Rate:
            // The empty line resets the wrapping and width of a former long result before the
            // message is put in.
            Show_Line(*dialog->Upper_Label, "");
            // The message is set as markup, so a "&" or "<" in it must be escaped or GTK would not
            // parse it.
            dialog->Upper_Label->set_markup("<i>" + Glib::Markup::escape_text(Orvel_Intl::Translate(shown.Message())) + "</i>");
            break;
        case Beating_Pitches::Outcome::Illegal:
        case Beating_Pitches::Outcome::Computation_Error:
            Show_Line(*dialog->Upper_Label, "");
            Dialog_Base::Show_Status(*dialog->Upper_Label, shown.Message(), true);
            break;
    }
}

void On_Scale_Toggled() {
    Beats_Dialog_Record& dialog = *Beats_Dialog();
    const bool from_scale = dialog.From_Scale_Check->get_active();
    // Exactly one of the two inputs is open at a time: the scale number or the typed intervals.
    dialog.Scale_Spin->set_sensitive(from_scale);
    dialog.Intervals_Box->set_sensitive(!from_scale);
    // When the button goes off, the pitches last fetched stay in the entry as a starting point for
    // typing.
    Update();
    if (from_scale)
        Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Spin);
    else
        dialog.Intervals_Entry->grab_focus();
}

void On_Scale_Number_Changed() { Update(); }

void On_Degree_Changed() {
    Update_Beat_Unit();
    Remember_Beat(*Beats_Dialog());
}

void On_Copy() {
    Beats_Dialog_Record& dialog = *Beats_Dialog();
    // Taken from the label, so unlike On_Add this keeps the degree's cents before the ":".
    const std::string line = String_Utilities::Replace_Pattern(" cents", "", Text_View(dialog.Upper_Label->get_text().raw()));
    Gtk::Clipboard::get()->set_text(line);
    Remember_Beat(dialog);
}

void On_Add() {
    Beats_Dialog_Record& dialog = *Beats_Dialog();
    // The values alone: APPEND/LINE would read "<degree>: <values>" as a chord on the degree's
    // cents and append the intervals above it instead of the pitches.
    // The beat frequency first: the command lets events run, and the window may go meanwhile.
    const bool lines = dialog.Shown.outcome == Beating_Pitches::Outcome::Lines;
    // Copied out of Shown now, as the dialog is not touched after the command starts. The rate is
    // remembered with or without lines; the command needs them.
    const std::string values = dialog.Shown.Upper_Values();
    Remember_Beat(dialog);
    if (lines) Callback_Support::Execute_Command("append/line " + values);
}

// The order of the two arguments counts: intervals first, then the beat frequency. Both go as
// GTK's UTF-8 text, without the conversion Entry_Text does.
void On_Show_Shifts() {
    Beats_Dialog_Record& dialog = *Beats_Dialog();
    // Show Shifts in its beat mode, with this dialog's intervals and beat frequency.
    Window_Registry::Show("Shifts_Dialog_Pkg",
                          {dialog.Intervals_Entry->get_text().raw(), dialog.Beat_Entry->get_text().raw()});
}

}  // namespace Callbacks

}  // namespace Beats_Dialog_Pkg
