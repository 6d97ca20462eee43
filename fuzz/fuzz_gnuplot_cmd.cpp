// The installed check of the plots: the input becomes the command file "gnuplot.cmd" of a
// temporary home directory, whose first spawn line is taken apart (Scale_Plot::Spawn_Program) and
// its program looked for. The check answers yes or no and raises nothing; a program it cuts out
// lies inside the line it came from and holds no double quote.
// Fuzz seeds: data/gnuplot.cmd data/gnuplotf.cmd data/play.cmd
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "gui/scale_plot_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("gnuplot.cmd", data, size);
    (void)Scale_Plot::Spawn_Program_Exists(Fuzz_Home::Home() + "/gnuplot.cmd");
    Fuzz_Support::For_Each_Line(data, size, [](std::string_view line) {
        if (const auto program = Scale_Plot::Spawn_Program(line)) {
            Fuzz_Support::Check(!program->empty() && program->size() < line.size(), "the program lies inside its line");
            Fuzz_Support::Check(program->find('"') == std::string::npos, "the program's quotes are removed");
        }
    });
    return 0;
}
