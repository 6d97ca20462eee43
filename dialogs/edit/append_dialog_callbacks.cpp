// The handlers of the "Append" dialog.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "dialogs/edit/append_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/scale_spin.hpp"
#include "gui/small_labels.hpp"
#include "interpreter/globals.hpp"

namespace Append_Dialog_Pkg::Callbacks {

namespace {

// One text mode as data. The member pointer is applied to the open record, because the radio
// buttons are made anew with each window. A new mode needs a row in Text_Modes and a button that
// Show_Dialog builds and connects.
struct Mode {
    Gtk::RadioButton* Append_Dialog_Record::*radio;
    std::string_view caption;  // English, translated when shown
    std::string_view help;
    std::string_view verb;     // followed by a blank and the text
};

// The modes but the scale mode, which composes its own line; Pitch is the one when no other is
// active.
constexpr Mode Text_Modes[] = {
    {&Append_Dialog_Record::Interval_Radio, "Interval(s):", "APPEND/INTERVAL", "append/line/interval"},
    {&Append_Dialog_Record::Frequency_Radio, "Frequency(s):", "APPEND/FREQUENCY", "append/line/frequency"},
    {&Append_Dialog_Record::Factor_Radio, "Pitch(es):", "APPEND/FACTOR", "append/line/factor"},
    {&Append_Dialog_Record::Notation_Radio, "Names", "APPEND/NOTATION", "append/line/notation"},
    {&Append_Dialog_Record::Pitch_Radio, "Pitch(es):", "APPEND/LINE", "append/line"},
};

// Finds the active mode by asking the buttons in turn. The fallback is the last row, so Pitch must
// stay at the end of Text_Modes.
const Mode& Text_Mode(const Append_Dialog_Record& dialog) {
    for (const Mode& mode : Text_Modes)
        if ((dialog.*mode.radio)->get_active()) return mode;
    return Text_Modes[std::size(Text_Modes) - 1];
}

}  // namespace

// Needs an open window. Update works along with it: while Applying is set, each refresh that
// reports a changed scale adds one to Apply_Changes.
void Apply() {
    Append_Dialog_Record& dialog = *Append_Dialog();
    const std::string text = Callback_Support::To_Program_Text(dialog.Pitch_Entry->get_text().raw());
    const bool scale = dialog.Scale_Radio->get_active();
    Sort_Afterwards = dialog.Sort_Check->get_active();
    // Leaves before the counting starts, so Undo_Count still belongs to the previous Apply.
    if (text.empty() && !scale) return;
    const bool interval = dialog.Interval_Radio->get_active();
    const std::string line = scale ? "append/scale" + Int_Utilities::Image(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin))
                                   : std::string(Text_Mode(dialog).verb) + " " + text;
    // The refresh after each line counts the changes of the scale (Update).
    dialog.Applying = true;
    // Starts from zero for each Apply. An append and a sort that each change the scale give 2, and
    // Undo then sends two commands.
    dialog.Apply_Changes = 0;
    if (Dialog_Base::Submit(line)) {
        Hist_Combo_Pkg::Remember_Entry(*dialog.Pitch_Combo, Pitch_History);
        if (!interval) dialog.Pitch_Entry->set_text("");
        if (Sort_Afterwards) Dialog_Base::Submit("sort");
    }
    dialog.Applying = false;
    // At least 1, so that Undo still sends a command after an Apply that changed nothing.
    dialog.Undo_Count = std::max(1, dialog.Apply_Changes);
}

void Update() {
    Append_Dialog_Record* dialog = Append_Dialog();
    if (dialog == nullptr) return;
    // A change outside Apply makes the earlier count stale, so Undo goes back to a single step.
    if (Globals::Scale_Changed) {
        if (dialog->Applying)
            ++dialog->Apply_Changes;
        else
            dialog->Undo_Count = 1;
    }
    Notation_Label_Pkg::Update(*dialog->Notation_Display);
    Scale_Spin_Pkg::On_Value_Changed(*dialog->Scale_Spin);
}

// Derives everything from the active button and may therefore run any number of times.
void On_Mode_Changed() {
    Append_Dialog_Record& dialog = *Append_Dialog();
    const bool scale = dialog.Scale_Radio->get_active();
    dialog.Scale_Spin->set_sensitive(scale);
    dialog.Pitch_Combo->set_sensitive(!scale);
    Scale_Spin_Pkg::On_Value_Changed(*dialog.Scale_Spin);
    if (scale) {
        dialog.Entry_Label->set_text(Orvel_Intl::Translate("Pitch(es):"));
        dialog.Set_Help_Subject("APPEND/SCALE");
    } else {
        const Mode& mode = Text_Mode(dialog);
        // The caption "Names" is translated without its colon, which is added here; the other
        // captions carry theirs in the translated text.
        dialog.Entry_Label->set_text(mode.radio == &Append_Dialog_Record::Notation_Radio ? Orvel_Intl::Translate(mode.caption) + ":"
                                                                                          : Orvel_Intl::Translate(mode.caption));
        dialog.Set_Help_Subject(mode.help);
    }
    // In the scale mode the combo has just been made insensitive, and GTK ignores a focus request
    // for an insensitive widget.
    dialog.Pitch_Entry->grab_focus();
}

void On_Undo() {
    Append_Dialog_Record& dialog = *Append_Dialog();
    // Copied before the loop because an undo changes the scale, and the refresh that follows sets
    // Undo_Count to 1.
    const int count = dialog.Undo_Count;
    for (int i = 0; i < count; ++i) {
        if (!Dialog_Base::Submit("undo")) break;
        // The window may have gone while the command let events run.
        if (Append_Dialog() == nullptr) return;
    }
    // Also reached after a failed undo, hence the new test for an open window.
    if (Append_Dialog_Record* open = Append_Dialog()) open->Undo_Count = 1;
}

void On_Clear() {
    Append_Dialog_Record& dialog = *Append_Dialog();
    dialog.Pitch_Entry->set_text("");
    dialog.Pitch_Entry->grab_focus();
}

void On_Paste() {
    Append_Dialog_Record& dialog = *Append_Dialog();
    dialog.Pitch_Entry->paste_clipboard();
    dialog.Pitch_Entry->grab_focus();
}

bool On_Notation_Clicked(GdkEventButton* event) {
    Append_Dialog_Record* dialog = Append_Dialog();
    // Only the left button counts. This handler is not connected through While_Open, so it tests
    // for the window itself.
    if (dialog == nullptr || event == nullptr || event->button != 1) return false;
    Callback_Support::Set_Notation(dialog, false);
    // The window is fetched again because it may have closed while the notation was chosen.
    // Activating the button runs On_Mode_Changed, unless it was active already.
    if (Append_Dialog_Record* open = Append_Dialog()) open->Notation_Radio->set_active(true);
    return false;
}

}  // namespace Append_Dialog_Pkg::Callbacks
