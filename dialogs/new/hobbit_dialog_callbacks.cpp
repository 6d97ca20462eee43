// The handlers of the "New JI Hobbit Scale" dialog.
#include <string>

#include "desktop/scale_desktop.hpp"
#include "dialogs/new/hobbit_dialog.hpp"
#include "foundation/text.hpp"
#include "gui/callback_support.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "model/pitches.hpp"

namespace Hobbit_Dialog_Pkg::Callbacks {

void Compute_Val() {
    Hobbit_Dialog_Record& dialog = *Hobbit_Dialog();
    std::optional<double> period;
    try {
        const std::string octave = dialog.Octave_Entry->get_text().raw();
        period = Pitches::Log2_Of(Scale_Desktop::Pitch_Parameter(Text_View(octave)));
    } catch (const Orvel_Error&) {
        // An unreadable octave (PARAMETER_ERROR and the readers' own errors): no val.
    }
    if (const std::optional<std::string> second = Val_Fields::Show_Vals(dialog, period)) {
        // The second-best elements are offered as an alternative val.
        Hist_Combo_Pkg::Add_If_Absent(*second, Val_History, false);
        Hist_Combo_Pkg::Set_History(*dialog.Val_Combo, Val_History);
    }
}

void On_Parameter_Changed() {
    Hist_Combo_Pkg::Reset_History(*Hobbit_Dialog()->Val_Combo, Val_History);
    Compute_Val();
}

void On_Val_Changed() {
    Hobbit_Dialog_Record& dialog = *Hobbit_Dialog();
    Val_Fields::Check_Val(dialog, *dialog.Ok_Button, *dialog.Apply_Button);
}

void Apply(bool close) {
    Hobbit_Dialog_Record& dialog = *Hobbit_Dialog();
    const std::string size = dialog.Size_Spin->get_text().raw();
    const std::string octave = dialog.Octave_Entry->get_text().raw();
    const std::string limit = dialog.Limit_Entry->get_text().raw();
    const std::string val = dialog.Val_Entry->get_text().raw();
    const bool full = dialog.Full_Norm_Radio->get_active();
    Sort_Afterwards = dialog.Sort_Check->get_active();
    if (close) dialog.Destroy();  // hidden now, gone when this routine returns
    Val_Fields::Queue_Answers(limit, val);
    const std::string verb = full ? "hobbit/full " : "hobbit ";
    if (Dialog_Base::Submit(verb + size + " " + octave)) Hist_Combo_Pkg::Add_To_History(val, *dialog.Val_Combo, Val_History);
    // The scale is sorted only when the command made it.
    if (Sort_Afterwards && Dialog_Base::Succeeded(Dialog_Base::Success_Test::Command_Failed)) Callback_Support::Execute_Command("sort");
    Callback_Support::Show_Scale();
}

}  // namespace Hobbit_Dialog_Pkg::Callbacks
