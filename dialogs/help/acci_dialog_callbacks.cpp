// The accidentals window's handler: the link of the Sagittal page.
#include <string>

#include "dialogs/help/acci_dialog.hpp"
#include "gui/callback_support.hpp"
#include "interpreter/scale_win_interface.hpp"
#include "settings/orvel_ini.hpp"

namespace Acci_Dialog_Pkg::Callbacks {

bool On_Link_Press(const GdkEventButton* event) {
    (void)event;
    // The address is a setting: only a plain web address reaches the browser's command file,
    // in double quotes (its "/" would start a qualifier), as one argument.
    const std::string address = Orvel_Ini::Get_String(Sagittal_Url_Key, Default_Sagittal_Url);
    if (Callback_Support::Is_Plain_Web_Address(address))
        Callback_Support::Execute_Command("@browse \"" + address + "\"");
    else
        Scale_Win_Interface::Put_Error("Not a plain web address: ", address);
    return false;
}

}  // namespace Acci_Dialog_Pkg::Callbacks
