#include "command/interim_startup.hpp"

#include "command/orvel_ini.hpp"
#include "command/scale_callbacks.hpp"
#include "command/scale_home.hpp"
#include "command/scale_parameters.hpp"
#include "command/scale_win_interface.hpp"

namespace Scale_Callbacks {

void Interim_Startup() {
    Scale_Home::Initialize();
    Orvel_Ini::Load();
    Scale_Parameters::Initialize();
    Register_All_Handlers();
    Scale_Win_Interface::Clear_Output();
    Scale_Win_Interface::Flush_Deferred_Lines();
    for (const std::string& warning : Scale_Parameters::Startup_Warnings()) Scale_Win_Interface::Put(warning);
    Scale_Win_Interface::Show_Prompt_Line();
}

void Interim_Save_Settings() {
    try {
        Orvel_Ini::Save();
    } catch (const Orvel_Ini::Save_Error& e) {
        Scale_Win_Interface::Put_Error("Error writing settings file: ", e.Message());
    }
}

}  // namespace Scale_Callbacks
