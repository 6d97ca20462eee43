// Fuzz target for TYPE (Scale_Callbacks::Do_Type_File): the input is the file typed into the
// output view, its lines in pieces of at most 2,048 characters. It raises nothing: a file that
// cannot be read is the command's error.
// Fuzz seeds: data/readme.txt tests/data/scales/bad fuzz/seeds/gnuplot_log
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "handlers/files/scale_callbacks_files.hpp"
#include "interpreter/scale_callbacks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = Fuzz_Input_File::Write_With_Extension(data, size, "txt");
    if (name.empty()) return 0;
    Scale_Callbacks::Command_Failed = false;
    Fuzz_Support::Try([&] { Scale_Callbacks::Do_Type_File(name); }, {});
    Fuzz_Support::Check(!Scale_Callbacks::Command_Failed, "a file that is there is typed");
    return 0;
}
