// The temperament names read from "rankntemp.par" (and from the names of "lintemp.par"): every
// line of the input is looked at; a name is never empty, never holds a line end, a blank or a
// ")" and is a piece of the line it came from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dialogs/view/lintemp_names.hpp"
#include "fuzz/fuzz_support.hpp"

// Fuzz seeds: tests/data/lintemps tests/data/rankntemp data/rankntemp.par

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const std::string& name : Lintemp_Dialog_Pkg::Rank_N_Names(input)) {
        Fuzz_Support::Check(!name.empty(), "empty name");
        Fuzz_Support::Check(name.find_first_of("\n) ") == std::string::npos, "name holds a separator");
        Fuzz_Support::Check(input.find(name) != std::string_view::npos, "name not from the input");
    }
    Fuzz_Support::For_Each_Line(data, size, [](std::string_view line) {
        for (const std::string& word : Lintemp_Dialog_Pkg::Catalogue_Name_Words(line)) {
            Fuzz_Support::Check(!word.empty() && word.find_first_of(" ,") == std::string::npos, "bad catalogue word");
        }
        Fuzz_Support::Check(Lintemp_Dialog_Pkg::Catalogue_Name_Words(line).size() <= 2, "more than two words");
    });
    return 0;
}
