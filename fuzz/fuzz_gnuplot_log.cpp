// Fuzz target for gnuplot's log read back into the output view (Scale_Plot::Show_Log_Lines): the
// input is the log. Looks while the watch lasts show whole lines only, the last look the rest;
// nothing raises, and every byte of the log is shown once, whatever the looks saw of it.
// Fuzz seeds: fuzz/seeds/gnuplot_log
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "gui/scale_plot.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;
    const std::string_view log(reinterpret_cast<const char*>(data), size);
    std::size_t shown = 0;
    // While the watch lasts: whole lines, up to the last line end.
    Scale_Plot::Show_Log_Lines(name, shown, false);
    const std::size_t whole = log.rfind('\n') + 1;  // npos + 1 is 0
    Check(shown == whole, "a look shows the whole lines");
    Scale_Plot::Show_Log_Lines(name, shown, false);
    Check(shown == whole, "a look again shows nothing new");
    Scale_Plot::Show_Log_Lines(name, shown, true);
    Check(shown == size, "the last look shows the rest");
    return 0;
}
