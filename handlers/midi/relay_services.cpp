/*
 * Runs a triggered command line through the interpreter, then hands the resulting change flags to
 * the relay, which gets this runner through registration.
 */
#include "handlers/midi/relay_services.hpp"

#include "interpreter/globals.hpp"
#include "interpreter/scale_callbacks.hpp"
#include "sound/relay_actions.hpp"
#include "sound/relay_engine.hpp"
#include "sound/relay_key_tables.hpp"

namespace Scale_Callbacks {

void Run_Relay_Command(const std::string& line) {
    Execute_Command_String(line);
    // A notation change is passed on as a scale change.
    Relay_Dialog_Pkg::Callbacks::After_Command(Globals::Mapping_Changed, Globals::Scale_Changed || Globals::Notation_Changed);
}

void Register_Relay_Handlers() { Relay_Dialog_Pkg::Callbacks::Actions::Set_Command_Runner(&Run_Relay_Command); }

}  // namespace Scale_Callbacks
