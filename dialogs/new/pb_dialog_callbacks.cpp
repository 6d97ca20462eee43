// The handlers of the "New Periodicity Block" window.
#include <string>
#include <vector>

#include "dialogs/new/pb_dialog.hpp"
#include "foundation/item_lists.hpp"
#include "gui/callback_support.hpp"
#include "handlers/create/periodicity_check.hpp"
#include "desktop/scale_desktop.hpp"

namespace Pb_Dialog_Pkg::Callbacks {

namespace {

// A lattice factor as the player's argument: "3/1".
std::string Factor_Text(const Pitches::Pitch& factor) {
    const auto r = Pitches::Rational_Value(factor);
    return std::to_string(r.Numerator) + "/" + std::to_string(r.Denominator);
}

void Set_Applicable(Pb_Dialog_Record& dialog, bool applicable) {
    // The casts give the braced list a single element type; a mix of label and button pointers
    // would not deduce one.
    for (Gtk::Widget* widget : {static_cast<Gtk::Widget*>(dialog.Status_Label), static_cast<Gtk::Widget*>(dialog.Ok_Button),
                                static_cast<Gtk::Widget*>(dialog.Apply_Button), static_cast<Gtk::Widget*>(dialog.Play_Button)})
        widget->set_sensitive(applicable);
}

// Writes the check's status line and lattice factors.
void Show_Check(Pb_Dialog_Record& dialog, const Periodicity_Check::Block_Check& check) {
    // Needed for Check_Block, which calls this function without Set_Applicable afterwards. In
    // Preview the value set here is overwritten a moment later.
    dialog.Status_Label->set_sensitive(true);
    dialog.Status_Label->set_markup(Periodicity_Check::Markup(check.Status));
    // The first factor is optional: when the check yields none, the earlier value stays. The
    // second is overwritten on each call, and it is the one On_2D_Play tests.
    if (check.First_Factor) First_Factor = *check.First_Factor;
    Second_Factor = check.Second_Factor;
}

}  // namespace

void On_Ok_Apply() {
    Pb_Dialog_Record& dialog = *Pb_Dialog();
    // Remembering comes before applying, so the text enters the history even when the command
    // fails, and the user can pick it again and correct it.
    Hist_Combo_Pkg::Remember_Entry(*dialog.Unison_Combo, Unison_History);
    Apply();
}

void Apply() {
    Pb_Dialog_Record& dialog = *Pb_Dialog();
    const std::string unison = dialog.Unison_Entry->get_text().raw();
    const std::string prime = dialog.Prime_Entry->get_text().raw();
    const std::vector<std::string> items = Item_Lists::Split_Items(unison);
    // Leaving here, before anything is stored or queued, keeps the remembered options as they were
    // and leaves no stray answers for a later command.
    if (items.empty()) return;
    Save_Unison_Intervals = dialog.Save_Check->get_active();
    Other_Configuration = dialog.Other_Check->get_active();
    Normalize_Result = dialog.Normalize_Check->get_active();
    if (Save_Unison_Intervals) {
        // The answer must be queued before the command that reads it is submitted. Here the whole
        // text is one answer, while "pipedum" gets the intervals one by one. A failure returns
        // before any of the answers for "pipedum" are queued.
        Callback_Support::Queue_Answer(unison);
        if (!Dialog_Base::Submit("input/line 1", Dialog_Base::Success_Test::Command_Failed)) return;
    }
    // The order of the queue is the order in which the command asks. With "100/99 225/224", no
    // ignored prime and the normal kind, the queue is 2, "100/99", "225/224", "1", then "y" or
    // "n", then the empty shift answers.
    Callback_Support::Queue_Number(static_cast<int>(items.size()));
    for (const std::string& item : items) Callback_Support::Queue_Answer(item);
    Callback_Support::Queue_Answer(prime.empty() ? "1" : prime);
    std::string verb = "pipedum";
    if (dialog.Tetra_Radio->get_active()) {
        verb += "/tetra";
    } else if (dialog.Vertices_Radio->get_active()) {
        verb += "/vertices";
    } else {
        // Only the normal kind is given this answer. For the other two kinds the row is greyed,
        // and a tick left in it is still stored in Other_Configuration but not sent.
        Callback_Support::Queue_Answer(Other_Configuration ? "y" : "n");
        // One shift per dimension (each prime but the ignored one), each taking its default;
        // as many as the intervals when they do not read (the command then reports them).
        const int shifts = Periodicity_Check::Shift_Count(unison, prime).value_or(static_cast<int>(items.size()));
        for (int i = 0; i < shifts; ++i) Callback_Support::Queue_Answer("");
    }
    // After a failure, "normalize" would change the scale the user had.
    if (!Dialog_Base::Submit(verb, Dialog_Base::Success_Test::Command_Failed)) return;
    if (Normalize_Result) Callback_Support::Execute_Command("normalize");
    // Comes after "normalize", so the scale displayed is the final one.
    Callback_Support::Show_Scale();
}

void Preview() {
    Pb_Dialog_Record& dialog = *Pb_Dialog();
    const Periodicity_Check::Preview_Result preview =
        Periodicity_Check::Preview(dialog.Unison_Entry->get_text().raw(), dialog.Prime_Entry->get_text().raw(),
                                   dialog.Tetra_Radio->get_active(), dialog.Vertices_Radio->get_active());
    // With a block result the status and the lattice factors are both updated. Without one only
    // the status text changes, and the factors keep the values of an earlier check.
    if (preview.Block) Show_Check(dialog, *preview.Block);
    else dialog.Status_Label->set_markup(Periodicity_Check::Markup(preview.Status));
    dialog.Wedgie_Label->set_text(preview.Wedgie);
    // Must follow Show_Check, which makes the status label sensitive; in the reverse order the
    // label would look active beside greyed buttons.
    Set_Applicable(dialog, preview.Sensitive);
}

// Refreshes the status line and the factors only. The wedgie line and the buttons keep the state
// that the last Preview gave them.
void Check_Block() {
    Pb_Dialog_Record& dialog = *Pb_Dialog();
    Show_Check(dialog, Periodicity_Check::Check_Block(dialog.Unison_Entry->get_text().raw(),
                                                      dialog.Prime_Entry->get_text().raw(),
                                                      dialog.Tetra_Radio->get_active(), dialog.Vertices_Radio->get_active()));
}

void On_Kind_Toggled() {
    Pb_Dialog_Record& dialog = *Pb_Dialog();
    dialog.Other_Box->set_sensitive(dialog.Normal_Radio->get_active());
    Preview();
}

void On_Select_From_Edit() {
    Pb_Dialog_Record& dialog = *Pb_Dialog();
    // The signal fires on unticking too, and then there is nothing to open.
    if (!dialog.Select_Check->get_active()) return;
    Window_Registry::Show("Edit2_Dialog_Pkg", {"true"});
    if (Window_Registry::Is_Registered("Edit2_Dialog_Pkg"))
        Window_Registry::Show("Edit2_Dialog_Pkg.Selection_Options", {"true", "false"});
}

void On_Vanishing_Commas() {
    Window_Registry::Show("Equal_Data_Dialog_Pkg", {"true"});
}

void On_2D_Play() {
    Apply();
    // Looked up again because Apply has run commands in the meantime, and the window is no longer
    // taken for granted after them.
    if (Pb_Dialog() == nullptr) return;
    // Unison is the starting value of both factors, so a second factor equal to it gives the
    // player no second axis to lay out. An empty scale likewise leaves nothing to play.
    if (Scale_Desktop::Current_Length() >= 1 && !Pitches::Identical(Second_Factor, Pitches::Unison))
        Window_Registry::Show("Lat_Play_Dialog_Pkg", {Factor_Text(First_Factor), Factor_Text(Second_Factor)});
}

void Selected_Rows(const Window_Registry::Arguments& pitches) {
    Pb_Dialog_Record* dialog = Pb_Dialog();
    if (dialog == nullptr || !dialog->Select_Check->get_active()) return;
    std::string text;
    // The blank goes before each pitch but the first: "81/80" and "128/125" give "81/80 128/125".
    // An empty selection gives an empty text, which clears the entry.
    for (const std::string& pitch : pitches) text += (text.empty() ? "" : " ") + pitch;
    // The entry's "changed" runs the preview (and its sensitivity) when the text is new; the
    // check runs in any case.
    dialog->Unison_Entry->set_text(text);
    Check_Block();
}

}  // namespace Pb_Dialog_Pkg::Callbacks
