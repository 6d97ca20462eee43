// The calculator's units file "calcval.par": the input becomes the file of a temporary home
// directory, which the module reads; every entry is looked at.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "model/calc_values.hpp"
#include "settings/scale_home.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string home = [] {
        std::string pattern = "/tmp/orvel-fuzz-calcval-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) abort();
        setenv("ORVEL_HOME", pattern.c_str(), 1);
        Scale_Home::Initialize();
        return pattern;
    }();
    std::ofstream(home + "/calcval.par", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
    try {
        Calc_Values::Initialize();
        const int32_t count = Calc_Values::Count();
        if (count < 0 || count > Calc_Values::Max_Entries) abort();
        for (int32_t i = 1; i <= count; ++i) (void)Calc_Values::Message(i);
    } catch (const Orvel_Error&) {
    }
    return 0;
}
