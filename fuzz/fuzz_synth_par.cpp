// libFuzzer target: the reader of "synth.par" on any bytes, then every query and message piece of
// the models it defined. Seeds: tests/data/synth/ and its bad/ folder, data/synth.par.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/errors.hpp"
#include "tuning/tuning_standards.hpp"

namespace {

// The one file the reader reads, made once and rewritten for every input.
const std::string& Input_File_Name() {
    static const std::string name = [] {
        std::string pattern = "/tmp/orvel-fuzz-synth-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) ::close(fd);
        return pattern;
    }();
    return name;
}

template <class F>
void Try(F f) {
    try {
        f();
    } catch (const Orvel_Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tuning_Standards;
    std::FILE* file = std::fopen(Input_File_Name().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    Read_Synth_Par_From(Input_File_Name());
    Indexed_Vector<uint8_t> buffer(0, 80);
    for (int model = 0; model <= Synth_Model_Count(); ++model) {
        (void)Model_Name(model);
        (void)Model_Help(model);
        Try([&] { (void)Sysex_Data_Length(model); });
        Try([&] { (void)Tuning_Value(model, 0.25, 61); });
        Try([&] { (void)Value_In_Range(model, 100, 60); });
        Try([&] {
            int32_t pos = Put_Header_Template(model, buffer, 0);
            pos = Put_Key_Message(model, 60, 1000, buffer, pos);
            (void)Put_Trailer_Template(model, buffer, pos);
        });
    }
    Try([&] { (void)Find_Model(std::string(reinterpret_cast<const char*>(data), size < 16 ? size : 16)); });
    return 0;
}
