// The handlers of the "New Dwarf Scale" dialog.
#include <string>

#include "dialogs/new/dwarf_dialog.hpp"
#include "gui/callback_support.hpp"
#include "model/scale_math.hpp"
#include "settings/orvel_ini.hpp"

namespace Dwarf_Dialog_Pkg::Callbacks {

// Turns the dialog's raw field texts into calculated vals, button states and the "dwarf" command.
// Compute_Val and On_Val_Changed pass the record on to Val_Fields, while Apply submits the command
// and On_Copy_Val_Clicked hands the val to another window. The handlers dereference Dwarf_Dialog()
// unchecked, so they need an open dialog.
void Compute_Val() {
    Dwarf_Dialog_Record& dialog = *Dwarf_Dialog();
    // The period is a whole number of at least 1.
    std::optional<double> period;
    // Text that is no integer, or a value below 1, leaves period empty; 2 gives a logarithm of 1.
    if (const std::optional<int> p = Orvel_Ini::Integer_Value(dialog.Octave_Entry->get_text().raw()); p && *p >= 1)
        period = Scale_Math::Log2(*p);
    Val_Fields::Show_Vals(dialog, period);
}

void On_Val_Changed() {
    Dwarf_Dialog_Record& dialog = *Dwarf_Dialog();
    Val_Fields::Check_Val(dialog, *dialog.Ok_Button, *dialog.Apply_Button);
}

void Apply(bool close) {
    Dwarf_Dialog_Record& dialog = *Dwarf_Dialog();
    const std::string size = dialog.Size_Spin->get_text().raw();
    const std::string period = dialog.Octave_Entry->get_text().raw();
    const std::string limit = dialog.Limit_Entry->get_text().raw();
    const std::string val = dialog.Val_Entry->get_text().raw();
    if (close) dialog.Destroy();  // hidden now, gone when this routine returns
    Val_Fields::Queue_Answers(limit, val);
    // With size 12 and period 2 the command is "dwarf 12 2".
    if (Dialog_Base::Submit("dwarf " + size + " " + period)) Hist_Combo_Pkg::Add_To_History(val, *dialog.Val_Combo, Val_History);
    Callback_Support::Show_Scale();
}

void On_Copy_Val_Clicked() {
    const std::string val = Dwarf_Dialog()->Val_Entry->get_text().raw();
    // The size counts bytes: "5 8" passes, "12" does nothing.
    if (val.size() >= 3) Window_Registry::Show("Project_Dialog_Pkg.Show_Val", {val});
}

}  // namespace Dwarf_Dialog_Pkg::Callbacks
