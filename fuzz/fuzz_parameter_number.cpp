// Fuzz target for the parameter count of a command file opened from the GUI
// (Max_Parameter_Number): it ends without raising, with a count from 0 to 9.
// Fuzz seeds: fuzz/seeds/parameter_number
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "gui/callback_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = Fuzz_Input_File::Write(data, size);
    if (name.empty()) return 0;
    const int count = Callback_Support::Max_Parameter_Number(name);
    Fuzz_Support::Check(count >= 0 && count <= 9, "a parameter count from 0 to 9");
    return 0;
}
