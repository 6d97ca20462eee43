// Fuzz target of the readers of LOAD/CENTS and LOAD/UNFORMATTED: the input is read as a cents
// list into scale memory 1 and as one pitch list per line into the memories from 2 on. Each
// reader reports what it refuses as a message of its own; the failures left to the dispatcher
// are those of a memory number, and none may come from the input. Afterwards every memory holds
// no more degrees than a scale can.
// Fuzz seeds: fuzz/seeds/pitch_lists tests/data/scales
#include <cstddef>
#include <cstdint>
#include <string>

#include "desktop/scale_desktop.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "handlers/files/scale_callbacks_pitch_lists.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool initialized = [] {
        Scale_Desktop::Initialize();
        return true;
    }();
    (void)initialized;
    const std::string name = Fuzz_Input_File::Write_With_Extension(data, size, "txt");
    if (name.empty()) return 0;
    Fuzz_Support::Try([&] { Scale_Callbacks::Do_Load_Cents(name, "1"); }, {});
    Fuzz_Support::Try([&] { Scale_Callbacks::Do_Load_Unform(name, "2", ""); }, {});
    for (int32_t k = 0; k <= Scale_Desktop::Scale_Count(); ++k)
        Fuzz_Support::Check(Scale_Desktop::Length_Of(k) <= Scale_Desktop::Max_Scale_Size(), "a scale within its capacity");
    return 0;
}
