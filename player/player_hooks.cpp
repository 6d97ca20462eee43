/*
 * Keeps one process-wide hooks pointer that is never null: Install_Hooks swaps it atomically, and
 * Debug_Log reaches the installed object through Hooks.
 */
#include "player/player_hooks.hpp"

#include <atomic>

namespace Tembrix {

namespace {
Player_Hooks Default_Hooks;
std::atomic<Player_Hooks*> Installed{&Default_Hooks};
}  // namespace

void Install_Hooks(Player_Hooks* hooks) { Installed.store(hooks != nullptr ? hooks : &Default_Hooks); }

Player_Hooks& Hooks() { return *Installed.load(); }

void Debug_Log(const std::string& line) { Hooks().Debug_Add_Line(line); }

}  // namespace Tembrix
