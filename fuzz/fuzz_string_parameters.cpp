// Fuzz target for the string parameter file ("string.par") as the String window reads it
// (Read_Parameters): it ends without raising, with at most the five values, all five when it
// reports success, each with an image.
// Fuzz seeds: data/string.par fuzz/seeds/string_parameters
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/tools/string_dialog.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    namespace C = String_Dialog_Pkg::Callbacks;
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;
    std::vector<std::string> images;
    const bool read = C::Read_Parameters(name, images);
    Check(images.size() <= C::Parameter_Count, "at most the five values");
    Check(!read || images.size() == C::Parameter_Count, "a file read gives the five values");
    for (const std::string& image : images) Check(!image.empty(), "a value has an image");
    return 0;
}
