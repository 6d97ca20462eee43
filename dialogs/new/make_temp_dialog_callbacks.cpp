// The handlers of the "New Temperament" window: its rows, its kinds, the comma's check and the
// apply routine of OK and Apply.
#include <string>
#include <vector>

#include "desktop/scale_desktop.hpp"
#include "dialogs/new/make_temp_dialog.hpp"
#include "foundation/errors.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/generator_history.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "model/pitch_functions_images.hpp"
#include "notation/pitch_notations.hpp"
#include "settings/orvel_ini.hpp"

namespace Make_Temp_Dialog_Pkg::Callbacks {

namespace {

// Texts compared or sent as answers go through this conversion first; text going back into a
// widget takes the opposite way, through To_Display_Text.
std::string Text_Of(Gtk::Entry& entry) { return Callback_Support::To_Program_Text(entry.get_text().raw()); }

// Names the pitch in the current notation, relative to the scale's offset pitch. The result is
// already in display encoding, so it can go straight into a label.
std::string Note_Name(const Pitches::Pitch& pitch) {
    return Scale_Win_Interface::To_Display_Text(
        Pitch_Notations::Note_Name_Image(pitch, Pitch_Notations::Current_Notation, Scale_Desktop::Offset_Pitch, 1.0));
}

}  // namespace

// Gives the window's other handlers the same conversion that the file-local Text_Of does here.
std::string Program_Text(Gtk::Entry& entry) { return Text_Of(entry); }

void Update() { Refresh(); }

// Position 0 holds row 1. The loop stops at Shown_Rows because the entry pointers beyond it are
// null. The window must be open.
std::vector<std::string> Row_Texts() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    std::vector<std::string> texts;
    for (int i = 0; i < Shown_Rows; ++i) texts.push_back(Text_Of(*dialog.Part_Entries[i]));
    return texts;
}

// The generator is read before the octave, so a bad octave text still leaves the caller the
// generator that was read. If the generator itself is unreadable, the caller's initial value
// stays.
bool Get_Generator_And_Octave(Pitches::Pitch& generator, Pitches::Pitch& octave) {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    try {
        generator = Scale_Desktop::Pitch_Parameter(Text_Of(*dialog.Generator_Entry));
        octave = Scale_Desktop::Pitch_Parameter(Text_Of(*dialog.Octave_Entry));
        return true;
    } catch (const Orvel_Error&) {
        // No pitch (a reader's error, a missing memory, a malformed reference).
        octave = Pitches::Octave;
        return false;
    }
}

// Recomputes everything that depends on the generator, the octave, the row count or the current
// scale. It needs an open window.
void Refresh() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    const Pitch_Notations::Notation_Code code =
        Pitch_Notations::Notation_Of_Text(Orvel_Ini::Get_String("ET_Notation_Prefix", "E"), Shown_Rows);
    dialog.Notation_Button->Set_Label(Orvel_Intl::Translate("Set _Notation to ") + std::string(Pitch_Notations::Code_Text(code)));
    dialog.Notation_Button->set_sensitive(true);
    Pitches::Pitch generator = Pitches::Unison;
    Pitches::Pitch octave = Pitches::Unison;
    // The flag covers both texts: an unreadable octave also turns it off, and with it OK, Apply
    // and Get From Scale.
    Generator_Valid = Get_Generator_And_Octave(generator, octave);
    dialog.Show_Beats_Button->set_sensitive(Generator_Valid && Pitches::Is_Rational(generator));
    // Stays empty if Chain_Pitches throws, and the loop below then blanks the labels instead of
    // leaving names from an earlier generator.
    std::vector<Temperament_Parts::Chain_Step> chain;
    try {
        chain = Temperament_Parts::Chain_Pitches(generator, octave, Shown_Rows);
    } catch (const Orvel_Error&) {
        // A chain that overflows names nothing.
    }
    for (int i = 0; i < Shown_Rows; ++i) {
        // The chain's length is checked for each row, since it can be shorter than the table. With
        // 12 rows and an empty chain, all 12 pairs of labels are cleared.
        const bool named = i < static_cast<int>(chain.size());
        dialog.Left_Labels[i]->set_text(named ? Note_Name(chain[static_cast<std::size_t>(i)].before) : std::string());
        dialog.Right_Labels[i]->set_text(named ? Note_Name(chain[static_cast<std::size_t>(i)].after) : std::string());
    }
    // Has to follow the assignment of Generator_Valid above, which it reads.
    Set_Button_States();
    Set_Table_Title();
}

// Reads the two validity flags without parsing any text, so whoever changes a flag must set it
// before calling this.
void Set_Button_States() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    const bool ok = Comma_Valid && Generator_Valid;
    dialog.Ok_Button->set_sensitive(ok);
    dialog.Apply_Button->set_sensitive(ok);
    // A scale of one note or none has no chain of generators to read back.
    dialog.Get_From_Scale_Button->set_sensitive(ok && Scale_Desktop::Current_Length() > 1);
}

void Set_Table_Title() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    switch (Tempering) {
        case Tempering_Kind::COMMA_PART:
            dialog.Title_Label->set_text(Orvel_Intl::Translate("Comma Parts (use 'x' to indicate any remainder)"));
            break;
        case Tempering_Kind::BEAT_FREQUENCY:
            dialog.Title_Label->set_text(Orvel_Intl::Translate("Beat Rates in Hz (use one 'x' to indicate the remainder)"));
            break;
        case Tempering_Kind::RELATIVE_BEATS:
            dialog.Title_Label->set_text(Orvel_Intl::Translate("Relative Beat Rates"));
            break;
        case Tempering_Kind::CENTS:
            dialog.Title_Label->set_text(Orvel_Intl::Translate("Cents (use 'x' to indicate any remainder)"));
            // One cent, so that the parts count in cents.
            if (dialog.Comma_Entry->get_text() != "1.0") dialog.Comma_Entry->set_text("1.0");
            break;
    }
    // The comma can be edited just for comma parts; under cents it is held at 1.0, and the beat
    // kinds leave its text as it was.
    dialog.Comma_Combo->set_sensitive(Tempering == Tempering_Kind::COMMA_PART);
}

// Works from the state of the radio buttons and not from which one sent the signal, so running it
// twice for one switch gives the same result. Comma parts is the fallback when none of the other
// three is active.
void On_Kind_Toggled() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    if (dialog.Beats_Radio->get_active())
        Tempering = Tempering_Kind::BEAT_FREQUENCY;
    else if (dialog.Relative_Radio->get_active())
        Tempering = Tempering_Kind::RELATIVE_BEATS;
    else if (dialog.Cents_Radio->get_active())
        Tempering = Tempering_Kind::CENTS;
    else
        Tempering = Tempering_Kind::COMMA_PART;
    // A hint that beats need a generator that is a ratio.
    if (Tempering == Tempering_Kind::BEAT_FREQUENCY || Tempering == Tempering_Kind::RELATIVE_BEATS)
        dialog.Generator_Entry->set_icon_from_icon_name(Globals::Stock_Icon_Name("gtk-ratio"), Gtk::ENTRY_ICON_SECONDARY);
    else
        dialog.Generator_Entry->unset_icon(Gtk::ENTRY_ICON_SECONDARY);
    // Both calls read Tempering, so they come after it is set.
    Set_Button_States();
    Set_Table_Title();
}

// Keeps Comma_Valid in step with the comma text and shows the value read as the entry's tooltip.
void On_Comma_Changed() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    const std::string text = Text_Of(*dialog.Comma_Entry);
    try {
        const Pitches::Pitch comma = Scale_Desktop::Pitch_Parameter(text);
        // A reference shows its own text followed by the pitch it stands for, since the text alone
        // does not tell the value; other input shows just the pitch image.
        const std::string tooltip = Scale_Desktop::Is_Pitch_Reference(text) ? text + " =" + Pitches::Image(comma, true, 3)
                                                                             : Pitch_Functions::Pitch_Image(comma, 5);
        dialog.Comma_Entry->set_tooltip_text(Scale_Win_Interface::To_Display_Text(tooltip));
        Comma_Valid = true;
    } catch (const Orvel_Error&) {
        // Replaces the tooltip of the last readable comma, which would no longer match the text.
        Orvel_Tooltips::Set_Tooltip(*dialog.Comma_Entry, "Enter comma to distribute");
        Comma_Valid = false;
    }
    Set_Button_States();
}

// Copies this row's text into the next one and moves there, so repeated activation fills the table
// downwards, overwriting what was there. Rows count from 1 but positions from 0: for row 3 of 12,
// Part_Entries[2] is copied into Part_Entries[3], which is row 4. Row 12 moves the focus to OK.
void On_Part_Activate(int row) {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    if (row < 1 || row > Shown_Rows) return;
    if (row < Shown_Rows) {
        Gtk::Entry& next = *dialog.Part_Entries[row];
        next.set_text(dialog.Part_Entries[row - 1]->get_text());
        next.grab_focus();
    } else {
        dialog.Ok_Button->grab_focus();
    }
}

void On_Clear_Clicked() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    for (int i = 0; i < Shown_Rows; ++i) dialog.Part_Entries[i]->set_text("");
    if (Shown_Rows > 0) dialog.Part_Entries[0]->grab_focus();
}

// Checks the generator, composes the command, writes the completed rows back, then queues the
// answers and submits. The two early returns leave before anything is queued.
Apply_Outcome Run_Apply() {
    Make_Temp_Dialog_Record& dialog = *Make_Temp_Dialog();
    const std::string comma = Text_Of(*dialog.Comma_Entry);
    const std::string generator_text = Text_Of(*dialog.Generator_Entry);
    Pitches::Pitch generator;
    try {
        generator = Callback_Support::Get_Pitch(generator_text, &dialog);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        return Apply_Outcome::No_Pitch;  // its box said why
    }
    if ((Tempering == Tempering_Kind::BEAT_FREQUENCY || Tempering == Tempering_Kind::RELATIVE_BEATS) &&
        !Pitches::Is_Rational(generator)) {
        Message_Box::Show_Error(Orvel_Intl::Translate("For temperaments calculated from beats the formal fifth must be rational"),
                                {}, {}, &dialog);
        return Apply_Outcome::Refused;
    }
    // Compose_Apply edits this vector in place, which is why it is a local copy that can be
    // compared with the entries afterwards.
    std::vector<std::string> rows = Row_Texts();
    const Temperament_Parts::Temperament_Command command =
        Temperament_Parts::Compose_Apply(Tempering, rows, Text_Of(*dialog.Octave_Entry), generator_text, comma);
    // The rows show what was sent: the zeros and the remainder filled in.
    for (int i = 0; i < Shown_Rows; ++i)
        if (rows[static_cast<std::size_t>(i)] != Text_Of(*dialog.Part_Entries[i]))
            dialog.Part_Entries[i]->set_text(Scale_Win_Interface::To_Display_Text(rows[static_cast<std::size_t>(i)]));
    // The answers must be waiting before the command is submitted, because its line carries no
    // parameters.
    for (const std::string& answer : command.answers) Callback_Support::Queue_Answer(answer);
    const bool succeeded = Dialog_Base::Submit(command.line);
    // The window is looked up again, since it may have gone while the command ran; the earlier
    // reference is not used past this point.
    Make_Temp_Dialog_Record* still = Make_Temp_Dialog();
    // Ran is returned for a failed command too, so a caller that needs success also asks
    // Dialog_Base::Succeeded, as Applied does.
    if (!succeeded || still == nullptr) return Apply_Outcome::Ran;
    Hist_Combo_Pkg::Add_To_History(comma, *still->Comma_Combo, Comma_History);
    Hist_Combo_Pkg::Remember_Entry(*still->Generator_Combo, Cycle_Dialog_Pkg::Generator_History);
    Callback_Support::Show_Scale();
    return Apply_Outcome::Ran;
}

// Refused counts as true here, just like a command that ran and failed.
bool Apply() { return Run_Apply() != Apply_Outcome::No_Pitch; }

// The height can be saved only while the window still exists, but the row count is reset either
// way, so that loops bounded by it reach no entry of the removed table.
void On_Remove() {
    if (Make_Temp_Dialog_Record* dialog = Make_Temp_Dialog())
        Orvel_Ini::Set_Integer("New_Temperament_Dialog_Size", dialog->get_allocated_height());
    Shown_Rows = 0;
}

}  // namespace Make_Temp_Dialog_Pkg::Callbacks
