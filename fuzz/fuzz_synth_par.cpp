// libFuzzer target: the reader of "synth.par" on any bytes, then every query and message piece of
// the models it defined. Seeds: tests/data/synth/ and its bad/ folder, data/synth.par.
// Fuzz seeds: tests/data/synth tests/data/synth/bad data/synth.par
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/errors.hpp"
#include "fuzz/fuzz_input_file.hpp"
#include "fuzz/fuzz_support.hpp"
#include "tuning/tuning_standards.hpp"

namespace {

// A query fails only by the module's errors: a model that does not serve it, a pattern that
// matches nothing or is empty, a value outside its field.
template <class F>
void Try(F f) {
    Fuzz_Support::Try(f, {"TUNING_STANDARDS.ILLEGAL_TYPE", "TUNING_STANDARDS.NOT_FOUND", "CONSTRAINT_ERROR",
                          "STRING_UTILITIES.LEXICAL_ERROR"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tuning_Standards;
    const std::string file_name = Fuzz_Input_File::Write(data, size);
    if (file_name.empty()) return 0;

    Read_Synth_Par_From(file_name);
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
