// Fuzz target for the recurrence list "series.par" of the Series window (Read_Series), read with
// and without the pure-octave entries. It ends without raising; no entry is empty, a comment, or
// (without pure octaves) one holding "PO)"; every completion key is a piece of its line.
// Fuzz seeds: data/series.par
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/new/series_dialog.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;
    for (const bool exclude : {false, true}) {
        const std::optional<std::vector<Series_Dialog_Pkg::Series_Entry>> entries = Series_Dialog_Pkg::Read_Series(name, exclude);
        if (!entries) continue;
        for (const Series_Dialog_Pkg::Series_Entry& entry : *entries) {
            Check(!entry.line.empty() && entry.line.front() != '!', "no empty line and no comment");
            Check(!exclude || entry.line.find("PO)") == std::string::npos, "no pure octaves when excluded");
            for (const std::string& key : entry.keys) Check(entry.line.find(key) != std::string::npos, "a key is a piece of its line");
        }
    }
    return 0;
}
