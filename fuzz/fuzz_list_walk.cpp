// Fuzz target for list files ("@list" of LOAD/ALL, DIRECTORY and ITERATE: Scale_Dir's walk of a
// list file): the input is the list file. The walk ends or fails only with the errors its header
// lists; every name it passes is a word of a line, with an extension, and a walk stopped by its
// action passes no name more.
// Fuzz seeds: fuzz/seeds/list_walk
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "handlers/directory/scale_dir.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Fuzz_Support::Check;
    const std::string name = Fuzz_Input_File::Write_With_Extension(data, size, "lst");
    if (name.empty()) return 0;
    for (const int stop_after : {1, 1 << 30}) {
        int passed = 0;
        Fuzz_Support::Try(
            [&] {
                Scale_Dir::For_Each_File("@\"" + name + "\"", [&](const std::string& file) {
                    Check(passed < stop_after, "a stopped walk passes no name more");
                    Check(!file.empty() && file.find_first_of(" \t") == std::string::npos, "a name is a word");
                    Check(file.find('.') != std::string::npos, "a name has an extension");
                    return ++passed < stop_after;
                });
            },
            {"SCALE_DIR.LIST_ERROR"});
    }
    return 0;
}
