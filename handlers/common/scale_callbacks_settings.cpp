#include "handlers/common/scale_callbacks_settings.hpp"

#include <variant>

#include "interpreter/command_registry.hpp"

namespace Scale_Callbacks {

void Register_Display_Settings() {
    using Command_Codes::Command_Code;
    auto store = [](bool& setting) {
        return [&setting](const Command_Registry::Setting_Value& on) { setting = std::get<bool>(on); };
    };
    Command_Registry::Register_Setting(Command_Code::SET_NAME, store(Show_Interval_Names));
    Command_Registry::Register_Setting(Command_Code::SET_UNIT, store(Show_Unit));
    Command_Registry::Register_Setting(Command_Code::SET_SHOW_INDEX, store(Show_Index));
}

}  // namespace Scale_Callbacks
