// The handlers of the "Show Chord on Fretboard" dialog.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/analyse/beats_dialog.hpp"
#include "dialogs/analyse/fretboard_dialog.hpp"
#include "dialogs/analyse/location_dialog.hpp"
#include "foundation/int_utilities.hpp"
#include "foundation/orvel_intl.hpp"
#include "foundation/text_characters.hpp"
#include "gui/callback_support.hpp"
#include "gui/scale_spin.hpp"
#include "gui/small_labels.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "notation/pitch_notations.hpp"

namespace Fretboard_Dialog_Pkg::Callbacks {

namespace {

// Turns the state of the fretboard window into one command line, and keeps the window in step with
// the chosen kind, the scale and the notation system. Kind_Of reads the radio buttons as a number
// from 1 to 4; Apply picks the command by it, and Adjust_To_Kind the label, list and sensitivity.
// A changed scale or notation comes in through Update and a changed kind through On_Kind_Toggled,
// and both call Adjust_To_Kind. Update and On_Notation_Press test for a closed window; the other
// handlers use the dialog directly and need it open. T shortens the translation call.
std::string T(std::string_view text) { return Orvel_Intl::Translate(text); }

// The kind, 1 to 4, of the active radio button.
int Kind_Of(const Fretboard_Dialog_Record& dialog) {
    if (dialog.Chord_Radio->get_active()) return 2;
    if (dialog.Mode_Radio->get_active()) return 3;
    if (dialog.Scale_Radio->get_active()) return 4;
    return 1;
}

// The tonics: "0", then the note name of each degree 0 to the end of the current scale (its
// number where it has none), each text once.
void Rebuild_Tonics(Fretboard_Dialog_Record& dialog) {
    // Names from the previous scale or notation system would stay in the list without this.
    Hist_Combo_Pkg::Clear_History(Tonic_History);
    Hist_Combo_Pkg::Add_If_Absent("0", Tonic_History, true);
    // The upper bound is included: a scale of 12 notes runs through the degrees 0 to 12, thirteen
    // lookups, and the closing degree adds nothing when its name is already listed.
    for (int32_t degree = 0; degree <= Scale_Desktop::Current_Length(); ++degree) {
        std::string name(Text_Characters::First(Scale_Desktop::Note_Name_Of_Degree(degree), 60));
        if (name.empty()) name = std::to_string(degree);
        Hist_Combo_Pkg::Add_If_Absent(Scale_Win_Interface::To_Display_Text(name), Tonic_History, true);
    }
    Hist_Combo_Pkg::Set_History(*dialog.Tonic_Combo, Tonic_History);
}

}  // namespace

void Apply() {
    Fretboard_Dialog_Record& dialog = *Fretboard_Dialog();
    const std::string text = Callback_Support::To_Program_Text(dialog.Parameter_Entry->get_text().raw());
    const std::string tuning = Callback_Support::To_Program_Text(dialog.Tuning_Entry->get_text().raw());
    const std::string tonic = Callback_Support::To_Program_Text(dialog.Tonic_Entry->get_text().raw());
    const int kind = Kind_Of(dialog);
    Show_Note_Names = dialog.Names_Check->get_active();
    // The note-names choice is already stored at this point, while Last_Kind is not, so an empty
    // entry keeps the first and leaves the second alone. This also stops kind 4, although its line
    // does not contain the entry's text.
    if (text.empty()) return;

    // The command's two questions, answered in advance: the tonic, then the open strings.
    Callback_Support::Queue_Answer(tonic);
    Callback_Support::Queue_Answer(Tuning_Answer(tuning));
    // The switch follows the command word directly and the blank comes last: "4:5:6" in kind 1
    // gives "fretboard/notation 4:5:6".
    const std::string q = Show_Note_Names ? "/notation " : " ";
    Last_Kind = kind;
    std::string line;
    switch (kind) {
        case 2:
            line = "fretboard/chord" + q + text;
            break;
        case 3:
            line = "fretboard/mode" + q + text;
            break;
        case 4:
            // The number's image keeps its leading blank.
            line = "fretboard/scale" + q + Int_Utilities::Image(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin));
            break;
        default:
            line = "fretboard" + q + text;
            break;
    }
    // The frame keeps the window while this runs, also when it is closed meanwhile.
    if (Dialog_Base::Submit(line) && kind != 4)
        Hist_Combo_Pkg::Remember_Entry(*dialog.Parameter_Combo, kind == 3 ? Location_Dialog_Pkg::Mode_History : Interval_History);
    Hist_Combo_Pkg::Remember_Entry(*dialog.Tuning_Combo, Tuning_History);
}

void Update() {
    Fretboard_Dialog_Record* dialog = Fretboard_Dialog();
    if (dialog == nullptr) return;
    Notation_Label_Pkg::Update(*dialog->Notation_Label);
    // The empty scale is tested first, so its status text wins over the message about an unusable
    // notation system.
    if (Scale_Desktop::Current_Length() == 0) {
        dialog->Status_Label->set_text(Location_Dialog_Pkg::Tolerance_Status());
        dialog->Status_Label->set_name("red_text");
    } else if (Pitch_Notations::Current_Division() == 1) {
        dialog->Status_Label->set_text(T("Current notation system ") +
                                       Scale_Win_Interface::To_Display_Text(Pitch_Notations::Current_Code()) + T(" not usable"));
        dialog->Status_Label->set_name("red_text");
        dialog->Ok_Button->set_sensitive(false);
        dialog->Apply_Button->set_sensitive(false);
    } else {
        dialog->Status_Label->set_text(Location_Dialog_Pkg::Tolerance_Status());
        // The widget name selects the red style, so it has to be cleared again once the state is
        // good.
        dialog->Status_Label->set_name("");
        dialog->Ok_Button->set_sensitive(true);
        dialog->Apply_Button->set_sensitive(true);
        Rebuild_Tonics(*dialog);
        // A tonic chosen earlier may not exist under the new scale or notation system, whereas "0"
        // names the first degree.
        dialog->Tonic_Entry->set_text("0");
    }
    Adjust_To_Kind();
}

void Adjust_To_Kind() {
    Fretboard_Dialog_Record& dialog = *Fretboard_Dialog();
    const int kind = Kind_Of(dialog);
    static const char* const Labels[] = {"_Intervals:", "Chord _name:", "Steps or mode _name:", "_Intervals:"};
    dialog.Entry_Label->set_text_with_mnemonic(T(Labels[kind - 1]));
    // The same choice of list as in Apply for kinds 1 to 3, so a remembered text reappears where
    // it was entered.
    Hist_Combo_Pkg::Set_History(*dialog.Parameter_Combo, kind >= 3 ? Location_Dialog_Pkg::Mode_History : Interval_History);
    dialog.Parameter_Combo->set_sensitive(kind != 4);
    dialog.Entry_Label->set_sensitive(kind != 4);
    dialog.Scale_Spin->set_sensitive(kind == 4);
    dialog.List_Button->set_sensitive(kind == 2);
    if (kind == 4) {
        On_Scale_Number_Changed();
        Scale_Spin_Pkg::Grab_Focus(*dialog.Scale_Spin);
    } else {
        dialog.Parameter_Entry->grab_focus();
    }
}

void On_Kind_Toggled() {
    Adjust_To_Kind();
    Fretboard_Dialog_Record& dialog = *Fretboard_Dialog();
    // In kind 4 Adjust_To_Kind has just filled the entry from the scale memory, so clearing it
    // would lose those pitches. In the other kinds the old text belongs to another kind of
    // parameter.
    if (Kind_Of(dialog) != 4) dialog.Parameter_Entry->set_text("");
}

void On_Scale_Number_Changed() {
    Fretboard_Dialog_Record& dialog = *Fretboard_Dialog();
    Scale_Spin_Pkg::On_Value_Changed(*dialog.Scale_Spin);
    dialog.Parameter_Entry->set_text(Scale_Win_Interface::To_Display_Text(
        Beats_Dialog_Pkg::Scale_Intervals_Text(Scale_Spin_Pkg::Get_Scale_Number(*dialog.Scale_Spin))));
    // Puts the cursor at the start so that a long list of pitches shows its beginning.
    dialog.Parameter_Entry->set_position(0);
}

bool On_Notation_Press(GdkEventButton* event) {
    Fretboard_Dialog_Record* dialog = Fretboard_Dialog();
    // GTK reports a double click as an extra event of another type, which this test leaves out.
    if (dialog != nullptr && event != nullptr && event->type == GDK_BUTTON_PRESS) Callback_Support::Set_Notation(dialog, false);
    return false;
}

}  // namespace Fretboard_Dialog_Pkg::Callbacks
