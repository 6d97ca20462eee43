// Fuzz target for the Sagittal symbol file of the equal temperaments: the input becomes
// "sag_et.par" of a temporary home directory, which the start reads (Start_Sag_Et_File: the
// check, the load and the long form). The start raises nothing (a bad file costs messages, never
// the start); a symbol form too long for the table raises INVALID_FILE_DATA and leaves the form
// as it was; every symbol read is looked at. The JI symbol files have fuzz_sagittal_ji, the
// accidentals window's page of "sag_desc.par" fuzz_sagittal_page.
// Fuzz seeds: fuzz/seeds/sagittal_files
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "fuzz/fuzz_home.hpp"
#include "fuzz/fuzz_support.hpp"
#include "notation/pitch_notations.hpp"

namespace {

using Fuzz_Support::Check;

void Start() {
    static const bool started = [] {
        (void)Fuzz_Home::Home();
        Pitch_Notations::Initialize();
        return true;
    }();
    (void)started;
}

void Read_Equal_Temperament_Symbols() {
    try {
        Pitch_Notations::Start_Sag_Et_File();
    } catch (const Orvel_Error& e) {
        Fuzz_Support::Expect_Listed(e, {});
    }
    const int count = Pitch_Notations::Sag_Count();
    Check(count >= 0, "a count is not negative");
    // The mixed short form and back to the start's pure long one: both conversions of the table.
    for (const auto& [long_form, mixed] : {std::pair{false, true}, std::pair{true, false}}) {
        const std::string form = Pitch_Notations::Sagittal_Form_Image();
        try {
            Pitch_Notations::Set_Sagittal_Form(long_form, mixed);
        } catch (const Orvel_Error& e) {
            Fuzz_Support::Expect_Listed(e, {"PERSIST_EXCEPTIONS.INVALID_FILE_DATA"});
            Check(Pitch_Notations::Sagittal_Form_Image() == form, "a refused form leaves the form");
        }
    }
    for (int i = 1; i <= count; ++i) (void)Pitch_Notations::Sag_Symbols(i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Start();
    Fuzz_Home::Write("sag_et.par", data, size);
    Read_Equal_Temperament_Symbols();
    return 0;
}
