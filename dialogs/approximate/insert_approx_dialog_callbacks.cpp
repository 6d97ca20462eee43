// The handlers of the "Insert Rational Approximations" dialog.
#include <cmath>
#include <string>

#include "analysis/nearest_ratio.hpp"
#include "desktop/scale_desktop.hpp"
#include "dialogs/approximate/insert_approx_dialog.hpp"
#include "dialogs/max_diff_box.hpp"
#include "foundation/orvel_intl.hpp"
#include "gui/callback_support.hpp"
#include "gui/globals.hpp"
#include "gui/message_box.hpp"
#include "gui/window_registry.hpp"

namespace Approx_Ins_Dialog_Pkg::Callbacks {

namespace {

// True while a search runs: a second click waits for it to end.
bool Searching = false;

void Refuse(std::string_view message) {
    Message_Box::Show_Error(Orvel_Intl::Translate(message), Orvel_Intl::Translate("See help for") + " APPROXIMATE/INSERT",
                            {}, Approx_Ins_Dialog());
    if (Approx_Ins_Dialog_Record* dialog = Approx_Ins_Dialog()) dialog->Pitch_Entry->grab_focus();
}

}  // namespace

void Apply(bool close) {
    Approx_Ins_Dialog_Record& dialog = *Approx_Ins_Dialog();
    const std::string pitch = Callback_Support::To_Program_Text(dialog.Pitch_Entry->get_text().raw());
    const std::string limit = Callback_Support::To_Program_Text(dialog.Limit_Entry->get_text().raw());
    if (close) dialog.Destroy();  // hidden now, gone when this routine returns
    if (pitch.empty()) return;
    // The scale is shown only when the insertion worked: after a failure it would only repeat it.
    if (Dialog_Base::Submit("approximate/insert " + pitch + " " + limit, Dialog_Base::Success_Test::Command_Failed) &&
        !close)
        Callback_Support::Execute_Command("show scale");
}

void Update() {
    Approx_Ins_Dialog_Record* dialog = Approx_Ins_Dialog();
    if (dialog == nullptr) return;
    dialog->Max_Diff_Label->set_text(Orvel_Intl::Translate("Maximum difference: ") + Max_Diff_Box::Max_Diff_Image());
    dialog->Max_Diff_Label->set_name(Scale_Desktop::Max_Diff == 0.0 ? "red_text" : "");
}

void On_Best_To_Ratio_Vector() {
    if (Searching) return;
    Approx_Ins_Dialog_Record& dialog = *Approx_Ins_Dialog();
    const std::string pitch_text = Callback_Support::To_Program_Text(dialog.Pitch_Entry->get_text().raw());
    const std::string limit_text = Callback_Support::To_Program_Text(dialog.Limit_Entry->get_text().raw());
    Pitches::Pitch target;
    try {
        target = Callback_Support::Get_Pitch(pitch_text, &dialog);
    } catch (const Scale_Desktop::PARAMETER_ERROR&) {
        if (Approx_Ins_Dialog() != nullptr) Approx_Ins_Dialog()->Pitch_Entry->grab_focus();
        return;  // the box has said what is wrong
    }
    int32_t limit = 0;
    try {
        limit = Scale_Desktop::Positive_Parameter(limit_text);
    } catch (const Orvel_Error&) {
        limit = 0;
    }
    if (limit < 2) return Refuse("Illegal prime limit: a whole number of at least 2 is needed");
    const double ratio = Pitches::Ratio_Of(target);
    if (!(ratio > 0.0 && std::isfinite(ratio))) return Refuse("The pitch must be above 0 to be approximated by a ratio");

    // The window's Stop button ends the search; the window may also go while it runs.
    Searching = true;
    Nearest_Ratio::Armed_Outcome outcome;
    try {
        outcome = Nearest_Ratio::Search_Armed(ratio, limit, Scale_Desktop::Max_Diff);
    } catch (...) {
        Searching = false;
        throw;
    }
    Searching = false;
    if (outcome.Stopped || Approx_Ins_Dialog() == nullptr) return;

    Window_Registry::Show("Vector_Dialog_Pkg");
    if (outcome.Ratio && Window_Registry::Is_Registered("Vector_Dialog_Pkg.Set_Pitch")) {
        const Pitches::Pitch found = Pitches::From_Rational(*outcome.Ratio);
        Window_Registry::Show("Vector_Dialog_Pkg.Set_Pitch",
                              {Globals::Trim_Leading_Blanks(Dialog_Base::Pitch_Text(found, false, 10)), "true"});
    }
}

}  // namespace Approx_Ins_Dialog_Pkg::Callbacks
