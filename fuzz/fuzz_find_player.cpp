// The player that the options window shows: the input becomes "play.cmd" of a temporary home
// directory, whose first "spawn" or "play " line names the player. The reader raises nothing; a
// player it cuts out of a "spawn" line lies inside the input and has no line end in it.
// Fuzz seeds: data/play.cmd data/send.cmd data/gnuplot.cmd
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/edit/option_dialog_evaluate.hpp"
#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("play.cmd", data, size);
    const std::string player = Option_Dialog_Pkg::Evaluate::Find_Player("play.cmd");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!player.empty() && player.front() != '(' && player != Option_Dialog_Pkg::Evaluate::Internal_Player) {
        Fuzz_Support::Check(input.find(player) != std::string_view::npos, "the player lies inside the file");
        Fuzz_Support::Check(player.find('\n') == std::string::npos, "the player is one line's");
    }
    return 0;
}
