// The handlers of the "Permute Scale Intervals" dialog.
#include "dialogs/modify/permute_dialog.hpp"
#include "gui/callback_support.hpp"

namespace Permute_Dialog_Pkg::Callbacks {

void Permute(std::string_view line) {
    Callback_Support::Execute_Command(line);
    // The window may have gone while the command ran (its events run): the kept state stays.
    if (Permute_Dialog_Record* open = Permute_Dialog()) Show_Steps = open->Show_Steps_Check->get_active();
    if (Show_Steps && Dialog_Base::Succeeded()) Callback_Support::Execute_Command("show/interval/line");
}

}  // namespace Permute_Dialog_Pkg::Callbacks
