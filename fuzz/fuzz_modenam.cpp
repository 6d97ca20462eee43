// The mode catalogue "modenam.par": the input becomes the file of a temporary home directory,
// which the catalogue reads and every entry of which is looked at.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "model/modes.hpp"
#include "settings/scale_home.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string home = [] {
        std::string pattern = "/tmp/orvel-fuzz-modes-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) abort();
        setenv("ORVEL_HOME", pattern.c_str(), 1);
        Scale_Home::Initialize();
        return pattern;
    }();
    std::ofstream(home + "/modenam.par", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
    Modes::Initialize();
    try {
        const int32_t count = Modes::Count();
        for (int32_t n = 1; n <= count; ++n) {
            (void)Modes::Mode_Line_Image(n, true);
            (void)Modes::Mode_Properties(n);
            (void)Modes::Name_Resembles(n, "dorian");
        }
        Modes::Step_Array out(1, Modes::Max_Mode_Size());
        (void)Modes::Find_Mode("dor*", 12, out);
    } catch (const Orvel_Error&) {
    }
    return 0;
}
