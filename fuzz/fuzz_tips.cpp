// Fuzz target for the tips file "tips.par" (Orvel_Tips): the input becomes the file of a
// temporary home directory (the shipped file among the seeds, which is read from the built-in
// text). Counting and every tip end or fail only with the module's two errors, and a tip beyond
// the count is never found.
// Fuzz seeds: tests/data/tips tests/data/tips/bad data/tips.par
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "settings/orvel_tips.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Home::Write("tips.par", data, size);
    Orvel_Tips::Initialize();
    Fuzz_Support::Try(
        [] {
            const int count = Orvel_Tips::Count();
            Fuzz_Support::Check(count >= 0, "a count is not negative");
            for (int i = 1; i <= count; ++i) (void)Orvel_Tips::Get_Message(i);
            try {
                (void)Orvel_Tips::Get_Message(count + 1);
                Fuzz_Support::Check(false, "no tip beyond the count");
            } catch (const Orvel_Tips::MESSAGE_NOT_FOUND&) {
            }
        },
        {"ORVEL_TIPS.FILE_ERROR"});
    return 0;
}
