// The handlers of the "Project" dialog.
#include <string>

#include "dialogs/modify/project_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/message_box.hpp"
#include "gui/orvel_tooltips.hpp"
#include "gui/scale_spin.hpp"

namespace Project_Dialog_Pkg::Callbacks {

namespace {

// Turns the state of the option buttons into two things: the line that Apply sends and the label,
// tooltip and help subject that Adjust_To_Mode shows. Both walk the same buttons and leave the
// plain projection to the last branch, so a further option needs a branch in each walk. Apply
// reads the entry, lets Line_Of compose or refuse the line, and judges the command just run before
// it touches the history or normalizes. Apply and Adjust_To_Mode dereference the dialog without a
// test and need it open; Update copes with a closed one.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The error box of a refused text: the message and "See help for" with the help keywords.
void Refuse(Project_Dialog_Record& dialog, std::string_view message, std::string_view keywords) {
    // Only the message and "See help for" are translated. The keywords are appended as they are
    // and bring their own leading blank.
    Message_Box::Show_Error(T(message), T("See help for") + std::string(keywords), {}, &dialog);
}

bool Match(const Project_Dialog_Record& dialog) {
    return dialog.Least_Squares_Radio->get_active() || dialog.Minimax_Match_Radio->get_active();
}

// The line of the active option for the text of Count items; the empty text when there is none
// to send: a count that does not fit, or a text refused in its error box.
std::string Line_Of(Project_Dialog_Record& dialog, const std::string& text, int count) {
    if (Match(dialog)) {
        if (count != 1) {
            Refuse(dialog, "Only one prime factor allowed with this option", " PROJECT/MATCH & PROJECT/MINIMAX");
            return {};
        }
        // No blank is written between the text and the number because Image supplies it: 3 typed
        // with scale 2 chosen gives "project/match 3 2".
        return (dialog.Least_Squares_Radio->get_active() ? "project/match " : "project/minimax ") + text +
               Int_Utilities::Image(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Number_Spin));
    }
    if (dialog.Val_Radio->get_active()) {
        // The count plays no part here, and the "|" may stand anywhere, so that a formal octave
        // can follow it: "<8 13 19 23| 3/1" passes, "12 19 28|" is refused.
        if (!text.starts_with('<') || text.find('|') == std::string::npos) {
            Refuse(dialog, "A val should begin with '<' and end with '|'", " PROJECT/VAL");
            return {};
        }
        return "project/val " + text;
    }
    if (dialog.Add_Radio->get_active()) return count >= 2 ? "project/add " + text : std::string();
    if (dialog.Delete_Radio->get_active()) {
        if (count != 1) {
            Refuse(dialog, "Only one factor allowed with this option", " DELETE/FACTOR");
            return {};
        }
        return "delete/factor " + text;
    }
    if (dialog.Flip_Radio->get_active()) return count == 2 ? "flip " + text : std::string();
    return count >= 2 ? "project " + text : std::string();
}

}  // namespace

void Apply() {
    Project_Dialog_Record& dialog = *Project_Dialog();
    const std::string text = Callback_Support::To_Program_Text(dialog.Factor_Entry->get_text().raw());
    const int count = Callback_Support::Count_Items(text);
    // Has to come before Line_Of: with a count of 0 the match, val and delete branches would put
    // up their error box for an entry left blank.
    if (count == 0) return;
    const std::string line = Line_Of(dialog, text, count);
    if (line.empty()) return;
    Callback_Support::Execute_Command(line);
    // Asked before "normalize" is sent, so that the history depends on the outcome of the option's
    // own line.
    if (Dialog_Base::Succeeded()) Hist_Combo_Pkg::Remember_Entry(*dialog.Factor_Combo, Factor_History);
    if (dialog.Normalize_Check->get_active() && Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed))
        Callback_Support::Execute_Command("normalize");
}

void Adjust_To_Mode() {
    Project_Dialog_Record& dialog = *Project_Dialog();
    dialog.Scale_Number_Spin->set_sensitive(Match(dialog));
    // This default serves the plain and the add option, whose branches set only the tooltip and
    // the subject.
    std::string_view label = "_Factor pair(s):";
    // English, or for the val composed of translated lines around an example that is not.
    std::string tooltip;
    std::string_view subject;
    if (Match(dialog)) {
        label = "Prime _factor:";
        tooltip = "Enter one prime factor to be replaced with value for best match";
        subject = dialog.Least_Squares_Radio->get_active() ? "PROJECT/MATCH" : "PROJECT/MINIMAX";
    } else if (dialog.Val_Radio->get_active()) {
        label = "_Val and formal octave:";
        tooltip = T("Enter the val, like <12 19 28|.") + "\n" + T("A different octave than 2/1 can also be specified here, like so:") +
                  "\n<8 13 19 23| 3/1.\n" + T("Val can be copied from new Dwarf scale dialog");
        subject = "PROJECT/VAL";
    } else if (dialog.Delete_Radio->get_active()) {
        label = "_Factor:";
        tooltip = "Enter one factor to delete pitches which contain it";
        subject = "DELETE/FACTOR";
    } else if (dialog.Flip_Radio->get_active()) {
        label = "Prime _factor pair:";
        tooltip = "Enter two primes for pitches to be swapped";
        subject = "FLIP";
    } else if (dialog.Add_Radio->get_active()) {
        tooltip = "Enter pairwise rational factors and the intervals that will be added for them";
        subject = "PROJECT/ADD";
    } else {
        tooltip = "Enter pairwise rational factors and the intervals they will be replaced with";
        subject = "PROJECT";
    }
    // The underscore is interpreted after the translation, so a translated label can mark a
    // mnemonic letter of its own.
    dialog.Factor_Label->set_text_with_mnemonic(T(label));
    Orvel_Tooltips::Set_Tooltip(*dialog.Factor_Entry, tooltip);
    dialog.Set_Help_Subject(subject);
}

// GTK emits "toggled" for the button left as well as for the one chosen, so one switch can run
// this twice. That does no harm, since Adjust_To_Mode derives everything from the present state.
void On_Mode_Toggled() { Adjust_To_Mode(); }

void On_Scale_Number_Changed() { Update(); }

void Update() {
    // A refresh can arrive while the dialog is closed; it then does nothing.
    if (Project_Dialog_Record* dialog = Project_Dialog()) Scale_Spin_Pkg::On_Value_Changed(*dialog->Scale_Number_Spin);
}

}  // namespace Project_Dialog_Pkg::Callbacks
