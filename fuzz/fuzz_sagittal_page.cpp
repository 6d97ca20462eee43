// Fuzz target for "sag_desc.par" as the accidentals window reads it for its Sagittal page
// (Read_Sagittal_Entries): it ends without raising, every entry holds one to four lines, and
// only the last entry may be incomplete.
// Fuzz seeds: data/sag_desc.par
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/help/acci_dialog.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<Acci_Dialog_Pkg::Sagittal_Entry> entries;
    (void)Acci_Dialog_Pkg::Read_Sagittal_Entries(file, "sag_desc.par", entries);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Check(entries[i].lines >= 1 && entries[i].lines <= 4, "an entry holds one to four lines");
        Check(entries[i].lines == 4 || i + 1 == entries.size(), "only the last entry is incomplete");
    }
    return 0;
}
